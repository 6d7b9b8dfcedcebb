#include "jni/QRVProxyJniDiagnostics.h"

#include <atomic>
#include <cstring>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniHelper.h"
#include "plugin/CQRVProxyPluginManager.h"

namespace QRVProxy {

namespace {

// Borrowed, not owned: it points at the string given to the innermost live JavaCallChannel on this
// thread, so that string must outlive the scope. Null outside any scope.
thread_local const std::string* t_pChannel = nullptr;
std::atomic<bool> s_bDebugMode{false};

const char* StaticOrInstance(bool isStatic)
{
    return isStatic ? "static " : "instance ";
}

bool IsConstructor(const char* name)
{
    return std::strcmp(name, "<init>") == 0;
}

std::string Describe(const JavaMember& member)
{
    return std::string(IsConstructor(member.name) ? "" : StaticOrInstance(member.isStatic)) + member.className + "." +
           member.name + " " + (member.signature != nullptr ? member.signature : "");
}

// The channel becomes part of the text that is checked for repeats, so the same missing member is
// reported once for each channel that asks for it.
std::string Prefix()
{
    return "channel " + JavaCallChannelName() + ": ";
}

// True if an exception was pending. Most JNI calls are not allowed while one is, so the code here
// calls this before it goes on to use the environment.
bool Clear(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

// A Java text that Java returned; "" for null.
std::string TextOf(JNIEnv* env, jobject object, jmethodID method)
{
    ScopedLocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(object, method)));
    if (Clear(env))
        return "";
    return QRVProxyJniHelper::jstring2string(text.get());
}

// What Java's reflection needs to write the JNI signatures of a class's members.
struct Reflection {
    // Method IDs stay valid while their class is loaded, and these core classes are never
    // unloaded, so the local class references can go at the end of the constructor. On an early
    // return ready stays false.
    explicit Reflection(JNIEnv* e) : env(e)
    {
        ScopedLocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
        ScopedLocalRef<jclass> methodClass(env, env->FindClass("java/lang/reflect/Method"));
        ScopedLocalRef<jclass> constructorClass(env, env->FindClass("java/lang/reflect/Constructor"));
        if (Clear(env) || !classClass || !methodClass || !constructorClass)
            return;
        classGetName = env->GetMethodID(classClass.get(), "getName", "()Ljava/lang/String;");
        getSuperclass = env->GetMethodID(classClass.get(), "getSuperclass", "()Ljava/lang/Class;");
        getMethods = env->GetMethodID(classClass.get(), "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
        getConstructors =
            env->GetMethodID(classClass.get(), "getDeclaredConstructors", "()[Ljava/lang/reflect/Constructor;");
        methodGetName = env->GetMethodID(methodClass.get(), "getName", "()Ljava/lang/String;");
        methodParameters = env->GetMethodID(methodClass.get(), "getParameterTypes", "()[Ljava/lang/Class;");
        methodReturn = env->GetMethodID(methodClass.get(), "getReturnType", "()Ljava/lang/Class;");
        methodModifiers = env->GetMethodID(methodClass.get(), "getModifiers", "()I");
        constructorParameters = env->GetMethodID(constructorClass.get(), "getParameterTypes", "()[Ljava/lang/Class;");
        // One missing ID is enough to leave ready false; the caller must test it before
        // MembersNamed, which uses the IDs unchecked.
        ready = !Clear(env) && classGetName && getSuperclass && getMethods && getConstructors && methodGetName &&
                methodParameters && methodReturn && methodModifiers && constructorParameters;
    }

    // "int" -> "I", "java.lang.String" -> "Ljava/lang/String;", "[J" stays.
    std::string Descriptor(jobject cls) const
    {
        std::string name = TextOf(env, cls, classGetName);
        static const char* const kPrimitives[][2] = {{"boolean", "Z"}, {"byte", "B"},   {"char", "C"},
                                                     {"short", "S"},   {"int", "I"},    {"long", "J"},
                                                     {"float", "F"},   {"double", "D"}, {"void", "V"}};
        for (const auto& primitive : kPrimitives)
            if (name == primitive[0])
                return primitive[1];
        // Class.getName writes dots where JNI wants slashes. Arrays already come in descriptor
        // form: String[] is "[Ljava.lang.String;" and needs only the slashes, with no further "L"
        // and ";" around it.
        for (char& c : name)
            if (c == '.')
                c = '/';
        return name[0] == '[' ? name : "L" + name + ";";
    }

    // A null result ID marks a constructor, whose JNI return type is V. A method taking an int and
    // a String and returning boolean gives "(ILjava/lang/String;)Z". A failed reflection call
    // gives "".
    std::string Signature(jobject member, jmethodID parameters, jmethodID result) const
    {
        ScopedLocalRef<jobjectArray> types(env, static_cast<jobjectArray>(env->CallObjectMethod(member, parameters)));
        if (Clear(env) || !types)
            return "";
        std::string signature = "(";
        const jsize count = env->GetArrayLength(types.get());
        for (jsize i = 0; i < count; ++i) {
            ScopedLocalRef<jobject> type(env, env->GetObjectArrayElement(types.get(), i));
            signature += Descriptor(type.get());
        }
        signature += ")";
        if (result == nullptr)
            return signature + "V";
        ScopedLocalRef<jobject> type(env, env->CallObjectMethod(member, result));
        if (Clear(env))
            return "";
        return signature + Descriptor(type.get());
    }

    // The members named like the one looked for, in cls and its superclasses;
    // flipped: one has the signature looked for, with the other static-ness.
    std::string MembersNamed(jclass start, const JavaMember& wanted, bool& flipped) const
    {
        std::string found;
        auto add = [&found](const std::string& text) { found += (found.empty() ? "" : ", ") + text; };
        const char* name = wanted.name;
        const bool constructor = IsConstructor(name);
        ScopedLocalRef<jobject> cls(env, env->NewLocalRef(start));
        while (cls) {
            ScopedLocalRef<jobjectArray> members(env, static_cast<jobjectArray>(env->CallObjectMethod(
                                                          cls.get(), constructor ? getConstructors : getMethods)));
            if (Clear(env) || !members)
                break;
            const jsize count = env->GetArrayLength(members.get());
            for (jsize i = 0; i < count; ++i) {
                ScopedLocalRef<jobject> member(env, env->GetObjectArrayElement(members.get(), i));
                if (constructor) {
                    add(Signature(member.get(), constructorParameters, nullptr));
                    continue;
                }
                if (TextOf(env, member.get(), methodGetName) != name)
                    continue;
                const jint modifiers = env->CallIntMethod(member.get(), methodModifiers);
                const bool isStatic = !Clear(env) && (modifiers & 0x8) != 0;
                const std::string signature = Signature(member.get(), methodParameters, methodReturn);
                flipped = flipped ||
                          (isStatic != wanted.isStatic && wanted.signature != nullptr && signature == wanted.signature);
                add(StaticOrInstance(isStatic) + signature);
            }
            if (constructor)
                break;
            cls.reset(env, env->CallObjectMethod(cls.get(), getSuperclass));
            if (Clear(env))
                break;
        }
        return found;
    }

    JNIEnv* env;
    bool ready = false;
    jmethodID classGetName = nullptr;
    jmethodID getSuperclass = nullptr;
    jmethodID getMethods = nullptr;
    jmethodID getConstructors = nullptr;
    jmethodID methodGetName = nullptr;
    jmethodID methodParameters = nullptr;
    jmethodID methodReturn = nullptr;
    jmethodID methodModifiers = nullptr;
    jmethodID constructorParameters = nullptr;
};

}  // namespace

JavaCallChannel::JavaCallChannel(const std::string& channel) : m_pPrevious(t_pChannel)
{
    t_pChannel = &channel;
}

JavaCallChannel::~JavaCallChannel()
{
    // Restores the enclosing scope's channel, so scopes nest; they must end in reverse order on
    // the thread that opened them.
    t_pChannel = m_pPrevious;
}

std::string JavaCallChannelName()
{
    if (t_pChannel != nullptr)
        return *t_pChannel;
    // A report never creates the manager.
    CQRVProxyPluginManager* manager = CQRVProxyPluginManager::ms_pObject;
    const char* account = manager != nullptr ? manager->GetAccPluginName() : nullptr;
    return account != nullptr && *account != '\0' ? account : "(none)";
}

void SetJavaDiagnosticsDebugMode(bool on)
{
    s_bDebugMode = on;
}

void ReportMissingJavaClass(const JavaMember& member)
{
    // With no loader every class lookup fails, so blaming the app's shrinker would mislead.
    if (QRVProxyJniHelper::classloader == nullptr)
        return;
    AndroidLogErrorOnce(Prefix() + "Java class " + member.className + " not found for " + Describe(member) +
                        "; the app lacks it, or its shrinker removed or renamed it (keep the class)");
}

void ReportMissingJavaMember(JNIEnv* env, jclass cls, const JavaMember& member)
{
    const std::string line = Prefix() + "Java method " + Describe(member) + " not found; ";
    if (!FirstTimeSeen(line))
        return;
    Reflection reflection(env);
    bool flipped = false;
    const std::string others = reflection.ready ? reflection.MembersNamed(cls, member, flipped) : std::string();
    if (others.empty())
        AndroidLogError(line + "the class has no method of that name (removed or renamed by the shrinker?)");
    else if (flipped)
        AndroidLogError(line + "the class has " + member.name + " " + others + "; the library calls it as " +
                        (member.isStatic ? "a static method" : "an instance method") + ", the class's is " +
                        (member.isStatic ? "an instance method" : "static"));
    else
        AndroidLogError(line + "the class has " + member.name + " " + others);
}

// Returns null on failure with no exception left pending. If only the method is missing, cls still
// holds the class, so the result tells success, not cls.
jmethodID LookUpJavaMember(JNIEnv* env, const JavaMember& member, ScopedLocalRef<jclass>& cls)
{
    // Recorded before the lookup, so members that turn out to be missing are recorded too.
    RecordJavaLookup(member.className, member.name, member.signature, member.isStatic);
    cls.reset(env, QRVProxyJniHelper::getClassID(member.className, env));
    if (!cls) {
        ReportMissingJavaClass(member);
        return nullptr;
    }
    jmethodID method = member.isStatic ? env->GetStaticMethodID(cls.get(), member.name, member.signature)
                                       : env->GetMethodID(cls.get(), member.name, member.signature);
    if (method == nullptr) {
        // The failed lookup left a NoSuchMethodError pending; it must go before the report makes
        // its reflection calls.
        env->ExceptionClear();
        ReportMissingJavaMember(env, cls.get(), member);
    }
    return method;
}

bool ClearJavaException(JNIEnv* env, const char* className, const char* methodName)
{
    // The check makes no reference, the usual case after a call.
    if (!env->ExceptionCheck())
        return false;
    // Fetched before the clear, after which the VM no longer hands the throwable out.
    ScopedLocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    if (!thrown)
        return false;
    env->ExceptionClear();
    std::string line = std::string("Java exception in ") + className + "." + methodName;
    ScopedLocalRef<jclass> type(env, env->GetObjectClass(thrown.get()));
    // The class of a class object is java.lang.Class, so getName is reached without a lookup by
    // name.
    ScopedLocalRef<jclass> classClass(env, env->GetObjectClass(type.get()));
    jmethodID getName = env->GetMethodID(classClass.get(), "getName", "()Ljava/lang/String;");
    if (!Clear(env) && getName != nullptr)
        line += ": " + TextOf(env, type.get(), getName);
    // Once per method and exception type, as for the other reports; the
    // message, shown in debug mode only, does not make a new line.
    if (!FirstTimeSeen(line))
        return true;
    if (s_bDebugMode) {
        jmethodID getMessage = env->GetMethodID(type.get(), "getMessage", "()Ljava/lang/String;");
        // An exception may override getMessage and throw from it; TextOf clears that and the line
        // just ends without a message.
        if (!Clear(env) && getMessage != nullptr)
            line += ": " + TextOf(env, thrown.get(), getMessage);
    }
    AndroidLogError(line);
    return true;
}

}  // namespace QRVProxy
