// Calls the natives of base.proxy.QRVProxyJniMethod as a vendor SDK does
// from a thread of its own: the thread is attached to the VM and calls the
// Java class's static natives.
#ifndef QRV_TESTS_THREADS_JAVATHREADS_H
#define QRV_TESTS_THREADS_JAVATHREADS_H

#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <string>
#include <thread>

#include "jni/QRVProxyJniHelper.h"
#include "support/JvmFixture.h"

namespace qrvtest {

// A native caller bound to the calling thread's environment.
class NativeCaller {
public:
    explicit NativeCaller(JNIEnv* env) : m_pEnv(env), m_class(Jvm::FindClass("base/proxy/QRVProxyJniMethod")) {}
    ~NativeCaller() { m_pEnv->DeleteLocalRef(m_class); }
    NativeCaller(const NativeCaller&) = delete;
    NativeCaller& operator=(const NativeCaller&) = delete;

    void Event(const char* name) { Void(name, "()V"); }

    void Text(const char* name, const std::string& value)
    {
        jstring text = m_pEnv->NewStringUTF(value.c_str());
        Void(name, "(Ljava/lang/String;)V", text);
        m_pEnv->DeleteLocalRef(text);
    }

    void PortAndWord(const std::string& port, const std::string& word)
    {
        jstring jPort = m_pEnv->NewStringUTF(port.c_str());
        jstring jWord = m_pEnv->NewStringUTF(word.c_str());
        Void("nativeSetPortAndWord", "(Ljava/lang/String;Ljava/lang/String;)V", jPort, jWord);
        m_pEnv->DeleteLocalRef(jPort);
        m_pEnv->DeleteLocalRef(jWord);
    }

    std::string Get(const char* name)
    {
        jmethodID method = m_pEnv->GetStaticMethodID(m_class, name, "()Ljava/lang/String;");
        auto value = static_cast<jstring>(m_pEnv->CallStaticObjectMethod(m_class, method));
        ExpectNoException();
        if (value == nullptr)
            return "<null>";
        std::string text = Jvm::Text(m_pEnv, value);
        m_pEnv->DeleteLocalRef(value);
        return text;
    }

private:
    template <typename... Args>
    void Void(const char* name, const char* signature, Args... args)
    {
        jmethodID method = m_pEnv->GetStaticMethodID(m_class, name, signature);
        m_pEnv->CallStaticVoidMethod(m_class, method, args...);
        ExpectNoException();
    }

    void ExpectNoException()
    {
        if (!m_pEnv->ExceptionCheck())
            return;
        m_pEnv->ExceptionClear();
        ADD_FAILURE() << "a native left a Java exception";
    }

    JNIEnv* m_pEnv;
    jclass m_class;
};

// Runs body on a new thread attached to the VM (detached when it ends).
inline std::thread JavaThread(std::function<void(NativeCaller&)> body)
{
    return std::thread([body = std::move(body)] {
        JNIEnv* env = nullptr;
        ASSERT_TRUE(QRVProxy::QRVProxyJniHelper::getEnv(&env));
        NativeCaller caller(env);
        body(caller);
    });
}

// Runs body on a Java thread of its own and waits until it is done.
inline void OnJavaThread(std::function<void(NativeCaller&)> body)
{
    JavaThread(std::move(body)).join();
}

}  // namespace qrvtest

#endif
