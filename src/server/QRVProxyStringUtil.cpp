#include "qrvproxysdk/QRVProxyStringUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>

namespace QRVProxy {

namespace {

// A checked number as sscanf reads it, without sscanf's cost for the short
// texts games send. False where from_chars and sscanf may differ (no digits,
// out of range): the caller asks sscanf then.
template <typename Number>
bool ReadCheckedNumber(const std::string& text, Number& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    Number read{};
    if constexpr (std::is_same_v<Number, float>) {
        // Prices are mostly a few digits: a whole number below 10^7 is exact
        // in a float, as from_chars reads it, without its general reader.
        const std::size_t length = static_cast<std::size_t>(end - begin);
        if (length > 0 && length <= 7 && std::all_of(begin, end, [](char c) { return c >= '0' && c <= '9'; })) {
            int whole = 0;
            for (const char* p = begin; p != end; ++p) whole = whole * 10 + (*p - '0');
            value = static_cast<float>(whole);
            return true;
        }
    }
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
    if (!CheckIsNumber(text))
        return false;
    if (!ReadCheckedNumber(text, value))
        sscanf(text.c_str(), "%f", &value);
    return true;
}

bool QRVProxyStringUtil::ParseString2Short(const std::string& text, short& value)
{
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
