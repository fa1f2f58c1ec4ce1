#include "core/register_types.h"

#include "base/reflection/register.h"
#include "core/logging/console_tag_enabler_object.h"
#include "core/logging/vantle_log.h"
#include "core/scheduling/main_thread_executor.h"
#include "core/settings/application_settings.h"
#include "core/settings/symbols_manager.h"
#include "core/settings/workspace_settings.h"
#include "core/singletons/appstore_handler.h"
#include "core/singletons/vantle_static_data.h"
#include "core/staff/is_pelkorer_settings.h"

namespace Core {

using namespace Pelkor::Services;
using namespace Pelkor::Tools;
using Reflection::Register;

void RegisterTypes() {
    Register<DevTools::MainThreadExecutor, AppstoreHandler>();
    Register<UI::LogConsole::ConsoleTagEnablerObject, VantleData::VantleStaticData,
             DevTools::SymbolsManager, Tessary::WorkspaceSettings, Tessary::ApplicationSettings,
             ExternalServices::PelkorerChecker::IsPelkorerSettings>();

    // Any thread may log, but only this one may load the asset that says which lines print.
    UI::LogConsole::VantleLog::CreateTagAsset();
}

}  // namespace Core
