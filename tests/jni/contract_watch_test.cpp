// The contract watch catches a lookup no contract row lists: a class the
// contract does not know, and a listed method asked for with another
// signature or static-ness. A listed lookup passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jni/QRVProxyJniCall.h"
#include "support/ContractWatch.h"

using QRVProxy::CallJava;
using QRVProxy::CallStaticJava;
using qrvtest::ContractWatch;

namespace {

// Makes Java lookups while the contract watch runs and compares the ones it reports with the
// expected list. The watch is shared static state, so the fixture clears and starts it before a
// test, then stops and clears it so that nothing carries over.
const char* const kUnlistedClass = "qrvtest/fixture/SampleMediator";
const char* const kXiaoMi = "sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator";

class ContractWatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        ContractWatch::Clear();
        ContractWatch::Start();
    }
    void TearDown() override
    {
        ContractWatch::Stop();
        ContractWatch::Clear();
    }
};

TEST_F(ContractWatchTest, ListedLookupsPass)
{
    CallStaticJava(kXiaoMi, "SendLoginMessageToHandler", "()V");
    CallStaticJava<bool>(kXiaoMi, "IsLogin", "()Z");
    EXPECT_TRUE(ContractWatch::Unlisted().empty());
}

TEST_F(ContractWatchTest, EveryUnlistedLookupIsNamed)
{
    QRVProxy::ScopedGlobalRef pinned = QRVProxy::NewPinnedJavaObject(kUnlistedClass);
    jobject object = pinned.get();
    ASSERT_NE(object, nullptr);
    // Drops whatever creating the object recorded, so the list holds just the three calls below.
    ContractWatch::Clear();

    CallStaticJava(kUnlistedClass, "SendLoginMessageToHandler", "()V");
    // The same method passed in the test above with "()V"; the int parameter alone makes this
    // lookup unlisted.
    CallStaticJava(kXiaoMi, "SendLoginMessageToHandler", "(I)V", 1);
    // The object is of the fixture class, but the report names the class passed here.
    CallJava(object, kXiaoMi, "SendLogoutMessageToHandler", "()V");
    EXPECT_EQ(ContractWatch::Unlisted(),
              (std::vector<std::string>{
                  "qrvtest/fixture/SampleMediator.SendLoginMessageToHandler ()V (static)",
                  "sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator.SendLoginMessageToHandler (I)V (static)",
                  "sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator.SendLogoutMessageToHandler ()V (instance)",
              }));
}

}  // namespace
