/*
 * Lets a texture be drawn into. Its picture is either in memory, as pixels that were set, or on
 * the device once drawing has begun, and setting pixels drops the device's one. Pixels read back
 * from the device are kept until either happens again, so each new drawing must start with
 * `BeginDrawing` or `Canvas`, or readers would get the old picture.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr float kLongestSide = 2048;  ///< pixels: the least that every ES 3 device allows

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : Texture(Platform::Image(size)), _resolution(size) {}

void RenderTarget::OnFieldsChanged() {
    // The size is checked before an image of it is allocated.
    if (std::min(_resolution.x, _resolution.y) < 1 ||
        std::max(_resolution.x, _resolution.y) > kLongestSide) {
        throw std::invalid_argument("a render target's resolution must be from 1 to 2048 pixels");
    }
    SetPixels(Platform::Image(_resolution));
}

void RenderTarget::Blit(const Texture& source, const Material* material) {
    Renderer* renderer = Renderer::Find();
    if (renderer != nullptr && material != nullptr && material->shader) {
        renderer->DrawThrough(source, material, BeginDrawing(renderer->Device().Life()));
    } else {
        // Copied in memory, where translucent pixels keep their exact colours.
        SetPixels(source.Pixels().Resampled(Size()));
    }
}

const Platform::Image& RenderTarget::Pixels() const {
    if (!_readBack && IsDrawn()) {
        _readBack = _drawing->surface.Read();
    }
    return _readBack ? *_readBack : Texture::Pixels();
}

void RenderTarget::SetPixels(Platform::Image image) {
    _drawing.reset();
    _readBack.reset();
    Texture::SetPixels(std::move(image));
}

const Gpu::Texture& RenderTarget::Upload(const Gpu::Lifetime& device, int detail) const {
    // A drawn target has just one texture, so `detail` matters only for pixels in memory.
    return IsDrawn() ? _drawing->texture : Texture::Upload(device, detail);
}

const Gpu::Surface& RenderTarget::BeginDrawing(const Gpu::Lifetime& device) {
    if (!IsDrawn()) {
        // The new texture is made from the size alone: pixels set in memory are not carried over.
        Gpu::Texture texture(device, Size());
        Gpu::Surface surface = Gpu::Surface::OfTexture(device, texture);
        _drawing = Drawing{std::move(texture), std::move(surface)};
    }
    _readBack.reset();
    return _drawing->surface;
}

const Gpu::Surface& RenderTarget::Canvas(const Gpu::Lifetime& device) {
    // This comes first because it makes the drawing that holds the canvas, which is then reused
    // until it is released or the drawing is replaced.
    const Gpu::Surface& surface = BeginDrawing(device);
    if (!_drawing->canvas) {
        _drawing->canvas = Gpu::Surface::CanvasFor(device, surface);
    }
    return *_drawing->canvas;
}

void RenderTarget::ReleaseCanvas() {
    if (_drawing) {
        _drawing->canvas.reset();
    }
}

}  // namespace Engine
