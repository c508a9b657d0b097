// The dashboard's chart of accounts, accounting journal and SQL overviews
// for the administrator: the filter controls and their condition, the
// type-ahead following the column, the list reopened after the module's
// filters closed it; the overview documents of authors who may publish
// them, run read-only (a write is refused), renamed tabs; and objects and
// folders picked in the search window.
#include "app/accounting/FramUcetniDenik.h"
#include "app/calendar/FmeFolderViewDnes.h"
#include "app/calendar/FramDnesPrehledy.h"
#include "app/calendar/FramDnesSqlDocs.h"
#include "app/calendar/FramDnesUcty.h"
#include "app/calendar/FramSqlDokument.h"
#include "app/calendar/model/DotazyDnesUcty.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/data/TField.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// No fixture and no database: the condition is built from the controls' values alone and compared
// as text.
TEST(FramDnesUctyPravidla, TheFilterConditionAndTheTypeAheadColumn)
{
    // One case: the state of the corrective accounts' box, the codes chosen for type, side and
    // kind, and the condition expected from them.
    struct TPripad {
        Qt::CheckState Korekcni;
        const char* Typ;
        const char* Strana;
        const char* Druh;
        const char* Podminka;
    };
    // A greyed box, "X" and "XXX" each leave their part out, and AND stands only between the parts
    // that remain, so with nothing chosen the text is empty. The parts keep a fixed order:
    // corrective, type, side, kind. In the last case the quote inside the code is doubled, which
    // keeps it within the literal.
    const TPripad pripady[] = {
        {Qt::PartiallyChecked, "X", "X", "XXX", ""},
        {Qt::Checked, "X", "X", "XXX", "KOREKCE_UROZS"},
        {Qt::Unchecked, "V", "N", "XXX", "NOT KOREKCE_UROZS AND TYP_RV_UROZS=\"V\" AND NOT VYNOSY_UROZS"},
        {Qt::PartiallyChecked, "V", "V", "XXX", "TYP_RV_UROZS=\"V\" AND VYNOSY_UROZS"},
        {Qt::PartiallyChecked, "X", "X", "TRS", "DRUH_UROZS=\"TRS\""},
        // A code is a literal whatever it holds.
        {Qt::PartiallyChecked, "X", "X", "A\"B", "DRUH_UROZS=\"A\"\"B\""},
    };
    for (const TPripad& p : pripady) {
        TFiltrUctu filtr;
        filtr.Korekcni = p.Korekcni;
        filtr.Typ = QLatin1String(p.Typ);
        filtr.Strana = QLatin1String(p.Strana);
        filtr.Druh = QLatin1String(p.Druh);
        EXPECT_EQ(PodminkaUctu(filtr), QLatin1String(p.Podminka)) << p.Podminka;
    }
    // Only the account's number is searched in its own column. Any other column, and no column at
    // all, falls back to the name.
    EXPECT_EQ(PoleHledaniUctu(QStringLiteral("UCET_UROZA")), QStringLiteral("UCET_UROZA"));
    EXPECT_EQ(PoleHledaniUctu(QStringLiteral("ZUSTATEK_UROZA")), QStringLiteral("NAZEV_UROZA"));
    EXPECT_EQ(PoleHledaniUctu(QString()), QStringLiteral("NAZEV_UROZA"));
    // The condition has to stand outside the derived table, as its last WHERE; only the
    // statement's end is compared.
    EXPECT_TRUE(SqlUctuDnes(QStringLiteral("KOREKCE_UROZS")).endsWith(QStringLiteral(") as UCTY\r\nwhere KOREKCE_UROZS")));
}

// Picks the object the test names, as the system's finder does when
// something is chosen.
struct TVyhledavacVolby {
    // The id handed over as the choice. It is read at each search, so a test can change it between
    // two searches.
    QString IdObjektu;
    // Counts the windows created, so a test can prove that the search really went through this
    // finder.
    int Otevreno = 0;

    // Both the object id and the counter are reached through the captured this, so the object must
    // stay alive and in place for as long as the returned class can be called.
    TKTridaVyhledavace Trida()
    {
        // This finder accepts every request, whatever it asks for.
        return {QStringLiteral("TEST"), [](const TKZadostOVyhledavac&) { return true; },
                [this](QWidget* owner, TKZadostOVyhledavac& z) {
                    // The found object and the result are put into the request before the window
                    // exists. The test then only has to answer the window with mrOk, without
                    // touching its controls.
                    ++Otevreno;
                    TKDatObjekt objekt;
                    objekt.Stabilizuj(IdObjektu, QString(), false);
                    z.DejNalezene()->PridejObjekt(objekt, false);
                    z.SetVysledek(1);
                    return new TKFormBaseSearch(owner, &z);
                }};
    }
};

class FramDnesUctyTest : public ProhlizeceTest {
protected:
    // The view goes first, while what the base fixture set up for it still exists.
    void TearDown() override
    {
        pohled.reset();
        ProhlizeceTest::TearDown();
    }
    void Ukaz()
    {
        // Signing in comes before the view is created. The signed-in user then serves as the
        // folder the view displays. A failed ASSERT here leaves only this helper, not the test
        // that called it.
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        Spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
        pohled = std::make_unique<TFmFolderViewDnes>(nullptr);
        pohled->resize(1000, 600);
        pohled->show();
        TKDatObjekt uzivatel;
        ASSERT_TRUE(uzivatel.Stabilizuj(Spravce, QString(), false));
        pohled->ZobrazSlozku(&uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
    }
    void UkazList(const char* jmeno)
    {
        // The sheets are found by object name, not by position. Switching to one also makes it
        // load its data, so the tests look at a sheet only after this call.
        pohled->Zalozky()->setCurrentWidget(pohled->Zalozky()->findChild<QWidget*>(QLatin1String(jmeno)));
    }
    // The values of a column over the list's rows.
    static QStringList Sloupec(TKWQuery& dotaz, const char* pole)
    {
        // Walks all rows and leaves the cursor past the last one. An empty list gives an empty
        // result, which is why the tests check for that before they compare values.
        QStringList hodnoty;
        for (dotaz.First(); !dotaz.Eof(); dotaz.Next())
            hodnoty << dotaz.FieldByName(QLatin1String(pole))->AsString();
        return hodnoty;
    }
    QStringList Tituly(TFrameDnesSqlDocs& ramec) const
    {
        QStringList t;
        for (int i = 0; i < ramec.Zalozky()->count(); ++i)
            t << ramec.Zalozky()->tabText(i);
        return t;
    }
    QString SqlDokument(const QString& nazev, const QString& prikaz, const QString& autor)
    {
        // Creates the document and makes the given user both its author and owner; the author
        // decides whether it counts as an overview.
        const QString id = NovyObjekt(QStringLiteral("OBDMBE"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_AUTOR_OBJCT = %1, ID_OWNUSR_OBJCT = %1, PRAVA_OTH_OBJCT = 'R' "
                          "WHERE ID_OBJCT = %2")
               .arg(autor, id));
        // The statement is stored between $$ marks, so the quotes in it need no escaping; it must
        // not contain $$ itself. Both arguments are filled in by one call, so a percent sign in
        // the statement is not taken for a placeholder.
        Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = 'SQL', OBSAH_DOKUM = convert_to($$%1$$, 'UTF8') "
                          "WHERE ID_DOKUM = %2")
               .arg(prikaz, id));
        return id;
    }

    // Filled by Ukaz and empty before it.
    QString Spravce;
    // Null until Ukaz creates it.
    std::unique_ptr<TFmFolderViewDnes> pohled;
};

TEST_F(FramDnesUctyTest, TheAccountsSheetFiltersSearchesAndReopens)
{
    Ukaz();
    UkazList("TabShUcty");
    TFrameDnesUcty* ucty = pohled->Ucty();
    ASSERT_TRUE(ucty);
    // The same query is watched to the end of the sheet's checks, through every filter, closing
    // and reopening.
    TKWQuery& dotaz = *ucty->QueUcty();
    ASSERT_TRUE(dotaz.Active());
    const QStringList cisla = Sloupec(dotaz, "UCET_UROZA");
    EXPECT_TRUE(std::is_sorted(cisla.begin(), cisla.end()));
    // The unfiltered number of rows, to which the list must return after each filter is taken
    // back. It equals the accounts of the current period.
    const int vsech = cisla.size();
    EXPECT_EQ(QString::number(vsech),
              Hodnota("SELECT count(*) FROM TUROZA WHERE IDI_UCOBD_UROZA = Dej_IDI_Akt_UcObd(current_date)"));
    // With all controls at their defaults there is nothing to reset, so the button is off.
    EXPECT_FALSE(ucty->BtnVychozi()->isEnabled());
    EXPECT_EQ(ucty->ComboDruh()->Hodnota(), QStringLiteral("XXX"));

    // A profit account's type: its side shows, the kind is off.
    ucty->ComboTyp()->SetHodnota(QStringLiteral("V"));
    // isVisibleTo asks whether the control would show inside the sheet, regardless of whether the
    // sheet itself is on screen.
    EXPECT_TRUE(ucty->ComboStrana()->isVisibleTo(ucty));
    EXPECT_FALSE(ucty->ComboDruh()->isEnabled());
    EXPECT_TRUE(ucty->BtnVychozi()->isEnabled());
    // The list has already been filtered by the change of the combo; no separate refresh is
    // called.
    const QStringList typy = Sloupec(dotaz, "TYP_RV_UROZS");
    ASSERT_FALSE(typy.isEmpty());
    EXPECT_EQ(typy.count(QStringLiteral("V")), typy.size());
    // Type and side V together leave the revenues, which are the accounts starting with 6.
    ucty->ComboStrana()->SetHodnota(QStringLiteral("V"));
    const QStringList vynosy = Sloupec(dotaz, "UCET_UROZA");
    ASSERT_FALSE(vynosy.isEmpty());
    for (const QString& ucet : vynosy)
        EXPECT_TRUE(ucet.startsWith(QLatin1Char('6'))) << ucet.toStdString();
    // Back to no type: the side hides and resets, the kind is on again.
    ucty->ComboTyp()->SetHodnota(QStringLiteral("X"));
    EXPECT_FALSE(ucty->ComboStrana()->isVisibleTo(ucty));
    // Hiding the side is not enough: if it kept its V, a control nobody sees would go on narrowing
    // the list.
    EXPECT_EQ(ucty->ComboStrana()->Hodnota(), QStringLiteral("X"));
    EXPECT_TRUE(ucty->ComboDruh()->isEnabled());
    EXPECT_EQ(Sloupec(dotaz, "UCET_UROZA").size(), vsech);
    EXPECT_FALSE(ucty->BtnVychozi()->isEnabled());
    ucty->ChBoxKorekcni()->setCheckState(Qt::Checked);
    // Strictly fewer, which also proves that the box alone filters the list.
    EXPECT_LT(Sloupec(dotaz, "UCET_UROZA").size(), vsech);
    ucty->BtnVychozi()->click();
    EXPECT_EQ(ucty->ChBoxKorekcni()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Sloupec(dotaz, "UCET_UROZA").size(), vsech);

    // The account's column searches by the start, any other the name by a part.
    TKDBGrid* grid = ucty->Grid();
    // The search follows the current column, so it is enough to move the current cell within the
    // first row.
    grid->setCurrentIndex(grid->model()->index(0, grid->ColumnByFieldName(QStringLiteral("UCET_UROZA"))));
    EXPECT_EQ(grid->FieldQuickSearch(), QStringLiteral("UCET_UROZA"));
    EXPECT_EQ(grid->FieldQSMode(), TQuickSearchMode::qsmZacina);
    grid->setCurrentIndex(grid->model()->index(0, grid->ColumnByFieldName(QStringLiteral("ZUSTATEK_UROZA"))));
    EXPECT_EQ(grid->FieldQuickSearch(), QStringLiteral("NAZEV_UROZA"));
    EXPECT_EQ(grid->FieldQSMode(), TQuickSearchMode::qsmObsahuje);

    // The module's filters cleared close the list; the sheet's next
    // refresh opens it again.
    pohled->ZrusFiltry();
    // The filters are cleared by the module, not by the sheet's own button, and that closes the
    // query instead of reloading it.
    EXPECT_FALSE(dotaz.Active());
    pohled->RefreshData();
    EXPECT_TRUE(dotaz.Active());
    EXPECT_EQ(Sloupec(dotaz, "UCET_UROZA").size(), vsech);

    // The journal of the whole current accounting period.
    UkazList("TabShUDenik");
    TFrameUcetniDenik* denik = pohled->UcetniDenik();
    ASSERT_TRUE(denik);
    // A real range of part periods in the right order and no account set, so the journal is not
    // limited to a single account.
    EXPECT_NE(denik->ObdobiOd(), 0);
    EXPECT_LE(denik->ObdobiOd(), denik->ObdobiDo());
    EXPECT_TRUE(denik->Ucet().isEmpty());
    EXPECT_TRUE(denik->QueDenik()->Active());
    pohled->ZrusFiltry();
    EXPECT_FALSE(denik->QueDenik()->Active());
}

TEST_F(FramDnesUctyTest, OverviewDocumentsAndPicksFromTheSearchWindow)
{
    const QString obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'");
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    // Both documents are created before Ukaz, so they exist when the sheet first loads its list.
    // This one has a harmless statement, so only its author can keep it out.
    SqlDokument(QStringLiteral("Přehled obchodníka"), QStringLiteral("SELECT 1 as JEDNA"), obchodnik);
    // The statement starts with SELECT and writes through a function, so looking at its first word
    // would not reveal the write.
    const QString zapis = SqlDokument(QStringLiteral("Přehled se zápisem"),
                                      QStringLiteral("SELECT CREATE_OBJCT(\"OBSUOR\", \"Zapsáno přehledem\") as ID"),
                                      spravce);
    Ukaz();
    UkazList("TabShSqlDocs");
    TFrameDnesSqlDocs* prehledy = pohled->SqlPrehledy();
    ASSERT_TRUE(prehledy);
    // A plain user's document is no overview; the others by name.
    EXPECT_EQ(Tituly(*prehledy), (QStringList{QStringLiteral("Organizace podle názvu"),
                                              QStringLiteral("Přehled se zápisem"), QStringLiteral("Účty rozvrhu")}));
    EXPECT_FALSE(prehledy->TextPrazdno()->isVisibleTo(prehledy));
    TFrameSqlDokument* prvni = prehledy->Dokument(0);
    ASSERT_TRUE(prvni);
    // The frame's name carries the document's id, so it belongs to the document and not to the
    // tab's position.
    EXPECT_EQ(prvni->objectName(), QStringLiteral("FrameSqlDokument") + prehledy->IdZalozky(0));
    const QStringList organizace = Sloupec(*prvni->Que(), "Organizace");
    EXPECT_FALSE(organizace.isEmpty());
    // The names are compared by the locale's rules; a plain comparison of character codes would
    // put accented letters after z.
    EXPECT_TRUE(std::is_sorted(organizace.begin(), organizace.end(),
                               [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; }));
    EXPECT_FALSE(prehledy->Dokument(2)) << "a tab runs its statement when first shown";

    // The writing statement is refused and writes nothing.
    VymazZpravy();
    // Showing the tab runs its statement for the first time. The messages were cleared just
    // before, so any found now comes from this run.
    prehledy->Zalozky()->setCurrentIndex(1);
    EXPECT_FALSE(Zpravy().isEmpty());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Zapsáno přehledem'"), QStringLiteral("0"));

    // A renamed document renames its tab at the next refresh; a document
    // gone takes its tab away, the others keep theirs.
    prehledy->Zalozky()->setCurrentIndex(0);
    // The id is taken before the rename, and the check then looks for the new title on the same
    // tab.
    const QString idPrvni = prehledy->IdZalozky(0);
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Adresář organizací' WHERE ID_OBJCT = %1").arg(idPrvni));
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(zapis));
    pohled->RefreshData();
    EXPECT_EQ(prehledy->Zalozky()->tabText(0), QStringLiteral("Adresář organizací"));
    EXPECT_EQ(prehledy->Zalozky()->count(), 2);
    // The same frame as before the refresh, not a new one: the remaining tabs are kept and only
    // their titles change.
    EXPECT_EQ(prehledy->Dokument(0), prvni);

    // The search window's choice goes into the signpost and the favourites.
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Vybraná z vyhledávače"));
    const QString slozka = NovyObjekt(QStringLiteral("OBSL"), QStringLiteral("Složka z vyhledávače"));
    // The finder is registered with a pointer to this local, so it has to stay in place until the
    // last search below.
    TVyhledavacVolby vyhledavac{firma};
    RegistrujVyhledavac(vyhledavac.Trida(), true);
    UkazList("TabShRozcestnik");
    // The answer is queued before the action is triggered, because the action opens the window and
    // waits for it.
    runner->Odpovez(mrOk);
    pohled->Akce("MnItRozcZaradit")->trigger();
    EXPECT_EQ(vyhledavac.Otevreno, 1);
    EXPECT_FALSE(pohled->Rozcestnik()->findItems(QStringLiteral("Vybraná z vyhledávače"), Qt::MatchExactly).isEmpty());
    // Changing the id is enough; the registered class reads it from this object, so no second
    // registration is needed.
    vyhledavac.IdObjektu = slozka;
    UkazList("TabShOblibeneSlozky");
    TFrameDnesPrehledy* slozky = pohled->OblibeneSlozky();
    ASSERT_TRUE(slozky);
    runner->Odpovez(mrOk);
    slozky->Akce("ActSlozkaPridat")->trigger();
    EXPECT_EQ(vyhledavac.Otevreno, 2);
    // The added folder also becomes the current one in the list.
    EXPECT_EQ(slozky->DejAktSlozku(), slozka);
}

} // namespace
