#pragma once

#include <cstdint>

#include "core/records/json_extensions.h"

namespace Pelkor::Services::DevTools::Cache {

/// The units of a record's lifetime, in milliseconds.
enum class TIME_UNIT : std::int64_t {
    Milliseconds = 1,
    Seconds = 1'000,
    Minutes = 60'000,
    Hours = 3'600'000,
    Days = 86'400'000,
    Months = 2'592'000'000,
};

/// One record of the data cache: its elements, and how long they stay valid.
class CachedData final : public Libs::JSON::JSONBasedClass {
    using JSONExtensions = Tools::Extensions::JSONExtensions;

public:
    CachedData() = default;
    explicit CachedData(const Json& json) { Init(json); }
    CachedData(Json data, std::int64_t lifetime, double date)
        : Data(std::move(data)), lifetime(lifetime), date(date) {}

    using JSONBasedClass::Init;
    /// Throws when "data" is a text that is no JSON.
    void Init(const Json& json) override;
    Json ToJSON() const override;

    bool IsValid() const;
    /// Also gives the data when it is valid, and null when not.
    bool IsValid(Json& data) const;

    Json GetJSONArray() const { return Data.AsArray(); }

    /// The elements as records. Stored ones are built once, and stand in the array from then on.
    template <class T>
    std::optional<Libs::JSON::RecordList<T>> ConvertToList() {
        if (!Data.IsArray()) {
            return std::nullopt;
        }
        auto records = FromCache ? JSONExtensions::ConvertIntoList<T>(Data)
                                 : JSONExtensions::SetIntoList<T>(Data);
        FromCache = false;
        return records;
    }

    /// The first element as a record, which then stands in its place; null when there is none.
    template <class T>
    std::shared_ptr<T> Extract(const std::optional<std::string>& id = {}) {
        if (FromCache && !Data.Children().empty()) {
            Data.Set(0, JSONExtensions::ConvertInto<T>(Data[0].AsObject(), id));
        }
        return Data[0].AsRecord<T>();
    }

    Json Data;
    std::int64_t lifetime = 0;  ///< milliseconds; negative for ever
    double date = 0;            ///< Unix milliseconds at the write
    bool FromCache = false;     ///< read from the store, and not yet turned into records
};

}  // namespace Pelkor::Services::DevTools::Cache
