// How every plugin family owns, makes and forwards to its platform delegate:
// the delegate keeps one back pointer to its plugin (and the pinned mediator
// object where the family has one), NewDelegate is the one creator, and
// ForwardTo is the one way a plugin hands an operation on.
#ifndef QRVPROXY_PLUGIN_QRVPROXYDELEGATE_H
#define QRVPROXY_PLUGIN_QRVPROXYDELEGATE_H

#include <jni.h>

#include <functional>
#include <type_traits>
#include <utility>

#include "jni/QRVProxyJniCall.h"
#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

// The delegate's side of the link, set once by NewDelegate.
template <typename Plugin>
class CQRVProxyDelegateLink {
public:
    virtual ~CQRVProxyDelegateLink() = default;

    void SetPlugin(Plugin* plugin)
    {
        m_pPlugin = plugin;
        OnSetPlugin();
    }
    void SetMediator(ScopedGlobalRef mediator) { m_mediator = std::move(mediator); }

protected:
    // Work a delegate does once its plugin is known.
    virtual void OnSetPlugin() {}

    Plugin* m_pPlugin = nullptr;  // not owned
    ScopedGlobalRef m_mediator;   // empty where the family keeps none
};

// A new Delegate built from args: its back pointer set first, then the
// mediator object makeMediator() gives it (empty where there is none).
template <typename Delegate, typename Plugin, typename MakeMediator, typename... Args>
Delegate* NewDelegate(Plugin* plugin, MakeMediator makeMediator, Args&&... args)
{
    auto* delegate = new Delegate(std::forward<Args>(args)...);
    delegate->SetPlugin(plugin);
    delegate->SetMediator(makeMediator());
    return delegate;
}

// NewDelegate's mediator where a family pins one new object of its mediator
// class (none when the class or its constructor is missing).
inline auto PinnedMediator(const char* mediatorClass)
{
    return [mediatorClass] { return NewPinnedJavaObject(mediatorClass); };
}

// Calls the operation on the delegate. Without a delegate nothing happens
// and the answer is the result type's empty value (false, "").
template <typename Delegate, typename Operation, typename... Args>
auto ForwardTo(Delegate* delegate, Operation operation, Args&&... args)
    -> std::invoke_result_t<Operation, Delegate&, Args&&...>
{
    using Result = std::invoke_result_t<Operation, Delegate&, Args&&...>;
    if (delegate == nullptr)
        return Result();
    return std::invoke(operation, *delegate, std::forward<Args>(args)...);
}

// A plugin's Init: the first call keeps the parameters, which makes the
// delegate, and initialises it; later calls do nothing. The delegate is
// the plugin's member, read once the base has made it.
template <typename Delegate>
void InitOnceWith(CQRVProxyPlugin& plugin, Delegate* const& delegate, const QRVProxyParams& params)
{
    if (plugin.m_bInited)
        return;
    plugin.CQRVProxyPlugin::Init(params);
    ForwardTo(delegate, &Delegate::Init, params);
}

}  // namespace QRVProxy

#endif
