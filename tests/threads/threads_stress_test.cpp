// Vendor SDK threads calling natives while the game logs in, enters the game
// and pays, natively and from Lua. Bounded: a fixed number of rounds per
// thread. A login URL must never mix the port of one login with the word of
// another, and every callback must reach the game once, in each thread's order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "JavaThreads.h"
#include "core/QRVProxyGameThread.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "lua/LuaModuleFixture.h"
#include "support/GameEvents.h"
#include "support/ProxyRig.h"

using namespace QRVProxy;
using qrvtest::NativeCaller;

namespace {

// Four threads of 2000 rounds make 8000 callbacks of each kind. The checks need exact totals, so
// the backlog must stay within the game thread's queue bound: past it the oldest entries are
// dropped and the counts fall short.
constexpr int kJavaThreads = 4;
// Also the number of frames the game loop runs, natively and from Lua.
constexpr int kCallbacksPerThread = 2000;

// What the game thread saw: login URLs and, per event, how often it came.
struct GameRecord {
    std::vector<std::string> loginUrls;
    std::map<std::string, int> events;
    // The bind actions in arrival order, "<thread>_<round>".
    std::vector<std::string> bindActions;
};

// One record shared by the bridge and the host function. It has no lock, so only code running on
// the game thread may touch it; the SDK threads report through s_tornRoleNames instead.
GameRecord& Record()
{
    static GameRecord record;
    return record;
}

// Atomic because several SDK threads may add to it at once.
std::atomic<int> s_tornRoleNames{0};

// "" or "role-<frame>": anything else is a torn or freed string.
bool WellFormedRole(const std::string& name)
{
    const std::string prefix = "role-";
    // Java may ask before the game has set its first role name.
    if (name.empty())
        return true;
    // A bare "role-" is refused too, since every frame adds a number.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// The SDK side: credentials of one login at a time, results, and Java asking
// for the role data while the game changes it.
void VendorSdk(NativeCaller& java, int thread)
{
    for (int round = 0; round < kCallbacksPerThread; ++round) {
        // Thread 2 in round 15 sends "port2_15" with "word2_15" and later binds "2_15", so each
        // value names the thread and round it came from.
        const std::string login = std::to_string(thread) + "_" + std::to_string(round);
        java.PortAndWord("port" + login, "word" + login);
        java.Event("nativeOnCashFinish");
        if (!WellFormedRole(java.Get("nativeGetRoleName")))
            ++s_tornRoleNames;
        java.Text("nativeOnBindAction", login);
        // The answer is dropped; the call is there to read the server id while the game thread
        // logs in, and to fail on a Java exception.
        java.Get("nativeGetServerID");
    }
}

// The caller must join these threads before the vector goes, as destroying a joinable std::thread
// ends the process.
std::vector<std::thread> StartVendorSdks()
{
    std::vector<std::thread> threads;
    for (int t = 0; t < kJavaThreads; ++t)
        threads.push_back(qrvtest::JavaThread([t](NativeCaller& java) { VendorSdk(java, t); }));
    return threads;
}

std::string QueryValue(const std::string& url, const std::string& key)
{
    // The leading "&" keeps a key from matching the tail of a longer one, so a parameter directly
    // after "?" is not found.
    const auto start = url.find("&" + key + "=");
    if (start == std::string::npos)
        return "<missing>";
    const auto from = start + key.size() + 2;
    // For the last parameter find gives npos, and substr cuts the huge length down to the end of
    // the URL.
    return url.substr(from, url.find('&', from) - from);
}

void ExpectConsistentSession(const GameRecord& record)
{
    EXPECT_EQ(s_tornRoleNames.load(), 0);
    ASSERT_FALSE(record.loginUrls.empty());
    int mixed = 0;
    for (const std::string& url : record.loginUrls) {
        const std::string port = QueryValue(url, "pPort");
        const std::string word = QueryValue(url, "pWord");
        // Both empty is a login made before any credentials came. Otherwise the four letters of
        // "port" and "word" are cut off: "port1_7" and "word1_7" both leave "1_7", while "port1_7"
        // with "word3_2" counts as mixed.
        if (!(port.empty() && word.empty()) && port.substr(4) != word.substr(4))
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << "login URLs with the port of one login and the word of another";

    const int callbacks = kJavaThreads * kCallbacksPerThread;
    EXPECT_EQ(record.events.at(kEventLoginFinish), callbacks);
    EXPECT_EQ(record.events.at(kEventCashFinish), callbacks);
    EXPECT_EQ(record.events.at(kEventBindAction), callbacks);
    // Threads may interleave freely, but each one's rounds must arrive as 0, 1, 2 and so on. A
    // lost, repeated or swapped callback breaks the match.
    std::vector<int> nextRound(kJavaThreads, 0);
    for (const std::string& action : record.bindActions) {
        // std::stoi stops at the underscore, so "2_15" gives thread 2, and the text after it gives
        // round 15.
        const int thread = std::stoi(action);
        EXPECT_EQ(std::stoi(action.substr(action.find('_') + 1)), nextRound[thread]++) << action;
    }
}

class StressBridge : public QRVProxyGameProxyBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string&) override
    {
        ++Record().events[event];
        // The bind action is read from the facade's static while its event is being delivered; a
        // value stored too early by a later callback would show up as a wrong round.
        if (event == kEventBindAction)
            Record().bindActions.push_back(QRVProxyUtil::s_strBindAction);
    }
};

bool RecordLogin(const std::string&, const std::string& url, std::string& reply)
{
    // Other requests get the same "{}" reply but stay out of the record.
    if (url.find("/login.do?") != std::string::npos)
        Record().loginUrls.push_back(url);
    reply = "{}";
    return true;
}

class ThreadsStress : public qrvtest::ProxyRig {
protected:
    void SetUp() override
    {
        ProxyRig::SetUp();
        // The record is static and outlives a test, so it starts empty here.
        Record() = GameRecord();
        s_tornRoleNames = 0;
        Register<qrvtest::FullPlugin>("acc")->m_bLogin = true;
    }

    void TearDown() override
    {
        QRVProxyUtil::s_strBindAction.clear();
        ProxyRig::TearDown();
    }
};

TEST_F(ThreadsStress, ANativeGameKeepsItsStateWhileSdkThreadsCallBack)
{
    StressBridge bridge;
    qrvtest::ProxyBoot boot = qrvtest::ProxyBoot().Bridge(&bridge).Orientation(kDeviceOrientationFirst);
    boot.getStringSync = RecordLogin;
    qrvtest::BootProxy("c", "acc", boot);
    std::vector<std::thread> sdks = StartVendorSdks();
    const QRVProxyParams pay = qrvtest::PayParams("6");
    for (int frame = 0; frame < kCallbacksPerThread; ++frame) {
        const std::string role = "role-" + std::to_string(frame);
        QRVProxyParams enter;
        enter.AddParam(kParamServerId, "s1");
        enter.AddParam(kParamRoleId, std::to_string(frame));
        enter.AddParam(kParamRoleName, role);
        QRVProxyUtil::OnGameToProxyEvent(kEventLogin, enter);
        QRVProxyUtil::OnGameToProxyEvent(kEventEnterGame, enter);
        QRVProxyUtil::SetRoleName(role);
        QRVProxyUtil::OnGameToProxyEvent(kEventPay, pay);
        // Callbacks queued by the SDK threads are delivered here, between the game's own calls.
        QRVProxyUtil::RunPendingCallbacks();
    }
    // Joining comes before the drain: once no thread can post, an empty queue means that
    // everything has been delivered.
    for (auto& sdk : sdks) sdk.join();
    // The game's next frames: one entry runs a bounded share of the backlog.
    while (QRVProxyGameThread::Pending() > 0) QRVProxyUtil::RunPendingCallbacks();
    ExpectConsistentSession(Record());
}

class LuaThreadsStress : public qrvtest::LuaModuleFixture {
protected:
    void SetUp() override
    {
        qrvtest::Jvm::Env();
        LuaModuleFixture::SetUp();
        Record() = GameRecord();
        s_tornRoleNames = 0;
        qrvtest::Proxy::Register<qrvtest::FullPlugin>("acc")->m_bLogin = true;
    }
};

TEST_F(LuaThreadsStress, ALuaGameKeepsItsStateWhileSdkThreadsCallBack)
{
    // The tables are Lua globals so that Eval can read them after the run. The true passed to
    // string.find asks for a plain search, as "." and "?" are pattern characters in Lua.
    Script(R"(
        logins, events, binds = {}, {}, {}
        function sync(conn, url)
            if string.find(url, '/login.do?', 1, true) then logins[#logins + 1] = url end
            return '{}'
        end
        function onEvent(e, d)
            events[e] = (events[e] or 0) + 1
            if e == 'event_bind_action' then binds[#binds + 1] = QRVProxyUtil:GetBindAction() end
        end
    )" + InitCall("0, sync, nil, nil, nil, nil, nil, onEvent"));
    std::vector<std::thread> sdks = StartVendorSdks();
    // A Lua for loop includes its upper limit, so 0 to 1999 gives 2000 frames. Each parameter map
    // is released only after its last use, because using a released one is a Lua error.
    Script(R"(
        for frame = 0, )" + std::to_string(kCallbacksPerThread - 1) + R"( do
            local role = 'role-' .. frame
            local enter = QRVProxyUtil:NewQRVProxyParams()
            enter:AddParam('server_id', 's1')
            enter:AddParam('role_id', tostring(frame))
            enter:AddParam('role_name', role)
            QRVProxyUtil:OnGameToProxyEventLua('event_login', enter)
            QRVProxyUtil:OnGameToProxyEventLua('event_enter_game', enter)
            QRVProxyUtil:SetRoleName(role)
            QRVProxyUtil:ReleaseQRVProxyParams(enter)
            local pay = QRVProxyUtil:NewQRVProxyParams()
            pay:AddParam('iap_product_price_rmb', '6')
            pay:AddParam('iap_product_id', 'gem')
            QRVProxyUtil:OnGameToProxyEventLua('event_pay', pay)
            QRVProxyUtil:ReleaseQRVProxyParams(pay)
            QRVProxyUtil:RunPendingCallbacks()
        end
    )");
    for (auto& sdk : sdks) sdk.join();
    while (QRVProxyGameThread::Pending() > 0) Script("QRVProxyUtil:RunPendingCallbacks()");

    GameRecord seen;
    // These names must equal the kEvent constants that the shared check looks up. "or 0" turns an
    // event that never came into a failed count instead of a std::stoi exception.
    for (const char* event : {"event_login_finish", "event_cash_finish", "event_bind_action"})
        seen.events[event] = std::stoi(Eval("events['" + std::string(event) + "'] or 0"));
    const int logins = std::stoi(Eval("#logins"));
    // Lua arrays start at 1, so the loop runs up to and including the length.
    for (int i = 1; i <= logins; ++i)
        seen.loginUrls.push_back(Eval("logins[" + std::to_string(i) + "]"));
    const int binds = std::stoi(Eval("#binds"));
    for (int i = 1; i <= binds; ++i)
        seen.bindActions.push_back(Eval("binds[" + std::to_string(i) + "]"));
    ExpectConsistentSession(seen);
}

}  // namespace
