/*
 * Gives native code its way into Java: the JNI environment of the current thread, classes and
 * methods by name, and strings in both directions. The VM must be set first, then
 * setClassLoaderFrom must run with an activity, because getClassID and the lookups built on it
 * return nothing until the loader and its loadClass ID are stored. getMethodInfo_Default goes
 * through FindClass instead, which is how the loader itself is obtained. Failed lookups and
 * conversions clear their exception and return null, false or an empty string.
 */
#include "jni/QRVProxyJniHelper.h"

#include <memory>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyUtf.h"

namespace QRVProxy {

JavaVM* QRVProxyJniHelper::m_psJavaVM = nullptr;
// Holds no valid key until CreateThreadKey has run through pthread_once in getEnv.
pthread_key_t QRVProxyJniHelper::s_threadKey;
jobject QRVProxyJniHelper::cocos2dxActivityObject = nullptr;
// A global reference, set together with loadclassMethod_methodID; getClassID needs both.
jobject QRVProxyJniHelper::classloader = nullptr;
jmethodID QRVProxyJniHelper::loadclassMethod_methodID = nullptr;

namespace {

// Two native threads may attach at the same moment; the key is made once.
pthread_once_t s_threadKeyOnce = PTHREAD_ONCE_INIT;

// The destructor given here runs at thread exit for a thread whose value is not null, and so
// detaches it from the VM.
void CreateThreadKey()
{
    pthread_key_create(&QRVProxyJniHelper::s_threadKey, QRVProxyJniHelper::detach_current_thread);
}

// Lookups fail quietly, and no exception may stay pending for the caller.
bool ClearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

jint AttachCurrentThread(JavaVM* vm, JNIEnv** env)
{
    // The NDK declares the out-parameter as JNIEnv**, the JDK as void**.
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// UTF-16 units of one conversion: on the stack for the usual short texts.
class Utf16Buffer {
public:
    // Up to 256 units use the inline array, 257 or more the heap. m_pHeap must stay declared
    // before m_pUnits, since members are initialized in that order and m_pUnits reads it. The
    // pointer may lead into the object itself, so a buffer must stay where it was built.
    explicit Utf16Buffer(std::size_t capacity)
        : m_pHeap(capacity > kInline ? new char16_t[capacity] : nullptr), m_pUnits(m_pHeap ? m_pHeap.get() : m_inline)
    {
    }
    char16_t* Units() { return m_pUnits; }
    const jchar* Chars() const { return reinterpret_cast<const jchar*>(m_pUnits); }

private:
    static constexpr std::size_t kInline = 256;
    char16_t m_inline[kInline];
    std::unique_ptr<char16_t[]> m_pHeap;
    char16_t* m_pUnits;
};

// A null string from the VM comes with a pending exception, such as OutOfMemoryError, which would
// upset the caller's next JNI call.
jstring StringOrCleared(JNIEnv* env, jstring result)
{
    if (result == nullptr)
        ClearException(env);
    return result;
}

// Plain ASCII, the usual game text and every class name, is the same in
// modified UTF-8: the VM takes those bytes with no UTF-16 made here. A class
// name goes to ClassLoader.loadClass as its binary name, dots for slashes.
jstring NewClassName(JNIEnv* env, std::string_view className)
{
    char ascii[256];
    // The strict comparison leaves room for the terminator: at most 255 characters fit in the 256
    // bytes.
    if (className.size() < sizeof(ascii) && CopyPlainAsciiClassName(className, ascii))
        return StringOrCleared(env, env->NewStringUTF(ascii));
    // One unit per byte is enough, as UTF-8 never needs more units than bytes: three bytes make
    // one unit, four bytes make two.
    Utf16Buffer buffer(className.size());
    const std::size_t count = BinaryClassNameToUtf16(className, buffer.Units());
    return StringOrCleared(env, env->NewString(buffer.Chars(), static_cast<jsize>(count)));
}

enum class MethodKind { Static, Instance };

// Takes over classID, a local reference. On failure it is deleted here and methodinfo stays
// untouched; on success it passes to methodinfo, and whoever asked for the lookup must delete it.
bool FillMethodInfo(JniMethodInfo_& methodinfo, JNIEnv* env, jclass classID, MethodKind kind, const char* methodName,
                    const char* paramCode)
{
    jmethodID methodID = kind == MethodKind::Static ? env->GetStaticMethodID(classID, methodName, paramCode)
                                                    : env->GetMethodID(classID, methodName, paramCode);
    if (methodID == nullptr) {
        ClearException(env);
        env->DeleteLocalRef(classID);
        return false;
    }
    methodinfo.env = env;
    methodinfo.classID = classID;
    methodinfo.methodID = methodID;
    return true;
}

JavaLookupRecorder s_lookupRecorder = nullptr;

const char* const kActivityClass = "org/cocos2dx/lib/Cocos2dxActivity";
const char* const kLoaderClass = "java/lang/ClassLoader";
const char* const kRegistration = "Cocos2dxActivity.nativeSetCocos2dxActivityObjectToQRVProxyJniHelper(activity)";
// clang-format off
const JavaMethodContract kGetClassLoader = {"getClassLoader", "()Ljava/lang/ClassLoader;", JavaMemberKind::Instance,
    kRegistration, {}, false, "return the loader of the app's classes"};
const JavaMethodContract kLoadClass = {"loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
    JavaMemberKind::Instance, kRegistration, {"a binary class name"}};
// clang-format on

bool LookUpThroughLoader(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                         const char* paramCode, MethodKind kind)
{
    // Comes before the environment is fetched, so a lookup is recorded even when no VM or loader
    // is there to answer it.
    RecordJavaLookup(className, methodName, paramCode, kind == MethodKind::Static);
    JNIEnv* env = nullptr;
    if (!QRVProxyJniHelper::getEnv(&env))
        return false;
    jclass classID = QRVProxyJniHelper::getClassID(className, env);
    if (classID == nullptr)
        return false;
    return FillMethodInfo(methodinfo, env, classID, kind, methodName, paramCode);
}

}  // namespace

void SetJavaLookupRecorder(JavaLookupRecorder recorder)
{
    s_lookupRecorder = recorder;
}

void RecordJavaLookup(const char* className, const char* method, const char* signature, bool isStatic)
{
    if (s_lookupRecorder != nullptr)
        s_lookupRecorder(className, method, signature, isStatic);
}

void QRVProxyJniHelper::setJavaVM(JavaVM* vm)
{
    m_psJavaVM = vm;
}

JavaVM* QRVProxyJniHelper::getJavaVM()
{
    return m_psJavaVM;
}

// Attaches the calling thread if the VM does not know it yet. A thread that was already attached
// leaves at JNI_OK without touching the key, so one attached elsewhere is not detached by this
// class.
bool QRVProxyJniHelper::getEnv(JNIEnv** env)
{
    if (m_psJavaVM == nullptr)
        return false;
    jint status = m_psJavaVM->GetEnv(reinterpret_cast<void**>(env), JNI_VERSION_1_4);
    if (status == JNI_OK)
        return true;
    if (status != JNI_EDETACHED)
        return false;

    pthread_once(&s_threadKeyOnce, CreateThreadKey);
    if (AttachCurrentThread(m_psJavaVM, env) < 0)
        return false;
    // Any non-null value makes the key's destructor run at thread exit.
    if (pthread_getspecific(s_threadKey) == nullptr)
        pthread_setspecific(s_threadKey, *env);
    return true;
}

// The result is a local reference that the caller must delete. A null env is allowed and is
// fetched here.
jclass QRVProxyJniHelper::getClassID(const char* className, JNIEnv* env)
{
    // The app's own loader is used because FindClass on a thread attached from native code sees
    // only the system's classes.
    if (loadclassMethod_methodID == nullptr || classloader == nullptr || className == nullptr)
        return nullptr;
    if (env == nullptr && !getEnv(&env))
        return nullptr;

    jstring jName = NewClassName(env, className);
    if (jName == nullptr)
        return nullptr;
    jobject loaded = env->CallObjectMethod(classloader, loadclassMethod_methodID, jName);
    env->DeleteLocalRef(jName);
    if (ClearException(env) || loaded == nullptr) {
        if (loaded != nullptr)
            env->DeleteLocalRef(loaded);
        return nullptr;
    }
    return static_cast<jclass>(loaded);
}

bool QRVProxyJniHelper::getStaticMethodInfo(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                                            const char* paramCode)
{
    return LookUpThroughLoader(methodinfo, className, methodName, paramCode, MethodKind::Static);
}

bool QRVProxyJniHelper::getMethodInfo(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                                      const char* paramCode)
{
    return LookUpThroughLoader(methodinfo, className, methodName, paramCode, MethodKind::Instance);
}

bool QRVProxyJniHelper::getMethodInfo_Default(JniMethodInfo_& methodinfo, const char* className, const char* methodName,
                                              const char* paramCode)
{
    RecordJavaLookup(className, methodName, paramCode, false);
    JNIEnv* env = nullptr;
    if (!getEnv(&env))
        return false;
    // FindClass needs no stored loader, so this works before setClassLoaderFrom has finished.
    jclass classID = env->FindClass(className);
    if (classID == nullptr) {
        ClearException(env);
        return false;
    }
    return FillMethodInfo(methodinfo, env, classID, MethodKind::Instance, methodName, paramCode);
}

// False only when there is a VM but no loader yet. With no VM at all it returns true and logs
// nothing.
bool QRVProxyJniHelper::CanReachJava()
{
    if (m_psJavaVM == nullptr || classloader != nullptr)
        return true;
    AndroidLog("The activity has not registered: no Java class can be reached; register it in onCreate with "
               "nativeSetCocos2dxActivityObjectToQRVProxyJniHelper");
    return false;
}

std::string QRVProxyJniHelper::jstring2string(jstring str)
{
    if (str == nullptr)
        return "";
    JNIEnv* env = nullptr;
    if (!getEnv(&env))
        return "";
    // The UTF-16 units, not GetStringUTFChars: its modified UTF-8 is no
    // standard UTF-8 for supplementary characters and U+0000.
    const jsize length = env->GetStringLength(str);
    Utf16Buffer buffer(static_cast<std::size_t>(length));
    // Copies into the buffer, so there are no pinned characters to release on any path. The length
    // is in UTF-16 units, not characters: a supplementary character counts as two.
    env->GetStringRegion(str, 0, length, reinterpret_cast<jchar*>(buffer.Units()));
    if (ClearException(env))
        return "";
    std::string result;
    AppendUtf16AsUtf8(buffer.Units(), static_cast<std::size_t>(length), result);
    return result;
}

jstring QRVProxyJniHelper::cstring2jstring(JNIEnv* env, const char* text, std::size_t size)
{
    // NewStringUTF takes no size and reads up to a zero byte, so on this path text must be
    // terminated at text[size].
    if (IsPlainAscii({text, size}))
        return StringOrCleared(env, env->NewStringUTF(text));
    // The byte count is an upper bound for the units: "é" has two bytes and becomes one unit.
    Utf16Buffer buffer(size);
    const std::size_t count = Utf8ToUtf16({text, size}, buffer.Units());
    return StringOrCleared(env, env->NewString(buffer.Chars(), static_cast<jsize>(count)));
}

// Uses up cocos2dxActivityObject, which must be a global reference: once getClassLoader has been
// called, the reference is deleted whatever the outcome. The new loader is stored only after every
// step has worked, so a failed registration leaves an earlier loader in use.
bool QRVProxyJniHelper::setClassLoaderFrom()
{
    if (cocos2dxActivityObject == nullptr)
        return false;
    JniMethodInfo_ getLoader;
    if (!getMethodInfo_Default(getLoader, kActivityClass, kGetClassLoader.method.c_str(),
                               kGetClassLoader.signature.c_str()))
        return false;
    JNIEnv* env = getLoader.env;
    jobject loader = env->CallObjectMethod(cocos2dxActivityObject, getLoader.methodID);
    if (ClearException(env) && loader != nullptr) {
        env->DeleteLocalRef(loader);
        loader = nullptr;
    }
    env->DeleteLocalRef(getLoader.classID);
    // The activity is needed only for its loader.
    env->DeleteGlobalRef(cocos2dxActivityObject);
    cocos2dxActivityObject = nullptr;
    if (loader == nullptr)
        return false;

    JniMethodInfo_ loadClass;
    if (!getMethodInfo_Default(loadClass, kLoaderClass, kLoadClass.method.c_str(), kLoadClass.signature.c_str())) {
        env->DeleteLocalRef(loader);
        return false;
    }
    // The method ID outlives this reference, since java.lang.ClassLoader is never unloaded.
    env->DeleteLocalRef(loadClass.classID);
    // A local reference is valid only on this thread and until the native call returns, too short
    // for a loader kept in a static field.
    jobject pinned = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    if (pinned == nullptr)
        return false;
    // A later registration (a new activity) replaces the loader it pinned before.
    if (classloader != nullptr)
        env->DeleteGlobalRef(classloader);
    classloader = pinned;
    loadclassMethod_methodID = loadClass.methodID;
    return true;
}

// Built from the same constants that setClassLoaderFrom looks up, so the listed contract cannot
// drift from the calls made.
JavaContract QRVProxyJniHelper::JavaCalls()
{
    return {{kActivityClass, kGetClassLoader}, {kLoaderClass, kLoadClass}};
}

// The VM detaches the calling thread, so the key's value is not needed. This must run on the
// thread that is ending, as a key destructor does.
void QRVProxyJniHelper::detach_current_thread(void*)
{
    m_psJavaVM->DetachCurrentThread();
}

}  // namespace QRVProxy
