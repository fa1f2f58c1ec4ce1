#pragma once

#include "core/records/json_extensions.h"
#include "services/backoffice/smurf.h"

namespace Services::Tessary::Smurf::Model {

/// The answer that lists the publisher identities.
class GetAllSmurvesData final : public Pelkor::Libs::JSON::JSONBasedClass {
    using Identity = Pelkor::Services::Tessary::Smurf::Smurf;
    using JSONExtensions = Pelkor::Tools::Extensions::JSONExtensions;

public:
    using JSONBasedClass::Init;
    /// Appends to the identities that it has.
    void Init(const Json& json) override {
        Token = json["token"].Value();
        for (const Json& element : json["smurves"].Children()) {
            Smurves.push_back(JSONExtensions::ConvertInto<Identity>(element.AsObject()));
        }
    }

    Json ToJSON() const override {
        return Json::Object(
            {{"token", Token}, {"smurves", JSONExtensions::ConvertIntoJSONArray(Smurves)}});
    }

    std::string Token;
    Pelkor::Libs::JSON::RecordList<Identity> Smurves;
};

}  // namespace Services::Tessary::Smurf::Model
