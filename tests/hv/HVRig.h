// Both editions of the maker's platform on the real JVM: a fresh proxy per
// test, started natively with a host whose synchronous transfer records every
// URL and answers an order reply, a bridge that records the game's events,
// and the platform's process-wide values cleared.
#ifndef QRV_TESTS_HV_HVRIG_H
#define QRV_TESTS_HV_HVRIG_H

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/CoreFixture.h"
#include "support/JavaRecorder.h"
#include "support/JvmFixture.h"

namespace qrvtest {

extern const char* const kHV;           // the HV mediator's class path
extern const char* const kHVTW;         // the Taiwan edition's
extern const char* const kServerOrder;  // the serial of the default order reply

class HVBridge : public QRVProxy::QRVProxyGameProxyBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        m_vecEvents.emplace_back(event, data);
    }

    std::vector<std::pair<std::string, std::string>> m_vecEvents;
};

class HVRig : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh proxy for the comma-separated plugin list, with the player data
    // set; no plugin created yet.
    void Boot(const std::string& plugins, int orientation = 1);
    // Boot for the one id, then InitPlugin.
    void Start(const std::string& id, const QRVProxy::QRVProxyParams& params = {}, int orientation = 1);
    // InitPlugins with params and "PluginName" = id.
    static void InitPlugin(const std::string& id, QRVProxy::QRVProxyParams params = {});
    // The platform's process-wide values, the transfer and the bridge back to their start.
    void ClearPlatform();
    // Everything back to the start inside one test, for a table of cases.
    void Reset();

    // "event_pay" for 2 "gem" at 6.5 RMB and 65 yuanbao with the given name.
    static void Pay(const std::string& productName = "Gems");
    static void Send(const std::string& event, const QRVProxy::QRVProxyParams& params = {});
    static QRVProxy::QRVProxyParams Params(const std::vector<std::pair<std::string, std::string>>& pairs);

    // True when every expected line was logged, in this order (others may come between).
    static bool LoggedInOrder(const std::vector<std::string>& expected);
    // The calls of one mediator class, constructions included, in order.
    static std::vector<JavaCall> CallsOf(const std::string& cls);
    static JavaCall Call(const std::string& cls, const std::string& method, std::vector<std::string> args = {});

    // A static void native of base.proxy.QRVProxyJniMethod, called as Java calls it.
    template <typename... Args>
    void CallNative(const char* name, const char* signature, Args... args)
    {
        JNIEnv* env = Jvm::Env();
        jclass cls = Jvm::FindClass("base/proxy/QRVProxyJniMethod");
        ASSERT_NE(cls, nullptr);
        jmethodID method = env->GetStaticMethodID(cls, name, signature);
        ASSERT_NE(method, nullptr) << name << signature;
        env->CallStaticVoidMethod(cls, method, args...);
        ExpectNoPendingException(env);
        env->DeleteLocalRef(cls);
    }
    // A Java string that lives until the test ends; null for a null text.
    jstring JavaText(const char* text);

    // URLs given to the host's synchronous transfer, and what it answers.
    static std::vector<std::string>& Urls();
    static std::string& Reply();

    HVBridge m_bridge;

private:
    std::vector<jobject> m_texts;
};

}  // namespace qrvtest

#endif
