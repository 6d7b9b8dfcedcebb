// UTF-8 and UTF-16, the two encodings that meet at the JNI boundary. Java's
// own decoder and encoder are the model: invalid input never stops a
// conversion, it turns into U+FFFD.
#ifndef QRVPROXY_JNI_QRVPROXYUTF_H
#define QRVPROXY_JNI_QRVPROXYUTF_H

#include <cstddef>
#include <string>
#include <string_view>

namespace QRVProxy {

// Writes the UTF-16 units of text to out, which holds at least text.size()
// units, and returns how many it wrote. Invalid input becomes U+FFFD as in
// Java's decoder: one for each stray byte, one for the valid start of a
// sequence that breaks off, one for each encoded surrogate.
std::size_t Utf8ToUtf16(std::string_view text, char16_t* out);

// The same for a class name as ClassLoader.loadClass takes it: the
// slashes of "a/b/C" become the dots of "a.b.C".
std::size_t BinaryClassNameToUtf16(std::string_view className, char16_t* out);

// Whether every byte is 0x01..0x7F. Such text reads the same in Java's
// modified UTF-8, so the VM can take its bytes as they are.
bool IsPlainAscii(std::string_view text);

// Copies a class name that is plain ASCII, its slashes made dots and a
// zero byte after it, to out (className.size() + 1 bytes); false, with out
// undefined, for any other name.
bool CopyPlainAsciiClassName(std::string_view className, char* out);

// Appends the UTF-8 bytes of units to out: a surrogate pair becomes one
// 4-byte sequence, a lone surrogate U+FFFD, U+0000 a zero byte.
void AppendUtf16AsUtf8(const char16_t* units, std::size_t count, std::string& out);

}  // namespace QRVProxy

#endif
