#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

class JSONNode;

class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A node of a JSON document: null, a boolean, a number, a text, an array, an object, or a record
/// that stands in for an object (`JSONNode`).
///
/// Copies of an array or an object share it, so a change through one shows through all. Reading is
/// forgiving, since documents come from outside: what is absent or of another kind reads as null,
/// zero, false or empty. Writing to a node of another kind does nothing.
class Json {
public:
    using Elements = std::vector<Json>;
    using MemberMap = OrderedMap<std::string, Json>;

    /// Documents nested deeper than this are refused as unparsable.
    static constexpr std::size_t kDeepestNesting = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::string text) : _node(std::move(text)) {}
    Json(std::string_view text) : _node(std::string(text)) {}
    Json(const char* text) : _node(std::string(text)) {}

    template <std::same_as<bool> Boolean>
    Json(Boolean value) : _node(value) {}

    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Json(Number value)
        : _node(static_cast<double>(value)) {}

    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    template <std::derived_from<JSONNode> Record>
    Json(std::shared_ptr<Record> record) {
        if (record) {
            _node = std::shared_ptr<JSONNode>(std::move(record));
        }
    }

    static Json Array(Elements elements = {});
    static Json Object(std::initializer_list<MemberMap::Pair> members = {});

    /// Throws `JsonParseError`, whose message never quotes the text.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_node); }
    bool IsBool() const { return std::holds_alternative<bool>(_node); }
    bool IsNumber() const { return std::holds_alternative<double>(_node); }
    bool IsString() const { return std::holds_alternative<std::string>(_node); }
    bool IsArray() const { return Find<Elements>() != nullptr; }
    bool IsObject() const { return Find<MemberMap>() != nullptr || Find<JSONNode>() != nullptr; }

    /// Numbers, and texts that spell one. Integers are cut towards zero and held to their range.
    double AsDouble() const;
    float AsFloat() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    /// True for true, the text "true" and a number other than zero.
    bool AsBool() const;
    /// `Value()`, or none for null and for a record.
    std::optional<std::string> AsString() const;
    /// The node when it is an array, else null.
    Json AsArray() const { return IsArray() ? *this : Json(); }
    /// The node when it is an object, a record's `ToJSON()`, else null.
    Json AsObject() const;

    /// The record that stands here when it is a `Record`, else null.
    template <class Record>
    std::shared_ptr<Record> AsRecord() const {
        const auto* record = std::get_if<std::shared_ptr<JSONNode>>(&_node);
        return record != nullptr ? std::dynamic_pointer_cast<Record>(*record) : nullptr;
    }

    /// The node as plain text: a text as it is, nothing for null, else the compact JSON text.
    std::string Value() const;
    /// The compact JSON text: no blanks, members in insertion order, whole numbers as digits.
    std::string ToString() const;

    /// Constant, so that assigning to the result does not compile: write with `Set`.
    const Json operator[](const std::string& key) const;
    const Json operator[](std::size_t index) const;
    bool Has(const std::string& key) const { return Members().Contains(key); }
    std::size_t Count() const { return Children().size() + Members().Count(); }

    /// An array's elements, and an object's members. They are copies of shared nodes when taken
    /// from a temporary, so `for (const Json& each : json["list"].Children())` is safe.
    const Elements& Children() const&;
    Elements Children() const&& { return Children(); }
    const MemberMap& Members() const&;
    MemberMap Members() const&& { return Members(); }

    /// Adds or replaces a member; a replaced one keeps its place.
    const Json& Set(const std::string& key, Json value) const;
    /// Replaces an element, or appends when the index lies past the end.
    const Json& Set(std::size_t index, Json value) const;
    const Json& Add(Json element) const;
    void Remove(const std::string& key) const;
    void RemoveAt(std::size_t index) const;

    /// Plain values are equal by value; arrays, objects and records only when they are shared.
    bool operator==(const Json&) const = default;

private:
    template <class Shared>
    Shared* Find() const {
        const auto* shared = std::get_if<std::shared_ptr<Shared>>(&_node);
        return shared != nullptr ? shared->get() : nullptr;
    }

    void WriteTo(std::string& text, std::size_t depth) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Elements>,
                 std::shared_ptr<MemberMap>, std::shared_ptr<JSONNode>>
        _node;
};

/// A typed record that can stand in a document wherever a node can. It counts as an object and is
/// written as its `ToJSON()`, but shows no members of its own.
class JSONNode {
public:
    virtual ~JSONNode() = default;

    virtual Json ToJSON() const = 0;

    std::string ToString() const { return ToJSON().ToString(); }

    /// The node for a plain value: a record gives its object; a node, a text, a boolean, a 32-bit
    /// or 64-bit integer and a real number give themselves; anything else gives null.
    template <class T>
    static Json FromObject([[maybe_unused]] const T& value) {
        if constexpr (std::derived_from<T, JSONNode>) {
            return value.ToJSON();
        } else if constexpr (std::same_as<T, Json>) {
            return value.IsObject() ? value.AsObject() : value;
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, int> ||
                             std::same_as<T, std::int64_t> || std::floating_point<T> ||
                             std::convertible_to<T, std::string_view>) {
            return value;
        } else if constexpr (requires { value.valueless_by_exception(); }) {
            return std::visit([](const auto& held) { return FromObject(held); }, value);
        } else if constexpr (requires { *value; }) {
            return value ? FromObject(*value) : Json();
        } else {
            return {};
        }
    }
};
