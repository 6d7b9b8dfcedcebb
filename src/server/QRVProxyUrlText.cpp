#include "server/QRVProxyUrlText.h"

#include <algorithm>
#include <charconv>

#include "core/QRVProxyCore.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

bool IsAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The bytes that stand for themselves in an encoded value.
struct UnreservedBytes {
    // Zeroed first, since a constexpr constructor may not leave the table unset.
    constexpr UnreservedBytes() : is()
    {
        for (int c = 0; c < 256; ++c)
            is[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~';
    }
    bool is[256];
};
constexpr UnreservedBytes kUnreserved;

// Whether the address starts with its own scheme ("https://host:port").
bool HasUrlScheme(const std::string& address)
{
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then "://"
    if (address.empty() || !IsAlpha(address[0]))
        return false;
    for (std::string::size_type i = 1; i < address.size(); ++i) {
        const char c = address[i];
        if (c == ':')
            return address.compare(i, 3, "://") == 0;
        if (!IsAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

}  // namespace

UrlWriter& UrlWriter::Encoded(std::string_view text)
{
    // Reserves the worst case, three characters for each byte; m_used later counts only those
    // written.
    char* out = Room(3 * text.size());
    for (const char byte : text) {
        // Unsigned, as a negative char would index before the table.
        const auto c = static_cast<unsigned char>(byte);
        if (kUnreserved.is[c]) {
            *out++ = byte;
        } else if (c == ' ') {
            *out++ = '+';
        } else {
            *out++ = '%';
            *out++ = QRVProxyUtil::ToHex(c >> 4);
            *out++ = QRVProxyUtil::ToHex(c & 0x0F);
        }
    }
    m_used = static_cast<std::size_t>(out - m_text.data());
    return *this;
}

UrlWriter& UrlWriter::Param(std::string_view name, int value)
{
    Text(name);
    // Taken after Text, which may move the buffer. The longest int, "-2147483648", needs 11
    // characters.
    char* out = Room(16);
    m_used = static_cast<std::size_t>(std::to_chars(out, out + 16, value).ptr - m_text.data());
    return *this;
}

UrlWriter& UrlWriter::ServerAddress(const std::string& address)
{
    if (!HasUrlScheme(address))
        Text("http://");
    return Text(address);
}

UrlWriter& UrlWriter::GameServer(const QRVProxyCore& core, std::string_view endpoint)
{
    return ServerAddress(core.ServerAddr())
        .Text("/")
        .Text(core.AppName())
        .Text("/")
        .Text(core.ServicePath())
        .Text("/")
        .Text(endpoint);
}

void UrlWriter::Grow(std::size_t size)
{
    // Doubling keeps repeated appends cheap, and the second term covers one large piece: 64
    // characters with 60 used and 200 wanted grow to 260.
    m_text.resize(std::max(2 * m_text.size(), m_used + size));
}

}  // namespace QRVProxy
