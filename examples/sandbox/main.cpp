// The desktop sandbox: one whole session of a Lua game with the library, on
// a JVM that plays the device and its channel SDK, against a game server of
// its own. It prints every step and checks that they came in the order the
// scenario demands.
#include <qrvproxysdk/QRVProxyUtil.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "contract_check.h"
#include "game_server.h"
#include "http_client.h"
#include "java_host.h"
#include "key_value_store.h"
#include "lua_host.h"
#include "pending_payments.h"
#include "session_check.h"

using namespace QRVProxy::Sandbox;
using QRVProxy::QRVProxyUtil;

namespace {

const char* const kDefaultChannel = "zol_android_xiaomi";
const int kWarnPriority = 5;  // the Android log's WARN

// The settings of one run, with defaults for everything the command line leaves out. The scenario
// inside is completed by main before the session, with the channel's flow and any pending
// payments, and then judged by CheckSession.
struct Options {
    std::string strChannel = kDefaultChannel;
    std::string strStore = QRV_SANDBOX_STORE;
    std::string strClassPath;  // the developer's own classes, ahead of the samples
    std::string strScript = QRV_SANDBOX_SCRIPT;
    Scenario scenario;
    LogView eLogView = LogView::None;
    bool bSdkThread = false;
    bool bKillAfterOrder = false;
};

// The price the game pays with --nonsense-price: no number at all.
const char* const kNonsensePrice = "six";

// The stream is a parameter because requested help goes to stdout, while help after a wrong option
// goes to stderr.
void Usage(FILE* to)
{
    std::fprintf(to,
                 "usage: sandbox [--channel ID] [--classpath PATH] [--script FILE] [--refuse-order] [--no-server]\n"
                 "               [--silent-server] [--sdk-thread] [--kill-after-order] [--nonsense-price]\n"
                 "               [--verbose | --diagnostics] [--store FILE]\n"
                 "  --channel ID     the channel to play (default %s)\n"
                 "  --classpath PATH your own mediators (jars and class folders), ahead of the samples\n"
                 "  --script FILE    your own Lua game instead of the sample game\n"
                 "  --refuse-order   the game server refuses to create the order\n"
                 "  --no-server      no game server: every request finds nobody\n"
                 "  --silent-server  a game server that never answers: every request times out\n"
                 "  --sdk-thread     the vendor SDKs answer from a thread of their own\n"
                 "  --kill-after-order  the app dies while the vendor's payment screen is open, after the order;\n"
                 "                   the next session with the same store gets the payment reported\n"
                 "  --nonsense-price the game pays the price \"%s\", which the library refuses\n"
                 "  --verbose        also show the library's own log lines, each with its level\n"
                 "  --diagnostics    only the library's WARN and ERROR lines (the library's log level set to WARN)\n"
                 "  --store FILE     the host's key-value store (default %s)\n",
                 kDefaultChannel, kNonsensePrice, QRV_SANDBOX_STORE);
    std::fprintf(to, "  A mediator that does not match the contract gets the conformance report before the session.\n");
}

// The exit status when the sandbox stops here (help, a wrong option).
std::optional<int> ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last fails its own branch and ends in the final
        // else: "--channel" alone is reported as incomplete and gives status 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--channel" && hasValue) {
            options.strChannel = argv[++i];
        } else if (arg == "--store" && hasValue) {
            options.strStore = argv[++i];
        } else if (arg == "--classpath" && hasValue) {
            options.strClassPath = argv[++i];
        } else if (arg == "--script" && hasValue) {
            options.strScript = argv[++i];
        } else if (arg == "--refuse-order") {
            options.scenario.bRefuseOrder = true;
        } else if (arg == "--no-server") {
            options.scenario.bNoServer = true;
        } else if (arg == "--silent-server") {
            options.scenario.bSilentServer = true;
        } else if (arg == "--sdk-thread") {
            options.bSdkThread = true;
        } else if (arg == "--kill-after-order") {
            options.bKillAfterOrder = true;
        } else if (arg == "--nonsense-price") {
            options.scenario.bNonsensePrice = true;
        } else if (arg == "--verbose") {
            // This and --diagnostics set the same field, so the later of the two on the command
            // line wins.
            options.eLogView = LogView::Every;
        } else if (arg == "--diagnostics") {
            options.eLogView = LogView::Diagnostics;
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "sandbox: unknown or incomplete option %s\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
    }
    return std::nullopt;
}

// A channel the game has no keys for is still played, without keys.
void SayWhetherTheGameKnows(const LuaHost& lua, const std::string& channel)
{
    for (const std::string& id : lua.Channels()) {
        if (id == channel)
            return;
    }
    Say(Speaker::Host, "the game has no keys for " + channel + "; its plugin is initialised without any");
}

// Printed when the channel id is unknown. The list comes from the loaded script, so LoadGame must
// have succeeded before this.
void SayWhichChannelsPlay(const LuaHost& lua)
{
    std::string list;
    // The separator goes in front of every id but the first, so "a" and "b" give "a, b".
    for (const std::string& id : lua.Channels()) list += (list.empty() ? "" : ", ") + id;
    std::fprintf(stderr,
                 "sandbox: every channel id with an Android mediator can be played (docs/channels.md lists them);\n"
                 "         the game has keys for %s, the others play without keys\n",
                 list.c_str());
}

// What the session needs from the app's classes: stop before it when they
// cannot be what it plays.
std::optional<int> StopForClasses(ChannelStatus status, bool ownClasses)
{
    // These two stop the run with status 2 whether or not the developer gave own classes, because
    // there is no mediator to play.
    if (status == ChannelStatus::Unknown || status == ChannelStatus::NoAndroidMediator)
        return 2;
    // With the samples alone, a report that does not conform, or a check that did not run, does
    // not stop the session. With own classes only Conforms goes on: DoesNotConform and NotChecked
    // end with 1, Unusable with 2.
    if (!ownClasses || status == ChannelStatus::Conforms)
        return std::nullopt;
    return status == ChannelStatus::Unusable ? 2 : 1;
}

// The game server's address as the game is configured with it.
std::string StartServer(const Scenario& scenario)
{
    // The order decides when options are combined: no server wins over a silent one, and both win
    // over refused orders, which only the real game server knows about.
    if (scenario.bNoServer) {
        const std::string address = "127.0.0.1:" + std::to_string(UnusedPort());
        Say(Speaker::Server, "not started: nobody answers at " + address);
        return address;
    }
    if (scenario.bSilentServer) {
        const std::string address = "127.0.0.1:" + std::to_string(SilentPort());
        Say(Speaker::Server, "silent: connections to " + address + " are taken and never answered");
        return address;
    }
    const int port = StartGameServer(scenario.bRefuseOrder);
    // The empty address is the failure signal that main tests for; the other branches always
    // return a host and port.
    if (port == 0)
        return "";
    const std::string address = "127.0.0.1:" + std::to_string(port);
    Say(Speaker::Server,
        std::string("listening on ") + address + (scenario.bRefuseOrder ? ", refusing every order" : ""));
    return address;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    // The optional is tested for holding a value, not for being non-zero, so the 0 from --help
    // ends the program too.
    if (const std::optional<int> status = ParseOptions(argc, argv, options))
        return *status;
    SetLogView(options.eLogView);
    // Only this view changes the level inside the library; the other views leave it as it is.
    if (options.eLogView == LogView::Diagnostics)
        QRVProxyUtil::SetLogLevel(kWarnPriority);
    // Tested before the store is built, because its constructor takes an unreadable file as an
    // empty store and the problem would show up only at the first write.
    if (!StoreFolderExists(options.strStore)) {
        std::fprintf(stderr, "sandbox: the folder of the store %s does not exist\n", options.strStore.c_str());
        return 2;
    }

    // Declared before the Lua host and so destroyed after it; the Lua closures hold the store's
    // address.
    KeyValueStore store(options.strStore);
    LuaHost lua(store);
    if (!lua.LoadGame(options.strScript))
        return 1;
    // The JVM takes the first match on the class path, so a developer's class replaces a sample of
    // the same name. The samples stay behind it for whatever the developer did not supply.
    const std::string classPath =
        options.strClassPath.empty() ? QRV_SANDBOX_CLASSPATH : options.strClassPath + ":" + QRV_SANDBOX_CLASSPATH;
    // Gets the developer's path alone, not the joined one, so the samples are not checked along
    // with it. It also fills the flow in the scenario.
    const ChannelStatus status = CheckChannel(options.strChannel, options.strClassPath, options.scenario.flow);
    if (const std::optional<int> stop = StopForClasses(status, !options.strClassPath.empty())) {
        if (status == ChannelStatus::Unknown)
            SayWhichChannelsPlay(lua);
        return *stop;
    }
    SayWhetherTheGameKnows(lua, options.strChannel);

    Say(Speaker::Host, "sandbox session for " + options.strChannel + "; key-value store " + store.Path());
    // Counted before the session, which can change the journal; the count after the session shows
    // what is left.
    const std::size_t pending = OpenPayments(store);
    options.scenario.bPendingPayments = pending > 0;
    if (pending > 0)
        Say(Speaker::Host, "the store's payment journal holds " + std::to_string(pending) +
                               " payment(s) an earlier session left open");
    // Done while no server or JVM threads have been started from here, since libcurl's global
    // set-up is not thread-safe in every build.
    InitHttp();
    const std::string serverAddr = StartServer(options.scenario);
    if (serverAddr.empty()) {
        Say(Speaker::Host, "the game server could not start");
        return 1;
    }
    if (!StartDevice(classPath, QRV_SANDBOX_LIBRARY, options.bSdkThread, options.bKillAfterOrder)) {
        // The server is started before the device, so this exit has to stop it as well.
        StopGameServer();
        return 1;
    }
    Say(Speaker::Host, "JVM up with -Xcheck:jni; the library is loaded by System.load, the activity registered");
    if (options.bSdkThread)
        Say(Speaker::Host, "the vendor SDKs answer from a thread of their own; the game loop runs their results");

    // Opened after StartDevice, so the activity is registered before the script can call the
    // library.
    lua.OpenProxyModule();
    // With --kill-after-order the process can die inside this call through the Java console's
    // kill, and then nothing below runs: no final count, no check and no exit status from main.
    const bool played =
        lua.RunSession(options.strChannel, serverAddr, options.scenario.bNonsensePrice ? kNonsensePrice : "");
    StopGameServer();
    Say(Speaker::Host, "payment journal in the store: " + std::to_string(OpenPayments(store)) + " open");
    // Stored before the return, so the check runs and reports even when the script failed. Status
    // 0 needs both a script without errors and a session in the expected order.
    const bool asExpected = CheckSession(options.scenario);
    return played && asExpected ? 0 : 1;
}
