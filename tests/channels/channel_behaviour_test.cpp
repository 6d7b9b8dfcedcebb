// Channel plugin behaviour beyond the table: orders that fail, prices at the
// edges, two-phase payments, share results, paying flags, throwing mediators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelRig.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyPluginProtocols.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/JvmFixture.h"

using QRVProxy::CQRVProxyPluginManager;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::ChannelMember;
using qrvtest::ChannelMemberNamed;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::Jvm;

namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

// Runs single members through cases the table cannot express. Mediator calls and transfer URLs are
// recorded in static lists, so each test clears what earlier steps left before it compares.
class ChannelBehaviour : public qrvtest::ChannelRig {
protected:
    // Starts the member under its first id and forgets what Init recorded.
    const ChannelMember& StartMember(const std::string& name)
    {
        const ChannelMember& m = ChannelMemberNamed(name);
        Start(m, m.ids.front());
        JavaRecorder::Clear();
        Urls().clear();
        return m;
    }

    // Takes the values from the caller, so a test can override a price or serial and still use the
    // member's own pay row.
    static std::vector<JavaCall> PayCall(const ChannelMember& m, const qrvtest::ChannelValues& values)
    {
        return Expected(m, {m.pay}, values);
    }

    static CQRVProxyPluginManager* Manager() { return CQRVProxyPluginManager::Instance(); }

    // What the Java side calls when its SDK wants the order of a pending payment.
    static void JavaAsksForTheOrder()
    {
        JNIEnv* env = Jvm::Env();
        jclass natives = Jvm::FindClass("base/proxy/QRVProxyJniMethod");
        // An ASSERT in a helper returns from the helper only; the calling test goes on and fails
        // later on the missing calls.
        ASSERT_NE(natives, nullptr);
        jmethodID method = env->GetStaticMethodID(natives, "nativePayOrderCallBack", "()V");
        ASSERT_NE(method, nullptr);
        env->CallStaticVoidMethod(natives, method);
        env->DeleteLocalRef(natives);
        // A native method the JVM cannot bind throws when it is called. The exception is reported
        // and cleared here because most JNI functions must not be called while one is pending.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            ADD_FAILURE() << "nativePayOrderCallBack threw (not exported by the library?)";
        }
    }
};

TEST_F(ChannelBehaviour, FailedOrderStopsThePayment)
{
    // In turn: a failed code with an order present, a good code with an empty order, an empty
    // reply, and text that is not JSON. Each must end after the one request, with neither a
    // mediator call nor a game event.
    const std::vector<std::string> replies = {
        R"({"code":"1","obj":"ord-1","msg":"no"})",
        R"({"code":"0","obj":"","msg":"none"})",
        "",
        "not json",
    };
    for (const char* name : {"XiaoMi", "4399", "Egame2", "UC", "Lenovo", "DuoKoo"}) {
        // Started once for all four replies, so each later reply also shows that the failed
        // payment before it does not block a new order request.
        StartMember(name);
        for (const std::string& reply : replies) {
            SCOPED_TRACE(std::string(name) + " " + reply);
            Reply() = reply;
            Urls().clear();
            m_bridge.m_vecEvents.clear();
            Pay();
            EXPECT_EQ(Urls().size(), 1u);
            // The recorder is not cleared between replies, so this covers every payment made so
            // far for the member.
            EXPECT_TRUE(JavaRecorder::Calls().empty());
            EXPECT_TRUE(m_bridge.m_vecEvents.empty());
        }
    }
}

// These two build their serial from more than "obj"; a failed code still stops them.
TEST_F(ChannelBehaviour, FailedOrderCodeStopsSerialsBuiltFromExt)
{
    for (const char* name : {"Vivo", "Gionee"}) {
        SCOPED_TRACE(name);
        StartMember(name);
        Reply() = R"({"code":"1","obj":"","ext":{"accessKey":"a","orderNumber":"o","price":"p","submit_time":"t"}})";
        Pay();
        EXPECT_EQ(Urls().size(), 1u);
        EXPECT_TRUE(JavaRecorder::Calls().empty());
    }
}

TEST_F(ChannelBehaviour, IntPricesTruncateTowardZero)
{
    struct Case {
        const char* priceRmb;
        const char* intPrice;
    };
    for (const Case& c : {Case{"6.99", "6"}, Case{"-0.5", "0"}, Case{"-1.5", "-1"}}) {
        for (const char* name : {"XiaoMi", "Lenovo", "Oppo", "4399", "Baidu"}) {
            SCOPED_TRACE(std::string(name) + " " + c.priceRmb);
            const ChannelMember& m = StartMember(name);
            qrvtest::ChannelValues values = Values(m);
            values.named["PriceRmb"] = c.priceRmb;
            values.named["IntPriceRmb"] = c.intPrice;
            PayPlugin(std::stof(c.priceRmb));
            EXPECT_EQ(JavaRecorder::Calls(), PayCall(m, values));
            ASSERT_EQ(Urls().size(), 1u);
            EXPECT_NE(Urls()[0].find(std::string("&cash=") + c.intPrice + "&"), std::string::npos) << Urls()[0];
        }
    }
}

TEST_F(ChannelBehaviour, OfflineEgame2PaysWithoutAnOrder)
{
    const ChannelMember& m = StartMember("Egame2");
    // Set after Init has run, so the payment itself must take notice of the flag.
    QRVProxyUtil::s_IsOfflineGame = true;
    qrvtest::ChannelValues values = Values(m);
    // No order is made, so the serial argument is expected to be the text "0".
    values.named["OrderSerial"] = "0";
    Pay();
    EXPECT_EQ(JavaRecorder::Calls(), PayCall(m, values));
    EXPECT_TRUE(Urls().empty());
}

TEST_F(ChannelBehaviour, OfflineFlagLeavesOtherChannelsOrdering)
{
    const ChannelMember& m = StartMember("4399");
    QRVProxyUtil::s_IsOfflineGame = true;
    Pay();
    EXPECT_EQ(JavaRecorder::Calls(), PayCall(m, Values(m)));
    // The flag is set here too, yet the request and the serial in the pay call stay those of an
    // ordinary payment.
    EXPECT_EQ(Urls(), std::vector<std::string>{ExpectedOrderUrl(m, m.ids.front())});
}

TEST_F(ChannelBehaviour, JoloPlayOrdersWhenJavaAsksWithTheLatestPayment)
{
    const ChannelMember& m = StartMember("JoloPlay");
    // Two payments are pending when Java asks. The URL below must carry cash=6 from the second,
    // whose price is 6.5, and not the 3 of the first.
    Pay("3");
    Pay();
    // Paying alone sends no order request on this channel; the request waits for the native
    // callback.
    EXPECT_TRUE(Urls().empty());
    JavaRecorder::Clear();
    // What GetOrder returns travels as the ext value of the order URL, so Java has to be asked
    // before the request is made.
    JavaRecorder::SetReturn(m.mediator, "GetOrder", "jolo-ext");

    JavaAsksForTheOrder();
    const std::vector<JavaCall> expected = {
        {m.mediator, "GetOrder", {}},
        {m.mediator, "PayForProductTwo", {"ord-1#sg-1"}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
    EXPECT_EQ(Urls(), std::vector<std::string>{
                          "http://srv/app/svc/createOrder.do?pSID=s-9&roleid=r-9&rolename=rn-9&passport=pp-9"
                          "&channel=zol_android_joloplay&cash=6&money=65&item=gem&itemnum=2&device=d&mac=m"
                          "&model=x&ext=jolo-ext"});
}

TEST_F(ChannelBehaviour, JoloPlayWithoutOrderMakesNoSecondCall)
{
    const ChannelMember& m = StartMember("JoloPlay");
    Pay();
    JavaRecorder::Clear();
    // The reply does hold an order, so only its code can be what holds back PayForProductTwo.
    // GetOrder is still called because it comes before the request.
    Reply() = R"({"code":"1","obj":"ord-1"})";
    JavaAsksForTheOrder();
    EXPECT_EQ(JavaRecorder::Calls(), (std::vector<JavaCall>{{m.mediator, "GetOrder", {}}}));
}

TEST_F(ChannelBehaviour, TxOrdersWhenJavaAsksWithTheLatestPayment)
{
    const ChannelMember& m = StartMember("Tx");
    Pay("3");
    // Every field differs from the first payment, so the URL shows that the whole payment was
    // replaced and not just its price.
    Send("event_pay", qrvtest::PayParams("12", "120", "Gold", "gold", "4"));
    EXPECT_TRUE(Urls().empty());
    JavaRecorder::Clear();
    // The JSON is percent-encoded when it becomes the ext value: {"pf":"qq"} turns into
    // %7B%22pf%22%3A%22qq%22%7D.
    JavaRecorder::SetReturn(m.mediator, "GetPayInfoJsonStr", R"({"pf":"qq"})");
    // Whatever the code, this channel's serial is the reply's "msg".
    Reply() = R"({"code":"5","obj":"ord-1","msg":"tx-msg"})";

    JavaAsksForTheOrder();
    const std::vector<JavaCall> expected = {
        {m.mediator, "GetPayInfoJsonStr", {}},
        {m.mediator, "ShowMsg", {"tx-msg"}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
    EXPECT_EQ(Urls(), std::vector<std::string>{
                          "http://srv/app/svc/createOrder.do?pSID=s-9&roleid=r-9&rolename=rn-9&passport=pp-9"
                          "&channel=zol_android_tx&cash=12&money=120&item=gold&itemnum=4&device=d&mac=m"
                          "&model=x&ext=%7B%22pf%22%3A%22qq%22%7D"});
}

TEST_F(ChannelBehaviour, TxShowsAnEmptySerialToo)
{
    const ChannelMember& m = StartMember("Tx");
    Pay();
    JavaRecorder::Clear();
    // An empty reply leaves no "msg", and ShowMsg is still called, with empty text. JoloPlay
    // differs: a failed order there ends without its second call.
    Reply() = "";
    JavaAsksForTheOrder();
    const std::vector<JavaCall> expected = {
        {m.mediator, "GetPayInfoJsonStr", {}},
        {m.mediator, "ShowMsg", {""}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
}

TEST_F(ChannelBehaviour, ShareResultsReachTheGame)
{
    struct Case {
        const char* member;
        const char* reported;
    };
    // Three members pass the result on as given, while Txwy reports the fixed text "txwy_ios"
    // whatever it receives.
    for (const Case& c :
         {Case{"58play", "shared-1"}, Case{"lehihi", "shared-1"}, Case{"Tx", "shared-1"}, Case{"Txwy", "txwy_ios"}}) {
        SCOPED_TRACE(c.member);
        StartMember(c.member);
        m_bridge.m_vecEvents.clear();
        ASSERT_NE(Manager()->m_pBlogPlugin, nullptr);
        Manager()->m_pBlogPlugin->OnShareResult("shared-1");
        EXPECT_EQ(m_bridge.m_vecEvents, (Events{{"event_blog_result", c.reported}}));
        // The result goes to the game only and is not sent back to the mediator.
        EXPECT_TRUE(JavaRecorder::Calls().empty());
    }
}

TEST_F(ChannelBehaviour, ShareOf58playAndLehihi)
{
    const ChannelMember& play = StartMember("58play");
    QRVProxyParams params;
    // Passed along to show that the title is not among the three arguments the mediator receives.
    params.AddParam("share_title", "title-1");
    Manager()->m_pBlogPlugin->Share("content-1", "image-1", "url-1", params);
    EXPECT_EQ(JavaRecorder::Calls(),
              (std::vector<JavaCall>{{play.mediator, "SendShareMessageToHandler", {"content-1", "image-1", "url-1"}}}));

    StartMember("lehihi");
    Manager()->m_pBlogPlugin->Share("content-1", "image-1", "url-1", params);
    // This member has a share plugin, as the previous test needs, but sharing through it makes no
    // Java call.
    EXPECT_TRUE(JavaRecorder::Calls().empty());
}

TEST_F(ChannelBehaviour, GioneeMarksItsTokenUsedWhenTheGameLoginStarts)
{
    const ChannelMember& m = StartMember("Gionee");
    // With the account reported as logged in, the event goes on to the game login request instead
    // of asking the mediator to show its login.
    JavaRecorder::SetReturn(m.mediator, "IsLogin", true);
    Reply() = "welcome";
    QRVProxyParams login;
    login.AddParam("server_id", "s-9");
    Send("event_login", login);
    const std::vector<JavaCall> expected = {
        {m.mediator, "IsLogin", {}},
        {m.mediator, "SetTokenUsed", {}},
    };
    // SetTokenUsed must follow the IsLogin check, and the full list also proves that no login
    // message was sent.
    EXPECT_EQ(JavaRecorder::Calls(), expected);
    ASSERT_EQ(Urls().size(), 1u);
    EXPECT_NE(Urls()[0].find("login.do"), std::string::npos);
}

TEST_F(ChannelBehaviour, KindAKeepsThePayingFlagKindBAsksJava)
{
    StartMember("XiaoMi");
    QRVProxy::IQRVProxyIAPPluginProtocol* iap = Manager()->m_pIAPPlugin;
    ASSERT_NE(iap, nullptr);
    EXPECT_FALSE(iap->GetIsPaying());
    // Kind A holds the flag on the native side: it reads back as set, and neither it nor
    // FinishTransaction reaches the mediator.
    iap->SetIsPaying(true);
    EXPECT_TRUE(iap->GetIsPaying());
    iap->FinishTransaction("t-1");
    EXPECT_TRUE(JavaRecorder::Calls().empty());

    const ChannelMember& b = StartMember("4399");
    // Fetched again because StartMember has started a fresh proxy for another channel, and the
    // earlier pointer belongs to the previous one.
    iap = Manager()->m_pIAPPlugin;
    // Kind B reads the flag from Java, so the true below comes from this prepared answer and not
    // from the SetIsPaying call.
    JavaRecorder::SetReturn(b.mediator, "GetIsPaying", true);
    iap->SetIsPaying(true);
    EXPECT_TRUE(iap->GetIsPaying());
    iap->FinishTransaction("t-1");
    const std::vector<JavaCall> expected = {
        {b.mediator, "SetIsPaying", {"true"}},
        {b.mediator, "GetIsPaying", {}},
        {b.mediator, "FinishTransaction", {"t-1"}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
}

TEST_F(ChannelBehaviour, KindBForwardsDebugModeAndOrientation)
{
    const ChannelMember& m = StartMember("Vivo");
    QRVProxy::IQRVProxyPluginProtocol* plugin = Manager()->GetPlugin(m.ids.front());
    ASSERT_NE(plugin, nullptr);
    // GetDebugMode is answered by the mediator, so its result has to be prepared here; setting the
    // mode to true would not provide it.
    JavaRecorder::SetReturn(m.mediator, "GetDebugMode", true);
    plugin->SetDebugMode(true);
    EXPECT_TRUE(plugin->GetDebugMode());
    // The enum value crosses to Java as a number, recorded as "0".
    plugin->SetDeviceOrientation(QRVProxy::kDeviceOrientationFirst);
    const std::vector<JavaCall> expected = {
        {m.mediator, "SetDebugMode", {"true"}},
        {m.mediator, "GetDebugMode", {}},
        {m.mediator, "SetDeviceOrientation", {"0"}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
}

TEST_F(ChannelBehaviour, ThrowingMediatorLeavesNoPendingException)
{
    JNIEnv* env = Jvm::Env();
    for (const char* name : {"XiaoMi", "4399", "Baidu"}) {
        SCOPED_TRACE(name);
        const ChannelMember& m = StartMember(name);
        // Both paths used below are made to throw: the payment message, and the login check that
        // event_login makes first.
        JavaRecorder::SetThrows(m.mediator, "SendPayForProductMessageToHandler");
        JavaRecorder::SetThrows(m.mediator, "IsLogin");
        Pay();
        QRVProxyParams login;
        login.AddParam("server_id", "s-9");
        Send("event_login", login);
        EXPECT_FALSE(env->ExceptionCheck());
        // Clears whatever a failed expectation left pending, so that it cannot disturb the JNI
        // calls that follow or the next member.
        env->ExceptionClear();

        // The next calls go through as usual.
        JavaRecorder::Clear();
        Pay();
        // A second, different call after the payment shows that later mediator calls still go
        // through in order.
        Send("event_logout");
        std::vector<JavaCall> expected = PayCall(m, Values(m));
        expected.push_back({m.mediator, "SendLogoutMessageToHandler", {}});
        EXPECT_EQ(JavaRecorder::Calls(), expected);
    }
}

TEST_F(ChannelBehaviour, ThrowingInitLeavesThePluginUsable)
{
    JNIEnv* env = Jvm::Env();
    const ChannelMember& m = ChannelMemberNamed("4399");
    // Boot and InitPlugins are used in place of Start because the throw has to be set up after the
    // proxy is fresh and before Init runs.
    Boot(m.ids.front());
    JavaRecorder::SetThrows(m.mediator, "SendInitMessageToHandler");
    QRVProxyUtil::InitPlugins(InitParams(m, m.ids.front()));
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    // Kind B sends its orientation after the Init call, so finding it once proves that Init
    // carried on past the exception.
    EXPECT_EQ(JavaRecorder::CallsTo(m.mediator, "SetDeviceOrientation").size(), 1u);

    JavaRecorder::Clear();
    Send("event_logout");
    EXPECT_EQ(JavaRecorder::Calls(), (std::vector<JavaCall>{{m.mediator, "SendLogoutMessageToHandler", {}}}));
}

}  // namespace
