// The library's Java contract written out for app developers: Markdown for
// people, JSON for tools, Java mediator skeletons and R8/ProGuard keep rules.
#ifndef QRV_TOOLS_CONTRACT_CONTRACTTEXT_H
#define QRV_TOOLS_CONTRACT_CONTRACTTEXT_H

#include <string>
#include <vector>

#include "jni/QRVProxyJavaContract.h"

namespace qrvcontract {

struct ChannelSection {
    std::string id;
    QRVProxy::JavaContract calls;  // empty: the id's plugin reaches no Java
};

// Everything the tool prints: the calls every app gets, the host's own and
// one section per channel id asked for.
struct ContractDocument {
    QRVProxy::JavaContract app;
    QRVProxy::JavaContract host;
    std::vector<ChannelSection> channels;
};

// A constructor the library checks for and does without still decides the
// class's instance methods: without it none of them is called. Says so in
// the rows that have no word of their own.
void AddConstructorEffects(QRVProxy::JavaContract& calls);

std::string Markdown(const ContractDocument& document);
std::string Json(const ContractDocument& document);

// One compilable Java source per class a channel reaches, slash-form class
// name to source text.
struct JavaSource {
    std::string className;
    std::string text;
};
std::vector<JavaSource> JavaSkeletons(const QRVProxy::JavaContract& calls);

// Mediators that play the vendor SDK for the sandbox: each answers at once
// through example.SimulatedSdk as its contract row says (a login through
// nativeSetPortAndWord, a payment through nativeOnCashFinish, a logout
// through nativeOnUserLogout).
std::vector<JavaSource> JavaSimulations(const QRVProxy::JavaContract& calls);

// One line per member for the conformance check: id, class, member,
// signature, kind, "tolerated" or "needed", and what stops working without
// a tolerated member (often empty), separated by tabs.
std::string CheckList(const ContractDocument& document);

// Keep rules for every class and member the contracts reach by name.
std::string KeepRules(const std::vector<const QRVProxy::JavaContract*>& contracts);

// "int", "java.lang.String" ... for one JNI type descriptor.
std::string JavaTypeName(const std::string& descriptor);
// The argument types and the result type of a method signature.
std::vector<std::string> ArgumentTypes(const std::string& signature);
std::string ResultType(const std::string& signature);

}  // namespace qrvcontract

#endif
