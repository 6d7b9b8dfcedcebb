// The app's half of the contract: every Java method the library reaches by
// name, as data kept next to the code that makes the call. A lookup recorder
// lets a test hold the calls the code really looks up against these rows.
#ifndef QRVPROXY_JNI_QRVPROXYJAVACONTRACT_H
#define QRVPROXY_JNI_QRVPROXYJAVACONTRACT_H

#include <string>
#include <utility>
#include <vector>

namespace QRVProxy {

// A field is set by name; its "signature" is its type.
enum class JavaMemberKind { Static, Instance, Constructor, Field };

// One method of a class the call site knows.
struct JavaMethodContract {
    JavaMethodContract(std::string methodName, std::string methodSignature, JavaMemberKind memberKind,
                       std::string triggeredBy, std::vector<std::string> argMeanings = {}, bool isTolerated = false,
                       std::string expectedAnswer = std::string(), std::string flowWithoutIt = std::string())
        : method(std::move(methodName)),
          signature(std::move(methodSignature)),
          kind(memberKind),
          trigger(std::move(triggeredBy)),
          args(std::move(argMeanings)),
          tolerated(isTolerated),
          answer(std::move(expectedAnswer)),
          withoutIt(std::move(flowWithoutIt))
    {
    }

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

inline void AddJavaCall(JavaContract& contract, const std::string& className, const JavaMethodContract& method)
{
    contract.push_back({className, method});
}

// Every method lookup by name passes through here, static or instance
// (constructors are "<init>"); a test may watch them.
using JavaLookupRecorder = void (*)(const char* className, const char* method, const char* signature,
                                    bool isStatic);
void SetJavaLookupRecorder(JavaLookupRecorder recorder);
void RecordJavaLookup(const char* className, const char* method, const char* signature, bool isStatic);

}  // namespace QRVProxy

#endif
