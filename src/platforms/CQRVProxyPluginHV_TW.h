// The Taiwan edition of the maker's platform, with Google Play games.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINHV_TW_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINHV_TW_H

#include <string>

#include "platforms/CQRVProxyHVPluginBase.h"
#include "platforms/CQRVProxyHVTWPlatformDelegate.h"

namespace QRVProxy {

class CQRVProxyPluginHV_TW : public CQRVProxyHVPluginBase<IQRVProxyHVTWPlatformDelegate> {
public:
    JavaContract JavaCalls() const override;
    // Creates the delegate once; a second call keeps it.
    void SetPlatformDelegate() override;

    virtual void ShowLeaderBoard(const std::string& leaderboardId);
    virtual void ShowAchievements();
    virtual void SendScore(const std::string& leaderboardId, const std::string& score);
    virtual void GoogleUnLock(const std::string& achievementId);
};

}  // namespace QRVProxy

#endif
