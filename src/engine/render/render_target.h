#pragma once

#include <optional>

#include "engine/render/gpu/surface.h"
#include "engine/render/texture.h"

namespace Engine {

class Material;

/// A texture that a camera, or `Blit`, draws into. `Pixels` reads it back. With no window it keeps
/// what was copied into it and is otherwise transparent.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(PixelSize size = {256, 256});

    std::vector<std::string_view> ImportedExtensions() const override { return {}; }
    void OnFieldsChanged() override;

    /// Replaces the target's pixels with a texture, stretched to fit. A material's shader, when it
    /// has one, gets the texture as `_MainTex` and decides each pixel.
    void Blit(const Texture& source, const Material* material = nullptr);

    const Platform::Image& Pixels() const override;
    void SetPixels(Platform::Image image) override;
    using Texture::SetPixels;
    const Gpu::Texture& Upload(const Gpu::Lifetime& device, int detail = 0) const override;

    /// The surface to draw on, whose pixels are the target's from now on.
    const Gpu::Surface& BeginDrawing(const Gpu::Lifetime& device);

    /// The anti-aliased canvas that is resolved onto that surface.
    const Gpu::Surface& Canvas(const Gpu::Lifetime& device);

    /// Frees the canvas, which holds several samples a pixel, until the next drawing needs it. The
    /// picture drawn so far stays.
    void ReleaseCanvas();

private:
    struct Drawing {
        Gpu::Texture texture;
        Gpu::Surface surface;
        std::optional<Gpu::Surface> canvas;
    };

    bool IsDrawn() const { return _drawing && _drawing->texture.IsAlive(); }

    Vec2 _resolution;  ///< the size, as data gives it
    std::optional<Drawing> _drawing;
    mutable std::optional<Platform::Image> _readBack;

    BOOST_DESCRIBE_CLASS(RenderTarget, (Texture), (), (), (_resolution))
};

}  // namespace Engine
