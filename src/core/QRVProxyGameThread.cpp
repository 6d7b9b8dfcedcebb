#include "core/QRVProxyGameThread.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"

namespace QRVProxy {

namespace GameThreadDetail {
std::atomic<std::thread::id> s_gameThread{std::thread::id()};
std::atomic<unsigned> s_entryWord{kGenerationStep};
void (*s_deferred)() = nullptr;
bool s_shareOnExit = false;
}  // namespace GameThreadDetail

using GameThreadDetail::kExitWork;
using GameThreadDetail::kGenerationStep;
using GameThreadDetail::kPendingWork;
using GameThreadDetail::s_deferred;
using GameThreadDetail::s_entryWord;
using GameThreadDetail::s_gameThread;

namespace {

struct Entry {
    std::uint64_t number;
    const char* name;
    std::function<void()> work;
};

// Never destroyed: vendor threads may still post while the process exits.
struct Queue {
    std::mutex mutex;
    std::deque<Entry> entries;
    std::uint64_t nextNumber = 0;
    // Dropped at the bound since the last time the queue was seen empty.
    std::size_t dropped = 0;
    bool closed = false;
};

Queue& TheQueue()
{
    static Queue* queue = new Queue();
    return *queue;
}

// While no thread is the game thread, entries take turns on this.
std::recursive_mutex& Unadopted()
{
    static auto* mutex = new std::recursive_mutex();
    return *mutex;
}

void LogDropped(std::size_t count, const char* when)
{
    if (count > 0)
        AndroidLog(std::to_string(count) + " callbacks for the game thread dropped " + when);
}

// The work left when the process exits stays in the queue, unrun and not
// destroyed: destroying it could reach a VM that is going down.
void CloseAtExit()
{
    Queue& queue = TheQueue();
    std::size_t count;
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        queue.closed = true;
        count = queue.entries.size();
    }
    LogDropped(count, "at exit");
}

// Takes the oldest entry posted before limit; false when there is none.
bool TakeOlderThan(std::uint64_t limit, Entry& entry, std::size_t& droppedInFlood)
{
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    if (queue.entries.empty() || queue.entries.front().number >= limit)
        return false;
    entry = std::move(queue.entries.front());
    queue.entries.pop_front();
    // The flood is over once the game thread has caught up.
    if (queue.entries.empty()) {
        s_entryWord.fetch_and(~kPendingWork, std::memory_order_relaxed);
        droppedInFlood += queue.dropped;
        queue.dropped = 0;
    }
    return true;
}

}  // namespace


bool QRVProxyGameThread::Adopted()
{
    return s_gameThread.load(std::memory_order_acquire) != std::thread::id();
}

void QRVProxyGameThread::Adopt()
{
    static std::once_flag s_atExit;
    std::call_once(s_atExit, [] { std::atexit(&CloseAtExit); });
    std::lock_guard<std::recursive_mutex> lock(Unadopted());
    s_gameThread.store(std::this_thread::get_id(), std::memory_order_release);
    s_entryWord.fetch_add(kGenerationStep, std::memory_order_acq_rel);
}

void QRVProxyGameThread::Abandon()
{
    // Held until this call returns: no other thread enters while it runs on.
    ThreadState& state = t_state;
    if (state.depth > 0 && !state.holdsUnadopted) {
        Unadopted().lock();
        state.holdsUnadopted = true;
        state.quietWord = 0;
    }
    s_gameThread.store(std::thread::id(), std::memory_order_release);
    s_entryWord.fetch_add(kGenerationStep, std::memory_order_acq_rel);
}

void QRVProxyGameThread::Post(const char* name, std::function<void()> work)
{
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    if (queue.closed)
        return;
    // The newest is kept: a flooding SDK's latest report describes the present.
    if (queue.entries.size() >= kQueueBound) {
        queue.entries.pop_front();
        ++queue.dropped;
    }
    queue.entries.push_back({queue.nextNumber++, name, std::move(work)});
    s_entryWord.fetch_or(kPendingWork, std::memory_order_release);
}

std::size_t QRVProxyGameThread::Pending()
{
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    return queue.entries.size();
}

void QRVProxyGameThread::DropPending(const char* when)
{
    std::deque<Entry> dropped;
    {
        Queue& queue = TheQueue();
        std::lock_guard<std::mutex> lock(queue.mutex);
        dropped.swap(queue.entries);
        s_entryWord.fetch_and(~kPendingWork, std::memory_order_relaxed);
    }
    LogDropped(dropped.size(), when);
}

void QRVProxyGameThread::DeferToOutermost(void (*destroy)())
{
    if (t_state.depth <= 1) {
        destroy();
    } else {
        s_deferred = destroy;
        s_entryWord.fetch_or(kExitWork, std::memory_order_relaxed);
    }
}

void QRVProxyGameThread::ShareValuesOnExit()
{
    if (GameThreadDetail::s_shareOnExit)
        return;
    GameThreadDetail::s_shareOnExit = true;
    s_entryWord.fetch_or(kExitWork, std::memory_order_relaxed);
}

bool QRVProxyGameThread::OnGameThread(ThreadState& state)
{
    const unsigned generation = s_entryWord.load(std::memory_order_acquire) & ~(kGenerationStep - 1);
    if (state.generation != generation) {
        state.isGameThread = s_gameThread.load(std::memory_order_acquire) == std::this_thread::get_id();
        state.generation = generation;
    }
    // A thread that holds the others' turn always leaves the slow way, to give it back.
    state.quietWord = state.isGameThread && !state.holdsUnadopted ? generation : 0;
    return state.isGameThread;
}

bool QRVProxyGameThread::WithdrawDeferred()
{
    const bool pending = s_deferred != nullptr;
    s_deferred = nullptr;
    return pending;
}

void QRVProxyGameThread::ReportException(const char* name) noexcept
{
    try {
        AndroidLogError(std::string("An exception left the handling of \"") + name +
                        "\"; the library carries on with the next callback");
    } catch (...) {
    }
}

// Work posted while this runs waits for the next entry, and one entry runs
// at most kRunPerEntry: a thread that keeps posting cannot hold the game
// thread here. An exception from one piece of work ends only that piece.
void QRVProxyGameThread::RunPending()
{
    std::uint64_t limit;
    {
        Queue& queue = TheQueue();
        std::lock_guard<std::mutex> lock(queue.mutex);
        limit = queue.nextNumber;
    }
    Entry entry;
    std::size_t droppedInFlood = 0;
    for (std::size_t run = 0; run < kRunPerEntry && TakeOlderThan(limit, entry, droppedInFlood); ++run) {
        try {
            entry.work();
        } catch (...) {
            ReportException(entry.name);
        }
        entry.work = nullptr;
    }
    if (droppedInFlood > 0)
        AndroidLogWarning(std::to_string(droppedInFlood) + " callbacks dropped: more than " +
                        std::to_string(kQueueBound) +
                        " waited for the game thread; call QRVProxyUtil::RunPendingCallbacks once a frame");
}

void QRVProxyGameThread::Call::Refuse(const char* function)
{
    AndroidLogErrorOnce(std::string("QRVProxyUtil::") + function +
                        " was called on a thread that is not the game thread and did nothing; call the facade "
                        "from the thread that called InitProxy");
}

bool QRVProxyGameThread::Call::EnterOutermost(ThreadState& thread)
{
    if (!OnGameThread(thread))
        return EnterWithoutGameThread(thread);
    thread.depth = 1;
    if (s_entryWord.load(std::memory_order_acquire) & kPendingWork)
        RunPending();
    return true;
}

bool QRVProxyGameThread::Call::EnterWithoutGameThread(ThreadState& thread)
{
    if (Adopted())
        return false;
    Unadopted().lock();
    // The game thread may have been adopted while this thread waited.
    if (Adopted() && !OnGameThread()) {
        Unadopted().unlock();
        return false;
    }
    thread.holdsUnadopted = true;
    thread.quietWord = 0;
    if (++thread.depth == 1 && (s_entryWord.load(std::memory_order_acquire) & kPendingWork) && OnGameThread(thread))
        RunPending();
    return true;
}

void QRVProxyGameThread::Call::LeaveOutermost(ThreadState& thread)
{
    // Cleared first: work the destruction or the sharing asks for again is
    // seen by the next exit.
    s_entryWord.fetch_and(~kExitWork, std::memory_order_relaxed);
    // Still counted as inside: what the destruction calls stays synchronous.
    while (s_deferred != nullptr) {
        void (*destroy)() = s_deferred;
        s_deferred = nullptr;
        destroy();
    }
    if (GameThreadDetail::s_shareOnExit) {
        GameThreadDetail::s_shareOnExit = false;
        QRVProxyCore::ShareValues();
    }
    thread.depth = 0;
    if (thread.holdsUnadopted) {
        thread.holdsUnadopted = false;
        Unadopted().unlock();
    }
}

}  // namespace QRVProxy
