#pragma once

#include <cstdint>
#include <string>

#include "base/maths/vectors.h"

/// A generator of pseudo-random numbers (SplitMix64): one seed, one sequence, on every machine.
class RandomGenerator {
public:
    /// With a fresh seed that follows from the runtime's own, so that a run can be repeated.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits();

    /// From 0 up to, but not including, 1.
    double NextDouble();

    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

namespace Random {

/// Restarts the shared generator, and the seeds of the local ones made from now on.
void Seed(std::uint64_t seed);

/// The generator that the whole game draws from, on the main thread.
RandomGenerator& Shared();

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}

inline float Range(float min, float max) {
    return Shared().Range(min, max);
}

/// A version 4 UUID as 32 lower-case hexadecimal digits. It comes from the system's entropy and
/// not from the seed, since two launches with one seed must not share identifiers.
std::string Uuid();

}  // namespace Random
