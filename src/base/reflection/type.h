#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/maths/color.h"
#include "base/maths/vectors.h"
#include "base/ref.h"

/// What the program knows about its own types at run time. `TypeOf<T>()` makes these descriptions
/// from a class's one `BOOST_DESCRIBE_CLASS`; the loader, the template copier, animations, wired
/// calls and the inspector all work through them, on untyped addresses.
namespace Reflection {

/// A plain value on its way into or out of a field or a method.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Vec3,
                           Vec4, Color, Ref<Object>>;

/// Gives the object that stands for another in a copy.
using Remapper = std::function<Object*(Object*)>;

/// Any type. One that is none of the kinds below can be copied, but not looked into.
class Type {
public:
    virtual ~Type() = default;

    virtual const std::type_info& Id() const = 0;
    std::string Name() const;
    std::string FullName() const;

    /// Does nothing for a type that cannot be assigned.
    virtual void Assign(const void* from, void* to) const = 0;

    /// Redirects every `Ref` inside the value.
    virtual void Remap(void* /*value*/, const Remapper& /*remap*/) const {}

    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }
};

/// A type whose values fit a `Value`.
class ValueType : public Type {
public:
    /// An enumeration travels as its value's name, a rotation as Euler angles in a `Vec3`.
    enum class Shape {
        Boolean,
        Integer,
        Real,
        Text,
        Enumeration,
        Vector2,
        Vector3,
        Vector4,
        Rotation,
        Colour,
        Reference
    };

    virtual Shape GetShape() const = 0;
    virtual Value Get(const void* address) const = 0;

    /// False, and nothing is written, when the value is of another kind, range or class.
    virtual bool Set(void* address, const Value& value) const = 0;
    virtual bool Accepts(const Value& value) const = 0;

    /// The names of an enumeration's values.
    virtual std::vector<std::string_view> Choices() const = 0;
};

/// A `std::vector` or a `std::array`.
class ListType : public Type {
public:
    virtual const Type& Element() const = 0;
    virtual std::size_t Count(const void* list) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;

    /// Refills the list with blank elements; false when its length is fixed at another.
    virtual bool Reset(void* list, std::size_t count) const = 0;
};

/// A `std::optional`.
class OptionalType : public Type {
public:
    virtual const Type& Element() const = 0;

    /// The held value, made blank first when there is none.
    virtual void* Engage(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;
};

/// An `OrderedMap`.
class MapType : public Type {
public:
    virtual const Type& Key() const = 0;
    virtual const Type& Element() const = 0;

    /// The element under the key that `fillKey` writes, added blank when the key is new.
    virtual void* Enter(void* map, const std::function<void(void* key)>& fillKey) const = 0;
};

/// A `std::shared_ptr` to an object that is shared and never copied: an asset.
class SharedType : public Type {
public:
    virtual const std::type_info& Target() const = 0;
    virtual std::shared_ptr<Object> Get(const void* address) const = 0;

    /// False, and nothing is written, when the object is of another class.
    virtual bool Set(void* address, const std::shared_ptr<Object>& object) const = 0;
};

enum class Access { Public, Protected, Private };

struct Member {
    std::string_view name;
    Access access;
    bool isInherited;
};

struct Field : Member {
    const Type& (*type)();
    void* (*address)(void* instance);
};

struct Method : Member {
    bool isStatic;
    const std::type_info* result;
    std::vector<const ValueType*> parameters;

    /// Gives nothing for a result that fits no `Value`. Throws when an argument does not fit.
    Value (*invoke)(void* instance, std::span<const Value> arguments);
};

/// A described class or structure. Its members include the inherited ones, which come first.
class ClassType : public Type {
public:
    /// By its exact name, else regardless of underscores and letter case, so that data may write
    /// `maxHp` for `_maxHp` and `ca_file` for `caFile`. Null when there is none.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name, std::size_t parameterCount) const;

    /// Whether this is the given class or derives from it.
    bool Is(const std::type_info& type) const;

    /// This class, then each of its bases with theirs, depth first.
    std::vector<const ClassType*> Chain() const;

    void Remap(void* value, const Remapper& remap) const override;

    /// Calls the instance's `OnFieldsChanged`, when it has one.
    virtual void NotifyFieldsChanged(void* instance) const = 0;

    std::vector<const ClassType*> bases;
    std::vector<Field> fields;
    std::vector<Method> methods;
    bool isAbstract = false;

    /// Null unless the class is an `Object` that can be made without arguments.
    std::unique_ptr<Object> (*create)() = nullptr;
};

/// The address that the fields and methods of the object's own class expect.
inline void* InstanceOf(Object& object) {
    return dynamic_cast<void*>(&object);
}

}  // namespace Reflection
