// The Java side of the Sina and Tencent microblog plugins. Those plugins
// create no delegate on this platform; the creators are here for a build
// whose plugins do.
#ifndef QRVPROXY_PLATFORMS_CQRVMICROBLOGPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVMICROBLOGPLATFORMDELEGATE_H

#include <string>

#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyJniRef.h"

namespace QRVProxy {

class CQRVProxyBlogPluginSina;
class CQRVProxyBlogPluginTencent;

class IQRVMicroblogPlatformDelegate {
public:
    virtual ~IQRVMicroblogPlatformDelegate() = default;
    virtual void Init() {}
    virtual void Share(const std::string&) {}
};

// One microblog mediator: its class and the log lines of its calls (null: none).
struct MicroblogMediator {
    const char* className;
    const char* initLog;
    const char* shareLog;
};

class CQRVMicroblogPlatformDelegate : public IQRVMicroblogPlatformDelegate {
public:
    explicit CQRVMicroblogPlatformDelegate(const MicroblogMediator& mediator) : m_mediator(mediator) {}

    void Init() override;
    void Share(const std::string& content) override;

    const MicroblogMediator& m_mediator;
    // The mediator object the SDK asks for, held while this delegate lives.
    ScopedGlobalRef m_pinnedMediator;
};

IQRVMicroblogPlatformDelegate* __createSinaBlogPlugin(CQRVProxyBlogPluginSina* plugin);
IQRVMicroblogPlatformDelegate* __createTencentBlogPlugin(CQRVProxyBlogPluginTencent* plugin);

// The calls of both microblog delegates, which the host creates itself.
JavaContract MicroblogJavaCalls();

}  // namespace QRVProxy

#endif
