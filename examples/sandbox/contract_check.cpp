#include "contract_check.h"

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

}  // namespace

ChannelStatus CheckChannel(const std::string& channel, const std::string& classPath, const std::string& list)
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
