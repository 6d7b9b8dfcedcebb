#include "BenchJvm.h"

#include <fcntl.h>
#include <sys/uio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "qrvproxysdk/QRVProxyUtil.h"

namespace {

bool g_bWriteLines = false;

// One write per line, as a line goes to the log daemon's socket.
void Write(int priority, const char* tag, const char* text)
{
    static const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (!g_bWriteLines || devNull < 0)
        return;
    char level = static_cast<char>('0' + priority);
    iovec parts[] = {
        {&level, 1}, {const_cast<char*>(tag), std::strlen(tag) + 1}, {const_cast<char*>(text), std::strlen(text) + 1}};
    if (writev(devNull, parts, 3) < 0)
        g_bWriteLines = false;
}

}  // namespace

extern "C" int __android_log_write(int priority, const char* tag, const char* text)
{
    Write(priority, tag, text);
    return 1;
}

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...)
{
    if (!g_bWriteLines)
        return 1;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Write(priority, tag, text);
    return 1;
}

namespace qrvbench {

void RunWithLinesWritten(int priority, void (*run)())
{
    QRVProxy::QRVProxyUtil::SetLogLevel(priority);
    g_bWriteLines = true;
    run();
    g_bWriteLines = false;
    QRVProxy::QRVProxyUtil::SetLogLevel(kInfoPriority);
}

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
