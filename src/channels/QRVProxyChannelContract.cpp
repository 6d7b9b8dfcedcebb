// A channel's contract, listed from its facts and the family's rows; the
// contract tool and the tests ask for it, no call on a game's way does.
#include <cstddef>
#include <optional>

#include "channels/QRVProxyChannelCalls.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/QRVProxyDowncast.h"

namespace QRVProxy {

namespace {

template <typename Protocol>
bool Serves(const CQRVProxyPlugin& plugin)
{
    return As<const Protocol>(&plugin) != nullptr;
}

// The rows of the family's calls that vary with the facts; none for none.
std::optional<JavaMemberRow> GameLoginFinishCallOf(GameLoginFinishCall call)
{
    using namespace ChannelCalls;
    switch (call) {
        case GameLoginFinishCall::RoleAndServer: return kGameLoginRoleAndServer.Row();
        case GameLoginFinishCall::RoleNameAndId: return kGameLoginRoleNameAndId.Row();
        case GameLoginFinishCall::Passport: return kGameLoginPassport.Row();
        case GameLoginFinishCall::LoginWord: return kGameLoginWord.Row();
        default: return std::nullopt;
    }
}

std::optional<JavaMemberRow> ShareCallOf(ShareCall call)
{
    using namespace ChannelCalls;
    switch (call) {
        case ShareCall::Texts: return kShareTexts.Row();
        case ShareCall::TitleAndTexts: return kShareTitleAndTexts.Row();
        default: return std::nullopt;
    }
}

const char* ValueMeaning(ChannelValue value)
{
    switch (value) {
        case ChannelValue::Empty: return "empty text";
        case ChannelValue::Param: return "the Init parameter";
        case ChannelValue::IntParam: return "the Init parameter as a number";
        case ChannelValue::Orientation: return "the device orientation";
        case ChannelValue::IsOrientation1: return "1 when the orientation is 1, else 0";
        case ChannelValue::Orientation01: return "the orientation when 0 or 1, else -1";
        case ChannelValue::Orientation01Or4: return "the orientation when 0 or 1, else 4";
        case ChannelValue::PriceRmb: return "the price in RMB";
        case ChannelValue::IntPriceRmb: return "the price in whole RMB";
        case ChannelValue::ProductId: return "the product id";
        case ChannelValue::ProductName: return "the product name";
        case ChannelValue::Quantity: return "the quantity";
        case ChannelValue::OrderSerial: return "the order serial from the game server";
        case ChannelValue::ServerID: return "the server id";
        case ChannelValue::ServerName: return "the server name";
        case ChannelValue::RoleID: return "the role id";
        case ChannelValue::RoleName: return "the role name";
        case ChannelValue::RoleLevel: return "the role level";
        case ChannelValue::Passport: return "the player's passport";
        case ChannelValue::LoginWord: return "the login word";
        case ChannelValue::NotifyUrl: return "the payment notify URL";
        case ChannelValue::PluginFields: return "an order field of the game server's reply";
    }
    return "";
}

std::string Describe(ChannelValue value, const char* key)
{
    std::string text = ValueMeaning(value);
    if (key != nullptr)
        text += std::string(" \"") + key + "\"";
    return text;
}

// The number of arguments a method signature declares.
std::size_t ArgCount(const std::string& signature)
{
    std::size_t count = 0;
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        while (signature[i] == '[') ++i;
        if (signature[i] == 'L')
            i = signature.find(';', i);
        ++count;
    }
    return count;
}

std::vector<std::string> Describe(ChannelArgs args, const std::string& signature)
{
    std::vector<std::string> meanings;
    for (const ChannelArg& arg : args) {
        if (arg.value != ChannelValue::PluginFields)
            meanings.push_back(DescribeChannelArg(arg));
    }
    // The plugin's own order fields fill what the signature has left.
    while (meanings.size() < ArgCount(signature)) meanings.push_back(ValueMeaning(ChannelValue::PluginFields));
    return meanings;
}

}  // namespace

std::string DescribeChannelArg(const ChannelArg& arg)
{
    std::string text = Describe(arg.value, arg.key);
    if (arg.separator != 0)
        text += std::string(", \"") + arg.separator + "\", " + Describe(arg.joined, nullptr) + " (joined)";
    return text;
}

void RetriggerJavaCall(JavaContract& contract, const std::string& method, const std::string& trigger)
{
    for (JavaCallContract& call : contract)
        if (call.method.method == method)
            call.method.trigger = trigger;
}

JavaContract ChannelJavaContract(const ChannelFacts& facts, const CQRVProxyPlugin& plugin)
{
    using namespace ChannelCalls;
    const bool kindB = facts.kind == ChannelKind::B;
    const ChannelQuirks& quirks = facts.quirks;
    JavaContract contract;
    auto add = [&](const JavaMemberRow& row) { AddJavaCall(contract, facts.mediator, row); };
    // The init and pay rows, whose arguments the facts describe.
    auto addDescribed = [&](const JavaMethodContract& method) { AddJavaCall(contract, facts.mediator, method); };

    add(kConstructor.Row());
    addDescribed({facts.init.method, facts.init.signature, JavaMemberKind::Static,
         kindB ? "QRVProxyUtil::InitPlugins, every time" : "QRVProxyUtil::InitPlugins, the first time",
         Describe(facts.init.args, facts.init.signature), false,
         "initialise the vendor SDK, then call QRVProxyJniMethod.nativeOnInitFinish()"});
    if (kindB) {
        add(kSetDeviceOrientation.Row());
        add(kSetDebugMode.Row());
        add(kGetDebugMode.Row());
    }
    if (Serves<IQRVProxyAccountPluginProtocol>(plugin)) {
        add(kIsLogin.Row());
        add(kLogin.Row());
        if (quirks.switchesAccount)
            add(kSwitchAccount.Row());
        add(kLogout.Row());
        if (kindB || quirks.showsUserCenter)
            add(kShowUserCenter.Row());
        if (const std::optional<JavaMemberRow> call = GameLoginFinishCallOf(quirks.gameLoginFinish))
            add(*call);
    }
    if (Serves<IQRVProxyBlogPluginProtocol>(plugin)) {
        if (const std::optional<JavaMemberRow> call = ShareCallOf(quirks.share))
            add(*call);
    }
    if (Serves<IQRVProxyIAPPluginProtocol>(plugin)) {
        addDescribed({kChannelPayMethod, facts.pay.signature, JavaMemberKind::Static,
             kPayAfterOrder, Describe(facts.pay.args, facts.pay.signature),
             false, "pay with the vendor SDK, then call QRVProxyJniMethod.nativeOnCashFinish()"});
        if (kindB) {
            add(kFinishTransaction.Row());
            add(kGetIsPaying.Row());
            add(kSetIsPaying.Row());
        }
    }
    if (Serves<IQRVProxyADPluginProtocol>(plugin) && quirks.exitAdMethod != nullptr)
        add(ExitAdCall(quirks.exitAdMethod).Row());
    if (Serves<IQRVProxyStatisticPluginProtocol>(plugin))
        add(kStatistic.Row());
    if (Serves<IQRVProxyMiscPluginProtocol>(plugin))
        add(kShowMoreGames.Row());
    AddSpecialChannelCalls(facts, contract);
    AdjustCarrierChannelCalls(facts, contract);
    return contract;
}

}  // namespace QRVProxy
