// Product labels over the demonstration branch: the choice's items and
// keys, the data file's name, the label application's arguments; the print
// itself with and without a contact (the file written by the branch's
// transfer program and read back, the application started with its
// arguments), its messages and refusals; this station's label settings.
#include "app/shell/catalogue/FrmTiskExportStitku.h"
#include "app/shell/catalogue/KTiskStitkuProduktu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KExportStitku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

// The kind is padded or cut to four characters, so the contact starts at a fixed place: "AB" with
// 1234 gives "AB  1234", while "DLOUHY" with 5 gives "DLOU5". In the last check the 20 characters
// after the kind are a space and 19 digits; the space is trimmed and the remaining digits are cut
// off.
TEST(KTiskStitkuProduktu, TheKeyCarriesTheKindInFourCharactersAndThenTheContact)
{
    // Zpet is the kind after the way there and back. It differs from Druh only where the kind was
    // longer than four characters.
    const struct {
        const char* Druh;
        const char* Kontakt;
        const char* Klic;
        const char* Zpet;
    } pripady[] = {{"MALY", "1234", "MALY1234", "MALY"}, {"AB", "1234", "AB  1234", "AB"}, {"AB", "", "AB  ", "AB"},
        {"", "77", "    77", ""}, {"DLOUHY", "5", "DLOU5", "DLOU"}};
    for (const auto& p : pripady) {
        const QString klic = KlicVolbyStitku(QString::fromLatin1(p.Druh), QString::fromLatin1(p.Kontakt));
        EXPECT_EQ(klic, QString::fromLatin1(p.Klic)) << p.Druh;
        // Splitting removes the padding again, so "AB  " comes back as "AB" and four spaces as an
        // empty kind.
        const TVolbaStitku volba = RozlozKlicVolbyStitku(klic);
        EXPECT_EQ(volba.Druh, QString::fromLatin1(p.Zpet)) << p.Druh;
        EXPECT_EQ(volba.IdKontaktu, QString::fromLatin1(p.Kontakt)) << p.Druh;
    }
    // The contact is characters 5 to 24.
    EXPECT_EQ(RozlozKlicVolbyStitku(QStringLiteral("ZAKL 12345678901234567890123")).IdKontaktu,
        QStringLiteral("1234567890123456789"));
}

TEST(KTiskStitkuProduktu, TheItemsOfferTheContactsKindsOnlyWithoutAContact)
{
    // Each entry gives the contact's id and name, then the key and name of its kind. The second
    // name contains "|", the character that parts an item's text from its key, so it is expected
    // as "/" in the item.
    const std::vector<TDruhStitkuKontaktu> kontaktu{{QStringLiteral("11"), QStringLiteral("Pekárna"), QStringLiteral("MALY"),
                                                        QStringLiteral("Malý štítek")},
        {QStringLiteral("12"), QStringLiteral("Dílna | sklad"), QStringLiteral("AB"), QStringLiteral("Krátký")}};
    EXPECT_EQ(PolozkyVolbyStitku(QStringLiteral("ZAKL"), QStringLiteral("Základní"), QString(), kontaktu),
        (QStringList{QStringLiteral("Základní|ZAKL"), QStringLiteral("Pekárna; Druh štítku: Malý štítek|MALY11"),
            QStringLiteral("Dílna / sklad; Druh štítku: Krátký|AB  12")}));
    // With a contact given, the list of contacts is ignored: a single item remains, its key
    // joining the kind and that contact.
    EXPECT_EQ(PolozkyVolbyStitku(QStringLiteral("MALY"), QStringLiteral("Malý štítek"), QStringLiteral("11"), kontaktu),
        QStringList{QStringLiteral("Malý štítek|MALY11")});

    // An empty contact name selects the general wording; with a name, the text below mentions the
    // contact and the kind.
    EXPECT_EQ(InfoVolbyStitku(3, QString(), QStringLiteral("Základní")),
        QStringLiteral("Provede se tisk štítků v počtu 3\r\npodle zvoleného druhu (tiskové \"předlohy\")"));
    EXPECT_EQ(InfoVolbyStitku(2, QStringLiteral("Pekárna"), QStringLiteral("Malý štítek")),
        QStringLiteral("Provede se tisk štítků v počtu 2,\r\npro kontakt \"Pekárna\",\r\npodle předlohy Malý štítek"));
    EXPECT_EQ(ChybiNastaveniStitku(QStringLiteral("LBL_EXP_PATH")),
        QStringLiteral("V globální konfiguraci v sekci \"OBPD\" není definovaná proměnná \"LBL_EXP_PATH\""));
}

TEST(KTiskStitkuProduktu, TheFileStaysInTheFolderAndTheKindIsInEachArgument)
{
    // The kind takes the place of %s in the mask. A mask without %s is used as it is, and a folder
    // that already ends with a slash gets no second one.
    EXPECT_EQ(SouborStitku(QStringLiteral("/srv/stitky"), QStringLiteral("stitek_%s.csv"), QStringLiteral("MALY")),
        QStringLiteral("/srv/stitky/stitek_MALY.csv"));
    EXPECT_EQ(SouborStitku(QStringLiteral("/srv/stitky/"), QStringLiteral("data.csv"), QStringLiteral("MALY")),
        QStringLiteral("/srv/stitky/data.csv"));
    // Tries every mask with every kind and expects a refusal whenever the finished name is empty,
    // is ".." or contains a slash or a backslash.
    for (const char* maska : {"../%s.csv", "%s", "a/%s.csv", "a\\%s.csv", ""}) {
        for (const char* druh : {"../x", "ZAKL", ".."}) {
            const QString nazev = QString::fromLatin1(maska).replace(QLatin1String("%s"), QLatin1String(druh));
            // Combinations that give a plain file name are skipped. For example "%s" with "ZAKL"
            // is a usable name, while the same mask with "../x" would leave the folder and has to
            // throw.
            if (!nazev.contains(u'/') && !nazev.contains(u'\\') && nazev != u".." && !nazev.isEmpty())
                continue;
            EXPECT_THROW(SouborStitku(QStringLiteral("/srv/stitky"), QString::fromLatin1(maska), QString::fromLatin1(druh)),
                Exception)
                << maska << " " << druh;
        }
    }
    // The program path is trimmed and the arguments are split at spaces outside quotes, with the
    // kind filled into each. No shell is involved, so the semicolon stays part of "-k=MALY;" and
    // the words after it are ordinary arguments.
    const TPrikazAplikace prikaz = PrikazTiskuStitku(QStringLiteral(" /opt/stitky/tisk "),
        QStringLiteral("-p \"sablona %s.lbl\" -k=%s; rm -rf /"), QStringLiteral("MALY"));
    EXPECT_EQ(prikaz.Program, QStringLiteral("/opt/stitky/tisk"));
    EXPECT_EQ(prikaz.Argumenty, (QStringList{QStringLiteral("-p"), QStringLiteral("sablona MALY.lbl"),
                                    QStringLiteral("-k=MALY;"), QStringLiteral("rm"), QStringLiteral("-rf"), QStringLiteral("/")}));
}

namespace {

// DEMOSPRAVCE at the station STANICE-STITKY, whose label settings name a
// folder, a mask and a script that writes its arguments to a file; the
// demo office paper with the bakery's own kind and, for these tests, the
// joinery's kind of two characters.
class TiskStitkuProduktuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        // Set before the login, so that whatever reads the station's name from then on gets the
        // one under which Nastav stores the settings.
        qputenv("COMPUTERNAME", "STANICE-STITKY");
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        vystup = dir.filePath(QStringLiteral("argumenty.txt"));
        program = dir.filePath(QStringLiteral("tisk.sh"));
        QFile skript(program);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        // The script prints each argument on a line of its own, which lets Argumenty tell one
        // argument with a space from two. Only %1 is a placeholder for arg(); the %s belongs to
        // printf and stays.
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(vystup).toUtf8());
        // The file is closed before it is made executable and run, as a script still open for
        // writing may be incomplete or refused by the system.
        skript.close();
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
        // The values are the folder, the file mask, the program and its arguments, in that order.
        // The quoted printer name contains a space to test the splitting.
        Nastav({dir.path(), QStringLiteral("stitky_%s.csv"), program, QStringLiteral("--druh %s --tiskarna \"Zebra 1\"")});
        papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
        pekarna = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
        truhlar = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '16180330'");
        // The kind AB is entered before the product's row for the joinery that uses it. Both
        // inserts tolerate rows that already exist, since this runs before each test.
        Pg(QStringLiteral("INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB) VALUES ('PROD_LBL_TYP', 'AB', "
                          "'Krátký kód') ON CONFLICT DO NOTHING; "
                          "INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI, LBL_TYP_PROCI) "
                          "VALUES (%1, %2, 'DUB-1', 'AB') ON CONFLICT DO NOTHING")
               .arg(papir, truhlar));
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TPROCI WHERE IDENT_PROCI = 'DUB-1'"));
        // The environment belongs to the whole process, so a name left set would make later tests
        // run as this station.
        qunsetenv("COMPUTERNAME");
        ProhlizeceTest::TearDown();
    }

    static void Nastav(const TNastaveniExportuStitku& nastaveni)
    {
        // A failed ASSERT returns only from this helper, so the calling test goes on with the
        // settings as they were.
        ASSERT_TRUE(UlozExportStitku(TDbZakl::Current().GlobInfo(), QStringLiteral("STANICE-STITKY"), nastaveni));
    }

    void NactiPapir(TKDatObjekt& produkt) const { ASSERT_TRUE(produkt.Stabilizuj(papir)); }

    // Prints with the number answered (empty: cancelled) and the choice
    // answered by its item (-1: cancelled); the items offered and the
    // choice's title and text go to the members.
    void Tiskni(const QString& idKontaktu, const QString& druh, const QString& pocet, int polozka)
    {
        // An empty number makes the input box answer as cancelled; any other text is returned as
        // typed, valid or not.
        interaction->AnswerInput(!pocet.isEmpty(), pocet);
        // Emptied before each print, so a list still empty afterwards proves that the choice was
        // never shown.
        polozky.clear();
        // Runs while the choice is on screen: it copies the title, the text and the items, marking
        // the preselected one with "(*)", and then selects the wanted item before the queued
        // answer closes the dialog.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto* volba = dynamic_cast<TRadioButtonForm*>(&okno);
            ASSERT_TRUE(volba);
            titulek = volba->windowTitle();
            info = volba->Info() ? volba->Info()->text() : QString();
            for (QRadioButton* b : volba->RadioGroup()->findChildren<QRadioButton*>())
                polozky << b->text() + (b->isChecked() ? QStringLiteral(" (*)") : QString());
            if (polozka >= 0)
                volba->RadioGroup()->SetItemIndex(polozka);
        };
        // The choice comes only after a number above zero.
        if (pocet.toInt() > 0)
            runner->Odpovez(polozka >= 0 ? mrOk : mrCancel);
        TKDatObjekt produkt;
        NactiPapir(produkt);
        // The 1 is the number preset in the input box, not the number printed; that comes from the
        // queued answer.
        GlobAkce().TiskStitkuProduktu(produkt, idKontaktu, 1, druh);
        // The handler refers to this call's parameters, so it must not outlive it. An exception
        // from the print skips this line, and the test that expects one clears the handler itself.
        runner->OnZobrazeno = nullptr;
    }

    static QStringList Radky(const QString& soubor)
    {
        // A file that cannot be opened gives a marker text, so a missing file shows up as a
        // readable difference in the comparison.
        QFile file(soubor);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("(nezapsáno)")};
        QString text = QString::fromUtf8(file.readAll());
        // A byte order mark at the start would become part of the first heading and spoil the
        // comparison, so it is dropped.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QStringList Argumenty() const
    {
        // The label application runs as a separate process and may finish after the print returns.
        // The wait of up to five seconds needs a file that is not empty, because the shell creates
        // it before printf writes into it.
        QFile soubor(vystup);
        if (!test::WaitUntil([&] { return soubor.exists() && soubor.size() > 0; }, 5000) || !soubor.open(QIODevice::ReadOnly))
            return {QStringLiteral("(nespuštěno)")};
        return QString::fromUtf8(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // What the user was told, the input boxes left out.
    QStringList Hlaseni() const
    {
        QStringList zpravy = Zpravy();
        // The prompt of the input box is listed among the messages; it is taken out so that an
        // empty result means the user was told nothing.
        zpravy.removeAll(QStringLiteral("Počet "));
        return zpravy;
    }

    // The input boxes the user was shown.
    int Dotazu() const
    {
        return int(std::count_if(interaction->Requests().begin(), interaction->Requests().end(),
            [](const TUserRequest& r) { return r.Kind == TUserRequestKind::InputQuery; }));
    }

    // Serves as the label folder and also holds the script and its output. Each test gets a fresh
    // one, deleted with its content at the end.
    QTemporaryDir dir;
    QString vystup;
    QString program;
    QString papir;
    QString pekarna;
    QString truhlar;
    // This list and the two texts below describe the last choice shown and are filled by Tiskni.
    QStringList polozky;
    QString titulek;
    QString info;
};

} // namespace

TEST_F(TiskStitkuProduktuTest, WithoutAContactEachContactsKindIsOfferedAndTheChosenOnePrinted)
{
    // Item 1 is the bakery's kind; item 0 would be the product's own.
    Tiskni(QString(), NeurcenyDruhStitku, QStringLiteral("3"), 1);
    // Searches from the end to find the latest input box among all recorded requests.
    const auto dotaz = std::find_if(interaction->Requests().rbegin(), interaction->Requests().rend(),
        [](const TUserRequest& r) { return r.Kind == TUserRequestKind::InputQuery; });
    ASSERT_NE(dotaz, interaction->Requests().rend());
    EXPECT_EQ(dotaz->Caption, QStringLiteral("Volba počtu produktových štítků pro tisk"));
    EXPECT_EQ(dotaz->Text, QStringLiteral("Počet "));
    EXPECT_EQ(dotaz->Value, QStringLiteral("1"));
    EXPECT_EQ(titulek, QStringLiteral("Tisk štítků pro \"Kancelářský papír A4, 500 listů\""));
    EXPECT_EQ(info.replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        QStringLiteral("Provede se tisk štítků v počtu 3\npodle zvoleného druhu (tiskové \"předlohy\")"));
    // The product's own kind comes first and is preselected, as no kind was given; the contacts
    // that have a kind of their own follow.
    EXPECT_EQ(polozky, (QStringList{QStringLiteral("Základní štítek 50 x 30 mm (*)"),
                           QStringLiteral("Pekárna U Splavu s.r.o.; Druh štítku: Malý štítek 38 x 25 mm"),
                           QStringLiteral("Truhlářství Dubovec s.r.o.; Druh štítku: Krátký kód")}));
    // Three labels give a heading and three rows that differ only in their number. The last two
    // columns hold the product's code at the chosen contact and the contact's name.
    EXPECT_EQ(Radky(dir.filePath(QStringLiteral("stitky_MALY.csv"))),
        (QStringList{QStringLiteral("PORADI;KOD;NAZEV;EAN;MJ;CENA;KOD_KONTAKTU;KONTAKT"),
            QStringLiteral("1;PAP-A4;Kancelářský papír A4, 500 listů;;bal;129;USP-PAPIR;Pekárna U Splavu s.r.o."),
            QStringLiteral("2;PAP-A4;Kancelářský papír A4, 500 listů;;bal;129;USP-PAPIR;Pekárna U Splavu s.r.o."),
            QStringLiteral("3;PAP-A4;Kancelářský papír A4, 500 listů;;bal;129;USP-PAPIR;Pekárna U Splavu s.r.o.")}));
    // The quoted printer name arrives as one argument without its quotes, and %s has become the
    // chosen kind.
    EXPECT_EQ(Argumenty(), (QStringList{QStringLiteral("--druh"), QStringLiteral("MALY"), QStringLiteral("--tiskarna"),
                               QStringLiteral("Zebra 1")}));
    EXPECT_TRUE(Hlaseni().isEmpty()) << Hlaseni().join(u'\n').toStdString();

    // A kind of two characters keeps its contact; the earlier file of the kind goes.
    QFile::remove(vystup);
    // Leaves an older file under the name that the next print will use. The result has to be
    // exactly a heading and one row, so the old line must neither stay nor be appended to.
    QFile stary(dir.filePath(QStringLiteral("stitky_AB.csv")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary obsah\r\n");
    stary.close();
    Tiskni(QString(), QString(), QStringLiteral("1"), 2);
    const QStringList radky = Radky(stary.fileName());
    ASSERT_EQ(radky.size(), 2) << radky.join(u'\n').toStdString();
    EXPECT_TRUE(radky[1].endsWith(QStringLiteral(";DUB-1;Truhlářství Dubovec s.r.o."))) << radky[1].toStdString();
    // The application gets "AB" without the spaces that pad it in the item's key. The earlier
    // output was removed above, as the wait would otherwise accept the lines of the first print.
    EXPECT_EQ(Argumenty().value(1), QStringLiteral("AB"));

    // The product's own kind: no contact on the labels.
    Tiskni(QString(), QString(), QStringLiteral("1"), 0);
    // The row ends in two semicolons because the contact's code and name are both empty.
    EXPECT_EQ(Radky(dir.filePath(QStringLiteral("stitky_ZAKL.csv"))).value(1),
        QStringLiteral("1;PAP-A4;Kancelářský papír A4, 500 listů;;bal;129;;"));
}

TEST_F(TiskStitkuProduktuTest, WithAContactOnlyItsKindIsOffered)
{
    Tiskni(pekarna, QStringLiteral("MALY"), QStringLiteral("2"), 0);
    // With the contact given, neither the product's own kind nor the joinery's is offered.
    EXPECT_EQ(polozky, QStringList{QStringLiteral("Malý štítek 38 x 25 mm (*)")});
    EXPECT_EQ(info.replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        QStringLiteral("Provede se tisk štítků v počtu 2,\npro kontakt \"Pekárna U Splavu s.r.o.\",\n"
                       "podle předlohy Malý štítek 38 x 25 mm"));
    EXPECT_EQ(Radky(dir.filePath(QStringLiteral("stitky_MALY.csv"))).size(), 3);
    // The print passes its data in session variables that can still be read afterwards: the number
    // of labels, the contact and the product.
    EXPECT_EQ(Session().DejSQLInt(QStringLiteral("SET :Result = PrnBigInt1")), 2);
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(PrnActor)")), pekarna);
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(PrnID)")), papir);
}

TEST_F(TiskStitkuProduktuTest, NothingIsPrintedOnACancelOrANumberBelowOne)
{
    // The empty text stands for a cancelled input box; 0 and -2 are valid numbers but too small.
    // In all three cases the choice must not open.
    for (const char* pocet : {"", "0", "-2"}) {
        Tiskni(QString(), QString(), QString::fromLatin1(pocet), 0);
        EXPECT_TRUE(polozky.isEmpty()) << pocet;
    }
    Tiskni(QString(), QString(), QStringLiteral("2"), -1); // the choice cancelled
    // Three items show that the choice really opened this time, so the missing files below are due
    // to its being cancelled.
    EXPECT_EQ(polozky.size(), 3);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.csv")}).isEmpty());
    EXPECT_FALSE(QFile::exists(vystup));
    EXPECT_TRUE(Hlaseni().isEmpty()) << Hlaseni().join(u'\n').toStdString();

    // A number that is no number goes to the caller.
    interaction->AnswerInput(true, QStringLiteral("pět"));
    TKDatObjekt produkt;
    NactiPapir(produkt);
    // The conversion error leaves the command as an exception, and since it comes before the
    // choice, no answer for a dialog is queued.
    EXPECT_THROW(GlobAkce().TiskStitkuProduktu(produkt, QString(), 1, QString()), EConvertError);
}

TEST_F(TiskStitkuProduktuTest, MissingSettingsOrProductAreToldAndNothingIsAsked)
{
    // The first two cases lack the folder and the mask. The third has complete settings but a
    // product object that was never loaded, so it has no id.
    const struct {
        TNastaveniExportuStitku Nastaveni;
        bool Produkt;
        const char* Zprava;
    } pripady[] = {
        {{QString(), QStringLiteral("s_%s.csv"), program, QString()}, true,
            "V globální konfiguraci v sekci \"OBPD\" není definovaná proměnná \"LBL_EXP_PATH\""},
        {{dir.path(), QString(), program, QString()}, true,
            "V globální konfiguraci v sekci \"OBPD\" není definovaná proměnná \"LBL_EXP_MASK\""},
        {{dir.path(), QStringLiteral("s_%s.csv"), program, QString()}, false, "Není k dispozici ID produktu."}};
    for (const auto& p : pripady) {
        Nastav(p.Nastaveni);
        // Cleared in each round, so a message found below belongs to the current case.
        VymazZpravy();
        TKDatObjekt produkt;
        if (p.Produkt)
            NactiPapir(produkt);
        GlobAkce().TiskStitkuProduktu(produkt, QString(), 1, QString());
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(p.Zprava))) << Zpravy().join(u'\n').toStdString();
    }
    // Checked once after the loop, which covers all three cases: no dialog and no input box
    // appeared.
    EXPECT_TRUE(runner->Spustena().isEmpty());
    EXPECT_EQ(Dotazu(), 0);
}

TEST_F(TiskStitkuProduktuTest, BadInputIsRefusedAndAMissingProgramTold)
{
    // A contact that is no id never reaches a statement.
    interaction->AnswerInput(true, QStringLiteral("1"));
    TKDatObjekt produkt;
    NactiPapir(produkt);
    EXPECT_THROW(GlobAkce().TiskStitkuProduktu(produkt, QStringLiteral("1 OR 1=1"), 1, QStringLiteral("MALY")),
        ELumraValidValue);

    // A mask that leaves the folder.
    Nastav({dir.path(), QStringLiteral("../stitky_%s.csv"), program, QString()});
    EXPECT_THROW(Tiskni(QString(), QString(), QStringLiteral("1"), 0), Exception);
    // The exception left Tiskni before its last line, so the handler would still refer to
    // parameters that no longer exist.
    runner->OnZobrazeno = nullptr;
    // Looks in the parent of the label folder, where the mask with "../" would have put the file.
    EXPECT_FALSE(QFile::exists(QFileInfo(dir.path()).dir().filePath(QStringLiteral("stitky_ZAKL.csv"))));

    // A label application that does not exist: the file is written, the user told.
    Nastav({dir.path(), QStringLiteral("stitky_%s.csv"), dir.filePath(QStringLiteral("chybi.sh")), QStringLiteral("%s")});
    VymazZpravy();
    Tiskni(QString(), QString(), QStringLiteral("1"), 0);
    // One label gives a heading and one row: the data file is written before the application is
    // started and stays when the start fails.
    EXPECT_EQ(Radky(dir.filePath(QStringLiteral("stitky_ZAKL.csv"))).size(), 2);
    EXPECT_EQ(Hlaseni(), QStringList{QStringLiteral("Aplikaci pro tisk štítků \"%1\" nelze spustit: taková aplikace "
                                                   "neexistuje nebo ji nelze spustit.")
                                        .arg(dir.filePath(QStringLiteral("chybi.sh")))});
}

TEST_F(TiskStitkuProduktuTest, WithoutTheTransferProgramNothingIsWrittenOrStarted)
{
    // Keeps the transfer program's definition so it can be put back. The assertion that follows
    // stops the test before the delete if nothing was read.
    const QString text = Hodnota("SELECT definition FROM _lumra_sys.objects WHERE category = 4 "
                                 "AND obj_name = 'Prod_lbl_export_prg'");
    ASSERT_FALSE(text.isEmpty());
    Pg(QStringLiteral("DELETE FROM _lumra_sys.objects WHERE category = 4 AND obj_name = 'Prod_lbl_export_prg'"));
    Tiskni(QString(), QString(), QStringLiteral("1"), 0);
    // Put back before the results are checked, so the other tests find the program again whatever
    // the outcome. The $p$ quoting lets the definition contain apostrophes unchanged.
    Pg(QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema()::text, 'Prod_lbl_export_prg', 4, $p$%1$p$, "
                      "false)")
           .arg(text));
    // The choice is still offered in full, as it does not need the transfer program; after it
    // nothing is written or started, and the user gets no message.
    EXPECT_EQ(polozky.size(), 3);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.csv")}).isEmpty());
    EXPECT_FALSE(QFile::exists(vystup));
    EXPECT_TRUE(Hlaseni().isEmpty()) << Hlaseni().join(u'\n').toStdString();
}

TEST_F(TiskStitkuProduktuTest, TheCommandsAreInTheMenusAndTheSettingsWindowShowsThisStation)
{
    QAction* nastaveni = GlobAkce().Akce(QStringLiteral("ActTiskExportStitku"));
    ASSERT_TRUE(nastaveni);
    EXPECT_TRUE(GlobAkce().SubMnKonfigTiskarna()->actions().contains(nastaveni));
    QString cesta;
    // The path is read while the window is open, and the handler asserts that the window is the
    // settings form.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* form = dynamic_cast<TFormTiskExportStitku*>(&okno);
        ASSERT_TRUE(form);
        cesta = form->EdtCesta()->text();
    };
    runner->Odpovez(mrCancel);
    nastaveni->trigger();
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Nastavení tisku produktových štítků")});
    // The window shows the folder that SetUp stored for STANICE-STITKY, the station named in the
    // environment.
    EXPECT_EQ(cesta, dir.path());

    // The print command asks for the product first.
    QAction* tisk = GlobAkce().Akce(QStringLiteral("ActTiskStitkuProduktu"));
    ASSERT_TRUE(tisk);
    EXPECT_TRUE(GlobAkce().SubMnNastroje()->actions().contains(tisk));
    // The next window is not the settings form, so the handler's assertion would fail on it.
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrCancel);
    tisk->trigger();
    // The runner's count includes the settings window, so the print command added one dialog.
    // Cancelling it ends the command before the number of labels is asked.
    EXPECT_EQ(runner->Spustena().size(), 2);
    EXPECT_EQ(Dotazu(), 0);
}
