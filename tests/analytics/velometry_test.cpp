/*
 * Runs the Velometry client against a local server that plays both the token service and the
 * publishing endpoint. A signed assertion is exchanged for a token, the first snapshot of user
 * properties follows, and events are then collected and published in batches. Game time moves only
 * when a test moves it, while sockets and workers are awaited in real time, so waits of minutes
 * can be checked exactly. The last part swaps the network for a client that records its batches,
 * and checks that an event sent from within a delivery or a log line neither deadlocks nor gets
 * lost.
 */
#include <condition_variable>
#include <cstdio>
#include <locale>
#include <mutex>
#include <stop_token>
#include <thread>

#include "analytics/velometry/http_client_manager.h"
#include "analytics/velometry/pub_sub_wrapper.h"
#include "analytics/velometry/velometry_client.h"
#include "base/json/json.h"
#include "base/text/strings.h"
#include "platform/crypto/base64.h"
#include "platform/files.h"
#include "support/analytics_test.h"
#include "support/loopback_server.h"
#include "support/test_keys.h"

namespace {

using namespace Pelkor::Services::ExternalServices::Analytics;
using namespace testing;
using Pelkor::Cloud::Sdk::Google::PubSubWrapper;
using Pelkor::HTTPClient::Manager::HttpClientManager;
using Platform::Base64::DecodeUrlSafe;

constexpr const char* kToken = "/oauth2/v4/token";
// "fen" is the project set in the fixture's options, and it also names the key file.
constexpr const char* kEvents = "/v1/projects/fen/topics/user_event:publish";
constexpr const char* kProperties = "/v1/projects/fen/topics/user_property:publish";

/// Makes the global locale one that writes "0,5", as many devices do, while it lives.
class CommaLocale {
public:
    // The locale takes ownership of the facet, so nothing deletes it here. Setting the global
    // locale returns the one before, which the destructor puts back so that later tests don't
    // inherit the comma.
    CommaLocale()
        : _previous(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    ~CommaLocale() { std::locale::global(_previous); }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    std::locale _previous;
};

/// The client against a peer that gives tokens for signed assertions, and takes only its latest.
class VelometryTest : public AnalyticsTest {
protected:
    VelometryTest() {
        options.settings.files = dataFolder.Path();
        options.settings.analytics = {"fen",   "game@fen.test", "opensesame", server.Url(kToken),
                                      "scope", server.Url()};
        std::filesystem::create_directory(KeyFile().parent_path());
        // The key file and the handlers must be in place before a launch, since the client asks
        // for its first token as soon as it starts.
        WriteKey();
        GiveTokens();
        // Anything without a handler of its own lands here, both kinds of publish included. Only
        // the newest token is accepted, so a client that goes on using an old one gets a 401.
        server.OnOthers([this](const ServedRequest& request) {
            const bool isAllowed =
                request.Header("Authorization") == fmt::format("Bearer secret{}", tokens.load());
            return Reply{.status = isAllowed ? 200 : 401, .body = "{}"};
        });
    }

    std::filesystem::path KeyFile() const { return dataFolder.Path() / "PubSubGCP/fen.p12"; }
    void WriteKey() const {
        // The password has to match the one in the settings, or the client can't open the key.
        Platform::WriteFile(KeyFile(), key.Pkcs12("opensesame", TestKey::Ciphers::Legacy));
    }

    void GiveTokens() {
        server.On(kToken, [this](const ServedRequest& request) {
            const std::string jwt = request.Field("assertion").value_or("");
            // The signature follows the last dot and covers everything before it. Without an
            // assertion there is no dot: npos + 1 wraps round to 0, both pieces are empty, and
            // nothing is out of range.
            const std::size_t dot = jwt.rfind('.');
            // The counter goes into the token, giving "secret1", then "secret2", so a test can
            // tell from a request which exchange paid for it.
            return key.HasSigned(jwt.substr(0, dot), DecodeUrlSafe(jwt.substr(dot + 1)))
                       ? Reply{.body = fmt::format(R"({{"access_token":"secret{}"}})", ++tokens)}
                       : Reply{.status = 400};
        });
    }

    /// Lets the workers and the network finish, while the clock stands still.
    void Settle() {
        // With a frame length of zero, frames can start work and pick up results without any timer
        // coming closer. The wait then lasts until no background task is holding up a quit, and
        // the old pace is restored.
        const double pace = std::exchange(frameSeconds, 0);
        PlayFrames();
        AwaitInRealTime([] { return !Engine::Tasks::IsQuitDelayed(); });
        frameSeconds = pace;
    }

    void Pass(double seconds) {
        // The clock jumps first, so the frames played by Settle find the timers that have come due
        // in between.
        clock->Advance(seconds);
        Settle();
    }

    // Launches and lets the token exchange finish; the small step after it lets the first snapshot
    // go out. With a server that gives tokens, two requests have been made by the end.
    void Connect() {
        LaunchAnalytics();
        Settle();
        Pass(0.06);
    }

    static void Send(const std::string& name, EventParameters parameters = {}) {
        // The value is a fraction on purpose, so that a decimal comma would show.
        AnalyticsCenter::SendUAEvent(name, 0.5F, std::move(parameters));
    }

    /// The attributes of each message of the latest publish.
    std::vector<Json> Latest(const char* topic) const {
        const std::vector<ServedRequest> requests = server.RequestsTo(topic);
        std::vector<Json> attributes;
        // When nothing was published the index wraps round to a huge number, and at() throws
        // instead of reading past the end.
        for (const Json& message :
             Json::Parse(requests.at(requests.size() - 1).body)["messages"].Children()) {
            attributes.push_back(message["attributes"]);
        }
        return attributes;
    }

    std::string SessionOfNextEvent() {
        Send("probe");
        // Five seconds after the event its batch is due, so the latest publish is the one with the
        // probe in it.
        Pass(5);
        return Latest(kEvents).at(0)["session_id"].Value();
    }

    // The handlers use the key and the counter from the server's side, so both are declared before
    // the server and outlive it.
    TestKey key;
    std::atomic<int> tokens = 0;
    LoopbackServer server;
};

TEST_F(VelometryTest, ASignedAssertionBuysATokenAndTheFirstSnapshotFollows) {
    Connect();
    ASSERT_THAT(server.Requests(), SizeIs(2));
    const ServedRequest exchange = server.Requests()[0];
    EXPECT_EQ(exchange.Field("grant_type"), "urn:ietf:params:oauth:grant-type:jwt-bearer");
    const auto parts = Strings::Split(exchange.Field("assertion").value(), '.');
    EXPECT_EQ(DecodeUrlSafe(parts[0]), R"({"typ":"JWT","alg":"RS256"})");
    // The times are those of the test clock: 1735689600 is the start of 2025 in UTC, and the
    // expiry is 3300 seconds, or 55 minutes, later.
    EXPECT_EQ(DecodeUrlSafe(parts[1]), R"({"iss":"game@fen.test","scope":"scope","aud":")" +
                                           server.Url(kToken) +
                                           R"(","iat":1735689600,"exp":1735692900})");

    EXPECT_EQ(server.Requests()[1].Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(server.Requests()[1].Header("Accept"), "application/json");
    const Json snapshot = Latest(kProperties).at(0);
    EXPECT_THAT(snapshot["user_id"].Value(), MatchesRegex("[0-9a-f]{32}"));
    // The id differs from run to run, so it is checked by its shape and taken out before the rest
    // is compared as text.
    snapshot.Remove("user_id");
    EXPECT_EQ(
        snapshot.ToString(),
        R"({"app_slug":"quillfen","platform":"android","nb_sessions":"1","total_play_time":"0",)"
        R"("ltv_iap":"0","last_session_date":"2025-01-01T00:00:00Z",)"
        R"("install_date":"2025-01-01T00:00:00Z","client_ts":"1735689600"})");
}

TEST_F(VelometryTest, EventsGoOutTogetherFiveSecondsAfterTheFirstWithDecimalPoints) {
    // In force before the client starts, so that everything it formats meets the comma.
    const CommaLocale commas;
    Connect();
    Send("first");
    Pass(4);
    Send("ab Controls Push", {{"user id", 7}, {"is new", true}, {"share", 0.1F}});
    // The first event is now 4.9 seconds old and nothing may have gone out. The next step brings
    // it to 5.1. The second event, sent at 4 seconds, must not start the wait again.
    Pass(0.9);
    EXPECT_THAT(server.RequestsTo(kEvents), IsEmpty());
    Pass(0.2);

    const std::vector<Json> batch = Latest(kEvents);
    ASSERT_THAT(batch, SizeIs(2));
    // Only an event that starts with "ab" gets these fields: "ab Controls Push" is split into the
    // test "controls" and the group "push".
    EXPECT_FALSE(batch[0].Has("ab_test_name"));
    // The id starts with the time of sending in whole seconds, four after the start of the clock,
    // followed by a random part.
    EXPECT_THAT(batch[1]["id"].Value(), MatchesRegex("1735689604_[0-9a-f]{32}"));
    for (const char* random : {"id", "user_id", "session_id"}) {
        batch[1].Remove(random);
    }
    // The caller's "user id" would clash with the client's own user_id and is renamed
    // custom_user_id. Values are all written as text, and 0.1 keeps its point despite the locale.
    EXPECT_EQ(batch[1].ToString(),
              R"({"name":"ab controls push","value":"0.5","custom_user_id":"7","is_new":"True",)"
              R"("share":"0.1","occurence":"1","ab_test_name":"controls","ab_group_name":"push",)"
              R"("date":"2025-01-01T00:00:04Z","app_slug":"quillfen","platform":"android",)"
              R"("session_number":"1","session_play_time":"4","total_play_time":"4",)"
              R"("app_version":"0.0.0"})");
}

TEST_F(VelometryTest, QuittingDeliversThePendingBatchEvenIfTheTokenMustBeRenewedFirst) {
    Connect();
    // After 49 minutes the first token is still in use. Two minutes later it counts as too old,
    // although its 55 minutes aren't over, so the next publish has to renew it first.
    Pass(49 * 60);
    SessionOfNextEvent();
    EXPECT_EQ(tokens, 1);

    Pass(2 * 60);
    Send("last");
    // No time passes after the last event, so its batch isn't due yet: quitting itself has to
    // renew the token and send the batch before it returns.
    runtime->Quit();
    ASSERT_THAT(server.RequestsTo(kEvents), SizeIs(2));
    EXPECT_EQ(server.Requests().back().Header("Authorization"), "Bearer secret2");
}

TEST_F(VelometryTest, TenMinutesOutOfFocusBeginANewSession) {
    Connect();
    const std::string first = SessionOfNextEvent();
    // One second short of ten minutes keeps the session, and exactly ten minutes ends it. The
    // order matters, because both rounds compare with the session from before the loop.
    for (const int seconds : {599, 600}) {
        runtime->SetFocus(false);
        Pass(seconds);
        runtime->SetFocus(true);
        EXPECT_EQ(SessionOfNextEvent() == first, seconds < 600);
    }
}

TEST_F(VelometryTest, PropertiesAreSentAfterARestartAsTheyWereBefore) {
    // One value of each kind, with numbers that are easily written differently once they have been
    // stored and read back. "country" clashes with a name that is taken, so it is renamed with a
    // warning.
    const EventParameters properties{{"text", "plain"}, {"flag", true},  {"whole", 123456789},
                                     {"real", 0.1F},    {"large", 1e8F}, {"country", "FR"}};
    Connect();
    for (const auto& [name, value] : properties) {
        AnalyticsCenter::SetUserProperty(name, value, {ProvidersNaming::G_VELOMETRY});
    }
    SessionOfNextEvent();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(R"(renamed "custom_country".)")));
    const Json before = Latest(kProperties).at(0);
    EXPECT_EQ(before["text"].Value(), "plain");

    // Nothing is set after this launch, so the values in its first snapshot can only come from the
    // store.
    Connect();
    const Json after = Latest(kProperties).at(0);
    for (const char* name :
         {"user_id", "text", "flag", "whole", "real", "large", "custom_country"}) {
        EXPECT_EQ(after[name].Value(), before[name].AsString()) << name;
    }
    EXPECT_EQ(after["nb_sessions"].Value(), "2");
    EXPECT_EQ(after["gender"].AsString(), "");
}

TEST_F(VelometryTest, FailedExchangesAreSpacedOutAndEventsWaitForOneThatSucceeds) {
    // The body holds a token, but the status is an error, so the token must not be used.
    server.On(kToken, Reply{.status = 500, .body = R"({"access_token":"bogus"})"});
    Connect();
    Send("patient");
    // The opposite case: the status is good but there is no token in the body, which has to count
    // as a failure too.
    server.On(kToken, Reply{.body = "{}"});
    std::size_t attempts = 1;
    // The wait doubles after each failure and stops growing at 60 seconds. Each round goes to 0.2
    // seconds before the next attempt is due and sees none, then passes the mark by 0.01 and sees
    // exactly one. With the attempt made by Connect, that comes to nine.
    for (const double delay : {1, 2, 4, 8, 16, 32, 60, 60}) {
        Pass(delay - 0.2);
        EXPECT_THAT(server.Requests(), SizeIs(attempts)) << delay;
        Pass(0.21);
        EXPECT_THAT(server.Requests(), SizeIs(++attempts)) << delay;
    }
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(attempts), Each(StartsWith("GetAccessToken failed : "))));

    GiveTokens();
    // The first step outlasts the longest wait, so the exchange is tried again and succeeds. The
    // others give the waiting event time to be published.
    for (const double seconds : {61, 1, 5}) {
        Pass(seconds);
    }
    EXPECT_EQ(Latest(kEvents).at(0)["name"].Value(), "patient");
}

TEST_F(VelometryTest, TheFirstMessageAfterAMissingKeyFileHasTurnedUpIsSent) {
    std::filesystem::remove(KeyFile());
    Connect();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Couldn't find the private key")));
    // The file turns up while the game is running, and the client has to find it without a new
    // launch.
    WriteKey();
    Pass(1);
    Pass(0.1);
    EXPECT_THAT(server.RequestsTo(kProperties), SizeIs(1));
}

TEST_F(VelometryTest, ARefusedPublishIsReportedAndLostAndNoSecretIsLogged) {
    files["config/Analytics/AnalyticsConfig.yaml"] =
        "{type: AnalyticsProviderConfig, configurations: [{type: GoogleVelometryConfig, "
        "debugLogEvents: true}]}";
    // Only event batches are refused. Tokens and user properties still go through.
    server.On(kEvents, Reply{.status = 503});
    Connect();
    Send("flushed");
    // Losing focus sends the batch at once. That publish is refused as well, but a refusal during
    // such a flush is not reported as an error, unlike that of the batch sent on time below.
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    Pass(5);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    TakeLines(Log::Level::Info);
    SessionOfNextEvent();
    // A minute is ample time for another try. The count of two publishes below shows that there is
    // none, so a refused batch is gone.
    Pass(60);
    EXPECT_THAT(TakeErrors(), ElementsAre("PushMessage failed : HTTP error 503"));
    // The list has to match completely: one line with the event's id, and so no line with a token
    // or a key.
    EXPECT_THAT(TakeLines(Log::Level::Info),
                ElementsAre(MatchesRegex(R"(PubSubWrapper: Sending event \[probe_[0-9_a-f]+\])")));
    EXPECT_THAT(server.RequestsTo(kEvents), SizeIs(2));
    EXPECT_FALSE(PubSubWrapper::IsReady());
}

TEST_F(VelometryTest, WithoutSettingsItSaysSoOnceAndTriesNothing) {
    options.settings.analytics = {};
    Connect();
    Send("unheard");
    Pass(10);
    // Neither the event nor the ten seconds after it may add a second line.
    EXPECT_THAT(TakeLines(Log::Level::Info), ElementsAre(StartsWith("No analytics are sent")));
}

TEST_F(VelometryTest, ASlowDeadOrFailingPeerNeverHoldsUpAFrame) {
    using namespace std::chrono;
    // Holds each answer back for 1.5 seconds, so a frame that waited for the network would take
    // far longer than the limit checked below.
    const auto slowly = [](const ServedRequest& /*request*/) {
        std::this_thread::sleep_for(1500ms);
        return Reply{.status = 503};
    };
    const std::string deadUrl = std::string(LoopbackServer::kDeadUrl) + kToken;
    const std::string liveUrl = server.Url(kToken);
    // The dead address has no server behind it and so needs no handler.
    const std::tuple<const char*, std::string, LoopbackServer::Handler> peers[] = {
        {"slow", liveUrl, slowly},
        {"failing", liveUrl, [](const ServedRequest& /*request*/) { return Reply{.status = 500}; }},
        {"dead", deadUrl, nullptr},
    };
    for (const auto& [peer, url, handler] : peers) {
        options.settings.analytics.tokenUrl = url;
        if (handler) {
            server.On(kToken, handler);
        }
        LaunchAnalytics();
        for (int event = 0; event < 1000; ++event) {
            Send("waiting");
        }
        // Real time is measured here, over three seconds, which is long enough for the slow peer
        // to give an answer. The pause between frames is left out of the measurement.
        duration<double> longest{};
        for (const auto end = steady_clock::now() + 3s; steady_clock::now() < end;) {
            const auto start = steady_clock::now();
            PlayFrames();
            longest = std::max<duration<double>>(longest, steady_clock::now() - start);
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_LT(longest.count(), 0.25) << peer;
        EXPECT_FALSE(PubSubWrapper::IsReady()) << peer;
        // The failures are expected, and taking them keeps them apart from those of the next peer.
        TakeErrors();
    }
}

TEST_F(VelometryTest, TheQueueSendsOneRequestAtATimeAndOutlivesAFailure) {
    Launch();
    // This request never ends, so whatever is queued after it stays in the queue.
    server.On("/silent", Reply{.delivery = Reply::Delivery::Never});
    auto& queue = HttpClientManager::Instance();
    const auto dead = queue.PostJsonAsync(LoopbackServer::kDeadUrl, "{}");
    const auto refused = queue.PostJsonAsync(server.Url("/refused"), "{}");
    queue.PostJsonAsync(server.Url("/silent"), "{}");
    queue.PostJsonAsync(server.Url("/behind"), "{}");

    // An address that can't be used is turned down without waiting its turn, or this would hang
    // behind "/silent".
    EXPECT_NE(AwaitError(queue.PostJsonAsync("relative/path", "{}")), "resolved");
    EXPECT_NE(AwaitError(dead), "resolved");
    // A refusal is still an answer: the promise resolves with the status, whereas the dead address
    // makes it fail.
    EXPECT_EQ(Await(refused).status, 401);
    // The two are "/refused" and "/silent". The dead address never reaches this server, and
    // "/behind" is held back.
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(server.Requests().back().path, "/silent");
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

/// A client on whose path to the server something sends an event in turn: its transport, for each
/// batch that is not only its own, as a transport that reports on itself would; or a log listener,
/// for each line about a flush.
class EchoingVelometry final : public Pelkor::Services::Analytics::VelometryClient {
public:
    enum class Echo { FromTheTransport, FromALogListener };

    explicit EchoingVelometry(Echo echo) : _echo(echo) {
        // The flush lines that the listener answers are written only with this switched on.
        debugLogEvents = echo == Echo::FromALogListener;
        _listening = Log::Listen([this](Log::Level, const std::string& message) {
            if (_echo == Echo::FromALogListener && message.find("FlushBatching") != message.npos) {
                SendEvent("logged", 0, {});
            }
        });
    }
    // The listener holds a pointer to this object, so a copy would leave it calling the original.
    EchoingVelometry(const EchoingVelometry&) = delete;
    EchoingVelometry& operator=(const EchoingVelometry&) = delete;
    // The log would otherwise go on calling into an object that no longer exists.
    ~EchoingVelometry() override { Log::StopListening(_listening); }

    // Being ready at once takes the token exchange out of these tests, so only batching and
    // flushing are left.
    bool IsReady() const override { return true; }
    std::string Name() const override { return "Echoing"; }

    std::vector<std::vector<std::string>> batches;  ///< the names in each

private:
    std::string DATASTORE() const override { return "EchoingVelometryDataStore"; }
    void SendFinalEvents(const Batch& batch, bool /*flushing*/) override {
        // The reference is no longer used once SendEvent is called, since a nested delivery could
        // grow the vector and move its elements.
        std::vector<std::string>& names = batches.emplace_back();
        for (const auto& event : batch) {
            names.push_back(event.name);
        }
        // Answering a batch made only of echoes would never end. {"echo", "flushed"} has one echo
        // among two names and is answered; {"echo"} has one in one and is not.
        if (_echo == Echo::FromTheTransport &&
            std::ranges::count(names, "echo") < std::ssize(names)) {
            SendEvent("echo", 0, {});
        }
    }
    void SendAllUserProperties(const EventParameters& /*snapshot*/) override {}

    const Echo _echo;
    Subscription _listening;
};

/// Ends the test program when it outlives a few real seconds, which only a deadlock would take.
class DeadlockWatchdog {
public:
    DeadlockWatchdog()
        : _watch([](const std::stop_token& stop) {
              // The mutex guards nothing and is there because waiting requires a lock.
              std::mutex mutex;
              std::condition_variable_any never;
              std::unique_lock lock(mutex);
              // The predicate is never true, so the wait ends after ten seconds or when a stop is
              // requested. The thread's destructor requests that stop and then joins, so a test
              // that finishes isn't held up.
              never.wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
              if (!stop.stop_requested()) {
                  std::fputs("Deadlocked: the test took over ten seconds\n", stderr);
                  // A deadlocked test can't fail by itself, so the whole program is ended.
                  std::abort();
              }
          }) {}

private:
    std::jthread _watch;
};

struct EchoCase {
    const char* name;
    EchoingVelometry::Echo echo;
    std::vector<std::vector<std::string>> batches;  ///< as the transport receives them
};

// GoogleTest finds this by its name and signature and uses it to show the parameter. Otherwise it
// would print the raw bytes of the struct.
void PrintTo(const EchoCase& each, std::ostream* output) {
    *output << each.name;
}

// From the transport: "timed" goes out on time and causes an echo, which waits and leaves with
// "flushed" when focus is lost; the echo of that batch goes alone, and the chain ends. From the
// log: the batch sent on time causes nothing, and the flush causes "logged", which follows in a
// batch of its own.
const EchoCase kEchoes[] = {
    {"FromTheTransport",
     EchoingVelometry::Echo::FromTheTransport,
     {{"timed"}, {"echo", "flushed"}, {"echo"}}},
    {"FromALogListener",
     EchoingVelometry::Echo::FromALogListener,
     {{"timed"}, {"flushed"}, {"logged"}}},
};

/// A runtime for each case, since a client hears every change of focus for the rest of the
/// runtime's life.
class VelometryClientTest : public AnalyticsTest, public WithParamInterface<EchoCase> {};

TEST_P(VelometryClientTest, WhatTheTransportOrTheLogReachesMaySendAnEventInTurn) {
    // Declared first and so destroyed last, which means that it also watches over the launch and
    // the end of the client.
    const DeadlockWatchdog watchdog;
    LaunchAnalytics();
    EchoingVelometry client(GetParam().echo);
    client.Init(nullptr);
    client.SendEvent("timed", 0, {});
    PlaySeconds(5.1);
    client.SendEvent("flushed", 0, {});
    // Losing focus flushes the batch right away, so the event that this causes is sent in the
    // middle of the flush. A lock still held at that point would hang the test.
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    // Gives the event raised during the flush the five seconds it needs to go out as the last
    // batch.
    PlaySeconds(5.1);
    EXPECT_EQ(client.batches, GetParam().batches);
}

INSTANTIATE_TEST_SUITE_P(Echo, VelometryClientTest, ValuesIn(kEchoes),
                         [](const auto& each) { return each.param.name; });

}  // namespace
