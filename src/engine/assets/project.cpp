/*
 * Loads the project's declarations into shared state and checks that its layers fit a mask.
 */
#include "engine/assets/project.h"

#include <limits>

#include "base/context.h"
#include "engine/assets/assets.h"
#include "engine/scene/layer.h"

namespace Engine {
namespace {

struct LoadedProject {
    std::shared_ptr<Project> project = Assets::Load<Project>("project");
};

}  // namespace

const Project& Project::Current() {
    return *State<LoadedProject>().project;
}

void Project::OnFieldsChanged() {
    // `digits` counts value bits: an unsigned 32-bit mask would allow 32 layers and refuse the
    // 33rd.
    if (layers.size() > std::numeric_limits<decltype(LayerMask::bits)>::digits) {
        throw std::length_error("there are more layers than a mask can hold");
    }
}

}  // namespace Engine
