/*
 * Covers the text helpers: tagged log lines, encryption, templates and parsing. The encryption and
 * template tests set their options or files before Launch, and the log is read through the Take
 * functions, which the tests use to count errors as well.
 */
#include "core/logging/console_tag_enabler_object.h"
#include "core/logging/vantle_log.h"
#include "core/text/pelkor_encryption.h"
#include "core/text/string_extensions.h"
#include "core/text/template_file.h"
#include "support/kit_test.h"

using namespace Pelkor::Services::UI::LogConsole;
using namespace Vantle::Tools::Class;
using Pelkor::Tools::Extensions::StringExtensions;
using testing::ElementsAre;
using Vantle::Tools::Encryption::PelkorEncryption;

using TextTest = KitTest;

TEST_F(TextTest, PlainLinesPrintOnlyForWhatIsSwitchedOn) {
    Launch();
    // A line without a tag counts as Vantle's, which is off until EnableTag below. A LogTag made
    // on the spot prints without being switched on, and the warning comes through although its
    // source was never enabled.
    VantleLog::Log("hidden");
    VantleLog::Log(LogSource::Shop, "hidden, for want of an entry");
    VantleLog::Log(LogTag{"Mine"}, "shown");
    VantleLog::CreateTagAsset().EnableTag(LogSource::Vantle, true);
    VantleLog::Log("a", 1, true);
    VantleLog::LogWarning(LogSource::ABTesting, "always");
    EXPECT_THAT(TakeLines(Log::Level::Info), ElementsAre("[Mine]: shown", "[vantle]: a 1 true"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[abtesting]: always"));
}

TEST_F(TextTest, CipherTextsAreFreshEachTimeAndAgreeWithAnotherImplementation) {
    options.settings.encryption.passPhrase = "0123456789abcdefghijklmnopqrstuv";
    Launch();
    // A round trip alone would still pass if both directions changed in the same way; this fixed
    // text ties the format down, so data encrypted earlier stays readable.
    EXPECT_EQ(PelkorEncryption::Decrypt(
                  "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7"
                  "PD0+P0gpaOtZ8f4EG6+cVd7iKcNvqy7D1Q0R77udbv7FSaUTcP+gWSnxwshVzNkJTBAY2ttnh/HIxD4D"
                  "t34AaVqp/nU="),
              "Dash through the fen, twice over: été ✓");

    const std::string cipherText = PelkorEncryption::Encrypt("");
    // Base64 makes four characters of every three bytes, so 96 bytes give 128 characters, even for
    // an empty text.
    EXPECT_EQ(cipherText.size(), 96U / 3 * 4);
    EXPECT_NE(PelkorEncryption::Encrypt(""), cipherText);
    EXPECT_EQ(PelkorEncryption::Decrypt(cipherText), "");

    EXPECT_ANY_THROW(PelkorEncryption::Decrypt("not Base64"));
    // This is valid Base64 but holds just three bytes, too few for a cipher text. Both failures
    // throw and log an error.
    EXPECT_ANY_THROW(PelkorEncryption::Decrypt("AAAA"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(TextTest, EncryptingWithoutAPassPhraseNamesTheSetting) {
    Launch();
    EXPECT_ANY_THROW(PelkorEncryption::Encrypt("secret"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("encryption.pass_phrase")));
}

TEST_F(TextTest, TemplateValuesGoInLiterally) {
    files["config/Lane.txt"] = "{{A.B}} {{AxB}} {{GONE}}<PASS>";
    Launch();
    const auto file = dataFolder.Path() / "lane";
    // Keys and values are taken literally: the dot in A.B must not match AxB, and $1 and $& must
    // not expand as they would in a regex replacement. A key without a value empties its
    // placeholder, and one that is not listed stays.
    TemplateFile::replace("Lane", file, {{"A.B", "p$1$&"}, {"GONE", std::nullopt}});
    EXPECT_EQ(Platform::ReadFile(file), "p$1$& {{AxB}} <PASS>");

    // The function returns a pattern whose parentheses group the key. Were $1 in the value
    // expanded, the result would be pPASS.
    const auto inAngles = [](const std::string& key) { return "<(" + key + ")>"; };
    EXPECT_EQ(TemplateString::replace("<PASS>", {{"PASS", "p$1"}}, inAngles), "p$1");
}

TEST(StringExtensionsTest, ANumberThatOverflowsGivesTheNearestThatFits) {
    // Blanks around a number are allowed. An overflow still counts as a number and is cut to the
    // nearest int, while text that is no number sets the result to 0, overwriting the -1. Parse
    // throws on the same overflow instead.
    for (const auto& [text, isNumber, value] : {std::tuple{" 12 ", true, 12},
                                                {"99999999999", true, INT_MAX},
                                                {"-99999999999", true, INT_MIN},
                                                {"12a", false, 0},
                                                {"", false, 0}}) {
        int result = -1;
        EXPECT_EQ(StringExtensions::TryParse(text, result), isNumber) << text;
        EXPECT_EQ(result, value) << text;
    }
    EXPECT_THROW(StringExtensions::Parse<int>("99999999999"), std::overflow_error);
    EXPECT_EQ(StringExtensions::Parse<LogSource>("Web"), LogSource::Web);
    EXPECT_TRUE(StringExtensions::Parse<bool>("True"));
}
