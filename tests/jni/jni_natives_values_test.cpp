// The natives that raise events, store values for the game and hand the role
// and server data back to Java.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jni/NativesFixture.h"

using QRVProxy::QRVProxyUtil;
using qrvtest::GameEvent;
using qrvtest::LogTexts;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Unlike the plugin tests' fixture, this one does not initialise the game in SetUp, so each test
// picks the moment and values can also be tried before it.
class ValueNatives : public qrvtest::NativesFixture {};

TEST_F(ValueNatives, EachEventNativeRaisesItsEventAfterItsLogLine)
{
    struct Case {
        const char* native;
        const char* log;
        const char* event;
        const char* payload;
    };
    // Log text and event name have to be listed apart: some natives log with a QRVProxyJniMethod_
    // prefix, and three events carry a payload while the others are empty.
    const Case cases[] = {
        {"nativeOnInitFinish", "nativeOnInitFinish", "event_init_finish", ""},
        {"nativeOnLoginFail", "QRVProxyJniMethod_nativeOnLoginFail", "event_login_fail", "login_fail"},
        {"nativeOnUserLogout", "nativeOnUserLogout", "event_logout_finish", ""},
        {"nativeOnCashFinish", "nativeOnCashFinish", "event_cash_finish", ""},
        {"nativeOnExitGame", "QRVProxyJniMethod_nativeOnExitGame", "event_exit_game", "game_exit"},
        {"nativeOnExitAdConfirm", "nativeOnExitAdConfirm", "event_exitad_confirm", ""},
        {"nativeOnUnBindAll", "QRVProxyJniMethod_nativeOnUnBindAll", "event_unbind_all", "unbindall"},
    };
    InitGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        Events().clear();
        qrvtest::ClearLog();
        Call(c.native, "()V");
        EXPECT_THAT(Events(), ElementsAre(GameEvent{c.event, c.payload}));
        EXPECT_THAT(LogTexts(), ElementsAre(c.log));
    }
}

TEST_F(ValueNatives, LoginFinishNativeDoesNothing)
{
    // The game learns of a finished login from nativeSetPortAndWord, which raises
    // event_login_finish; this native leaves no trace, even once the game is initialised.
    InitGame();
    Call("nativeOnLoginFinish", "()V");
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(LogTexts(), IsEmpty());
}

// Reads the stored action when the event arrives, as a game would.
class BindActionReader : public qrvtest::RecordingBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        // Copied before anything else, so m_seen holds the value exactly as it was when the event
        // came.
        m_seen.push_back(QRVProxyUtil::s_strBindAction);
        RecordingBridge::OnProxyToGameEvent(event, data);
    }

    std::vector<std::string> m_seen;
};

TEST_F(ValueNatives, BindActionIsStoredBeforeTheGameHearsOfIt)
{
    BindActionReader game;
    InitWithPlugins("", &game);
    qrvtest::ClearLog();

    Call("nativeOnBindAction", "(Ljava/lang/String;)V", JavaText("bind_phone"));
    Call("nativeOnBindAction", "(Ljava/lang/String;)V", JavaText(nullptr));

    // The event's data is the fixed text BIND_ACTION, so the game has to read the action from the
    // static. Were it stored after the event, the second entry would be "bind_phone" instead of
    // empty.
    EXPECT_THAT(game.m_seen, ElementsAre("bind_phone", ""));
    EXPECT_THAT(game.m_vecEvents, ElementsAre(GameEvent{"event_bind_action", "BIND_ACTION"},
                                              GameEvent{"event_bind_action", "BIND_ACTION"}));
    EXPECT_THAT(LogTexts(),
                ElementsAre("QRVProxyJniMethod_nativeOnBindAction", "QRVProxyJniMethod_nativeOnBindAction"));
    EXPECT_EQ(QRVProxyUtil::s_strBindAction, "");
}

TEST_F(ValueNatives, PushTokenGoesToTheGameButNotToTheLog)
{
    const char* token = "a1b2c3d4e5f6push";
    qrvtest::RegisterSecret(token);
    InitGame();

    Call("nativeSetXGPushToken", "(Ljava/lang/String;)V", JavaText(token));
    // A null token is not skipped: it reaches the game as an event with empty data.
    Call("nativeSetXGPushToken", "(Ljava/lang/String;)V", JavaText(nullptr));

    EXPECT_THAT(Events(), ElementsAre(GameEvent{"event_push_token", token}, GameEvent{"event_push_token", ""}));
    EXPECT_THAT(LogTexts(), ElementsAre("nativeSetXGPushToken", "nativeSetXGPushToken"));
}

TEST_F(ValueNatives, SettersStoreTheirValueQuietly)
{
    InitGame();
    Call("nativeSetOperator", "(Ljava/lang/String;)V", JavaText("46001"));
    Call("nativeSetPlugins", "(Ljava/lang/String;)V", JavaText("zol_android_xiaomi,umeng"));
    // A negative number is stored as it is, with no clamping.
    Call("nativeSetUseSDK", "(I)V", static_cast<jint>(-7));
    EXPECT_EQ(QRVProxyUtil::s_strOperator, "46001");
    EXPECT_EQ(QRVProxyUtil::s_strPlugins, "zol_android_xiaomi,umeng");
    EXPECT_EQ(QRVProxyUtil::s_nUseSDK, -7);

    // Null replaces the earlier values with empty text rather than leaving them in place.
    Call("nativeSetOperator", "(Ljava/lang/String;)V", JavaText(nullptr));
    Call("nativeSetPlugins", "(Ljava/lang/String;)V", JavaText(nullptr));
    Call("nativeSetUseSDK", "(I)V", static_cast<jint>(1));
    EXPECT_EQ(QRVProxyUtil::s_strOperator, "");
    EXPECT_EQ(QRVProxyUtil::s_strPlugins, "");
    EXPECT_EQ(QRVProxyUtil::s_nUseSDK, 1);

    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(LogTexts(), IsEmpty());
}

// Pairs a native with the setter whose value it must return.
struct Getter {
    const char* native;
    void (*set)(const std::string&);
    const char* value;  // distinct for each, so crossed wires show
};

const Getter kGetters[] = {
    {"nativeGetServerID", &QRVProxyUtil::SetServerID, "s1024"},
    {"nativeGetServerName", &QRVProxyUtil::SetServerName, "Server One"},
    {"nativeGetRoleID", &QRVProxyUtil::SetRoleID, "r42"},
    {"nativeGetRoleName", &QRVProxyUtil::SetRoleName, "李雷"},
    {"nativeGetRoleLevel", &QRVProxyUtil::SetRoleLevel, "17"},
    {"nativeGetRoleBalance", &QRVProxyUtil::SetRoleBalance, "8800"},
    {"nativeGetRoleVIP", &QRVProxyUtil::SetRoleVIP, "vip3"},
    {"nativeGetRoleParty", &QRVProxyUtil::SetRoleParty, "Guild of Dawn"},
    {"nativeGetTotalPay", &QRVProxyUtil::SetTotalPay, "648"},
};

TEST_F(ValueNatives, GettersReturnWhatTheGameSet)
{
    // All values are set before the first is read. Setting and reading in one loop would miss a
    // later setter that overwrites an earlier value.
    for (const Getter& g : kGetters) g.set(g.value);
    for (const Getter& g : kGetters) EXPECT_EQ(CallGetter(g.native), g.value) << g.native;
}

TEST_F(ValueNatives, GettersGiveAnEmptyJavaStringForValuesNeverSet)
{
    // The getters must work before anything has created the core: asking for a value creates it
    // and still returns an empty string.
    ASSERT_EQ(QRVProxy::CSingleT<QRVProxy::QRVProxyCore>::ms_pObject, nullptr);
    for (const Getter& g : kGetters) EXPECT_EQ(CallGetter(g.native), "") << g.native;
    EXPECT_NE(QRVProxy::CSingleT<QRVProxy::QRVProxyCore>::ms_pObject, nullptr);
}

TEST_F(ValueNatives, TextCrossesExactlyBothWays)
{
    // Role data to Java: a 4-byte sequence becomes a surrogate pair, a stray byte U+FFFD, nothing is cut off.
    QRVProxyUtil::SetRoleName("\xE5\x8B\x87\xE8\x80\x85\xF0\x9F\x90\x89");
    // The literal is split because a hex escape takes in every hex digit that follows: \x89BCD
    // would be read as one escape. The last byte, D3, opens a two-byte sequence that never
    // continues.
    QRVProxyUtil::SetServerName("A\xF0\x9F\x90\x89" "BCD\xD3");
    // UTF-16 units are compared: U+1F409 becomes the pair D83D DC09, so the role name has four
    // units.
    EXPECT_EQ(CallGetterUnits("nativeGetRoleName"), u"\u52c7\u8005\U0001F409");
    EXPECT_EQ(CallGetterUnits("nativeGetServerName"), u"A\U0001F409BCD\uFFFD");

    // Java text to the library: standard UTF-8, a zero byte for U+0000, U+FFFD for a lone surrogate.
    auto* account = Register<qrvtest::AccountPlugin>("zol_android_xiaomi");
    InitGame();
    // The length 3 is given because a plain literal would end at the zero unit; D83D is the first
    // half of a pair without its second.
    Call("nativeSetPortAndWord", "(Ljava/lang/String;Ljava/lang/String;)V", JavaText(u"u\U0001F409"),
         JavaText(std::u16string(u"w\0\xD83D", 3)));
    Call("nativeSetXGPushToken", "(Ljava/lang/String;)V", JavaText(u"\U0001F600"));
    EXPECT_EQ(account->m_strPort, "u\xF0\x9F\x90\x89");
    // Five bytes: w, zero, and EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(account->m_strWord, std::string("w\0\xEF\xBF\xBD", 5));
    // Contains, because nativeSetPortAndWord has raised event_login_finish as well.
    EXPECT_THAT(Events(), testing::Contains(GameEvent{"event_push_token", "\xF0\x9F\x98\x80"}));
}

TEST_F(ValueNatives, BeforeInitProxyEventsAreDroppedAndValuesKept)
{
    // A plugin can be registered before the game is initialised, and this one receives its values
    // although no bridge is there to take the events.
    auto* account = Register<qrvtest::AccountPlugin>("zol_android_xiaomi");
    qrvtest::RegisterSecret("port-before-init");
    qrvtest::RegisterSecret("word-before-init");

    for (const char* native : {"nativeOnInitFinish", "nativeOnLoginFail", "nativeOnUserLogout", "nativeOnCashFinish",
                               "nativeOnExitGame", "nativeOnExitAdConfirm", "nativeOnUnBindAll", "nativeShareResult"})
        Call(native, "()V");
    Call("nativeOnBindAction", "(Ljava/lang/String;)V", JavaText("bind_mail"));
    Call("nativeSetXGPushToken", "(Ljava/lang/String;)V", JavaText("token-before-init"));
    Call("nativeSetPortAndWord", "(Ljava/lang/String;Ljava/lang/String;)V", JavaText("port-before-init"),
         JavaText("word-before-init"));
    EXPECT_EQ(QRVProxyUtil::s_strBindAction, "bind_mail");
    EXPECT_EQ(account->m_strPort, "port-before-init");
    EXPECT_EQ(account->m_strWord, "word-before-init");
    // The log works before initialisation, unlike the events.
    EXPECT_TRUE(qrvtest::LogHas("nativeOnExitAdConfirm"));

    // Nothing was queued for a bridge that came later.
    InitGame();
    EXPECT_THAT(Events(), IsEmpty());
    // Shows that the empty list above was not a dead bridge: the same native that was dropped
    // before now gets through.
    Call("nativeOnCashFinish", "()V");
    EXPECT_THAT(Events(), ElementsAre(GameEvent{"event_cash_finish", ""}));
}

}  // namespace
