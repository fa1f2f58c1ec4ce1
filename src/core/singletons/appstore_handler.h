#pragma once

#include "core/singletons/scene_singleton.h"

namespace Pelkor::Tools {

/// Opens an application's page in the store, for scenes to wire.
class AppstoreHandler final : public SceneSingleton<AppstoreHandler> {
public:
    /// Does nothing while the setting `links.store_page` is unset.
    void openAppInStore(const std::string& appID);
    void appstoreClosed();

    BOOST_DESCRIBE_CLASS(AppstoreHandler, (SceneSingleton), (openAppInStore, appstoreClosed), (),
                         ())
};

}  // namespace Pelkor::Tools
