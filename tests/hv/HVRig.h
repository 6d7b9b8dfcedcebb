// Both editions of the maker's platform on the shared rig: a fresh proxy per
// test whose host answers an order reply, and the platform's process-wide
// values cleared.
#ifndef QRV_TESTS_HV_HVRIG_H
#define QRV_TESTS_HV_HVRIG_H

#include <jni.h>

#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"
#include "support/JvmFixture.h"
#include "support/ProxyRig.h"

namespace qrvtest {

extern const char* const kHV;           // the HV mediator's class path
extern const char* const kHVTW;         // the Taiwan edition's
extern const char* const kServerOrder;  // the serial of the default order reply

class HVRig : public ProxyRig {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh proxy for the comma-separated plugin list, with the player data
    // set; no plugin created yet.
    void Boot(const std::string& plugins, int orientation = 1);
    // Boot for the one id, then InitPlugin.
    void Start(const std::string& id, const QRVProxy::QRVProxyParams& params = {}, int orientation = 1);
    // The platform's process-wide values, the transfer and the bridge back to their start.
    void ClearPlatform();
    // Everything back to the start inside one test, for a table of cases.
    void Reset();

    // "event_pay" for 2 "gem" at 6.5 RMB and 65 yuanbao with the given name.
    static void Pay(const std::string& productName = "Gems");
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
    static std::vector<std::string>& Urls() { return RecordingHost::Urls(); }
    static std::string& Reply() { return RecordingHost::Reply(); }

private:
    std::vector<jobject> m_texts;
};

}  // namespace qrvtest

#endif
