/*
 * Calls the design aids of a scene the way an editor view would and checks what they do to the
 * scene besides drawing. Draw() visits the aids that are in the scene at that moment, so objects
 * have to be spawned first.
 */
#include "engine/render/design_lines.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "game/arena_test.h"

namespace {

using namespace Engine;
using namespace testing;

class DesignAids : public ArenaTest {
protected:
    static void Draw() {
        DrawList list;
        const View view({0, 0, -20}, Math::kNoRotation, {60, 1, 100}, {540, 960});
        DesignLines lines(view, list);
        for (DesignAid* aid : FindComponents<DesignAid>()) {
            aid->DrawDesignLines(lines);
        }
    }
};

TEST_F(DesignAids, ADeckCreatorJoinsItsChunksAndReportsOneWithoutAnEndOnce) {
    SceneObject& bench = Spawn(R"(
        DeckCreator: {startingPoint: Start}
        children:
          Start: {position: [1, 2, 0]}
          First: {Chunk: {eoc: End}, children: {End: {position: [0, 10, 0]}}}
          Second: {Chunk: {}}
    )");
    // Drops the lines logged so far, so that the check below sees those of the two draws alone.
    TakeLines(Log::Level::Info);
    Draw();
    Draw();
    // First starts at (1, 2) and its end lies 10 higher, which puts Second at (1, 12).
    EXPECT_THAT(bench.Find("Second")->GetTransform().Position(), IsNear(1, 12));
    EXPECT_THAT(TakeLines(Log::Level::Info), ElementsAre("Second : EOC is null"));
}

TEST_F(DesignAids, ABumpersGraphicIsTurnedToItsTarget) {
    SceneObject& bumper = Spawn(R"(
        Bumper: {baseGraphic: Arrow, targetPoint: Target}
        children: {Arrow: {}, Target: {position: [3, 4, 0]}}
    )");
    Draw();
    // The target at (3, 4) is 5 away, so the direction is (0.6, 0.8).
    EXPECT_THAT(bumper.Find("Arrow")->GetTransform().Up(), IsNear(0.6F, 0.8F));
}

}  // namespace
