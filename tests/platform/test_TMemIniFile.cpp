/*
 * Checks two INI classes that share the same notation but differ in when they touch the disk.
 * TMemIniFile works on lines held in memory and writes them out on UpdateFile, while TIniFile
 * writes at once and sees what another instance wrote. The tests feed in text or a temporary file,
 * change it through the typed writers and compare the resulting text. Section and key names match
 * regardless of case.
 */
#include "platform/TIniFile.h"
#include "platform/TMemIniFile.h"
#include "platform/TStringList.h"
#include "common/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds the edge cases on purpose: a comment ahead of the first section, spaces around "=", two
// hex notations and a key with no value.
const char* const SampleIni =
    "; column order\n"
    "[Sloupce]\n"
    "Nazev=1\n"
    "Cena = 2,5\n"
    "\n"
    "[Volby]\n"
    "Zobrazit=0\n"
    "Hex=0x1F\n"
    "Dolar=$10\n"
    "Prazdny=\n";

QString ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The caller owns the returned object; the tests put it in a unique_ptr.
TMemIniFile* FromText(const QString& text)
{
    auto* ini = new TMemIniFile;
    TStringList lines;
    lines.SetText(text);
    ini->SetStrings(&lines);
    return ini;
}

} // namespace

TEST(TMemIniFile, ReadsTypedValuesWithTheClassLibrarysRules)
{
    std::unique_ptr<TMemIniFile> ini(FromText(SampleIni));
    // The defaults -1 and true differ from the stored zero, so a fallback cannot pass for a value
    // that was read. 0x1F reads as 31 and $10 as 16, and an empty value falls back like a missing
    // one.
    struct Case {
        const char* section;
        const char* ident;
        int integer;  // read with default -1
        bool boolean; // read with default true
    } cases[] = {
        {"volby", "ZOBRAZIT", 0, false},
        {"Volby", "Hex", 31, true},
        {"Volby", "Dolar", 16, true},
        {"Volby", "Prazdny", -1, true},
        {"Sloupce", "Nazev", 1, true},
        {"Sloupce", "Missing", -1, true},
        {"Missing", "Nazev", -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini->ReadInteger(c.section, c.ident, -1), c.integer) << c.ident;
        EXPECT_EQ(ini->ReadBool(c.section, c.ident, true), c.boolean) << c.ident;
    }
    // For a string an empty value counts as present, so the default is used only when the key is
    // missing.
    EXPECT_EQ(ini->ReadString("Volby", "Prazdny", "def"), "");
    EXPECT_EQ(ini->ReadString("Volby", "missing", "def"), "def");
    EXPECT_EQ(ini->ReadFloat("Sloupce", "Cena", 0), 2.5);
    EXPECT_EQ(ini->ReadFloat("Sloupce", "Nazev", 0), 1.0);
    // Hex notation is understood for integers only; as a float it yields the default.
    EXPECT_EQ(ini->ReadFloat("Volby", "Hex", 7.5), 7.5);
    EXPECT_TRUE(ini->SectionExists("SLOUPCE"));
    EXPECT_TRUE(ini->ValueExists("sloupce", "cena"));
    EXPECT_FALSE(ini->ValueExists("sloupce", "; column order"));
}

TEST(TMemIniFile, SectionsListsAndEditingKeepOrderAndComments)
{
    std::unique_ptr<TMemIniFile> ini(FromText(SampleIni));
    TStringList list;
    // The leftover line shows that the reading methods replace the content of the list and do not
    // add to it.
    list.Add("stale");
    ini->ReadSections(&list);
    EXPECT_EQ(list.ToStringList(), QStringList({"Sloupce", "Volby"}));
    ini->ReadSection("volby", &list);
    EXPECT_EQ(list.ToStringList(), QStringList({"Zobrazit", "Hex", "Dolar", "Prazdny"}));
    ini->ReadSectionValues("Sloupce", &list);
    EXPECT_EQ(list.ToStringList(), QStringList({"Nazev=1", "Cena=2,5"}));

    // The key is found in spite of the case, and the file keeps its own spelling "Nazev".
    ini->WriteString("SLOUPCE", "nazev", "3");
    // A new key goes after the last key of its section, ahead of the empty line that ends it.
    ini->WriteInteger("Sloupce", "Sirka", 80);
    ini->WriteBool("Nove", "Ano", true);
    ini->WriteFloat("Nove", "Kurz", 25.125);
    ini->DeleteKey("Volby", "Hex");
    ini->EraseSection("volby");
    TStringList text;
    ini->GetStrings(&text);
    EXPECT_EQ(text.Text(),
              "; column order\n[Sloupce]\nNazev=3\nCena=2,5\nSirka=80\n\n[Nove]\nAno=1\nKurz=25,125\n");
}

TEST(TMemIniFile, FileRoundTripOnlyOnUpdate)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so UpdateFile has to create it too.
    const QString name = dir.filePath("sub/nastaveni.ini");
    TMemIniFile ini(name);
    ini.WriteString("Sekce", "Klíč", "Žluťoučký kůň");
    EXPECT_FALSE(QFile::exists(name));
    ini.UpdateFile();
    EXPECT_EQ(ReadAll(name), "[Sekce]\nKlíč=Žluťoučký kůň\n");

    TMemIniFile again(name);
    EXPECT_EQ(again.ReadString("sekce", "KLÍČ", ""), "Žluťoučký kůň");
    // Passing true reloads from the new name. That file does not exist, so the content becomes
    // empty until the old name is loaded again.
    again.Rename(dir.filePath("other.ini"), true);
    EXPECT_FALSE(again.SectionExists("Sekce"));
    again.Rename(name, true);
    EXPECT_TRUE(again.SectionExists("Sekce"));

    // Without a file name reading and writing work in memory, and only UpdateFile raises.
    TMemIniFile memoryOnly;
    memoryOnly.WriteString("A", "B", "C");
    EXPECT_EQ(memoryOnly.ReadString("a", "b", ""), "C");
    EXPECT_THROW(memoryOnly.UpdateFile(), EIniFileException);
}

TEST(TIniFile, WritesThroughAndSeesOtherWriters)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("live.ini");
    // Both objects exist before the file does, so the second can know the value only by reading
    // the file later.
    TIniFile first(name);
    TIniFile second(name);
    first.WriteString("S", "K", "1");
    EXPECT_EQ(ReadAll(name), "[S]\nK=1\n");
    EXPECT_EQ(second.ReadString("s", "k", ""), "1");
    second.WriteBool("S", "B", false);
    EXPECT_FALSE(first.ReadBool("S", "B", true));
    first.EraseSection("S");
    EXPECT_FALSE(second.SectionExists("S"));
}

TEST(TIniFile, UnwritableFileRaisesAndKeepsNothingHalfDone)
{
    QTemporaryDir dir;
    // A regular file takes the place of the parent folder, so the path below it cannot be created,
    // whatever the user's rights.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TIniFile ini(dir.filePath("file/x.ini"));
    EXPECT_THROW(ini.WriteString("S", "K", "v"), EIniFileException);
    // The refused value must not be readable afterwards, as if it had been stored.
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "def");

    // A folder where the file should be cannot be read, so it is not replaced.
    QDir(dir.path()).mkdir("folder.ini");
    TIniFile folder(dir.filePath("folder.ini"));
    EXPECT_THROW(folder.WriteString("S", "K", "v"), EIniFileException);
}
