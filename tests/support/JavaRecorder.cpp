/*
 * Recorded calls and programmed answers live in the Java class qrvtest.Recorder; nothing is kept
 * on the C++ side. A RecorderMethod opens each crossing by finding the class and the method, and
 * its destructor checks for a pending exception and drops the class reference. The setters all go
 * through CallSetter, while Calls copies Java's nested string array into JavaCall values, which
 * CallsTo filters.
 */
#include "support/JavaRecorder.h"

#include <gtest/gtest.h>

namespace qrvtest {
namespace {

// A static method of qrvtest.Recorder, reached through the system class
// loader so that the recorder works before and after the library's set-up.
struct RecorderMethod {
    // Members are initialised in the order they are declared, so env and cls are ready when id is
    // looked up. Jvm::Env starts the JVM if this is its first use.
    RecorderMethod(const char* name, const char* signature)
        : env(Jvm::Env()), cls(Jvm::FindClass("qrvtest/Recorder")), id(env->GetStaticMethodID(cls, name, signature))
    {
        EXPECT_NE(id, nullptr) << name;
    }
    ~RecorderMethod()
    {
        ExpectNoPendingException(env);
        env->DeleteLocalRef(cls);
    }

    JNIEnv* env;
    jclass cls;
    jmethodID id;
};

// A null reference and the Java text "null" give the same result. Any other value must be a Java
// string, as the cast is not checked.
std::string ToString(JNIEnv* env, jobject value)
{
    if (value == nullptr)
        return "null";
    return Jvm::Text(env, static_cast<jstring>(value));
}

// Calls a setter as (String cls, String method, value).
template <typename Value>
void CallSetter(const char* name, const char* signature, const std::string& cls, const std::string& method, Value value)
{
    RecorderMethod setter(name, signature);
    jstring jCls = setter.env->NewStringUTF(cls.c_str());
    jstring jMethod = setter.env->NewStringUTF(method.c_str());
    // The value goes through a variadic call, so its type must match the last parameter in the
    // signature: a jstring for String, jint for I, jboolean for Z.
    setter.env->CallStaticVoidMethod(setter.cls, setter.id, jCls, jMethod, value);
    ExpectNoPendingException(setter.env);
    setter.env->DeleteLocalRef(jMethod);
    setter.env->DeleteLocalRef(jCls);
}

}  // namespace

bool operator==(const JavaCall& a, const JavaCall& b)
{
    return a.cls == b.cls && a.method == b.method && a.args == b.args;
}

// Prints a call such as A.f("1", "true") in the message of a failed comparison.
void PrintTo(const JavaCall& call, std::ostream* os)
{
    *os << call.cls << "." << call.method << "(";
    for (size_t i = 0; i < call.args.size(); ++i) *os << (i > 0 ? ", " : "") << '"' << call.args[i] << '"';
    *os << ")";
}

std::vector<JavaCall> JavaRecorder::Calls()
{
    RecorderMethod calls("calls", "()[[Ljava/lang/String;");
    JNIEnv* env = calls.env;
    auto all = static_cast<jobjectArray>(env->CallStaticObjectMethod(calls.cls, calls.id));
    ExpectNoPendingException(env);
    std::vector<JavaCall> result;
    if (all == nullptr)
        return result;
    for (jsize i = 0; i < env->GetArrayLength(all); ++i) {
        auto entry = static_cast<jobjectArray>(env->GetObjectArrayElement(all, i));
        std::vector<std::string> fields;
        for (jsize j = 0; j < env->GetArrayLength(entry); ++j) {
            jobject field = env->GetObjectArrayElement(entry, j);
            fields.push_back(ToString(env, field));
            // Released inside the loop so that the number of live local references does not grow
            // with the number of recorded calls.
            env->DeleteLocalRef(field);
        }
        env->DeleteLocalRef(entry);
        // An entry {"A", "f", "1", "true"} becomes class A, method f and arguments {"1", "true"}.
        // Each entry must hold at least the class and the method.
        result.push_back({fields[0], fields[1], std::vector<std::string>(fields.begin() + 2, fields.end())});
    }
    env->DeleteLocalRef(all);
    return result;
}

std::vector<JavaCall> JavaRecorder::CallsTo(const std::string& cls, const std::string& method)
{
    std::vector<JavaCall> matching;
    for (auto& call : Calls())
        if (call.cls == cls && call.method == method)
            matching.push_back(call);
    return matching;
}

void JavaRecorder::Clear()
{
    RecorderMethod clear("clear", "()V");
    // The exception check is left to the destructor of clear.
    clear.env->CallStaticVoidMethod(clear.cls, clear.id);
}

void JavaRecorder::SetReturn(const std::string& cls, const std::string& method, const std::string& value)
{
    JNIEnv* env = Jvm::Env();
    jstring jValue = env->NewStringUTF(value.c_str());
    CallSetter("setReturnString", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", cls, method, jValue);
    env->DeleteLocalRef(jValue);
}

// Without this overload a string literal would select the bool one, because pointer to bool is a
// built-in conversion and is preferred to constructing a std::string.
void JavaRecorder::SetReturn(const std::string& cls, const std::string& method, const char* value)
{
    SetReturn(cls, method, std::string(value));
}

void JavaRecorder::SetReturn(const std::string& cls, const std::string& method, int value)
{
    CallSetter("setReturnInt", "(Ljava/lang/String;Ljava/lang/String;I)V", cls, method, static_cast<jint>(value));
}

void JavaRecorder::SetReturn(const std::string& cls, const std::string& method, bool value)
{
    CallSetter("setReturnBoolean", "(Ljava/lang/String;Ljava/lang/String;Z)V", cls, method,
               static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
}

void JavaRecorder::SetThrows(const std::string& cls, const std::string& method, bool throws)
{
    CallSetter("setThrows", "(Ljava/lang/String;Ljava/lang/String;Z)V", cls, method,
               static_cast<jboolean>(throws ? JNI_TRUE : JNI_FALSE));
}

}  // namespace qrvtest
