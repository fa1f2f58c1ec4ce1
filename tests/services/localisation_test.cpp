/*
 * Tests how translations are looked up, replaced from the server and shown in a text. StartIn
 * relaunches in a given language, stores a small dictionary as static data and has
 * LocalizedTranslate read it. The dictionary is nested, and its keys join the levels with an
 * underscore, as in menu_play.
 */
#include "core/singletons/vantle_static_data.h"
#include "engine/ui/text.h"
#include "services/back_office_test.h"
#include "services/localisation/localized_text_behaviour.h"
#include "services/localisation/localized_translate.h"

using namespace Pelkor::Services::DevTools::Language;

namespace {

class LocalisationTest : public BackOfficeTest {
protected:
    // The fixture has launched once already, so a second launch is needed for the language to take
    // effect. The words must be stored before Init, which is given their name.
    LocalizedTranslate& StartIn(const std::string& language) {
        options.device.language = language;
        Launch();
        Pelkor::Tools::VantleData::VantleStaticData::Set(
            "words", R"({"menu":{"play":{"en":"play {0}","fr":"déjà {0}"}},"title":{"en":"Fen"}})");
        return *LocalizedTranslate::Init("route", "words");
    }
};

}  // namespace

TEST_F(LocalisationTest, ALookupFallsBackToEnglishAndThenToTheKey) {
    // Before Init there is no dictionary, and a lookup throws instead of falling back to the key.
    EXPECT_THROW(LocalizedTranslate::GetLocalized("title"), std::logic_error);
    StartIn("French");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_play"), "déjà {0}");
    // There is no German title, so the English one is given.
    EXPECT_EQ(LocalizedTranslate::GetLocalized("title", "de"), "Fen");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("unknown"), "unknown");
}

TEST_F(LocalisationTest, OnlyASoundAnswerReplacesTheTranslations) {
    LocalizedTranslate& dictionary = StartIn("English");
    Refuse("/refused", 500);
    // The title is fine here and only the second entry is not, yet the whole answer must be turned
    // down.
    Answer("/malformed", R"({"title":{"en":"Half"},"broken":{}})");
    Answer("/sound", R"({"title":{"en":"Marsh"}})");
    // The sound answer comes last, because the first two have to leave "Fen" in place.
    for (const auto& [path, title] :
         {std::pair{"/refused", "Fen"}, {"/malformed", "Fen"}, {"/sound", "Marsh"}}) {
        EXPECT_EQ(AwaitError(dictionary.LoadBack(server.Url(path))) == "resolved",
                  path == std::string("/sound"));
        EXPECT_EQ(LocalizedTranslate::GetLocalized("title"), title);
    }
    // A new dictionary replaces the old one whole. It has no menu_play, so the lookup gives the
    // key itself.
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_play"), "menu_play");
}

TEST_F(LocalisationTest, ATextShowsItsValueWithAccentedLettersInTheAskedCase) {
    StartIn("French");
    const Engine::SceneObject& label = Spawn(R"(
Text: {}
LocalizedTextBehaviour: {localizedKey: menu_play, caseType: UPPER_CASE, usesEndedValue: true, defaultValue: été}
)");
    // This bare one is there for the single error expected at the end.
    Spawn("LocalizedTextBehaviour: {}");
    PlayFrames();
    EXPECT_EQ(label.GetComponent<Engine::Text>()->text, "DÉJÀ ÉTÉ");
    // A new value takes the place of the default in the same translation, without another frame.
    label.GetComponent<LocalizedTextBehaviour>()->SetValue(3);
    EXPECT_EQ(label.GetComponent<Engine::Text>()->text, "DÉJÀ 3");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is needed")));
}
