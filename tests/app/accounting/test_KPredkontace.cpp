// Pre-contations and correspondences on the demonstration branch: one
// default pre-contation per kind, the row field a pre-contation attaches
// to, and what a new correspondence becomes.
#include "app/accounting/model/KPredkontace.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

class PredkontaceTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        doklad = Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA");
        // The demo posts this invoice: its entries go with its pre-contations.
        Pg(QStringLiteral("DELETE FROM TUDENI USING TDOKPU WHERE ID_DOKPU = ID_DOKPU_UDENI AND ID_DOKLA_DOKPU = %1; "
                          "DELETE FROM TDOKPU WHERE ID_DOKLA_DOKPU = %1")
               .arg(doklad));
    }
    QString Nova(const char* druh, const char* nazev, bool vychozi)
    {
        return Hodnota("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, NAZEV_DOKPU, IMPLICIT_DOKPU) "
                       "VALUES ($1, $2, $3, $4) RETURNING ID_DOKPU",
                       {doklad, QString::fromUtf8(druh), QString::fromUtf8(nazev), vychozi});
    }
    QString Vychozi() const
    {
        return Hodnota("SELECT string_agg(NAZEV_DOKPU, ' ' ORDER BY NAZEV_DOKPU) FROM TDOKPU "
                       "WHERE ID_DOKLA_DOKPU = $1 AND IMPLICIT_DOKPU",
                       {doklad});
    }
    void Nastav(const QString& id, bool vychozi)
    {
        const TKDotaz d = TKDotazyPredkontaci::DotazVychozi(id.toLongLong(), vychozi);
        Session().ProvedSQL(d.Sql, d.Args);
    }
    QString doklad;
};

TEST_F(PredkontaceTest, OneDefaultPerKindClearedInTheSameStatement)
{
    Nova("Z", "Zboží", true);
    const QString sluzby = Nova("Z", "Služby", false);
    const QString dph = Nova("D", "DPH 21", true);
    Nova("D", "DPH 12", false);
    Nastav(sluzby, true);
    EXPECT_EQ(Vychozi(), QStringLiteral("DPH 21 Služby"));
    Nastav(sluzby, false);
    EXPECT_EQ(Vychozi(), QStringLiteral("DPH 21"));
    Nastav(dph, false);
    EXPECT_EQ(Vychozi(), QString());
}

TEST_F(PredkontaceTest, OnlyTheRowsPreContationFieldsTakeOne)
{
    EXPECT_EQ(TKDotazyPredkontaci::DotazPripojeni(QStringLiteral("ID_DOKPU_D_DOKOB"), 5, 7).Sql,
              QStringLiteral("UPDATE TDOKOB SET `ID_DOKPU_D_DOKOB` = :<IdDokpu where ID_DOKOB = :<IdDokob"));
    for (const char* pole : {"NAZEV_DOKOB", "ID_DOKPU_Z_DOKOB = 1, CASTKA_ZAKL_DOKOB", ""})
        EXPECT_THROW(TKDotazyPredkontaci::DotazPripojeni(QString::fromUtf8(pole), 5, 7), ELumraValidValue) << pole;
}

TEST_F(PredkontaceTest, TheClearingCentreCheckReadsTheAccountTypeOfThePeriod)
{
    struct TPripad {
        const char* Ucet;
        int Obdobi;
        const char* Typ;
    };
    for (const TPripad& p : {TPripad{"604-001", 2026, "V"}, TPripad{"311-001", 2026, "R"}, TPripad{"999-001", 2026, ""},
                             TPripad{"604-001", 2025, ""}}) {
        const TKDotaz d = TKDotazyPredkontaci::DotazTypuUctu(QString::fromUtf8(p.Ucet), p.Obdobi);
        EXPECT_EQ(Session().DejSQLStr(d.Sql, QString(), d.Args), QString::fromUtf8(p.Typ)) << p.Ucet << " " << p.Obdobi;
    }
    EXPECT_EQ(TKDotazyPredkontaci::ChybaZuctovacihoStrediska(QStringLiteral("604-001"), QStringLiteral("REDI")),
              QStringLiteral("U výsledkového účtu \"604-001\" nesmí být zúčtovací středisko \"REDI\""));
}

TEST(Souvztaznosti, ASaveNeedsTheDebitSideAndAnItemWithoutAccountsIsAFolder)
{
    struct TPripad {
        bool JakoSouvztaznost;
        const char* Md;
        const char* Dal;
        int Typ;
        const char* Chyba;
    };
    const TPripad pripady[] = {
        {true, "", "321-001", 88, "Není vyplněna strana 'Má dáti'!"},
        {true, "", "", 100, "Není vyplněna strana 'Má dáti'!"},
        {true, "131-001", " ", 88, "Není vyplněna strana 'Dal'!"},
        {true, "131-001", "321-001", 88, ""},
        {false, "", "", 100, ""},
    };
    for (const TPripad& p : pripady) {
        const TKNovaSouvztaznost n =
            TKSouvztaznosti::Posud(p.JakoSouvztaznost, QString::fromUtf8(p.Md), QString::fromUtf8(p.Dal));
        EXPECT_EQ(n.Typ, p.Typ) << p.Md << "/" << p.Dal;
        EXPECT_EQ(n.Chyba, QString::fromUtf8(p.Chyba)) << p.Md << "/" << p.Dal;
    }
    EXPECT_TRUE(TKSouvztaznosti::SmiPresunoutNa(TKSouvztaznosti::TypSlozka));
    EXPECT_FALSE(TKSouvztaznosti::SmiPresunoutNa(TKSouvztaznosti::TypSouvztaznost));
}

} // namespace
