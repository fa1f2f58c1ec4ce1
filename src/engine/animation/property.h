#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/data/data_node.h"
#include "base/reflection/type.h"

namespace Engine {

class SceneObject;

/// One animatable value of one object. Whatever its type, it is carried as up to four numbers; a
/// rotation as its Euler angles.
class Property {
public:
    /// A field, or with no address the switch of a scene object.
    Property(Object& target, void* address, const Reflection::ValueType& type)
        : _target(target), _address(address), _type(&type) {}

    /// Neither does anything once the target is gone.
    Vec4 Read() const;
    void Write(Vec4 numbers) const;

    /// A value between two others; for a rotation, the short way round.
    Vec4 Mix(Vec4 from, Vec4 to, float ratio) const;

    bool operator==(const Property&) const = default;

private:
    Ref<Object> _target;
    void* _address;
    const Reflection::ValueType* _type;
};

/// The name of a property as a clip writes it: `Body/Arm.rotation`, `Panel.WidgetGroup.opacity`,
/// `Badge.active`, `.scale` on the animated object itself, `Body.position.z` for one axis, and
/// `Hat?.scale` for an object that may be absent.
class PropertyPath {
public:
    /// Reads the key of an entry. Fails for what no class has, or what cannot be animated.
    explicit PropertyPath(const DataNode& entry);

    /// The property below an object. Fails when there is none, unless it may be absent.
    std::optional<Property> Resolve(SceneObject& root) const;

    /// A value for the property, or for its one axis.
    Vec4 ReadValue(const DataNode& node) const;

    std::optional<int> Axis() const { return _axis; }
    bool IsSwitch() const;

private:
    void ReadFields(const std::vector<std::string>& names);
    SceneObject* FindObject(SceneObject& root) const;
    std::optional<Property> FindField(const SceneObject& object) const;

    DataNode _entry;
    std::string _object;
    bool _mayBeAbsent = false;
    const Reflection::ClassType* _component = nullptr;  ///< null for the object's switch
    std::vector<std::string> _fields;                   ///< each within the one before
    const Reflection::ValueType* _type = nullptr;
    std::optional<int> _axis;
};

}  // namespace Engine
