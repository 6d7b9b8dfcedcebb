// The steps of a session that decide its outcome (events between game and
// proxy, the game server's answers, notifications), recorded as they happen
// and compared at the end with what the chosen scenario must produce.
#ifndef QRVPROXY_SANDBOX_SESSION_CHECK_H
#define QRVPROXY_SANDBOX_SESSION_CHECK_H

#include <string>

namespace QRVProxy {
namespace Sandbox {

// What the channel's contract says its SDK answers, and so which steps the
// session has: the sample channels have them all.
struct ChannelFlow {
    bool bInitsBack = true;       // the init call answers with nativeOnInitFinish
    bool bLogsIn = true;          // "event_login" answers with nativeSetPortAndWord
    bool bLogsInAgain = false;    // and the game's server login logs in once more
    bool bOrdersFirst = true;     // the payment waits for the game server's order
    bool bPaysBack = true;        // the payment answers with nativeOnCashFinish
    bool bLogsOut = true;         // the logout answers with nativeOnUserLogout
    bool bTakesPayment = true;    // a payment plugin takes "event_pay"
};

struct Scenario {
    ChannelFlow flow;
    bool bRefuseOrder = false;
    bool bNoServer = false;
    bool bSilentServer = false;     // connects, never answers: the transfers time out
    bool bNonsensePrice = false;    // the game pays a price the library refuses
    bool bPendingPayments = false;  // the store holds payments an earlier session left open
};

// Safe to call from the game server's thread.
void Record(const std::string& step);

// Prints the verdict; false when the steps differ from the expected ones or
// a secret reached the output.
bool CheckSession(const Scenario& scenario);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
