#include "jni/QRVProxyJavaContract.h"

#include <utility>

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

}  // namespace QRVProxy
