// Drives the two JNI text conversions with arbitrary input and judges them by
// an independent UTF-8 library: valid UTF-8 round-trips unchanged, and
// whatever comes in, what goes out is well-formed.
#include <utf8.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "jni/QRVProxyUtf.h"

using namespace QRVProxy;

namespace {

void Check(bool ok)
{
    if (!ok)
        abort();
}

bool WellFormed(const std::u16string& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

std::u16string Decode(std::string_view bytes)
{
    std::u16string units(bytes.size(), u'\0');
    units.resize(Utf8ToUtf16(bytes, &units[0]));
    return units;
}

std::string Encode(const std::u16string& units)
{
    std::string bytes;
    AppendUtf16AsUtf8(units.data(), units.size(), bytes);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // UTF-8 in: Java always gets well-formed UTF-16, and valid text exactly.
    const std::u16string units = Decode(bytes);
    Check(WellFormed(units));
    const std::string back = Encode(units);
    Check(utf8::is_valid(back.begin(), back.end()));
    if (utf8::is_valid(bytes.begin(), bytes.end())) {
        std::u16string expected;
        utf8::utf8to16(bytes.begin(), bytes.end(), std::back_inserter(expected));
        Check(units == expected);
        Check(back == bytes);
    } else {
        Check(back != bytes);
    }

    // A class name: the same units, with dots for the slashes.
    std::u16string binaryName(bytes.size(), u'\0');
    binaryName.resize(BinaryClassNameToUtf16(bytes, &binaryName[0]));
    std::u16string dotted = units;
    for (char16_t& unit : dotted)
        if (unit == u'/')
            unit = u'.';
    Check(binaryName == dotted);

    // The VM's short way for plain ASCII: only when it gives the same units.
    if (IsPlainAscii(bytes))
        Check(std::u16string(bytes.begin(), bytes.end()) == units);
    else
        Check(bytes.find('\0') != std::string_view::npos || !utf8::is_valid(bytes.begin(), bytes.end()) ||
              units.size() < size);
    std::string asciiName(size + 1, '\x55');
    if (CopyPlainAsciiClassName(bytes, &asciiName[0]))
        Check(asciiName.back() == '\0' && std::u16string(asciiName.begin(), asciiName.end() - 1) == dotted);

    // UTF-16 in (the same bytes as units): the library always gets valid
    // UTF-8, and well-formed text exactly.
    std::u16string javaText(size / 2, u'\0');
    for (std::size_t i = 0; i < javaText.size(); ++i)
        javaText[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    const std::string text = Encode(javaText);
    Check(utf8::is_valid(text.begin(), text.end()));
    if (WellFormed(javaText)) {
        std::string expected;
        utf8::utf16to8(javaText.begin(), javaText.end(), std::back_inserter(expected));
        Check(text == expected);
        Check(Decode(text) == javaText);
    }
    return 0;
}
