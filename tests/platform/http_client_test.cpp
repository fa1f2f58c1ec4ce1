/*
 * Sends real requests through HttpClient to servers on this machine and checks both the answers
 * and what the servers recorded. Fetch turns one client and one request into a blocking call,
 * while the tests of callbacks, idleness and destruction handle a client directly. A failed
 * request arrives as a response with status 0, no body and an error text, whereas an HTTP error
 * status keeps its body. The redirect tests read the servers' records to see where headers and
 * bodies went.
 */
#include "platform/http_client.h"

#include <atomic>

#include <gmock/gmock.h>

#include "base/text/strings.h"
#include "support/loopback_server.h"
#include "support/scoped_variable.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

// Far above the limits of 0.05 to 1.5 s that the tests set, so running into it points to a hang
// and not to a slow answer.
constexpr auto kPatience = 60s;

HttpResponse Fetch(HttpRequest request, HttpOptions options = {}) {
    // The callback writes to this local through a reference, so it is declared before the client
    // and outlives it, and Fetch waits for idleness before returning. If the wait runs out, the
    // test fails and an answer still in its default state is returned.
    HttpResponse answer;
    HttpClient client(std::move(options));
    client.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_TRUE(client.WaitUntilIdle(kPatience));
    return answer;
}

// The address may be a bare path such as "/loop" or a whole URL that leads to another server or
// scheme.
Reply RedirectTo(const std::string& url, int status = 302) {
    return {.status = status, .headers = {{"Location", url}}};
}

TEST(HttpClient, AnErrorStatusIsAnAnswerWithItsBody) {
    LoopbackServer server;
    // The s suffix keeps the NUL, making a body of 8 bytes; as a plain C string it would end after
    // "no".
    server.On("/lost", {.status = 404, .body = "no\0where"s});
    const HttpResponse response = Fetch({.url = server.Url("/lost?a=%20")});
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no\0where"s);
    // A 404 leaves the error unset, and Failure() makes its text from the status instead, so
    // callers can ask Failure() about both kinds of trouble.
    EXPECT_EQ(response.error, std::nullopt);
    EXPECT_EQ(response.Failure(), "HTTP error 404");
    EXPECT_EQ(server.Requests().at(0).method, "GET");
    EXPECT_EQ(server.Requests().at(0).target, "/lost?a=%20");
}

TEST(HttpClient, PostsFormsTextsAndFilesUnchanged) {
    LoopbackServer server;
    server.On("/", {.body = "ok"});
    // Unescaped, the "&" and "=" would split the first value into further pairs and the "+" would
    // be read as a space. The empty value and the 50,000-byte one test both ends of the length.
    const HttpFields fields = {{"z", "a&b=c +é%"}, {"a b", ""}, {"long", std::string(50'000, 'x')}};
    const HttpRequest posts[] = {
        {.body = EncodeForm(fields)},
        {.headers = {{"Content-Type", "text/plain"}}, .body = "a\0b"s},
        {.parts = {{"file", "\0\r\n"s, "a.png", "image/png"}, {"name", "Ada"}}},
        {},
    };
    // Each post is copied because the method and the address are filled in here. The last one has
    // neither body nor parts and must still go out as a POST.
    for (HttpRequest post : posts) {
        post.method = HttpMethod::Post;
        post.url = server.Url("/");
        EXPECT_EQ(Fetch(post).Failure(), std::nullopt);
    }

    const std::vector<ServedRequest> served = server.Requests();
    // A shortfall ends the test here, before served[0] to served[3] are indexed.
    ASSERT_EQ(served.size(), 4u);
    EXPECT_EQ(served[0].fields, fields);
    EXPECT_EQ(served[1].Header("content-type"), "text/plain");
    EXPECT_EQ(served[1].body, "a\0b"s);
    EXPECT_EQ(served[2].Field("name"), "Ada");
    EXPECT_THAT(served[2].parts.at(0), testing::FieldsAre("file", "\0\r\n"s, "a.png", "image/png"));
    EXPECT_EQ(served[3].method, "POST");
}

TEST(HttpClient, EachFailureHasItsFixedTextAndNoBody) {
    // Exempts every host from a proxy that the environment may name. Through a proxy, the unknown
    // host would be the proxy's to resolve and the failure would read differently.
    const ScopedVariable noProxy("no_proxy", "*");
    LoopbackServer server;
    server.On("/silent", {.delivery = Reply::Delivery::Never});
    server.On("/cut", {.body = "half of this", .delivery = Reply::Delivery::CutOff});
    // One byte more than the largestBody of 1000 that the loop below sets.
    server.On("/huge", {.body = std::string(1001, 'x')});
    server.On("/loop", RedirectTo("/loop"));
    server.On("/to-ftp", RedirectTo("ftp://127.0.0.1:1/"));
    server.On("/to-file", RedirectTo("file:///etc/passwd"));
    // No resolver is asked about a label of over 63 characters.
    const std::string unknownHost = "http://" + std::string(64, 'a') + ".invalid/";

    // A file address fails in two ways: asked for directly it is "Malformed URL", but reached by a
    // redirect it is "Unsupported protocol". In the last case the line break inside the value
    // would begin a second header line, so the whole request fails.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = unknownHost}, "Cannot resolve destination host"},
        {{.url = LoopbackServer::kDeadUrl}, "Cannot connect to destination host"},
        {{.url = server.Url("/silent"), .timeoutSeconds = 0.05}, "Request timeout"},
        {{.url = server.Url("/cut")}, "Response was cut off"},
        {{.url = server.Url("/huge")}, "Response is too large"},
        {{.url = server.Url("/loop")}, "Too many redirects"},
        {{.url = server.Url("/to-ftp")}, "Unsupported protocol"},
        {{.url = server.Url("/to-file")}, "Unsupported protocol"},
        {{.url = "ftp://127.0.0.1:1/"}, "Unsupported protocol"},
        {{.url = "file:///etc/passwd"}, "Malformed URL"},
        {{.url = "127.0.0.1/no-scheme"}, "Malformed URL"},
        {{.url = ""}, "Malformed URL"},
        {{.url = server.Url(), .headers = {{"Token", "a\r\nAdmin: yes"}}}, "Malformed header"},
    };
    for (const auto& [request, error] : cases) {
        // All three fields are compared, so the part of "/cut" that did arrive must not show up as
        // a body.
        EXPECT_THAT(Fetch(request, {.largestBody = 1000}), testing::FieldsAre(0, "", error))
            << request.url;
    }
}

TEST(HttpClient, ARequestWithoutATimeLimitOfItsOwnEndsOnceTheServerFallsSilent) {
    LoopbackServer server;
    server.On("/silent", {.delivery = Reply::Delivery::Never});
    // A second in all, twice the silence allowed, but never silent for so long.
    server.On("/slow", {.body = "ten bytes!", .delivery = Reply::Delivery::Slowly});
    // A time limit of the request's own replaces the rule about silence: with 1.5 s set, the last
    // case outlasts the 0.5 s of silence allowed and ends with the plain "Request timeout".
    const std::pair<HttpRequest, HttpResponse> cases[] = {
        {{.url = server.Url("/silent")},
         {.error = "Request timeout: the server was silent for 0.5 s"}},
        {{.method = HttpMethod::Post, .url = server.Url("/silent"), .body = "a=1"},
         {.error = "Request timeout: the server was silent for 0.5 s"}},
        {{.url = server.Url("/slow")}, {.status = 200, .body = "ten bytes!"}},
        {{.url = server.Url("/silent"), .timeoutSeconds = 1.5}, {.error = "Request timeout"}},
    };
    for (const auto& [request, expected] : cases) {
        EXPECT_THAT(Fetch(request, {.longestSilence = 0.5s}),
                    testing::FieldsAre(expected.status, expected.body, expected.error))
            << request.url << " " << request.timeoutSeconds;
    }
}

TEST(HttpClient, ARedirectIsFollowedWithoutHandingTheTokenToAnotherServer) {
    LoopbackServer first;
    LoopbackServer second;
    first.On("/old", RedirectTo(second.Url("/new")));
    second.On("/new", {.body = "moved"});
    EXPECT_EQ(Fetch({.url = first.Url("/old"), .headers = {{"Authorization", "Bearer t"}}}).body,
              "moved");
    EXPECT_EQ(first.Requests().at(0).Header("Authorization"), "Bearer t");
    EXPECT_EQ(second.Requests().at(0).Header("Authorization"), std::nullopt);
}

TEST(HttpClient, WhatWasSentOverTlsIsRedirectedOverTlsAlone) {
    LoopbackServer plain;
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    // Both servers get the same three paths, so the table below can pair either origin with either
    // target.
    for (LoopbackServer* server : {&plain, &secure}) {
        server->On("/to", {.body = "arrived"});
        // A 307 sends the body again, where a 302 would turn the POST into a GET.
        server->On("/to-plain", RedirectTo(plain.Url("/to?k=s#f"), 307));
        server->On("/to-secure", RedirectTo(secure.Url("/to?k=s"), 307));
    }
    struct Case {
        LoopbackServer& from;
        const char* path;
        LoopbackServer& to;
        std::optional<std::string> error;
    };
    // Of the four pairs, the step from https down to http is the one refused. The refusal names
    // its target without query and fragment: "/to?k=s#f" is reported as "/to".
    const Case cases[] = {
        {secure, "/to-plain", plain, "Refused a redirect to plain http: " + plain.Url("/to")},
        {secure, "/to-secure", secure, std::nullopt},
        {plain, "/to-secure", secure, std::nullopt},
        {plain, "/to-plain", plain, std::nullopt},
    };
    for (const auto& [from, path, to, error] : cases) {
        // The servers keep their records from case to case, so a case is judged by the difference.
        // The secure server, for example, goes from 0 to 1 in the second case and from 1 to 2 in
        // the third.
        const std::size_t arrivedBefore = to.RequestsTo("/to").size();
        const HttpResponse response =
            Fetch({.method = HttpMethod::Post, .url = from.Url(path), .body = "secret"},
                  {.caFile = secure.CaFile()});
        const std::vector<ServedRequest> arrived = to.RequestsTo("/to");
        if (error) {
            EXPECT_THAT(response, testing::FieldsAre(0, "", *error)) << from.Url(path);
            // An unchanged count shows that the redirect was refused before the body went out, not
            // after.
            EXPECT_EQ(arrived.size(), arrivedBefore) << from.Url(path);
        } else {
            EXPECT_EQ(response.body, "arrived") << from.Url(path);
            ASSERT_EQ(arrived.size(), arrivedBefore + 1) << from.Url(path);
            EXPECT_EQ(arrived.back().body, "secret");
        }
    }
}

TEST(HttpClient, HttpsNeedsATrustedCertificateForThatVeryHost) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    const LoopbackServer stranger(LoopbackServer::Scheme::Https);
    server.On("/", {.body = "secret"});
    const std::string url = server.Url("/");
    const std::string otherName = Strings::Replace(url, "127.0.0.1", "localhost");

    // The three refusals are a certificate with no matching authority given, one checked against
    // another server's authority, and the right authority with "localhost" in the address where
    // the certificate stands for 127.0.0.1.
    for (const HttpResponse& refused :
         {Fetch({.url = url}), Fetch({.url = url}, {.caFile = stranger.CaFile()}),
          Fetch({.url = otherName}, {.caFile = server.CaFile()})}) {
        EXPECT_THAT(refused.error, testing::Optional(HasSubstr("Cannot verify the certificate")));
    }
    // The check belongs to the TLS handshake, which comes before the request itself, so a refused
    // server gets to see neither path nor headers.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Fetch({.url = url}, {.caFile = server.CaFile()}).body, "secret");
}

TEST(HttpClient, ThisMachineIsReachedPastTheProxy) {
    // The proxy is a dead address and no_proxy lists an unrelated host, so nothing in the
    // environment exempts this machine. The 404 then proves that the server itself answered, as no
    // path is set up on it.
    const ScopedVariable proxy("http_proxy", LoopbackServer::kDeadUrl);
    const ScopedVariable noProxy("no_proxy", "example.test");
    const LoopbackServer server;
    EXPECT_EQ(Fetch({.url = server.Url("/")}).status, 404);
}

TEST(HttpClient, ACallbackMayThrowOrSendAgainAndIdleWaitsForItAll) {
    const LoopbackServer server;
    // Atomic because the callbacks may run on another thread, and declared before the client so
    // that it outlives every callback.
    std::atomic<int> answered = 0;
    HttpClient client;
    for (int count = 0; count < 3; ++count) {
        client.Send({.url = server.Url("/first")}, [&](const HttpResponse&) {
            // The second request is sent before the throw, so a request has to count as in flight
            // until its callback has ended. Otherwise the wait below could finish between the two
            // and see fewer than 3 answers.
            client.Send({.url = server.Url("/second")}, [&](const HttpResponse&) { ++answered; });
            throw std::runtime_error("a callback's own failure");
        });
    }
    EXPECT_TRUE(client.WaitUntilIdle(kPatience));
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(client.InFlight(), 0);
}

TEST(HttpClient, ASilentServerHoldsUpNeitherOtherRequestsNorDestruction) {
    LoopbackServer server;
    server.On("/silent", {.delivery = Reply::Delivery::Never});
    HttpClient client;
    // This callback must not run at all, not even when the client is destroyed at the end of the
    // test with the request still open.
    client.Send({.url = server.Url("/silent")}, [](const HttpResponse&) { FAIL(); });
    // Makes sure that the request has reached the server; the checks of the waiting state would
    // otherwise race with the sending.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_FALSE(client.WaitUntilIdle(1ms));
    EXPECT_EQ(client.InFlight(), 1);

    client.Send({.url = server.Url("/other")}, [](const HttpResponse&) {});
    EXPECT_TRUE(server.WaitForRequests(2));
}

}  // namespace
}  // namespace Platform
