/*
 * Hands the user interface's component types to the reflection's `Register` in two calls. To be
 * registered here, a type needs its header included above and its name in one of the two lists.
 */
#include "engine/ui/register_types.h"

#include "base/reflection/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_group.h"
#include "engine/ui/world_text.h"

namespace Engine {

void RegisterWidgetTypes() {
    using Reflection::Register;
    Register<Canvas, LayoutRect, GridLayout, WidgetGroup, Clipper, ScrollView>();
    Register<Image, Text, WorldText, Button, Slider, Toggle>();
}

}  // namespace Engine
