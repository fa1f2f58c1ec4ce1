#pragma once

#include <array>
#include <vector>

#include "base/maths/color.h"
#include "engine/scene/scene_object.h"
#include "game/declarations.h"

namespace Trelvane {

/// Marks an object with a `SpriteRenderer` as one dot of a `DashAimer`.
class DashPoint final : public Engine::Component {
    BOOST_DESCRIBE_CLASS(DashPoint, (Component), (), (), ())
};

/// One dotted segment of the aim.
class DashAimer final : public Engine::Component {
public:
    /// Spreads the dots evenly up to the destination, or up to a step before the end marker.
    void AimAt(Vec3 origin, Vec3 destination, bool fadeOut, bool showEndPoint);

    void SetColor(bool attacking) { SetColor(_dotColors[attacking ? 1 : 0]); }
    void SetColor(Color color);
    void SetTargetGraphic(bool attacking);

    Engine::Transform& Endpoint() const { return *_endPoint; }

private:
    void OnCreate() override;

    std::array<Color, 2> _dotColors;  ///< a plain aim, then one through an enemy
    Ref<Engine::Transform> _endPoint;
    std::array<Ref<Engine::SceneObject>, 2> _endPointGraphic;  ///< likewise

    float _leastSpacing =
        0;  ///< world units; a short segment hides dots to keep them this far apart
    std::vector<Ref<Engine::SpriteRenderer>> _dashPoints;

    BOOST_DESCRIBE_CLASS(DashAimer, (Component), (), (),
                         (_dotColors, _endPoint, _endPointGraphic, _leastSpacing))
};

}  // namespace Trelvane
