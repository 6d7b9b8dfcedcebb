// The facade's URL helpers: percent-encoding of parameter values and
// escaping of Base64 text for a query string.
#include <vector>

#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyUrlText.h"

namespace QRVProxy {

// The buffer starts at the unescaped length; text that grows in encoding relies on the writer
// making more room.
std::string QRVProxyUtil::UrlEncode(const std::string& text)
{
    return UrlWriter(text.size()).Encoded(text).Take();
}

// Takes a half-byte, 0 to 15: 9 gives '9' and 10 gives 'A'.
char QRVProxyUtil::ToHex(unsigned char x)
{
    return static_cast<char>(x > 9 ? x - 10 + 'A' : x + '0');
}

unsigned char QRVProxyUtil::FromHex(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= '0' && c <= '9')
        return c - '0';
    // Other characters give 0, the same result as '0', so a caller can't tell the two apart.
    return 0;
}

// Escapes rather than decodes: "a+b=" becomes "a%2Bb%3D". A '%' is copied as it is, and the walk
// ends at the first NUL.
std::string QRVProxyUtil::DecodeUrl(const std::string& text)
{
    std::string out;
    for (const char* p = text.c_str(); *p != '\0'; ++p) {
        if (*p == '+')
            out += "%2B";
        else if (*p == '/')
            out += "%2F";
        else if (*p == '=')
            out += "%3D";
        else
            out += *p;
    }
    return out;
}

std::string QRVProxyUtil::ParstSpaceTo20(const std::string& text)
{
    std::vector<std::string> pieces;
    QRVProxyStringUtil::Parse2Tokens(text, " ", pieces);
    // The first piece goes in without a separator; front() needs Parse2Tokens to have given at
    // least one.
    std::string out = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        out += "%20" + pieces[i];
    return out;
}

}  // namespace QRVProxy
