/*
 * Refreshes a label with the captured log's warning and error counts each frame, opens the console
 * at its log on a click, and follows the pointer during a drag.
 */
#include "kits/console/log_button.h"

#include "base/context.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"
#include "kits/console/console_kit.h"

namespace Kits {

using namespace Engine;

void LogButton::Update() {
    const CapturedLog& logs = State<ConsoleKit>().Logs();
    const int warnings = logs.Count(Log::Level::Warning);
    const int errors = logs.Count(Log::Level::Error);
    _label->text =
        warnings + errors == 0
            ? "LOG"
            : fmt::format("<color=#FFC233>{}</color> / <color=#FF5A5F>{}", warnings, errors);
}

void LogButton::OnPointerClick(const PointerInfo& /*pointer*/) {
    State<ConsoleKit>().Open(ConsoleKit::Tab::Log);
}

void LogButton::OnBeginDrag(const PointerInfo& pointer) {
    _lastPointer = pointer.position;
}

void LogButton::OnDrag(const PointerInfo& pointer) {
    // Held within the screen, so a pointer that goes past the edge does not pull the widget
    // further.
    const Vec2 onScreen = glm::clamp(pointer.position, Vec2(0), Vec2(Screen::Size()));
    // `exchange` stores the new point and yields the old: from x 100 to 130 the step is 30 pixels,
    // which is then converted to reference units.
    Owner().GetComponent<LayoutRect>()->position +=
        Screen::ToReferenceUnits(onScreen - std::exchange(_lastPointer, onScreen));
}

}  // namespace Kits
