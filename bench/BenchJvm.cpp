/*
 * Creates a JVM inside the benchmark process and has the Java class example/Host load the native
 * library from its path. The two Android log functions are stubs that drop their text and report
 * success.
 */
#include "BenchJvm.h"

#include <string>

extern "C" int __android_log_write(int, const char*, const char*)
{
    return 1;
}

extern "C" int __android_log_print(int, const char*, const char*, ...)
{
    return 1;
}

namespace qrvbench {

JNIEnv* StartJvm()
{
    std::string classpath = std::string("-Djava.class.path=") + QRV_BENCH_CLASSPATH;
    // The option only points into classpath, so that string must live until JNI_CreateJavaVM
    // returns.
    JavaVMOption options[] = {{const_cast<char*>(classpath.c_str()), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        return nullptr;
    jclass host = env->FindClass("example/Host");
    jmethodID start = env->GetStaticMethodID(host, "start", "(Ljava/lang/String;)V");
    jstring path = env->NewStringUTF(QRV_BENCH_LIBRARY);
    env->CallStaticVoidMethod(host, start, path);
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(host);
    // An exception thrown by start is still pending here, and it turns the result into null.
    return env->ExceptionCheck() ? nullptr : env;
}

}  // namespace qrvbench
