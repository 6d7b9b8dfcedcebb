#include "jni/QRVProxyJavaContract.h"

#include <utility>

#include "jni/QRVProxyJavaMember.h"

namespace QRVProxy {

JavaMethodContract::JavaMethodContract(const char* methodName, const char* methodSignature, JavaMemberKind memberKind,
                                       const char* triggeredBy, std::initializer_list<const char*> argMeanings,
                                       bool isTolerated, const char* expectedAnswer, const char* flowWithoutIt)
    : method(methodName),
      signature(methodSignature),
      kind(memberKind),
      trigger(triggeredBy),
      args(argMeanings.begin(), argMeanings.end()),
      tolerated(isTolerated),
      answer(expectedAnswer),
      withoutIt(flowWithoutIt)
{
}

JavaMethodContract::JavaMethodContract(std::string methodName, std::string methodSignature, JavaMemberKind memberKind,
                                       std::string triggeredBy, std::vector<std::string> argMeanings,
                                       bool isTolerated, std::string expectedAnswer, std::string flowWithoutIt)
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

void AddJavaCall(JavaContract& contract, const std::string& className, const JavaMethodContract& method)
{
    contract.push_back({className, method});
}

JavaMethodContract JavaContractOf(const JavaMemberRow& row, std::vector<std::string> args)
{
    return {row.name, row.signature, row.kind, row.trigger, std::move(args), row.tolerated, row.answer, row.withoutIt};
}

JavaMethodContract JavaContractOf(const JavaMemberRow& row)
{
    std::vector<std::string> args;
    for (std::size_t i = 0; i < row.argCount; ++i)
        if (row.args[i] != nullptr)
            args.emplace_back(row.args[i]);
    return JavaContractOf(row, std::move(args));
}

void AddJavaCall(JavaContract& contract, const std::string& className, const JavaMemberRow& row)
{
    AddJavaCall(contract, className, JavaContractOf(row));
}

void AddJavaCalls(JavaContract& contract, const std::string& className, std::initializer_list<JavaMemberRow> rows)
{
    for (const JavaMemberRow& row : rows) AddJavaCall(contract, className, row);
}

}  // namespace QRVProxy
