// The steps of a session that decide its outcome (events between game and
// proxy, the game server's answers, notifications), recorded as they happen
// and compared at the end with what the chosen scenario must produce.
#ifndef QRVPROXY_SANDBOX_SESSION_CHECK_H
#define QRVPROXY_SANDBOX_SESSION_CHECK_H

#include <string>

namespace QRVProxy {
namespace Sandbox {

struct Scenario {
    bool bRefuseOrder = false;
    bool bNoServer = false;
    bool bSilentServer = false;  // connects, never answers: the transfers time out
};

// Safe to call from the game server's thread.
void Record(const std::string& step);

// Prints the verdict; false when the steps differ from the expected ones or
// a secret reached the output.
bool CheckSession(const Scenario& scenario);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
