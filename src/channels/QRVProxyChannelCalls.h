// The family's standard Java calls, each declared once with its C++ type. The
// delegate makes each call from its declaration, and a channel's contract is
// made from the same declarations and its facts, so neither can say
// something the other does not.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELCALLS_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELCALLS_H

#include <string>

#include "channels/QRVProxyChannelFacts.h"
#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyJavaMember.h"

namespace QRVProxy {

class CQRVProxyPlugin;

namespace ChannelCalls {

using Text = std::string;

// The exit dialog of a channel that has one, by the method the facts name.
constexpr JavaStatic<void()> ExitAdCall(const char* method)
{
    return {method, "\"event_key_back_clicked\"", {}, false,
            "show the vendor's exit dialog; on leaving call QRVProxyJniMethod.nativeOnExitGame()"};
}

inline constexpr const char* kLoginAnswer =
    "log in with the vendor SDK, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word) with the "
    "account's id and token; on failure nativeOnLoginFail()";
inline constexpr const char* kLogoutAnswer =
    "log out of the vendor SDK, then call QRVProxyJniMethod.nativeOnUserLogout()";

// The method told of a finished game login; its name is also the line kind B
// logs when its channel makes no such call.
inline constexpr const char* kGameLoginFinishMethod = "OnGameLoginFinish";
inline constexpr const char* kGameLoginFinished = "\"event_game_login_finish\"";

// The game login call, in the shape the channel's Java side takes.
template <typename Fn>
constexpr JavaStatic<Fn> GameLoginFinish(const char* trigger, typename JavaStatic<Fn>::ArgTexts args)
{
    return {kGameLoginFinishMethod, trigger, args};
}

// The share call, in the shape the channel's Java side takes.
template <typename Fn>
constexpr JavaStatic<Fn> SendShare(typename JavaStatic<Fn>::ArgTexts args)
{
    return {"SendShareMessageToHandler", "\"event_share\"", args, false,
            "share, then call QRVProxyJniMethod.nativeShareResult()"};
}

// clang-format off
inline constexpr JavaConstructor kConstructor{"the first Init of the plugin (QRVProxyUtil::InitPlugins)", true,
    "nothing; the library keeps the one object for the process"};
inline constexpr JavaStatic<void(int)> kSetDeviceOrientation{"SetDeviceOrientation",
    "after each Init and when the game sets the orientation (kind B)", {"the device orientation (0, 1, 2 ...)"}};
inline constexpr JavaStatic<void(bool)> kSetDebugMode{"SetDebugMode", "QRVProxyUtil::SetDebugMode (kind B)",
    {"whether the vendor SDK runs in debug mode"}};
inline constexpr JavaStatic<bool()> kGetDebugMode{"GetDebugMode", "QRVProxyUtil::GetDebugMode (kind B)", {}, false,
    "return the debug mode"};
inline constexpr JavaStatic<bool()> kIsLogin{"IsLogin",
    "before \"event_login\" and whenever the game asks whether the player is logged in", {}, true,
    "return whether the vendor SDK has a logged-in account", kWithoutIsLogin};
inline constexpr JavaStatic<void()> kLogin{"SendLoginMessageToHandler", "\"event_login\"", {}, false, kLoginAnswer};
inline constexpr JavaStatic<void()> kSwitchAccount{"SendSwitchAccountMessageToHandler", "\"event_switch_account\"",
    {}, false, kLoginAnswer};
inline constexpr JavaStatic<void()> kLogout{"SendLogoutMessageToHandler", "\"event_logout\"", {}, false, kLogoutAnswer};
inline constexpr JavaStatic<void()> kShowUserCenter{"SendShowUserCenterMessageToHandler",
    "\"event_show_user_center\"", {}, false, "show the vendor SDK's user centre"};
inline constexpr auto kGameLoginRoleAndServer = GameLoginFinish<void(Text, Text, Text, Text, Text)>(kGameLoginFinished,
    {"the role name", "the role id", "the role level", "the server id", "the server name"});
inline constexpr auto kGameLoginRoleNameAndId = GameLoginFinish<void(Text, Text)>(kGameLoginFinished,
    {"the role name", "the role id"});
inline constexpr auto kGameLoginPassport = GameLoginFinish<void(Text)>(kGameLoginFinished, {"the player's passport"});
inline constexpr auto kGameLoginWord = GameLoginFinish<void(Text)>(kGameLoginFinished, {"the login word"});
inline constexpr auto kShareTexts = SendShare<void(Text, Text, Text)>({"the share text", "the image path", "the URL"});
inline constexpr auto kShareTitleAndTexts = SendShare<void(Text, Text, Text, Text)>(
    {"the share title", "the share text", "the image path", "the URL"});
inline constexpr JavaStatic<void(Text)> kFinishTransaction{"FinishTransaction",
    "QRVProxyUtil::FinishTransaction (kind B)", {"the transaction id"}};
inline constexpr JavaStatic<bool()> kGetIsPaying{"GetIsPaying",
    "whenever the game asks whether a payment is under way (kind B)", {}, false,
    "return whether a payment is under way"};
inline constexpr JavaStatic<void(bool)> kSetIsPaying{"SetIsPaying", "when a payment starts or ends (kind B)",
    {"whether a payment is under way"}};
inline constexpr JavaStatic<void(Text)> kStatistic{"SendStatisticMessageToHandler", "\"event_statistic\"",
    {"the statistic event's name"}};
inline constexpr JavaStatic<void()> kShowMoreGames{"ShowUserCenter", "QRVProxyUtil::ShowMoreGames", {}, false,
    "show the store's more-games page"};
// clang-format on

}  // namespace ChannelCalls

// The trigger of a payment that waits for the game server's order.
inline constexpr const char* kPayAfterOrder = "\"event_pay\", after the game server's order";

// Sets the trigger of the contract's row for the method; for a channel whose
// call comes at another moment than the family's.
void RetriggerJavaCall(JavaContract& contract, const std::string& method, const std::string& trigger);

// What one argument carries, for people.
std::string DescribeChannelArg(const ChannelArg& arg);

// Every call the family's delegate can make for a channel with these facts,
// through the protocols the plugin serves.
JavaContract ChannelJavaContract(const ChannelFacts& facts, const CQRVProxyPlugin& plugin);

// The further calls of the channels with operations of their own (none for
// the others); next to those operations.
void AddSpecialChannelCalls(const ChannelFacts& facts, JavaContract& contract);
// The same for the carrier stores, whose payments may not wait for an order.
void AdjustCarrierChannelCalls(const ChannelFacts& facts, JavaContract& contract);

}  // namespace QRVProxy

#endif
