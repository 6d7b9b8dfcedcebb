/*
 * JNI helpers for the share delegates: one fetches an object from a static Java getter and holds
 * it with a global reference, the other tests whether a static method exists.
 */
#include "platforms/QRVProxySocialSdkJava.h"

#include <string>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniHelper.h"

namespace QRVProxy {

jobject PinStaticJavaObject(const char* className, const char* getterName)
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getStaticMethodInfo(info, className, getterName, "()Ljava/lang/Object;"))
        return nullptr;
    JNIEnv* env = info.env;
    jobject local = env->CallStaticObjectMethod(info.classID, info.methodID);
    // The exception must be cleared before NewGlobalRef, which JNI does not allow while one is
    // pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        AndroidLog(("Java exception in " + std::string(className) + "." + getterName).c_str());
    }
    jobject pinned = local != nullptr ? env->NewGlobalRef(local) : nullptr;
    if (local != nullptr)
        env->DeleteLocalRef(local);
    env->DeleteLocalRef(info.classID);
    return pinned;
}

bool HasStaticJavaMethod(const char* className, const char* methodName, const char* signature)
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getStaticMethodInfo(info, className, methodName, signature))
        return false;
    // The lookup leaves a local class reference to release even though no call follows.
    info.env->DeleteLocalRef(info.classID);
    return true;
}

}  // namespace QRVProxy
