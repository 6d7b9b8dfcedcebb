#include "core/QRVProxyLog.h"

#include <android/log.h>

namespace QRVProxy {

void AndroidLog(const char* text)
{
    __android_log_write(ANDROID_LOG_INFO, "QRVProxy", text);
}

}  // namespace QRVProxy
