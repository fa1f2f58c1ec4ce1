#include "services/backoffice/organization.h"

#include "services/backoffice/listed_records.h"

namespace Pelkor::Services::Tessary {

void Organization::Init(const Json& json) {
    Name = json["name"].AsString();
    Slug = json["slug"].AsString();
    IconURL = json["icon_url"].AsString();
    Applications = ListedRecords<Application>(json, "Applications");
}

Json Organization::ToJSON() const {
    return Json::Object(
        {{"name", Name},
         {"slug", Slug},
         {"icon_url", IconURL},
         {"Applications", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Applications)}});
}

}  // namespace Pelkor::Services::Tessary
