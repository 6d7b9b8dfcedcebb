// The host's log level: what each level writes, and a plugin initialisation
// whose lines grow with the list, not with its square.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/QRVProxyLog.h"
#include "support/CoreFixture.h"

using namespace QRVProxy;

namespace {

class LogLevel : public qrvtest::CoreFixture {
protected:
    void TearDown() override
    {
        QRVProxyUtil::SetLogLevel(kLogPriorityInfo);
        CoreFixture::TearDown();
    }

    static int Count(int priority)
    {
        int count = 0;
        for (const qrvtest::LogLine& line : qrvtest::LogLines()) count += line.priority == priority ? 1 : 0;
        return count;
    }

    static void InitPlugin(const std::string& name)
    {
        QRVProxyParams params;
        params.AddParam("PluginName", name);
        QRVProxyUtil::InitPlugins(params);
    }

    // The lines of a whole initialisation as a game drives it: one call per
    // listed plugin, then the call that reports the end.
    static std::vector<std::string> InitLines(int plugins)
    {
        Fresh();
        std::string list;
        for (int i = 0; i < plugins; ++i) list += (i == 0 ? "p" : ",p") + std::to_string(i);
        InitWithPlugins(list);
        for (int i = 0; i < plugins; ++i) Register<qrvtest::AccountPlugin>("p" + std::to_string(i));
        qrvtest::ClearLog();
        for (int i = 0; i < plugins; ++i) InitPlugin("p" + std::to_string(i));
        InitPlugin("p" + std::to_string(plugins - 1));
        return qrvtest::LogTexts();
    }
};

TEST_F(LogLevel, EachLevelWritesItsPriorityAndAbove)
{
    struct Case {
        int level;
        int info;
        int warn;
        int error;
    };
    const Case cases[] = {{kLogPriorityInfo, 2, 1, 1},
                          {kLogPriorityWarn, 0, 1, 1},
                          {kLogPriorityError, 0, 0, 1},
                          {3, 2, 1, 1},
                          {8, 0, 0, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::string tag = std::to_string(++n);
        qrvtest::ClearLog();
        QRVProxyUtil::SetLogLevel(c.level);
        AndroidLog("ordinary " + tag);
        AndroidLog("with a prefix ", tag);
        AndroidLogWarningOnce("the app lacks something " + tag);
        AndroidLogError("an error " + tag);
        EXPECT_EQ(Count(kLogPriorityInfo), c.info);
        EXPECT_EQ(Count(kLogPriorityWarn), c.warn);
        EXPECT_EQ(Count(kLogPriorityError), c.error);
    }
}

TEST_F(LogLevel, AtWarnAWholeInitialisationWritesNothingOrdinary)
{
    QRVProxyUtil::SetLogLevel(kLogPriorityWarn);
    EXPECT_THAT(InitLines(5), testing::IsEmpty());
    EXPECT_TRUE(Manager()->GetInited());
}

TEST_F(LogLevel, InitialisationLinesGrowLinearlyWithTheList)
{
    const std::size_t ten = InitLines(10).size();
    const std::size_t twenty = InitLines(20).size();
    const std::size_t thirty = InitLines(30).size();
    EXPECT_EQ(thirty - twenty, twenty - ten);

    // Each listed id still has its lines: the walk's once, the check's until
    // the plugin is initialised.
    const std::vector<std::string> lines = InitLines(10);
    for (int i = 0; i < 10; ++i) {
        const std::string id = "p" + std::to_string(i);
        SCOPED_TRACE(id);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "strPlugin = " + id), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Init plugin" + id), 1);
        EXPECT_GE(std::count(lines.begin(), lines.end(), "plugin " + id), 1);
        EXPECT_LE(std::count(lines.begin(), lines.end(), "plugin " + id), 2);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "==>sdk inited"), 1);
}

}  // namespace
