/*
 * Keeps the order rules of the channels in one table, where each row names the function that
 * builds the request's "ext", the function that reads the reply, and flags for the exchange. A
 * caller looks up a row with FindOrderRow, calls its builder before sending and its reader once
 * the reply is parsed. Builders and readers meet in the account plugin: tokens and order data
 * stored by a reader are there for later use. Both function pointers can be null and have to be
 * tested before the call.
 */
#include "server/QRVProxyOrderRows.h"

#include <cstdio>

#include "channels/QRVProxyAndroidChannels.h"
#include "core/QRVProxyCore.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "server/QRVProxyJson.h"

namespace QRVProxy {

namespace {

// printf-style text of any length.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    // Measures without writing, since a null buffer of size 0 is allowed. The text is then printed
    // into a buffer one character longer, for the terminator that the last resize removes.
    int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The channel's login tokens for the server; empty without that channel's plugin.
template <typename Plugin>
std::string TokenExt(const OrderProduct&)
{
    // The plugin may belong to another channel, in which case the tokens are sent as empty strings
    // instead of being left out.
    const Plugin* plugin = As<Plugin>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
    if (plugin == nullptr)
        return Format("{\"access_token\":\"%s\",\"refresh_token\":\"%s\"}", "", "");
    return Format("{\"access_token\":\"%s\",\"refresh_token\":\"%s\"}", plugin->m_strWord.c_str(),
                  plugin->m_strPort.c_str());
}

std::string NoExt(const OrderProduct&)
{
    return std::string();
}

std::string JoloPlayOrderExt(const OrderProduct&)
{
    CQRVProxyPluginJoloPlay* jolo = As<CQRVProxyPluginJoloPlay>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
    // Without the JoloPlay plugin the "ext" is empty, and that is logged as well.
    std::string ext = jolo != nullptr ? jolo->GetOrder() : std::string();
    Core()->Log("strOrderExt:", ext);
    return ext;
}

std::string MeiZuGoodsExt(const OrderProduct& product)
{
    const CQRVProxyPluginMeiZu* meizu = As<CQRVProxyPluginMeiZu>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
    const std::string unit = meizu != nullptr ? meizu->m_strUnit : std::string();
    // The subject joins prefix, count, unit and name with no separators, so spacing has to come
    // from the plugin's own texts.
    const std::string subject = meizu != nullptr ? meizu->m_strSubjectPrefix +
                                                       QRVProxyStringUtil::IntToStr(product.quantity) + unit +
                                                       product.productName
                                                 : std::string();
    // Multiplied before the one-decimal formatting, so 4 pieces at 1.5 print as "6.0" with a
    // "perPrice" of "1.5".
    const float amount = static_cast<float>(product.quantity) * product.priceRmb;
    return Format("{\"buyCount\":\"%d\",\"amount\":\"%.1f\",\"productId\":\"%s\",\"productBody\":\"%s\","
                  "\"productSubject\":\"%s\",\"productUnit\":\"%s\",\"perPrice\":\"%.1f\",\"payType\":\"0\"}",
                  product.quantity, static_cast<double>(amount), product.productId.c_str(),
                  product.productName.c_str(), subject.c_str(), unit.c_str(),
                  static_cast<double>(product.priceRmb));
}

std::string EmptyObjectExt(const OrderProduct&)
{
    return "{}";
}

std::string ProductNameExt(const OrderProduct& product)
{
    return product.productName;
}

// serial + "#" + the ext member.
template <const char* member>
void AppendExtMember(const Json::Value&, const Json::Value& ext, std::string& serial)
{
    // Appends to the serial already there: "A1" and "x9" give "A1#x9". An absent member still
    // leaves the trailing '#'.
    serial += '#';
    serial += JsonString(ext, member);
}

// Named arrays because a string literal cannot be a template argument; each one gives
// AppendExtMember a separate instance whose address fits the table's plain function pointer.
constexpr char kSign[] = "sign";
constexpr char kUrlParams[] = "url_params";
constexpr char kSubmitTime[] = "submit_time";

// The tokens go to the core and not to a plugin, and the incoming serial is discarded. For a
// transid of "T1" the serial is "transid=T1&appid=", with nothing after the last '='.
void ReadCoolpad2Reply(const Json::Value&, const Json::Value& ext, std::string& serial)
{
    QRVProxyCore* core = Core();
    core->SetAccessToken(JsonString(ext, "at"));
    core->SetRefreshToken(JsonString(ext, "rt"));
    serial = "transid=" + JsonString(ext, "transid") + "&appid=";
    core->Log(serial);
}

void ReadVivoReply(const Json::Value&, const Json::Value& ext, std::string& serial)
{
    // The key must stay the first field: the vivo row sets serialStartsWithKey, and the log masks
    // up to the first ';'.
    serial = JsonString(ext, "accessKey") + ";" + JsonString(ext, "orderNumber") + ";" + JsonString(ext, "price");
    // The row is looked up so that the masking follows the table's flag instead of being decided
    // here.
    Core()->Log(OrderSerialForLog(FindOrderRow(kChannelZolAndroidVivo), serial));
}

// The serial parameter is unnamed because this reply changes only the plugin. All three fields are
// overwritten, with empty text where the reply lacks them.
void ReadMeiZuReply(const Json::Value&, const Json::Value& ext, std::string&)
{
    QRVProxyCore* core = Core();
    const std::string sign = JsonString(ext, "sign");
    const std::string signType = JsonString(ext, "signType");
    const std::string createTime = JsonString(ext, "createTime");
    core->Log("strSign = ", sign);
    core->Log("strSignType = ", signType);
    core->Log("strCreateTime = ", createTime);
    if (CQRVProxyPluginMeiZu* meizu = As<CQRVProxyPluginMeiZu>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin)) {
        meizu->m_strSign = sign;
        meizu->m_strSignType = signType;
        meizu->m_strCreateTime = createTime;
    }
}

void ReadXMWanReply(const Json::Value&, const Json::Value& ext, std::string&)
{
    QRVProxyCore* core = Core();
    const std::string accessToken = JsonString(ext, "at");
    const std::string refreshToken = JsonString(ext, "rt");
    const std::string serial = JsonString(ext, "serial");
    // JsonInt gives 0 for a member that is absent or not an integer, so the plugin then holds "0"
    // and not an empty text.
    const std::string amount = QRVProxyStringUtil::IntToStr(JsonInt(ext, "amount"));
    const std::string cost = QRVProxyStringUtil::IntToStr(JsonInt(ext, "cost"));
    const std::string appUserId = JsonString(ext, "app_user_id");
    const std::string appOrderId = JsonString(ext, "app_order_id");
    const std::string appExt1 = JsonString(ext, "app_ext1");
    const std::string appExt2 = JsonString(ext, "app_ext2");
    core->Log("strSerial = ", serial);
    core->Log("strAmount = ", amount);
    core->Log("strCost = ", cost);
    core->Log("strAppUserID = ", appUserId);
    core->Log("strOrderID = ", appOrderId);
    core->Log("strAppExt1 = ", appExt1);
    core->Log("strAppExt2 = ", appExt2);
    CQRVProxyPluginXMWan* xmwan = As<CQRVProxyPluginXMWan>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
    // The values have been logged by now; without this channel's plugin there is nowhere to store
    // them.
    if (xmwan == nullptr)
        return;
    // An empty token means the reply brought none. Keeping the old one matters because TokenExt
    // puts it into the next request.
    if (!accessToken.empty())
        xmwan->m_strWord = accessToken;
    if (!refreshToken.empty())
        xmwan->m_strPort = refreshToken;
    xmwan->m_strSerial = serial;
    xmwan->m_strAmount = amount;
    xmwan->m_strAppUserID = appUserId;
    xmwan->m_strAppOrderID = appOrderId;
    xmwan->m_strAppExt1 = appExt1;
    xmwan->m_strAppExt2 = appExt2;
    xmwan->m_strCost = cost;
}

void ReadHaima3Reply(const Json::Value&, const Json::Value& ext, std::string& serial)
{
    serial = JsonString(ext, "transid");
}

// Takes the serial from the reply's top level and ignores "ext". A missing "msg" leaves the serial
// empty, whatever it held before.
void ReadTxReply(const Json::Value& reply, const Json::Value&, std::string& serial)
{
    serial = JsonString(reply, "msg");
}

// An empty key matches the first row, so an order without a channel finds a row that adds nothing.
const std::string kNoChannelKey;

// clang-format off
const OrderRow kOrderRows[] = {
    // key                       ext                               passes reply                          itemname keeps  masked
    {kNoChannelKey,              NoExt,                            false, nullptr,                       false,   false, false},
    {kChannelZolAndroid360,      TokenExt<CQRVProxyPlugin360>,     false, nullptr,                       false,   false, false},
    {kChannelZolAndroidJinli,    NoExt,                            true,  AppendExtMember<kSubmitTime>,  true,    false, false},
    {kChannelZolAndroidJoloplay, JoloPlayOrderExt,                 true,  AppendExtMember<kSign>,        false,   false, false},
    {kChannelZolAndroidSjqq,     nullptr,                          true,  AppendExtMember<kUrlParams>,   false,   false, false},
    {kChannelZolAndroidXmwan,    TokenExt<CQRVProxyPluginXMWan>,   true,  ReadXMWanReply,                false,   false, false},
    {kChannelZolAndroidEgame2,   TokenExt<CQRVProxyPluginEgame2>,  true,  nullptr,                       false,   false, false},
    {kChannelZolAndroidCoolpad2, TokenExt<CQRVProxyPluginCoolpad2>,true,  ReadCoolpad2Reply,             false,   false, false},
    {kChannelZolAndroidVivo,     EmptyObjectExt,                   true,  ReadVivoReply,                 false,   false, true},
    {kChannelZolAndroidMeizu,    MeiZuGoodsExt,                    true,  ReadMeiZuReply,                false,   false, false},
    {kChannelZolIosHaima3,       NoExt,                            true,  ReadHaima3Reply,               false,   false, false},
    {kChannelZolAndroidTx,       ProductNameExt,                   true,  ReadTxReply,                   false,   true,  false},
};
// clang-format on

}  // namespace

// Compares row by row and returns the first match, so a key should appear once in the table. The
// pointer refers to static data: it stays valid and must not be freed.
const OrderRow* FindOrderRow(const std::string& key)
{
    for (const OrderRow& row : kOrderRows)
        if (row.key == key)
            return &row;
    return nullptr;
}

const OrderRow* OrderRows(std::size_t& count)
{
    // Derived from the array itself, so a new row is counted without further edits.
    count = sizeof(kOrderRows) / sizeof(kOrderRows[0]);
    return kOrderRows;
}

std::string OrderSerialForLog(const OrderRow* row, const std::string& serial)
{
    // Masking is opt-in: a serial under an unknown key or an unflagged row is returned in full, so
    // a row whose serial begins with a key has to set the flag.
    if (row == nullptr || !row->serialStartsWithKey)
        return serial;
    std::string::size_type keyEnd = serial.find(';');
    // The ';' is kept, so "abc;17;600" becomes "***;17;600". With no ';' to end the key, all of it
    // is masked.
    return keyEnd == std::string::npos ? std::string("***") : "***" + serial.substr(keyEnd);
}

}  // namespace QRVProxy
