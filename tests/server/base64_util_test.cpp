/*
 * Checks the Base64 encoder and decoder against known pairs, line breaks, round trips and
 * malformed text. Strings reach the library through two small wrappers, Encode and Decode, which
 * turn them into the pointer and int length it takes. The decoder also adds its byte count to a
 * counter passed by reference, so many cases check that counter beside the text. Tests of null
 * pointers and odd lengths call the library directly, because a std::string cannot express them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyBase64Util.h"

using QRVProxy::QRVProxyBase64Util;

namespace {

std::string Encode(const std::string& bytes)
{
    // The size travels separately from the pointer, so zero bytes inside the string are encoded
    // like the others.
    return QRVProxyBase64Util::Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
}

// Decodes from a heap copy of exactly text.size() characters, so that a read
// past the length shows up under the address sanitizer.
std::string Decode(const std::string& text, int& counter)
{
    // Empty text gives a zero-length array with a non-null pointer, so that case tests a length of
    // 0 and not a null pointer.
    std::unique_ptr<char[]> exact(new char[text.size()]);
    text.copy(exact.get(), text.size());
    return QRVProxyBase64Util::Decode(exact.get(), static_cast<int>(text.size()), counter);
}

std::string Decode(const std::string& text)
{
    int counter = 0;
    return Decode(text, counter);
}

// A repeatable byte pattern: 11, 48, 85 and so on. A longer result begins with the shorter one,
// which the line break test relies on when it compares the start of Bytes(58) with Bytes(57).
std::string Bytes(int n)
{
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
}

struct Vector {
    std::string bytes;
    std::string text;
};

// The last row covers both punctuation characters and a zero byte: FF EF 00 splits into the
// six-bit values 63, 62, 60, 0, which are '/', '+', '8', 'A'. Its explicit length of 3 keeps the
// trailing zero.
const Vector kVectors[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFF\xEF\0", 3), "/+8A"},
};

}  // namespace

TEST(Base64Util, EncodeAndDecodeStandardVectors)
{
    for (const auto& v : kVectors) {
        EXPECT_EQ(Encode(v.bytes), v.text);
        int counter = 0;
        EXPECT_EQ(Decode(v.text, counter), v.bytes) << v.text;
        EXPECT_EQ(counter, static_cast<int>(v.bytes.size())) << v.text;
    }
}

TEST(Base64Util, EncodeOfNothingIsEmpty)
{
    const unsigned char data[] = {1, 2, 3};
    // The pointer is valid here, so the length alone must give the empty result; the last call
    // turns that round.
    EXPECT_EQ(QRVProxyBase64Util::Encode(data, 0), "");
    EXPECT_EQ(QRVProxyBase64Util::Encode(data, -1), "");
    EXPECT_EQ(QRVProxyBase64Util::Encode(nullptr, 3), "");
}

TEST(Base64Util, EncodeBreaksLinesAfterNineteenCompleteGroups)
{
    // 57 bytes are 19 groups of 3, so 76 characters plus CR LF make 78. The break is written even
    // though nothing follows it.
    const std::string line = Encode(Bytes(57));
    ASSERT_EQ(line.size(), 78u);
    EXPECT_EQ(line.substr(76), "\r\n");
    EXPECT_EQ(line.find('\r'), 76u);

    // The 58th byte adds one padded group after the break and no second break: 78 + 4 = 82.
    const std::string padded = Encode(Bytes(58));
    ASSERT_EQ(padded.size(), 82u);
    EXPECT_EQ(padded.substr(0, 78), line);
    EXPECT_EQ(padded.substr(80), "==");

    // 56 bytes also fill 76 characters, but the last group is padded and so earns no break.
    EXPECT_EQ(Encode(Bytes(56)).find('\r'), std::string::npos);
    const std::string two = Encode(Bytes(114));
    EXPECT_EQ(two.size(), 156u);
    EXPECT_EQ(two.substr(76, 2), "\r\n");
    EXPECT_EQ(two.substr(154), "\r\n");
}

TEST(Base64Util, DecodeSkipsLineBreaksBetweenGroups)
{
    const std::string bytes = Bytes(200);
    const std::string text = Encode(bytes);
    std::string flat;
    for (char c : text)
        if (c != '\r' && c != '\n')
            flat += c;
    // Makes sure the encoded text had line breaks to strip; otherwise both decodes below would
    // test the same input.
    ASSERT_NE(flat, text);
    EXPECT_EQ(Decode(text), bytes);
    EXPECT_EQ(Decode(flat), bytes);
    EXPECT_EQ(Decode("\nZm9v\r\n\r\nYmFy\n"), "foobar");
}

TEST(Base64Util, DecodeAddsToTheCounterWithoutResettingIt)
{
    // Starts above zero, so that 10 + 4 = 14 tells adding from overwriting.
    int counter = 10;
    EXPECT_EQ(Decode("Zm9vYg==", counter), "foob");
    EXPECT_EQ(counter, 14);
}

TEST(Base64Util, BinaryRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Steps of 7 pass through each remainder by 3 and reach lengths with line breaks. Slices come
    // from the end, so short ones hold high bytes: 0xF9 to 0xFF for n = 7.
    for (std::size_t n = 0; n <= all.size(); n += 7) {
        const std::string bytes = all.substr(all.size() - n);
        int counter = 0;
        EXPECT_EQ(Decode(Encode(bytes), counter), bytes) << n;
        EXPECT_EQ(counter, static_cast<int>(n));
    }
}

TEST(Base64Util, TruncatedLastGroupDecodesWhatIsThere)
{
    // A lone character carries six bits, too few for a byte, and yields nothing; two yield one
    // byte and three yield two. A missing second '=' changes nothing.
    const Vector cases[] = {
        {"", "Z"},      {"f", "Zg"},      {"fo", "Zm8"},     {"foo", "Zm9vY"},
        {"foob", "Zm9vYm"}, {"f", "Zg="},     {"foo", "Zm9v\r\nY"},
    };
    for (const auto& c : cases) {
        int counter = 0;
        EXPECT_EQ(Decode(c.text, counter), c.bytes) << c.text;
        EXPECT_EQ(counter, static_cast<int>(c.bytes.size())) << c.text;
    }
}

TEST(Base64Util, DecodeStopsAtLengthAndAtZeroByte)
{
    // Shared by the calls below, so the final 9 is 4 + 3 + 2, with nothing added by the empty
    // results.
    int counter = 0;
    EXPECT_EQ(QRVProxyBase64Util::Decode("Zm9vYmFy", 6, counter), "foob");
    EXPECT_EQ(QRVProxyBase64Util::Decode("Zm9vYmFy", 5, counter), "foo");
    EXPECT_EQ(QRVProxyBase64Util::Decode("Zm9vYmFy", 0, counter), "");
    EXPECT_EQ(QRVProxyBase64Util::Decode("Zm9vYmFy", -4, counter), "");
    // The zero byte ends the text after three characters, which still give two bytes.
    EXPECT_EQ(QRVProxyBase64Util::Decode("Zm9\0Zm9v", 8, counter), "fo");
    EXPECT_EQ(QRVProxyBase64Util::Decode(nullptr, 8, counter), "");
    EXPECT_EQ(counter, 9);
}

TEST(Base64Util, CharactersOutsideTheAlphabetReadAsZero)
{
    const std::string zeros(3, '\0');
    EXPECT_EQ(Decode("\xFF\x80\xE4\x9F"), zeros);
    EXPECT_EQ(Decode("!A*-"), zeros);
    EXPECT_EQ(Decode("A=AA"), zeros);
    // '=' ends the group only in the third or fourth place.
    EXPECT_EQ(Decode("QQ=A"), "A");
    // Padding closes its own group and decoding goes on: "QUI=" gives "AB", then "QUJD" gives
    // "ABC".
    EXPECT_EQ(Decode("QUI=QUJD"), "ABABC");
}
