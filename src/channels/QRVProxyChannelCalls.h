// The family's standard Java calls as contract rows. The delegate makes each
// call from its row, and a channel's contract is made from the same rows and
// its facts, so neither can say something the other does not.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELCALLS_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELCALLS_H

#include <initializer_list>

#include "channels/QRVProxyChannelFacts.h"
#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

// A contract row as a constant the compiler builds; the texts are copied only
// when a contract is listed.
struct ChannelCallRow {
    const char* method;
    const char* signature;
    JavaMemberKind kind;
    const char* trigger;
    std::initializer_list<const char*> args = {};
    bool tolerated = false;
    const char* answer = "";
    const char* withoutIt = "";
};

void AddJavaCall(JavaContract& contract, const std::string& className, const ChannelCallRow& row);

namespace ChannelCalls {

extern const ChannelCallRow kConstructor;
extern const ChannelCallRow kSetDeviceOrientation;
extern const ChannelCallRow kSetDebugMode;
extern const ChannelCallRow kGetDebugMode;
extern const ChannelCallRow kIsLogin;
extern const ChannelCallRow kLogin;
extern const ChannelCallRow kSwitchAccount;
extern const ChannelCallRow kLogout;
extern const ChannelCallRow kShowUserCenter;
extern const ChannelCallRow kFinishTransaction;
extern const ChannelCallRow kGetIsPaying;
extern const ChannelCallRow kSetIsPaying;
extern const ChannelCallRow kStatistic;
extern const ChannelCallRow kShowMoreGames;

}  // namespace ChannelCalls

// The void static method of a contract row, on the class.
template <typename... Args>
void CallStaticRow(const char* className, const ChannelCallRow& call, const Args&... args)
{
    CallStaticJava<void>(className, call.method, call.signature, args...);
}

// The trigger of a payment that waits for the game server's order.
inline constexpr const char* kPayAfterOrder = "\"event_pay\", after the game server's order";

// Sets the trigger of the contract's row for the method; for a channel whose
// call comes at another moment than the family's.
void RetriggerJavaCall(JavaContract& contract, const std::string& method, const std::string& trigger);

// The protocols a channel plugin serves; they decide which calls can happen.
struct ChannelProtocols {
    bool account = false;
    bool iap = false;
    bool ad = false;
    bool blog = false;
    bool statistic = false;
    bool misc = false;
};

// The rows of the family's calls that vary with the facts; null for none.
const ChannelCallRow* GameLoginFinishCallOf(GameLoginFinishCall call);
const ChannelCallRow* ShareCallOf(ShareCall call);

// What one argument carries, for people.
std::string DescribeChannelArg(const ChannelArg& arg);

// Every call the family's delegate can make for a channel with these facts.
JavaContract ChannelJavaContract(const ChannelFacts& facts, const ChannelProtocols& protocols);

// The further calls of the channels with operations of their own (none for
// the others); next to those operations.
void AddSpecialChannelCalls(const ChannelFacts& facts, JavaContract& contract);
// The same for the carrier stores, whose payments may not wait for an order.
void AdjustCarrierChannelCalls(const ChannelFacts& facts, JavaContract& contract);

}  // namespace QRVProxy

#endif
