/*
 * Checks helpers that hold Lua functions and userdata by integer reference, and helpers that tie
 * C++ object pointers to tolua++ userdata. For an object, a push creates or reuses the box, a
 * userdata holding the pointer, and records pointer and type name under a refid in two registry
 * tables. Removal by refid uses these records to find the box, empties it and deletes the records.
 * The pushing tests call RegisterTypes first, because types and tables must exist before an object
 * is pushed. The last test covers the textual stack dump.
 */
#include <gtest/gtest.h>
#include <tolua++.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyToluaHelpers.h"
#include "support/LuaFixture.h"

using qrvtest::LuaFixture;
using qrvtest::LuaStackGuard;

namespace {

class ToluaHelpersTest : public LuaFixture {
protected:
    // Pushes a Lua value described by a chunk ("return ...").
    void PushValue(const std::string& expression)
    {
        const std::string chunk = "return " + expression;
        ASSERT_EQ(luaL_loadbuffer(L, chunk.data(), chunk.size(), "value"), 0);
        // Asks for exactly one result, so every successful call adds one stack value, nil
        // included.
        ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0);
    }

    // Leaves registry[name][key] on the stack.
    void PushMapping(const char* name, int key)
    {
        // The named table must already exist, since lua_rawgeti cannot index nil. Removing the
        // table from under the value leaves a net gain of one.
        lua_getfield(L, LUA_REGISTRYINDEX, name);
        lua_rawgeti(L, -1, key);
        lua_remove(L, -2);
    }

    // Opens tolua and registers "PlainType" (boxes in the registry's table)
    // and "OwnBoxType" (a class with a box table of its own).
    void RegisterTypes()
    {
        // The order matters: tolua_open sets up the library's registry tables, tolua_usertype then
        // creates the metatables, and tolua_cclass needs the metatable and an open module. The
        // null module name selects the global table.
        tolua_open(L);
        tolua_usertype(L, "PlainType");
        tolua_usertype(L, "OwnBoxType");
        tolua_module(L, nullptr, 0);
        tolua_beginmodule(L, nullptr);
        tolua_cclass(L, "OwnBoxType", "OwnBoxType", "", nullptr);
        tolua_endmodule(L);
        // Has to come before the first push or record, because the tests then reach both mapping
        // tables by name.
        QRVProxy_tolua_prepare_ccobject_table(L);
    }

    // The text of "%p" depends on the platform, so expected output is built with the same format
    // instead of a fixed spelling.
    static std::string PtrText(const void* ptr)
    {
        char text[64];
        snprintf(text, sizeof(text), "%p", ptr);
        return text;
    }
};

// Each helper accepts one kind of value and returns 0 for the rest, so 0 means that no reference
// was made. A thread and a table belong to neither kind.
TEST_F(ToluaHelpersTest, RefFunctionAndRefObjTakeOnlyTheirKind)
{
    struct Case {
        const char* value;
        bool isFunction;
        bool isUserdata;
    };
    const std::vector<Case> cases = {
        {"function() end", true, false}, {"print", true, false},    {"newproxy()", false, true},
        {"42", false, false},            {"'f'", false, false},     {"{}", false, false},
        {"nil", false, false},           {"true", false, false},    {"coroutine.create(print)", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        PushValue(c.value);
        // Both indexes name the single value on the stack, so absolute and relative addressing
        // must agree.
        for (int index : {1, -1}) {
            int functionRef = QRVProxy_tolua_ref_function(L, index);
            int objRef = QRVProxy_tolua_ref_obj(L, index);
            EXPECT_EQ(functionRef != 0, c.isFunction);
            EXPECT_EQ(objRef != 0, c.isUserdata);
            for (int ref : {functionRef, objRef}) {
                if (ref == 0)
                    continue;
                lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
                // The value itself is still at position 1, so this shows that the reference leads
                // back to the same object and not to a copy.
                EXPECT_TRUE(lua_rawequal(L, -1, 1));
                lua_pop(L, 1);
            }
            EXPECT_EQ(lua_gettop(L), 1);
        }
        lua_settop(L, 0);
    }
}

TEST_F(ToluaHelpersTest, RefOfAnIndexOffTheStackIsZero)
{
    PushValue("function() end");
    LuaStackGuard guard(L);
    // With one value on the stack, 2 lies above the top and -2 below the bottom. The last two are
    // pseudo-indexes: Lua accepts them, but they name tables outside the stack, and the helpers
    // answer 0.
    for (int index : {0, 2, -2, LUA_REGISTRYINDEX, LUA_GLOBALSINDEX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(QRVProxy_tolua_ref_function(L, index), 0);
        EXPECT_EQ(QRVProxy_tolua_ref_obj(L, index), 0);
    }
    // Light userdata is accepted as an object just like full userdata. The function stays below
    // it, so -1 has to pick the new value.
    lua_pushlightuserdata(L, this);
    EXPECT_NE(QRVProxy_tolua_ref_obj(L, -1), 0);
    lua_pop(L, 1);
}

TEST_F(ToluaHelpersTest, RemoveByRefidReleasesTheReference)
{
    const std::vector<std::pair<const char*, std::function<int(lua_State*)>>> kinds = {
        {"function",
         [](lua_State* s) {
             lua_pushcfunction(s, [](lua_State*) { return 0; });
             int ref = QRVProxy_tolua_ref_function(s, -1);
             lua_pop(s, 1);
             QRVProxy_tolua_remove_function_by_refid(s, ref);
             // Returns the released number on purpose, so that the caller can look at what its
             // slot holds now.
             return ref;
         }},
        {"object",
         [](lua_State* s) {
             lua_newuserdata(s, 8);
             int ref = QRVProxy_tolua_ref_obj(s, -1);
             lua_pop(s, 1);
             QRVProxy_tolua_remove_obj_by_refid(s, ref);
             return ref;
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first);
        LuaStackGuard guard(L);
        int ref = kind.second(L);
        ASSERT_NE(ref, 0);
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        // Not a check for nil: luaL_unref may leave a number in a freed slot to chain the free
        // ones. It is enough that the old value is gone.
        EXPECT_FALSE(lua_isfunction(L, -1) || lua_isuserdata(L, -1));
        lua_pop(L, 1);
    }
}

TEST_F(ToluaHelpersTest, IsFunctionFillsTheErrorRecordOtherwise)
{
    // Puts the function at 1, also reachable as -2, and the string at 2, also reachable as -1.
    // With two values, 3 and -3 are both out of range.
    PushValue("function() end");
    PushValue("'text'");
    struct Case {
        int index;
        int expected;
    };
    const std::vector<Case> cases = {{1, 1}, {-2, 1}, {2, 0}, {-1, 0}, {3, 0}, {-3, 0}, {0, 0}, {LUA_REGISTRYINDEX, 0}};
    LuaStackGuard guard(L);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Starts with values that no case expects, so a field the helper did not write is noticed.
        tolua_Error err{99, 99, "untouched"};
        EXPECT_EQ(QRVProxy_tolua_isfunction(L, c.index, &err), c.expected);
        if (c.expected == 0) {
            // The index is reported as it was passed: for -1 the record says -1, not 2.
            EXPECT_EQ(err.index, c.index);
            EXPECT_EQ(err.array, 0);
            EXPECT_STREQ(err.type, "[not function]");
        }
    }
}

// The caller's refid tells whether an object is already recorded. It is 0 before the first push,
// which stores the offered id 11; the second push offers 12, finds 11 and keeps it.
TEST_F(ToluaHelpersTest, PushUsertypeRecordsOnFirstPushOnly)
{
    RegisterTypes();
    int object = 0;
    for (const char* type : {"PlainType", "OwnBoxType"}) {
        SCOPED_TRACE(type);
        LuaStackGuard guard(L);
        int refid = 0;
        ASSERT_EQ(QRVProxy_tolua_pushusertype_ccobject(L, 11, &refid, &object, type), 0);
        EXPECT_EQ(refid, 11);
        ASSERT_EQ(lua_gettop(L), 1);
        EXPECT_EQ(tolua_tousertype(L, 1, nullptr), &object);
        // Fetches the metatable registered for the type name, which must be the very one attached
        // to the pushed value.
        luaL_getmetatable(L, type);
        lua_getmetatable(L, 1);
        EXPECT_TRUE(lua_rawequal(L, -1, -2));
        lua_pop(L, 2);

        PushMapping("tolua_refid_ptr_mapping", 11);
        EXPECT_EQ(lua_type(L, -1), LUA_TLIGHTUSERDATA);
        EXPECT_EQ(lua_touserdata(L, -1), &object);
        PushMapping("tolua_refid_type_mapping", 11);
        EXPECT_STREQ(lua_tostring(L, -1), type);
        lua_pop(L, 2);

        // Already recorded: the id stays, nothing new is recorded, the box is reused.
        ASSERT_EQ(QRVProxy_tolua_pushusertype_ccobject(L, 12, &refid, &object, type), 0);
        EXPECT_EQ(refid, 11);
        // Both pushes must yield the same userdata, so that scripts can compare objects by
        // identity.
        EXPECT_TRUE(lua_rawequal(L, 1, 2));
        PushMapping("tolua_refid_ptr_mapping", 12);
        EXPECT_TRUE(lua_isnil(L, -1));
        lua_settop(L, 0);
        // Frees id 11 and the address, which the next type uses again.
        ASSERT_EQ(QRVProxy_tolua_remove_ccobject_by_refid(L, 11), 0);
    }
}

// Failure returns -1 but still pushes nil, so the stack grows by one whether or not the push
// succeeds.
TEST_F(ToluaHelpersTest, PushUsertypeWithoutPointerRefidOrKnownTypePushesNil)
{
    RegisterTypes();
    int object = 0;
    int refid = 0;
    struct Case {
        int* refid;
        void* ptr;
        const char* type;
    };
    const std::vector<Case> cases = {{&refid, nullptr, "PlainType"}, {nullptr, &object, "PlainType"},
                                     {nullptr, nullptr, "PlainType"}, {&refid, &object, nullptr},
                                     {&refid, &object, "NoSuchType"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QRVProxy_tolua_pushusertype_ccobject(L, 5, c.refid, c.ptr, c.type), -1);
        ASSERT_EQ(lua_gettop(L), 1);
        EXPECT_TRUE(lua_isnil(L, 1));
        lua_settop(L, 0);
    }
    // One refid serves all rounds, so this single check shows that no failed push wrote to it.
    EXPECT_EQ(refid, 0);
    PushMapping("tolua_refid_ptr_mapping", 5);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);
}

// The codes tested are 0 for a removed object, -1 for id 0, a missing type or an emptied box, -2
// for an id with no pointer record and -3 when no box is found for the recorded type and pointer.
TEST_F(ToluaHelpersTest, RemoveCcobjectReturnCodes)
{
    RegisterTypes();
    // Writes a single record by hand, which allows half-filled states such as a pointer without a
    // type. lua_rawseti pops the value and the final pop takes the table.
    auto recordPtr = [&](int id, void* object) {
        lua_getfield(L, LUA_REGISTRYINDEX, "tolua_refid_ptr_mapping");
        lua_pushlightuserdata(L, object);
        lua_rawseti(L, -2, id);
        lua_pop(L, 1);
    };
    auto recordType = [&](int id, const char* type) {
        lua_getfield(L, LUA_REGISTRYINDEX, "tolua_refid_type_mapping");
        lua_pushstring(L, type);
        lua_rawseti(L, -2, id);
        lua_pop(L, 1);
    };
    auto push = [&](int id, void* object, const char* type) {
        // A fresh zero for each call makes the push count as a first one, so it stores the id.
        int refid = 0;
        QRVProxy_tolua_pushusertype_ccobject(L, id, &refid, object, type);
        lua_pop(L, 1);
    };
    // Clears the pointer inside the box but leaves the registry records alone, so removal finds a
    // box with nothing in it.
    auto pushEmptied = [&](int id, void* object, const char* type) {
        int refid = 0;
        QRVProxy_tolua_pushusertype_ccobject(L, id, &refid, object, type);
        *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
        lua_pop(L, 1);
    };

    struct Case {
        const char* name;
        std::function<void(int id, void* object)> setup;
        int id;
        int expected;
        std::string printed;  // "%p" stands for the object's address
    };
    const std::vector<Case> cases = {
        {"id 0", [](int, void*) {}, 0, -1, ""},
        {"unknown id", [](int, void*) {}, 31, -2, ""},
        {"no type", [&](int id, void* object) { recordPtr(id, object); }, 32, -1,
         "[LUA ERROR] remove CCObject with NULL type, refid: 32, ptr: %p\n"},
        {"no box",
         [&](int id, void* object) {
             recordPtr(id, object);
             recordType(id, "PlainType");
         },
         33, -3, ""},
        {"no box, own table",
         [&](int id, void* object) {
             recordPtr(id, object);
             recordType(id, "OwnBoxType");
         },
         34, -3, ""},
        {"unregistered type",
         [&](int id, void* object) {
             recordPtr(id, object);
             recordType(id, "NoSuchType");
         },
         35, -3, ""},
        {"empty box", [&](int id, void* object) { pushEmptied(id, object, "PlainType"); }, 36, -1,
         "[LUA ERROR] remove CCObject with NULL userdata, refid: 36, ptr: %p, type: PlainType\n"},
        {"pushed", [&](int id, void* object) { push(id, object, "PlainType"); }, 37, 0, ""},
        {"pushed, own table", [&](int id, void* object) { push(id, object, "OwnBoxType"); }, 38, 0, ""},
    };
    // Gives each case its own address, just as each has its own id, so no case can meet a box left
    // by another. The vector is not resized later, so the addresses stay valid.
    std::vector<int> objects(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        void* object = &objects[i];
        c.setup(c.id, object);
        std::string printed = c.printed;
        // The address is known only now, so the two placeholder characters are replaced at run
        // time.
        if (printed.find("%p") != std::string::npos)
            printed.replace(printed.find("%p"), 2, PtrText(object));

        LuaStackGuard guard(L);
        testing::internal::CaptureStdout();
        EXPECT_EQ(QRVProxy_tolua_remove_ccobject_by_refid(L, c.id), c.expected);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), printed);
        // A repeated call with id 0 would return -1 again, not the -2 expected below.
        if (c.id == 0)
            continue;
        // Whatever the outcome, the id's records are gone.
        EXPECT_EQ(QRVProxy_tolua_remove_ccobject_by_refid(L, c.id), -2);
        // The -2 above proves only that the pointer record is gone; the type record needs its own
        // look.
        PushMapping("tolua_refid_type_mapping", c.id);
        EXPECT_TRUE(lua_isnil(L, -1));
        lua_pop(L, 1);
    }
}

TEST_F(ToluaHelpersTest, RemoveCcobjectDetachesTheBox)
{
    RegisterTypes();
    for (const char* type : {"PlainType", "OwnBoxType"}) {
        SCOPED_TRACE(type);
        int object = 0;
        int refid = 0;
        QRVProxy_tolua_pushusertype_ccobject(L, 40, &refid, &object, type);
        ASSERT_EQ(QRVProxy_tolua_remove_ccobject_by_refid(L, 40), 0);
        // The Lua value still held by the script now points at nothing.
        EXPECT_EQ(*static_cast<void**>(lua_touserdata(L, -1)), nullptr);
        // A later push of the same address makes a fresh box.
        int again = 0;
        QRVProxy_tolua_pushusertype_ccobject(L, 41, &again, &object, type);
        // The old box lies just below the new one. Were it reused, the detached value a script
        // still holds would point at an object again.
        EXPECT_FALSE(lua_rawequal(L, -1, -2));
        EXPECT_EQ(tolua_tousertype(L, -1, nullptr), &object);
        lua_pop(L, 1);
        EXPECT_EQ(QRVProxy_tolua_remove_ccobject_by_refid(L, 41), 0);
        EXPECT_EQ(lua_gettop(L), 1);
        lua_settop(L, 0);
    }
}

// RegisterTypes is left out on purpose: with no mapping tables the id simply counts as unknown.
TEST_F(ToluaHelpersTest, RemoveCcobjectWithoutPreparedTablesIsUnknown)
{
    LuaStackGuard guard(L);
    EXPECT_EQ(QRVProxy_tolua_remove_ccobject_by_refid(L, 3), -2);
}

// The value pushed last comes first in the listing, so 1e20 is [-1] and 3.5 is [-8]. Functions,
// tables and nil show only their type, and a blank line ends the dump.
TEST_F(ToluaHelpersTest, StackDumpPrintsFromTopDown)
{
    struct Case {
        const char* label;
        std::vector<const char*> values;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "Total [0] in lua stack: empty\n\n"},
        {"mixed",
         {"3.5", "'abc'", "true", "false", "{}", "nil", "print", "1e20"},
         "Total [8] in lua stack: mixed\n"
         "  [-1] number 1e+20\n"
         "  [-2] function\n"
         "  [-3] nil\n"
         "  [-4] table\n"
         "  [-5] boolean false\n"
         "  [-6] boolean true\n"
         "  [-7] string abc\n"
         "  [-8] number 3.5\n"
         "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const char* value : c.values)
            PushValue(value);
        const int top = lua_gettop(L);
        testing::internal::CaptureStdout();
        QRVProxy_tolua_stack_dump(L, c.label);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(lua_gettop(L), top);
        lua_settop(L, 0);
    }
}

}  // namespace
