#pragma once

#include "core/records/json_based_class.h"

namespace Pelkor::Libs::JSON {

/// Any JSON object as a record. It shares the object and never copies it.
class JSONObjectClass final : public JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Json& json) override { Data = json.IsNull() ? Json::Object() : json; }
    Json ToJSON() const override { return Data; }
    std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override {
        return ToString();
    }

    Json Data = Json::Object();
};

}  // namespace Pelkor::Libs::JSON
