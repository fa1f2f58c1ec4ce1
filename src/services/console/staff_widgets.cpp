#include "services/console/staff_widgets.h"

#include "core/staff/pelkorer_checker.h"
#include "core/widgets/device_identifier.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace Pelkor::Services::DevTools::Console {
namespace {

using ExternalServices::PelkorerChecker::PelkorerChecker;

constexpr Vec2 kBelowNotch{0, -120};  ///< reference units

}  // namespace

void StaffLogButton::OnEnable() {
    if (!PelkorerChecker::IsPelkorer()) {
        Owner().SetActive(false);
    }
}

void StaffFrameCounter::OnEnable() {
    if (!PelkorerChecker::IsPelkorer()) {
        return Owner().SetActive(false);
    }
    if (Tools::UI::DeviceIdentifier::HasNotch()) {
        Owner().GetComponent<Engine::LayoutRect>()->position = kBelowNotch;
    }
    FrameCounter::OnEnable();
}

}  // namespace Pelkor::Services::DevTools::Console
