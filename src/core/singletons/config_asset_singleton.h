#pragma once

#include "base/context.h"
#include "base/reflection/type_name.h"
#include "engine/assets/assets.h"

namespace Pelkor::Tools::VantleData {

class IConfigAssetSingleton {
public:
    virtual ~IConfigAssetSingleton() = default;

    /// Called once, when the asset becomes the instance.
    virtual void OnInit() = 0;
};

/// The base of a configuration asset `T` of which there is one. It is looked for by its type's
/// name among the packaged resources, then among the loaded assets, then under "VantleData/", and
/// is made empty when there is none.
template <class T>
class ConfigAssetSingleton : public Engine::Asset, public IConfigAssetSingleton {
public:
    static T& Instance() {
        std::shared_ptr<T>& instance = State<Slot>().instance;
        if (!instance) {
            instance = Locate();
            static_cast<IConfigAssetSingleton&>(*instance).OnInit();
        }
        return *instance;
    }

    static void SetInstance(std::shared_ptr<T> instance) {
        State<Slot>().instance = std::move(instance);
    }
    static void CreateCurrentInstance() { Instance(); }
    static std::string GetFilename() { return Reflection::NameOf(typeid(T)) + ".asset"; }

    /// Only an editor saves assets: at run time changes live in memory.
    static void SaveInstance() {}
    static void SaveAssets() {}

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };

    static std::shared_ptr<T> Locate() {
        const std::string name = Reflection::NameOf(typeid(T));
        if (auto atRoot = Engine::Assets::FindResource<T>(name)) {
            return atRoot;
        }
        const auto loaded = Engine::Assets::Loaded<T>();
        return !loaded.empty() ? loaded.front()
                               : Engine::Assets::FindResourceOrBlank<T>("VantleData/" + name);
    }

    BOOST_DESCRIBE_CLASS(ConfigAssetSingleton, (Engine::Asset), (), (), ())
};

}  // namespace Pelkor::Tools::VantleData
