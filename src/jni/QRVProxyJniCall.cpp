#include "jni/QRVProxyJniCall.h"

#include <cstring>

#include "core/QRVProxyLog.h"

namespace QRVProxy {

namespace JniCallDetail {

namespace {

// Length of the one field descriptor that starts at text; 0 if malformed.
std::size_t DescriptorLength(const char* text)
{
    std::size_t dims = 0;
    while (text[dims] == '[') ++dims;
    switch (text[dims]) {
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
            const char* end = std::strchr(text + dims, ';');
            return end != nullptr ? static_cast<std::size_t>(end - text) + 1 : 0;
        }
        default:
            return 0;
    }
}

bool ArgMatches(const char* text, std::size_t length, const char* expected)
{
    if (std::strcmp(expected, "L") == 0)
        return text[0] == 'L' || text[0] == '[';
    return std::strlen(expected) == length && std::strncmp(text, expected, length) == 0;
}

bool SignatureMatches(const char* signature, const char* const* argDescriptors, std::size_t argCount,
                      const char* resultDescriptor)
{
    if (signature == nullptr || signature[0] != '(')
        return false;
    const char* cursor = signature + 1;
    for (std::size_t i = 0; i < argCount; ++i) {
        std::size_t length = DescriptorLength(cursor);
        if (length == 0 || !ArgMatches(cursor, length, argDescriptors[i]))
            return false;
        cursor += length;
    }
    return cursor[0] == ')' && std::strcmp(cursor + 1, resultDescriptor) == 0;
}

std::string Describe(const CallSite& site)
{
    return std::string(site.className) + "." + site.methodName;
}

// Never the arguments: they may carry a login word or a token.
void ClearThrown(JNIEnv* env, const CallSite& site)
{
    if (!env->ExceptionCheck())
        return;
    env->ExceptionClear();
    AndroidLog(("Java exception in " + Describe(site)).c_str());
}

}  // namespace

bool LookUp(JniMethodInfo_& info, const CallSite& site, const char* signature, const char* const* argDescriptors,
            std::size_t argCount, const char* resultDescriptor)
{
    if (site.className == nullptr || site.methodName == nullptr)
        return false;
    if (!SignatureMatches(signature, argDescriptors, argCount, resultDescriptor)) {
        AndroidLog(("Java signature does not fit the arguments: " + Describe(site) + " " +
                    (signature != nullptr ? signature : ""))
                       .c_str());
        return false;
    }
    if (site.object == nullptr)
        return QRVProxyJniHelper::getStaticMethodInfo(info, site.className, site.methodName, signature);
    return QRVProxyJniHelper::getMethodInfo(info, site.className, site.methodName, signature);
}

void CallVoid(const JniMethodInfo_& info, const CallSite& site, const jvalue* args)
{
    if (site.object == nullptr)
        info.env->CallStaticVoidMethodA(info.classID, info.methodID, args);
    else
        info.env->CallVoidMethodA(site.object, info.methodID, args);
    ClearThrown(info.env, site);
    info.env->DeleteLocalRef(info.classID);
}

bool CallBool(const JniMethodInfo_& info, const CallSite& site, const jvalue* args)
{
    jboolean result = site.object == nullptr ? info.env->CallStaticBooleanMethodA(info.classID, info.methodID, args)
                                             : info.env->CallBooleanMethodA(site.object, info.methodID, args);
    ClearThrown(info.env, site);
    info.env->DeleteLocalRef(info.classID);
    return result != JNI_FALSE;
}

int CallInt(const JniMethodInfo_& info, const CallSite& site, const jvalue* args)
{
    jint result = site.object == nullptr ? info.env->CallStaticIntMethodA(info.classID, info.methodID, args)
                                         : info.env->CallIntMethodA(site.object, info.methodID, args);
    ClearThrown(info.env, site);
    info.env->DeleteLocalRef(info.classID);
    return result;
}

std::string CallString(const JniMethodInfo_& info, const CallSite& site, const jvalue* args)
{
    jobject result = site.object == nullptr ? info.env->CallStaticObjectMethodA(info.classID, info.methodID, args)
                                            : info.env->CallObjectMethodA(site.object, info.methodID, args);
    ClearThrown(info.env, site);
    info.env->DeleteLocalRef(info.classID);
    std::string text = QRVProxyJniHelper::jstring2string(static_cast<jstring>(result));
    if (result != nullptr)
        info.env->DeleteLocalRef(result);
    return text;
}

}  // namespace JniCallDetail

void CallStaticJavaList(const char* className, const char* methodName, const char* signature,
                        const std::vector<JavaArg>& args)
{
    std::vector<const char*> descriptors;
    for (const JavaArg& arg : args) {
        switch (arg.type) {
            case JavaArg::Type::String: descriptors.push_back("Ljava/lang/String;"); break;
            case JavaArg::Type::Int: descriptors.push_back("I"); break;
            case JavaArg::Type::Float: descriptors.push_back("F"); break;
            case JavaArg::Type::Bool: descriptors.push_back("Z"); break;
        }
    }
    const JniCallDetail::CallSite site{className, methodName, nullptr};
    JniMethodInfo_ info{};
    if (!JniCallDetail::LookUp(info, site, signature, descriptors.data(), descriptors.size(), "V"))
        return;

    JNIEnv* env = info.env;
    std::vector<jvalue> values(args.size() + 1);
    std::vector<jstring> strings;
    bool complete = true;
    for (std::size_t i = 0; i < args.size() && complete; ++i) {
        const JavaArg& arg = args[i];
        switch (arg.type) {
            case JavaArg::Type::String: {
                jstring text = env->NewStringUTF(arg.text.c_str());
                if (text == nullptr) {
                    env->ExceptionClear();
                    complete = false;
                }
                strings.push_back(text);
                values[i].l = text;
                break;
            }
            case JavaArg::Type::Int: values[i].i = arg.number; break;
            case JavaArg::Type::Float: values[i].f = arg.real; break;
            case JavaArg::Type::Bool: values[i].z = arg.flag ? JNI_TRUE : JNI_FALSE; break;
        }
    }
    if (complete)
        JniCallDetail::CallVoid(info, site, values.data());
    else
        env->DeleteLocalRef(info.classID);
    for (jstring text : strings)
        if (text != nullptr)
            env->DeleteLocalRef(text);
}

jobject NewPinnedJavaObject(const char* className)
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getMethodInfo(info, className, "<init>", "()V"))
        return nullptr;
    JNIEnv* env = info.env;
    // A frame of its own: a VM may keep a reference to the half-made object
    // when the constructor throws.
    if (env->PushLocalFrame(4) != JNI_OK) {
        env->ExceptionClear();
        env->DeleteLocalRef(info.classID);
        return nullptr;
    }
    jobject local = env->NewObject(info.classID, info.methodID);
    JniCallDetail::ClearThrown(env, {className, "<init>", nullptr});
    jobject pinned = local != nullptr ? env->NewGlobalRef(local) : nullptr;
    env->PopLocalFrame(nullptr);
    env->DeleteLocalRef(info.classID);
    return pinned;
}

jobject PinStaticJavaObject(const char* className, const char* getterName)
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getStaticMethodInfo(info, className, getterName, "()Ljava/lang/Object;"))
        return nullptr;
    JNIEnv* env = info.env;
    jobject local = env->CallStaticObjectMethod(info.classID, info.methodID);
    JniCallDetail::ClearThrown(env, {className, getterName, nullptr});
    jobject pinned = local != nullptr ? env->NewGlobalRef(local) : nullptr;
    if (local != nullptr)
        env->DeleteLocalRef(local);
    env->DeleteLocalRef(info.classID);
    return pinned;
}

bool HasStaticJavaMethod(const char* className, const char* methodName, const char* signature)
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getStaticMethodInfo(info, className, methodName, signature))
        return false;
    info.env->DeleteLocalRef(info.classID);
    return true;
}

}  // namespace QRVProxy
