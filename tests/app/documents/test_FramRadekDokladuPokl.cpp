// The cash document row over the demonstration firm's desk "Pokladna
// Brno": what a one-row document allows, the valuation of a document in
// the home currency, the checks with the server's standard texts, the
// operations of a closed row and a save the server refuses.
#include "app/documents/FramRadekDokladuPokl.h"
#include "app/documents/FrmRadekDokladuPokl.h"
#include "app/shell/catalogue/FramMenaBankaKurzy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include "common/QtPrint.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/data/TField.h"
#include "visual/controls/KEdit.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

namespace {

class FramRadekDokladuPoklTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        pokladna = IdObjektu(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Brno"));
    }
    void TearDown() override
    {
        frame.reset();
        obsah.reset();
        doklad.reset();
        ProhlizeceTest::TearDown();
    }

    // A receipt of the desk in the currency, its query and content open.
    QString Doklad(const QString& mena = QStringLiteral("CZK"))
    {
        const QString id = NovyDoklad(mena);
        Otevri(id);
        return id;
    }

    QString NovyDoklad(const QString& mena)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDOPEPO', 'Tržba', NULL, NULL, NULL, $1)",
                                   {pokladna.toLongLong()});
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = '%1' WHERE ID_DOKLA = %2;"
                          "UPDATE TPEDOK SET MENA_PEDOK = '%1' WHERE ID_PEDOK = %2")
               .arg(mena, id));
        return id;
    }

    // The document's query and content, open.
    void Otevri(const QString& id)
    {
        TKWQueTridaClassRef trida = GetClassPanelTridy(QStringLiteral("OBDOPEPO"));
        doklad.reset(dynamic_cast<TKWQueryTridaDoklPokl*>(trida->Vytvor(nullptr)));
        EXPECT_NE(doklad, nullptr);
        doklad->SetConnection(&Session());
        doklad->SetKodTridy(QStringLiteral("OBDOPEPO"));
        doklad->SetIdObjektu(id);
        doklad->Open();
        obsah = std::make_unique<TKWQueryObsah>();
        obsah->SetConnection(&Session());
        obsah->SetKodTridy(QStringLiteral("OBDOPEPO"));
        obsah->SetIdObjektu(id);
        obsah->Open();
    }

    TFrameRadekDokladuPokl& Frame()
    {
        frame = std::make_unique<TFrameRadekDokladuPokl>();
        frame->Pripojit(doklad.get(), obsah.get());
        return *frame;
    }

    // A new row of the amount, its type and name set; not posted.
    void NovyRadek(double castka, QChar typ = QLatin1Char('B'))
    {
        frame->ProvedAkci(TFrameRadekDokladuPokl::akVlozit, {{QStringLiteral("CASTKAPLATBY"), castka}});
        frame->QueRadek()->SetTypPolozky(typ);
        frame->QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Tržba"));
    }

    // The code of the system's exception the post raised, with its text; empty when it saved.
    QString Uloz()
    {
        try {
            frame->ProvedAkci(TFrameRadekDokladuPokl::akUlozitAObnovit);
        } catch (const ExceptLumravia& e) {
            return e.ExCode() + QStringLiteral(": ") + e.MsgStd().trimmed();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    int Pocet(const char* tabulka, const char* sloupec, const QString& id) const
    {
        return Hodnota(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = $1").arg(QLatin1String(tabulka), QLatin1String(sloupec))
                           .toUtf8()
                           .constData(),
                       {id.toLongLong()})
            .toInt();
    }

    QString pokladna;
    std::unique_ptr<TKWQueryTridaDoklPokl> doklad;
    std::unique_ptr<TKWQueryObsah> obsah;
    std::unique_ptr<TFrameRadekDokladuPokl> frame;
};

// A row is saved with its item, its payment part and its cash part; the
// amount is the quantity in the payment currency.
TEST_F(FramRadekDokladuPoklTest, ASavedRowHasItsItemPaymentAndCashParts)
{
    const QString id = Doklad();
    Frame();
    NovyRadek(250);
    ASSERT_EQ(Uloz(), QString()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Pocet("TDOKOB", "ID_DOKLA_DOKOB", id), 1);
    EXPECT_EQ(Pocet("TPEDOB", "ID_DOKLA_PEDOB", id), 1);
    EXPECT_EQ(Pocet("TPODOB", "ID_DOKLA_PODOB", id), 1);
    EXPECT_EQ(Hodnota("SELECT MNOZ_DOKOB::numeric(18,2) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {id.toLongLong()}),
              QStringLiteral("250.00"));
    EXPECT_EQ(frame->EdMnozstvi()->text(), QStringLiteral("250,00"));

    // The row read back names its cash part and its computed columns.
    TKWQueryRadekObsahuPenDokl* radek = frame->QueRadek();
    EXPECT_EQ(radek->CommandText(),
              QStringLiteral("SELECT \r\nTDOKOB.*, TPEDOB.*, TPODOB.*, TDOKOV.*,\r\n"
                             "Dej_Dokov_Mer_Jed_Zakl (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,\r\n"
                             "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_MNOZ_PRODU,\r\n"
                             "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_CENA_PRODU,\r\n"
                             "  (SELECT KOD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as KOD_PRODU,\r\n"
                             "  (SELECT MER_JED_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as MER_JED_PRODU,\r\n"
                             "  (SELECT ID_REALIZATOR_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as "
                             "ID_REALIZATOR_DOKOW,\r\n"
                             "  (SELECT VYROVNAN_PARDO from TPARDO where ID_PARDO = ID_PARDO_DOKOB) as VYROVNAN_PARDO,\r\n"
                             "  CAST(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB as Numeric(14,2)) as CASTKA_SOUCET_DOKOB,\r\n"
                             "  Dej_Zpus_Zdaneni_Radku(ID_DOKOB) as ZPUS_ZDAN_DOKOB\r\n"
                             "from TDOKOB, TPEDOB, TPODOB, TDOKOV\r\n"
                             "where ID_DOKOB = :PAR_ID and ID_PEDOB = :PAR_ID and ID_PODOB = :PAR_ID and "
                             "ID_DOKOV_DOKOB = ID_DOKOV"));
    ASSERT_TRUE(radek->Active());
    ASSERT_FALSE(radek->IsEmpty());
    EXPECT_EQ(radek->FieldByName(QStringLiteral("ID_PODOB"))->AsString(),
              radek->FieldByName(QStringLiteral("ID_DOKOB"))->AsString());
    EXPECT_EQ(radek->FieldByName(QStringLiteral("ID_DOKLA_PODOB"))->AsString(), id);
    EXPECT_DOUBLE_EQ(radek->FieldByName(QStringLiteral("CASTKA_SOUCET_DOKOB"))->AsFloat(),
                     radek->FieldByName(QStringLiteral("CASTKA_ZAKL_DOKOB"))->AsFloat() +
                         radek->FieldByName(QStringLiteral("CASTKA_DPH_DOKOB"))->AsFloat());

    // Payment rows written by code in one statement: each gets its cash
    // part, one given without its document takes its row's.
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB) "
                      "SELECT %1, n, 10, 10 FROM generate_series(2, 5) n")
           .arg(id));
    Pg(QStringLiteral("INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB) SELECT ID_DOKOB, CASE WHEN PORADI_DOKOB = 3 "
                      "THEN NULL ELSE ID_DOKLA_DOKOB END FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1 AND PORADI_DOKOB IN (2, 3)")
           .arg(id));
    EXPECT_EQ(Pocet("TPEDOB", "ID_DOKLA_PEDOB", id), 3);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPODOB o JOIN TDOKOB r ON r.ID_DOKOB = o.ID_PODOB "
                      "WHERE o.ID_DOKLA_PODOB = $1 AND r.ID_DOKLA_DOKOB = $1", {id.toLongLong()}),
              QStringLiteral("3"));
    // A statement with a row naming another document than its row's, or one
    // given with its document but no content row (refused in a message of
    // its own, not by the foreign key), writes nothing.
    const QString jiny = NovyDoklad(QStringLiteral("CZK"));
    const QString bezObsahu = Hodnota("SELECT max(ID_DOKOB) + 1000 FROM TDOKOB");
    struct TOdmitnuti {
        QString Sql;
        QString Zprava;
    } const odmitnuti[] = {
        {QStringLiteral("INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB) SELECT ID_DOKOB, CASE WHEN PORADI_DOKOB = 5 "
                        "THEN %2 ELSE %1 END FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1 AND PORADI_DOKOB IN (4, 5)")
             .arg(id, jiny),
         QStringLiteral("patří k jinému dokladu")},
        {QStringLiteral("INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB) SELECT ID_DOKOB, %1 FROM TDOKOB "
                        "WHERE ID_DOKLA_DOKOB = %1 AND PORADI_DOKOB = 4 UNION ALL SELECT %2, %1")
             .arg(id, bezObsahu),
         QStringLiteral("Platební řádek %1 nelze uložit: jeho řádek obsahu dokladu neexistuje.").arg(bezObsahu)},
    };
    for (const TOdmitnuti& o : odmitnuti) {
        EXPECT_TRUE(test::Sql(Admin, o.Sql.toUtf8().constData())) << o.Sql.toStdString();
        EXPECT_TRUE(Admin->ServerMessage.contains(o.Zprava)) << Admin->ServerMessage.toStdString();
        EXPECT_EQ(Pocet("TPEDOB", "ID_DOKLA_PEDOB", id), 3);
        EXPECT_EQ(Pocet("TPEDOB", "ID_DOKLA_PEDOB", jiny), 0);
        EXPECT_EQ(Pocet("TPODOB", "ID_DOKLA_PODOB", id), 3);
    }
}

// The checks of a post, each with the server's standard text of its code;
// a template may carry 0. Leaving the amount edit refuses 0 on a normal
// document too.
TEST_F(FramRadekDokladuPoklTest, TheChecksOfARowSpeakTheServersStandardTexts)
{
    Doklad();
    Frame();
    struct {
        const char* Popis;
        double Castka;
        QChar Typ;
        bool BezProduktu;
        const char* Vysledek;
    } const pripady[] = {
        {"nula", 0, QLatin1Char('B'), false, "1501: Částka musí být větší než nula."},
        {"záporná", -5, QLatin1Char('B'), false, "1501: Částka musí být větší než nula."},
        {"bez platidla", 10, QLatin1Char('B'), true, "38502: Řádek pokladního dokladu nemá zvolené platidlo."},
        {"P bez párování", 10, QLatin1Char('P'), false, "38507: Položka typu \"P\" musí mít zvolený párovaný doklad."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        NovyRadek(p.Castka, p.Typ);
        if (p.BezProduktu)
            frame->QueRadek()->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->Clear();
        EXPECT_EQ(Uloz(), QString::fromUtf8(p.Vysledek));
        EXPECT_EQ(frame->QueRadek()->State(), TDataSetState::dsInsert);
        frame->ProvedAkci(TFrameRadekDokladuPokl::akZrusit);
    }
    NovyRadek(10);
    frame->EdMnozstvi()->setText(QStringLiteral("0"));
    try {
        frame->EdMnozstviExit();
        ADD_FAILURE() << "0 was taken";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("1501"));
        EXPECT_EQ(e.Routine(), QStringLiteral("QueRadekBeforePost"));
    }
    frame->ProvedAkci(TFrameRadekDokladuPokl::akZrusit);

    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(doklad->GetIdObjektu()));
    doklad->Refresh();
    NovyRadek(10);
    frame->EdMnozstvi()->setText(QStringLiteral("0"));
    frame->EdMnozstviExit();
    EXPECT_EQ(Uloz(), QString());
}

// In the home currency paid in the home currency there is nothing to
// value; a euro document shows the ratio of the payment currency.
TEST_F(FramRadekDokladuPoklTest, AHomeCurrencyDocumentShowsNoValuation)
{
    Doklad();
    Frame();
    EXPECT_FALSE(frame->ZobrazujeOceneni());
    EXPECT_EQ(frame->LblNeniCoZobrazovat()->text(),
              QStringLiteral("Pro doklad v národní měně není důvod\r\nzobrazovat hodnoty ocenění"));
    EXPECT_FALSE(frame->LblNeniCoZobrazovat()->isHidden());
    EXPECT_TRUE(frame->LblCastkaNM()->isHidden());
    frame.reset();

    Doklad(QStringLiteral("EUR"));
    Frame();
    EXPECT_TRUE(frame->ZobrazujeOceneni());
    EXPECT_TRUE(frame->LblNeniCoZobrazovat()->isHidden());
    EXPECT_FALSE(frame->LblCastkaNM()->isHidden());
    EXPECT_EQ(frame->LblKodMeny()->text(), QStringLiteral("EUR"));
}

// While the row is closed only an open runs; the others leave it closed.
TEST_F(FramRadekDokladuPoklTest, AClosedRowRunsOnlyAnOpen)
{
    Doklad();
    Frame();
    frame->ProvedAkci(TFrameRadekDokladuPokl::akZavrit);
    ASSERT_FALSE(frame->JeOtevreno());
    for (int akce : {0, 1, 2, 3, 4, 6}) {
        SCOPED_TRACE(akce);
        frame->ProvedAkci(akce);
        EXPECT_FALSE(frame->JeOtevreno());
        EXPECT_EQ(frame->QueRadek()->State(), TDataSetState::dsInactive);
    }
    frame->ProvedAkci(TFrameRadekDokladuPokl::akOtevrit);
    EXPECT_TRUE(frame->JeOtevreno());
}

// A row the server refuses leaves nothing behind: no row, item, payment
// or cash part.
TEST_F(FramRadekDokladuPoklTest, ARefusedSaveLeavesNoPartOfTheRow)
{
    const QString id = Doklad();
    // A trigger whose function is then replaced: the row's query reads the
    // cash part, so a table change would wait for the user's transaction.
    const auto odmitni = [](bool ano) {
        test::Pg(Admin, QStringLiteral("CREATE OR REPLACE FUNCTION test_odmitnuta_cast() RETURNS trigger "
                                       "LANGUAGE plpgsql AS $$ BEGIN %1 END $$")
                            .arg(ano ? QLatin1String("RAISE EXCEPTION 'test_odmitnuta_cast';")
                                     : QLatin1String("RETURN NEW;")));
    };
    odmitni(true);
    Pg(QStringLiteral("CREATE TRIGGER test_odmitnuta_cast BEFORE INSERT ON TPODOB "
                      "FOR EACH ROW EXECUTE FUNCTION test_odmitnuta_cast()"));
    Frame();
    NovyRadek(100);
    EXPECT_TRUE(Uloz().contains(QStringLiteral("test_odmitnuta_cast"))) << Zpravy().join(u'|').toStdString();
    odmitni(false);
    frame->ProvedAkci(TFrameRadekDokladuPokl::akZrusit);
    EXPECT_EQ(Pocet("TDOKOB", "ID_DOKLA_DOKOB", id), 0);
    EXPECT_EQ(Pocet("TDOKOV", "ID_DOKLA_DOKOV", id), 0);
    EXPECT_EQ(Pocet("TPEDOB", "ID_DOKLA_PEDOB", id), 0);
    EXPECT_EQ(Pocet("TPODOB", "ID_DOKLA_PODOB", id), 0);
    // Rows made in one step pass the same checks.
    EXPECT_THROW(frame->VytvorRadek(QLatin1Char('P'), QString(), Currency(100), QString()), ExceptLumravia);
    EXPECT_EQ(Pocet("TDOKOB", "ID_DOKLA_DOKOB", id), 0);
    EXPECT_FALSE(frame->VytvorRadek(QLatin1Char('B'), QString(), Currency(100), QString()).isEmpty());
    EXPECT_EQ(Pocet("TPODOB", "ID_DOKLA_PODOB", id), 1);
    frame.reset();
    obsah.reset();
    doklad.reset();
    Pg(QStringLiteral("DROP TRIGGER test_odmitnuta_cast ON TPODOB"));
    Pg(QStringLiteral("DROP FUNCTION test_odmitnuta_cast()"));
}

// A one-row cash document holds exactly one row: with it, no new row and
// no deleting; without it, a new row.
TEST_F(FramRadekDokladuPoklTest, AOneRowDocumentHoldsExactlyOneRow)
{
    const QString id = Doklad();
    Pg(QStringLiteral("UPDATE TPODOK SET JEDNORADKOVY_PODOK = true WHERE ID_PODOK = %1").arg(id));
    doklad->Refresh();
    {
        TFormRadekDokladuPokl okno(nullptr, doklad.get(), obsah.get(), TFormRadekDokladuPokl::RezimProhlizeni);
        okno.Loaded();
        okno.RefreshAkce();
        EXPECT_TRUE(okno.Akce(QStringLiteral("ActNovy"))->isEnabled());
        okno.Frame()->ProvedAkci(TFrameRadekDokladuPokl::akVlozit, {{QStringLiteral("CASTKAPLATBY"), 80.0}});
        okno.Frame()->QueRadek()->SetTypPolozky(QLatin1Char('B'));
        okno.Ulozeni();
        ASSERT_TRUE(okno.Ulozeno()) << Zpravy().join(u'|').toStdString();
        okno.RefreshAkce();
        EXPECT_EQ(obsah->RecordCount(), 1);
        EXPECT_FALSE(okno.Akce(QStringLiteral("ActNovy"))->isEnabled());
        EXPECT_FALSE(okno.Akce(QStringLiteral("ActSmazani"))->isEnabled());
        EXPECT_TRUE(okno.Akce(QStringLiteral("ActEditace"))->isEnabled());
        EXPECT_EQ(okno.windowTitle().endsWith(QStringLiteral(" - prohlížeč řádku")), true)
            << okno.windowTitle().toStdString();
    }
}

// A document of the point of sale (data area 7) takes rows from the top
// administrator only.
TEST_F(FramRadekDokladuPoklTest, APointOfSaleDocumentTakesRowsFromTheTopAdministratorOnly)
{
    const struct {
        const char* Login;
        int DatovaOblast;
        bool Novy;
    } pripady[] = {{"DEMOUCETNI", 1, true}, {"DEMOUCETNI", 7, false}, {"DEMOSPRAVCE", 7, true}};
    const QString id = Doklad();
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = %1").arg(id));
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Login) + ' ' + std::to_string(p.DatovaOblast));
        Pg(QStringLiteral("UPDATE TOBJCT SET DATOBL_OBJCT = %1 WHERE ID_OBJCT = %2").arg(p.DatovaOblast).arg(id));
        frame.reset();
        obsah.reset();
        doklad.reset();
        Prihlas(QString::fromLatin1(p.Login));
        Otevri(id);
        TFormRadekDokladuPokl okno(nullptr, doklad.get(), obsah.get(), TFormRadekDokladuPokl::RezimProhlizeni);
        okno.Loaded();
        okno.RefreshAkce();
        EXPECT_EQ(okno.Akce(QStringLiteral("ActNovy"))->isEnabled(), p.Novy);
    }
}

// The rate history narrows the bank's list to the row's currency.
TEST_F(FramRadekDokladuPoklTest, TheRateHistoryShowsTheCurrencysRatesOnly)
{
    Pg(QStringLiteral("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) VALUES "
                      "('EUR', '2026-01-02', 25.1, 1), ('USD', '2026-01-02', 21.3, 1) ON CONFLICT DO NOTHING"));
    TFrameMenaBankaKurzy kurzy;
    kurzy.Pripojit(Session());
    kurzy.SetBanka(QString(), true);
    const int vse = kurzy.PocetKurzu();
    kurzy.SetMena(QStringLiteral("eur"));
    EXPECT_GE(kurzy.PocetKurzu(), 1);
    EXPECT_LT(kurzy.PocetKurzu(), vse);
    EXPECT_TRUE(kurzy.DataUlozena());
    kurzy.Odpojit();
}

} // namespace
