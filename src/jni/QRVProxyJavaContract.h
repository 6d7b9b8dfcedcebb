// The app's half of the contract: every Java method the library reaches by
// name, as data kept next to the code that makes the call. A lookup recorder
// lets a test hold the calls the code really looks up against these rows.
#ifndef QRVPROXY_JNI_QRVPROXYJAVACONTRACT_H
#define QRVPROXY_JNI_QRVPROXYJAVACONTRACT_H

#include <initializer_list>
#include <string>
#include <vector>

namespace QRVProxy {

// A field is set by name; its "signature" is its type.
enum class JavaMemberKind { Static, Instance, Constructor, Field };

// One method of a class the call site knows. Rows are mostly written as
// literals: the constructor for them is out of line and takes pointers, so a
// row costs a call and not the construction of its texts at every site.
struct JavaMethodContract {
    JavaMethodContract(const char* methodName, const char* methodSignature, JavaMemberKind memberKind,
                       const char* triggeredBy, std::initializer_list<const char*> argMeanings = {},
                       bool isTolerated = false, const char* expectedAnswer = "", const char* flowWithoutIt = "");
    JavaMethodContract(std::string methodName, std::string methodSignature, JavaMemberKind memberKind,
                       std::string triggeredBy, std::vector<std::string> argMeanings = {},
                       bool isTolerated = false, std::string expectedAnswer = std::string(),
                       std::string flowWithoutIt = std::string());

    std::string method;
    std::string signature;
    JavaMemberKind kind;
    std::string trigger;            // the game event or facade call that leads to the call
    std::vector<std::string> args;  // what each argument carries, in order
    bool tolerated;                 // the library checks for it and does without
    std::string answer;             // what the Java side is expected to do in reply
    std::string withoutIt;          // for a tolerated member: what stops working when it is missing
};

// Every "IsLogin" the library asks before a login: answered false, the game
// server is never asked to verify the player.
constexpr const char* kWithoutIsLogin =
    "\"login.do\" is never sent: every \"event_login\" starts the vendor SDK's login again";

struct JavaCallContract {
    std::string className;  // slash form
    JavaMethodContract method;
};

// The calls behind one channel id, in the order the library tends to make them.
using JavaContract = std::vector<JavaCallContract>;

void AddJavaCall(JavaContract& contract, const std::string& className, const JavaMethodContract& method);

// Every method lookup by name passes through here, static or instance
// (constructors are "<init>"); a test may watch them.
using JavaLookupRecorder = void (*)(const char* className, const char* method, const char* signature,
                                    bool isStatic);
void SetJavaLookupRecorder(JavaLookupRecorder recorder);
void RecordJavaLookup(const char* className, const char* method, const char* signature, bool isStatic);

}  // namespace QRVProxy

#endif
