#pragma once

#include "engine/scene/scenes.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "support/kit_test.h"
#include "support/pointer_driver.h"

/// A bare stage with a camera rig, a display and a player at the origin, who is ready to run. Ten
/// pixels of drag aim one unit, up to ten. The templates under "test/" are the smallest that work.
class ArenaTest : public KitTest {
protected:
    using Enemy = Trelvane::BadGuys::Enemy;

    ArenaTest();

    /// `fields` are entries of a YAML flow map, laid over the template.
    Enemy& SpawnEnemy(Vec2 position, const std::string& fields = "");
    void SpawnWall(Vec2 center, Vec2 size);

    /// Presses and pulls back for an aim that long in the world.
    void Aim(Vec2 way);
    /// Aims, lets go and plays until the dash is over.
    void Dash(Vec2 way);

    template <class T>
    static T& Find() {
        return *Ref(Engine::FindComponent<T>());
    }

    template <class T>
    static std::size_t CountOf() {
        return Engine::FindComponents<T>().size();
    }

    static constexpr Vec2 kFinger{270, 480};

    PointerDriver pointer{[this] { PlayFrames(); }};
    Ref<Engine::SceneObject> stage;
    Ref<Trelvane::Player> player;
    int wins = 0;
    int deaths = 0;
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.005F;
}
