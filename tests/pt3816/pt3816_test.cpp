#include <gmock/gmock.h>

#include "platforms/CQRVProxyPlugin3816.h"
#include "support/JavaRecorder.h"
#include "support/JvmFixture.h"
#include "support/ProxyRig.h"

using namespace QRVProxy;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

const char* const kMediator = "com/tavixsdk/pt3816/QRV3816SdkLibMediator";

// The expected record of a message that carries only a code. Arguments are compared as text, so
// Message(7) expects the single argument "7".
JavaCall Message(int code)
{
    return {kMediator, "SendMessageToHandler", {std::to_string(code)}};
}

class Platform3816 : public qrvtest::ProxyRig {
protected:
    void SetUp() override
    {
        ProxyRig::SetUp();
        InitWithPlugins("PT_3816", &m_bridge);
        QRVProxyParams params;
        params.AddParam("PluginName", "PT_3816");
        // Emptied between boot and InitPlugins, so that a test starts with the calls of the
        // plugin's initialisation alone.
        JavaRecorder::Clear();
        QRVProxyUtil::InitPlugins(params);
        m_pPlugin = dynamic_cast<CQRVProxyPlugin3816*>(Manager()->GetPlugin("PT_3816"));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // m_pPlugin without checking it.
        ASSERT_NE(m_pPlugin, nullptr);
    }

    // Borrowed from the manager; the fixture does not delete it.
    CQRVProxyPlugin3816* m_pPlugin = nullptr;
};

TEST_F(Platform3816, InitCreatesOneMediatorAndSendsCodeZeroOnce)
{
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kMediator, "<init>", {}}, Message(0)));
    EXPECT_TRUE(qrvtest::LogHas("3816 ------begin -----2"));
    EXPECT_TRUE(qrvtest::LogHas("3816 ------Init -----"));
    JavaRecorder::Clear();
    // The fixture has already initialised the plugin, so this second Init must neither build
    // another mediator nor send code 0 again.
    m_pPlugin->Init(QRVProxyParams());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    // It fills every slot of its protocols.
    EXPECT_EQ(Manager()->m_pAccountPlugin, static_cast<IQRVProxyAccountPluginProtocol*>(m_pPlugin));
    // The plugin has several protocol bases, and a base pointer may differ from the plugin's own
    // address, so each slot is compared after a cast to its protocol.
    EXPECT_EQ(Manager()->m_pBlogPlugin, static_cast<IQRVProxyBlogPluginProtocol*>(m_pPlugin));
    EXPECT_FALSE(m_pPlugin->IsSelfUpdate());
}

TEST_F(Platform3816, OperationsBecomeMessageCodes)
{
    // Fourteen operations are expected to leave eight messages, so six of them send nothing.
    // ElementsAre checks order and length, so an operation that starts or stops sending breaks the
    // list.
    JavaRecorder::Clear();
    m_pPlugin->Login();
    m_pPlugin->ShowLoginActivity();
    m_pPlugin->DenyAutoLogon();
    m_pPlugin->ShowQA();
    m_pPlugin->ShowCustomerActivity();
    m_pPlugin->SwitchAccount();
    m_pPlugin->ShowExitAd();
    m_pPlugin->ShowExitActivity();
    m_pPlugin->Logout();
    m_pPlugin->ShowPauseAd();
    m_pPlugin->FinishTransaction("t");
    m_pPlugin->setServerID("7");
    m_pPlugin->showServiceView();
    m_pPlugin->InitGameInfo();
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(Message(1), Message(1), Message(3), Message(4), Message(4), Message(7), Message(7),
                            Message(7)));
}

TEST_F(Platform3816, IsLoginAsksJavaStatically)
{
    // With no return value set for IsLogin, the recorder's answer counts as false.
    EXPECT_FALSE(m_pPlugin->IsLogin());
    EXPECT_TRUE(qrvtest::LogHas("IsLogin JNI_FALSE"));
    JavaRecorder::SetReturn(kMediator, "IsLogin", true);
    EXPECT_TRUE(m_pPlugin->IsLogin());
    EXPECT_TRUE(qrvtest::LogHas("IsLogin JNI_TRUE"));
}

TEST_F(Platform3816, PaymentSendsTheProductNameAlone)
{
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    QRVProxyParams pay;
    pay.AddParam("iap_product_price_rmb", "6");
    pay.AddParam("iap_product_price_yuanbao", "60");
    pay.AddParam("iap_product_quantity", "1");
    pay.AddParam("iap_product_id", "gem");
    pay.AddParam("iap_product_name", "Gems");
    QRVProxyUtil::OnGameToProxyEvent("event_pay", pay);
    m_pPlugin->PayForProduct(1, 2, "x", 3, "");
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kMediator, "SendNewPayMessage", {"Gems"}},
                                                   JavaCall{kMediator, "SendNewPayMessage", {""}}));
    EXPECT_THAT(qrvtest::LogTexts(), testing::IsSupersetOf({"3816 ------begin---pay-----",
                                                             "3816 ------begin---pay-----3Gems"}));
}

TEST_F(Platform3816, RecordsTravelAsJavaObjects)
{
    JavaRecorder::Clear();
    // The fields reach Java joined by "|" in the order given here: r1, Hero and 7 become
    // "r1|Hero|7", followed by "5" as a separate argument. The product below is joined the same
    // way, its numbers 600 and 1 written as text.
    IQRVProxyPlugin3816Delegate::GameInfo game{"r1", "Hero", "7"};
    m_pPlugin->InitGameInfo(game);
    IQRVProxyPlugin3816Delegate::ProductInfo product{"mac", "imei", "o1", "ch", "7", "gem", "Gems", "priv", 600, 1};
    m_pPlugin->Pay(product);
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kMediator, "SendInitGameInfoMessage", {"r1|Hero|7", "5"}},
                            JavaCall{kMediator, "SendPayMessage", {"mac|imei|o1|ch|7|gem|Gems|priv|600|1", "2"}}));
}

TEST_F(Platform3816, SharesGoToFacebookAndResultsToTheGame)
{
    JavaRecorder::Clear();
    // Only the text is handed on; the image, the URL and the map leave no trace in the recorded
    // call.
    m_pPlugin->Share("hello", "img", "url", QRVProxyParams());
    m_pPlugin->ShareFacebook("again");
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kMediator, "InvokeOpenMessage", {"hello"}},
                                                   JavaCall{kMediator, "InvokeOpenMessage", {"again"}}));
    // The result text is not passed to the game: the event's data is "PT_3816", and after
    // ShareSuccess it is "PT_UM".
    m_pPlugin->OnShareResult("whatever");
    m_pPlugin->ShareSuccess();
    EXPECT_THAT(m_bridge.m_vecEvents,
                ElementsAre(Pair("event_blog_result", "PT_3816"), Pair("event_blog_result", "PT_UM")));
    m_pPlugin->SetIsPaying(true);
    EXPECT_TRUE(m_pPlugin->GetIsPaying());
}

// A plain TEST, so no fixture boots a proxy or initialises the plugin.
TEST(Platform3816Alone, BeforeInitNothingReachesJava)
{
    qrvtest::Jvm::Env();
    CQRVProxyPlugin3816 plugin;
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    plugin.Login();
    EXPECT_FALSE(plugin.IsLogin());
    plugin.PayForProduct(1, 1, "p", 1, "n");
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    EXPECT_TRUE(qrvtest::LogHas("m_pPlugin3816Delegate is  null"));
}

}  // namespace
