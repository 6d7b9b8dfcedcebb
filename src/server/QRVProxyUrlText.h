// Building game-server URLs in place, without intermediate strings.
#ifndef QRVPROXY_SERVER_QRVPROXYURLTEXT_H
#define QRVPROXY_SERVER_QRVPROXYURLTEXT_H

#include <string>
#include <string_view>

namespace QRVProxy {

class QRVProxyCore;

// Appends text percent-encoded as QRVProxyUtil::UrlEncode gives it. It
// reserves nothing: a caller building a whole URL reserves once.
void AppendUrlEncoded(std::string& out, const std::string& text);

// Appends name, then the value percent-encoded (a number in decimal).
void AppendUrlParam(std::string& out, std::string_view name, const std::string& value);
void AppendUrlParam(std::string& out, std::string_view name, int value);

// Whether the address starts with its own scheme ("https://host:port").
bool HasUrlScheme(const std::string& address);

// The address as the start of a URL: one with a scheme as given, any other
// reached over "http://".
void AppendServerAddress(std::string& out, const std::string& address);

// "<server>/<app>/<service>/" + endpoint, from the core's configuration.
void AppendGameServerUrl(std::string& out, const QRVProxyCore& core, const char* endpoint);

}  // namespace QRVProxy

#endif
