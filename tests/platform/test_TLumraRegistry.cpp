/*
 * Exports registry branches to text files, imports them again and compares the file text, the
 * restored values and the result codes. TRegistry prepares and inspects the store, while
 * TLumraRegistry does the export and the import. Both work on a store inside a temporary folder
 * that an environment variable points to, so the variable has to be set before either is used. An
 * exporter remembers its first file, which is why most tests take a new instance for an
 * independent export.
 */
#include "platform/TLumraRegistry.h"
#include "common/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fresh settings store and a folder for the branch files in each test.
class TLumraRegistryTest : public ::testing::Test {
protected:
    // The store gets a subfolder of its own, apart from the exported files in the same temporary
    // folder. The fixture only names it and does not create it.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("LUMRA_CONFIG_DIR", FDir.filePath("store").toUtf8());
    }
    // The temporary folder goes away with the fixture, so the variable must not go on pointing to
    // it.
    void TearDown() override { qunsetenv("LUMRA_CONFIG_DIR"); }
    QString File(const QString& name) const { return FDir.filePath(name); }
    QString StoreDir() const { return FDir.filePath("store"); }

    static QString Text(const QString& fileName)
    {
        QFile file(fileName);
        // The marker keeps a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<none>");
    }
    static void Write(const QString& fileName, const QByteArray& text)
    {
        QFile file(fileName);
        // An assertion in a helper leaves only the helper; the calling test goes on and fails at
        // its later checks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    QTemporaryDir FDir;
};

} // namespace

TEST_F(TLumraRegistryTest, EachValueKindIsWrittenInItsNotation)
{
    struct Case {
        const char* what;
        std::function<void(TRegistry&)> write;
        QString line;
        // The expected answer of the export: 0 for success, 2 when a value could not be carried
        // over.
        int result;
    };
    // Integers are written as eight hex digits, so 26 is 0000001A and -1 is FFFFFFFF. An
    // expandable string is listed as UTF-16 bytes, low byte first and with no closing zero: "%" is
    // 25,00 and "č" (U+010D) is 0d,01. The "=" in a name becomes \x3d because a plain one would
    // end the name.
    const std::vector<Case> cases = {
        {"string", [](TRegistry& r) { r.WriteString("A", "abc"); }, "\"A\"=\"abc\"", 0},
        {"default value", [](TRegistry& r) { r.WriteString("", "x"); }, "\"\"=\"x\"", 0},
        {"double word", [](TRegistry& r) { r.WriteInteger("B", 26); }, "\"B\"=dword:0000001A", 0},
        {"negative double word", [](TRegistry& r) { r.WriteInteger("N", -1); }, "\"N\"=dword:FFFFFFFF", 0},
        {"expandable string", [](TRegistry& r) { r.WriteExpandString("Path", "%TMP%"); },
         "\"Path\"=hex(2):25,00,54,00,4d,00,50,00,25,00", 0},
        {"expandable string beyond Latin-1", [](TRegistry& r) { r.WriteExpandString("P", "č"); },
         "\"P\"=hex(2):0d,01", 0},
        {"quotes and line breaks", [](TRegistry& r) { r.WriteString("Q", "a \"b\"\r\nc\\d"); },
         "\"Q\"=\"a \\\"b\\\"\\r\\nc\\\\d\"", 0},
        {"a name with '='", [](TRegistry& r) { r.WriteString("k=v", "1"); }, "\"k\\x3dv\"=\"1\"", 0},
        {"binary", [](TRegistry& r) { r.WriteFloat("Blob", 0.5); }, "\"Blob\"=hex:", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRegistry reg;
        // The cases share one store, so the value of the previous case would otherwise appear in
        // this export.
        reg.DeleteKey("\\Software\\Test");
        ASSERT_TRUE(reg.OpenKey("\\Software\\Test", true));
        c.write(reg);
        // The position of the case in the vector gives its file a name of its own, kind-0.reg for
        // the first.
        const QString file = File(QString("kind-%1.reg").arg(&c - cases.data()));
        // A reused exporter would append to the file of the first case.
        TLumraRegistry lumra;
        EXPECT_EQ(lumra.UlozVetevDoSouboru("\\Software\\Test", file, false), c.result);
        // The binary case also gets its line, with no bytes after "hex:"; the code 2 is what
        // reports the loss.
        EXPECT_EQ(Text(file), "[HKEY_CURRENT_USER\\Software\\Test]\n" + c.line + "\n");
    }
}

TEST_F(TLumraRegistryTest, ABranchComesBackAsItWas)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Pdf\\Program", true));
        reg.WriteString("AutosaveDirectory", "/home/u/\"tisk\"\nnext");
        reg.WriteInteger("UseAutosave", 1);
        reg.WriteExpandString("Temp", "%TMP%\\žluť");
        ASSERT_TRUE(reg.CreateKey("\\Software\\Pdf\\Program\\Empty"));
        ASSERT_TRUE(reg.OpenKey("\\Software\\Pdf\\Printing", true));
        reg.WriteString("", "default");
    }
    const QString file = File("pdf.reg");
    TLumraRegistry lumra;
    // The path may name its root and use forward slashes; the file still has backslashes.
    ASSERT_EQ(lumra.UlozVetevDoSouboru("HKEY_CURRENT_USER/Software/Pdf", file, true), 0);
    // The top key has no values and no section of its own; the sections
    // stand depth first, each key before its subkeys, the empty one a bare
    // header.
    EXPECT_EQ(Text(file), "[HKEY_CURRENT_USER\\Software\\Pdf\\Program]\n"
                          "\"AutosaveDirectory\"=\"/home/u/\\\"tisk\\\"\\nnext\"\n"
                          "\"UseAutosave\"=dword:00000001\n"
                          "\"Temp\"=hex(2):25,00,54,00,4d,00,50,00,25,00,5c,00,7e,01,6c,00,75,00,65,01\n\n"
                          "[HKEY_CURRENT_USER\\Software\\Pdf\\Program\\Empty]\n\n"
                          "[HKEY_CURRENT_USER\\Software\\Pdf\\Printing]\n"
                          "\"\"=\"default\"\n");

    // With the branch gone, whatever is found after the import must have come from the file.
    ASSERT_TRUE(TRegistry().DeleteKey("\\Software\\Pdf"));
    TLumraRegistry restore;
    ASSERT_EQ(restore.NactiVetevZeSouboru(file), 0);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Pdf\\Program", false));
    EXPECT_EQ(reg.ReadString("AutosaveDirectory"), "/home/u/\"tisk\"\nnext");
    EXPECT_EQ(reg.ReadInteger("UseAutosave"), 1);
    EXPECT_EQ(reg.ReadString("Temp"), "%TMP%\\žluť");
    // The text alone would also match a plain string, so the type is checked separately.
    EXPECT_EQ(reg.GetDataType("Temp"), rdExpandString);
    // This key holds no values; its bare header in the file is enough to create it again.
    EXPECT_TRUE(reg.KeyExists("\\Software\\Pdf\\Program\\Empty"));
    ASSERT_TRUE(reg.OpenKey("\\Software\\Pdf\\Printing", false));
    EXPECT_EQ(reg.ReadString(""), "default");
}

TEST_F(TLumraRegistryTest, ExportFailuresAnswerTheirCodes)
{
    TLumraRegistry lumra;
    const QString missing = File("missing.reg");
    // A branch that does not exist answers 1 and must not leave an empty file behind.
    EXPECT_EQ(lumra.UlozVetevDoSouboru("\\Software\\Nothing", missing, true), 1);
    EXPECT_FALSE(QFile::exists(missing));

    // A binary value deep in the branch fails the whole branch.
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Deep", true));
        reg.WriteString("A", "ok");
        ASSERT_TRUE(reg.OpenKey("\\Software\\Deep\\Sub\\Leaf", true));
        reg.WriteFloat("Blob", 1.0);
    }
    // The two exports below use separate instances so that the second does not land in the file of
    // the first.
    TLumraRegistry branch;
    EXPECT_EQ(branch.UlozVetevDoSouboru("\\Software\\Deep", File("deep.reg"), true), 2);
    // Without recursion the subkey is only a header and the key is fine.
    TLumraRegistry flat;
    EXPECT_EQ(flat.UlozVetevDoSouboru("\\Software\\Deep", File("flat.reg"), false), 0);
    EXPECT_EQ(Text(File("flat.reg")), "[HKEY_CURRENT_USER\\Software\\Deep]\n\"A\"=\"ok\"\n\n"
                                      "[HKEY_CURRENT_USER\\Software\\Deep\\Sub]\n");
}

TEST_F(TLumraRegistryTest, LaterExportsAddToTheFirstFile)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\One", true));
    reg.WriteString("A", "1");
    // The same object moves to the other root, and the path opened next is looked up there.
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Two", true));
    reg.WriteString("B", "2");
    TLumraRegistry lumra;
    // A path with neither a root name nor a leading backslash is taken under the current user.
    ASSERT_EQ(lumra.UlozVetevDoSouboru("Software\\One", File("first.reg"), false), 0);
    ASSERT_EQ(lumra.UlozVetevDoSouboru("HKEY_LOCAL_MACHINE\\SOFTWARE\\Two", File("second.reg"), false), 0);
    // The second file name is ignored: the section goes to the first file, parted from the earlier
    // one by an empty line.
    EXPECT_FALSE(QFile::exists(File("second.reg")));
    EXPECT_EQ(Text(File("first.reg")), "[HKEY_CURRENT_USER\\Software\\One]\n\"A\"=\"1\"\n\n"
                                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Two]\n\"B\"=\"2\"\n");
}

TEST_F(TLumraRegistryTest, ImportReadsWhatItCanAndAnswersTheRest)
{
    TLumraRegistry lumra;
    Write(File("empty.reg"), "");
    // An empty file and an absent one give the same answer, 1.
    EXPECT_EQ(lumra.NactiVetevZeSouboru(File("empty.reg")), 1);
    EXPECT_EQ(lumra.NactiVetevZeSouboru(File("absent.reg")), 1);

    // The machine root cannot be written (its file is a folder): that section
    // is skipped, the others are written; an unknown root is the user's.
    ASSERT_TRUE(QDir().mkpath(StoreDir() + "/machine.reg"));
    Write(File("mixed.reg"), "[HKEY_LOCAL_MACHINE\\SOFTWARE\\X]\n\"A\"=\"1\"\n"
                             "[HKEY_SOMEWHERE\\Software\\Y]\n\"B\"=dword:$ff\n\"C\"=hex:\n\"D\"=\"???\"\n"
                             "[HKEY_CURRENT_USER\\Software\\Z]\n\"E\"=\"plain\"\n\"F\"=dword:0x10\n");
    // The answer 2 means an incomplete import, not an abandoned one; the readable values are in
    // the store.
    EXPECT_EQ(lumra.NactiVetevZeSouboru(File("mixed.reg")), 2);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Y", false));
    EXPECT_EQ(reg.ReadInteger("B"), 255);
    EXPECT_EQ(reg.GetValueNames(), QStringList({"B"})); // values not carried are not made up
    ASSERT_TRUE(reg.OpenKey("\\Software\\Z", false));
    EXPECT_EQ(reg.ReadString("E"), "plain");
    EXPECT_EQ(reg.ReadInteger("F"), 16);

    Write(File("bad.reg"), "[HKEY_CURRENT_USER\\Software\\Before]\n\"A\"=\"1\"\n"
                           "[HKEY_CURRENT_USER\\Software\\Bad]\n\"B\"=dword:xyz\n");
    // A malformed number raises instead of answering a code. There is no rollback, so the section
    // before the bad one stays written.
    EXPECT_THROW(lumra.NactiVetevZeSouboru(File("bad.reg")), EConvertError);
    EXPECT_TRUE(reg.KeyExists("\\Software\\Before"));
}
