// Entry point through which a host that loads the library by other means
// than System.loadLibrary hands over its VM. Global and with a C++ name.
#ifndef QRVPROXY_JNI_QRVPROXYJNIENTRY_H
#define QRVPROXY_JNI_QRVPROXYJNIENTRY_H

#include <jni.h>

// Hands over the VM, as JNI_OnLoad does when Java loads the library.
void __SetJavaVM(JavaVM* vm);

#endif
