/*
 * Draws repeatable random numbers, and identifiers that are not repeatable. The generators' draws
 * all rest on `NextBits`, which advances a single number, so results depend on the seed and on the
 * order of calls. The context holds the shared generator and the counter that seeds local ones.
 */
#include "base/maths/random.h"

#include <atomic>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "base/context.h"

namespace {

struct Generators {
    RandomGenerator shared{0};
    // Atomic, so that generators made on several threads get different numbers.
    std::atomic<std::uint64_t> nextLocalSeed = 1;
};

}  // namespace

RandomGenerator::RandomGenerator()
    : _state(RandomGenerator(State<Generators>().nextLocalSeed++).NextBits()) {}

std::uint64_t RandomGenerator::NextBits() {
    // Only this sum is kept; the mixing below shapes the output alone. Overflow wraps, as is
    // defined for unsigned numbers.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double RandomGenerator::NextDouble() {
    // The top 53 bits are as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the distance between two ints may not fit an int. From 3 to 7 the count
    // is 4, giving 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomGenerator::Range(float min, float max) {
    // Rounding to single precision is what lets the upper bound come up.
    return std::lerp(min, max, static_cast<float>(NextDouble()));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly over the area; a plain radius would crowd them at the centre.
    const float radius = std::sqrt(Range(0.0F, 1.0F));
    return Math::DirectionAt(Range(0.0F, 360.0F)) * radius;
}

Vec3 RandomGenerator::OnUnitSphere() {
    // An even height gives an even spread over the sphere; the root below is the circle's radius
    // at that height.
    const float z = Range(-1.0F, 1.0F);
    return Math::DirectionAt(Range(0.0F, 360.0F)) * std::sqrt(1 - z * z) + Math::kForward * z;
}

// Local generators that already exist keep their sequences.
void Random::Seed(std::uint64_t seed) {
    auto& generators = State<Generators>();
    generators.shared = RandomGenerator(seed);
    generators.nextLocalSeed = RandomGenerator(~seed).NextBits();
}

RandomGenerator& Random::Shared() {
    return State<Generators>().shared;
}

std::string Random::Uuid() {
    std::random_device entropy;
    // Sets the thirteenth digit to 4, the version; the next line limits the seventeenth to 8, 9, a
    // or b, the variant.
    const std::uint32_t withVersion = (entropy() & 0xFFFF0FFF) | 0x4000;
    const std::uint32_t withVariant = (entropy() & 0x3FFFFFFF) | 0x80000000;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), withVersion, withVariant, entropy());
}
