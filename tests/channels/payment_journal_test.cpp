// The payment journal against the recording host's value store: a record
// per payment that reaches the vendor, closed by the SDK's answer, reported
// at the next session until the game acknowledges it, within its limits.
#include <gmock/gmock.h>

#include <ctime>
#include <lua.hpp>
#include <string>
#include <vector>

#include "ChannelRig.h"
#include "core/QRVProxyPaymentJournal.h"
#include "qrvproxysdk/QRVProxyLuaEntry.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::PaymentJournalKeys::kJournal;
using QRVProxy::PaymentJournalKeys::kSetAside;
using QRVProxy::PendingPayment;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::JavaRecorder;
using qrvtest::RecordingHost;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const char* const kXiaoMi = "zol_android_xiaomi";
const long long kDay = 24 * 60 * 60;

// Uses EXPECT, not ASSERT, because the ASSERT macros only compile in functions returning void. On
// a parse failure the test is marked failed but still gets a vector back, so callers check the
// size with ASSERT_THAT before they index it.
std::vector<PendingPayment> Journal()
{
    std::vector<PendingPayment> payments;
    EXPECT_TRUE(QRVProxy::ParsePaymentJournal(RecordingHost::Store()[kJournal], payments));
    return payments;
}

// Keeps the journal's order, so an ElementsAre on the result checks the sequence of the records as
// well as which ones are left.
std::vector<std::string> Serials(const std::vector<PendingPayment>& payments)
{
    std::vector<std::string> serials;
    for (const PendingPayment& payment : payments) serials.push_back(payment.serial);
    return serials;
}

// The age is in seconds and is taken off the current time: Record("young", 29 * kDay, 3) is
// stamped 2505600 seconds ago. Server and role stay at their defaults, so only real payments made
// with Pay carry them.
PendingPayment Record(const std::string& serial, long long age, int reported)
{
    PendingPayment payment;
    payment.serial = serial;
    payment.channel = kXiaoMi;
    payment.productId = "gem";
    payment.quantity = 1;
    payment.priceRmb = "6";
    payment.priceYuanbao = "60";
    payment.time = static_cast<long long>(std::time(nullptr)) - age;
    payment.reported = reported;
    return payment;
}

// A test plays several game sessions by calling StartXiaoMi more than once. The store is reached
// through static calls and outlives each proxy, which is what lets a record pass from one session
// to the next.
class PaymentJournal : public qrvtest::ChannelRig {
protected:
    void SetUp() override
    {
        ChannelRig::SetUp();
        // The store is shared by the whole process, so a record left by one test would otherwise
        // be reported in the next.
        RecordingHost::Store().clear();
    }

    // XiaoMi started with the recording host's store (or none) and the
    // default player; the store is kept, what else was recorded is not.
    void StartXiaoMi(bool withStore = true)
    {
        // Ends the earlier session, so a second call within a test acts as a restart of the game.
        // The events are emptied before Boot because the report of pending payments is sent during
        // the start; clearing them later would erase it.
        QRVProxyUtil::DestroyProxy();
        m_bridge.m_vecEvents.clear();
        ProxyRig::Boot(kXiaoMi, withStore ? qrvtest::ProxyBoot().RecordedStore() : qrvtest::ProxyBoot());
        qrvtest::SetPlayer();
        InitPlugin(kXiaoMi, Params({{"xiaomi_app_id", "1"}, {"xiaomi_app_key", "k"}}));
    }

    // Enters through the native method that Java calls, so the JNI registration is exercised too.
    // It returns void so that ASSERT can stop it when the class or method is not found.
    static void CashFinish()
    {
        JNIEnv* env = qrvtest::Jvm::Env();
        jclass natives = qrvtest::Jvm::FindClass("base/proxy/QRVProxyJniMethod");
        ASSERT_NE(natives, nullptr);
        // The signature takes no arguments: a finish does not say which payment it belongs to, so
        // the journal has to choose the record itself.
        jmethodID finish = env->GetStaticMethodID(natives, "nativeOnCashFinish", "()V");
        ASSERT_NE(finish, nullptr);
        env->CallStaticVoidMethod(natives, finish);
        qrvtest::ExpectNoPendingException(env);
        env->DeleteLocalRef(natives);
    }

    // Payloads in the order they were sent, counted from the last StartXiaoMi, which empties the
    // list. An event sent without data gives an empty string, not a missing entry.
    std::vector<std::string> EventsNamed(const std::string& event) const
    {
        std::vector<std::string> data;
        for (const auto& [name, payload] : m_bridge.m_vecEvents)
            if (name == event)
                data.push_back(payload);
        return data;
    }

    // Replaces the whole journal, using the SDK's own writer so that the text has the form its
    // parser reads. Seeded before StartXiaoMi the records take part in the report; seeded after it
    // they are only met by the next payment.
    static void Seed(const std::vector<PendingPayment>& payments)
    {
        RecordingHost::Store()[kJournal] = QRVProxy::WritePaymentJournal(payments);
    }
};

TEST_F(PaymentJournal, APaymentIsRecordedAsItReachesTheVendorAndClosedByTheCashFinish)
{
    StartXiaoMi();
    // Taken before the payment so that the record's time has a lower bound; the 60 seconds above
    // it leave room for a slow run.
    const long long before = static_cast<long long>(std::time(nullptr));
    Pay("6.5");
    const std::vector<PendingPayment> open = Journal();
    ASSERT_THAT(open, SizeIs(1));
    const PendingPayment& payment = open[0];
    EXPECT_EQ(payment.serial, "ord-1");
    EXPECT_EQ(payment.channel, kXiaoMi);
    EXPECT_EQ(payment.productId, "gem");
    EXPECT_EQ(payment.quantity, 2);
    EXPECT_EQ(payment.priceRmb, "6.5");
    EXPECT_EQ(payment.priceYuanbao, "65");
    EXPECT_EQ(payment.serverId, "s-9");
    EXPECT_EQ(payment.roleId, "r-9");
    EXPECT_GE(payment.time, before);
    EXPECT_LE(payment.time, before + 60);
    // Recording is not reporting: the count stays 0 until a later start sends the record to the
    // game.
    EXPECT_EQ(payment.reported, 0);
    // The record is kept beside the payment and must not replace or repeat it, hence exactly one
    // message to the vendor.
    EXPECT_THAT(JavaRecorder::CallsTo("sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator",
                                      "SendPayForProductMessageToHandler"),
                SizeIs(1));

    RecordingHost::Steps().clear();
    CashFinish();
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_THAT(EventsNamed("event_cash_finish"), ElementsAre(""));
    // A finish with nothing open leaves the store alone.
    RecordingHost::Steps().clear();
    CashFinish();
    EXPECT_THAT(RecordingHost::Steps(), IsEmpty());
}

TEST_F(PaymentJournal, TwoPaymentsAtOnceTheFinishClosesTheNewest)
{
    StartXiaoMi();
    Pay("6");
    // Must be set before the second Pay, or both orders would get the serial ord-1 and the check
    // could not tell them apart. The journal then holds ord-1, ord-2, and the finish removes the
    // later one.
    Reply() = R"({"code":"0","obj":"ord-2"})";
    Pay("12");
    CashFinish();
    EXPECT_THAT(Serials(Journal()), ElementsAre("ord-1"));
}

TEST_F(PaymentJournal, AnOpenPaymentSurvivesTheSessionIsReportedAndAcknowledged)
{
    StartXiaoMi();
    Pay("6");
    // Restarting without a cash finish stands for a game that ended while the payment was open.
    StartXiaoMi();
    ASSERT_THAT(EventsNamed("event_pending_payments"), SizeIs(1));
    std::vector<PendingPayment> reported;
    ASSERT_TRUE(QRVProxy::ParsePaymentJournal(EventsNamed("event_pending_payments")[0], reported));
    ASSERT_THAT(Serials(reported), ElementsAre("ord-1"));
    // The count is raised before the event is written, so the first report already says 1, not 0.
    EXPECT_EQ(reported[0].reported, 1);
    EXPECT_EQ(reported[0].serverId, "s-9");
    // The cash finish of this session is not the earlier payment's.
    CashFinish();
    EXPECT_THAT(Serials(Journal()), ElementsAre("ord-1"));

    // Unacknowledged, it comes again at the next start.
    StartXiaoMi();
    ASSERT_THAT(EventsNamed("event_pending_payments"), SizeIs(1));
    ASSERT_TRUE(QRVProxy::ParsePaymentJournal(EventsNamed("event_pending_payments")[0], reported));
    // The same vector is parsed into again. Were the parser to append, element 0 would still be
    // the old record with count 1.
    EXPECT_EQ(reported[0].reported, 2);

    EXPECT_TRUE(QRVProxyUtil::AcknowledgePendingPayment("ord-1"));
    EXPECT_THAT(Journal(), IsEmpty());
    // The first call removed the record, so the serial is now unknown and the answer is false.
    EXPECT_FALSE(QRVProxyUtil::AcknowledgePendingPayment("ord-1"));
    StartXiaoMi();
    // With nothing to report the event is not sent at all, rather than sent with an empty list.
    EXPECT_THAT(EventsNamed("event_pending_payments"), IsEmpty());
}

TEST_F(PaymentJournal, LuaAcknowledgesThroughTheModule)
{
    StartXiaoMi();
    Pay("6");
    StartXiaoMi();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    __SetLuaState(L);
    __OpenLua(L);
    // The colon call passes the module table as a hidden first argument, so the binding has to
    // read the serial from the second. The chunk leaves its results in globals for the checks
    // below.
    ASSERT_EQ(luaL_dostring(L,
                            "first = QRVProxyUtil:AcknowledgePendingPayment('ord-1') "
                            "again = QRVProxyUtil:AcknowledgePendingPayment('ord-1')"),
              0);
    lua_getglobal(L, "first");
    lua_getglobal(L, "again");
    // After the two pushes, first sits at -2 and again at -1. The type is checked too because
    // lua_toboolean gives false for nil, so a call returning nothing would pass as a refusal.
    EXPECT_TRUE(lua_isboolean(L, -2) && lua_toboolean(L, -2));
    EXPECT_TRUE(lua_isboolean(L, -1) && !lua_toboolean(L, -1));
    lua_close(L);
    // The SDK still holds the closed state, so the pointer is dropped before anything else can use
    // it.
    QRVProxyUtil::SetLuaState(nullptr);
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(PaymentJournal, RecordsAreReportedWithinTheirCountAndAge)
{
    using QRVProxy::kPaymentJournalMaxAgeSeconds;
    using QRVProxy::kPaymentJournalMaxReports;
    // One record on each side of both limits. With 10 reports allowed, last-report enters at 9 and
    // goes out a tenth time, while reported-out is at 10 already. With 30 days allowed, young is
    // 29 days old and old is 31.
    Seed({Record("fresh", 0, 0), Record("last-report", kDay, kPaymentJournalMaxReports - 1),
          Record("reported-out", kDay, kPaymentJournalMaxReports), Record("young", 29 * kDay, 3),
          Record("old", kPaymentJournalMaxAgeSeconds + kDay, 0)});
    qrvtest::ClearLog();
    StartXiaoMi();
    ASSERT_THAT(EventsNamed("event_pending_payments"), SizeIs(1));
    std::vector<PendingPayment> reported;
    ASSERT_TRUE(QRVProxy::ParsePaymentJournal(EventsNamed("event_pending_payments")[0], reported));
    EXPECT_THAT(Serials(reported), ElementsAre("fresh", "last-report", "young"));
    EXPECT_EQ(reported[1].reported, kPaymentJournalMaxReports);
    // Dropped records leave the store as well as the report.
    EXPECT_THAT(Serials(Journal()), ElementsAre("fresh", "last-report", "young"));
    // The 10 here and the 30 below are written out, so changing either limit constant means
    // changing these texts too.
    EXPECT_THAT(qrvtest::LogTexts(), Contains("payment journal: dropped serial reported-out after 10 reports"));
    EXPECT_THAT(qrvtest::LogTexts(), Contains("payment journal: dropped serial old, older than 30 days"));

    StartXiaoMi();
    // last-report was stored with count 10 by the first start, so this one drops it. young has
    // gone from 3 to 5 and fresh from 0 to 2, both within the limit.
    EXPECT_THAT(Serials(Journal()), ElementsAre("fresh", "young"));
}

TEST_F(PaymentJournal, AFullJournalLetsTheOldestGo)
{
    std::vector<PendingPayment> full;
    for (std::size_t i = 0; i < QRVProxy::kPaymentJournalMaxRecords; ++i)
        full.push_back(Record("s" + std::to_string(i), 0, 0));
    StartXiaoMi();
    // Seeded after the start, so these records are not reported and keep their count of 0. The
    // payment sees them because it reads the store afresh.
    Seed(full);
    qrvtest::ClearLog();
    Pay("6");
    const std::vector<PendingPayment> journal = Journal();
    ASSERT_THAT(journal, SizeIs(QRVProxy::kPaymentJournalMaxRecords));
    // The record goes from the front and the new one joins at the back: s0 leaves, s1 moves up,
    // ord-1 comes last and the size stays at the maximum.
    EXPECT_EQ(journal.front().serial, "s1");
    EXPECT_EQ(journal.back().serial, "ord-1");
    EXPECT_THAT(qrvtest::LogTexts(), Contains("payment journal full: dropped serial s0"));
}

TEST_F(PaymentJournal, AnUnreadableJournalIsSetAsideAndPaymentsGoOn)
{
    // Broken JSON, an object where a list is due, a serial that is not a string, and a good record
    // followed by a number. The last shows that one bad element condemns the whole journal: the
    // record a is not reported either.
    for (const char* stored : {"{not json", "{\"serial\":\"a\"}", "[{\"serial\":5}]", "[{\"serial\":\"a\"},7]"}) {
        SCOPED_TRACE(stored);
        RecordingHost::Store().clear();
        RecordingHost::Store()[kJournal] = stored;
        qrvtest::ClearLog();
        StartXiaoMi();
        EXPECT_THAT(EventsNamed("event_pending_payments"), IsEmpty());
        // The text is kept exactly as found, so nothing about earlier payments is lost when a new
        // journal is begun.
        EXPECT_EQ(RecordingHost::Store()[kSetAside], stored);
        EXPECT_THAT(qrvtest::DiagnosticTexts(),
                    ElementsAre("payment journal unreadable: set aside under \"QRV_PENDING_PAYMENTS_UNREADABLE\""));
        Pay("6");
        EXPECT_THAT(Serials(Journal()), ElementsAre("ord-1"));
    }
}

TEST_F(PaymentJournal, WithoutAHostStoreTheJournalIsOffWithOneLine)
{
    qrvtest::ClearLog();
    StartXiaoMi(false);
    Pay("6");
    CashFinish();
    EXPECT_FALSE(QRVProxyUtil::AcknowledgePendingPayment("ord-1"));
    // Starting, paying, finishing and acknowledging could each complain about the missing store;
    // collecting every line that names the journal shows that it is said once only.
    std::vector<std::string> off;
    for (const std::string& line : qrvtest::LogTexts())
        if (line.find("payment journal") != std::string::npos)
            off.push_back(line);
    EXPECT_THAT(off, ElementsAre("payment journal off: the host has no value store"));
    EXPECT_THAT(JavaRecorder::CallsTo("sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator",
                                      "SendPayForProductMessageToHandler"),
                SizeIs(1));
    EXPECT_THAT(EventsNamed("event_cash_finish"), SizeIs(1));
}

TEST_F(PaymentJournal, TheStoredValueHoldsNoCredential)
{
    // Indexes 0 to 3 are fed in by hand below. A new entry belongs after them, or one of the four
    // would be searched for without ever having been set.
    const std::vector<std::string> secrets = {"pp-secret-3", "word-secret-3", "port-secret-3", "notify-secret-3",
                                              "at-secret-1", "rt-secret-1",   "ak-1"};
    qrvtest::Player player;
    player.passport = secrets[0];
    // Counts the records actually written. Searching an empty journal always succeeds, so without
    // the check at the end the test could pass with no payment recorded.
    std::size_t journalled = 0;
    for (const qrvtest::ChannelMember& member : qrvtest::ChannelMembers()) {
        if (!member.ordered)
            continue;
        const std::string& id = member.ids.front();
        SCOPED_TRACE(id);
        Restart(qrvtest::kOrderReply);
        // Emptied for each channel, so the text searched below comes from this channel's payment
        // alone.
        RecordingHost::Store().clear();
        ProxyRig::Boot(id, qrvtest::ProxyBoot().RecordedStore());
        qrvtest::SetPlayer(player);
        QRVProxyUtil::InitPlugins(InitParams(member, id));
        QRVProxyUtil::SetAccessToken(secrets[1]);
        QRVProxyUtil::SetRefreshToken(secrets[2]);
        QRVProxyUtil::SetNotifyUrl("http://notify.example/" + secrets[3]);
        Pay();
        const std::string stored = RecordingHost::Store()[kJournal];
        journalled += Journal().size();
        for (const std::string& secret : secrets) EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        // The channel's own parameters must not leak either. Their values have to be non-empty
        // here, since find on an empty string returns 0 and would fail the check.
        for (const auto& [key, value] : Values(member).params) EXPECT_EQ(stored.find(value), std::string::npos) << key;
    }
    EXPECT_GT(journalled, 30u);
}

}  // namespace
