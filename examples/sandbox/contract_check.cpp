#include "contract_check.h"

#include <json/json.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "console.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

struct CommandResult {
    int status = -1;
    std::string output;
};

// The words are quoted for the shell; none of them comes from a stranger.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CommandResult Run(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) result.output.append(buffer, read);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool Has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Which answers the channel's calls ask of its SDK, from the contract's JSON.
void ReadFlow(const std::string& channel, ChannelFlow& flow)
{
    const CommandResult contract = Run(Quoted(QRV_SANDBOX_CONTRACT_TOOL) + " --json " + Quoted(channel));
    Json::Value root;
    std::istringstream in(contract.output);
    std::string errors;
    if (contract.status != 0 || !Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors))
        return;
    flow = ChannelFlow{false, false, false, false, false, false, false};
    for (const Json::Value& call : root["channels"][0]["calls"]) {
        const std::string trigger = call["trigger"].asString();
        const std::string answer = call["answer"].asString();
        flow.bInitsBack = flow.bInitsBack || Has(answer, "nativeOnInitFinish");
        if (trigger.rfind("\"event_login\"", 0) == 0 && Has(answer, "nativeSetPortAndWord")) {
            flow.bLogsIn = true;
            flow.bLogsInAgain = Has(trigger, "and again");
        }
        flow.bLogsOut = flow.bLogsOut || Has(answer, "nativeOnUserLogout");
        flow.bTakesPayment = flow.bTakesPayment || trigger.rfind("\"event_pay\"", 0) == 0;
        if (trigger.rfind("\"event_pay\"", 0) == 0 && Has(answer, "nativeOnCashFinish")) {
            flow.bPaysBack = true;
            flow.bOrdersFirst = trigger.rfind("\"event_pay\", after the game server's order", 0) == 0;
        }
    }
}

}  // namespace

ChannelStatus CheckChannel(const std::string& channel, const std::string& classPath, const std::string& list,
                           ChannelFlow& flow)
{
    const CommandResult contract =
        Run(Quoted(QRV_SANDBOX_CONTRACT_TOOL) + " --check-list " + Quoted(channel) + " 2>&1 >" + Quoted(list));
    if (contract.status == 2) {
        std::fprintf(stderr, "sandbox: \"%s\" is unknown to the library\n", channel.c_str());
        return ChannelStatus::Unknown;
    }
    if (contract.status != 0) {
        Say(Speaker::Host, "the contract could not be read: " + contract.output);
        return ChannelStatus::NotChecked;
    }
    if (contract.output.find("no Android mediator") != std::string::npos) {
        std::fprintf(stderr, "sandbox: \"%s\" has no Android mediator: its plugin makes no Java call\n",
                     channel.c_str());
        return ChannelStatus::NoAndroidMediator;
    }
    ReadFlow(channel, flow);
    const CommandResult check = Run(Quoted(QRV_SANDBOX_JAVA) + " -jar " + Quoted(QRV_SANDBOX_CHECK_JAR) + " " +
                                    Quoted(list) + " " + Quoted(classPath) + " 2>&1");
    if (check.status == 0) {
        Say(Speaker::Check, "the mediators for " + channel + " match the contract");
        return ChannelStatus::Conforms;
    }
    Say(Speaker::Check, "the mediators for " + channel + " do not match the contract:");
    std::istringstream lines(check.output);
    for (std::string line; std::getline(lines, line);) Say(Speaker::Check, "  " + line);
    return check.status == 1 ? ChannelStatus::DoesNotConform : ChannelStatus::NotChecked;
}

}  // namespace Sandbox
}  // namespace QRVProxy
