// A contact's pairable documents: the balance at the moment by kind, a
// payable shown as a positive amount with receivables hidden, a document
// outside its pairing window left out, and CtrZavPohl for both kinds, 0
// without any and on failure.
#include "app/accounting/FramKontaktParDokl.h"
#include "app/accounting/model/KParovatelneDoklady.h"
#include "app/accounting/support/PlatebniKalendarFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QLabel>
#include <QRadioButton>

namespace {

class FramKontaktParDoklTest : public PlatebniKalendarTest {
protected:
    // A pairable document of the contact on the account with the balance
    // (positive a receivable), made yesterday.
    QString Doklad(const char* ucet, const char* zustatek)
    {
        const QString id = NovyDoklad(FKontakt);
        Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'M', UCET_MD_DOKLA = '%2' WHERE ID_DOKLA = %1; "
                          "UPDATE TPARDO SET CASTKA_P_NM_PARDO = %3, CASTKA_A_NM_PARDO = %3 WHERE ID_PARDO = %1; "
                          "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = localtimestamp - interval '1 day' WHERE ID_OBJCT = %1")
               .arg(id, QLatin1String(ucet), QLatin1String(zustatek)));
        return id;
    }
    void SetUp() override
    {
        PlatebniKalendarTest::SetUp();
        FKontakt = NovyObjekt(QStringLiteral("OBSUOR"), test::UniqueName("pd"));
        // The synthetic accounts' kinds in every period.
        Pg(QStringLiteral("UPDATE TUROZS SET DRUH_UROZS = CASE UCET_UROZS WHEN '311' THEN 'POH' WHEN '321' THEN 'ZAV' "
                          "ELSE DRUH_UROZS END"));
    }
};

TEST_F(FramKontaktParDoklTest, PayablesShowPositiveAndTheWindowOfPairingCounts)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Doklad("311", "1200");
    const QString zavazek = Doklad("321", "-1000");
    const QString mimo = Doklad("311", "50");
    Pg(QStringLiteral("UPDATE TDOKLA SET DAT_PAR_END_DOKLA = localtimestamp - interval '1 hour' WHERE ID_DOKLA = %1")
           .arg(mimo));
    TKDatObjekt kontakt;
    kontakt.SetId(FKontakt);
    TFrameKontaktParDokl ramec;
    ramec.SetAktObj(&kontakt);
    EXPECT_EQ(ramec.QueDoklady().RecordCount(), 2) << Zpravy().join(u'|').toStdString();
    // Both kinds: a balance, its amount with the thousands apart.
    const TField* zustatek = ramec.QueDoklady().FieldByName(QStringLiteral("CASTKA_K_DATU_PARDO"));
    EXPECT_EQ(zustatek->DisplayLabel(), QStringLiteral("Zůstatek k datu"));
    ASSERT_TRUE(ramec.QueDoklady().Locate(QStringLiteral("ID_DOKLA"), zavazek, {}));
    EXPECT_EQ(zustatek->DisplayText(), QStringLiteral("-1 000,00"));
    ramec.SetDruh(u'Z');
    ASSERT_EQ(ramec.QueDoklady().RecordCount(), 1);
    EXPECT_EQ(ramec.QueDoklady().FieldByName(QStringLiteral("ID_DOKLA"))->AsString(), zavazek);
    EXPECT_EQ(ramec.QueDoklady().FieldByName(QStringLiteral("CASTKA_K_DATU_PARDO"))->AsCurrency(), Currency(1000));
    EXPECT_EQ(ramec.QueDoklady().FieldByName(QStringLiteral("CASTKA_K_DATU_PARDO"))->DisplayLabel(),
              QStringLiteral("Závazek k datu"));
    EXPECT_TRUE(ramec.Nadpis().startsWith(QStringLiteral("Závazky k datu ")));
    ramec.SetDruh(u'P');
    ASSERT_EQ(ramec.QueDoklady().RecordCount(), 1);
    EXPECT_EQ(ramec.QueDoklady().FieldByName(QStringLiteral("CASTKA_K_DATU_PARDO"))->AsCurrency(), Currency(1200));
}

TEST_F(FramKontaktParDoklTest, CtrZavPohlSumsEitherKindAndGivesZeroOnFailure)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    EXPECT_EQ(CtrZavPohl(u'Z', FKontakt), Currency());
    Doklad("311", "1200");
    Doklad("311", "300");
    Doklad("321", "-1000");
    EXPECT_EQ(CtrZavPohl(u'Z', FKontakt), Currency(1000));
    EXPECT_EQ(CtrZavPohl(u'P', FKontakt), Currency(1500));
    EXPECT_EQ(CtrZavPohl(u'X', FKontakt), Currency(1500));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();
    // A statement the server refuses: reported, and 0.
    Pg(QStringLiteral("ALTER FUNCTION Dej_Zust_Pardo_NM(bigint, timestamp, boolean) RENAME TO Dej_Zust_Pardo_NM_x"));
    EXPECT_EQ(CtrZavPohl(u'P', FKontakt), Currency());
    Pg(QStringLiteral("ALTER FUNCTION Dej_Zust_Pardo_NM_x(bigint, timestamp, boolean) RENAME TO Dej_Zust_Pardo_NM"));
    EXPECT_FALSE(Zpravy().isEmpty());
}

} // namespace
