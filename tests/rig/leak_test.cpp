// A test that leaves a local reference behind fails by itself: its
// neighbours, run before and after it in the same JVM, pass.
#include <gtest/gtest.h>

#include "support/JvmFixture.h"
#include "support/ProxyRig.h"

namespace qrvtest {
namespace {

class LeakCheck : public ProxyRig {};

TEST_F(LeakCheck, CleanBefore)
{
    JNIEnv* env = Jvm::Env();
    jstring text = env->NewStringUTF("kept tidy");
    env->DeleteLocalRef(text);
}

TEST_F(LeakCheck, LeaksOneLocalReference)
{
    Jvm::Env()->NewStringUTF("leaked on purpose");
}

TEST_F(LeakCheck, CleanAfter)
{
    JNIEnv* env = Jvm::Env();
    jstring text = env->NewStringUTF("kept tidy");
    env->DeleteLocalRef(text);
}

TEST(LeakProbe, CountsWhatAFrameStillHolds)
{
    // The count works once per frame, so each case has its own.
    JNIEnv* env = Jvm::Env();
    for (int held : {0, 1, 3}) {
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        for (int i = 0; i < held; ++i) env->NewStringUTF("held");
        EXPECT_EQ(LiveLocalRefsInFrame(), held);
        env->PopLocalFrame(nullptr);
    }
}

}  // namespace
}  // namespace qrvtest
