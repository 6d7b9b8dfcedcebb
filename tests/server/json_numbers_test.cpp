#include <gtest/gtest.h>
#include <json/value.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "server/QRVProxyJson.h"
#include "server/QRVProxyNumbers.h"

namespace {

using namespace QRVProxy;

// Replies come from the game server: a number of any size must read as a
// value or as 0, and never throw (JsonCpp's asInt throws beyond int).
TEST(Json, IntMembersReadOnlyWhenTheyAreWholeAndFitAnInt)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {R"({"n": 7})", 7},
        {R"({"n": -2147483648})", INT_MIN},
        {R"({"n": 2147483647})", INT_MAX},
        {R"({"n": 2147483648})", 0},
        {R"({"n": -2147483649})", 0},
        {R"({"n": 4294967296})", 0},
        {R"({"n": 9223372036854775807})", 0},
        {R"({"n": 18446744073709551615})", 0},
        {R"({"n": 3.0})", 0},
        {R"({"n": "3"})", 0},
        {R"({"n": true})", 0},
        {R"({"m": 3})", 0},
        {"[3]", 0},
    };
    for (const Case& c : cases) {
        Json::Value root;
        ASSERT_TRUE(ParseJson(c.text, root)) << c.text;
        EXPECT_EQ(JsonInt(root, "n"), c.expected) << c.text;
    }
}

TEST(Json, StringAndObjectMembersOfAnotherTypeReadEmpty)
{
    Json::Value root;
    ASSERT_TRUE(ParseJson(R"({"s": "\u00e4", "n": 5, "o": {"k": "v"}, "a": []})", root));
    EXPECT_EQ(JsonString(root, "s"), "\xC3\xA4");
    EXPECT_EQ(JsonString(root, "n"), "");
    EXPECT_EQ(JsonString(root, "missing"), "");
    EXPECT_EQ(JsonString(JsonObject(root, "o"), "k"), "v");
    EXPECT_TRUE(JsonObject(root, "a").isObject());
    EXPECT_TRUE(JsonObject(root, "a").empty());
    EXPECT_EQ(JsonString(Json::Value("text"), "s"), "");
}

TEST(Json, WholeTextsRefuseTrailingTextAndDeepNestingFailsWithoutThrowing)
{
    Json::Value root;
    EXPECT_TRUE(ParseJsonObject(R"({"a": 1})", root));
    EXPECT_FALSE(ParseJsonObject(R"({"a": 1} x)", root));
    EXPECT_FALSE(ParseJsonObject("[1]", root));
    EXPECT_FALSE(ParseJsonObject("", root));
    const std::string prefixed = R"({"a": 1} x)";
    EXPECT_TRUE(ParseJson(prefixed.data(), prefixed.data() + prefixed.size(), JsonText::Prefix, root));
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(ParseJson(deep, root));
}

TEST(Numbers, PricesTruncateTowardZeroAndSaturate)
{
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {0.0f, 0},
        {2.9f, 2},
        {-2.9f, -2},
        {16777216.0f, 16777216},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, INT_MAX},
        {-2147483648.0f, INT_MIN},
        {1e20f, INT_MAX},
        {-1e20f, INT_MIN},
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {-std::numeric_limits<float>::infinity(), INT_MIN},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
}

}  // namespace
