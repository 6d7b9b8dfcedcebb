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

using Member = std::string QRVProxyCore::*;

// clang-format off
const Member kSharedMembers[] = {
    &QRVProxyCore::m_strServerID,  &QRVProxyCore::m_strServerName, &QRVProxyCore::m_strRoleID,
    &QRVProxyCore::m_strRoleName,  &QRVProxyCore::m_strRoleLevel,  &QRVProxyCore::m_strRoleBalance,
    &QRVProxyCore::m_strRoleVIP,   &QRVProxyCore::m_strRoleParty,  &QRVProxyCore::m_strTotalPay,
};
// clang-format on
constexpr size_t kSharedCount = sizeof(kSharedMembers) / sizeof(kSharedMembers[0]);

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
        else if (s_shared[i] != core->*kSharedMembers[i])
            s_shared[i] = core->*kSharedMembers[i];
    }
}

std::string QRVProxyCore::SharedValue(std::string QRVProxyCore::*member)
{
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    for (size_t i = 0; i < kSharedCount; ++i) {
        if (kSharedMembers[i] == member)
            return s_shared[i];
    }
    return std::string();
}

}  // namespace QRVProxy
