/*
 * Keeps string pairs in an ordered map and tells a watcher which lookups failed. Watchers form a
 * stack per thread: each saves the previous top when made and restores it when destroyed, so they
 * must end in reverse order on their own thread. A failed lookup reports to the top one alone.
 */
#include "qrvproxysdk/QRVProxyParams.h"

#include <algorithm>

#include "core/QRVProxyMissingKeys.h"

namespace QRVProxy {

namespace {

thread_local QRVProxyMissingKeys* t_pMissingKeys = nullptr;

}  // namespace

std::string QRVProxyParams::GetParam(const std::string& key) const
{
    return GetParamRef(key);
}

const std::string& QRVProxyParams::GetParamRef(const std::string& key) const
{
    // A static string outlives the call, so the returned reference stays valid.
    static const std::string kMissing;
    auto it = m_mapParams.find(key);
    if (it != m_mapParams.end())
        return it->second;
    if (t_pMissingKeys != nullptr)
        t_pMissingKeys->Record(*this, key);
    return kMissing;
}

void QRVProxyParams::AddParam(const std::string& key, const std::string& value)
{
    m_mapParams[key] = value;
}

void QRVProxyParams::Clear()
{
    m_mapParams.clear();
}

bool QRVProxyParams::IsEmpty() const
{
    return m_mapParams.empty();
}

QRVProxyMissingKeys::QRVProxyMissingKeys(const QRVProxyParams& params) : m_params(params), m_pPrevious(t_pMissingKeys)
{
    t_pMissingKeys = this;
}

QRVProxyMissingKeys::~QRVProxyMissingKeys()
{
    t_pMissingKeys = m_pPrevious;
}

void QRVProxyMissingKeys::Record(const QRVProxyParams& params, const std::string& key)
{
    // Compared by address: a miss in a copy of the watched map isn't recorded.
    if (&params == &m_params && std::find(m_vecKeys.begin(), m_vecKeys.end(), key) == m_vecKeys.end())
        m_vecKeys.push_back(key);
}

}  // namespace QRVProxy
