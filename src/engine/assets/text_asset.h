#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// The contents of a text file.
class TextAsset final : public Asset {
public:
    std::vector<std::string_view> ImportedExtensions() const override { return {".txt", ".json"}; }
    void Import(std::string_view /*extension*/, const std::string& bytes) override { text = bytes; }

    std::string text;

    BOOST_DESCRIBE_CLASS(TextAsset, (Asset), (text), (), ())
};

}  // namespace Engine
