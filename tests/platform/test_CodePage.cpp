#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

TEST(CodePage, CzechLettersMapToWindows1250AndBack)
{
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"ěščřžýáíéůú", "\xec\x9a\xe8\xf8\x9e\xfd\xe1\xed\xe9\xf9\xfa"},
        {"ĚŠČŘŽÝÁÍÉŮÚ", "\xcc\x8a\xc8\xd8\x8e\xdd\xc1\xcd\xc9\xd9\xda"},
        {"ďťň ĎŤŇ", "\xef\x9d\xf2 \xcf\x8d\xd2"},
        {"plain ASCII 123", "plain ASCII 123"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToCp1250(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(Cp1250ToUnicode(c.bytes), c.text);
    }
}

TEST(CodePage, UnrepresentableAndInvalidBecomeQuestionMarks)
{
    EXPECT_EQ(UnicodeToCp1250(QString::fromUtf8("a€b日c😀d")), QByteArray("a\x80" "b?c?d"));
    // 0x98 has no character in the code page.
    EXPECT_EQ(Cp1250ToUnicode(QByteArray("x\x98y")), "x?y");
    EXPECT_EQ(DecodeCharset(QByteArray("ok\xc3"), "UTF-8"), "ok?");
    EXPECT_EQ(DecodeCharset(QByteArray("\xff\xfe" "a"), "UTF-8"), "??a");
    EXPECT_EQ(EncodeCharset("Žluť", "ISO-8859-2"), QByteArray("\xae" "lu\xbb"));
    EXPECT_THROW(EncodeCharset("x", "NO-SUCH-CHARSET"), EConvertError);
}

// Conversions reuse their set-up between calls: each call starts from the
// initial shift state, whatever the call before it left behind.
TEST(CodePage, EachConversionStartsAfresh)
{
    const QByteArray shifted = "\x1b$B$\"\x1b(B"; // "あ" in ISO-2022-JP, shifted and back
    const QByteArray unclosed = "\x1b$B$\"";       // left in the shifted state
    EXPECT_EQ(DecodeCharset(unclosed, "ISO-2022-JP"), QString::fromUtf8("あ"));
    EXPECT_EQ(DecodeCharset("$\"", "ISO-2022-JP"), "$\"");
    EXPECT_EQ(DecodeCharset(shifted, "ISO-2022-JP"), QString::fromUtf8("あ"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cp1250ToUnicode("\xe8"), "č");
        try {
            DecodeCharset("x", "NO-SUCH-CHARSET");
            ADD_FAILURE() << "an unknown character set converted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Neznámá znaková sada NO-SUCH-CHARSET");
        }
    }
}
