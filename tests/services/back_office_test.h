/*
 * Gives tests a local HTTPS server that plays the back office, with the settings of the services
 * pointed at it. The constructor fills in the options, prepares the answer to a login and only
 * then launches. A test adds its own replies with Answer and Refuse, and calls LogIn when it needs
 * a member.
 */
#pragma once

#include "base/text/strings.h"
#include "services/backoffice/member_controller.h"
#include "services/register_types.h"
#include "services/requests/pelkor_back_end.h"
#include "support/kit_test.h"
#include "support/loopback_server.h"

/// The kit's services, set up to talk to a back office of their own over HTTPS.
class BackOfficeTest : public KitTest {
protected:
    static constexpr const char* kApp = "/pelkor.quillfen";

    BackOfficeTest() {
        using namespace Pelkor::Services::DevTools::Request;
        // The first address goes in without its scheme, the second one whole.
        options.settings.backend = {Strings::Replace(server.Url(), "https://", ""),
                                    server.Url("/ids")};
        options.settings.caFile = server.CaFile();
        options.modules.emplace_back(Services::RegisterTypes);
        options.modules.emplace_back(
            [] { Context::Current().Provide<BackEnd>(std::make_shared<PelkorBackEnd>()); });
        Answer(kApp + std::string("/public/member/login"), R"({"token":"s3cret"})");
        Launch();
    }

    // The data has to be JSON already, as it is pasted in unquoted: [1] is sent as
    // {"status":1,"data":[1]}.
    void Answer(const std::string& path, const std::string& data) {
        server.On(path, {.body = R"({"status":1,"data":)" + data + "}"});
    }

    // The doubled braces are fmt's way to write single ones. Code 500 sends
    // {"status":0,"errors":[{"code":500,"message":"no"}]}.
    void Refuse(const std::string& path, int code) {
        server.On(path, {.body = fmt::format(
                             R"({{"status":0,"errors":[{{"code":{},"message":"no"}}]}})", code)});
    }

    void LogIn() { Await(Pelkor::Services::Tessary::MemberController::Login("a@b.c", "hunter2")); }

    LoopbackServer server{LoopbackServer::Scheme::Https};
};
