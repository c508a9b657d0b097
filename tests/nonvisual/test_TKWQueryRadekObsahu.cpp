/*
 * Runs TKWQueryRadekObsahu, the query of one document row, on a database session and compares its
 * fields and prices with what direct SQL reads back. The base fixture creates a document, opens
 * its header query, puts a TDataSource over it and binds the shared row query to that source.
 * Tests change the document on the server through Doklad(), which reopens the header, then take
 * the row through Insert or Edit to a post, cancel or delete. The header's record lock, the
 * session's SQL trace and the settings in globInfo are shared state that several tests watch. A
 * second fixture adds a product with a stock card and prices.
 */
#include "nonvisual/queries/TKWQueryRadekObsahu.h"

#include "common/QtPrint.h"
#include "common/RecordingMainWindow.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "nonvisual/support/ProduktFixture.h"
#include "platform/Exception.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <functional>

namespace {

// An issued invoice of January 2026 in the VAT agenda (21 % and 12 %),
// prices entered without VAT, its header open in the document query, and
// the row query bound to it.
class TKWQueryRadekObsahuTest : public ProduktFixture {
protected:
    // The order is fixed: the base fixture supplies the session and globInfo, the header must be
    // open before the data source offers it, and Radek() needs the data source to bind and open
    // the row.
    void SetUp() override
    {
        ProduktFixture::SetUp();
        // The VAT kinds are those of the firm's own country.
        globInfo->SetOwnCountry(QStringLiteral("CZ"));
        // The server makes the document and returns its ID, which is kept as text because it goes
        // into later statements through arg().
        idDokladu = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura 1')");
        // One arg() call fills all places marked %1. The NOT EXISTS condition lets the statement
        // pass whether or not creating the document has already made its TPARDO row; a plain
        // INSERT of an ID already there would break on the key.
        Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                          "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 "
                          "WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE ID_PARDO = %1)")
               .arg(idDokladu));
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(session.get());
        hlavicka->SetKodTridy(QStringLiteral("OBDODDPR"));
        // The class's own text reads the pairing row through a derived
        // table, whose cursor cannot lock its records yet; the header's
        // tables read directly can.
        hlavicka->SetCommandText(QStringLiteral(
            "SELECT USER * from TOBJCT, TDOKLA, TDADOK, TPRODE where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID "
            "and ID_DADOK = :PAR_ID and ID_PRODE = :PAR_ID"));
        hlavicka->SetIdObjektu(idDokladu);
        hlavicka->Open();
        // The join above is an inner one, so a document that lacks its row in one of the four
        // tables gives an empty query. The ASSERT then returns from this SetUp and gtest skips the
        // test body; TearDown still runs, and resetting pointers that were not set yet does
        // nothing.
        ASSERT_FALSE(hlavicka->IsEmpty());
        zdroj = std::make_unique<TDataSource>();
        zdroj->SetDataSet(hlavicka.get());
        radek = Radek();
    }

    void TearDown() override
    {
        // Users go before what they use: the row was given a plain pointer to the data source, the
        // data source one to the header, and both queries one to the session that the base fixture
        // takes down last.
        radek.reset();
        zdroj.reset();
        hlavicka.reset();
        ProduktFixture::TearDown();
    }

    // Opens a row query of its own over the shared header. With the ID of a posted row it shows
    // what a fresh query loads from the server; the default empty ID serves the shared radek, on
    // which tests insert. Connection, data source, class and ID are set before Open. The caller
    // owns the result, and a local one ends with the test body, before TearDown drops zdroj.
    std::unique_ptr<TKWQueryRadekObsahu> Radek(const QString& id = QString())
    {
        auto r = std::make_unique<TKWQueryRadekObsahu>();
        r->SetConnection(session.get());
        r->SetDsDoklad(zdroj.get());
        r->SetKodTridy(QStringLiteral("OBDO"));
        r->SetIdRadku(id);
        r->Open();
        return r;
    }

    // A new row of 2 x 100 without VAT at 21 %, posted; its ID.
    QString NovyRadek(const QString& nazev = QStringLiteral("Konzultace"))
    {
        // Works on the shared radek, which rests on the posted row afterwards, so tests go
        // straight on to Edit, Delete or another Insert. The amounts to expect are 200 without
        // VAT, 42 of VAT and 242 in total.
        radek->Insert();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(nazev);
        radek->NastavDruhDph(1);
        radek->SetMnozstvi(Currency(2));
        radek->SetCkJednBez(100);
        radek->PostWithoutAsking();
        return radek->IdRadku();
    }

    // Looks the header's record up in the list of locks, whoever took the lock. The row's method
    // of the same name tells only whether the row holds it: while the header is in an edit of its
    // own, this one gives true and the row's gives false.
    bool HlavickaZamcena() { return JeZaznamVSeznamuZamku(hlavicka.get()); }

    // Changes the header's columns on the server and reads the header again.
    void Doklad(const QString& nastaveni)
    {
        // The argument is the text of the SET clause, for example "CDPH_DOKLA = 'V',
        // DAT_PLNENI_DOKLA = NULL". The open header keeps the values it has read, so it is closed
        // and opened, and RefrHlava(true) comes last because the row must take over the reopened
        // header. Only idDokladu is updated, even when a test has moved the header query to
        // another document.
        Pg(QStringLiteral("UPDATE TDOKLA SET %1 WHERE ID_DOKLA = %2").arg(nastaveni, idDokladu));
        hlavicka->Close();
        hlavicka->Open();
        radek->RefrHlava(true);
    }

    // A VAT kind added to the firm's table (read again).
    void DruhDph(const QString& hodnoty)
    {
        // The argument lists the eight values in the order of the columns, for example "18, 'U',
        // 'Z', 'X', 'O', 'X', 'X', 'Vývoz mimo EU'" for a kind with the ID 18.
        Pg(QStringLiteral("INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, JE_PLATCE_DPHDR, "
                          "ZPUS_ZDAN_DPHDR, NAROK_ODP_DPHDR, PRIZ_ODP_DPHDR, NAZEV_DPHDR) VALUES (%1)")
               .arg(hodnoty));
        // The list of kinds is held in memory, so without this the row would go on choosing from
        // the kinds read before the insert.
        globInfo->SeznamObdobi()->Nacti();
    }

    // The exception code and message that the call raises as ExceptLumravia.
    static QString Vyjimka(const std::function<void()>& volani)
    {
        // The parts are joined as code, routine and message, for example "13|SetNarokOdp|..." for
        // a letter that is refused. A call that raises nothing gives an empty string, so comparing
        // with QString() means success. Exceptions of other types pass through and fail the test.
        try {
            volani();
        } catch (const ExceptLumravia& e) {
            return e.ExCode() + u'|' + e.RoutineName() + u'|' + e.MsgStd();
        }
        return QString();
    }

    QString idDokladu;
    // The three pointers stand in the order of dependence. Members are destroyed backwards, so
    // even without TearDown the row would go before the data source and the data source before the
    // header.
    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TDataSource> zdroj;
    std::unique_ptr<TKWQueryRadekObsahu> radek;
};

TEST_F(TKWQueryRadekObsahuTest, NewRowIsWrittenWithItsAmountsUnderTheHeaderLock)
{
    // Insert alone takes the lock, before a value is entered, and both views of it agree: the row
    // says it holds the lock and the header's record is in the list.
    radek->Insert();
    EXPECT_TRUE(radek->HlavickaZamcena());
    EXPECT_TRUE(HlavickaZamcena());
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Konzultace"));
    radek->NastavDruhDph(1);
    radek->SetMnozstvi(Currency(2));
    radek->SetCkJednBez(100);
    // The VAT is there before the post: 2 x 100 = 200, and 21 % of that is 42.
    EXPECT_EQ(radek->Ceny().DphCelk, Currency(42));
    radek->PostWithoutAsking();
    EXPECT_FALSE(radek->HlavickaZamcena());
    EXPECT_FALSE(HlavickaZamcena());

    const QString id = radek->IdRadku();
    ASSERT_FALSE(id.isEmpty());
    // The amounts are stored per row and per unit: 200 and 42 for the row, 100 and 21 for one
    // piece. The 1 behind them is FLAGS_DOKOB of a row with automatic VAT; the test that switches
    // it off finds 0 there. The document's ID stands at both ends because the row and its item
    // each carry it. concat_ws leaves nulls out, so a column left empty would shorten the text and
    // fail the comparison.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', b.ID_DOKLA_DOKOB, b.MNOZ_DOKOB, b.CASTKA_ZAKL_DOKOB, b.CASTKA_DPH_DOKOB, "
                      "b.JEDN_ZAKL_DOKOB, b.JEDN_DPH_DOKOB, b.FLAGS_DOKOB, v.NAZEV_DOKOV, v.ID_DOKLA_DOKOV) "
                      "FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKOB = $1",
                      {id}),
              QStringLiteral("%1|2.0000|200.0000|42.0000|100.0000|21.0000|1|Konzultace|%1").arg(idDokladu));
    // Loaded again (its VAT kind from its VAT pre-contation), the row gives
    // the same prices back.
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKPU, ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU) VALUES (77, %1, 'D', 1);"
                      "UPDATE TDOKOB SET ID_DOKPU_D_DOKOB = 77 WHERE ID_DOKOB = %2")
           .arg(idDokladu, id));
    // A second query has nothing remembered from the insert, so the kind must come from
    // pre-contation 77 and the total from the stored columns: 200 + 42 = 242, with no discount
    // worked into it.
    auto znovu = Radek(id);
    EXPECT_EQ(znovu->DejDruhDph(), 1);
    EXPECT_EQ(znovu->Ceny().CnCelkVcet, Currency(242));
    EXPECT_EQ(znovu->Ceny().SlevaProc, Currency());
}

TEST_F(TKWQueryRadekObsahuTest, HeaderLockIsTakenOnceAndReleasedOnPostCancelAndDelete)
{
    NovyRadek();
    // Each case is a pair of calls, one that puts the row into edit or insert and one that ends
    // it. The lock must be held between them and be gone after the second, whether the change was
    // saved or dropped.
    struct {
        const char* Nazev;
        std::function<void(TKWQueryRadekObsahu&)> Zacni;
        std::function<void(TKWQueryRadekObsahu&)> Skonci;
    } const pripady[] = {
        {"úprava a uložení", [](TKWQueryRadekObsahu& r) { r.Edit(); },
         [](TKWQueryRadekObsahu& r) { r.PostWithoutAsking(); }},
        {"úprava a zrušení", [](TKWQueryRadekObsahu& r) { r.Edit(); }, [](TKWQueryRadekObsahu& r) { r.Cancel(); }},
        {"nový a zrušení", [](TKWQueryRadekObsahu& r) { r.Insert(); }, [](TKWQueryRadekObsahu& r) { r.Cancel(); }},
    };
    // The cases run on the same row query in turn, so a lock left behind by one would show in the
    // next.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        p.Zacni(*radek);
        EXPECT_TRUE(radek->HlavickaZamcena());
        EXPECT_TRUE(HlavickaZamcena());
        p.Skonci(*radek);
        EXPECT_FALSE(radek->HlavickaZamcena());
        EXPECT_FALSE(HlavickaZamcena());
    }
    // A header that its own edit locked stays locked by it.
    hlavicka->Edit();
    ASSERT_TRUE(HlavickaZamcena());
    // The header's record is locked already, so the row takes no lock and reports none. Its Cancel
    // therefore must not release anything, or the header's edit would lose its protection halfway.
    radek->Edit();
    EXPECT_FALSE(radek->HlavickaZamcena());
    radek->Cancel();
    EXPECT_TRUE(HlavickaZamcena());
    // Ends the header's own lock first, so that the lock and release during the deletion below are
    // the row's doing.
    hlavicka->Cancel();
    // Deleting locks and releases, and sends the document to the server's lock.
    QStringList prikazy;
    session->OnTraceSQL = [&prikazy](const QString& text) { prikazy << text; };
    // Read before the deletion, because the count below needs the ID of the row that is gone by
    // then.
    const QString id = radek->IdRadku();
    radek->Delete();
    EXPECT_FALSE(radek->HlavickaZamcena());
    EXPECT_FALSE(HlavickaZamcena());
    EXPECT_TRUE(prikazy.join(u'\n').contains(QStringLiteral("Lock_Doklad_Obsah_Ins_Del")));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKOB = $1", {id}), QStringLiteral("0"));
}

// A new row starts with its document's purpose of supply. The purpose a
// header at rest shows is the server's answer and is not asked for; while
// the header is being edited the server is asked every time (its unsaved
// purpose is not yet the server's), and a header without a purpose asks
// once for its default.
TEST_F(TKWQueryRadekObsahuTest, NewRowTakesTheDocumentsPurposeAskingOncePerPurpose)
{
    // Counts the statements that ask the server for the default purpose. The trace sees the text
    // of the statements, so a question is recognised by the routine's name in it.
    int dotazu = 0;
    session->OnTraceSQL = [&dotazu](const QString& text) {
        dotazu += text.contains(QLatin1String("U_Dej_Dflt_Ucel_Dodavky")) ? 1 : 0;
    };
    // One round: a new row is inserted, its purpose compared, and the row cancelled so that
    // nothing is saved and the same header can be tried again. The count is set to zero at the
    // start and compared after the Cancel, so it covers the whole round.
    const auto novy = [&](const char* ucel, int dotazuCekano) {
        dotazu = 0;
        radek->Insert();
        EXPECT_EQ(radek->GetUcelDodavky(), QLatin1String(ucel));
        radek->Cancel();
        EXPECT_EQ(dotazu, dotazuCekano);
    };
    // The purpose repeats, changes and changes back. A count of 0 in all five rounds shows that
    // the row takes the value from the reopened header, and "PZ" after "PR" shows that it does not
    // hold on to an older one.
    const struct {
        const char* Ucel;
        int Dotazu;
    } pripady[] = {{"PR", 0}, {"PR", 0}, {"PZ", 0}, {"PZ", 0}, {"PR", 0}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Ucel) + " asked " + std::to_string(p.Dotazu));
        Doklad(QStringLiteral("UCEL_DODAV_DOKLA = '%1'").arg(QLatin1String(p.Ucel)));
        novy(p.Ucel, p.Dotazu);
    }
    // The header now shows "PZ", but that is not saved, so the server still answers "PR" and the
    // new row gets "PR". Two rounds with one question each show that an answer given during the
    // edit is not kept.
    hlavicka->Edit();
    hlavicka->SetUcelDodavky(QStringLiteral("PZ"));
    novy("PR", 1);
    novy("PR", 1);
    hlavicka->Cancel();
    // After the Cancel the header is at rest with its saved "PR", and the row needs no question
    // again.
    novy("PR", 0);
    // With no purpose in the header the server is asked for its default, which is empty here. The
    // second round asks nothing, so an empty answer must be remembered as an answer and not be
    // taken for a question still to be asked.
    Doklad(QStringLiteral("UCEL_DODAV_DOKLA = NULL"));
    novy("", 1);
    novy("", 0);
    Doklad(QStringLiteral("UCEL_DODAV_DOKLA = 'PZ'"));
    dotazu = 0;
    // The same through a post: the purpose is taken without a question and is stored with the item
    // in TDOKOV, not with the row in TDOKOB.
    const QString id = NovyRadek();
    // The trace refers to the local counter, so it is taken off the session once the counting is
    // over.
    session->OnTraceSQL = nullptr;
    EXPECT_EQ(dotazu, 0);
    EXPECT_EQ(Hodnota("SELECT UCEL_DODAVKY_DOKOV FROM TDOKOV JOIN TDOKOB ON ID_DOKOV = ID_DOKOV_DOKOB "
                      "WHERE ID_DOKOB = $1",
                      {id}),
              QStringLiteral("PZ"));
}

// A document's default base pre-contation and its VAT pre-contation of a
// kind are read once for the document's new rows. A row of another kind or
// document gets that kind's or document's own; a header opened again reads
// its default again.
TEST_F(TKWQueryRadekObsahuTest, NewRowsReadTheDocumentsPreContationsOncePerDocumentAndKind)
{
    const QString druhy = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura 2')");
    // The second document has the same VAT settings as the first, but also a default base
    // pre-contation, 62. The first has none, which is why its rows are expected with "-".
    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                      "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = %1;"
                      "INSERT INTO TPARDO (ID_PARDO) VALUES (%1);"
                      "INSERT INTO TDOKPU (ID_DOKPU, ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU, IMPLICIT_DOKPU) "
                      "VALUES (62, %1, 'Z', 'Služby', true)")
           .arg(druhy));
    int implicitnich = 0;
    int dphovych = 0;
    // The two kinds of reading are told apart by pieces of their text: the default base
    // pre-contation by the column IMPLICIT_DOKPU, the VAT pre-contation by the condition on
    // DRUH_DOKPU.
    session->OnTraceSQL = [&](const QString& text) {
        implicitnich += text.contains(QLatin1String("IMPLICIT_DOKPU")) ? 1 : 0;
        dphovych += text.contains(QLatin1String("DRUH_DOKPU = \"D\"")) ? 1 : 0;
    };
    // The order of the cases matters, because each builds on what the earlier ones have read. The
    // first row reads both (1, 1), the next neither (0, 0), and kind 2 only its own VAT
    // pre-contation (0, 1). The second document reads both again (1, 1). Opened once more, it
    // reads its default again but still knows the VAT pre-contation of kind 1 (1, 0).
    const struct {
        const char* Nazev;
        bool Druhy; // the second document
        bool Otevrit;
        int DruhDph;
        const char* Zakladni;
        int Implicitnich;
        int Dphovych;
    } pripady[] = {
        {"první řádek", false, false, 1, "-", 1, 1},
        {"další řádek", false, false, 1, "-", 0, 0},
        {"jiný druh DPH", false, false, 2, "-", 0, 1},
        {"jiný doklad", true, true, 1, "62", 1, 1},
        {"týž doklad otevřený znovu", true, true, 1, "62", 1, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString doklad = p.Druhy ? druhy : idDokladu;
        // Moves the header query to the other document, or opens the same one again. The ID can be
        // changed only while the query is closed here, and RefrHlava(true) follows the opening as
        // it does in Doklad().
        if (p.Otevrit) {
            hlavicka->Close();
            hlavicka->SetIdObjektu(doklad);
            hlavicka->Open();
            radek->RefrHlava(true);
        }
        // Set to zero only now, so that what the reopening itself reads does not count; the
        // figures cover the new row from Insert to the post.
        implicitnich = dphovych = 0;
        radek->Insert();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Položka"));
        radek->NastavDruhDph(p.DruhDph);
        radek->PostWithoutAsking();
        // The document's ID is expected twice, once from the row and once from its VAT
        // pre-contation, so a row that took over the other document's pre-contation would fail.
        // The fourth case gives "62|<second document>|<second document>|1". The inner join also
        // demands that the row has a VAT pre-contation at all.
        EXPECT_EQ(Hodnota("SELECT concat_ws('|', coalesce(b.ID_DOKPU_Z_DOKOB::text, '-'), b.ID_DOKLA_DOKOB, "
                          "p.ID_DOKLA_DOKPU, p.IDI_DPHDR_DOKPU) "
                          "FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB WHERE b.ID_DOKOB = $1",
                          {radek->IdRadku()}),
                  QStringLiteral("%1|%2|%2|%3").arg(QLatin1String(p.Zakladni), doklad).arg(p.DruhDph));
        EXPECT_EQ(implicitnich, p.Implicitnich);
        EXPECT_EQ(dphovych, p.Dphovych);
    }
    session->OnTraceSQL = nullptr;
}

TEST_F(TKWQueryRadekObsahuTest, RowJoinedToAnExistingItemMakesNoItemOfItsOwn)
{
    const QString prvni = NovyRadek();
    const QString polozka = Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {prvni});
    // Counted after the first row has made its item, so an unchanged count means that the second
    // row made none.
    const QString polozek = Hodnota("SELECT count(*) FROM TDOKOV");
    // Names the item that the next new row is to join. It holds for one row: after the post it is
    // empty again, so the row after that would get an item of its own.
    radek->IdPolozkyPredvolene = polozka;
    radek->Insert();
    radek->NastavDruhDph(1);
    radek->SetCkJednBez(10);
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV"), polozek);
    EXPECT_EQ(Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {radek->IdRadku()}), polozka);
    // The placeholder name never reaches the item that exists already.
    EXPECT_EQ(radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Konzultace"));
    EXPECT_EQ(Hodnota("SELECT NAZEV_DOKOV FROM TDOKOV WHERE ID_DOKOV = $1", {polozka}), QStringLiteral("Konzultace"));
    EXPECT_TRUE(radek->IdPolozkyPredvolene.isEmpty());
}

TEST_F(TKWQueryRadekObsahuTest, ExternalCommentRowGoesOnlyWhenItHoldsNothingElse)
{
    const QString id = NovyRadek();
    const QString polozka = Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {id});
    // The comment row has the ID of the item, not that of the document row. A row that is there
    // without a comment reads as '<null>', which keeps an emptied comment apart from a real one;
    // whether the row exists at all is checked by the count at the end.
    const QString komentar = QStringLiteral("SELECT coalesce(EXT_KOMENT_DOKOW, '<null>') FROM TDOKOW WHERE ID_DOKOW = $1");
    radek->Edit();
    // ExtKoment is a plain member of the query and not a field of its record, so the post has to
    // write it to its own table separately.
    radek->ExtKoment = QStringLiteral("Dodat do pátku");
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota(komentar, {polozka}), QStringLiteral("Dodat do pátku"));
    auto znovu = Radek(id);
    EXPECT_EQ(znovu->ExtKoment, QStringLiteral("Dodat do pátku"));

    // With a seller the row stays and only the comment empties.
    Pg(QStringLiteral("UPDATE TDOKOW SET ID_PRODEJCE_DOKOW = 5 WHERE ID_DOKOW = %1").arg(polozka));
    // The comment is cleared while a seller is still stored beside it, so deleting the whole row
    // here would lose the seller.
    radek->Edit();
    radek->ExtKoment.clear();
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota(komentar, {polozka}), QStringLiteral("<null>"));
    // Without anything else the row goes.
    Pg(QStringLiteral("UPDATE TDOKOW SET ID_PRODEJCE_DOKOW = NULL WHERE ID_DOKOW = %1").arg(polozka));
    // Nothing is changed in this edit and the comment is empty already. The post must still look
    // at the comment row and remove it, now that the seller is gone as well.
    radek->Edit();
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE ID_DOKOW = $1", {polozka}), QStringLiteral("0"));
}

TEST_F(TKWQueryRadekObsahuTest, PricesChangeOnlyWhileEditingAndEqualValuesWriteNothing)
{
    NovyRadek();
    // The row was just posted and is only browsed, so the price is refused with a message instead
    // of an exception, and the total stays at 2 x 100 = 200.
    radek->SetCkJednBez(150);
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Řádek nelze editovat, přitom by to bylo potřeba")});
    EXPECT_EQ(radek->Ceny().CnCelkBez, Currency(200));
    radek->Edit();
    // The row costs 100 already. Writing the same value must not mark the record as modified, or
    // merely leaving an unchanged price box would ask for a save.
    radek->SetCkJednBez(100);
    EXPECT_FALSE(radek->Modified());
    // A discount of 10 % takes the 200 down to 180, and 21 % of 180 is 37.80. Both fields of the
    // record follow at once, before the post.
    radek->SetSlevaProc(Currency(10));
    EXPECT_TRUE(radek->Modified());
    EXPECT_EQ(radek->FieldByName(QStringLiteral("CASTKA_ZAKL_DOKOB"))->AsCurrency(), Currency(180));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("CASTKA_DPH_DOKOB"))->AsCurrency(),
              Currency::FromString(QStringLiteral("37,8")));
    // Automatic VAT off: an entered VAT stays.
    radek->SetDphAutoCalc(false);
    // The entered 30 is spread over the quantity: 30 / 2 = 15 for one piece. It differs from the
    // calculated 37.80 on purpose, so that a recalculation during the post would show.
    radek->SetDphCelk(Currency(30));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("JEDN_DPH_DOKOB"))->AsCurrency(), Currency(15));
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', CASTKA_DPH_DOKOB, FLAGS_DOKOB) FROM TDOKOB WHERE ID_DOKOB = $1",
                      {radek->IdRadku()}),
              QStringLiteral("30.0000|0"));
}

// VAT in a gross price follows the law in force on the document's date of
// taxable supply (121 at 21 %: 121 x 0.1736 = 21.0056 -> 21.01 until
// 31 March 2019, 121 x 21 / 121 = 21.00 from 1 April 2019), and a document
// of the coefficient years opened again keeps the VAT it was saved with.
TEST_F(TKWQueryRadekObsahuTest, GrossPriceVatFollowsTheSupplyDateAndOldDocumentsKeepTheirVat)
{
    // Posts one piece for 121 with VAT and returns the VAT as it stood before the post; ulozeno()
    // then reads what the server stored. The two together show that saving does not change the
    // split.
    const auto hrubyRadek = [this] {
        radek->Insert();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Konzultace"));
        radek->NastavDruhDph(1);
        radek->SetMnozstvi(Currency(1));
        radek->SetCnJednVcet(121);
        const Currency dph = radek->Ceny().DphCelk;
        radek->PostWithoutAsking();
        return dph;
    };
    const auto ulozeno = [this] {
        return Hodnota("SELECT CASTKA_ZAKL_DOKOB || '+' || CASTKA_DPH_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1",
                       {radek->IdRadku()});
    };
    // Turns the document to prices with VAT and dates the supply on the first day of the newer
    // rule. 121 x 21 / 121 = 21, which leaves 100 as the base.
    Doklad(QStringLiteral("CDPH_DOKLA = 'V', DAT_PLNENI_DOKLA = '2019-04-01 08:00'"));
    EXPECT_EQ(hrubyRadek(), Currency(21));
    EXPECT_EQ(ulozeno(), QStringLiteral("100.0000+21.0000"));

    // FromString is given a decimal comma, as elsewhere in these tests.
    const Currency koeficientem = Currency::FromString(QStringLiteral("21,01"));
    // The evening of the last day still belongs to the older rule, so the time in the date must
    // not push it into April. Prices with VAT stay set from the call above. The VAT is 21.01 and
    // the base is what remains, 121 - 21.01 = 99.99.
    Doklad(QStringLiteral("DAT_PLNENI_DOKLA = '2019-03-31 18:00'"));
    EXPECT_EQ(hrubyRadek(), koeficientem);
    EXPECT_EQ(ulozeno(), QStringLiteral("99.9900+21.0100"));
    // Loaded by a fresh query, the row must show the stored parts, 99.99 + 21.01 = 121, and not
    // 100 + 21 from a new calculation.
    auto znovu = Radek(radek->IdRadku());
    EXPECT_EQ(znovu->Ceny().DphCelk, koeficientem);
    EXPECT_EQ(znovu->Ceny().CnCelkBez, Currency::FromString(QStringLiteral("99,99")));
    EXPECT_EQ(znovu->Ceny().CnCelkVcet, Currency(121));
}

// A document outside the VAT agenda has no VAT period of its own, and its
// rows are priced by the period of its date; in the agenda a document
// without one is told to have its dates looked at, and nothing is priced.
TEST_F(TKWQueryRadekObsahuTest, OutsideTheVatAgendaTheRowsTakeThePeriodOfTheDocumentsDate)
{
    // The internal message reaches the main window.
    test::TRecordingMainWindow okno({}, [](TObject* zprava) {
        // The window hands messages over as TObject, and this function gives the text to be kept
        // in okno.Interni.
        return static_cast<TKEObj_MsgInternalError*>(zprava)->Text;
    });
    context.Context().SetMainWindow(&okno);
    // Counts only the messages about the VAT period, so that other internal messages do not
    // disturb the figures.
    const auto hlaseni = [&] {
        return okno.Interni.filter(QStringLiteral("nedokáže zjistit DPH období")).size();
    };
    // Takes away the agenda, the period and the date of supply together, which leaves the
    // document's own date as the source of the period.
    Doklad(QStringLiteral("DPH_AGENDA_DOKLA = false, IDI_DPHOB_DOKLA = NULL, DAT_PLNENI_DOKLA = NULL"));
    // The firm itself is a VAT payer, so it is the document's setting and not the firm's that puts
    // the rows outside the agenda.
    ASSERT_TRUE(globInfo->PlatceDph());
    NovyRadek();
    EXPECT_EQ(radek->Ceny().CnCelkBez, Currency(200));
    EXPECT_EQ(hlaseni(), 0);
    // Only the agenda comes back. The period is still NULL from the call above, so the pricing
    // cannot find one and reports it. The test asks for at least one message, not for a certain
    // number, since more than one price setter is called.
    Doklad(QStringLiteral("DPH_AGENDA_DOKLA = true"));
    radek->Insert();
    radek->SetMnozstvi(Currency(3));
    radek->SetCkJednBez(100);
    EXPECT_GT(hlaseni(), 0);
    radek->Cancel();
    // okno is a local of this test, so the context must give up its address before the test ends.
    context.Context().SetMainWindow(nullptr);
}

TEST_F(TKWQueryRadekObsahuTest, LeavingPairingClearsThePairedDocument)
{
    radek->Insert();
    radek->NastavDruhDph(1);
    // The document is paired with itself here, which is enough to give the column a value that the
    // change of type must clear.
    radek->FieldByName(QStringLiteral("ID_PARDO_DOKOB"))->SetAsString(idDokladu);
    radek->SetTypPolozky(QLatin1Char('Z'));
    radek->PostWithoutAsking();
    // The boolean comes back as PostgreSQL writes it in text, "t" for true.
    EXPECT_EQ(Hodnota("SELECT ID_PARDO_DOKOB IS NULL FROM TDOKOB WHERE ID_DOKOB = $1", {radek->IdRadku()}),
              QStringLiteral("t"));
    EXPECT_EQ(radek->GetTypPolozky(), QLatin1Char('Z'));
    // Nothing in the test switches automatic VAT off; the type 'Z' alone is enough for that.
    EXPECT_FALSE(radek->JeAutoDph());
}

TEST_F(TKWQueryRadekObsahuTest, HeaderMustBeADocumentQuery)
{
    // This query has no connection and no data source. Asking it to refresh its header must end in
    // exception 20 and not in a use of a header that is not there.
    auto bezHlavicky = std::make_unique<TKWQueryRadekObsahu>();
    try {
        bezHlavicky->RefrHlava(true);
        FAIL();
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("20"));
    }
    // A dataset of another type is turned down as soon as it is assigned, with code 12. The
    // exception names the culprit by component name and class, "QueProdukt (TKWQueryProdukt)",
    // which is why the dataset is given a name first.
    TKWQueryProdukt jinyDataset;
    jinyDataset.SetName(QStringLiteral("QueProdukt"));
    TDataSource jinyZdroj;
    jinyZdroj.SetDataSet(&jinyDataset);
    try {
        bezHlavicky->SetDsDoklad(&jinyZdroj);
        FAIL();
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("12"));
        EXPECT_EQ(e.IdObjct(), QStringLiteral("QueProdukt (TKWQueryProdukt)"));
    }
}

TEST_F(TKWQueryRadekObsahuTest, UnsavedRowAsksTheUserThroughTheInteraction)
{
    NovyRadek();
    radek->Edit();
    radek->ExtKoment = QStringLiteral("x");
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Jiný název"));
    // The answer has to be ready before UlozNeboZrus() asks, because the question is answered
    // within that call.
    interaction->AnswerMessage(mrNo);
    // "No" drops both changes, the field and ExtKoment. The row goes back to browsing, the server
    // keeps the old name and the header's lock is released as after a Cancel.
    radek->UlozNeboZrus();
    EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_TRUE(interaction->Requests().back().Text.startsWith(QStringLiteral("Nejsou uložená data. Uložit?")));
    EXPECT_EQ(Hodnota("SELECT NAZEV_DOKOV FROM TDOKOV v JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV "
                      "WHERE b.ID_DOKOB = $1",
                      {radek->IdRadku()}),
              QStringLiteral("Konzultace"));
    EXPECT_FALSE(radek->HlavickaZamcena());
}

// ---- VAT kind and pre-contations ----------------------------------------------------------

TEST_F(TKWQueryRadekObsahuTest, VatKindFromTheLettersOfTheSupplyAndTheDocument)
{
    // The document's type of supply, region and partner, then the row's
    // taxation mode, claim, output/input sign and product letter.
    struct {
        const char* Doklad;
        const char* Pismena;
        int Druh;
    } const pripady[] = {
        {"'U', 'T', NULL", "ZXPX", 1},
        {"'U', 'T', NULL", "SXPX", 2},
        {"'U', 'T', NULL", "OXPX", 3},
        {"'U', 'E', 'DE123'", "OXPX", 4},
        {"'U', 'T', 'CZ123'", "RXPX", 6},
        // Reverse charge only between payers.
        {"'U', 'T', NULL", "RXPX", -1},
        {"'U', 'T', NULL", "NXPX", 0},
        {"'P', 'T', 'CZ123'", "ZPOX", 7},
        {"'P', 'T', 'CZ123'", "ZBOX", 9},
        {"'P', 'T', 'CZ123'", "ZQOX", -1},
        // A supply received from a non-payer carries no VAT.
        {"'P', 'T', NULL", "ZPOX", 0},
        {"'X', 'T', NULL", "ZXPX", -1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Doklad) + " " + p.Pismena);
        // The row assignment sets three columns at once, so a case holds their values in this
        // order, NULL included. Reopening the header through Doklad() lets the row see them.
        Doklad(QStringLiteral("(DPH_TYPPLN_DOKLA, OBLAST_URC_DOKLA, VATNO_ACTOR_DOKLA) = (%1)")
                   .arg(QLatin1String(p.Doklad)));
        const QString l = QLatin1String(p.Pismena);
        // NajdiDruhDph only searches, so no edit is needed and the row is not changed. It returns
        // -1 when no kind fits the letters, while 0 is a proper result, the kind of a row without
        // VAT. For example 'U', 'T', NULL with S, X, P, X gives kind 2.
        EXPECT_EQ(radek->NajdiDruhDph(l[0], l[1], l[2], l[3]), p.Druh);
    }
}

TEST_F(TKWQueryRadekObsahuTest, ProductLettersAreAdjustedToTheSupplyBeforeTheKindIsChosen)
{
    // A case without an error text is expected to succeed. Where one is given, the call must raise
    // it and Druh is not used.
    struct {
        const char* Doklad;
        const char* Pismena; // taxation mode, claim, product letter
        int Druh;
        const char* Chyba;
    } const pripady[] = {
        {"'U', 'T', NULL", "ZXN", 1, nullptr},
        {"'U', 'T', NULL", "SXX", 2, nullptr},
        // Supplies abroad are exempt.
        {"'U', 'E', 'DE123'", "ZXX", 4, nullptr},
        {"'U', 'Z', NULL", "ZXX", 18, nullptr},
        {"'P', 'T', 'CZ123'", "ZPX", 7, nullptr},
        {"'U', 'T', NULL", "NXX", 0, nullptr},
        // Claim 'X' on a received supply becomes 'M', which no kind has here.
        {"'P', 'T', 'CZ123'", "ZXN", -1, "Nepřípustná kombinace ZpZdan=\"Z/Z\", NarOdp=\"X\", SpProd=\"N/X\""},
        {"'P', 'E', 'DE123'", "ZPN", 10, nullptr},
        {"'P', 'E', 'DE123'", "ZQN", -1, "Nepřípustná kombinace ZpZdan=\"Z/Z\", NarOdp=\"Q\", SpProd=\"N/Z\""},
    };
    // The case with region 'Z' needs this kind. Its letter for taxation is 'O' although the case
    // passes 'Z', so the kind is found only when the letter has been changed first.
    DruhDph(QStringLiteral("18, 'U', 'Z', 'X', 'O', 'X', 'X', 'Vývoz mimo EU'"));
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Doklad) + " " + p.Pismena);
        Doklad(QStringLiteral("(DPH_TYPPLN_DOKLA, OBLAST_URC_DOKLA, VATNO_ACTOR_DOKLA) = (%1)")
                   .arg(QLatin1String(p.Doklad)));
        radek->Insert();
        // Starts from kind 3, which none of the cases expects. A success is therefore visible as a
        // change, and a refusal as the 3 left in place.
        radek->NastavDruhDph(3);
        const QString l = QLatin1String(p.Pismena);
        // A success returns true and a refusal raises an exception, so the check inside the lambda
        // is reached only when nothing was raised.
        const QString chyba = Vyjimka([&] { EXPECT_TRUE(radek->NastavDphParams(l[0], l[1], l[2])); });
        if (p.Chyba) {
            // The message shows pairs of letters that begin with the letter passed in. For the
            // same 'N' it ends in "N/X" with region 'T' and "N/Z" with region 'E', so the
            // adjustment depends on the document.
            EXPECT_TRUE(chyba.startsWith(QStringLiteral("13|NastavDphParams|"))) << chyba.toStdString();
            EXPECT_TRUE(chyba.endsWith(QString::fromUtf8(p.Chyba))) << chyba.toStdString();
            EXPECT_EQ(radek->DejDruhDph(), 3);
        } else {
            EXPECT_EQ(chyba, QString());
            EXPECT_EQ(radek->DejDruhDph(), p.Druh);
        }
        radek->Cancel();
    }
}

TEST_F(TKWQueryRadekObsahuTest, LetterSettersKeepTheOtherLettersOfTheKind)
{
    // A received supply with a reduced claim ('M').
    DruhDph(QStringLiteral("18, 'P', 'T', 'A', 'Z', 'M', 'O', 'Přijaté plnění - krácený nárok'"));
    Doklad(QStringLiteral("DPH_TYPPLN_DOKLA = 'P', OBLAST_URC_DOKLA = 'T', VATNO_ACTOR_DOKLA = 'CZ123'"));
    using TSetter = void (TKWQueryRadekObsahu::*)(QChar);
    // Each case starts from the kind Od and changes one letter through one setter. From kind 7 the
    // letter 'S' for taxation leads to 8, because the claim and the other letters are kept. From
    // 18 the claim 'B' leads to 9. The claim 'Q' from 7 fits no kind and is refused. Nazev is also
    // compared with the routine named in the exception, so it must be the exact name of the
    // setter.
    struct {
        const char* Nazev;
        int Od;
        TSetter Setter;
        char Pismeno;
        int Druh; // -1: refused
    } const pripady[] = {
        // Taxed with the claim left open asks for claim 'M'.
        {"SetZpusZdan", 0, &TKWQueryRadekObsahu::SetZpusZdan, 'Z', 18},
        {"SetZpusZdan", 0, &TKWQueryRadekObsahu::SetZpusZdan, 'N', 0},
        {"SetZpusZdan", 7, &TKWQueryRadekObsahu::SetZpusZdan, 'S', 8},
        {"SetNarokOdp", 18, &TKWQueryRadekObsahu::SetNarokOdp, 'B', 9},
        {"SetNarokOdp", 7, &TKWQueryRadekObsahu::SetNarokOdp, 'Q', -1},
        {"SetSpecifProd", 7, &TKWQueryRadekObsahu::SetSpecifProd, 'Z', 7},
        {"SetPriznOdp", 9, &TKWQueryRadekObsahu::SetPriznOdp, 'O', 9},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Nazev) + " " + p.Pismeno + " from " + std::to_string(p.Od));
        radek->Insert();
        radek->NastavDruhDph(p.Od);
        // Makes sure the starting kind was really set, as the expected result means nothing from
        // another one.
        ASSERT_EQ(radek->DejDruhDph(), p.Od);
        // The parentheses around the member pointer expression are needed, because a call binds
        // more tightly than ->*.
        const QString chyba = Vyjimka([&] { (radek.get()->*p.Setter)(QLatin1Char(p.Pismeno)); });
        if (p.Druh < 0) {
            // The first two sections are the code and the routine, for example "13|SetNarokOdp".
            // The kind the row had before must survive the refusal.
            EXPECT_EQ(chyba.section(u'|', 0, 1), QStringLiteral("13|") + QLatin1String(p.Nazev));
            EXPECT_TRUE(chyba.endsWith(QStringLiteral("Nepřípustná kombinace ...."))) << chyba.toStdString();
            EXPECT_EQ(radek->DejDruhDph(), p.Od);
        } else {
            EXPECT_EQ(chyba, QString());
            EXPECT_EQ(radek->DejDruhDph(), p.Druh);
        }
        radek->Cancel();
    }
    // A browsed row is not changed by the setters.
    NovyRadek();
    // The row has been posted and is not in edit, so the setter leaves kind 1 alone and raises
    // nothing that would end the test.
    radek->SetZpusZdan(QLatin1Char('S'));
    EXPECT_EQ(radek->DejDruhDph(), 1);
}

TEST_F(TKWQueryRadekObsahuTest, VatKindIsAttachedThroughOneVatPreContationPerKind)
{
    // Lists the VAT kinds for which the document has a pre-contation, sorted so that the text does
    // not depend on the order of the records. A kind with two pre-contations would appear twice.
    const QString predkontace = QStringLiteral(
        "SELECT string_agg(IDI_DPHDR_DOKPU::text, ',' ORDER BY IDI_DPHDR_DOKPU) FROM TDOKPU "
        "WHERE ID_DOKLA_DOKPU = $1 AND DRUH_DOKPU = 'D'");
    // Two rows of kind 1 must share one VAT pre-contation: the list is "1" and not "1,1", and both
    // rows point to the same ID.
    const QString prvni = NovyRadek();
    const QString druhy = NovyRadek(QStringLiteral("Školení"));
    EXPECT_EQ(Hodnota(predkontace, {idDokladu}), QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT count(DISTINCT ID_DOKPU_D_DOKOB) FROM TDOKOB WHERE ID_DOKOB IN ($1, $2)", {prvni, druhy}),
              QStringLiteral("1"));
    EXPECT_EQ(radek->GetZpusZdan(), QLatin1Char('Z'));

    // The next new row takes the kind of the last one posted.
    radek->Insert();
    EXPECT_EQ(radek->DejDruhDph(), 1);
    EXPECT_FALSE(radek->FieldByName(QStringLiteral("ID_DOKPU_D_DOKOB"))->IsNull());
    // -1 is what the search returns when no kind fits. Setting it is ignored, so the row stays at
    // kind 1.
    radek->NastavDruhDph(-1);
    EXPECT_EQ(radek->DejDruhDph(), 1);
    radek->NastavDruhDph(2);
    EXPECT_EQ(radek->DejDruhDph(), 2);
    EXPECT_EQ(radek->Ceny().RezimCen, QLatin1Char('B'));
    // Kind 0 has no pre-contation, so the reference is emptied, and the taxation letter reads as
    // 'N'.
    radek->NastavDruhDph(0);
    EXPECT_TRUE(radek->FieldByName(QStringLiteral("ID_DOKPU_D_DOKOB"))->IsNull());
    EXPECT_EQ(radek->GetZpusZdan(), QLatin1Char('N'));
    // The Cancel drops the row but not the pre-contation that choosing kind 2 made for the
    // document, so the list becomes "1,2" without a row that uses the second one.
    radek->Cancel();
    EXPECT_EQ(Hodnota(predkontace, {idDokladu}), QStringLiteral("1,2"));

    // A row whose VAT pre-contation is gone falls back to kind 0.
    Pg(QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_D_DOKOB = NULL WHERE ID_DOKOB = %1").arg(prvni));
    // The row was posted with 42 of VAT, but without a pre-contation it loads as kind 0 and its
    // VAT reads as zero.
    auto znovu = Radek(prvni);
    EXPECT_EQ(znovu->DejDruhDph(), 0);
    EXPECT_EQ(znovu->Ceny().DphCelk, Currency());
}

TEST_F(TKWQueryRadekObsahuTest, PreContationTextsShowAccountsOnlyForTaxedVatKinds)
{
    // The whole text is compared, line ends and spaces included. SQLSTATE 21000 reports that a
    // single-row SELECT has found more rows; the handler then sets all six outputs to NULL, so
    // they do not keep values from an earlier call.
    EXPECT_EQ(SqlTextuPredkontace(),
              QStringLiteral("BEGIN\r\nDECLARE CONTINUE HANDLER FOR SQLSTATE '21000' BEGIN SET :PrIdiDruh=NULL; "
                             "SET :PrNazev=NULL; SET :PrUcMd=NULL; SET :PrUcDal=NULL; SET :PrStrMd=NULL; "
                             "SET :PrStrDal=NULL; END;\r\nSELECT IDI_DPHDR_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, "
                             "UCET_DAL_DOKPU, STRED_MD_DOKPU, STRED_DAL_DOKPU into :PrIdiDruh, :PrNazev, :PrUcMd, "
                             ":PrUcDal, :PrStrMd, :PrStrDal\r\nfrom TDOKPU\r\nwhere ID_DOKPU = :<IdDokpu;\r\nEND;"));
    // 81 is a base pre-contation and has no VAT kind. 82 and 83 are VAT pre-contations of kinds 1
    // and 3, and 83 has accounts and centres filled in, so their absence in the expected texts
    // comes from the row and not from missing data.
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKPU, ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU, "
                      "UCET_MD_DOKPU, UCET_DAL_DOKPU, STRED_MD_DOKPU, STRED_DAL_DOKPU) VALUES "
                      "(81, %1, 'Z', NULL, 'Tržby za služby', '311000', '602000', 'S1', 'S2'), "
                      "(82, %1, 'D', 1, 'DPH 21 %', NULL, '343021', NULL, 'S3'), "
                      "(83, %1, 'D', 3, 'Osvobozeno', '343000', '343000', 'S4', 'S4')")
           .arg(idDokladu));
    const QString id = NovyRadek();
    // For 83 the kind and the name are still shown, while the accounts and centres must be empty.
    struct {
        const char* Dph;
        TKTextyPredkontace Texty;
    } const pripady[] = {
        {"82", {QStringLiteral("1"), QStringLiteral("DPH 21 %"), QString(), QStringLiteral("343021"), QString(),
                QStringLiteral("S3")}},
        {"83", {QStringLiteral("3"), QStringLiteral("Osvobozeno"), QString(), QString(), QString(), QString()}},
    };
    int obnoveni = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Dph);
        Pg(QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = 81, ID_DOKPU_D_DOKOB = %1 WHERE ID_DOKOB = %2")
               .arg(QLatin1String(p.Dph), id));
        auto znovu = Radek(id);
        // The handler is attached after the query has been opened, so that opening is not counted.
        // The two cases together give four calls.
        znovu->OnRefrPredkontace = [&obnoveni](TDataSet*) { ++obnoveni; };
        znovu->Refresh();
        const TKTextyPredkontace& z = znovu->PredkontaceZakl();
        // The base pre-contation reads the same in both cases, accounts included, because only the
        // VAT one is subject to the rule about taxed kinds. Its VAT kind is NULL on the server and
        // shows as empty text.
        EXPECT_EQ(QStringList({z.DruhDph, z.Nazev, z.UcetMd, z.UcetDal, z.StredMd, z.StredDal}),
                  QStringList({QString(), QStringLiteral("Tržby za služby"), QStringLiteral("311000"),
                               QStringLiteral("602000"), QStringLiteral("S1"), QStringLiteral("S2")}));
        const TKTextyPredkontace& d = znovu->PredkontaceDph();
        EXPECT_EQ(QStringList({d.DruhDph, d.Nazev, d.UcetMd, d.UcetDal, d.StredMd, d.StredDal}),
                  QStringList({p.Texty.DruhDph, p.Texty.Nazev, p.Texty.UcetMd, p.Texty.UcetDal, p.Texty.StredMd,
                               p.Texty.StredDal}));
        znovu->Close();
        // Closing empties the texts, so a form does not go on showing those of a row that is no
        // longer open.
        EXPECT_EQ(znovu->PredkontaceZakl().Nazev, QString());
    }
    EXPECT_EQ(obnoveni, 4);
}

TEST_F(TKWQueryRadekObsahuTest, PairingRowIsNamedAfterThePairedDocument)
{
    const QString parovany = Hodnota("SELECT CREATE_OBJCT('OBDODDNA', 'Přijatá faktura')");
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'FP-7' WHERE ID_OBJCT = %1;"
                      "UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'D', UCET_DAL_DOKLA = '321000' WHERE ID_DOKLA = %1")
           .arg(parovany));
    // The Czech name goes on in brackets after the number of the paired document, so only its
    // beginning is given here; the English one must match as a whole.
    struct {
        const char* Jazyk;
        const char* Nazev;
        const char* Ocekavany; // prefix of the name
    } const pripady[] = {
        {"CZE", "Nový řádek dokladu", "Vyrovnání dokladu FP-7 ("},
        {"ENG", "Nový řádek dokladu", "Settlement document FP-7"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Jazyk);
        // The language is that of the document being edited, not of the paired one.
        Pg(QStringLiteral("UPDATE TOBJCT SET LANG_LANGS_OBJCT = '%1' WHERE ID_OBJCT = %2")
               .arg(QLatin1String(p.Jazyk), idDokladu));
        // The currency is CZK already. The call is made for its side effect, as reopening the
        // header brings in the language just written.
        Doklad(QStringLiteral("MENA_DOKLA = 'CZK'"));
        radek->Insert();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QString::fromUtf8(p.Nazev));
        // Pairing replaces the default name and turns the row to type 'P' without a call to
        // SetTypPolozky.
        radek->SetIdParDokladu(parovany);
        const QString nazev = radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString();
        EXPECT_TRUE(nazev.startsWith(QString::fromUtf8(p.Ocekavany))) << nazev.toStdString();
        if (QLatin1String(p.Jazyk) == QLatin1String("ENG"))
            EXPECT_EQ(nazev, QString::fromUtf8(p.Ocekavany));
        else
            EXPECT_TRUE(nazev.endsWith(u')') && nazev.size() > int(qstrlen(p.Ocekavany)) + 1) << nazev.toStdString();
        EXPECT_EQ(radek->GetTypPolozky(), QLatin1Char('P'));
        radek->Cancel();
    }
    // Removing the paired document clears a name of its own making but
    // keeps the default one.
    const struct {
        const char* Nazev;
        const char* Zbyva;
    } odebrani[] = {{"Nový řádek dokladu", "Nový řádek dokladu"}, {"Vyrovnání dokladu FP-7", ""}};
    for (const auto& p : odebrani) {
        SCOPED_TRACE(p.Nazev);
        radek->Insert();
        radek->SetIdParDokladu(parovany);
        // Written after the pairing, so that it replaces the name the pairing gave and the removal
        // below meets exactly the name of the case.
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QString::fromUtf8(p.Nazev));
        // An empty ID takes the pairing away. "Vyrovnání dokladu FP-7" is recognised as a
        // generated name even without the brackets and is cleared, while "Nový řádek dokladu"
        // stays.
        radek->SetIdParDokladu(QString());
        EXPECT_EQ(radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QString::fromUtf8(p.Zbyva));
        radek->Cancel();
    }
}

TEST_F(TKWQueryRadekObsahuTest, BasePreContationOfABrowsedRowIsWrittenWithoutAnEdit)
{
    // The row is posted before the document has a default pre-contation, so it starts without one
    // and the value 91 can only come from the calls below.
    const QString id = NovyRadek();
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKPU, ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU, IMPLICIT_DOKPU) "
                      "VALUES (91, %1, 'Z', 'Služby', true)")
           .arg(idDokladu));
    const QString zakladni =
        QStringLiteral("SELECT coalesce(ID_DOKPU_Z_DOKOB::text, '-') FROM TDOKOB WHERE ID_DOKOB = $1");
    // Without force a browsed row stays as it is.
    radek->NastavZaklPredkontaci(QString(), QString(), false);
    EXPECT_EQ(Hodnota(zakladni, {id}), QStringLiteral("-"));
    QStringList prikazy;
    session->OnTraceSQL = [&prikazy](const QString& text) { prikazy << text; };
    // With force and no further data the document's default, 91, is chosen and written by a direct
    // UPDATE. The row does not enter edit and the header is not locked, yet the record's field and
    // the texts of the pre-contation must show the new value at once.
    radek->NastavZaklPredkontaci(QString(), QString(), true);
    session->OnTraceSQL = nullptr;
    EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(HlavickaZamcena());
    EXPECT_EQ(Hodnota(zakladni, {id}), QStringLiteral("91"));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->AsString(), QStringLiteral("91"));
    EXPECT_EQ(radek->PredkontaceZakl().Nazev, QStringLiteral("Služby"));
    EXPECT_TRUE(prikazy.join(u'\n').contains(
        QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = :<IdDokpu where ID_DOKOB = :<IdDokob")));
}

// ---- Products and joined items ---------------------------------------------------------------

// A product taxed at the basic rate: presumed purchase price 80, 120 in the
// basic selling price list and a stock card of 4 pieces worth 50 in the
// warehouse that the document belongs to; the header is an output supply.
class TKWQueryRadekObsahuProduktTest : public TKWQueryRadekObsahuTest {
protected:
    void SetUp() override
    {
        TKWQueryRadekObsahuTest::SetUp();
        idProduktu = NovyProdukt(QStringLiteral("Šroub M6"));
        const QString sklad = NovyProdukt(QStringLiteral("Sklad"));
        // One ID serves both the link between product and warehouse and the stock card, since the
        // card in TVASKL is keyed by the ID of its link.
        const QString karta = Hodnota("SELECT nextval('seq_id_objct')");
        // The parent in OTEC_OBJCT places the document under the warehouse, which is how its stock
        // card is found. The card holds 4 pieces for 50, so one piece is worth 50 / 4 = 12.5. The
        // rate of 25 for EUR is dated well before the document, so it applies to it.
        Pg(QStringLiteral("UPDATE TPRODU SET ZPUS_ZDAN_PRODU = 'Z', CENA_PREDP_NAK_PRODU = 80 WHERE ID_PRODU = %1;"
                          "UPDATE TOBJCT SET OTEC_OBJCT = %2, DAT_VZNIK_OBJCT = '2026-01-15' WHERE ID_OBJCT = %4;"
                          "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (%3, 178, %1, %2, 'OBPD', 'OBPD');"
                          "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL, ZUST_NM_VASKL) VALUES (%3, 4, 50);"
                          "INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) "
                          "VALUES ('EUR', '2020-01-01', 25, 1)")
               .arg(idProduktu, sklad, karta, idDokladu));
        // The price that the tests expect for a sale: 123.45 in crowns, or 123.45 / 25 = 4.938,
        // rounded to 4.94, in EUR.
        Cena(zakladniCenik, idProduktu, QStringLiteral("123.45"));
        // Comes after the changes above because it reopens the header, which then also reads the
        // new parent and date.
        Doklad(QStringLiteral("DPH_TYPPLN_DOKLA = 'U'"));
        produkt = std::make_unique<TKWQueryProdukt>();
        produkt->SetConnection(session.get());
        produkt->SetKodTridy(QStringLiteral("OBPD"));
        produkt->SetIdObjektu(idProduktu);
        produkt->Open();
    }

    void TearDown() override
    {
        produkt.reset();
        TKWQueryRadekObsahuTest::TearDown();
    }

    // The row for documents of the class, on a new record.
    void NovyRadekTridy(const QString& kodTridy)
    {
        // The class is set before Open and the record is inserted last. The class stays on the
        // shared radek when the row has ended, so later calls in the same test still work under
        // it.
        radek->SetKodTridy(kodTridy);
        radek->Open();
        radek->Insert();
    }

    // Reads the record held by the query, posted or not, whereas Hodnota() asks the server. An
    // empty field gives an empty text.
    QString Pole(const char* jmeno) { return radek->FieldByName(QLatin1String(jmeno))->AsString(); }

    QString idProduktu;
    std::unique_ptr<TKWQueryProdukt> produkt;
};

// The class decides where the price comes from. OBDOSKVY takes the stock value, 50 / 4 = 12.5.
// OBDOSKPR takes the presumed purchase price of 80, which is 80 / 25 = 3.2 in EUR. OBDODDPR and
// OBDOIN use the selling price list. Only OBDODDPR is expected to set a VAT kind; the others stay
// at 0.
TEST_F(TKWQueryRadekObsahuProduktTest, ProductIsPricedByTheKindOfDocument)
{
    struct {
        const char* Trida;
        const char* Mena; // with the rate 25 for EUR
        double Katalogova;
        double Prodejni;
        int DruhDph;
    } const pripady[] = {
        {"OBDOSKVY", "CZK", 12.5, 12.5, 0},
        {"OBDOSKPR", "CZK", 80, 80, 0},
        {"OBDOSKPR", "EUR", 3.2, 3.2, 0},
        {"OBDODDPR", "CZK", 123.45, 123.45, 1},
        // The price list answers in crowns: divided by the rate and rounded.
        {"OBDODDPR", "EUR", 4.94, 4.94, 1},
        {"OBDOIN", "CZK", 123.45, 123.45, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Trida) + " " + p.Mena);
        Doklad(QStringLiteral("MENA_DOKLA = '%1', KURS_DOKLA = 25, KURS_JEDN_DOKLA = 1, ZP_VOLBY_KURSU_DOKLA = 'R'")
                   .arg(QLatin1String(p.Mena)));
        NovyRadekTridy(QLatin1String(p.Trida));
        // The quantity has more decimals than a Currency keeps, so 2.000049 must arrive as 2.0000.
        radek->PropojitProdukt(produkt.get(), 2.000049);
        EXPECT_EQ(Pole("ID_PRODU_DOKOV"), idProduktu);
        EXPECT_EQ(Pole("NAZEV_DOKOV"), QStringLiteral("Šroub M6"));
        EXPECT_EQ(Pole("MER_JED_DOKOV"), QStringLiteral("ks"));
        EXPECT_EQ(radek->Ceny().Mnozstvi, Currency::FromString(QStringLiteral("2,0000")));
        EXPECT_DOUBLE_EQ(radek->Ceny().CkJednBez, p.Katalogova);
        EXPECT_DOUBLE_EQ(radek->Ceny().CnJednBez, p.Prodejni);
        EXPECT_EQ(radek->DejDruhDph(), p.DruhDph);
        radek->Cancel();
    }
    EXPECT_EQ(dialog->Texty(), QStringList());
}

TEST_F(TKWQueryRadekObsahuProduktTest, PriceModeMustSuitThePriceLists)
{
    // Declares that the firm's price lists contain VAT. A document in the agenda with prices
    // entered without it can then take no product.
    globInfo->ZapisPromennouBool(QStringLiteral("OBPD"), QStringLiteral("CENIK_CENY_VCETNE_DPH"), true);
    struct {
        const char* Doklad;
        const char* Chyba;
    } const pripady[] = {
        {"DPH_AGENDA_DOKLA = true, CDPH_DOKLA = 'B'",
         "Produkty lze vkládat pouze do dokladu,\r\nu kterého se ceny zadávají \"Včetně DPH\"."
         "\r\n\r\nZde je ale nastaveno \"Bez DPH\"."},
        {"DPH_AGENDA_DOKLA = true, CDPH_DOKLA = 'V'", nullptr},
        // Outside the VAT agenda any mode goes.
        {"CDPH_DOKLA = 'B', DPH_AGENDA_DOKLA = false", nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Doklad);
        // The dialog collects its messages, so those of the previous case are removed first.
        dialog->Zpravy.clear();
        Doklad(QLatin1String(p.Doklad));
        NovyRadekTridy(QStringLiteral("OBDOIN"));
        // A name entered by hand shows both outcomes: it stays when the product is refused and is
        // replaced when the product is accepted.
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Ruční řádek"));
        radek->PropojitProdukt(produkt.get(), 1);
        if (p.Chyba) {
            EXPECT_EQ(dialog->Texty(), QStringList{QString::fromUtf8(p.Chyba)});
            EXPECT_EQ(Pole("NAZEV_DOKOV"), QStringLiteral("Ruční řádek"));
            EXPECT_EQ(radek->Ceny().CkJednBez, 0.0);
        } else {
            EXPECT_EQ(dialog->Texty(), QStringList());
            EXPECT_EQ(Pole("NAZEV_DOKOV"), QStringLiteral("Šroub M6"));
        }
        radek->Cancel();
    }
}

TEST_F(TKWQueryRadekObsahuProduktTest, UnusableProductQueryChangesNothing)
{
    const QString zprava = QStringLiteral("Produkt který se má vložit do řádku dokladu\r\n není regulerně "
                                          "inicializován\r\n\r\nProcedura : TKWQueryRadekObsahu.PropojitProdukt");
    TKWQueryProdukt zavreny;
    // The query has a connection but is never opened, so it has no product to offer. It must be
    // treated like a null pointer, with the same message.
    zavreny.SetConnection(session.get());
    NovyRadekTridy(QStringLiteral("OBDOIN"));
    // The cast gives both elements of the list one type; a bare nullptr beside a pointer could not
    // be deduced.
    for (TKWQueryProdukt* dotaz : {static_cast<TKWQueryProdukt*>(nullptr), &zavreny}) {
        dialog->Zpravy.clear();
        radek->PropojitProdukt(dotaz, 1);
        EXPECT_EQ(dialog->Texty(), QStringList{zprava});
        EXPECT_EQ(Pole("ID_PRODU_DOKOV"), QString());
    }
    radek->Cancel();
}

TEST_F(TKWQueryRadekObsahuProduktTest, SameProductKeepsTheRowsNameAndSettlesTheBasePreContation)
{
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKPU, ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU, IMPLICIT_DOKPU) "
                      "VALUES (95, %1, 'Z', 'Zboží', true)")
           .arg(idDokladu));
    NovyRadekTridy(QStringLiteral("OBDOIN"));
    // The first call finds the row without a product, so it fills in the name and the unit and
    // also settles the document's default base pre-contation, 95.
    radek->PropojitProdukt(produkt.get(), 1);
    EXPECT_EQ(Pole("ID_DOKPU_Z_DOKOB"), QStringLiteral("95"));
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Šroub M6 pozinkovaný"));
    radek->FieldByName(QStringLiteral("MER_JED_DOKOV"))->SetAsString(QStringLiteral("bal"));
    // The same product again changes the quantity from 1 to 5 but keeps the name and unit edited
    // in the meantime. The posted base is 5 x 123.45 = 617.25.
    radek->PropojitProdukt(produkt.get(), 5);
    EXPECT_EQ(Pole("NAZEV_DOKOV"), QStringLiteral("Šroub M6 pozinkovaný"));
    EXPECT_EQ(Pole("MER_JED_DOKOV"), QStringLiteral("bal"));
    EXPECT_EQ(radek->Ceny().Mnozstvi, Currency(5));
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', MNOZ_DOKOB, CASTKA_ZAKL_DOKOB) FROM TDOKOB WHERE ID_DOKOB = $1",
                      {radek->IdRadku()}),
              QStringLiteral("5.0000|617.2500"));
}

TEST_F(TKWQueryRadekObsahuProduktTest, JoinedItemIsPostedAndPricedFromTheGivenAmounts)
{
    // An item without a product, and one with the product.
    const QString bezProduktu =
        Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {NovyRadek(QStringLiteral("Doprava"))});
    NovyRadekTridy(QStringLiteral("OBDOIN"));
    radek->PropojitProdukt(produkt.get(), 1);
    radek->PostWithoutAsking();
    const QString sProduktem = Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {radek->IdRadku()});
    // The amounts are per piece and each row has 3 pieces. With the product, kind 2 keeps the
    // 123.45 of the price list as the catalogue price and sells for 90, while kind 1 sets both to
    // 90. In the mode with VAT, 21 is added to the 100, so the price without VAT is still 100. The
    // last case converts 4 EUR at the rate of 25 to 100 in the document's crowns.
    struct {
        const char* Nazev;
        bool Produkt;
        const char* Rezim;
        const char* Mena;
        int Druh;
        Currency Zaklad;
        Currency Dph;
        double Katalogova; // without VAT
        double Prodejni;   // without VAT
    } const pripady[] = {
        // Without a product kind 2 sets only the catalogue price.
        {"bez produktu, druh 2", false, "B", "", 2, Currency(100), Currency(21), 100, 100},
        {"s produktem, druh 2", true, "B", "", 2, Currency(90), Currency(), 123.45, 90},
        {"s produktem, druh 1", true, "B", "CZK", 1, Currency(90), Currency(), 90, 90},
        // Entered with VAT: a zero VAT is added at the rate of the row.
        {"včetně DPH", false, "V", "", 1, Currency(100), Currency(), 100, 100},
        {"v eurech", false, "B", "EUR", 1, Currency(4), Currency(), 100, 100},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Doklad(QStringLiteral("CDPH_DOKLA = '%1'").arg(QLatin1String(p.Rezim)));
        const QString radku = Hodnota("SELECT count(*) FROM TDOKOB");
        // InsertByJoin does the whole job, insert, pricing and post, so the row is back in browse
        // when it returns and exactly one more row exists. The row joins the given item.
        radek->InsertByJoin(p.Produkt ? sProduktem : bezProduktu, QLatin1String(p.Mena), 3, p.Zaklad, p.Dph, p.Druh);
        EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
        EXPECT_EQ(Hodnota("SELECT count(*) - $1 FROM TDOKOB", {radku}), QStringLiteral("1"));
        EXPECT_EQ(Pole("ID_DOKOV_DOKOB"), p.Produkt ? sProduktem : bezProduktu);
        EXPECT_EQ(radek->Ceny().Mnozstvi, Currency(3));
        EXPECT_DOUBLE_EQ(radek->Ceny().CkJednBez, p.Katalogova);
        EXPECT_DOUBLE_EQ(radek->Ceny().CnJednBez, p.Prodejni);
        // The server compares the values as numbers, since 270 and the stored 270.0000 would
        // differ as text.
        EXPECT_EQ(Hodnota("SELECT CASTKA_ZAKL_DOKOB = $2::numeric FROM TDOKOB WHERE ID_DOKOB = $1",
                          {radek->IdRadku(), QString::number(p.Prodejni * 3)}),
                  QStringLiteral("t"));
    }
    EXPECT_EQ(dialog->Texty(), QStringList());
}

TEST_F(TKWQueryRadekObsahuProduktTest, FailedJoinIsReportedAndLeavesNoRow)
{
    const QString radku = Hodnota("SELECT count(*) FROM TDOKOB");
    // No item has this ID. The failure must not reach the caller as an exception, and the
    // half-made row must be given up: the query browses, the number of rows is unchanged and the
    // header is unlocked.
    EXPECT_NO_THROW(radek->InsertByJoin(QStringLiteral("999999999"), QString(), 1, Currency(10), Currency(), 1));
    EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB"), radku);
    // The product check belongs to the query and outlives the row, so a failed join must not leave
    // it switched off for the rows that follow.
    EXPECT_TRUE(radek->KontrolaProduktu);
    EXPECT_FALSE(HlavickaZamcena());
}

TEST_F(TKWQueryRadekObsahuProduktTest, RowIsPricedInTheDocumentsCurrency)
{
    Doklad(QStringLiteral("MENA_DOKLA = 'EUR'"));
    struct {
        const char* Trida;
        bool Otevreny;
        const char* Mena;
    } const pripady[] = {
        {"OBDOIN", false, "CZK"},
        {"OBDOIN", true, "EUR"},
        {"OBDODLVY", true, "EUR"},
    };
    // The header is in EUR in all three cases. A closed row query still answers CZK, so the
    // document's currency can be relied on only after Open.
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Trida) + (p.Otevreny ? " open" : " closed"));
        radek->SetKodTridy(QLatin1String(p.Trida));
        if (p.Otevreny)
            radek->Open();
        else
            radek->Close();
        EXPECT_EQ(radek->DejMenuObjednavky(), QLatin1String(p.Mena));
    }
}

// With the firm's setting an ordinary row must name its product: the save
// stops and writes nothing; a row of another type is saved.
TEST_F(TKWQueryRadekObsahuTest, OrdinaryRowWithoutProductIsRefusedWhenTheFirmDemandsOne)
{
    // Set only for this test body and read by the row when it is posted.
    globInfo->NutnyProduktDokov = true;
    const auto radkuDokladu = [&] { return Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {idDokladu}); };
    radek->Insert();
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Bez produktu"));
    radek->NastavDruhDph(1);
    // The refusal is an EAbort, and the record stays in insert with nothing written, so the user
    // can complete it.
    EXPECT_THROW(radek->PostWithoutAsking(), EAbort);
    EXPECT_EQ(radek->State(), TDataSetState::dsInsert);
    EXPECT_EQ(radkuDokladu(), QStringLiteral("0"));

    // The same record is posted without a new Insert. Type 'T' is not an ordinary row, so the
    // missing product no longer matters.
    radek->SetTypPolozky(QLatin1Char('T'));
    radek->PostWithoutAsking();
    EXPECT_EQ(radkuDokladu(), QStringLiteral("1"));
}

// A new row and its item take their two IDs in the row's insert block,
// and the record holds the IDs the server wrote; the posted row is the
// cursor's record at once, readable, editable and kept by a refresh.
TEST_F(TKWQueryRadekObsahuTest, NewRowTakesBothIdsInItsInsertBlockAndIsTheCursorsRecord)
{
    // The first row also makes the document's VAT pre-contation, with an ID of its own.
    NovyRadek();
    // Collects only the statements that mention the sequence of row IDs; an empty list after the
    // post means that the session sent no separate request for an ID.
    QStringList prikazy;
    session->OnTraceSQL = [&prikazy](const QString& text) {
        if (text.contains(QLatin1String("SEQ_ID_RADEK")))
            prikazy << text;
    };
    const QString id = NovyRadek(QStringLiteral("Blok"));
    session->OnTraceSQL = nullptr;
    // No statement of the session's own asks for them: the block's statement does.
    EXPECT_EQ(prikazy, QStringList());
    // The row took the first, its item the second.
    EXPECT_EQ(Hodnota("SELECT ID_DOKOV_DOKOB - ID_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {id}),
              QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT ID_DOKOV FROM TDOKOV JOIN TDOKOB ON ID_DOKOV = ID_DOKOV_DOKOB WHERE ID_DOKOB = $1", {id}),
              radek->FieldByName(QStringLiteral("ID_DOKOV"))->AsString());

    // The posted row is the first record of the cursor without a reopening, and its fields already
    // hold the server's values.
    EXPECT_EQ(radek->RecNo(), 1);
    EXPECT_EQ(radek->FieldByName(QStringLiteral("ID_DOKOB"))->AsString(), id);
    EXPECT_EQ(radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Blok"));
    // An edit straight after the insert proves that the record can be found and locked by its new
    // ID. The refresh then must come back to the same row and not lose it.
    radek->Edit();
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Blok 2"));
    radek->PostWithoutAsking();
    radek->Refresh();
    EXPECT_EQ(radek->FieldByName(QStringLiteral("ID_DOKOB"))->AsString(), id);
    EXPECT_EQ(Hodnota("SELECT NAZEV_DOKOV FROM TDOKOV JOIN TDOKOB ON ID_DOKOV = ID_DOKOV_DOKOB WHERE ID_DOKOB = $1",
                      {id}),
              QStringLiteral("Blok 2"));
}

// An insert the server refuses, at the lock or at the row's own INSERT
// after its item's, leaves neither row nor item, and the row stays in
// insert.
TEST_F(TKWQueryRadekObsahuTest, RefusedInsertLeavesNothing)
{
    // The first case is refused because the document is marked as issued. The second sets that
    // mark back and fails on a base pre-contation that does not exist, at a point where the item
    // has been inserted already.
    struct {
        const char* Nazev;
        QString Doklad;
        QVariant ZaklPredkontace;
    } const pripady[] = {
        {"vystavený doklad", QStringLiteral("VYSTAVEN_DOKLA = true"), QVariant()},
        {"neznámá předkontace", QStringLiteral("VYSTAVEN_DOKLA = false"), QVariant(qint64(999999999))},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Written directly and not through Doklad(), so the open header keeps its old values and
        // the refusal has to come from the server.
        Pg(QStringLiteral("UPDATE TDOKLA SET %1 WHERE ID_DOKLA = %2").arg(p.Doklad, idDokladu));
        const QString radku = Hodnota("SELECT count(*) FROM TDOKOB");
        const QString polozek = Hodnota("SELECT count(*) FROM TDOKOV");
        radek->Insert();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Odmítnutý"));
        radek->NastavDruhDph(1);
        if (!p.ZaklPredkontace.isNull())
            radek->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->SetValue(p.ZaklPredkontace);
        // The type of the exception is left open, as the two cases fail in different places.
        EXPECT_ANY_THROW(radek->PostWithoutAsking());
        EXPECT_EQ(radek->State(), TDataSetState::dsInsert);
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB"), radku);
        // The count of items matters most in the second case: the item went in before the row
        // failed, so it must be taken back together with it.
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV"), polozek);
        // The refused block gave no IDs back into the record.
        EXPECT_TRUE(radek->FieldByName(QStringLiteral("ID_DOKOB"))->IsNull());
        EXPECT_TRUE(radek->FieldByName(QStringLiteral("ID_DOKOV"))->IsNull());
        radek->Cancel();
    }
}

// A refused new row, corrected, is posted with the IDs its block took then:
// the record holds the row and item the server wrote.
TEST_F(TKWQueryRadekObsahuTest, RefusedNewRowCorrectedIsPostedWithTheIdsOfItsBlock)
{
    radek->Insert();
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Opravený"));
    radek->NastavDruhDph(1);
    radek->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->SetValue(qint64(999999999));
    EXPECT_ANY_THROW(radek->PostWithoutAsking());
    // The record is still in insert after the refusal, so clearing the wrong value is enough and
    // the second post needs no new Insert.
    radek->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->Clear();
    radek->PostWithoutAsking();
    const QString id = radek->FieldByName(QStringLiteral("ID_DOKOB"))->AsString();
    ASSERT_FALSE(id.isEmpty());
    // The ID kept by the query and the one in the record must agree, and the server must have the
    // item under the ID in the record. IDs left over from the refused attempt that differ from the
    // written ones would fail here.
    EXPECT_EQ(radek->IdRadku(), id);
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', v.ID_DOKOV, v.NAZEV_DOKOV) FROM TDOKOB b JOIN TDOKOV v ON "
                      "v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKOB = $1",
                      {id}),
              radek->FieldByName(QStringLiteral("ID_DOKOV"))->AsString() + QStringLiteral("|Opravený"));
}

} // namespace
