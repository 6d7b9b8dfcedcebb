#include <gmock/gmock.h>

#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "support/CoreFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;

namespace {

class Facade : public qrvtest::CoreFixture {};

TEST_F(Facade, SettersStoreIntoTheCore)
{
    QRVProxyUtil::SetServerID("7");
    QRVProxyUtil::SetServerName("North");
    QRVProxyUtil::SetOprID("op");
    QRVProxyUtil::SetRoleID("r1");
    QRVProxyUtil::SetRoleName("Hero");
    QRVProxyUtil::SetRoleLevel("12");
    QRVProxyUtil::SetRoleBalance("300");
    QRVProxyUtil::SetRoleVIP("3");
    QRVProxyUtil::SetRoleParty("Guild");
    QRVProxyUtil::SetTotalPay("99");
    QRVProxyUtil::SetPassport("pp");
    QRVProxyUtil::SetQzoneID("ignored");
    QRVProxyUtil::SetDeviceToken("device-token");
    QRVProxyCore* core = Core();
    EXPECT_EQ(core->ServerID(), "7");
    EXPECT_EQ(QRVProxyUtil::GetServerName(), "North");
    EXPECT_EQ(core->OprID(), "op");
    EXPECT_EQ(core->RoleID(), "r1");
    EXPECT_EQ(core->RoleName(), "Hero");
    EXPECT_EQ(core->RoleLevel(), "12");
    EXPECT_EQ(core->RoleBalance(), "300");
    EXPECT_EQ(core->RoleVIP(), "3");
    EXPECT_EQ(core->RoleParty(), "Guild");
    EXPECT_EQ(core->TotalPay(), "99");
    EXPECT_EQ(core->Passport(), "pp");
    EXPECT_EQ(QRVProxyUtil::GetDeviceToken(), "device-token");
    EXPECT_TRUE(qrvtest::LogHas("set role vip "));
}

TEST_F(Facade, TokensAndNotifyUrlGoToTheAccountPlugin)
{
    qrvtest::RegisterSecret("access-secret");
    qrvtest::RegisterSecret("refresh-secret");
    // Without an account plugin nothing is stored and nothing breaks.
    QRVProxyUtil::SetAccessToken("access-secret");
    QRVProxyUtil::SetNotifyUrl("http://notify");
    EXPECT_EQ(QRVProxyUtil::GetPp(), "");

    // Registering makes this the account plugin. The values set before were not kept for it, so
    // they are set again below.
    auto* account = Register<qrvtest::AccountPlugin>("acc");
    QRVProxyUtil::SetAccessToken("access-secret");
    QRVProxyUtil::SetRefreshToken("refresh-secret");
    QRVProxyUtil::SetNotifyUrl("http://notify");
    // The access token is held in m_strWord and the refresh token in m_strPort; GetPp() returns
    // the latter.
    EXPECT_EQ(account->m_strWord, "access-secret");
    EXPECT_EQ(account->m_strPort, "refresh-secret");
    EXPECT_EQ(account->m_strNotifyUrl, "http://notify");
    EXPECT_EQ(QRVProxyUtil::GetPp(), "refresh-secret");

    // Empty tokens are ignored, so a call without a value cannot wipe a token already held.
    QRVProxyUtil::SetAccessToken("");
    QRVProxyUtil::SetRefreshToken("");
    EXPECT_EQ(account->m_strWord, "access-secret");
    EXPECT_EQ(account->m_strPort, "refresh-secret");

    account->m_bLogin = true;
    account->m_bTry = true;
    EXPECT_TRUE(QRVProxyUtil::IsAccountPluginLogin());
    EXPECT_TRUE(QRVProxyUtil::IsAccountPluginTry());
}

TEST_F(Facade, DebugModeReachesThePluginsTheRuleNames)
{
    // Without an account plugin only customer service is switched.
    auto* full = Register<qrvtest::FullPlugin>("full");
    // Cleared by hand because the first switch must run without an account plugin, while full
    // keeps its customer-service role.
    Manager()->m_pAccountPlugin = nullptr;
    auto* pay = Register<qrvtest::PayPlugin>("pay");
    QRVProxyUtil::SetDebugMode(true);
    EXPECT_TRUE(full->GetDebugMode());  // as the customer-service plugin
    EXPECT_FALSE(pay->GetDebugMode());

    auto* account = Register<qrvtest::AccountPlugin>("acc");
    // The mode has to be set again: the first call skipped the pay plugin, which is reached only
    // once an account plugin exists.
    QRVProxyUtil::SetDebugMode(true);
    EXPECT_TRUE(account->GetDebugMode());
    EXPECT_TRUE(pay->GetDebugMode());
}

TEST_F(Facade, EventsReachAGameBridgeSubclassDirectly)
{
    struct GameBridge : QRVProxyGameProxyBridge {
        void OnProxyToGameEvent(const std::string& event, const std::string& data) override
        {
            received.push_back(event + ":" + data);
        }
        void OnGameToProxyEvent(const std::string& event, const QRVProxyParams& params) override
        {
            received.push_back(event + "<" + params.GetParam("k"));
        }
        std::vector<std::string> received;
    } bridge;

    // Before initialisation there is no bridge: everything is dropped.
    QRVProxyUtil::OnProxyToGameEvent("event_login_finish", "early");
    QRVProxyParams params;
    params.AddParam("k", "v");
    QRVProxyUtil::OnGameToProxyEvent("event_login", params);

    InitWithPlugins("a", &bridge);
    QRVProxyUtil::OnProxyToGameEvent("event_cash_finish", "");
    QRVProxyUtil::OnGameToProxyEvent("event_pay", params);
    QRVProxyUtil::OnGameToProxyEventLua("event_share", &params);
    QRVProxyUtil::OnGameToProxyEventLua("event_share", nullptr);
    EXPECT_THAT(bridge.received, ElementsAre("event_cash_finish:", "event_pay<v", "event_share<v"));
    Core()->ForgetBridge();
}

TEST_F(Facade, DefaultBridgeWithoutLuaHandlerDropsEvents)
{
    InitWithPlugins("a");
    qrvtest::ClearLog();
    QRVProxyUtil::OnProxyToGameEvent("event_init_finish", "init_finish");
    // The missing handler is not even logged, so an event lost this way leaves no trace.
    EXPECT_TRUE(qrvtest::LogTexts().empty());
}

TEST_F(Facade, GameToProxyBeforeInitOnlyLogs)
{
    QRVProxyParams params;
    QRVProxyUtil::GameToProxyBeforeInit("event_x", &params);
    // Null parameters are accepted here, and the event name is still logged.
    QRVProxyUtil::GameToProxyBeforeInit("event_y", nullptr);
    // A superset match, because other lines, such as those from creating the core, may be in the
    // log as well.
    EXPECT_THAT(qrvtest::LogTexts(),
                testing::IsSupersetOf({"====>GameToProxyBeforeInit event_x", "====>GameToProxyBeforeInit event_y"}));
}

TEST_F(Facade, StoreTransactionIdentifierComesFromTheRecord)
{
    QRVProxyStoreTransaction transaction{"tid", "pid", "receipt", 2};
    Core()->SetStoreTransaction(&transaction);
    EXPECT_EQ(QRVProxyUtil::GetTransactionIdentifer(), "tid");
    Core()->SetStoreTransaction(nullptr);
}

}  // namespace
