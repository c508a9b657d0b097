// The content page of a document: the row actions its state allows, the
// editor of its class, rows moved within one item type (at either end, across
// types, without or with the same order, refused on an issued document by
// the server too, the two orders changed together), settlement rows for all
// open advances of the partner, and rows rewritten by the split into periods.
#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"
#include "app/documents/FramObsahDokladu.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "platform/DateUtils.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTest>

namespace {

using KObsahDokladu::TAkce;
using KObsahDokladu::TEditor;
using KObsahDokladu::TPosun;
using KObsahDokladu::TStav;

// NastavAkce is a plain function from TStav to TAkce, so the rules are checked without a page or a
// database. Most cases take an open document and change one flag, which ties the difference in the
// result to that flag.
TEST(ObsahDokladu, TheRowActionsFollowTheDocumentsState)
{
    const auto stav = [](const char* kod, int radku) {
        TStav s;
        // Otevreny has to be set here because a default TStav counts as a closed document and
        // switches everything off, as the last case shows.
        s.KodTridy = QLatin1String(kod);
        s.Otevreny = true;
        s.PocetRadku = radku;
        return s;
    };
    // The state is taken by value, so the change touches a copy and the cases stay independent of
    // each other.
    const auto zmen = [](TStav s, const std::function<void(TStav&)>& zmena) {
        zmena(s);
        return s;
    };
    // new, by product, edit, delete, delete all, settle advances (visible, enabled).
    const struct {
        const char* popis;
        TStav stav;
        // The last flag, zl, means enabled and visible together. An issued invoice expects true,
        // false: the settle action stays in view but cannot be used. For an internal document both
        // are false.
        bool novy, produkt, editace, smazani, vse, zlViditelne, zl;
    } pripady[] = {
        {"invoice with rows", stav("OBDODDPR", 2), true, true, true, true, true, true, true},
        {"invoice without rows", stav("OBDODDPR", 0), true, true, false, false, false, true, true},
        {"issued", zmen(stav("OBDODDPR", 2), [](TStav& s) { s.Vystaven = true; }), false, false, false, false, false,
         true, false},
        {"posted", zmen(stav("OBDOIN", 2), [](TStav& s) { s.Zauctovan = true; }), false, false, false, false, false,
         false, false},
        {"head edited", zmen(stav("OBDOIN", 2), [](TStav& s) { s.Prohlizi = false; }), false, false, false, false,
         false, false, false},
        {"point of sale", zmen(stav("OBDOIN", 2), [](TStav& s) { s.DatovaOblast = 7; }), false, false, false, false,
         false, false, false},
        {"point of sale, top administrator",
         zmen(stav("OBDOIN", 2), [](TStav& s) { s.DatovaOblast = 7, s.TopAdmin = true; }), true, true, true, true, true,
         false, false},
        {"locked cash", zmen(stav("OBDOPEPO", 2), [](TStav& s) { s.Zamceny = true; }), false, false, false, false,
         false, false, false},
        {"cash", stav("OBDOPEPO", 2), true, false, true, true, true, false, false},
        {"bank statement", stav("OBDOPEBV", 2), true, false, true, true, true, false, false},
        {"one-row cash with its row", zmen(stav("OBDOPEPO", 1), [](TStav& s) { s.Jednoradkovy = true; }), false,
         false, true, false, false, false, false},
        {"one-row cash empty", zmen(stav("OBDOPEPO", 0), [](TStav& s) { s.Jednoradkovy = true; }), true, false,
         false, false, false, false, false},
        {"closed document", TStav{}, false, false, false, false, false, false, false},
    };
    // Having no rows switches off just what needs one: the empty invoice still allows a new row
    // but not editing or deleting. One-row cash works the other way round, allowing a new row only
    // while it is empty and just editing once the row exists.
    for (const auto& p : pripady) {
        const TAkce a = KObsahDokladu::NastavAkce(p.stav);
        EXPECT_EQ(a.Novy, p.novy) << p.popis;
        EXPECT_EQ(a.NovyProdukt, p.produkt) << p.popis;
        EXPECT_EQ(a.Editace, p.editace) << p.popis;
        EXPECT_EQ(a.Smazani, p.smazani) << p.popis;
        EXPECT_EQ(a.SmazaniVse, p.vse) << p.popis;
        EXPECT_EQ(a.VyrovnatZalohyViditelne, p.zlViditelne) << p.popis;
        // An enabled flag on an invisible action has no effect for the user, so the two are
        // combined and the raw flag of a hidden action is not pinned down.
        EXPECT_EQ(a.VyrovnatZalohy && a.VyrovnatZalohyViditelne, p.zl) << p.popis;
    }
    // A warehouse document gets rows by product only; an internal one in a
    // foreign currency without a rate offers no product.
    const TAkce sklad = KObsahDokladu::NastavAkce(stav("OBDOSKPR", 1));
    EXPECT_TRUE(sklad.InsertProduktem);
    EXPECT_FALSE(sklad.NovyNaListe);
    EXPECT_FALSE(KObsahDokladu::NastavAkce(stav("OBDODDPR", 1)).InsertProduktem);
    EXPECT_FALSE(
        KObsahDokladu::NastavAkce(zmen(stav("OBDOIN", 1), [](TStav& s) { s.CiziMenaBezKursu = true; })).NovyProduktViditelny);
    // The missing rate hides the product action for the internal document above but not for this
    // invoice, so the rule depends on the class and not on the currency alone.
    EXPECT_TRUE(KObsahDokladu::NastavAkce(zmen(stav("OBDODDPR", 1), [](TStav& s) { s.CiziMenaBezKursu = true; }))
                    .NovyProduktViditelny);
}

// OBDOIN gets the exchange difference editor when the currency is foreign and either the rate is 0
// or the specialization is K. With rate 25.1 and a blank it falls back to the general editor, and
// so does a home currency document even with rate 0 and K. OBDODDPR with a foreign currency and
// rate 0 stays general too.
TEST(ObsahDokladu, TheEditorFollowsTheClass)
{
    const struct {
        const char* kod;
        bool cizi;
        double kurs;
        char16_t specializace;
        TEditor editor;
    } pripady[] = {
        {"OBDOPEPO", false, 1, u' ', TEditor::Pokladni},     {"OBDOPEBV", false, 1, u' ', TEditor::BankovniVypis},
        {"OBDOIN", true, 0, u' ', TEditor::KursovyRozdil},    {"OBDOIN", true, 25.1, u'K', TEditor::KursovyRozdil},
        {"OBDOIN", true, 25.1, u' ', TEditor::Obecny},        {"OBDOIN", false, 0, u'K', TEditor::Obecny},
        {"OBDODDPR", true, 0, u' ', TEditor::Obecny},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(KObsahDokladu::DejEditor(QLatin1String(p.kod), p.cizi, p.kurs, QChar(p.specializace)), p.editor)
            << p.kod << ' ' << p.kurs;
}

// The choice after a new document's first save: its items by the class,
// editing preselected when there are rows, else the last choice when this
// class offers it.
TEST(ObsahDokladu, TheFirstSaveOffersTheWaysTheClassHas)
{
    // The kody column lists the expected codes in the order offered. OBDOSKVY with the last choice
    // RADEK falls back to PROD, the first item, because that class does not offer RADEK. OBDOIN
    // with rows preselects EDIT even though its last choice DOKL is on offer.
    const struct {
        const char* kod;
        bool maObsah;
        const char* posledni;
        const char* kody;
        const char* vybrana;
    } pripady[] = {
        {"OBDODDPR", false, "", "PROD RADEK DOKL", "PROD"},
        {"OBDOSKPR", false, "", "PROD DOKL", "PROD"},
        {"OBDODLVY", true, "", "PROD RADEK DOKL EDIT", "EDIT"},
        {"OBDOIN", false, "", "RADEK DOKL", "RADEK"},
        {"OBDOPEPO", false, "", "RADEK", "RADEK"},
        {"OBDODDNA", false, "DOKL", "PROD RADEK DOKL", "DOKL"},
        {"OBDOSKVY", false, "RADEK", "PROD DOKL", "PROD"},
        {"OBDOIN", true, "DOKL", "RADEK DOKL EDIT", "EDIT"},
    };
    for (const auto& p : pripady) {
        const KObsahDokladu::TZadaniObsahu zadani =
            KObsahDokladu::ZadaniObsahu(QLatin1String(p.kod), p.maObsah, QLatin1String(p.posledni));
        QStringList kody;
        // An item is the shown text and its code joined by a bar; section from index 1 keeps the
        // code only.
        for (const QString& polozka : zadani.Polozky)
            kody << polozka.section(u'|', 1);
        EXPECT_EQ(kody.join(u' '), QLatin1String(p.kody)) << p.kod;
        EXPECT_EQ(zadani.Vybrana, QLatin1String(p.vybrana)) << p.kod << ' ' << p.posledni;
    }
    // The loop above drops the texts, so one whole item is compared here to hold the format
    // together.
    EXPECT_EQ(KObsahDokladu::ZadaniObsahu(QStringLiteral("OBDODDPR"), false, {}).Polozky.first(),
              QStringLiteral("Zadávat obsah - volbou produktu|PROD"));
}

TEST(ObsahDokladu, AMoveIsJudgedByTheNeighbour)
{
    // The moved row has id 10, order 2 and item type B. A neighbour with the same id means that
    // there was no further row to step to, and this is decided before the orders are compared: the
    // second case has equal orders too, yet gives NaKonci and not ShodnePoradi.
    const KObsahDokladu::TPoradiRadku radek{10, 2, QString(), QStringLiteral("B")};
    const struct {
        KObsahDokladu::TPoradiRadku soused;
        TPosun posun;
    } pripady[] = {
        {{11, 3, QString(), QStringLiteral("B")}, TPosun::Zamenit},
        {{10, 2, QString(), QStringLiteral("B")}, TPosun::NaKonci},
        {{11, 3, QString(), QStringLiteral("Z")}, TPosun::JinyDruh},
        {{11, 3, QStringLiteral("S"), QStringLiteral("B")}, TPosun::JinyDruh},
        {{11, 2, QString(), QStringLiteral("B")}, TPosun::ShodnePoradi},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(KObsahDokladu::PosoudPosun(radek, p.soused), p.posun) << p.soused.Id << " " << p.soused.TypPol.toStdString();
    // Two rows with order 0 are equal as well, but they are reported as having no order, so zero
    // is tested ahead of equality.
    EXPECT_EQ(KObsahDokladu::PosoudPosun({10, 0, QString(), QStringLiteral("B")}, {11, 0, QString(), QStringLiteral("B")}),
              TPosun::BezPoradi);
    // An empty message means that nothing is shown to the user. That holds for a successful swap
    // and for a row already at the end.
    EXPECT_TRUE(KObsahDokladu::ZpravaPosunu(TPosun::NaKonci).isEmpty());
    EXPECT_TRUE(KObsahDokladu::ZpravaPosunu(TPosun::Zamenit).isEmpty());
}

// Fills documents and rows by SQL, then builds the page over them. A test therefore prepares its
// data first and calls Stranka afterwards, and it checks results with Poradi, which reads the
// tables and not the page.
class FramObsahDokladuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The frame goes first because it was given a bare pointer to the head query. The query in
        // turn points to the session, so both are gone before the base class tears down its part.
        ramec.reset();
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }
    // A document of the class not issued, in the home currency.
    QString Doklad(const QString& kodTridy)
    {
        const QString id = NovyObjekt(kodTridy, QStringLiteral("Obsah ") + kodTridy);
        // The flag VYSTAVEN_DOKLA is cleared here because an issued document refuses row changes;
        // tests that need one set it later themselves.
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = false, IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = %1").arg(id));
        return id;
    }
    QString Radek(const QString& doklad, const QString& nazev, int poradi, const QString& typ = QStringLiteral("B"),
                  double zaklad = 100)
    {
        // The first insert makes the row in TDOKOV and hands its new id to the second through the
        // WITH clause, so the pair is made together or not at all. The returned value is ID_DOKOB,
        // the id that SetIdRadku and ZamenPoradi take. The same amount goes into both amount
        // columns, which fits the home currency documents made here.
        return Hodnota("WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES ($1, $2) RETURNING ID_DOKOV) "
                       "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, TYP_POL_DOKOB, MNOZ_DOKOB, "
                       "CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB) SELECT $1, ID_DOKOV, $3, $4, 1, $5, $5 FROM v "
                       "RETURNING ID_DOKOB",
                       {doklad.toLongLong(), nazev, poradi, typ, zaklad});
    }
    // The page over the document, as the viewer builds it.
    TFrameObsahDokladu& Stranka(const QString& kodTridy, const QString& doklad)
    {
        // Each call replaces both the head query and the frame, so a reference returned earlier
        // must not be used after the next call.
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(kodTridy);
        hlavicka->SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and "
                                                "ID_DOKLA = :PAR_ID"));
        hlavicka->SetIdObjektu(doklad);
        // The head is opened before the frame receives it. A change made to the document by SQL
        // has to come before Stranka to be seen by the page.
        hlavicka->Open();
        ramec = std::make_unique<TFrameObsahDokladu>();
        ramec->SetDoklad(hlavicka.get());
        ramec->SetKodTridy(kodTridy);
        TKDatObjekt objekt;
        objekt.SetIdObjektu(doklad);
        // Loads the rows of the document, so it comes after the head and the class are set. The
        // local objekt ends with this method; the frame has to take what it needs during the call.
        ramec->SetAktDoklad(&objekt);
        return *ramec;
    }
    QString Poradi(const QString& doklad) const
    {
        // Rows are listed by ID_DOKOB, which is the order of insertion here, so a swap shows as
        // changed numbers and not as changed places: A=1 B=2 becomes A=2 B=1. Without rows the
        // aggregate is null and the result compares equal to an empty string.
        return Hodnota("SELECT string_agg(v.NAZEV_DOKOV || '=' || b.PORADI_DOKOB, ' ' ORDER BY b.ID_DOKOB) FROM TDOKOB b "
                       "JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                       {doklad.toLongLong()});
    }
    // Reads the row the page's dataset stands on, so Stranka has to be called first.
    QString Aktualni() const { return ramec->QueObsah()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(); }

    // Declared ahead of ramec so that it is destroyed after it: members go in reverse order and
    // the frame points to this query.
    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TFrameObsahDokladu> ramec;
};

TEST_F(FramObsahDokladuTest, RowsMoveWithinOneItemTypeAndStayPositionedOnTheMovedRow)
{
    const QString doklad = Doklad(QStringLiteral("OBDODDPR"));
    Radek(doklad, QStringLiteral("A"), 1);
    const QString b = Radek(doklad, QStringLiteral("B"), 2);
    Radek(doklad, QStringLiteral("C"), 3);
    // The fourth row has its own item type and serves as the border that C meets on its way down.
    Radek(doklad, QStringLiteral("Z"), 4, QStringLiteral("Z"));
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDODDPR"), doklad);
    ASSERT_EQ(s.QueObsah()->RecordCount(), 4);

    // Positions the dataset on B by its ID_DOKOB, because PosunRadek works with the current row.
    s.QueObsah()->SetIdRadku(b);
    s.PosunRadek(TFrameObsahDokladu::TSmer::Nahoru);
    // B had 2 and A had 1; the two values are exchanged and C and Z keep theirs.
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=2 B=1 C=3 Z=4"));
    // The current row is still B, so pressing the button again would go on moving the same row.
    EXPECT_EQ(Aktualni(), QStringLiteral("B"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();

    // B is first now: up again only beeps.
    s.PosunRadek(TFrameObsahDokladu::TSmer::Nahoru);
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=2 B=1 C=3 Z=4"));
    EXPECT_EQ(Aktualni(), QStringLiteral("B"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();

    // C is the last of its item type: down meets another type.
    s.QueObsah()->Last();
    // Last lands on Z and one step back reaches C.
    s.QueObsah()->Prior();
    // Stops the test when the position is wrong, because the checks below would then speak about
    // another row.
    ASSERT_EQ(Aktualni(), QStringLiteral("C"));
    s.PosunRadek(TFrameObsahDokladu::TSmer::Dolu);
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=2 B=1 C=3 Z=4"));
    EXPECT_EQ(Aktualni(), QStringLiteral("C"));
    // Messages were not cleared since the start, so one entry also confirms that the swap and the
    // move at the top stayed silent.
    EXPECT_EQ(Zpravy(), QStringList{KObsahDokladu::ZpravaPosunu(TPosun::JinyDruh)});
}

TEST_F(FramObsahDokladuTest, RowsWithoutOrOfTheSameOrderAreNotSwapped)
{
    const QString doklad = Doklad(QStringLiteral("OBDOIN"));
    // Two pairs cover the two refusals: 0 and 0 for rows without an order, 5 and 5 for rows whose
    // exchange would change nothing.
    Radek(doklad, QStringLiteral("A"), 0);
    Radek(doklad, QStringLiteral("B"), 0);
    Radek(doklad, QStringLiteral("C"), 5);
    Radek(doklad, QStringLiteral("D"), 5);
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDOIN"), doklad);
    s.QueObsah()->First();
    s.PosunRadek(TFrameObsahDokladu::TSmer::Dolu);
    s.QueObsah()->Last();
    s.PosunRadek(TFrameObsahDokladu::TSmer::Nahoru);
    EXPECT_EQ(Aktualni(), QStringLiteral("D"));
    // The first message comes from the move down at the start of the list, the second from the
    // move up at its end.
    EXPECT_EQ(Zpravy(), (QStringList{KObsahDokladu::ZpravaPosunu(TPosun::BezPoradi),
                                     KObsahDokladu::ZpravaPosunu(TPosun::ShodnePoradi)}));
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=0 B=0 C=5 D=5"));
}

TEST_F(FramObsahDokladuTest, AnIssuedDocumentKeepsItsRowsAndTheirOrder)
{
    const QString doklad = Doklad(QStringLiteral("OBDODDPR"));
    const QString a = Radek(doklad, QStringLiteral("A"), 1);
    const QString b = Radek(doklad, QStringLiteral("B"), 2);
    // Issued after the rows are in and before the page opens, so the page reads the flag when it
    // loads.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(doklad));
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDODDPR"), doklad);
    for (const char* akce : {"KActQueInsert", "KActQueInsProd", "KActQueEdit", "KActQueDelete", "KActQueDeleteVse"})
        EXPECT_FALSE(s.Akce(QLatin1String(akce))->isEnabled()) << akce;
    // Viewing a row changes nothing and stays allowed.
    EXPECT_TRUE(s.Akce(QStringLiteral("ActViewRadek"))->isEnabled());
    s.QueObsah()->Last();
    // Called directly, past the disabled actions, to show that the method checks the document's
    // state on its own and reports it.
    s.PosunRadek(TFrameObsahDokladu::TSmer::Nahoru);
    EXPECT_EQ(Zpravy(), QStringList{KObsahDokladu::ZpravaNeeditovatelny()});
    // The server refuses the swap itself, and both rows keep their order.
    try {
        // Goes around the page to the database with the ID_DOKOB values of both rows; the refusal
        // comes back as an exception.
        KObsahDokladu::ZamenPoradi(Session(), a.toLongLong(), b.toLongLong());
        // Reached only when no exception came. ADD_FAILURE records the failure without throwing,
        // so the handler below does not swallow it.
        ADD_FAILURE() << "swapped";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nelze posouvat"))) << e.what();
    }
    // Both rows are checked because a refusal after the first of two updates could otherwise leave
    // them with the same order.
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=1 B=2"));
}

// A layout of the grid measures and places its columns: a document shown
// lays it out for the old rows' close and once for its rows with their
// columns, not once per column.
TEST_F(FramObsahDokladuTest, ADocumentShownLaysTheGridOutForItsColumnsOnce)
{
    // The page starts on a document without rows and is switched to one with a row, so columns
    // have to appear during the switch.
    const QString prvni = Doklad(QStringLiteral("OBDODDPR"));
    const QString druhy = Doklad(QStringLiteral("OBDODDPR"));
    Radek(druhy, QStringLiteral("A"), 1);
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDODDPR"), prvni);
    // The spy is attached after the page is built, so resets from the first document are not
    // counted, just those caused by SetAktDoklad.
    QSignalSpy rozvrzeni(s.Grid()->model(), &QAbstractItemModel::modelReset);
    TKDatObjekt objekt;
    objekt.SetIdObjektu(druhy);
    s.SetAktDoklad(&objekt);
    // One reset is for closing the old rows and one for the new rows with their columns. A count
    // growing with the number of columns would go past this limit at once.
    EXPECT_LE(rozvrzeni.count(), 2);
    EXPECT_EQ(Aktualni(), QStringLiteral("A"));
    const QStringList sloupce = s.Grid()->VsechnySloupce();
    EXPECT_TRUE(sloupce.contains(QStringLiteral("NAZEV_DOKOV"))) << sloupce.join(u' ').toStdString();
    // The row key is in the dataset but is not offered as a column.
    EXPECT_FALSE(sloupce.contains(QStringLiteral("ID_DOKOB"))) << sloupce.join(u' ').toStdString();
}

TEST_F(FramObsahDokladuTest, DeletingARowOrAllRowsTakesTheDocumentsLockOnlyForTheTime)
{
    const QString doklad = Doklad(QStringLiteral("OBDOIN"));
    Radek(doklad, QStringLiteral("A"), 1);
    Radek(doklad, QStringLiteral("B"), 2);
    Radek(doklad, QStringLiteral("C"), 3);
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDOIN"), doklad);
    s.QueObsah()->Last();
    // The question names the current row, C, so the user can see which one is about to go.
    EXPECT_EQ(s.DotazSmazani(), KObsahDokladu::DotazSmazani(QStringLiteral("C")));
    // "No" keeps the row.
    dialog->Odpovedi = {mrNo};
    // The answer is queued before the call because the question is asked and answered inside it.
    s.SmazRadek();
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=1 B=2 C=3"));
    dialog->Odpovedi = {mrYes};
    s.SmazRadek();
    EXPECT_EQ(Poradi(doklad), QStringLiteral("A=1 B=2"));
    // The lock taken for the deletion must be released by the time the method returns, otherwise
    // the document would stay blocked for further edits.
    EXPECT_FALSE(JeZaznamVSeznamuZamku(hlavicka.get()));
    dialog->Odpovedi = {mrYes};
    s.SmazVse();
    EXPECT_EQ(Poradi(doklad), QString());
    EXPECT_TRUE(s.QueObsah()->IsEmpty());
    EXPECT_FALSE(JeZaznamVSeznamuZamku(hlavicka.get()));
    // With no rows left the page has worked out its actions again and deleting is off.
    EXPECT_FALSE(s.Akce(QStringLiteral("KActQueDelete"))->isEnabled());
}

TEST_F(FramObsahDokladuTest, AWarehouseDocumentGetsRowsOnlyByProduct)
{
    const QString doklad = Doklad(QStringLiteral("OBDOSKPR"));
    // The rule checked on NastavAkce earlier is seen here on the page's actions: inserting is
    // hidden, not just disabled, and the product way remains.
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDOSKPR"), doklad);
    EXPECT_FALSE(s.Akce(QStringLiteral("KActQueInsert"))->isVisible());
    EXPECT_TRUE(s.Akce(QStringLiteral("KActQueInsProd"))->isVisible());
    EXPECT_FALSE(s.Akce(QStringLiteral("ActVyrovnatVsechnyZL"))->isVisible());
}

TEST_F(FramObsahDokladuTest, SettlingAdvancesIsRefusedForANonInvoiceAndWithoutAnActor)
{
    const QString interni = Doklad(QStringLiteral("OBDOIN"));
    // The class is judged before anything else is asked, so a single message appears and no
    // question.
    Stranka(QStringLiteral("OBDOIN"), interni).VyrovnatVsechnyZalohy();
    EXPECT_EQ(Zpravy(), QStringList{KObsahDokladu::ChybaTridyZaloh()});
    VymazZpravy();
    const QString faktura = Doklad(QStringLiteral("OBDODDPR"));
    // Set before Stranka because the head query reads the actor when it opens.
    Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = NULL WHERE ID_DOKLA = %1").arg(faktura));
    Stranka(QStringLiteral("OBDODDPR"), faktura).VyrovnatVsechnyZalohy();
    EXPECT_EQ(Zpravy(), QStringList{KObsahDokladu::ChybaBezAktera()});
}

TEST_F(FramObsahDokladuTest, SettlingAdvancesMakesARowPerAdvanceRowOrOneFromTheForecast)
{
    const QString akter = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel záloh"));
    const QString faktura = Doklad(QStringLiteral("OBDODDPR"));
    Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1, CDPH_DOKLA = 'B' WHERE ID_DOKLA = %2").arg(akter, faktura));
    TFrameObsahDokladu& prazdna = Stranka(QStringLiteral("OBDODDPR"), faktura);
    // The partner exists but has no advance yet, so the method ends with a message naming the
    // partner and asks no question.
    prazdna.VyrovnatVsechnyZalohy();
    EXPECT_EQ(Zpravy(), QStringList{KObsahDokladu::ChybaBezZaloh(QStringLiteral("Odběratel záloh"))});
    VymazZpravy();

    // One advance taxed with two rows, one a plain request with 500 open;
    // a settled one and one of another partner are left out.
    const auto zaloha = [&](const char* nazev, bool agenda, double zustatek, bool vyrovnan, const QString& kdo) {
        const QString id = NovyObjekt(QStringLiteral("OBDOZLVY"), QLatin1String(nazev));
        // The TPARDO row is inserted only when it is missing, since the following UPDATE would
        // otherwise match nothing and the open amount would be lost. The first arg call fills %1
        // to %3 in one pass; the two after it take the lowest number left, %4 and then %5, so
        // their order matters.
        Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1, VYSTAVEN_DOKLA = true, DPH_AGENDA_DOKLA = %2, "
                          "MENA_DOKLA = 'CZK', STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = %3;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE "
                          "ID_PARDO = %3);"
                          "UPDATE TPARDO SET CASTKA_AKT_PARDO = %4, CASTKA_A_NM_PARDO = %4, VYROVNAN_PARDO = %5 "
                          "WHERE ID_PARDO = %3")
               .arg(kdo, agenda ? QStringLiteral("true") : QStringLiteral("false"), id)
               .arg(zustatek)
               .arg(vyrovnan ? QStringLiteral("true") : QStringLiteral("false")));
        return id;
    };
    // The open balance of 1210 differs from the row amounts 1000 and 200, which makes it visible
    // in the result which of them was used.
    const QString zdanena = zaloha("Zdaněná záloha", true, 1210, false, akter);
    Radek(zdanena, QStringLiteral("Základ"), 1, QStringLiteral("B"), 1000);
    Radek(zdanena, QStringLiteral("Druhý"), 2, QStringLiteral("B"), 200);
    // This one gets no content rows, so just its open amount of 500 can be settled.
    const QString vyzva = zaloha("Výzva k platbě", false, 500, false, akter);
    zaloha("Vyrovnaná", false, 300, true, akter);
    zaloha("Cizí", false, 300, false, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiný")));

    // Built again after the advances exist; the earlier reference prazdna is no longer valid from
    // here on.
    TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDODDPR"), faktura);
    dialog->Odpovedi = {mrYes};
    s.VyrovnatVsechnyZalohy();
    // The question counts advances and the closing message counts rows made: two advances give
    // three rows, because the taxed one has two of its own.
    EXPECT_EQ(Zpravy(), (QStringList{KObsahDokladu::DotazZaloh(QStringLiteral("Odběratel záloh"), 2),
                                     KObsahDokladu::InfoHotovo(3)}));
    // Settlement rows are negative and point to their advance through ID_PARDO_DOKOB. The taxed
    // advance gives -1000 and -200 after its rows, the request -500 from its open balance, -1700
    // together. The cast fixes two decimals so that the text can be compared.
    EXPECT_EQ(Hodnota("SELECT string_agg((CASTKA_ZAKL_DOKOB::numeric(18, 2))::text || ':' || ID_PARDO_DOKOB::text, ' ' "
                      "ORDER BY ID_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {faktura.toLongLong()}),
              QStringLiteral("-1000.00:%1 -200.00:%1 -500.00:%2")
                  .arg(zdanena, vyzva));
    // The page has reloaded its rows after the settlement without being asked to.
    EXPECT_EQ(s.QueObsah()->RecordCount(), 3);
}

TEST_F(FramObsahDokladuTest, RewritingByPeriodsWarnsWhenTheDialogHasMoreEntriesThanRows)
{
    // The dialog stays open for both rounds below. The page is not given it by the test and finds
    // the split on its own.
    TFormDialogRozdelCastkuDoObdobi* rozdel = TFormDialogRozdelCastkuDoObdobi::Ukaz();
    ASSERT_NE(rozdel, nullptr);
    rozdel->KEdCastka()->SetUserValue(3000.0);
    rozdel->DtPickOd()->SetDate(FromQDate(QDate(2026, 1, 1)));
    // January to the end of March split by months gives three entries.
    rozdel->DtPickDo()->SetDate(FromQDate(QDate(2026, 3, 31)));
    rozdel->PoMesicich()->setChecked(true);
    rozdel->OvladaceZmeneny();
    rozdel->Rozdelit();
    // The row counts below are chosen around exactly three entries, so the test ends here if the
    // split differs.
    ASSERT_EQ(rozdel->ListView()->topLevelItemCount(), 3);
    // Five rows are more than the three entries: three are rewritten, two stay and there is no
    // warning. With two rows both are rewritten, one entry is left over and the warning follows.
    for (const int radku : {5, 2}) {
        VymazZpravy();
        const QString doklad = Doklad(QStringLiteral("OBDOIN"));
        // The names carry placeholders for the start and end of a period, so a row that was
        // rewritten can be told from one left alone.
        for (int i = 1; i <= radku; ++i)
            Radek(doklad, QStringLiteral("Nájem %DtStart - %DtEnd"), i);
        TFrameObsahDokladu& s = Stranka(QStringLiteral("OBDOIN"), doklad);
        dialog->Odpovedi = {mrYes};
        s.UpravRadkyDleRozpoctu();
        const QStringList zpravy = Zpravy();
        ASSERT_FALSE(zpravy.isEmpty());
        EXPECT_EQ(zpravy.first(), KObsahDokladu::DotazPrepisu(3));
        // The size is tested as well because the question itself would be the last message when it
        // is the only one.
        EXPECT_EQ(zpravy.size() > 1 && zpravy.last() == KObsahDokladu::VarovaniPrepisu(), radku < 3)
            << zpravy.join(u'|').toStdString();
        // Each monthly period starts on the first, so a rewritten name begins with "Nájem 1."
        // while an untouched one still has its placeholder. The expected count is the smaller of
        // rows and entries: 3 for five rows, 2 for two.
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE "
                          "b.ID_DOKLA_DOKOB = $1 AND v.NAZEV_DOKOV LIKE 'Nájem 1.%'",
                          {doklad.toLongLong()}),
                  QString::number(std::min(radku, 3)));
    }
    // Closed at the end so that the split does not stay on offer to later tests.
    rozdel->close();
}

} // namespace
