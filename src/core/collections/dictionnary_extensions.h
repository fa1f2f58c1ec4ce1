#pragma once

#include "base/reflection/type_name.h"
#include "base/text/text_of.h"
#include "core/records/json_based_class.h"

namespace Pelkor::Tools::Extensions {

class DictionnaryExtensions {
public:
    /// Merges the other in. A key that both have keeps its value unless `replace` is set.
    template <class Key, class Value>
    static void Add(OrderedMap<Key, Value>& dictionary, const OrderedMap<Key, Value>& other,
                    bool replace = false) {
        for (const auto& [key, value] : other) {
            if (replace || !dictionary.Contains(key)) {
                dictionary[key] = value;
            }
        }
    }

    /// Empties every list and keeps every key.
    template <class Key, class Element>
    static void DeepClear(OrderedMap<Key, std::vector<Element>>& dictionary) {
        for (const auto& [key, list] : dictionary) {
            dictionary[key].clear();
        }
    }

    /// The union, in which the first value of a key wins.
    template <class Key, class Value>
    static OrderedMap<Key, Value> Fuse(const std::vector<OrderedMap<Key, Value>>& dictionaries) {
        OrderedMap<Key, Value> fused;
        for (const auto& dictionary : dictionaries) {
            Add(fused, dictionary);
        }
        return fused;
    }

    /// For debugging.
    template <class Key, class Value>
    static std::string IntoString(const OrderedMap<Key, Value>& dictionary) {
        std::string text = fmt::format("Directory<{}, {}> :", Reflection::FullNameOf(typeid(Key)),
                                       Reflection::FullNameOf(typeid(Value)));
        for (const auto& [key, value] : dictionary) {
            text += fmt::format("\nKey : {} - Value : {}", TextOf(key), TextOf(value));
        }
        return text;
    }

    /// A value for which `JSONNode::FromObject` has no node is left out.
    template <class Value>
    static Json ConvertToJSON(const OrderedMap<std::string, Value>& dictionary) {
        Json object = Json::Object();
        for (const auto& [key, value] : dictionary) {
            if (Json node = NodeOf(value); !node.IsNull()) {
                object.Set(key, std::move(node));
            }
        }
        return object;
    }

    template <class Value>
    static Json ConvertToJSON(const std::optional<OrderedMap<std::string, Value>>& dictionary) {
        return dictionary ? ConvertToJSON(*dictionary) : Json();
    }

private:
    template <class Value>
    static Json NodeOf(const Value& value) {
        return JSONNode::FromObject(value);
    }

    template <class Record>
    static Json NodeOf(const Libs::JSON::RecordList<Record>& records) {
        Json array = Json::Array();
        for (const std::shared_ptr<Record>& record : records) {
            if (!record) {
                throw std::invalid_argument("A list of records has an empty entry");
            }
            array.Add(record->ToJSON());
        }
        return array;
    }
};

}  // namespace Pelkor::Tools::Extensions
