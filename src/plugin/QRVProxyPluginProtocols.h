// The protocol interfaces a plugin implements. The manager and the bridge
// reach them only through dynamic_cast, so each is polymorphic; none has a
// virtual destructor: plugins are destroyed through CQRVProxyPlugin.
#ifndef QRVPROXY_PLUGIN_QRVPROXYPLUGINPROTOCOLS_H
#define QRVPROXY_PLUGIN_QRVPROXYPLUGINPROTOCOLS_H

#include <string>

#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

// The protocols share no base class, so going from one to another on the same plugin takes a
// dynamic_cast, as SendLoginMessage does from the account protocol to this one. Only Init must be
// written by a plugin.
class IQRVProxyPluginProtocol {
public:
    virtual void Init(const QRVProxyParams& params) = 0;
    virtual void SetDeviceOrientation(DeviceOrientation) {}
    virtual void SetDebugMode(bool) {}
    virtual bool GetDebugMode() { return false; }
    // The default is null, so a caller has to test the result before making a std::string of it.
    virtual const char* GetPluginName() { return nullptr; }
    virtual void SetPluginName(const char*) {}
};

// The optional calls default to doing nothing and IsTryAccount to false, so a caller cannot tell
// an unsupported call from one that had no effect.
class IQRVProxyAccountPluginProtocol {
public:
    virtual bool IsLogin() = 0;
    virtual void Login() = 0;
    virtual void SwitchAccount() = 0;
    virtual void Logout() = 0;
    virtual void ShowUserCenter() {}
    virtual bool IsTryAccount() { return false; }
    virtual void StopService() {}
    virtual void OnGameLoginFinish() {}
    virtual void SetExtendParams(const QRVProxyParams&) {}
    virtual void GameLoginFail() {}
};

// The interface holds no state: the implementing class must keep the paying flag that these two
// accessors read and write.
class IQRVProxyIAPPluginProtocol {
public:
    virtual void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                               const std::string& productName) = 0;
    // Ignored unless overridden, and the caller gets no sign of it.
    virtual void FinishTransaction(const std::string&) {}
    virtual bool GetIsPaying() = 0;
    virtual void SetIsPaying(bool) = 0;
};

class IQRVProxyADPluginProtocol {
public:
    virtual void ShowExitAd() = 0;
    virtual void ShowPauseAd() = 0;
};

// Share returns nothing; a result is handed to the plugin separately, as text.
class IQRVProxyBlogPluginProtocol {
public:
    virtual void Share(const std::string& content, const std::string& imagePath, const std::string& url,
                       const QRVProxyParams& params) = 0;
    virtual void OnShareResult(const std::string& result) = 0;
};

class IQRVProxyQAPluginProtocol {
public:
    virtual void ShowQA() = 0;
    virtual void ShowSendQA() {}
};

class IQRVProxyMiscPluginProtocol {
public:
    virtual void ShowMoreGames() = 0;
};

class IQRVProxyStatisticPluginProtocol {
public:
    virtual void Statistic(const std::string& name, const QRVProxyParams& params) = 0;
};

}  // namespace QRVProxy

#endif
