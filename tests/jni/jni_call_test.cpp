// The generic Java call helper against recording fixture classes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jni/QRVProxyJniCall.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"

using QRVProxy::CallJava;
using QRVProxy::CallStaticJava;
using QRVProxy::CallStaticJavaList;
using QRVProxy::JavaArg;
using QRVProxy::JavaArgList;
using QRVProxy::NewPinnedJavaObject;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::Jvm;
using testing::ElementsAre;

namespace {

const char* const kSample = "qrvtest/fixture/SampleMediator";
const char* const kTexts = "qrvtest/fixture/Texts";
const char* const kFaulty = "qrvtest/fixture/Faulty";

// Gives each test the environment for its own JNI calls and checks afterwards that no exception is
// left pending, also in tests that make Java throw on purpose.
class JniCall : public testing::Test {
protected:
    void SetUp() override { m_pEnv = Jvm::Env(); }
    void TearDown() override { qrvtest::ExpectNoPendingException(m_pEnv); }

    // Fetched again before each test. A JNIEnv belongs to one thread, so it must not be handed to
    // another.
    JNIEnv* m_pEnv = nullptr;
};

// Makes calls with each kind of argument and then compares the whole record. The recorder keeps
// arguments as Java prints them, so true is stored as "true", -3 as "-3" and 6.0f as "6.0".
TEST_F(JniCall, StaticCallsPassEveryArgumentType)
{
    const std::string order = "order-7";
    // The test owns this local reference. Passing it to TakeObject does not give it away, so it is
    // deleted here after the call.
    jstring javaText = m_pEnv->NewStringUTF("passed through");

    CallStaticJava(kSample, "SendLoginMessageToHandler", "()V");
    CallStaticJava(kSample, "SetDebugMode", "(Z)V", true);
    CallStaticJava(kSample, "SetDeviceOrientation", "(I)V", -3);
    CallStaticJava(kSample, "FinishTransaction", "(Ljava/lang/String;)V", order);
    CallStaticJava(kSample, "FinishTransaction", "(Ljava/lang/String;)V", "literal");
    // The cast makes the argument a C string; a bare nullptr would have its own type. The null
    // pointer reaches Java as a null reference, which the recorder shows as "null".
    CallStaticJava(kSample, "FinishTransaction", "(Ljava/lang/String;)V", static_cast<const char*>(nullptr));
    // Mixes std::string, literals, floats and an int in one call, so a value put in the wrong
    // place would show in the recorded order.
    CallStaticJava(kSample, "SendPayForProductMessageToHandler",
                   "(Ljava/lang/String;FFLjava/lang/String;ILjava/lang/String;)V", order, 6.0f, 60.5f, "gem_60", 2,
                   std::string("60 Gems"));
    CallStaticJava(kSample, "TakeObject", "(Ljava/lang/Object;)V", javaText);
    m_pEnv->DeleteLocalRef(javaText);

    const std::vector<JavaCall> expected = {
        {kSample, "SendLoginMessageToHandler", {}},
        {kSample, "SetDebugMode", {"true"}},
        {kSample, "SetDeviceOrientation", {"-3"}},
        {kSample, "FinishTransaction", {"order-7"}},
        {kSample, "FinishTransaction", {"literal"}},
        {kSample, "FinishTransaction", {"null"}},
        {kSample, "SendPayForProductMessageToHandler", {"order-7", "6.0", "60.5", "gem_60", "2", "60 Gems"}},
        {kSample, "TakeObject", {"passed through"}},
    };
    EXPECT_EQ(JavaRecorder::Calls(), expected);
    EXPECT_TRUE(qrvtest::LogTexts().empty());
}

TEST_F(JniCall, StaticCallsReturnWhatJavaReturns)
{
    // No answers are set yet, so the methods give false, 0 and a text that reads as empty. The
    // second round asks the same methods after SetReturn, which shows that the values come from
    // Java and are not the helper's defaults.
    EXPECT_FALSE(CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
    EXPECT_EQ(CallStaticJava<int>(kSample, "GetLevel", "()I"), 0);
    EXPECT_EQ(CallStaticJava<std::string>(kSample, "GetName", "(Ljava/lang/String;)Ljava/lang/String;", "p"), "");

    JavaRecorder::SetReturn(kSample, "IsLogin", true);
    JavaRecorder::SetReturn(kSample, "GetLevel", 42);
    JavaRecorder::SetReturn(kSample, "GetName", "Li Lei");
    EXPECT_TRUE(CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
    EXPECT_EQ(CallStaticJava<int>(kSample, "GetLevel", "()I"), 42);
    EXPECT_EQ(CallStaticJava<std::string>(kSample, "GetName", "(Ljava/lang/String;)Ljava/lang/String;", "p"), "Li Lei");
}

TEST_F(JniCall, StringsRoundTripAndNullReadsAsEmpty)
{
    const char* const echo = "(Ljava/lang/String;)Ljava/lang/String;";
    // A null Java string and an empty one both arrive as "", so a caller cannot tell them apart by
    // the result.
    EXPECT_EQ(CallStaticJava<std::string>(kTexts, "Null", "()Ljava/lang/String;"), "");
    EXPECT_EQ(CallStaticJava<std::string>(kTexts, "Echo", echo, ""), "");
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the letter e is one. Joined, \x9Fe would be read as a single escape.
    EXPECT_EQ(CallStaticJava<std::string>(kTexts, "Echo", echo,
                                          "Gr\xC3\xBC\xC3\x9F"
                                          "e \xE4\xB8\x96"),
              "Gr\xC3\xBC\xC3\x9F"
              "e \xE4\xB8\x96");
    // The text is six bytes of UTF-8, three for each of two characters. Java counts UTF-16 units,
    // so a correct conversion gives 2 and a bytewise one would give 6.
    EXPECT_EQ(CallStaticJava<int>(kTexts, "Length", "(Ljava/lang/String;)I", "\xE4\xB8\x96\xE7\x95\x8C"), 2);
    EXPECT_TRUE(CallStaticJava<bool>(kTexts, "IsNull", "(Ljava/lang/String;)Z", static_cast<const char*>(nullptr)));
    // An empty std::string is still a text: Java gets an empty String, unlike the null pointer in
    // the line before.
    EXPECT_FALSE(CallStaticJava<bool>(kTexts, "IsNull", "(Ljava/lang/String;)Z", std::string()));
}

TEST_F(JniCall, PinnedObjectIsConstructedOnceAndHeldGlobally)
{
    QRVProxy::ScopedGlobalRef pinned = NewPinnedJavaObject(kSample);
    // get() lends the handle and leaves the ownership with pinned, so mediator must not be used
    // after pinned is gone.
    jobject mediator = pinned.get();
    ASSERT_NE(mediator, nullptr);
    // A global reference stays valid across native calls and threads, which a local one does not.
    // Code that keeps the mediator depends on this.
    EXPECT_EQ(m_pEnv->GetObjectRefType(mediator), JNIGlobalRefType);
    jclass cls = Jvm::FindClass(kSample);
    EXPECT_TRUE(m_pEnv->IsInstanceOf(mediator, cls));
    m_pEnv->DeleteLocalRef(cls);
    // The exact match also proves that the constructor ran once and that pinning called nothing
    // else on the object.
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kSample, "<init>", {}}));
}

// Takes construction through its three failures in turn: the class is not found, it has no
// constructor without arguments, and the constructor throws. Each gives a null handle and one
// diagnostic line.
TEST_F(JniCall, PinnedObjectFailuresGiveNull)
{
    EXPECT_EQ(NewPinnedJavaObject("no/such/Mediator").get(), nullptr);
    EXPECT_EQ(NewPinnedJavaObject("qrvtest/fixture/NoDefaultConstructor").get(), nullptr);
    // Checked before the throwing constructor runs, so it covers the two failed lookups: they
    // appear among the diagnostic texts and not among the log texts.
    EXPECT_TRUE(qrvtest::LogTexts().empty());

    EXPECT_EQ(NewPinnedJavaObject(kFaulty).get(), nullptr);
    EXPECT_THAT(qrvtest::DiagnosticTexts(),
                ElementsAre(testing::HasSubstr("Java class no/such/Mediator not found"),
                            testing::HasSubstr("Java method qrvtest/fixture/NoDefaultConstructor.<init> ()V not found"),
                            "Java exception in qrvtest/fixture/Faulty.<init>: java.lang.IllegalStateException"));
}

TEST_F(JniCall, InstanceCallsReachTheObject)
{
    QRVProxy::ScopedGlobalRef pinned = NewPinnedJavaObject(kSample);
    jobject mediator = pinned.get();
    ASSERT_NE(mediator, nullptr);
    // Drops the entry that the constructor left, so the list compared at the end starts with Init.
    JavaRecorder::Clear();
    JavaRecorder::SetReturn(kSample, "GetIsPaying", true);
    JavaRecorder::SetReturn(kSample, "GetCount", 5);
    JavaRecorder::SetReturn(kSample, "GetToken", std::string("tok"));

    CallJava(mediator, kSample, "Init", "(Ljava/lang/String;Ljava/lang/String;I)V", "app", std::string("key"), 1);
    EXPECT_TRUE(CallJava<bool>(mediator, kSample, "GetIsPaying", "()Z"));
    // 0.25 has an exact binary form, so its Java text is "0.25" without rounding digits.
    EXPECT_EQ(CallJava<int>(mediator, kSample, "GetCount", "(F)I", 0.25f), 5);
    EXPECT_EQ(CallJava<std::string>(mediator, kSample, "GetToken", "(Z)Ljava/lang/String;", false), "tok");

    EXPECT_THAT(JavaRecorder::Calls(),
                ElementsAre(JavaCall{kSample, "Init", {"app", "key", "1"}}, JavaCall{kSample, "GetIsPaying", {}},
                            JavaCall{kSample, "GetCount", {"0.25"}}, JavaCall{kSample, "GetToken", {"false"}}));
}

TEST_F(JniCall, InstanceCallWithoutObjectDoesNothing)
{
    // With the answer set to true, the false below shows that the call stopped at the null object
    // and did not reach Java.
    JavaRecorder::SetReturn(kSample, "GetIsPaying", true);
    EXPECT_FALSE(CallJava<bool>(nullptr, kSample, "GetIsPaying", "()Z"));
    CallJava(nullptr, kSample, "Init", "(Ljava/lang/String;Ljava/lang/String;I)V", "a", "b", 1);
    EXPECT_TRUE(JavaRecorder::Calls().empty());
}

// A method is found by class, name, signature and kind together. Each call here misses one of
// these and gets the empty value of its result type: false, 0 or "".
TEST_F(JniCall, MissingClassOrMethodGivesEmptyResultsQuietly)
{
    QRVProxy::ScopedGlobalRef pinned = NewPinnedJavaObject(kSample);
    jobject mediator = pinned.get();
    // Removes the constructor's entry, so the empty list at the end stands for the failed calls
    // alone.
    JavaRecorder::Clear();

    CallStaticJava("no/such/Mediator", "SendLoginMessageToHandler", "()V");
    EXPECT_FALSE(CallStaticJava<bool>("no/such/Mediator", "IsLogin", "()Z"));
    EXPECT_EQ(CallStaticJava<int>(kSample, "NoSuchMethod", "()I"), 0);
    EXPECT_EQ(CallStaticJava<std::string>(kSample, "NoSuchMethod", "()Ljava/lang/String;"), "");
    EXPECT_FALSE(CallStaticJava<bool>(kSample, "GetIsPaying", "()Z"));  // not static
    EXPECT_FALSE(CallJava<bool>(mediator, kSample, "IsLogin", "()Z"));  // not an instance method
    EXPECT_EQ(CallJava<int>(mediator, kSample, "GetCount", "(I)I", 1), 0);

    EXPECT_TRUE(JavaRecorder::Calls().empty());
    EXPECT_TRUE(qrvtest::LogTexts().empty());
}

TEST_F(JniCall, AThrowingMethodLogsOneLineAndTheNextCallWorks)
{
    JavaRecorder::SetReturn(kSample, "IsLogin", true);
    // The answer stays set to true, so the false below comes from the exception and not from a
    // missing answer.
    JavaRecorder::SetThrows(kSample, "IsLogin");
    EXPECT_FALSE(CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
    EXPECT_THAT(
        qrvtest::DiagnosticTexts(),
        ElementsAre("Java exception in qrvtest/fixture/SampleMediator.IsLogin: java.lang.IllegalStateException"));

    JavaRecorder::SetThrows(kSample, "IsLogin", false);
    EXPECT_TRUE(CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
    // A throwing call is recorded too: one that threw and one that returned make 2.
    EXPECT_EQ(JavaRecorder::CallsTo(kSample, "IsLogin").size(), 2u);
}

// Covers bool, int, text and void results, each of which needs its own JNI call. An exception left
// pending after one of them would break the next call, so five lines in order show that it was
// cleared each time.
TEST_F(JniCall, ThrownExceptionsAreClearedForEveryResultType)
{
    QRVProxy::ScopedGlobalRef pinned = NewPinnedJavaObject(kSample);
    jobject mediator = pinned.get();
    // Set after the object is built, so the constructor itself does not throw.
    for (const char* method : {"GetIsPaying", "GetCount", "GetToken", "Init"}) JavaRecorder::SetThrows(kSample, method);

    EXPECT_FALSE(CallJava<bool>(mediator, kSample, "GetIsPaying", "()Z"));
    EXPECT_EQ(CallJava<int>(mediator, kSample, "GetCount", "(F)I", 1.0f), 0);
    EXPECT_EQ(CallJava<std::string>(mediator, kSample, "GetToken", "(Z)Ljava/lang/String;", true), "");
    CallJava(mediator, kSample, "Init", "(Ljava/lang/String;Ljava/lang/String;I)V", "a", "b", 0);
    EXPECT_EQ(CallStaticJava<std::string>(kFaulty, "ThrowString", "()Ljava/lang/String;"), "");

    EXPECT_THAT(
        qrvtest::DiagnosticTexts(),
        ElementsAre("Java exception in qrvtest/fixture/SampleMediator.GetIsPaying: java.lang.IllegalStateException",
                    "Java exception in qrvtest/fixture/SampleMediator.GetCount: java.lang.IllegalStateException",
                    "Java exception in qrvtest/fixture/SampleMediator.GetToken: java.lang.IllegalStateException",
                    "Java exception in qrvtest/fixture/SampleMediator.Init: java.lang.IllegalStateException",
                    "Java exception in qrvtest/fixture/Faulty.ThrowString: java.lang.IllegalStateException"));
}

// The word goes as an argument into a method that throws. The line is matched as a whole, so it
// can hold the class, the method and the exception type but nothing of the word.
TEST_F(JniCall, TheExceptionLogLineNeverCarriesArguments)
{
    const std::string word = "pw-81d3c";
    qrvtest::RegisterSecret(word);
    CallStaticJava(kFaulty, "Throw", "(Ljava/lang/String;)V", word);
    EXPECT_THAT(qrvtest::DiagnosticTexts(),
                ElementsAre("Java exception in qrvtest/fixture/Faulty.Throw: java.lang.IllegalStateException"));
}

// JNI does not check argument types itself, and a call with the wrong ones has undefined behavior.
// The helper therefore compares the signature with the C++ arguments and result first, and on a
// mismatch logs one line and skips the call.
TEST_F(JniCall, ASignatureThatDoesNotFitTheArgumentsSkipsTheCall)
{
    // Pairs a label for failure messages with a call. std::function gives the lambdas one common
    // type, so calls with different template arguments fit in one array.
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The cases go from wrong argument types and counts through wrong result types to signatures
    // that cannot be parsed. bool and int count as different types although C++ converts between
    // them.
    const Case cases[] = {
        {"bool for int", [] { CallStaticJava(kSample, "SetDeviceOrientation", "(I)V", true); }},
        {"int for bool", [] { CallStaticJava(kSample, "SetDebugMode", "(Z)V", 1); }},
        {"text for int", [] { CallStaticJava(kSample, "SetDeviceOrientation", "(I)V", "1"); }},
        {"too few", [] { CallStaticJava(kSample, "SetDeviceOrientation", "(I)V"); }},
        {"too many", [] { CallStaticJava(kSample, "SendLoginMessageToHandler", "()V", 1); }},
        {"float for int",
         [] {
             // Five of the six arguments fit; the fifth is 3.0f where the signature has I.
             CallStaticJava(kSample, "SendPayForProductMessageToHandler",
                            "(Ljava/lang/String;FFLjava/lang/String;ILjava/lang/String;)V", "o", 1.0f, 2.0f, "p", 3.0f,
                            "n");
         }},
        {"bool result of int", [] { CallStaticJava<bool>(kSample, "GetLevel", "()I"); }},
        {"text result of void", [] { CallStaticJava<std::string>(kSample, "SendLoginMessageToHandler", "()V"); }},
        {"void result of bool", [] { CallStaticJava(kSample, "IsLogin", "()Z"); }},
        {"malformed", [] { CallStaticJava(kSample, "SetDeviceOrientation", "I)V", 1); }},
        {"unterminated class", [] { CallStaticJava(kSample, "FinishTransaction", "(Ljava/lang/String)V", "o"); }},
        {"signature ending inside a text", [] { CallStaticJava(kSample, "FinishTransaction", "(Ljava/lang/Str", "o"); }},
        {"no result", [] { CallStaticJava(kSample, "SetDeviceOrientation", "(I)", 1); }},
        {"result with more after it", [] { CallStaticJava(kSample, "SetDeviceOrientation", "(I)VV", 1); }},
        {"a list beyond its capacity",
         [] {
             JavaArgList args;
             std::string signature = "(";
             // The <= makes the loop run once more than the capacity: with room for 2 it would add
             // three texts. The signature grows in step, so the two agree in count and it is the
             // capacity that makes the call fail.
             for (std::size_t i = 0; i <= JavaArgList::kCapacity; ++i) {
                 args.Add(JavaArg::Text("t"));
                 signature += "Ljava/lang/String;";
             }
             // The joined string is a temporary that lives until the end of this statement, so the
             // pointer from c_str() is valid throughout the call.
             CallStaticJavaList(kSample, "Wide", (signature + ")V").c_str(), args);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log before each case, so the count of one below belongs to this case and not
        // to earlier ones.
        qrvtest::ClearLog();
        c.call();
        // Stops the test if the count is wrong, since the next check reads element 0.
        ASSERT_EQ(qrvtest::LogTexts().size(), 1u);
        EXPECT_THAT(qrvtest::LogTexts()[0], testing::StartsWith("Java signature does not fit the arguments: "
                                                                "qrvtest/fixture/SampleMediator."));
    }
    EXPECT_TRUE(JavaRecorder::Calls().empty());
}

TEST_F(JniCall, ClearMediatorsReachesEveryRegisteredMediator)
{
    // The returned owner is a temporary that ends with this statement, so the test holds no handle
    // of its own when clearMediators runs.
    ASSERT_NE(NewPinnedJavaObject(kSample).get(), nullptr);
    JavaRecorder::Clear();

    CallStaticJava("base/proxy/utils/QRVProxyUtils", "clearMediators", "()V");

    // Asks for at least one call and not for an exact number, so the check does not depend on how
    // many mediators are registered.
    EXPECT_FALSE(JavaRecorder::CallsTo(kSample, "clear").empty());
    EXPECT_TRUE(qrvtest::LogTexts().empty());
}

// Repeats successful, failing and throwing calls and then checks whether local references piled
// up. A native thread that does not return to Java keeps its local references until they are
// deleted, so each early exit in the helper has to release what it made.
TEST_F(JniCall, LeavesNoLocalReferencesBehind)
{
    QRVProxy::ScopedGlobalRef pinned = NewPinnedJavaObject(kSample);
    jobject mediator = pinned.get();
    JavaRecorder::SetReturn(kSample, "GetName", "name");
    JavaRecorder::SetThrows(kSample, "GetToken");
    const char* const pay = "(Ljava/lang/String;FFLjava/lang/String;ILjava/lang/String;)V";
    // The list fits the signature: text, float, float, text, int, text, with a null for the last.
    // It is built once and used in each round, so a call must leave it usable.
    JavaArgList table;
    table.AddOwnedText("o");
    table.Add(JavaArg::Float(1.0f));
    table.Add(JavaArg::Float(2.0f));
    table.AddOwnedText("p");
    table.Add(JavaArg::Int(1));
    table.Add(JavaArg::NullText());
    JavaArgList oneText;
    oneText.Add(JavaArg::Text("t"));

    bool leaks = Jvm::LeaksLocalRefs([&] {
        // Passes the signature as the method name as well. The class is found and the method is
        // not, which takes the exit where a class reference is already held.
        CallStaticJava(kSample, pay, pay, "o", 1.0f, 2.0f, std::string("p"), 1, "n");  // no such method
        CallStaticJava(kSample, "SendPayForProductMessageToHandler", pay, "o", 1.0f, 2.0f, std::string("p"), 1, "n");
        CallStaticJava<std::string>(kSample, "GetName", "(Ljava/lang/String;)Ljava/lang/String;", "p");
        CallStaticJava<std::string>(kTexts, "Null", "()Ljava/lang/String;");
        CallStaticJava<bool>("no/such/Mediator", "IsLogin", "()Z");
        // GetToken was set to throw, so the text argument path ends with an exception and no
        // result to convert.
        CallJava<std::string>(mediator, kSample, "GetToken", "(Z)Ljava/lang/String;", true);  // throws
        CallJava(mediator, kSample, "Init", "(Ljava/lang/String;Ljava/lang/String;I)V", "a", "b", 1);
        CallStaticJava(kSample, "SetDebugMode", "(Z)V", 1);  // signature does not fit
        // Here the class and its constructor are found and the constructor throws; the next line
        // already fails at the class.
        NewPinnedJavaObject(kFaulty);
        NewPinnedJavaObject("no/such/Mediator");
        CallStaticJavaList(kSample, "SendPayForProductMessageToHandler", pay, table);
        CallStaticJavaList(kSample, "NoSuchMethod", pay, table);
        CallStaticJavaList(kSample, "SetDebugMode", "(Z)V", table);  // signature does not fit
        CallStaticJavaList(kFaulty, "Throw", "(Ljava/lang/String;)V", oneText);
    });
    EXPECT_FALSE(leaks);
    // Init is called once a round, so 200 entries mean 200 rounds.
    EXPECT_EQ(JavaRecorder::CallsTo(kSample, "Init").size(), 200u);
    // Twice as many, because each round sends this message once with direct arguments and once
    // through the table.
    EXPECT_EQ(JavaRecorder::CallsTo(kSample, "SendPayForProductMessageToHandler").size(), 400u);

    // The check itself sees a leak of one reference per round.
    EXPECT_TRUE(Jvm::LeaksLocalRefs([&] { m_pEnv->NewStringUTF("leak"); }));
}

}  // namespace
