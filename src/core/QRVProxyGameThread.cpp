#include "core/QRVProxyGameThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/QRVProxyCore.h"

namespace QRVProxy {

namespace {

// No thread until the proxy is initialised: natives then run where they arrive.
std::atomic<std::thread::id> s_gameThread{std::thread::id()};
thread_local int t_depth = 0;

std::mutex s_queueMutex;
std::vector<std::function<void()>> s_queue;
// Lets the game thread see an empty queue without taking the lock.
std::atomic<bool> s_hasPending{false};

// Only threads that may run here read or write it.
void (*s_deferred)() = nullptr;

bool OnGameThread()
{
    return s_gameThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

}  // namespace

void QRVProxyGameThread::Adopt()
{
    s_gameThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

bool QRVProxyGameThread::MayRunHere()
{
    if (t_depth > 0)
        return true;
    const std::thread::id game = s_gameThread.load(std::memory_order_relaxed);
    return game == std::thread::id() || game == std::this_thread::get_id();
}

void QRVProxyGameThread::Post(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(s_queueMutex);
    s_queue.push_back(std::move(work));
    s_hasPending.store(true, std::memory_order_release);
}

void QRVProxyGameThread::DeferToOutermost(void (*destroy)())
{
    if (t_depth <= 1)
        destroy();
    else
        s_deferred = destroy;
}

bool QRVProxyGameThread::WithdrawDeferred()
{
    const bool pending = s_deferred != nullptr;
    s_deferred = nullptr;
    return pending;
}

// Work posted while this runs waits for the next entry, so that a thread
// that keeps posting cannot hold the game thread here.
void QRVProxyGameThread::RunPending()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(s_queueMutex);
        batch.swap(s_queue);
        s_hasPending.store(false, std::memory_order_relaxed);
    }
    for (auto& work : batch)
        work();
}

QRVProxyGameThread::Call::Call() : m_depth(t_depth)
{
    if (++m_depth == 1 && s_hasPending.load(std::memory_order_acquire) && OnGameThread())
        RunPending();
}

QRVProxyGameThread::Call::~Call()
{
    if (m_depth == 1) {
        // Still counted as inside: what the destruction calls stays synchronous.
        while (s_deferred != nullptr) {
            void (*destroy)() = s_deferred;
            s_deferred = nullptr;
            destroy();
        }
        QRVProxyCore::ShareValues();
    }
    --m_depth;
}

}  // namespace QRVProxy
