// The one way the library calls Java. It looks the method up, turns the C++
// arguments into JNI values, makes the call, clears a thrown exception (one
// log line with class and method) and deletes every local reference it made.
// A missing class or method is normal: the call is skipped quietly and gives
// false, 0 or "".
//
//   CallStaticJava<bool>("sdk/proxy/x/Mediator", "IsLogin", "()Z");
//   CallJava(mediator, "sdk/proxy/x/Mediator", "Pay", "(Ljava/lang/String;I)V", order, 1);
//
// Arguments: std::string, const char* (null gives a null Java string), int,
// float, bool, or a jobject passed through. Results: void, bool, int,
// std::string (a null Java string gives ""). The literal signature is
// checked against the C++ types; a mismatch is logged and the call skipped.
#ifndef QRVPROXY_JNI_QRVPROXYJNICALL_H
#define QRVPROXY_JNI_QRVPROXYJNICALL_H

#include <jni.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "jni/QRVProxyJniHelper.h"

namespace QRVProxy {

namespace JniCallDetail {

template <typename T>
struct Unsupported : std::false_type {
};

// What the signature must declare for an argument of type T; "L" accepts
// any reference type.
template <typename T>
constexpr const char* ArgDescriptor()
{
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
        return "Ljava/lang/String;";
    else if constexpr (std::is_same_v<U, int>)
        return "I";
    else if constexpr (std::is_same_v<U, float>)
        return "F";
    else if constexpr (std::is_same_v<U, bool>)
        return "Z";
    else if constexpr (std::is_convertible_v<U, jobject>)
        return "L";
    else
        static_assert(Unsupported<U>::value,
                      "Java arguments are std::string, const char*, int, float, bool or jobject");
}

template <typename R>
constexpr const char* ResultDescriptor()
{
    if constexpr (std::is_void_v<R>)
        return "V";
    else if constexpr (std::is_same_v<R, bool>)
        return "Z";
    else if constexpr (std::is_same_v<R, int>)
        return "I";
    else if constexpr (std::is_same_v<R, std::string>)
        return "Ljava/lang/String;";
    else
        static_assert(Unsupported<R>::value, "Java results are void, bool, int or std::string");
}

// The JNI values of one call's arguments. The Java strings made here are
// local references that die with the list.
template <std::size_t N>
class JniArgList {
public:
    explicit JniArgList(JNIEnv* env) : m_pEnv(env) {}
    ~JniArgList()
    {
        for (std::size_t i = 0; i < m_nStrings; ++i) m_pEnv->DeleteLocalRef(m_strings[i]);
    }
    JniArgList(const JniArgList&) = delete;
    JniArgList& operator=(const JniArgList&) = delete;

    template <typename T>
    void Add(const T& arg)
    {
        using U = std::decay_t<T>;
        jvalue& value = m_values[m_nCount++];
        if constexpr (std::is_same_v<U, std::string>) {
            value.l = NewString(arg.c_str());
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            const char* text = arg;
            value.l = text != nullptr ? NewString(text) : nullptr;
        } else if constexpr (std::is_same_v<U, int>) {
            value.i = arg;
        } else if constexpr (std::is_same_v<U, float>) {
            value.f = arg;
        } else if constexpr (std::is_same_v<U, bool>) {
            value.z = arg ? JNI_TRUE : JNI_FALSE;
        } else {
            value.l = arg;
        }
    }

    // False when a Java string could not be made; the call is then skipped.
    bool IsComplete() const { return !m_bFailed; }
    const jvalue* Values() const { return m_values; }

private:
    jstring NewString(const char* text)
    {
        jstring str = m_pEnv->NewStringUTF(text);
        if (str == nullptr) {
            m_pEnv->ExceptionClear();
            m_bFailed = true;
            return nullptr;
        }
        m_strings[m_nStrings++] = str;
        return str;
    }

    JNIEnv* m_pEnv;
    jvalue m_values[N + 1] = {};
    jstring m_strings[N + 1] = {};
    std::size_t m_nCount = 0;
    std::size_t m_nStrings = 0;
    bool m_bFailed = false;
};

struct CallSite {
    const char* className;
    const char* methodName;
    jobject object;  // null for a static method
};

// Checks the signature against the C++ types (a mismatch is logged), then
// looks the method up. On success the caller owns info.classID.
bool LookUp(JniMethodInfo_& info, const CallSite& site, const char* signature, const char* const* argDescriptors,
            std::size_t argCount, const char* resultDescriptor);

// Each makes the call, logs and clears a thrown exception and deletes
// info.classID and any returned reference.
void CallVoid(const JniMethodInfo_& info, const CallSite& site, const jvalue* args);
bool CallBool(const JniMethodInfo_& info, const CallSite& site, const jvalue* args);
int CallInt(const JniMethodInfo_& info, const CallSite& site, const jvalue* args);
std::string CallString(const JniMethodInfo_& info, const CallSite& site, const jvalue* args);

template <typename R, typename... Args>
R Invoke(const CallSite& site, const char* signature, bool* found, const Args&... args)
{
    const char* const argDescriptors[] = {ArgDescriptor<Args>()..., nullptr};
    JniMethodInfo_ info{};
    const bool isFound = LookUp(info, site, signature, argDescriptors, sizeof...(Args), ResultDescriptor<R>());
    if (found != nullptr)
        *found = isFound;
    if (!isFound)
        return R();
    JniArgList<sizeof...(Args)> list(info.env);
    (list.Add(args), ...);
    if (!list.IsComplete()) {
        info.env->DeleteLocalRef(info.classID);
        return R();
    }
    if constexpr (std::is_void_v<R>)
        CallVoid(info, site, list.Values());
    else if constexpr (std::is_same_v<R, bool>)
        return CallBool(info, site, list.Values());
    else if constexpr (std::is_same_v<R, int>)
        return CallInt(info, site, list.Values());
    else
        return CallString(info, site, list.Values());
}

}  // namespace JniCallDetail

template <typename R = void, typename... Args>
R CallStaticJava(const char* className, const char* methodName, const char* signature, const Args&... args)
{
    return JniCallDetail::Invoke<R>({className, methodName, nullptr}, signature, nullptr, args...);
}

// The same, telling through found whether the method was there to call.
template <typename R = void, typename... Args>
R CallStaticJavaIfFound(bool& found, const char* className, const char* methodName, const char* signature,
                        const Args&... args)
{
    return JniCallDetail::Invoke<R>({className, methodName, nullptr}, signature, &found, args...);
}

// An instance method of object, looked up in className.
template <typename R = void, typename... Args>
R CallJava(jobject object, const char* className, const char* methodName, const char* signature, const Args&... args)
{
    if (object == nullptr)
        return R();
    return JniCallDetail::Invoke<R>({className, methodName, object}, signature, nullptr, args...);
}

// An argument whose type a table decides at run time.
struct JavaArg {
    enum class Type { String, Int, Float, Bool };

    static JavaArg Text(std::string text) { return {Type::String, std::move(text), 0, 0.0f, false}; }
    static JavaArg Int(int number) { return {Type::Int, std::string(), number, 0.0f, false}; }
    static JavaArg Float(float real) { return {Type::Float, std::string(), 0, real, false}; }
    static JavaArg Bool(bool flag) { return {Type::Bool, std::string(), 0, 0.0f, flag}; }

    Type type;
    std::string text;
    int number;
    float real;
    bool flag;
};

// CallStaticJava for a void method with arguments from a list; the same
// signature check, exception policy and reference handling.
void CallStaticJavaList(const char* className, const char* methodName, const char* signature,
                        const std::vector<JavaArg>& args);

// One instance made with the public "()V" constructor, held by a global
// reference that the library never releases; null when anything fails.
jobject NewPinnedJavaObject(const char* className);

// What the static getter "()Ljava/lang/Object;" returns, held the same way.
jobject PinStaticJavaObject(const char* className, const char* getterName);

// Whether the static method is there, for a caller that must know before
// any other step runs.
bool HasStaticJavaMethod(const char* className, const char* methodName, const char* signature);

}  // namespace QRVProxy

#endif
