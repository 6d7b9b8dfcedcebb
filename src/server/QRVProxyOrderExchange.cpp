// Order creation ("createOrder.do") and store purchase reports
// ("imprestIOS.do") with the game server. Every value sent is
// percent-encoded, so no product name, role name or receipt can add or
// override a parameter.
#include <json/json.h>

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyUtil.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "server/QRVProxyNumbers.h"
#include "server/QRVProxyOrderReply.h"
#include "server/QRVProxyStringUtil.h"

namespace QRVProxy {

namespace {

const std::string kConnOrder = "conn_http_order";

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

bool HasPaymentPlugin()
{
    return dynamic_cast<IQRVProxyPluginProtocol*>(CQRVProxyPluginManager::Instance()->m_pIAPPlugin) != nullptr;
}

std::string Param(const char* name, const std::string& value)
{
    return name + QRVProxyUtil::UrlEncode(value);
}

std::string ServerUrl(const QRVProxyCore& core, const char* endpoint)
{
    return "http://" + core.m_strServerAddr + "/" + core.m_strAppName + "/" + core.m_strServicePath + "/" + endpoint;
}

}  // namespace

std::string QRVProxyUtil::QueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                            int quantity, const std::string& productName,
                                            const std::string& channelKey)
{
    if (!HasPaymentPlugin())
        return std::string();
    std::string serial = GetQueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, channelKey);
    Core()->Log("QueryProductOrder = " + OrderSerialForLog(channelKey, serial));
    return serial;
}

std::string QRVProxyUtil::GetQueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                               int quantity, const std::string& productName,
                                               const std::string& channelKey)
{
    OrderRequestExtras extras;
    if (!OrderExtrasFor(channelKey, priceRmb, productId, quantity, productName, extras))
        return std::string();
    return QueryProductToolsOrder(priceRmb, priceYuanbao, productId, quantity, productName, extras.strExt,
                                  extras.strChannel);
}

std::string QRVProxyUtil::QueryProductToolsOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                                 int quantity, const std::string& productName,
                                                 const std::string& ext, const std::string& channel)
{
    QRVProxyCore* core = Core();
    core->Log("xmwan start query name : " + channel);
    if (!HasPaymentPlugin())
        return std::string();

    std::string url = ServerUrl(*core, "createOrder.do?") + Param("pSID=", core->m_strServerID) +
                      Param("&roleid=", core->m_strRoleID) + Param("&rolename=", core->m_strRoleName) +
                      Param("&passport=", core->m_strPassport) + Param("&channel=", core->m_strChannel) +
                      Param("&cash=", QRVProxyStringUtil::IntToStr(TruncateToInt(priceRmb))) +
                      Param("&money=", QRVProxyStringUtil::IntToStr(TruncateToInt(priceYuanbao))) +
                      Param("&item=", productId);
    if (channel == kChannelZolAndroidJinli)
        url += Param("&itemname=", productName);
    url += Param("&itemnum=", QRVProxyStringUtil::IntToStr(quantity)) + Param("&device=", core->m_strDevice) +
           Param("&mac=", core->m_strMac) + Param("&model=", core->m_strModel) + Param("&ext=", ext);

    std::string reply;
    core->GetStringSync(kConnOrder, url, reply);
    Json::Value parsed;
    if (!ParseJsonObject(reply, parsed))
        return std::string();

    const Json::Value& root = parsed;
    const std::string code = JsonString(root, "code");
    std::string serial = JsonString(root, "obj");
    ApplyOrderReply(channel, root, JsonObject(root, "ext"), serial);

    if (code == "0" || channel == kChannelZolAndroidTx)
        return serial;
    core->Log("fail to create order, errorCode:" + code);
    core->ShowNotification(JsonString(root, "msg"));
    if (code == "1625")
        core->OnProxyToGameEvent(kEventStatusOverdue, "qh360_android");
    return std::string();
}

std::string QRVProxyUtil::QueryProductAppSotreOrder(int type, const std::string& country)
{
    QRVProxyCore* core = Core();
    static const QRVProxyStoreTransaction kNoTransaction;
    const QRVProxyStoreTransaction& transaction = core->m_pTransaction ? *core->m_pTransaction : kNoTransaction;

    const std::string url = ServerUrl(*core, "imprestIOS.do");
    const std::string body =
        Param("pSID=", core->m_strServerID) + Param("&roleid=", core->m_strRoleID) +
        Param("&rolename=", core->m_strRoleName) + Param("&passport=", core->m_strPassport) +
        Param("&channel=", core->m_strChannel) + Param("&type=", QRVProxyStringUtil::IntToStr(type)) +
        Param("&item=", transaction.strProductIdentifier) +
        Param("&itemnum=", QRVProxyStringUtil::IntToStr(transaction.nQuantity)) +
        Param("&otherno=", transaction.strTransactionIdentifier) + Param("&receipt=", transaction.strEncodedReceipt) +
        Param("&device=", core->m_strDevice) + Param("&mac=", core->m_strMac) + Param("&model=", core->m_strModel) +
        Param("&country=", country);

    std::string reply;
    core->GetStringSyncUsePost(kConnOrder, url, body, reply);
    Json::Value parsed;
    if (!ParseJsonObject(reply, parsed))
        return std::string();
    const Json::Value& root = parsed;

    const std::string code = JsonString(root, "code");
    if (code != "0") {
        core->Log("ErrorCode:" + code);
        if (code == "8004")
            FinishTransaction(transaction.strTransactionIdentifier);
        return std::string();
    }
    const Json::Value& obj = root["obj"];
    const std::string serial = obj.isString() ? obj.asString() : std::string();
    const std::string otherNo = obj.isObject() ? JsonString(obj, "otherNo") : std::string();
    FinishTransaction(otherNo);
    return serial;
}

}  // namespace QRVProxy
