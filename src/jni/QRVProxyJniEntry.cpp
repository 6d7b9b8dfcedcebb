#include "qrvproxysdk/QRVProxyJniEntry.h"

#include "jni/QRVProxyJniHelper.h"

using QRVProxy::QRVProxyJniHelper;

// Only stores the VM: natives are found by their exported names.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    QRVProxyJniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

void __SetJavaVM(JavaVM* vm)
{
    QRVProxyJniHelper::setJavaVM(vm);
}

// The activity is held only until its class loader has been captured.
extern "C" JNIEXPORT void JNICALL
Java_org_cocos2dx_lib_Cocos2dxActivity_nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(JNIEnv* env, jobject,
                                                                                          jobject activity)
{
    QRVProxyJniHelper::cocos2dxActivityObject = env->NewGlobalRef(activity);
    QRVProxyJniHelper::setClassLoaderFrom();
}
