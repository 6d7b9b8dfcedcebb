#include "qrvproxysdk/QRVProxyJniEntry.h"

#include <memory>

#include "core/QRVProxyGameThread.h"
#include "jni/QRVProxyJniHelper.h"
#include "jni/QRVProxyJniRef.h"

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

// The activity is held only until its class loader has been captured. The
// global reference outlives the call; the game thread captures the loader,
// since it is the only thread that looks classes up.
extern "C" JNIEXPORT void JNICALL
Java_org_cocos2dx_lib_Cocos2dxActivity_nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(JNIEnv* env, jobject,
                                                                                          jobject activity)
{
    // Shared: a registration that waits in the queue and is dropped there
    // still lets go of the activity.
    auto pinned = std::make_shared<QRVProxy::ScopedGlobalRef>(env->NewGlobalRef(activity));
    QRVProxy::QRVProxyGameThread::Run("nativeSetCocos2dxActivityObjectToQRVProxyJniHelper", [pinned] {
        QRVProxyJniHelper::cocos2dxActivityObject = pinned->release();
        QRVProxyJniHelper::setClassLoaderFrom();
    });
}
