#include "server/QRVProxyUrlText.h"

#include <charconv>

#include "core/QRVProxyCore.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

bool IsAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void AppendUrlEncoded(std::string& out, const std::string& text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        // Unreserved runs go in at once.
        const char* run = p;
        while (run != end && IsUnreserved(static_cast<unsigned char>(*run))) ++run;
        out.append(p, static_cast<std::size_t>(run - p));
        if (run == end)
            break;
        const unsigned char c = static_cast<unsigned char>(*run);
        if (c == ' ') {
            out += '+';
        } else {
            const char escaped[] = {'%', QRVProxyUtil::ToHex(c >> 4), QRVProxyUtil::ToHex(c & 0x0F)};
            out.append(escaped, sizeof(escaped));
        }
        p = run + 1;
    }
}

void AppendUrlParam(std::string& out, std::string_view name, const std::string& value)
{
    out += name;
    AppendUrlEncoded(out, value);
}

void AppendUrlParam(std::string& out, std::string_view name, int value)
{
    out += name;
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof(digits), value);
    out.append(digits, static_cast<std::size_t>(end.ptr - digits));
}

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

void AppendServerAddress(std::string& out, const std::string& address)
{
    if (!HasUrlScheme(address))
        out += "http://";
    out += address;
}

void AppendGameServerUrl(std::string& out, const QRVProxyCore& core, const char* endpoint)
{
    AppendServerAddress(out, core.m_strServerAddr);
    out += '/';
    out += core.m_strAppName;
    out += '/';
    out += core.m_strServicePath;
    out += '/';
    out += endpoint;
}

}  // namespace QRVProxy
