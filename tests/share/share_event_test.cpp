// "event_share" from the game to the share plugin its share name picks.
#include <gmock/gmock.h>

#include "ShareRig.h"
#include "platforms/CQRVProxyBlogPluginSina.h"
#include "platforms/CQRVProxyBlogPluginTencent.h"
#include "platforms/CQRVProxyPluginFacebook.h"
#include "platforms/CQRVProxyPluginWeixin.h"

using namespace QRVProxy;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::LogTexts;
using qrvtest::Params;
using qrvtest::RegisterSecret;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Java classes in JNI's slash form, as the recorder names them in a JavaCall.
const std::string kWechat = "sdk/proxy/android_wechat/QRVProxyWechatSocialsdk";
const std::string kUmeng = "sdk/proxy/android_umeng/QRVProxyUmengSocialsdk";
const std::string kShareSdk = "sdk/proxy/android_sharesdk/QRVProxyShareSdkSocialsdk";
const std::string kMaker = "sdk/proxy/android_qrvshare/QRVProxyShareMediator";

// The map the game sends with a share. The fixed texts differ from one another, so a swapped
// argument shows up in the recorded call. A key or secret left out by the caller is present but
// empty, not missing.
QRVProxyParams ShareEvent(const char* name, const char* key = "", const char* secret = "")
{
    return Params({{"share_name", name},
                   {"share_key", key},
                   {"share_secret", secret},
                   {"share_content", "content 5"},
                   {"share_image_path", "/img/5.png"},
                   {"share_url", "http://s.example/5"},
                   {"share_title", "title 5"},
                   {"share_wxflag", "1"}});
}

class ShareEvents : public qrvtest::ShareRig {
protected:
    void SetUp() override
    {
        ShareRig::SetUp();
        // These are the keys and secrets this file's tests use, registered before a plugin or an
        // event can carry them.
        for (const char* secret : {"key-old", "secret-old", "key-new", "secret-new"}) RegisterSecret(secret);
    }
};

// One row per plugin class. The key fields are read through the concrete class, so each row brings
// its own instance of KeysOf and the loop can stay the same for both.
struct KeptKeysCase {
    const char* name;
    // The plugin's key and secret.
    std::pair<std::string, std::string> (*keys)(CQRVProxyPlugin*);
};

template <typename Plugin>
std::pair<std::string, std::string> KeysOf(CQRVProxyPlugin* plugin)
{
    // A plugin of another class yields a marker pair, so the comparison fails with a readable text
    // instead of crashing on a null pointer.
    auto* share = dynamic_cast<Plugin*>(plugin);
    return share != nullptr ? std::make_pair(share->m_strShareKey, share->m_strShareSecret)
                            : std::make_pair(std::string("<other class>"), std::string());
}

TEST_F(ShareEvents, WeixinAndSinaKeepTheirKeyOrSecretWhenTheEventGivesNone)
{
    const KeptKeysCase cases[] = {{"ios_weixin", &KeysOf<CQRVProxyPluginWeixin>},
                                  {"ios_sina", &KeysOf<CQRVProxyBlogPluginSina>}};
    for (const KeptKeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.name);
        InitPlugin(c.name, Params({{"share_key", "key-old"}, {"share_secret", "secret-old"}}));
        CQRVProxyPlugin* plugin = Manager()->GetPlugin(c.name);

        // An empty key must leave "key-old" in place while the secret is replaced.
        Share(ShareEvent(c.name, "", "secret-new"));
        EXPECT_EQ(c.keys(plugin), std::make_pair(std::string("key-old"), std::string("secret-new")));
        // The other way round. The secret that survives is the one from the previous event, not
        // the one from initialisation, so kept values build up over events.
        Share(ShareEvent(c.name, "key-new", ""));
        EXPECT_EQ(c.keys(plugin), std::make_pair(std::string("key-new"), std::string("secret-new")));
        // Resets the rig before the next name is started; the plugin pointer belongs to this round
        // and is fetched again in the next.
        Fresh();
    }
}

TEST_F(ShareEvents, WeixinSharesContentImageAndUrlAndLogsNoKey)
{
    Start("ios_weixin");
    InitPlugin("ios_weixin");
    // Drops what initialisation recorded, so the lists below hold the share alone.
    JavaRecorder::Clear();
    qrvtest::ClearLog();

    Share(ShareEvent("ios_weixin", "key-new", "secret-new"));
    EXPECT_THAT(
        JavaRecorder::Calls(),
        ElementsAre(JavaCall{kWechat, "SendShareMessageToHandler", {"content 5", "/img/5.png", "http://s.example/5"}}));
    // The list is exact and ordered, so one additional line, for instance one that printed the
    // key, would fail the test.
    EXPECT_THAT(LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_share", "do share a", "_OnShare 0", "_OnShare a",
                            "_OnShare b", "_OnShare ios_weixin", "strShareContent = content 5"));
}

// Tencent and Facebook sit behind another share plugin and were never
// initialised; the share event initialises them with its own map.
TEST_F(ShareEvents, TencentTakesEvenEmptyKeysAndTencentAndFacebookAreInitialisedByTheEvent)
{
    Start("ios_tencent,tw_ios_funmobi_Facebook,PT_UM");
    // PT_UM is initialised and the other two are left alone, which is the state the test needs.
    InitPlugin("PT_UM");
    auto* tencent = PluginAs<CQRVProxyBlogPluginTencent>("ios_tencent");
    auto* facebook = PluginAs<CQRVProxyPluginFacebook>("tw_ios_funmobi_Facebook");
    ASSERT_NE(tencent, nullptr);
    ASSERT_NE(facebook, nullptr);
    // Without this the later checks would prove nothing, since the plugins might have been
    // initialised before the event.
    ASSERT_FALSE(tencent->m_bInited);
    ASSERT_FALSE(facebook->m_bInited);
    // Seeded so that the empty key in the event has something to overwrite. Weixin and Sina would
    // keep the old value here.
    tencent->m_strShareKey = "key-old";
    JavaRecorder::Clear();

    Share(ShareEvent("ios_tencent", "", "secret-new"));
    EXPECT_EQ(tencent->m_strShareKey, "");
    EXPECT_EQ(tencent->m_strShareSecret, "secret-new");
    EXPECT_TRUE(tencent->m_bInited);
    // The name is found in the plugin's own parameters, which shows that it was initialised with
    // the event's map.
    EXPECT_EQ(tencent->m_params.GetParam("share_name"), "ios_tencent");

    Share(ShareEvent("tw_ios_funmobi_Facebook"));
    EXPECT_TRUE(facebook->m_bInited);
    EXPECT_EQ(facebook->m_params.GetParam("share_content"), "content 5");
    // The share plugin in the slot is not asked.
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(ShareEvents, ShareSdkNamesReachOnlyAShareSdkSharePlugin)
{
    Start("android_sharesdk");
    InitPlugin("android_sharesdk");
    JavaRecorder::Clear();
    Share(ShareEvent("android_sharesdk"));
    // Either ShareSDK name reaches the plugin, whichever of the two it was created under. The
    // maker's name in the third event does not, so three events leave two calls.
    Share(ShareEvent("ios_sharesdk"));
    Share(ShareEvent("android_qrvshare"));
    // The last argument is share_wxflag. The title is in the event but is not handed on.
    const JavaCall shared{kShareSdk, "InvokeShare", {"content 5", "/img/5.png", "http://s.example/5", "1"}};
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(shared, shared));

    Fresh();
    // The same event with a Weixin plugin in place: the share name must not fall through to
    // whatever share plugin happens to be there.
    Start("android_weixin");
    InitPlugin("android_weixin");
    JavaRecorder::Clear();
    Share(ShareEvent("android_sharesdk"));
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(ShareEvents, MakerShareNameLogsTheTextsAndReachesTheMakerSharePlugin)
{
    Start("android_qrvshare");
    InitPlugin("android_qrvshare");
    JavaRecorder::Clear();
    qrvtest::ClearLog();

    Share(ShareEvent("android_qrvshare"));
    EXPECT_THAT(
        JavaRecorder::Calls(),
        ElementsAre(JavaCall{kMaker, "ShareInfo", {"title 5", "content 5", "/img/5.png", "http://s.example/5", "1"}}));
    const std::vector<std::string> logs = LogTexts();
    // Guards the iterators below, which reach up to the tenth line.
    ASSERT_GE(logs.size(), 10u);
    // Skips five lines that come before the share name, the same position it has in the Weixin
    // test. The content is logged twice, and lines after the tenth are left open.
    EXPECT_THAT(std::vector<std::string>(logs.begin() + 5, logs.begin() + 10),
                ElementsAre("_OnShare android_qrvshare", "strShareContent = content 5", "strShareContent = content 5",
                            "strShareImage = /img/5.png", "strShareUrl = http://s.example/5"));
}

TEST_F(ShareEvents, NoShareNameReachesUMengOrTheAndroidWeixinPlugin)
{
    Start("android_weixin,PT_UM");
    InitPlugin("android_weixin");
    InitPlugin("PT_UM");
    JavaRecorder::Clear();

    // "ios_weixin" is among the names because the factory builds the same class for it as for
    // "android_weixin"; an instance created under the Android id still gets nothing. The empty
    // name must pass without a call as well.
    for (const char* name : {"android_weixin", "PT_UM", "ios_weixin", ""}) Share(ShareEvent(name));
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

}  // namespace
