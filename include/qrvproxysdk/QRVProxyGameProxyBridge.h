// Routes events between game and proxy. A native game may derive from it and
// override OnProxyToGameEvent to receive events; the base class hands them
// to the registered Lua function and dispatches game events by name to the
// current plugins.
#ifndef QRVPROXY_CORE_QRVPROXYGAMEPROXYBRIDGE_H
#define QRVPROXY_CORE_QRVPROXYGAMEPROXYBRIDGE_H

#include <string>

#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class QRVProxyGameProxyBridge {
public:
    // A bridge without a Lua handler.
    QRVProxyGameProxyBridge();
    // The core never deletes a bridge; its owner does.
    virtual ~QRVProxyGameProxyBridge();
    // Receives every event for the game; the base class calls the Lua handler.
    virtual void OnProxyToGameEvent(const std::string& event, const std::string& data);
    // Dispatches a game event by name to the current plugins; an override calls the base to keep that.
    virtual void OnGameToProxyEvent(const std::string& event, const QRVProxyParams& params);

    int m_nfnOnProxyToGameEvent = 0;  // Lua registry reference; 0 = none
    std::string m_strLoginType;

private:
    void _OnLoginEvent(const QRVProxyParams& params);
    void _OnShowExitAD(const QRVProxyParams& params);
    void _OnIgnore(const QRVProxyParams& params);
    void _OnRestart(const QRVProxyParams& params);
    void _OnEnterGame(const QRVProxyParams& params);
    void _OnLogout(const QRVProxyParams& params);
    void _OnSwitchAccount(const QRVProxyParams& params);
    void _OnShowQA(const QRVProxyParams& params);
    void _OnPay(const QRVProxyParams& params);
    void _OnEnterBackground(const QRVProxyParams& params);
    void _OnShowUserCenter(const QRVProxyParams& params);
    void _OnShare(const QRVProxyParams& params);
    void _DoOlderUserAuthorization(const QRVProxyParams& params);
    void _OnGameLoginFinish(const QRVProxyParams& params);
    void _OnInitTransactionObserver(const QRVProxyParams& params);
    void _OnSetExtend(const QRVProxyParams& params);
    void _OnStatistic(const QRVProxyParams& params);
    void _OnGameLoginFail(const QRVProxyParams& params);
    void _OnShowLeaderBoard(const QRVProxyParams& params);
    void _OnShowAchievements(const QRVProxyParams& params);
    void _OnGoogleUnLock(const QRVProxyParams& params);
    void _OnSendScore(const QRVProxyParams& params);

    void _OnLogin(const std::string& serverId);
    void _DoGameLogin(const std::string& serverId);
    void _DoPay(const QRVProxyParams& params);

    using Handler = void (QRVProxyGameProxyBridge::*)(const QRVProxyParams&);
    struct Route {
        const std::string& event;
        const char* log;  // written before the handler, or null
        Handler handler;
    };
    static const Route s_routes[];
};

}  // namespace QRVProxy

#endif
