// The discussion list of the demonstration branch: the filter the controls
// make, as text and run on the server, and the choice of a discussion.
#include "visual/dialogs/FrmDialogDiskuse.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/QtPrint.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/model/TKFilter.h"
#include "visual/controls/KSpecialPickers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class FrmDialogDiskuseTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
};

TEST_F(FrmDialogDiskuseTest, FilterFollowsTheControls)
{
    TFormDialogDiskuse dialog(Session());
    const QString dnes = SQLDatumCas(0, Date());
    dialog.NastavFiltr();
    EXPECT_EQ(dialog.Filtr().Vyraz(), QStringLiteral("DAT_VZNIK_OBJCT<>null and DAT_VZNIK_OBJCT<=%1 and "
                                                      "(DAT_ZANIK_OBJCT=null or DAT_ZANIK_OBJCT>%1)")
                                          .arg(dnes));
    EXPECT_EQ(dialog.Filtr().Popis(), "Právě probíhající diskuse");
    EXPECT_FALSE(dialog.KDatePickZac()->isEnabled());

    // "Datum" with "<neurčeno>" filters nothing; a cleared date counts as not set.
    dialog.RBDatum()->setChecked(true);
    EXPECT_TRUE(dialog.KDatePickZac()->isEnabled());
    EXPECT_TRUE(dialog.Filtr().Vyraz().isEmpty());
    dialog.KDatePickZac()->SetDateTime(46000);
    dialog.KDatePickKonec()->SetDateTime(0);
    dialog.KComboDatumy()->setCurrentIndex(2);
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(), ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000)).toStdString());
    EXPECT_TRUE(dialog.Filtr().Popis().startsWith(" \r\nDatum začátku je větší nebo rovno "));

    // The moderator counts only while its edit shows a text.
    const QString moderator = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    dialog.SetObjekt(0, moderator);
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(),
              ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000) + " and ID_AUTOR_OBJCT=" + moderator).toStdString());
    EXPECT_TRUE(dialog.Filtr().Popis().contains(" a současně\r\nModerátorem je "));
    dialog.KEditObjekt(0)->clear();
    dialog.NastavFiltr();
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(), ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000)).toStdString());

    // The list opens with the filter on the server.
    dialog.QueDiskuse()->Open();
    EXPECT_TRUE(dialog.QueDiskuse()->Active());
    dialog.QueDiskuse()->Close();
}

TEST_F(FrmDialogDiskuseTest, AFixedThemeNarrowsTheListAndOkChooses)
{
    const QString tema = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    TFormDialogDiskuse dialog(Session());
    dialog.SetTema(tema);
    EXPECT_TRUE(dialog.KEditObjekt(1)->isReadOnly());
    EXPECT_TRUE(dialog.Filtr().Vyraz().endsWith("ID_OBJCT_DISKU=" + tema));
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(dialog.VyberDiskusi().isEmpty());
    EXPECT_FALSE(dialog.QueDiskuse()->Active());
}

} // namespace
