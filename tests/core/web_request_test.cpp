/*
 * Sends real requests to a server on this machine and checks both what arrives there and what the
 * promise gives back. The fixture sets up three routes before it launches: a good answer, an error
 * status with a JSON body, and a body that is no JSON.
 */
#include "core/network/web_request.h"

#include "support/kit_test.h"
#include "support/loopback_server.h"

using Pelkor::Tools::Network::WebRequest;
using testing::ElementsAre;
using testing::Pair;

namespace {

class WebRequestTest : public KitTest {
protected:
    WebRequestTest() {
        server.On("/ok", {.body = R"({"a":1})"});
        server.On("/missing", {.status = 404, .body = R"({"error":true})"});
        server.On("/prose", {.body = "not JSON"});
        Launch();
    }

    LoopbackServer server;
};

}  // namespace

TEST_F(WebRequestTest, APostSendsEachMemberAsAFieldAndNeverAnEmptyForm) {
    const Json parameters = Json::Parse(R"({"text":"a&b é","on":true,"nested":{"n":1.5}})");
    EXPECT_EQ(Await(WebRequest::PostRequest(server.Url("/ok"), parameters, 5))["a"].AsInt(), 1);
    // With no members to send, the form still carries one field, Fill with the value Empty, next
    // to the attached file.
    Await(WebRequest::PostRequest(server.Url("/ok"), {}, 5, {{"\x89PNG", "icon.png"}}));

    // The requests stand in the order they were made, because each was awaited before the next.
    const std::vector<ServedRequest> requests = server.Requests();
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // A string goes out as it is, without JSON quotes, while a nested object travels as its JSON
    // text.
    EXPECT_THAT(requests[0].fields, ElementsAre(Pair("text", "a&b é"), Pair("on", "true"),
                                                Pair("nested", R"({"n":1.5})")));
    EXPECT_THAT(requests[1].fields, ElementsAre(Pair("Fill", "Empty")));
    EXPECT_EQ(requests[1].parts[0].name, "file");
    EXPECT_EQ(requests[1].parts[0].contentType, "image/png");
    EXPECT_EQ(requests[1].parts[0].content, "\x89PNG");
}

TEST_F(WebRequestTest, OnlyAGetTakesAnErrorStatusAsAnAnswerAndEveryFailureRejects) {
    // GetRequest resolves with the body of a 404, so its callers have to look for an error in the
    // answer. PostRequest and DownloadJSON reject with the status for the same route.
    EXPECT_TRUE(Await(WebRequest::GetRequest(server.Url("/missing")))["error"].AsBool());
    EXPECT_EQ(AwaitError(WebRequest::PostRequest(server.Url("/missing"), {}, 5)), "HTTP error 404");
    EXPECT_EQ(AwaitError(WebRequest::DownloadJSON(server.Url("/missing"))), "HTTP error 404");
    EXPECT_EQ(AwaitError(WebRequest::DownloadJSON(server.Url("/prose"))),
              "Can't parse content at url : " + server.Url("/prose"));
    EXPECT_THAT(AwaitError(WebRequest::GetRequest(server.Url("/prose"))),
                testing::StartsWith("Invalid JSON"));
    EXPECT_EQ(AwaitError(WebRequest::GetRequest("no address")), "Malformed URL");
    // The data loader tells this failure by its text, so it must come through unchanged.
    const std::string unknownHost = "http://" + std::string(64, 'a') + ".invalid/";
    EXPECT_EQ(AwaitError(WebRequest::PostRequest(unknownHost, {}, 5)),
              "Cannot resolve destination host");

    // A file that cannot be read does not throw here. The request made with it rejects instead,
    // and nothing reaches the server.
    const auto unread = WebRequest::FormFile::FromPath(dataFolder.Path() / "gone.json");
    EXPECT_EQ(AwaitError(WebRequest::PostRequest(server.Url("/ok"), {}, 5, unread)),
              "The attachment gone.json could not be read");
    EXPECT_THAT(server.RequestsTo("/ok"), ElementsAre());
}

TEST_F(WebRequestTest, AQuitWaitsForARequestInFlight) {
    const Promise<std::string> download = WebRequest::DownloadTextFile(server.Url("/prose"));
    runtime->Quit();
    // The promise is settled by the time Quit returns, so no request outlives the runtime. Whether
    // it resolved or was rejected is left open.
    EXPECT_FALSE(download.IsPending());
}

TEST_F(WebRequestTest, AQueryIsEscapedAndJoinsTheOneThatIsThere) {
    // The space becomes %20 and the & inside a value %26, as a bare & would start a new member.
    // The query opens with ?, or with & where the address already carries one such as x.
    const Json query = Json::Object({{"a b", "1&2"}, {"n", 3}});
    EXPECT_EQ(WebRequest::BuildQueryString("http://h/p", query), "http://h/p?a%20b=1%262&n=3");
    EXPECT_EQ(WebRequest::BuildQueryString("http://h/p?x", query), "http://h/p?x&a%20b=1%262&n=3");
    EXPECT_EQ(WebRequest::BuildQueryString("http://h/p?", Json::Object()), "http://h/p??");
}
