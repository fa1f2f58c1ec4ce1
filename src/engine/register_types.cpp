/*
 * Registers the scene, asset and collider types directly, and leaves animation, rendering and
 * widgets to functions of their own.
 */
#include "engine/register_types.h"

#include "base/reflection/register.h"
#include "engine/animation/register_types.h"
#include "engine/assets/object_template.h"
#include "engine/assets/palette.h"
#include "engine/assets/project.h"
#include "engine/assets/text_asset.h"
#include "engine/physics/collider.h"
#include "engine/render/register_types.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/register_types.h"

namespace Engine {

void RegisterTypes() {
    using Reflection::Register;
    Register<SceneObject, Transform, ObjectTemplate, Palette, Project, TextAsset>();
    // Collider itself is abstract, so only the concrete kinds that can be created are listed.
    Register<BoxCollider, CircleCollider>();
    RegisterAnimationTypes();
    RegisterRenderTypes();
    RegisterWidgetTypes();
}

}  // namespace Engine
