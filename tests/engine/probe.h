/*
 * Supplies a component that records its lifecycle calls as text, and a fixture that registers it
 * and launches a runtime. Each call appends the object's name and a word to a journal kept in the
 * runtime's state, and tests take the journal out to compare it with the expected order. A test
 * can also hang its own function on the update.
 */
#pragma once

#include "base/maths/curve.h"
#include "base/reflection/register.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/method_call.h"
#include "support/runtime_test.h"

/// What the probes of one runtime have been told, in order.
struct Journal : std::vector<std::string> {};

/// A component with a field of every kind, which writes each call that it gets into the journal.
class Probe : public Engine::Component {
public:
    enum class Mood { Calm, VeryCross };
    BOOST_DESCRIBE_NESTED_ENUM(Mood, Calm, VeryCross)

    void Note(const std::string& what) { State<Journal>().push_back(Owner().Name() + " " + what); }
    void Greet(Probe& other) { Note("greets " + other.Owner().Name()); }

    int count = 0;
    Mood mood = Mood::Calm;
    Color color;
    Curve curve;
    Ref<Probe> partner;
    std::vector<Ref<Engine::SceneObject>> crowd;
    Engine::Template<Probe> spawn;
    std::shared_ptr<Engine::TextAsset> text;
    Engine::WiredEvent<> poked;
    // Empty by default, and calling an empty std::function throws, so Update checks it first.
    std::function<void()> eachUpdate;

private:
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void Start() override { Note("started"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focused" : "unfocused"); }
    void OnQuit() override { Note("quit"); }
    void Update() override {
        if (eachUpdate) {
            eachUpdate();
        }
    }

    // Fields and methods reach reflection through this list, so a new one must be added here too.
    // The update hook is left out.
    BOOST_DESCRIBE_CLASS(Probe, (Component),
                         (count, mood, color, curve, partner, crowd, spawn, text, poked, Note,
                          Greet),
                         (), ())
};

class ProbeTest : public RuntimeTest {
protected:
    ProbeTest() {
        // The registration has to be in the options before Launch, or scene data could not name
        // the component.
        options.modules.emplace_back(Reflection::Register<Probe>);
        Launch();
    }

    // Hands over the entries and leaves the journal empty, so the next call returns just what came
    // after.
    static std::vector<std::string> TakeJournal() { return std::exchange(State<Journal>(), {}); }

    // The name is pasted unquoted into the scene data, so it must be a plain word.
    Probe& SpawnProbe(const std::string& name) {
        return *Spawn("{name: " + name + ", Probe: {}}").GetComponent<Probe>();
    }
};
