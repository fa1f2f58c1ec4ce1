#pragma once

#include "kits/console/scene_object_detail_view_builder.h"

namespace Pelkor::Services::DevTools::Console {

/// The inspector's page: edits the described fields of an object's components, and calls those of
/// their described methods that take no arguments.
class PelkorSceneObjectDetailViewBuilder final : public Kits::SceneObjectDetailViewBuilder {
public:
    void RebuildView() override;

    static std::string GetTypeName(const std::type_info& type);

private:
    void AnalyzeSceneObject();
    static void DisplayFields(Kits::ViewNode& parent, const Ref<Engine::Component>& component,
                              const ClassInfo& level);
    static void DisplayMethods(Kits::ViewNode& parent, const Ref<Engine::Component>& component,
                               const Reflection::ClassType& level);

    bool _alreadyInit = false;
};

}  // namespace Pelkor::Services::DevTools::Console
