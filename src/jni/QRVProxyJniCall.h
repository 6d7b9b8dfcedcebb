// The one way the library calls Java. It looks the method up, turns the C++
// arguments into JNI values, makes the call, clears a thrown exception (an
// error line with class, method and exception type, once each) and deletes
// every local reference it made. A missing class or method skips the call
// and gives false, 0 or ""; one error line tells the app's developer why.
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
#include <forward_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "jni/QRVProxyJniRef.h"

namespace QRVProxy {

// An argument whose type may be decided at run time. A text argument
// refers to the caller's bytes, which outlive the call; nothing is copied.
struct JavaArg {
    enum class Type { String, NullString, Int, Float, Bool, Object };

    static JavaArg Text(const std::string& text) { return {Type::String, text, {}}; }
    static JavaArg Text(const char* text) { return {Type::String, text, {}}; }
    static JavaArg NullText() { return {Type::NullString, {}, {}}; }
    static JavaArg Int(int number) { return {Type::Int, {}, Value(number)}; }
    static JavaArg Float(float real) { return {Type::Float, {}, Value(real)}; }
    static JavaArg Bool(bool flag) { return {Type::Bool, {}, Value(flag)}; }
    static JavaArg Object(jobject object) { return {Type::Object, {}, Value(object)}; }

    Type type;
    std::string_view text;  // a zero byte follows it, as only the two makers above ensure
    jvalue value;           // all but the texts

private:
    static jvalue Value(int number)
    {
        jvalue v{};
        v.i = number;
        return v;
    }
    static jvalue Value(float real)
    {
        jvalue v{};
        v.f = real;
        return v;
    }
    static jvalue Value(bool flag)
    {
        jvalue v{};
        v.z = flag ? JNI_TRUE : JNI_FALSE;
        return v;
    }
    static jvalue Value(jobject object)
    {
        jvalue v{};
        v.l = object;
        return v;
    }
};

// The arguments of a table-driven call, held in place: a call allocates
// nothing unless it makes texts of its own. Texts the caller made for the
// call are handed over and live as long as the list; the others are
// referred to.
class JavaArgList {
public:
    // More than the longest row of any channel table.
    static constexpr std::size_t kCapacity = 32;

    JavaArgList() = default;
    JavaArgList(JavaArgList&&) = default;  // the owned texts' nodes move, their bytes stay
    JavaArgList(const JavaArgList&) = delete;
    JavaArgList& operator=(const JavaArgList&) = delete;

    // Past the capacity, only the count grows: the call refuses the list.
    void Add(const JavaArg& arg)
    {
        // Member by member: a whole copy of a just-built argument reads
        // wider than it was written and stalls the store forwarding.
        if (m_count < kCapacity) {
            JavaArg& slot = m_slots.args[m_count];
            slot.type = arg.type;
            slot.text = arg.text;
            slot.value = arg.value;
        }
        ++m_count;
    }
    void AddOwnedText(std::string text)
    {
        m_texts.push_front(std::move(text));
        Add(JavaArg::Text(m_texts.front()));
    }
    const JavaArg* Data() const { return m_slots.args; }
    std::size_t Size() const { return m_count; }

private:
    // Left unset until added: a table call makes its list every time.
    union Slots {
        Slots() {}
        JavaArg args[kCapacity];
    } m_slots;
    std::size_t m_count = 0;
    std::forward_list<std::string> m_texts;  // stable addresses as it grows
};

namespace JniCallDetail {

template <typename T>
struct Unsupported : std::false_type {
};

inline JavaArg ToArg(const std::string& text)
{
    return JavaArg::Text(text);
}
inline JavaArg ToArg(const char* text)
{
    return text != nullptr ? JavaArg::Text(text) : JavaArg::NullText();
}
inline JavaArg ToArg(int number)
{
    return JavaArg::Int(number);
}
inline JavaArg ToArg(float real)
{
    return JavaArg::Float(real);
}
inline JavaArg ToArg(bool flag)
{
    return JavaArg::Bool(flag);
}
inline JavaArg ToArg(jobject object)
{
    return JavaArg::Object(object);
}

template <typename T>
JavaArg Arg(const T& arg)
{
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, int> || std::is_same_v<U, float> ||
                  std::is_same_v<U, bool>)
        return ToArg(arg);
    else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
        return ToArg(static_cast<const char*>(arg));
    else if constexpr (std::is_convertible_v<U, jobject>)
        return ToArg(static_cast<jobject>(arg));
    else
        static_assert(Unsupported<U>::value,
                      "Java arguments are std::string, const char*, int, float, bool or jobject");
}

enum class Result { Void, Bool, Int, String };

template <typename R>
constexpr Result ResultOf()
{
    if constexpr (std::is_void_v<R>)
        return Result::Void;
    else if constexpr (std::is_same_v<R, bool>)
        return Result::Bool;
    else if constexpr (std::is_same_v<R, int>)
        return Result::Int;
    else if constexpr (std::is_same_v<R, std::string>)
        return Result::String;
    else
        static_assert(Unsupported<R>::value, "Java results are void, bool, int or std::string");
}

struct CallSite {
    const char* className;
    const char* methodName;
    const char* signature;
    jobject object;  // null for a static method
};

struct Outcome {
    Outcome() { value.j = 0; }  // the widest member: {} would clear only the first byte

    bool found = false;  // the method was there to call
    jvalue value;
    std::string text;
};

// The one marshalling path: checks the signature against the arguments,
// looks the class and method up afresh, makes the Java strings, calls,
// clears a thrown exception and deletes every local reference it made.
void Call(const CallSite& site, const JavaArg* args, std::size_t count, Result result, Outcome& outcome);

// A void static call of a method the caller has looked up.
void CallFoundStatic(JNIEnv* env, jclass cls, jmethodID method, const CallSite& site, const JavaArg* args,
                     std::size_t count);

template <typename R, typename... Args>
R Invoke(const CallSite& site, bool* found, const Args&... args)
{
    const JavaArg list[] = {Arg(args)..., JavaArg::Int(0)};
    Outcome outcome;
    Call(site, list, sizeof...(Args), ResultOf<R>(), outcome);
    if (found != nullptr)
        *found = outcome.found;
    if constexpr (std::is_same_v<R, bool>)
        return outcome.value.z != JNI_FALSE;
    else if constexpr (std::is_same_v<R, int>)
        return outcome.value.i;
    else if constexpr (std::is_same_v<R, std::string>)
        return std::move(outcome.text);
}

}  // namespace JniCallDetail

template <typename R = void, typename... Args>
R CallStaticJava(const char* className, const char* methodName, const char* signature, const Args&... args)
{
    return JniCallDetail::Invoke<R>({className, methodName, signature, nullptr}, nullptr, args...);
}

// The same, telling through found whether the method was there to call.
template <typename R = void, typename... Args>
R CallStaticJavaIfFound(bool& found, const char* className, const char* methodName, const char* signature,
                        const Args&... args)
{
    return JniCallDetail::Invoke<R>({className, methodName, signature, nullptr}, &found, args...);
}

// An instance method of object, looked up in className.
template <typename R = void, typename... Args>
R CallJava(jobject object, const char* className, const char* methodName, const char* signature, const Args&... args)
{
    if (object == nullptr)
        return R();
    return JniCallDetail::Invoke<R>({className, methodName, signature, object}, nullptr, args...);
}

// CallStaticJava for a void method with arguments from a list.
void CallStaticJavaList(const char* className, const char* methodName, const char* signature, const JavaArgList& args);

// One instance made with the public "()V" constructor, held by a global
// reference that goes with its owner; empty when anything fails.
ScopedGlobalRef NewPinnedJavaObject(const char* className);

// What the static getter "()Ljava/lang/Object;" returns, held the same way.
ScopedGlobalRef PinStaticJavaObject(const char* className, const char* getterName);

// Whether the member is there, for a caller that must know before any other
// step runs. Probes are quiet: a missing member is no fault here.
bool HasStaticJavaMethod(const char* className, const char* methodName, const char* signature);
bool HasJavaMethod(const char* className, const char* methodName, const char* signature);
bool HasJavaConstructor(const char* className);
// A static void method looked up once, for a caller that must know it is
// there before steps that may not run without it, and then calls it: a
// missing class or member is reported once, as a call's lookup would. It
// holds a local reference to the class: it lives on the thread that made
// it, within the library call that made it.
class JavaStaticMethod {
public:
    JavaStaticMethod(const char* className, const char* methodName, const char* signature);

    explicit operator bool() const { return m_method != nullptr; }

    // The call, as CallStaticJava<void> makes it; nothing when not found.
    template <typename... Args>
    void Call(const Args&... args) const
    {
        if (m_method == nullptr)
            return;
        const JavaArg list[] = {JniCallDetail::Arg(args)..., JavaArg::Int(0)};
        JniCallDetail::CallFoundStatic(m_pEnv, m_class.get(), m_method, m_site, list, sizeof...(Args));
    }
    void CallList(const JavaArgList& args) const;

private:
    JniCallDetail::CallSite m_site;
    JNIEnv* m_pEnv = nullptr;
    ScopedLocalRef<jclass> m_class;
    jmethodID m_method = nullptr;
};

}  // namespace QRVProxy

#endif
