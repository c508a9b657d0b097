/*
 * A tree of keys with typed values is built from INI-like bytes, queried, changed in memory and
 * written back. Paths are split at backslashes and a parent exists as soon as one of its subkeys
 * does. Names are found in any case but listed in the spelling that came first.
 */
#include "platform/RegistryStore.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

TEST(RegistryStore, ReadsKeysAndTypedValuesFromBytes)
{
    // The bytes start with a UTF-8 byte order mark and a comment. The section in lower case joins
    // the existing Software\\Firm and brings Sub into being on the way to Deep. The escapes stand
    // for an equals sign inside a name and a line feed inside a value.
    const RegistryStore store = RegistryStore::FromBytes(
        "\xef\xbb\xbf; settings\n[Software\\Firm]\nPlain=text\nNum=dword:7\nRatio=float:0.5\n"
        "Esc\\x3dName=sz:a\\x0ab\n\n[software\\firm\\Sub\\Deep]\n[Other]\n");
    EXPECT_TRUE(store.KeyExists(""));
    EXPECT_TRUE(store.KeyExists("SOFTWARE"));
    EXPECT_TRUE(store.KeyExists("Software\\Firm\\Sub"));
    EXPECT_FALSE(store.KeyExists("Software\\Fir"));
    EXPECT_EQ(store.KeyNames(""), QStringList({"Software", "Other"}));
    EXPECT_EQ(store.KeyNames("Software\\Firm"), QStringList({"Sub"}));
    EXPECT_EQ(store.ValueNames("software\\firm"), QStringList({"Plain", "Num", "Ratio", "Esc=Name"}));
    struct Case {
        QString name;
        TRegDataType type;
        QString data;
    } cases[] = {
        {"plain", rdString, "text"},
        {"Num", rdInteger, "7"},
        {"Ratio", rdBinary, "0.5"},
        {"Esc=Name", rdString, "a\nb"},
    };
    for (const Case& c : cases) {
        const auto value = store.FindValue("Software\\Firm", c.name);
        ASSERT_TRUE(value) << c.name.toStdString();
        EXPECT_EQ(value->type, c.type) << c.name.toStdString();
        EXPECT_EQ(value->data, c.data);
    }
    EXPECT_FALSE(store.FindValue("Software\\Firm", "Missing"));
    EXPECT_FALSE(store.FindValue("Missing", "Plain"));
}

// Whatever a name or a value holds, it is written so that it reads back the
// same, and escapes that are not whole stay as they are.
TEST(RegistryStore, WrittenValuesReadBackTheSame)
{
    // Each text would be damaged if written raw: outer blanks, separators, line ends, text that
    // looks like an escape, and lone surrogates, which UTF-8 cannot carry.
    const QString texts[] = {
        " lead and trail ", "a=b;[c]#d", "back\\slash \\x41 \\u0041", "line\r\nbreak",
        QString::fromUtf8("\u3000ideographic blanks\u3000"), QString::fromUtf8("\u00a0nbsp\u00a0"),
        "\\x4", "\\xzz", "\\u12g4", QString(), QString(QChar(0xd800)) + "lone" + QChar(0xdc00),
        QString::fromUtf8("pair \U0001F600"),
    };
    for (const QString& text : texts) {
        RegistryStore store;
        // The text serves as name and value at once, so both ways of escaping are tested; an empty
        // one needs a substitute name.
        store.SetValue("K", text.isEmpty() ? "empty" : text, rdString, text);
        const RegistryStore read = RegistryStore::FromBytes(store.ToBytes());
        const auto value = read.FindValue("K", text.isEmpty() ? "empty" : text);
        ASSERT_TRUE(value) << store.ToBytes().toStdString();
        EXPECT_EQ(value->data, text) << store.ToBytes().toStdString();
        EXPECT_EQ(read.ValueNames("K"), QStringList({text.isEmpty() ? "empty" : text}));
    }
    // Escapes without their digits are text written by hand.
    const RegistryStore hand = RegistryStore::FromBytes("[K]\nA=\\x4\nB=\\x+1\nC=\\u00e1\\x\n");
    EXPECT_EQ(hand.FindValue("K", "A")->data, "\\x4");
    // A plus sign is no hexadecimal digit, though number parsers often accept it.
    EXPECT_EQ(hand.FindValue("K", "B")->data, "\\x+1");
    EXPECT_EQ(hand.FindValue("K", "C")->data, QString::fromUtf8("á\\x"));
}

TEST(RegistryStore, KeysAreCreatedAndDeletedWithTheirSubkeys)
{
    RegistryStore store = RegistryStore::FromBytes("[A\\B]\nx=sz:1\n[A\\B\\C]\n[AB]\n");
    EXPECT_FALSE(store.CreateKey("a\\b"));
    EXPECT_TRUE(store.CreateKey("A\\D"));
    // Takes A\\B\\C along but not AB, which merely begins with the same letter.
    EXPECT_TRUE(store.DeleteKey("A\\B"));
    EXPECT_FALSE(store.KeyExists("A\\B\\C"));
    EXPECT_TRUE(store.KeyExists("AB"));
    EXPECT_EQ(store.KeyNames("A"), QStringList({"D"}));
    EXPECT_FALSE(store.DeleteKey("A\\B"));
    store.SetValue("AB", "v", rdInteger, "3");
    EXPECT_TRUE(store.DeleteValue("ab", "V"));
    EXPECT_FALSE(store.DeleteValue("ab", "V"));
    // A gets no section of its own, as A\\D implies it.
    EXPECT_EQ(store.ToBytes(), "[AB]\n\n[A\\D]\n");
}
