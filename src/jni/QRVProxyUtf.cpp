#include "jni/QRVProxyUtf.h"

#include <cstdint>
#include <cstring>

namespace QRVProxy {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsTrail(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return byte >= low && byte <= high;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

bool EightAscii(const unsigned char* bytes)
{
    std::uint64_t eight;
    std::memcpy(&eight, bytes, sizeof(eight));
    return (eight & kHighBits) == 0;
}

// Vector types of GCC and Clang: eight ASCII bytes widen to their eight
// units in one step on every target.
typedef unsigned char EightBytes __attribute__((vector_size(8)));
typedef std::uint16_t EightUnits __attribute__((vector_size(16)));
typedef std::int16_t EightFlags __attribute__((vector_size(16)));

// A '/' byte is never part of a longer sequence, so replacing it before
// decoding gives the same text as replacing U+002F after.
template <bool kSlashesToDots>
void WidenEight(const unsigned char* bytes, char16_t* out)
{
    EightBytes in;
    std::memcpy(&in, bytes, sizeof(in));
    EightUnits units = __builtin_convertvector(in, EightUnits);
    if constexpr (kSlashesToDots)
        units += reinterpret_cast<EightUnits>(EightFlags(units == '/'));  // a match is -1, and '/' - 1 is '.'
    std::memcpy(out, &units, sizeof(units));
}

template <bool kSlashesToDots>
char16_t AsciiUnit(unsigned char byte)
{
    if constexpr (kSlashesToDots)
        return byte == '/' ? u'.' : byte;
    else
        return byte;
}

template <bool kSlashesToDots>
std::size_t Convert(std::string_view text, char16_t* out)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < size) {
        // Most texts are ASCII, whose bytes are their units.
        for (; size - i >= 8 && EightAscii(bytes + i); i += 8, written += 8)
            WidenEight<kSlashesToDots>(bytes + i, out + written);
        for (; i < size && bytes[i] < 0x80; ++i) out[written++] = AsciiUnit<kSlashesToDots>(bytes[i]);
        if (i == size)
            break;
        const unsigned char lead = bytes[i];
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

constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kSlashes = 0x2F2F2F2F2F2F2F2FULL;

// For eight ASCII bytes, the high bit of each byte that is not zero: a
// byte below 0x80 plus 0x7F reaches 0x80 only when it is not zero, and
// never carries into the next byte.
std::uint64_t NonZeroBytes(std::uint64_t ascii)
{
    return (ascii + kLowSeven) & kHighBits;
}

bool IsPlainAsciiEight(std::uint64_t eight)
{
    return (eight & kHighBits) == 0 && NonZeroBytes(eight) == kHighBits;
}

bool IsPlainAsciiByte(unsigned char c)
{
    return c != 0 && c < 0x80;
}

}  // namespace

std::size_t Utf8ToUtf16(std::string_view text, char16_t* out)
{
    return Convert<false>(text, out);
}

std::size_t BinaryClassNameToUtf16(std::string_view className, char16_t* out)
{
    return Convert<true>(className, out);
}

bool IsPlainAscii(std::string_view text)
{
    const char* in = text.data();
    std::size_t left = text.size();
    for (; left >= 8; left -= 8, in += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, in, sizeof(eight));
        if (!IsPlainAsciiEight(eight))
            return false;
    }
    for (; left > 0; --left, ++in)
        if (!IsPlainAsciiByte(static_cast<unsigned char>(*in)))
            return false;
    return true;
}

bool CopyPlainAsciiClassName(std::string_view className, char* out)
{
    const std::size_t size = className.size();
    const char* in = className.data();
    // Words of eight; a last, partial word is read as the eight bytes that
    // end the name, which writes some of them twice, alike.
    auto copyWord = [in, out](std::size_t at) {
        std::uint64_t eight;
        std::memcpy(&eight, in + at, sizeof(eight));
        if (!IsPlainAsciiEight(eight))
            return false;
        // Each '/' loses one and becomes '.'.
        eight -= (~NonZeroBytes(eight ^ kSlashes) & kHighBits) >> 7;
        std::memcpy(out + at, &eight, sizeof(eight));
        return true;
    };
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 <= size; at += 8)
            if (!copyWord(at))
                return false;
        if (size % 8 != 0 && !copyWord(size - 8))
            return false;
    } else {
        for (std::size_t at = 0; at < size; ++at) {
            const auto c = static_cast<unsigned char>(in[at]);
            if (!IsPlainAsciiByte(c))
                return false;
            out[at] = static_cast<char>(AsciiUnit<true>(c));
        }
    }
    out[size] = '\0';
    return true;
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
