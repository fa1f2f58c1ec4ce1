/*
 * Runs the asset library's own check while a default playthrough exists, expecting no complaints.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "playtest/playthrough.h"

TEST(AssetsTest, EveryShippedFileLoadsWithoutAMistake) {
    const Playtest::Playthrough game({});
    EXPECT_THAT(Engine::Assets::Library().CheckEverything(), testing::IsEmpty());
}
