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

// The entry's rare branches, kept off its straight path.
#define QRVPROXY_UNLIKELY(condition) __builtin_expect(static_cast<bool>(condition), 0)

namespace QRVProxy {

// Read by the inline entry below; written in QRVProxyGameThread.cpp only.
namespace GameThreadDetail {
// No thread until the proxy is initialised.
extern std::atomic<std::thread::id> s_gameThread;
// What an outermost entry and exit must know, in one word they compare with
// the thread's own: the generation of the game thread (it changes with each
// initialisation and destruction, so that a thread can keep its answer to
// "am I the game thread?"), whether work waits in the queue, and whether the
// outermost exit has work (a destruction or values to share).
extern std::atomic<unsigned> s_entryWord;
constexpr unsigned kPendingWork = 1;
constexpr unsigned kExitWork = 2;
constexpr unsigned kGenerationStep = 4;
// Only threads inside a library call read or write these: the destruction
// waiting for the outermost call, and whether its end shares the values.
extern void (*s_deferred)();
extern bool s_shareOnExit;

// A thread's nesting depth, and whether it holds the turn of the threads
// that enter while no thread is the game thread.
struct ThreadState {
    int depth = 0;
    bool holdsUnadopted = false;
    bool isGameThread = false;
    unsigned generation = 0;  // of the game thread isGameThread was found for
    // The entry word with nothing to do, when this is the game thread; 0,
    // which the word never is, otherwise.
    unsigned quietWord = 0;
};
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
    static void ShareValuesOnExit();
    // The one ERROR line for an exception that left the work named name.
    static void ReportException(const char* name) noexcept;

    using ThreadState = GameThreadDetail::ThreadState;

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
        // Inline down to the common case: an outermost call of the game
        // thread with nothing to destroy and no values to share.
        ~Call()
        {
            if (!m_bEntered)
                return;
            if (QRVPROXY_UNLIKELY(m_iOuterDepth == 0 && !Quiet(m_thread)))
                LeaveOutermost(m_thread);
            else
                m_thread.depth = m_iOuterDepth;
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

        // The exit restores the depth the entry read instead of counting it
        // down. The slow paths take the thread's state, not the guard.
        bool Enter()
        {
            m_iOuterDepth = m_thread.depth;
            if (m_iOuterDepth == 0 && QRVPROXY_UNLIKELY(!Quiet(m_thread)))
                return m_bEntered = EnterOutermost(m_thread);
            m_thread.depth = m_iOuterDepth + 1;
            return m_bEntered = true;
        }
        // The game thread with nothing waiting and nothing to do at the exit.
        static bool Quiet(const ThreadState& thread)
        {
            return thread.quietWord == GameThreadDetail::s_entryWord.load(std::memory_order_acquire);
        }
        static bool EnterOutermost(ThreadState& thread);
        static bool EnterWithoutGameThread(ThreadState& thread);
        static void LeaveOutermost(ThreadState& thread);
        static void Refuse(const char* function);

        ThreadState& m_thread;
        int m_iOuterDepth = 0;  // this thread's depth before this call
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
    static bool OnGameThread(ThreadState& state);
    static void RunPending();
    static bool Adopted();
    // Initial-exec reads it without a call; glibc keeps room in the static
    // TLS block for a library opened later. Android's loader refuses such a
    // library, so there it takes the default model. Defined here, so that
    // no entry calls for its initialisation.
#if defined(__ANDROID__)
    static inline thread_local ThreadState t_state;
#else
    __attribute__((tls_model("initial-exec"))) static inline thread_local ThreadState t_state;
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
