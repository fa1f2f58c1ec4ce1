#include "core/settings/application_controller.h"
#include "core/settings/workspace_settings.h"
#include "services/back_office_test.h"
#include "services/backoffice/member_profile.h"
#include "services/backoffice/smurf_controller.h"

using namespace Pelkor::Services::Tessary;
using Smurf::SmurfController;
using testing::HasSubstr;
using testing::SizeIs;

using MembersTest = BackOfficeTest;

TEST_F(MembersTest, AMemberLogsInOnceAndTheirProfileFillsTheSettings) {
    Answer("/api/admin/member/get", R"({"profile":{"Organizations":[{"slug":"bare"},
        {"Applications":[{"slug":"live"},{"slug":"old","isArchived":true}]}]}})");
    LogIn();
    EXPECT_EQ(Await(MemberController::Login("a@b.c", "again")), std::nullopt);
    EXPECT_THAT(Await(MemberController::GetProfileAndAddInCache())->Organizations, SizeIs(2));
    EXPECT_NE(ApplicationController::GetOne("live"), nullptr);
    EXPECT_EQ(ApplicationController::GetOne("old"), nullptr);

    const std::vector<ServedRequest> requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].Field("password"), "hunter2");
    EXPECT_EQ(requests[1].Field("token"), "s3cret");
    EXPECT_EQ(requests[1].Field("deviceId"), "ADMIN_" + options.device.uniqueIdentifier);
    EXPECT_THAT(options.store->Keys(), testing::IsEmpty());
}

TEST_F(MembersTest, IdentitiesAreLoadedOnceAndCanBecomeTheBuildsTeam) {
    const std::string path = "/ids/pelkor/org-admin/smurves/get/all";
    Answer(path, R"({"smurves":[{"name":"Reed","status":"3","platform":2},{"status":false}]})");
    LogIn();
    const SmurfController::List identities = Await(SmurfController::GetAll());
    EXPECT_EQ(Await(SmurfController::GetAll()), identities);
    EXPECT_THAT(server.RequestsTo(path), SizeIs(1));
    EXPECT_EQ(identities[1]->Status, Smurf::Smurf::STATUS::DRAFT);

    WorkspaceSettings::Get().SetActifSmurf("Reed");
    EXPECT_THAT(*WorkspaceSettings::Get().ActiveSmurf(),
                HasSubstr(R"("status":"READY","platform":"ANDROID")"));

    Answer(path, R"({"smurves":[{"status":"READY"}]})");
    EXPECT_NE(AwaitError(SmurfController::Refresh()), "resolved");
    EXPECT_EQ(SmurfController::Smurves(), identities);
}

TEST_F(MembersTest, ASlugCannotChangeThePathOfARequest) {
    LogIn();
    AwaitError(SmurfController::GetAppSmurf("../a?b", PLATFORM::ANDROID));
    const ServedRequest request = server.Requests().back();
    EXPECT_EQ(request.target, "/ids/pelkor...%2Fa%3Fb/app-admin/app_version/get/smurf");
    EXPECT_EQ(request.Field("platform"), "android");
}
