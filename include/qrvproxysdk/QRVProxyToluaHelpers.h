// Exported C helpers for the host and the Lua module: registry references to
// Lua functions and objects, and the id-keyed tables that let a native object
// pushed to Lua be detached from its userdata box when the object dies.
#ifndef QRVPROXY_LUA_QRVPROXYTOLUAHELPERS_H
#define QRVPROXY_LUA_QRVPROXYTOLUAHELPERS_H

struct lua_State;
struct tolua_Error;

extern "C" {

// A registry reference to the function (userdata) at index, or 0 when the
// value is something else.
int QRVProxy_tolua_ref_function(lua_State* L, int index);
// A registry reference to the object at index.
int QRVProxy_tolua_ref_obj(lua_State* L, int index);
// Releases a function reference; 0 and unknown references do nothing.
void QRVProxy_tolua_remove_function_by_refid(lua_State* L, int refid);
// Releases an object reference.
void QRVProxy_tolua_remove_obj_by_refid(lua_State* L, int refid);

// 1 for a function at index; otherwise fills err and returns 0.
int QRVProxy_tolua_isfunction(lua_State* L, int index, tolua_Error* err);

// Creates the id-keyed tables for pushed native objects.
void QRVProxy_tolua_prepare_ccobject_table(lua_State* L);
// Pushes ptr as a tolua user type; the first push records it under id.
// -1 (nil pushed) without a pointer, a refid or a type tolua++ knows.
int QRVProxy_tolua_pushusertype_ccobject(lua_State* L, int id, int* refid, void* ptr, const char* type);
// 0 when the box was detached; -1 bad id or record, -2 unknown id, -3 no box.
int QRVProxy_tolua_remove_ccobject_by_refid(lua_State* L, int refid);

// Writes the stack's contents to the log under label.
void QRVProxy_tolua_stack_dump(lua_State* L, const char* label);
}

#endif
