/*
 * Runs the game script in a Lua state and gives it the host's services through the global table
 * "sandbox". The constructor builds the state and that table; LoadGame must then succeed before
 * Channels or RunSession, since both fetch the game table through the registry reference it
 * stores. Script code runs through Call, which turns a Lua error into a printed message and a
 * false result. What the script sends, receives and shows is both printed and recorded for the
 * later session check.
 */
#include "lua_host.h"

#include <chrono>
#include <thread>
#include <json/json.h>

#include <algorithm>
#include <lua.hpp>
#include <memory>

#include "console.h"
#include "http_client.h"
#include "key_value_store.h"
#include "qrvproxysdk/QRVProxyLuaEntry.h"
#include "session_check.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

// Takes the length from Lua, so embedded zero bytes survive. A number is converted to text; nil, a
// table or a missing argument gives "".
std::string Arg(lua_State* L, int index)
{
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return text != nullptr ? std::string(text, length) : std::string();
}

// Works only inside the closures of KvRead and KvWrite, whose first upvalue is the store's
// address. Lua does not own the store, so it must outlive every script call.
KeyValueStore& Store(lua_State* L)
{
    return *static_cast<KeyValueStore*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// "login.do" of "http://host/app/svc/login.do?...".
std::string Endpoint(const std::string& url)
{
    // The query is cut off first, so a slash inside it cannot be taken for the last one of the
    // path. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // text.
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

// The event name, then its parameters or data in a column of their own.
std::string EventLine(const char* arrow, const std::string& event, const std::string& detail)
{
    std::string line = arrow + event;
    // Details start at column 30, or one space after a longer name: "-> login" grows from 8 to 30
    // characters, a line of 35 to 36.
    if (!detail.empty())
        line.resize(std::max<size_t>(line.size() + 1, 30), ' ');
    return line + detail;
}

int GameLine(lua_State* L)
{
    Say(Speaker::Game, Arg(L, 1));
    return 0;
}

int HostLine(lua_State* L)
{
    Say(Speaker::Host, Arg(L, 1));
    return 0;
}

// sandbox.sent(event, detail) and sandbox.received(event, data): the events
// between game and proxy, shown and recorded for the check.
int Sent(lua_State* L)
{
    Say(Speaker::Game, EventLine("-> ", Arg(L, 1), Arg(L, 2)));
    // Only the event's name is recorded, so the recorded step does not depend on the detail's
    // contents.
    Record("game -> " + Arg(L, 1));
    return 0;
}

int Received(lua_State* L)
{
    const std::string data = Arg(L, 2);
    // Empty data stays unquoted, so that EventLine sees it as empty and adds no padding.
    Say(Speaker::Game, EventLine("<- ", Arg(L, 1), data.empty() ? data : "\"" + data + "\""));
    Record("game <- " + Arg(L, 1));
    return 0;
}

// sandbox.show(kind, text): a notification or error box the player would see.
int Show(lua_State* L)
{
    Say(Speaker::Host, Arg(L, 1) + ": " + Arg(L, 2));
    Record("host " + Arg(L, 1));
    return 0;
}

// sandbox.http_get(connection, url) -> reply, "" when none came.
int HttpGetLua(lua_State* L)
{
    const std::string connection = Arg(L, 1);
    const std::string url = Arg(L, 2);
    Say(Speaker::Host, "GET " + MaskUrl(url) + "  [" + connection + "]");
    std::string problem;
    const std::string reply = HttpGet(url, problem);
    // An empty body counts as no reply even when the transfer reported no problem. The step is
    // recorded by endpoint, without host or query.
    if (reply.empty()) {
        Say(Speaker::Host, "no reply: " + (problem.empty() ? "empty body" : problem));
        Record("host no reply to " + Endpoint(url));
    } else {
        Say(Speaker::Host, "reply " + reply);
    }
    lua_pushlstring(L, reply.data(), reply.size());
    return 1;
}

int KvRead(lua_State* L)
{
    const std::string value = Store(L).Read(Arg(L, 1));
    lua_pushlstring(L, value.data(), value.size());
    return 1;
}

int KvWrite(lua_State* L)
{
    Store(L).Write(Arg(L, 1), Arg(L, 2));
    return 0;
}

// Pushes exactly one value for any input, nil included. The recursion depends on this: after a
// nested call the table being filled is at index -2.
void PushJson(lua_State* L, const Json::Value& value)
{
    switch (value.type()) {
        case Json::stringValue:
            lua_pushstring(L, value.asCString());
            break;
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            lua_pushnumber(L, value.asDouble());
            break;
        case Json::booleanValue:
            lua_pushboolean(L, value.asBool());
            break;
        case Json::arrayValue:
            lua_createtable(L, static_cast<int>(value.size()), 0);
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
                PushJson(L, value[i]);
                // JSON index 0 becomes Lua index 1. A JSON null is pushed as nil, so it leaves a
                // gap in an array and no field in an object.
                lua_rawseti(L, -2, static_cast<int>(i) + 1);
            }
            break;
        case Json::objectValue:
            lua_createtable(L, 0, static_cast<int>(value.size()));
            for (const std::string& name : value.getMemberNames()) {
                PushJson(L, value[name]);
                lua_setfield(L, -2, name.c_str());
            }
            break;
        default:
            lua_pushnil(L);
            break;
    }
}

// sandbox.json(text) -> table, or nil when the text is no JSON.
int JsonLua(lua_State* L)
{
    const std::string text = Arg(L, 1);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) {
        lua_pushnil(L);
        return 1;
    }
    PushJson(L, value);
    return 1;
}

// sandbox.frame(): one frame of the game loop passes.
int Frame(lua_State*)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}

void RegisterHostFunctions(lua_State* L, KeyValueStore& store)
{
    const luaL_Reg functions[] = {
        {"game", GameLine}, {"host", HostLine},       {"sent", Sent},    {"received", Received},
        {"show", Show},     {"http_get", HttpGetLua}, {"json", JsonLua}, {"frame", Frame},
        {nullptr, nullptr},
    };
    lua_newtable(L);
    for (const luaL_Reg* f = functions; f->name != nullptr; ++f) {
        lua_pushcfunction(L, f->func);
        lua_setfield(L, -2, f->name);
    }
    // The address travels as upvalue 1 of each closure, where Store looks for it; the plain
    // functions above need no state.
    lua_pushlightuserdata(L, &store);
    lua_pushcclosure(L, KvRead, 1);
    lua_setfield(L, -2, "kv_read");
    lua_pushlightuserdata(L, &store);
    lua_pushcclosure(L, KvWrite, 1);
    lua_setfield(L, -2, "kv_write");
    lua_setglobal(L, "sandbox");
}

// Runs as the message handler, before the stack unwinds, so the failing frames are still there to
// list. Level 1 leaves the handler itself out.
int Traceback(lua_State* L)
{
    luaL_traceback(L, L, lua_tostring(L, 1), 1);
    return 1;
}

// Calls the function below its nargs arguments; shows the error if it fails.
bool Call(lua_State* L, int nargs, int nresults, const std::string& what)
{
    // With a function at 1 and one argument at 2, base is 1; inserting the handler there moves
    // them to 2 and 3. Removing it afterwards leaves just the results, or nothing after an error.
    const int base = lua_gettop(L) - nargs;
    lua_pushcfunction(L, Traceback);
    lua_insert(L, base);
    const bool ok = lua_pcall(L, nargs, nresults, base) == 0;
    if (!ok) {
        Say(Speaker::Host, what + " failed: " + Arg(L, -1));
        lua_pop(L, 1);
    }
    lua_remove(L, base);
    return ok;
}

}  // namespace

LuaHost::LuaHost(KeyValueStore& store) : m_pState(luaL_newstate()), m_nGameRef(LUA_NOREF)
{
    luaL_openlibs(m_pState);
    RegisterHostFunctions(m_pState, store);
}

LuaHost::~LuaHost()
{
    lua_close(m_pState);
}

bool LuaHost::LoadGame(const std::string& scriptPath)
{
    lua_State* L = m_pState;
    if (luaL_loadfile(L, scriptPath.c_str()) != 0) {
        Say(Speaker::Host, "cannot load the game script: " + Arg(L, -1));
        lua_pop(L, 1);
        return false;
    }
    if (!Call(L, 0, 1, "the game script"))
        return false;
    lua_getfield(L, -1, "run");
    const bool hasRun = lua_isfunction(L, -1);
    // Popping the field puts the game table back on top, where luaL_ref expects it.
    lua_pop(L, 1);
    if (!lua_istable(L, -1) || !hasRun) {
        Say(Speaker::Host, "the game script returns no game with a run function");
        lua_pop(L, 1);
        return false;
    }
    // Pops the table and anchors it in the registry, so the garbage collector keeps it between
    // calls.
    m_nGameRef = luaL_ref(L, LUA_REGISTRYINDEX);
    return true;
}

std::vector<std::string> LuaHost::Channels() const
{
    lua_State* L = m_pState;
    std::vector<std::string> channels;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_nGameRef);
    lua_getfield(L, -1, "channels");
    if (lua_istable(L, -1)) {
        // Each round pops the value and keeps the key, which lua_next needs to find the next
        // entry.
        for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) {
            // The type is tested first because lua_tostring would turn a number key into a string
            // in place and confuse lua_next.
            if (lua_type(L, -2) == LUA_TSTRING)
                channels.push_back(lua_tostring(L, -2));
        }
    }
    lua_pop(L, 2);
    // lua_next gives no defined order; sorting makes the printed list stable.
    std::sort(channels.begin(), channels.end());
    return channels;
}

void LuaHost::OpenProxyModule()
{
    __SetLuaState(m_pState);
    __OpenLua(m_pState);
}

bool LuaHost::RunSession(const std::string& channel, const std::string& serverAddr, const std::string& priceRmb)
{
    lua_State* L = m_pState;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_nGameRef);
    lua_getfield(L, -1, "run");
    // Drops the game table from under the function, so that Call finds only the function and its
    // one argument, the settings table.
    lua_remove(L, -2);
    lua_newtable(L);
    lua_pushstring(L, channel.c_str());
    lua_setfield(L, -2, "channel");
    lua_pushstring(L, serverAddr.c_str());
    lua_setfield(L, -2, "server");
    // Without a price the field stays nil, which the script can tell apart from a price that was
    // given.
    if (!priceRmb.empty()) {
        lua_pushstring(L, priceRmb.c_str());
        lua_setfield(L, -2, "price_rmb");
    }
    return Call(L, 1, 0, "the game session");
}

}  // namespace Sandbox
}  // namespace QRVProxy
