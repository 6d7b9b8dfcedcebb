/*
 * Checks both directions of the JSON exchange between the C++ library and the Java class named by
 * kSdk. Going out, a C2DXCallSDK method makes one ReceiveGameData call, which JavaRecorder keeps
 * and Command parses. Coming in, SendToGame calls the native SendtoGame, and the "action" text
 * decides which method of the registered callback runs. That registration is shared and not tied
 * to one object, so a test must withdraw its callback before the callback is destroyed.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <memory>

#include "qrvproxysdk/QRVProxyNRPSDK.h"
#include "support/JavaRecorder.h"
#include "support/JvmFixture.h"
#include "support/ProxyRig.h"

using namespace QRVProxy;
using qrvtest::JavaRecorder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

const char* const kSdk = "com/tavixsdk/tz/GameCallNRPSDK";

// Records every result as "<operation>(<args>)".
class RecordingCallback : public NRPSDKCallback {
public:
    // Wrapping the first argument in std::string makes the joins string operations and not pointer
    // arithmetic. The pointers must not be null; fields absent from the message are expected as
    // empty text.
    void NRPLoginSucceed(const char* nickname, const char* token, const char* headurl, int sex) override
    {
        Add("LoginSucceed(" + std::string(nickname) + "," + token + "," + headurl + "," + std::to_string(sex) + ")");
    }
    void NRPLogoutSucceed() override { Add("LogoutSucceed()"); }
    void NRPPayResult(const char* token, const char* friendOrder, const char* order, const char* money,
                      const char* payType, const char* result, const char* custom) override
    {
        Add("PayResult(" + std::string(token) + "," + friendOrder + "," + order + "," + money + "," + payType + "," +
            result + "," + custom + ")");
    }
    void NRPSDKDidOpened() override { Add("SDKDidOpened()"); }
    void NRPSDKDidClosed() override { Add("SDKDidClosed()"); }
    void NRPErrorTip(const char* tip) override { Add("ErrorTip(" + std::string(tip) + ")"); }
    void NRPLoginDidCanceled() override { Add("LoginDidCanceled()"); }
    void NRPNicknameDidChanged(const char* name) override { Add("NicknameDidChanged(" + std::string(name) + ")"); }
    void NRPInitFailed() override { Add("InitFailed()"); }
    void NRPInitSucceed() override { Add("InitSucceed()"); }
    void NRPLoginFailed() override { Add("LoginFailed()"); }
    void NRPLogoutFailed() override { Add("LogoutFailed()"); }

    void Add(const std::string& call) { calls.push_back(call); }
    std::vector<std::string> calls;
};

class NrpSdk : public qrvtest::ProxyRig {
protected:
    void SetUp() override
    {
        m_pEnv = qrvtest::Jvm::Env();
        ProxyRig::SetUp();
        // Comes last, so that Java calls made during set-up do not count towards the single call
        // Command expects.
        JavaRecorder::Clear();
    }

    void TearDown() override
    {
        // m_callback dies with the fixture, so the library must let go of it first.
        NRPSDKCallback* none = nullptr;
        m_callback.SetSDKCallback(none);
        ProxyRig::TearDown();
    }

    // What the Java side does when the SDK has a result.
    void SendToGame(const char* message)
    {
        jclass sdk = qrvtest::Jvm::FindClass(kSdk);
        jmethodID native = m_pEnv->GetStaticMethodID(sdk, "SendtoGame", "(Ljava/lang/String;)V");
        // A null message becomes a Java null, which is a different case from an empty string.
        jstring text = message != nullptr ? m_pEnv->NewStringUTF(message) : nullptr;
        m_pEnv->CallStaticVoidMethod(sdk, native, text);
        if (text != nullptr)
            m_pEnv->DeleteLocalRef(text);
        m_pEnv->DeleteLocalRef(sdk);
        // A pending Java exception would make most further JNI calls invalid, so it is checked
        // after every message.
        qrvtest::ExpectNoPendingException(m_pEnv);
    }

    // The one command Java received, parsed.
    static Json::Value Command()
    {
        auto calls = JavaRecorder::CallsTo(kSdk, "ReceiveGameData");
        EXPECT_EQ(calls.size(), 1u);
        Json::Value root;
        // The EXPECT above does not stop the method, so this guards the indexing below. The caller
        // then gets a null JSON value and its own checks fail.
        if (calls.size() != 1 || calls[0].args.size() != 1)
            return root;
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        const std::string& text = calls[0].args[0];
        EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, nullptr));
        // Empties the record, so the next command is again the only one. Each send therefore has
        // to be followed by one call to Command.
        JavaRecorder::Clear();
        return root;
    }

    static std::vector<std::string> Tagged(const std::string& tag)
    {
        std::vector<std::string> texts;
        for (const auto& line : qrvtest::LogLines())
            if (line.tag == tag)
                texts.push_back(line.text);
        return texts;
    }

    JNIEnv* m_pEnv = nullptr;
    RecordingCallback m_callback;
};

// Numbers passed to NRPInitSDK travel as strings, so orientation 1 arrives as "1", while the login
// type stays a JSON integer.
TEST_F(NrpSdk, CommandsAreJsonObjectsForTheSdk)
{
    C2DXCallSDK sdk;
    sdk.NRPInitSDK("g1", 1, "ch", 0);
    Json::Value init = Command();
    EXPECT_EQ(init["action"], "0");
    EXPECT_EQ(init["gameid"], "g1");
    EXPECT_EQ(init["screenOrientation"], "1");
    EXPECT_EQ(init["channelid"], "ch");
    EXPECT_EQ(init["iconshow"], "0");

    sdk.NRPLogin(3);
    Json::Value login = Command();
    EXPECT_EQ(login["action"], "1");
    EXPECT_TRUE(login["logintype"].isInt());
    EXPECT_EQ(login["logintype"].asInt(), 3);

    sdk.NRPPay("o1", "Gems", "6", "c");
    Json::Value pay = Command();
    // JsonCpp returns member names sorted, hence the alphabetical list. Comparing the full list
    // also rules out extra fields.
    EXPECT_EQ(pay.getMemberNames(), (std::vector<std::string>{"action", "customparam", "name", "orderid", "price"}));
    EXPECT_EQ(pay["action"], "2");

    const struct {
        void (C2DXCallSDK::*send)();
        const char* action;
        const char* name;
    } bare[] = {
        {&C2DXCallSDK::NRPPayRecord, "3", "NRPPayRecord"}, {&C2DXCallSDK::NRPHome, "4", "NRPHome"},
        {&C2DXCallSDK::NRPLogout, "5", "NRPLogout"},       {&C2DXCallSDK::NRPShowFloatIcon, "6", "NRPShowFloatIcon"},
        {&C2DXCallSDK::NRPHideFloatIcon, "7", "NRPHideFloatIcon"},
    };
    for (const auto& c : bare) {
        qrvtest::ClearLog();
        (sdk.*c.send)();
        Json::Value command = Command();
        // The same sdk object has just sent a payment, so a field carried over from it would show
        // up here.
        EXPECT_EQ(command.getMemberNames(), std::vector<std::string>{"action"}) << c.name;
        EXPECT_EQ(command["action"], c.action) << c.name;
        EXPECT_THAT(Tagged("NRPGameInfo"), ElementsAre(std::string("NRPGame ") + c.name));
    }
}

// Incoming fields are all text. With token and headurl missing and "x" as sex, the callback
// receives two empty strings and 0. Actions 1002 and 1005 trigger no callback, yet they count as
// known and log no error.
TEST_F(NrpSdk, ResultsReachTheRegisteredCallback)
{
    m_callback.SetSDKCallback(&m_callback);
    EXPECT_THAT(Tagged("NRPCallback"), ElementsAre("SetSDKCallback Succeed!"));
    qrvtest::RegisterSecret("tok-123");
    const struct {
        const char* message;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"action":"1001","nickname":"n","token":"tok-123","headurl":"h","sex":"1"})",
         {"LoginSucceed(n,tok-123,h,1)"}},
        {R"({"action":"1001","nickname":"n","sex":"x"})", {"LoginSucceed(n,,,0)"}},
        {R"({"action":"1002"})", {}},
        {R"({"action":"1003"})", {"LogoutSucceed()"}},
        {R"({"action":"1004","token":"tok-123","friendouorderid":"f","orderid":"o","moneyNum":"6","paytype":"p",)"
         R"("result":"r","customparam":"c"})",
         {"PayResult(tok-123,f,o,6,p,r,c)"}},
        {R"({"action":"1005"})", {}},
        {R"({"action":"1006"})", {"SDKDidOpened()"}},
        {R"({"action":"1007"})", {"SDKDidClosed()"}},
        {R"({"action":"1008","errortip":"oops"})", {"ErrorTip(oops)"}},
        {R"({"action":"1009"})", {"LoginDidCanceled()"}},
        {R"({"action":"1010"})", {"InitFailed()"}},
        {R"({"action":"1011"})", {"InitSucceed()"}},
        {R"({"action":"1012"})", {"LoginFailed()"}},
        {R"({"action":"1013"})", {"LogoutFailed()"}},
        {R"({"action":"1014","name":"Neo"})", {"NicknameDidChanged(Neo)"}},
    };
    for (const auto& c : cases) {
        m_callback.calls.clear();
        qrvtest::ClearLog();
        SendToGame(c.message);
        EXPECT_EQ(m_callback.calls, c.calls) << c.message;
        EXPECT_THAT(Tagged("SDKCallbackError"), IsEmpty()) << c.message;
    }
}

TEST_F(NrpSdk, ANicknameOutsideTheBasicPlaneArrivesAsStandardUtf8)
{
    m_callback.SetSDKCallback(&m_callback);
    // U+1F409 takes two UTF-16 units, D83D and DC09. JNI's modified UTF-8 would encode each half
    // in three bytes, six in total; the callback must get the standard four, F0 9F 90 89, after
    // the three bytes of the first character.
    const std::u16string message = u"{\"action\":\"1014\",\"name\":\"\u52c7\U0001F409\"}";
    jclass sdk = qrvtest::Jvm::FindClass(kSdk);
    jmethodID native = m_pEnv->GetStaticMethodID(sdk, "SendtoGame", "(Ljava/lang/String;)V");
    // NewString takes UTF-16 units and their count, so the pair reaches Java unchanged.
    // NewStringUTF would expect modified UTF-8 here.
    jstring text =
        m_pEnv->NewString(reinterpret_cast<const jchar*>(message.data()), static_cast<jsize>(message.size()));
    m_pEnv->CallStaticVoidMethod(sdk, native, text);
    m_pEnv->DeleteLocalRef(text);
    m_pEnv->DeleteLocalRef(sdk);
    qrvtest::ExpectNoPendingException(m_pEnv);
    EXPECT_THAT(m_callback.calls, ElementsAre("NicknameDidChanged(\xE5\x8B\x87\xF0\x9F\x90\x89)"));
}

TEST_F(NrpSdk, UnknownOrMalformedResultsOnlyLog)
{
    m_callback.SetSDKCallback(&m_callback);
    // The fourth message carries a known action, but as a number. Only the string "1001" is
    // accepted, so it ends like an unknown one.
    const char* const messages[] = {R"({"action":"1015"})", "not json", "[1]", R"({"action":1001})", "", nullptr};
    for (const char* message : messages) {
        qrvtest::ClearLog();
        SendToGame(message);
        // Streaming a null char pointer is not allowed, so the failure text falls back to an empty
        // string.
        EXPECT_THAT(Tagged("SDKCallbackError"), ElementsAre("Have no this callback !")) << (message ? message : "");
    }
    EXPECT_THAT(m_callback.calls, IsEmpty());

    NRPSDKCallback* none = nullptr;
    m_callback.SetSDKCallback(none);
    qrvtest::ClearLog();
    // A valid action with no callback registered gets its own message under another tag.
    SendToGame(R"({"action":"1003"})");
    EXPECT_THAT(Tagged("NRPCallback"), ElementsAre("The gSDKCallback is null !"));
}

// Uses the library's own callback, which turns results into proxy events. Plugin "acc" is named at
// initialisation but registered only halfway through, so the same messages are seen without and
// with it.
TEST_F(NrpSdk, TheLibrarysCallbackRaisesProxyEvents)
{
    InitWithPlugins("acc", &m_bridge);
    NRPCallBack callback;
    callback.SetSDKCallback(&callback);

    // Without an account plugin there are no login, logout or init events.
    SendToGame(R"({"action":"1001"})");
    SendToGame(R"({"action":"1003"})");
    SendToGame(R"({"action":"1011"})");
    EXPECT_THAT(m_bridge.m_vecEvents, IsEmpty());

    Register<qrvtest::AccountPlugin>("acc");
    // Drops the lines of the first round, because the tag check below expects an exact list.
    qrvtest::ClearLog();
    SendToGame(R"({"action":"1001","token":"t"})");
    SendToGame(R"({"action":"1003"})");
    SendToGame(R"({"action":"1011"})");
    // A failed init is logged but raises no event, so these four messages give three events.
    SendToGame(R"({"action":"1010"})");
    EXPECT_THAT(m_bridge.m_vecEvents,
                ElementsAre(Pair("event_login_finish", "tz_appstore"), Pair("event_logout_finish", "tz_appstore"),
                            Pair("event_init_finish", "tz_appstore")));
    EXPECT_THAT(Tagged("LWGameInfo"), ElementsAre("NRPCallBack::EVENT_TZ_LOGIN_SUCESS",
                                                  "NRPCallBack::NRPLogoutSucceed", "QRVProxy::EVENT_TZ_INIT_SUCESS"));
    EXPECT_TRUE(qrvtest::LogHas("QRVProxy::EVENT_TZ_INIT_FAIL"));
    // The callback is local and is destroyed before TearDown runs, so it has to be unregistered
    // here.
    NRPSDKCallback* none = nullptr;
    callback.SetSDKCallback(none);
}

}  // namespace
