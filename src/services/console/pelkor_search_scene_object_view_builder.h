#pragma once

#include "base/context.h"
#include "kits/console/console_kit.h"
#include "kits/console/search_scene_object_view_builder.h"
#include "services/console/pelkor_scene_object_detail_view_builder.h"

namespace Pelkor::Services::DevTools::Console {

/// The kit's search, leading to the page that edits an object.
class PelkorSearchSceneObjectViewBuilder final : public Kits::SearchSceneObjectViewBuilder {
    void OnSelectSceneObject(const Ref<Object>& data) override {
        if (const auto object = data.As<Engine::SceneObject>()) {
            _pkrxDetailViewBuilder.SetSceneObject(*object);
            State<Kits::ConsoleKit>().PushView(_pkrxDetailViewBuilder);
        } else {
            SearchSceneObjectViewBuilder::OnSelectSceneObject(data);
        }
    }

    PelkorSceneObjectDetailViewBuilder _pkrxDetailViewBuilder;
};

}  // namespace Pelkor::Services::DevTools::Console
