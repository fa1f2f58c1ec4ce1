#pragma once

#include "services/backoffice/listed_records.h"
#include "services/backoffice/organization.h"

namespace Pelkor::Services::Tessary {

/// The organisations that a member belongs to.
class MemberProfile final : public Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Json& json) override {
        Organizations = ListedRecords<Organization>(json, "Organizations");
    }

    Json ToJSON() const override {
        return Json::Object(
            {{"Organizations",
              Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Organizations)}});
    }

    Libs::JSON::RecordList<Organization> Organizations;
};

}  // namespace Pelkor::Services::Tessary
