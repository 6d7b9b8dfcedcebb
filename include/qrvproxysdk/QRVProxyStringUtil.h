// Number checks, conversions and splitting for the text the library builds
// and parses.
#ifndef QRVPROXY_SERVER_QRVPROXYSTRINGUTIL_H
#define QRVPROXY_SERVER_QRVPROXYSTRINGUTIL_H

#include <string>
#include <vector>

namespace QRVProxy {

class QRVProxyStringUtil {
public:
    // Only signs at the start, digits, and dots that are not last; "" passes.
    static bool CheckIsNumber(const std::string& text);
    // Parses a number that passes CheckIsNumber; on a failed check value becomes 0.
    static bool ParseString2Int(const std::string& text, int& value);
    // Parses a number that passes CheckIsNumber; on a failed check value is left as it was.
    static bool ParseString2Float(const std::string& text, float& value);
    // Parses a number that passes CheckIsNumber; on a failed check value becomes 0.
    static bool ParseString2Short(const std::string& text, short& value);
    // The decimal text of value.
    static std::string IntToStr(const int& value);
    // Appends the pieces between one-character separators, empty ones
    // included, and returns the vector's new size.
    static int Parse2Tokens(std::string text, const std::string& separator, std::vector<std::string>& tokens);
};

}  // namespace QRVProxy

#endif
