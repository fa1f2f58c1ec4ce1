/*
 * Sets up the options once, launches runtimes from them and plays frames by advancing the manual
 * clock before each one, so game time passes without waiting for it. A listener sorts log lines by
 * level into a map under a mutex; taking a level empties it, and the destructor checks the errors
 * that are left.
 */
#include "support/runtime_test.h"

#include <cmath>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/yaml.h"

using namespace std::chrono_literals;

RuntimeTest::RuntimeTest() {
    options.clock = clock;
    options.store = Platform::KeyValueStore::InMemory();
    options.assetsFolder = Platform::AssetsFolder();
    options.dataFolder = dataFolder.Path();
    // Captures `this`, so `files` is read when the module runs, and assets added before the launch
    // count.
    options.modules.emplace_back([this] {
        Engine::Assets::Library().AddSource(std::make_shared<Engine::MemorySource>(files));
        Log::PrintNothing();
        Log::Listen([this](Log::Level level, const std::string& message) {
            const std::scoped_lock lock(_linesMutex);
            _lines[level].push_back(message);
        });
    });
}

RuntimeTest::~RuntimeTest() {
    // Ends the runtime while the lines and their mutex, declared after it and so destroyed sooner,
    // still exist; errors from its shutdown count too.
    runtime.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty())
        << "Errors were logged that the test did not take";
}

void RuntimeTest::Launch() {
    // Without this, the new runtime would be built while the old one still lived.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(options);
}

Engine::SceneObject& RuntimeTest::Spawn(const std::string& yaml, Engine::SceneObject* parent) {
    using namespace Engine;
    auto built =
        ObjectBuilder(Assets::Library()).Build(Platform::ParseYaml(yaml, "test"), "Spawned");
    SceneObject& object = SceneObject::Place(std::move(built), Scenes::Active(), parent);
    State<Lifecycle>().Awaken(object);
    return object;
}

void RuntimeTest::PlayFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock->Advance(frameSeconds);
        runtime->RunFrame();
    }
}

void RuntimeTest::PlaySeconds(double seconds) {
    // Rounds to the nearest frame: at 1/60, 0.5 seconds is 30 frames and 0.02 is one.
    PlayFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool RuntimeTest::PlayUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = clock->Seconds() + seconds;
    // Checked before any frame, so a condition that already holds plays none.
    while (!condition()) {
        if (clock->Seconds() >= deadline) {
            return false;
        }
        PlayFrames();
    }
    return true;
}

void RuntimeTest::AwaitInRealTime(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("What the test waited for never happened");
        }
        PlayFrames();
        // At 1/60 the pause is the cap of 0.01.
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(frameSeconds, 0.01)));
    }
}

std::vector<std::string> RuntimeTest::TakeLines(Log::Level level) {
    const std::scoped_lock lock(_linesMutex);
    return std::exchange(_lines[level], {});
}
