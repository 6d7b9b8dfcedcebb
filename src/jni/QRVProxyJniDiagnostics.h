// Why a Java call did not happen, told to the app's developer: a class or
// method that the app's Java side lacks, and exceptions thrown in Java. The
// lines name the channel, the class, the method and the signature, never an
// argument value.
#ifndef QRVPROXY_JNI_QRVPROXYJNIDIAGNOSTICS_H
#define QRVPROXY_JNI_QRVPROXYJNIDIAGNOSTICS_H

#include <jni.h>

#include <string>

#include "jni/QRVProxyJniRef.h"

namespace QRVProxy {

// The channel whose plugin is at work on this thread while the scope lives;
// outside any scope the lines name the account plugin's channel.
class JavaCallChannel {
public:
    explicit JavaCallChannel(const std::string& channel);
    ~JavaCallChannel();
    JavaCallChannel(const JavaCallChannel&) = delete;
    JavaCallChannel& operator=(const JavaCallChannel&) = delete;

private:
    const std::string* m_pPrevious;
};

std::string JavaCallChannelName();

// Exception messages may carry vendor tokens: they are logged only in
// debug mode.
void SetJavaDiagnosticsDebugMode(bool on);

struct JavaMember {
    const char* className;
    const char* name;
    const char* signature;
    bool isStatic;
};

// Looks the member up afresh (class through the activity's loader) and
// reports why it is missing; on success cls holds the class.
jmethodID LookUpJavaMember(JNIEnv* env, const JavaMember& member, ScopedLocalRef<jclass>& cls);

// Once per class, method and signature. Lookups before the activity has
// registered are not reported here.
void ReportMissingJavaClass(const JavaMember& member);
// cls is the class that lacks the member; the line names the members of
// that name it has, found by reflection.
void ReportMissingJavaMember(JNIEnv* env, jclass cls, const JavaMember& member);

// Clears a pending exception and logs its type, once per method and type;
// false if none was pending.
bool ClearJavaException(JNIEnv* env, const char* className, const char* methodName);

}  // namespace QRVProxy

#endif
