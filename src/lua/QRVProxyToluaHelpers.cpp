#include "qrvproxysdk/QRVProxyToluaHelpers.h"

#include <tolua++.h>

#include <cstdio>

#include "core/QRVProxyGameThread.h"
#include "lua/LuaQRVProxyBindings.h"

namespace {

const char* const kPtrMapping = "tolua_refid_ptr_mapping";
const char* const kTypeMapping = "tolua_refid_type_mapping";
const char* const kUbox = "tolua_ubox";

// Index 0 and negative indices below the bottom are not acceptable to the Lua
// API; reading them is undefined, so they count as holding nothing.
bool IsAcceptableIndex(lua_State* L, int index)
{
    if (index == 0)
        return false;
    return index > 0 || index <= LUA_REGISTRYINDEX || index >= -lua_gettop(L);
}

int RefValue(lua_State* L, int index)
{
    lua_pushvalue(L, index);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Pushes registry[name]; true when it is a table.
bool PushRegistryTable(lua_State* L, const char* name)
{
    lua_pushstring(L, name);
    lua_rawget(L, LUA_REGISTRYINDEX);
    return lua_istable(L, -1);
}

// Pops the value on top into registry[name][key]; without a prepared table
// there is nowhere to keep it.
void SetRegistryTableEntry(lua_State* L, const char* name, int key)
{
    if (PushRegistryTable(L, name)) {
        lua_insert(L, -2);
        lua_rawseti(L, -2, key);
        lua_pop(L, 1);
    } else {
        lua_pop(L, 2);
    }
}

bool IsRegisteredType(lua_State* L, const char* type)
{
    luaL_getmetatable(L, type);
    const bool registered = lua_istable(L, -1);
    lua_pop(L, 1);
    return registered;
}

// Pushes the box table of type: its metatable's own, else the registry's.
void PushUbox(lua_State* L, const char* type)
{
    luaL_getmetatable(L, type);
    if (lua_istable(L, -1)) {
        lua_pushstring(L, kUbox);
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushstring(L, kUbox);
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
}

}  // namespace

extern "C" {

int QRVProxy_tolua_ref_function(lua_State* L, int index)
{
    if (!IsAcceptableIndex(L, index) || !lua_isfunction(L, index))
        return 0;
    return RefValue(L, index);
}

int QRVProxy_tolua_ref_obj(lua_State* L, int index)
{
    if (!IsAcceptableIndex(L, index) || !lua_isuserdata(L, index))
        return 0;
    return RefValue(L, index);
}

void QRVProxy_tolua_remove_function_by_refid(lua_State* L, int refid)
{
    luaL_unref(L, LUA_REGISTRYINDEX, refid);
}

void QRVProxy_tolua_remove_obj_by_refid(lua_State* L, int refid)
{
    luaL_unref(L, LUA_REGISTRYINDEX, refid);
}

int QRVProxy_tolua_isfunction(lua_State* L, int index, tolua_Error* err)
{
    const int top = lua_gettop(L);
    const bool onStack = index > 0 ? index <= top : index < 0 && index >= -top;
    if (onStack && lua_isfunction(L, index))
        return 1;
    err->index = index;
    err->array = 0;
    err->type = "[not function]";
    return 0;
}

void QRVProxy_tolua_prepare_ccobject_table(lua_State* L)
{
    lua_pushstring(L, kPtrMapping);
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushstring(L, kTypeMapping);
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

int QRVProxy_tolua_pushusertype_ccobject(lua_State* L, int id, int* refid, void* ptr, const char* type)
{
    // tolua++ cannot push a type it has no metatable for.
    if (ptr == nullptr || refid == nullptr || type == nullptr || !IsRegisteredType(L, type)) {
        lua_pushnil(L);
        return -1;
    }
    if (*refid == 0) {
        *refid = id;
        lua_pushlightuserdata(L, ptr);
        SetRegistryTableEntry(L, kPtrMapping, id);
        lua_pushstring(L, type);
        SetRegistryTableEntry(L, kTypeMapping, id);
    }
    tolua_pushusertype(L, ptr, type);
    return 0;
}

int QRVProxy_tolua_remove_ccobject_by_refid(lua_State* L, int refid)
{
    if (refid == 0)
        return -1;
    const int top = lua_gettop(L);

    PushRegistryTable(L, kPtrMapping);  // stack: ptr_map
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        return -2;
    }
    lua_rawgeti(L, -1, refid);  // stack: ptr_map ptr
    void* ptr = lua_touserdata(L, -1);
    if (lua_type(L, -1) != LUA_TLIGHTUSERDATA) {
        lua_settop(L, top);
        return -2;
    }
    lua_pushnil(L);
    lua_rawseti(L, -3, refid);
    lua_settop(L, top);

    PushRegistryTable(L, kTypeMapping);  // stack: type_map
    const char* type = nullptr;
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, refid);  // stack: type_map type
        type = lua_tostring(L, -1);
    }
    if (type == nullptr) {
        printf("[LUA ERROR] remove CCObject with NULL type, refid: %d, ptr: %p\n", refid, ptr);
        lua_settop(L, top);
        return -1;
    }
    // The type text stays alive on the stack until the end.
    lua_pushnil(L);
    lua_rawseti(L, top + 1, refid);

    PushUbox(L, type);  // stack: type_map type ubox
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        return -3;
    }
    lua_pushlightuserdata(L, ptr);
    lua_rawget(L, -2);  // stack: type_map type ubox box
    if (lua_isnil(L, -1)) {
        lua_settop(L, top);
        return -3;
    }
    // Only a full userdata is a box that holds the pointer.
    void** box = lua_type(L, -1) == LUA_TUSERDATA ? static_cast<void**>(lua_touserdata(L, -1)) : nullptr;
    if (box == nullptr || *box == nullptr) {
        printf("[LUA ERROR] remove CCObject with NULL userdata, refid: %d, ptr: %p, type: %s\n", refid, ptr, type);
        lua_settop(L, top);
        return -1;
    }
    *box = nullptr;
    lua_pop(L, 1);
    lua_pushlightuserdata(L, ptr);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_settop(L, top);
    return 0;
}

void QRVProxy_tolua_stack_dump(lua_State* L, const char* label)
{
    const int top = lua_gettop(L);
    printf("Total [%d] in lua stack: %s\n", top, label != nullptr ? label : "");
    for (int i = -1; i >= -top; --i) {
        const int type = lua_type(L, i);
        switch (type) {
            case LUA_TNUMBER:
                printf("  [%02d] number %g\n", i, lua_tonumber(L, i));
                break;
            case LUA_TSTRING:
                printf("  [%02d] string %s\n", i, lua_tostring(L, i));
                break;
            case LUA_TBOOLEAN:
                printf("  [%02d] boolean %s\n", i, lua_toboolean(L, i) ? "true" : "false");
                break;
            default:
                printf("  [%02d] %s\n", i, lua_typename(L, type));
                break;
        }
    }
    printf("\n");
}

}  // extern "C"

namespace QRVProxy {

void DetachLuaObject(lua_State* L, int index, const char* type)
{
    if (lua_type(L, index) != LUA_TUSERDATA)
        return;
    void** box = static_cast<void**>(lua_touserdata(L, index));
    // A new object at the same address must get a box of its own.
    PushUbox(L, type);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, *box);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    *box = nullptr;
}

void ReportLuaException(lua_State* L) noexcept
{
    lua_Debug frame;
    const char* name = lua_getstack(L, 0, &frame) && lua_getinfo(L, "n", &frame) && frame.name != nullptr
                           ? frame.name
                           : "a library function";
    QRVProxyGameThread::ReportException(name);
}

}  // namespace QRVProxy
