/*
 * Puts the foundation's components, assets and settings into the type registry and then has the
 * log create its tag asset. Each `Register` call takes its classes as template arguments, so a new
 * class needs both its header included here and its name in one of the lists. A class left out
 * isn't found by registry searches such as those of `TypesGetter`.
 */
#include "core/register_types.h"

#include "base/reflection/register.h"
#include "core/effects/deform.h"
#include "core/effects/directional_blur.h"
#include "core/effects/dissolve.h"
#include "core/effects/shock_wave.h"
#include "core/images/color_palette_asset.h"
#include "core/logging/console_tag_enabler_object.h"
#include "core/logging/vantle_log.h"
#include "core/objects/disabler.h"
#include "core/scheduling/main_thread_executor.h"
#include "core/settings/application_settings.h"
#include "core/settings/symbols_manager.h"
#include "core/settings/workspace_settings.h"
#include "core/singletons/appstore_handler.h"
#include "core/singletons/vantle_static_data.h"
#include "core/staff/is_pelkorer_settings.h"
#include "core/widgets/adapt_dpi_drag_threshold.h"
#include "core/widgets/adjust_grid_layout_cell_size.h"
#include "core/widgets/environment_checker.h"
#include "core/widgets/ui_rotator.h"
#include "engine/animation/animator.h"

namespace Core {

using namespace Pelkor::Services;
using namespace Pelkor::Tools;
using Reflection::Register;

// Call this on the main thread, because the last step loads an asset. Searches return classes in
// the order of their registration, so moving a call here also changes the order of their results.
void RegisterTypes() {
    Register<DevTools::MainThreadExecutor, AppstoreHandler>();
    Register<Pelkor::Services::UI::LogConsole::ConsoleTagEnablerObject,
             VantleData::VantleStaticData, DevTools::SymbolsManager, Tessary::WorkspaceSettings,
             Tessary::ApplicationSettings, ExternalServices::PelkorerChecker::IsPelkorerSettings>();
    Register<Dissolve, FX::DirectionalBlur, Graphic::Deform, Graphic::ShockWave>();
    Register<Class::AdaptDpiDragThreshold, Pelkor::Tools::UI::AdjustGridLayoutCellSize,
             Pelkor::Tools::UI::UIRotator, Pelkor::Tools::UI::ColorPalette::ColorPaletteAsset,
             Runtime::Disabler, EnvironmentCheckerBehaviour>();

    // Any thread may log, but only this one may load the asset that says which lines print.
    Pelkor::Services::UI::LogConsole::VantleLog::CreateTagAsset();
}

}  // namespace Core
