#include "qrvproxysdk/QRVProxyStringUtil.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace QRVProxy {

namespace {

// Up to kDigits plain digits, the usual price or count, read exactly as
// from_chars and sscanf read them into Number; false for any other text.
constexpr long long PowerOfTen(int exponent)
{
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

template <typename Number, int kDigits>
bool ReadFewDigits(const std::string& text, Number& value)
{
    static_assert(PowerOfTen(kDigits) <= (1LL << std::numeric_limits<Number>::digits), "the digits fit exactly");
    if (text.empty() || text.size() > static_cast<std::size_t>(kDigits))
        return false;
    int whole = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        whole = whole * 10 + (c - '0');
    }
    value = static_cast<Number>(whole);
    return true;
}

// A checked number as sscanf reads it, without sscanf's cost. False where
// from_chars and sscanf may differ (no digits, out of range): the caller
// asks sscanf then.
template <typename Number>
bool ReadCheckedNumber(const std::string& text, Number& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    Number read{};
    const std::from_chars_result result = std::from_chars(begin, end, read);
    if (result.ec != std::errc())
        return false;
    value = read;
    return true;
}

}  // namespace

bool QRVProxyStringUtil::CheckIsNumber(const std::string& text)
{
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool sign = i == 0 && (c == '+' || c == '-');
        bool digit = c >= '0' && c <= '9';
        bool dot = c == '.' && i + 1 < text.size();
        if (!sign && !digit && !dot)
            return false;
    }
    return true;
}

bool QRVProxyStringUtil::ParseString2Int(const std::string& text, int& value)
{
    if (ReadFewDigits<int, 9>(text, value))
        return true;
    if (!CheckIsNumber(text)) {
        value = 0;
        return false;
    }
    if (!ReadCheckedNumber(text, value))
        sscanf(text.c_str(), "%d", &value);
    return true;
}

bool QRVProxyStringUtil::ParseString2Float(const std::string& text, float& value)
{
    // Below 10^7 a whole number is exact in a float.
    if (ReadFewDigits<float, 7>(text, value))
        return true;
    if (!CheckIsNumber(text))
        return false;
    if (!ReadCheckedNumber(text, value))
        sscanf(text.c_str(), "%f", &value);
    return true;
}

bool QRVProxyStringUtil::ParseString2Short(const std::string& text, short& value)
{
    if (ReadFewDigits<short, 4>(text, value))
        return true;
    if (!CheckIsNumber(text)) {
        value = 0;
        return false;
    }
    if (!ReadCheckedNumber(text, value))
        sscanf(text.c_str(), "%hd", &value);
    return true;
}

std::string QRVProxyStringUtil::IntToStr(const int& value)
{
    return std::to_string(value);  // the text a stream insertion gives, without the stream
}

int QRVProxyStringUtil::Parse2Tokens(std::string text, const std::string& separator, std::vector<std::string>& tokens)
{
    std::string::size_type start = 0;
    std::string::size_type found;
    // An empty separator would match everywhere; there is nothing to split at.
    while (!separator.empty() && (found = text.find(separator, start)) != std::string::npos) {
        tokens.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    tokens.push_back(text.substr(start));
    return static_cast<int>(tokens.size());
}

}  // namespace QRVProxy
