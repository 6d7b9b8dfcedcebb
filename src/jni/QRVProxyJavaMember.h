// One Java member, declared once: its name, its C++ type, whether it is
// static, and what the app's developer reads about it. The JNI signature is
// made from the C++ type at compile time, the call takes only arguments of
// the declared types, and the contract row is made from the same object.
//
//   constexpr JavaStatic<void(std::string, int)> kPay{"Pay", "\"event_pay\"", {"the serial", "the quantity"}};
//   kPay(kMediator, serial, quantity);         // "(Ljava/lang/String;I)V"
//   AddJavaCalls(contract, kMediator, {kPay.Row()});
//
// Types: void, bool (Z), int (I), float (F), std::string (Ljava/lang/String;),
// jobject (Ljava/lang/Object;). A text parameter also takes a const char*.
// The class is named at each call: lookups stay per call.
#ifndef QRVPROXY_JNI_QRVPROXYJAVAMEMBER_H
#define QRVPROXY_JNI_QRVPROXYJAVAMEMBER_H

#include <jni.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace JavaMemberDetail {

// A text of N characters and its zero, built at compile time.
template <std::size_t N>
struct FixedText {
    char chars[N + 1];
};

template <std::size_t N>
constexpr FixedText<N - 1> Literal(const char (&text)[N])
{
    FixedText<N - 1> made{};
    for (std::size_t i = 0; i < N; ++i) made.chars[i] = text[i];
    return made;
}

template <std::size_t A, std::size_t B>
constexpr FixedText<A + B> operator+(const FixedText<A>& first, const FixedText<B>& second)
{
    FixedText<A + B> made{};
    for (std::size_t i = 0; i < A; ++i) made.chars[i] = first.chars[i];
    for (std::size_t i = 0; i <= B; ++i) made.chars[A + i] = second.chars[i];
    return made;
}

template <typename T>
struct Unsupported : std::false_type {
};

template <typename T>
constexpr auto Descriptor()
{
    if constexpr (std::is_void_v<T>)
        return Literal("V");
    else if constexpr (std::is_same_v<T, bool>)
        return Literal("Z");
    else if constexpr (std::is_same_v<T, int>)
        return Literal("I");
    else if constexpr (std::is_same_v<T, float>)
        return Literal("F");
    else if constexpr (std::is_same_v<T, std::string>)
        return Literal("Ljava/lang/String;");
    else if constexpr (std::is_same_v<T, jobject>)
        return Literal("Ljava/lang/Object;");
    else
        static_assert(Unsupported<T>::value, "Java member types are void, bool, int, float, std::string or jobject");
}

template <typename R, typename... Params>
constexpr auto Signature()
{
    return (Literal("(") + ... + Descriptor<Params>()) + Literal(")") + Descriptor<R>();
}

// Whether an argument of type Arg may stand for a parameter of type Param:
// the same type, but a text also as a C string and an object as any
// reference or null.
template <typename Param, typename Arg>
constexpr bool Fits()
{
    using A = std::decay_t<Arg>;
    if constexpr (std::is_same_v<Param, std::string>)
        return std::is_same_v<A, std::string> || std::is_same_v<A, const char*> || std::is_same_v<A, char*>;
    else if constexpr (std::is_same_v<Param, jobject>)
        return std::is_convertible_v<A, jobject>;
    else
        return std::is_same_v<A, Param>;
}

}  // namespace JavaMemberDetail

// The signature of a member of C++ type Fn, as JNI spells it.
template <typename Fn>
struct JavaSignature;

template <typename R, typename... Params>
struct JavaSignature<R(Params...)> {
    static constexpr auto kText = JavaMemberDetail::Signature<R, Params...>();
};

template <typename Fn>
constexpr const char* JavaSignatureOf()
{
    return JavaSignature<Fn>::kText.chars;
}

// The signature of a void member of Count texts, for a table whose rows
// pass texts alone.
template <std::size_t Count>
struct JavaTextsSignature {
    template <std::size_t>
    static constexpr auto Text()
    {
        return JavaMemberDetail::Literal("Ljava/lang/String;");
    }
    template <std::size_t... Index>
    static constexpr auto Make(std::index_sequence<Index...>)
    {
        return (JavaMemberDetail::Literal("(") + ... + Text<Index>()) + JavaMemberDetail::Literal(")V");
    }
    static constexpr auto kText = Make(std::make_index_sequence<Count>());
};

// Whether a call of a member of type Fn may pass arguments of types Args.
template <typename Fn, typename... Args>
struct JavaArgsFit : std::false_type {
};

template <typename R, typename... Params, typename... Args>
struct JavaArgsFit<R(Params...), Args...> {
    static constexpr bool Check()
    {
        if constexpr (sizeof...(Params) != sizeof...(Args))
            return false;
        else
            return (JavaMemberDetail::Fits<Params, Args>() && ...);
    }
    static constexpr bool value = Check();
};

// A member's contract row as the declaration holds it: texts it points to,
// made into a JavaMethodContract only when a contract is asked for.
struct JavaMemberRow {
    const char* name;
    const char* signature;
    JavaMemberKind kind;
    const char* trigger;
    const char* const* args;  // argCount of them, null ones left out
    std::size_t argCount;
    bool tolerated;
    const char* answer;
    const char* withoutIt;
};

// Out of line, so that a row costs a call and not the making of its texts at every site.
JavaMethodContract JavaContractOf(const JavaMemberRow& row);
JavaMethodContract JavaContractOf(const JavaMemberRow& row, std::vector<std::string> args);
void AddJavaCall(JavaContract& contract, const std::string& className, const JavaMemberRow& row);
// The rows of one class, in the order given.
void AddJavaCalls(JavaContract& contract, const std::string& className, std::initializer_list<JavaMemberRow> rows);

// What the app's developer reads about a member: the call that leads to it,
// what each argument carries, whether the library does without it, the
// answer expected and, when tolerated, what stops working without it.
template <std::size_t Arity>
struct JavaMemberText {
    const char* trigger;
    std::array<const char*, Arity> args{};  // fewer given: the rest left out
    bool tolerated = false;
    const char* answer = "";
    const char* withoutIt = "";
};

template <typename Fn, JavaMemberKind Kind>
class JavaMemberOf;

template <typename R, typename... Params, JavaMemberKind Kind>
class JavaMemberOf<R(Params...), Kind> {
public:
    using Text = JavaMemberText<sizeof...(Params)>;
    // What each argument carries, for people.
    using ArgTexts = std::array<const char*, sizeof...(Params)>;

    constexpr JavaMemberOf(const char* name, const char* trigger, ArgTexts args = {}, bool tolerated = false,
                           const char* answer = "", const char* withoutIt = "")
        : m_szName(name), m_text{trigger, args, tolerated, answer, withoutIt}
    {
    }

    constexpr const char* Name() const { return m_szName; }
    static constexpr const char* Signature() { return JavaSignatureOf<R(Params...)>(); }

    // The contract row, pointing into this declaration.
    constexpr JavaMemberRow Row() const
    {
        return {m_szName,           Signature(),      Kind,          m_text.trigger,  m_text.args.data(),
                m_text.args.size(), m_text.tolerated, m_text.answer, m_text.withoutIt};
    }
    JavaMethodContract Contract() const { return JavaContractOf(Row()); }
    // args say what the arguments carry in place of the declared texts, for
    // a member whose texts are composed.
    JavaMethodContract Contract(std::vector<std::string> args) const { return JavaContractOf(Row(), std::move(args)); }

    // A static member's call on className.
    template <typename... Args>
    R operator()(const char* className, const Args&... args) const
    {
        static_assert(Kind == JavaMemberKind::Static, "an instance member is called on an object");
        CheckArgs<Args...>();
        return CallStaticJava<R>(className, m_szName, Signature(), args...);
    }

    // The same, telling through found whether the method was there to call.
    template <typename... Args>
    R IfFound(bool& found, const char* className, const Args&... args) const
    {
        static_assert(Kind == JavaMemberKind::Static, "an instance member is called on an object");
        CheckArgs<Args...>();
        return CallStaticJavaIfFound<R>(found, className, m_szName, Signature(), args...);
    }

    // An instance member's call on object, looked up in className.
    template <typename... Args>
    R On(jobject object, const char* className, const Args&... args) const
    {
        static_assert(Kind == JavaMemberKind::Instance, "a static member is called on its class");
        CheckArgs<Args...>();
        return CallJava<R>(object, className, m_szName, Signature(), args...);
    }

    // A call through a method this member's lookup found before.
    template <typename... Args>
    void OnFound(const JavaStaticMethod& method, const Args&... args) const
    {
        static_assert(Kind == JavaMemberKind::Static && std::is_void_v<R>, "a found method is static and void");
        CheckArgs<Args...>();
        method.Call(args...);
    }

    // Whether the member is there, quietly; for a caller that logs first.
    bool IsThere(const char* className) const
    {
        if constexpr (Kind == JavaMemberKind::Static)
            return HasStaticJavaMethod(className, m_szName, Signature());
        else
            return HasJavaMethod(className, m_szName, Signature());
    }

    // What a static getter of the one mediator object returns, held by a
    // global reference that goes with its owner; empty when anything fails.
    ScopedGlobalRef Pin(const char* className) const
    {
        static_assert(Kind == JavaMemberKind::Static && std::is_same_v<R(Params...), jobject()>,
                      "only a static object getter pins");
        return PinStaticJavaObject(className, m_szName);
    }

    // The static method looked up once, for a caller that must know it is
    // there before the steps that cannot run without it.
    JavaStaticMethod Find(const char* className) const
    {
        static_assert(Kind == JavaMemberKind::Static, "only a static member is found ahead");
        return JavaStaticMethod(className, m_szName, Signature());
    }

private:
    template <typename... Args>
    static constexpr void CheckArgs()
    {
        static_assert(JavaArgsFit<R(Params...), Args...>::value,
                      "the arguments do not fit the member's declared C++ type");
    }

    const char* m_szName;
    Text m_text;
};

template <typename Fn>
using JavaStatic = JavaMemberOf<Fn, JavaMemberKind::Static>;
template <typename Fn>
using JavaInstance = JavaMemberOf<Fn, JavaMemberKind::Instance>;

// The public "()V" constructor of a mediator the library pins.
class JavaConstructor {
public:
    constexpr JavaConstructor(const char* trigger, bool tolerated = false, const char* answer = "")
        : m_szTrigger(trigger), m_bTolerated(tolerated), m_szAnswer(answer)
    {
    }

    constexpr JavaMemberRow Row() const
    {
        return {"<init>", "()V", JavaMemberKind::Constructor, m_szTrigger, nullptr, 0, m_bTolerated, m_szAnswer, ""};
    }
    bool IsThere(const char* className) const { return HasJavaConstructor(className); }
    ScopedGlobalRef Pin(const char* className) const { return NewPinnedJavaObject(className); }

private:
    const char* m_szTrigger;
    bool m_bTolerated;
    const char* m_szAnswer;
};

// The constructor most plugins pin, tolerated: without it the plugin keeps no object.
constexpr JavaConstructor kPinnedMediator{"the first Init of the plugin", true};

}  // namespace QRVProxy

#endif
