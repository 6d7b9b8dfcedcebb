// The device: a JVM with the app's Java side (activity, mediators with their
// simulated vendor SDKs), and the library loaded into it as Android loads it.
#ifndef QRVPROXY_SANDBOX_JAVA_HOST_H
#define QRVPROXY_SANDBOX_JAVA_HOST_H

#include <string>

namespace QRVProxy {
namespace Sandbox {

// Starts the JVM with -Xcheck:jni, gives the Java side its console, then lets
// Java System.load the library and create the activity, which registers
// itself through the library's native. With sdkThread the vendor SDKs answer
// from a thread of their own.
// killOnPay: the app dies as the vendor's payment screen opens.
bool StartDevice(const std::string& classPath, const std::string& libraryPath, bool sdkThread, bool killOnPay);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
