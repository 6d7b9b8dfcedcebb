// The game thread and the work other threads leave for it. The game thread is
// the one that last initialised the proxy; only it, or a thread that is
// inside a library call at the moment, may touch the core, the plugins or
// Lua. Work from any other thread waits in arrival order until the game
// thread next enters the library (or calls QRVProxyUtil::RunPendingCallbacks).
// Before initialisation and after DestroyProxy every thread may enter, one
// at a time.
#ifndef QRVPROXY_CORE_QRVPROXYGAMETHREAD_H
#define QRVPROXY_CORE_QRVPROXYGAMETHREAD_H

#include <cstddef>
#include <functional>
#include <utility>

namespace QRVProxy {

class QRVProxyGameThread {
public:
    // At most this many pieces of work wait (a few MB); beyond it the oldest
    // is dropped.
    static constexpr std::size_t kQueueBound = 50000;
    // At most this many run at one outermost entry; the rest wait for the next.
    static constexpr std::size_t kRunPerEntry = 500;

    // The calling thread becomes the game thread.
    static void Adopt();
    // No thread is the game thread any more (the proxy was destroyed):
    // entries take turns again until the next Adopt.
    static void Abandon();
    static bool OnGameThread();
    // Queues work for the game thread. Thread-safe. name is a literal: the
    // event or native that an ERROR line names when the work throws.
    static void Post(const char* name, std::function<void()> work);
    // The work waiting now, for a game loop that wants to see it drained.
    static std::size_t Pending();
    // Drops the waiting work, with one line giving the count when there was any.
    static void DropPending(const char* when);
    // Called inside a library call: runs destroy at once when that call is
    // the outermost one of this thread, otherwise when the outermost returns.
    static void DeferToOutermost(void (*destroy)());
    // Withdraws a deferred destruction; true when there was one.
    static bool WithdrawDeferred();
    // The one ERROR line for an exception that left the work named name.
    static void ReportException(const char* name) noexcept;

    // Held by every facade and native entry. The outermost one on the game
    // thread runs queued work on entry; on exit it carries out a deferred
    // destruction and shares the core's values with other threads. On a
    // thread that may not enter, it is refused and does nothing; a facade
    // function then returns at once:
    //     LibraryCall call;
    //     if (!call)
    //         return;
    class Call {
    public:
        // A facade function's entry: a refusal writes one ERROR line per function.
        explicit Call(const char* function = __builtin_FUNCTION());
        // A native's entry: a refusal is silent, the caller posts the work.
        struct FromJava {};
        explicit Call(FromJava);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        explicit operator bool() const { return m_bEntered; }

    private:
        bool Enter();

        bool m_bEntered = false;
    };

    // Runs work here when this thread may enter, inside a library call;
    // queues it otherwise. The caller converts every Java argument before:
    // they die with the call. An exception never leaves it.
    template <typename Work>
    static void Run(const char* name, Work&& work)
    {
        Call call{Call::FromJava()};
        if (!call) {
            Post(name, std::function<void()>(std::forward<Work>(work)));
            return;
        }
        try {
            work();
        } catch (...) {
            ReportException(name);
        }
    }

private:
    static void RunPending();
};

using LibraryCall = QRVProxyGameThread::Call;

}  // namespace QRVProxy

#endif
