#include "jni/QRVProxyJniCall.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniDiagnostics.h"
#include "jni/QRVProxyJniHelper.h"
#include "jni/QRVProxyJniRef.h"

namespace QRVProxy {

namespace JniCallDetail {

namespace {

constexpr std::size_t kMaxArgs = JavaArgList::kCapacity;

constexpr std::string_view kStringDescriptor = "Ljava/lang/String;";

// Length of the one field descriptor that starts rest; 0 if malformed.
std::size_t DescriptorLength(std::string_view rest)
{
    // Counts the array brackets first: "[[I" has two and gives length 3, while "[" alone has no
    // element type and gives 0.
    std::size_t dims = 0;
    while (dims < rest.size() && rest[dims] == '[') ++dims;
    if (dims == rest.size())
        return 0;
    switch (rest[dims]) {
        case 'Z':
        case 'B':
        case 'C':
        case 'S':
        case 'I':
        case 'J':
        case 'F':
        case 'D':
            return dims + 1;
        case 'L': {
            const std::size_t end = rest.find(';', dims);
            // The name runs up to and including the semicolon. "[Ljava/lang/String;" has it at
            // index 18, so the length is 19.
            return end != std::string_view::npos ? end + 1 : 0;
        }
        default:
            return 0;
    }
}

// Length of the descriptor that starts rest when it fits an argument of
// type; 0 if it does not.
std::size_t MatchingLength(std::string_view rest, JavaArg::Type type)
{
    if (rest.empty())
        return 0;
    switch (type) {
        case JavaArg::Type::String:
        // A null text still needs a String parameter in the signature; another class doesn't fit
        // it.
        case JavaArg::Type::NullString:
            return rest.substr(0, kStringDescriptor.size()) == kStringDescriptor ? kStringDescriptor.size() : 0;
        case JavaArg::Type::Int:
            return rest[0] == 'I' ? 1 : 0;
        case JavaArg::Type::Float:
            return rest[0] == 'F' ? 1 : 0;
        case JavaArg::Type::Bool:
            return rest[0] == 'Z' ? 1 : 0;
        case JavaArg::Type::Object:
            // Any class or array fits here, because the argument doesn't say which class its
            // object has.
            return rest[0] == 'L' || rest[0] == '[' ? DescriptorLength(rest) : 0;
    }
    return 0;
}

std::string_view ResultDescriptor(Result result)
{
    switch (result) {
        case Result::Void:
            return "V";
        case Result::Bool:
            return "Z";
        case Result::Int:
            return "I";
        case Result::String:
            return kStringDescriptor;
    }
    return "";
}

// Takes one descriptor off the front for each argument. For "(Ljava/lang/String;I)V" with a string
// and an int, 18 characters go, then 1, which leaves ")V" to compare with the result. With the
// string alone, "I)V" would be left and the match fails, so too few arguments are noticed as well.
bool SignatureMatches(const char* signature, const JavaArg* args, std::size_t count, Result result)
{
    if (signature == nullptr || signature[0] != '(')
        return false;
    // Measured once, so that each descriptor compares as a whole.
    std::string_view rest(signature + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t length = MatchingLength(rest, args[i].type);
        if (length == 0)
            return false;
        rest.remove_prefix(length);
    }
    return !rest.empty() && rest[0] == ')' && rest.substr(1) == ResultDescriptor(result);
}

// How many of the arguments are Java strings to make.
std::size_t TextCount(const JavaArg* args, std::size_t count)
{
    // Null strings aren't counted, since they need no Java object.
    std::size_t texts = 0;
    for (std::size_t i = 0; i < count; ++i) texts += args[i].type == JavaArg::Type::String ? 1 : 0;
    return texts;
}

// The Java strings made for one call, freed when it ends. Several are made
// in a frame of their own, which frees them all in one step where deleting
// each would cross into the VM each time.
class CallTexts {
public:
    CallTexts(JNIEnv* env, std::size_t texts) : m_pEnv(env), m_bFramed(texts >= 2)
    {
        if (m_bFramed && env->PushLocalFrame(FrameCapacity(texts)) != JNI_OK) {
            env->ExceptionClear();
            m_bReady = false;
        }
    }
    ~CallTexts()
    {
        if (!m_bFramed)
            for (std::size_t i = 0; i < m_count; ++i) m_pEnv->DeleteLocalRef(m_texts[i]);
        else if (m_bReady)
            m_pEnv->PopLocalFrame(nullptr);
    }
    CallTexts(const CallTexts&) = delete;
    CallTexts& operator=(const CallTexts&) = delete;

    // False when the VM could not open the frame; no text can be made then.
    bool Ready() const { return m_bReady; }

    // Null when the string could not be made.
    jstring Add(std::string_view text)
    {
        jstring made = QRVProxyJniHelper::cstring2jstring(m_pEnv, text.data(), text.size());
        // Can't overrun m_texts, because Call refuses more than kMaxArgs arguments before it makes
        // a CallTexts.
        if (made != nullptr)
            m_texts[m_count++] = made;
        return made;
    }

private:
    // The texts, the result and what reporting a thrown exception holds at once.
    static jint FrameCapacity(std::size_t texts) { return static_cast<jint>(texts) + 8; }

    // One text is deleted by itself; more go in one frame, freed together.
    // (Not a std::optional frame: GCC 12 on 32-bit ARM warns wrongly there.)
    JNIEnv* m_pEnv;
    bool m_bFramed;
    bool m_bReady = true;
    jstring m_texts[kMaxArgs];
    std::size_t m_count = 0;
};

bool Fits(const CallSite& site, const JavaArg* args, std::size_t count, Result result)
{
    if (count <= kMaxArgs && SignatureMatches(site.signature, args, count, result))
        return true;
    AndroidLog((std::string("Java signature does not fit the arguments: ") + site.className + "." + site.methodName +
                " " + (site.signature != nullptr ? site.signature : ""))
                   .c_str());
    return false;
}

// Makes the Java strings, calls, clears a thrown exception and deletes the
// references it made; the class and method are the caller's.
void CallFound(JNIEnv* env, jclass cls, jmethodID method, const CallSite& site, const JavaArg* args, std::size_t count,
               Result result, Outcome& outcome)
{
    const bool isStatic = site.object == nullptr;
    jvalue values[kMaxArgs + 1];
    CallTexts texts(env, TextCount(args, count));
    if (!texts.Ready())
        return;
    for (std::size_t i = 0; i < count; ++i) {
        switch (args[i].type) {
            case JavaArg::Type::String:
                values[i].l = texts.Add(args[i].text);
                if (values[i].l == nullptr)
                    return;
                break;
            case JavaArg::Type::NullString:
                values[i].l = nullptr;
                break;
            default:
                values[i] = args[i].value;
                break;
        }
    }

    switch (result) {
        case Result::Void:
            if (isStatic)
                env->CallStaticVoidMethodA(cls, method, values);
            else
                env->CallVoidMethodA(site.object, method, values);
            break;
        case Result::Bool:
            outcome.value.z = isStatic ? env->CallStaticBooleanMethodA(cls, method, values)
                                       : env->CallBooleanMethodA(site.object, method, values);
            break;
        case Result::Int:
            outcome.value.i = isStatic ? env->CallStaticIntMethodA(cls, method, values)
                                       : env->CallIntMethodA(site.object, method, values);
            break;
        case Result::String: {
            ScopedLocalRef<jobject> text(env, isStatic ? env->CallStaticObjectMethodA(cls, method, values)
                                                       : env->CallObjectMethodA(site.object, method, values));
            if (!ClearJavaException(env, site.className, site.methodName))
                outcome.text = QRVProxyJniHelper::jstring2string(static_cast<jstring>(text.get()));
            return;
        }
    }
    ClearJavaException(env, site.className, site.methodName);
}

}  // namespace

void Call(const CallSite& site, const JavaArg* args, std::size_t count, Result result, Outcome& outcome)
{
    if (site.className == nullptr || site.methodName == nullptr || !Fits(site, args, count, result))
        return;
    JNIEnv* env = nullptr;
    if (!QRVProxyJniHelper::getEnv(&env))
        return;
    ScopedLocalRef<jclass> cls;
    jmethodID method =
        LookUpJavaMember(env, {site.className, site.methodName, site.signature, site.object == nullptr}, cls);
    if (method == nullptr)
        return;
    outcome.found = true;
    CallFound(env, cls.get(), method, site, args, count, result, outcome);
}

void CallFoundStatic(JNIEnv* env, jclass cls, jmethodID method, const CallSite& site, const JavaArg* args,
                     std::size_t count)
{
    Outcome outcome;
    if (Fits(site, args, count, Result::Void))
        CallFound(env, cls, method, site, args, count, Result::Void, outcome);
}

}  // namespace JniCallDetail

void CallStaticJavaList(const char* className, const char* methodName, const char* signature, const JavaArgList& args)
{
    JniCallDetail::Outcome outcome;
    // Size() also counts arguments that found no slot, so a list of 33 is refused and not sent
    // with its last argument missing.
    JniCallDetail::Call({className, methodName, signature, nullptr}, args.Data(), args.Size(),
                        JniCallDetail::Result::Void, outcome);
}

ScopedGlobalRef NewPinnedJavaObject(const char* className)
{
    JNIEnv* env = nullptr;
    if (className == nullptr || !QRVProxyJniHelper::getEnv(&env))
        return {};
    ScopedLocalRef<jclass> cls;
    jmethodID constructor = LookUpJavaMember(env, {className, "<init>", "()V", false}, cls);
    if (constructor == nullptr)
        return {};
    // A frame of its own: a VM may keep a reference to the half-made object
    // when the constructor throws.
    ScopedLocalFrame frame(env, 8);
    if (!frame)
        return {};
    jobject local = env->NewObject(cls.get(), constructor);
    ClearJavaException(env, className, "<init>");
    return ScopedGlobalRef(local != nullptr ? env->NewGlobalRef(local) : nullptr);
}

ScopedGlobalRef PinStaticJavaObject(const char* className, const char* getterName)
{
    JNIEnv* env = nullptr;
    if (className == nullptr || getterName == nullptr || !QRVProxyJniHelper::getEnv(&env))
        return {};
    ScopedLocalRef<jclass> cls;
    jmethodID getter = LookUpJavaMember(env, {className, getterName, "()Ljava/lang/Object;", true}, cls);
    if (getter == nullptr)
        return {};
    ScopedLocalRef<jobject> local(env, env->CallStaticObjectMethod(cls.get(), getter));
    ClearJavaException(env, className, getterName);
    return ScopedGlobalRef(local ? env->NewGlobalRef(local.get()) : nullptr);
}

namespace {

bool HasMember(bool isStatic, const char* className, const char* methodName, const char* signature)
{
    JniMethodInfo_ info;
    const bool found = isStatic ? QRVProxyJniHelper::getStaticMethodInfo(info, className, methodName, signature)
                                : QRVProxyJniHelper::getMethodInfo(info, className, methodName, signature);
    // A successful probe leaves a local class reference in info. Deleting it here keeps repeated
    // probes from filling the reference table.
    if (found)
        info.env->DeleteLocalRef(info.classID);
    return found;
}

}  // namespace

bool HasStaticJavaMethod(const char* className, const char* methodName, const char* signature)
{
    return HasMember(true, className, methodName, signature);
}

bool HasJavaMethod(const char* className, const char* methodName, const char* signature)
{
    return HasMember(false, className, methodName, signature);
}

bool HasJavaConstructor(const char* className)
{
    // JNI treats a constructor as an instance method named "<init>" with a void result, hence the
    // false. One that takes arguments doesn't count.
    return HasMember(false, className, "<init>", "()V");
}

JavaStaticMethod::JavaStaticMethod(const char* className, const char* methodName, const char* signature)
    : m_site{className, methodName, signature, nullptr}
{
    if (className != nullptr && methodName != nullptr && QRVProxyJniHelper::getEnv(&m_pEnv))
        m_method = LookUpJavaMember(m_pEnv, {className, methodName, signature, true}, m_class);
}

void JavaStaticMethod::CallList(const JavaArgList& args) const
{
    if (m_method != nullptr)
        JniCallDetail::CallFoundStatic(m_pEnv, m_class.get(), m_method, m_site, args.Data(), args.Size());
}

}  // namespace QRVProxy
