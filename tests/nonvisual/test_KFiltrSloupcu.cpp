// The column filters' condition over a list of the master branch: the
// field's name, the comparison and the value as a literal of the field's
// type, read by the server as the list's filter.
#include "nonvisual/datasets/KFiltrSloupcu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

class KFiltrSloupcuTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::Pg(Admin, QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_MODIF_OBJCT) VALUES "
                                       "(96001, 'OBSUOR', 'Filtr ''A''', '2026-01-15'), "
                                       "(96002, 'OBSUOR', 'Filtr B', '2026-03-01'), (96003, 'OBSUOR', '', NULL)"));
    }
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        seznam.SetConnection(session.get());
        seznam.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, DAT_MODIF_OBJCT FROM TOBJCT "
                                             "WHERE ID_OBJCT BETWEEN 96001 AND 96003"));
        seznam.SetOrder(QStringLiteral("ID_OBJCT"));
        seznam.SetOrdered(true);
        seznam.Open();
    }
    void TearDown() override
    {
        seznam.Close();
        MasterSessionFixture::TearDown();
    }
    // The IDs the list keeps under the condition.
    QStringList Filtruj(const QString& podminka)
    {
        seznam.SetFilter(podminka);
        seznam.SetFilteredValue(!podminka.isEmpty());
        QStringList idcka;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            idcka << seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        return idcka;
    }

    TKWQuery seznam;
};

TEST_F(KFiltrSloupcuTest, ConditionsAsTheServerReadsThem)
{
    const struct {
        QList<TKPodminkaSloupce> Podminky;
        const char* Text;
        QStringList Idcka;
    } pripady[] = {
        {{{"ID_OBJCT", "=", " 96001 "}}, "ID_OBJCT = 96001", {"96001"}},
        {{{"NAZEV_OBJCT", "=", "Filtr 'A'"}}, "NAZEV_OBJCT = \"Filtr 'A'\"", {"96001"}},
        // Words and quotes in the typed text stay the text's.
        {{{"NAZEV_OBJCT", "=", "x\" or \"a\" = \"a"}}, "NAZEV_OBJCT = \"x\"\" or \"\"a\"\" = \"\"a\"", {}},
        {{{"NAZEV_OBJCT", "like", "Filtr%"}}, "NAZEV_OBJCT LIKE \"Filtr%\"", {"96001", "96002"}},
        {{{"DAT_MODIF_OBJCT", ">=", "1.2.2026"}}, "DAT_MODIF_OBJCT >= DATE'2026-02-01'", {"96002"}},
        {{{"DAT_MODIF_OBJCT", "<", "2026-02-01"}}, "DAT_MODIF_OBJCT < DATE'2026-02-01'", {"96001"}},
        {{{"DAT_MODIF_OBJCT", "is null", {}}}, "DAT_MODIF_OBJCT IS NULL", {"96003"}},
        {{{"ID_OBJCT", ">", "96001,5"}, {"DAT_MODIF_OBJCT", "IS NOT NULL", {}}},
         "ID_OBJCT > 96001.5 AND DAT_MODIF_OBJCT IS NOT NULL",
         {"96002"}},
        {{{"ID_OBJCT", "=", "96001"}, {"ID_OBJCT", "=", "96003", true}},
         "ID_OBJCT = 96001 OR ID_OBJCT = 96003",
         {"96001", "96003"}},
        {{}, "", {"96001", "96002", "96003"}},
    };
    for (const auto& p : pripady) {
        const QString text = SestavFiltrSloupcu(seznam, p.Podminky);
        EXPECT_EQ(text, QString::fromUtf8(p.Text));
        EXPECT_EQ(Filtruj(text), p.Idcka) << p.Text;
    }
}

TEST_F(KFiltrSloupcuTest, WrongInputIsToldInCzech)
{
    const struct {
        TKPodminkaSloupce Podminka;
        const char* Chyba;
    } pripady[] = {
        {{"ID_OBJCT", "=", "1 OR 1=1"}, "Hodnota \"1 OR 1=1\" sloupce ID_OBJCT není číslo."},
        {{"NEZNAMY", "=", "1"}, "Seznam nemá sloupec NEZNAMY."},
        {{"NAZEV_OBJCT", "; DROP", "x"}, "Porovnání \"; DROP\" nelze použít."},
        {{"ID_OBJCT", "LIKE", "1%"}, "Sloupec ID_OBJCT nelze porovnat podle vzoru."},
        {{"DAT_MODIF_OBJCT", ">", "31.2.2026"}, "Hodnota \"31.2.2026\" sloupce DAT_MODIF_OBJCT není datum."},
    };
    for (const auto& p : pripady) {
        try {
            SestavFiltrSloupcu(seznam, {p.Podminka});
            ADD_FAILURE() << "accepted: " << p.Chyba;
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.Chyba));
        }
    }
}

} // namespace
