// Carrier store payments: with and without an order request, the offline
// game flag, failed orders, price conversion and the stores' own lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarrierRig.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyUtil;
using qrvtest::CarrierStore;
using qrvtest::CarrierStores;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::LogHas;
using qrvtest::Store;

namespace {

using Calls = std::vector<JavaCall>;
using UrlList = std::vector<std::string>;

class CarrierPay : public qrvtest::CarrierRig {};

// Online stores send exactly one order request and then pay with the serial from its reply;
// offline stores go straight to Java. No event may reach the game from the payment itself.
TEST_F(CarrierPay, OnlineStoresOrderFirstAndOfflineStoresNever)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Start(store);
        Pay();
        EXPECT_EQ(Urls(), store.ordersOnline ? UrlList{OrderUrl(store)} : UrlList{});
        EXPECT_EQ(JavaRecorder::Calls(), Calls{PayCall(store, "ord-1")});
        EXPECT_TRUE(m_bridge.m_vecEvents.empty());
    }
}

// With the flag set, even the online stores skip the order request, and the serial they send is
// "0".
TEST_F(CarrierPay, OfflineGamePaysWithoutAnOrder)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Start(store);
        QRVProxyUtil::s_IsOfflineGame = true;
        Pay();
        EXPECT_TRUE(Urls().empty());
        EXPECT_EQ(JavaRecorder::Calls(), Calls{PayCall(store, "0")});

        // The flag is read at each payment.
        JavaRecorder::Clear();
        QRVProxyUtil::s_IsOfflineGame = false;
        Pay();
        // The first payment made no request, so Urls() needs no clearing and the one counted here
        // belongs to the second payment.
        EXPECT_EQ(Urls().size(), store.ordersOnline ? 1u : 0u);
        EXPECT_EQ(JavaRecorder::Calls(), Calls{PayCall(store, "ord-1")});
    }
}

TEST_F(CarrierPay, NoOrderSerialDropsTheOnlinePayment)
{
    // An empty reply, a success code with an empty serial, and a failure code with a serial. The
    // last shows that a serial counts only when the code is "0".
    const std::vector<std::string> replies = {"", R"({"code":"0","obj":""})", R"({"code":"7","obj":"ord-1"})"};
    for (const CarrierStore& store : CarrierStores()) {
        if (!store.ordersOnline)
            continue;
        for (const std::string& reply : replies) {
            SCOPED_TRACE(store.id + " " + reply);
            Start(store);
            // Set after Start, because booting hands the rig the good reply again.
            Reply() = reply;
            qrvtest::ClearLog();
            Pay();
            // The request did go out, so the payment was dropped because of the reply and not
            // earlier.
            EXPECT_EQ(Urls().size(), 1u);
            EXPECT_TRUE(JavaRecorder::Calls().empty());
            EXPECT_TRUE(m_bridge.m_vecEvents.empty());
            EXPECT_FALSE(LogHas("strOrderSerial.empty()......"));
            EXPECT_FALSE(LogHas("PayForProduct... "));
        }
    }
}

TEST_F(CarrierPay, IntPriceIsTruncatedTowardZero)
{
    const std::vector<std::pair<std::string, std::string>> prices = {
        {"6.99", "6"}, {"-0.5", "0"}, {"-1.9", "-1"}, {"3000000000", "2147483647"}};
    // The position of the int price in each store's pay call.
    const std::vector<std::pair<std::string, size_t>> stores = {{"zol_android_mmarket", 5}, {"zol_android_wostore", 0}};
    for (const auto& [id, position] : stores) {
        for (const auto& [price, sent] : prices) {
            SCOPED_TRACE(id + " " + price);
            Start(Store(id));
            QRVProxyUtil::s_IsOfflineGame = true;
            // Straight to the plugin: the bridge refuses the prices below 1.
            QRVProxy::CQRVProxyPluginManager::Instance()->m_pIAPPlugin->PayForProduct(std::stof(price), 65, "gem", 2,
                                                                                      "Gems");
            const Calls pays = JavaRecorder::CallsTo(Store(id).mediator, "SendPayForProductMessageToHandler");
            ASSERT_EQ(pays.size(), 1u);
            EXPECT_EQ(pays[0].args[position], sent);
        }
    }
}

TEST_F(CarrierPay, UnicomSendsItsPluginsNotifyUrl)
{
    const CarrierStore& unicom = Store("zol_android_wostore");
    Start(unicom);
    // Set after Start, so it goes to the plugin that will make the payment.
    Plugin(unicom)->m_strNotifyUrl = "http://notify.example/1";
    Pay();
    JavaCall expected = PayCall(unicom, "ord-1");
    // The notify URL is the last pay argument. The table's expectation is made without one, so it
    // is filled in here.
    expected.args.back() = "http://notify.example/1";
    EXPECT_EQ(JavaRecorder::Calls(), Calls{expected});
}

TEST_F(CarrierPay, OnlyTheOfflineWoStoreAndMMWriteTheirPaymentLine)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Start(store);
        qrvtest::ClearLog();
        Pay();
        const bool writes = store.id == "wostore_offline_android" || store.id == "mm_offline_android";
        EXPECT_EQ(LogHas("PayForProduct"), writes);
        // The check above would find this longer text as well, so this one shows that the two
        // stores' lines have another form.
        EXPECT_FALSE(LogHas("PayForProduct... "));
    }
}

TEST_F(CarrierPay, NothingIsPaidBeforeInit)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Boot(store);
        // The plugin exists but was given no keys, so the payment has to stop before both the
        // order request and the Java call.
        QRVProxyUtil::CreatePlugin(store.id);
        Pay();
        EXPECT_TRUE(Urls().empty());
        EXPECT_TRUE(JavaRecorder::Calls().empty());
    }
}

}  // namespace
