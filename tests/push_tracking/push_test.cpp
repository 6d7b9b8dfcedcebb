// The push plugins: their factory rows, SDK initialisation, the JPush
// configuration and XG registration the bridge triggers, and the
// registration of a new device token with the game's push service.
#include <gmock/gmock.h>

#include <algorithm>

#include "PushTrackingRig.h"
#include "platforms/CQRVProxyPluginAdTracking.h"
#include "platforms/CQRVProxyPluginJPush.h"
#include "platforms/CQRVProxyPluginXGPush.h"

using QRVProxy::CQRVProxyPluginJPush;
using QRVProxy::CQRVProxyPluginXGPush;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::LogTexts;
using qrvtest::PluginCalls;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const char* const kJPush = "sdk/proxy/android_jpush/QRVProxyJPushMediator";
const char* const kXGPush = "sdk/proxy/android_xgpush/QRVProxyXGPushMediator";

// Records with its game-login-finish how many Java calls were made before it.
class GameAccount : public qrvtest::FullPlugin {
public:
    // The count is taken at the moment of the call, so "OnGameLoginFinish(0)" means that the
    // account was told before any Java call was made. This holds only if the test clears the
    // recorder just before it raises the event.
    void OnGameLoginFinish() override { Record("OnGameLoginFinish", std::to_string(JavaRecorder::Calls().size())); }
};

// Picks the wanted lines out of the log, so that whatever else a start logs does not matter. The
// result follows the order of the log, not of the argument, and keeps repeats: a line logged twice
// is returned twice.
std::vector<std::string> LinesAmong(const std::vector<std::string>& wanted)
{
    std::vector<std::string> found;
    for (const std::string& line : LogTexts())
        if (std::find(wanted.begin(), wanted.end(), line) != wanted.end())
            found.push_back(line);
    return found;
}

// The map for "event_set_extend": extend_name selects the plugin that is meant, and jpush_config
// is the text for it.
QRVProxyParams Extend(const std::string& name, const std::string& config)
{
    QRVProxyParams params;
    params.AddParam("extend_name", name);
    params.AddParam("jpush_config", config);
    return params;
}

class Push : public qrvtest::PushTrackingRig {
protected:
    // Initialises the plugin under the id and returns it as the given type, or null if another
    // type is found there. Start must have run with the id in its plugin list.
    template <typename Plugin>
    Plugin* Started(const std::string& id)
    {
        InitPlugin(id);
        return dynamic_cast<Plugin*>(Manager()->GetPlugin(id));
    }
};

TEST_F(Push, TheFactoryCreatesThePushAndTrackingPlugins)
{
    const struct {
        const char* id;
        // Lambdas without captures convert to this plain function pointer, which lets each row
        // name the class it expects. A null plugin makes the cast yield null, so the row fails
        // without a crash.
        bool (*isExpected)(QRVProxy::IQRVProxyPluginProtocol*);
    } cases[] = {
        {"android_jpush", [](auto* p) { return dynamic_cast<CQRVProxyPluginJPush*>(p) != nullptr; }},
        {"android_xgpush", [](auto* p) { return dynamic_cast<CQRVProxyPluginXGPush*>(p) != nullptr; }},
        {"ios_xgpush", [](auto* p) { return dynamic_cast<CQRVProxyPluginXGPush*>(p) != nullptr; }},
        {"ios_adtracking",
         [](auto* p) { return dynamic_cast<QRVProxy::CQRVProxyPluginAdTracking*>(p) != nullptr; }},
    };
    for (const auto& c : cases) {
        QRVProxy::IQRVProxyPluginProtocol* plugin = Manager()->CreatePlugin(c.id);
        EXPECT_TRUE(c.isExpected(plugin)) << c.id;
        auto* base = dynamic_cast<QRVProxy::CQRVProxyPlugin*>(plugin);
        ASSERT_NE(base, nullptr) << c.id;
        EXPECT_FALSE(base->IsSelfUpdate()) << c.id;
        // Creating a plugin also registers it: the manager returns the same object under its id,
        // although no proxy was started with a plugin list.
        EXPECT_EQ(Manager()->GetPlugin(c.id), base) << c.id;
    }
    // Creation alone does not touch Java; the mediators are made only when a plugin is
    // initialised.
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(Push, JPushInitialisesItsSdkOnceButLogsEveryInit)
{
    Start("android_jpush");
    auto* jpush = Started<CQRVProxyPluginJPush>("android_jpush");
    ASSERT_NE(jpush, nullptr);
    // The mediator must exist before the init message is sent through it, so the order of these
    // two calls is part of the check.
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kJPush, "<init>", {}}, JavaCall{kJPush, "SendInitMessageToHandler", {}}));
    EXPECT_THAT(LinesAmong({"CQRVProxyPluginJPush::init", "JPush Init"}),
                ElementsAre("CQRVProxyPluginJPush::init", "JPush Init"));

    JavaRecorder::Clear();
    qrvtest::ClearLog();
    // The repeated Init still logs its entry line but skips the SDK, so "JPush Init" and both Java
    // calls are absent.
    jpush->Init(QRVProxyParams());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    EXPECT_THAT(LogTexts(), ElementsAre("CQRVProxyPluginJPush::init"));
}

TEST_F(Push, TheJPushExtendEventHandsEveryConfigurationToJavaAndNotToTheAccount)
{
    Start("android_jpush");
    ASSERT_NE(Started<CQRVProxyPluginJPush>("android_jpush"), nullptr);
    // The account is there to catch an extend event that is not taken by the JPush plugin.
    Register<GameAccount>("acct");
    JavaRecorder::Clear();
    qrvtest::ClearLog();

    QRVProxyUtil::OnGameToProxyEvent("event_set_extend", Extend("android_jpush", R"({"tags":["a b"]})"));
    // An empty configuration is handed over like any other and not skipped.
    QRVProxyUtil::OnGameToProxyEvent("event_set_extend", Extend("android_jpush", ""));
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kJPush, "SendSetConfigMessageToHandler", {R"({"tags":["a b"]})"}},
                            JavaCall{kJPush, "SendSetConfigMessageToHandler", {""}}));
    EXPECT_THAT(LinesAmong({"JPush SetConfig"}), ElementsAre("JPush SetConfig", "JPush SetConfig"));
    EXPECT_THAT(PluginCalls(), IsEmpty());

    JavaRecorder::Clear();
    // The name is compared as a whole: "android_jpushx" begins with the plugin's id but is not it,
    // so the event goes to the account instead of Java.
    QRVProxyUtil::OnGameToProxyEvent("event_set_extend", Extend("android_jpushx", "cfg"));
    EXPECT_THAT(PluginCalls(), ElementsAre("acct.SetExtendParams()"));
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(Push, TheJPushExtendEventReachesNothingWithoutAnInitialisedJPushPlugin)
{
    // Tries three ways of having no usable JPush plugin: none under the id, one of another type
    // under the id, and a real one that was never initialised. In the first two the account is not
    // called either, because the name in the event is still JPush's.
    Start("");
    Register<GameAccount>("acct");
    QRVProxyUtil::OnGameToProxyEvent("event_set_extend", Extend("android_jpush", "cfg"));
    Register<qrvtest::BarePlugin>("android_jpush");
    QRVProxyUtil::OnGameToProxyEvent("event_set_extend", Extend("android_jpush", "cfg"));

    CQRVProxyPluginJPush uninitialised;
    uninitialised.SetConfig("cfg");
    EXPECT_THAT(PluginCalls(), IsEmpty());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    EXPECT_FALSE(qrvtest::LogHas("JPush SetConfig"));
}

TEST_F(Push, XGPushMakesItsMediatorAndLogsOnlyItsFirstInit)
{
    Start("android_xgpush");
    auto* xg = Started<CQRVProxyPluginXGPush>("android_xgpush");
    ASSERT_NE(xg, nullptr);
    // Unlike JPush, this plugin sends no init message; building the mediator is all that reaches
    // Java.
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kXGPush, "<init>", {}}));
    EXPECT_THAT(LinesAmong({"CQRVProxyPluginXGPush::init", "XGPush Init"}),
                ElementsAre("CQRVProxyPluginXGPush::init", "XGPush Init"));

    qrvtest::ClearLog();
    xg->Init(QRVProxyParams());
    // The whole log must be empty: a repeated Init does not even log its entry line, which the
    // JPush plugin does.
    EXPECT_THAT(LogTexts(), IsEmpty());
    // The recorder was not cleared, so the single "<init>" is the one from the first Init.
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kXGPush, "<init>", {}}));
}

TEST_F(Push, GameLoginFinishRegistersEveryXGPluginAfterTheAccountWithTheCurrentAlias)
{
    const struct {
        const char* passport;
        const char* alias;
    } cases[] = {{"pass-1", "opr-9_pass-1"}, {"", "opr-9_"}};
    for (const auto& c : cases) {
        // Each case gets a proxy of its own, so no plugin or account is left over from the case
        // before.
        Fresh();
        Start("android_xgpush,ios_xgpush");
        InitPlugin("android_xgpush");
        InitPlugin("ios_xgpush");
        Register<GameAccount>("acct");
        // Both parts of the alias are set after the plugins were initialised, so it must be put
        // together when the event arrives. It is the operator id, "_" and the passport: "opr-9"
        // and "pass-1" give "opr-9_pass-1", and an empty passport leaves "opr-9_".
        QRVProxyUtil::SetOprID("opr-9");
        QRVProxyUtil::SetPassport(c.passport);
        // Drops the calls of the two initialisations; otherwise the account would record a count
        // above 0.
        JavaRecorder::Clear();

        QRVProxyUtil::OnGameToProxyEvent("event_game_login_finish", QRVProxyParams());
        EXPECT_THAT(PluginCalls(), ElementsAre("acct.OnGameLoginFinish(0)"));
        const JavaCall registration{kXGPush, "RegisterXGPush", {c.alias}};
        // Both ids are served by the same class and mediator, so the two plugins make two
        // identical calls.
        EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(registration, registration)) << c.passport;
        JavaRecorder::Clear();
    }
}

TEST_F(Push, GameLoginFinishRegistersNothingWithoutAnAccountOrAnInitialisedXGPlugin)
{
    // An initialised XG plugin alone is not enough: with no account registered, the event causes
    // no registration.
    Start("android_xgpush");
    InitPlugin("android_xgpush");
    JavaRecorder::Clear();
    QRVProxyUtil::OnGameToProxyEvent("event_game_login_finish", QRVProxyParams());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());

    Fresh();
    Start("android_xgpush");
    // Registered but not initialised, so it has no delegate to register through. The plugin under
    // "ios_xgpush" is of another type and has to be passed over as well.
    CQRVProxyPluginXGPush* xg = Register<CQRVProxyPluginXGPush>("android_xgpush");
    Register<qrvtest::BarePlugin>("ios_xgpush");
    Register<GameAccount>("acct");
    QRVProxyUtil::OnGameToProxyEvent("event_game_login_finish", QRVProxyParams());
    EXPECT_EQ(xg->m_pDelegate, nullptr);
    // The account is still told of the login, even though no XG plugin can act on it.
    EXPECT_THAT(PluginCalls(), ElementsAre("acct.OnGameLoginFinish(0)"));
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(Push, ANewTokenIsStoredThenRegisteredOnce)
{
    const std::string first = "tok-AAA";
    const std::string second = "tok-BBB";
    qrvtest::RegisterSecret(first);
    qrvtest::RegisterSecret(second);
    Start("");
    // Built directly and never initialised: handling a token needs the started proxy, which
    // supplies the address and the mac, but no mediator.
    CQRVProxyPluginXGPush xg;
    xg.OnXGRegisterFinish(first);
    // The same token again must add neither a write nor a request; the list below has one pair for
    // each distinct token.
    xg.OnXGRegisterFinish(first);
    EXPECT_EQ(xg.m_strDeviceToken, first);
    xg.OnXGRegisterFinish(second);
    EXPECT_EQ(xg.m_strDeviceToken, second);
    // The write comes before the request for each token. The URL is made of the push address, the
    // app name and service path given at boot, and then the token and mac as parameters.
    EXPECT_THAT(HostSteps(),
                ElementsAre("write XG_TOKEN=tok-AAA",
                            "async XG_CONN_NAME http://push.example:81/rest/app-p/svc-s/register.do?"
                            "deviceToken=tok-AAA&mac=mac-1",
                            "write XG_TOKEN=tok-BBB",
                            "async XG_CONN_NAME http://push.example:81/rest/app-p/svc-s/register.do?"
                            "deviceToken=tok-BBB&mac=mac-1"));
}

TEST_F(Push, ATokenStoredBeforeARestartIsNotRegisteredAgain)
{
    const std::string token = "tok-CCC";
    qrvtest::RegisterSecret(token);
    // Put in the store before the proxy starts, as an earlier run would have left it.
    Store()["XG_TOKEN"] = token;
    Start("");
    CQRVProxyPluginXGPush xg;
    xg.OnXGRegisterFinish(token);
    // The plugin still takes the token into its own field, although it neither writes it nor
    // registers it again.
    EXPECT_EQ(xg.m_strDeviceToken, token);
    EXPECT_THAT(HostSteps(), IsEmpty());
}

TEST_F(Push, TokenAndMacCannotAddParametersToTheRegistration)
{
    // Sent as it is, this token would add a second mac parameter, and its "#" would cut off the
    // rest of the query. The mac below tries the same with deviceToken.
    const std::string token = "t&mac=evil#x y";
    qrvtest::RegisterSecret(token);
    Start("", "http://push.example:81", "aa:bb&deviceToken=z");
    CQRVProxyPluginXGPush xg;
    xg.OnXGRegisterFinish(token);
    // The store keeps the token unchanged and only the URL is encoded: "&" becomes %26, "=" %3D,
    // "#" %23, ":" %3A and a space "+".
    EXPECT_THAT(HostSteps(),
                ElementsAre("write XG_TOKEN=t&mac=evil#x y",
                            "async XG_CONN_NAME http://push.example:81/rest/app-p/svc-s/register.do?"
                            "deviceToken=t%26mac%3Devil%23x+y&mac=aa%3Abb%26deviceToken%3Dz"));
}

TEST_F(Push, APushAddressWithoutSchemeIsReachedOverHttp)
{
    const struct {
        const char* address;
        const char* url;
    } cases[] = {
        {"push.example:81", "http://push.example:81/rest/app-p/svc-s/register.do?deviceToken=tok-D&mac=mac-1"},
        {"https://push.example", "https://push.example/rest/app-p/svc-s/register.do?deviceToken=tok-D&mac=mac-1"},
    };
    qrvtest::RegisterSecret("tok-D");
    for (const auto& c : cases) {
        Fresh();
        HostSteps().clear();
        // The store must be empty for each case: a "tok-D" still in it would count as registered,
        // and no request would follow.
        Store().clear();
        Start("", c.address);
        CQRVProxyPluginXGPush xg;
        xg.OnXGRegisterFinish("tok-D");
        EXPECT_THAT(HostSteps(), ElementsAre("write XG_TOKEN=tok-D", std::string("async XG_CONN_NAME ") + c.url));
    }
}

TEST_F(Push, WithoutAHostTransferTheTokenIsStillStored)
{
    const std::string token = "tok-DDD";
    qrvtest::RegisterSecret(token);
    // The last argument leaves the host without an asynchronous transfer, so the request must be
    // dropped without disturbing the write.
    Start("", "http://push.example:81", "mac-1", false);
    CQRVProxyPluginXGPush xg;
    xg.OnXGRegisterFinish(token);
    EXPECT_THAT(HostSteps(), ElementsAre("write XG_TOKEN=tok-DDD"));
}

}  // namespace
