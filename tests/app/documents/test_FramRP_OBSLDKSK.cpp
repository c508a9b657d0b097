#include "app/documents/summary/FramRP_OBSLDKSK.h"

#include "app/documents/RegistrujDoklady.h"
#include "app/viewers/support/SouhrnyFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KLabely.h"

namespace {

// The warehouse of the demo firm with receipts and issues of its own.
class FramRP_OBSLDKSKTest : public SouhrnyTest {
protected:
    FramRP_OBSLDKSKTest() : SouhrnyTest(&RegistrujDoklady) {}

    void SetUp() override
    {
        SouhrnyTest::SetUp();
        sklad = IdObjektu("OBSLDKSK", "Hlavní sklad");
        Pg(QStringLiteral("UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = NULL WHERE ID_SLSKL = %1").arg(sklad));
        // The demo's own documents go, with the stock movements of their rows.
        Pg(QStringLiteral("DELETE FROM TSKPOH WHERE ID_DOKOB_SKPOH IN (SELECT r.ID_DOKOB FROM TDOKOB r JOIN TOBJCT o ON "
                          "o.ID_OBJCT = r.ID_DOKLA_DOKOB WHERE o.OTEC_OBJCT = %1 AND o.TRIDA_OBJCT LIKE 'OBDOSK%'); "
                          "DELETE FROM TOBJCT WHERE OTEC_OBJCT = %1 AND TRIDA_OBJCT LIKE 'OBDOSK%'")
               .arg(sklad));
        Doklad("OBDOSKPR", 202601, true, {1000, 250.5});
        Doklad("OBDOSKVY", 202602, true, {300});
        Doklad("OBDOSKPR", 202602, false, {999});
        Doklad("OBDOSKVY", 202603, true, {40.25});
    }

    // A stock document in the warehouse with one content row per amount.
    void Doklad(const char* trida, int obdobi, bool vystaven, std::initializer_list<double> radky)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Skladový doklad', NULL, NULL, NULL, $2)",
                                   {QString::fromLatin1(trida), sklad.toLongLong()});
        Pg(QStringLiteral("UPDATE TOBJCT SET DUCOB_OBJCT = %1 WHERE ID_OBJCT = %2").arg(obdobi).arg(id));
        for (double castka : radky)
            Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_Z_NM_DOKOB) VALUES (%1, %2)").arg(id).arg(castka));
        if (vystaven)
            Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(id));
    }

    // What a sum over the warehouse's rows gives: receipts count up, issues
    // down, documents in preparation not at all.
    double Soucet(const char* smer, int od, int po)
    {
        return Hodnota("SELECT coalesce(sum(r.CASTKA_Z_NM_DOKOB), 0) FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT "
                       "JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = o.ID_OBJCT WHERE o.OTEC_OBJCT = $1 AND d.VYSTAVEN_DOKLA "
                       "AND o.TRIDA_OBJCT LIKE $2 AND o.DUCOB_OBJCT BETWEEN $3 AND $4",
                       {sklad.toLongLong(), QString::fromLatin1(smer), od, po})
            .toDouble();
    }

    QString sklad;
};

TEST_F(FramRP_OBSLDKSKTest, AWarehouseNeverClosedCountsTheTurnoversOfEveryPeriod)
{
    QStringList prikazy;
    Session()->OnTraceSQL = [&](const QString& prikaz) { prikazy << prikaz; };
    ASSERT_NE(qobject_cast<TFrameRP_OBSLDKSK*>(Zobraz(sklad)), nullptr);
    Session()->OnTraceSQL = nullptr;
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Poslední uzav. obd.")), QStringLiteral("<žádné>"));
    EXPECT_EQ(Radek(QStringLiteral("Zůstatek po "))->text(), Castka(0));
    const double prijmy = Soucet("OBDOSKPR%", 0, 999999);
    const double vydaje = Soucet("OBDOSKVY%", 0, 999999);
    EXPECT_DOUBLE_EQ(prijmy, 1250.5);
    EXPECT_DOUBLE_EQ(vydaje, 340.25);
    EXPECT_EQ(HodnotaRadku(QStringLiteral("+ Příjmy")), Castka(prijmy));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("- Výdaje")), Castka(vydaje));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Aktuální zůstatek")), Castka(prijmy - vydaje));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Výchozí řada pro příjmy")), QStringLiteral("SP"));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Evidenční účet")), QStringLiteral("132000"));
    // Periods from 0 to the last one of the books, values bound.
    EXPECT_TRUE(prikazy.contains(QStringLiteral("SET :Result = Dej_omd_zasob_nm(:<IdZasobniku, :<DucObStart, :<DucObEnd)")));
    EXPECT_TRUE(prikazy.contains(QStringLiteral("select max(IDI_DUCOB) into :Result from TDUCOB")));
    EXPECT_FALSE(prikazy.contains(QStringLiteral("SET :Result = Dej_Stav_Zasob_NM(:<IdZasobniku, :<DUcOb)")));
}

TEST_F(FramRP_OBSLDKSKTest, AClosedPeriodGivesTheBalanceAfterItAndTheTurnoversSince)
{
    Pg(QStringLiteral("UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = 202601 WHERE ID_SLSKL = %1").arg(sklad));
    Zobraz(sklad);
    const QString obdobi = Hodnota("SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = 202601");
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Poslední uzav. obd.")), obdobi);
    const double zustatek = Soucet("OBDOSKPR%", 0, 202601) - Soucet("OBDOSKVY%", 0, 202601);
    const double prijmy = Soucet("OBDOSKPR%", 202602, 999999);
    const double vydaje = Soucet("OBDOSKVY%", 202602, 999999);
    EXPECT_EQ(Radek(QStringLiteral("Zůstatek po "))->text(), Castka(zustatek));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("+ Příjmy")), Castka(prijmy));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("- Výdaje")), Castka(vydaje));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Aktuální zůstatek")), Castka(zustatek + prijmy - vydaje));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Aktuální zůstatek")), Castka(910.25));
}

TEST_F(FramRP_OBSLDKSKTest, AFailingRoutineLeavesTheAmountsEmptyAndTheOtherRowsFilled)
{
    Zobraz(sklad);
    ASSERT_EQ(HodnotaRadku(QStringLiteral("+ Příjmy")), Castka(1250.5));
    interaction->SetDefaultMessageAnswer(mrOk);
    Pg(QStringLiteral("ALTER FUNCTION Dej_odal_zasob_nm RENAME TO Dej_odal_zasob_nm_pryc"));
    ObnovFrameRP(cache->DejAktFrame(), objekt.get());
    Pg(QStringLiteral("ALTER FUNCTION Dej_odal_zasob_nm_pryc RENAME TO Dej_odal_zasob_nm"));
    for (const char* popisek : {"Zůstatek po ", "+ Příjmy", "- Výdaje", "Aktuální zůstatek"})
        EXPECT_EQ(Radek(QString::fromUtf8(popisek))->text(), QString()) << popisek;
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Výchozí řada pro příjmy")), QStringLiteral("SP"));
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Výchozí řada pro výdeje")), QStringLiteral("SV"));
}

} // namespace
