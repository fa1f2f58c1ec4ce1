/*
 * Wraps framebuffers as places to draw: the window, a texture or a multisampled canvas. Drawing
 * goes to the surface bound last; a canvas is then resolved onto its destination, and the result
 * can be read back. Colours on a surface are multiplied by their opacity, so Clear multiplies and
 * Read divides.
 */
#include "engine/render/gpu/surface.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gpu/texture.h"

namespace Engine::Gpu {
namespace {

constexpr int kSamples = 4;  ///< the most that every ES 3 device has

// Works on the framebuffer that is bound, so the canvas must be bound first. The caller has to
// keep the handle, as its end deletes the storage.
Handle AttachSamples(const Lifetime& lifetime, GLenum attachment, GLenum format, PixelSize size) {
    Handle buffer(lifetime, glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

void Unpremultiply(Platform::Image& image) {
    for (Platform::Pixel& pixel : image.Pixels()) {
        // Zero would divide by zero, and full opacity changes nothing. Otherwise, 64 at alpha 128
        // gives (16320 + 64) / 128 = 128.
        if (pixel.a == 0 || pixel.a == 255) {
            continue;
        }
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel =
                static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
}

}  // namespace

Surface Surface::OfWindow(PixelSize size) {
    // The default handle has the name 0, which is the window's framebuffer, and an expired
    // lifetime, so nothing is deleted.
    return Surface(size);
}

Surface Surface::OfTexture(const Lifetime& lifetime, const Texture& texture) {
    Surface surface(texture.Size());
    surface._framebuffer = Handle(lifetime, glGenFramebuffers, glDeleteFramebuffers);
    surface.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    return surface;
}

Surface Surface::CanvasFor(const Lifetime& lifetime, const Surface& destination) {
    // A resolve is refused unless both sides have the same format.
    destination.Bind();
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;

    // Takes the destination's size because a multisampled blit needs the same rectangle on both
    // sides.
    Surface canvas(destination._size);
    canvas._framebuffer = Handle(lifetime, glGenFramebuffers, glDeleteFramebuffers);
    canvas.Bind();
    canvas._color = AttachSamples(lifetime, GL_COLOR_ATTACHMENT0, format, canvas._size);
    canvas._depth =
        AttachSamples(lifetime, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, canvas._size);
    return canvas;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _size.x, _size.y);
    // Clears and blits obey the scissor too, so a clip left on would restrict them.
    glDisable(GL_SCISSOR_TEST);
}

void Surface::Clear(Color color) const {
    ClearDepth();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::ClearDepth() const {
    Bind();
    // glClear skips the depth buffer while depth writes are off, as an earlier draw may have left
    // them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Surface::ResolveOnto(const Surface& destination) const {
    destination.Bind();
    // Comes after Bind, which sets both the read and the draw framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Platform::Image Surface::Read() const {
    Platform::Image image(_size);
    // Leaves the draw framebuffer alone. GL refuses to read pixels from a multisampled one, so a
    // canvas has to be resolved first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    Unpremultiply(image);
    return image;
}

}  // namespace Engine::Gpu
