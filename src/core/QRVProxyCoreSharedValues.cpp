// The role and server values that Java may ask for on any thread. The core
// itself belongs to the game thread; other threads read a copy that the end
// of an outermost library call refreshes when a setter has changed a value
// (or the core is another) since the last copy.
#include <mutex>

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"

namespace QRVProxy {

namespace {

constexpr size_t kSharedCount = static_cast<size_t>(QRVProxyCore::Shared::TotalPay) + 1;

std::mutex s_sharedMutex;
std::string s_shared[kSharedCount];

}  // namespace

void QRVProxyCore::SharedValuesChanged()
{
    QRVProxyGameThread::ShareValuesOnExit();
}

void QRVProxyCore::ShareValues()
{
    const QRVProxyCore* core = CSingleT<QRVProxyCore>::ms_pObject;
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    for (size_t i = 0; i < kSharedCount; ++i) {
        if (core == nullptr)
            s_shared[i].clear();
        else if (s_shared[i] != core->Value(static_cast<Shared>(i)))
            s_shared[i] = core->Value(static_cast<Shared>(i));
    }
}

std::string QRVProxyCore::*QRVProxyCore::SharedMember(Shared value)
{
    // In the order of Shared.
    // clang-format off
    static std::string QRVProxyCore::*const kMembers[kSharedCount] = {
        &QRVProxyCore::m_strServerID,  &QRVProxyCore::m_strServerName, &QRVProxyCore::m_strRoleID,
        &QRVProxyCore::m_strRoleName,  &QRVProxyCore::m_strRoleLevel,  &QRVProxyCore::m_strRoleBalance,
        &QRVProxyCore::m_strRoleVIP,   &QRVProxyCore::m_strRoleParty,  &QRVProxyCore::m_strTotalPay,
    };
    // clang-format on
    return kMembers[static_cast<size_t>(value)];
}

void QRVProxyCore::SetShared(Shared value, std::string text)
{
    this->*SharedMember(value) = std::move(text);
    SharedValuesChanged();
}

std::string QRVProxyCore::SharedValue(Shared value)
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    return s_shared[static_cast<size_t>(value)];
}

}  // namespace QRVProxy
