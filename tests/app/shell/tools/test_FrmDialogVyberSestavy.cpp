// The choice of a master statement over the master branch.
#include "app/shell/support/PrihlasenyShellFixture.h"
#include "app/shell/tools/FrmDialogVyberSestavy.h"
#include "nonvisual/queries/TKWQueryVzoroveSestavy.h"
#include "platform/data/TField.h"

#include <QPushButton>

namespace {

using DialogVyberSestavy = PrihlasenyShellTest;

TEST_F(DialogVyberSestavy, MasterStatementsOfOneTypeReadOnce)
{
    EXPECT_EQ(TKWQueryVzoroveSestavy::Sql(QStringLiteral("_LUMRA_MASTER")),
              QStringLiteral("select * from `_LUMRA_MASTER`.TUVYHL where TYP_UVYHL=:Typ"));
    TFormDialogVyberSestavy dialog(nullptr, *p.Session);
    // The branch is its own master here, so the statements are read from its TUVYHL table.
    dialog.Sestavy().SetAplikaceMastera(Branch->Application());
    int otevreni = 0;
    // The counter tells a repeated opening from rows that simply stayed loaded.
    dialog.Sestavy().AfterOpen = [&](TDataSet*) { ++otevreni; };
    EXPECT_FALSE(dialog.BtnOk()->isEnabled());

    dialog.NastavTyp(QStringLiteral("R"));
    EXPECT_EQ(dialog.Sestavy().RecordCount(), 2);
    EXPECT_TRUE(dialog.BtnOk()->isEnabled());
    const QString prvni = dialog.DejIdSestavy();
    EXPECT_EQ(prvni, dialog.Sestavy().FieldByName(QStringLiteral("ID_UVYHL"))->AsString());
    // The second of the two rows must give another identifier, which shows that the dialog reads
    // the current row and does not keep the first one.
    dialog.Sestavy().Next();
    EXPECT_NE(dialog.DejIdSestavy(), prvni);
    // Asking for the type already loaded costs no second query.
    dialog.NastavTyp(QStringLiteral("R"));
    EXPECT_EQ(otevreni, 1);

    // An empty result still counts as an opening, but it must take back the enabled button and the
    // identifier of the previous type.
    dialog.NastavTyp(QStringLiteral("X"));
    EXPECT_EQ(otevreni, 2);
    EXPECT_FALSE(dialog.BtnOk()->isEnabled());
    EXPECT_TRUE(dialog.DejIdSestavy().isEmpty());
}

} // namespace
