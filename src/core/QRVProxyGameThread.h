// The game thread and the work other threads leave for it. The game thread is
// the one that last initialised the proxy; only it, or a thread that is
// inside a library call at the moment, may touch the core, the plugins or
// Lua. Work from any other thread waits in arrival order until the game
// thread next enters the library (or calls QRVProxyUtil::RunPendingCallbacks).
// Before initialisation and after DestroyProxy every thread may enter, one
// at a time.
#ifndef QRVPROXY_CORE_QRVPROXYGAMETHREAD_H
#define QRVPROXY_CORE_QRVPROXYGAMETHREAD_H

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

namespace QRVProxy {

// Read by the inline entry below; written in QRVProxyGameThread.cpp only.
namespace GameThreadDetail {
// No thread until the proxy is initialised; the generation changes with it,
// so that a thread can keep its answer to "am I the game thread?".
extern std::atomic<std::thread::id> s_gameThread;
extern std::atomic<unsigned> s_generation;
// Lets the game thread see an empty queue without taking the lock.
extern std::atomic<bool> s_hasPending;
// Only threads inside a library call read or write these: the destruction
// waiting for the outermost call, and whether its end shares the values.
extern void (*s_deferred)();
extern bool s_shareOnExit;
}  // namespace GameThreadDetail

// A facade function's body behind its entry guard (defined below).
template <typename Body>
auto Guarded(Body&& body, const char* function = __builtin_FUNCTION()) -> decltype(body());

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
    static bool OnGameThread() { return OnGameThread(t_state); }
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
    // The end of the outermost library call shares the core's values with
    // other threads (QRVProxyCore::ShareValues).
    static void ShareValuesOnExit() { GameThreadDetail::s_shareOnExit = true; }
    // The one ERROR line for an exception that left the work named name.
    static void ReportException(const char* name) noexcept;

    // This thread's nesting depth, and whether it holds the turn of the
    // threads that enter while no thread is the game thread.
    struct ThreadState {
        int depth = 0;
        bool holdsUnadopted = false;
        bool isGameThread = false;
        unsigned generation = 0;  // of the game thread isGameThread was found for
    };

    // Held by every facade and native entry. The outermost one on the game
    // thread runs queued work on entry; on exit it carries out a deferred
    // destruction and shares the core's values with other threads. On a
    // thread that may not enter, it is refused and does nothing; a facade
    // function (see Guarded) then returns at once.
    class Call {
    public:
        // A native's entry: a refusal is silent, the caller posts the work.
        struct FromJava {};
        explicit Call(FromJava) : m_thread(t_state) { Enter(); }
        // Inline down to the common case: an outermost call with nothing to
        // destroy, no values to share and no turn to give back.
        ~Call()
        {
            if (!m_bEntered)
                return;
            if (m_thread.depth == 1 &&
                (GameThreadDetail::s_deferred != nullptr || GameThreadDetail::s_shareOnExit || m_thread.holdsUnadopted))
                LeaveOutermost();
            else
                --m_thread.depth;
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        explicit operator bool() const { return m_bEntered; }

    private:
        // A facade function's entry: a refusal writes one ERROR line per function.
        explicit Call(const char* function) : m_thread(t_state)
        {
            if (!Enter())
                Refuse(function);
        }
        template <typename Body>
        friend auto Guarded(Body&& body, const char* function) -> decltype(body());

        bool Enter()
        {
            if (m_thread.depth == 0 && !OnGameThread(m_thread))
                return EnterWithoutGameThread();
            m_bEntered = true;
            if (++m_thread.depth == 1 && GameThreadDetail::s_hasPending.load(std::memory_order_acquire))
                RunPending();
            return true;
        }
        bool EnterWithoutGameThread();
        void LeaveOutermost();
        static void Refuse(const char* function);

        ThreadState& m_thread;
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
    static bool OnGameThread(ThreadState& state)
    {
        const unsigned generation = GameThreadDetail::s_generation.load(std::memory_order_acquire);
        if (state.generation != generation) {
            state.isGameThread =
                GameThreadDetail::s_gameThread.load(std::memory_order_acquire) == std::this_thread::get_id();
            state.generation = generation;
        }
        return state.isGameThread;
    }
    static void RunPending();
    static bool Adopted();
    // Initial-exec reads it without a call; glibc keeps room in the static
    // TLS block for a library opened later. Android's loader refuses such a
    // library, so there it takes the default model.
#if defined(__ANDROID__)
    static thread_local ThreadState t_state;
#else
    __attribute__((tls_model("initial-exec"))) static thread_local ThreadState t_state;
#endif
};

using LibraryCall = QRVProxyGameThread::Call;

// The one way to write a facade function's body: it runs behind the entry
// guard, and on a refused entry the function returns the empty value of its
// type ("" for a C string) after the ERROR line that names it:
//     std::string QRVProxyUtil::GetServerName()
//     {
//         return Guarded([&] { return Core()->ServerName(); });
//     }
template <typename Body>
auto Guarded(Body&& body, const char* function) -> decltype(body())
{
    using Result = decltype(body());
    LibraryCall call{function};
    if (!call) {
        if constexpr (std::is_same_v<Result, const char*>)
            return "";
        else
            return Result();
    }
    return body();
}

}  // namespace QRVProxy

#endif
