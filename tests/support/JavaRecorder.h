// The C++ side of qrvtest.Recorder: what the fixture mediators in tests/java
// were asked to do, what they return and whether they throw. The recorder is
// cleared after every test. Call from the main thread (or any attached one).
#ifndef QRV_TESTS_SUPPORT_JAVARECORDER_H
#define QRV_TESTS_SUPPORT_JAVARECORDER_H

#include <ostream>
#include <string>
#include <vector>

#include "support/JvmFixture.h"

namespace qrvtest {

// One call of a fixture method; constructions have the method "<init>".
// Arguments as Java's String.valueOf gives them ("null", "1.5", "true").
struct JavaCall {
    std::string cls;
    std::string method;
    std::vector<std::string> args;
};

bool operator==(const JavaCall& a, const JavaCall& b);
void PrintTo(const JavaCall& call, std::ostream* os);

class JavaRecorder {
public:
    static std::vector<JavaCall> Calls();
    // The calls of one method of one class, in order.
    static std::vector<JavaCall> CallsTo(const std::string& cls, const std::string& method);
    // Forgets calls, return values and throws.
    static void Clear();

    // What cls.method returns from now on (unset: false, 0 or null).
    static void SetReturn(const std::string& cls, const std::string& method, const std::string& value);
    static void SetReturn(const std::string& cls, const std::string& method, const char* value);
    static void SetReturn(const std::string& cls, const std::string& method, int value);
    static void SetReturn(const std::string& cls, const std::string& method, bool value);
    // cls.method throws an IllegalStateException (after being recorded).
    static void SetThrows(const std::string& cls, const std::string& method, bool throws = true);
};

}  // namespace qrvtest

#endif
