// The game's own server, played by the sandbox on 127.0.0.1 in a thread of
// its own: it verifies logins ("login.do") and creates orders
// ("createOrder.do") under any application and service path.
#ifndef QRVPROXY_SANDBOX_GAME_SERVER_H
#define QRVPROXY_SANDBOX_GAME_SERVER_H

namespace QRVProxy {
namespace Sandbox {

// Listens on a free port and returns it, 0 when it cannot. With
// refuseOrders every order request gets a non-zero "code" and a "msg".
int StartGameServer(bool refuseOrders);
void StopGameServer();

// A port on 127.0.0.1 where nobody listens, for a session without a server.
int UnusedPort();

// A port on 127.0.0.1 that takes connections and never answers them.
int SilentPort();

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
