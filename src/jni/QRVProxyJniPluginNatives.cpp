// The natives of base.proxy.QRVProxyJniMethod that hand a Java-side result
// to the current account or share plugin, and the 3816 activity's share
// native. A missing plugin or a plugin of another class ends the call quietly.
// From a thread other than the game's, everything after the conversion of the
// Java arguments waits for the game thread.
#include <jni.h>

#include <string>

#include "channels/QRVProxyChannelSpecials.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "jni/QRVProxyJniHelper.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {
namespace {

CQRVProxyPluginManager* Manager()
{
    return CQRVProxyPluginManager::Instance();
}

std::string AccountPluginName()
{
    const char* name = Manager()->GetAccPluginName();
    return name != nullptr ? name : "";
}

template <typename Plugin>
void ShowPayViewOf(IQRVProxyAccountPluginProtocol* account)
{
    if (auto* plugin = As<Plugin>(account))
        plugin->ShowPayView();
}

// The channels whose SDK asks for the order only once its own pay view is
// up, and how their account plugin shows it.
struct PayViewRoute {
    const std::string& channel;
    void (*showPayView)(IQRVProxyAccountPluginProtocol* account);
};

// clang-format off
const PayViewRoute kPayViewRoutes[] = {
    {kChannelZolAndroidJoloplay, &ShowPayViewOf<CQRVProxyPluginJoloPlay>},
    {kChannelZolAndroidTx,       &ShowPayViewOf<CQRVProxyPluginTx>},
    {kChannelZolAndroid,         &ShowPayViewOf<CQRVProxyPluginHV>},
    {kChannelKqGoogleplay,       &ShowPayViewOf<CQRVProxyPluginHV_TW>},
};
// clang-format on

void ShowPayView()
{
    IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
    if (account == nullptr)
        return;
    const std::string name = AccountPluginName();
    for (const PayViewRoute& route : kPayViewRoutes) {
        if (name != route.channel)
            continue;
        route.showPayView(account);
        return;
    }
}

void ReportShareResult()
{
    IQRVProxyBlogPluginProtocol* share = Manager()->m_pBlogPlugin;
    if (share == nullptr) {
        Core()->Log("send event to game share");
        Core()->OnProxyToGameEvent(kEventBlogResult, "SHARE");
        return;
    }
    if (Manager()->m_pAccountPlugin == nullptr)
        return;
    const std::string name = AccountPluginName();
    if (name == kChannelEfunAndroid) {
        Core()->Log("efun plugin start share result");
        share->OnShareResult(kChannelEfunAndroid);
    } else if (name == kChannelEfunAndroida) {
        Core()->Log("efuna plugin start share result");
        share->OnShareResult(kChannelEfunAndroida);
    } else {
        Core()->Log("on share result to game other");
        share->OnShareResult(name);
    }
}

}  // namespace
}  // namespace QRVProxy

using QRVProxy::Core;
using QRVProxy::IQRVProxyAccountPluginProtocol;
using QRVProxy::Manager;
using QRVProxy::QRVProxyGameThread;
using QRVProxy::QRVProxyJniHelper;

extern "C" {

// The vendor SDK's login credentials: the login verification sends them to
// the game server. Never logged.
JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeSetPortAndWord(JNIEnv*, jclass, jstring port,
                                                                              jstring word)
{
    QRVProxyGameThread::Run("nativeSetPortAndWord", [strPort = QRVProxyJniHelper::jstring2string(port),
                                                     strWord = QRVProxyJniHelper::jstring2string(word)]() mutable {
        Core()->Log("nativeSetPortAndWord");
        IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
        if (account == nullptr)
            return;
        if (auto* plugin = QRVProxy::As<QRVProxy::CQRVProxyPlugin>(account)) {
            plugin->m_strPort = std::move(strPort);
            plugin->m_strWord = std::move(strWord);
        } else {
            Core()->Log("pPlugin is null");
        }
        Core()->OnProxyToGameEvent(QRVProxy::kEventLoginFinish, "");
    });
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativePayOrderCallBack(JNIEnv*, jclass)
{
    QRVProxyGameThread::Run("nativePayOrderCallBack", &QRVProxy::ShowPayView);
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeShareResult(JNIEnv*, jclass)
{
    QRVProxyGameThread::Run("nativeShareResult", &QRVProxy::ReportShareResult);
}

// Only the HV platform plugin creates wish orders; any other account plugin
// ignores the call. The manager is created here all the same.
JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativePublishWishCallback(JNIEnv*, jclass, jstring first,
                                                                                   jfloat priceRmb,
                                                                                   jfloat priceYuanbao,
                                                                                   jint quantity, jstring second)
{
    QRVProxyGameThread::Run("nativePublishWishCallback", [productId = QRVProxyJniHelper::jstring2string(first),
                                                          productName = QRVProxyJniHelper::jstring2string(second),
                                                          priceRmb, priceYuanbao, quantity] {
        IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
        if (account == nullptr)
            return;
        if (auto* platform = QRVProxy::As<QRVProxy::CQRVProxyPluginHV>(account))
            platform->CreateOrderNoForWish(priceRmb, priceYuanbao, productId, quantity, productName);
    });
}

// Declared by the 3816 platform build's activity; the share result reaches
// no plugin from here.
JNIEXPORT void JNICALL Java_com_platform3816_kemuta_solvei_OrvaneActivity_nativeFBShareResult(JNIEnv*, jobject) {}

}  // extern "C"
