/*
 * Checks how URLs are put together: percent-encoding, the writer that appends escaped parameters,
 * the hex digit helpers and two narrower replacements for Base64 text and spaces. The encoder and
 * the hex helpers are also tested against each other, by reading each escape back into its byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyUrlText.h"

using QRVProxy::QRVProxyUtil;

namespace {

struct TextCase {
    std::string in;
    std::string out;
};

}  // namespace

TEST(UrlUtil, UrlEncodeKeepsUnreservedAndEscapesTheRest)
{
    // A space becomes '+', so a real plus must become "%2B" to stay distinct. Bytes from 0x80 up
    // must not be sign-extended: 0xE4 gives exactly "%E4".
    const TextCase cases[] = {
        {"a b&c~", "a+b%26c~"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"/?=+%", "%2F%3F%3D%2B%25"},
        {"\xE4\xFF\x80", "%E4%FF%80"},
        {std::string("a\0b", 3), "a%00b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QRVProxyUtil::UrlEncode(c.in), c.out) << c.in;
}

TEST(UrlUtil, EveryByteEncodesToItselfPlusOrAnEscapeThatReadsBack)
{
    for (int b = 0; b < 256; ++b) {
        std::string encoded = QRVProxyUtil::UrlEncode(std::string(1, static_cast<char>(b)));
        if (encoded.size() == 1) {
            EXPECT_TRUE(encoded[0] == static_cast<char>(b) || (b == ' ' && encoded == "+")) << b;
            continue;
        }
        // Must hold before the three characters are indexed. For '&', 0x26, the digits read back
        // as 2 * 16 + 6 = 38.
        ASSERT_EQ(encoded.size(), 3u) << b;
        EXPECT_EQ(encoded[0], '%');
        EXPECT_EQ(QRVProxyUtil::FromHex(encoded[1]) * 16 + QRVProxyUtil::FromHex(encoded[2]), b);
    }
}

TEST(UrlUtil, UrlWriterGrowsPastTheLengthItExpected)
{
    const std::string longValue = std::string(300, 'x') + " &\xE4";
    // Far less than the result needs, so the buffer has to grow while the long value is being
    // written.
    QRVProxy::UrlWriter url(4);
    // Values are escaped but the names go in as given, which is why they carry their own '&' and
    // '='. The lowest int is written as a subtraction because the literal 2147483648 does not fit
    // in an int.
    url.Text("http://h/").Param("a=", longValue).Param("&n=", -2147483647 - 1).Param("&e=", "").Text("");
    EXPECT_EQ(url.Take(), "http://h/a=" + std::string(300, 'x') + "+%26%E4&n=-2147483648&e=");
}

TEST(UrlUtil, HexDigits)
{
    std::string digits;
    for (unsigned char x = 0; x < 16; ++x)
        digits += QRVProxyUtil::ToHex(x);
    EXPECT_EQ(digits, "0123456789ABCDEF");

    const struct {
        unsigned char in;
        unsigned char out;
    } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'Z', 35}, {'a', 10}, {'f', 15}, {'z', 35}};
    // Letters count on from 10 in either case, past F too: 'Z' is 10 + 25 = 35. No error is
    // reported for a character that is no hex digit.
    for (const auto& c : cases)
        EXPECT_EQ(QRVProxyUtil::FromHex(c.in), c.out) << c.in;
}

TEST(UrlUtil, DecodeUrlEscapesBase64PunctuationUpToTheFirstZeroByte)
{
    // Just '+', '/' and '=' are replaced. Percent signs and spaces pass through, so an existing
    // "%20" is not escaped twice.
    const TextCase cases[] = {
        {"a+b/c==", "a%2Bb%2Fc%3D%3D"},
        {"abc%20 ", "abc%20 "},
        {std::string("a=\0=b", 5), "a%3D"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QRVProxyUtil::DecodeUrl(c.in), c.out) << c.in;
}

TEST(UrlUtil, ParstSpaceTo20ReplacesEverySpace)
{
    const TextCase cases[] = {
        {"a  b", "a%20%20b"}, {" a ", "%20a%20"}, {" ", "%20"}, {"a+b", "a+b"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QRVProxyUtil::ParstSpaceTo20(c.in), c.out) << c.in;
}
