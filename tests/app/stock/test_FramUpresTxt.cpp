// The texts of the catalogue assigned to an object and its free text over
// the demonstration branch: assigning, removing and renumbering, moves
// within a group only, the client language, the free text, and the
// server's refusal of who may not change the object.
#include "app/documents/FmeViewDokl.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/shell/monitoring/FrameCiselnikTextu.h"
#include "app/shell/monitoring/KCiselnikTextu.h"
#include "app/stock/FramUpresTxt.h"
#include "app/stock/RegistrujSklad.h"
#include "app/stock/model/KUpresTxt.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/TKForm.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Posud compares a row with its neighbour and names the outcome; a swap needs the same group and
// two different orders. Two orders of 0 give NemajiPoradi rather than ShodnePoradi, although they
// are equal too, so zero has to be told apart from an ordinary tie.
TEST(KUpresTxt, AMoveIsASwapOnlyWithinAGroupAndBetweenDefinedOrders)
{
    const TKUpresText a{QStringLiteral("TXT"), QStringLiteral("A"), {}, {}, 1};
    struct Pripad {
        TKUpresText Soused;
        bool Existuje;
        TPosunTextu Posun;
    };
    const Pripad pripady[] = {
        {{QStringLiteral("TXT"), QStringLiteral("B"), {}, {}, 2}, true, TPosunTextu::Prohodit},
        {{QStringLiteral("TXD"), QStringLiteral("B"), {}, {}, 2}, true, TPosunTextu::JinaSkupina},
        {{QStringLiteral("TXT"), QStringLiteral("B"), {}, {}, 1}, true, TPosunTextu::ShodnePoradi},
        {{}, false, TPosunTextu::NaOkraji},
    };
    // A null neighbour means there is no row in that direction, which gives NaOkraji.
    for (const Pripad& p : pripady)
        EXPECT_EQ(TKUpresTxt::Posud(a, p.Existuje ? &p.Soused : nullptr), p.Posun) << p.Soused.Skupina.toStdString();
    const TKUpresText nula{QStringLiteral("TXT"), QStringLiteral("C"), {}, {}, 0};
    const TKUpresText nula2{QStringLiteral("TXT"), QStringLiteral("D"), {}, {}, 0};
    EXPECT_EQ(TKUpresTxt::Posud(nula, &nula2), TPosunTextu::NemajiPoradi);
    EXPECT_EQ(TKUpresTxt::ZpravaPosunu(TPosunTextu::NemajiPoradi),
              QStringLiteral("Řádky nelze zaměnit, nemají nadefinováno pořadí."));
    // The group list is split at semicolons, trimmed and put in upper case, and empty parts are
    // dropped: "txt; TXD;;TXP " gives three groups.
    EXPECT_EQ(TKUpresTxt::Skupiny(QStringLiteral("txt; TXD;;TXP ")), (QStringList{"TXT", "TXD", "TXP"}));
    // Values are bound: a group holding a quote changes no statement.
    const TKDotaz vyradit = TKUpresTxt::PrikazVyradit(QStringLiteral("5"), {QStringLiteral("T'X"), QStringLiteral("K")});
    EXPECT_EQ(vyradit.Sql, QStringLiteral("DELETE FROM TOBMSG WHERE ID_OBJCT_OBMSG = :<IdObjektu and "
                                          "SUBSYS_EXCPT_OBMSG = :<Skupina and EXCODE_EXCPT_OBMSG = :<Kod"));
}

// Gives each test a new document with no texts assigned and a frame that points at it. The frame
// is declared after the object and is also reset first, so the pointer passed to SetAktObj stays
// valid for the frame's whole life.
class FramUpresTxtTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        id = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka s texty"));
        objekt.Stabilizuj(id);
        ramec = std::make_unique<TFrameUpresTxt>();
        // Groups are set before Otevri, the options after it, and the object last, so that its
        // texts load into a frame already set up. The tests that build a second frame keep this
        // order.
        ramec->SetSezSkup(QStringLiteral("TXT;TXD;TXP"));
        ramec->Otevri();
        ramec->SetUkazVolnyText(true);
        ramec->SetPrirazPovol(true);
        ramec->SetAktObj(&objekt);
    }
    void TearDown() override
    {
        ramec.reset();
        ProhlizeceTest::TearDown();
    }

    // The catalogue row of a code selected and assigned.
    void Prirad(const QString& kod)
    {
        const auto& katalog = ramec->Katalog();
        for (int i = 0; i < int(katalog.size()); ++i)
            if (katalog[size_t(i)].Kod == kod) {
                ramec->GridKatalog()->selectRow(i);
                ramec->ActPriraditTextExecute();
                return;
            }
        ADD_FAILURE() << "no catalogue text " << kod.toStdString();
    }

    // "group code order" of the assigned texts as the server has them.
    QString NaServeru() const
    {
        return Hodnota("SELECT coalesce(string_agg(SUBSYS_EXCPT_OBMSG || ' ' || EXCODE_EXCPT_OBMSG || ' ' || "
                       "PORADI_OBMSG, ',' ORDER BY SUBSYS_EXCPT_OBMSG, PORADI_OBMSG), '') FROM TOBMSG "
                       "WHERE ID_OBJCT_OBMSG = $1",
                       {id.toLongLong()});
    }

    // Gives the row of a code in the assigned list, or -1. Moves and removals shift rows, so tests
    // ask again before each selection and keep no row number across a change.
    int Radek(const QString& kod) const
    {
        const auto& p = ramec->Prirazene();
        for (int i = 0; i < int(p.size()); ++i)
            if (p[size_t(i)].Kod == kod)
                return i;
        return -1;
    }

    QString id;
    TKDatObjekt objekt;
    std::unique_ptr<TFrameUpresTxt> ramec;
};

// Each new text here gets the next order, 1 to 3. Removing the middle one closes the gap on the
// server as well: ZAPIS_OR goes from 3 to 2.
TEST_F(FramUpresTxtTest, AssignRemoveAndRenumberInTheShownOrder)
{
    Prirad(QStringLiteral("DEKUJEME"));
    Prirad(QStringLiteral("NEJSME_PLATCI"));
    Prirad(QStringLiteral("ZAPIS_OR"));
    EXPECT_EQ(NaServeru(), QStringLiteral("TXT DEKUJEME 1,TXT NEJSME_PLATCI 2,TXT ZAPIS_OR 3"));
    // An assigned text leaves the catalogue's list.
    for (const TKUpresText& t : ramec->Katalog())
        EXPECT_NE(t.Kod, QStringLiteral("DEKUJEME"));
    ramec->GridPrirazene()->selectRow(Radek(QStringLiteral("NEJSME_PLATCI")));
    ramec->ActVyraditTextExecute();
    EXPECT_EQ(NaServeru(), QStringLiteral("TXT DEKUJEME 1,TXT ZAPIS_OR 2"));
    // The size is asserted because the next line indexes the list; with an empty list it would
    // read out of bounds.
    ASSERT_EQ(ramec->Prirazene().size(), 2u);
    EXPECT_EQ(ramec->Prirazene()[0].Text, QStringLiteral("Děkujeme za Vaši objednávku."));
}

// Orders run on across groups: the TXD text has 1 and the two TXT texts have 2 and 3. The row
// above the first TXT row is therefore a real neighbour with a different order, and only its group
// forbids the swap.
TEST_F(FramUpresTxtTest, MovesStayWithinAGroupAndNeedDifferentOrders)
{
    Prirad(QStringLiteral("DODANI_SKLAD"));
    Prirad(QStringLiteral("DEKUJEME"));
    Prirad(QStringLiteral("NEJSME_PLATCI"));
    ASSERT_EQ(NaServeru(), QStringLiteral("TXD DODANI_SKLAD 1,TXT DEKUJEME 2,TXT NEJSME_PLATCI 3"));
    // Down within TXT swaps the two.
    ramec->GridPrirazene()->selectRow(Radek(QStringLiteral("DEKUJEME")));
    // Messages pile up until cleared, and the check after the refused move compares the whole
    // list, so it has to start empty.
    VymazZpravy();
    ramec->PosunRadek(false);
    EXPECT_EQ(NaServeru(), QStringLiteral("TXD DODANI_SKLAD 1,TXT NEJSME_PLATCI 2,TXT DEKUJEME 3"));
    EXPECT_EQ(ramec->GridPrirazene()->currentRow(), Radek(QStringLiteral("DEKUJEME"))) << "the list follows the row";
    // Up from the first TXT row would cross into TXD: refused.
    ramec->GridPrirazene()->selectRow(Radek(QStringLiteral("NEJSME_PLATCI")));
    // After the swap NEJSME_PLATCI is in row 1, just below the TXD row, so moving up meets the
    // other group.
    ramec->PosunRadek(true);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Řádek nelze dále posunout, řádky lze\r\nposouvat pouze v rámci "
                                                   "jedné skupiny.")});
    // The first row up: a beep, nothing changes.
    ramec->GridPrirazene()->selectRow(0);
    VymazZpravy();
    ramec->PosunRadek(true);
    EXPECT_TRUE(Zpravy().isEmpty());
    EXPECT_EQ(NaServeru(), QStringLiteral("TXD DODANI_SKLAD 1,TXT NEJSME_PLATCI 2,TXT DEKUJEME 3"));
    // Two rows without an order are not swapped.
    Pg(QStringLiteral("UPDATE TOBMSG SET PORADI_OBMSG = 0 WHERE ID_OBJCT_OBMSG = %1 AND SUBSYS_EXCPT_OBMSG = 'TXT'")
           .arg(id));
    // Setting the same object again reloads its texts; without this the frame would still hold the
    // orders from before the direct update.
    ramec->SetAktObj(&objekt);
    ramec->GridPrirazene()->selectRow(Radek(QStringLiteral("DEKUJEME")));
    const int radek = Radek(QStringLiteral("DEKUJEME"));
    // With both orders at 0 the two TXT rows may come in either sequence, in rows 1 and 2. The
    // direction is chosen to point at the other TXT row: up from row 2, otherwise down. A fixed
    // direction could hit the TXD row or the edge and give another outcome.
    ramec->PosunRadek(radek == 2);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Řádky nelze zaměnit, nemají nadefinováno pořadí.")});
}

// An object with a class but no id has nothing that texts could be tied to, so the frame hides the
// grid, shows its two notices and disables both buttons.
TEST_F(FramUpresTxtTest, WithoutAnIdNothingIsAssignedAndTheFreeTextWaits)
{
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    ramec->SetAktObj(&novy);
    // The frame is never shown in this test, so isVisible would be false for every child;
    // isVisibleTo asks whether the child would appear together with the frame.
    EXPECT_FALSE(ramec->GridPrirazene()->isVisibleTo(ramec.get()));
    EXPECT_TRUE(ramec->LblBezId()->isVisibleTo(ramec.get()));
    EXPECT_TRUE(ramec->LblVolnyBezId()->isVisibleTo(ramec.get()));
    EXPECT_FALSE(ramec->BtnPriradit()->isEnabled());
    EXPECT_FALSE(ramec->BtnVyradit()->isEnabled());
    ramec->ZacniEditaciTextu();
    EXPECT_TRUE(ramec->RiEdVolnyText()->isReadOnly()) << "the free text is edited only once the object has an id";
    // The class code is the same as that of the fixture's object, yet without an id the caption
    // stops before the word "dokladu".
    EXPECT_EQ(ramec->LblVolnyText()->text(), QStringLiteral("Volný text pro tisk "));
}

TEST_F(FramUpresTxtTest, TheFreeTextRoundTripsAndTheCaptionNamesTheHost)
{
    EXPECT_EQ(ramec->LblVolnyText()->text(), QStringLiteral("Volný text pro tisk dokladu"));
    EXPECT_FALSE(ramec->ChBoxNahradit()->isVisibleTo(ramec.get())) << "no host callbacks, no replace box";
    ramec->ZacniEditaciTextu();
    ASSERT_FALSE(ramec->RiEdVolnyText()->isReadOnly());
    ramec->RiEdVolnyText()->setPlainText(QStringLiteral("Dodáme do 14 dnů, převzetí na rampě č. 3."));
    ramec->UlozText();
    EXPECT_TRUE(ramec->RiEdVolnyText()->isReadOnly());

    // A second frame has to load the text from the database, so a match proves that it was stored
    // and not merely left in the first editor.
    TFrameUpresTxt znovu;
    znovu.SetSezSkup(QStringLiteral("TXT"));
    znovu.Otevri();
    znovu.SetUkazVolnyText(true);
    znovu.SetAktObj(&objekt);
    EXPECT_EQ(znovu.RiEdVolnyText()->toPlainText(), QStringLiteral("Dodáme do 14 dnů, převzetí na rampě č. 3."));

    // A cancelled edit goes back to the stored text.
    ramec->ZacniEditaciTextu();
    ramec->RiEdVolnyText()->setPlainText(QStringLiteral("Neuloženo"));
    // Cancelling brings back the last saved text, not an empty editor, since a save came before
    // it.
    ramec->ZrusEditaciTextu();
    EXPECT_EQ(ramec->RiEdVolnyText()->toPlainText(), QStringLiteral("Dodáme do 14 dnů, převzetí na rampě č. 3."));
}

// Adds an English text under a key that already has a Czech one, then reloads. The catalogue and
// the assigned list must both stay with CSY, although the code alone now matches two texts.
TEST_F(FramUpresTxtTest, TextsOfAnotherLanguageNeverShow)
{
    Pg(QStringLiteral("INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX) "
                      "VALUES ('TXT', 'DEKUJEME', 'ENG', 'Thank you for your order.')"));
    ramec->SetAktObj(&objekt);
    for (const TKUpresText& t : ramec->Katalog())
        EXPECT_EQ(t.Jazyk, QStringLiteral("CSY")) << t.Text.toStdString();
    Prirad(QStringLiteral("DEKUJEME"));
    ASSERT_EQ(ramec->Prirazene().size(), 1u);
    EXPECT_EQ(ramec->Prirazene()[0].Jazyk, QStringLiteral("CSY"));

}

// The owner assigns one text, then another user tries to add and to remove. The two refusals
// differ: the insert throws, while the delete passes without an error and removes nothing.
TEST_F(FramUpresTxtTest, OnlyWhoMayChangeTheObjectAssignsTexts)
{
    Prirad(QStringLiteral("DEKUJEME"));
    ASSERT_EQ(NaServeru(), QStringLiteral("TXT DEKUJEME 1"));
    const QString heslo = QStringLiteral("Texty-Cizi-Objednavky-1");
    Prihlas(Demo->CreateUser(QStringLiteral("texty_ctenar"), heslo), heslo);
    const TKUpresText text{QStringLiteral("TXT"), QStringLiteral("ZAPIS_OR")};
    // Goes straight to the model with the new user's session, so it is the server that refuses and
    // not a disabled button.
    EXPECT_ANY_THROW(TKUpresTxt::Prirad(Session(), id, text));
    EXPECT_NO_THROW(TKUpresTxt::Vyrad(Session(), id, {QStringLiteral("TXT"), QStringLiteral("DEKUJEME")}, {}));
    // This is the real check of the delete above, as its lack of an exception says nothing about
    // the row.
    EXPECT_EQ(NaServeru(), QStringLiteral("TXT DEKUJEME 1")) << "the server kept the owner's texts";
}

// Here the free text has no edit of its own: it opens, cancels and saves together with the
// document. The test cancels once and then saves once, counting the stored rows after each.
TEST_F(FramUpresTxtTest, TheDocumentViewersTextsPageKeepsTheFreeTextWithTheDocumentsEdit)
{
    RegistrujDoklady();
    RegistrujSklad();
    const QString faktura = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura s volným textem"));
    // The pairing part the invoice's viewer saves with it.
    Pg(QStringLiteral("INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, FORMA_UHR_PARDO) VALUES (%1, '149', 'UC') "
                      "ON CONFLICT (ID_PARDO) DO NOTHING")
           .arg(faktura));
    GlobAkce().OtevriProhlizecId(faktura, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewDokl*>(Prohlizec(faktura));
    // The cast gives null when no such viewer opened, and the && then skips the wait. The wait is
    // needed because opening may return before the viewer is initialised.
    ASSERT_TRUE(prohlizec && test::WaitUntil([&] { return prohlizec->Inicializovan(); }))
        << Zpravy().join(u'\n').toStdString();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDoplnTexty());
    auto* texty = prohlizec->TabShDoplnTexty()->findChild<TFrameUpresTxt*>();
    ASSERT_TRUE(texty);
    EXPECT_TRUE(texty->UkazVolnyText());
    TKRichEdit* volny = texty->RiEdVolnyText();
    EXPECT_TRUE(volny->isReadOnly()) << "the free text waits for the document's edit";

    // Counts the stored free texts of the invoice: 0 after the cancelled edit, 1 after the saved
    // one. It queries anew at each call.
    const auto ulozeny = [&] {
        return Hodnota("SELECT count(*) FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1 AND KOD_CLOBY = 'EXTD'",
                       {faktura.toLongLong()});
    };
    prohlizec->KActQueEditObjektExecute();
    ASSERT_FALSE(volny->isReadOnly()) << Zpravy().join(u'\n').toStdString();
    volny->setPlainText(QStringLiteral("Zboží zůstává do úplného zaplacení majetkem prodávajícího."));
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_TRUE(volny->isReadOnly());
    EXPECT_TRUE(volny->toPlainText().isEmpty()) << "a cancelled edit keeps no free text";
    EXPECT_EQ(ulozeny(), QStringLiteral("0"));

    prohlizec->KActQueEditObjektExecute();
    volny->setPlainText(QStringLiteral("Zboží zůstává do úplného zaplacení majetkem prodávajícího."));
    prohlizec->Akce().ActSaveObjekt->trigger();
    // A document back in browse state shows that the save went through; if not, the messages it
    // raised are printed with the failure.
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(volny->isReadOnly());
    EXPECT_EQ(ulozeny(), QStringLiteral("1"));
    TFrameUpresTxt znovu;
    znovu.SetSezSkup(QStringLiteral("TXT"));
    znovu.Otevri();
    znovu.SetUkazVolnyText(true);
    znovu.SetAktObj(prohlizec->GetAktObj());
    EXPECT_EQ(znovu.RiEdVolnyText()->toPlainText(), QStringLiteral("Zboží zůstává do úplného zaplacení majetkem prodávajícího."));
    // Closes the viewer only after the last use of the object taken from it.
    ZavriProhlizece();
}

// ChybaTextu returns an empty string when the text may be stored, otherwise the message to show.
// It gets the kept groups and the other texts as arguments, so no database is needed.
TEST(KCiselnikTextu, ATextIsStoredOnlyWithItsWholeKeyInAKeptGroupAndOnce)
{
    const std::vector<TKTextZpravy> ostatni = {{QStringLiteral("TXT"), QStringLiteral("DEKUJEME"), QStringLiteral("CSY"), {}}};
    struct Pripad {
        TKTextZpravy Text;
        QString Chyba;
    };
    // A code of one blank counts as missing. Keys are compared without regard to case, so
    // txt/DEKUJEME/csy clashes with the stored TXT/DEKUJEME/CSY, and the message repeats the key
    // as it was typed.
    const Pripad pripady[] = {
        {{QStringLiteral("TXD"), QStringLiteral("NOVY"), QStringLiteral("CSY"), QStringLiteral("Nový")}, {}},
        {{QStringLiteral("TXT"), QStringLiteral(" "), QStringLiteral("CSY"), {}},
         QStringLiteral("Text musí mít vyplněnu skupinu, kód i jazyk.")},
        {{QStringLiteral("ERR"), QStringLiteral("NOVY"), QStringLiteral("CSY"), {}},
         QStringLiteral("Skupina textu musí být jedna z: TXT, TXD, TXP.")},
        {{QStringLiteral("txt"), QStringLiteral("DEKUJEME"), QStringLiteral("csy"), {}},
         QStringLiteral("Text txt/DEKUJEME/csy už v číselníku je.")},
        // Another language of the same entry is a text of its own.
        {{QStringLiteral("TXT"), QStringLiteral("DEKUJEME"), QStringLiteral("ENU"), {}}, {}},
    };
    const QStringList skupiny = {QStringLiteral("TXT"), QStringLiteral("TXD"), QStringLiteral("TXP")};
    for (const Pripad& p : pripady)
        EXPECT_EQ(ChybaTextu(p.Text, skupiny, ostatni), p.Chyba) << p.Text.Subsystem.toStdString();
    EXPECT_EQ(ChybaTextu({QStringLiteral("ERR"), QStringLiteral("X"), QStringLiteral("CSY"), {}}, {}, ostatni), QString())
        << "no kept groups: any group";
}

// First an entitled user leaves three kinds of change unsaved and answers Yes when the dialog
// closes; then a user without the right meets a read-only list and a server that refuses direct
// calls.
TEST_F(FramUpresTxtTest, TheCatalogueEditedFromTheFrameAsksBeforeItClosesWithEditsWaiting)
{
    // Gives the stored texts of a TXT code as "language:text", or an empty string when there are
    // none.
    const auto naServeru = [](const char* kod) {
        return Hodnota("SELECT coalesce(string_agg(LANG_LANGS_MSGTX || ':' || TEXT_MSGTX, ','), '') FROM TMSGTX "
                       "WHERE SUBSYS_EXCPT_MSGTX = 'TXT' AND EXCODE_EXCPT_MSGTX = $1",
                       {QString::fromLatin1(kod)});
    };
    // Seeds one text to remove and one to change. No language is given, and the later check reads
    // ZMENIT back as CSY.
    Pg(QStringLiteral("INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) VALUES ('TXT', 'ODEBRAT'), ('TXT', 'ZMENIT'); "
                      "INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, TEXT_MSGTX) "
                      "VALUES ('TXT', 'ODEBRAT', 'Zastaralý text'), ('TXT', 'ZMENIT', 'Děkujeme.')"));
    // In the window of "Úprava číselníku": a new text, a changed one and a
    // removed one, left unsaved; the close asks and Yes stores them.
    runner->OnZobrazeno = [](QDialog& okno) {
        auto* c = okno.findChild<TFrameCiselnikTextu*>();
        ASSERT_TRUE(c && c->LzeMenit() && c->BtnNovy()->isVisibleTo(c));
        QTableWidget* g = c->Seznam();
        // Column 1 holds the code and column 3 the text. The loop only marks the row to remove;
        // removing it inside the loop would shift the rows still to be visited.
        for (int r = 0; r < g->rowCount(); ++r) {
            if (g->item(r, 1)->text() == QLatin1String("ZMENIT"))
                g->item(r, 3)->setText(QStringLiteral("Děkujeme za objednávku a těšíme se na další."));
            if (g->item(r, 1)->text() == QLatin1String("ODEBRAT"))
                g->setCurrentCell(r, 0);
        }
        c->OdeberText();
        c->NovyText();
        // The new row is the last one. The count is taken after both the removal and the
        // insertion, so it fits the current grid.
        const int r = g->rowCount() - 1;
        g->item(r, 1)->setText(QStringLiteral("DODANI"));
        g->item(r, 3)->setText(QStringLiteral("Dodání do pěti pracovních dnů."));
        // The save button is ready but is not pressed, which leaves the edits waiting for the
        // close.
        EXPECT_TRUE(c->BtnUlozit()->isEnabled());
    };
    // The answers are queued before the click: OK for the dialog itself and Yes for the warning
    // about unsaved changes.
    runner->Odpovez(mrOk);
    dialog->OdpovedetVarovanim = true;
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    ramec->BtnNovyTxtClick();
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("neuložené změny"))) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(naServeru("DODANI"), QStringLiteral("CSY:Dodání do pěti pracovních dnů."));
    EXPECT_EQ(naServeru("ZMENIT"), QStringLiteral("CSY:Děkujeme za objednávku a těšíme se na další."));
    // The query yields an empty string here, and Qt treats that as equal to a null QString.
    EXPECT_EQ(naServeru("ODEBRAT"), QString());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TEXCPT WHERE SUBSYS_EXCPT = 'TXT' AND EXCODE_EXCPT = 'ODEBRAT'"),
              QStringLiteral("0"))
        << "the entry went with its last text";
    bool nabizi = false;
    for (const TKUpresText& t : ramec->Katalog())
        nabizi = nabizi || t.Kod == QLatin1String("DODANI");
    EXPECT_TRUE(nabizi) << "the frame offers the new text once the catalogue closed";

    // Without the right the catalogue only shows, and the server keeps it so.
    const QString heslo = QStringLiteral("Texty-Katalog-Ctenar-1");
    Prihlas(Demo->CreateUser(QStringLiteral("katalog_ctenar"), heslo), heslo);
    TKForm okno;
    // The form is the parent and deletes this frame, so there is no delete here.
    auto* c = new TFrameCiselnikTextu(&okno);
    c->NastavFiltr({QStringLiteral("TXT")});
    c->Pripojit();
    EXPECT_FALSE(c->LzeMenit());
    EXPECT_FALSE(c->BtnNovy()->isVisibleTo(c));
    EXPECT_TRUE(c->MuzeZavrit());
    // Calls the save directly, past the hidden buttons, once with a changed text and once with a
    // new one. Both must throw, and the reads below confirm that neither left a trace.
    TKZmenyTextu zmena;
    zmena.Zmenene.push_back({QStringLiteral("TXT"), QStringLiteral("DODANI"), QStringLiteral("CSY"), QStringLiteral("Cizí")});
    EXPECT_ANY_THROW(UlozZmenyTextu(Session(), zmena));
    TKZmenyTextu novy;
    novy.Nove.push_back({QStringLiteral("TXT"), QStringLiteral("CIZI"), QStringLiteral("CSY"), QStringLiteral("Cizí")});
    EXPECT_ANY_THROW(UlozZmenyTextu(Session(), novy));
    EXPECT_EQ(naServeru("DODANI"), QStringLiteral("CSY:Dodání do pěti pracovních dnů."));
    EXPECT_EQ(naServeru("CIZI"), QString());
    // Disconnects while the form that owns the frame still exists.
    c->Odpojit();
}

} // namespace
