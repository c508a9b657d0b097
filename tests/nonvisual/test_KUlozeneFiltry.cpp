// The stored filters of a class on the master branch: read by the class
// bound, and written through the dataset that reads them.
#include "nonvisual/filters/KUlozeneFiltry.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/data/TField.h"

#include <gtest/gtest.h>

namespace {

class KUlozeneFiltryTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::Pg(Admin, QStringLiteral("INSERT INTO TDEFTF (TRIDA_DEFTF, NAZEV_DEFTF, DEFINICE_DEFTF) VALUES "
                                       "('OBSUOR', 'Pražské', 'X'), ('OBSUOS', 'Osoby', 'Y')"));
    }
};

TEST_F(KUlozeneFiltryTest, TheClassesFiltersReadAndWrittenThroughTheDataset)
{
    EXPECT_EQ(DotazUlozenychFiltru(QStringLiteral("OBSUOR")).Sql,
              QStringLiteral("SELECT * from TDEFTF where TRIDA_DEFTF = :<KodTridy"));
    const auto nazvy = [&](const QString& trida) {
        QStringList n;
        const TKDotaz d = DotazUlozenychFiltru(trida);
        TKCteni cteni(session.get(), d.Sql, d.Args);
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            n << data.FieldByName(QStringLiteral("NAZEV_DEFTF"))->AsString();
        n.sort();
        return n;
    };
    EXPECT_EQ(nazvy(QStringLiteral("OBSUOR")), QStringList{QStringLiteral("Pražské")});
    EXPECT_EQ(nazvy(QStringLiteral("OBSUOR' or '1'='1")), QStringList());

    // The frame appends a new filter to the list it reads.
    TKWQuery filtry;
    filtry.SetConnection(session.get());
    const TKDotaz d = DotazUlozenychFiltru(QStringLiteral("OBSUOS"));
    filtry.SetCommandText(d.Sql);
    NastavParametry(filtry, d.Args);
    filtry.Open();
    EXPECT_EQ(filtry.RecordCount(), 1);
    filtry.Append();
    filtry.FieldByName(QStringLiteral("TRIDA_DEFTF"))->SetAsString(QStringLiteral("OBSUOS"));
    filtry.FieldByName(QStringLiteral("NAZEV_DEFTF"))->SetAsString(QStringLiteral("Nové"));
    filtry.FieldByName(QStringLiteral("DEFINICE_DEFTF"))->SetAsString(QStringLiteral("Z"));
    filtry.Post();
    filtry.Close();
    EXPECT_EQ(nazvy(QStringLiteral("OBSUOS")), (QStringList{QStringLiteral("Nové"), QStringLiteral("Osoby")}));
}

} // namespace
