#include "services/backoffice/smurf.h"

#include "base/text/text_of.h"
#include "core/text/string_extensions.h"

namespace Pelkor::Services::Tessary::Smurf {
namespace {

/// Visits each field with its key, in the order of the JSON form.
template <class Identity, class Visit>
void ForEachField(Identity& smurf, Visit visit) {
    visit("smurf_id", smurf.Id);
    visit("org_slug", smurf.OrgSlug);
    visit("slug", smurf.Slug);
    visit("name", smurf.Name);
    visit("id_card_url", smurf.IdCardUrl);
    visit("status", smurf.Status);
    visit("platform", smurf.Platform);
    visit("address", smurf.Address);
    visit("mail", smurf.Mail);
    visit("password", smurf.Password);
    visit("website_url", smurf.WebsiteUrl);
    visit("contact_url", smurf.ContactUrl);
    visit("privacy_url", smurf.PrivacyUrl);
    visit("git_branch", smurf.GitBranch);
    visit("phone_number", smurf.PhoneNumber);
    visit("splash_screen_url", smurf.SplashScreenUrl);
    visit("apple_developer_id", smurf.AppleDeveloperId);
    visit("app_store_connect_id", smurf.AppStoreConnectId);
}

}  // namespace

void Smurf::Init(const Json& json) {
    *this = {};
    ForEachField(*this, [&]<class Field>(const char* key, Field& field) {
        const Json node = json[key];
        if constexpr (!std::is_enum_v<Field>) {
            field = node.AsString();
        } else if (!node.Value().empty() && node != Json(false)) {
            field =
                static_cast<Field>(Tools::Extensions::StringExtensions::Parse<int>(node.Value()));
        }
    });
}

Json Smurf::ToJSON() const {
    Json json = Json::Object();
    ForEachField(*this, [&]<class Field>(const char* key, const Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            json.Set(key, TextOf(field));
        } else {
            json.Set(key, field);
        }
    });
    return json;
}

}  // namespace Pelkor::Services::Tessary::Smurf
