#pragma once

#include "base/maths/vectors.h"

/// The surface that the game is shown on. With no window it is as large as the default one.
namespace Engine::Screen {

PixelSize Size();

/// For whoever owns the window.
void SetSize(PixelSize size);

}  // namespace Engine::Screen
