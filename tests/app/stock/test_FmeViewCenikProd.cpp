// Sale price lists over the demonstration branch: the header's rules
// (priority, the customers' tabs), the rules per price group with their
// parameters, the server's recalculation and its errors, the basic list
// that keeps a product's last price, and the recalculation of a list with
// its questions and final message, also under a client and server of
// other date formats.
#include "app/products/FramProduktCiziUdaje.h"
#include "app/stock/FmeManyViewOdberatel.h"
#include "app/stock/FmeViewCenikProd.h"
#include "app/stock/FramCenikProdejPredpisy.h"
#include "app/stock/FramCenikProdejProdukty.h"
#include "app/stock/FramProduktCenikyProdej.h"
#include "app/stock/FramUpresTxt.h"
#include "app/stock/FrmVlozProduktDoCenProdej.h"
#include "app/stock/RegistrujSklad.h"
#include "app/stock/model/KCenikProd.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TParams.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>

TEST(KCenikProd, PrioritiesParametersAndTheExistingPriceOfADay)
{
    const struct {
        int Priorita;
        bool Bezna, Zakladni;
    } priority[] = {{0, false, true}, {1, true, true}, {100, true, true}, {101, false, true},
                    {110, false, true}, {111, true, true}, {-5, false, true}, {112, false, true}};
    for (const auto& p : priority) {
        EXPECT_EQ(KCenikProd::JePlatnaPriorita(p.Priorita, false), p.Bezna) << p.Priorita;
        EXPECT_EQ(KCenikProd::JePlatnaPriorita(p.Priorita, true), p.Zakladni) << p.Priorita;
    }
    const struct {
        const char *Metoda, *Text;
        std::optional<QString> Ulozeny;
    } parametry[] = {
        {"PRO", "1.5", QStringLiteral("1.5000")},  {"ABS", "10", QStringLiteral("10.00")},
        {"PRO", " 2 ", QStringLiteral("2.0000")},  {"ABS", "-3.456", QStringLiteral("-3.46")},
        {"XYZ", ".5", QStringLiteral("0.50")},     {"PRO", "1,5", std::nullopt},
        {"ABS", "deset", std::nullopt},            {"PRO", "", std::nullopt},
    };
    for (const auto& p : parametry)
        EXPECT_EQ(KCenikProd::FormatujParametr(QLatin1String(p.Metoda), QString::fromUtf8(p.Text)), p.Ulozeny) << p.Text;
    EXPECT_EQ(KCenikProd::ChybaParametru(QStringLiteral("deset")),
              QStringLiteral("Údaj deset nelze použít jako číslo.\r\nNutno použít číslice a desetinnou tečku."));
    const std::tuple<const char*, const char*, const char*> metody[] = {
        {"PRO", "Koeficient", "1"}, {"ABS", "Částka", "0"}, {"", "Parametr přepočtu", ""}, {"SKC", "Parametr přepočtu", ""}};
    for (const auto& [metoda, popis, vychozi] : metody) {
        EXPECT_EQ(KCenikProd::PopisParametru(QLatin1String(metoda)), QString::fromUtf8(popis));
        EXPECT_EQ(KCenikProd::VychoziParametr(QLatin1String(metoda)), QLatin1String(vychozi));
    }
    // A price of the day at any time of it, the day bound, not written.
    const TKDotaz den = KCenikProd::DotazCenaKeDni(QStringLiteral("7"), QStringLiteral("8"), QDate(2026, 3, 5));
    EXPECT_EQ(den.Sql, QStringLiteral("SET :Result = Exists(SELECT * from TCNPOB, TCNPOC where ID_PRODU_CNPOB = "
                                      ":<IdProduktu and ID_CNPRO_CNPOB = :<IdCeniku and ID_CNPOB = ID_CNPOB_CNPOC and "
                                      "DT_START_CNPOC >= :<Den and DT_START_CNPOC < :<DalsiDen)"));
    ASSERT_EQ(den.Args.size(), 4u);
    EXPECT_EQ(den.Args[3].Value.toDateTime(), QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
    EXPECT_THROW(KCenikProd::DotazMaProdukty(QStringLiteral("7 or true")), std::exception);
}

namespace {

// A sale price list "Akční ceník" whose default rule takes the planned
// purchase price times 2, three price groups (SPOT with a rule of its own,
// PAP with a rule on a purchase list nobody has, KAN on another sale list
// without prices) and a group BEZ without a rule; the toner, the paper and
// two more demo products planned at 100.
class CenikProdTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujSklad();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        cenik = Hodnota("SELECT CREATE_OBJCT('OBDMSMCP', 'Akční ceník', NULL, "
                        "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))");
        jiny = Hodnota("SELECT CREATE_OBJCT('OBDMSMCP', 'Velkoobchod', NULL, "
                       "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))");
        produkty = Hodnota("SELECT string_agg(ID_PRODU::text, ',' ORDER BY ID_PRODU) FROM (SELECT ID_PRODU, KOD_PRODU "
                           "FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU WHERE NOT SABLONA_OBJCT "
                           "ORDER BY KOD_PRODU LIMIT 4) p")
                       .split(u',');
        ASSERT_EQ(produkty.size(), 4);
        Pg(QStringLiteral(
               "INSERT INTO TCNPRO (ID_CNPRO) VALUES (%1), (%2) ON CONFLICT DO NOTHING;"
               "UPDATE TCNPRO SET PRIORITA_CNPRO = 5, ZAKLAD_CNPRO = 'PNC', METODA_CNPRO = 'PRO', PARAMETR_CNPRO = 2, "
               "ID_ZAKL_CENIK_CNPRO = %2 WHERE ID_CNPRO = %1;"
               "INSERT INTO TPROSK (KOD_PROSK, NAZEV_PROSK) VALUES ('SPOT', 'Spotřební'), ('PAP', 'Papír'), "
               "('KAN', 'Kancelář'), ('BEZ', 'Bez předpisu') ON CONFLICT DO NOTHING;"
               "INSERT INTO TPPPCC (ID_CNPRO_PPPCC, KOD_PROSK_PPPCC, ZAKLADNA_PPPCC, METODA_PPPCC, PARAM_PPPCC) VALUES "
               "(%1, 'SPOT', 'PNC', 'ABS', '25.00'), (%1, 'PAP', 'CNC', 'PRO', '1.0000'), "
               "(%1, 'KAN', 'DPC', 'PRO', '1.0000');"
               "UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 100, ID_PRIM_DODAVATEL_PRODU = NULL, KOD_PROSK_PRODU = "
               "(ARRAY['SPOT', 'BEZ', 'KAN', 'PAP'])[array_position(ARRAY[%3]::bigint[], ID_PRODU)] "
               "WHERE ID_PRODU IN (%3)")
               .arg(cenik, jiny, produkty.join(u',')));
    }
    QString Ceny(const QString& produkt)
    {
        return Hodnota("SELECT coalesce(string_agg(to_char(DT_START_CNPOC, 'YYYY-MM-DD HH24:MI') || ' ' || "
                       "trim_scale(CENA_OPER_BEZ_CNPOC), ';' ORDER BY DT_START_CNPOC), '') FROM TCNPOC "
                       "JOIN TCNPOB ON ID_CNPOB = ID_CNPOB_CNPOC WHERE ID_CNPRO_CNPOB = $1 AND ID_PRODU_CNPOB = $2",
                       {cenik, produkt});
    }
    TKDatObjekt Objekt(const QString& id)
    {
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id));
        return objekt;
    }

    QString cenik;
    QString jiny;
    QStringList produkty;
};

} // namespace

TEST_F(CenikProdTest, TheServerRecalculatesByTheGroupsRuleAndRefusesWhatItCannot)
{
    TKSQLConnection& session = Session();
    const QString& spot = produkty[0];
    // A trial computes by the group's rule and writes nothing; it reports.
    KCenikProd::PrepoctiProdukt(session, cenik, spot, QDate(2026, 4, 1), false, false, true);
    EXPECT_EQ(session.StProcPomocny()->ParamByName(QStringLiteral("CenaVysl"))->AsFloat(), 125.0);
    EXPECT_EQ(session.StProcPomocny()->ParamByName(QStringLiteral("TxtReport"))->AsString(),
              QStringLiteral("Produkt: %1\r\nCeník: Akční ceník\r\nZákladna: PNC 100.00\r\nMetoda: ABS 25.00\r\n"
                             "Vypočtená cena: 125.00\r\nCena nebyla zapsána (zkušební výpočet).")
                  .arg(session.DejNazevObjektu(spot)));
    EXPECT_EQ(Ceny(spot), QString());
    // Written from the day; the same price again only when forced.
    KCenikProd::PrepoctiProdukt(session, cenik, spot, QDate(2026, 4, 1), false);
    KCenikProd::PrepoctiProdukt(session, cenik, spot, QDate(2026, 4, 2), false);
    EXPECT_EQ(Ceny(spot), QStringLiteral("2026-04-01 00:00 125"));
    KCenikProd::PrepoctiProdukt(session, cenik, spot, QDate(2026, 4, 2), true);
    EXPECT_EQ(Ceny(spot), QStringLiteral("2026-04-01 00:00 125;2026-04-02 00:00 125"));
    EXPECT_EQ(Hodnota("SELECT string_agg(coalesce(Platnost_prodceny_produ_do(ID_CNPOB_CNPOC, DT_START_CNPOC)::text, '-'), "
                      "';' ORDER BY DT_START_CNPOC) FROM TCNPOC JOIN TCNPOB ON ID_CNPOB = ID_CNPOB_CNPOC "
                      "WHERE ID_CNPRO_CNPOB = $1",
                      {cenik}),
              QStringLiteral("2026-04-02 00:00:00;-"));
    // The three refusals of a rule, with the server's codes; none writes.
    const std::pair<QString, const char*> chyby[] = {{produkty[1], "3002"}, {produkty[2], "3003"}, {produkty[3], "3001"}};
    for (const auto& [produkt, kod] : chyby) {
        try {
            KCenikProd::PrepoctiProdukt(session, cenik, produkt, QDate(2026, 4, 1), true);
            ADD_FAILURE() << kod;
        } catch (ELumraSQLException& e) {
            EXPECT_EQ(e.SubSys(), QStringLiteral("KSQ"));
            EXPECT_EQ(e.ExCode(), QLatin1String(kod));
        }
        EXPECT_EQ(Ceny(produkt), QString()) << kod;
    }
    // The insert with a validity, and without a price refused.
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 99, timestamp '2026-05-01 10:30')").arg(produkty[1], cenik));
    EXPECT_EQ(Ceny(produkty[1]), QStringLiteral("2026-05-01 10:30 99"));
    EXPECT_THROW(session.ProvedSQL(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(:<IdProduktu, :<IdCeniku, NULL)"),
                                   {SQLArgId(QStringLiteral("IdProduktu"), produkty[1]),
                                    SQLArgId(QStringLiteral("IdCeniku"), cenik)}),
                 ELumraSQLException);
}

TEST_F(CenikProdTest, TheBasicListKeepsAProductsLastPrice)
{
    const QString zakladni = TDbZakl::Current().GlobInfo().IdZaklProdCenik;
    ASSERT_FALSE(zakladni.isEmpty());
    const QString produkt = NovyObjekt(QStringLiteral("OBPDSKHM"), QStringLiteral("Sešívačka"));
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 50, timestamp '2020-01-01');"
                      "CALL Cen_Vloz_CnPro_Cenu(%1, %2, 60, timestamp '2020-02-01')")
           .arg(produkt, zakladni));
    const QString polozka = Hodnota("SELECT ID_CNPOB FROM TCNPOB WHERE ID_PRODU_CNPOB = $1 AND ID_CNPRO_CNPOB = $2",
                                    {produkt, zakladni});
    const char* pocet = "SELECT count(*) FROM TCNPOC WHERE ID_CNPOB_CNPOC = $1";
    TKSQLConnection& session = Session();
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), polozka)};
    // One of two prices may go; the last one, or the product's row, not.
    session.ProvedSQL(QStringLiteral("DELETE FROM TCNPOC WHERE ID_CNPOB_CNPOC = :<Id AND CENA_OPER_BEZ_CNPOC = 50"), id);
    ASSERT_EQ(Hodnota(pocet, {polozka}), QStringLiteral("1"));
    for (const char* prikaz : {"DELETE FROM TCNPOC WHERE ID_CNPOB_CNPOC = :<Id", "DELETE FROM TCNPOB WHERE ID_CNPOB = :<Id"}) {
        try {
            session.ProvedSQL(QLatin1String(prikaz), id);
            ADD_FAILURE() << prikaz;
        } catch (ELumraSQLException& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku")))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Hodnota(pocet, {polozka}), QStringLiteral("1")) << prikaz;
    }
    // Another list loses its products freely; the product goes with its prices.
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 50)").arg(produkt, cenik));
    session.ProvedSQL(QStringLiteral("DELETE FROM TCNPOB WHERE ID_CNPRO_CNPOB = :<Id"), {SQLArgId(QStringLiteral("Id"), cenik)});
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(produkt));
    EXPECT_EQ(Hodnota(pocet, {polozka}), QStringLiteral("0"));
}

// The activity over the list: a product with a price on the day (at a time
// of it) is told and skipped, each failure of a rule asks whether to go on.
TEST_F(CenikProdTest, TheRecalculationAsksOnEachFailureAndSaysWhetherAllWent)
{
    Pg(QStringLiteral("ALTER DATABASE \"%1\" SET DateStyle = 'ISO, MDY'").arg(Db->DatabaseName()));
    const char* puvodni = std::getenv("LC_TIME");
    const std::string zaloha = puvodni ? puvodni : "";
    setenv("LC_TIME", "en_US.UTF-8", 1);
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    for (const QString& produkt : produkty)
        Pg(QStringLiteral("INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %2)").arg(cenik, produkt));
    // The second product already has a price on the day, from the afternoon.
    Pg(QStringLiteral("INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) SELECT ID_CNPOB, "
                      "timestamp '2026-06-10 14:30', 80 FROM TCNPOB WHERE ID_CNPRO_CNPOB = %1 AND ID_PRODU_CNPOB = %2")
           .arg(cenik, produkty[1]));
    TKActCinnostPrepocetCen cinnost;
    const TKDatObjekt objekt = Objekt(cenik);
    cinnost.SetAktObjekt(&objekt);
    EXPECT_EQ(cinnost.Hint(), QStringLiteral("Přepočet cen prodejního ceníku \"Akční ceník\""));
    bool zeptal = false;
    cinnost.ZadejDatum = [&](QDate& datum, bool& zapsat) {
        zeptal = true;
        EXPECT_EQ(datum, ToQDateTime(TDbZakl::Current().UserLumra().CurrLumraDate()).date());
        EXPECT_FALSE(zapsat);
        return false;
    };
    // Cancelling the date changes nothing and says nothing.
    VymazZpravy();
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_TRUE(zeptal);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    cinnost.ZadejDatum = [](QDate& datum, bool& zapsat) {
        datum = QDate(2026, 6, 10);
        zapsat = true;
        return true;
    };
    // Products go by their ids: SPOT, the priced one (BEZ), KAN (3003), PAP
    // (3001). "No" at the first failure stops before PAP.
    dialog->Odpovedi.push_back(mrNo);
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    const QStringList zpravy = Zpravy();
    const QString vse = zpravy.join(u'\n');
    EXPECT_TRUE(vse.contains(QStringLiteral("K datu 10.6.2026 již cena produktu existuje"))) << vse.toStdString();
    EXPECT_TRUE(vse.contains(QStringLiteral("Použitý předpis nenalezl základnu pro přepočet.\r\nChcete přesto pokračovat "
                                            "v přepočtu?")))
        << vse.toStdString();
    EXPECT_FALSE(vse.contains(QStringLiteral("neexistuje nákupní ceník"))) << vse.toStdString();
    EXPECT_TRUE(zpravy.last().contains(QStringLiteral("Ceny nebyly přepočteny u všech produktů"))) << vse.toStdString();
    EXPECT_EQ(Ceny(produkty[0]), QStringLiteral("2026-06-10 00:00 125"));
    EXPECT_EQ(Ceny(produkty[1]), QStringLiteral("2026-06-10 14:30 80"));
    EXPECT_EQ(Ceny(produkty[2]), QString());
    EXPECT_EQ(Ceny(produkty[3]), QString());
    // Yes to every failure: all through, even a group without a rule.
    Pg(QStringLiteral("UPDATE TPRODU SET KOD_PROSK_PRODU = 'BEZ' WHERE ID_PRODU = %1").arg(produkty[0]));
    cinnost.ZadejDatum = [](QDate& datum, bool& zapsat) {
        datum = QDate(2026, 6, 11);
        zapsat = false;
        return true;
    };
    VymazZpravy();
    for (int i = 0; i < 4; ++i)
        dialog->Odpovedi.push_back(mrYes);
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    const QString druhe = Zpravy().join(u'\n');
    EXPECT_TRUE(druhe.contains(QStringLiteral("V tomto ceníku není pro cenovou skupinu \"Bez předpisu\" definovaný předpis.")))
        << druhe.toStdString();
    EXPECT_TRUE(druhe.contains(QStringLiteral("K tomuto produktu neexistuje nákupní ceník."))) << druhe.toStdString();
    EXPECT_TRUE(Zpravy().last().contains(QStringLiteral("Ceny v ceníku byly přepočteny"))) << druhe.toStdString();
    if (puvodni)
        setenv("LC_TIME", zaloha.c_str(), 1);
    else
        unsetenv("LC_TIME");
    Pg(QStringLiteral("ALTER DATABASE \"%1\" RESET DateStyle").arg(Db->DatabaseName()));
}

// The viewer: priorities refused and accepted by the post, the tabs of a
// list for everybody and of one with more customers, the rules tab with
// its parameter kept as a number of its method, the customers' list
// refusing another role and another master.
TEST_F(CenikProdTest, TheViewerKeepsItsHeaderRulesAndItsRules)
{
    GlobAkce().OtevriProhlizecId(cenik, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewCenikProd*>(Prohlizec(cenik));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKWQueryTrida* query = prohlizec->QueObjekt();
    const struct {
        int Priorita;
        bool Ulozena;
    } priority[] = {{0, false}, {101, false}, {111, true}, {1, true}};
    for (const auto& p : priority) {
        VymazZpravy();
        query->Edit();
        query->FieldByName(QStringLiteral("PRIORITA_CNPRO"))->SetAsInteger(p.Priorita);
        try {
            query->PostWithoutAsking();
        } catch (EAbort&) {
        }
        EXPECT_EQ(query->State() == TDataSetState::dsBrowse, p.Ulozena) << p.Priorita;
        EXPECT_EQ(Zpravy().join(u'\n').contains(QStringLiteral("Priorita je mimo rozsah 1 až 100 nebo 111")), !p.Ulozena)
            << p.Priorita;
        if (!p.Ulozena)
            query->Cancel();
        EXPECT_EQ(Hodnota("SELECT PRIORITA_CNPRO FROM TCNPRO WHERE ID_CNPRO = $1", {cenik}),
                  QString::number(p.Ulozena ? p.Priorita : 5))
            << p.Priorita;
        if (p.Priorita == 111) {
            prohlizec->NactiDataPoZmeneObjektu();
            QTabWidget* stranky = prohlizec->PgCtrViewObjct();
            EXPECT_FALSE(stranky->isTabVisible(stranky->indexOf(prohlizec->TabShOdberatele())));
            EXPECT_FALSE(prohlizec->BoxOdberatel()->isVisibleTo(prohlizec));
            EXPECT_TRUE(prohlizec->LblOdberatel()->text().contains(QStringLiteral("Tento ceník platí pro každého")));
            Pg(QStringLiteral("UPDATE TCNPRO SET PRIORITA_CNPRO = 5 WHERE ID_CNPRO = %1").arg(cenik));
            query->Refresh();
        }
    }
    // More customers: their tab, with the customers' role only and this list as master.
    Pg(QStringLiteral("UPDATE TSMLOU SET VICE_STRAN_SMLOU = true WHERE ID_SMLOU = %1").arg(cenik));
    query->Refresh();
    prohlizec->NactiDataPoZmeneObjektu();
    QTabWidget* stranky = prohlizec->PgCtrViewObjct();
    ASSERT_TRUE(stranky->isTabVisible(stranky->indexOf(prohlizec->TabShOdberatele())));
    stranky->setCurrentWidget(prohlizec->TabShOdberatele());
    TFmManyViewOdberatel* odberatele = prohlizec->Odberatele();
    ASSERT_NE(odberatele, nullptr);
    EXPECT_EQ(odberatele->MasterObjekt()->Id(), cenik);
    VymazZpravy();
    EXPECT_THROW(odberatele->SetTypVazby(178), EAbort);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("Druh propojení mezi objekty musí být \"Kontaktu (odběrateli) prodáváme podle ceníku\"")));
    const TKDatObjekt nakupni = Objekt(NovyObjekt(QStringLiteral("OBDMSMCN"), QStringLiteral("Nákupní ceník Gama")));
    EXPECT_THROW(odberatele->SetMasterObjekt(&nakupni), EAbort);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nadřízeným objektem není Prodejní ceník")));
    EXPECT_EQ(odberatele->MasterObjekt()->Id(), cenik);

    // The rules: the parameter by its method, letters refused.
    stranky->setCurrentWidget(prohlizec->TabShPredpisy());
    TFrameCenikProdejPredpisy* predpisy = prohlizec->FramePredpisy();
    ASSERT_NE(predpisy, nullptr);
    ASSERT_TRUE(predpisy->QuePredpisy().Active());
    EXPECT_EQ(predpisy->QuePredpisy().RecordCount(), 3);
    predpisy->Akce("ActPredpisyNovy")->trigger();
    TKWQuery& rules = predpisy->QuePredpisy();
    rules.FieldByName(QStringLiteral("KOD_PROSK_PPPCC"))->SetAsString(QStringLiteral("BEZ"));
    predpisy->CbMetoda()->SetHodnota(QStringLiteral("ABS"));
    rules.FieldByName(QStringLiteral("METODA_PPPCC"))->SetAsString(QStringLiteral("ABS"));
    predpisy->MetodaZmenena();
    EXPECT_EQ(predpisy->LblParametr()->text(), QStringLiteral("Částka"));
    EXPECT_EQ(rules.FieldByName(QStringLiteral("PARAM_PPPCC"))->AsString(), QStringLiteral("0"));
    rules.FieldByName(QStringLiteral("PARAM_PPPCC"))->SetAsString(QStringLiteral("deset"));
    VymazZpravy();
    EXPECT_FALSE(predpisy->LzeZmenitAktObj());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Údaj deset nelze použít jako číslo.")));
    rules.FieldByName(QStringLiteral("PARAM_PPPCC"))->SetAsString(QStringLiteral("10"));
    EXPECT_TRUE(predpisy->LzeZmenitAktObj()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT METODA_PPPCC || ' ' || PARAM_PPPCC FROM TPPPCC WHERE ID_CNPRO_PPPCC = $1 AND "
                      "KOD_PROSK_PPPCC = 'BEZ'",
                      {cenik}),
              QStringLiteral("ABS 10.00"));
    // The texts for print show the list's.
    stranky->setCurrentWidget(prohlizec->TabShTextyTisk());
    ASSERT_NE(prohlizec->RamecTextu(), nullptr);
    EXPECT_EQ(static_cast<TFrameUpresTxt*>(prohlizec->RamecTextu())->AktObj()->Id(), cenik);
    prohlizec->close();
}

// The first price of a product: proposed by the rule of its group, stored
// once from the validity however often OK comes; a store that fails lets
// the user leave, told that the product is not in the list.
TEST_F(CenikProdTest, TheInsertDialogProposesByTheRuleAndStoresOnce)
{
    const TKDatObjekt objekt = Objekt(cenik);
    const TKDatObjekt produkt = Objekt(produkty[0]);
    TFormVlozProduktDoCenProdej dialog;
    dialog.SetCenik(&objekt);
    dialog.SetProdukt(&produkt);
    EXPECT_EQ(dialog.EdCena()->UserValue().toDouble(), 125.0);
    EXPECT_EQ(dialog.Mena(), QStringLiteral("CZK"));
    EXPECT_TRUE(dialog.IdOdberatele().isEmpty());
    EXPECT_EQ(dialog.GetPlatnostOd(), QDate::currentDate().startOfDay());
    dialog.SetPlatnostOd(QDateTime(QDate(2026, 7, 1), QTime(8, 15)));
    dialog.EdCena()->SetUserValue(130.0);
    EXPECT_TRUE(dialog.BitBtnOKClick()) << Zpravy().join(u'\n').toStdString();
    dialog.SetPlatnostOd(QDateTime(QDate(2026, 7, 2), QTime(8, 15)));
    EXPECT_TRUE(dialog.BitBtnOKClick());
    EXPECT_EQ(Ceny(produkty[0]), QStringLiteral("2026-07-01 08:15 130"));

    // "Nový ceník" offers the lists the product's sale mode allows.
    const QString organ = TDbZakl::Current().GlobInfo().IdNoNameOrgan;
    const QString odberatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna Delta"));
    const struct {
        QString Exkluzivni;
        char Rezim;
        QString Filtr, Popis;
    } rezimy[] = {
        {QString(), 'N', QStringLiteral("false"), QStringLiteral("! neprodejný !")},
        {organ, 'B', QString(), QString()},
        {odberatel, 'E', QStringLiteral("(SELECT ID_SML_PARTNER_SMLOU from TSMLOU where ID_SMLOU = ID_OBJCT) = ") + odberatel,
         QStringLiteral("Pouze ceníky exkluzivního odběratele")},
    };
    for (const auto& r : rezimy) {
        Pg(QStringLiteral("UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %1 WHERE ID_PRODU = %2")
               .arg(r.Exkluzivni.isEmpty() ? QStringLiteral("NULL") : r.Exkluzivni, produkty[1]));
        const KCenikProd::TRezimProdeje rezim = KCenikProd::RezimProdeje(Session(), produkty[1], organ);
        EXPECT_EQ(rezim.Rezim, QLatin1Char(r.Rezim));
        EXPECT_EQ(KCenikProd::FiltrCeniku(rezim), r.Filtr) << r.Rezim;
        EXPECT_EQ(KCenikProd::PopisFiltruCeniku(rezim), r.Popis) << r.Rezim;
    }
    EXPECT_EQ(KCenikProd::RezimProdeje(Session(), QString(), organ).Rezim, QLatin1Char('B'));

    // Not a product: the proposal fails (0), the store too; Cancel tells it.
    TFormVlozProduktDoCenProdej chybny;
    chybny.SetCenik(&objekt);
    chybny.SetProdukt(&objekt);
    EXPECT_EQ(chybny.EdCena()->UserValue().toDouble(), 0.0);
    EXPECT_TRUE(chybny.BitBtnCancel()->isEnabled());
    VymazZpravy();
    EXPECT_FALSE(chybny.BitBtnOKClick());
    chybny.done(mrCancel);
    const QString zpravy = Zpravy().join(u'\n');
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Porušena referenční integrita"))) << zpravy.toStdString();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Produkt nebyl do ceníku vložen."))) << zpravy.toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNPOB WHERE ID_CNPRO_CNPOB = $1", {cenik}), QStringLiteral("1"));
}

// The list's products: the basket's reasons for inserting nothing, a batch
// whose failing product gets no price, the current price and what a
// customer pays, the history's deletes (the last price takes the product
// along, except in the basic list), a product put in twice, and the
// recalculation of the shown products.
TEST_F(CenikProdTest, TheProductsTabInsertsFromTheBasketAndDeletesPrices)
{
    TKSQLConnection& session = Session();
    const QString odberatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna Delta"));
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 70, timestamp '2020-01-01')").arg(produkty[3], cenik));
    const struct {
        std::vector<std::pair<QString, QString>> Objekty;
        const char* Duvod;
    } schranky[] = {
        {{}, "L-schránka je zcela prázdná"},
        {{{odberatel, QStringLiteral("OBSUOR")}}, "V L-schránce jsou sice objekty, ale ani jeden produkt"},
        {{{odberatel, QStringLiteral("OBSUOR")}, {produkty[3], QStringLiteral("OBPDSKHM")}},
         "V L-schránce jsou sice produkty, ale všechny už v ceníku jsou"},
    };
    for (const auto& s : schranky) {
        const QString duvod = KCenikProd::DuvodNevlozeni(KCenikProd::RozeberSchranku(session, cenik, s.Objekty));
        EXPECT_TRUE(duvod.startsWith(QString::fromUtf8(s.Duvod) + QStringLiteral("\r\nOperace vkládání tedy nemá smysl.")))
            << duvod.toStdString();
    }

    GlobAkce().OtevriProhlizecId(cenik, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewCenikProd*>(Prohlizec(cenik));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShProdukty());
    TFrameCenikProdejProdukty* frame = prohlizec->FrameProdukty();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->QueProdukty()->RecordCount(), 1);
    EXPECT_FALSE(frame->Akce("ActVlozProduktyZeSchranky")->isEnabled());

    // The basket: a contact, the SPOT product (125 by its rule), the KAN one
    // (its rule fails) and the one already in the list.
    TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    kos->Vymaz();
    for (const QString& id : {odberatel, produkty[0], produkty[2], produkty[3]})
        kos->PridejObjekt(Objekt(id), false);
    dialog->Odpovedi.push_back(mrYes);
    VymazZpravy();
    frame->ActVlozProduktyZeSchrankyExecute();
    kos->Vymaz();
    const QString vse = Zpravy().join(u'\n');
    EXPECT_TRUE(vse.contains(QStringLiteral("Celkový počet objektů ve schránce: 4\r\n- z toho produktů: 3\r\n"
                                            "- z toho vložit do ceníku má smysl: 2")))
        << vse.toStdString();
    EXPECT_TRUE(vse.contains(QStringLiteral("Použitý předpis nenalezl základnu pro přepočet."))) << vse.toStdString();
    EXPECT_TRUE(vse.contains(QStringLiteral("Do ceníku byly vloženy produkty v celkovém počtu 1")))
        << vse.toStdString();
    EXPECT_TRUE(Ceny(produkty[0]).endsWith(QStringLiteral(" 125"))) << Ceny(produkty[0]).toStdString();
    EXPECT_EQ(Ceny(produkty[2]), QString());
    ASSERT_EQ(frame->QueProdukty()->RecordCount(), 2);

    // The current price, and what a chosen customer pays by this list.
    ASSERT_TRUE(frame->QueProdukty()->Locate(QStringLiteral("ID_OBJCT"), produkty[3].toLongLong(), {}));
    EXPECT_EQ(frame->LblCena()->text(), QStringLiteral("70,00"));
    EXPECT_EQ(frame->TabShCenInfo()->findChild<QLabel*>(QStringLiteral("LblSkupina"))->text(), QStringLiteral("Papír"));
    EXPECT_TRUE(frame->LblPlatnost()->text().startsWith(QStringLiteral("od 1.1.2020 0:00 do "))) << frame->LblPlatnost()->text().toStdString();
    frame->EdOdberatel()->SetIdObjektu(odberatel);
    frame->ZobrazCenyOdberatele();
    EXPECT_EQ(frame->LblDleCeniku()->text(), QStringLiteral("70,00 CZK"));

    // Put in twice: told, no dialog.
    VymazZpravy();
    frame->VlozProduktDoCeniku(nullptr, Objekt(produkty[3]));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("již v tomto ceníku je - nelze jej vkládat podruhé")));

    // The history: of two prices one goes; the last one takes the product out.
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 75, timestamp '2021-01-01')").arg(produkty[3], cenik));
    frame->Obnov();
    ASSERT_TRUE(frame->QueProdukty()->Locate(QStringLiteral("ID_OBJCT"), produkty[3].toLongLong(), {}));
    frame->Stranky()->setCurrentWidget(frame->TabShHistorie());
    ASSERT_EQ(frame->QueHistorie()->RecordCount(), 2);
    EXPECT_TRUE(frame->Akce("ActProdSmazatCenu")->isEnabled());
    EXPECT_TRUE(frame->Akce("ActProdSmazatProd")->isEnabled());
    dialog->Odpovedi.push_back(mrYes);
    frame->ActProdSmazatCenuExecute();
    EXPECT_EQ(Ceny(produkty[3]), QStringLiteral("2020-01-01 00:00 70"));
    ASSERT_TRUE(frame->QueProdukty()->Locate(QStringLiteral("ID_OBJCT"), produkty[3].toLongLong(), {}));
    EXPECT_FALSE(frame->Akce("ActProdSmazatCenu")->isEnabled());
    dialog->Odpovedi.push_back(mrYes);
    frame->ActProdSmazatCenuExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNPOB WHERE ID_CNPRO_CNPOB = $1 AND ID_PRODU_CNPOB = $2", {cenik, produkty[3]}),
              QStringLiteral("0"));
    EXPECT_EQ(frame->QueProdukty()->RecordCount(), 1);

    // The shown products recalculated from a day: SPOT again at 125.
    frame->ZadejDatum = [](QDate& datum, bool& zapsat) {
        datum = QDate(2026, 8, 3);
        zapsat = true;
        return true;
    };
    dialog->Odpovedi.push_back(mrYes);
    VymazZpravy();
    frame->ActProdPrepocetVseExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Opravdu chcete přecenit všechny produkty v počtu 1,")));
    EXPECT_TRUE(Ceny(produkty[0]).contains(QStringLiteral("2026-08-03 00:00 125;"))) << Ceny(produkty[0]).toStdString();
    prohlizec->close();

    // The basic list keeps a product's only price, and its product.
    const QString zakladni = TDbZakl::Current().GlobInfo().IdZaklProdCenik;
    const QString sesivacka = NovyObjekt(QStringLiteral("OBPDSKHM"), QStringLiteral("Sešívačka"));
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 50, timestamp '2020-01-01')").arg(sesivacka, zakladni));
    TFrameCenikProdejProdukty naZakladnim;
    const TKDatObjekt zakl = Objekt(zakladni);
    naZakladnim.SetCenik(&zakl);
    ASSERT_TRUE(naZakladnim.QueProdukty()->Locate(QStringLiteral("ID_OBJCT"), sesivacka.toLongLong(), {}));
    EXPECT_FALSE(naZakladnim.Akce("ActProdSmazatProd")->isEnabled());
    naZakladnim.Stranky()->setCurrentWidget(naZakladnim.TabShHistorie());
    VymazZpravy();
    naZakladnim.ActProdSmazatCenuExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku")));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNPOB WHERE ID_CNPRO_CNPOB = $1 AND ID_PRODU_CNPOB = $2",
                      {zakladni, sesivacka}),
              QStringLiteral("1"));
}

// The chosen product's pages are of this list and its customer: a list of
// one customer fixes his edit and shows his own data of the product, a list
// of many hides that page; the history holds this list's prices only. The
// layout is kept in the frame's section, without the pages' height.
TEST_F(CenikProdTest, TheProductsPagesAreOfTheListAndItsCustomer)
{
    const QString& spot = produkty[0];
    const QString odberatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna Delta"));
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 10, timestamp '2020-01-01');"
                      "CALL Cen_Vloz_CnPro_Cenu(%1, %3, 90, timestamp '2020-01-01');"
                      "CALL Cen_Vloz_CnPro_Cenu(%1, %3, 100, timestamp '2020-06-01');"
                      "UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %4, VICE_STRAN_SMLOU = false WHERE ID_SMLOU = %2")
           .arg(spot, jiny, cenik, odberatel));
    TFrameCenikProdejProdukty ramec;
    const struct {
        const QString& Cenik;
        QString Odberatel;
        int Cen;
    } ceniky[] = {{jiny, odberatel, 1}, {cenik, QString(), 2}};
    for (const auto& c : ceniky) {
        const TKDatObjekt objekt = Objekt(c.Cenik);
        ramec.SetCenik(&objekt);
        EXPECT_EQ(ramec.IdSubjektu(), c.Odberatel) << c.Cenik.toStdString();
        EXPECT_EQ(ramec.EdOdberatel()->IdObjektu(), c.Odberatel);
        EXPECT_EQ(ramec.EdOdberatel()->ReadOnly(), !c.Odberatel.isEmpty());
        ASSERT_TRUE(ramec.QueProdukty()->Locate(QStringLiteral("ID_OBJCT"), spot.toLongLong(), {}))
            << Zpravy().join(u'\n').toStdString();
        ramec.Stranky()->setCurrentWidget(ramec.TabShHistorie());
        ASSERT_TRUE(ramec.QueHistorie()->Active()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(ramec.QueHistorie()->RecordCount(), c.Cen);
        const bool udaje = !c.Odberatel.isEmpty();
        ASSERT_EQ(ramec.Stranky()->isTabVisible(ramec.Stranky()->indexOf(ramec.TabShCiziUdaje())), udaje);
        if (udaje) {
            ramec.Stranky()->setCurrentWidget(ramec.TabShCiziUdaje());
            ASSERT_NE(ramec.FrameCiziUdaje(), nullptr) << Zpravy().join(u'\n').toStdString();
            EXPECT_EQ(ramec.FrameCiziUdaje()->GetIdSubjektu(), c.Odberatel);
        }
    }

    TKIniFile ini;
    ramec.UlozIni(&ini);
    const QString sekce = QStringLiteral("TFrameCenikProdejProdukty");
    EXPECT_TRUE(ini.ValueExists(sekce, QStringLiteral("PnlLevyWidth")));
    EXPECT_TRUE(ini.ValueExists(sekce, QStringLiteral("FOLDER_PATH")));
    EXPECT_FALSE(ini.ValueExists(sekce, QStringLiteral("PnlDolniHeight")));
}

// A product's sale lists: by priority, the history on the price valid now,
// one customer or many, "Nový ceník" by the sale mode and the template,
// the recalculation in one list (its report) and in all (a failing list
// does not stop the next), and the deletes (the last price takes the
// product out of the list).
TEST_F(CenikProdTest, AProductsSaleListsRecalculateAndLetTheProductLeave)
{
    const QString& spot = produkty[0];
    const QString odberatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna Delta"));
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 90, timestamp '2020-01-01');"
                      "CALL Cen_Vloz_CnPro_Cenu(%1, %2, 100, timestamp '2020-06-01 09:30');"
                      "CALL Cen_Vloz_CnPro_Cenu(%1, %2, 110, date_trunc('day', localtimestamp) + interval '400 days');"
                      "CALL Cen_Vloz_CnPro_Cenu(%1, %3, 10, timestamp '2020-01-01');"
                      "UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %4, VICE_STRAN_SMLOU = false WHERE ID_SMLOU = %3;"
                      "INSERT INTO TPPPCC (ID_CNPRO_PPPCC, KOD_PROSK_PPPCC, ZAKLADNA_PPPCC, METODA_PPPCC, PARAM_PPPCC) "
                      "VALUES (%3, 'PAP', 'PNC', 'PRO', '1.0000')")
           .arg(spot, cenik, jiny, odberatel));
    TFrameProduktCenikyProdej frame;
    const TKDatObjekt produkt = Objekt(spot);
    frame.SetProdukt(&produkt);
    TKWQuery* ceniky = frame.QueCeniky();
    ASSERT_TRUE(ceniky->Active());
    // The demo's lists hold the product too; by priority.
    const int pocet = Hodnota("SELECT count(*) FROM TCNPOB WHERE ID_PRODU_CNPOB = $1", {spot}).toInt();
    ASSERT_EQ(ceniky->RecordCount(), pocet);
    EXPECT_EQ(ceniky->FieldByName(QStringLiteral("PRIORITA_CNPRO"))->AsInteger(),
              Hodnota("SELECT min(PRIORITA_CNPRO) FROM TCNPRO JOIN TCNPOB ON ID_CNPRO_CNPOB = ID_CNPRO "
                      "WHERE ID_PRODU_CNPOB = $1",
                      {spot})
                  .toInt());
    ASSERT_TRUE(ceniky->Locate(QStringLiteral("ID_OBJCT"), jiny.toLongLong(), {}));
    // The single customer's list: his name, his edit fixed, his data tab.
    EXPECT_EQ(frame.LblOdberatel()->text(), QStringLiteral("Pekárna Delta"));
    EXPECT_TRUE(frame.EdOdberatel()->ReadOnly());
    EXPECT_EQ(frame.LblCenaPro()->text(), QStringLiteral("Cena pro odběratele :"));
    EXPECT_TRUE(frame.PgCtrlCeniky()->isTabVisible(frame.PgCtrlCeniky()->indexOf(frame.TabShCiziUdaje())));
    frame.PgCtrlCeniky()->setCurrentWidget(frame.TabShCiziUdaje());
    ASSERT_NE(frame.FrameCiziUdaje(), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(frame.FrameCiziUdaje()->GetIdSubjektu(), odberatel);
    frame.PgCtrlCeniky()->setCurrentIndex(0);
    // The print titles name the product and the chosen list; the lists'
    // width is kept in the frame's section.
    EXPECT_EQ(frame.QueCeniky()->TiskSestNadpis(), QStringLiteral("Prodejní ceníky pro produkt ") + produkt.Nazev());
    EXPECT_EQ(frame.QueHistorie()->TiskSestNadpis(),
              QStringLiteral("Historie cen produktu \"%1\"\r\nv prodejním ceníku \"Velkoobchod\"").arg(produkt.Nazev()));
    {
        TKIniFile ini;
        frame.UlozIni(&ini);
        EXPECT_TRUE(ini.ValueExists(QStringLiteral("TFrameProduktCenikyProdej"), QStringLiteral("PnlLeftWidth")));
    }
    // A list of many customers lets one be chosen; the history is on now.
    ASSERT_TRUE(ceniky->Locate(QStringLiteral("ID_OBJCT"), cenik.toLongLong(), {}));
    EXPECT_EQ(frame.LblOdberatel()->text(), QStringLiteral("<více odběratelů>"));
    EXPECT_FALSE(frame.EdOdberatel()->ReadOnly());
    EXPECT_EQ(frame.LblCenaPro()->text(), QStringLiteral("Cena pro zvoleného odběratele :"));
    EXPECT_FALSE(frame.PgCtrlCeniky()->isTabVisible(frame.PgCtrlCeniky()->indexOf(frame.TabShCiziUdaje())));
    EXPECT_EQ(frame.QueHistorie()->RecordCount(), 3);
    EXPECT_EQ(frame.QueHistorie()->FieldByName(QStringLiteral("DT_START_CNPOC"))->AsDateTime(),
              QDateTime(QDate(2020, 6, 1), QTime(9, 30)));
    EXPECT_EQ(frame.LblDleCeniku()->text(), QStringLiteral("100,00 CZK"));

    // "Nový ceník": by the sale mode and not for a template; a chosen list
    // that holds the product is the one shown.
    const QString organ = TDbZakl::Current().GlobInfo().IdNoNameOrgan;
    const struct {
        QString Exkluzivni;
        bool Sablona, Lze;
    } rezimy[] = {{QString(), false, false}, {organ, true, false}, {odberatel, false, true}, {organ, false, true}};
    for (const auto& r : rezimy) {
        Pg(QStringLiteral("UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %1 WHERE ID_PRODU = %2;"
                          "UPDATE TOBJCT SET SABLONA_OBJCT = %3 WHERE ID_OBJCT = %2")
               .arg(r.Exkluzivni.isEmpty() ? QStringLiteral("NULL") : r.Exkluzivni, spot,
                    r.Sablona ? QStringLiteral("true") : QStringLiteral("false")));
        frame.SetProdukt(&produkt);
        EXPECT_EQ(frame.Akce("ActNovyCenik")->isEnabled(), r.Lze) << r.Exkluzivni.toStdString() << r.Sablona;
    }
    frame.ZaradDoCeniku = [this](const TKDatObjekt&, QDateTime&, QString& vybrany) {
        vybrany = cenik;
        return false;
    };
    frame.ActNovyCenikExecute();
    EXPECT_EQ(ceniky->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), cenik);

    // One list: the server's report; all lists: the failing one (no rule
    // for the product's group) is told and the other still gets its price.
    frame.ZadejDatum = [](QDate& datum, bool& zapsat) {
        datum = QDate(2026, 9, 1);
        zapsat = true;
        return true;
    };
    VymazZpravy();
    frame.ActPrepocetAktCenExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Vypočtená cena: 125.00\r\nCena zapsána s platností od "
                                                             "01.09.2026 00:00.")))
        << Zpravy().join(u'\n').toStdString();
    frame.ZadejDatum = [](QDate& datum, bool& zapsat) {
        datum = QDate(2026, 9, 2);
        zapsat = true;
        return true;
    };
    VymazZpravy();
    frame.ActPrepocetVseCenExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("V tomto ceníku není pro cenovou skupinu \"SPOT\"")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Ceny(spot).contains(QStringLiteral("2026-09-02 00:00 125"))) << Ceny(spot).toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNPOC JOIN TCNPOB ON ID_CNPOB = ID_CNPOB_CNPOC WHERE ID_CNPRO_CNPOB = $1",
                      {jiny}),
              QStringLiteral("1"));

    // The only price of the product in a list takes it out of the list.
    ASSERT_TRUE(ceniky->Locate(QStringLiteral("ID_OBJCT"), jiny.toLongLong(), {}));
    dialog->Odpovedi.push_back(mrYes);
    frame.ActDelCenaExecute();
    EXPECT_EQ(ceniky->RecordCount(), pocet - 1);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNPOB WHERE ID_CNPRO_CNPOB = $1", {jiny}), QStringLiteral("0"));
    ASSERT_TRUE(ceniky->Locate(QStringLiteral("ID_OBJCT"), cenik.toLongLong(), {}));
    dialog->Odpovedi.push_back(mrYes);
    frame.ActDelProduktExecute();
    EXPECT_EQ(ceniky->RecordCount(), pocet - 2);
    EXPECT_EQ(Ceny(spot), QString());
    // The basic list keeps a product's only price from this side too.
    const QString zakladni = TDbZakl::Current().GlobInfo().IdZaklProdCenik;
    const QString sesivacka = NovyObjekt(QStringLiteral("OBPDSKHM"), QStringLiteral("Sešívačka"));
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 50, timestamp '2020-01-01')").arg(sesivacka, zakladni));
    const TKDatObjekt jenZakladni = Objekt(sesivacka);
    frame.SetProdukt(&jenZakladni);
    ASSERT_EQ(ceniky->RecordCount(), 1);
    VymazZpravy();
    frame.ActDelCenaExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku")));
    EXPECT_EQ(ceniky->RecordCount(), 1);
    // Without the sales information nothing is shown.
    Pg(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(%1, %2, 90)").arg(spot, cenik));
    frame.SetUkazInfo(false);
    frame.SetProdukt(&produkt);
    EXPECT_FALSE(ceniky->Active());
    EXPECT_FALSE(frame.Akce("ActNovyCenik")->isEnabled());
}
