/*
 * Passes back-end calls on to the request layer and hands their answers back as shared records.
 * Saves are pushed through the data loader and pulled by a plain post, application updates go out
 * as admin posts, and an identity is looked up among the listed smurves without a request of its
 * own.
 */
#include "services/requests/pelkor_back_end.h"

#include "services/backoffice/smurf_controller.h"
#include "services/requests/data_loader.h"

namespace Pelkor::Services::DevTools::Request {
namespace {

using Record = BackEnd::Answer::Value;

Record AsRecord(const APIResponse& response) {
    return std::make_shared<APIResponse>(response);
}

}  // namespace

BackEnd::Answer PelkorBackEnd::PushSave(const std::string& route, const Json& body) {
    // The step returns its input as it is; it only turns the promised type into Record.
    return DataLoader::GetOne<APIResponse>({.route = route, .parameters = body})
        .Then([](const Record& response) { return response; });
}

BackEnd::Answer PelkorBackEnd::PullSave(const std::string& route, const Json& parameters) {
    return RequestHandler::Post(route, parameters, true).Then(AsRecord);
}

BackEnd::Answer PelkorBackEnd::UpdateApplication(const std::string& route, const Json& application,
                                                 const std::optional<FormFile>& file) {
    return RequestHandler::PostAsAdmin(route, application, {.file = file}).Then(AsRecord);
}

Record PelkorBackEnd::FindIdentity(const std::string& name) {
    for (const auto& identity : Tessary::Smurf::SmurfController::Smurves()) {
        if (identity->Name == name) {
            return identity;
        }
    }
    return nullptr;
}

}  // namespace Pelkor::Services::DevTools::Request
