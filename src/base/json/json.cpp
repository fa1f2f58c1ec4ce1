#include "base/json/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text/strings.h"

namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min()
                                                       : static_cast<Integer>(value);
}

}  // namespace

Json Json::Array(Elements elements) {
    Json array;
    array._node = std::make_shared<Elements>(std::move(elements));
    return array;
}

Json Json::Object(std::initializer_list<MemberMap::Pair> members) {
    Json object;
    object._node = std::make_shared<MemberMap>(members);
    return object;
}

double Json::AsDouble() const {
    double number = 0;
    if (IsNumber()) {
        number = std::get<double>(_node);
    } else if (IsString()) {
        number = Strings::ToNumber<double>(std::get<std::string>(_node)).value_or(0);
    }
    return std::isfinite(number) ? number : 0;
}

float Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

int Json::AsInt() const {
    return Saturate<int>(AsDouble());
}

std::int64_t Json::AsLong() const {
    return Saturate<std::int64_t>(AsDouble());
}

bool Json::AsBool() const {
    if (IsBool()) {
        return std::get<bool>(_node);
    }
    return IsString() ? Strings::ToLower(Value()) == "true" : AsDouble() != 0;
}

std::optional<std::string> Json::AsString() const {
    return IsNull() || Find<JSONNode>() != nullptr ? std::nullopt : std::optional(Value());
}

Json Json::AsObject() const {
    if (const JSONNode* record = Find<JSONNode>()) {
        return record->ToJSON();
    }
    return IsObject() ? *this : Json();
}

std::string Json::Value() const {
    if (IsString()) {
        return std::get<std::string>(_node);
    }
    return IsNull() ? "" : ToString();
}

const Json Json::operator[](const std::string& key) const {
    const Json* member = Members().Find(key);
    return member != nullptr ? *member : Json();
}

const Json Json::operator[](std::size_t index) const {
    return index < Children().size() ? Children()[index] : Json();
}

const Json::Elements& Json::Children() const& {
    static const Elements kNone;
    return IsArray() ? *Find<Elements>() : kNone;
}

const Json::MemberMap& Json::Members() const& {
    static const MemberMap kNone;
    const MemberMap* members = Find<MemberMap>();
    return members != nullptr ? *members : kNone;
}

const Json& Json::Set(const std::string& key, Json value) const {
    if (auto* members = Find<MemberMap>()) {
        (*members)[key] = std::move(value);
    }
    return *this;
}

const Json& Json::Set(std::size_t index, Json value) const {
    if (index >= Children().size()) {
        return Add(std::move(value));
    }
    (*Find<Elements>())[index] = std::move(value);
    return *this;
}

const Json& Json::Add(Json element) const {
    if (auto* elements = Find<Elements>()) {
        elements->push_back(std::move(element));
    }
    return *this;
}

void Json::Remove(const std::string& key) const {
    if (auto* members = Find<MemberMap>()) {
        members->Remove(key);
    }
}

void Json::RemoveAt(std::size_t index) const {
    if (index < Children().size()) {
        Elements& elements = *Find<Elements>();
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    }
}
