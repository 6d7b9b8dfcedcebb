#include <gmock/gmock.h>

#include <cmath>

#include "channels/QRVProxyAndroidChannels.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "support/CoreFixture.h"

using namespace QRVProxy;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The url field holds the connection name, one space and the address, so one string comparison
// covers both.
struct Transfer {
    std::string url;
    std::string reply;
};

// Sync is a free function and cannot see the fixture, so the record lives in a static reached
// through this accessor.
std::vector<Transfer>& Transfers()
{
    static std::vector<Transfer> transfers;
    return transfers;
}

std::string& NextReply()
{
    static std::string reply;
    return reply;
}

// The reply is copied and not used up: it answers every request until a test stores another one.
// It also reports success for an empty or malformed text, which leaves the judgement of the
// content to the code under test.
bool Sync(const std::string& conn, const std::string& url, std::string& reply)
{
    Transfers().push_back({conn + " " + url, ""});
    reply = NextReply();
    return true;
}

std::vector<std::string>& Notifications()
{
    static std::vector<std::string> texts;
    return texts;
}

void Notify(const std::string& text)
{
    Notifications().push_back(text);
}

class OrderExchange : public qrvtest::CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        Transfers().clear();
        Notifications().clear();
        // The default reply creates an order, so a test that expects no serial without storing a
        // reply of its own shows that the request was refused beforehand.
        NextReply() = R"({"code":"0","obj":"ord-1"})";
        qrvtest::ProxyBoot boot = qrvtest::ProxyBoot().Bridge(&m_bridge).Orientation(kDeviceOrientationFirst);
        boot.getStringSync = Sync;
        boot.showNotification = Notify;
        qrvtest::BootProxy("c", "pay", boot);
        QRVProxyUtil::SetServerID("7");
        QRVProxyUtil::SetRoleID("r1");
        // The spaces and the ampersand are deliberate: unencoded, the ampersand would end the
        // rolename value early in the query.
        QRVProxyUtil::SetRoleName("Hero & Co");
        QRVProxyUtil::SetPassport("pp");
    }

    void TearDown() override
    {
        CoreFixture::TearDown();
        // The boot was given the address of m_bridge, a member that dies with the fixture, so the
        // core has to drop it while it still exists.
        Core()->ForgetBridge();
    }

    // The key selects the channel's row and may be empty. The second price is fixed at 69, so
    // money=69 is the same in each request made through this helper.
    std::string Order(const std::string& key, float rmb = 6.9f, int quantity = 2, const std::string& name = "Gems")
    {
        return QRVProxyUtil::QueryProductOrder(rmb, 69.0f, "gem", quantity, name, key);
    }

    // Calling back() on an empty vector is undefined, hence the empty string when nothing was
    // sent.
    std::string LastUrl() { return Transfers().empty() ? std::string() : Transfers().back().url; }

    qrvtest::RecordingBridge m_bridge;
};

TEST_F(OrderExchange, RequestCarriesEveryValueEncoded)
{
    Register<qrvtest::PayPlugin>("pay");
    EXPECT_EQ(Order(""), "ord-1");
    // With an empty key there is no itemname and ext stays empty. The price of 6.9 goes out as
    // cash=6: the fraction is cut off, not rounded.
    EXPECT_EQ(LastUrl(),
              "conn_http_order http://srv/app/svc/createOrder.do?pSID=7&roleid=r1&rolename=Hero+%26+Co&passport=pp"
              "&channel=c&cash=6&money=69&item=gem&itemnum=2&device=d&mac=m&model=x&ext=");
    EXPECT_TRUE(qrvtest::LogHas("QueryProductOrder = ord-1"));
    EXPECT_TRUE(qrvtest::LogHas("xmwan start query name : "));

    Order("zol_android_jinli");
    EXPECT_THAT(LastUrl(), HasSubstr("&item=gem&itemname=Gems&itemnum=2"));
    // For this key the product name travels as ext, percent-encoded: the brace becomes %7B, the
    // quote %22 and the colon %3A.
    Order("zol_android_tx", 6.9f, 2, "{\"a\":1}");
    EXPECT_THAT(LastUrl(), HasSubstr("&ext=%7B%22a%22%3A1%7D"));
}

TEST_F(OrderExchange, PricesOutsideIntRangeDoNotBreakTheRequest)
{
    Register<qrvtest::PayPlugin>("pay");
    // Converting NaN or a value beyond the int range straight to int is undefined in C++, so the
    // results are pinned: NaN gives 0, 1e20 stops at 2147483647, and -0.5 is cut to 0.
    Order("", NAN);
    EXPECT_THAT(LastUrl(), HasSubstr("&cash=0&"));
    Order("", 1e20f);
    EXPECT_THAT(LastUrl(), HasSubstr("&cash=2147483647&"));
    Order("", -0.5f);
    EXPECT_THAT(LastUrl(), HasSubstr("&cash=0&"));
}

TEST_F(OrderExchange, NoRequestWithoutAPaymentPluginOrForAnUnknownKey)
{
    // No payment plugin is registered yet at this call. The check for no transfers at the end
    // covers this call and the one with the unknown key.
    EXPECT_EQ(Order(""), "");
    Register<qrvtest::PayPlugin>("pay");
    EXPECT_EQ(Order("zol_android_xiaomi"), "");
    EXPECT_THAT(Transfers(), IsEmpty());
}

TEST_F(OrderExchange, RepliesThatCreateNoOrder)
{
    Register<qrvtest::PayPlugin>("pay");
    // Success needs the code to be the string "0"; the number 0 fails even with an obj present. A
    // failing reply that parses as an object shows its msg: the number 7 becomes an empty text,
    // and bytes that are not valid UTF-8 pass unchanged. Replies that are no object, or have text
    // after the object, notify nothing.
    const struct {
        const char* reply;
        std::vector<std::string> notifications;
    } cases[] = {
        {"", {}},
        {"not json", {}},
        {"[1,2]", {}},
        {"\"text\"", {}},
        {R"({"code":0,"obj":"ord-1","msg":"numeric code"})", {"numeric code"}},
        {R"({"code":"3","obj":"ord-1","msg":"sold out"})", {"sold out"}},
        {R"({"code":"3","obj":"ord-1","msg":7})", {""}},
        {"{\"code\":\"3\",\"msg\":\"\xff\xfe\"}", {"\xff\xfe"}},
        {R"({"code":"0","obj":"ord-1"} and more)", {}},
    };
    for (const auto& c : cases) {
        // Notify only appends, so without this the comparison would also see the texts of earlier
        // cases.
        Notifications().clear();
        NextReply() = c.reply;
        EXPECT_EQ(Order(""), "") << c.reply;
        EXPECT_EQ(Notifications(), c.notifications) << c.reply;
    }
    EXPECT_TRUE(qrvtest::LogHas("fail to create order, errorCode:"));
    EXPECT_TRUE(qrvtest::LogHas("fail to create order, errorCode:3"));
    // An ordinary failure code stays off the bridge, in contrast to the overdue code tested
    // further down.
    EXPECT_THAT(m_bridge.Lines(), IsEmpty());
}

TEST_F(OrderExchange, HugeAndDeepRepliesAreReadWhole)
{
    Register<qrvtest::PayPlugin>("pay");
    // 8 << 20 is 8388608 characters, so a length limit anywhere between transport and return value
    // would show as a shortened serial.
    const std::string serial(8 << 20, 's');
    NextReply() = R"({"code":"0","obj":")" + serial + R"("})";
    EXPECT_EQ(Order(""), serial);

    // Nesting beyond the reader's limit is no JSON reply.
    NextReply() = R"({"code":"0","obj":"o","ext":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The obj value stands ahead of the deep part and is still not used: a reply that fails to
    // parse yields nothing at all.
    EXPECT_EQ(Order(""), "");
}

TEST_F(OrderExchange, OverdueCodeRaisesItsEvent)
{
    Register<qrvtest::PayPlugin>("pay");
    // This code raises an event on the bridge as well as returning no serial.
    NextReply() = R"({"code":"1625","msg":"expired"})";
    EXPECT_EQ(Order(""), "");
    EXPECT_THAT(m_bridge.Lines(), ElementsAre("event_status_overdue:qh360_android"));
}

TEST_F(OrderExchange, ChannelRowsShapeTheSerial)
{
    Register<qrvtest::PayPlugin>("pay");
    // The row decides how obj and ext combine. The jinli row joins them with a hash, so "o" and
    // "t1" give "o#t1"; a missing object or a submit_time of the wrong type leaves "o#". The vivo
    // row drops obj and joins three ext fields with semicolons, and the haima3 row returns transid
    // alone. The tx row returns msg even though its code is 5. The 360 row ignores submit_time.
    const struct {
        const char* key;
        const char* reply;
        const char* serial;
    } cases[] = {
        {"zol_android_jinli", R"({"code":"0","obj":"o","ext":{"submit_time":"t1"}})", "o#t1"},
        {"zol_android_vivo", R"({"code":"0","obj":"o","ext":{"accessKey":"k","orderNumber":"n","price":"p"}})",
         "k;n;p"},
        {"zol_ios_haima3", R"({"code":"0","obj":"o","ext":{"transid":"t"}})", "t"},
        {"zol_android_tx", R"({"code":"5","obj":"o","msg":"m"})", "m"},
        {"zol_android_coolpad2", R"({"code":"0","obj":"o","ext":{"transid":"x"}})", "transid=x&appid="},
        {"zol_android_jinli", R"({"code":"0","obj":"o","ext":"not an object"})", "o#"},
        {"zol_android_jinli", R"({"code":"0","obj":"o","ext":{"submit_time":5}})", "o#"},
        {"zol_android_360", R"({"code":"0","obj":"o","ext":{"submit_time":"t"}})", "o"},
    };
    // Only the plugin named "pay" is registered, so the key alone selects the row; the channel's
    // own plugin is not needed for these.
    for (const auto& c : cases) {
        NextReply() = c.reply;
        EXPECT_EQ(Order(c.key), c.serial) << c.key << " " << c.reply;
    }
}

TEST_F(OrderExchange, VivoAccessKeyStaysOutOfTheLog)
{
    qrvtest::RegisterSecret("vivo-access-key");
    Register<qrvtest::PayPlugin>("pay");
    NextReply() = R"({"code":"0","obj":"o","ext":{"accessKey":"vivo-access-key","orderNumber":"n","price":"p"}})";
    // The caller receives the access key in clear, while the log line has *** in its place and
    // keeps the order number and price readable.
    EXPECT_EQ(Order("zol_android_vivo"), "vivo-access-key;n;p");
    EXPECT_TRUE(qrvtest::LogHas("QueryProductOrder = ***;n;p"));
}

TEST_F(OrderExchange, TokensGoToTheServerInTheExtAndNotToTheLog)
{
    qrvtest::RegisterSecret("w0rd");
    qrvtest::RegisterSecret("p0rt");
    // This row reads its tokens from the registered plugin: m_strWord is sent as access_token and
    // m_strPort as refresh_token, both inside one percent-encoded JSON object.
    auto* plugin = Register<CQRVProxyPlugin360>("zol_android_360");
    plugin->m_strWord = "w0rd";
    plugin->m_strPort = "p0rt";
    NextReply() = R"({"code":"0","obj":"o","ext":{"submit_time":"t"}})";
    EXPECT_EQ(Order("zol_android_360"), "o");
    EXPECT_THAT(LastUrl(), HasSubstr("&ext=%7B%22access_token%22%3A%22w0rd%22%2C%22refresh_token%22%3A%22p0rt%22%7D"));

    // The reply's tokens replace the account plugin's credentials.
    auto* coolpad = Register<CQRVProxyPluginCoolpad2>("zol_android_coolpad2");
    qrvtest::RegisterSecret("new-at");
    qrvtest::RegisterSecret("new-rt");
    // Here at ends up in m_strWord and rt in m_strPort, the same pairing as in the request above.
    NextReply() = R"({"code":"0","obj":"o","ext":{"at":"new-at","rt":"new-rt","transid":"x"}})";
    Order("zol_android_coolpad2");
    EXPECT_EQ(coolpad->m_strWord, "new-at");
    EXPECT_EQ(coolpad->m_strPort, "new-rt");
}

TEST_F(OrderExchange, MeiZuGoodsAndReplyFields)
{
    auto* meizu = Register<CQRVProxyPluginMeiZu>("zol_android_meizu");
    meizu->m_strUnit = "个";
    meizu->m_strSubjectPrefix = "购买";
    NextReply() = R"({"code":"0","obj":"o","ext":{"sign":"s","signType":"md5","createTime":"123"}})";
    // The subject is built from prefix, quantity, unit and name without separators: 购买, 10, 个 and
    // Gold. The first price argument appears as perPrice with one decimal.
    EXPECT_EQ(QRVProxyUtil::QueryProductOrder(0.6f, 6.0f, "gold", 10, "Gold", "zol_android_meizu"), "o");
    const std::string goods =
        R"({"buyCount":"10","amount":"6.0","productId":"gold","productBody":"Gold","productSubject":"购买10个Gold",)"
        R"("productUnit":"个","perPrice":"0.6","payType":"0"})";
    // The expected text goes through the proxy's own encoder, so this line pins the fields and
    // their order, not the encoding itself.
    EXPECT_THAT(LastUrl(), HasSubstr("&ext=" + QRVProxyUtil::UrlEncode(goods)));
    EXPECT_EQ(meizu->m_strSign, "s");
    EXPECT_EQ(meizu->m_strSignType, "md5");
    EXPECT_EQ(meizu->m_strCreateTime, "123");
    EXPECT_TRUE(qrvtest::LogHas("strSignType = md5"));
}

TEST_F(OrderExchange, XMWanReplyFillsTheOrderFields)
{
    auto* xmwan = Register<CQRVProxyPluginXMWan>("zol_android_xmwan");
    // Starting from a filled field shows that the reply overwrites the old value.
    xmwan->m_strWord = "old-word";
    qrvtest::RegisterSecret("xm-at");
    NextReply() = R"({"code":"0","obj":"o","ext":{"at":"xm-at","rt":"","serial":"s","amount":"12","cost":3,)"
                  R"("app_user_id":"u","app_order_id":"oid","app_ext1":"e1","app_ext2":"e2"}})";
    EXPECT_EQ(Order("zol_android_xmwan"), "o");
    EXPECT_EQ(xmwan->m_strWord, "xm-at");
    EXPECT_EQ(xmwan->m_strPort, "");
    EXPECT_EQ(xmwan->m_strSerial, "s");
    EXPECT_EQ(xmwan->m_strAmount, "0");  // a string where a number belongs
    EXPECT_EQ(xmwan->m_strCost, "3");
    EXPECT_EQ(xmwan->m_strAppUserID, "u");
    EXPECT_EQ(xmwan->m_strAppOrderID, "oid");
    EXPECT_EQ(xmwan->m_strAppExt1, "e1");
    EXPECT_EQ(xmwan->m_strAppExt2, "e2");
    EXPECT_TRUE(qrvtest::LogHas("strCost = 3"));

    // The same plugin object takes a second reply, so the cost moves from 3 to 4.
    NextReply() = R"({"code":"0","obj":"o","ext":{"amount":12.0,"cost":4}})";
    Order("zol_android_xmwan");
    EXPECT_EQ(xmwan->m_strAmount, "0");  // a real where an integer belongs
    EXPECT_EQ(xmwan->m_strCost, "4");
}

TEST_F(OrderExchange, StorePurchaseReport)
{
    QRVProxyStoreTransaction transaction{"tid", "pid", "a+b/c=", 3};
    Core()->SetStoreTransaction(&transaction);
    NextReply() = R"({"code":"0","obj":"serial-1"})";
    EXPECT_EQ(QRVProxyUtil::QueryProductAppSotreOrder(2, "KR"), "serial-1");
    EXPECT_EQ(LastUrl(), "conn_http_order http://srv/app/svc/imprestIOS.do");

    // The code is "0" here, yet an obj that is itself an object and not a string gives no serial.
    NextReply() = R"({"code":"0","obj":{"otherNo":"o2"}})";
    EXPECT_EQ(QRVProxyUtil::QueryProductAppSotreOrder(2, "KR"), "");
    NextReply() = R"({"code":"8004"})";
    EXPECT_EQ(QRVProxyUtil::QueryProductAppSotreOrder(2, "KR"), "");
    EXPECT_TRUE(qrvtest::LogHas("ErrorCode:8004"));
    NextReply() = "[]";
    EXPECT_EQ(QRVProxyUtil::QueryProductAppSotreOrder(2, "KR"), "");
    // The transaction is a local variable, so the core must let go of its address before the test
    // returns.
    Core()->SetStoreTransaction(nullptr);
}

}  // namespace

// A server address may name its own scheme; a plain one is reached over http.
TEST_F(OrderExchange, ServerAddressKeepsItsOwnScheme)
{
    // A colon alone does not make a scheme, so "srv:8080" still gets the http prefix. Neither does
    // "1https", because a URL scheme must begin with a letter. Upper case is recognised and kept
    // as written.
    const struct {
        const char* address;
        const char* base;
    } cases[] = {
        {"srv", "http://srv"},
        {"srv:8080", "http://srv:8080"},
        {"10.0.0.2:81", "http://10.0.0.2:81"},
        {"https://srv:8443", "https://srv:8443"},
        {"http://srv", "http://srv"},
        {"HTTPS://srv", "HTTPS://srv"},
        {"srv/https://x", "http://srv/https://x"},  // a scheme only at the start
        {"1https://srv", "http://1https://srv"},
        {"", "http://"},
    };
    for (const auto& c : cases) {
        // The address is given at boot, so each case boots a new proxy. Clearing the transfers
        // keeps the count of three below valid.
        Fresh();
        Transfers().clear();
        NextReply() = R"({"code":"0","obj":"ord-1"})";
        qrvtest::ProxyBoot boot = qrvtest::ProxyBoot().Orientation(kDeviceOrientationFirst);
        boot.serverAddr = c.address;
        boot.getStringSync = Sync;
        boot.showNotification = Notify;
        qrvtest::BootProxy("c", "pay", boot);
        auto* account = new qrvtest::AccountPlugin();
        account->m_strPort = "u1";
        account->m_strWord = "w1";
        CQRVProxyPluginManager::Instance()->SetPluginType(account, "acc");
        CQRVProxyPluginManager::Instance()->SetPluginType(new qrvtest::PayPlugin(), "pay");
        const std::string base = c.base;

        QRVProxyUtil::SendLoginMessage("7", "");
        EXPECT_EQ(QRVProxyUtil::QueryProductOrder(6.9f, 69.0f, "gem", 2, "Gems", ""), "ord-1");
        QRVProxyUtil::QueryProductAppSotreOrder(2, "KR");
        // An assertion that stops the test, since the indexing that follows would run past the end
        // of a shorter list.
        ASSERT_EQ(Transfers().size(), 3u) << c.address;
        EXPECT_EQ(Transfers()[0].url, "conn_http_login " + base +
                                          "/app/svc/login.do?&pSID=7&pPort=u1&pWord=w1&pDevice=d&pMac=m&pModel=x"
                                          "&pVer=1.0&pChannel=c&pExt=")
            << c.address;
        // rfind with position 0 compares the beginning only, so the rest of the query is left
        // open. The pSID is empty because the server ID from SetUp does not survive the restart;
        // the 7 above goes into the login request.
        EXPECT_EQ(Transfers()[1].url.rfind("conn_http_order " + base + "/app/svc/createOrder.do?pSID=&", 0), 0u)
            << Transfers()[1].url;
        EXPECT_EQ(Transfers()[2].url, "conn_http_order " + base + "/app/svc/imprestIOS.do") << c.address;
    }
}
