/*
 * Parses the name of an animated property, later finds it on an object, and carries its value as
 * four numbers. A PropertyPath checks the name against the registered classes when it is built,
 * before there is an object. Resolve then walks the same fields on a real component and gives a
 * Property that holds the field's address. Read and Write convert between the field's type and the
 * numbers, and Mix blends them.
 */
#include "engine/animation/property.h"

#include <cmath>

#include <fmt/format.h>

#include "base/reflection/type_of.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Reflection::Value;
using enum Reflection::ValueType::Shape;

/// The names of a value's axes; none for a type that cannot be animated.
std::optional<std::string_view> AxesOf(const Reflection::ValueType& type) {
    // An empty string allows a single number without axes, while no value rules the type out.
    switch (type.GetShape()) {
        case Boolean:
        case Integer:
        case Real:
            return "";
        case Vector2:
            return "xy";
        case Vector3:
        case Rotation:
            return "xyz";
        case Vector4:
            return "xyzw";
        case Colour:
            return "rgba";
        default:
            return std::nullopt;
    }
}

Vec4 ToNumbers(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                // A lone number fills all four places, so it can be read from any axis.
                return Vec4(static_cast<float>(held));
            } else if constexpr (std::same_as<T, Vec2>) {
                return Vec4(held, 0, 0);
            } else if constexpr (std::same_as<T, Vec3>) {
                return Vec4(held, 0);
            } else if constexpr (std::same_as<T, Vec4>) {
                return held;
            } else if constexpr (std::same_as<T, Color>) {
                return held.ToVector();
            } else {
                return Vec4(0);
            }
        },
        value);
}

// A blend between off, 0, and on, 1, switches at the halfway point.
bool ToSwitch(Vec4 numbers) {
    return numbers.x >= 0.5F;
}

Value FromNumbers(Vec4 numbers, const Reflection::ValueType& type) {
    switch (type.GetShape()) {
        case Boolean:
            return ToSwitch(numbers);
        case Integer:
            // Rounds to the nearest, so 2.6 becomes 3 and not 2.
            return std::int64_t{std::lround(numbers.x)};
        case Real:
            return double{numbers.x};
        case Vector2:
            return Vec2(numbers);
        case Vector4:
            return numbers;
        case Colour:
            // An easing such as overshoot can carry numbers past the ends of the range.
            return Color::FromVector(glm::clamp(numbers, 0.0F, 1.0F));
        default:
            // Left for Vector3 and Rotation, as PropertyPath refuses types that cannot be
            // animated.
            return Vec3(numbers);
    }
}

}  // namespace

Vec4 Property::Read() const {
    // The address points into the target, so it must not be followed once the target is gone.
    if (!_target) {
        return Vec4(0);
    }
    return ToNumbers(_address != nullptr ? _type->Get(_address)
                                         : static_cast<SceneObject&>(*_target).IsActive());
}

void Property::Write(Vec4 numbers) const {
    if (!_target) {
        return;
    }
    // No address stands for the object's own switch, and the cast requires that the target then is
    // a SceneObject.
    if (_address == nullptr) {
        static_cast<SceneObject&>(*_target).SetActive(ToSwitch(numbers));
    } else {
        _type->Set(_address, FromNumbers(numbers, *_type));
        // Lets the target take up a value that was written straight into its field.
        _target->OnFieldsChanged();
    }
}

Vec4 Property::Mix(Vec4 from, Vec4 to, float ratio) const {
    // Returning the ends untouched also spares a rotation the way through quaternions, which may
    // give other angles for the same turn.
    if (from == to || ratio <= 0) {
        return from;
    }
    if (ratio >= 1) {
        return to;
    }
    if (_type->GetShape() == Rotation) {
        // Halfway between 350 and 10 degrees lies 0, where mixing the angles would give 180.
        return {Math::ToEuler(glm::slerp(Math::FromEuler(from), Math::FromEuler(to), ratio)), 0};
    }
    return glm::mix(from, to, ratio);
}

PropertyPath::PropertyPath(const DataNode& entry) : _entry(entry) {
    std::vector<std::string> names = Strings::Split(entry.Key(), '.');
    if (names.size() < 2) {
        entry.Fail("expected Object.property or Object.Component.field");
    }
    _mayBeAbsent = names[0].ends_with('?');
    _object = names[0].substr(0, names[0].size() - (_mayBeAbsent ? 1 : 0));
    // The component stays null here, which tells Resolve to use the object's switch.
    if (names.size() == 2 && names[1] == "active") {
        _type = &Reflection::TypeOf<bool>();
        return;
    }
    // A second name that is no class is taken as a field of Transform: Body.position.z leaves
    // position and z to read, and Panel.WidgetGroup.opacity leaves only opacity.
    const Reflection::ClassType* named = Reflection::Types().Find(names[1]);
    _component = named != nullptr ? named : Reflection::Types().Find(typeid(Transform));
    names.erase(names.begin(), names.begin() + (named != nullptr ? 2 : 1));
    ReadFields(names);
}

std::optional<Property> PropertyPath::Resolve(SceneObject& root) const {
    std::optional<Property> property;
    if (SceneObject* object = FindObject(root)) {
        property = _component != nullptr ? FindField(*object) : Property(*object, nullptr, *_type);
    }
    // The question mark excuses a missing component as well as a missing object.
    if (!property && !_mayBeAbsent) {
        _entry.Fail(fmt::format("\"{}\" has no such object or component", root.Name()));
    }
    return property;
}

Vec4 PropertyPath::ReadValue(const DataNode& node) const {
    // One axis takes a single number, whatever the type of the whole property.
    const Reflection::ValueType& type = _axis ? Reflection::TypeOf<float>() : *_type;
    return ToNumbers(AssetReader(Assets::Library()).ReadValue(node, type));
}

bool PropertyPath::IsSwitch() const {
    return _type->GetShape() == Boolean;
}

void PropertyPath::ReadFields(const std::vector<std::string>& names) {
    const Reflection::Type* type = _component;
    for (const std::string& name : names) {
        const auto* record = type->As<Reflection::ClassType>();
        const auto* value = type->As<Reflection::ValueType>();
        // Empty once an axis is set, so a second axis, as in position.x.y, fails.
        const std::string_view axes = value != nullptr && !_axis ? AxesOf(*value).value_or("") : "";
        if (const Reflection::Field* field =
                record != nullptr ? record->FindField(name) : nullptr) {
            _fields.push_back(name);
            type = &field->type();
        } else if (name.size() == 1 && axes.find(name) != axes.npos) {
            _axis = static_cast<int>(axes.find(name));
        } else {
            _entry.Fail(fmt::format("there is no component, field or axis \"{}\"", name));
        }
    }
    _type = type->As<Reflection::ValueType>();
    if (_type == nullptr || !AxesOf(*_type)) {
        _entry.Fail("only numbers, vectors, rotations, colours and switches can be animated");
    }
}

SceneObject* PropertyPath::FindObject(SceneObject& root) const {
    try {
        return _object.empty() ? &root : root.Find(_object);
    } catch (const std::invalid_argument& ambiguity) {
        _entry.Fail(ambiguity.what());
    }
}

// Takes the first component that is of the class or derived from it, then steps from field to
// field, each address being the base for the next. ReadFields has already found these names, so
// the lookups are not checked again.
std::optional<Property> PropertyPath::FindField(const SceneObject& object) const {
    for (Component& component : object.Components()) {
        const Reflection::ClassType* record = &Reflection::Types().ClassOf(component);
        if (!record->Is(_component->Id())) {
            continue;
        }
        void* address = Reflection::InstanceOf(component);
        for (const std::string& name : _fields) {
            const Reflection::Field& field = *record->FindField(name);
            address = field.address(address);
            record = field.type().As<Reflection::ClassType>();
        }
        return Property(component, address, *_type);
    }
    return std::nullopt;
}

}  // namespace Engine
