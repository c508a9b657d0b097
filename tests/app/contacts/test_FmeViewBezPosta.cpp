// The letter viewer and its activities over the demonstration branch: a
// letter dated or held back refuses "Odesláno dnes", holding back asks and
// tells; a bulk letter prints a page for each chosen addressee with its
// address and salutation, and labels start at the chosen position and move
// the sheet on; a new letter takes its addressee from the contact it was
// made from and asks before it saves a doubtful one, shows its template's
// text until it has its own, and becomes a business opportunity of the user.
#include "app/contacts/CinnostiPosty.h"
#include "app/contacts/FmeViewBezPosta.h"
#include "app/contacts/FramObchPrilezitost.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/PdfText.h"
#include "common/PdfWords.h"
#include "nonvisual/datasets/TKWQueryPostaBezna.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"
#include "report/Presentation.h"
#include "report/PrintSettings.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/report/FrmDialogPoziceAdresy.h"

#include <QAction>
#include <QPointer>
#include <QTabWidget>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Tests of the letter viewer, its activities and its prints. Prints go to a PDF file in a
// temporary directory and are checked by the text read back from it; the marks of printed
// addressees are read from the database.
class FmeViewBezPostaTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKontakty();
        // TPresentation::Current() is shared by the whole program, so the test gives it the
        // connection and the output file before anything prints.
        TPresentation::Current().SetConnection(&TDbZakl::Current().WDbLumravia());
        TPresentation::Current().Settings().PrinterFile = dir.filePath(QStringLiteral("dopis.pdf"));
        Set_printer(0, 9999999, 1, 9999, 0, 0, 999); // to the PDF printer, not the preview
        Print_margins(0, 0, 0, 0);
    }
    void TearDown() override
    {
        // The shared settings would otherwise keep the path into this test's temporary directory,
        // which is deleted with the fixture.
        TPresentation::Current().Settings() = TPrintSettings();
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    // An outgoing letter of the text to a person, a man and an organisation
    // with a supplement to its address.
    QString HromadnyDopis()
    {
        // The letter becomes bulk through VICE_STRAN_POSTA, set with SQL before a viewer is opened
        // on it.
        const QString dopis = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Pozvánka na veletrh"));
        Pg(QStringLiteral("UPDATE TPOSTA SET VICE_STRAN_POSTA = true WHERE ID_POSTA = %1").arg(dopis));
        Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = 'Zveme Vás na jarní veletrh kancelářských potřeb.' "
                          "WHERE ID_OBJCT = %1").arg(dopis));
        // An empty Pohlavi marks the organisation: it gets no row of personal data but a
        // supplement to its address. The two people differ in sex so that both forms of the
        // salutation can be checked.
        const struct {
            const char* Trida;
            const char* Nazev;
            const char* Pohlavi;
            const char* Prijmeni;
            const char* Ulice;
            const char* Misto;
        } kontakty[] = {{"OBSUOS", "Dvořáková Jana", "Z", "Dvořáková", "Lipová 12", "602 00 Brno"},
                        {"OBSUOS", "Novák Petr", "M", "Novák", "Dlouhá 5", "370 01 České Budějovice"},
                        {"OBSUOR", "Pekárna Šumava s.r.o.", "", "", "Náměstí 1", "384 01 Vimperk"}};
        for (const auto& k : kontakty) {
            const QString id = NovyObjekt(QLatin1String(k.Trida), QString::fromUtf8(k.Nazev));
            Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = '%1', DFLT_MISTO_SUBJC = '%2' WHERE ID_SUBJC = %3")
                   .arg(QString::fromUtf8(k.Ulice), QString::fromUtf8(k.Misto), id));
            if (*k.Pohlavi)
                Pg(QStringLiteral("UPDATE TOSOBY SET POHL_OSOBY = '%1', PRIJMENI_OSOBY = '%2' WHERE ID_OSOBY = %3")
                       .arg(QLatin1String(k.Pohlavi), QString::fromUtf8(k.Prijmeni), id));
            // Role 200 links an addressee to the letter, with the contact on side A and the letter
            // on side B. The ids are kept in the order of the table, which Odezvy relies on.
            const QString vazba = Vazba(200, id, dopis);
            adresati << vazba;
            // The supplement belongs to the link and not to the contact: ID_VAOAP is the id of the
            // link.
            if (!*k.Pohlavi)
                Pg(QStringLiteral("INSERT INTO TVAOAP (ID_VAOAP, DOPL_ADR_VAOAP) VALUES (%1, 'k rukám ředitele')")
                       .arg(vazba));
        }
        return dopis;
    }

    // Gives null when no viewer of this class is open for the id, so callers assert the result
    // before they use it.
    TFmViewBezPosta* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return qobject_cast<TFmViewBezPosta*>(Prohlizec(id));
    }

    // The radio item of a choice window.
    void Vyber(int index) { runner->PridejOdpoved({mrOk, index}); }

    // The highest page number that carries a word. A file without words gives 0, and an empty page
    // at the end would not be counted.
    int PocetStran() const
    {
        int stran = 0;
        for (const test::TPdfWord& slovo : test::PdfWords(TPresentation::Current().Settings().PrinterFile))
            stran = std::max(stran, slovo.Page);
        return stran;
    }

    // One value for each addressee in the order HromadnyDopis linked them, with "-" for NULL. "1 -
    // 1" means that the first and the third were marked as printed and the second was not.
    QString Odezvy() const
    {
        QStringList odezvy;
        for (const QString& vazba : adresati)
            odezvy << Hodnota("SELECT coalesce(ODEZVA_VAZBY::text, '-') FROM TVAZBY WHERE ID_VAZBY = $1",
                              {vazba.toLongLong()});
        return odezvy.join(u' ');
    }

    QTemporaryDir dir;
    // Link ids filled in by HromadnyDopis; a test that calls it once has three.
    QStringList adresati;
};

TEST_F(FmeViewBezPostaTest, SentTodayRefusesAHeldBackOrDatedLetterAndDatesAnOtherOne)
{
    const QString dopis = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Dopis na úřad"));
    // Datuje is both the expected result of the activity and whether it writes today's date. A
    // null Datum stands for a letter without a date.
    const struct {
        const char* Smer;
        bool Pozdrzeno;
        const char* Datum;
        const char* Zprava;
        bool Datuje;
    } pripady[] = {
        {"O", true, nullptr, "Nelze nastavit Odesláno dnes, dokud je dopis označen jako Pozdržený", false},
        {"D", true, nullptr, "Nelze nastavit Přijato dnes, dokud je dopis označen jako Pozdržený", false},
        {"O", false, "2026-12-01", "Nelze nastavit Odesláno Dnes, údaj Odesláno je již nastaven na 1.12.2026", false},
        {"D", false, "2026-11-30", "Nelze nastavit Přijato Dnes, údaj Přijato je již nastaven na 30.11.2026", false},
        {"O", false, nullptr, "Datum odeslání bylo nastaveno na dnešní den.", true},
        {"D", false, nullptr, "Datum přijetí bylo nastaveno na dnešní den.", true},
    };
    // All cases run on one letter, so each sets the direction, the hold and the date anew;
    // otherwise the date written by the fifth case would make the sixth refuse.
    for (const auto& p : pripady) {
        Pg(QStringLiteral("UPDATE TPOSTA SET DO_POSTA = '%1', POZDRZENO_POSTA = %2 WHERE ID_POSTA = %3")
               .arg(QLatin1String(p.Smer), p.Pozdrzeno ? QStringLiteral("true") : QStringLiteral("false"), dopis));
        // The apostrophes are part of the inserted value, so that NULL can go in without them.
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = %1 WHERE ID_OBJCT = %2")
               .arg(p.Datum ? QStringLiteral("'%1'").arg(QLatin1String(p.Datum)) : QStringLiteral("NULL"), dopis));
        VymazZpravy();
        TKActCinnOdeslanoDnes cinnost;
        // The object is fetched after the updates, and the activity is new for each case, so
        // nothing read in the previous case is carried over.
        const TKDatObjekt objekt = Objekt(dopis);
        cinnost.SetAktObjekt(&objekt);
        EXPECT_EQ(cinnost.Caption(), *p.Smer == 'O' ? QStringLiteral("Odesláno dnes") : QStringLiteral("Přijato dnes"));
        EXPECT_EQ(cinnost.ExecuteCinnost(), p.Datuje) << p.Zprava;
        EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(p.Zprava)});
        const QString datum = Hodnota("SELECT coalesce(DAT_VZNIK_OBJCT::date::text, '-') FROM TOBJCT WHERE ID_OBJCT = $1",
                                      {dopis.toLongLong()});
        // Three outcomes: today when the activity dated the letter, the original date when it
        // refused a dated one, and "-" when it refused a held back one without a date.
        EXPECT_EQ(datum, p.Datuje  ? QDate::currentDate().toString(Qt::ISODate)
                         : p.Datum ? QString::fromLatin1(p.Datum).left(10)
                                   : QStringLiteral("-"))
            << p.Zprava;
    }
}

TEST_F(FmeViewBezPostaTest, HoldingBackAsksForTheNewStateAndADatedLetterStaysAsItIs)
{
    const QString dopis = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Dopis dodavateli"));
    const TKDatObjekt objekt = Objekt(dopis);
    // Reads the table at each call, so the checks see what was saved and not what the activity's
    // object holds.
    const auto pozdrzeno = [&] {
        return Hodnota("SELECT POZDRZENO_POSTA::text FROM TPOSTA WHERE ID_POSTA = $1", {dopis.toLongLong()});
    };
    TKActCinnPozdrzeno cinnost;
    cinnost.SetAktObjekt(&objekt);
    // Item 0 of the question is "held back" and item 1 "not held back". The answer is queued
    // before the activity runs because the window is answered as it opens.
    Vyber(0);
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    EXPECT_EQ(pozdrzeno(), QStringLiteral("true"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("OK - údaj změněn.\r\nNyní již dopis je pozdržen.\r\n"
                                                   "Nebude tedy obsažen ve složce \"Pošta k odeslání\".")});
    // The same answer again changes nothing and tells nothing.
    VymazZpravy();
    Vyber(0);
    // The result is false although the question was answered: it tells whether the data changed,
    // not whether the user confirmed.
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    Vyber(1);
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    EXPECT_EQ(pozdrzeno(), QStringLiteral("false"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("OK - údaj změněn.\r\nNyní již dopis není pozdržen.\r\n"
                                                   "Bude tedy obsažen ve složce \"Pošta k odeslání\".")});
    // A sent letter is not asked about at all.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-12-01' WHERE ID_OBJCT = %1").arg(dopis));
    VymazZpravy();
    // The count of windows opened so far. If it is the same after the call, the refusal came
    // before the question.
    const int okna = runner->Spustena().size();
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_EQ(runner->Spustena().size(), okna);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("S tímto dopisem nelze manipulovat, již je odeslán")});
    EXPECT_EQ(pozdrzeno(), QStringLiteral("false"));
}

// The payment reminder is the accountants' (the administrator is one) and
// needs the letter's counterparty: without one it does nothing and says why.
TEST_F(FmeViewBezPostaTest, APaymentReminderNeedsTheLettersCounterparty)
{
    // The program's object services, as the main window sets them (the
    // test's context is its own).
    TAppContext::Current().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    const QString dopis = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Upomínka bez adresáta"));
    const TKDatObjekt objekt = Objekt(dopis);
    TKActCinnZaznamUpominkyBP cinnost;
    cinnost.SetAktObjekt(&objekt);
    EXPECT_EQ(cinnost.Caption(), QStringLiteral("Záznam upomínky plateb"));
    EXPECT_EQ(cinnost.MenuProCinnost(), mpcCinnosti);
    // The rights are checked first, so that the refusal below can be put down to the missing
    // counterparty and not to the user.
    EXPECT_TRUE(cinnost.GetEnabledPrava()) << Zpravy().join(u'\n').toStdString();
    const int okna = runner->Spustena().size();
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_EQ(runner->Spustena().size(), okna);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Aktér není u zásilky určen, nebo je to \"<neznámý>\".\r\n"
                                                   "Činnost se neprovede.")});
}

TEST_F(FmeViewBezPostaTest, ABulkLetterPrintsAPageForEachChosenAddresseeAndMarksThemPrinted)
{
    const QString dopis = HromadnyDopis();
    TFmViewBezPosta* prohlizec = Otevri(dopis);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    // isVisibleTo tells whether the group would show with its viewer, whatever the state of the
    // window itself. A bulk letter has no single address to show there.
    EXPECT_FALSE(prohlizec->GrpAdresa()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->Akce().ActPrintStd->text(), QStringLiteral("Tisk dopisu - dávkový"));

    // The formal letter; print the first, skip the second, print the third.
    Vyber(0);
    // The first answer chose the form of the letter, 0 formal or 2 plain. Each following one
    // belongs to an addressee: 0 prints, 1 skips, 2 prints all the rest without asking, 3 ends the
    // print.
    Vyber(0);
    Vyber(1);
    Vyber(0);
    prohlizec->Akce().ActPrintStd->trigger();
    // No answer left over means that there was one question for the form and one for each of the
    // three addressees.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(PocetStran(), 2);
    const QString text = test::PdfText(TPresentation::Current().Settings().PrinterFile);
    // The salutation follows the addressee: a woman is addressed by her surname, an organisation
    // by the general form. The supplement and the letter's text and name have to be there as well.
    for (const char* cast : {"Dvořáková Jana", "Lipová 12", "602 00 Brno", "Vážená paní Dvořáková",
                             "Pekárna Šumava s.r.o.", "k rukám ředitele", "384 01 Vimperk", "Vážení obchodní přátelé",
                             "Zveme Vás na jarní veletrh kancelářských potřeb.", "Pozvánka na veletrh"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(cast))) << cast << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Novák"))) << text.toStdString();
    EXPECT_EQ(Odezvy(), QStringLiteral("1 - 1"));

    // "Tisknout vše dál bez dotazu" at the first: no more questions, every page.
    QFile::remove(TPresentation::Current().Settings().PrinterFile);
    Vyber(2);
    Vyber(2);
    const int okna = runner->Spustena().size();
    prohlizec->Akce().ActPrintStd->trigger();
    // Two windows, the form and the first addressee; the other two are printed without a question.
    EXPECT_EQ(runner->Spustena().size() - okna, 2);
    EXPECT_EQ(PocetStran(), 3);
    const QString jednoduchy = test::PdfText(TPresentation::Current().Settings().PrinterFile);
    EXPECT_TRUE(jednoduchy.contains(QStringLiteral("Vážený pane"))) << jednoduchy.toStdString();
    EXPECT_FALSE(jednoduchy.contains(QStringLiteral("Lipová 12"))) << "the plain letter has no address";
    // The second addressee, skipped in the first print, is now marked too; the marks of the other
    // two stay.
    EXPECT_EQ(Odezvy(), QStringLiteral("1 1 1"));

    // "Netisknout - skončit" at the first prints nothing.
    QFile::remove(TPresentation::Current().Settings().PrinterFile);
    // The marks of the earlier prints are cleared, otherwise "- - -" could not show that this
    // print marked nobody.
    Pg(QStringLiteral("UPDATE TVAZBY SET ODEZVA_VAZBY = NULL WHERE ID_ROLES_VAZBY = 200 AND ID_B_VAZBY = %1").arg(dopis));
    Vyber(0);
    Vyber(3);
    prohlizec->Akce().ActPrintStd->trigger();
    EXPECT_FALSE(QFile::exists(TPresentation::Current().Settings().PrinterFile));
    EXPECT_EQ(Odezvy(), QStringLiteral("- - -"));
}

TEST_F(FmeViewBezPostaTest, LabelsOfEveryAddresseeStartAtTheChosenPositionAndMoveTheSheetOn)
{
    const QString dopis = HromadnyDopis();
    TFmViewBezPosta* prohlizec = Otevri(dopis);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    // The viewer keeps the label settings in a section named after its class: the last kind, and
    // the next free column and row for each kind separately.
    const QString sekce = QString::fromLatin1(prohlizec->metaObject()->className());
    TKIniFile* nastaveni = prohlizec->GetFormProperty();
    // Prepares the position window: the handler fills in the kind, column and row and presses OK.
    // It copies its values because it runs later, when the print opens the window and this lambda
    // has already returned.
    const auto potvrd = [this](const QString& druh, int sloupec, int radek) {
        runner->OnZobrazeno = [=](QDialog& okno) {
            auto* pozice = qobject_cast<TFormDialogPoziceAdresy*>(&okno);
            ASSERT_TRUE(pozice);
            pozice->SetTypStitku(druh);
            pozice->KEditPozX()->setText(QString::number(sloupec));
            pozice->KEditPozY()->setText(QString::number(radek));
            QTest::mouseClick(pozice->BitBtnOK(), Qt::LeftButton);
        };
        runner->Odpovez(mrOk);
    };
    // Three labels a print: the next free one after them, wrapped to the sheet.
    const struct {
        // A kind is columns by rows, and labels fill a row from left to right before the next one.
        // 3X06 from column 2, row 6 takes 2/6 and 3/6, goes on at 1/1 of a new sheet and leaves
        // 2/1 free. 2X07 from 2/7 takes 2/7, 1/1 and 2/1, so the next is 1/2.
        const char* Druh;
        int Sloupec, Radek;
        int DalsiSloupec, DalsiRadek;
    } pripady[] = {
        {"3X06", 1, 1, 1, 2},
        {"3X06", 2, 6, 2, 1},
        {"3X08", 3, 7, 3, 8},
        {"2X07", 2, 7, 1, 2},
        {"1X12", 1, 11, 1, 2},
    };
    for (const auto& p : pripady) {
        potvrd(QLatin1String(p.Druh), p.Sloupec, p.Radek);
        prohlizec->Akce().ActPrintStitekAkter->trigger();
        // The handler is taken off after each print, so that it does not act on a window opened
        // later.
        runner->OnZobrazeno = nullptr;
        EXPECT_TRUE(Zpravy().isEmpty()) << p.Druh << Zpravy().join(u'\n').toStdString();
        const QString druh = QLatin1String(p.Druh);
        EXPECT_EQ(nastaveni->ReadString(sekce, QStringLiteral("DruhStitku"), QString()), druh);
        // The default 0 is no valid position, so a key that was not written fails the check.
        EXPECT_EQ(nastaveni->ReadInteger(sekce, QStringLiteral("Sloupec_") + druh, 0), p.DalsiSloupec) << p.Druh;
        EXPECT_EQ(nastaveni->ReadInteger(sekce, QStringLiteral("Radek_") + druh, 0), p.DalsiRadek) << p.Druh;
    }
    const QString text = test::PdfText(TPresentation::Current().Settings().PrinterFile);
    for (const char* cast : {"Dvořáková Jana", "Novák Petr", "Pekárna Šumava s.r.o.", "k rukám ředitele"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(cast))) << cast << "\n" << text.toStdString();
    // The rows the labels read are the printing client's, one per addressee.
    EXPECT_EQ(Hodnota("SELECT count(*) || '/' || count(DISTINCT CLIENT_NUMBER_STITK) || '/' || count(DOPLNEK_STITK) "
                      "FROM TSTITK"),
              QStringLiteral("3/1/1"));

    // A label kind the program does not know stops before any row is written.
    Pg(QStringLiteral("DELETE FROM TSTITK"));
    // The table and the messages are emptied first, so that the zero rows and the single message
    // below belong to the refused print.
    VymazZpravy();
    potvrd(QStringLiteral("3X06"), 1, 1);
    // The unknown kind is put straight into the settings. The handler of potvrd is then replaced
    // by one that just presses OK, since the original would set 3X06 again; the queued mrOk is
    // still used.
    nastaveni->WriteString(sekce, QStringLiteral("DruhStitku"), QStringLiteral("4X10"));
    runner->OnZobrazeno = [](QDialog& okno) {
        auto* pozice = qobject_cast<TFormDialogPoziceAdresy*>(&okno);
        QTest::mouseClick(pozice->BitBtnOK(), Qt::LeftButton);
    };
    prohlizec->Akce().ActPrintStitekAkter->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nepodporovaný druh štítku 4X10\"")});
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSTITK"), QStringLiteral("0"));
}

TEST_F(FmeViewBezPostaTest, ANewLetterFromAContactIsAddressedToItAndKeepsItsSupplement)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Truhlářství Borovice"));
    const TKDatObjekt master = Objekt(kontakt);
    // Queued before the viewer is opened, because the direction of the letter is asked during the
    // opening.
    Vyber(0); // "Odeslaný"
    // QPointer turns null if the viewer is deleted meanwhile, and the cast below then gives null
    // as well, which the assert catches.
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBKOBP"), kzp_Novy,
                                        [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
    auto* prohlizec = qobject_cast<TFmViewBezPosta*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    TKWQueryPostaBezna* posta = prohlizec->QuePosta();
    EXPECT_EQ(posta->FieldByName(QStringLiteral("ID_PROTISTRANA_POSTA"))->AsString(), kontakt);
    EXPECT_EQ(posta->FieldByName(QStringLiteral("DO_POSTA"))->AsString(), QStringLiteral("O"));

    // The counterparty also as the related object: No keeps the letter in its edit.
    posta->FieldByName(QStringLiteral("ID_VEC_KOMUN"))->SetAsString(kontakt);
    // The question about a doubtful letter goes through the dialog and not through a choice
    // window, so its answer has a queue of its own. An empty id from UlozPodNazvem means that
    // nothing was saved.
    dialog->Odpovedi.push_back(mrNo);
    EXPECT_TRUE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka dřeva")).isEmpty());
    EXPECT_EQ(posta->State(), TDataSetState::dsInsert);
    // Each doubtful value is taken back after its refusal, so that the next save meets one reason
    // to ask at a time and the last one none.
    posta->FieldByName(QStringLiteral("ID_VEC_KOMUN"))->Clear();

    // Made bulk with its counterparty filled: asked, No keeps the edit.
    posta->SetViceStran(true);
    dialog->Odpovedi.push_back(mrNo);
    EXPECT_TRUE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka dřeva")).isEmpty());
    posta->SetViceStran(false);

    // The spaces around the supplement are there on purpose: the table must get "k rukám mistra"
    // without them.
    prohlizec->MemoDoplnek()->setPlainText(QStringLiteral("  k rukám mistra  "));
    prohlizec->MemoPoznamka()->setPlainText(QStringLiteral("Doporučeně s dodejkou"));
    VymazZpravy();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka dřeva"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The note and the supplement are stored with the link between the contact and the letter, not
    // with the letter. The inner join gives a row just when both the link and its supplement
    // exist.
    EXPECT_EQ(Hodnota("SELECT v.POZNAMKA_VAZBY || '|' || d.DOPL_ADR_VAOAP FROM TVAZBY v JOIN TVAOAP d ON d.ID_VAOAP = "
                      "v.ID_VAZBY WHERE v.ID_ROLES_VAZBY = 200 AND v.ID_A_VAZBY = $1 AND v.ID_B_VAZBY = $2",
                      {kontakt.toLongLong(), id.toLongLong()}),
              QStringLiteral("Doporučeně s dodejkou|k rukám mistra"));
    EXPECT_EQ(prohlizec->LblOsloveni()->text(), QStringLiteral("Vážení obchodní přátelé"));

    // Another counterparty: the prints go to it alone.
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pila Modřín"));
    prohlizec->KActQueEditObjektExecute();
    posta->FieldByName(QStringLiteral("ID_PROTISTRANA_POSTA"))->SetAsString(jiny);
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka dřeva")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    // Had the save added the new counterparty beside the former one, there would be two addressees
    // here.
    const QList<KBeznaPosta::TAdresat> adresati = prohlizec->AdresatiDopisu();
    ASSERT_EQ(adresati.size(), 1);
    EXPECT_EQ(adresati.first().Nazev, QStringLiteral("Pila Modřín"));

    // Own text starts from the template's; without it the editor shows the template's.
    const QString predloha = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Předloha objednávky"));
    const QString textPredlohy = QStringLiteral("Objednáváme u Vás řezivo.");
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = '%1' WHERE ID_OBJCT = %2").arg(textPredlohy, predloha));
    // Text and template are written with SQL, so each change is followed by a refresh before the
    // editor is checked.
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = 'Vlastní text bez předlohy' WHERE ID_OBJCT = %1").arg(id));
    prohlizec->Akce().ActRefresh->trigger();
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), QStringLiteral("Vlastní text bez předlohy"))
        << "a letter without a template shows its own text";
    // Just the template's id is set here, yet after the refresh the editor shows the template's
    // text instead of "Vlastní text bez předlohy".
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2").arg(predloha, id));
    prohlizec->Akce().ActRefresh->trigger();
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), textPredlohy);
    prohlizec->KActQueEditObjektExecute();
    TField* text = posta->FieldByName(QStringLiteral("TEXT_OBJCT"));
    // click() toggles the box, so the two steps below hold only from the unchecked state. Checking
    // copies the template's text into the letter's field; unchecking sets the field to NULL, and
    // the editor falls back to the template.
    ASSERT_FALSE(prohlizec->ChBoxVlastniText()->isChecked());
    prohlizec->ChBoxVlastniText()->click();
    EXPECT_EQ(text->AsString(), textPredlohy);
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), textPredlohy);
    prohlizec->ChBoxVlastniText()->click();
    EXPECT_TRUE(text->IsNull());
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), textPredlohy);

    // The opportunity: the solver becomes mandatory, the save links the user as its solver.
    TFramObchPrilezitost* obchod = prohlizec->FramObchPril();
    // The solver can be changed only while a new opportunity is being entered: read-only before
    // the box is checked, open and prefilled after it, read-only again once the save has made the
    // link.
    EXPECT_TRUE(obchod->EdResitel()->ReadOnly());
    obchod->ChBoxObchPril()->click();
    ASSERT_TRUE(obchod->ChBoxObchPril()->isChecked());
    EXPECT_TRUE(posta->FieldByName(QStringLiteral("ID_OBCHOD_KOMUN"))->Required());
    EXPECT_FALSE(obchod->EdResitel()->ReadOnly());
    EXPECT_FALSE(posta->FieldByName(QStringLiteral("ID_OBCHOD_KOMUN"))->IsNull());
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka dřeva")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    // Role 180 links the solver to the letter; exactly one such link may come from the save.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 180 AND ID_B_VAZBY = $1", {id.toLongLong()}),
              QStringLiteral("1"));
    EXPECT_TRUE(obchod->ChBoxObchPril()->isChecked());
    EXPECT_TRUE(obchod->EdResitel()->ReadOnly());
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), textPredlohy);

    // The spelling check: of the letter's own text only, while it is edited.
    QAction* pravopis = prohlizec->KXItemKontrolaPravopisu();
    // Two conditions are tested one at a time: outside an edit the check is off, in an edit with
    // the template's text it is still off, and with the letter's own text it is on.
    EXPECT_FALSE(pravopis->isEnabled());
    prohlizec->KActQueEditObjektExecute();
    EXPECT_FALSE(pravopis->isEnabled()) << "the template's text is not the letter's";
    prohlizec->ChBoxVlastniText()->click();
    text->SetAsString(QStringLiteral("Objednáváme u Vás řezivo a prkna na zaa týden."));
    ASSERT_TRUE(pravopis->isEnabled());
    // The answer of the spelling window carries the replacement for "zaa". The rest of the
    // sentence must stay as it was, and no further word may be asked about.
    runner->PridejOdpoved({mrOk, std::nullopt, QStringLiteral("za")});
    pravopis->trigger();
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), QStringLiteral("Objednáváme u Vás řezivo a prkna na za týden."));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << Zpravy().join(u'\n').toStdString();
    // The edit is cancelled so that TearDown does not close a viewer with unsaved changes.
    prohlizec->ActCancelObjektExecute();
}

TEST_F(FmeViewBezPostaTest, ABulkLetterFromAFolderTakesItsContactsAsAddressees)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLSS"), QStringLiteral("Hosté veletrhu"));
    // The role that links a folder to its contents is asked of the database by the folder's class.
    // The folder is on side A here, whereas a letter is on side B of its addressees.
    const QString typ = Hodnota("SELECT Dej_typ_vazby_obsahu('OBSLSS')");
    QStringList kontakty;
    for (const char* nazev : {"Papírnictví Lipa", "Tiskárna Javor"}) {
        kontakty << NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(nazev));
        Vazba(typ.toInt(), slozka, kontakty.last());
    }
    const TKDatObjekt master = Objekt(slozka);
    Vyber(0); // "Odeslaný"
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBKOBP"), kzp_Novy,
                                        [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
    auto* prohlizec = qobject_cast<TFmViewBezPosta*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(prohlizec->QuePosta()->JeViceStran()) << "a letter from a folder goes to its contacts";
    // The second question comes with the save, so its answer is queued only now, after the one
    // about the direction has been used.
    Vyber(1); // "Kontakty ze složky propojit jako adresáty"
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Poděkování hostům"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    // The names are sorted in the query, so the check does not depend on the order in which the
    // links were made.
    EXPECT_EQ(Hodnota("SELECT string_agg(o.NAZEV_OBJCT, ', ' ORDER BY o.NAZEV_OBJCT) FROM TVAZBY v JOIN TOBJCT o "
                      "ON o.ID_OBJCT = v.ID_A_VAZBY WHERE v.ID_ROLES_VAZBY = 200 AND v.ID_B_VAZBY = $1",
                      {id.toLongLong()}),
              QStringLiteral("Papírnictví Lipa, Tiskárna Javor"));
    // After such a save the viewer shows the page with the addressees it has just linked.
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShAdresati());
}

} // namespace
