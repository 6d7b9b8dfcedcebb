// The host's HTTP transfers: one blocking GET with libcurl.
#ifndef QRVPROXY_SANDBOX_HTTP_CLIENT_H
#define QRVPROXY_SANDBOX_HTTP_CLIENT_H

#include <string>

namespace QRVProxy {
namespace Sandbox {

// Once per process, before the first request.
void InitHttp();

// The reply body, or "" with a reason when none came: no server, a
// time-out (2 s to connect, 3 s in all) or an HTTP error status.
std::string HttpGet(const std::string& url, std::string& problem);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
