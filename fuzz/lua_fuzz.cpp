// Drives the Lua callback helpers and the tolua helpers with fuzzed strings,
// numbers, handler ids, stack indices and object records. Fuzzed bytes only
// ever enter Lua as values, never as source.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>
#include <lua.hpp>
#include <tolua++.h>
#include <vector>

#include "lua/QRVProxyLuaUtil.h"
#include "qrvproxysdk/QRVProxyToluaHelpers.h"

using QRVProxy::QRVProxyLuaUtil;

namespace {

// Handlers in a fixed order; kEcho returns its first argument unchanged,
// kTrue returns true and kFirstError..kLastError raise errors.
const char kHandlers[] =
    "local handlers = {\n"
    "  function() end,\n"
    "  function(...) return select('#', ...) end,\n"
    "  function(a) return a end,\n"
    "  function(a, b, c) return tostring(a) .. tostring(b) .. tostring(c) end,\n"
    "  function() return true end,\n"
    "  function() return false end,\n"
    "  function() return {} end,\n"
    "  function() return fuzz_number end,\n"
    "  function() return fuzz_text end,\n"
    "  function() return string.rep(fuzz_text, 64) end,\n"
    "  function() error(fuzz_text, 0) end,\n"
    "  function() error(fuzz_text) end,\n"
    "  function() error(string.rep(fuzz_text, 64)) end,\n"
    "  function() error({}) end,\n"
    "  function(...) return ... end,\n"
    "}\n"
    "return unpack(handlers)\n";
// Zero-based positions in the list above, so inserting or moving a handler means adjusting these
// as well. Entries 10 to 13 are the four that raise errors; entry 14 passes all its arguments back
// and is not one of them.
const int kHandlerCount = 15;
const int kEcho = 2;
const int kTrue = 4;
const int kFirstError = 10;
const int kLastError = 13;

// Open registers the first two names with tolua and leaves the third unknown, so that a push with
// it has to fail. kUnknownType is its index.
const char* const kTypes[] = {"PlainType", "OwnBoxType", "NoSuchType"};
const int kUnknownType = 2;
const int kObjectCount = 8;

// Traps instead of using assert, so the checks stay active when NDEBUG is defined.
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// State for one fuzz input. The vectors hold registry references into L, which lose their meaning
// once lua_close has run.
struct Session {
    lua_State* L = nullptr;
    std::vector<int> functionIds;     // parallel to the handler kinds
    std::vector<int> nonFunctionIds;  // registry values that are not functions
    std::vector<int> ownRefs;         // refs made here, released at most once
    // Only the addresses matter: they serve as object pointers and as light userdata. objectRefids
    // lives as long as the session, so a second push of the same object sees whatever the first
    // one left in its slot.
    int objects[kObjectCount] = {};
    int objectRefids[kObjectCount] = {};
};

// Builds a fresh state. tolua_open has to come before the other tolua calls, and the types are
// registered before any push can name them. OwnBoxType also goes through tolua_cclass, so pushes
// meet both a merely registered type and a declared class.
void Open(Session& s)
{
    s.L = luaL_newstate();
    luaL_openlibs(s.L);
    tolua_open(s.L);
    tolua_usertype(s.L, "PlainType");
    tolua_usertype(s.L, "OwnBoxType");
    tolua_module(s.L, nullptr, 0);
    tolua_beginmodule(s.L, nullptr);
    tolua_cclass(s.L, "OwnBoxType", "OwnBoxType", "", nullptr);
    tolua_endmodule(s.L);
    QRVProxy_tolua_prepare_ccobject_table(s.L);

    // The length leaves out the array's closing zero byte, which is not part of the Lua source.
    Check(luaL_loadbuffer(s.L, kHandlers, sizeof(kHandlers) - 1, "handlers") == 0);
    Check(lua_pcall(s.L, 0, kHandlerCount, 0) == 0);
    s.functionIds.resize(kHandlerCount);
    // luaL_ref pops the top value and the last handler is on top, so counting down from 14 to 0
    // stores each id under its own kind.
    for (int i = kHandlerCount - 1; i >= 0; --i)
        s.functionIds[i] = luaL_ref(s.L, LUA_REGISTRYINDEX);

    lua_pushnumber(s.L, 3);
    s.nonFunctionIds.push_back(luaL_ref(s.L, LUA_REGISTRYINDEX));
    lua_pushstring(s.L, "not a function");
    s.nonFunctionIds.push_back(luaL_ref(s.L, LUA_REGISTRYINDEX));
    lua_newtable(s.L);
    s.nonFunctionIds.push_back(luaL_ref(s.L, LUA_REGISTRYINDEX));
}

// At most 512 bytes, possibly empty and possibly with zero bytes inside, so helpers that take a
// std::string are tested on its full length.
std::string Text(FuzzedDataProvider& data)
{
    return data.ConsumeRandomLengthString(512);
}

// A handler id: one of the functions (returned kind in *kind), a non-function,
// 0, or any int.
int HandlerId(FuzzedDataProvider& data, const Session& s, int* kind)
{
    *kind = -1;
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            *kind = data.ConsumeIntegralInRange(0, kHandlerCount - 1);
            return s.functionIds[*kind];
        case 1:
            return s.nonFunctionIds[data.ConsumeIntegralInRange<size_t>(0, s.nonFunctionIds.size() - 1)];
        case 2:
            return 0;
        default: {
            int id = data.ConsumeIntegral<int>();
            // A random int can happen to equal a real handler's id. Looking the kind up then keeps
            // the caller from expecting a failure where the call may succeed.
            for (size_t i = 0; i < s.functionIds.size(); ++i)
                if (s.functionIds[i] == id)
                    *kind = static_cast<int>(i);
            return id;
        }
    }
}

// Every case pushes exactly one value; the callers rely on that when they compute argument counts
// and stack heights. It does not reserve stack room: up to 3 values from the entry point plus 4
// arguments fit in the 20 slots Lua guarantees, while DumpFuzzedStack reserves its own.
void PushFuzzedValue(FuzzedDataProvider& data, lua_State* L, int* objects)
{
    switch (data.ConsumeIntegralInRange(0, 7)) {
        case 0:
            lua_pushnumber(L, data.ConsumeFloatingPoint<double>());
            break;
        case 1: {
            std::string text = Text(data);
            lua_pushlstring(L, text.data(), text.size());
            break;
        }
        case 2:
            lua_pushboolean(L, data.ConsumeBool());
            break;
        case 3:
            lua_pushnil(L);
            break;
        case 4:
            lua_newtable(L);
            break;
        case 5:
            // Points into the session's object array, so it can be the same address that
            // CallObjectHelper pushes as a typed object.
            lua_pushlightuserdata(L, &objects[data.ConsumeIntegralInRange(0, kObjectCount - 1)]);
            break;
        case 6:
            // Full userdata without a metatable, possibly of zero size.
            lua_newuserdata(L, data.ConsumeIntegralInRange<size_t>(0, 64));
            break;
        default:
            // The only choice that puts a function on the stack, which CallRefHelper needs if its
            // function branch is to yield a reference.
            lua_getglobal(L, "print");
            break;
    }
}

void CallPublicHelper(FuzzedDataProvider& data, Session& s)
{
    lua_State* L = s.L;
    int kind = -1;
    const int handler = HandlerId(data, s, &kind);
    // True when the call cannot succeed: no known handler, one that raises an error, or id 0. Kind
    // 12 lies within 10..13, for instance, so the helper must return 0, false or an empty string.
    // For the other kinds only kTrue and kEcho have an expected result.
    const bool fails = kind < 0 || (kind >= kFirstError && kind <= kLastError) || handler == 0;
    const std::string a = Text(data);
    const std::string b = Text(data);
    const std::string c = Text(data);
    const int top = lua_gettop(L);
    switch (data.ConsumeIntegralInRange(0, 7)) {
        case 0: {
            int result = QRVProxyLuaUtil::ExecuteFuncString1(L, handler, a);
            Check(!fails || result == 0);
            break;
        }
        case 1: {
            int result = QRVProxyLuaUtil::ExecuteFuncBool(L, handler, data.ConsumeBool());
            Check(!fails || result == 0);
            break;
        }
        case 2: {
            bool result = QRVProxyLuaUtil::ExecuteFuncString2(L, handler, a, b);
            Check(!fails || !result);
            Check(kind != kTrue || result);
            break;
        }
        case 3: {
            bool result = QRVProxyLuaUtil::ExecuteFuncString3(L, handler, a, b, c);
            Check(!fails || !result);
            Check(kind != kTrue || result);
            break;
        }
        case 4: {
            std::string result = QRVProxyLuaUtil::ExecuteFuncString1WhithStringRet(L, handler, a);
            Check(!fails || result.empty());
            // Compares the whole string, so an argument cut at an embedded zero byte would fail
            // here.
            Check(kind != kEcho || handler == 0 || result == a);
            break;
        }
        case 5: {
            std::string result = QRVProxyLuaUtil::ExecuteFuncString2WithStringRet(L, handler, a, b);
            Check(!fails || result.empty());
            Check(kind != kEcho || handler == 0 || result == a);
            break;
        }
        case 6: {
            std::string result = QRVProxyLuaUtil::ExecuteFuncString3WithStringRet(L, handler, a, b, c);
            Check(!fails || result.empty());
            break;
        }
        default: {
            // A true return promises a function on top of the stack. This helper may leave a value
            // behind, so the stack is reset before the shared height check below.
            Check(!QRVProxyLuaUtil::_PushFunctionByHandler(L, handler) || lua_isfunction(L, -1));
            lua_settop(L, top);
            break;
        }
    }
    Check(lua_gettop(L) == top);
}

// The inner helpers consume the arguments the caller pushed, whatever happens.
void CallInnerHelper(FuzzedDataProvider& data, Session& s)
{
    lua_State* L = s.L;
    int kind = -1;
    const int handler = HandlerId(data, s, &kind);
    const int top = lua_gettop(L);
    const int numArgs = data.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < numArgs; ++i)
        PushFuzzedValue(data, L, s.objects);
    if (data.ConsumeBool())
        QRVProxyLuaUtil::_ExecuteFunctionByHandler(L, handler, numArgs);
    else
        QRVProxyLuaUtil::_ExecuteFunctionByHandlerWithStringRet(L, handler, numArgs);
    // With 2 values below and 3 arguments, the stack stands at 5 before the call and must be back
    // at 2 after it, even if the handler raised an error or the id was no function.
    Check(lua_gettop(L) == top);
}

int FuzzedIndex(FuzzedDataProvider& data, lua_State* L)
{
    const int top = lua_gettop(L);
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            // Reaches two slots past either end. With 3 values on the stack the range is -5 to 5,
            // of which only -3..-1 and 1..3 are occupied.
            return data.ConsumeIntegralInRange(-top - 2, top + 2);
        case 1:
            return LUA_REGISTRYINDEX;
        case 2:
            return 0;
        default:
            return data.ConsumeIntegral<int>();
    }
}

void CallRefHelper(FuzzedDataProvider& data, Session& s)
{
    lua_State* L = s.L;
    const int top = lua_gettop(L);
    const int index = FuzzedIndex(data, L);
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            int ref = QRVProxy_tolua_ref_function(L, index);
            // 0 means that no reference was made. Any other value is a registry key, which is read
            // back to confirm the type of what was stored.
            if (ref != 0) {
                s.ownRefs.push_back(ref);
                lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
                Check(lua_isfunction(L, -1));
                lua_pop(L, 1);
            }
            break;
        }
        case 1: {
            int ref = QRVProxy_tolua_ref_obj(L, index);
            if (ref != 0) {
                s.ownRefs.push_back(ref);
                lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
                // lua_isuserdata accepts both light and full userdata, so either kind may be
                // referenced.
                Check(lua_isuserdata(L, -1));
                lua_pop(L, 1);
            }
            break;
        }
        case 2: {
            // Starts with values that a failed check must overwrite: array 1 and a null type. A
            // helper that reports failure without filling the record is caught even when index is
            // 0.
            tolua_Error err{0, 1, nullptr};
            if (QRVProxy_tolua_isfunction(L, index, &err) == 0)
                Check(err.index == index && err.array == 0 && err.type != nullptr);
            break;
        }
        default:
            if (!s.ownRefs.empty()) {
                size_t i = data.ConsumeIntegralInRange<size_t>(0, s.ownRefs.size() - 1);
                if (data.ConsumeBool())
                    QRVProxy_tolua_remove_function_by_refid(L, s.ownRefs[i]);
                else
                    QRVProxy_tolua_remove_obj_by_refid(L, s.ownRefs[i]);
                // Forgetting the reference keeps it from being released twice. A second luaL_unref
                // would put the slot on the free list again, and two later references could then
                // share it.
                s.ownRefs.erase(s.ownRefs.begin() + static_cast<long>(i));
            }
            break;
    }
    Check(lua_gettop(L) == top);
}

void CallObjectHelper(FuzzedDataProvider& data, Session& s)
{
    lua_State* L = s.L;
    const int top = lua_gettop(L);
    if (data.ConsumeBool()) {
        const int object = data.ConsumeIntegralInRange(0, kObjectCount - 1);
        // Null pointers are chosen about one time in eight, so most pushes get past the argument
        // checks.
        const bool nullPtr = data.ConsumeIntegralInRange(0, 7) == 0;
        const bool nullRefid = data.ConsumeIntegralInRange(0, 7) == 0;
        const int typeIndex = data.ConsumeIntegralInRange(0, 2);
        const char* type = kTypes[typeIndex];
        const int id = data.ConsumeIntegral<int>();
        int result = QRVProxy_tolua_pushusertype_ccobject(L, id, nullRefid ? nullptr : &s.objectRefids[object],
                                                          nullPtr ? nullptr : &s.objects[object], type);
        // Any one of the three bad arguments gives -1, otherwise 0. Either way one value is
        // pushed, so the caller pops the same amount after a failure.
        Check(result == ((nullPtr || nullRefid || typeIndex == kUnknownType) ? -1 : 0));
        Check(lua_gettop(L) == top + 1);
        lua_pop(L, 1);
    } else {
        int result = QRVProxy_tolua_remove_ccobject_by_refid(L, data.ConsumeIntegral<int>());
        Check(result >= -3 && result <= 0);
        Check(lua_gettop(L) == top);
    }
}

void DumpFuzzedStack(FuzzedDataProvider& data, Session& s)
{
    lua_State* L = s.L;
    const int top = lua_gettop(L);
    const int count = data.ConsumeIntegralInRange(0, 40);
    // Up to 40 values exceed Lua's guaranteed 20 free slots, so room has to be reserved before
    // pushing.
    Check(lua_checkstack(L, count) != 0);
    for (int i = 0; i < count; ++i)
        PushFuzzedValue(data, L, s.objects);
    const std::string label = Text(data);
    // The label is passed as a C string and so ends at its first zero byte. The dump may only read
    // the stack, hence the unchanged height afterwards.
    QRVProxy_tolua_stack_dump(L, label.c_str());
    Check(lua_gettop(L) == top + count);
    lua_settop(L, top);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The stack dump prints; libFuzzer reports on stderr.
    if (freopen("/dev/null", "w", stdout) == nullptr)
        return 1;
    return 0;
}

// Each input gets its own Lua state, so a failure depends on that input alone. The two globals are
// set before the loop because the handlers read them when called.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    Session s;
    Open(s);

    const std::string text = Text(data);
    lua_pushlstring(s.L, text.data(), text.size());
    lua_setglobal(s.L, "fuzz_text");
    lua_pushnumber(s.L, data.ConsumeFloatingPoint<double>());
    lua_setglobal(s.L, "fuzz_number");

    // Values below the helpers' own, which they must leave alone.
    const int below = data.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < below; ++i)
        PushFuzzedValue(data, s.L, s.objects);
    const int base = lua_gettop(s.L);

    // Choosing the action consumes at least one byte while any remain, so the loop ends. Once the
    // input runs out midway, the remaining draws of that pass still return values within their
    // ranges.
    while (data.remaining_bytes() > 0) {
        switch (data.ConsumeIntegralInRange(0, 5)) {
            case 0:
            case 1:
                CallPublicHelper(data, s);
                break;
            case 2:
                CallInnerHelper(data, s);
                break;
            case 3:
                CallRefHelper(data, s);
                break;
            case 4:
                CallObjectHelper(data, s);
                break;
            default:
                DumpFuzzedStack(data, s);
                break;
        }
        // Repeats the balance check for every helper group, so a leaked or overpopped slot is
        // caught before the next action builds on it.
        Check(lua_gettop(s.L) == base);
    }
    lua_close(s.L);
    return 0;
}
