// Java members declared once: the signature made from the C++ type, the
// arguments a call takes, the call itself and the contract row.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "jni/QRVProxyJavaMember.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"

using QRVProxy::JavaArgsFit;
using QRVProxy::JavaInstance;
using QRVProxy::JavaMemberKind;
using QRVProxy::JavaMethodContract;
using QRVProxy::JavaSignatureOf;
using QRVProxy::JavaStatic;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;

namespace {

// Takes both sides as views, so the comparison is by content and can run at compile time. A
// signature that differs from its literal stops the build instead of failing a test at run time.
constexpr bool Same(std::string_view made, std::string_view literal)
{
    return made == literal;
}

// The signatures the library's members have, each against the text it had.
static_assert(Same(JavaSignatureOf<void()>(), "()V"));
static_assert(Same(JavaSignatureOf<bool()>(), "()Z"));
static_assert(Same(JavaSignatureOf<int()>(), "()I"));
static_assert(Same(JavaSignatureOf<std::string()>(), "()Ljava/lang/String;"));
static_assert(Same(JavaSignatureOf<void(bool)>(), "(Z)V"));
static_assert(Same(JavaSignatureOf<void(int, int, int)>(), "(III)V"));
static_assert(Same(JavaSignatureOf<void(std::string, int)>(), "(Ljava/lang/String;I)V"));
static_assert(Same(JavaSignatureOf<void(jobject, int)>(), "(Ljava/lang/Object;I)V"));
static_assert(Same(JavaSignatureOf<void(std::string, std::string, std::string, int, float, float)>(),
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IFF)V"));
static_assert(Same(JavaSignatureOf<void(int, std::string, std::string)>(), "(ILjava/lang/String;Ljava/lang/String;)V"));
static_assert(Same(JavaSignatureOf<std::string(std::string)>(), "(Ljava/lang/String;)Ljava/lang/String;"));

// The template argument is the number of text parameters: 0 gives an empty list and 3 repeats the
// class name three times, with a void result both times.
static_assert(Same(QRVProxy::JavaTextsSignature<0>::kText.chars, "()V"));
static_assert(Same(QRVProxy::JavaTextsSignature<3>::kText.chars,
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"));

// What a call may pass: the declared types, a C string for a text, any
// reference for an object; nothing converted, nothing missing or extra.
using Pay = void(std::string, int, float, bool, jobject);
static_assert(JavaArgsFit<Pay, std::string, int, float, bool, jobject>::value);
static_assert(JavaArgsFit<Pay, const char*, int, float, bool, jstring>::value);
// char[4] is the array type of a three-letter literal such as "abc" with its closing zero, and
// nullptr_t is what a bare nullptr passes for the object.
static_assert(JavaArgsFit<Pay, char[4], int, float, bool, std::nullptr_t>::value);
// C++ would narrow a double to a float by itself; the check compares the types, so the call is
// refused instead.
static_assert(!JavaArgsFit<Pay, std::string, int, double, bool, jobject>::value);
static_assert(!JavaArgsFit<Pay, std::string, float, float, bool, jobject>::value);
static_assert(!JavaArgsFit<Pay, std::string, int, float, int, jobject>::value);
static_assert(!JavaArgsFit<Pay, int, int, float, bool, jobject>::value);
static_assert(!JavaArgsFit<Pay, std::string, int, float, bool>::value);
static_assert(!JavaArgsFit<Pay, std::string, int, float, bool, jobject, int>::value);
// An object parameter takes references, and a std::string is not one, even though a text parameter
// accepts it.
static_assert(!JavaArgsFit<void(jobject), std::string>::value);

const char* const kSample = "qrvtest/fixture/SampleMediator";

// The values stand in the order method, trigger, argument texts, tolerated, answer, and what
// happens without the method. The contract test below reads them back field by field.
constexpr JavaStatic<void(std::string)> kFinish{"FinishTransaction", "\"event_finish\"",   {"the order"}, true,
                                                "finish it",         "nothing is finished"};
constexpr JavaStatic<bool()> kIsLogin{"IsLogin", "asked"};
// One argument text for three parameters is accepted, and the contract then lists just that one.
constexpr JavaStatic<void(std::string, std::string, std::string)> kMissing{"NotThere", "never", {"the first"}};
constexpr JavaInstance<void(std::string, std::string, int)> kInit{"Init", "\"event_init\""};

class JavaMemberDeclaration : public testing::Test {
protected:
    // Most JNI functions must not be called while an exception is pending, so one left behind
    // would disturb whatever runs next on this thread.
    void TearDown() override { qrvtest::ExpectNoPendingException(qrvtest::Jvm::Env()); }
};

// Covers both ways to ask for a member. IfFound tries the call and reports whether the method was
// there, while IsThere just looks and leaves no entry in the recorder.
TEST_F(JavaMemberDeclaration, CallsWithTheDerivedSignature)
{
    kFinish(kSample, std::string("order-7"));
    kFinish(kSample, "literal");
    JavaRecorder::SetReturn(kSample, "IsLogin", true);
    EXPECT_TRUE(kIsLogin(kSample));

    // Starts as true, so the false checked below can only have been written by IfFound.
    bool found = true;
    kMissing.IfFound(found, kSample, "a", "b", "c");
    EXPECT_FALSE(found);
    EXPECT_TRUE(kFinish.IsThere(kSample));
    EXPECT_FALSE(kMissing.IsThere(kSample));

    // The lists are compared whole and in order, so an extra entry from IfFound or IsThere would
    // fail here as well as a missing call.
    const std::vector<JavaCall> expected = {
        {kSample, "FinishTransaction", {"order-7"}},
        {kSample, "FinishTransaction", {"literal"}},
        {kSample, "IsLogin", {}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
}

TEST_F(JavaMemberDeclaration, TheContractRowComesFromTheDeclaration)
{
    const JavaMethodContract finish = kFinish.Contract();
    EXPECT_EQ(finish.method, "FinishTransaction");
    EXPECT_EQ(finish.signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(finish.kind, JavaMemberKind::Static);
    EXPECT_EQ(finish.trigger, "\"event_finish\"");
    EXPECT_EQ(finish.args, std::vector<std::string>{"the order"});
    EXPECT_TRUE(finish.tolerated);
    EXPECT_EQ(finish.answer, "finish it");
    EXPECT_EQ(finish.withoutIt, "nothing is finished");

    // Texts left out stay out; composed texts stand in for the declared ones.
    EXPECT_EQ(kMissing.Contract().args, std::vector<std::string>{"the first"});
    // The outer parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(kMissing.Contract({"x", "y", "z"}).args, (std::vector<std::string>{"x", "y", "z"}));

    const JavaMethodContract init = kInit.Contract();
    EXPECT_EQ(init.kind, JavaMemberKind::Instance);
    EXPECT_EQ(init.signature, "(Ljava/lang/String;Ljava/lang/String;I)V");
    // kInit is declared with a method and a trigger alone, so its argument texts stay empty and it
    // is not tolerated by default.
    EXPECT_TRUE(init.args.empty());
    EXPECT_FALSE(init.tolerated);
}

}  // namespace
