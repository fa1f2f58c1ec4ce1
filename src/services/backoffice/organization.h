#pragma once

#include "core/settings/application.h"

namespace Pelkor::Services::Tessary {

/// A group of applications in the back office.
class Organization final : public Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Json& json) override;
    Json ToJSON() const override;
    std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override {
        return Slug.value_or("");
    }

    std::optional<std::string> Name;
    std::optional<std::string> Slug;
    std::optional<std::string> IconURL;
    Libs::JSON::RecordList<Application> Applications;
};

}  // namespace Pelkor::Services::Tessary
