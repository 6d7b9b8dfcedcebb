#include "jni/QRVProxyUtf.h"

namespace QRVProxy {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsTrail(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return byte >= low && byte <= high;
}

}  // namespace

std::size_t Utf8ToUtf16(std::string_view text, char16_t* out)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out[written++] = lead;
            ++i;
            continue;
        }
        // Length and the range of the second byte for each valid lead byte;
        // the narrower ranges exclude overlong forms and values above
        // U+10FFFF. An encoded surrogate is read whole, then replaced.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        if (length == 0) {
            out[written++] = kReplacement;
            ++i;
            continue;
        }
        std::size_t taken = 1;
        char32_t code = lead & (0xFF >> (length + 1));
        while (taken < length && i + taken < size &&
               IsTrail(bytes[i + taken], taken == 1 ? low : 0x80, taken == 1 ? high : 0xBF)) {
            code = (code << 6) | (bytes[i + taken] & 0x3F);
            ++taken;
        }
        const bool surrogate = lead == 0xED && taken > 1 && bytes[i + 1] >= 0xA0;
        i += taken;
        if (taken < length || surrogate) {
            out[written++] = kReplacement;
        } else if (code < 0x10000) {
            out[written++] = static_cast<char16_t>(code);
        } else {
            code -= 0x10000;
            out[written++] = static_cast<char16_t>(0xD800 + (code >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return written;
}

void AppendUtf16AsUtf8(const char16_t* units, std::size_t count, std::string& out)
{
    std::size_t at = out.size();
    out.resize(at + count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDFFF) {
            if (code <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
            } else {
                code = kReplacement;
            }
        }
        if (code < 0x80) {
            out[at++] = static_cast<char>(code);
        } else if (code < 0x800) {
            out[at++] = static_cast<char>(0xC0 | (code >> 6));
            out[at++] = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out[at++] = static_cast<char>(0xE0 | (code >> 12));
            out[at++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out[at++] = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Two units in, four bytes out: still within the three bytes a unit may take.
            out[at++] = static_cast<char>(0xF0 | (code >> 18));
            out[at++] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out[at++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out[at++] = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    out.resize(at);
}

}  // namespace QRVProxy
