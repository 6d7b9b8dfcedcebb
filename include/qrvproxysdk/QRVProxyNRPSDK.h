// A second, self-contained way for the host to drive one platform SDK: JSON
// commands to its Java entry class, JSON results back to one registered
// callback object.
#ifndef QRVPROXY_JNI_QRVPROXYNRPSDK_H
#define QRVPROXY_JNI_QRVPROXYNRPSDK_H

#include "jni/QRVProxyJavaContract.h"

namespace QRVProxy {

// Hands a command's JSON text to the SDK's Java entry class; always 0.
int JniToAndroid(const char* json);
// The one Java call of the SDK entry.
JavaContract NRPSDKJavaCalls();

// The commands; any instance serves.
class C2DXCallSDK {
public:
    void NRPInitSDK(const char* gameid, int orientation, const char* channelid, int iconshow);
    void NRPLogin(int logintype);
    void NRPPay(const char* orderid, const char* name, const char* price, const char* customparam);
    void NRPPayRecord();
    void NRPHome();
    void NRPLogout();
    void NRPShowFloatIcon();
    void NRPHideFloatIcon();
};

// Receives the SDK's results. The texts are valid only during the call.
class NRPSDKCallback {
public:
    virtual void NRPLoginSucceed(const char* nickname, const char* token, const char* headurl, int sex);
    virtual void NRPLogoutSucceed();
    virtual void NRPPayResult(const char* token, const char* friendouorderid, const char* orderid,
                              const char* moneyNum, const char* paytype, const char* result,
                              const char* customparam);
    virtual void NRPSDKDidOpened();
    virtual void NRPSDKDidClosed();
    virtual void NRPErrorTip(const char* errortip);
    virtual void NRPLoginDidCanceled();
    virtual void NRPNicknameDidChanged(const char* name);
    virtual void NRPInitFailed();
    virtual void NRPInitSucceed();
    virtual void NRPLoginFailed();
    virtual void NRPLogoutFailed();

    // Registers the object that receives every result (null turns them off);
    // the caller keeps it alive. Any instance serves.
    void SetSDKCallback(NRPSDKCallback* callback);

protected:
    ~NRPSDKCallback() = default;
};

// Turns login, logout and initialisation results into proxy events.
class NRPCallBack : public NRPSDKCallback {
public:
    void NRPLoginSucceed(const char* nickname, const char* token, const char* headurl, int sex) override;
    void NRPLogoutSucceed() override;
    void NRPPayResult(const char* token, const char* friendouorderid, const char* orderid, const char* moneyNum,
                      const char* paytype, const char* result, const char* customparam) override;
    void NRPSDKDidOpened() override;
    void NRPSDKDidClosed() override;
    void NRPErrorTip(const char* errortip) override;
    void NRPLoginDidCanceled() override;
    void NRPNicknameDidChanged(const char* name) override;
    void NRPInitFailed() override;
    void NRPInitSucceed() override;
    void NRPLoginFailed() override;
    void NRPLogoutFailed() override;
    void NRPOAuthSucceed(const char*, const char*, const char*, const char*, const char*);
    void NRPOldUserWillLogin();
};

extern NRPSDKCallback* gSDKCallback;  // not owned

}  // namespace QRVProxy

#endif
