// Plugins for tests: each implements some protocols and records every call
// as "<registered name>.<Operation>(<args>)" in one shared list.
#ifndef QRV_TESTS_SUPPORT_TESTPLUGINS_H
#define QRV_TESTS_SUPPORT_TESTPLUGINS_H

#include <string>
#include <vector>

#include "plugin/CQRVProxyPlugin.h"

namespace qrvtest {

// An inline function has one static list for the whole program, so plugins made in different
// source files record into the same one. Nothing here empties it; a test that compares the whole
// list must clear it first.
inline std::vector<std::string>& PluginCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

class RecordingPlugin : public QRVProxy::CQRVProxyPlugin {
public:
    // This body runs before the base class is destroyed, so the plugin's name can still be read
    // for the record.
    ~RecordingPlugin() override { Record("Destroyed"); }
    void SetPlatformDelegate() override { Record("SetPlatformDelegate"); }
    void SetDeviceOrientation(QRVProxy::DeviceOrientation o) override
    {
        // The orientation is recorded as its number: value 1 on a plugin named "acc" gives
        // "acc.SetDeviceOrientation(1)".
        Record("SetDeviceOrientation", std::to_string(static_cast<int>(o)));
    }
    // Queries answer from a flag the test sets and leave no record, so the list holds operations
    // only.
    bool IsSelfUpdate() override { return m_bSelfUpdate; }

    void Record(const std::string& op, const std::string& args = "")
    {
        // The name is read at the moment of the call, so the same plugin records under a new name
        // once it is renamed.
        PluginCalls().push_back(m_strPluginName + "." + op + "(" + args + ")");
    }

    bool m_bSelfUpdate = false;
};

class AccountPlugin : public RecordingPlugin, public QRVProxy::IQRVProxyAccountPluginProtocol {
public:
    bool IsLogin() override { return m_bLogin; }
    // Recording is all that happens: Login and Logout leave m_bLogin as it is, so a test that
    // needs a logged-in account sets the flag itself.
    void Login() override { Record("Login"); }
    void SwitchAccount() override { Record("SwitchAccount"); }
    void Logout() override { Record("Logout"); }
    bool IsTryAccount() override { return m_bTry; }

    bool m_bLogin = false;
    bool m_bTry = false;
};

class PayPlugin : public RecordingPlugin, public QRVProxy::IQRVProxyIAPPluginProtocol {
public:
    void PayForProduct(float rmb, float yuanbao, const std::string& id, int quantity,
                       const std::string& name) override
    {
        // std::to_string writes a float with six decimals, so 6, 60, "gem", 1, "Gems" is recorded
        // as "6.000000,60.000000,gem,1,Gems".
        Record("PayForProduct", std::to_string(rmb) + "," + std::to_string(yuanbao) + "," + id + "," +
                                    std::to_string(quantity) + "," + name);
    }
    // The value given to SetIsPaying is dropped without a record, so the plugin still answers
    // false between payments.
    bool GetIsPaying() override { return false; }
    void SetIsPaying(bool) override {}
};

// Implements every protocol.
class FullPlugin : public RecordingPlugin,
                   public QRVProxy::IQRVProxyAccountPluginProtocol,
                   public QRVProxy::IQRVProxyADPluginProtocol,
                   public QRVProxy::IQRVProxyIAPPluginProtocol,
                   public QRVProxy::IQRVProxyBlogPluginProtocol,
                   public QRVProxy::IQRVProxyQAPluginProtocol,
                   public QRVProxy::IQRVProxyMiscPluginProtocol,
                   public QRVProxy::IQRVProxyStatisticPluginProtocol {
public:
    bool IsLogin() override { return m_bLogin; }
    void Login() override { Record("Login"); }
    void SwitchAccount() override { Record("SwitchAccount"); }
    void Logout() override { Record("Logout"); }
    void ShowUserCenter() override { Record("ShowUserCenter"); }
    void OnGameLoginFinish() override { Record("OnGameLoginFinish"); }
    // Only the fact of the call is recorded; the parameters are left out, so a test cannot check
    // them through the list.
    void SetExtendParams(const QRVProxy::QRVProxyParams&) override { Record("SetExtendParams"); }
    void GameLoginFail() override { Record("GameLoginFail"); }
    void ShowExitAd() override { Record("ShowExitAd"); }
    void ShowPauseAd() override { Record("ShowPauseAd"); }
    void PayForProduct(float rmb, float yuanbao, const std::string& id, int quantity,
                       const std::string& name) override
    {
        // The text has the same form as PayPlugin's, so expected lines for the two differ only in
        // the plugin name.
        Record("PayForProduct", std::to_string(rmb) + "," + std::to_string(yuanbao) + "," + id + "," +
                                    std::to_string(quantity) + "," + name);
    }
    bool GetIsPaying() override { return false; }
    void SetIsPaying(bool) override {}
    void Share(const std::string& content, const std::string& image, const std::string& url,
               const QRVProxy::QRVProxyParams&) override
    {
        // The extra parameters are not part of the record: content "c", image "i" and url "u" give
        // "c,i,u" whatever else was passed.
        Record("Share", content + "," + image + "," + url);
    }
    void OnShareResult(const std::string& result) override { Record("OnShareResult", result); }
    void ShowQA() override { Record("ShowQA"); }
    void ShowMoreGames() override { Record("ShowMoreGames"); }
    void Statistic(const std::string& name, const QRVProxy::QRVProxyParams&) override
    {
        // The statistic's name is the whole argument text; its parameters are dropped.
        Record("Statistic", name);
    }

    bool m_bLogin = false;
};

// Implements no protocol beyond the root.
class BarePlugin : public RecordingPlugin {};

}  // namespace qrvtest

#endif
