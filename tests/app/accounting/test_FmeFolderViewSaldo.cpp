// The open balances at the end of a period: the documents' conditions as a
// table over seeded documents (a document paired by then left out, one
// paired later kept, the pairing window dropped only for posted operations
// in an open period, account, currency, actor, kind and overdue), the
// payment-calendar rows not settled by then with reminders counted once a
// day, and the folder view loading a tab only when shown.
#include "app/accounting/FmeFolderViewSaldo.h"
#include "app/accounting/model/KPlatebniKalendar.h"
#include "app/accounting/model/KSaldoKeDni.h"
#include "app/accounting/support/PlatebniKalendarFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"
#include "visual/controls/KPageControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <functional>

namespace {

const QDate HraniceSalda(2026, 6, 30);

class FmeFolderViewSaldoTest : public PlatebniKalendarTest {
protected:
    // A pairable document on the account ("M" side unless a payable), its
    // balance in the home currency, made on the day of June.
    QString Doklad(const QString& kontakt, const char* ucet, int castka, int den, const char* mena = "CZK")
    {
        const QString id = NovyDoklad(kontakt);
        const bool zavazek = QLatin1String(ucet).startsWith(QLatin1String("321"));
        Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = '%2', UCET_MD_DOKLA = '%3', UCET_DAL_DOKLA = '%3', "
                          "MENA_DOKLA = '%4' WHERE ID_DOKLA = %1; "
                          "UPDATE TPARDO SET CASTKA_P_NM_PARDO = %5, DAT_SPLAT_PARDO = DATE '2026-07-15' "
                          "WHERE ID_PARDO = %1; "
                          "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = DATE '2026-06-01' + %6, IDI_UCOBD_OBJCT = 2026, "
                          "CISLO_OBJCT = NAZEV_OBJCT WHERE ID_OBJCT = %1")
               .arg(id, QLatin1String(zavazek ? "D" : "M"), QLatin1String(ucet), QLatin1String(mena))
               .arg(zavazek ? -castka : castka)
               .arg(den - 1));
        FCisla.insert(Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), id);
        return id;
    }
    // A posted paying document of the day (in June, or July past 30) with
    // one row pairing the amount to the document; the row's id.
    QString Uhrada(const QString& doklad, int castka, int den)
    {
        const QString platba = NovyObjekt(QStringLiteral("OBDODDNA"), test::UniqueName("uhr"));
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = DATE '2026-06-01' + %2 WHERE ID_OBJCT = %1; "
                          "UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = %1")
               .arg(platba)
               .arg(den - 1));
        return Hodnota("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, CASTKA_Z_NM_DOKOB) VALUES ($1, $2, $3) "
                       "RETURNING ID_DOKOB",
                       {platba.toLongLong(), doklad.toLongLong(), castka});
    }
    // The seeded documents the statement lists, by the name they were
    // made with, sorted.
    QStringList Seznam(const TKZadaniSalda& z)
    {
        TKWQuery q;
        q.SetConnection(&Session());
        q.SetCommandText(TKSaldoKeDni::SqlDokladu(z));
        TKSaldoKeDni::NastavParametry(q, z, HraniceSalda);
        q.Open();
        QStringList jmena;
        q.ScanRecords([&](const TBookmark&) {
            const QString cislo = q.FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString();
            if (FCisla.contains(cislo))
                jmena << FJmena.value(FCisla.value(cislo));
            return false;
        });
        jmena.sort();
        return jmena;
    }
    QMap<QString, QString> FCisla; // number -> id
    QMap<QString, QString> FJmena; // id -> the case's name
};

TEST_F(FmeFolderViewSaldoTest, DocumentsCalendarAndTheView)
{
    Pg(QStringLiteral("UPDATE TUROZS SET DRUH_UROZS = CASE UCET_UROZS WHEN '311' THEN 'POH' WHEN '321' THEN 'ZAV' "
                      "ELSE DRUH_UROZS END WHERE IDI_UCOBD_UROZS = 2026"));
    const QString k1 = NovyObjekt(QStringLiteral("OBSUOR"), test::UniqueName("sal"));
    const QString k2 = NovyObjekt(QStringLiteral("OBSUOR"), test::UniqueName("sal"));
    const auto pojmenuj = [this](const QString& id, const char* jmeno) {
        FJmena.insert(id, QString::fromUtf8(jmeno));
        return id;
    };
    const QString otevreny = pojmenuj(Doklad(k1, "311-001", 1000, 5), "A otevřený");
    const QString sparovany = pojmenuj(Doklad(k1, "311-002", 500, 6), "B spárovaný");
    Uhrada(sparovany, 500, 20);
    const QString pozdeji = pojmenuj(Doklad(k1, "311-001", 500, 7), "C spárovaný později");
    Uhrada(pozdeji, 500, 35);
    pojmenuj(Doklad(k2, "321-001", 700, 8, "EUR"), "D závazek v EUR");
    const QString mimoOkno = pojmenuj(Doklad(k1, "311-001", 300, 9), "E mimo okno");
    Pg(QStringLiteral("UPDATE TDOKLA SET DAT_PAR_END_DOKLA = TIMESTAMP '2026-06-15 00:00:00' WHERE ID_DOKLA = %1")
           .arg(mimoOkno));
    Pg(QStringLiteral("UPDATE TPARDO SET DAT_SPLAT_PARDO = DATE '2026-06-10' WHERE ID_PARDO = %1").arg(otevreny));
    pojmenuj(Doklad(k1, "311-001", 400, 40), "F vznikl po období");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    // The statement with every condition, as the server gets it.
    TKZadaniSalda vse;
    vse.PouzeZauctovane = true;
    vse.Ucet = QStringLiteral("311");
    vse.Mena = QStringLiteral("CZ");
    vse.IdActor = k1;
    vse.PouzePoSplatnosti = true;
    vse.DruhUctu = QStringLiteral("POH");
    EXPECT_EQ(TKSaldoKeDni::SqlDokladu(vse),
              QStringLiteral(
                  "SELECT USER TYP_OBJCT as IMG_IND_OBJCT, CISLO_OBJCT, DAT_VZNIK_OBJCT, CASTKA_P_NM_PARDO, "
                  "CASTKA_A_NM_PARDO, CASTKA_K_DATU_PARDO, CASTKA_AKT_PARDO, MENA_DOKLA, ID_ACTOR_DOKLA, "
                  "DAT_SPLAT_PARDO, UCET_PAROV_PARDO, DAT_PAR_START_DOKLA, DAT_PAR_END_DOKLA, ID_OBJCT\r\n"
                  "FROM (SELECT USER TYP_OBJCT, CISLO_OBJCT, DAT_VZNIK_OBJCT, CASTKA_P_NM_PARDO, CASTKA_A_NM_PARDO, "
                  "CASTKA_AKT_PARDO, MENA_DOKLA, ID_ACTOR_DOKLA, DAT_SPLAT_PARDO, DAT_PAR_START_DOKLA, "
                  "DAT_PAR_END_DOKLA, ID_OBJCT,\r\n"
                  "Dej_Zust_Pardo_NM( ID_DOKLA, :DateTimeDo, :Zautovane) as CASTKA_K_DATU_PARDO,\r\n"
                  "(CASE STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA WHEN \"D\" THEN UCET_DAL_DOKLA END) as "
                  "UCET_PAROV_PARDO\r\n"
                  "FROM TDOKLA, TOBJCT, TPARDO\r\n"
                  "WHERE ID_OBJCT = ID_DOKLA and ID_PARDO = ID_OBJCT and (not SABLONA_OBJCT) and (not DELETED_OBJCT) "
                  "and DAT_VZNIK_OBJCT <= :DateTimeDo\r\n"
                  "and (CASE STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA WHEN \"D\" THEN UCET_DAL_DOKLA END) "
                  ".= :Ucet\r\n"
                  "and MENA_DOKLA .= :Mena\r\n"
                  "and ID_ACTOR_DOKLA = :IdActor\r\n"
                  "and DAT_SPLAT_PARDO < :DateTimeDo\r\n"
                  "and Dej_Druh_Urozs ( SUBSTRING((CASE STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA ELSE "
                  "UCET_DAL_DOKLA END) FROM 1 FOR 3), null, IDI_UCOBD_OBJCT) = :DruhUctu\r\n"
                  "and DAT_PAR_START_DOKLA <= :DateHranice and DAT_PAR_END_DOKLA >= :DateHranice\r\n"
                  "and DAT_ZANIK_OBJCT = NULL) AS SALDO\r\n"
                  "WHERE (CASTKA_K_DATU_PARDO <> 0)\r\n"
                  "ORDER BY DAT_VZNIK_OBJCT"));

    struct TPripad {
        const char* Popis;
        std::function<void(TKZadaniSalda&)> Nastav;
        QStringList Cekane;
    };
    const QStringList bezny{QStringLiteral("A otevřený"), QStringLiteral("C spárovaný později"),
                            QStringLiteral("D závazek v EUR")};
    const TPripad pripady[] = {
        {"bez podmínek", [](TKZadaniSalda&) {}, bezny},
        {"účet 311", [](TKZadaniSalda& z) { z.Ucet = QStringLiteral("311"); },
         {QStringLiteral("A otevřený"), QStringLiteral("C spárovaný později")}},
        {"účet 311-002 (spárovaný)", [](TKZadaniSalda& z) { z.Ucet = QStringLiteral("311-002"); }, {}},
        {"měna EU", [](TKZadaniSalda& z) { z.Mena = QStringLiteral("EU"); }, {QStringLiteral("D závazek v EUR")}},
        {"aktér", [&](TKZadaniSalda& z) { z.IdActor = k2; }, {QStringLiteral("D závazek v EUR")}},
        {"druh ZAV", [](TKZadaniSalda& z) { z.DruhUctu = QStringLiteral("ZAV"); },
         {QStringLiteral("D závazek v EUR")}},
        {"po splatnosti", [](TKZadaniSalda& z) { z.PouzePoSplatnosti = true; }, {QStringLiteral("A otevřený")}},
        {"zaúčtované, období otevřené",
         [](TKZadaniSalda& z) {
             z.PouzeZauctovane = true;
             z.ObdobiOtevrene = true;
         },
         bezny + QStringList{QStringLiteral("E mimo okno")}},
        {"zaúčtované, období uzavřené", [](TKZadaniSalda& z) { z.PouzeZauctovane = true; }, bezny},
    };
    for (const TPripad& p : pripady) {
        TKZadaniSalda z;
        p.Nastav(z);
        QStringList cekane = p.Cekane;
        cekane.sort();
        EXPECT_EQ(Seznam(z), cekane) << p.Popis;
    }

    // The calendar: a row settled in the period goes, one settled later
    // stays; three reminders on two days count two.
    const QString radek = NovyRadek(otevreny, "1000");
    const QString zaplaceny = NovyRadek(sparovany, "500");
    const QString pozdeZaplaceny = NovyRadek(pozdeji, "500");
    Pg(QStringLiteral("UPDATE TPLAKA SET UHRAZENO_PLAKA = true, ID_DOKOB_PLAKA = %2 WHERE ID_PLAKA = %1; "
                      "UPDATE TPLAKA SET UHRAZENO_PLAKA = true, ID_DOKOB_PLAKA = %4 WHERE ID_PLAKA = %3; "
                      "INSERT INTO TPLAKH (ID_PLAKA_PLAKH, TS_ZAZNAM_PLAKH, TYP_ZM_PLAKH) VALUES "
                      "(%5, TIMESTAMP '2026-06-10 09:00:00', 'U'), (%5, TIMESTAMP '2026-06-10 15:00:00', 'U'), "
                      "(%5, TIMESTAMP '2026-06-12 10:00:00', 'U'), (%5, TIMESTAMP '2026-06-12 10:00:00', 'P')")
           .arg(zaplaceny, Uhrada(sparovany, 0, 21), pozdeZaplaceny, Uhrada(pozdeji, 0, 36), radek));
    TKZadaniSalda kontakt;
    kontakt.IdActor = k1;
    TKWQuery kal;
    kal.SetConnection(&Session());
    kal.SetCommandText(TKSaldoKeDni::SqlKalendare(
        kontakt, TKPlatebniKalendar::Vyrazy(*TDbZakl::Current().GlobInfo().DatovySlovnik())));
    TKSaldoKeDni::NastavParametry(kal, kontakt, HraniceSalda);
    kal.Open();
    QStringList radky;
    kal.ScanRecords([&](const TBookmark&) {
        radky << kal.FieldByName(QStringLiteral("ID_PLAKA"))->AsString();
        return false;
    });
    radky.sort();
    QStringList cekaneRadky{radek, pozdeZaplaceny};
    cekaneRadky.sort();
    EXPECT_EQ(radky, cekaneRadky);
    ASSERT_TRUE(kal.Locate(QStringLiteral("ID_PLAKA"), radek, {}));
    EXPECT_EQ(kal.FieldByName(QStringLiteral("POCET_UPOMINEK_PLAKA"))->AsInteger(), 2);
    EXPECT_EQ(kal.FieldByName(QStringLiteral("POCET_PRISLIBU_PLAKA"))->AsInteger(), 1);

    // The view: the documents load at once, the calendar when its tab is
    // shown; a header change reloads the shown tab only.
    TFmFolderViewSaldo pohled(nullptr);
    pohled.NastavAktObdobi();
    EXPECT_TRUE(pohled.QueDoklady().Active()) << Zpravy().join(u'|').toStdString();
    EXPECT_FALSE(pohled.QueKalendar().Active());
    pohled.Stranky()->setCurrentWidget(pohled.TabKalendar());
    EXPECT_TRUE(pohled.QueKalendar().Active()) << Zpravy().join(u'|').toStdString();
    pohled.EditUcet()->setText(QStringLiteral(" 311 "));
    EXPECT_EQ(pohled.Zadani().Ucet, QStringLiteral("311"));
    pohled.ChBoxPouzeZauctovane()->click();
    EXPECT_TRUE(pohled.QueKalendar().CommandText().contains(QStringLiteral("ZAUCTOVAN_DOKLA")));
    EXPECT_FALSE(pohled.QueDoklady().CommandText().contains(QStringLiteral(".= :Ucet")));
    pohled.Stranky()->setCurrentWidget(pohled.TabDoklady());
    EXPECT_TRUE(pohled.QueDoklady().CommandText().contains(QStringLiteral(".= :Ucet")));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();
}

} // namespace
