/*
 * Converts a cache record to and from its stored JSON and decides whether it has expired.
 */
#include "core/storage/cached_data.h"

#include "core/storage/data_cache.h"

namespace Pelkor::Services::DevTools::Cache {

void CachedData::Init(const Json& json) {
    Data = json["data"];
    // Data ends as an array or null when it comes as an object, an array or null: {"a":1} becomes
    // [{"a":1}]. Any other value is parsed as JSON text.
    if (Data.IsObject()) {
        Data = Json::Array({Data});
    } else if (!Data.IsArray() && !Data.IsNull()) {
        Data = Json::Parse(Data.Value());
    }
    lifetime = json["lifetime"].AsLong();
    date = json["date"].AsDouble();
    FromCache = true;
}

Json CachedData::ToJSON() const {
    return Json::Object({{"data", Data}, {"lifetime", lifetime}, {"date", date}});
}

bool CachedData::IsValid() const {
    // The limit is exclusive: with a lifetime of 1000 and a date of 5000, the record is valid at
    // 5999 and expired at 6000.
    return !Data.IsNull() &&
           (lifetime < 0 || DataCache::GetTimeStamp() - date < static_cast<double>(lifetime));
}

bool CachedData::IsValid(Json& data) const {
    data = IsValid() ? Data : Json();
    return !data.IsNull();
}

}  // namespace Pelkor::Services::DevTools::Cache
