// The share plugins' own calls to Java, their factory rows and the fixed
// share result each raises.
#include <gmock/gmock.h>

#include "ShareRig.h"
#include "platforms/CQRVMicroblogPlatformDelegate.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"
#include "platforms/CQRVProxyBlogPluginSina.h"
#include "platforms/CQRVProxyBlogPluginTencent.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"
#include "platforms/CQRVProxyPluginFacebook.h"
#include "platforms/CQRVProxyPluginWeixin.h"
#include "plugin/CQRVProxyCreatePlugin.h"

using namespace QRVProxy;
using qrvtest::AccountPlugin;
using qrvtest::GameEvent;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::Jvm;
using qrvtest::LogHas;
using qrvtest::LogTexts;
using qrvtest::Params;
using qrvtest::RegisterSecret;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each mediator has its own Java class, so the class in a recorded call shows which plugin made
// it.
const std::string kWechat = "sdk/proxy/android_wechat/QRVProxyWechatSocialsdk";
const std::string kUmeng = "sdk/proxy/android_umeng/QRVProxyUmengSocialsdk";
const std::string kSina = "sdk/proxy/android_sina/QRVProxySinaSocialsdk";
const std::string kTencent = "sdk/proxy/android_tencent/QRVProxyTencentSocialsdk";

class SharePlugins : public qrvtest::ShareRig {};

TEST_F(SharePlugins, WeixinPinsOneMediatorThenInitialisesAndSharesThroughIt)
{
    RegisterSecret("wx-key-1");
    RegisterSecret("wx-secret-1");
    Start("android_weixin");
    // The recorder is not cleared after this, so the list at the end covers creation,
    // initialisation and sharing in one sequence.
    InitPlugin("android_weixin", Params({{"share_key", "wx-key-1"}, {"share_secret", "wx-secret-1"}}));
    auto* weixin = PluginAs<CQRVProxyPluginWeixin>("android_weixin");
    ASSERT_NE(weixin, nullptr);
    EXPECT_EQ(weixin->m_strShareKey, "wx-key-1");
    EXPECT_EQ(weixin->m_strShareSecret, "wx-secret-1");

    // The title in the map has no counterpart in the recorded call, which carries the three direct
    // arguments alone.
    weixin->Share("text 1", "/img/1.png", "http://s.example/1?a=b", Params({{"share_title", "ignored"}}));
    // The order matters: the Java object is constructed, then initialised, then used. One "<init>"
    // in an exact list shows that the share reuses the object made earlier.
    EXPECT_THAT(
        JavaRecorder::Calls(),
        ElementsAre(
            JavaCall{kWechat, "<init>", {}}, JavaCall{kWechat, "SendInitMessageToHandler", {}},
            JavaCall{kWechat, "SendShareMessageToHandler", {"text 1", "/img/1.png", "http://s.example/1?a=b"}}));
}

TEST_F(SharePlugins, UMengGetsItsMediatorFromTheGetterAndSharesTheTextOnly)
{
    Start("PT_UM");
    InitPlugin("PT_UM");
    auto* umeng = PluginAs<CQRVProxyBlogPluginUMeng>("PT_UM");
    ASSERT_NE(umeng, nullptr);

    // Image and link are given and must not appear in the call. The braces pass an empty parameter
    // map.
    umeng->Share("text 2", "/img/2.png", "http://s.example/2", {});
    // The mediator comes from a getter here, so no "<init>" is recorded, unlike with Weixin.
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kUmeng, "getQRVUmengSocialsdk", {}}, JavaCall{kUmeng, "InvokeInitMessage", {}},
                            JavaCall{kUmeng, "InvokeOpenMessage", {"text 2"}}));
}

TEST_F(SharePlugins, SinaTencentAndFacebookHaveNoDelegateAndCallNoJava)
{
    RegisterSecret("sina-key");
    RegisterSecret("sina-secret");
    Start("ios_sina,ios_tencent,tw_ios_funmobi_Facebook");
    const auto keys = Params({{"share_key", "sina-key"}, {"share_secret", "sina-secret"}});
    // The three get the same map, so a difference in the stored keys comes from the plugin class.
    for (const char* id : {"ios_sina", "ios_tencent", "tw_ios_funmobi_Facebook"}) InitPlugin(id, keys);

    auto* sina = PluginAs<CQRVProxyBlogPluginSina>("ios_sina");
    auto* tencent = PluginAs<CQRVProxyBlogPluginTencent>("ios_tencent");
    auto* facebook = PluginAs<CQRVProxyPluginFacebook>("tw_ios_funmobi_Facebook");
    ASSERT_NE(sina, nullptr);
    ASSERT_NE(tencent, nullptr);
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(sina->m_strShareKey, "sina-key");
    EXPECT_EQ(sina->m_strShareSecret, "sina-secret");
    // Only a share event gives Tencent its key.
    EXPECT_EQ(tencent->m_strShareKey, "");

    sina->Share("t", "/i", "http://u", keys);
    tencent->Share("t", "/i", "http://u", keys);
    facebook->Share("t", "/i", "http://u", keys);
    // Facebook is an account plugin too, so its account methods are run as well; they must neither
    // call Java nor raise an event.
    facebook->Login();
    facebook->Logout();
    facebook->SwitchAccount();
    facebook->PayForProduct(6.0f, 60.0f, "gem", 1, "Gem");
    facebook->EnterPlatformCenter();
    facebook->ShowUserCenter();
    facebook->UseFBInviteFriends("friends");
    // Still false after Login() above, because that call changes no state a caller can see here.
    EXPECT_FALSE(facebook->IsLogin());
    EXPECT_EQ(facebook->GetUserName(), "");
    // Nothing was cleared in this test, so the empty list covers initialisation as well as the
    // calls above.
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

// Describes one delegate: how to create it, the Java class and getter it must use, and the exact
// log lines expected of it.
struct MicroblogCase {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    IQRVMicroblogPlatformDelegate* (*create)();
    std::string cls;
    const char* getter;
    std::vector<std::string> logs;
};

TEST_F(SharePlugins, MicroblogDelegatesCallTheirOwnMediators)
{
    // The two differ in more than their class: Tencent logs its share and Sina does not, so the
    // expected logs have three lines and two.
    const MicroblogCase cases[] = {
        {"sina",
         [] { return __createSinaBlogPlugin(nullptr); },
         kSina,
         "getQRVSinaSocialsdk",
         {"createBlogPlugin", "sina blog init"}},
        {"tencent",
         [] { return __createTencentBlogPlugin(nullptr); },
         kTencent,
         "getQRVTencentSocialsdk",
         {"createBlogPlugin", "tencent blog init", "tencent blog Share"}},
    };
    for (const MicroblogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per row, since the checks compare whole lists and would otherwise see the calls
        // of the row before.
        JavaRecorder::Clear();
        qrvtest::ClearLog();
        IQRVMicroblogPlatformDelegate* delegate = c.create();
        delegate->Init();
        delegate->Share("blog text");
        // The test owns the delegate. Deleting it before the checks means that a Java call or log
        // line from its destructor would fail them.
        delete delegate;
        EXPECT_THAT(JavaRecorder::Calls(),
                    ElementsAre(JavaCall{c.cls, c.getter, {}}, JavaCall{c.cls, "InvokeInitMessage", {}},
                                JavaCall{c.cls, "InvokeOpenMessage", {"blog text"}}));
        EXPECT_EQ(LogTexts(), c.logs);
    }
}

// Tests for one concrete class. Its instances have the same signature, so the table can hold them
// as function pointers.
template <typename Plugin>
bool Is(IQRVProxyPluginProtocol* plugin)
{
    return dynamic_cast<Plugin*>(plugin) != nullptr;
}

// What the factory must return for an id: the concrete class, and whether the object also offers
// the account interface.
struct FactoryRow {
    const char* id;
    bool (*isClass)(IQRVProxyPluginProtocol*);
    bool isAccount;
};

TEST_F(SharePlugins, FactoryCreatesEachShareClassForItsIds)
{
    // Weixin and ShareSDK answer to two ids each. Facebook is the one row that is an account
    // plugin as well as a share plugin.
    const FactoryRow rows[] = {
        {"ios_weixin", &Is<CQRVProxyPluginWeixin>, false},
        {"android_weixin", &Is<CQRVProxyPluginWeixin>, false},
        {"PT_UM", &Is<CQRVProxyBlogPluginUMeng>, false},
        {"ios_sina", &Is<CQRVProxyBlogPluginSina>, false},
        {"ios_tencent", &Is<CQRVProxyBlogPluginTencent>, false},
        {"android_sharesdk", &Is<CQRVProxyBlogPluginShareSdk>, false},
        {"ios_sharesdk", &Is<CQRVProxyBlogPluginShareSdk>, false},
        {"android_qrvshare", &Is<CQRVProxyBlogPluginQrvshareSdk>, false},
        {"tw_ios_funmobi_Facebook", &Is<CQRVProxyPluginFacebook>, true},
    };
    for (const FactoryRow& row : rows) {
        SCOPED_TRACE(row.id);
        IQRVProxyPluginProtocol* created = CQRVProxyCreatePlugin::Instance()->CreatePlugin(row.id);
        auto* plugin = dynamic_cast<CQRVProxyPlugin*>(created);
        // Also catches an id the factory does not know, if it returns null, because dynamic_cast
        // of a null pointer is null.
        ASSERT_NE(plugin, nullptr);
        EXPECT_TRUE(row.isClass(created));
        EXPECT_NE(dynamic_cast<IQRVProxyBlogPluginProtocol*>(created), nullptr);
        // Compared with the row instead of just expected, so a share plugin that gained the
        // account interface would fail too.
        EXPECT_EQ(dynamic_cast<IQRVProxyAccountPluginProtocol*>(created) != nullptr, row.isAccount);
        EXPECT_FALSE(plugin->IsSelfUpdate());
        // created and plugin point to the same object, which the test owns and must delete once.
        delete plugin;
    }
    // Creating alone makes no delegate and calls no Java.
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(SharePlugins, SharesAndDelegateCreationLeaveNoLocalReferences)
{
    Start("android_weixin,PT_UM,android_sharesdk,android_qrvshare");
    // Done outside the measured block, so references made during initialisation do not count
    // against the shares.
    for (const char* id : {"android_weixin", "PT_UM", "android_sharesdk", "android_qrvshare"})
        InitPlugin(id, Params({{"share_key", "k"}}));
    const auto map = Params({{"share_title", "t"}, {"share_wxflag", "1"}});
    EXPECT_FALSE(Jvm::LeaksLocalRefs([&] {
        for (const char* id : {"android_weixin", "PT_UM", "android_sharesdk", "android_qrvshare"})
            dynamic_cast<IQRVProxyBlogPluginProtocol*>(Manager()->GetPlugin(id))->Share("c", "/i", "http://u", map);
    }));
    // Measures creation and deletion apart from sharing, with delegates that belong to no plugin.
    EXPECT_FALSE(Jvm::LeaksLocalRefs(
        [] {
            // The casts choose between the two overloads, one for each plugin class; a bare
            // nullptr would be ambiguous.
            delete __createShareSdkBlogPlugin(static_cast<CQRVProxyBlogPluginShareSdk*>(nullptr));
            delete __createShareSdkBlogPlugin(static_cast<CQRVProxyBlogPluginQrvshareSdk*>(nullptr));
            delete __createBlogPlugin(nullptr);
            delete __createWeixinPlugin(nullptr);
        },
        50));
}

// A share plugin's id and the text its result event must carry.
struct ResultCase {
    const char* id;
    const char* value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResultCase. It makes failures name the plugin id.
void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.id;
}

// WithParamInterface adds GetParam() to the rig, so each row runs as a test of its own with a new
// fixture.
class ShareResults : public qrvtest::ShareRig, public testing::WithParamInterface<ResultCase> {};

TEST_P(ShareResults, JavaResultRaisesTheFixedValueOfTheSharePlugin)
{
    Start(GetParam().id);
    InitPlugin(GetParam().id);
    // An account plugin is present beside the share plugin; the expected value still depends on
    // the share plugin alone.
    Register<AccountPlugin>("zol_android_xiaomi");
    // Drops events raised during setup, so exactly one event must remain after the result.
    Events().clear();

    ShareResult();
    EXPECT_THAT(Events(), ElementsAre(GameEvent{"event_blog_result", GetParam().value}));
}

// The value is fixed per plugin and need not be its own id: "ios_sina" raises "PT_UM". Several
// plugins raise the same text, so the value alone does not identify the one that shared. Both
// Weixin ids give the same value.
INSTANTIATE_TEST_SUITE_P(EverySharePlugin, ShareResults,
                         testing::Values(ResultCase{"android_weixin", "tw_ios_funmobi_Facebook"},
                                         ResultCase{"ios_weixin", "tw_ios_funmobi_Facebook"},
                                         ResultCase{"PT_UM", "PT_UM"}, ResultCase{"ios_sina", "PT_UM"},
                                         ResultCase{"ios_tencent", "ios_tencent"},
                                         ResultCase{"android_sharesdk", "ios_tencent"},
                                         ResultCase{"android_qrvshare", "ios_tencent"},
                                         ResultCase{"tw_ios_funmobi_Facebook", "ios_weixin"}));

}  // namespace
