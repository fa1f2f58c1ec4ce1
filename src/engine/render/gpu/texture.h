#pragma once

#include "engine/render/gpu/handle.h"
#include "platform/image.h"

namespace Engine::Gpu {

/// Pixels that a shader can sample, smoothly and clamped to the edge. Colours are kept multiplied
/// by their opacity, so that filtering leaves no dark fringe.
class Texture {
public:
    /// With undefined pixels.
    Texture(const Lifetime& lifetime, PixelSize size);
    Texture(const Lifetime& lifetime, const Platform::Image& image);

    /// Replaces the pixels under a patch.
    void Write(PixelSize corner, Platform::Image patch);

    void Bind(int unit) const;

    PixelSize Size() const { return _size; }
    bool IsAlive() const { return _handle.IsAlive(); }
    unsigned Name() const { return _handle.Name(); }

private:
    Handle _handle;
    PixelSize _size;
};

}  // namespace Engine::Gpu
