// The host's persistent key-value store: one "key<TAB>value" line per entry
// in a small file, rewritten on every write.
#ifndef QRVPROXY_SANDBOX_KEY_VALUE_STORE_H
#define QRVPROXY_SANDBOX_KEY_VALUE_STORE_H

#include <map>
#include <string>

namespace QRVProxy {
namespace Sandbox {

class KeyValueStore {
public:
    explicit KeyValueStore(const std::string& path);

    const std::string& Path() const { return m_strPath; }
    std::string Read(const std::string& key) const;
    void Write(const std::string& key, const std::string& value);

private:
    std::string m_strPath;
    std::map<std::string, std::string> m_mapValues;
};

// Whether the folder a store file would be written in is there.
bool StoreFolderExists(const std::string& path);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
