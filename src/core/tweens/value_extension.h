#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "base/maths/rect.h"
#include "core/tweens/easings.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Pelkor::Tools::Extensions {

/// Tweens of plain values, and small conversions between them.
class ValueExtension {
public:
    using Easing = Services::GameTools::Easings::EasingFunctions;
    using Action = std::function<void()>;

    static constexpr Vec2 centeredPivot{0.5F, 0.5F};

    /// From the next frame on, reports a value each frame for a duration in real seconds: the start
    /// first, and exactly the target last. The value is an int, cut towards zero, a float, a Vec2
    /// or a Vec3; the start's type decides.
    template <class T>
    static void IncrementTo(T start, std::type_identity_t<T> target, float duration,
                            std::function<void(std::type_identity_t<T>)> stepAction,
                            Action finishAction = {}, Easing easing = Easing::Linear);

    static Vec2 DegreeToVector2(float degree) { return Math::DirectionAt(degree); }
    static Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
    static bool AlmostEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

    /// Counter-clockwise.
    static Vec2 Rotate(Vec2 v, float degrees) { return Math::RotationAboutZ(degrees) * Vec3(v, 0); }

    /// A point within the ranges of the origin, not of `v`, from the shared generator.
    static Vec2 Random(Vec2 v, float range) { return Random(v, range, range); }
    static Vec2 Random(Vec2 v, float rangeX, float rangeY);

    /// The smallest that is no less. Throws above 2^30.
    static int GetClosestPowerOf2(int i);

    /// About its centre.
    static Rect Rescaled(const Rect& rect, float multiplier);
    static Rect WithPadding(const Rect& rect, int margin);

    /// The bytes of a text such as "0A-FF". Throws for a piece that is no byte.
    static std::string ToByteArray(std::string_view text);

    /// From a PNG or JPEG file, whose own size wins; blank when the bytes are neither.
    static std::shared_ptr<Engine::Texture> ToTexture2D(std::string_view bytes, int width,
                                                        int height);
    static std::shared_ptr<Engine::Sprite> ToSprite(std::string_view bytes, int width, int height);
};

}  // namespace Pelkor::Tools::Extensions
