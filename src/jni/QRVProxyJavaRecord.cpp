/*
 * Makes a Java object and fills its fields by name, noting a failure in a flag instead of
 * stopping. The constructor needs the class first; each setter then finds its field and writes it.
 * One failure makes Object() give null, so a caller can set everything and test once at the end.
 */
#include "jni/QRVProxyJavaRecord.h"

#include "jni/QRVProxyJniDiagnostics.h"
#include "jni/QRVProxyJniHelper.h"

namespace QRVProxy {

JavaRecord::JavaRecord(const char* className) : m_pClassName(className)
{
    jmethodID constructor = nullptr;
    if (QRVProxyJniHelper::getEnv(&m_pEnv))
        constructor = LookUpJavaMember(m_pEnv, {className, "<init>", "()V", false}, m_class);
    if (constructor == nullptr) {
        m_bComplete = false;
        return;
    }
    m_object.reset(m_pEnv, m_pEnv->NewObject(m_class.get(), constructor));
    // After a throwing constructor m_object is null, and the next setter marks the record
    // incomplete.
    ClearJavaException(m_pEnv, className, "<init>");
}

void JavaRecord::SetText(const char* field, const std::string& value)
{
    jfieldID id = FieldId(field, "Ljava/lang/String;");
    if (id == nullptr)
        return;
    ScopedLocalRef<jstring> text(m_pEnv, QRVProxyJniHelper::string2jstring(m_pEnv, value));
    if (!text) {
        m_bComplete = false;
        return;
    }
    m_pEnv->SetObjectField(m_object.get(), id, text.get());
}

void JavaRecord::SetInt(const char* field, int value)
{
    if (jfieldID id = FieldId(field, "I"))
        m_pEnv->SetIntField(m_object.get(), id, value);
}

jfieldID JavaRecord::FieldId(const char* field, const char* type)
{
    if (!m_object) {
        m_bComplete = false;
        return nullptr;
    }
    RecordJavaLookup(m_pClassName, field, type, false);
    jfieldID id = m_pEnv->GetFieldID(m_class.get(), field, type);
    if (id == nullptr) {
        // A failed GetFieldID leaves an exception pending, which would bar the JNI calls that
        // follow.
        m_pEnv->ExceptionClear();
        m_bComplete = false;
    }
    return id;
}

}  // namespace QRVProxy
