#pragma once

#include "engine/scene/method_call.h"
#include "engine/scene/scene_object.h"

/// The one-argument events that a described field may be.
namespace Vantle::Tools::Extensions {

using StringEvent = Engine::WiredEvent<std::string>;
using BoolEvent = Engine::WiredEvent<bool>;
using IntEvent = Engine::WiredEvent<int>;
using FloatEvent = Engine::WiredEvent<float>;
using DoubleEvent = Engine::WiredEvent<double>;
using Vector2Event = Engine::WiredEvent<Vec2>;
using Vector3Event = Engine::WiredEvent<Vec3>;
using Vector4Event = Engine::WiredEvent<Vec4>;
using SceneObjectEvent = Engine::WiredEvent<Ref<Engine::SceneObject>>;
using SceneScriptEvent = Engine::WiredEvent<Ref<Engine::Component>>;

using ListStringEvent = Engine::WiredEvent<std::vector<std::string>>;
using ListBoolEvent = Engine::WiredEvent<std::vector<bool>>;
using ListIntEvent = Engine::WiredEvent<std::vector<int>>;
using ListFloatEvent = Engine::WiredEvent<std::vector<float>>;
using ListDoubleEvent = Engine::WiredEvent<std::vector<double>>;
using ListVector2Event = Engine::WiredEvent<std::vector<Vec2>>;
using ListVector3Event = Engine::WiredEvent<std::vector<Vec3>>;
using ListVector4Event = Engine::WiredEvent<std::vector<Vec4>>;
using ListSceneObjectEvent = Engine::WiredEvent<std::vector<Ref<Engine::SceneObject>>>;
using ListSceneScriptEvent = Engine::WiredEvent<std::vector<Ref<Engine::Component>>>;

}  // namespace Vantle::Tools::Extensions
