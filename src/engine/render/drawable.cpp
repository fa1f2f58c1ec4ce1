/*
 * Keeps a roster of the enabled drawables, which they join and leave here.
 */
#include "engine/render/drawable.h"

#include "base/context.h"
#include "engine/scene/roster.h"

namespace Engine {

void Drawable::OnEnable() {
    State<Roster<Drawable>>().Add(*this);
}

void Drawable::OnDisable() {
    State<Roster<Drawable>>().Remove(*this);
}

}  // namespace Engine
