// The maker's platform plugin against its recording mediator: the keys Init
// hands over, both order schemes, wish orders, the pay view's values and the
// plain forwarding operations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HVRig.h"
#include "platforms/CQRVProxyHVPlatformDelegate.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"

namespace qrvtest {
namespace {

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks the HV plugin through direct calls, game events and natives called from the Java side,
// against the recorded mediator calls, the order URLs, the log and the platform's process-wide
// values. The platform flag given at the start decides where an order serial comes from: flag 3
// takes it from the product name, the other flags tried ask the order server. The last serial
// stays in QRVProxy::strOrderSerial, so one payment can change what a later payment or wish order
// sends. Cases that start the plugin more than once therefore call Reset in between.
const char* const kWishSignature = "(Ljava/lang/String;FFILjava/lang/String;)V";

class HVPlugin : public HVRig {
protected:
    // Gives null when the plugin registered under this id is of another class, because the
    // dynamic_cast then fails.
    static QRVProxy::CQRVProxyPluginHV* Plugin()
    {
        return dynamic_cast<QRVProxy::CQRVProxyPluginHV*>(Manager()->GetPlugin("zol_android"));
    }

    // Started with the platform flag given; the recordings of the start are dropped.
    void StartWithFlag(const std::string& flag)
    {
        Start("zol_android", Params({{"hv_platform_flag", flag}}));
        JavaRecorder::Clear();
        ClearLog();
    }

    // The call Java must receive for one Pay. Only the serial and the name vary; the quantity 2
    // and the price 6.5 travel as texts, and the 65 yuanbao are not sent.
    static JavaCall PayCall(const std::string& serial, const std::string& name)
    {
        return Call(kHV, "SendPayForProductMessageToHandler", {serial, "gem", name, "2", "6.5", "s-9", "pp-9"});
    }

    void Wish(const char* productId = "wish-id", const char* productName = "Wish Name")
    {
        CallNative("nativePublishWishCallback", kWishSignature, JavaText(productId), 6.9f, 69.0f, static_cast<jint>(3),
                   JavaText(productName));
    }
};

TEST_F(HVPlugin, InitHandsEveryKeyToJavaAndLogsNoKey)
{
    const QRVProxyParams params = Params({
        {"hv_app_id", "app-1"},
        {"hv_app_key", "appkey-s1"},
        {"force_network_flag", "1"},
        {"hv_platform_flag", "2"},
        {"hv_sdk_type", "4"},
        {"hv_app_sms_pay", "sms-1"},
        {"hv_wap_recharge", "5"},
        {"hv_game_domain", "dom-1"},
        {"hv_app_game_id", "g-1"},
        {"hv_app_game_version", "gv-1"},
        {"hv_app_operator", "op-1"},
        {"hv_app_debug", "dbg-1"},
        {"share_key", "sharekey-s2"},
        {"share_qq_id", "qq-1"},
        {"share_qq_key", "qqkey-s3"},
        {"share_wechat_id", "wx-1"},
        {"share_wechat_secret", "wxsec-s4"},
    });
    for (const char* secret : {"appkey-s1", "sharekey-s2", "qqkey-s3", "wxsec-s4"}) RegisterSecret(secret);
    Boot("zol_android", 1);
    // Start would run Init at once. Booting and initialising separately leaves room to set this
    // value first, and Init then hands it over as the third of the integer texts.
    QRVProxyUtil::SetUseInner(true);
    InitPlugin("zol_android", params);

    // The init message holds nine texts followed by seven integers written as texts. The channel
    // "chan-1" is not among the parameters above. The share keys go in a call of their own, after
    // the init message.
    EXPECT_THAT(CallsOf(kHV),
                ElementsAre(Call(kHV, "<init>"),
                            Call(kHV, "SendInitMessageToHandler",
                                 {"app-1", "appkey-s1", "chan-1", "sms-1", "dom-1", "g-1", "gv-1", "op-1", "dbg-1", "1",
                                  "1", "1", "0", "2", "4", "5"}),
                            Call(kHV, "SendShareSdkParam", {"sharekey-s2", "qq-1", "qqkey-s3", "wx-1", "wxsec-s4"})));
    // Conversion tracking first, then the platform.
    EXPECT_TRUE(LoggedInOrder({"HV <init>", "Conversion init", "c++ strWapRecharge", "strAppID>>>>>>app-1",
                               "strChannel>>>>chan-1", "strGameId>>>>g-1", "zol java init", "zol java init over"}))
        << testing::PrintToString(LogTexts());
    EXPECT_EQ(QRVProxy::strPlatformFlag, "2");
    EXPECT_FALSE(QRVProxyUtil::IsSelfUpdate());

    // A second Init changes nothing.
    JavaRecorder::Clear();
    // Even with the same full set of keys, neither a new mediator nor another init or share
    // message may appear.
    Plugin()->Init(params);
    EXPECT_THAT(CallsOf(kHV), IsEmpty());
}

TEST_F(HVPlugin, IntegerKeysKeepTheirDefaultsOnlyWhenEmpty)
{
    struct Case {
        const char* flag;
        const char* sdkType;
        const char* wapRecharge;
        const char* forceNetwork;
        int orientation;
        std::vector<std::string> ints;  // orientation, force, inner, review, flag, sdk type, wap
        bool selfUpdate;
    };
    // An empty key keeps its default, while a text that is no number becomes 0. The SDK type shows
    // the difference, as its default is 1: "" gives "1" but "x1" gives "0". Numeric texts, as in
    // the last row, pass through unchanged.
    const Case cases[] = {
        {"", "", "", "", 1, {"1", "0", "0", "0", "0", "1", "0"}, true},
        {"0", "x1", "y", "z", 0, {"0", "0", "0", "0", "0", "0", "0"}, true},
        {"abc", "", "", "", 1, {"1", "0", "0", "0", "0", "1", "0"}, true},
        {"3", "2", "1", "1", 1, {"1", "1", "0", "0", "3", "2", "1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flag '") + c.flag + "' sdk type '" + c.sdkType + "'");
        // The platform flag and the self-update value outlive a plugin, so without this a row
        // would start with what the row before it left.
        Reset();
        // Share settings without a share key are not sent.
        Start("zol_android",
              Params({{"hv_platform_flag", c.flag},
                      {"hv_sdk_type", c.sdkType},
                      {"hv_wap_recharge", c.wapRecharge},
                      {"force_network_flag", c.forceNetwork},
                      {"share_qq_id", "qq-1"},
                      {"share_wechat_id", "wx-1"}}),
              c.orientation);
        const std::vector<JavaCall> init = JavaRecorder::CallsTo(kHV, "SendInitMessageToHandler");
        ASSERT_EQ(init.size(), 1u);
        // Skips the nine leading text arguments, so that just the integers are compared.
        EXPECT_EQ(std::vector<std::string>(init[0].args.begin() + 9, init[0].args.end()), c.ints);
        EXPECT_THAT(JavaRecorder::CallsTo(kHV, "SendShareSdkParam"), IsEmpty());
        // The line depends on the key being non-empty and not on its number: "y" is logged
        // although it is sent as 0.
        EXPECT_EQ(LogHas("c++ strWapRecharge"), std::string(c.wapRecharge) != "");
        EXPECT_EQ(QRVProxyUtil::IsSelfUpdate(), c.selfUpdate);
        // The process-wide flag keeps the text as given, so "abc" stays "abc" here while Java
        // receives 0 for it.
        EXPECT_EQ(QRVProxy::strPlatformFlag, c.flag);
    }
}

TEST_F(HVPlugin, PaymentsAskTheServerUnlessTheFlagIs3)
{
    for (const char* flag : {"", "0", "2"}) {
        SCOPED_TRACE(std::string("flag '") + flag + "'");
        Reset();
        StartWithFlag(flag);
        Pay("Gems`ord-77");
        ASSERT_EQ(Urls().size(), 1u);
        EXPECT_THAT(Urls()[0], HasSubstr("/createOrder.do?"));
        // Without flag 3 the backquote has no meaning: the name goes to Java whole, and the serial
        // is the server's and not "ord-77".
        EXPECT_THAT(CallsOf(kHV), ElementsAre(PayCall(kServerOrder, "Gems`ord-77")));

        // A refused order replaces the last serial: nothing reaches Java.
        Reply() = R"({"code":"7","obj":"no-1","msg":"refused"})";
        JavaRecorder::Clear();
        ClearLog();
        Pay();
        // The URL list is not cleared between the payments, so 2 means the second one asked the
        // server again.
        EXPECT_EQ(Urls().size(), 2u);
        EXPECT_THAT(CallsOf(kHV), IsEmpty());
        EXPECT_TRUE(LogHas("strOrderSerial.empty()......"));
        // The refusal carries "no-1" in its obj field, but that is not taken as a serial. The
        // serial of the first payment is gone too, so it cannot be paid a second time.
        EXPECT_EQ(QRVProxy::strOrderSerial, "");
    }
}

TEST_F(HVPlugin, Flag3TakesTheSerialFromTheProductName)
{
    struct Case {
        const char* earlierName;  // a payment before, or null
        const char* name;
        const char* serial;  // "" = nothing sent
        const char* sentName;
    };
    // The name is split at backquotes: the first piece is the product name, the second the serial,
    // and a third is ignored, so "Gems`ord-77`extra" sends "Gems" with "ord-77". A name without a
    // backquote leaves the last serial in place, so "Gems" after "Old`ord-1" goes out with
    // "ord-1". "Gems`" has an empty second piece, which replaces the old serial, and nothing is
    // sent.
    const Case cases[] = {
        {nullptr, "Gems`ord-77", "ord-77", "Gems"}, {nullptr, "Gems`ord-77`extra", "ord-77", "Gems"},
        {nullptr, "`ord-5", "ord-5", ""},           {nullptr, "Gems", "", ""},
        {"Old`ord-1", "Gems", "ord-1", "Gems"},     {"Old`ord-1", "Gems`", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        StartWithFlag("3");
        if (c.earlierName != nullptr)
            Pay(c.earlierName);
        // Drops the records of the earlier payment but not its serial, which the last two rows
        // depend on.
        JavaRecorder::Clear();
        ClearLog();
        Pay(c.name);
        EXPECT_THAT(Urls(), IsEmpty());
        EXPECT_EQ(QRVProxy::strOrderSerial, c.serial);
        if (std::string(c.serial).empty()) {
            EXPECT_THAT(CallsOf(kHV), IsEmpty());
            EXPECT_TRUE(LogHas("strOrderSerial.empty()......"));
        } else {
            EXPECT_THAT(CallsOf(kHV), ElementsAre(PayCall(c.serial, c.sentName)));
        }
    }
}

TEST_F(HVPlugin, WishOrdersFromJavaAskTheServerWithTheWishedProduct)
{
    StartWithFlag("");
    Wish();
    ASSERT_EQ(Urls().size(), 1u);
    // The cash amount 6.9 is cut to 6 in the request, not rounded to 7.
    EXPECT_THAT(Urls()[0], HasSubstr("&cash=6&money=69&item=wish-id&itemnum=3"));
    // Java gets the serial alone; the other two arguments stay empty even though the wish named a
    // product.
    EXPECT_THAT(CallsOf(kHV),
                ElementsAre(Call(kHV, "SendCallbackPublishWishMessageToHandler", {kServerOrder, "", ""})));
    EXPECT_EQ(QRVProxy::strOrderSerial, kServerOrder);

    // A refused order still reaches Java, without a serial.
    Reply() = R"({"code":"7","msg":"refused"})";
    JavaRecorder::Clear();
    ClearLog();
    Wish(nullptr, nullptr);
    ASSERT_EQ(Urls().size(), 2u);
    // Null texts from Java become an empty item, and the request is still made.
    EXPECT_THAT(Urls()[1], HasSubstr("&item=&itemnum=3"));
    EXPECT_THAT(CallsOf(kHV), ElementsAre(Call(kHV, "SendCallbackPublishWishMessageToHandler", {"", "", ""})));
    EXPECT_TRUE(LogHas("strOrderSerial.empty()......"));
}

TEST_F(HVPlugin, WishOrdersWithFlag3ReuseTheLastPaymentsSerial)
{
    StartWithFlag("3");
    Wish();
    // No payment has set a serial yet. Unlike a payment, a wish order still calls Java, with an
    // empty serial.
    EXPECT_THAT(CallsOf(kHV), ElementsAre(Call(kHV, "SendCallbackPublishWishMessageToHandler", {"", "", ""})));

    // With flag 3 this payment leaves "ord-77" as the last serial, which the next wish picks up
    // without asking the server.
    Pay("Gems`ord-77");
    JavaRecorder::Clear();
    Wish();
    EXPECT_THAT(Urls(), IsEmpty());
    EXPECT_THAT(CallsOf(kHV), ElementsAre(Call(kHV, "SendCallbackPublishWishMessageToHandler", {"ord-77", "", ""})));
}

TEST_F(HVPlugin, WishOrdersNeedTheHVClassAsAccountPlugin)
{
    // The account plugin is now of another class, so the native must stop before the order request
    // and before any Java call.
    Start("kq_googleplay");
    JavaRecorder::Clear();
    Wish();
    EXPECT_THAT(Urls(), IsEmpty());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(HVPlugin, PayViewFetchesTheLoginValuesOfType0WithFlag3)
{
    StartWithFlag("0");
    CallNative("nativePayOrderCallBack", "()V");
    // With another flag not even the type is asked for.
    EXPECT_THAT(CallsOf(kHV), IsEmpty());

    Reset();
    StartWithFlag("3");
    JavaRecorder::SetReturn(kHV, "GetType", "1");
    CallNative("nativePayOrderCallBack", "()V");
    // A type other than "0" ends the exchange after the first question, so no login value is
    // fetched.
    EXPECT_THAT(CallsOf(kHV), ElementsAre(Call(kHV, "GetType")));

    RegisterSecret("tok-s5");
    JavaRecorder::Clear();
    JavaRecorder::SetReturn(kHV, "GetType", "0");
    JavaRecorder::SetReturn(kHV, "GetToken", "tok-s5");
    JavaRecorder::SetReturn(kHV, "GetUuid", "uuid-1");
    JavaRecorder::SetReturn(kHV, "GetUid", "uid-1");
    CallNative("nativePayOrderCallBack", "()V");
    // Type "0" lets the three values be fetched, in this order, and stored in the static fields
    // checked below.
    EXPECT_THAT(CallsOf(kHV),
                ElementsAre(Call(kHV, "GetType"), Call(kHV, "GetToken"), Call(kHV, "GetUuid"), Call(kHV, "GetUid")));
    EXPECT_EQ(QRVProxyUtil::s_token, "tok-s5");
    EXPECT_EQ(QRVProxyUtil::s_uuid, "uuid-1");
    EXPECT_EQ(QRVProxyUtil::s_uid, "uid-1");
    EXPECT_TRUE(LoggedInOrder({"uuid:uuid-1", "uid:uid-1"}));
}

TEST_F(HVPlugin, PayViewOfAnotherClassNamedLikeThePlatformDoesNothing)
{
    Boot("zol_android");
    // The lookup by name finds this plugin, but it is not the HV class. The native has to check
    // the type as well as the name, or it would work on an object of the wrong class.
    Register<FullPlugin>("zol_android");
    CallNative("nativePayOrderCallBack", "()V");
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    EXPECT_THAT(PluginCalls(), IsEmpty());
}

TEST_F(HVPlugin, AccountAndServiceOperationsReachTheirMethods)
{
    StartWithFlag("");
    QRVProxy::CQRVProxyPluginHV* hv = Plugin();
    ASSERT_NE(hv, nullptr);
    hv->Login();
    hv->Logout();
    hv->SwitchAccount();
    hv->ShowQA();
    hv->ShowSendQA();
    // Takes no arguments: the five texts Java receives come from the player data set at boot.
    hv->OnGameLoginFinish();
    hv->SetUseAppCheck(true);
    hv->SetUseAppCheck(false);
    hv->SetUnUseSdkExit();
    hv->Statistic("stat-1", {});
    // Nothing of these reaches Java.
    hv->ShowExitAd();
    hv->ShowPauseAd();
    hv->InitTransactionObserver();
    hv->FinishTransaction("t-1");
    // The match is exact, so it also proves that the four calls just above added nothing. The app
    // check's bool arrives as "1" or "0".
    EXPECT_THAT(CallsOf(kHV),
                ElementsAre(Call(kHV, "SendLoginMessageToHandler"), Call(kHV, "SendLogoutMessageToHandler"),
                            Call(kHV, "SendSwitchAccountMessageToHandler"), Call(kHV, "SendShowQAMessageToHandler"),
                            Call(kHV, "SendShowSendQAMessageToHandler"),
                            Call(kHV, "OnGameLoginFinish", {"rn-9", "r-9", "rl-9", "s-9", "sn-9"}),
                            Call(kHV, "SetUseAppCheck", {"1"}), Call(kHV, "SetUseAppCheck", {"0"}),
                            Call(kHV, "SetForceUnUseSdkExit"), Call(kHV, "SendStatisticMessageToHandler", {"stat-1"})));
    EXPECT_TRUE(LoggedInOrder({"SendShowQAMessageToHandler", "OnGameLoginFinish", "SetUseAppCheck true",
                               "SetUseAppCheck false", "SetUnUseSdkExit true", "hv static start", "hv static end"}));
}

TEST_F(HVPlugin, IsLoginAnswersWhatJavaAnswers)
{
    StartWithFlag("");
    EXPECT_FALSE(Plugin()->IsLogin());
    EXPECT_TRUE(LogHas("IsLogin JNI_FALSE"));
    JavaRecorder::SetReturn(kHV, "IsLogin", true);
    EXPECT_TRUE(Plugin()->IsLogin());
    EXPECT_TRUE(LogHas("IsLogin JNI_TRUE"));
    Plugin()->SetIsPaying(true);
    EXPECT_TRUE(Plugin()->GetIsPaying());
    // The paying flag is kept on the native side, so setting it makes no Java call.
    EXPECT_THAT(JavaRecorder::CallsTo(kHV, "SetIsPaying"), IsEmpty());
}

TEST_F(HVPlugin, ExtendParamsGoToJavaOnlyWithoutAnExtension)
{
    RegisterSecret("ptok-s6");
    StartWithFlag("");
    const QRVProxyParams values = Params({{"hv_platform_token", "ptok-s6"},
                                          {"hv_platform_passport", "pp-2"},
                                          {"hv_platform_uuid", "uu-2"},
                                          {"hv_platform_uid", "ui-2"}});
    QRVProxyParams extended = values;
    // The two events differ only in this key, so its presence alone keeps the four values from
    // Java.
    extended.AddParam("hv_extend", "x");
    Send("event_set_extend", extended);
    EXPECT_THAT(CallsOf(kHV), IsEmpty());
    Send("event_set_extend", values);
    // The blocked event recorded nothing, so the one call here belongs to the second event.
    EXPECT_THAT(CallsOf(kHV),
                ElementsAre(Call(kHV, "SendSetExtendMessageToHandler", {"ptok-s6", "pp-2", "uu-2", "ui-2"})));
}

}  // namespace
}  // namespace qrvtest
