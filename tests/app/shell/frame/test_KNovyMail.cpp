/*
 * Checks how a mail handed over as a text file becomes a request for a viewer. RozdelNovyMail cuts
 * the text into five parts at its marker lines, PrevezmiNovyMail reads the file from a folder and
 * deletes it, and ZadostONovyMail turns the parts into parameters. PrevezmiZadostONovyMail does
 * all of this for the folder named in TKGlobInfo. The splitting is tested on plain strings, the
 * reading on real files in a temporary folder. A successful read consumes the file, so a test has
 * to write it again before another read can succeed.
 */
#include "app/shell/frame/KNovyMail.h"

#include "nonvisual/model/TKGlobInfo.h"
#include "platform/Exception.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures: the five parts.
void PrintTo(const TNovyMail& mail, std::ostream* os)
{
    *os << "{" << mail.Komu.toStdString() << " | " << mail.Kopie.toStdString() << " | " << mail.Slepa.toStdString()
        << " | " << mail.Predmet.toStdString() << " | " << mail.Text.toStdString() << "}";
}

namespace {

// The line break before the next marker belongs to the file's layout, so the expected parts end
// without it.
const QString CelyMail = QStringLiteral(
    "---Komu---\r\njana@firma.cz\r\n---Kopie---\r\nkopie@firma.cz\r\n---Slepa---\r\nslepa@firma.cz\r\n"
    "---Predmet---\r\nObjednávka\r\n---Text---\r\nDobrý den,\r\nposílám objednávku.\r\n");

TEST(NovyMail, SectionsOfTheHandOverText)
{
    struct Pripad {
        const char* popis;
        QString text;
        TNovyMail mail;
    };
    // A section runs from its own marker to the marker of the section that follows in the fixed
    // order, and the text runs to the end. So without "---Kopie---" the addressee stays empty,
    // although "---Predmet---" comes later. An expected mail of {} means that all five parts are
    // empty.
    const Pripad pripady[] = {
        {"all five", CelyMail,
         {QStringLiteral("jana@firma.cz"), QStringLiteral("kopie@firma.cz"), QStringLiteral("slepa@firma.cz"),
          QStringLiteral("Objednávka"), QStringLiteral("Dobrý den,\r\nposílám objednávku.")}},
        {"only the addressee",
         QStringLiteral("---Komu---\r\njana@firma.cz\r\n---Kopie---\r\n\r\n---Slepa---\r\n\r\n---Predmet---\r\n\r\n"
                        "---Text---\r\n"),
         {QStringLiteral("jana@firma.cz"), {}, {}, {}, {}}},
        {"blanks, tabs and empty lines at the ends go, inner breaks stay",
         QStringLiteral("---Komu---\r\n  \tjana@firma.cz; petr@firma.cz \r\n\r\n---Kopie---\r\n \r\n---Slepa---\r\n"
                        "---Predmet---\r\n   Dotaz  \r\n---Text---\r\n\r\n\r\n  Řádek 1\r\n\r\nŘádek 3  \r\n\r\n"),
         {QStringLiteral("jana@firma.cz; petr@firma.cz"), {}, {}, QStringLiteral("Dotaz"),
          QStringLiteral("Řádek 1\r\n\r\nŘádek 3")}},
        {"the markers in the body do not count",
         QStringLiteral("---Komu---\r\njana@firma.cz\r\n---Kopie---\r\n---Slepa---\r\n---Predmet---\r\nRe\r\n"
                        "---Text---\r\nPůvodní zpráva:\r\n---Komu---\r\njiny@firma.cz\r\n---Kopie---\r\n"),
         {QStringLiteral("jana@firma.cz"), {}, {}, QStringLiteral("Re"),
          QStringLiteral("Původní zpráva:\r\n---Komu---\r\njiny@firma.cz\r\n---Kopie---")}},
        {"markers are case-sensitive", QStringLiteral("---komu---\r\njana@firma.cz\r\n---Kopie---\r\n"), {}},
        {"a missing end marker leaves its section empty",
         QStringLiteral("---Komu---\r\njana@firma.cz\r\n---Predmet---\r\nBez kopie\r\n---Text---\r\nText\r\n"),
         {{}, {}, {}, QStringLiteral("Bez kopie"), QStringLiteral("Text")}},
        {"an end marker before its start leaves the section empty; the next section takes the text",
         QStringLiteral("---Kopie---\r\n---Komu---\r\njana@firma.cz\r\n---Slepa---\r\n"),
         {{}, QStringLiteral("---Komu---\r\njana@firma.cz"), {}, {}, {}}},
        {"no markers at all", QStringLiteral("jana@firma.cz\r\n"), {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(RozdelNovyMail(p.text), p.mail) << p.popis;
}

// Gives each test its own empty folder, removed afterwards, and writes the hand-over file into it.
// The bytes go out unchanged, so a test decides on line ends and encoding itself.
class NovyMailSoubor : public ::testing::Test {
protected:
    QString Cesta() const { return slozka.filePath(QLatin1String(SouborNovehoMailu)); }
    void Zapis(const QByteArray& obsah)
    {
        QFile soubor(Cesta());
        // Leaves just this helper on failure; the test that called it goes on, already marked as
        // failed.
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed when the helper returns, so the whole content is on disk before the
        // test reads it.
        soubor.write(obsah);
    }

    QTemporaryDir slozka;
};

TEST_F(NovyMailSoubor, IsReadOnceAndDeleted)
{
    // Lines end by LF alone here: every line still comes as CR LF.
    Zapis("---Komu---\njana@firma.cz\n---Kopie---\n---Slepa---\n---Predmet---\nPozdrav\n---Text---\nA\n\nB\n");
    const std::optional<TNovyMail> mail = PrevezmiNovyMail(slozka.path());
    ASSERT_TRUE(mail);
    EXPECT_EQ(*mail, (TNovyMail{QStringLiteral("jana@firma.cz"), {}, {}, QStringLiteral("Pozdrav"),
                                QStringLiteral("A\r\n\r\nB")}));
    EXPECT_FALSE(QFile::exists(Cesta()));
    // The second read finds no file and gives an empty result, so one hand-over cannot open two
    // viewers.
    EXPECT_FALSE(PrevezmiNovyMail(slozka.path()));
}

// The hook's call: the folder is the settings' data folder.
TEST_F(NovyMailSoubor, HookTakesTheRequestFromTheSettingsFolder)
{
    TKGlobInfo globInfo;
    // Ends with a slash here, while other tests pass the folder without one; both forms must lead
    // to the same file.
    globInfo.DatovaSlozka = slozka.path() + QLatin1Char('/');
    // No hand-over is the ordinary case: a null request and no exception.
    EXPECT_EQ(PrevezmiZadostONovyMail(globInfo), nullptr);
    // The "---Kopie---" line is needed even without a copy, for it closes the addressee's section.
    Zapis("---Komu---\r\njana@firma.cz\r\n---Kopie---\r\n");
    const std::unique_ptr<TKZadostOprohlizec> zadost = PrevezmiZadostONovyMail(globInfo);
    ASSERT_NE(zadost, nullptr);
    EXPECT_EQ(zadost->DejParams()->ParamByName(QStringLiteral("Adresa_Komu"))->AsString(), QStringLiteral("jana@firma.cz"));
    EXPECT_FALSE(QFile::exists(Cesta()));
}

TEST_F(NovyMailSoubor, LaterHandOverReplacesAnUnreadOne)
{
    Zapis("---Komu---\r\nprvni@firma.cz\r\n---Kopie---\r\n");
    // No read in between: the file holds one mail, and the newer one wins.
    Zapis("---Komu---\r\ndruhy@firma.cz\r\n---Kopie---\r\n");
    EXPECT_EQ(PrevezmiNovyMail(slozka.path() + QLatin1Char('/'))->Komu, QStringLiteral("druhy@firma.cz"));
    EXPECT_FALSE(PrevezmiNovyMail(slozka.path()));
}

TEST_F(NovyMailSoubor, TextOfTheCzechWindowsCodePage)
{
    // The literals are cut after some escapes because a hexadecimal escape takes in every hex
    // digit that follows: "\xf8" joined to "edm" would be read as one longer number.
    Zapis("---Predmet---\r\nP\xf8" "edm\xec" "t \xe8" "\xed" "slo 5\r\n---Text---\r\n\x8e" "lu\x9d" "ou\xe8" "k\xfd k\xf9\xf2\r\n");
    const std::optional<TNovyMail> mail = PrevezmiNovyMail(slozka.path());
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->Predmet, QStringLiteral("Předmět číslo 5"));
    EXPECT_EQ(mail->Text, QStringLiteral("Žluťoučký kůň"));
}

TEST_F(NovyMailSoubor, MissingFolderOrFileGivesNothing)
{
    // A folder without the file, an empty path and a folder that does not exist all count as
    // nothing handed over, so none of them may raise.
    EXPECT_FALSE(PrevezmiNovyMail(slozka.path()));
    EXPECT_FALSE(PrevezmiNovyMail(QString()));
    EXPECT_FALSE(PrevezmiNovyMail(slozka.filePath(QStringLiteral("neni"))));
}

// What cannot be read is an input/output error, and it stays where it is.
TEST_F(NovyMailSoubor, UnreadableHandOverRaisesAndStays)
{
    // A folder under the file's name exists but cannot be opened for reading as a file. Unlike
    // withdrawn permissions, this also fails for a privileged user.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QLatin1String(SouborNovehoMailu)));
    EXPECT_THROW(PrevezmiNovyMail(slozka.path()), EFOpenError);
    EXPECT_TRUE(QFile::exists(Cesta()));
}

TEST(NovyMail, ViewerRequestHasAParameterForEveryGivenPart)
{
    // The copy is left empty on purpose: four of the five parts are given, so four parameters are
    // expected.
    const std::unique_ptr<TKZadostOprohlizec> zadost = ZadostONovyMail(
        {QStringLiteral("jana@firma.cz"), {}, QStringLiteral("slepa@firma.cz"), QStringLiteral("Dotaz"),
         QStringLiteral("Řádek 1\r\nŘádek 2")});
    EXPECT_EQ(zadost->GetRezim(), 4);
    EXPECT_EQ(zadost->KodTridy(), QStringLiteral("OBKOEM"));
    TParams* params = zadost->DejParams();
    // Together with the lookups by name below, the count proves that there is no further
    // parameter.
    ASSERT_EQ(params->Count(), 4);
    struct Ocekavany {
        const char* jmeno;
        TFieldType typ;
        QString hodnota;
    };
    // Only the body is a memo; it keeps its inner line break, while the other parts are plain
    // strings.
    const Ocekavany ocekavane[] = {
        {"Adresa_Komu", TFieldType::ftString, QStringLiteral("jana@firma.cz")},
        {"Adresa_Slepa", TFieldType::ftString, QStringLiteral("slepa@firma.cz")},
        {"NAZEV_OBJCT", TFieldType::ftString, QStringLiteral("Dotaz")},
        {"TEXT_OBJCT", TFieldType::ftMemo, QStringLiteral("Řádek 1\r\nŘádek 2")},
    };
    for (const Ocekavany& o : ocekavane) {
        const TParam* param = params->FindParam(QLatin1String(o.jmeno));
        ASSERT_NE(param, nullptr) << o.jmeno;
        EXPECT_EQ(param->DataType(), o.typ) << o.jmeno;
        EXPECT_EQ(param->AsString(), o.hodnota) << o.jmeno;
    }
    // An empty part has no parameter at all, not one with an empty value.
    EXPECT_EQ(params->FindParam(QStringLiteral("Adresa_Kopie")), nullptr);
}

} // namespace
