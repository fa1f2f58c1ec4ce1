/*
 * Turns textures into JSON and back, and joins JSON documents in two ways. `Fuse` fills a new
 * object from many, one level deep, while `Merge` changes its base, going to `MergeObjects` or
 * `MergeArrays` by the base's kind; these call `Merge` again for the nested pairs that are to be
 * joined.
 */
#include "core/records/json_extensions.h"

#include "engine/render/texture.h"
#include "platform/crypto/base64.h"

namespace Pelkor::Tools::Extensions {
namespace {

void MergeObjects(const Json& base, const Json& addition, bool replace) {
    for (const auto& [key, value] : Json::MemberMap(addition.Members())) {
        const Json own = base[key];
        // Without `replace`, {"a": 1, "c": [1]} merged with {"a": 2, "c": [2]} keeps 1 and joins
        // the arrays to [1, 2]. With it, both members take the addition's values, so a nested
        // array is swapped whole instead of reaching `MergeArrays`.
        if ((own.IsObject() && value.IsObject()) ||
            (own.IsArray() && value.IsArray() && !replace)) {
            base.Set(key, JSONExtensions::Merge(JSONNode::FromObject(own),
                                                JSONNode::FromObject(value), replace));
        } else if (replace || !base.Has(key)) {
            base.Set(key, value);
        }
    }
}

void MergeArrays(const Json& base, const Json& addition, bool replace) {
    for (std::size_t i = 0, count = addition.Count(); i < count; ++i) {
        if (base[i].IsObject() && addition[i].IsObject()) {
            base.Set(i, JSONExtensions::Merge(base[i].AsObject(), addition[i].AsObject(), replace));
        } else if (replace) {
            // Only positions that the addition has are overwritten: [1, 2, 3] with [9] becomes [9,
            // 2, 3].
            base.Set(i, addition[i]);
        } else {
            base.Add(addition[i]);
        }
    }
}

}  // namespace

Json JSONExtensions::ConvertToJSON(const Engine::Texture& texture) {
    return Json::Object({{"width", texture.Width()},
                         {"height", texture.Height()},
                         {"texture", Platform::Base64::Encode(texture.Pixels().EncodePng())}});
}

std::shared_ptr<Engine::Texture> JSONExtensions::ConvertToTexture2D(const Json& json) {
    // The picture's own size wins, so the stated one is never trusted with an allocation.
    auto texture = std::make_shared<Engine::Texture>();
    return texture->LoadImage(Platform::Base64::Decode(json["texture"].Value())) ? texture
                                                                                 : nullptr;
}

Json JSONExtensions::Fuse(const std::vector<Json>& objects) {
    Json fused = Json::Object();
    for (const Json& object : objects) {
        for (const auto& [key, value] : object.Members()) {
            // A null does not erase what an earlier object gave: {"a": 1} and then {"a": null}
            // leave 1.
            if (!value.IsNull()) {
                fused.Set(key, value);
            }
        }
    }
    return fused;
}

Json JSONExtensions::Merge(const Json& base, const Json& addition, bool replace) {
    if (base.IsArray()) {
        MergeArrays(base, addition.AsArray(), replace);
    } else {
        MergeObjects(base, addition, replace);
    }
    return base;
}

}  // namespace Pelkor::Tools::Extensions
