// The library's log: priority INFO, tag "QRVProxy", no levels and no switch.
#ifndef QRVPROXY_CORE_QRVPROXYLOG_H
#define QRVPROXY_CORE_QRVPROXYLOG_H

namespace QRVProxy {

void AndroidLog(const char* text);

}  // namespace QRVProxy

#endif
