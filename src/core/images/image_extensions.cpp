/*
 * Resizes, copies and tints textures, working on pixels held in memory. Cropped copies come from
 * `CopyOf`, either straight from a texture or, for compressed ones, from a render target that the
 * texture was drawn to first. The overloads for sprites only choose the texture and the rectangle,
 * then hand over to those for textures. Some results are new textures and others are the very
 * object passed in, so a caller must know which it has before changing it.
 */
#include "core/images/image_extensions.h"

#include "base/log.h"
#include "core/tweens/value_extension.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"

namespace Pelkor::Tools::Extensions {
namespace {

using Texture = ImageExtensions::Texture;

Texture CopyOf(const Engine::Texture& texture, const Rect& part) {
    return std::make_shared<Engine::Texture>(texture.Pixels().Crop(part.min, part.Size()));
}

}  // namespace

Texture ImageExtensions::Rescale(const Texture& texture, int width, int height, RESCALE_MODE fit) {
    if (texture) {
        // For a 200 by 100 texture and a 100 by 100 box, FIT gives 100 by 50 and COVER gives 200
        // by 100.
        texture->Resize(RescaledSize(texture->Size(), {width, height}, fit));
    }
    return texture;
}

// The new sprite shares the old one's texture, so the resizing shows in the old sprite too.
ImageExtensions::Sprite ImageExtensions::Rescale(const Sprite& sprite, int width, int height,
                                                 RESCALE_MODE fit) {
    return sprite ? std::make_shared<Engine::Sprite>(Rescale(sprite->texture, width, height, fit),
                                                     Rect{{0, 0}, {width, height}}, PIVOT)
                  : nullptr;
}

std::string ImageExtensions::GetBytes(const Engine::Texture& texture) {
    std::string bytes = texture.Pixels().EncodePng();
    if (bytes.empty()) {
        throw std::runtime_error("Problem with image. Go to the Console to get details.");
    }
    return bytes;
}

Texture ImageExtensions::LoadTexture(const std::optional<std::string>& bytes) {
    return bytes ? ValueExtension::ToTexture2D(*bytes, 2, 2) : nullptr;
}

Texture ImageExtensions::GetSpecificTexture(const Sprite& sprite, bool canDecompress) {
    if (!sprite) {
        return nullptr;
    }
    // No copy is made here, so changes to the result also change the sprite's texture.
    if (sprite->PixelRect().Size() == Vec2(sprite->texture->Size())) {
        return sprite->texture;
    }
    if (sprite->texture->FormatName().find("PVRTC") != std::string::npos) {
        Texture copy;
        if (canDecompress) {
            // The copy is assigned only once it is complete, so a failure inside leaves it null.
            Log::Guarded([&] { copy = DecompressTexture2D(sprite); });
        } else {
            Log::Error("Sprite's texture '{}' is compressed!", sprite->texture->Name());
        }
        return copy;
    }
    // Only a range error becomes null; other exceptions reach the caller.
    try {
        return CopyOf(*sprite->texture, sprite->PixelRect());
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

Texture ImageExtensions::DecompressTexture2D(const Texture& source, const Rect& rect) {
    if (!source) {
        return nullptr;
    }
    // The target has the size of the whole source, so `rect` means the same place in both. It
    // lasts only for this call, and the cropped copy outlives it.
    Engine::RenderTarget temporary(source->Size());
    temporary.Blit(*source);
    return CopyOf(temporary, rect);
}

Texture ImageExtensions::DecompressTexture2D(const Texture& source) {
    return source ? DecompressTexture2D(source, {{0, 0}, source->Size()}) : nullptr;
}

Texture ImageExtensions::DecompressTexture2D(const Sprite& sprite) {
    return sprite ? DecompressTexture2D(sprite->texture, sprite->PixelRect()) : nullptr;
}

// Unlike the overload for sprites above, this takes the whole texture and ignores the sprite's
// rectangle.
Texture ImageExtensions::DecompressFullTexture2D(const Sprite& sprite) {
    return sprite ? DecompressTexture2D(sprite->texture) : nullptr;
}

Texture ImageExtensions::GetTexture2D(const std::shared_ptr<Engine::RenderTarget>& renderTexture) {
    return renderTexture ? std::make_shared<Engine::Texture>(renderTexture->Pixels()) : nullptr;
}

Texture ImageExtensions::Colorize(const Texture& texture, Color color) {
    if (!texture) {
        return nullptr;
    }
    // The source stands in as the result until the last step replaces it, so a failure midway
    // returns it unchanged.
    Texture result = texture;
    Log::Guarded([&] {
        Platform::Image image = texture->Pixels();
        for (Platform::Pixel& pixel : image.Pixels()) {
            // The tint's alpha is set to 1 so that the product keeps the pixel's own: 0.5 stays
            // 0.5, whatever the tint's opacity.
            pixel = Platform::Pixel::From(pixel.ToColor() * color.WithAlpha(1));
        }
        result = std::make_shared<Engine::Texture>(std::move(image));
    });
    return result;
}

}  // namespace Pelkor::Tools::Extensions
