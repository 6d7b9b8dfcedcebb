// The factory against the lists it is made from: every listed id creates an
// object of its row's class, the factory knows no other id, and of the
// channel ids the library names, those without a plugin are exactly the ones
// that are meant to create nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "channels/QRVProxyAndroidChannels.h"
#include "channels/QRVProxyCarrierChannels.h"
#include "channels/QRVProxyEfunChannels.h"
#include "channels/QRVProxyIosChannels.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"
#include "platforms/CQRVProxyBlogPluginSina.h"
#include "platforms/CQRVProxyBlogPluginTencent.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"
#include "platforms/CQRVProxyPlugin3816.h"
#include "platforms/CQRVProxyPluginAdTracking.h"
#include "platforms/CQRVProxyPluginFacebook.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "platforms/CQRVProxyPluginJPush.h"
#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "platforms/CQRVProxyPluginWeixin.h"
#include "platforms/CQRVProxyPluginXGPush.h"
#include "plugin/CQRVProxyCreatePlugin.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/QRVProxyPluginList.h"

using namespace QRVProxy;

namespace {

// Plugins are deleted through their common base, whose destructor is virtual.
using PluginPtr = std::unique_ptr<CQRVProxyPlugin>;

PluginPtr Create(const std::string& id)
{
    return PluginPtr(dynamic_cast<CQRVProxyPlugin*>(CQRVProxyCreatePlugin::Instance()->CreatePlugin(id)));
}

// Whether a new plugin for the id is of the class, checked by a cast.
using ClassCheck = bool (*)(IQRVProxyPluginProtocol*);

template <typename Plugin>
bool IsOf(IQRVProxyPluginProtocol* plugin)
{
    return dynamic_cast<Plugin*>(plugin) != nullptr;
}

struct ListRow {
    const char* className;
    std::vector<const char*> ids;
    ClassCheck isOf;
};

// clang-format off
#define PLAIN_ROW(Name, Protocols, ...) {"CQRVProxyPlugin" #Name, {__VA_ARGS__}, &IsOf<CQRVProxyPlugin##Name>},
#define SPECIAL_ROW(Name, ...) {"CQRVProxyPlugin" #Name, {__VA_ARGS__}, &IsOf<CQRVProxyPlugin##Name>},
#define OTHER_ROW(Class, ...) {#Class, {__VA_ARGS__}, &IsOf<Class>},
const std::vector<ListRow> kListRows = {
    QRVPROXY_PLAIN_CHANNELS(PLAIN_ROW)
    QRVPROXY_SPECIAL_CHANNELS(SPECIAL_ROW)
    QRVPROXY_OTHER_PLUGINS(OTHER_ROW)
};
// clang-format on

// The channel ids that are meant to create nothing.
const std::set<std::string> kIdsWithoutPlugin = {
    "zol_appstore",       "zol_ios_rk",       "kr_appstore",       "zol_android_mzw",    "android_360",
    "zol_android_zixia",  "zol_android_coolpad", "zol_android_sjqq", "zol_android_gohigh", "zol_android_nduo",
    "zol_android_yywan",  "zol_android_mumayi", "zol_android_kuwo", "zol_android_sdo",    "zol_android_xo",
    "tz_appstore",        "PT_FB",            "zol_android_suning",
};

// Every channel id the library names in its constants header.
std::set<std::string> NamedChannelIds()
{
    std::ifstream in(QRV_CONSTANTS_HEADER);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex constant(R"re(QRVPROXY_CONSTANT\(kChannel\w+, "([^"]*)"\))re");
    std::set<std::string> ids;
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) ids.insert((*it)[1]);
    return ids;
}

TEST(Factory, ItsIdsAreExactlyTheListedIds)
{
    std::vector<std::string> listed;
    for (const ListRow& row : kListRows)
        for (const char* id : row.ids) listed.emplace_back(id);
    const std::set<std::string> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "an id is listed twice";

    const std::vector<std::string> factory = CQRVProxyCreatePlugin::ChannelIds();
    EXPECT_EQ(std::set<std::string>(factory.begin(), factory.end()), unique);
}

TEST(Factory, EveryListedIdCreatesItsRowsClass)
{
    for (const ListRow& row : kListRows) {
        for (const char* id : row.ids) {
            SCOPED_TRACE(id);
            PluginPtr first = Create(id);
            PluginPtr second = Create(id);
            ASSERT_NE(first, nullptr);
            EXPECT_TRUE(row.isOf(first.get())) << "not a " << row.className;
            EXPECT_NE(first, second);
        }
    }
}

TEST(Factory, TheNamedIdsWithoutPluginAreTheIntendedOnes)
{
    const std::set<std::string> named = NamedChannelIds();
    ASSERT_FALSE(named.empty());
    const std::vector<std::string> factory = CQRVProxyCreatePlugin::ChannelIds();
    std::set<std::string> withoutPlugin = named;
    for (const std::string& id : factory) withoutPlugin.erase(id);
    EXPECT_EQ(withoutPlugin, kIdsWithoutPlugin);
    for (const std::string& id : kIdsWithoutPlugin)
        EXPECT_EQ(CQRVProxyCreatePlugin::Instance()->CreatePlugin(id), nullptr) << id;
}

}  // namespace
