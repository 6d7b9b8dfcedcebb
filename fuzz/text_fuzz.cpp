// Drives the text, URL and Base64 helpers with arbitrary bytes: the first byte
// picks the separator for splitting, the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyBase64Util.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using namespace QRVProxy;

namespace {

void Check(bool ok)
{
    if (!ok)
        abort();
}

// Explicit ranges instead of isalnum, whose answer depends on the locale and which must not be
// given negative char values.
bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

bool IsUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Checks acceptance in one direction: text taken as a number may hold only digits, a leading sign
// and dots that are not last. "-1.5" fits, while accepting "5." or "1-2" would fail.
void Numbers(const std::string& text)
{
    bool number = QRVProxyStringUtil::CheckIsNumber(text);
    for (std::size_t i = 0; number && i < text.size(); ++i) {
        char c = text[i];
        Check((c >= '0' && c <= '9') || (i == 0 && (c == '+' || c == '-')) || (c == '.' && i + 1 < text.size()));
    }

    // The nonzero start value shows whether a failed parse really writes 0. The float parser below
    // differs: on failure it must leave its target unchanged.
    int i = 77;
    Check(QRVProxyStringUtil::ParseString2Int(text, i) == number);
    Check(number || i == 0);
    short s = 77;
    Check(QRVProxyStringUtil::ParseString2Short(text, s) == number);
    Check(number || s == 0);
    float f = 2.5f;
    Check(QRVProxyStringUtil::ParseString2Float(text, f) == number);
    Check(number || f == 2.5f);

    // Takes the first bytes as an int, so extreme values also go through text and back. memcpy
    // avoids an unaligned read.
    if (text.size() >= sizeof(int)) {
        int n;
        memcpy(&n, text.data(), sizeof n);
        int back = 0;
        Check(QRVProxyStringUtil::ParseString2Int(QRVProxyStringUtil::IntToStr(n), back) && back == n);
    }
}

void Tokens(const std::string& text, char separator)
{
    // The existing entry shows that tokens are appended and that the returned count includes it.
    // Splitting "a,b," at the comma gives kept, a, b and an empty token, so 4; even empty text
    // adds one token.
    std::vector<std::string> tokens = {"kept"};
    int count = QRVProxyStringUtil::Parse2Tokens(text, std::string(1, separator), tokens);
    Check(count == static_cast<int>(tokens.size()) && count >= 2 && tokens[0] == "kept");
    std::string joined = tokens[1];
    for (std::size_t k = 2; k < tokens.size(); ++k)
        joined += separator + tokens[k];
    Check(joined == text);
    // Needed besides the join, which would also hold if the text came back unsplit.
    for (std::size_t k = 1; k < tokens.size(); ++k)
        Check(tokens[k].find(separator) == std::string::npos);
}

void Url(const std::string& text)
{
    std::string encoded = QRVProxyUtil::UrlEncode(text);
    std::string back;
    for (std::size_t k = 0; k < encoded.size(); ++k) {
        char c = encoded[k];
        if (c == '%') {
            Check(k + 2 < encoded.size() && IsUpperHex(encoded[k + 1]) && IsUpperHex(encoded[k + 2]));
            // Rebuilds the byte from its two digits: %2F gives 2 * 16 + 15 = 47, the slash.
            back +=
                static_cast<char>(QRVProxyUtil::FromHex(encoded[k + 1]) * 16 + QRVProxyUtil::FromHex(encoded[k + 2]));
            k += 2;
        } else {
            // A plus stands for a space, so a literal plus must arrive as %2B or the comparison
            // with the text fails.
            Check(IsUnreserved(c) || c == '+');
            back += c == '+' ? ' ' : c;
        }
    }
    Check(back == text);

    std::string escaped = QRVProxyUtil::DecodeUrl(text);
    Check(escaped.find_first_of("+/=") == std::string::npos);
    Check(escaped.find('\0') == std::string::npos);

    std::string spaced = QRVProxyUtil::ParstSpaceTo20(text);
    std::size_t spaces = 0;
    for (char c : text)
        spaces += c == ' ';
    // Each space grows from one character to three: "a b" goes from 3 to 5.
    Check(spaced.find(' ') == std::string::npos && spaced.size() == text.size() + 2 * spaces);
}

void Base64(const std::string& bytes)
{
    int n = static_cast<int>(bytes.size());
    std::string text = QRVProxyBase64Util::Encode(reinterpret_cast<const unsigned char*>(bytes.data()), n);
    // Padded length plus 2 for each full line, as 57 bytes fill 76 characters: 57 bytes give 76 +
    // 2 = 78, and 58 give 80 + 2 = 82.
    Check(text.size() == static_cast<std::size_t>((n + 2) / 3 * 4 + n / 57 * 2));
    int counter = 0;
    Check(QRVProxyBase64Util::Decode(text.data(), static_cast<int>(text.size()), counter) == bytes);
    Check(counter == n);

    // The raw bytes as Base64 text, from an exact-size copy so that any read
    // past the length is caught.
    std::vector<char> exact(bytes.begin(), bytes.end());
    // Starting from 5 shows that Decode adds to the counter instead of setting it.
    counter = 5;
    std::string decoded = QRVProxyBase64Util::Decode(exact.data(), n, counter);
    Check(counter == 5 + static_cast<int>(decoded.size()));
    Check(decoded.size() <= bytes.size() / 4 * 3 + 3);
    // A missing zero byte turns into a negative number here. Otherwise decoding only the part
    // before it must give the same result.
    int untilZero = static_cast<int>(bytes.find('\0'));
    if (untilZero >= 0)
        Check(QRVProxyBase64Util::Decode(exact.data(), untilZero, counter) == decoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    char separator = static_cast<char>(data[0]);
    // A single input byte leaves the text empty, so every helper also meets empty input.
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Numbers(text);
    Tokens(text, separator);
    Url(text);
    Base64(text);
    return 0;
}
