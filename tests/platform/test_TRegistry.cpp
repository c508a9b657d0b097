/*
 * Exercises a registry kept in text files: opening and creating keys, typed values, listing,
 * deletion and refusal of writes. An environment variable names the folder of the store, with one
 * file per root key. Values are reached through the key that is open at the moment, so a test
 * opens or creates a key before it reads or writes. Changes go to the file at once, and other
 * instances on the same folder see them.
 */
#include "platform/TRegistry.h"
#include "common/QtPrint.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

// Points the store at a fresh folder for each test.
class TRegistryTest : public ::testing::Test {
protected:
    // The folder must be known before a test uses its registry, because the variable decides where
    // the files lie.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("LUMRA_CONFIG_DIR", FDir.path().toUtf8());
    }
    // Keeps later tests from using a folder that is removed together with the fixture.
    void TearDown() override { qunsetenv("LUMRA_CONFIG_DIR"); }
    QString Dir() const { return FDir.path(); }

private:
    QTemporaryDir FDir;
};

} // namespace

// The writer is destroyed before the reader is made, so the values must come from the file and not
// from memory.
TEST_F(TRegistryTest, ValuesRoundTripThroughANewInstance)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Zornetsoft\\Lumravia", true));
        // Leading and trailing blanks, a line break, a backslash and the signs that have a meaning
        // in the file must survive the trip.
        reg.WriteString("InstallDir", " /opt/lumravia á=\\x;[b]\nnext\t");
        reg.WriteString("Name=with;odd[chars", "v");
        reg.WriteInteger("Count", -42);
        reg.WriteBool("Flag", true);
        reg.WriteFloat("Ratio", 0.1);
    }
    TRegistry reg;
    // Lookup ignores case, yet CurrentPath returns the path as it was typed here and not as it was
    // created.
    ASSERT_TRUE(reg.OpenKey("software\\ZORNETSOFT\\lumravia", false));
    EXPECT_EQ(reg.ReadString("installdir"), " /opt/lumravia á=\\x;[b]\nnext\t");
    EXPECT_EQ(reg.ReadString("Name=with;odd[chars"), "v");
    EXPECT_EQ(reg.ReadInteger("Count"), -42);
    EXPECT_TRUE(reg.ReadBool("Flag"));
    EXPECT_EQ(reg.ReadFloat("Ratio"), 0.1);
    EXPECT_EQ(reg.GetDataType("InstallDir"), rdString);
    EXPECT_EQ(reg.GetDataType("Count"), rdInteger);
    // A float is kept as binary data, and a boolean passes through its own writer and reader.
    EXPECT_EQ(reg.GetDataType("Ratio"), rdBinary);
    EXPECT_EQ(reg.GetDataType("Missing"), rdUnknown);
    EXPECT_EQ(reg.GetValueNames(),
              QStringList({"InstallDir", "Name=with;odd[chars", "Count", "Flag", "Ratio"}));
    EXPECT_EQ(reg.CurrentPath(), "software\\ZORNETSOFT\\lumravia");
}

TEST_F(TRegistryTest, RootKeysAreSeparateFiles)
{
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey("SOFTWARE\\Zornetsoft\\QuovaSQL\\Database\\local", true));
    machine.WriteString("Version", "8");
    // Writing under the machine root must not create the file of the user root, which is the
    // default.
    EXPECT_TRUE(QFile::exists(Dir() + "/machine.reg"));
    EXPECT_FALSE(QFile::exists(Dir() + "/user.reg"));

    TRegistry user;
    EXPECT_FALSE(user.KeyExists("\\SOFTWARE\\Zornetsoft"));
    user.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(user.KeyExists("\\SOFTWARE\\Zornetsoft"));
}

TEST_F(TRegistryTest, RelativeAndAbsolutePaths)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Zornetsoft\\Lumravia", true));
    // A path without a leading backslash continues from the open key; one with it starts again
    // from the root.
    ASSERT_TRUE(reg.OpenKey("Database", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Zornetsoft\\Lumravia\\Database");
    ASSERT_TRUE(reg.OpenKey("\\Software\\Zornetsoft", false));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Zornetsoft");
    EXPECT_TRUE(reg.KeyExists("Lumravia\\Database"));
    // Database lies under Lumravia, and the lookup is relative to the open key, so it is not found
    // directly here.
    EXPECT_FALSE(reg.KeyExists("Database"));
    // A failed open must leave the earlier key current.
    EXPECT_FALSE(reg.OpenKey("Missing", false));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Zornetsoft");
    // After closing, relative paths count from the root again.
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists("Software\\Zornetsoft\\Lumravia"));
}

TEST_F(TRegistryTest, SubkeysAreListedOnceAndDeletedWithTheirKey)
{
    TRegistry reg;
    // ALPHA differs from alpha only in case and must not be listed twice. Dbx starts with the same
    // letters as Db but is a neighbour, not a subkey, so it must stay out of the list.
    for (const char* key : {"\\S\\Db\\alpha\\deep", "\\S\\Db\\Beta", "\\S\\DB\\ALPHA", "\\S\\Dbx"})
        ASSERT_TRUE(reg.CreateKey(key));
    ASSERT_TRUE(reg.OpenKey("\\S\\Db", false));
    EXPECT_EQ(reg.GetKeyNames(), QStringList({"alpha", "Beta"}));
    // Deleting takes the subkeys along; doing it again answers false and does not raise.
    EXPECT_TRUE(reg.DeleteKey("alpha"));
    EXPECT_EQ(reg.GetKeyNames(), QStringList({"Beta"}));
    EXPECT_FALSE(reg.KeyExists("\\S\\Db\\alpha\\deep"));
    EXPECT_TRUE(reg.KeyExists("\\S\\Dbx"));
    EXPECT_FALSE(reg.DeleteKey("alpha"));
}

TEST_F(TRegistryTest, MissingAndMistypedValues)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    reg.WriteString("Text", "abc");
    reg.WriteInteger("Number", 5);
    // A missing string reads as empty, but a missing integer raises, so a caller has to check
    // ValueExists before reading a number that may be absent.
    EXPECT_EQ(reg.ReadString("Missing"), "");
    EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
    EXPECT_THROW(reg.ReadFloat("Number"), ERegistryException);
    EXPECT_THROW(reg.ReadString("Number"), ERegistryException);
    try {
        reg.ReadInteger("Text");
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Neplatný datový typ pro 'Text'");
    }
    EXPECT_TRUE(reg.DeleteValue("Text"));
    EXPECT_FALSE(reg.ValueExists("Text"));
    EXPECT_FALSE(reg.DeleteValue("Text"));
}

TEST_F(TRegistryTest, ReadOnlyOrClosedKeyRefusesWrites)
{
    TRegistry reg;
    ASSERT_TRUE(reg.CreateKey("\\K"));
    // CreateKey only creates the key and does not open it, so there is no key to write to yet.
    EXPECT_THROW(reg.WriteString("A", "x"), ERegistryException);
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\K"));
    EXPECT_THROW(reg.WriteString("A", "x"), ERegistryException);
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Missing"));

    // The access given here holds for the whole object: it cannot create a key, and an ordinary
    // OpenKey of an existing one still refuses writes.
    TRegistry readOnly(KEY_READ);
    EXPECT_FALSE(readOnly.OpenKey("\\New", true));
    ASSERT_TRUE(readOnly.OpenKey("\\K", false));
    EXPECT_THROW(readOnly.WriteInteger("A", 1), ERegistryException);
}

TEST_F(TRegistryTest, UnwritableStoreRaisesWithoutCrashing)
{
    // The config folder's path is taken by a regular file.
    QFile blocker(Dir() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("LUMRA_CONFIG_DIR", (Dir() + "/file/sub").toUtf8());
    TRegistry reg;
    // OpenKey reports a store that cannot be written by its result, CreateKey by an exception.
    EXPECT_FALSE(reg.OpenKey("\\K", true));
    EXPECT_THROW(reg.CreateKey("\\K"), ERegistryException);
    EXPECT_FALSE(reg.KeyExists("\\K"));
    // The root itself opens even without a store behind it, so the write is the step that raises,
    // and reading finds nothing.
    ASSERT_TRUE(reg.OpenKey("", false));
    EXPECT_THROW(reg.WriteString("A", "x"), ERegistryException);
    EXPECT_EQ(reg.ReadString("A"), "");
}

TEST_F(TRegistryTest, SeesChangesOfAnotherWriter)
{
    TRegistry reader;
    TRegistry writer;
    ASSERT_TRUE(writer.OpenKey("\\K", true));
    // The reader opens the key before the value exists, and then reads it twice to show that the
    // first answer is not kept.
    ASSERT_TRUE(reader.OpenKey("\\K", false));
    writer.WriteString("A", "1");
    EXPECT_EQ(reader.ReadString("A"), "1");
    writer.WriteString("A", "2");
    EXPECT_EQ(reader.ReadString("A"), "2");
}

TEST_F(TRegistryTest, HandWrittenFileIsRead)
{
    QFile file(Dir() + "/user.reg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A value without a type mark is read as a string, and the comment and the empty lines are
    // part of what must be kept.
    file.write("; settings\n[Software\\Firm]\nPlain=text\nNum=dword:7\n\n[Software\\Firm\\Sub]\n");
    file.close();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\software\\firm", false));
    EXPECT_EQ(reg.ReadString("Plain"), "text");
    EXPECT_EQ(reg.ReadInteger("Num"), 7);
    EXPECT_EQ(reg.GetKeyNames(), QStringList({"Sub"}));
    // Only the new line is added, with its type mark "sz:", at the end of its own section; the
    // hand-written lines are not converted.
    reg.WriteString("New", "n");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "; settings\n[Software\\Firm]\nPlain=text\nNum=dword:7\nNew=sz:n\n\n[Software\\Firm\\Sub]\n");
}

// Each write replaces the file (a new inode) and syncs it: a value written as
// it already is must leave the file alone, one of another type or data not.
TEST_F(TRegistryTest, AValueWrittenAsItIsLeavesTheFileAlone)
{
    const QString soubor = Dir() + "/user.reg";
    QFile file(soubor);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[K]\nPlain=text\nS=sz:1\nN=dword:7\n");
    file.close();
    // Identifies the file on disk by its inode; a failed stat gives 0.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(soubor).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    struct TPripad {
        const char* Jmeno;
        std::function<void(TRegistry&)> Zapis;
        bool Prepsano;
    };
    // The rows run in order on one file. "Plain" has no type mark, yet it counts as equal to the
    // string "text" and is not rewritten. S holds the text 1, so the integer 1 differs by type and
    // is written.
    const TPripad pripady[] = {
        {"the same string", [](TRegistry& r) { r.WriteString("S", "1"); }, false},
        {"a hand-written string", [](TRegistry& r) { r.WriteString("Plain", "text"); }, false},
        {"the same integer", [](TRegistry& r) { r.WriteInteger("N", 7); }, false},
        {"the same text as another type", [](TRegistry& r) { r.WriteInteger("S", 1); }, true},
        {"another value", [](TRegistry& r) { r.WriteInteger("N", 8); }, true},
        {"a new value", [](TRegistry& r) { r.WriteString("New", ""); }, true},
    };
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", false));
    for (const TPripad& p : pripady) {
        // Taken afresh for every row, since an earlier row may already have replaced the file.
        const ino_t pred = inode();
        p.Zapis(reg);
        EXPECT_EQ(inode() != pred, p.Prepsano) << p.Jmeno;
    }
    // The replaced file must also hold the new data, including the new value, which is empty but
    // present.
    EXPECT_EQ(reg.GetDataType("S"), rdInteger);
    EXPECT_EQ(reg.ReadInteger("N"), 8);
    EXPECT_TRUE(reg.ValueExists("New"));
}
