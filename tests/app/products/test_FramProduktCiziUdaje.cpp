// A contact's own data of a product: the bar code's check digit, the
// row that keeps nothing (never stored, a stored one deleted), the events
// to the host, the enabling by the contact's kind and the label, printed
// with the contact's code and kind.
#include "app/products/FramProduktCiziUdaje.h"
#include "app/products/model/KCiziUdajeProduktu.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KExportStitku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

// The check digit brings the weighted sum to a multiple of ten, the weights being 3 and 1 in turn
// from the digit next to it. For 1234567 this is 21+6+15+4+9+2+3 = 60, so the last digit is 0 and
// 12345671 is refused. For 859000000000 the sum is 32 and the digit 8.
TEST(KCiziUdajeProduktu, ABarCodeOfTradeItemLengthMustEndWithItsCheckDigit)
{
    // Only codes of 8, 12, 13 or 14 digits are checked. Nine or sixteen digits, a blank inside, a
    // letter at the end or an empty text pass, since the field may also hold a code of the
    // contact's own.
    const struct {
        const char* Kod;
        bool Spravny;
    } pripady[] = {
        {"12345670", true}, {"123456789012", true}, {"8590000000008", true}, {"12345678901231", true},
        {" 8590000000008 ", true},
        {"12345671", false}, {"123456789013", false}, {"8590000000001", false}, {"12345678901232", false},
        // Not a trade item's code: kept as typed.
        {"USP-PAPIR", true}, {"123456789", true}, {"1234567890123456", true}, {"1234 5670", true}, {"859000000000A", true},
        {"", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Kod);
        if (p.Spravny) {
            EXPECT_NO_THROW(KCiziUdajeProduktu::OverCarovyKod(QString::fromLatin1(p.Kod)));
            continue;
        }
        try {
            KCiziUdajeProduktu::OverCarovyKod(QString::fromLatin1(p.Kod));
            // Reached only when no exception came, so a wrong code let through fails the test
            // instead of passing unseen.
            ADD_FAILURE() << "refused nothing";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Čárový kód \"%1\" nemá správnou kontrolní číslici.").arg(QLatin1String(p.Kod)));
        }
    }
}

namespace {

// DEMOSPRAVCE with the bakery's data of the toner (none in the demo) and
// of the office paper (its own code and the small label).
class FramProduktCiziUdajeTest : public ProhlizeceTest {
protected:
    // The ids are looked up after the login, and the frame is built with both events bound to the
    // list udalosti. No product or contact is set yet; tests do that through Nastav.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        toner = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01'");
        papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
        pekarna = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
        // Any person will do; it stands for a contact that is not an organisation.
        osoba = Hodnota("SELECT min(ID_OSOBY) FROM TOSOBY");
        ramec = std::make_unique<TFrameProduktCiziUdaje>();
        // The three values are written as 1 or 0: whether the row was new, whether the contact is
        // the bakery and whether the product is the toner. Thus "post 1 1 1" is an insert with the
        // right ids and "post 0 1 1" a change of a stored row.
        ramec->OnPost = [this](QObject*, bool bylInsert, const QString& idSubj, const QString& idProdu) {
            udalosti << QStringLiteral("post %1 %2 %3").arg(bylInsert).arg(idSubj == pekarna).arg(idProdu == toner);
        };
        ramec->OnDelete = [this](QObject*) { udalosti << QStringLiteral("delete"); };
    }
    // Some tests leave a stored row of the toner, while others start by expecting none, so the
    // rows are deleted after each test. The frame, whose events write into this object, goes
    // first.
    void TearDown() override
    {
        ramec.reset();
        Pg(QStringLiteral("DELETE FROM TPROCI WHERE ID_PRODU_PROCI = %1").arg(toner));
        ProhlizeceTest::TearDown();
    }

    // Sets the product and the contact and only then calls Obnov, so that the data is read for the
    // new pair. A failed assertion here leaves this helper only, and the calling test goes on.
    void Nastav(const QString& idProduktu, const QString& idKontaktu)
    {
        TKDatObjekt produkt;
        ASSERT_TRUE(produkt.Stabilizuj(idProduktu));
        TKDatObjekt kontakt;
        ASSERT_TRUE(kontakt.Stabilizuj(idKontaktu));
        ramec->SetProdukt(&produkt);
        ramec->SetSubjekt(&kontakt);
        ramec->Obnov();
    }
    // Writes into the row being edited, so Edituj has to come first, and nothing reaches the
    // database before Uloz. A null string clears the field to NULL, whereas an empty but not null
    // one would be set as a text.
    void Pole(const char* sloupec, const QString& hodnota)
    {
        TField* pole = ramec->QueProci()->FieldByName(QLatin1String(sloupec));
        if (hodnota.isNull())
            pole->Clear();
        else
            pole->SetAsString(hodnota);
    }
    // Reads the column from the database and not from the frame, for the bakery's row of the
    // toner. A NULL comes back as "(null)", so it can be told from an empty text.
    QString Ulozeno(const char* sloupec) const
    {
        return Hodnota(QStringLiteral("SELECT coalesce(%1::text, '(null)') FROM TPROCI WHERE ID_PRODU_PROCI = %2 "
                                      "AND ID_SUBJC_PROCI = %3")
                           .arg(QLatin1String(sloupec), toner, pekarna)
                           .toUtf8()
                           .constData());
    }
    // The product's rows of this contact (the demo's suppliers have their own).
    int Radku() const
    {
        // Counts by both product and contact, so rows of the toner kept for other contacts do not
        // disturb the result.
        return Hodnota(QStringLiteral("SELECT count(*) FROM TPROCI WHERE ID_PRODU_PROCI = %1 AND ID_SUBJC_PROCI = %2")
                           .arg(toner, pekarna)
                           .toUtf8()
                           .constData())
            .toInt();
    }

    QString toner;
    QString papir;
    QString pekarna;
    QString osoba;
    std::unique_ptr<TFrameProduktCiziUdaje> ramec;
    QStringList udalosti;
};

} // namespace

TEST_F(FramProduktCiziUdajeTest, ARowThatKeepsNothingIsNeverStoredAndAStoredOneGoes)
{
    Nastav(toner, pekarna);
    EXPECT_TRUE(ramec->QueProci()->IsEmpty());
    EXPECT_EQ(ramec->LblNazev()->text(), QStringLiteral("Údaje kontaktu\r\nPekárna U Splavu s.r.o."));

    // A new row with nothing, or with only the package and the label kind.
    const std::vector<std::pair<const char*, const char*>> prazdne[] = {
        {}, {{"BALENI_PROCI", "6"}}, {{"LBL_TYP_PROCI", "MALY"}}, {{"TERMIN_PROCI", "0"}, {"NAZEV_PROCI", "  "}}};
    // A package, a label kind, a term of 0 or a name of blanks does not make a row worth keeping.
    // Uloz then drops the new row and returns to browsing without an error, and the host hears of
    // nothing.
    for (const auto& hodnoty : prazdne) {
        ramec->Edituj();
        // With no row stored Edituj opens a new one; after a successful save the same call edits
        // the existing row.
        ASSERT_EQ(ramec->QueProci()->State(), TDataSetState::dsInsert);
        for (const auto& [sloupec, hodnota] : hodnoty)
            Pole(sloupec, QString::fromUtf8(hodnota));
        ramec->Uloz();
        EXPECT_EQ(ramec->QueProci()->State(), TDataSetState::dsBrowse);
        EXPECT_EQ(Radku(), 0);
    }
    EXPECT_TRUE(udalosti.isEmpty()) << udalosti.join(u',').toStdString();

    // Each identifying value alone keeps the row; the contact's code and
    // the other values are kept as typed.
    const std::pair<const char*, const char*> plne[] = {{"NAZEV_PROCI", "Toner pekárny"}, {"IDENT_PROCI", "usp-ton/7"},
                                                        {"BAR_CODE_PROCI", "8590000000008"}, {"MIN_ODBER_PROCI", "2"},
                                                        {"MER_JED_PROCI", "kart"}, {"TERMIN_PROCI", "3"}};
    // Each round starts and ends with no row, so every value is tested alone. The package added to
    // it does not count, as the loop above has shown.
    for (const auto& [sloupec, hodnota] : plne) {
        SCOPED_TRACE(sloupec);
        udalosti.clear();
        ramec->Edituj();
        Pole(sloupec, QString::fromUtf8(hodnota));
        Pole("BALENI_PROCI", QStringLiteral("6"));
        ramec->Uloz();
        EXPECT_EQ(udalosti, QStringList{QStringLiteral("post 1 1 1")});
        // A value that reads as a number other than zero is compared as a number, so that a column
        // giving 2.00 would match the typed 2. Anything else, such as "kart", converts to 0 and is
        // compared as text.
        EXPECT_EQ(Ulozeno(sloupec).toDouble() == 0 ? Ulozeno(sloupec) : QString::number(Ulozeno(sloupec).toDouble()),
                  QString::fromUtf8(hodnota).toDouble() == 0 ? QString::fromUtf8(hodnota)
                                                             : QString::number(QString::fromUtf8(hodnota).toDouble()));
        EXPECT_EQ(Radku(), 1);

        // Emptied again, the stored row is deleted and the host told.
        udalosti.clear();
        ramec->Edituj();
        EXPECT_EQ(ramec->QueProci()->State(), TDataSetState::dsEdit);
        // Only the identifying value is cleared. The package of 6 is still there, yet the row
        // goes.
        Pole(sloupec, QString());
        ramec->Uloz();
        // Saving ended in a deletion, so the host gets that event alone and no post.
        EXPECT_EQ(udalosti, QStringList{QStringLiteral("delete")});
        EXPECT_EQ(Radku(), 0);
        EXPECT_TRUE(ramec->QueProci()->IsEmpty());
    }

    // An edit of a stored row tells the host it was no insert.
    ramec->Edituj();
    Pole("NAZEV_PROCI", QStringLiteral("Toner"));
    ramec->Uloz();
    // Drops the event of the insert just made, so that the list holds only what the edit sends.
    udalosti.clear();
    ramec->Edituj();
    Pole("MER_JED_PROCI", QStringLiteral("ks"));
    ramec->Uloz();
    EXPECT_EQ(udalosti, QStringList{QStringLiteral("post 0 1 1")});
    EXPECT_EQ(Ulozeno("MER_JED_PROCI"), QStringLiteral("ks"));
}

// Saves through the action, as a user would, so the refusal arrives as a message and not as an
// exception in the test. The row stays open with its other values, and the user can mend the code
// without typing the rest again.
TEST_F(FramProduktCiziUdajeTest, AWrongCheckDigitIsRefusedAndTheEditStays)
{
    Nastav(toner, pekarna);
    ramec->Edituj();
    Pole("NAZEV_PROCI", QStringLiteral("Toner pekárny"));
    Pole("BAR_CODE_PROCI", QStringLiteral("8590000000001"));
    ramec->ActProciSave()->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Čárový kód \"8590000000001\" nemá správnou kontrolní číslici.")))
        << Zpravy().join(u'\n').toStdString();
    // The state is still that of a new row, as the refused save stored nothing.
    EXPECT_EQ(ramec->QueProci()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(ramec->QueProci()->FieldByName(QStringLiteral("NAZEV_PROCI"))->AsString(), QStringLiteral("Toner pekárny"));
    EXPECT_EQ(Radku(), 0);
    EXPECT_TRUE(udalosti.isEmpty());
    // Mended, it is stored.
    Pole("BAR_CODE_PROCI", QStringLiteral("8590000000008"));
    ramec->ActProciSave()->trigger();
    EXPECT_EQ(Ulozeno("BAR_CODE_PROCI"), QStringLiteral("8590000000008"));
}

TEST_F(FramProduktCiziUdajeTest, DeletingAsksAndTellsTheHost)
{
    // The row is inserted by SQL before Nastav, which reads the data; this is why deleting is
    // enabled right away.
    Pg(QStringLiteral("INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, NAZEV_PROCI) VALUES (%1, %2, 'Toner')")
           .arg(toner, pekarna));
    Nastav(toner, pekarna);
    ASSERT_TRUE(ramec->ActProciDelete()->isEnabled());
    // Sets the answer given to the question. With No the row stays and the host is told nothing.
    dialog->VychoziOdpoved = mrNo;
    ramec->ActProciDelete()->trigger();
    EXPECT_EQ(Radku(), 1);
    EXPECT_TRUE(udalosti.isEmpty());
    dialog->VychoziOdpoved = mrYes;
    ramec->ActProciDelete()->trigger();
    EXPECT_EQ(Radku(), 0);
    EXPECT_EQ(udalosti, QStringList{QStringLiteral("delete")});
    // Once the row is gone there is nothing left to delete, and the action is disabled.
    EXPECT_FALSE(ramec->ActProciDelete()->isEnabled());
    // One question for each trigger, the refused one and the confirmed one.
    EXPECT_EQ(Zpravy().count(QStringLiteral("Vymazat údaje?")), 2) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FramProduktCiziUdajeTest, OnlyAnOrganisationsDataCanBeChangedAndTheFirstButtonFollowsTheEdit)
{
    Nastav(toner, osoba);
    EXPECT_FALSE(ramec->ActProciEdit()->isEnabled());
    Nastav(toner, pekarna);
    EXPECT_TRUE(ramec->ActProciEdit()->isEnabled());
    // The first button changes its action with the state: edit while browsing, cancel during an
    // edit.
    EXPECT_EQ(ramec->PrvniTlacitko()->defaultAction(), ramec->ActProciEdit());
    EXPECT_FALSE(ramec->ActProciSave()->isEnabled());
    ramec->Edituj();
    EXPECT_EQ(ramec->PrvniTlacitko()->defaultAction(), ramec->ActProciCancel());
    EXPECT_TRUE(ramec->ActProciSave()->isEnabled());
    ramec->Zrus();
    EXPECT_EQ(ramec->PrvniTlacitko()->defaultAction(), ramec->ActProciEdit());
    // The organisation is still set, so it is the missing right alone that disables editing here.
    ramec->SetPravoZmen(false);
    EXPECT_FALSE(ramec->ActProciEdit()->isEnabled());
    // A null contact is allowed and gives the label its own text.
    ramec->SetSubjekt(nullptr);
    EXPECT_EQ(ramec->LblNazev()->text(), QStringLiteral("Kontakt není určen."));
}

// Printing is offered only when the station has a label folder and the contact has a row of the
// product. The test takes away first the folder and then the row, and prints when both are there.
TEST_F(FramProduktCiziUdajeTest, TheLabelShowsWithTheStationsLabelFolderAndARowAndPrintsTheContactsKind)
{
    QTemporaryDir dir;
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    glob.BarCodePrintExpPath.clear();
    Nastav(papir, pekarna);
    EXPECT_FALSE(ramec->KLblTiskStitku()->isVisibleTo(ramec.get()));

    // The station is known by this variable, so the export settings are saved under the same name.
    qputenv("COMPUTERNAME", "STANICE-CIZI-UDAJE");
    ASSERT_TRUE(UlozExportStitku(glob, QStringLiteral("STANICE-CIZI-UDAJE"),
                                 {dir.path(), QStringLiteral("stitky_%s.csv"), QStringLiteral("/bin/true"), QString()}));
    glob.BarCodePrintExpPath = dir.path();
    // The frame is built anew after the folder is set, since the first one was made without it.
    ramec = std::make_unique<TFrameProduktCiziUdaje>();
    Nastav(toner, pekarna);
    EXPECT_FALSE(ramec->KLblTiskStitku()->isVisibleTo(ramec.get()));
    Nastav(papir, pekarna);
    ASSERT_TRUE(ramec->KLblTiskStitku()->isVisibleTo(ramec.get()));

    // The answer 2 is the number of labels, which gives the two numbered lines in the file.
    interaction->AnswerInput(true, QStringLiteral("2"));
    QStringList polozky;
    // Collects the label kinds offered in the choice dialog; other dialogs are ignored.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* volba = dynamic_cast<TRadioButtonForm*>(&okno))
            for (QRadioButton* b : volba->RadioGroup()->findChildren<QRadioButton*>())
                polozky << b->text();
    };
    runner->Odpovez(mrOk);
    ramec->KLblTiskStitkuClick();
    // The handler refers to a local list, so it is removed before that list goes out of scope.
    runner->OnZobrazeno = nullptr;
    qunsetenv("COMPUTERNAME");
    // A single kind is offered, the small label recorded in the bakery's row of the paper.
    EXPECT_EQ(polozky, QStringList{QStringLiteral("Malý štítek 38 x 25 mm")});
    // The kind's code takes the place of %s in the file name set above.
    QFile soubor(dir.filePath(QStringLiteral("stitky_MALY.csv")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // UTF-8 with its byte order mark, lines ended by CR LF.
    EXPECT_EQ(soubor.readAll(), QByteArray("\xef\xbb\xbfPORADI;KOD;NAZEV;EAN;MJ;CENA;KOD_KONTAKTU;KONTAKT\r\n"
                                           "1;PAP-A4;Kancel\xc3\xa1\xc5\x99sk\xc3\xbd pap\xc3\xadr A4, 500 list\xc5\xaf;;bal;129;"
                                           "USP-PAPIR;Pek\xc3\xa1rna U Splavu s.r.o.\r\n"
                                           "2;PAP-A4;Kancel\xc3\xa1\xc5\x99sk\xc3\xbd pap\xc3\xadr A4, 500 list\xc5\xaf;;bal;129;"
                                           "USP-PAPIR;Pek\xc3\xa1rna U Splavu s.r.o.\r\n"));
}
