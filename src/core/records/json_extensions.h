#pragma once

#include "core/records/json_based_class.h"

namespace Engine {
class Texture;
}

namespace Pelkor::Tools::Extensions {

/// Between JSON documents and records. "Convert" builds new records from objects, while "Set" takes
/// the nodes that already are records and drops the rest.
class JSONExtensions {
    template <class T>
    using List = Libs::JSON::RecordList<T>;

public:
    /// A blank record for a null node.
    template <class T>
    static std::shared_ptr<T> ConvertInto(const Json& json,
                                          const std::optional<std::string>& id = {}) {
        auto record = std::make_shared<T>();
        if (!json.IsNull()) {
            static_cast<Libs::JSON::JSONBasedClass&>(*record).Init(json, id);
        }
        return record;
    }

    /// Also replaces each element of the array by its record. None for what is no array.
    template <class T>
    static std::optional<List<T>> ConvertIntoList(const Json& array) {
        if (!array.IsArray()) {
            return std::nullopt;
        }
        const List<T> records = ConvertElements<T>(array);
        for (std::size_t i = 0; i < records.size(); ++i) {
            array.Set(i, records[i]);
        }
        return records;
    }

    template <class T>
    static List<T> SetIntoList(const Json& array) {
        List<T> records;
        for (const Json& element : array.Children()) {
            if (auto record = element.AsRecord<T>()) {
                records.push_back(std::move(record));
            }
        }
        return records;
    }

    /// Each member's key is its record's id.
    template <class T>
    static Libs::JSON::RecordDictionary<T> ConvertIntoDictionary(const Json& object) {
        Libs::JSON::RecordDictionary<T> records;
        for (const auto& [key, member] : object.Members()) {
            records[key] = ConvertInto<T>(member.AsObject(), key);
        }
        return records;
    }

    template <class T>
    static Libs::JSON::RecordDictionary<T> SetIntoDictionary(const Json& object) {
        Libs::JSON::RecordDictionary<T> records;
        for (const auto& [key, member] : object.Members()) {
            if (auto record = member.template AsRecord<T>()) {
                records[key] = std::move(record);
            }
        }
        return records;
    }

    /// Both leave out the members that give no record.
    template <class T>
    static Libs::JSON::ListedRecordDictionary<T> ConvertIntoListedDictionary(const Json& object) {
        return ListMembers<T>(object, ConvertElements<T>);
    }

    template <class T>
    static Libs::JSON::ListedRecordDictionary<T> SetIntoListedDictionary(const Json& object) {
        return ListMembers<T>(object, SetIntoList<T>);
    }

    /// An empty object for no record.
    static Json ToJSONSecure(const std::shared_ptr<const JSONNode>& record) {
        return record ? record->ToJSON() : Json::Object();
    }

    /// The objects of the records that are present.
    template <class T>
    static Json ConvertIntoJSONArray(const List<T>& records) {
        Json array = Json::Array();
        for (const std::shared_ptr<T>& record : records) {
            if (record) {
                array.Add(record->ToJSON());
            }
        }
        return array;
    }

    template <class T>
    static Json ConvertIntoJSONArray(const std::optional<List<T>>& records) {
        return records ? ConvertIntoJSONArray(*records) : Json::Array();
    }

    /// An array of the records themselves.
    template <class T>
    static Json SetIntoJSONArray(const List<T>& records) {
        return Json::Array({records.begin(), records.end()});
    }

    template <class T>
    static Json SetIntoJSONArray(const std::optional<List<T>>& records) {
        return records ? SetIntoJSONArray(*records) : Json();
    }

    /// A texture as its "width", its "height" and, under "texture", its PNG file in Base64.
    static Json ConvertToJSON(const Engine::Texture& texture);
    /// Null when the bytes are no picture; throws when the text is no Base64.
    static std::shared_ptr<Engine::Texture> ConvertToTexture2D(const Json& json);

    /// A new object with the members of all, but for null ones. The last value of a key wins.
    static Json Fuse(const std::vector<Json>& objects);

    /// Merges an object into an object member by member, or an array into an array by position, in
    /// place, and gives the base. Objects are always merged; anything else that the base has is
    /// overwritten with `replace`, and without it is kept, while arrays grow.
    static Json Merge(const Json& base, const Json& addition, bool replace);

private:
    template <class T>
    static List<T> ConvertElements(const Json& array) {
        List<T> records;
        for (const Json& element : array.Children()) {
            records.push_back(ConvertInto<T>(element.AsObject()));
        }
        return records;
    }

    template <class T>
    static Libs::JSON::ListedRecordDictionary<T> ListMembers(const Json& object,
                                                             List<T> (*toList)(const Json&)) {
        Libs::JSON::ListedRecordDictionary<T> lists;
        for (const auto& [key, member] : object.Members()) {
            if (List<T> records = toList(member); !records.empty()) {
                lists[key] = std::move(records);
            }
        }
        return lists;
    }
};

}  // namespace Pelkor::Tools::Extensions
