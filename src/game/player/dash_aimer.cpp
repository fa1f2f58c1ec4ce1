/*
 * Lays out one dotted segment with the dots found among its children on creation: `AimAt` moves
 * them and hides some, but never adds any.
 */
#include "game/player/dash_aimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"

namespace Trelvane {

using Engine::SpriteRenderer;

void DashAimer::AimAt(Vec3 origin, Vec3 destination, bool fadeOut, bool showEndPoint) {
    SetPosition(origin);
    _endPoint->Owner().SetActive(showEndPoint);
    _endPoint->SetPosition(destination);

    const auto count = static_cast<float>(_dashPoints.size());
    // Four dots over 10 units stand at 2, 4, 6 and 8 before an end marker at 10; without the
    // marker the step is 2.5 and the last dot lands on 10.
    const Vec3 step = (destination - origin) / (showEndPoint ? count + 1 : count);
    // Only every `stride`-th dot shows: a spacing of 0.5 with steps of 0.2 gives 3, so dots 3, 6
    // and so on. The minimum of 1 keeps `fmod` from dividing by zero.
    const float stride = std::max(std::ceil(_leastSpacing / glm::length(step)), 1.0F);
    for (float index = 0; const Ref<SpriteRenderer>& dot : _dashPoints) {
        dot->SetPosition(origin + step * (index + 1));
        dot->SetEnabled(std::fmod(index + 1, stride) == 0);
        if (fadeOut) {
            dot->color.a = 1 - index / count;
        }
        ++index;
    }
}

void DashAimer::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& dot : _dashPoints) {
        dot->color = color;
    }
}

void DashAimer::SetTargetGraphic(bool attacking) {
    _endPointGraphic[0]->SetActive(!attacking);
    _endPointGraphic[1]->SetActive(attacking);
}

void DashAimer::OnCreate() {
    for (const DashPoint* dot : Owner().GetComponentsInChildren<DashPoint>()) {
        _dashPoints.emplace_back(dot->Owner().GetComponent<SpriteRenderer>());
    }
}

}  // namespace Trelvane
