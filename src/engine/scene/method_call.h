#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/reflection/type.h"
#include "base/reflection/value_conversion.h"

namespace Engine {

class SceneObject;

/// A call of a described method, wired in data as `Object.Method` or `Object.Method(argument)`.
/// The method belongs to the named object or to one of its components.
struct MethodCall {
    /// Does nothing once the target is gone. A method that takes a parameter, and was wired without
    /// an argument, gets the `given` one.
    void Invoke(const Reflection::Value& given = {}) const;

    Ref<Object> target;
    std::string method;
    Reflection::Value argument;  ///< unless it is an object
    Ref<Object> objectArgument;  ///< apart, so that a copy's is remapped

    BOOST_DESCRIBE_CLASS(MethodCall, (), (target, method, argument, objectArgument), (), ())
};

/// An event with one argument or none, whose listeners are the calls wired in data and then the
/// subscribers from code. In data it is a list of calls.
template <class... Argument>
class WiredEvent : public Event<Argument...> {
public:
    void Invoke(const Argument&... argument) const {
        for (const MethodCall& call : std::vector(_calls)) {
            call.Invoke(Carry(argument)...);
        }
        this->Raise(argument...);
    }

private:
    template <class T>
    static Reflection::Value Carry([[maybe_unused]] const T& argument) {
        if constexpr (Reflection::FitsValue<T>) {
            return Reflection::ToValue(argument);
        } else {
            return {};
        }
    }

    std::vector<MethodCall> _calls;

    BOOST_DESCRIBE_CLASS(WiredEvent, (), (), (), (_calls))
};

/// Calls the described method of that name on every component of the object that has one, with the
/// arguments or, if it takes none, without. Gives whether there was a receiver.
bool SendMessage(SceneObject& object, std::string_view method,
                 const std::vector<Reflection::Value>& arguments = {});

}  // namespace Engine
