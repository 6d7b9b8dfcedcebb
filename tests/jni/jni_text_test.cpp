// Text across JNI in both directions, judged by Java's own UTF-8 decoder and
// encoder on the same input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"
#include "jni/QRVProxyJniRef.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::CallStaticJava;
using QRVProxy::QRVProxyJniHelper;
using QRVProxy::ScopedLocalRef;
using qrvtest::Jvm;

namespace {

// Byte strings and UTF-16 unit arrays cross JNI here, and each result is compared with what a Java
// class makes of the same raw data. That raw data travels as byte[] or char[], so the expected
// value does not depend on the text conversion being tested. The byte table drives the direction
// into Java and the unit table the direction back. The round-trip test needs no Java judge,
// because well-formed text must come back unchanged.
const char* const kOracle = "qrvtest/fixture/Utf8Oracle";

// Rows are also picked by index: the round-trip test uses rows 1 to 6, which must stay well-formed
// UTF-8. Inserting or reordering rows near the top changes what that test covers.
struct BytesCase {
    const char* name;
    // A plain literal ends at its first NUL, so rows containing one pass an explicit length. A
    // literal is split where the next letter is a hex digit: "\x9F" "e" would otherwise be read as
    // one longer escape.
    std::string bytes;
};

// clang-format off
const BytesCase kBytesCases[] = {
    {"empty", ""},
    {"ascii", "Hero 42"},
    {"two and three bytes", "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\x96"},
    {"four bytes after CJK", "\xE5\x8B\x87\xE8\x80\x85\xF0\x9F\x90\x89"},
    {"four bytes then ascii", "A\xF0\x9F\x90\x89" "BCD"},
    {"highest code point", "\xF4\x8F\xBF\xBF"},
    {"embedded NUL", std::string("a\0b", 3)},
    {"GBK bytes", "\xD3\xC2\xD5\xDF"},
    {"stray continuation", "a\x80" "b\xBF"},
    {"truncated two", "\xC3"},
    {"truncated three at end", "x\xE2\x82"},
    {"truncated three before ascii", "\xE2\x82" "A"},
    {"truncated four", "\xF0\x9F\x90"},
    {"truncated four before ascii", "\xF0\x9F\x90" "A\xF0\x9F" "B"},
    {"overlong NUL", "\xC0\x80"},
    {"overlong three", "\xE0\x80\x80"},
    {"overlong four", "\xF0\x80\x80\x80"},
    {"encoded high surrogate", "\xED\xA0\x80"},
    {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80"},
    {"broken encoded surrogate", "\xED\xA0" "A"},
    {"above U+10FFFF", "\xF4\x90\x80\x80"},
    {"invalid leads", "\xF5\xF8\xFE\xFF"},
    {"mixed", "\xE4\xB8\x96\xFF\xF0\x9F\x98\x80\xC2"},
    {"ASCII range edges", "\x01 ~\x7F"},
    {"NUL only", std::string(1, '\0')},
};
// clang-format on

struct UnitsCase {
    const char* name;
    std::u16string units;
};

// clang-format off
const UnitsCase kUnitsCases[] = {
    {"empty", u""},
    {"ascii and BMP", u"Gr\u00fc\u00dfe \u4e16\u754c"},
    {"surrogate pair", u"\U0001F409"},
    {"pair between text", u"A\U0001F600B"},
    {"NUL", std::u16string(u"a\0b", 3)},
    {"lone high", u"x\xD83Dy"},
    {"lone high at end", u"x\xD83D"},
    {"lone low", u"\xDE00z"},
    {"reversed pair", u"\xDE00\xD83D"},
    {"two highs then low", u"\xD83D\xD83D\xDE00"},
    {"last BMP unit", u"\xFFFF\xFFFD"},
};
// clang-format on

class JniText : public testing::Test {
protected:
    void SetUp() override { m_pEnv = Jvm::Env(); }
    // Runs once per test, so an exception left behind by one table row is reported after the loop,
    // without that row's name.
    void TearDown() override { qrvtest::ExpectNoPendingException(m_pEnv); }

    // The length comes from size(), so NUL bytes are copied like others, and an empty string gives
    // a zero-length array rather than null. The returned wrapper owns the local reference.
    ScopedLocalRef<jbyteArray> Bytes(const std::string& bytes)
    {
        ScopedLocalRef<jbyteArray> array(m_pEnv, m_pEnv->NewByteArray(static_cast<jsize>(bytes.size())));
        m_pEnv->SetByteArrayRegion(array.get(), 0, static_cast<jsize>(bytes.size()),
                                   reinterpret_cast<const jbyte*>(bytes.data()));
        return array;
    }

    ScopedLocalRef<jcharArray> Units(const std::u16string& units)
    {
        ScopedLocalRef<jcharArray> array(m_pEnv, m_pEnv->NewCharArray(static_cast<jsize>(units.size())));
        // The cast relies on jchar and char16_t both being 16 bits wide. Nothing is checked or
        // converted on the way, so unpaired surrogates arrive as written.
        m_pEnv->SetCharArrayRegion(array.get(), 0, static_cast<jsize>(units.size()),
                                   reinterpret_cast<const jchar*>(units.data()));
        return array;
    }

    // What Java's encoder makes of the units.
    std::string JavaEncoded(jcharArray units)
    {
        jclass oracle = Jvm::FindClass(kOracle);
        jmethodID encode = m_pEnv->GetStaticMethodID(oracle, "Encode", "([C)[B");
        ScopedLocalRef<jbyteArray> bytes(
            m_pEnv, static_cast<jbyteArray>(m_pEnv->CallStaticObjectMethod(oracle, encode, units)));
        // JNI allows a local reference to be deleted while an exception is pending, so the class
        // can be released before the check below.
        m_pEnv->DeleteLocalRef(oracle);
        if (m_pEnv->ExceptionCheck() || !bytes)
            return "<Java's encoder failed>";
        // The string gets its full size first because the region copy writes straight into it. For
        // an empty array, &result[0] is the terminator and zero bytes are copied.
        std::string result(static_cast<std::size_t>(m_pEnv->GetArrayLength(bytes.get())), '\0');
        m_pEnv->GetByteArrayRegion(bytes.get(), 0, static_cast<jsize>(result.size()),
                                   reinterpret_cast<jbyte*>(&result[0]));
        return result;
    }

    // A JNIEnv is valid only on the thread it belongs to, so helpers using it must stay on the
    // test's thread.
    JNIEnv* m_pEnv = nullptr;
};

TEST_F(JniText, GameTextReachesJavaAsJavaDecodesIt)
{
    for (const BytesCase& c : kBytesCases) {
        SCOPED_TRACE(c.name);
        ScopedLocalRef<jbyteArray> bytes = Bytes(c.bytes);
        // Through the call path, as an argument...
        EXPECT_TRUE(CallStaticJava<bool>(kOracle, "IsDecoded", "(Ljava/lang/String;[B)Z", c.bytes, bytes.get()));
        // ...and through the conversion the natives use for their results.
        ScopedLocalRef<jstring> text(m_pEnv, QRVProxyJniHelper::string2jstring(m_pEnv, c.bytes));
        // A null string would make the next check meaningless, so the test stops here instead of
        // going on to the next row.
        ASSERT_TRUE(text);
        EXPECT_TRUE(CallStaticJava<bool>(kOracle, "IsDecoded", "(Ljava/lang/String;[B)Z", text.get(), bytes.get()));
    }
    // Checked once after all rows: even the malformed ones must be converted without a diagnostic.
    EXPECT_TRUE(qrvtest::DiagnosticTexts().empty());
}

TEST_F(JniText, JavaTextReachesTheLibraryAsJavaEncodesIt)
{
    for (const UnitsCase& c : kUnitsCases) {
        SCOPED_TRACE(c.name);
        ScopedLocalRef<jcharArray> units = Units(c.units);
        // Worked out once per row and used for both routes, so they must agree with each other as
        // well as with Java.
        const std::string expected = JavaEncoded(units.get());
        // Through the call path's text result, and through jstring2string directly.
        EXPECT_EQ(CallStaticJava<std::string>(kOracle, "FromUnits", "([C)Ljava/lang/String;", units.get()), expected);
        // NewString takes units and a length, so a NUL or a lone surrogate gets into the Java
        // string unchanged.
        ScopedLocalRef<jstring> text(m_pEnv, m_pEnv->NewString(reinterpret_cast<const jchar*>(c.units.data()),
                                                               static_cast<jsize>(c.units.size())));
        EXPECT_EQ(QRVProxyJniHelper::jstring2string(text.get()), expected);
    }
}

TEST_F(JniText, ValidTextRoundTripsThroughJava)
{
    const char* const echo = "(Ljava/lang/String;)Ljava/lang/String;";
    for (const BytesCase& c :
         {kBytesCases[1], kBytesCases[2], kBytesCases[3], kBytesCases[4], kBytesCases[5], kBytesCases[6]}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CallStaticJava<std::string>("qrvtest/fixture/Texts", "Echo", echo, c.bytes), c.bytes);
    }
}

TEST_F(JniText, LongTextsLeaveTheStackBufferAndStayExact)
{
    std::string longText;
    // Each round adds 3 + 4 = 7 bytes, so 300 rounds give 2100 bytes, which decode to 900 UTF-16
    // units.
    for (int i = 0; i < 300; ++i) longText += "\xE5\x8B\x87\xF0\x9F\x90\x89";
    // FF never occurs in valid UTF-8, so the 2101-byte text also has to take the replacement path
    // at its very end.
    longText += "\xFF";
    ScopedLocalRef<jbyteArray> bytes = Bytes(longText);
    EXPECT_TRUE(CallStaticJava<bool>(kOracle, "IsDecoded", "(Ljava/lang/String;[B)Z", longText, bytes.get()));
    // Without the last byte the text is valid again and can be compared with its own echo.
    const std::string valid = longText.substr(0, longText.size() - 1);
    EXPECT_EQ(
        CallStaticJava<std::string>("qrvtest/fixture/Texts", "Echo", "(Ljava/lang/String;)Ljava/lang/String;", valid),
        valid);
}

TEST_F(JniText, AsciiAtEveryLengthAroundTheShortBufferStaysExact)
{
    // The lengths sit just below, at and just above 256, with 600 well past it.
    for (std::size_t length : {254, 255, 256, 257, 600}) {
        SCOPED_TRACE(length);
        std::string ascii;
        // Cycles through '!' to '~': i = 93 gives '~' and i = 94 starts again at '!'. A shifted or
        // lost character therefore shows up.
        for (std::size_t i = 0; i < length; ++i) ascii += static_cast<char>('!' + i % 94);
        ScopedLocalRef<jbyteArray> bytes = Bytes(ascii);
        EXPECT_TRUE(CallStaticJava<bool>(kOracle, "IsDecoded", "(Ljava/lang/String;[B)Z", ascii, bytes.get()));
        // A non-ASCII byte at the very end still turns the whole text.
        const std::string tail = ascii + "\xC3\xBC";
        // The tail is two bytes but one UTF-16 unit: length 254 becomes 256 bytes and 255 units,
        // so the two counts reach 256 at different lengths.
        ScopedLocalRef<jbyteArray> tailBytes = Bytes(tail);
        EXPECT_TRUE(CallStaticJava<bool>(kOracle, "IsDecoded", "(Ljava/lang/String;[B)Z", tail, tailBytes.get()));
    }
}

}  // namespace
