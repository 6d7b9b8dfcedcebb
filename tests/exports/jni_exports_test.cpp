// What the shared library exports: the JNI and Lua entry points, and none of
// the libraries it carries inside.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class Exports : public testing::Test {
protected:
    void SetUp() override
    {
        m_pHandle = dlopen(QRV_TEST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_pHandle, nullptr) << dlerror();
        ASSERT_TRUE(LibraryBase(&m_pBase));
    }
    void TearDown() override
    {
        if (m_pHandle != nullptr)
            dlclose(m_pHandle);
    }

    // The load address of the library itself, from a symbol that only it has.
    bool LibraryBase(void** base)
    {
        Dl_info info{};
        void* symbol = dlsym(m_pHandle, "JNI_OnLoad");
        if (symbol == nullptr || dladdr(symbol, &info) == 0)
            return false;
        *base = info.dli_fbase;
        return true;
    }

    // Where a symbol found through the library's handle lives: the library
    // itself, one of its dependencies, or nowhere.
    enum class Found { InLibrary, InDependency, Nowhere };
    Found Lookup(const char* name)
    {
        void* symbol = dlsym(m_pHandle, name);
        Dl_info info{};
        if (symbol == nullptr || dladdr(symbol, &info) == 0)
            return Found::Nowhere;
        return info.dli_fbase == m_pBase ? Found::InLibrary : Found::InDependency;
    }

    void* m_pHandle = nullptr;
    void* m_pBase = nullptr;
};

TEST_F(Exports, TheEntryPointsAreTheLibrarysOwn)
{
    for (const char* name :
         {"JNI_OnLoad", "Java_org_cocos2dx_lib_Cocos2dxActivity_nativeSetCocos2dxActivityObjectToQRVProxyJniHelper",
          "_Z11__SetJavaVMP7JavaVM_"}) {
        EXPECT_EQ(Lookup(name), Found::InLibrary) << name;
    }
}

TEST_F(Exports, TheLuaApiIsReachableThroughTheLibrary)
{
    for (const char* name : {"luaL_newstate", "lua_pcall"}) EXPECT_NE(Lookup(name), Found::Nowhere) << name;
}

TEST_F(Exports, CarriedLibrariesStayInside)
{
    // tolua++ and JsonCpp: whatever the library links in is hidden.
    for (const char* name :
         {"tolua_open", "tolua_pushusertype", "_ZN4Json5ValueC1ENS_9ValueTypeE",
          "_ZN4Json6Reader5parseERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERNS_5ValueEb"})
        EXPECT_NE(Lookup(name), Found::InLibrary) << name;
}

}  // namespace
