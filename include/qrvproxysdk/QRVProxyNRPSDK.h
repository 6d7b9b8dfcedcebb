// A second, self-contained way for the host to drive one platform SDK: JSON
// commands to its Java entry class, JSON results back to one registered
// callback object.
#ifndef QRVPROXY_JNI_QRVPROXYNRPSDK_H
#define QRVPROXY_JNI_QRVPROXYNRPSDK_H

namespace QRVProxy {

// Hands a command's JSON text to the SDK's Java entry class; always 0.
int JniToAndroid(const char* json);

// The commands; any instance serves.
class C2DXCallSDK {
public:
    // Initialises the SDK for a game id, orientation and channel; iconshow shows its floating icon.
    void NRPInitSDK(const char* gameid, int orientation, const char* channelid, int iconshow);
    // Starts a login of the given type.
    void NRPLogin(int logintype);
    // Starts a payment for an order.
    void NRPPay(const char* orderid, const char* name, const char* price, const char* customparam);
    // Opens the payment history.
    void NRPPayRecord();
    // Opens the SDK's user home.
    void NRPHome();
    // Logs the user out.
    void NRPLogout();
    // Shows the floating icon.
    void NRPShowFloatIcon();
    // Hides the floating icon.
    void NRPHideFloatIcon();
};

// Receives the SDK's results. The texts are valid only during the call.
class NRPSDKCallback {
public:
    // A user logged in.
    virtual void NRPLoginSucceed(const char* nickname, const char* token, const char* headurl, int sex);
    // The user logged out.
    virtual void NRPLogoutSucceed();
    // A payment ended; result tells how.
    virtual void NRPPayResult(const char* token, const char* friendouorderid, const char* orderid,
                              const char* moneyNum, const char* paytype, const char* result,
                              const char* customparam);
    // The SDK's view opened.
    virtual void NRPSDKDidOpened();
    // The SDK's view closed.
    virtual void NRPSDKDidClosed();
    // The SDK reports an error text.
    virtual void NRPErrorTip(const char* errortip);
    // The user cancelled the login.
    virtual void NRPLoginDidCanceled();
    // The user's nickname changed.
    virtual void NRPNicknameDidChanged(const char* name);
    // Initialisation failed.
    virtual void NRPInitFailed();
    // Initialisation succeeded; the base class raises "event_init_finish".
    virtual void NRPInitSucceed();
    // The login failed.
    virtual void NRPLoginFailed();
    // The logout failed.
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
    // Raises "event_login_finish" with "tz_appstore" when there is an account plugin.
    void NRPLoginSucceed(const char* nickname, const char* token, const char* headurl, int sex) override;
    // Raises "event_logout_finish" with "tz_appstore" when there is an account plugin.
    void NRPLogoutSucceed() override;
    // Does nothing.
    void NRPPayResult(const char* token, const char* friendouorderid, const char* orderid, const char* moneyNum,
                      const char* paytype, const char* result, const char* customparam) override;
    // Does nothing.
    void NRPSDKDidOpened() override;
    // Does nothing.
    void NRPSDKDidClosed() override;
    // Does nothing.
    void NRPErrorTip(const char* errortip) override;
    // Does nothing.
    void NRPLoginDidCanceled() override;
    // Does nothing.
    void NRPNicknameDidChanged(const char* name) override;
    // Logs the failure.
    void NRPInitFailed() override;
    // Raises "event_init_finish" with "tz_appstore" when there is an account plugin.
    void NRPInitSucceed() override;
    // Does nothing.
    void NRPLoginFailed() override;
    // Does nothing.
    void NRPLogoutFailed() override;
    // Accepted; does nothing.
    void NRPOAuthSucceed(const char*, const char*, const char*, const char*, const char*);
    // Accepted; does nothing.
    void NRPOldUserWillLogin();
};

extern NRPSDKCallback* gSDKCallback;  // not owned

}  // namespace QRVProxy

#endif
