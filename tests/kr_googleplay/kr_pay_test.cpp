// Payments: an order on the game server first, then the SDK gets the serial
// and the prices as they came; no order, no payment.
#include <gtest/gtest.h>

#include "KrRig.h"
#include "support/GameEvents.h"

using QRVProxy::QRVProxyParams;

namespace qrvtest {
namespace {

using KrPayTest = KrRig;

QRVProxyParams Payment(const std::string& rmb, const std::string& yuanbao, const std::string& name)
{
    return qrvtest::PayParams(rmb, yuanbao, name);
}

TEST_F(KrPayTest, PaymentOrdersAPlainOrderThenPaysWithItsSerialAndUnroundedPrices)
{
    Ready();
    QRVProxy::QRVProxyUtil::SetRoleID("r-9");
    QRVProxy::QRVProxyUtil::SetRoleName("rn-9");
    Send("event_pay", Payment("6.9", "69.5", "Gold Gems"));

    EXPECT_EQ(Urls(),
              std::vector<std::string>{"http://srv:8080/app/svc/createOrder.do?pSID=s-9&roleid=r-9&rolename=rn-9"
                                       "&passport=pp-9&channel=chan-kr&cash=6&money=69&item=gem&itemnum=2"
                                       "&device=d&mac=m&model=x&ext="});
    EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{Java("SendPayForProductMessageToHandler",
                                                                {"ord-1", "gem", "Gold Gems", "2", "6.9", "69.5"})});
    EXPECT_TRUE(LogHas("PayForProduct... "));
    EXPECT_FALSE(LogHas("strOrderSerial.empty()......"));
}

TEST_F(KrPayTest, WithoutAnOrderSerialJavaIsNotAskedToPay)
{
    const std::vector<std::string> replies = {
        "",                                               // nobody answered
        R"({"code":"1","obj":"ord-2","msg":"refused"})",  // the server refused
        R"({"code":0,"obj":"ord-3"})",                    // a numeric code is no success
        R"({"code":"0","obj":""})",                       // success without a serial
        "ord-4",                                          // no JSON
    };
    for (const std::string& reply : replies) {
        Fresh();
        Ready();
        Reply() = reply;
        Send("event_pay", Payment("6", "60", "Gem"));
        EXPECT_EQ(Urls().size(), 1u) << reply;
        EXPECT_TRUE(JavaRecorder::Calls().empty()) << reply;
        EXPECT_TRUE(LogHas("strOrderSerial.empty()......")) << reply;
        JavaRecorder::Clear();
    }
}

}  // namespace
}  // namespace qrvtest
