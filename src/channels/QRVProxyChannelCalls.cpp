#include "channels/QRVProxyChannelCalls.h"

namespace QRVProxy {

namespace ChannelCalls {

namespace {

constexpr const char* kLoginAnswer =
    "log in with the vendor SDK, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word) with the "
    "account's id and token; on failure nativeOnLoginFail()";
constexpr const char* kLogoutAnswer = "log out of the vendor SDK, then call QRVProxyJniMethod.nativeOnUserLogout()";

}  // namespace

// clang-format off
constexpr ChannelCallRow kConstructor = {"<init>", "()V", JavaMemberKind::Constructor,
    "the first Init of the plugin (QRVProxyUtil::InitPlugins)", {}, true,
    "nothing; the library keeps the one object for the process"};
constexpr ChannelCallRow kSetDeviceOrientation = {"SetDeviceOrientation", "(I)V", JavaMemberKind::Static,
    "after each Init and when the game sets the orientation (kind B)", {"the device orientation (0, 1, 2 ...)"}};
constexpr ChannelCallRow kSetDebugMode = {"SetDebugMode", "(Z)V", JavaMemberKind::Static,
    "QRVProxyUtil::SetDebugMode (kind B)", {"whether the vendor SDK runs in debug mode"}};
constexpr ChannelCallRow kGetDebugMode = {"GetDebugMode", "()Z", JavaMemberKind::Static,
    "QRVProxyUtil::GetDebugMode (kind B)", {}, false, "return the debug mode"};
constexpr ChannelCallRow kIsLogin = {"IsLogin", "()Z", JavaMemberKind::Static,
    "before \"event_login\" and whenever the game asks whether the player is logged in", {}, true,
    "return whether the vendor SDK has a logged-in account", kWithoutIsLogin};
constexpr ChannelCallRow kLogin = {"SendLoginMessageToHandler", "()V", JavaMemberKind::Static,
    "\"event_login\"", {}, false, kLoginAnswer};
constexpr ChannelCallRow kSwitchAccount = {"SendSwitchAccountMessageToHandler", "()V", JavaMemberKind::Static,
    "\"event_switch_account\"", {}, false, kLoginAnswer};
constexpr ChannelCallRow kLogout = {"SendLogoutMessageToHandler", "()V", JavaMemberKind::Static,
    "\"event_logout\"", {}, false, kLogoutAnswer};
constexpr ChannelCallRow kShowUserCenter = {"SendShowUserCenterMessageToHandler", "()V", JavaMemberKind::Static,
    "\"event_show_user_center\"", {}, false, "show the vendor SDK's user centre"};
constexpr ChannelCallRow kFinishTransaction = {"FinishTransaction", "(Ljava/lang/String;)V", JavaMemberKind::Static,
    "QRVProxyUtil::FinishTransaction (kind B)", {"the transaction id"}};
constexpr ChannelCallRow kGetIsPaying = {"GetIsPaying", "()Z", JavaMemberKind::Static,
    "whenever the game asks whether a payment is under way (kind B)", {}, false,
    "return whether a payment is under way"};
constexpr ChannelCallRow kSetIsPaying = {"SetIsPaying", "(Z)V", JavaMemberKind::Static,
    "when a payment starts or ends (kind B)", {"whether a payment is under way"}};
constexpr ChannelCallRow kStatistic = {"SendStatisticMessageToHandler", "(Ljava/lang/String;)V",
    JavaMemberKind::Static, "\"event_statistic\"", {"the statistic event's name"}};
constexpr ChannelCallRow kShowMoreGames = {"ShowUserCenter", "()V", JavaMemberKind::Static,
    "QRVProxyUtil::ShowMoreGames", {}, false, "show the store's more-games page"};
// clang-format on

}  // namespace ChannelCalls

}  // namespace QRVProxy
