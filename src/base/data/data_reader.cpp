#include "base/data/data_reader.h"

#include <cmath>

#include <fmt/format.h>

#include "base/json/json.h"
#include "base/text/strings.h"

using namespace Reflection;

namespace {

template <class Number>
Number ReadNumber(const DataNode& node) {
    const std::optional<Number> number = Strings::ToNumber<Number>(node.Text());
    if (!number || !std::isfinite(*number)) {
        node.Fail(std::integral<Number> ? "expected a whole number" : "expected a number");
    }
    return *number;
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
    if (node.IsScalar()) {
        return Vector(ReadNumber<float>(node));
    }
    if (std::ssize(node.Items()) != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector(0);
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = ReadNumber<float>(node.Items()[i]);
    }
    return vector;
}

std::string ReadChoice(const DataNode& node, const std::vector<std::string_view>& choices) {
    for (const std::string_view choice : choices) {
        if (Strings::AreSpelledAlike(choice, node.Text())) {
            return std::string(choice);
        }
    }
    node.Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
}

Json ReadJson(const DataNode& node) {
    if (node.IsScalar()) {
        const Json parsed = Json::TryParse(node.Text()).value_or(Json());
        return parsed.IsNumber() || parsed.IsBool() ? parsed : Json(node.Text());
    }
    Json document = node.IsMap() ? Json::Object() : node.IsList() ? Json::Array() : Json();
    for (const DataNode& child : node.IsMap() ? node.Entries() : node.Items()) {
        node.IsMap() ? document.Set(child.Key(), ReadJson(child)) : document.Add(ReadJson(child));
    }
    return document;
}

}  // namespace

void DataReader::Read(const DataNode& node, const Type& type, void* address) {
    if (const auto* value = type.As<ValueType>()) {
        value->Set(address, ReadValue(node, *value));
    } else if (const auto* list = type.As<ListType>()) {
        ReadList(node, *list, address);
    } else if (const auto* record = type.As<ClassType>()) {
        ReadRecord(node, *record, address);
    } else if (const auto* map = type.As<MapType>()) {
        ReadMap(node, *map, address);
    } else if (const auto* optional = type.As<OptionalType>()) {
        node.IsNull() ? optional->Reset(address)
                      : Read(node, optional->Element(), optional->Engage(address));
    } else if (type.Id() == typeid(DataNode)) {
        *static_cast<DataNode*>(address) = node;
    } else if (type.Id() == typeid(Json)) {
        *static_cast<Json*>(address) = ReadJson(node);
    } else {
        node.Fail("cannot be set from data");
    }
}

Value DataReader::ReadValue(const DataNode& node, const ValueType& type) {
    Value value = ReadShape(node, type);
    if (!type.Accepts(value)) {
        node.Fail("the number is out of range");
    }
    return value;
}

void DataReader::ReadField(const DataNode& entry, const ClassType& type, void* instance) {
    const Field* field = type.FindField(entry.Key());
    if (field == nullptr) {
        entry.Fail(fmt::format("{} has no such field", type.Name()));
    }
    Read(entry, field->type(), field->address(instance));
}

void DataReader::Finish(const DataNode& node, const ClassType& type, void* instance) {
    try {
        type.NotifyFieldsChanged(instance);
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

bool DataReader::ReadBoolean(const DataNode& node) {
    if (node.Text() != "true" && node.Text() != "false") {
        node.Fail("expected true or false");
    }
    return node.Text() == "true";
}

Color DataReader::ReadColor(const DataNode& node) {
    if (node.IsList()) {
        return Color::FromVector(node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1)
                                                          : ReadVector<Vec4>(node));
    }
    const std::optional<Color> color = Color::FromHex(node.Text());
    if (!color) {
        node.Fail(fmt::format("\"{}\" is no colour", node.Text()));
    }
    return *color;
}

void DataReader::ReadList(const DataNode& node, const ListType& type, void* list) {
    const std::vector<DataNode>& items = node.Items();
    if (!type.Reset(list, items.size())) {
        node.Fail(fmt::format("expected {} entries", type.Count(list)));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        Read(items[i], type.Element(), type.At(list, i));
    }
}

void DataReader::ReadMap(const DataNode& node, const MapType& type, void* map) {
    for (const DataNode& entry : node.Entries()) {
        const auto readKey = [&](void* key) { Read(entry.WithText(entry.Key()), type.Key(), key); };
        Read(entry, type.Element(), type.Enter(map, readKey));
    }
}

void DataReader::ReadRecord(const DataNode& node, const ClassType& type, void* instance) {
    const auto readInto = [&](const DataNode& value, const Field& field) {
        Read(value, field.type(), field.address(instance));
    };
    const bool standsForItsField =
        type.fields.size() == 1 &&
        (!node.IsMap() || type.fields[0].type().As<SharedType>() != nullptr);
    if (standsForItsField) {
        readInto(node, type.fields[0]);
    } else if (node.IsList() && node.Items().size() <= type.fields.size()) {
        for (std::size_t i = 0; i < node.Items().size(); ++i) {
            readInto(node.Items()[i], type.fields[i]);
        }
    } else {
        for (const DataNode& entry : node.Entries()) {
            ReadField(entry, type, instance);
        }
    }
    Finish(node, type, instance);
}

Value DataReader::ReadShape(const DataNode& node, const ValueType& type) {
    using enum ValueType::Shape;
    switch (type.GetShape()) {
        case Boolean:
            return ReadBoolean(node);
        case Integer:
            return ReadNumber<std::int64_t>(node);
        case Real:
            return ReadNumber<double>(node);
        case Text:
            return node.IsNull() ? std::string() : node.Text();
        case Enumeration:
            return ReadChoice(node, type.Choices());
        case Vector2:
            return ReadVector<Vec2>(node);
        case Vector3:
            return ReadVector<Vec3>(node);
        case Vector4:
            return ReadVector<Vec4>(node);
        case Rotation:
            return node.IsScalar() ? Math::kForward * ReadNumber<float>(node)
                                   : ReadVector<Vec3>(node);
        case Colour:
            return ReadColor(node);
        case Reference:
            break;
    }
    node.Fail("cannot refer to an object from here");
}
