#pragma once

#include "core/collections/serializable_dictionaries.h"
#include "core/singletons/config_asset_singleton.h"

namespace Pelkor::Tools::VantleData {

/// Texts by key, packaged with the application, that answer before any network data exists.
class VantleStaticData final : public ConfigAssetSingleton<VantleStaticData> {
public:
    /// The default stands for a key that is empty or absent.
    static std::optional<std::string> Get(const std::string& key,
                                          const std::optional<std::string>& defaultValue = {});
    /// Throws when the text is no JSON.
    static Json GetJSON(const std::string& key, const Json& defaultValue = {});

    /// An empty key is ignored.
    static void Set(const std::string& key, std::string value);
    static bool hasKey(const std::string& key);
    static void Remove(const std::string& key);

    void OnInit() override {}

    ::Vantle::Tools::SerializableDictionary::StringStringDictionary data;

    BOOST_DESCRIBE_CLASS(VantleStaticData, (ConfigAssetSingleton), (data), (), ())
};

}  // namespace Pelkor::Tools::VantleData
