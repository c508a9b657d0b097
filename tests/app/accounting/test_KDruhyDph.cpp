// The VAT kinds of the demonstration branch as the VAT-kind combo offers
// them: the filter by state, supply type, seat area and VAT period over the
// seeded kinds, the combo's refills and the answers about the chosen kind.
#include "app/accounting/KDBComboDruhDph.h"
#include "app/accounting/model/KDruhyDph.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TDataSource.h"

#include <algorithm>

namespace {

class DruhyDphTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        query.Close();
        ProhlizeceTest::TearDown();
    }
    // A record holding one VAT kind, browsed.
    void OtevriDruh(int idi)
    {
        query.Close();
        query.SetConnection(&Session());
        query.SetPripojitFieldy(true);
        query.SetCommandText(QStringLiteral("SELECT IDI_DPHDR AS DRUH FROM TDPHDR WHERE IDI_DPHDR = %1").arg(idi));
        query.Open();
        zdroj.SetDataSet(&query);
    }
    TKWQuery query;
    TDataSource zdroj;
};

struct TPripadFiltru {
    const char* TypPlneni;
    const char* Stat;
    int Obdobi;
    const char* Oblast;
    std::vector<int> Druhy;
};

TEST_F(DruhyDphTest, TheFilterOffersTheSeededKindsThatFit)
{
    TKDruhyDph druhy;
    druhy.Nacti(Session());
    const TPripadFiltru pripady[] = {
        // The editable kind 15 never; the EU's services and triangular trade
        // (61 to 64, of either side) on both sides.
        {"", "CZ", 0, "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 61, 62, 63, 64}},
        {"", "", 0, "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 61, 62, 63, 64}}, // no state: the home country
        {"U", "CZ", 0, "", {1, 2, 3, 4, 5, 6, 16, 17, 61, 62, 63, 64}},
        {"P", "CZ", 0, "", {7, 8, 9, 10, 11, 12, 13, 61, 62, 63, 64}},
        {"U", "CZ", 0, "T", {1, 2, 3, 6, 16, 17}},
        {"U", "CZ", 0, "X", {1, 2, 3, 4, 5, 6, 16, 17, 61, 62, 63, 64}},        // "X" tests no seat area
        {"U", "CZ", 202603, "T", {1, 2, 3, 6, 16}},
        {"U", "CZ", 202606, "T", {1, 2, 3, 6, 16}},                              // the last period included
        {"U", "CZ", 202607, "T", {1, 2, 3, 6, 17}},                              // open end from its first
        {"U", "CZ", 202712, "T", {1, 2, 3, 6, 17}},
        {"P", "CZ", 202701, "E", {10, 11, 61, 62, 63, 64}},
        {"U", "AT", 0, "", {14}},
        {"P", "AT", 0, "", {}},
        {"U", "SK", 0, "", {}},
    };
    for (const TPripadFiltru& p : pripady) {
        std::vector<int> ids;
        for (const TKDruhDph* d : druhy.Vyhovujici({QString::fromUtf8(p.TypPlneni), QString::fromUtf8(p.Stat), p.Obdobi,
                                                    QString::fromUtf8(p.Oblast)}))
            ids.push_back(d->Idi);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, p.Druhy) << p.TypPlneni << " " << p.Stat << " " << p.Obdobi << " " << p.Oblast;
    }
}

TEST_F(DruhyDphTest, UnchangedParametersDoNotRefillTheCombo)
{
    TKDBComboDruhDph combo(nullptr, &Session());
    EXPECT_EQ(combo.count(), 0);
    combo.NastavParametry(QStringLiteral("U"), QString(), 202607, QStringLiteral("T"));
    ASSERT_EQ(combo.count(), 5);
    const int naplneni = combo.PocetNaplneni();
    combo.NastavParametry(QStringLiteral("U"), QStringLiteral("CZ"), 202607, QStringLiteral("T"));
    combo.NastavParametry(QStringLiteral("U"), QString(), 202607, QStringLiteral("T"));
    EXPECT_EQ(combo.PocetNaplneni(), naplneni);
    combo.NastavParametry(QStringLiteral("U"), QString(), 202606, QStringLiteral("T"));
    EXPECT_EQ(combo.PocetNaplneni(), naplneni + 1);
    EXPECT_EQ(combo.count(), 5);
    // A list left empty by its parameters refills on every call.
    combo.NastavParametry(QStringLiteral("P"), QStringLiteral("AT"), 0, QString());
    combo.NastavParametry(QStringLiteral("P"), QStringLiteral("AT"), 0, QString());
    EXPECT_EQ(combo.PocetNaplneni(), naplneni + 3);
    combo.SetStat(QString());
    EXPECT_EQ(combo.Parametry().Stat, QStringLiteral("CZ"));
    EXPECT_EQ(combo.count(), 11);
}

TEST_F(DruhyDphTest, TheChosenKindAnswersItsAccountsSideAndRow)
{
    struct TPripad {
        int Druh;
        const char* TypPlneni;
        const char* Ucet;
        const char* Strana;
        const char* Radek;
        const char* Md;
        const char* Dal;
    };
    const TPripad pripady[] = {
        {1, "U", "343-021", "D", "1", "", "343-021"},
        {7, "P", "343-121", "M", "40", "343-121", ""},
        {10, "P", "343-121", "M", "3", "343-121", "343-021"},
    };
    for (const TPripad& p : pripady) {
        OtevriDruh(p.Druh);
        TKDBComboDruhDph combo(nullptr, &Session());
        combo.SetDataSource(&zdroj);
        combo.SetDataField(QStringLiteral("DRUH"));
        combo.NastavParametry(QString::fromUtf8(p.TypPlneni), QString(), 0, QString());
        EXPECT_EQ(combo.HodnotaAsInt(), p.Druh);
        EXPECT_EQ(combo.DejUcet(), QString::fromUtf8(p.Ucet)) << p.Druh;
        EXPECT_EQ(combo.DejStranu(), QString::fromUtf8(p.Strana)) << p.Druh;
        EXPECT_EQ(combo.DejCisloRadku(), QString::fromUtf8(p.Radek)) << p.Druh;
        EXPECT_EQ(combo.DejUcetMD(), QString::fromUtf8(p.Md)) << p.Druh;
        EXPECT_EQ(combo.DejUcetDal(), QString::fromUtf8(p.Dal)) << p.Druh;
    }
}

TEST_F(DruhyDphTest, AStoredKindOutsideTheFilterIsStillNamedWhileBrowsing)
{
    OtevriDruh(16);
    TKDBComboDruhDph combo(nullptr, &Session());
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("DRUH"));
    combo.NastavParametry(QStringLiteral("U"), QString(), 202607, QStringLiteral("T"));
    EXPECT_EQ(combo.count(), 6);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Zvláštní režim použitého zboží do června 2026"));
    EXPECT_EQ(combo.HodnotaAsInt(), 16);
    // Outside the filter the kind answers nothing.
    EXPECT_EQ(combo.DejNazev(), QString());
    EXPECT_EQ(combo.DejUcet(), QString());
}

} // namespace

namespace {

TEST_F(DruhyDphTest, ClearingTheChoiceWritesZeroNotNull)
{
    const QString doklad = Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA");
    const QString id = Hodnota("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU) VALUES ($1, 'D', 7) "
                               "RETURNING ID_DOKPU",
                               {doklad});
    query.SetConnection(&Session());
    query.SetPripojitFieldy(true);
    query.SetCommandText(QStringLiteral("SELECT ID_DOKPU, IDI_DPHDR_DOKPU FROM TDOKPU WHERE ID_DOKPU = %1").arg(id));
    query.Open();
    zdroj.SetDataSet(&query);
    TKDBComboDruhDph combo(nullptr, &Session());
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("IDI_DPHDR_DOKPU"));
    combo.NastavParametry(QStringLiteral("P"), QString(), 0, QString());
    ASSERT_EQ(combo.HodnotaAsInt(), 7);
    query.Edit();
    combo.SetItemIndex(-1);
    combo.DataLink().Modified();
    combo.DataLink().UpdateRecord();
    query.Post();
    EXPECT_EQ(Hodnota("SELECT IDI_DPHDR_DOKPU FROM TDOKPU WHERE ID_DOKPU = $1", {id}), QStringLiteral("0"));
    Pg(QStringLiteral("DELETE FROM TDOKPU WHERE ID_DOKPU = %1").arg(id));
}

} // namespace
