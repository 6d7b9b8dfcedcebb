/*
 * Plays the game's HTTP server on a free loopback port, answering login and order requests with
 * small JSON replies. StartGameServer binds the port, then runs the server on its own thread, and
 * the handlers run on the server's pool threads. Accounts and the order counter are shared between
 * them under s_stateMutex. StopGameServer must follow a successful start before the program ends,
 * because destroying a thread that was not joined terminates the process. Two helpers provide
 * ports for failure cases: one where nothing listens and one that never answers.
 */
#include "game_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <json/json.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "console.h"
#include "session_check.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

const char* const kHost = "127.0.0.1";
const char* const kOrderClosedCode = "3";

std::unique_ptr<httplib::Server> s_pServer;
std::thread s_thread;
bool s_bRefuseOrders = false;
// Game accounts by channel user id, and the last order number. The server
// may answer on any thread of its pool.
std::mutex s_stateMutex;
std::map<std::string, int> s_mapUids;
int s_nLastOrder = 0;

std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer put the whole value on one line.
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

void Answer(httplib::Response& response, const std::string& endpoint, const Json::Value& reply)
{
    // Leaves a trace for the session check, such as "server login.do 0" for an accepted login.
    Record("server " + endpoint + " " + reply["code"].asString());
    response.set_content(Compact(reply), "application/json");
}

// The channel SDK's credentials would be checked with the vendor here; the
// sandbox accepts any that are present. The word itself is never shown.
void Login(const httplib::Request& request, httplib::Response& response)
{
    const std::string server = request.get_param_value("pSID");
    const std::string channel = request.get_param_value("pChannel");
    const std::string user = request.get_param_value("pPort");
    Json::Value reply;
    if (user.empty() || request.get_param_value("pWord").empty()) {
        Say(Speaker::Server, "login.do        server " + server + ", " + channel + ": no credentials -> refused");
        reply["code"] = "1";
        reply["msg"] = "login not verified";
        Answer(response, "login.do", reply);
        return;
    }
    // Held over both the lookup and the insert, so two logins of one new user cannot produce two
    // accounts.
    std::lock_guard<std::mutex> lock(s_stateMutex);
    auto found = s_mapUids.find(user);
    if (found == s_mapUids.end())
        found = s_mapUids.emplace(user, 10001 + static_cast<int>(s_mapUids.size())).first;
    const std::string uid = std::to_string(found->second);
    Say(Speaker::Server, "login.do        server " + server + ", " + channel + " account verified -> uid " + uid);
    reply["code"] = "0";
    reply["obj"]["uid"] = uid;
    reply["obj"]["passport"] = "sbx" + uid;
    Answer(response, "login.do", reply);
}

void CreateOrder(const httplib::Request& request, httplib::Response& response)
{
    const std::string what = request.get_param_value("item") + " x" + request.get_param_value("itemnum") + ", " +
                             request.get_param_value("cash") + " RMB, role " + request.get_param_value("roleid") +
                             " on server " + request.get_param_value("pSID");
    Json::Value reply;
    // Read without the lock, because the flag is set before the server thread starts and not
    // changed while it runs.
    if (s_bRefuseOrders) {
        Say(Speaker::Server, "createOrder.do  " + what + " -> refused, the shop is closed");
        reply["code"] = kOrderClosedCode;
        reply["msg"] = "The shop is closed for maintenance, please try again later.";
        Answer(response, "createOrder.do", reply);
        return;
    }
    std::lock_guard<std::mutex> lock(s_stateMutex);
    char serial[32];
    // The counter rises under the lock, so serials are unique: QRV-000001, then QRV-000002.
    // Refused orders return earlier and use up no number.
    std::snprintf(serial, sizeof(serial), "QRV-%06d", ++s_nLastOrder);
    Say(Speaker::Server, "createOrder.do  " + what + " -> order " + serial);
    reply["code"] = "0";
    reply["obj"] = serial;
    Answer(response, "createOrder.do", reply);
}

}  // namespace

int StartGameServer(bool refuseOrders)
{
    s_bRefuseOrders = refuseOrders;
    s_pServer = std::make_unique<httplib::Server>();
    // The first two path segments may be anything, so "/game/api/login.do" matches but "/login.do"
    // does not.
    s_pServer->Get(R"(/[^/]+/[^/]+/login\.do)", Login);
    s_pServer->Get(R"(/[^/]+/[^/]+/createOrder\.do)", CreateOrder);
    s_pServer->set_error_handler([](const httplib::Request& request, httplib::Response&) {
        Say(Speaker::Server, "unknown request " + request.path);
    });
    // Binding happens on the calling thread, so the port is known, and a failure can be returned
    // as 0, before any thread exists.
    const int port = s_pServer->bind_to_any_port(kHost);
    if (port <= 0) {
        s_pServer.reset();
        return 0;
    }
    s_thread = std::thread([] { s_pServer->listen_after_bind(); });
    return port;
}

void StopGameServer()
{
    // Makes a second stop, or a stop after a failed start, do nothing.
    if (!s_pServer)
        return;
    s_pServer->stop();
    // The thread is still inside the server object until listen_after_bind returns, so it must be
    // joined before the object is destroyed.
    s_thread.join();
    s_pServer.reset();
}

namespace {

// A socket bound to a free port of 127.0.0.1, and that port; -1 and 0 when none.
int BindFreePort(int& port)
{
    port = 0;
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    inet_pton(AF_INET, kHost, &address.sin_addr);
    socklen_t length = sizeof(address);
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // The caller owns the socket, even when port stayed 0 because the bind failed.
    return sock;
}

}  // namespace

int UnusedPort()
{
    int port = 0;
    const int sock = BindFreePort(port);
    // Closing the socket leaves the port without a listener, so connecting to it is refused. The
    // port is not reserved, and another process could take it later.
    if (sock >= 0)
        close(sock);
    return port;
}

int SilentPort()
{
    int port = 0;
    const int sock = BindFreePort(port);
    // Connections complete in the backlog and are never answered; the socket
    // lives as long as the process.
    if (sock < 0 || port == 0 || listen(sock, 8) != 0)
        return 0;
    return port;
}

}  // namespace Sandbox
}  // namespace QRVProxy
