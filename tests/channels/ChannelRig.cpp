#include "ChannelRig.h"

#include <cctype>

#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

// One reply serves all channels, so "ext" holds the fields of many. A change here must be repeated
// in kOrderReplyExt, where the numbers stand as text: 650 becomes "650".
const char* const kOrderReply = R"({"code":"0","obj":"ord-1","msg":"msg-1","ext":{)"
                                R"("submit_time":"st-1","transid":"tr-1","at":"at-secret-1","rt":"rt-secret-1",)"
                                R"("accessKey":"ak-1","orderNumber":"on-1","price":"pr-1",)"
                                R"("sign":"sg-1","signType":"stp-1","createTime":"ct-1",)"
                                R"("serial":"xs-1","amount":650,"cost":600,"app_user_id":"au-1",)"
                                R"("app_order_id":"ao-1","app_ext1":"e1-1","app_ext2":"e2-1"}})";

namespace {

// kOrderReply's "ext" members as the plugins read them.
const std::map<std::string, std::string> kOrderReplyExt = {
    {"submit_time", "st-1"}, {"transid", "tr-1"},     {"at", "at-secret-1"},    {"rt", "rt-secret-1"},
    {"accessKey", "ak-1"},   {"orderNumber", "on-1"}, {"price", "pr-1"},        {"sign", "sg-1"},
    {"signType", "stp-1"},   {"createTime", "ct-1"},  {"serial", "xs-1"},       {"amount", "650"},
    {"cost", "600"},         {"app_user_id", "au-1"}, {"app_order_id", "ao-1"}, {"app_ext1", "e1-1"},
    {"app_ext2", "e2-1"},
};

// Set as the access token and registered as a secret; the value differs from kLoginPort so that a
// mix-up of the two shows.
const char* const kLoginWord = "word-7";
const char* const kLoginPort = "port-7";
const char* const kNotifyUrl = "http://notify.example/9";

// Init keys whose values the log must never show.
bool IsSecretKey(const std::string& key)
{
    return key.find("key") != std::string::npos || key.find("secret") != std::string::npos;
}

// Request values are percent-encoded: unreserved bytes stay, a space is '+'.
std::string Encoded(const std::string& text)
{
    // Written out here instead of calling UrlEncode, so the expected text doesn't depend on the
    // code under test.
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum needs a non-negative value and a byte above 127 would otherwise
    // give a negative table index.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first: '&' is 0x26, so the digits are 2 and 6 and the result is "%26".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

void ChannelRig::SetUp()
{
    ProxyRig::SetUp();
    Reply() = kOrderReply;
    RegisterSecret(kLoginWord);
    RegisterSecret(kLoginPort);
    // The reply brings tokens of its own, which must stay out of the log just like the login
    // values. at() throws if the map loses one of them.
    RegisterSecret(kOrderReplyExt.at("at"));
    RegisterSecret(kOrderReplyExt.at("rt"));
}

void ChannelRig::Start(const ChannelMember& member, const std::string& id, int orientation)
{
    Start(id, orientation, InitParams(member, id));
}

// Clears no records after InitPlugins, so the init calls are still there for the test to check.
void ChannelRig::Start(const std::string& id, int orientation, const QRVProxyParams& params)
{
    Boot(id, orientation);
    QRVProxyUtil::InitPlugins(params);
    // These go to the account plugin, which exists once InitPlugins ran.
    QRVProxyUtil::SetNotifyUrl(kNotifyUrl);
    QRVProxyUtil::SetAccessToken(kLoginWord);
    QRVProxyUtil::SetRefreshToken(kLoginPort);
}

void ChannelRig::Boot(const std::string& id, int orientation)
{
    Restart(kOrderReply);
    ProxyRig::Boot(id, ProxyBoot().Orientation(orientation));
    SetPlayer();
}

void ChannelRig::Pay(const std::string& priceRmb)
{
    Send("event_pay", PayParams(priceRmb));
}

void ChannelRig::PayPlugin(float priceRmb)
{
    QRVProxy::CQRVProxyPluginManager::Instance()->m_pIAPPlugin->PayForProduct(priceRmb, 65, "gem", 2, "Gems");
}

QRVProxyParams ChannelRig::InitParams(const ChannelMember& member, const std::string& id)
{
    QRVProxyParams params;
    params.AddParam("PluginName", id);
    // The loop keeps the temporary alive through its member. The orientation can stay at its
    // default, as the keys' values don't depend on it.
    for (const auto& [key, value] : Values(member).params) {
        params.AddParam(key, value);
        if (IsSecretKey(key))
            RegisterSecret(value);
    }
    return params;
}

// Fills the key values first, then the named values and the reply's members, and works out the
// order serial last from all of these.
ChannelValues ChannelRig::Values(const ChannelMember& member, int orientation)
{
    ChannelValues v;
    // Text keys read "v-<key>"; numeric ones count up from 301.
    int number = 301;
    for (const std::string& arg : member.init.args) {
        if (arg.compare(0, 6, "param:") == 0)
            v.params[arg.substr(6)] = "v-" + arg.substr(6);
        else if (arg.compare(0, 4, "int:") == 0)
            v.params[arg.substr(4)] = std::to_string(number++);
    }
    for (const std::string& key : member.unsentKeys) v.params[key] = "v-" + key;
    const bool zeroOrOne = orientation == 0 || orientation == 1;
    // Orientation 2 shows the four forms: "2" as it is, "0" for the test on 1, "-1" for the form
    // limited to 0 and 1, and "4" for the one that falls back to 4.
    v.named = {
        {"Orientation", std::to_string(orientation)},
        {"IsOrientation1", orientation == 1 ? "1" : "0"},
        {"Orientation01", zeroOrOne ? std::to_string(orientation) : "-1"},
        {"Orientation01or4", zeroOrOne ? std::to_string(orientation) : "4"},
        {"PriceRmb", "6.5"},
        {"IntPriceRmb", "6"},
        {"ProductId", "gem"},
        {"Quantity", "2"},
        {"ProductName", "Gems"},
        {"Obj", "ord-1"},
        {"ServerID", "s-9"},
        {"ServerName", "sn-9"},
        {"RoleID", "r-9"},
        {"RoleName", "rn-9"},
        {"RoleLevel", "rl-9"},
        {"Passport", "pp-9"},
        {"LoginWord", kLoginWord},
        {"NotifyUrl", kNotifyUrl},
        {"StatName", "stat-1"},
        {"ShareTitle", "title-1"},
        {"ShareContent", "content-1"},
        {"ShareImage", "image-1"},
        {"ShareUrl", "url-1"},
    };
    v.ext = kOrderReplyExt;
    // Has to come last: the serial's rule may name a value or a reply member set above. Channels
    // without an order get no such entry.
    if (member.ordered)
        v.named["OrderSerial"] = Evaluate(member.orderSerial, v);
    return v;
}

std::vector<JavaCall> ChannelRig::Expected(const ChannelMember& member, const std::vector<ChannelCall>& calls,
                                           const ChannelValues& values)
{
    std::vector<JavaCall> expected;
    for (const ChannelCall& call : calls) {
        // All calls go to the member's one mediator and keep the table's order, which a comparison
        // of whole lists depends on.
        JavaCall java{member.mediator, call.method, {}};
        for (const std::string& arg : call.args) java.args.push_back(Evaluate(arg, values));
        expected.push_back(java);
    }
    return expected;
}

std::string ChannelRig::ExpectedOrderUrl(const ChannelMember& member, const std::string& id)
{
    // Only this order tag adds the item name, and its place is between the item and the count.
    const std::string itemName = member.orderTag == "zol_android_jinli" ? "&itemname=Gems" : "";
    // The cash is 6.5 RMB cut to 6. The channel is the id passed in, as a member can have more
    // than one, and only the ext needs encoding because the other values are plain.
    return "http://srv/app/svc/createOrder.do?pSID=s-9&roleid=r-9&rolename=rn-9&passport=pp-9&channel=" + id +
           "&cash=6&money=65&item=gem" + itemName + "&itemnum=2&device=d&mac=m&model=x&ext=" + Encoded(member.orderExt);
}

}  // namespace qrvtest
