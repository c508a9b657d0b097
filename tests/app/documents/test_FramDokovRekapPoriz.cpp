/*
 * Drives four frames that show details of one delivery note row: its stock receipts and invoices,
 * the related rows of other documents, the product's components and the Intrastat record. The
 * fixture makes the row in the database before each test, and the tests add the linked rows by
 * SQL. A frame then gets the row's id through SetIdDokov, which opens its queries, so what it
 * should list has to be in the database before that call. Answers to questions are also queued
 * beforehand, and results are read from labels, datasets and the tables themselves.
 */
#include "app/documents/FramDokovRekapPoriz.h"

#include "app/documents/FramDokovIntrastat.h"
#include "app/documents/FramDokovSouvRadky.h"
#include "app/documents/FramKompVyrobku.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/support/RadekDokovFixture.h"
#include "visual/controls/KLabely.h"
#include "visual/forms/IMainWindow.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// A row of a received delivery note with rows of stock receipts and
// received invoices made from it.
class FramDokovRekapPorizTest : public RadekDokovFixture {
protected:
    // Runs before each test, so idRadku and radek belong to a fresh row and no test sees another's
    // linked documents.
    void SetUp() override
    {
        // The base set-up comes first because the lines below use its helpers.
        RadekDokovFixture::SetUp();
        const QString doklad = OtevriHlavicku(QStringLiteral("OBDODLPR"));
        idRadku = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), doklad);
        // The one-argument overload of the base class is reachable only through the using
        // declaration below; the two-argument Radek would hide it otherwise.
        radek = Radek(idRadku);
    }
    // A document of the class with a content row of the amount made from the row.
    void Radek(const char* trida, const char* castka)
    {
        // One statement makes the document and its content row, so the new document's id need not
        // be read back. The amount is pasted unquoted and has to be a plain SQL number with a
        // decimal point.
        Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, CASTKA_Z_NM_DOKOB) "
                          "SELECT CREATE_OBJCT('%1', 'Doklad'), %2, %3")
               .arg(QLatin1String(trida), idRadku, QLatin1String(castka)));
    }
    using RadekDokovFixture::Radek;

    QString idRadku;
};

TEST_F(FramDokovRekapPorizTest, TotalsAndTheSurplusOfTheLargerSide)
{
    // Stock receipts add up to 600 + 400 = 1000, the same as the single invoice of 1000.
    Radek("OBDOSKPR", "600");
    Radek("OBDOSKPR", "400");
    Radek("OBDODDNA", "1000");
    TFrameDokovRekapPoriz frame;
    int otevreno = 0;
    // The counter is hooked up before the id is set, so the very first opening is counted too.
    frame.QueSklad()->AfterOpen = [&](TDataSet*) { ++otevreno; };
    // The frame borrows the dataset; radek stays its owner and outlives the frame.
    frame.SetQueRadek(radek.get());
    frame.SetIdDokov(idRadku);
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(frame.QueSklad()->RecordCount(), 2);
    EXPECT_EQ(frame.QueFaktury()->RecordCount(), 1);
    EXPECT_EQ(frame.KLblCelkemSklad()->text(), QStringLiteral("1 000,00 Kč"));
    EXPECT_EQ(frame.KLblCelkemFaktury()->text(), QStringLiteral("1 000,00 Kč"));
    // Equal sides: no surplus.
    EXPECT_TRUE(frame.LblPrebyvaSklad()->isHidden());
    EXPECT_TRUE(frame.LblPrebyvaFaktury()->isHidden());
    EXPECT_EQ(frame.KLblNazevRadku()->text(), QStringLiteral("Šroub"));

    // The same row again: the lists stay, the totals are computed anew.
    Radek("OBDOSKPR", "250");
    // Receipts are now 600 + 400 + 250 = 1250 against invoices of 1000, a surplus of 250 on the
    // stock side. The counter still at 1 shows that the new total did not come from reopening the
    // list.
    frame.SetIdDokov(idRadku);
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(frame.KLblCelkemSklad()->text(), QStringLiteral("1 250,00 Kč"));
    EXPECT_FALSE(frame.LblPrebyvaSklad()->isHidden());
    EXPECT_EQ(frame.KLblPrebyvaSklad()->text(), QStringLiteral("250,00 Kč"));
    EXPECT_TRUE(frame.LblPrebyvaFaktury()->isHidden());

    Radek("OBDODDNA", "400");
    // VypisZahlavi alone recomputes the totals. Invoices reach 1000 + 400 = 1400 against receipts
    // of 1250, so the surplus of 150 changes sides and the stock label has to be hidden again.
    frame.VypisZahlavi();
    EXPECT_TRUE(frame.LblPrebyvaSklad()->isHidden());
    EXPECT_EQ(frame.KLblPrebyvaFaktury()->text(), QStringLiteral("150,00 Kč"));
}

TEST_F(FramDokovRekapPorizTest, RelatedRowsOfOtherDocumentsAndTheNavigationButtons)
{
    Radek("OBDOSKPR", "600");
    Radek("OBDODDNA", "700");
    TFrameDokovSouvRadky frame;
    int otevreno = 0;
    frame.QueSouvRadky()->AfterOpen = [&](TDataSet*) { ++otevreno; };
    frame.SetIdDokov(idRadku);
    frame.SetIdDokov(idRadku);
    // Setting the same id twice opens the query once.
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(frame.QueSouvRadky()->RecordCount(), 2);
    // The name is handed in by the caller and shown as given, even though the row itself is called
    // differently.
    frame.SetNazevRadku(QStringLiteral("Šroub M6"));
    EXPECT_EQ(frame.KLblNazevRadku()->text(), QStringLiteral("Šroub M6"));

    // Without callbacks the buttons do nothing; with them each asks its way.
    frame.BtnDalsi()->click();
    // Both handlers write here by reference, so the list shows the order of the clicks as well as
    // their number.
    QStringList kroky;
    frame.OnGoPrevRec = [&](TRowSideFrame*) { kroky << QStringLiteral("<"); };
    frame.OnGoNextRec = [&](TRowSideFrame*) { kroky << QStringLiteral(">"); };
    frame.BtnPredchozi()->click();
    frame.BtnDalsi()->click();
    EXPECT_EQ(kroky, (QStringList{"<", ">"}));
}

TEST_F(FramDokovRekapPorizTest, ComponentTreeOpensTheProductOfAComponentOnly)
{
    // Two components under the row: one of the product, one without any.
    const QString sProduktem = Hodnota(
        QStringLiteral("INSERT INTO TDOKOV (ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV) VALUES "
                       "(%1, %2, 'Matice', 1) RETURNING ID_DOKOV")
            .arg(idRadku, produkt));
    // ID_PRODU_DOKOV is left out and stays null, which makes this the component with nothing to
    // open.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_MASTER_DOKOV, NAZEV_DOKOV, PORADI_DOKOV) VALUES (%1, 'Montáž', 2)")
           .arg(idRadku));
    TFrameKompVyrobku frame;
    frame.SetIdDokov(idRadku);
    TKDBTreeView* strom = frame.KDBTreeKomponenty();
    ASSERT_TRUE(strom->Active());
    QStringList nadpisy;
    TKTreeNode* bezProduktu = nullptr;
    TKTreeNode* sProduktemUzel = nullptr;
    for (TKWTreeNode* n : strom->Items()) {
        nadpisy << n->Text();
        // A node's IdObjektu is the id of the component row, not of its product. Whatever does not
        // match falls to bezProduktu, which is unambiguous only with the two nodes checked below.
        auto* uzel = static_cast<TKTreeNode*>(n);
        (uzel->IdObjektu() == sProduktem ? sProduktemUzel : bezProduktu) = uzel;
    }
    EXPECT_EQ(nadpisy, (QStringList{"Matice", "Montáž"})) << okno.VseDohromady().toStdString();
    // Calls can be inspected only when the main window is the recording TKNullMainWindow, so the
    // test stops here if it is another one.
    auto* hlavni = dynamic_cast<TKNullMainWindow*>(&DejHlavniOkno());
    ASSERT_NE(hlavni, nullptr);
    // Drops what was recorded while the tree was being filled, leaving just the calls made by
    // OtevriProdukt.
    hlavni->VymazVolani();
    frame.OtevriProdukt(bezProduktu);
    EXPECT_EQ(hlavni->Volani(), QStringList());
    frame.OtevriProdukt(sProduktemUzel);
    // The window is asked for the product's id, although the node carries the id of the component
    // row.
    EXPECT_EQ(hlavni->Volani(), QStringList{QStringLiteral("ProhlObjct ") + produkt});
}

TEST_F(FramDokovRekapPorizTest, IntrastatRecordIsOfferedOnF2AndEditedInPlace)
{
    const QString otazka = QStringLiteral("Tento řádek zatím neobsahuj data pro Intrastat.\r\n"
                                          "Mají se není vytvořit a naplnit výchozími hodnotami?");
    TFrameDokovIntrastat frame;
    frame.SetQueRadek(radek.get());
    frame.SetIdDokov(idRadku);
    EXPECT_TRUE(frame.BtnResetDat()->isEnabled());
    EXPECT_TRUE(frame.QueIntrastatData()->IsEmpty());

    // No: nothing is made and the frame is not editing.
    zpravy->Odpovedi = {mrNo};
    frame.ActEditExecute();
    EXPECT_EQ(zpravy->Texty(), QStringList{otazka});
    EXPECT_EQ(frame.QueIntrastatData()->State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(frame.QueIntrastatData()->IsEmpty());
    // The Intrastat record shares its key with the document row. The table is asked as well
    // because an empty dataset alone would not prove that nothing was stored.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOR WHERE ID_DOKOR = $1", {idRadku}), QStringLiteral("0"));

    // Yes: the server's defaults, then editing.
    zpravy->Zpravy.clear();
    zpravy->Odpovedi = {mrYes};
    frame.ActEditExecute();
    EXPECT_EQ(frame.QueIntrastatData()->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(frame.ActSave()->isEnabled());
    EXPECT_FALSE(frame.ActEdit()->isEnabled());
    EXPECT_EQ(frame.LblStavModifikace()->text(), QStringLiteral("Výchozí hodnoty"));
    // The test never sets this field, so the value can come only from the defaults.
    EXPECT_EQ(frame.QueIntrastatData()->FieldByName(QStringLiteral("SMER_DOKOR"))->AsString(), QStringLiteral("P"));

    // A tariff code with a quote is a value: its name and unit are found.
    Pg(QStringLiteral("INSERT INTO TCELSA (KOD_CELSA, NAZEV_CELSA, MER_JED_CELSA) VALUES "
                      "($$84'71$$, 'Počítače', 'KS')"));
    // Pasted into SQL text as it stands, this apostrophe would end the literal early and the
    // lookup would fail. The insert above avoids that by dollar quoting.
    frame.QueIntrastatData()->FieldByName(QStringLiteral("KOD_CS_DOKOR"))->SetAsString(QStringLiteral("84'71"));
    frame.ActSaveExecute();
    EXPECT_EQ(frame.QueIntrastatData()->State(), TDataSetState::dsBrowse) << okno.VseDohromady().toStdString();
    EXPECT_EQ(frame.LblNazevKodCS()->text(), QStringLiteral("Počítače"));
    // The tariff row stores the unit code KS, while the label shows the unit's name.
    EXPECT_EQ(frame.LblMjKodCS()->text(), QStringLiteral("kusy"));
    // The dataset is read again first, then RefreshAkce writes the label from the fresh record; in
    // the opposite order the label would show the earlier state.
    frame.QueIntrastatData()->Refresh();
    frame.RefreshAkce();
    EXPECT_EQ(frame.LblStavModifikace()->text(), QStringLiteral("Změněno uživatelem"));

    // "Reset dat" fills the defaults again.
    frame.ResetDat();
    EXPECT_EQ(frame.LblStavModifikace()->text(), QStringLiteral("Výchozí hodnoty"));
    // Nothing may have been written to the output window in the whole test, not even by steps
    // whose own checks passed.
    EXPECT_EQ(okno.VseDohromady(), QString());
}

} // namespace
