/*
 * Holds the entries in a map that is filled from the file once, at construction. Reads are
 * answered from the map alone, while a write changes the map and then writes the whole file again.
 */
#include "key_value_store.h"

#include <filesystem>
#include <fstream>

#include "console.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

// Keys and values stay on their line.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    }
    return text;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& path) : m_strPath(path)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // The first tab separates, so "a<TAB>b<TAB>c" gives key "a" and value "b<TAB>c". A line
        // without a tab is skipped, and a missing file leaves the map empty.
        const size_t tab = line.find('\t');
        if (tab != std::string::npos)
            m_mapValues[line.substr(0, tab)] = line.substr(tab + 1);
    }
}

std::string KeyValueStore::Read(const std::string& key) const
{
    auto found = m_mapValues.find(key);
    return found == m_mapValues.end() ? std::string() : found->second;
}

void KeyValueStore::Write(const std::string& key, const std::string& value)
{
    m_mapValues[OneLine(key)] = OneLine(value);
    std::ofstream file(m_strPath, std::ios::trunc);
    for (const auto& entry : m_mapValues)
        file << entry.first << '\t' << entry.second << '\n';
    if (!file)
        Say(Speaker::Host, "could not write the key-value store " + m_strPath);
}

bool StoreFolderExists(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The error_code overload returns false instead of throwing. A bare file name has no parent
    // path and is accepted.
    std::error_code error;
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

}  // namespace Sandbox
}  // namespace QRVProxy
