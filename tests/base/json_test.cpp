/*
 * Checks what Json parses and refuses, how it writes text back, and how missing or mismatched
 * values read.
 */
#include "base/json/json.h"

#include <gmock/gmock.h>

TEST(JsonTest, TextIsCompactAndKeepsTheOrderOfInsertion) {
    const Json document = Json::Parse(R"({ "z": [1.0, 0.5, -1, true, null], "a": "é\n\"" })");
    // A const Json can still be written to, as it is a handle on shared nodes. Setting "z" again
    // leaves it in its first place.
    document.Set("date", 1735689600000.0).Set("z", document["z"]);
    EXPECT_EQ(document.ToString(),
              R"({"z":[1,0.5,-1,true,null],"a":"é\n\"","date":1735689600000})");
}

TEST(JsonTest, CopiesShareTheirNodes) {
    const Json document = Json::Object({{"list", Json::Array()}});
    const Json list = document["list"];
    list.Add(1);
    EXPECT_EQ(document.ToString(), R"({"list":[1]})");
}

TEST(JsonTest, WhatIsAbsentOrOfAnotherKindReadsAsBlank) {
    const Json document = Json::Parse(R"({"text": "12", "huge": 1e300, "list": [1]})");
    EXPECT_EQ(document["text"].AsInt(), 12);
    // A number beyond the range of int is clamped to its end, while a list has no number and reads
    // as 0.
    EXPECT_EQ(document["huge"].AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(document["list"].AsInt(), 0);
    EXPECT_EQ(document["list"].Value(), "[1]");
    EXPECT_EQ(document["none"]["deeper"][3].Value(), "");
}

TEST(JsonTest, BadAndAbsurdlyDeepTextIsRefused) {
    // Nesting this deep must end in the exception, not in an exhausted stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "\"\xff\"", deep}) {
        EXPECT_THROW(Json::Parse(text), JsonParseError);
    }
}
