/*
 * Feeds each reader 300 damaged copies of its example input and fails as soon as one of them
 * throws.
 */
#include "fuzz/readers.h"

#include <gtest/gtest.h>

#include "base/maths/random.h"

// The short form of the fuzzing in docs/testing.md: blind, but the same at every run.
TEST(ReadersTest, MangledInputIsReadOrRefusedAndNothingWorse) {
    constexpr int kTries = 300;
    const Engine::Runtime runtime(Fuzz::Options());
    RandomGenerator random(1);
    for (const Fuzz::Reader& reader : Fuzz::Readers()) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            std::string bytes = reader.example;
            const auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
            // A short piece of the example is written over another place. Piece and gap may differ
            // in length, which shifts the bytes behind them.
            const std::string piece = bytes.substr(anywhere(), random.Range(0, 8));
            const int place = anywhere();
            bytes.replace(place, random.Range(0, 4), piece);
            // Every tenth copy is also cut at a random place; the others keep their length.
            bytes.resize(attempt % 10 == 0 ? anywhere() : bytes.size());
            ASSERT_NO_THROW(reader.read(bytes)) << reader.name << ": " << bytes;
        }
    }
}
