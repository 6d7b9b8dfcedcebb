// Local references that are deleted when their owner goes out of scope, so
// that no path of a call can leak one; global references that live exactly
// as long as the native object holding them.
#ifndef QRVPROXY_JNI_QRVPROXYJNIREF_H
#define QRVPROXY_JNI_QRVPROXYJNIREF_H

#include <jni.h>

#include <utility>

#include "jni/QRVProxyJniHelper.h"

namespace QRVProxy {

template <typename T>
class ScopedLocalRef {
public:
    ScopedLocalRef() = default;
    ScopedLocalRef(JNIEnv* env, T ref) : m_pEnv(env), m_ref(ref) {}
    ~ScopedLocalRef() { reset(); }
    ScopedLocalRef(ScopedLocalRef&& other) noexcept : m_pEnv(other.m_pEnv), m_ref(other.release()) {}
    ScopedLocalRef& operator=(ScopedLocalRef&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_pEnv = other.m_pEnv;
            m_ref = other.release();
        }
        return *this;
    }
    ScopedLocalRef(const ScopedLocalRef&) = delete;
    ScopedLocalRef& operator=(const ScopedLocalRef&) = delete;

    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }

    // Hands the reference to the caller, who deletes it.
    T release() { return std::exchange(m_ref, nullptr); }

    void reset(JNIEnv* env = nullptr, T ref = nullptr)
    {
        if (m_ref != nullptr)
            m_pEnv->DeleteLocalRef(m_ref);
        if (env != nullptr)
            m_pEnv = env;
        m_ref = ref;
    }

private:
    JNIEnv* m_pEnv = nullptr;
    T m_ref = nullptr;
};

// Owns one global reference and deletes it, with the calling thread's
// environment, when it goes. Move-only: a pinned Java object has one owner.
class ScopedGlobalRef {
public:
    ScopedGlobalRef() = default;
    // Takes over ref, which NewGlobalRef made (null is allowed).
    explicit ScopedGlobalRef(jobject ref) : m_ref(ref) {}
    ~ScopedGlobalRef() { reset(); }
    ScopedGlobalRef(ScopedGlobalRef&& other) noexcept : m_ref(other.release()) {}
    ScopedGlobalRef& operator=(ScopedGlobalRef&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_ref = other.release();
        }
        return *this;
    }
    ScopedGlobalRef(const ScopedGlobalRef&) = delete;
    ScopedGlobalRef& operator=(const ScopedGlobalRef&) = delete;

    jobject get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }

    // Hands the reference to the caller, who deletes it.
    jobject release() { return std::exchange(m_ref, nullptr); }

    void reset()
    {
        JNIEnv* env = nullptr;
        if (m_ref != nullptr && QRVProxyJniHelper::getEnv(&env))
            env->DeleteGlobalRef(m_ref);
        m_ref = nullptr;
    }

private:
    jobject m_ref = nullptr;
};

// A local frame: every local reference made while it is open is freed when
// it closes, in one step. Opening may fail when the VM is out of memory; that
// error is cleared.
class ScopedLocalFrame {
public:
    ScopedLocalFrame(JNIEnv* env, jint capacity) : m_pEnv(env), m_bOpen(env->PushLocalFrame(capacity) == JNI_OK)
    {
        if (!m_bOpen)
            env->ExceptionClear();
    }
    ~ScopedLocalFrame()
    {
        if (m_bOpen)
            m_pEnv->PopLocalFrame(nullptr);
    }
    ScopedLocalFrame(const ScopedLocalFrame&) = delete;
    ScopedLocalFrame& operator=(const ScopedLocalFrame&) = delete;

    explicit operator bool() const { return m_bOpen; }

private:
    JNIEnv* m_pEnv;
    bool m_bOpen;
};

}  // namespace QRVProxy

#endif
