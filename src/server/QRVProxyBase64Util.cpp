/*
 * Turns bytes into Base64 text with line breaks, and such text back into bytes. Encode writes four
 * characters for each three bytes and pads the last group with '='. Decode cuts the text into
 * groups of up to four characters and lets DecodeGroup append their bytes and advance the caller's
 * counter. Nothing is kept between calls.
 */
#include "qrvproxysdk/QRVProxyBase64Util.h"

namespace QRVProxy {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 19 groups of 4 characters make lines of 76, each from 57 input bytes; the 57 in Encode's reserve
// depends on this.
const int kGroupsPerLine = 19;

// Anything outside the alphabet reads as 0.
unsigned char SextetOf(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return 0;
}

// Up to three bytes from the first have (1 to 4) characters of a group; '='
// in the third or fourth place ends it.
void DecodeGroup(const char* group, int have, std::string& out, int& counter)
{
    if (have < 2)
        return;
    unsigned char a = SextetOf(group[0]);
    unsigned char b = SextetOf(group[1]);
    // For "TWFu" the sextets are 19, 22, 5 and 46: 19 << 2 | 22 >> 4 gives 77 ('M'), then come 97
    // ('a') and 110 ('n').
    out += static_cast<char>((a << 2) | (b >> 4));
    ++counter;
    if (have < 3 || group[2] == '=')
        return;
    unsigned char c = SextetOf(group[2]);
    out += static_cast<char>(((b & 0x0F) << 4) | (c >> 2));
    ++counter;
    if (have < 4 || group[3] == '=')
        return;
    unsigned char d = SextetOf(group[3]);
    out += static_cast<char>(((c & 0x03) << 6) | d);
    ++counter;
}

}  // namespace

std::string QRVProxyBase64Util::Encode(const unsigned char* data, int length)
{
    std::string out;
    if (data == nullptr || length <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(length) / 3 * 4 + length / 57 * 2 + 4);

    int i = 0;
    int groups = 0;
    for (; i <= length - 3; i += 3) {
        unsigned int bits = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(bits >> 18) & 0x3F];
        out += kAlphabet[(bits >> 12) & 0x3F];
        out += kAlphabet[(bits >> 6) & 0x3F];
        out += kAlphabet[bits & 0x3F];
        // A full last line gets its break too: 57 bytes give 78 characters.
        if (++groups % kGroupsPerLine == 0)
            out += "\r\n";
    }

    // One byte left, 'M' (77), gives 19 and 16, hence "TQ=="; two left give three characters and
    // one '='.
    int rest = length - i;
    if (rest == 1) {
        out += kAlphabet[data[i] >> 2];
        out += kAlphabet[(data[i] & 0x03) << 4];
        out += "==";
    } else if (rest == 2) {
        out += kAlphabet[data[i] >> 2];
        out += kAlphabet[((data[i] & 0x03) << 4) | (data[i + 1] >> 4)];
        out += kAlphabet[(data[i + 1] & 0x0F) << 2];
        out += '=';
    }
    return out;
}

// The counter is added to, never reset, so the caller sets its start value.
std::string QRVProxyBase64Util::Decode(const char* text, int length, int& counter)
{
    std::string out;
    if (text == nullptr)
        return out;

    int i = 0;
    while (i < length && text[i] != '\0') {
        // Line breaks are skipped only between groups, where Encode puts them.
        if (text[i] == '\r' || text[i] == '\n') {
            ++i;
            continue;
        }
        // A group cut short by the length or a zero byte is the last one and
        // decodes what is there.
        int have = 1;
        // The length is tested before the character is read, so nothing past it is touched.
        while (have < 4 && have < length - i && text[i + have] != '\0')
            ++have;
        DecodeGroup(text + i, have, out, counter);
        if (have < 4)
            break;
        i += 4;
    }
    return out;
}

}  // namespace QRVProxy
