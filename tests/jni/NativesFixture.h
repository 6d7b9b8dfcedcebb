// Calls the natives of base.proxy.QRVProxyJniMethod the way the app does: as
// static methods of that Java class, resolved by the JVM from the library's
// exports. A fresh proxy per test; initialise it with InitGame to give it a
// game bridge that records every event.
#ifndef QRV_TESTS_JNI_NATIVESFIXTURE_H
#define QRV_TESTS_JNI_NATIVESFIXTURE_H

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "support/JvmFixture.h"
#include "support/LogCapture.h"
#include "support/ProxyRig.h"

namespace qrvtest {

// An event the game received: its name and data.
using GameEvent = std::pair<std::string, std::string>;

class NativesFixture : public ProxyRig {
protected:
    void SetUp() override
    {
        m_pEnv = Jvm::Env();
        ProxyRig::SetUp();
    }

    void TearDown() override
    {
        for (jobject text : m_texts) m_pEnv->DeleteLocalRef(text);
        m_texts.clear();
        ProxyRig::TearDown();
    }

    // InitProxy with the recording bridge; the start-up's log lines are dropped.
    void InitGame()
    {
        InitWithPlugins("", &m_bridge);
        ClearLog();
    }

    // A Java string that lives until the test ends; null for a null text.
    jstring JavaText(const char* text)
    {
        if (text == nullptr)
            return nullptr;
        jstring result = m_pEnv->NewStringUTF(text);
        m_texts.push_back(result);
        return result;
    }

    // The same from UTF-16 units, for text that modified UTF-8 cannot hold as is.
    jstring JavaText(const std::u16string& units)
    {
        jstring result =
            m_pEnv->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
        m_texts.push_back(result);
        return result;
    }

    template <typename... Args>
    void CallNative(const char* className, const char* name, const char* signature, Args... args)
    {
        jclass cls = Jvm::FindClass(className);
        ASSERT_NE(cls, nullptr);
        jmethodID method = m_pEnv->GetStaticMethodID(cls, name, signature);
        ASSERT_NE(method, nullptr) << name << signature;
        m_pEnv->CallStaticVoidMethod(cls, method, args...);
        ExpectNoPendingException(m_pEnv);
        m_pEnv->DeleteLocalRef(cls);
    }

    template <typename... Args>
    void Call(const char* name, const char* signature, Args... args)
    {
        CallNative("base/proxy/QRVProxyJniMethod", name, signature, args...);
    }

    // A "()Ljava/lang/String;" native's UTF-16 units; a null result fails the test.
    std::u16string CallGetterUnits(const char* name)
    {
        jclass cls = Jvm::FindClass("base/proxy/QRVProxyJniMethod");
        jmethodID method = m_pEnv->GetStaticMethodID(cls, name, "()Ljava/lang/String;");
        auto value = static_cast<jstring>(m_pEnv->CallStaticObjectMethod(cls, method));
        ExpectNoPendingException(m_pEnv);
        m_pEnv->DeleteLocalRef(cls);
        EXPECT_NE(value, nullptr) << name;
        if (value == nullptr)
            return u"<null>";
        std::u16string units(static_cast<std::size_t>(m_pEnv->GetStringLength(value)), u'\0');
        m_pEnv->GetStringRegion(value, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(&units[0]));
        m_pEnv->DeleteLocalRef(value);
        return units;
    }

    // A "()Ljava/lang/String;" native; a null result fails the test.
    std::string CallGetter(const char* name)
    {
        jclass cls = Jvm::FindClass("base/proxy/QRVProxyJniMethod");
        jmethodID method = m_pEnv->GetStaticMethodID(cls, name, "()Ljava/lang/String;");
        EXPECT_NE(method, nullptr) << name;
        if (method == nullptr) {
            m_pEnv->ExceptionClear();
            m_pEnv->DeleteLocalRef(cls);
            return "<no such native>";
        }
        auto value = static_cast<jstring>(m_pEnv->CallStaticObjectMethod(cls, method));
        ExpectNoPendingException(m_pEnv);
        m_pEnv->DeleteLocalRef(cls);
        EXPECT_NE(value, nullptr) << name;
        if (value == nullptr)
            return "<null>";
        std::string text = Jvm::Text(m_pEnv, value);
        m_pEnv->DeleteLocalRef(value);
        return text;
    }

    std::vector<GameEvent>& Events() { return m_bridge.m_vecEvents; }

    JNIEnv* m_pEnv = nullptr;

private:
    std::vector<jobject> m_texts;
};

}  // namespace qrvtest

#endif
