// What the sandbox prints: one line per step, a short prefix naming who
// speaks, login secrets masked. Safe to call from the game server's thread.
#ifndef QRVPROXY_SANDBOX_CONSOLE_H
#define QRVPROXY_SANDBOX_CONSOLE_H

#include <string>

namespace QRVProxy {
namespace Sandbox {

enum class Speaker { Game, Proxy, Server, Java, Host, Check };

void Say(Speaker who, const std::string& text);

// Which of the library's own log lines are shown, each with its level:
// none (the default), only WARN and ERROR, or every line.
enum class LogView { None, Diagnostics, Every };
void SetLogView(LogView view);
bool ShowsLogPriority(int priority);

// A value nobody may see: a login word or a channel's user id. Any line that
// still carries one is printed masked and counted as a leak.
void AddSecret(const std::string& value);
int LeakedLines();

// A request URL as it may be shown: the values of pPort and pWord, and any
// registered secret, replaced by "***".
std::string MaskUrl(const std::string& url);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
