#pragma once

#include <span>
#include <vector>

#include "engine/assets/template.h"
#include "game/player/aim_chain.h"

namespace Trelvane {

/// Shows an aim chain: draws its dotted segments and highlights the enemies on it.
class AimDisplay {
public:
    using Points = std::span<const AimChain::Point>;
    using Targets = std::vector<Ref<Engine::Transform>>;

    /// Gives what the camera should keep in view: the chain's end, then its outermost enemies.
    Targets Show(Points chain, const Engine::Template<DashAimer>& aimer, int mostSegments);

    /// The enemies stay highlighted.
    void HideSegments() const { HideSegmentsFrom(0); }

private:
    void HideSegmentsFrom(std::size_t first) const;

    std::vector<Ref<DashAimer>> _currentDashAimers;  ///< made on first need, and kept
};

}  // namespace Trelvane
