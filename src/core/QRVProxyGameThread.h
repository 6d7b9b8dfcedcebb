// The game thread and the work other threads leave for it. The game thread is
// the one that initialised the proxy; only it, or a thread that is inside a
// library call at the moment, may touch the core, the plugins or Lua. Work
// from any other thread waits in arrival order until the game thread next
// enters the library (or calls QRVProxyUtil::RunPendingCallbacks).
#ifndef QRVPROXY_CORE_QRVPROXYGAMETHREAD_H
#define QRVPROXY_CORE_QRVPROXYGAMETHREAD_H

#include <functional>
#include <utility>

namespace QRVProxy {

class QRVProxyGameThread {
public:
    // The calling thread becomes the game thread.
    static void Adopt();
    // True before any thread was adopted, on the game thread, and on a thread
    // that is inside a library call (a Java answer from inside our own call).
    static bool MayRunHere();
    // Queues work for the game thread. Thread-safe.
    static void Post(std::function<void()> work);
    // Called inside a library call: runs destroy at once when that call is
    // the outermost one of this thread, otherwise when the outermost returns.
    static void DeferToOutermost(void (*destroy)());
    // Withdraws a deferred destruction; true when there was one.
    static bool WithdrawDeferred();

    // Runs work here when allowed, inside a library call; queues it otherwise.
    // The caller converts every Java argument before: they die with the call.
    template <typename Work>
    static void Run(Work&& work)
    {
        if (MayRunHere()) {
            Call call;
            work();
        } else {
            Post(std::function<void()>(std::forward<Work>(work)));
        }
    }

    // Held by every facade and native entry. The outermost one on the game
    // thread runs the queued work on entry; on exit it carries out a
    // deferred destruction and shares the core's values with other threads.
    class Call {
    public:
        Call();
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        // This thread's nesting depth, looked up once per entry.
        int& m_depth;
    };

private:
    static void RunPending();
};

using LibraryCall = QRVProxyGameThread::Call;

}  // namespace QRVProxy

#endif
