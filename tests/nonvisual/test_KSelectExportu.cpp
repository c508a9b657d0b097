// The statement of a list's export on the master branch: the chosen
// columns over the list's own statement, its parameters with it.
#include "nonvisual/datasets/KSelectExportu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <gtest/gtest.h>

namespace {

class KSelectExportuTest : public MasterSessionFixture {};

TEST_F(KSelectExportuTest, TheColumnsOverTheListsStatementWithItsParameters)
{
    TKWQuery seznam;
    seznam.SetConnection(session.get());
    seznam.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = :Trida"));
    NastavParametry(seznam, {SQLArgText(QStringLiteral("Trida"), QStringLiteral("OBSMTR"))});
    seznam.SetFilter(QStringLiteral("ID_OBJCT > 0"));
    seznam.SetFilteredValue(true);
    EXPECT_FALSE(JeSeznamTridy(&seznam));
    EXPECT_FALSE(JeSeznamTridy(nullptr));

    TKWQuery cil;
    const QString text = SelectExportuSeznamu(&seznam, {QStringLiteral("ID_OBJCT"), QStringLiteral("NAZEV_OBJCT AS N")}, cil);
    EXPECT_EQ(text, QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT AS N FROM (") + seznam.BuildSelect() + QStringLiteral(") q"));
    ASSERT_NE(cil.Params()->FindParam(QStringLiteral("Trida")), nullptr);
    cil.SetConnection(session.get());
    cil.SetCommandText(text);
    cil.Open();
    ASSERT_GT(cil.RecordCount(), 0);
    EXPECT_EQ(cil.FieldCount(), 2);
    EXPECT_EQ(QString::number(cil.RecordCount()),
              PrvniText(session.get(), QStringLiteral("SELECT Count(*) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSMTR\"")));
    cil.Close();

    // Nothing to export without columns.
    TKWQuery prazdny;
    EXPECT_EQ(SelectExportuSeznamu(&seznam, {}, prazdny), QString());
}

} // namespace
