#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platforms/CQRVProxyHVPlatformDelegate.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"

using QRVProxy::QRVProxyStringUtil;

namespace {

struct NumberCheckCase {
    std::string text;
    bool expected;
};

// Serves both the int and the short parser; value is what the output must hold after the call, on
// failure too.
struct IntCase {
    std::string text;
    bool ok;
    int value;  // the output starts at 77
};

struct TokensCase {
    std::string text;
    std::vector<std::string> tokens;
};

}  // namespace

TEST(StringUtil, CheckIsNumberAcceptsSignsDigitsAndInnerDots)
{
    // A sign counts only in first place, and the text may not end in a dot, though dots may repeat
    // or lead. Empty text and a lone sign pass, so a true result does not promise a digit. The row
    // with the zero byte needs its explicit length, or the literal would end after "1".
    const NumberCheckCase cases[] = {
        {"", true},      {"-12", true},  {"+3", true},   {"1.5", true},  {"1.2.3", true},
        {".5", true},    {"+", true},    {"1.", false},  {".", false},   {"1-2", false},
        {"1e5", false},  {" 1", false},  {"--1", false}, {"1+", false},  {"\xE4", false},
        {std::string("1\0", 2), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QRVProxyStringUtil::CheckIsNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StringUtil, ParseString2IntZeroesOnFailureAndKeepsValueWhenNothingIsRead)
{
    // Three outcomes are told apart: a number is written, bad text returns false and writes 0, and
    // text without digits such as "" or "-" returns true and leaves 77. A fraction is cut off, so
    // "1.9" gives 1, but "12abc" fails as a whole in spite of its leading digits.
    const IntCase cases[] = {
        {"42", true, 42}, {"-7", true, -7}, {"+3", true, 3},  {"1.9", true, 1},   {"2147483647", true, INT_MAX},
        {"", true, 77},   {"-", true, 77},  {"12abc", false, 0}, {"x", false, 0}, {"1.", false, 0},
        // plain digits on both sides of the short way's nine
        {"007", true, 7}, {"999999999", true, 999999999}, {"1234567890", true, 1234567890},
    };
    for (const auto& c : cases) {
        int value = 77;
        EXPECT_EQ(QRVProxyStringUtil::ParseString2Int(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringUtil, ParseString2ShortFollowsTheIntRules)
{
    // Includes both ends of the range of a 16-bit short, -32768 and 32767.
    const IntCase cases[] = {
        {"123", true, 123}, {"-32768", true, -32768}, {"", true, 77}, {"1x", false, 0},
        {"9999", true, 9999}, {"32767", true, 32767},
    };
    for (const auto& c : cases) {
        short value = 77;
        EXPECT_EQ(QRVProxyStringUtil::ParseString2Short(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringUtil, ParseString2FloatLeavesValueOnFailure)
{
    // Unlike the integer parsers, a failed parse leaves the output at 2.5 instead of zeroing it.
    // Reading stops at a second dot, so "1.2.3" gives 1.2. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the nearest value, 16777216, is expected.
    const struct {
        std::string text;
        bool ok;
        float value;  // the output starts at 2.5
    } cases[] = {
        {"1.5", true, 1.5f}, {"-0.25", true, -0.25f}, {"1.2.3", true, 1.2f}, {"", true, 2.5f},
        {"x", false, 2.5f},  {"3.", false, 2.5f},
        // whole prices, up to seven digits and beyond
        {"6", true, 6.0f},   {"+60", true, 60.0f},    {"0000001", true, 1.0f}, {"9999999", true, 9999999.0f},
        {"16777217", true, 16777216.0f}, {"-5", true, -5.0f},
    };
    for (const auto& c : cases) {
        float value = 2.5f;
        EXPECT_EQ(QRVProxyStringUtil::ParseString2Float(c.text, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
}

TEST(StringUtil, IntToStrGivesDecimalText)
{
    EXPECT_EQ(QRVProxyStringUtil::IntToStr(-5), "-5");
    EXPECT_EQ(QRVProxyStringUtil::IntToStr(0), "0");
    EXPECT_EQ(QRVProxyStringUtil::IntToStr(123), "123");
    // The magnitude of INT_MIN does not fit in an int, so a formatter that simply negated its
    // input would overflow here.
    EXPECT_EQ(QRVProxyStringUtil::IntToStr(INT_MIN), "-2147483648");
}

TEST(StringUtil, Parse2TokensKeepsEmptyFields)
{
    // The token count is one more than the number of separators, so "," gives two empty tokens and
    // empty text gives one.
    const TokensCase cases[] = {
        {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}},
        {",", {"", ""}},     {"", {""}},               {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> tokens;
        EXPECT_EQ(QRVProxyStringUtil::Parse2Tokens(c.text, ",", tokens), static_cast<int>(c.tokens.size())) << c.text;
        EXPECT_EQ(tokens, c.tokens) << c.text;
    }
}

TEST(StringUtil, Parse2TokensAppendsAndCountsWhatWasThere)
{
    // The vector is not cleared and the return value is its whole size, 3 + 2 = 5, so a caller
    // reusing a vector must empty it first.
    std::vector<std::string> tokens = {"x", "y", "z"};
    EXPECT_EQ(QRVProxyStringUtil::Parse2Tokens("a,b", ",", tokens), 5);
    EXPECT_EQ(tokens, (std::vector<std::string>{"x", "y", "z", "a", "b"}));
}

TEST(StringUtil, Parse2TokensWithEmptySeparatorKeepsTheTextWhole)
{
    std::vector<std::string> tokens;
    // std::string::find matches an empty string at once wherever it starts, so a plain search loop
    // would make no progress on this input.
    EXPECT_EQ(QRVProxyStringUtil::Parse2Tokens("a,b", "", tokens), 1);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a,b"}));
}

// The maker's platform splits its SDK's backquoted texts with this.
TEST(HVSplit, PiecesBetweenBackquotes)
{
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", {""}},
        {"name", {"name"}},
        {"a`b", {"a", "b"}},
        {"`a``b`", {"", "a", "", "b", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces{"kept"};
        QRVProxy::split(c.text, "`", &pieces);
        pieces.erase(pieces.begin());
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}
