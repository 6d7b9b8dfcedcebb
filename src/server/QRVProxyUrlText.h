// Game-server URLs and form bodies, written straight into one buffer.
#ifndef QRVPROXY_SERVER_QRVPROXYURLTEXT_H
#define QRVPROXY_SERVER_QRVPROXYURLTEXT_H

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace QRVProxy {

class QRVProxyCore;

// Builds one text piece by piece. Room for the expected length is made
// once and each piece is written into it, so a request of a dozen
// parameters costs no more than its bytes; a piece that does not fit
// makes more room.
//
//   UrlWriter url(256);
//   url.GameServer(core, "createOrder.do?").Param("pSID=", serverId).Param("&cash=", 6);
//   const std::string text = url.Take();
class UrlWriter {
public:
    explicit UrlWriter(std::size_t expected) : m_text(expected, '\0') {}

    // As it is.
    UrlWriter& Text(std::string_view text)
    {
        if (!text.empty()) {
            std::memcpy(Room(text.size()), text.data(), text.size());
            m_used += text.size();
        }
        return *this;
    }
    // Percent-encoded as QRVProxyUtil::UrlEncode gives it.
    UrlWriter& Encoded(std::string_view text);
    // The name as it is, then the value encoded.
    UrlWriter& Param(std::string_view name, std::string_view value) { return Text(name).Encoded(value); }
    // The name, then the number in decimal.
    UrlWriter& Param(std::string_view name, int value);
    // The address as the start of a URL: one with a scheme as given, any
    // other reached over "http://".
    UrlWriter& ServerAddress(const std::string& address);
    // "<server>/<app>/<service>/" + endpoint, from the core's configuration.
    UrlWriter& GameServer(const QRVProxyCore& core, std::string_view endpoint);

    // What was written; the writer is spent.
    std::string Take()
    {
        m_text.resize(m_used);
        return std::move(m_text);
    }

private:
    // Where at least size more bytes may be written.
    char* Room(std::size_t size)
    {
        if (m_text.size() - m_used < size)
            Grow(size);
        return &m_text[m_used];
    }
    void Grow(std::size_t size);

    std::string m_text;  // its length is the room made, of which m_used is written
    std::size_t m_used = 0;
};

}  // namespace QRVProxy

#endif
