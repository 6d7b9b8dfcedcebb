// Game events for the SDK through "event_set_extend", and the game-login
// event that hands the SDK the user data of the game server's login
// response together with the support URL.
#include <gtest/gtest.h>

#include "KrRig.h"

using QRVProxy::QRVProxyParams;

namespace qrvtest {
namespace {

using KrExtendTest = KrRig;

// Events are sent through the proxy and compared with the exact list of Java calls they cause, so
// an extra call fails as surely as a missing one. Ordinary events end in SendExtend, while the
// game-login event has its JSON response parsed and ends in SetSDKGameLoginInfo. The support URL
// is built from the server address, app name and service path, independently of the user data.
// Recorded calls or log texts are cleared between table rows so that each row is judged alone.
const char* const kSupportUrl = "http://srv:8080/app/svc/support.do";
const char* const kSession = "sid-secret-5";

QRVProxyParams Extend(std::initializer_list<std::pair<const char*, std::string>> entries)
{
    QRVProxyParams params;
    for (const auto& [key, value] : entries) params.AddParam(key, value);
    return params;
}

// The response is handed over as plain text, so the tests can also send text that is not JSON.
QRVProxyParams GameLogin(const std::string& response)
{
    return Extend({{"event", "game_login_info"}, {"game_login_resp", response}});
}

TEST_F(KrExtendTest, EventsGoToSendExtendAndOnlyBindCarriesItsType)
{
    struct Case {
        QRVProxyParams params;
        std::vector<std::string> args;
    };
    // The event name is matched by case: "bind" passes its type on, "Bind" does not. A missing
    // event or type becomes an empty text, and the call is still made.
    const std::vector<Case> cases = {
        {Extend({{"event", "bind"}, {"bind_type", "google"}}), {"bind", "google"}},
        {Extend({{"event", "bind"}}), {"bind", ""}},
        {Extend({{"event", "level_up"}, {"bind_type", "google"}}), {"level_up", ""}},
        {Extend({{"event", "Bind"}, {"bind_type", "google"}}), {"Bind", ""}},
        {Extend({{"bind_type", "google"}}), {"", ""}},
        {Extend({}), {"", ""}},
    };
    Ready();
    for (const Case& c : cases) {
        JavaRecorder::Clear();
        Send("event_set_extend", c.params);
        EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{Java("SendExtend", c.args)}) << c.args[0];
    }
}

TEST_F(KrExtendTest, GameLoginHandsTheSdkUserDataOnlyForTheTextCodeZero)
{
    RegisterSecret(kSession);
    const std::string full = std::string(R"({"code":"0","obj":{"g_serverid":"g-7"},)") +
                             R"("sdkInfo":{"sdkUid":"uid-7","sdkPP":"pp-7","sdkSid":")" + kSession + R"("}})";
    struct Case {
        const char* what;
        std::string response;
        std::vector<std::string> args;
    };
    // A rejected response still produces the call: the four user fields are empty, but the support
    // URL is filled in.
    const std::vector<std::string> none = {"", "", "", "", kSupportUrl};
    // Only the text "0" counts as success; the number 0 is treated like a failure. With a good
    // code, each member is still taken only if it is a text, so a missing sdkPP empties that one
    // argument and leaves the others.
    const std::vector<Case> cases = {
        {"full", full, {"uid-7", "pp-7", kSession, "g-7", kSupportUrl}},
        {"no sdkPP",
         std::string(R"({"code":"0","obj":{"g_serverid":"g-7"},"sdkInfo":{"sdkUid":"uid-7","sdkSid":")") + kSession +
             R"("}})",
         {"uid-7", "", kSession, "g-7", kSupportUrl}},
        {"code 1", R"({"code":"1","obj":{"g_serverid":"g-7"},"sdkInfo":{"sdkUid":"uid-7"}})", none},
        {"numeric code", R"({"code":0,"obj":{"g_serverid":"g-7"},"sdkInfo":{"sdkUid":"uid-7"}})", none},
        {"no code", R"({"obj":{"g_serverid":"g-7"}})", none},
        {"members of other types",
         R"({"code":"0","obj":{"g_serverid":7},"sdkInfo":{"sdkUid":["u"],"sdkPP":null,"sdkSid":true}})", none},
        {"obj and sdkInfo not objects", R"({"code":"0","obj":"g-7","sdkInfo":["uid-7"]})", none},
        {"top level not an object", R"(["code","0"])", none},
    };
    Ready();
    for (const Case& c : cases) {
        JavaRecorder::Clear();
        ClearLog();
        Send("event_set_extend", GameLogin(c.response));
        EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{Java("SetSDKGameLoginInfo", c.args)}) << c.what;
        // The list is exact and the same for accepted and rejected responses, so none of the user
        // data, the session included, may show up in the log.
        EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                                  "OnGameToProxyEvent==>event: event_set_extend", "SetExtendParams : gameLoginInfo",
                                  "SetExtendParams : gameLoginInfo start", "SetExtendParams : gameLoginInfo start  1",
                                  "SetExtendParams : gameLoginInfo start  2"}))
            << c.what;
    }
}

TEST_F(KrExtendTest, ALoginResponseThatIsNoJsonSendsNothing)
{
    // The third text starts with a complete object, yet the words after it make the whole response
    // invalid. The last one is 5000 nested arrays that never close.
    const std::vector<std::string> responses = {"", "{", R"({"code":"0"} trailing)", "code=0", std::string(5000, '[')};
    Ready();
    for (const std::string& response : responses) {
        ClearLog();
        Send("event_set_extend", GameLogin(response));
        // Calls are not cleared inside the loop, so one wrong call also fails the rows after it.
        // The message is cut to 20 characters because of the 5000-character row.
        EXPECT_TRUE(JavaRecorder::Calls().empty()) << response.substr(0, 20);
        // Parsed responses go on to log "start  1" and "start  2"; here the log ends before them.
        EXPECT_EQ(LogTexts(), (std::vector<std::string>{"OnGameToProxyEvent==>event: event_set_extend",
                                                        "SetExtendParams : gameLoginInfo",
                                                        "SetExtendParams : gameLoginInfo start"}))
            << response.substr(0, 20);
    }
}

TEST_F(KrExtendTest, SupportUrlKeepsTheSchemeOfTheServerAddress)
{
    Ready("kr_googleplay", "app", "svc", "https://srv:8443");
    Send("event_set_extend", GameLogin(R"({"code":"1"})"));
    EXPECT_EQ(JavaRecorder::Calls(),
              std::vector<JavaCall>{Java("SetSDKGameLoginInfo", {"", "", "", "", "https://srv:8443/app/svc/support.do"})});
}

TEST_F(KrExtendTest, SupportUrlPathPartsCannotAddAQueryOrFragment)
{
    // Each part must stay one path segment: '?' becomes %3F, '&' %26, '#' %23, '/' %2F and the
    // space '+'. Dots are kept, but "svc/../a b" cannot climb a level because its slashes are
    // escaped.
    Ready("kr_googleplay", "app?x=1&y=2#f", "svc/../a b");
    // Hostile user data reaches the SDK unchanged in its own argument and leaves the URL alone.
    const std::string response =
        R"({"code":"0","obj":{"g_serverid":"g&x=1"},"sdkInfo":{"sdkUid":"u?sdkSid=evil","sdkSid":"s#f"}})";
    Send("event_set_extend", GameLogin(response));
    EXPECT_EQ(JavaRecorder::Calls(),
              std::vector<JavaCall>{
                  Java("SetSDKGameLoginInfo", {"u?sdkSid=evil", "", "s#f", "g&x=1",
                                               "http://srv:8080/app%3Fx%3D1%26y%3D2%23f/svc%2F..%2Fa+b/support.do"})});
}

}  // namespace
}  // namespace qrvtest
