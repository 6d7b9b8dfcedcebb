// A fresh proxy for every test: core and manager destroyed before and after,
// facade statics and recordings cleared.
#ifndef QRV_TESTS_SUPPORT_COREFIXTURE_H
#define QRV_TESTS_SUPPORT_COREFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"
#include "support/ProxyBoot.h"
#include "support/TestPlugins.h"

namespace qrvtest {

class CoreFixture : public testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Fresh(); }

    static void Fresh()
    {
        // A test's own bridge may be gone already; the core must not touch it again.
        if (QRVProxy::QRVProxyCore* core = QRVProxy::CSingleT<QRVProxy::QRVProxyCore>::ms_pObject)
            core->ForgetBridge();
        QRVProxy::QRVProxyUtil::SetLogoutFromGame(false);
        QRVProxy::QRVProxyUtil::DestroyProxy();
        // The host's Lua state outlives the core; a test's state dies with the test.
        QRVProxy::QRVProxyCore::ms_pHostLuaState = nullptr;
        PluginCalls().clear();
        ClearLog();
    }

    static QRVProxy::QRVProxyCore* Core() { return QRVProxy::CSingleT<QRVProxy::QRVProxyCore>::Instance(); }
    static QRVProxy::CQRVProxyPluginManager* Manager() { return QRVProxy::CQRVProxyPluginManager::Instance(); }

    // Registers a test plugin as the factory's plugins are registered.
    template <typename Plugin>
    static Plugin* Register(const std::string& id)
    {
        auto* plugin = new Plugin();
        Manager()->SetPluginType(plugin, id);
        return plugin;
    }

    // Native initialisation with the given plugin list and no host services.
    static void InitWithPlugins(const std::string& plugins, QRVProxy::QRVProxyGameProxyBridge* bridge = nullptr)
    {
        BootProxy("c", plugins, ProxyBoot().NoHost().Bridge(bridge));
    }
};

}  // namespace qrvtest

#endif
