#include "services/requests/api_response.h"

#include "base/text/text_of.h"

namespace Pelkor::Services::DevTools::Request {
namespace {

const Json& RequireObject(const Json& node) {
    if (!node.IsObject()) {
        throw std::runtime_error("The back end's answer is no envelope");
    }
    return node;
}

}  // namespace

void APIResponse::Init(const Json& json) {
    Status = static_cast<PELKOR_STATUS>(RequireObject(json)["status"].AsInt());
    Data = json.Has("data") ? json["data"].AsObject() : Json::Object();
    Errors.clear();
    for (const Json& error : json["errors"].Children()) {
        Errors.emplace_back(RequireObject(error));
    }
}

Json APIResponse::ToJSON() const {
    const Json errors = Json::Array();
    for (const PelkorError& error : Errors) {
        errors.Add(
            Json::Object({{"code", static_cast<int>(error.Code)}, {"message", error.what()}}));
    }
    return Json::Object({{"data", Data}, {"status", static_cast<int>(Status)}, {"errors", errors}});
}

std::string APIResponse::ToString() const {
    std::string text = fmt::format("Status : {}\n", TextOf(Status));
    if (!Data.IsNull()) {
        text += fmt::format("Data : {}\n", Data.ToString());
    }
    if (!Errors.empty()) {
        text += "Errors : [";
        for (const PelkorError& error : Errors) {
            text += fmt::format("\tCode : {}\n\tMessage : {}\n", TextOf(error.Code), error.what());
        }
        text += ']';
    }
    return text;
}

void APIResponse::ThrowIfRefused() const {
    if (IsSuccess()) {
        return;
    }
    if (Errors.empty()) {
        throw std::runtime_error("The back end refused without saying why");
    }
    throw PelkorError(Errors.front());
}

}  // namespace Pelkor::Services::DevTools::Request
