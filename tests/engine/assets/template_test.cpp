/*
 * Builds objects from templates written in YAML and checks where their references point, what
 * overrides change and how mistakes are reported. The tests put their data into files, which
 * Launch makes available to Assets, so a changed file needs another Launch.
 */
#include "engine/assets/assets.h"
#include "engine/probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class TemplateTest : public ProbeTest {
protected:
    TemplateTest() {
        // A dot names the object it is written in and a slash the root, while Hand is found by
        // name although it lies below Arm. Root and Hand refer to each other, so a copy that kept
        // a link to its source would be noticed.
        files["pair.yaml"] = R"(
type: Template
Probe: {count: 1, partner: Hand, crowd: [., Hand], poked: [Hand.Greet(.), Hand.Note(ouch)]}
children:
  Arm:
    children:
      Hand:
        Probe: {partner: /, mood: very_cross, color: ink 0.5}
  Hat:
)";
        // One file can hold several assets, reached as notes/one and notes/two. The entry each
        // sets the type for them, and two takes its text from one.
        files["notes.yaml"] = "{each: TextAsset, one: {text: hello}, two: {from: notes/one}}";
        Launch();
    }
};

}  // namespace

TEST_F(TemplateTest, ACopysInnerReferencesAndWiringPointAtTheCopy) {
    const Template<Probe> pair(Assets::Load<ObjectTemplate>("pair"));
    const Probe& first = pair.Instantiate();
    Probe& second = pair.Instantiate({.position = Vec3(0, 3, 0)});

    EXPECT_NE(first.partner, second.partner);
    EXPECT_EQ(second.partner->partner.Get(), &second);
    EXPECT_EQ(second.crowd[1].Get(), &second.partner->Owner());
    // Hand has no position of its own, so it stands where its root was placed.
    EXPECT_EQ(second.partner->Position(), Vec3(0, 3, 0));

    // Renamed after the copy was made, so the greeting proves that the wired argument is the
    // object itself and not its name at that time. TakeJournal empties the journal of earlier
    // entries first.
    second.Owner().SetName("Second");
    TakeJournal();
    second.poked.Invoke();
    EXPECT_THAT(TakeJournal(), ElementsAre("Hand greets Second", "Hand ouch"));
}

TEST_F(TemplateTest, ACopyOfAPartKeepsItsReferencesToTheOutside) {
    SceneObject& whole = Spawn("from: pair");
    // The partner of Hand is the root, which lies outside the copied Arm. There is no counterpart
    // in the copy to point to, so the reference stays with the original.
    const SceneObject& arm = Instantiate(*whole.Find("Arm"));
    EXPECT_EQ(arm.Children().front().GetComponent<Probe>()->partner.Get(),
              whole.GetComponent<Probe>());
}

TEST_F(TemplateTest, OverridesChangeOnlyWhatTheyName) {
    SceneObject& object = Spawn(R"(
from: pair
without: [Hat]
Probe: {text: notes/two, curve: [[0, 0], [2, 1]]}
overrides: {Hand: {Probe: {count: 5}}}
)");
    const Probe& probe = *object.GetComponent<Probe>();
    EXPECT_EQ(probe.count, 1);
    EXPECT_EQ(probe.text->text, "hello");
    // The curve runs straight from (0, 0) to (2, 1), so 0.5 gives a quarter.
    EXPECT_FLOAT_EQ(probe.curve.Evaluate(0.5F), 0.25F);
    // The override finds Hand by name, without the path through Arm, and changes only the count.
    // The mood and colour below still come from the template.
    EXPECT_EQ(probe.partner->count, 5);
    EXPECT_EQ(probe.partner->mood, Probe::Mood::VeryCross);
    // The last two digits are the opacity: 0.5 of 255 is 127.5, rounded up to 128, hex 80.
    EXPECT_EQ(probe.partner->color.ToHex(), "#1B214080");
    EXPECT_EQ(object.Find("Hat"), nullptr);
}

TEST_F(TemplateTest, AMistakeNamesItsFileLineAndField) {
    // The first case is broken YAML; its empty problem means that only the file and line are
    // checked, not the parser's wording. The number 3000000000 fails because it lies above the int
    // limit of 2147483647.
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"Probe: {count: [1}", ""},
        {"Prob: {}", "Prob: there is no such component"},
        {"Palette: {}", "Palette: Palette is no component"},
        {"Probe: {cout: 1}", "cout: Probe has no such field"},
        {"Probe: {count: many}", "count: expected a whole number"},
        {"Probe: {count: 3000000000}", "count: the number is out of range"},
        {"Probe: {count: 1, count: 2}", "count: written twice"},
        {"Probe: {mood: Glad}", "mood: expected one of Calm, VeryCross"},
        {"Probe: {color: mauve}", "color: \"mauve\" is no colour"},
        {"Probe: {curve: [[1, 0], [0, 1]]}", "curve: each key must come later"},
        {"Probe: {partner: Nobody}", "partner: there is no object \"Nobody\""},
        {"{from: pair, Probe: {partner: Hat}}", "partner: \"Hat\" has no component"},
        {"Probe: {spawn: nowhere}", "spawn: there is no ObjectTemplate"},
        {"Probe: {poked: [.Shout]}", "poked: \".\" has no such method as Shout"},
        {"position: [1, 2]", "position: expected 3 numbers"},
        {"tag: Wal", "tag: the project has no tag"},
        {"colour: red", "colour: an object has no such property"},
        {"{from: pair, overrides: {Leg: {}}}", "Leg: \"Thing\" has no \"Leg\""},
        {"from: wrong", "from: \"wrong\" is made from itself"},
    };
    for (const auto& [line, problem] : mistakes) {
        files["wrong.yaml"] = "type: Template\nchildren:\n  Thing:\n    " + line;
        Launch();
        // Load and Build both run inside the check, so it does not matter which of them finds the
        // mistake.
        EXPECT_THAT([] { Assets::Load<ObjectTemplate>("wrong")->Build(); },
                    testing::ThrowsMessage<DataError>(StartsWith("wrong.yaml:4: " + problem)));
    }
}

TEST_F(TemplateTest, NoPathLeadsOutOfTheAssetsFolder) {
    const FolderSource source(options.assetsFolder);
    EXPECT_TRUE(source.Has("project.yaml"));
    EXPECT_FALSE(source.Has("../assets/project.yaml"));
    // An absolute path is refused even though it leads to the very file found above.
    EXPECT_FALSE(source.Has((options.assetsFolder / "project.yaml").string()));
}
