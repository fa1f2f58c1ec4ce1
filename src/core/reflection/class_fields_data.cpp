/*
 * Keeps a copied member value twice: in the slot that fits the type's name, and as the snapshot
 * last set. `SetValue` writes both and `GetValue` reads the slot back, with the snapshot deciding
 * whether there is a value at all and serving alone where the type has no slot. Both find the slot
 * through `UseSlot`, which goes by `_type`, so the type must be known before a value is set.
 */
#include "core/reflection/class_fields_data.h"

#include "base/reflection/type_name.h"
#include "core/logging/vantle_log.h"
#include "core/reflection/introspection_extensions.h"
#include "core/reflection/types_getter.h"

using namespace Reflection;
using namespace Pelkor::Services::UI::LogConsole;
using Pelkor::Tools::Runtime::PostProcess::TypesGetter;

template <class Self, class Use>
bool ClassFieldsData::UseSlot(Self& self, const Use& use) {
    const auto useIf = [&](bool isMatch, auto& slot) {
        if (isMatch) {
            use(slot);
        }
        return isMatch;
    };
    // The fold stops at the first match, so `use` runs for one slot at most. `typeid` drops const,
    // which lets the same test serve reading and writing.
    const auto useOwn = [&](auto&... slots) {
        return (useIf(self.Is(typeid(slots)), slots) || ...);
    };
    const Type* type = self.GetType();
    const auto hasShape = [plain = type ? type->As<ValueType>() : nullptr](ValueType::Shape shape) {
        return plain != nullptr && plain->GetShape() == shape;
    };
    const bool isAsset = type != nullptr && type->As<SharedType>() != nullptr;
    return useOwn(self._int, self._float, self._double, self._long, self._uint, self._string,
                  self._bool, self._vector2, self._vector3) ||
           useIf(isAsset || hasShape(ValueType::Shape::Reference), self._engineObject) ||
           useIf(hasShape(ValueType::Shape::Enumeration), self._enum);
}

ClassFieldsData::ClassFieldsData(std::string memberName, const Snapshot& value, const Type& type)
    : name(std::move(memberName)), _type(type.FullName()) {
    SetValue(value);
}

const Type* ClassFieldsData::GetType() const {
    return IntrospectionExtensions::GetTypeFromString(_type);
}

void ClassFieldsData::SetValue(const Snapshot& value) {
    UseSlot(*this, [&]<class Slot>(Slot& slot) {
        constexpr bool kMayBeNull = std::same_as<Slot, std::string> || kIsInstanceOf<Slot, Ref>;
        const std::optional<Slot> converted = FromValue<Slot>(value.value);
        // Null suits only texts, enumeration names and references, whose slots are then blanked.
        // The throw comes before either copy changes, so a refused value leaves the old one whole.
        if (!converted && !(kMayBeNull && value.IsNull())) {
            throw std::bad_cast();
        }
        slot = converted.value_or(Slot{});
    });
    _otherTypes = value;
}

Snapshot ClassFieldsData::GetValue() const {
    Snapshot value = _otherTypes;
    // A null text has "" in its slot, so the slot is skipped to give null back.
    if (!value.IsNull()) {
        UseSlot(*this, [&](const auto& slot) { value = {ToValue(slot)}; });
    }
    return value;
}

std::string ClassFieldsData::ToString() const {
    return fmt::format("{} {} = {}", TypeName(), name, GetValue().ToString());
}

bool ClassFieldsData::IsList(const Type* type) {
    return IntrospectionExtensions::IsList(type);
}

bool ClassFieldsData::Is(const std::type_info& type) const {
    return _type == FullNameOf(type);
}

std::string ClassFieldsData::TypeName() const {
    return TypesGetter::GetSimpleName(_type);
}

void ClassFieldsData::ReportMismatch(const std::type_info& requested) const {
    VantleLog::LogError(
        LogSource::Shop,
        fmt::format(
            R"(Data is of type "{0}" and the requested type is "{1}"... returning default({0}))",
            TypeName(), TypesGetter::GetSimpleName(requested)));
}
