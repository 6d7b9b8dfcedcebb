#include "ContractText.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace qrvcontract {

using QRVProxy::JavaCallContract;
using QRVProxy::JavaContract;
using QRVProxy::JavaMemberKind;
using QRVProxy::JavaMethodContract;

namespace {

const char* KindName(JavaMemberKind kind)
{
    switch (kind) {
        case JavaMemberKind::Static: return "static";
        case JavaMemberKind::Instance: return "instance";
        case JavaMemberKind::Constructor: return "constructor";
        case JavaMemberKind::Field: return "field";
    }
    return "";
}

std::string Dotted(std::string name)
{
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

// The system's own classes need neither skeletons nor keep rules.
bool IsAppClass(const std::string& className)
{
    return className.rfind("java/", 0) != 0;
}

// One descriptor starting at pos; pos moves past it.
std::string NextDescriptor(const std::string& signature, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < signature.size() && signature[pos] == '[') ++pos;
    if (pos < signature.size() && signature[pos] == 'L')
        pos = signature.find(';', pos);
    ++pos;
    return signature.substr(start, pos - start);
}

std::string SourceType(const std::string& descriptor)
{
    std::string name = JavaTypeName(descriptor);
    for (const char* lang : {"java.lang.String", "java.lang.Object", "java.lang.ClassLoader", "java.lang.Class"})
        if (name.rfind(lang, 0) == 0 && (name.size() == std::string(lang).size() || name[std::string(lang).size()] == '['))
            return name.substr(std::string("java.lang.").size());
    return name;
}

std::string DefaultValue(const std::string& type)
{
    if (type == "boolean")
        return "false";
    if (type == "int" || type == "long" || type == "short" || type == "byte" || type == "char")
        return "0";
    if (type == "float")
        return "0f";
    if (type == "double")
        return "0d";
    if (type == "String")
        return "\"\"";
    return "null";
}

// A parameter name from what the argument carries: "the product id" gives
// productId; quoted keys are used as they are.
std::string ParameterName(const std::string& meaning, std::size_t index, std::set<std::string>& taken)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : meaning + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    static const std::set<std::string> skipped = {"the", "a", "an", "of", "as", "in", "Init", "parameter", "s"};
    std::string name;
    for (const std::string& w : words) {
        if (skipped.count(w) != 0)
            continue;
        if (name.size() > 24)
            break;
        std::string part = w;
        if (name.empty())
            part[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(part[0])));
        else
            part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        name += part;
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name == "int" || name == "float" ||
        name == "boolean" || name == "for" || name == "else")
        name = "arg" + std::to_string(index);
    std::string unique = name;
    for (int n = 2; taken.count(unique) != 0; ++n) unique = name + std::to_string(n);
    taken.insert(unique);
    return unique;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else
            out += c;
    }
    return out;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : separator) + parts[i];
    return out;
}

std::string IfMissing(const JavaMethodContract& m)
{
    if (!m.tolerated)
        return "skipped quietly: the feature does nothing";
    if (m.withoutIt.empty())
        return "skipped, checked first";
    return "skipped, checked first, but then " + Escaped(m.withoutIt);
}

void MarkdownTable(std::ostringstream& out, const JavaContract& calls)
{
    out << "| Class | Member | JNI signature | Kind | Called when | Arguments | If missing | Java then |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (const JavaCallContract& call : calls) {
        const JavaMethodContract& m = call.method;
        std::vector<std::string> args;
        for (std::size_t i = 0; i < m.args.size(); ++i) args.push_back(std::to_string(i + 1) + ". " + m.args[i]);
        out << "| `" << Dotted(call.className) << "` | `" << m.method << "` | `" << m.signature << "` | "
            << KindName(m.kind) << " | " << Escaped(m.trigger) << " | " << Escaped(Joined(args, "<br>")) << " | "
            << IfMissing(m) << " | " << Escaped(m.answer) << " |\n";
    }
}

Json::Value JsonCalls(const JavaContract& calls)
{
    Json::Value list(Json::arrayValue);
    for (const JavaCallContract& call : calls) {
        const JavaMethodContract& m = call.method;
        Json::Value row;
        row["class"] = call.className;
        row["member"] = m.method;
        row["signature"] = m.signature;
        row["kind"] = KindName(m.kind);
        row["trigger"] = m.trigger;
        Json::Value args(Json::arrayValue);
        for (const std::string& arg : m.args) args.append(arg);
        row["arguments"] = args;
        row["tolerated"] = m.tolerated;
        if (!m.withoutIt.empty())
            row["without_it"] = m.withoutIt;
        row["answer"] = m.answer;
        list.append(row);
    }
    return list;
}

// The calls grouped by class, each member once, in first-seen order; the
// triggers of repeated members are joined.
std::vector<std::pair<std::string, std::vector<JavaMethodContract>>> ByClass(const JavaContract& calls)
{
    std::vector<std::pair<std::string, std::vector<JavaMethodContract>>> classes;
    for (const JavaCallContract& call : calls) {
        if (!IsAppClass(call.className))
            continue;
        auto it = std::find_if(classes.begin(), classes.end(),
                               [&](const auto& entry) { return entry.first == call.className; });
        if (it == classes.end()) {
            classes.push_back({call.className, {}});
            it = classes.end() - 1;
        }
        auto same = std::find_if(it->second.begin(), it->second.end(), [&](const JavaMethodContract& m) {
            return m.method == call.method.method && m.signature == call.method.signature;
        });
        if (same == it->second.end())
            it->second.push_back(call.method);
        else if (same->trigger.find(call.method.trigger) == std::string::npos)
            same->trigger += "; " + call.method.trigger;
    }
    return classes;
}

std::string KeepMember(const JavaMethodContract& m)
{
    if (m.kind == JavaMemberKind::Field)
        return JavaTypeName(m.signature) + " " + m.method;
    std::vector<std::string> args;
    for (const std::string& arg : ArgumentTypes(m.signature)) args.push_back(JavaTypeName(arg));
    const std::string params = "(" + Joined(args, ", ") + ")";
    if (m.kind == JavaMemberKind::Constructor)
        return "<init>" + params;
    return std::string(m.kind == JavaMemberKind::Static ? "static " : "") + JavaTypeName(ResultType(m.signature)) +
           " " + m.method + params;
}

}  // namespace

std::string JavaTypeName(const std::string& descriptor)
{
    std::size_t dims = 0;
    while (dims < descriptor.size() && descriptor[dims] == '[') ++dims;
    const std::string base = descriptor.substr(dims);
    std::string name;
    static const std::map<char, const char*> primitives = {{'I', "int"},   {'F', "float"}, {'Z', "boolean"},
                                                           {'V', "void"},  {'J', "long"},  {'D', "double"},
                                                           {'B', "byte"},  {'C', "char"},  {'S', "short"}};
    if (!base.empty() && base[0] == 'L')
        name = Dotted(base.substr(1, base.size() - 2));
    else if (!base.empty() && primitives.count(base[0]) != 0)
        name = primitives.at(base[0]);
    for (std::size_t i = 0; i < dims; ++i) name += "[]";
    return name;
}

std::vector<std::string> ArgumentTypes(const std::string& signature)
{
    std::vector<std::string> types;
    std::size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') types.push_back(NextDescriptor(signature, pos));
    return types;
}

std::string ResultType(const std::string& signature)
{
    const std::size_t close = signature.find(')');
    return close == std::string::npos ? std::string() : signature.substr(close + 1);
}

void AddConstructorEffects(JavaContract& calls)
{
    for (JavaCallContract& constructor : calls) {
        JavaMethodContract& m = constructor.method;
        if (m.kind != JavaMemberKind::Constructor || !m.tolerated || !m.withoutIt.empty())
            continue;
        std::vector<std::string> methods;
        for (const JavaCallContract& call : calls)
            if (call.className == constructor.className && call.method.kind == JavaMemberKind::Instance &&
                std::find(methods.begin(), methods.end(), call.method.method) == methods.end())
                methods.push_back(call.method.method);
        if (!methods.empty())
            m.withoutIt = "no instance method of the class is called (" + Joined(methods, ", ") + ")";
    }
}

std::string Markdown(const ContractDocument& document)
{
    std::ostringstream out;
    if (!document.app.empty()) {
        out << "## Every app\n\nThe activity registers itself once; these calls follow whatever the channels.\n\n";
        MarkdownTable(out, document.app);
        out << "\n";
    }
    if (!document.host.empty()) {
        out << "## Reached by the host itself\n\nNot tied to a channel id: the platform SDK entry and the "
               "microblog delegates a host creates.\n\n";
        MarkdownTable(out, document.host);
        out << "\n";
    }
    for (const ChannelSection& section : document.channels) {
        out << "## " << section.id << "\n\n";
        if (section.calls.empty()) {
            out << "No Android mediator: the plugin for this id makes no Java call.\n\n";
            continue;
        }
        MarkdownTable(out, section.calls);
        out << "\n";
    }
    return out.str();
}

std::string Json(const ContractDocument& document)
{
    Json::Value root;
    root["app"] = JsonCalls(document.app);
    root["host"] = JsonCalls(document.host);
    Json::Value channels(Json::arrayValue);
    for (const ChannelSection& section : document.channels) {
        Json::Value entry;
        entry["id"] = section.id;
        entry["calls"] = JsonCalls(section.calls);
        channels.append(entry);
    }
    root["channels"] = channels;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return Json::writeString(builder, root) + "\n";
}

std::string CheckList(const ContractDocument& document)
{
    std::ostringstream out;
    for (const ChannelSection& section : document.channels) {
        for (const JavaCallContract& call : section.calls) {
            if (!IsAppClass(call.className))
                continue;
            const JavaMethodContract& m = call.method;
            out << section.id << '\t' << call.className << '\t' << m.method << '\t' << m.signature << '\t'
                << KindName(m.kind) << '\t' << (m.tolerated ? "tolerated" : "needed") << '\t' << m.withoutIt << '\n';
        }
    }
    return out.str();
}

namespace {

// What a simulated member does, from what its row asks of the Java side.
std::string SimulatedBody(const std::string& className, const JavaMethodContract& m, const std::string& result)
{
    const std::string who = "\"" + Dotted(className) + "." + m.method + "\"";
    std::string call = "SimulatedSdk.called(" + who + ");";
    if (m.answer.find("nativeOnInitFinish") != std::string::npos)
        call = "SimulatedSdk.init(" + who + ");";
    else if (m.answer.find("nativeSetPortAndWord") != std::string::npos && m.answer.rfind("for ", 0) != 0)
        call = "SimulatedSdk.login(" + who + ");";
    else if (m.answer.find("nativeOnCashFinish") != std::string::npos)
        call = "SimulatedSdk.pay(" + who + ");";
    else if (m.answer.find("nativeOnUserLogout") != std::string::npos)
        call = "SimulatedSdk.logout(" + who + ");";
    if (result == "boolean" && m.method == "IsLogin")
        return "        return SimulatedSdk.isLogin(" + who + ");\n";
    std::string text = "        " + call + "\n";
    if (result != "void")
        text += "        return " + DefaultValue(result) + ";\n";
    return text;
}

std::vector<JavaSource> JavaClasses(const JavaContract& calls, bool simulated)
{
    std::vector<JavaSource> sources;
    for (const auto& [className, members] : ByClass(calls)) {
        const std::size_t slash = className.rfind('/');
        const std::string package = slash == std::string::npos ? "" : Dotted(className.substr(0, slash));
        const std::string simple = className.substr(slash == std::string::npos ? 0 : slash + 1);
        std::ostringstream out;
        if (!package.empty())
            out << "package " << package << ";\n\n";
        if (simulated)
            out << "import example.SimulatedSdk;\n\n";
        out << (simulated ? "/** A simulated vendor SDK behind the library's calls. */\n"
                          : "/** The library calls this class by name; keep its name and members. */\n")
            << "public final class " << simple << " {\n";
        bool first = true;
        for (const JavaMethodContract& m : members) {
            if (!first)
                out << "\n";
            first = false;
            out << "    /**\n     * Called on: " << m.trigger << ".\n";
            if (m.kind == JavaMemberKind::Field) {
                out << "     */\n    public " << SourceType(m.signature) << " " << m.method << ";\n";
                continue;
            }
            std::set<std::string> taken;
            std::vector<std::string> params;
            const std::vector<std::string> types = ArgumentTypes(m.signature);
            for (std::size_t i = 0; i < types.size(); ++i) {
                const std::string meaning = i < m.args.size() ? m.args[i] : std::string();
                const std::string name = ParameterName(meaning, i, taken);
                if (!meaning.empty())
                    out << "     * @param " << name << " " << meaning << "\n";
                params.push_back(SourceType(types[i]) + " " + name);
            }
            if (!m.answer.empty())
                out << "     * Then: " << m.answer << ".\n";
            if (m.tolerated && m.withoutIt.empty())
                out << "     * The library checks that it is there and does without it.\n";
            else if (m.tolerated)
                out << "     * The library checks that it is there; without it " << m.withoutIt << ".\n";
            out << "     */\n";
            if (m.kind == JavaMemberKind::Constructor) {
                out << "    public " << simple << "() {\n" << (simulated ? "        SimulatedSdk.called(\"" + Dotted(className) + " created\");\n" : "") << "    }\n";
                continue;
            }
            const std::string result = SourceType(ResultType(m.signature));
            out << "    public " << (m.kind == JavaMemberKind::Static ? "static " : "") << result << " " << m.method
                << "(" << Joined(params, ", ") << ") {\n";
            if (simulated)
                out << SimulatedBody(className, m, result);
            else if (result != "void")
                out << "        return " << DefaultValue(result) << ";\n";
            out << "    }\n";
        }
        out << "}\n";
        sources.push_back({className, out.str()});
    }
    return sources;
}

}  // namespace

std::vector<JavaSource> JavaSkeletons(const JavaContract& calls)
{
    return JavaClasses(calls, false);
}

std::vector<JavaSource> JavaSimulations(const JavaContract& calls)
{
    return JavaClasses(calls, true);
}

std::string KeepRules(const std::vector<const JavaContract*>& contracts)
{
    JavaContract all;
    for (const JavaContract* contract : contracts) all.insert(all.end(), contract->begin(), contract->end());
    auto classes = ByClass(all);
    std::sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ostringstream out;
    out << "# The library reaches these classes and members by name through JNI.\n"
        << "# Generated by qrvproxy-contract; do not edit.\n\n"
        << "# The natives the library exports are found by their names.\n"
        << "-keepclasseswithmembernames,includedescriptorclasses class * {\n    native <methods>;\n}\n";
    for (const auto& [className, members] : classes) {
        std::set<std::string> lines;
        for (const JavaMethodContract& m : members) lines.insert(KeepMember(m));
        out << "\n-keep class " << Dotted(className) << " {\n";
        for (const std::string& line : lines) out << "    " << line << ";\n";
        out << "}\n";
    }
    return out.str();
}

}  // namespace qrvcontract
