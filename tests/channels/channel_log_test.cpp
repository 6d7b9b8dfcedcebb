// The family's debug lines: which channels write which, as the "logs" lines
// of channels.txt say. Nothing here may carry a secret.
#include <gmock/gmock.h>

#include <string>

#include "ChannelRig.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"

using qrvtest::ChannelMember;
using testing::Contains;
using testing::Not;

namespace {

// Runs once for each member and checks every log line in both directions: present where the table
// says so, absent where it does not.
class ChannelLogLines : public qrvtest::ChannelRig, public testing::WithParamInterface<ChannelMember> {};

TEST_P(ChannelLogLines, WrittenByTheChannelsThatWriteThem)
{
    const ChannelMember& m = GetParam();
    const std::string className = "CQRVProxyPlugin" + m.name;
    Start(m, m.ids.front());
    const auto initLog = qrvtest::LogTexts();
    EXPECT_EQ(m.Logs("init-name"), testing::Value(initLog, Contains(className + "::init")));
    EXPECT_EQ(m.Logs("init-banner"),
              testing::Value(initLog, Contains("========" + className + "=============")));

    if (m.name != "ZhuoYou") {  // the one member without the account protocol
        qrvtest::ClearLog();
        Send("event_login");
        const auto loginLog = qrvtest::LogTexts();
        EXPECT_EQ(m.Logs("islogin"), testing::Value(loginLog, Contains("IsLogin JNI_FALSE")));
    }

    qrvtest::ClearLog();
    Reply() = R"({"code":"1","msg":"no order"})";
    Pay();
    const auto payLog = qrvtest::LogTexts();
    EXPECT_EQ(m.Logs("pay-start"), testing::Value(payLog, Contains("PayForProduct......")));
    if (m.ordered) {
        EXPECT_EQ(!m.Logs("quiet-empty-serial"), testing::Value(payLog, Contains("strOrderSerial.empty()......")));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMember, ChannelLogLines, testing::ValuesIn(qrvtest::ChannelMembers()));

}  // namespace
