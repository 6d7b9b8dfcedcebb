#include <gmock/gmock.h>

#include "BridgeFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Kept outside the fixture because the free function Async has to reach it. It therefore outlives
// a test, and SetUp must empty it.
std::vector<std::string>& Sent()
{
    static std::vector<std::string> sent;
    return sent;
}

bool Async(const std::string& conn, const std::string& url)
{
    Sent().push_back(conn + " " + url);
    // No reply is ever delivered, so the native cases end at the outgoing request.
    return true;
}

// Empty on purpose: what counts is that a waiting function is set at all.
void Waiting(bool) {}

class LoginExchange : public qrvtest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        Sent().clear();
    }

    // Native initialisation: with a waiting function the request goes out asynchronously.
    void InitNative(const std::string& plugins, const std::string& device = "d")
    {
        qrvtest::ProxyBoot boot = qrvtest::ProxyBoot().NoHost().Orientation(kDeviceOrientationFirst);
        boot.device = device;
        boot.getStringAsync = Async;
        boot.showWaiting = Waiting;
        qrvtest::BootProxy("c", plugins, boot);
    }

    qrvtest::AccountPlugin* LoggedIn(const std::string& id, const std::string& port, const std::string& word)
    {
        auto* plugin = Register<qrvtest::AccountPlugin>(id);
        // The login state and both credentials are set by hand, so no Login call comes before the
        // request.
        plugin->m_bLogin = true;
        plugin->m_strPort = port;
        plugin->m_strWord = word;
        return plugin;
    }
};

TEST_F(LoginExchange, EveryValueIsPercentEncodedOnce)
{
    const char* prefix = "conn_http_login http://srv/app/svc/login.do?";
    // The rows tell single from double encoding: w/1 must become w%2F1, where a second pass would
    // give w%252F1, and the percent sign in w%1 must itself become %25. In the last row & and =
    // turn into %26 and %3D and so stay inside pSID, a space becomes +, and the two UTF-8 bytes of
    // ö become %C3%B6.
    const struct {
        const char* channel;
        const char* serverId;
        const char* port;
        const char* word;
        const char* device;
        std::string query;
    } cases[] = {
        {"zol_android_xiaomi", "7", "u1", "w/1", "d",
         "&pSID=7&pPort=u1&pWord=w%2F1&pDevice=d&pMac=m&pModel=x&pVer=1.0&pChannel=c&pExt="},
        {"zol_android_joloplay", "7", "u1", "w/1", "d",
         "&pSID=7&pPort=u1&pWord=w%2F1&pDevice=d&pMac=m&pModel=x&pVer=1.0&pChannel=c&pExt="},
        {"zol_ios_ky2", "7", "u1", "w%1", "d",
         "&pSID=7&pPort=u1&pWord=w%251&pDevice=d&pMac=m&pModel=x&pVer=1.0&pChannel=c&pExt="},
        // A value cannot add or override a parameter.
        {"zol_android_xiaomi", "7&pPort=evil", "a b", "x#y=z", "ph\xC3\xB6ne",
         "&pSID=7%26pPort%3Devil&pPort=a+b&pWord=x%23y%3Dz&pDevice=ph%C3%B6ne&pMac=m&pModel=x&pVer=1.0&pChannel=c"
         "&pExt="},
    };
    for (const auto& c : cases) {
        Fresh();
        // SetUp runs once per test, not per row, so the list is emptied here to hold just this
        // row's request.
        Sent().clear();
        InitNative(c.channel, c.device);
        LoggedIn(c.channel, c.port, c.word);
        QRVProxyUtil::SendLoginMessage(c.serverId, "");
        EXPECT_THAT(Sent(), ElementsAre(prefix + c.query)) << c.channel;
        EXPECT_TRUE(qrvtest::LogHas("HasShowWaitingFunc"));
    }
}

TEST_F(LoginExchange, NoLengthLimit)
{
    InitNative("acc");
    std::string longWord(5000, 'w');
    LoggedIn("acc", "u", longWord);
    QRVProxyUtil::SendLoginMessage("1", "");
    ASSERT_EQ(Sent().size(), 1u);
    // Matching the next parameter's name as well shows that the 5000 characters end where they
    // should and that the rest of the query follows.
    EXPECT_NE(Sent()[0].find("&pWord=" + longWord + "&pDevice="), std::string::npos);
}

TEST_F(LoginExchange, NothingIsSentWithoutASuitableAccountPlugin)
{
    InitNative("acc");
    // Three different reasons to send nothing: no account plugin is registered yet, then a
    // logged-in one is asked for under another login key, then the open ID is queried for a plugin
    // registered as acc. The same query does send a request for zol_android in the next case.
    QRVProxyUtil::SendLoginMessage("1", "");
    LoggedIn("acc", "u", "w");
    QRVProxyUtil::SendLoginMessage("1", "tw_funmobi_login");
    QRVProxyUtil::QueryUserOpenId();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LoginExchange, SecretsNeverReachTheLog)
{
    qrvtest::RegisterSecret("p0rt-secret");
    qrvtest::RegisterSecret("w0rd-secret");
    InitNative("zol_android");
    LoggedIn("zol_android", "p0rt-secret", "w0rd-secret");
    QRVProxyUtil::SendLoginMessage("1", "");
    QRVProxyUtil::QueryUserOpenId();
    EXPECT_EQ(Sent().size(), 2u);

    // The Lua route: the reply may carry a session token, so the log has its size only.
    Core()->m_native.showWaiting = nullptr;
    Core()->m_native.getStringAsync = nullptr;
    InitLua("zol_android");
    QRVProxyUtil::SendLoginMessage("1", "");
    EXPECT_THAT(Recorded(), testing::Contains(testing::HasSubstr("w0rd-secret")));
    EXPECT_FALSE(qrvtest::LogHas("server says hi"));
    EXPECT_TRUE(qrvtest::LogHas("SetLoginGameResponse reply bytes: 14"));
}

}  // namespace

namespace {

class StoreReport : public qrvtest::BridgeFixture {};

TEST_F(StoreReport, BodyValuesAreEncodedForTheServersFormDecoding)
{
    ASSERT_EQ(luaL_dostring(L, R"(
        function sync(c, u, b)
            log[#log + 1] = table.concat({"sync", c, u, b}, " ")
            return '{"code":"0","obj":"s-1"}'
        end)"),
              0);
    InitLua("appstore");
    QRVProxyUtil::SetServerID("7");
    QRVProxyUtil::SetRoleName("A&B");
    QRVProxyStoreTransaction transaction{"t=1", "pid", "ab+/c=", 2};
    Core()->SetStoreTransaction(&transaction);
    EXPECT_EQ(QRVProxyUtil::QueryProductAppSotreOrder(1, "KR"), "s-1");
    EXPECT_THAT(Recorded(),
                ElementsAre("sync conn_http_order http://srv/app/svc/imprestIOS.do pSID=7&roleid=&rolename=A%26B"
                            "&passport=&channel=c&type=1&item=pid&itemnum=2&otherno=t%3D1&receipt=ab%2B%2Fc%3D"
                            "&device=d&mac=m&model=x&country=KR"));
    Core()->SetStoreTransaction(nullptr);
}

}  // namespace
