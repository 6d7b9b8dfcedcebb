#include "core/QRVProxyParams.h"

namespace QRVProxy {

std::string QRVProxyParams::GetParam(const std::string& key) const
{
    auto it = m_mapParams.find(key);
    return it == m_mapParams.end() ? std::string() : it->second;
}

bool QRVProxyParams::HasParam(const std::string& key) const
{
    return m_mapParams.count(key) != 0;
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

}  // namespace QRVProxy
