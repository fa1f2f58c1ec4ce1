#pragma once

#include "engine/render/gpu/handle.h"
#include "platform/image.h"

namespace Engine::Gpu {

class Texture;

/// Something to draw on: the window, a texture, or a multisampled canvas that is resolved onto
/// one of those.
class Surface {
public:
    static Surface OfWindow(PixelSize size);
    static Surface OfTexture(const Lifetime& lifetime, const Texture& texture);

    /// A canvas with depth and anti-aliased edges, which can be resolved onto `destination`.
    static Surface CanvasFor(const Lifetime& lifetime, const Surface& destination);

    PixelSize Size() const { return _size; }

    /// Sends what is drawn from now on here.
    void Bind() const;

    /// Binds the surface, fills it and forgets its depth and stamps.
    void Clear(Color color) const;
    void ClearDepth() const;

    void ResolveOnto(const Surface& destination) const;

    /// Waits for the drawing to end.
    Platform::Image Read() const;

private:
    explicit Surface(PixelSize size) : _size(size) {}

    PixelSize _size;
    Handle _framebuffer;
    Handle _color;
    Handle _depth;
};

}  // namespace Engine::Gpu
