/*
 * Checks how the plugin manager stores plugins, finds them again and answers questions about them.
 * Cases register fakes through the fixture, or ask the manager to create a plugin by id, then read
 * its protocol slots, its id lookup and its yes-or-no queries. The log serves as second evidence
 * of which branch ran, so it is cleared before each exact comparison.
 */
#include <gmock/gmock.h>

#include "support/CoreFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;

namespace {

class PluginManager : public qrvtest::CoreFixture {};

// One plugin can fill several slots at once, and a later one overwrites just the slots of the
// protocols it implements.
TEST_F(PluginManager, SlotsHoldTheLastRegisteredPluginOfEachProtocol)
{
    auto* full = Register<qrvtest::FullPlugin>("full");
    CQRVProxyPluginManager* manager = Manager();
    // The cast selects the protocol's base subobject, whose address can differ from that of the
    // plugin itself.
    EXPECT_EQ(manager->m_pAccountPlugin, static_cast<IQRVProxyAccountPluginProtocol*>(full));
    EXPECT_EQ(manager->m_pADPlugin, static_cast<IQRVProxyADPluginProtocol*>(full));
    EXPECT_EQ(manager->m_pBlogPlugin, static_cast<IQRVProxyBlogPluginProtocol*>(full));
    EXPECT_EQ(manager->m_pQAPlugin, static_cast<IQRVProxyQAPluginProtocol*>(full));
    EXPECT_EQ(manager->m_pMiscPlugin, static_cast<IQRVProxyMiscPluginProtocol*>(full));
    EXPECT_EQ(manager->m_pStatisticPlugin, static_cast<IQRVProxyStatisticPluginProtocol*>(full));

    auto* pay = Register<qrvtest::PayPlugin>("pay");
    EXPECT_EQ(manager->m_pIAPPlugin, static_cast<IQRVProxyIAPPluginProtocol*>(pay));
    // Registering the payment plugin took the IAP slot and left the account slot with "full".
    EXPECT_EQ(manager->m_pAccountPlugin, static_cast<IQRVProxyAccountPluginProtocol*>(full));

    auto* bare = Register<qrvtest::BarePlugin>("bare");
    EXPECT_EQ(manager->GetPlugin("bare"), bare);
    // A plugin without any of these protocols is found by id but displaces nobody from a slot.
    EXPECT_EQ(manager->m_pIAPPlugin, static_cast<IQRVProxyIAPPluginProtocol*>(pay));
    EXPECT_STREQ(full->GetPluginName(), "full");
    EXPECT_EQ(manager->GetPlugin("missing"), nullptr);
    EXPECT_TRUE(qrvtest::LogHas("SetPluginType==>pay"));
}

TEST_F(PluginManager, ARegistrationUnderATakenIdReplacesWithoutDeleting)
{
    auto* first = Register<qrvtest::AccountPlugin>("acc");
    auto* second = Register<qrvtest::AccountPlugin>("acc");
    EXPECT_EQ(Manager()->GetPlugin("acc"), second);
    EXPECT_EQ(Manager()->m_pAccountPlugin, static_cast<IQRVProxyAccountPluginProtocol*>(second));
    QRVProxyUtil::DestroyProxy();
    // Two plugins were registered as "acc", yet one destruction is recorded: the manager destroys
    // what it still holds. The displaced first one stays with the test, which deletes it itself.
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("acc.Destroyed()"));
    delete first;
}

TEST_F(PluginManager, UnknownIdsCreateNothing)
{
    // The first id passes the lookup, so its log lacks the "not find plugin" line, but still
    // yields no plugin. The others fail the lookup because ids match exactly: upper case or a
    // trailing space is enough to miss.
    const struct {
        const char* id;
        std::vector<std::string> log;
    } cases[] = {
        {"zol_android_suning", {"createplugin==>zol_android_suning", "pPluginBase is null"}},
        {"android_360", {"createplugin==>android_360", "not find plugin android_360", "pPluginBase is null"}},
        {"ZOL_ANDROID_XIAOMI",
         {"createplugin==>ZOL_ANDROID_XIAOMI", "not find plugin ZOL_ANDROID_XIAOMI", "pPluginBase is null"}},
        {"zol_android_xiaomi ",
         {"createplugin==>zol_android_xiaomi ", "not find plugin zol_android_xiaomi ", "pPluginBase is null"}},
    };
    for (const auto& c : cases) {
        // Called before the log is cleared, so that nothing it writes enters the comparison.
        Core();
        qrvtest::ClearLog();
        EXPECT_EQ(Manager()->CreatePlugin(c.id), nullptr) << c.id;
        EXPECT_EQ(qrvtest::LogTexts(), c.log) << c.id;
    }
    // A failed creation must not leave a null entry behind in the map.
    EXPECT_TRUE(Manager()->m_mapPlugins.empty());
}

TEST_F(PluginManager, AnswersAboutTheLoginPlugin)
{
    qrvtest::BootProxy("c", "", qrvtest::ProxyBoot().NoHost().Orientation(kDeviceOrientationFirst));
    CQRVProxyPluginManager* manager = Manager();
    qrvtest::ClearLog();
    // With neither an account nor a payment plugin the name is null, and the login query still
    // answers true.
    EXPECT_EQ(manager->GetAccPluginName(), nullptr);
    EXPECT_TRUE(manager->GetIsSDKLogin());
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("SDK Name:1 "));
    EXPECT_FALSE(manager->GetIsShowUserCenter());

    // The payment plugin answers when there is no account plugin.
    Register<qrvtest::PayPlugin>("appstore");
    EXPECT_STREQ(manager->GetAccPluginName(), "appstore");
    qrvtest::ClearLog();
    EXPECT_FALSE(manager->GetIsSDKLogin());
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("SDK Name:1 appstore", "SDK Name: 2appstore"));

    // The account plugin now answers ahead of "appstore", which stays registered. The next
    // registration takes the same slot, and the user centre answer changes with the plugin's name.
    Register<qrvtest::AccountPlugin>("zol_ios_pp");
    EXPECT_TRUE(manager->GetIsShowUserCenter());
    EXPECT_TRUE(manager->GetIsSDKLogin());
    Register<qrvtest::AccountPlugin>("zol_android");
    EXPECT_FALSE(manager->GetIsShowUserCenter());
}

TEST_F(PluginManager, SelfUpdateIsTrueWhenAnyPluginSaysSo)
{
    EXPECT_FALSE(Manager()->IsSelfUpdate());
    Register<qrvtest::BarePlugin>("a");
    EXPECT_FALSE(Manager()->IsSelfUpdate());
    // "a" still says no, so a single yes among the registered plugins decides the answer.
    Register<qrvtest::BarePlugin>("b")->m_bSelfUpdate = true;
    EXPECT_TRUE(Manager()->IsSelfUpdate());
}

}  // namespace
