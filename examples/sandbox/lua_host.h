// The game engine's side of Lua: a LuaJIT state with the host's functions in
// a "sandbox" table, the library's module opened in it, and the game script.
#ifndef QRVPROXY_SANDBOX_LUA_HOST_H
#define QRVPROXY_SANDBOX_LUA_HOST_H

#include <string>
#include <vector>

struct lua_State;

namespace QRVProxy {
namespace Sandbox {

class KeyValueStore;

class LuaHost {
public:
    explicit LuaHost(KeyValueStore& store);
    ~LuaHost();
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    // Runs the script, which returns the game: its channel configuration
    // ("channels") and its session ("run").
    bool LoadGame(const std::string& scriptPath);
    std::vector<std::string> Channels() const;

    // Hands the state to the library and opens "LuaQRVProxyList" in it.
    void OpenProxyModule();

    // The game's session for a channel against a game server address, paying
    // priceRmb unless it is empty; false when the script failed.
    bool RunSession(const std::string& channel, const std::string& serverAddr, const std::string& priceRmb);

private:
    lua_State* m_pState;
    int m_nGameRef;
};

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
