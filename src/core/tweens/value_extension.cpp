/*
 * Runs value tweens as main-thread routines, and holds small helpers for vectors, rectangles,
 * hexadecimal text and images. IncrementTo hands a TweenRoutine to the executor; the routine
 * passes eased progress through Between once a frame and reports to the caller's functions.
 * ToSprite builds on ToTexture2D, while the remaining helpers stand alone.
 */
#include "core/tweens/value_extension.h"

#include <bit>

#include "base/maths/random.h"
#include "base/text/strings.h"
#include "core/scheduling/main_thread_executor.h"
#include "engine/render/sprite.h"
#include "engine/time.h"

namespace Pelkor::Tools::Extensions {
namespace {

template <class T>
T Between(T start, T target, float progress) {
    // Integers are blended as floats and then cut: from 0 to 10 at progress 0.37 gives 3.7,
    // reported as 3.
    if constexpr (std::same_as<T, int>) {
        // An easing that overshoots may leave the range of an integer.
        using Limits = std::numeric_limits<int>;
        // The clamp works in double because float cannot hold the largest int: it rounds to
        // 2147483648, and casting that back to int would be undefined.
        return static_cast<int>(std::clamp<double>(Between<float>(start, target, progress),
                                                   Limits::min(), Limits::max()));
    } else {
        return start + (target - start) * progress;
    }
}

template <class T>
Routine TweenRoutine(T start, T target, float duration, std::function<void(T)> stepAction,
                     ValueExtension::Action finishAction, ValueExtension::Easing easing) {
    const double began = Engine::Time::Real();
    // Elapsed time is measured afresh from the start instead of summed, so slow frames skip values
    // but do not stretch the tween. A duration of zero or less skips the loop, leaving just the
    // target and the finish action.
    for (float timer = 0; timer < duration;
         timer = static_cast<float>(Engine::Time::Real() - began)) {
        stepAction(Between(start, target,
                           Services::GameTools::Easings::Interpolate(timer / duration, easing)));
        co_await NextFrame();
    }
    stepAction(target);
    if (finishAction) {
        finishAction();
    }
}

}  // namespace

template <class T>
void ValueExtension::IncrementTo(T start, std::type_identity_t<T> target, float duration,
                                 std::function<void(std::type_identity_t<T>)> stepAction,
                                 Action finishAction, Easing easing) {
    Services::DevTools::MainThreadExecutor::ExecuteRoutine(TweenRoutine(
        start, target, duration, std::move(stepAction), std::move(finishAction), easing));
}

// The template's body is visible in this file alone, so other files can link just these four
// types; a further type needs its own line here.
template void ValueExtension::IncrementTo(int, int, float, std::function<void(int)>, Action,
                                          Easing);
template void ValueExtension::IncrementTo(float, float, float, std::function<void(float)>, Action,
                                          Easing);
template void ValueExtension::IncrementTo(Vec2, Vec2, float, std::function<void(Vec2)>, Action,
                                          Easing);
template void ValueExtension::IncrementTo(Vec3, Vec3, float, std::function<void(Vec3)>, Action,
                                          Easing);

Vec2 ValueExtension::Random(Vec2 /*v*/, float rangeX, float rangeY) {
    return {::Random::Range(-rangeX, rangeX), ::Random::Range(-rangeY, rangeY)};
}

int ValueExtension::GetClosestPowerOf2(int i) {
    // The shift binds before the comparison, so the limit is 2^30, which itself still passes.
    if (i > 1 << 30) {
        throw std::out_of_range("No integer is a power of two that large");
    }
    // Rounds up even when the lower power is nearer: 5 gives 8, and 8 stays 8. Zero and negatives
    // are raised to 1 first.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(i, 1))));
}

Rect ValueExtension::Rescaled(const Rect& rect, float multiplier) {
    const Vec2 half = rect.Size() * multiplier / 2.0F;
    return {rect.Center() - half, rect.Center() + half};
}

Rect ValueExtension::WithPadding(const Rect& rect, int margin) {
    return {rect.min - static_cast<float>(margin), rect.max + static_cast<float>(margin)};
}

std::string ValueExtension::ToByteArray(std::string_view text) {
    std::string bytes;
    for (const std::string& piece : Strings::Split(text, '-')) {
        unsigned char byte = 0;
        const char* end = piece.data() + piece.size();
        // Each check covers a case the others miss: an empty piece would leave the parser at its
        // end as if fully read, "100" is all digits but too large for a byte, and "1G" stops
        // before the end. A single digit is accepted, so "F" is 15.
        if (piece.empty() || piece.size() > 2 ||
            std::from_chars(piece.data(), end, byte, 16).ptr != end) {
            throw std::invalid_argument("\"" + piece + "\" is no hexadecimal byte");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::shared_ptr<Engine::Texture> ValueExtension::ToTexture2D(std::string_view bytes, int width,
                                                             int height) {
    auto texture = std::make_shared<Engine::Texture>(Platform::Image({width, height}));
    texture->LoadImage(bytes);
    return texture;
}

std::shared_ptr<Engine::Sprite> ValueExtension::ToSprite(std::string_view bytes, int width,
                                                         int height) {
    return std::make_shared<Engine::Sprite>(ToTexture2D(bytes, width, height),
                                            Rect{{0, 0}, {width, height}}, centeredPivot);
}

}  // namespace Pelkor::Tools::Extensions
