/*
 * Tests the staff console in a small scene that holds a single Cart. Install writes the project,
 * launches it in the given install mode and places the widgets. The tests then work the console in
 * two ways: by tapping at widgets through the pointer, or by finding a row by its label and
 * performing its callback. They cover who can open the console, what the inspector shows, writes
 * and calls, and what the commands leave behind.
 */
#include "base/reflection/register.h"
#include "core/storage/data_save.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "kits/console/console_kit.h"
#include "kits/console/frame_counter.h"
#include "kits/console/log_button.h"
#include "kits/desktop_kits.h"
#include "services/console/console_displayer.h"
#include "services/console/in_game_console_auto_setup.h"
#include "services/register_types.h"
#include "support/kit_test.h"
#include "support/pointer_driver.h"

namespace {

using namespace Engine;
using namespace Kits;
using namespace Pelkor::Services::DevTools::Console;
using namespace testing;
using Pelkor::Services::CustomUserData::DataSave;
using Platform::InstallMode;

// Gives Cart a base class with a private field and a method, which the inspector lists only once
// base classes are shown.
class Vehicle : public Component {
public:
    int Wheels() const { return _wheels; }

private:
    int _wheels = 4;

    // The lists after the bases are the public, protected and private members, in that order.
    BOOST_DESCRIBE_CLASS(Vehicle, (Component), (Wheels), (), (_wheels))
};

// Its methods differ in what matters to the inspector: one takes a parameter, one returns nothing,
// one is static and one returns a list.
class Cart final : public Vehicle {
public:
    void Push(float force) { speed += force; }
    void Stop() { speed = 0; }
    // The line break lets a test see how a result of several lines is logged.
    static std::string Motto() { return "Roll\non"; }
    std::vector<int> Loads() const { return loads; }

    float speed = 1.5F;
    std::vector<int> loads{3, 4};

    BOOST_DESCRIBE_CLASS(Cart, (Vehicle), (speed, loads, Push, Stop, Motto, Loads), (), ())
};

/// The first row whose label contains the text; null when there is none.
const ViewNode* FindRow(const ViewNode& parent, std::string_view text) {
    // Goes depth first and looks at a row before its children, so an enclosing row wins over the
    // rows within it.
    for (const ViewNode& row : parent.children) {
        if (const ViewNode* found = row.label.find(text) != text.npos ? &row : FindRow(row, text)) {
            return found;
        }
    }
    return nullptr;
}

class StaffConsole : public KitTest {
protected:
    // The files and options have to be complete before Launch, and the widgets are placed once the
    // runtime has started.
    void Install(InstallMode mode) {
        files["project.yaml"] = "{type: Project, scenes: [yard]}";
        files["scenes/yard.yaml"] = "{type: Scene, children: {Barrow: {Cart: {}}}}";
        options.device.install = mode;
        options.settings.staff.accounts = {"tester"};
        options.modules.insert(options.modules.end(),
                               {Services::RegisterTypes, ProvideDesktopKits,
                                Reflection::Register<Cart>, InGameConsoleAutoSetup::Prepare});
        Launch();
        runtime->Start();
        InGameConsoleAutoSetup::PlaceWidgets();
        PlayFrames();
    }

    static ConsoleKit& Kit() { return State<ConsoleKit>(); }
    static SceneObject& Widget(std::string_view name) {
        return *FindComponent<ConsoleDisplayer>()->Owner().Find(name);
    }

    // Searches the view again on each call, so a test sees the rows as they are after its last
    // action.
    static const ViewNode* Row(std::string_view text) {
        return FindRow(Kit().TopView().View(), text);
    }
    static void Press(std::string_view text) {
        // A fatal assertion leaves only this helper, so the test goes on after a missing row.
        ASSERT_NE(Row(text), nullptr) << text;
        Kit().Perform(Row(text)->onPress);
    }
    static void Enter(std::string_view name, const std::string& text) {
        ASSERT_NE(Row(name), nullptr) << name;
        Kit().Perform(std::bind_front(Row(name)->onEdit, text));
    }

    // The search matches the class in another case, while the row found bears the name of the
    // object, Barrow.
    Cart& Inspect() {
        Install(InstallMode::Development);
        Kit().Open();
        Press("Inspect Scene Object");
        Enter("Name or class", "cart");
        Press("Barrow");
        return *FindComponent<Cart>();
    }

    DrawList picture;
    // Plays frames and paints afresh for each step of the pointer, so the picture never holds more
    // than the latest painting.
    PointerDriver pointer{[this] {
        PlayFrames();
        picture.Clear();
        Kit().Paint(picture);
    }};
};

// The opener exists in a store install too, but a tap on it opens nothing, nothing is drawn and
// the logged line is not kept.
TEST_F(StaffConsole, AStoreInstallShowsAndKeepsNothingUntilStaffLogIn) {
    Install(InstallMode::Store);
    Log::Info("A line");
    pointer.Tap(Widget("Opener"));
    EXPECT_FALSE(Kit().IsOpen());
    EXPECT_THAT(picture.Vertices(), IsEmpty());
    EXPECT_THAT(Kit().Logs().Lines(), IsEmpty());

    // The name is the one that Install lists as a staff account. The login makes the opener work,
    // but brings neither the log button nor the frame counter.
    FindComponent<ConsoleDisplayer>()->OnUserLoggedIn("tester");
    EXPECT_EQ(FindComponent<LogButton>(), nullptr);
    EXPECT_EQ(FindComponent<FrameCounter>(), nullptr);
    pointer.Tap(Widget("Opener"));
    EXPECT_TRUE(Kit().IsOpen());
}

TEST_F(StaffConsole, TheOpenWindowKeepsEveryPressFromTheGame) {
    constexpr Vec2 kCloseButton{490, 925};
    Install(InstallMode::AdHoc);
    // An ad hoc install needs no login, and this button leads straight to the log tab.
    pointer.Tap(Widget("LogButton"));
    EXPECT_EQ(Kit().ShownTab(), ConsoleKit::Tab::Log);

    // The window lies over this spot, so the game's own Pointer must not learn of the press.
    pointer.Press({270, 400});
    EXPECT_FALSE(Pointer::IsHeld());
    pointer.Release();
    pointer.Tap(kCloseButton);
    pointer.MoveTo({270, 400});
    EXPECT_FALSE(Kit().IsOpen());

    // The same spot reaches the game now, which shows that it was the open window that kept the
    // first press away.
    pointer.Press({270, 400});
    EXPECT_TRUE(Pointer::IsHeld());
}

TEST_F(StaffConsole, TheInspectorWritesOnlyWhatAFieldCanHold) {
    const Cart& cart = Inspect();
    // Only the first text is written. The others must leave 9.25 in place: a word, nothing at all,
    // a value that is no number, and 1e99, which is beyond the range of a float.
    for (const char* text : {"9.25", "fast", "", "nan", "1e99"}) {
        Enter("speed", text);
        EXPECT_EQ(cart.speed, 9.25F) << text;
    }
    EXPECT_EQ(Row("loads")->label, "<alpha=#66>List<Int32><alpha=#FF> loads = [3, 4]\n\n");

    // The private field of the base class stays hidden until base classes are shown, and can then
    // be written like the others.
    EXPECT_EQ(Row("_wheels"), nullptr);
    Press("Show base classes");
    Enter("_wheels", "3");
    EXPECT_EQ(cart.Wheels(), 3);
}

TEST_F(StaffConsole, TheInspectorCallsMethodsWithoutParameters) {
    const Cart& cart = Inspect();
    // Drops what was logged so far, so that the check at the end sees only the calls.
    TakeLines(Log::Level::Info);
    // Push takes a parameter, so the inspector offers no row for it.
    EXPECT_EQ(Row("Push("), nullptr);
    Press("<alpha=#66>public <alpha=#FF>Void Stop()");
    EXPECT_EQ(cart.speed, 0);
    Press("Motto()");
    Press("Loads()");
    Press("Show base classes");
    Press("Wheels()");
    // Stop returns nothing and leaves no line. Each line of Motto's result is indented by a tab,
    // and a list is logged as an empty result, although a list field shows its elements.
    EXPECT_THAT(TakeLines(Log::Level::Info),
                ElementsAre("Invoking: public static String Motto()\n\tRoll\n\ton",
                            "Invoking: public List<Int32> Loads()\n\t",
                            "Invoking: public Int32 Wheels()\n\t4"));
}

TEST_F(StaffConsole, TheInspectorSurvivesTheEndOfItsObject) {
    // The rows outlive the object until one is used: the edit logs a single error, and then the
    // row is gone.
    DestroyNow(Inspect().Owner());
    PlayFrames();
    Enter("speed", "2");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Row("speed"), nullptr);
}

// The reload does not come at once: the old Cart is still there after the first frames and gone
// two frames later. The new scene has one Cart and one log button, so nothing is doubled, and the
// saved coins remain.
TEST_F(StaffConsole, ResetDataReloadsTheSceneAndErasesNothing) {
    Install(InstallMode::Development);
    DataSave::Set("coins", 7);
    const ::Ref<Cart> old = FindComponent<Cart>();
    Kit().Open();
    Press("Reset Data");
    PlayFrames();
    EXPECT_TRUE(old);
    PlayFrames(2);
    EXPECT_FALSE(old);
    EXPECT_THAT(FindComponents<Cart>(), SizeIs(1));
    EXPECT_THAT(FindComponents<LogButton>(), SizeIs(1));
    EXPECT_EQ(DataSave::Get<int>("coins"), 7);
}

TEST_F(StaffConsole, HideConsoleLeavesNoWayIn) {
    Install(InstallMode::Development);
    // Shows that there was a way in before the command takes it away.
    pointer.Tap(Widget("Opener"));
    Press("Hide Console");
    PlayFrames(2);
    EXPECT_FALSE(Kit().IsOpen());
    for (const char* name : {"Opener", "LogButton", "FrameCounter"}) {
        EXPECT_FALSE(Widget(name).IsActiveInHierarchy()) << name;
    }
}

}  // namespace
