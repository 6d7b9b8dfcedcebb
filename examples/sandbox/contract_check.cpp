#include "contract_check.h"

#include <json/json.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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
    // A quote cannot be escaped inside single quotes, so it closes the string, adds an escaped
    // quote and opens the string again: it's becomes 'it'\''s'.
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
    // Stays -1 when the command did not exit by itself, for instance when a signal ended it, so no
    // real exit code is mistaken for this case.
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

// The contract's check list, in a file of its own that lives as long as the check.
struct CheckList {
    CheckList()
    {
        std::error_code error;
        std::string name = (std::filesystem::temp_directory_path(error) / "qrvproxy-sandbox-contract-XXXXXX").string();
        const int fd = mkstemp(&name[0]);
        if (fd >= 0) {
            close(fd);
            path = name;
        }
    }
    ~CheckList()
    {
        if (!path.empty())
            std::remove(path.c_str());
    }
    CheckList(const CheckList&) = delete;
    CheckList& operator=(const CheckList&) = delete;

    std::string path;
};

// A tool's one-line message, as the sandbox repeats it.
std::string WithoutToolName(const std::string& message)
{
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos || message.rfind("qrvproxy-", 0) != 0 ? message : message.substr(colon + 2);
}

// The channel's classes came from the app's class path (the check found
// them there); the samples only fill in what it does not claim.
void SayWhereTheClassesComeFrom(const std::string& listPath, const std::string& appClassPath)
{
    std::ifstream list(listPath);
    std::vector<std::string> classes;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string id;
        std::string className;
        if (std::getline(fields, id, '\t') && std::getline(fields, className, '\t') &&
            std::find(classes.begin(), classes.end(), className) == classes.end())
            classes.push_back(className);
    }
    std::string names;
    for (std::string& name : classes) {
        std::replace(name.begin(), name.end(), '/', '.');
        names += (names.empty() ? "" : ", ") + name;
    }
    Say(Speaker::Check, "from " + appClassPath + ": " + names);
    Say(Speaker::Check, "the samples fill in only what " + appClassPath +
                            " does not hold: the activity, the console, the library's Java side");
}

}  // namespace

ChannelStatus CheckChannel(const std::string& channel, const std::string& appClassPath, ChannelFlow& flow)
{
    const CheckList list;
    const CommandResult contract =
        Run(Quoted(QRV_SANDBOX_CONTRACT_TOOL) + " --check-list " + Quoted(channel) + " 2>&1 >" + Quoted(list.path));
    if (contract.status == 2) {
        std::fprintf(stderr, "sandbox: %s", WithoutToolName(contract.output).c_str());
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
    // The app's own classes are checked alone, with the library's Java side
    // they build on: a sample must never stand in for a class they lack.
    const std::string checked =
        appClassPath.empty() ? QRV_SANDBOX_CLASSPATH : appClassPath + ":" + QRV_SANDBOX_COUNTERPART_JAR;
    const CommandResult check = Run(Quoted(QRV_SANDBOX_JAVA) + " -jar " + Quoted(QRV_SANDBOX_CHECK_JAR) + " " +
                                    Quoted(list.path) + " " + Quoted(checked) + " 2>&1");
    std::istringstream lines(check.output);
    if (check.status == 0) {
        Say(Speaker::Check, "the mediators for " + channel + " match the contract");
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("ok ", 0) != 0)
                Say(Speaker::Check, "  " + line);
        if (!appClassPath.empty())
            SayWhereTheClassesComeFrom(list.path, appClassPath);
        return ChannelStatus::Conforms;
    }
    if (check.status == 2) {
        Say(Speaker::Check, "the classes for " + channel + " cannot be checked: " + WithoutToolName(check.output));
        return ChannelStatus::Unusable;
    }
    Say(Speaker::Check, "the mediators for " + channel + " do not match the contract:");
    for (std::string line; std::getline(lines, line);) Say(Speaker::Check, "  " + line);
    return check.status == 1 ? ChannelStatus::DoesNotConform : ChannelStatus::NotChecked;
}

}  // namespace Sandbox
}  // namespace QRVProxy
