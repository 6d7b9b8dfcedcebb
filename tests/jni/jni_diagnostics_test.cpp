// What the library tells the app's developer when a Java call cannot happen:
// one error line per cause, each once, never with an argument value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniDiagnostics.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::CallStaticJava;
using QRVProxy::CallStaticJavaList;
using QRVProxy::JavaArg;
using QRVProxy::JavaArgList;
using QRVProxy::JavaCallChannel;
using QRVProxy::NewPinnedJavaObject;
using qrvtest::DiagnosticTexts;
using qrvtest::Jvm;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Has near matches for what the tests ask: Pay takes a text alone or with a long, IsLogin is an
// instance method, and the constructor needs an int.
const char* const kMisfit = "qrvtest/fixture/Misfit";
const char* const kFaulty = "qrvtest/fixture/Faulty";

class JniDiagnostics : public testing::Test {
protected:
    void SetUp() override { m_pEnv = Jvm::Env(); }
    void TearDown() override
    {
        // Debug mode outlasts the test that turns it on. Without this reset, later tests would
        // find exception messages in their diagnostic lines.
        QRVProxy::SetJavaDiagnosticsDebugMode(false);
        qrvtest::ExpectNoPendingException(m_pEnv);
    }

    JNIEnv* m_pEnv = nullptr;
};

TEST_F(JniDiagnostics, AMissingClassIsNamedOnceWithTheChannelAndLikelyCause)
{
    const std::string channel = "zol_android_test";
    // The channel name is put in front of diagnostic lines while this object lives, so it has to
    // stay in scope for the calls below.
    const JavaCallChannel scope(channel);
    CallStaticJava("qrvtest/gone/Mediator", "SendLoginMessageToHandler", "()V");
    // The same call again adds no line: the cause has been reported already.
    CallStaticJava("qrvtest/gone/Mediator", "SendLoginMessageToHandler", "()V");
    EXPECT_THAT(DiagnosticTexts(),
                ElementsAre("channel zol_android_test: Java class qrvtest/gone/Mediator not found for static "
                            "qrvtest/gone/Mediator.SendLoginMessageToHandler ()V; the app lacks it, or its shrinker "
                            "removed or renamed it (keep the class)"));
    EXPECT_THAT(qrvtest::LogTexts(), IsEmpty());
}

TEST_F(JniDiagnostics, AMethodWithAnotherSignatureNamesTheOnesTheClassHas)
{
    const std::string channel = "zol_android_test";
    const JavaCallChannel scope(channel);
    CallStaticJava(kMisfit, "Pay", "(Ljava/lang/String;I)V", "order-1", 6);
    // Other argument values do not make a new cause, so this call is not reported a second time.
    CallStaticJava(kMisfit, "Pay", "(Ljava/lang/String;I)V", "order-2", 7);
    // Stops here on a wrong count, because the next statement reads element 0.
    ASSERT_EQ(DiagnosticTexts().size(), 1u);
    const std::string line = DiagnosticTexts()[0];
    EXPECT_THAT(line, testing::StartsWith("channel zol_android_test: Java method static qrvtest/fixture/Misfit.Pay "
                                          "(Ljava/lang/String;I)V not found; the class has Pay "));
    // The two overloads are looked for separately, so the order in which the line lists them does
    // not matter. J is the JNI code for long, where the call asked for I.
    EXPECT_THAT(line, testing::HasSubstr("static (Ljava/lang/String;J)V"));
    EXPECT_THAT(line, testing::HasSubstr("static (Ljava/lang/String;)V"));
    // The hint about static and instance methods belongs to a difference in kind. Here both sides
    // are static and just the parameters differ.
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("the library calls it as")));
    // The common start of "order-1" and "order-2" covers the values of both calls.
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("order-")));
}

// Three failed lookups on one class give three lines, since each has its own cause: the method is
// of the other kind, the constructor takes an int, or the name does not exist at all.
TEST_F(JniDiagnostics, AnInstanceMethodLookedUpAsStaticAndAMissingConstructorAreNamed)
{
    CallStaticJava<bool>(kMisfit, "IsLogin", "()Z");
    EXPECT_EQ(NewPinnedJavaObject(kMisfit).get(), nullptr);
    CallStaticJava(kMisfit, "Vanished", "()V");
    EXPECT_THAT(DiagnosticTexts(),
                ElementsAre(testing::HasSubstr("static qrvtest/fixture/Misfit.IsLogin ()Z not found; the class has "
                                               "IsLogin instance ()Z; the library calls it as a static method, the "
                                               "class's is an instance method"),
                            testing::HasSubstr("Misfit.<init> ()V not found; the class has <init> (I)V"),
                            testing::HasSubstr("Misfit.Vanished ()V not found; the class has no method of that "
                                               "name (removed or renamed by the shrinker?)")));
}

TEST_F(JniDiagnostics, TheTablePathReportsTheSameWay)
{
    // The text and the int fit the signature used below, so the missing class is the one reason
    // for the call to fail.
    JavaArgList args;
    args.Add(JavaArg::Text("order-3"));
    args.Add(JavaArg::Int(6));
    CallStaticJavaList("qrvtest/gone/TableMediator", "SendPayForProductMessageToHandler", "(Ljava/lang/String;I)V",
                       args);
    EXPECT_THAT(DiagnosticTexts(), ElementsAre(testing::HasSubstr("Java class qrvtest/gone/TableMediator not found")));
}

TEST_F(JniDiagnostics, AnExceptionNamesItsTypeOnceAndItsMessageOnlyInDebugMode)
{
    const std::string word = "pw-5e1f";
    qrvtest::RegisterSecret(word);
    CallStaticJava(kFaulty, "Reject", "(Ljava/lang/String;)V", word);
    // The same method throwing the same type again adds no second line, so two calls to Reject
    // leave one entry.
    CallStaticJava(kFaulty, "Reject", "(Ljava/lang/String;)V", word);
    // Switched on through the public utility class, which shows that its setting reaches the Java
    // diagnostics.
    QRVProxy::QRVProxyUtil::SetDebugMode(true);
    // Explain is another method and so gets a line of its own. With debug mode on, the message
    // "explained" follows the exception type, and the result is still empty.
    EXPECT_EQ(CallStaticJava<std::string>(kFaulty, "Explain", "()Ljava/lang/String;"), "");
    EXPECT_THAT(DiagnosticTexts(),
                ElementsAre("Java exception in qrvtest/fixture/Faulty.Reject: java.lang.IllegalArgumentException",
                            "Java exception in qrvtest/fixture/Faulty.Explain: "
                            "java.lang.UnsupportedOperationException: explained"));
}

}  // namespace
