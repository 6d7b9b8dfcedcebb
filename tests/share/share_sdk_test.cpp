// The two share kits: the ShareSDK kit's configuration and the maker's
// share mediator, each initialised only under its Android name.
#include <gmock/gmock.h>

#include "ShareRig.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"

using namespace QRVProxy;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::LogHas;
using qrvtest::LogTexts;
using qrvtest::Params;
using qrvtest::RegisterSecret;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSubsetOf;
using testing::Not;

namespace {

// Both kits use a getter of the same name, so the class is what tells their recorded calls apart.
const std::string kShareSdk = "sdk/proxy/android_sharesdk/QRVProxyShareSdkSocialsdk";
const std::string kMaker = "sdk/proxy/android_qrvshare/QRVProxyShareMediator";

// KitKeys registers these and adds them to the map in one pass, so a secret added here is covered
// in both ways. The values are all different, which exposes two swapped arguments.
const std::vector<std::pair<const char*, const char*>> kKitSecrets = {
    {"share_key", "app-key-1"},
    {"share_qq_key", "qq-key-1"},
    {"share_wechat_secret", "wx-secret-1"},
    {"share_sinawebo_key", "sina-key-1"},
    {"share_sinawebo_secret", "sina-secret-1"},
    {"share_tencentwebo_key", "tc-key-1"},
    {"share_tencentwebo_secret", "tc-secret-1"},
};

// Every kit key; the sorts as given.
QRVProxyParams KitKeys(const std::vector<std::pair<const char*, const char*>>& sorts)
{
    QRVProxyParams keys;
    for (const auto& secret : kKitSecrets) {
        // Registered before the map reaches a plugin, so the secret is known by the time
        // initialisation can log anything.
        RegisterSecret(secret.second);
        keys.AddParam(secret.first, secret.second);
    }
    // Ids and the redirect URL are not registered as secrets, because the plugin is expected to
    // log them.
    keys.AddParam("share_qq_id", "qq-id-1");
    keys.AddParam("share_wechat_id", "wx-id-1");
    keys.AddParam("share_redirect_url", "http://redirect.example/cb");
    for (const auto& sort : sorts) keys.AddParam(sort.first, sort.second);
    return keys;
}

class ShareSdk : public qrvtest::ShareRig {};

TEST_F(ShareSdk, InitHandsTheWholeConfigurationToTheKitInItsOrder)
{
    Start("android_sharesdk");
    // The sorts run from 1 to 7 in the order the kit takes them, so a misplaced one is seen at
    // once.
    InitPlugin("android_sharesdk", KitKeys({{"share_qq_sort", "1"},
                                            {"share_qq_zone_sort", "2"},
                                            {"share_wechat_sort", "3"},
                                            {"share_wechat_moments_sort", "4"},
                                            {"share_shortmsg_sort", "5"},
                                            {"share_sinawebo_sort", "6"},
                                            {"share_tencentwebo_sort", "7"}}));

    // InvokeInit takes 17 strings: ten keys, ids and the redirect URL, then the seven sorts.
    // Numbers cross to Java as text.
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kShareSdk, "getQRVShareSdkSocialsdk", {}},
                            JavaCall{kShareSdk,
                                     "InvokeInit",
                                     {"app-key-1", "qq-id-1", "qq-key-1", "wx-id-1", "wx-secret-1", "sina-key-1",
                                      "sina-secret-1", "tc-key-1", "tc-secret-1", "http://redirect.example/cb", "1",
                                      "2", "3", "4", "5", "6", "7"}}));
    // Ids, the redirect URL and the sorts are logged; the secrets are watched.
    EXPECT_THAT((std::vector<std::string>{"create share sdk Plugin", "qq-id-1", "wx-id-1", "http://redirect.example/cb",
                                          "1", "7", "share sdk init", "share sdk init pPlugin"}),
                IsSubsetOf(LogTexts()));
}

TEST_F(ShareSdk, SortsMissingOrEmptyAreMinusOneAndSortsThatAreNoNumberAreZero)
{
    Start("android_sharesdk");
    // share_qq_sort is left out on purpose and stands for the missing case. The results match what
    // ParseString2Int does to an output that starts at -1: empty text leaves it, "abc" and "7x"
    // set it to 0, and "2.5" is cut to 2.
    InitPlugin("android_sharesdk", KitKeys({{"share_qq_zone_sort", "abc"},
                                            {"share_wechat_sort", ""},
                                            {"share_wechat_moments_sort", "12"},
                                            {"share_shortmsg_sort", "-3"},
                                            {"share_sinawebo_sort", "2.5"},
                                            {"share_tencentwebo_sort", "7x"}}));

    const auto init = JavaRecorder::CallsTo(kShareSdk, "InvokeInit");
    // Stops the test before init[0] is read if the kit was not initialised exactly once.
    ASSERT_EQ(init.size(), 1u);
    // Skips the ten arguments in front of the sorts.
    const std::vector<std::string> sorts(init[0].args.begin() + 10, init[0].args.end());
    EXPECT_THAT(sorts, ElementsAre("-1", "0", "-1", "12", "-3", "2", "0"));
}

TEST_F(ShareSdk, WithoutAnAppKeyTheKitIsNeverInitialisedButStillShares)
{
    Start("android_sharesdk");
    // An id is given but no share_key, so it is the missing app key that holds initialisation
    // back.
    InitPlugin("android_sharesdk", Params({{"share_qq_id", "qq-id-1"}}));
    EXPECT_TRUE(LogHas("share sdk app key is null"));

    auto* kit = PluginAs<CQRVProxyBlogPluginShareSdk>("android_sharesdk");
    ASSERT_NE(kit, nullptr);
    // The mediator was fetched when the plugin was created or initialised, so a share can reach it
    // without InvokeInit. The recorded list shows the getter followed directly by the share.
    kit->Share("text 3", "/img/3.png", "http://s.example/3", Params({{"share_wxflag", "1"}}));
    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kShareSdk, "getQRVShareSdkSocialsdk", {}},
                            JavaCall{kShareSdk, "InvokeShare", {"text 3", "/img/3.png", "http://s.example/3", "1"}}));
    EXPECT_TRUE(LogHas("share sdk Share"));
}

TEST_F(ShareSdk, UnderItsIosNameTheKitIsNotInitialised)
{
    Start("ios_sharesdk");
    // The full set of keys is given, so a missing app key cannot be the reason that InvokeInit is
    // absent.
    InitPlugin("ios_sharesdk", KitKeys({}));

    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kShareSdk, "getQRVShareSdkSocialsdk", {}}));
    EXPECT_TRUE(LogHas("share sdk init"));
    // The first log line appears and this one does not: initialisation starts, but stops before
    // the step that calls the kit.
    EXPECT_FALSE(LogHas("share sdk init pPlugin"));
}

TEST_F(ShareSdk, MakerShareRegistersBothAppsAndSharesTheMapsImageAndLink)
{
    Start("android_qrvshare");
    InitPlugin("android_qrvshare", Params({{"share_wechat_app_id", "wx-app-1"}, {"share_qq_app_id", "qq-app-1"}}));
    EXPECT_THAT(
        (std::vector<std::string>{"create share sdk Plugin", "strWechatAppid>>>>>>>>>>>>wx-app-1",
                                  "strQQAppId>>>>>>>>>>>>>>qq-app-1", "share sdk init", "share sdk init pPlugin"}),
        IsSubsetOf(LogTexts()));

    auto* maker = PluginAs<CQRVProxyBlogPluginQrvshareSdk>("android_qrvshare");
    ASSERT_NE(maker, nullptr);
    // The log is cleared but the recorder is not, so the calls below run from initialisation to
    // the share while the log covers the share alone.
    qrvtest::ClearLog();
    // Image and link are given twice with different values to show which wins. The map supplies
    // both, along with the title and the flag; only the text comes from the direct arguments.
    maker->Share("summary 4", "/arg.png", "http://arg.example",
                 Params({{"share_title", "title 4"},
                         {"share_image_path", "/map.png"},
                         {"share_url", "http://map.example/4"},
                         {"share_wxflag", "0"}}));
    // Registration takes the QQ id before the WeChat id, so the order of these two arguments must
    // be kept.
    EXPECT_THAT(
        JavaRecorder::Calls(),
        ElementsAre(JavaCall{kMaker, "getQRVShareSdkSocialsdk", {}},
                    JavaCall{kMaker, "RegisterPlatfrom", {"qq-app-1", "wx-app-1"}},
                    JavaCall{kMaker, "ShareInfo", {"title 4", "summary 4", "/map.png", "http://map.example/4", "0"}}));
    // Compared as a whole list: the lines must come in this order, with none besides.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"share sdk Share", "strTitle = title 4", "strSummary = summary 4",
                                                    "strImagePath = /map.png", "strHtmlurl = http://map.example/4"}));
}

TEST_F(ShareSdk, MakerShareUnderAnotherNameRegistersNothing)
{
    // Starts with an empty plugin list, then registers a plugin by hand, which allows a name
    // outside the factory's ids.
    Start("");
    auto* maker = Register<CQRVProxyBlogPluginQrvshareSdk>("qrvshare_elsewhere");
    // Both app ids are present, so the name is the one thing that differs from the case in which
    // registration happens.
    maker->Init(Params({{"share_wechat_app_id", "wx-app-1"}, {"share_qq_app_id", "qq-app-1"}}));

    // The mediator is still fetched, which means the name is checked for registration and not for
    // creating the delegate.
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kMaker, "getQRVShareSdkSocialsdk", {}}));
    EXPECT_THAT(LogTexts(), Not(Contains("share sdk init pPlugin")));
}

}  // namespace
