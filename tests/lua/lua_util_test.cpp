/*
 * Calls Lua functions through integer handlers and checks how the C++ helpers convert the first
 * result, pass arguments and report errors. Ref turns a chunk's value into a handler, which is a
 * slot number in the Lua registry. A typical case puts known values on the stack, calls a helper,
 * then checks the result, the stack and the logged error lines together. Cases run in loops over
 * one Lua state, so each loop has to put the stack, and where lines are counted the log, back to
 * empty before the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lua/QRVProxyLuaUtil.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"

using QRVProxy::QRVProxyLuaUtil;
using qrvtest::LuaErrorLines;
using qrvtest::LuaFixture;
using qrvtest::LuaStackGuard;

namespace {

class LuaUtilTest : public LuaFixture {
protected:
    // Two values the helpers must leave alone below their own arguments.
    void PushSentinels()
    {
        lua_pushstring(L, "below-1");
        lua_pushnumber(L, 77);
    }

    // Uses absolute positions 1 and 2, so the stack must have been empty when PushSentinels ran.
    // The count is checked first, which catches both a leftover above the sentinels and a pop that
    // went too deep. A failing ASSERT leaves only this method; the calling test carries on.
    void ExpectSentinels()
    {
        ASSERT_EQ(lua_gettop(L), 2);
        EXPECT_STREQ(lua_tostring(L, 1), "below-1");
        EXPECT_EQ(lua_tonumber(L, 2), 77);
    }
};

// One Lua return expression with both of its conversions. asInt also serves for ExecuteFuncBool,
// which passes a boolean in but hands back a number.
struct ReturnCase {
    const char* returned;
    int asInt;
    // A std::string and not a char pointer, because one expected value has a zero byte in the
    // middle.
    std::string asString;
};

// The two conversions differ for the same value: true gives 1 but an empty string, 42.9 gives 42
// but keeps the text "42.9", and the string '17' gives 0 because text is not parsed as a number.
// The empty first entry builds a function that returns no value at all, which must act like nil.
TEST_F(LuaUtilTest, ConvertsTheFirstReturnedValue)
{
    const std::vector<ReturnCase> cases = {
        {"", 0, ""},
        {"nil", 0, ""},
        {"42", 42, "42"},
        {"-7", -7, "-7"},
        {"42.9", 42, "42.9"},
        {"'hello'", 0, "hello"},
        {"'17'", 0, "17"},
        {"'a\\0b'", 0, std::string("a\0b", 3)},
        {"true", 1, ""},
        {"false", 0, ""},
        {"{}", 0, ""},
        {"print", 0, ""},
        {"5, 'second'", 5, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("return ") + c.returned);
        int handler = Ref(std::string("return function() return ") + c.returned + " end");
        PushSentinels();
        // The last argument counts the values already pushed for the call. With 0 the sentinels
        // directly below must not be taken as arguments.
        EXPECT_EQ(QRVProxyLuaUtil::_ExecuteFunctionByHandler(L, handler, 0), c.asInt);
        ExpectSentinels();
        EXPECT_EQ(QRVProxyLuaUtil::_ExecuteFunctionByHandlerWithStringRet(L, handler, 0), c.asString);
        ExpectSentinels();
        // From here on the helpers push their own arguments, so no count is passed. The Lua
        // functions ignore what they get; only the return value matters.
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString1(L, handler, "x"), c.asInt);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncBool(L, handler, true), c.asInt);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(L, handler, "x"), c.asString);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(L, handler, "x", "y"), c.asString);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(L, handler, "x", "y", "z"), c.asString);
        ExpectSentinels();
        // Without this the next sentinels would land at positions 3 and 4.
        lua_settop(L, 0);
    }
    // Results with no numeric or text form, such as a table or nil, are no errors and must leave
    // the log empty.
    EXPECT_TRUE(LuaErrorLines().empty());
}

// These two helpers are stricter than ExecuteFuncString1, which hands a returned 42 back as 42.
// Here the number 1 and the boolean true count as true, while 2, -1 and even the string '1' give
// false.
TEST_F(LuaUtilTest, TwoAndThreeStringHelpersAreTrueOnlyForOneOrTrue)
{
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1", true},    {"1.0", true}, {"true", true},  {"2", false},  {"0", false},  {"-1", false},
        {"false", false}, {"nil", false}, {"'1'", false}, {"'true'", false}, {"{}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("return ") + c.first);
        int handler = Ref(std::string("return function() return ") + c.first + " end");
        // Created after Ref, so its scope covers just the two helper calls.
        LuaStackGuard guard(L);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString2(L, handler, "a", "b"), c.second);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString3(L, handler, "a", "b", "c"), c.second);
    }
}

struct ArgumentCase {
    const char* name;
    // Gives helpers with different parameter lists one common form, so that a single loop can run
    // them.
    std::function<void(lua_State*, int)> call;
    std::vector<std::string> expected;  // type:value per argument
};

TEST_F(LuaUtilTest, PushesArgumentsInTheOrderGiven)
{
    // The Lua function writes type and text of what it received into the global "seen". For
    // ("one", "two") that is "string:one|string:two". select('#', ...) also counts nil arguments,
    // so a surplus one would show, and the type keeps the boolean true apart from the string
    // "true".
    Run("function describe(...)\n"
        "  local out = {}\n"
        "  for i = 1, select('#', ...) do\n"
        "    local v = select(i, ...)\n"
        "    out[#out + 1] = type(v) .. ':' .. tostring(v)\n"
        "  end\n"
        "  seen = table.concat(out, '|')\n"
        "end");
    int handler = Ref("return describe");
    // The length is needed: built from the bare literal, the string would end after "n". All three
    // characters have to reach Lua.
    const std::string withNul("n\0l", 3);
    const std::vector<ArgumentCase> cases = {
        {"String1", [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncString1(s, h, "one"); }, {"string:one"}},
        {"Bool true", [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncBool(s, h, true); }, {"boolean:true"}},
        {"Bool false", [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncBool(s, h, false); }, {"boolean:false"}},
        {"String2", [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncString2(s, h, "one", "two"); },
         {"string:one", "string:two"}},
        {"String3", [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncString3(s, h, "one", "two", "three"); },
         {"string:one", "string:two", "string:three"}},
        {"String1 ret", [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(s, h, ""); },
         {"string:"}},
        {"String2 ret",
         [](lua_State* s, int h) { QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(s, h, "one", "two"); },
         {"string:one", "string:two"}},
        {"String3 ret",
         [&withNul](lua_State* s, int h) {
             QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(s, h, "one", withNul, "3");
         },
         {"string:one", "string:" + withNul, "string:3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a helper that never made its call would be judged by the text of the
        // previous case.
        Run("seen = nil");
        PushSentinels();
        c.call(L, handler);
        ExpectSentinels();
        lua_settop(L, 0);
        std::string expected;
        for (const auto& arg : c.expected)
            expected += (expected.empty() ? "" : "|") + arg;
        EXPECT_EQ(Global("seen"), expected);
    }
}

struct ErrorCase {
    const char* name;
    std::string body;
    std::string logged;  // the expected line, or its ending for positioned messages
};

// Each case fails the same function through three helpers, and each failure must add exactly one
// log line. error() puts chunk name and line number before a text message, so there only the
// ending is compared; level 0 leaves that prefix out and the whole line can be given.
TEST_F(LuaUtilTest, LuaErrorIsLoggedOnceAndTheStackRestored)
{
    // Shows that long messages are not cut: 12 characters of prefix, 1000 of text and the newline
    // make 1013.
    const std::string longText(1000, 'x');
    const std::vector<ErrorCase> cases = {
        {"positioned", "error('boom')", ": boom\n"},
        {"plain", "error('boom', 0)", "[LUA ERROR] boom\n"},
        {"number", "error(42, 0)", "[LUA ERROR] 42\n"},
        {"not text", "error({})", "[LUA ERROR] \n"},
        {"long text", "error('" + longText + "', 0)", "[LUA ERROR] " + longText + "\n"},
        {"runtime", "local t = nil; return t.x", "attempt to index local 't' (a nil value)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int handler = Ref("return function() " + c.body + " end");
        // Clears the log at its end, and the next count of one relies on that. It must therefore
        // run after each failing call and before the following one.
        auto expectLogged = [&c]() {
            auto lines = LuaErrorLines();
            ASSERT_EQ(lines.size(), 1u);
            const std::string& line = lines[0];
            // Keeps the subtraction below from wrapping around when the logged line is shorter
            // than the expected ending.
            ASSERT_GE(line.size(), c.logged.size());
            EXPECT_EQ(line.substr(line.size() - c.logged.size()), c.logged);
            qrvtest::ClearLog();
        };

        PushSentinels();
        lua_pushstring(L, "arg1");
        lua_pushstring(L, "arg2");
        testing::internal::CaptureStdout();
        // The stack holds four values here. After the error both arguments must be gone as well,
        // leaving the two sentinels.
        EXPECT_EQ(QRVProxyLuaUtil::_ExecuteFunctionByHandler(L, handler, 2), 0);
        // The int variant only logs, while the string variant below also prints its error line to
        // stdout.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ExpectSentinels();
        expectLogged();

        lua_pushstring(L, "arg1");
        testing::internal::CaptureStdout();
        EXPECT_EQ(QRVProxyLuaUtil::_ExecuteFunctionByHandlerWithStringRet(L, handler, 1), "");
        std::string printed = testing::internal::GetCapturedStdout();
        ExpectSentinels();
        // Read before expectLogged runs, since that call empties the log.
        auto lines = LuaErrorLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(printed, lines[0]);
        expectLogged();

        EXPECT_FALSE(QRVProxyLuaUtil::ExecuteFuncString2(L, handler, "a", "b"));
        ExpectSentinels();
        expectLogged();
        lua_settop(L, 0);
    }
}

// With nothing below the call, clean-up that pops one value too many has no sentinel to hit, so
// the bare stack is checked on its own.
TEST_F(LuaUtilTest, LuaErrorOnAnEmptyStackLeavesItEmpty)
{
    int handler = Ref("return function() error('boom') end");
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"int, no args", [&] { QRVProxyLuaUtil::_ExecuteFunctionByHandler(L, handler, 0); }},
        {"string, no args", [&] { QRVProxyLuaUtil::_ExecuteFunctionByHandlerWithStringRet(L, handler, 0); }},
        {"String1", [&] { QRVProxyLuaUtil::ExecuteFuncString1(L, handler, "a"); }},
        {"Bool", [&] { QRVProxyLuaUtil::ExecuteFuncBool(L, handler, false); }},
        {"String3", [&] { QRVProxyLuaUtil::ExecuteFuncString3(L, handler, "a", "b", "c"); }},
        {"String2 ret", [&] { QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(L, handler, "a", "b"); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.first);
        // Some of these helpers print the error. The text is captured and dropped, because only
        // the stack and the log count matter here.
        testing::internal::CaptureStdout();
        call.second();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(lua_gettop(L), 0);
        EXPECT_EQ(LuaErrorLines().size(), 1u);
        qrvtest::ClearLog();
    }
}

// Covers slots that hold another kind of value as well as numbers that were not handed out as
// references. A failed lookup must give 0, false or an empty string and leave no arguments behind.
TEST_F(LuaUtilTest, HandlerThatIsNotAFunctionIsLoggedAndLeavesTheStack)
{
    const std::vector<std::pair<const char*, int>> handlers = {
        {"number", Ref("return 5")},
        {"string", Ref("return 'f'")},
        {"table", Ref("return {}")},
        {"boolean", Ref("return true")},
        {"never used", 4711},
        {"negative", -2},
    };
    for (const auto& h : handlers) {
        SCOPED_TRACE(h.first);
        const std::string expected =
            "[LUA ERROR] function refid '" + std::to_string(h.second) + "' does not reference a Lua function\n";
        PushSentinels();
        EXPECT_FALSE(QRVProxyLuaUtil::_PushFunctionByHandler(L, h.second));
        ExpectSentinels();
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString1(L, h.second, "a"), 0);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncBool(L, h.second, true), 0);
        EXPECT_FALSE(QRVProxyLuaUtil::ExecuteFuncString2(L, h.second, "a", "b"));
        EXPECT_FALSE(QRVProxyLuaUtil::ExecuteFuncString3(L, h.second, "a", "b", "c"));
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(L, h.second, "a"), "");
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(L, h.second, "a", "b"), "");
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(L, h.second, "a", "b", "c"), "");
        ExpectSentinels();
        // Eight lines: one from _PushFunctionByHandler and one from each of the seven helpers
        // called after it.
        EXPECT_EQ(LuaErrorLines(), std::vector<std::string>(8, expected));
        qrvtest::ClearLog();
        lua_settop(L, 0);
    }
}

TEST_F(LuaUtilTest, PushFunctionLeavesTheFunctionOnTop)
{
    int handler = Ref("return function() return 1 end");
    ASSERT_TRUE(QRVProxyLuaUtil::_PushFunctionByHandler(L, handler));
    ASSERT_EQ(lua_gettop(L), 1);
    // Fetches the same slot directly, so that lua_rawequal compares identity: the pushed value has
    // to be this very function.
    lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
    EXPECT_TRUE(lua_rawequal(L, 1, 2));
    lua_settop(L, 0);
}

TEST_F(LuaUtilTest, HandlerZeroAndNullStateReturnAtOnce)
{
    // Registry slot 0 holding a function shows that handler 0 is never looked up.
    Run("called = false");
    int trap = Ref("return function() called = true; return 1 end");
    lua_rawgeti(L, LUA_REGISTRYINDEX, trap);
    // Pops the function again, so the stack is empty. luaL_ref may keep its own bookkeeping in
    // slot 0, so make references before this line.
    lua_rawseti(L, LUA_REGISTRYINDEX, 0);

    // Each pair has one unusable half and one good half, so the two early returns are tested
    // apart.
    const std::vector<std::pair<lua_State*, int>> targets = {{L, 0}, {nullptr, trap}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.first == nullptr ? "null state" : "handler 0");
        // Takes L and not t.first, which is null in the second round.
        LuaStackGuard guard(L);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString1(t.first, t.second, "a"), 0);
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncBool(t.first, t.second, true), 0);
        EXPECT_FALSE(QRVProxyLuaUtil::ExecuteFuncString2(t.first, t.second, "a", "b"));
        EXPECT_FALSE(QRVProxyLuaUtil::ExecuteFuncString3(t.first, t.second, "a", "b", "c"));
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(t.first, t.second, "a"), "");
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(t.first, t.second, "a", "b"), "");
        EXPECT_EQ(QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(t.first, t.second, "a", "b", "c"), "");
    }
    EXPECT_FALSE(QRVProxyLuaUtil::_PushFunctionByHandler(nullptr, trap));
    EXPECT_EQ(QRVProxyLuaUtil::_ExecuteFunctionByHandler(nullptr, trap, 0), 0);
    EXPECT_EQ(QRVProxyLuaUtil::_ExecuteFunctionByHandlerWithStringRet(nullptr, trap, 0), "");
    EXPECT_EQ(Global("called"), "<boolean>");
    // Global reports only the type for a boolean, so the value itself has to be read from the
    // stack.
    lua_getglobal(L, "called");
    EXPECT_FALSE(lua_toboolean(L, -1));
    lua_pop(L, 1);
    // Unlike a handler that refers to a non-function, handler 0 and a null state are passed over
    // without a log line.
    EXPECT_TRUE(LuaErrorLines().empty());
}

}  // namespace
