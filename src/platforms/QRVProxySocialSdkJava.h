// Java calls the share delegates need beyond CallStaticJava: a mediator
// handed out by a static getter, and whether a method is there before any
// other step of an initialisation runs.
#ifndef QRVPROXY_PLATFORMS_QRVPROXYSOCIALSDKJAVA_H
#define QRVPROXY_PLATFORMS_QRVPROXYSOCIALSDKJAVA_H

#include <jni.h>

namespace QRVProxy {

// What the static getter "()Ljava/lang/Object;" returns, held by a global
// reference that the library never releases; null when anything fails.
jobject PinStaticJavaObject(const char* className, const char* getterName);

bool HasStaticJavaMethod(const char* className, const char* methodName, const char* signature);

}  // namespace QRVProxy

#endif
