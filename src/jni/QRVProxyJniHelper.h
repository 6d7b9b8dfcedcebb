// The library's link to the Java VM: the process VM, a JNIEnv for every
// thread (native threads are attached on first use and detached when they
// end) and class lookups through the activity's class loader.
#ifndef QRVPROXY_JNI_QRVPROXYJNIHELPER_H
#define QRVPROXY_JNI_QRVPROXYJNIHELPER_H

#include <jni.h>
#include <pthread.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "jni/QRVProxyJavaContract.h"

namespace QRVProxy {

// Filled only by a successful lookup. classID is a local reference that the
// caller deletes; env belongs to the calling thread.
struct JniMethodInfo_ {
    JNIEnv* env;
    jclass classID;
    jmethodID methodID;
};

class QRVProxyJniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread if the VM does
    // not know it yet. False without a VM or when attaching fails.
    static bool getEnv(JNIEnv** env);

    // Class names in the slash form ("sdk/proxy/x/Mediator"). Returns a local
    // reference, or null before the activity's class loader is captured.
    static jclass getClassID(const char* className, JNIEnv* env = nullptr);
    static bool getStaticMethodInfo(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                                    const char* paramCode);
    static bool getMethodInfo(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                              const char* paramCode);
    // Resolves the class with the thread's own FindClass; only for capturing
    // the class loader, which is not known yet at that point.
    static bool getMethodInfo_Default(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                                      const char* paramCode);

    // False, with one log line, while a VM runs but the activity has not
    // registered: no Java class can be found then.
    static bool CanReachJava();

    // The one conversion of Java text into the library's standard UTF-8;
    // "" for null or without an environment.
    static std::string jstring2string(jstring str);
    // The one conversion the other way: a new local reference with the same
    // Unicode text, invalid bytes as U+FFFD. Null only when the VM is out of
    // memory; that error is cleared.
    static jstring string2jstring(JNIEnv* env, const std::string& text)
    {
        return cstring2jstring(env, text.c_str(), text.size());
    }
    // The same for size bytes of text that a zero byte follows, as it
    // follows every literal and std::string: plain ASCII then reaches the
    // VM as it lies, without a copy.
    static jstring cstring2jstring(JNIEnv* env, const char* text, std::size_t size);
    static bool setClassLoaderFrom();
    // The calls that capture the class loader.
    static JavaContract JavaCalls();
    // Destructor of s_threadKey: runs when a thread that the helper attached exits.
    static void detach_current_thread(void* env);

    static JavaVM* m_psJavaVM;
    static pthread_key_t s_threadKey;
    static jobject cocos2dxActivityObject;
    static jobject classloader;
    static jmethodID loadclassMethod_methodID;
};

}  // namespace QRVProxy

#endif
