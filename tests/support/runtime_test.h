#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/promise.h"
#include "engine/assets/asset_source.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "support/temporary_folder.h"

/// A fixture around one installation of the application: a manual clock, a store, a data folder and
/// the shipped assets. An error line that the test does not take with `TakeErrors` fails it.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Makes a runtime from `options` and `files`, ending the one before it; the store and the
    /// clock carry over, so a second call is a restart. No scene is loaded until
    /// `runtime->Start()`.
    void Launch();

    /// Builds the objects that a piece of YAML describes, and puts them into the scene.
    Engine::SceneObject& Spawn(const std::string& yaml, Engine::SceneObject* parent = nullptr);

    /// Each frame moves the clock on by `frameSeconds` first.
    void PlayFrames(int count = 1);
    void PlaySeconds(double seconds);

    /// Plays until the condition holds; false when that many seconds pass first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 60);

    /// For work on other threads or the network: plays frames at about their true pace until the
    /// condition holds, and throws after a generous time.
    void AwaitInRealTime(const std::function<bool()>& condition);

    /// The promise's value, or its error thrown.
    template <class T>
    auto Await(const Promise<T>& promise) {
        AwaitInRealTime([&] { return !promise.IsPending(); });
        return promise.Result();
    }

    /// The message that the promise rejects with, or "resolved".
    template <class T>
    std::string AwaitError(const Promise<T>& promise) {
        AwaitInRealTime([&] { return !promise.IsPending(); });
        std::string message = "resolved";
        promise.Catch([&](const std::exception_ptr& error) { message = Log::MessageOf(error); });
        return message;
    }

    /// The lines of one level logged since they were last taken.
    std::vector<std::string> TakeLines(Log::Level level);
    std::vector<std::string> TakeErrors() { return TakeLines(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return TakeLines(Log::Level::Warning); }

    TemporaryFolder dataFolder;
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>();
    Engine::RuntimeOptions options;
    Engine::MemorySource::Files files;  ///< assets that come before the shipped ones
    double frameSeconds = 1.0 / 60;
    std::unique_ptr<Engine::Runtime> runtime;

private:
    std::mutex _linesMutex;
    std::map<Log::Level, std::vector<std::string>> _lines;
};
