// A Java object made with its "()V" constructor and filled field by field,
// for a Java side that takes its data as a record.
#ifndef QRVPROXY_JNI_QRVPROXYJAVARECORD_H
#define QRVPROXY_JNI_QRVPROXYJAVARECORD_H

#include <jni.h>

#include <string>

#include "jni/QRVProxyJniRef.h"

namespace QRVProxy {

// Every local reference is released when it goes; a missing class or field
// leaves it incomplete, and then Object() gives null.
class JavaRecord {
public:
    explicit JavaRecord(const char* className);

    void SetText(const char* field, const std::string& value);
    void SetInt(const char* field, int value);

    // Valid while the record lives; null unless it and all its fields were made.
    jobject Object() const { return m_bComplete ? m_object.get() : nullptr; }

private:
    jfieldID FieldId(const char* field, const char* type);

    const char* m_pClassName;
    JNIEnv* m_pEnv = nullptr;
    ScopedLocalRef<jclass> m_class;
    ScopedLocalRef<jobject> m_object;
    bool m_bComplete = true;
};

}  // namespace QRVProxy

#endif
