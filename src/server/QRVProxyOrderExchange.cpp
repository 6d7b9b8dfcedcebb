// Order creation ("createOrder.do") and store purchase reports
// ("imprestIOS.do") with the game server. Every value sent is
// percent-encoded, so no product name, role name or receipt can add or
// override a parameter.
#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "jni/QRVProxyJniHelper.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyJson.h"
#include "server/QRVProxyNumbers.h"
#include "server/QRVProxyOrderRows.h"
#include "server/QRVProxyUrlText.h"

namespace QRVProxy {

namespace {

// Order creation and the store purchase report both send under this connection name.
const std::string kConnOrder = "conn_http_order";

bool HasPaymentPlugin()
{
    return CQRVProxyPluginManager::Instance()->PaymentPluginRoot() != nullptr;
}

// Looked up like any other key, so a row found under it applies its reply rules to orders that
// pass no channel on.
const std::string kNoChannel;

// The "createOrder.do" request and its reply, once a payment plugin is
// known; row holds the reply rules of the channel passed on, if any.
std::string CreateOrder(QRVProxyCore& core, const OrderProduct& product, float priceYuanbao, const std::string& ext,
                        const OrderRow* row)
{
    // An order that Java could not take would wait on the server for ever.
    if (!QRVProxyJniHelper::CanReachJava())
        return std::string();
    UrlWriter request(320 + 3 * ext.size());
    request.GameServer(core, "createOrder.do?")
        .Param("pSID=", core.ServerID())
        .Param("&roleid=", core.RoleID())
        .Param("&rolename=", core.RoleName())
        .Param("&passport=", core.Passport())
        .Param("&channel=", core.Channel())
        .Param("&cash=", TruncateToInt(product.priceRmb))
        .Param("&money=", TruncateToInt(priceYuanbao))
        .Param("&item=", product.productId);
    if (row != nullptr && row->sendsItemName)
        request.Param("&itemname=", product.productName);
    request.Param("&itemnum=", product.quantity)
        .Param("&device=", core.Device())
        .Param("&mac=", core.Mac())
        .Param("&model=", core.Model())
        .Param("&ext=", ext);
    const std::string url = request.Take();

    std::string reply;
    core.GetStringSync(kConnOrder, url, reply);
    Json::Value root;
    if (!ParseJsonObject(reply, root))
        return std::string();

    const std::string code = JsonString(root, "code");
    std::string serial = JsonString(root, "obj");
    if (row != nullptr && row->readReply != nullptr)
        row->readReply(root, JsonObject(root, "ext"), serial);

    if (code == "0" || (row != nullptr && row->keepsSerialOnError))
        return serial;
    core.Log("fail to create order, errorCode:", code);
    core.ShowNotification(JsonString(root, "msg"));
    if (code == "1625")
        core.OnProxyToGameEvent(kEventStatusOverdue, "qh360_android");
    return std::string();
}

// The row, when its key orders of itself.
const OrderRow* OrderingRow(const OrderRow* row)
{
    // Callers may call row->ext without a test, since a row that lacks it is turned into null
    // here.
    return row != nullptr && row->ext != nullptr ? row : nullptr;
}

}  // namespace

std::string QRVProxyUtil::QueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                            int quantity, const std::string& productName,
                                            const std::string& channelKey)
{
    return Guarded([&] {
        if (!HasPaymentPlugin())
            return std::string();
        // GetQueryProductOrder's steps, without asking for the payment plugin again.
        QRVProxyCore* core = Core();
        std::string serial;
        const OrderRow* keyRow = FindOrderRow(channelKey);
        if (const OrderRow* row = OrderingRow(keyRow)) {
            const OrderProduct product{priceRmb, productId, quantity, productName};
            const std::string ext = row->ext(product);
            const std::string& channel = row->passesChannel ? row->key : kNoChannel;
            core->Log("xmwan start query name : ", channel);
            serial =
                CreateOrder(*core, product, priceYuanbao, ext, row->passesChannel ? row : FindOrderRow(kNoChannel));
        }
        core->Log("QueryProductOrder = ", OrderSerialForLog(keyRow, serial));
        return serial;
    });
}

std::string QRVProxyUtil::GetQueryProductOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                               int quantity, const std::string& productName,
                                               const std::string& channelKey)
{
    return Guarded([&] {
        const OrderRow* row = OrderingRow(FindOrderRow(channelKey));
        if (row == nullptr)
            return std::string();
        const std::string ext = row->ext({priceRmb, productId, quantity, productName});
        return QueryProductToolsOrder(priceRmb, priceYuanbao, productId, quantity, productName, ext,
                                      row->passesChannel ? row->key : kNoChannel);
    });
}

std::string QRVProxyUtil::QueryProductToolsOrder(float priceRmb, float priceYuanbao, const std::string& productId,
                                                 int quantity, const std::string& productName,
                                                 const std::string& ext, const std::string& channel)
{
    return Guarded([&] {
        QRVProxyCore* core = Core();
        core->Log("xmwan start query name : ", channel);
        if (!HasPaymentPlugin())
            return std::string();
        return CreateOrder(*core, {priceRmb, productId, quantity, productName}, priceYuanbao, ext,
                           FindOrderRow(channel));
    });
}

std::string QRVProxyUtil::QueryProductAppSotreOrder(int type, const std::string& country)
{
    return Guarded([&] {
        QRVProxyCore* core = Core();
        static const QRVProxyStoreTransaction kNoTransaction;
        const QRVProxyStoreTransaction& transaction =
            core->StoreTransaction() ? *core->StoreTransaction() : kNoTransaction;

        const std::string url = UrlWriter(128).GameServer(*core, "imprestIOS.do").Take();
        const std::string body = UrlWriter(512 + 3 * transaction.strEncodedReceipt.size())
                                     .Param("pSID=", core->ServerID())
                                     .Param("&roleid=", core->RoleID())
                                     .Param("&rolename=", core->RoleName())
                                     .Param("&passport=", core->Passport())
                                     .Param("&channel=", core->Channel())
                                     .Param("&type=", type)
                                     .Param("&item=", transaction.strProductIdentifier)
                                     .Param("&itemnum=", transaction.nQuantity)
                                     .Param("&otherno=", transaction.strTransactionIdentifier)
                                     .Param("&receipt=", transaction.strEncodedReceipt)
                                     .Param("&device=", core->Device())
                                     .Param("&mac=", core->Mac())
                                     .Param("&model=", core->Model())
                                     .Param("&country=", country)
                                     .Take();

        std::string reply;
        core->GetStringSyncUsePost(kConnOrder, url, body, reply);
        Json::Value root;
        if (!ParseJsonObject(reply, root))
            return std::string();

        const std::string code = JsonString(root, "code");
        if (code != "0") {
            core->Log("ErrorCode:", code);
            if (code == "8004")
                FinishTransaction(transaction.strTransactionIdentifier);
            return std::string();
        }
        const Json::Value& obj = root["obj"];
        const std::string serial = obj.isString() ? obj.asString() : std::string();
        const std::string otherNo = obj.isObject() ? JsonString(obj, "otherNo") : std::string();
        FinishTransaction(otherNo);
        return serial;
    });
}

}  // namespace QRVProxy
