/*
 * Pairs key types with value types by expanding one macro once for each key. The names are plain
 * aliases, so `StringIntDictionary` and `OrderedMap<std::string, int>` are the same type, and
 * overloads cannot tell them apart.
 */
#pragma once

#include <string>

#include "base/json/json.h"
#include "base/maths/color.h"
#include "base/ordered_map.h"
#include "base/ref.h"

namespace Engine {
// Declarations suffice here, since an alias names its map without instantiating it.
class SceneObject;
class Transform;
}  // namespace Engine

/// The dictionaries that a described field may be, named <Key><Value>Dictionary for each of five
/// kinds of key and eleven kinds of value: `StringBoolDictionary`, `ColorVector4Dictionary`.
namespace Vantle::Tools::SerializableDictionary {

// `Name` is apart from `Key` because it is pasted into an identifier, which
// `Ref<Engine::Transform>` could not be: `Transform` and that key give `TransformIntDictionary`.
// The last alias has no semicolon, as each use supplies it.
#define VANTLE_DICTIONARIES(Name, Key)                                             \
    using Name##BoolDictionary = OrderedMap<Key, bool>;                            \
    using Name##ColorDictionary = OrderedMap<Key, Color>;                          \
    using Name##FloatDictionary = OrderedMap<Key, float>;                          \
    using Name##SceneObjectDictionary = OrderedMap<Key, Ref<Engine::SceneObject>>; \
    using Name##IntDictionary = OrderedMap<Key, int>;                              \
    using Name##JSONDictionary = OrderedMap<Key, Json>;                            \
    using Name##StringDictionary = OrderedMap<Key, std::string>;                   \
    using Name##TransformDictionary = OrderedMap<Key, Ref<Engine::Transform>>;     \
    using Name##Vector2Dictionary = OrderedMap<Key, Vec2>;                         \
    using Name##Vector3Dictionary = OrderedMap<Key, Vec3>;                         \
    using Name##Vector4Dictionary = OrderedMap<Key, Vec4>

VANTLE_DICTIONARIES(Color, Color);
VANTLE_DICTIONARIES(SceneObject, Ref<Engine::SceneObject>);
VANTLE_DICTIONARIES(Int, int);
VANTLE_DICTIONARIES(String, std::string);
VANTLE_DICTIONARIES(Transform, Ref<Engine::Transform>);

#undef VANTLE_DICTIONARIES

}  // namespace Vantle::Tools::SerializableDictionary
