// One JVM per test process (-Xcheck:jni, the fixture classes on its class
// path), started on first use. The JVM loads the library with System.load,
// as on Android, so it runs JNI_OnLoad; then a stand-in activity registers
// through the real native. The test executable links the same file, so the
// library's state is shared with the tests.
//
// Once the JVM runs, every test must end with no Java exception pending on
// the main thread, and the Java recorder is cleared after every test.
#ifndef QRV_TESTS_SUPPORT_JVMFIXTURE_H
#define QRV_TESTS_SUPPORT_JVMFIXTURE_H

#include <jni.h>

#include <functional>
#include <string>

namespace qrvtest {

class Jvm {
public:
    // The calling thread's environment (null on a thread the VM does not
    // know). The first call starts the JVM with the activity registered.
    static JNIEnv* Env();
    // Starts the JVM without registering an activity; must come before any
    // other use in the process (use it in a separate test executable).
    static JNIEnv* EnvUnregistered();
    static JavaVM* Vm();

    // Creates an activity of the given class (org/cocos2dx/lib/Cocos2dxActivity
    // or a subclass from tests/java) and lets it register itself.
    static void StartActivity(const std::string& activityClass);
    // True when the last started activity has been garbage collected, i.e.
    // nothing (no global reference) holds it any more.
    static bool LastActivityReleased();

    // A fixture class through the system class loader, not the library's
    // helper. Local reference.
    static jclass FindClass(const char* name);

    // The text of a non-null Java string as JNI's own reader gives it, read
    // apart from the library's conversion; the reference stays the caller's.
    static std::string Text(JNIEnv* env, jstring value);

    // Java's name of the calling thread, which must be attached.
    static std::string ThreadName();
    static bool ThreadAlive(const std::string& name);

    // What the VM printed on its console (e.g. -Xcheck:jni warnings) while
    // body ran. Gtest's own output is caught too: collect, assert afterwards.
    static std::string CaptureVmOutput(const std::function<void()>& body);

    // True if body, run `times` times inside one local frame on the calling
    // thread, leaves local references behind (-Xcheck:jni reports the frame's
    // capacity being exceeded).
    static bool LeaksLocalRefs(const std::function<void()>& body, int times = 200);
};

// Fails the test (and clears it) if a Java exception is pending.
void ExpectNoPendingException(JNIEnv* env);

}  // namespace qrvtest

#endif
