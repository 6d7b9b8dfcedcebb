// Natives that arrive on a thread other than the game's: their work waits
// for the game thread and runs there in arrival order; getters answer on the
// spot with the values the game thread last left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "JavaThreads.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "jni/NativesFixture.h"
#include "lua/LuaModuleFixture.h"
#include "qrvproxysdk/QRVProxyLuaEntry.h"

using namespace QRVProxy;
using qrvtest::GameEvent;
using qrvtest::NativeCaller;
using qrvtest::OnJavaThread;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameThread : public qrvtest::NativesFixture {
protected:
    void SetUp() override
    {
        NativesFixture::SetUp();
        // The plugin is registered before InitGame; the pointer is kept only to inspect it, and
        // this fixture does not delete it.
        m_pAccount = Register<qrvtest::FullPlugin>("acc");
        InitGame();
    }

    void TearDown() override
    {
        // These are static members that outlive the fixture. Left alone, "bind-1" would still be
        // there for a later test that expects an empty text before the queue runs.
        QRVProxyUtil::s_strBindAction.clear();
        QRVProxyUtil::s_strOperator.clear();
        QRVProxyUtil::s_strPlugins.clear();
        QRVProxyUtil::s_nUseSDK = 0;
        NativesFixture::TearDown();
    }

    qrvtest::FullPlugin* m_pAccount = nullptr;
};

TEST_F(GameThread, WorkFromAnotherThreadWaitsAndThenRunsInArrivalOrder)
{
    // OnJavaThread joins its thread, so all six natives have returned before the first check.
    // Finding nothing then means the work is waiting, not that it is late.
    OnJavaThread([](NativeCaller& java) {
        java.Text("nativeOnBindAction", "bind-1");
        java.Text("nativeSetXGPushToken", "tok");
        java.PortAndWord("p1", "w1");
        java.Event("nativeOnUserLogout");
        java.Text("nativeSetOperator", "op");
        java.Text("nativeSetPlugins", "a,b");
    });
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(qrvtest::LogTexts(), IsEmpty()) << "nothing ran on the Java thread";
    // Neither the plugin nor the static text has changed yet: plain value setters wait in the
    // queue just as events do.
    EXPECT_EQ(m_pAccount->m_strPort, "");
    EXPECT_EQ(QRVProxyUtil::s_strBindAction, "");

    QRVProxyUtil::RunPendingCallbacks();
    // Six calls give four events, since setting the operator and the plugins raises none. The bind
    // event carries the fixed text "BIND_ACTION", while "bind-1" is found in s_strBindAction.
    // ElementsAre also checks the order.
    EXPECT_THAT(Events(), ElementsAre(GameEvent{kEventBindAction, "BIND_ACTION"}, GameEvent{kEventPushToken, "tok"},
                                      GameEvent{kEventLoginFinish, ""}, GameEvent{kEventLogoutFinish, ""}));
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("QRVProxyJniMethod_nativeOnBindAction", "nativeSetXGPushToken",
                                                 "nativeSetPortAndWord", "nativeOnUserLogout"));
    EXPECT_EQ(QRVProxyUtil::s_strBindAction, "bind-1");
    // The port and the word end up in the registered account plugin, not only in an event.
    EXPECT_EQ(m_pAccount->m_strPort, "p1");
    EXPECT_EQ(m_pAccount->m_strWord, "w1");
    EXPECT_EQ(QRVProxyUtil::s_strOperator, "op");
    EXPECT_EQ(QRVProxyUtil::s_strPlugins, "a,b");

    // Emptied so that anything found after the second run could only come from a callback run
    // twice.
    Events().clear();
    QRVProxyUtil::RunPendingCallbacks();
    EXPECT_THAT(Events(), IsEmpty()) << "each callback runs once";
}

// Any entry of the game thread into the library runs the queue first.
TEST_F(GameThread, TheGameThreadsNextLibraryCallRunsTheQueue)
{
    OnJavaThread([](NativeCaller& java) { java.Event("nativeOnCashFinish"); });
    EXPECT_THAT(Events(), IsEmpty());
    // The role name itself does not matter here; the setter stands for an ordinary library call,
    // and the queued event arrives without RunPendingCallbacks.
    QRVProxyUtil::SetRoleName("Hero");
    EXPECT_THAT(Events(), ElementsAre(GameEvent{kEventCashFinish, ""}));
}

TEST_F(GameThread, NativesOnTheGameThreadStaySynchronous)
{
    // Called on the test's own thread, the native delivers its event before it returns, so nothing
    // has to run the queue in between.
    Call("nativeOnCashFinish", "()V");
    EXPECT_THAT(Events(), ElementsAre(GameEvent{kEventCashFinish, ""}));
}

TEST_F(GameThread, GettersOnAnotherThreadSeeTheValuesTheGameSet)
{
    // The role name and the server are set twice, here and by the enter event below. The later
    // values must win: "Hera" over "Hero" and "s2" over "s1".
    QRVProxyUtil::SetRoleName("Hero");
    QRVProxyUtil::SetServerID("s1");
    QRVProxyParams enter;
    enter.AddParam(kParamRoleId, "r7");
    enter.AddParam(kParamRoleName, "Hera");
    enter.AddParam(kParamServerId, "s2");
    QRVProxyUtil::OnGameToProxyEvent(kEventEnterGame, enter);
    QRVProxyUtil::SetTotalPay("30");

    struct Case {
        const char* getter;
        const char* value;
    };
    // The last two values are not set in this test. Get turns a Java null into "<null>", so
    // expecting "" also proves that the getter returns an empty string and not null.
    const Case cases[] = {{"nativeGetRoleName", "Hera"}, {"nativeGetRoleID", "r7"},   {"nativeGetServerID", "s2"},
                          {"nativeGetTotalPay", "30"},   {"nativeGetRoleVIP", ""},    {"nativeGetServerName", ""}};
    // Capturing by reference is fine because the call returns only after the thread has ended,
    // while cases is still alive.
    OnJavaThread([&](NativeCaller& java) {
        for (const Case& c : cases)
            EXPECT_EQ(java.Get(c.getter), c.value) << c.getter;
    });

    // Destroying the proxy must also reset what getters on other threads see, or "Hera" would
    // still be answered.
    QRVProxyUtil::DestroyProxy();
    OnJavaThread([](NativeCaller& java) { EXPECT_EQ(java.Get("nativeGetRoleName"), ""); });
}

// A Lua game pumps the queue once a frame from its loop.
class LuaGameThread : public qrvtest::LuaModuleFixture {};

TEST_F(LuaGameThread, RunPendingCallbacksFromLuaDeliversTheQueuedEvents)
{
    // The returned environment is not used; the call is made for its effect, ahead of the thread
    // that needs a VM to attach to.
    qrvtest::Jvm::Env();
    // The handler is defined ahead of the init call that passes it on, and it keeps only the event
    // names.
    Script("events = {} function onEvent(e, d) events[#events + 1] = e end\n" +
           InitCall("0, nil, nil, nil, nil, nil, nil, onEvent"));
    OnJavaThread([](NativeCaller& java) {
        java.Event("nativeOnCashFinish");
        java.Event("nativeOnExitGame");
    });
    // The thread has been joined, so a count of 0 shows that both events are queued and that Lua
    // was not entered from the Java thread.
    EXPECT_EQ(Eval("#events"), "0");
    Script("QRVProxyUtil:RunPendingCallbacks()");
    // The joined names check the arrival order as well as the count.
    EXPECT_EQ(Eval("table.concat(events, ',')"), "event_cash_finish,event_exit_game");
}

}  // namespace
