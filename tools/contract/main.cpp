// qrvproxy-contract: what an app's Java side must offer for its channels, as
// the library itself states it.
//
//   qrvproxy-contract [--markdown | --json | --java | --simulate | --keep-rules | --check-list] [--out DIR]
//                     [ID ...]
//
// Without ids it covers every channel id the library knows. --java prints a
// mediator skeleton per class (with --out DIR, writes DIR/<package>/<Class>.java);
// --keep-rules prints R8/ProGuard rules for every class and member reached
// by name; --check-list feeds the conformance check (MediatorCheck);
// --simulate writes mediators that play the vendor SDKs in the sandbox.
// An id the library does not know stops it with status 2, nothing written
// and the closest known id named.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ContractText.h"
#include "plugin/CQRVProxyCreatePlugin.h"
#include "plugin/QRVProxyJavaContracts.h"

namespace {

enum class Format { Markdown, Json, Java, Simulation, KeepRules, CheckList };

int Usage(std::ostream& out, int status)
{
    out << "usage: qrvproxy-contract [--markdown | --json | --java | --simulate | --keep-rules | --check-list] [--out "
           "DIR] "
           "[ID ...]\n";
    return status;
}

// Edits (insert, delete, replace) that turn a into b.
std::size_t Distance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known id closest to a mistyped one, if one is close enough to be meant.
std::string ClosestId(const std::string& id)
{
    std::string best;
    std::size_t bestDistance = std::max<std::size_t>(3, id.size() / 4) + 1;
    for (const std::string& known : QRVProxy::CQRVProxyCreatePlugin::ChannelIds()) {
        const std::size_t distance = Distance(id, known);
        if (distance < bestDistance) {
            best = known;
            bestDistance = distance;
        }
    }
    return best;
}

int UnknownId(const std::string& id)
{
    std::cerr << "qrvproxy-contract: \"" << id << "\" is unknown to the library";
    const std::string closest = ClosestId(id);
    if (!closest.empty())
        std::cerr << "; did you mean \"" << closest << "\"?";
    std::cerr << " (docs/channels.md lists every channel id)\n";
    return 2;
}

bool WriteSources(const std::vector<qrvcontract::JavaSource>& sources, const std::string& dir)
{
    for (const qrvcontract::JavaSource& source : sources) {
        const std::filesystem::path path = std::filesystem::path(dir) / (source.className + ".java");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path);
        out << source.text;
        if (!out) {
            std::cerr << "qrvproxy-contract: cannot write " << path.string() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Format format = Format::Markdown;
    std::string outDir;
    std::vector<std::string> ids;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--markdown")
            format = Format::Markdown;
        else if (arg == "--json")
            format = Format::Json;
        else if (arg == "--java")
            format = Format::Java;
        else if (arg == "--simulate")
            format = Format::Simulation;
        else if (arg == "--keep-rules")
            format = Format::KeepRules;
        else if (arg == "--check-list")
            format = Format::CheckList;
        else if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg == "--help" || arg == "-h")
            return Usage(std::cout, 0);
        else if (arg.rfind("--", 0) == 0)
            return Usage(std::cerr, 2);
        else
            ids.push_back(arg);
    }
    const bool everyId = ids.empty();
    if (everyId)
        ids = QRVProxy::CQRVProxyCreatePlugin::ChannelIds();

    qrvcontract::ContractDocument document;
    document.app = QRVProxy::AppJavaCalls();
    if (everyId)
        document.host = QRVProxy::HostJavaCalls();
    for (const std::string& id : ids) {
        qrvcontract::ChannelSection section{id, {}};
        if (!QRVProxy::PluginJavaCalls(id, section.calls))
            return UnknownId(id);
        qrvcontract::AddConstructorEffects(section.calls);
        if (section.calls.empty() && !everyId)
            std::cerr << "qrvproxy-contract: \"" << id << "\" has no Android mediator\n";
        document.channels.push_back(std::move(section));
    }

    switch (format) {
        case Format::Markdown:
            std::cout << "# The app's Java side, channel by channel\n\n"
                      << "Generated by `qrvproxy-contract --markdown` from the library itself; do not edit.\n"
                      << "Class names are the binary names the library loads through the activity's class\n"
                      << "loader. \"Kind\" says whether the library calls a static method, an instance method\n"
                      << "of the one object it makes with the public no-argument constructor, or sets a field.\n\n"
                      << qrvcontract::Markdown(document);
            return 0;
        case Format::Json:
            std::cout << qrvcontract::Json(document);
            return 0;
        case Format::Java:
        case Format::Simulation: {
            std::vector<qrvcontract::JavaSource> sources;
            for (const qrvcontract::ChannelSection& section : document.channels)
                for (qrvcontract::JavaSource& source : format == Format::Java
                                                           ? qrvcontract::JavaSkeletons(section.calls)
                                                           : qrvcontract::JavaSimulations(section.calls)) {
                    bool seen = false;
                    for (const qrvcontract::JavaSource& known : sources) seen = seen || known.className == source.className;
                    if (!seen)
                        sources.push_back(std::move(source));
                }
            if (!outDir.empty())
                return WriteSources(sources, outDir) ? 0 : 1;
            for (const qrvcontract::JavaSource& source : sources)
                std::cout << "// " << source.className << ".java\n" << source.text << "\n";
            return 0;
        }
        case Format::CheckList:
            std::cout << qrvcontract::CheckList(document);
            return 0;
        case Format::KeepRules: {
            std::vector<const QRVProxy::JavaContract*> contracts = {&document.app, &document.host};
            for (const qrvcontract::ChannelSection& section : document.channels) contracts.push_back(&section.calls);
            std::cout << qrvcontract::KeepRules(contracts);
            return 0;
        }
    }
    return 0;
}
