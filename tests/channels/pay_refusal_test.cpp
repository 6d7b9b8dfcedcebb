// A pay the library cannot make honestly is refused before anything is sent,
// whether the game pays through the native facade or through Lua; a pay on
// the right side of each bound pays as it did.
#include <gmock/gmock.h>

#include <lua.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ChannelRig.h"
#include "channels/QRVProxyChannelPlugin.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyLuaEntry.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::DiagnosticTexts;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const char* const kXiaoMi = "zol_android_xiaomi";
const char* const kXiaoMiMediator = "sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator";

enum class Route { Native, Lua };

// The game's "event_pay": 2 "gem" at 6 RMB and 65 yuanbao, with the changes
// made; a change to nullopt leaves the key out.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

std::map<std::string, std::string> PayFields(const Changes& changes)
{
    std::map<std::string, std::string> fields = {{"iap_product_price_rmb", "6"},
                                                 {"iap_product_price_yuanbao", "65"},
                                                 {"iap_product_id", "gem"},
                                                 {"iap_product_quantity", "2"},
                                                 {"iap_product_name", "Gems"}};
    for (const auto& [key, value] : changes) {
        if (value)
            fields[key] = *value;
        else
            fields.erase(key);
    }
    return fields;
}

// Lua's long brackets hold any of the cases' texts as they are.
std::string LuaText(const std::string& text)
{
    return "[==[" + text + "]==]";
}

class PayRefusal : public qrvtest::ChannelRig {
protected:
    void SetUp() override
    {
        ChannelRig::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        __SetLuaState(L);
        __OpenLua(L);
    }

    void TearDown() override
    {
        ChannelRig::TearDown();
        lua_close(L);
    }

    void StartXiaoMi()
    {
        Boot(kXiaoMi);
        InitPlugin(kXiaoMi, Params({{"xiaomi_app_id", "1"}, {"xiaomi_app_key", "k"}}));
        Forget();
    }

    void Forget()
    {
        JavaRecorder::Clear();
        qrvtest::ClearLog();
        Urls().clear();
        m_bridge.m_vecEvents.clear();
    }

    void PayBy(Route route, const std::map<std::string, std::string>& fields)
    {
        if (route == Route::Native) {
            QRVProxyParams params;
            for (const auto& [key, value] : fields) params.AddParam(key, value);
            QRVProxyUtil::OnGameToProxyEvent("event_pay", params);
            return;
        }
        std::string chunk = "local p = QRVProxyUtil:NewQRVProxyParams()\n";
        for (const auto& [key, value] : fields) chunk += "p:AddParam('" + key + "', " + LuaText(value) + ")\n";
        chunk += "QRVProxyUtil:OnGameToProxyEventLua('event_pay', p)\nQRVProxyUtil:ReleaseQRVProxyParams(p)\n";
        ASSERT_EQ(luaL_dostring(L, chunk.c_str()), 0) << lua_tostring(L, -1);
    }

    static std::string Refused(const std::string& reason, const std::string& key, const std::string& value)
    {
        return "event_pay_refused:{\"key\":\"" + key + "\",\"reason\":\"" + reason + "\",\"value\":\"" + value + "\"}";
    }

    lua_State* L = nullptr;
};

TEST_F(PayRefusal, NonsenseIsRefusedBeforeAnyOrderWithOneLineAndTheEvent)
{
    const std::string rmb = "iap_product_price_rmb";
    const std::string yuanbao = "iap_product_price_yuanbao";
    const std::string quantity = "iap_product_quantity";
    const std::string huge = "1" + std::string(40, '0');
    const struct {
        Changes changes;
        const char* reason;
        std::string key;
        std::string value;
    } cases[] = {
        {{{rmb, "abc"}}, "unreadable", rmb, "abc"},
        {{{rmb, ""}}, "missing", rmb, ""},
        {{{rmb, std::nullopt}}, "missing", rmb, ""},
        {{{rmb, " 6"}}, "unreadable", rmb, " 6"},
        {{{rmb, "1,000"}}, "unreadable", rmb, "1,000"},
        {{{rmb, "NaN"}}, "unreadable", rmb, "NaN"},
        {{{rmb, "1e309"}}, "unreadable", rmb, "1e309"},
        {{{rmb, "6."}}, "unreadable", rmb, "6."},
        {{{rmb, "1.2.3"}}, "unreadable", rmb, "1.2.3"},
        {{{rmb, huge}}, "not_finite", rmb, huge},
        {{{rmb, "-6"}}, "negative", rmb, "-6"},
        {{{rmb, "99999999999999999999"}}, "out_of_range", rmb, "99999999999999999999"},
        {{{rmb, "2147483648"}}, "out_of_range", rmb, "2147483648"},
        {{{rmb, "0.99"}}, "zero", rmb, "0.99"},
        {{{rmb, "0"}}, "zero", rmb, "0"},
        {{{yuanbao, std::nullopt}}, "missing", yuanbao, ""},
        {{{yuanbao, "-60"}}, "negative", yuanbao, "-60"},
        {{{yuanbao, "0.5"}}, "zero", yuanbao, "0.5"},
        {{{"iap_product_id", ""}}, "missing", "iap_product_id", ""},
        {{{quantity, "2147483648"}}, "out_of_range", quantity, "2147483648"},
        {{{quantity, "-1"}}, "not_positive", quantity, "-1"},
        {{{quantity, "0"}}, "not_positive", quantity, "0"},
        {{{quantity, "abc"}}, "unreadable", quantity, "abc"},
        {{{quantity, "2.5"}}, "unreadable", quantity, "2.5"},
        {{{quantity, std::nullopt}}, "missing", quantity, ""},
        // An empty map: the first value looked at is missing.
        {{{rmb, std::nullopt},
          {yuanbao, std::nullopt},
          {"iap_product_id", std::nullopt},
          {quantity, std::nullopt},
          {"iap_product_name", std::nullopt}},
         "missing",
         rmb,
         ""},
    };
    StartXiaoMi();
    for (Route route : {Route::Native, Route::Lua}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((route == Route::Native ? "native " : "Lua ") + c.key + " = \"" + c.value + "\"");
            Forget();
            PayBy(route, PayFields(c.changes));
            EXPECT_THAT(Urls(), IsEmpty());
            EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
            EXPECT_THAT(DiagnosticTexts(), ElementsAre(std::string("pay refused (") + c.reason + "): \"" + c.key +
                                                       "\" = \"" + c.value + "\""));
            EXPECT_THAT(m_bridge.Lines(), ElementsAre(Refused(c.reason, c.key, c.value)));
        }
    }
}

TEST_F(PayRefusal, WellFormedPaysOnEitherSideOfEachBoundPayAsBefore)
{
    const struct {
        Changes changes;
        const char* cash;  // in the order, and XiaoMi's whole-RMB argument
        const char* money;
        const char* itemnum;
    } cases[] = {
        {{{"iap_product_price_rmb", "1"}}, "1", "65", "2"},
        {{{"iap_product_price_rmb", "1.5"}}, "1", "65", "2"},
        {{{"iap_product_price_rmb", "+6"}}, "6", "65", "2"},
        {{{"iap_product_price_rmb", "06.90"}}, "6", "65", "2"},
        {{{"iap_product_price_rmb", "2147483520"}}, "2147483520", "65", "2"},
        {{{"iap_product_price_yuanbao", "1"}}, "6", "1", "2"},
        {{{"iap_product_quantity", "1"}}, "6", "65", "1"},
        {{{"iap_product_quantity", "2147483647"}}, "6", "65", "2147483647"},
        {{{"iap_product_name", ""}}, "6", "65", "2"},
    };
    StartXiaoMi();
    for (Route route : {Route::Native, Route::Lua}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(route == Route::Native ? "native " : "Lua ") + c.changes[0].first + " = " +
                         *c.changes[0].second);
            Forget();
            const std::map<std::string, std::string> fields = PayFields(c.changes);
            PayBy(route, fields);
            ASSERT_EQ(Urls().size(), 1u);
            EXPECT_NE(Urls()[0].find(std::string("&cash=") + c.cash + "&money=" + c.money +
                                     "&item=gem&itemnum=" + c.itemnum + "&"),
                      std::string::npos)
                << Urls()[0];
            EXPECT_THAT(
                JavaRecorder::Calls(),
                ElementsAre(JavaCall{kXiaoMiMediator,
                                     "SendPayForProductMessageToHandler",
                                     {"gem", fields.at("iap_product_name"), "s-9", "r-9", "rn-9", c.cash, "ord-1"}}));
            EXPECT_THAT(DiagnosticTexts(), IsEmpty());
            EXPECT_THAT(m_bridge.Lines(), IsEmpty());
        }
    }
}

TEST_F(PayRefusal, AWellFormedPayKeepsItsLogLinesInOrder)
{
    StartXiaoMi();
    Pay("6");
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_pay", "do pay.......1", "do pay.......2",
                            "PayForProduct......", "PayForProduct... ", "xmwan start query name : ",
                            "QueryProductOrder = ord-1", "strProductID>>>>>>>>>gem", "strProductName>>>>>>>Gems",
                            "strOrderSerial>>>>>>>>ord-1", "before cpp call java", "end of PayForProduct =========="));
}

TEST_F(PayRefusal, WithoutAPaymentPluginThePayIsRefused)
{
    Boot("android_sharesdk");
    InitPlugin("android_sharesdk");
    Forget();
    Pay("6");
    EXPECT_THAT(DiagnosticTexts(), ElementsAre("pay refused (no_payment_plugin)"));
    EXPECT_THAT(m_bridge.Lines(), ElementsAre(Refused("no_payment_plugin", "", "")));
    EXPECT_THAT(Urls(), IsEmpty());
}

TEST_F(PayRefusal, BeforeInitProxyAPayAndInitPluginsGetOneLineEach)
{
    QRVProxyUtil::DestroyProxy();
    Forget();
    Pay("6");
    InitPlugin(kXiaoMi);
    EXPECT_THAT(DiagnosticTexts(), ElementsAre("pay refused: \"event_pay\" before InitProxy",
                                               "InitPlugins before InitProxy: \"zol_android_xiaomi\" not initialised"));
    EXPECT_THAT(Urls(), IsEmpty());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

// XiaoMi's mediator, with a pay signature it does not have: a channel whose
// app carries an older mediator, or one the shrinker changed.
const QRVProxy::ChannelFacts kStalePayFacts = {
    "CQRVProxyPluginStalePay",
    QRVProxy::ChannelKind::A,
    kXiaoMiMediator,
    {"SendInitMessageToHandler", "(Ljava/lang/String;Ljava/lang/String;I)V", {}},
    {"(Ljava/lang/String;ILjava/lang/String;)V", {}},
    QRVProxy::ChannelQuirks()};

class StalePayPlugin : public QRVProxy::CQRVProxyChannelPlugin<QRVProxy::ChannelIAP> {
public:
    StalePayPlugin() : CQRVProxyChannelPlugin(kStalePayFacts) {}

protected:
    QRVProxy::IQRVProxyChannelPlatformDelegate* CreateDelegate() override
    {
        return QRVProxy::NewDelegate<QRVProxy::CQRVProxyChannelDelegate>(
            static_cast<QRVProxy::CQRVProxyPlugin*>(this), [] { return QRVProxy::ScopedGlobalRef(); }, kStalePayFacts);
    }
};

TEST_F(PayRefusal, APayMethodJavaLacksIsRefusedBeforeTheOrder)
{
    StartXiaoMi();
    auto* stale = Register<StalePayPlugin>("stale_pay");
    stale->Init(QRVProxyParams());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Forget();
        Pay("6");
        EXPECT_THAT(Urls(), IsEmpty());
        EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
        const std::string member = std::string(kXiaoMiMediator) + ".SendPayForProductMessageToHandler";
        const std::string signature = "(Ljava/lang/String;ILjava/lang/String;)V";
        EXPECT_THAT(m_bridge.Lines(), ElementsAre(Refused("pay_method_missing", member, signature)));
        // The refusal every time; what the class has instead, the first time only.
        std::vector<std::string> lines = DiagnosticTexts();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "pay refused (pay_method_missing): \"" + member + "\" = \"" + signature + "\"");
        EXPECT_EQ(lines.size(), round == 0 ? 2u : 1u);
    }
}

}  // namespace
