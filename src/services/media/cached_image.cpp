#include "services/media/cached_image.h"

#include "engine/render/sprite.h"
#include "platform/crypto/base64.h"

namespace Pelkor::Services::DevTools {

void CachedImage::Init(const Json& json) {
    _suffix = json["suffix"].Value();
    _image64 = json["image64"].Value();
    _sprite = nullptr;
}

Json CachedImage::ToJSON() const {
    return Json::Object({{"suffix", _suffix}, {"image64", GetBase64()}});
}

std::shared_ptr<Engine::Sprite> CachedImage::GetSprite() const {
    if (!_sprite) {
        _sprite = DecodeSprite(Platform::Base64::Decode(_image64), PIVOT);
    }
    return _sprite;
}

const std::string& CachedImage::GetBase64() const {
    if (_image64.empty() && _sprite) {
        _image64 = Platform::Base64::Encode(_sprite->texture->Pixels().EncodePng());
    }
    return _image64;
}

std::shared_ptr<Engine::Sprite> DecodeSprite(std::string_view bytes, Vec2 pivot) {
    const auto texture = std::make_shared<Engine::Texture>();
    if (!texture->LoadImage(bytes)) {
        throw std::runtime_error("The picture cannot be decoded");
    }
    return std::make_shared<Engine::Sprite>(texture, std::nullopt, pivot);
}

}  // namespace Pelkor::Services::DevTools
