/*
 * Calls reflected methods by name, for calls wired in data and for messages to an object. Both
 * look the method up by the receiver's run-time type, then fall back to one without parameters. A
 * wired call throws when neither exists, while a message reports that it had no receiver.
 */
#include "engine/scene/method_call.h"

#include "base/reflection/type_registry.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

using Reflection::Value;

bool TryInvoke(Object& receiver, std::string_view name, std::span<const Value> arguments) {
    const Reflection::ClassType* type = Reflection::Types().Find(typeid(receiver));
    if (type == nullptr) {
        return false;
    }
    for (const std::size_t count : {arguments.size(), std::size_t{0}}) {
        if (const Reflection::Method* method = type->FindMethod(name, count)) {
            method->invoke(Reflection::InstanceOf(receiver), arguments.first(count));
            return true;
        }
    }
    return false;
}

bool IsNothing(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

}  // namespace

void MethodCall::Invoke(const Value& given) const {
    // A set object argument goes before the plain one, and the given value counts when neither
    // holds anything: wired with 5 and given 7, the call passes 5.
    const Value wired = objectArgument ? Value(objectArgument) : argument;
    const Value& passed = IsNothing(wired) ? given : wired;
    if (target && !TryInvoke(*target, method, {&passed, IsNothing(passed) ? 0U : 1U})) {
        throw std::logic_error("The wired call of " + method + " lacks its argument");
    }
}

bool SendMessage(SceneObject& object, std::string_view method,
                 const std::vector<Value>& arguments) {
    std::vector<Component*> components;
    object.Collect(components);
    bool wasReceived = false;
    for (Component* component : components) {
        // The list was gathered beforehand, so an earlier receiver may have destroyed this one.
        if (component->IsAlive()) {
            try {
                wasReceived |= TryInvoke(*component, method, arguments);
            } catch (...) {
                // A throw skips the assignment above, so the failed call is counted as received
                // here.
                wasReceived = true;
                LogFailureOf(*component);
            }
        }
    }
    return wasReceived;
}

}  // namespace Engine
