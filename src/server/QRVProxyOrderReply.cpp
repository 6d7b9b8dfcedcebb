/*
 * Builds the channel-specific parts of an order request and reads the server's reply back into the
 * order serial and the account plugin. OrderExtrasFor walks kOrderRows, runs the matching row's
 * builder and may hand back a channel, which is what ApplyOrderReply compares to pick its branch.
 * Both halves share the plugin held by CQRVProxyPluginManager: builders take tokens and texts from
 * it, and reply readers store new values in it. The Json helpers underneath give an empty or zero
 * default for a member that is absent or of another type, so the readers need no checks of their
 * own.
 */
#include "server/QRVProxyOrderReply.h"

#include <json/reader.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "channels/QRVProxyAndroidChannels.h"
#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "server/QRVProxyStringUtil.h"

namespace QRVProxy {

namespace {

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

// The current account plugin as the channel's class, or null.
template <typename Plugin>
Plugin* AccountPluginAs()
{
    // The manager holds one plugin of whichever channel is active, so the cast is checked at run
    // time. A plugin of another class gives null, just as no plugin does, and callers must test
    // for it.
    return dynamic_cast<Plugin*>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
}

// printf-style text of any length.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    // The first pass only measures. For "%d" with 42 it returns 2, the buffer gets 3 characters
    // because snprintf also writes a terminator, and the final resize drops that terminator again.
    int length = std::snprintf(nullptr, 0, format, args...);
    // A negative length is an encoding error and zero is empty output; both give an empty string.
    if (length <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The channel's login tokens for the server; empty without that channel's plugin.
template <typename Plugin>
std::string TokenJson()
{
    const Plugin* plugin = AccountPluginAs<Plugin>();
    // The server still gets both members, with empty values, so the shape of the JSON does not
    // depend on the plugin.
    if (plugin == nullptr)
        return Format("{\"access_token\":\"%s\",\"refresh_token\":\"%s\"}", "", "");
    return Format("{\"access_token\":\"%s\",\"refresh_token\":\"%s\"}", plugin->m_strWord.c_str(),
                  plugin->m_strPort.c_str());
}

// Without the Meizu plugin the subject and unit stay empty, while the count, prices and product
// fields are still sent.
std::string MeiZuGoodsJson(float priceRmb, const std::string& productId, int quantity, const std::string& productName)
{
    const CQRVProxyPluginMeiZu* meizu = AccountPluginAs<CQRVProxyPluginMeiZu>();
    const std::string unit = meizu != nullptr ? meizu->m_strUnit : std::string();
    const std::string subject =
        meizu != nullptr ? meizu->m_strSubjectPrefix + QRVProxyStringUtil::IntToStr(quantity) + unit + productName
                         : std::string();
    // The total is computed before rounding, and both prices are then written with one decimal: 3
    // pieces at 2.5 give "amount":"7.5" and "perPrice":"2.5".
    const float amount = static_cast<float>(quantity) * priceRmb;
    return Format("{\"buyCount\":\"%d\",\"amount\":\"%.1f\",\"productId\":\"%s\",\"productBody\":\"%s\","
                  "\"productSubject\":\"%s\",\"productUnit\":\"%s\",\"perPrice\":\"%.1f\",\"payType\":\"0\"}",
                  quantity, static_cast<double>(amount), productId.c_str(), productName.c_str(), subject.c_str(),
                  unit.c_str(), static_cast<double>(priceRmb));
}

// Stores the signed order data in the plugin and leaves the serial alone. Members missing from the
// reply overwrite the old values with empty text, so data of an earlier order cannot linger.
void ApplyMeiZuReply(const Json::Value& ext)
{
    QRVProxyCore* core = Core();
    const std::string sign = JsonString(ext, "sign");
    const std::string signType = JsonString(ext, "signType");
    const std::string createTime = JsonString(ext, "createTime");
    core->Log("strSign = " + sign);
    core->Log("strSignType = " + signType);
    core->Log("strCreateTime = " + createTime);
    if (CQRVProxyPluginMeiZu* meizu = AccountPluginAs<CQRVProxyPluginMeiZu>()) {
        meizu->m_strSign = sign;
        meizu->m_strSignType = signType;
        meizu->m_strCreateTime = createTime;
    }
}

// Everything is read and logged before the plugin is looked up, so the log shows the reply even
// when no XMWan plugin is there to take it. The two tokens are left out of the log.
void ApplyXMWanReply(const Json::Value& ext)
{
    QRVProxyCore* core = Core();
    const std::string accessToken = JsonString(ext, "at");
    const std::string refreshToken = JsonString(ext, "rt");
    const std::string serial = JsonString(ext, "serial");
    // The plugin keeps amounts as text. An absent amount, or one sent as a JSON string, becomes
    // "0".
    const std::string amount = QRVProxyStringUtil::IntToStr(JsonInt(ext, "amount"));
    const std::string cost = QRVProxyStringUtil::IntToStr(JsonInt(ext, "cost"));
    const std::string appUserId = JsonString(ext, "app_user_id");
    const std::string appOrderId = JsonString(ext, "app_order_id");
    const std::string appExt1 = JsonString(ext, "app_ext1");
    const std::string appExt2 = JsonString(ext, "app_ext2");
    core->Log("strSerial = " + serial);
    core->Log("strAmount = " + amount);
    core->Log("strCost = " + cost);
    core->Log("strAppUserID = " + appUserId);
    core->Log("strOrderID = " + appOrderId);
    core->Log("strAppExt1 = " + appExt1);
    core->Log("strAppExt2 = " + appExt2);
    CQRVProxyPluginXMWan* xmwan = AccountPluginAs<CQRVProxyPluginXMWan>();
    if (xmwan == nullptr)
        return;
    // A reply without tokens keeps the current ones, which TokenJson sends with the next order.
    // The order fields below are replaced even by empty text.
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

}  // namespace

namespace {

// What an order request's "ext" is made from.
struct OrderProduct {
    float priceRmb;
    const std::string& productId;
    int quantity;
    const std::string& productName;
};

using ExtBuilder = std::string (*)(const OrderProduct&);

// Used by rows whose request has no "ext" value; the row may still pass its channel on.
std::string NoExt(const OrderProduct&)
{
    return std::string();
}

template <typename Plugin>
std::string TokenExt(const OrderProduct&)
{
    return TokenJson<Plugin>();
}

// The order text comes from the plugin itself; the product arguments play no part in it.
std::string JoloPlayOrderExt(const OrderProduct&)
{
    CQRVProxyPluginJoloPlay* jolo = AccountPluginAs<CQRVProxyPluginJoloPlay>();
    std::string ext = jolo != nullptr ? jolo->GetOrder() : std::string();
    Core()->Log("strOrderExt:" + ext);
    return ext;
}

std::string MeiZuGoodsExt(const OrderProduct& product)
{
    return MeiZuGoodsJson(product.priceRmb, product.productId, product.quantity, product.productName);
}

std::string EmptyObjectExt(const OrderProduct&)
{
    return "{}";
}

std::string ProductNameExt(const OrderProduct& product)
{
    return product.productName;
}

// One row per channel key that orders; passesChannel selects the reply
// handling of that channel.
struct OrderRow {
    const std::string& key;
    ExtBuilder ext;
    bool passesChannel;
};

// Default-constructed and therefore empty, so the first row accepts an order made without a
// channel key. The row stores a reference, hence the named object.
const std::string kNoChannelKey;

// clang-format off
const OrderRow kOrderRows[] = {
    {kNoChannelKey,              NoExt,                            false},
    {kChannelZolAndroid360,      TokenExt<CQRVProxyPlugin360>,      false},
    {kChannelZolAndroidJinli,    NoExt,                            true},
    {kChannelZolAndroidJoloplay, JoloPlayOrderExt,                 true},
    {kChannelZolAndroidXmwan,    TokenExt<CQRVProxyPluginXMWan>,    true},
    {kChannelZolAndroidEgame2,   TokenExt<CQRVProxyPluginEgame2>,   true},
    {kChannelZolAndroidCoolpad2, TokenExt<CQRVProxyPluginCoolpad2>, true},
    {kChannelZolAndroidVivo,     EmptyObjectExt,                   true},
    {kChannelZolAndroidMeizu,    MeiZuGoodsExt,                    true},
    {kChannelZolIosHaima3,       NoExt,                            true},
    {kChannelZolAndroidTx,       ProductNameExt,                   true},
};
// clang-format on

}  // namespace

bool OrderExtrasFor(const std::string& channelKey, float priceRmb, const std::string& productId, int quantity,
                    const std::string& productName, OrderRequestExtras& extras)
{
    // Cleared first, so nothing from an earlier call survives, even when the key is unknown and
    // the result is false.
    extras = OrderRequestExtras();
    for (const OrderRow& row : kOrderRows) {
        if (row.key != channelKey)
            continue;
        // The product holds references to the arguments. It lives until the end of this statement,
        // so a builder must return its own text and not keep the product.
        extras.strExt = row.ext({priceRmb, productId, quantity, productName});
        // Otherwise strChannel stays empty, as for kChannelZolAndroid360, whose request carries
        // tokens but whose reply gets no channel handling.
        if (row.passesChannel)
            extras.strChannel = channelKey;
        return true;
    }
    return false;
}

// Branches using += extend the serial the caller passes in, so it must already hold the server's
// value; those using = replace it. A channel without a branch, such as kChannelZolAndroidEgame2,
// leaves it unchanged.
void ApplyOrderReply(const std::string& channel, const Json::Value& reply, const Json::Value& ext,
                     std::string& serial)
{
    QRVProxyCore* core = Core();
    if (channel == kChannelZolAndroidJoloplay) {
        // A serial "A1" with sign "x9" becomes "A1#x9". If the member is missing, the "#" is still
        // added.
        serial += "#" + JsonString(ext, "sign");
    } else if (channel == kChannelZolAndroidSjqq) {
        serial += "#" + JsonString(ext, "url_params");
    } else if (channel == kChannelZolAndroidJinli) {
        serial += "#" + JsonString(ext, "submit_time");
    } else if (channel == kChannelZolAndroidCoolpad2) {
        core->SetAccessToken(JsonString(ext, "at"));
        core->SetRefreshToken(JsonString(ext, "rt"));
        serial = "transid=" + JsonString(ext, "transid") + "&appid=";
        core->Log(serial);
    } else if (channel == kChannelZolAndroidVivo) {
        // The access key has to come first, because OrderSerialForLog masks everything before the
        // first ';'.
        serial = JsonString(ext, "accessKey") + ";" + JsonString(ext, "orderNumber") + ";" + JsonString(ext, "price");
        core->Log(OrderSerialForLog(channel, serial));
    } else if (channel == kChannelZolAndroidMeizu) {
        ApplyMeiZuReply(ext);
    } else if (channel == kChannelZolAndroidXmwan) {
        ApplyXMWanReply(ext);
    } else if (channel == kChannelZolIosHaima3) {
        serial = JsonString(ext, "transid");
    } else if (channel == kChannelZolAndroidTx) {
        // The one branch that reads the reply itself; here "msg" sits beside "ext", not inside it.
        serial = JsonString(reply, "msg");
    }
}

std::string OrderSerialForLog(const std::string& channelKey, const std::string& serial)
{
    // The vivo serial starts with the payment's access key.
    if (channelKey != kChannelZolAndroidVivo)
        return serial;
    // "abc;17;600" is logged as "***;17;600". Without a ';' the end of the key is unknown, so the
    // whole serial is hidden.
    std::string::size_type keyEnd = serial.find(';');
    return keyEnd == std::string::npos ? std::string("***") : "***" + serial.substr(keyEnd);
}

// Root may have been written to even when the result is false, so use it only after true.
bool ParseJsonObject(const std::string& text, Json::Value& root)
{
    if (text.empty())
        return false;
    // Building the reader's settings costs more than a short reply's parse.
    static const Json::CharReaderBuilder builder = [] {
        Json::CharReaderBuilder strict;
        strict["failIfExtra"] = true;  // text after the object is no JSON reply
        return strict;
    }();
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The reader throws for nesting beyond its limit; a reply never takes the game down.
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // Valid JSON of another kind, such as an array or a bare number, is refused too.
    return root.isObject();
}

std::string JsonString(const Json::Value& object, const char* member)
{
    // Indexing a value that is neither object nor null by name is an error in JsonCpp, so the type
    // is tested first. A missing member then reads as null and falls through to the empty default.
    if (!object.isObject())
        return std::string();
    const Json::Value& value = object[member];
    return value.isString() ? value.asString() : std::string();
}

// A number sent as text, such as "600", also gives 0; nothing is converted from a string.
int JsonInt(const Json::Value& object, const char* member)
{
    if (!object.isObject())
        return 0;
    // A whole-valued real is not an integer member of the reply.
    const Json::Value& value = object[member];
    if (value.type() == Json::intValue || (value.type() == Json::uintValue && value.isInt()))
        return value.asInt();
    return 0;
}

const Json::Value& JsonObject(const Json::Value& object, const char* member)
{
    // Static because the function returns a reference. Otherwise the result refers into the object
    // passed in and is valid only as long as that object is.
    static const Json::Value kEmpty(Json::objectValue);
    if (!object.isObject())
        return kEmpty;
    const Json::Value& value = object[member];
    return value.isObject() ? value : kEmpty;
}

}  // namespace QRVProxy
