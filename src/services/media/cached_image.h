#pragma once

#include "base/maths/vectors.h"
#include "core/records/json_based_class.h"

namespace Engine {
class Sprite;
}

namespace Pelkor::Services::DevTools {

/// A stored picture, with the query of the address that it came from. Each of its two forms, the
/// sprite and the text, is made from the other on first use.
class CachedImage final : public Libs::JSON::JSONBasedClass {
public:
    static constexpr Vec2 PIVOT{0.5F, 0.5F};

    CachedImage() = default;
    explicit CachedImage(const Json& json) { Init(json); }
    CachedImage(std::string suffix, std::shared_ptr<Engine::Sprite> sprite)
        : _suffix(std::move(suffix)), _sprite(std::move(sprite)) {}

    using JSONBasedClass::Init;
    void Init(const Json& json) override;
    Json ToJSON() const override;

    /// Throws when the text is no picture.
    std::shared_ptr<Engine::Sprite> GetSprite() const;
    /// The picture's PNG file in Base64.
    const std::string& GetBase64() const;

    bool SuffixEquals(const std::string& suffix) const { return _suffix == suffix; }

private:
    std::string _suffix;
    mutable std::string _image64;
    mutable std::shared_ptr<Engine::Sprite> _sprite;
};

/// A sprite over the whole of a PNG or JPEG file. Throws for other bytes.
std::shared_ptr<Engine::Sprite> DecodeSprite(std::string_view bytes, Vec2 pivot);

}  // namespace Pelkor::Services::DevTools
