// The natives that hand a Java-side result to the current account or share
// plugin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/QRVProxyChannelSpecials.h"
#include "jni/NativesFixture.h"

using QRVProxy::QRVProxyUtil;
using qrvtest::GameEvent;
using qrvtest::LogTexts;
using qrvtest::PluginCalls;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const char* const kPortAndWord = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const kWish = "(Ljava/lang/String;FFILjava/lang/String;)V";

// Fills the share slot and not the account slot. Its calls are recorded under its registered id,
// as in share.OnShareResult(efun_android).
class SharePlugin : public qrvtest::RecordingPlugin, public QRVProxy::IQRVProxyBlogPluginProtocol {
public:
    void Share(const std::string&, const std::string&, const std::string&, const QRVProxy::QRVProxyParams&) override
    {
        Record("Share");
    }
    void OnShareResult(const std::string& result) override { Record("OnShareResult", result); }
};

// An account plugin that is not a CQRVProxyPlugin: the manager slots it but
// does not own it.
class ForeignAccountPlugin : public QRVProxy::IQRVProxyPluginProtocol, public QRVProxy::IQRVProxyAccountPluginProtocol {
public:
    void Init(const QRVProxy::QRVProxyParams&) override {}
    bool IsLogin() override { return false; }
    void Login() override {}
    void SwitchAccount() override {}
    void Logout() override {}
};

// The game server's order requests, as the host's synchronous transfer sees them.
std::vector<std::string>& HostRequests()
{
    // One list for the whole process, filled through a plain function pointer that cannot carry
    // state, so SetUp empties it before each test.
    static std::vector<std::string> requests;
    return requests;
}

// Answers an order request at once, with code "0" and a made-up serial, and keeps the connection
// name and URL for the tests to read. Nothing goes over the network.
bool RecordRequest(const std::string& connName, const std::string& url, std::string& response)
{
    HostRequests().push_back(connName + " " + url);
    response = R"({"code":"0","obj":"serial-1","msg":"m","ext":{}})";
    return true;
}

class PluginNatives : public qrvtest::NativesFixture {
protected:
    void SetUp() override
    {
        NativesFixture::SetUp();
        HostRequests().clear();
        InitGame();
        Core()->m_native.getStringSync = &RecordRequest;
    }

    // A real channel plugin, initialised so that it has its delegate.
    template <typename Plugin>
    Plugin* RegisterChannel(const std::string& id)
    {
        Plugin* plugin = Register<Plugin>(id);
        plugin->Init(QRVProxy::QRVProxyParams());
        qrvtest::ClearLog();
        return plugin;
    }

    // Checks the four places where a native could leave a trace: events, log, plugin calls and
    // order requests. Lines logged while registering must be cleared before the native runs.
    void ExpectNothingHappened()
    {
        EXPECT_THAT(Events(), IsEmpty());
        EXPECT_THAT(LogTexts(), IsEmpty());
        EXPECT_THAT(PluginCalls(), IsEmpty());
        EXPECT_THAT(HostRequests(), IsEmpty());
    }
};

TEST_F(PluginNatives, PortAndWordWithoutAccountPluginOnlyLog)
{
    // A pay plugin does not fill the account slot, so the values have nowhere to go and no login
    // is reported.
    Register<qrvtest::PayPlugin>("zol_android_mmarket");
    qrvtest::ClearLog();
    Call("nativeSetPortAndWord", kPortAndWord, JavaText("p"), JavaText("w"));
    EXPECT_THAT(LogTexts(), ElementsAre("nativeSetPortAndWord"));
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(PluginNatives, PortAndWordGoToTheAccountPluginAndFinishTheLogin)
{
    const char* port = "refresh-7f3a9c";
    const char* word = "access-e81b22";
    qrvtest::RegisterSecret(port);
    qrvtest::RegisterSecret(word);
    auto* account = Register<qrvtest::AccountPlugin>("zol_android_xiaomi");
    qrvtest::ClearLog();

    Call("nativeSetPortAndWord", kPortAndWord, JavaText(port), JavaText(word));

    EXPECT_EQ(account->m_strPort, port);
    EXPECT_EQ(account->m_strWord, word);
    // The port is also kept in the library's own storage, where GetPp reads it, while the log
    // holds just the native's name and neither value.
    EXPECT_EQ(QRVProxyUtil::GetPp(), port);
    EXPECT_THAT(Events(), ElementsAre(GameEvent{"event_login_finish", ""}));
    EXPECT_THAT(LogTexts(), ElementsAre("nativeSetPortAndWord"));

    // Null strings arrive as empty ones and overwrite the earlier values. They still finish a
    // login, so the event count goes from 1 to 2.
    Call("nativeSetPortAndWord", kPortAndWord, JavaText(nullptr), JavaText(nullptr));
    EXPECT_EQ(account->m_strPort, "");
    EXPECT_EQ(account->m_strWord, "");
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(PluginNatives, PortAndWordWithAForeignAccountPluginStillFinishTheLogin)
{
    ForeignAccountPlugin foreign;
    // With a plugin in the slot that cannot take the two values, they are dropped with a log line,
    // but the game still hears that the login finished.
    Manager()->SetPluginType(&foreign, "foreign");
    qrvtest::ClearLog();

    Call("nativeSetPortAndWord", kPortAndWord, JavaText("p"), JavaText("w"));

    EXPECT_THAT(LogTexts(), ElementsAre("nativeSetPortAndWord", "pPlugin is null"));
    EXPECT_THAT(Events(), ElementsAre(GameEvent{"event_login_finish", ""}));
}

TEST_F(PluginNatives, PayOrderCallBackNeedsAnAccountPlugin)
{
    Register<qrvtest::PayPlugin>("zol_android_joloplay");
    PluginCalls().clear();
    qrvtest::ClearLog();
    Call("nativePayOrderCallBack", "()V");
    ExpectNothingHappened();
}

TEST_F(PluginNatives, PayOrderCallBackShowsThePayViewOfTheTwoPhaseChannels)
{
    RegisterChannel<QRVProxy::CQRVProxyPluginJoloPlay>("zol_android_joloplay");
    Call("nativePayOrderCallBack", "()V");
    ASSERT_EQ(HostRequests().size(), 1u);
    EXPECT_THAT(HostRequests()[0], HasSubstr("createOrder.do"));

    Fresh();
    HostRequests().clear();
    InitGame();
    Core()->m_native.getStringSync = &RecordRequest;
    RegisterChannel<QRVProxy::CQRVProxyPluginTx>("zol_android_tx");
    Call("nativePayOrderCallBack", "()V");
    ASSERT_EQ(HostRequests().size(), 1u);
    EXPECT_THAT(HostRequests()[0], HasSubstr("createOrder.do"));
}

// The native acts only when id and class belong together. JoloPlay's class under tx's id fails on
// this, and so does a plain account plugin under either id; the remaining ids do not belong to the
// two channels at all.
TEST_F(PluginNatives, PayOrderCallBackIgnoresPluginsOfAnotherClass)
{
    // A channel's id on a plugin of another class, including the other
    // two-phase class.
    RegisterChannel<QRVProxy::CQRVProxyPluginJoloPlay>("zol_android_tx");
    Call("nativePayOrderCallBack", "()V");
    EXPECT_THAT(HostRequests(), IsEmpty());

    for (const char* id :
         {"zol_android_joloplay", "zol_android_tx", "zol_android", "kq_googleplay", "zol_android_xiaomi"}) {
        SCOPED_TRACE(id);
        Fresh();
        InitGame();
        Register<qrvtest::AccountPlugin>(id);
        PluginCalls().clear();
        qrvtest::ClearLog();
        Call("nativePayOrderCallBack", "()V");
        ExpectNothingHappened();
    }
}

TEST_F(PluginNatives, ShareResultWithoutSharePluginGoesToTheGame)
{
    // The account slot is filled and the share slot is not, so the game gets the result itself.
    Register<qrvtest::AccountPlugin>("efun_android");
    qrvtest::ClearLog();
    Call("nativeShareResult", "()V");
    EXPECT_THAT(LogTexts(), ElementsAre("send event to game share"));
    EXPECT_THAT(Events(), ElementsAre(GameEvent{"event_blog_result", "SHARE"}));
    EXPECT_THAT(PluginCalls(), IsEmpty());
}

TEST_F(PluginNatives, ShareResultWithoutAccountPluginDoesNothing)
{
    // An account plugin is required: with a share plugin alone, neither it nor the game is told.
    Register<SharePlugin>("zol_android_weibo");
    qrvtest::ClearLog();
    Call("nativeShareResult", "()V");
    ExpectNothingHappened();
}

TEST_F(PluginNatives, ShareResultNamesTheAccountPlugin)
{
    struct Case {
        const char* account;
        const char* log;
        const char* result;
    };
    // The result passed on is the account plugin's id. Ids are matched whole: efun_androida begins
    // with efun_android but has its own log line.
    const Case cases[] = {
        {"efun_android", "efun plugin start share result", "efun_android"},
        {"efun_androida", "efuna plugin start share result", "efun_androida"},
        {"zol_android_xiaomi", "on share result to game other", "zol_android_xiaomi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        Fresh();
        InitGame();
        Register<SharePlugin>("share");
        Register<qrvtest::AccountPlugin>(c.account);
        qrvtest::ClearLog();
        Call("nativeShareResult", "()V");
        EXPECT_THAT(PluginCalls(), ElementsAre(std::string("share.OnShareResult(") + c.result + ")"));
        EXPECT_THAT(LogTexts(), ElementsAre(c.log));
        EXPECT_THAT(Events(), IsEmpty());
    }
}

TEST_F(PluginNatives, ShareResultForANamelessAccountPluginIsEmpty)
{
    Register<SharePlugin>("share");
    ForeignAccountPlugin foreign;
    // The name "foreign" given here does not reach the result: this plugin is not a
    // CQRVProxyPlugin and has no id to give, so the share plugin gets an empty string.
    Manager()->SetPluginType(&foreign, "foreign");
    qrvtest::ClearLog();
    Call("nativeShareResult", "()V");
    EXPECT_THAT(PluginCalls(), ElementsAre("share.OnShareResult()"));
    EXPECT_THAT(LogTexts(), ElementsAre("on share result to game other"));
}

TEST_F(PluginNatives, PublishWishCallbackCreatesTheManagerAndLeavesPluginsAlone)
{
    // The manager must not exist yet, or the check after the call would prove nothing. That call
    // passes null for both strings, which the native has to get through.
    Fresh();
    ASSERT_EQ(QRVProxy::CQRVProxyPluginManager::ms_pObject, nullptr);
    Call("nativePublishWishCallback", kWish, JavaText(nullptr), 6.0f, 60.0f, static_cast<jint>(1), JavaText(nullptr));
    EXPECT_NE(QRVProxy::CQRVProxyPluginManager::ms_pObject, nullptr);

    InitGame();
    Register<qrvtest::FullPlugin>("zol_android");
    PluginCalls().clear();
    qrvtest::ClearLog();
    Call("nativePublishWishCallback", kWish, JavaText("wish"), 6.0f, 60.0f, static_cast<jint>(1), JavaText("note"));
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(LogTexts(), IsEmpty());
    EXPECT_THAT(PluginCalls(), IsEmpty());
}

TEST_F(PluginNatives, FacebookShareResultOfThe3816ActivityDoesNothing)
{
    Register<SharePlugin>("share");
    Register<qrvtest::AccountPlugin>("efun_android");
    qrvtest::ClearLog();
    // This native belongs to another Java class, so the class is named here. Both slots are
    // filled, the setup in which nativeShareResult does call the share plugin.
    CallNative("com/platform3816/kemuta/solvei/OrvaneActivity", "nativeFBShareResult", "()V");
    ExpectNothingHappened();
}

}  // namespace
