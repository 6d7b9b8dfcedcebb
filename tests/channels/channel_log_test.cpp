// The family's debug lines: which channels write which, as the channels'
// departures from the family say. Nothing here may carry a secret.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "ChannelRig.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"

using qrvtest::ChannelMember;
using testing::Contains;
using testing::Not;

namespace {

// clang-format off
const std::set<std::string> kQuietIsLogin = {"Haima", "ITools", "XY"};
const std::set<std::string> kPayStart = {"37wan", "49you", "AnZhi", "BaiDuMove", "Gionee", "Sy37", "WanDouJia",
                                         "Weibo", "XiaoMi"};
const std::set<std::string> kInitName = {"37wan", "49you", "Sy37", "WanDouJia", "XiaoMi"};
const std::set<std::string> kInitBanner = {"360", "WanDouJia", "XiaoMi"};
const std::set<std::string> kQuietEmptySerial = {"Baidu", "DJ", "DuoKoo", "Egame2", "Lenovo", "Oppo", "UC"};
// clang-format on

bool In(const std::set<std::string>& names, const std::string& name)
{
    return names.count(name) != 0;
}

class ChannelLogLines : public qrvtest::ChannelRig, public testing::WithParamInterface<ChannelMember> {};

TEST_P(ChannelLogLines, WrittenByTheChannelsThatWriteThem)
{
    const ChannelMember& m = GetParam();
    const std::string className = "CQRVProxyPlugin" + m.name;
    Start(m, m.ids.front());
    const auto initLog = qrvtest::LogTexts();
    EXPECT_EQ(In(kInitName, m.name), testing::Value(initLog, Contains(className + "::init")));
    EXPECT_EQ(In(kInitBanner, m.name),
              testing::Value(initLog, Contains("========" + className + "=============")));

    if (m.name != "ZhuoYou") {  // the one member without the account protocol
        qrvtest::ClearLog();
        Send("event_login");
        const auto loginLog = qrvtest::LogTexts();
        EXPECT_EQ(m.kind == 'A' && !In(kQuietIsLogin, m.name),
                  testing::Value(loginLog, Contains("IsLogin JNI_FALSE")));
    }

    qrvtest::ClearLog();
    Reply() = R"({"code":"1","msg":"no order"})";
    Pay();
    const auto payLog = qrvtest::LogTexts();
    EXPECT_EQ(In(kPayStart, m.name), testing::Value(payLog, Contains("PayForProduct......")));
    if (m.ordered) {
        EXPECT_EQ(!In(kQuietEmptySerial, m.name), testing::Value(payLog, Contains("strOrderSerial.empty()......")));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMember, ChannelLogLines, testing::ValuesIn(qrvtest::ChannelMembers()));

}  // namespace
