#pragma once

#include "base/maths/vectors.h"

/// The surface that the game is shown on. With no window it is as large as the default one.
namespace Engine::Screen {

/// The area, in reference units, that fits every window: what screens are designed in.
inline constexpr Vec2 kReferenceSize{540, 960};

PixelSize Size();

/// The pixels that one reference unit covers.
float PixelsPerUnit();

/// A distance in pixels as one that feels the same in a window of any size.
inline Vec2 ToReferenceUnits(Vec2 pixels) {
    return pixels / PixelsPerUnit();
}

/// The device's, or a usual desktop's when it is unknown.
float DotsPerInch();

/// For whoever owns the window.
void SetSize(PixelSize size);

}  // namespace Engine::Screen
