#pragma once

#include "core/records/json_based_class.h"

namespace Pelkor::Services::DevTools::Request {

/// A request kept for sending later.
class APIRequest final : public Libs::JSON::JSONBasedClass {
public:
    APIRequest() = default;
    APIRequest(std::string route, Json parameters, bool useAppSlug)
        : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

    using JSONBasedClass::Init;
    void Init(const Json& json) override {
        Route = json["route"].Value();
        Parameters = json["parameters"].AsObject();
        UseAppSlug = json["useAppSlug"].AsBool();
    }

    Json ToJSON() const override {
        return Json::Object(
            {{"route", Route}, {"parameters", Parameters}, {"useAppSlug", UseAppSlug}});
    }

    bool UseAdmin() const {
        return Route.find("admin") != Route.npos || Route.find("master") != Route.npos;
    }

    std::string Route;
    Json Parameters;
    bool UseAppSlug = false;
};

}  // namespace Pelkor::Services::DevTools::Request
