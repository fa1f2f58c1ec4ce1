/*
 * Tests ParseYaml on both sides of its limits. Generators build short documents whose aliases grow
 * tenfold with each level, and a table of cases checks that these are refused with a DataError
 * that names the place. The other test reads small aliases back, so that the limits do not cost
 * ordinary copies.
 */
#include "platform/yaml.h"

#include <gmock/gmock.h>

#include "support/hostile_yaml.h"

namespace Platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Keys `m0` to `mN`, each a map of ten keys whose values are aliases to the line before.
std::string MapsThatMultiply(int lines) {
    std::string yaml = "m0: &m0 {a: x, b: x, c: x, d: x, e: x, f: x, g: x, h: x, i: x, j: x}\n";
    for (int line = 1; line < lines; ++line) {
        yaml += fmt::format("m{0}: &m{0} {{", line);
        for (char key = 'a'; key <= 'j'; ++key) {
            yaml += fmt::format("{}{}: *m{}", key == 'a' ? "" : ", ", key, line - 1);
        }
        yaml += "}\n";
    }
    return yaml;
}

/// `AliasesThatMultiply` in block style, with each key on a line of its own.
std::string BlockAliasesThatMultiply(int lines) {
    std::string yaml;
    for (int line = 0; line < lines; ++line) {
        yaml += fmt::format("a{0}: &a{0}\n", line);
        for (int item = 0; item < 10; ++item) {
            yaml += line == 0 ? "  - x\n" : fmt::format("  - *a{}\n", line - 1);
        }
    }
    return yaml;
}

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int time = 0; time < count; ++time) {
        text += piece;
    }
    return text;
}

TEST(Yaml, ADocumentThatUnfoldsTooFarIsRefusedWhereItsAliasStands) {
    const std::string longText = "text: &t " + std::string(200'000, 'x') + "\n";
    const char* tooMuch = "holds more than 100000 values or 16 MiB of text";
    struct Case {
        std::string yaml;
        std::string where;
        std::string problem;
    };
    const Case cases[] = {
        {AliasesThatMultiply(9), "bomb.yaml:5: a4: ", tooMuch},
        {BlockAliasesThatMultiply(9), "bomb.yaml:45: a4: ", tooMuch},
        {MapsThatMultiply(9), "bomb.yaml:5: ", tooMuch},
        {longText + "list: [" + Repeated("*t,", 90) + "]", "bomb.yaml:2: list: ", tooMuch},
        {"list: [" + Repeated("x,", 100'000) + "]", "bomb.yaml:1: list: ", tooMuch},
        {"list: [" + Repeated("x,", 131'072) + "]",
         "bomb.yaml: ", "the document is larger than 256 KiB"},
    };
    for (const auto& [yaml, where, problem] : cases) {
        EXPECT_THAT([&] { ParseYaml(yaml, "bomb.yaml"); },
                    testing::ThrowsMessage<DataError>(AllOf(StartsWith(where), HasSubstr(problem))))
            << where;
    }
}

TEST(Yaml, AnAliasThatStaysSmallIsACopyUnderItsOwnKey) {
    const DataNode root =
        ParseYaml("a: &x [1, 2]\nb: *x\nc:\n  - &m {k: v}\n  - *m\n", "small.yaml");
    const std::vector<DataNode>& copied = root.Find("b")->Items();
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[1].Text(), "2");
    EXPECT_EQ(copied[1].Key(), "b");
    EXPECT_EQ(root.Find("c")->Items().at(1).Find("k")->Text(), "v");

    // Four levels stay within the limit. Each step down undoes one alias: a3 holds copies of a2,
    // then a1, then a0, whose items are x.
    const DataNode large = ParseYaml(AliasesThatMultiply(4), "large.yaml");
    EXPECT_EQ(large.Find("a3")->Items().at(9).Items().at(9).Items().at(9).Items().at(9).Text(),
              "x");
}

}  // namespace
}  // namespace Platform
