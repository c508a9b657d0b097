// The discussion list of the demonstration branch: the filter the controls
// make, as text and run on the server, and the choice of a discussion.
#include "visual/grid/FrmDialogDiskuse.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/QtPrint.h"
#include "common/RecordingViewerWindow.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/data/TParams.h"
#include "visual/controls/KSpecialPickers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Every viewer request as "mode class initial values".
QStringList Zadosti(const test::TRecordingViewerWindow& hlavni)
{
    QStringList radky;
    // The class and the values are filled in by one arg() call, so a percent sign in them is not
    // taken for a placeholder. A request without initial values ends with a space, as in "4
    // OBSLSKDI ".
    for (const test::TZadostOkna& z : hlavni.Zadosti)
        radky << QStringLiteral("%1 %2 %3").arg(z.Rezim).arg(z.KodTridy, z.Hodnoty.join(','));
    return radky;
}

// The login comes before the test body because the dialogs are built on Session().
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
    // A running discussion has started by today and has no end or one after today. The same date
    // stands in three places, all filled by the one arg().
    EXPECT_EQ(dialog.Filtr().Vyraz(), QStringLiteral("DAT_VZNIK_OBJCT<>null and DAT_VZNIK_OBJCT<=%1 and "
                                                      "(DAT_ZANIK_OBJCT=null or DAT_ZANIK_OBJCT>%1)")
                                          .arg(dnes));
    EXPECT_EQ(dialog.Filtr().Popis(), "Právě probíhající diskuse");
    EXPECT_FALSE(dialog.KDatePickZac()->isEnabled());

    // "Datum" with "<neurčeno>" filters nothing; a cleared date counts as not set.
    dialog.RBDatum()->setChecked(true);
    EXPECT_TRUE(dialog.KDatePickZac()->isEnabled());
    EXPECT_TRUE(dialog.Filtr().Vyraz().isEmpty());
    // With a start of 46000, an end of 0 and the third choice of the combo, the filter holds the
    // lower bound alone. The controls refresh it themselves here, without a call of NastavFiltr.
    dialog.KDatePickZac()->SetDateTime(46000);
    dialog.KDatePickKonec()->SetDateTime(0);
    dialog.KComboDatumy()->setCurrentIndex(2);
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(), ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000)).toStdString());
    EXPECT_TRUE(dialog.Filtr().Popis().startsWith(" \r\nDatum začátku je větší nebo rovno "));

    // The open end the user picks with "*" is ignored, as is a later date.
    QTest::keyClick(dialog.KDatePickKonec(), Qt::Key_Asterisk);
    EXPECT_EQ(dialog.KDatePickKonec()->text(), "Neomezeno");
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(), ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000)).toStdString());
    // 400 days beyond the open end still adds no upper bound, so the expression is the same as
    // with "*".
    dialog.KDatePickKonec()->SetDateTime(48579 + 400);
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(), ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000)).toStdString());
    dialog.KDatePickKonec()->SetDateTime(0);

    // The moderator counts only while its edit shows a text.
    const QString moderator = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    // The first argument selects the edit: 0 is the moderator, 1 the theme and 2 the members, as
    // the column names in the filter and in the viewer requests show.
    dialog.SetObjekt(0, moderator);
    EXPECT_EQ(dialog.Filtr().Vyraz().toStdString(),
              ("DAT_VZNIK_OBJCT>=" + SQLDatumCas(0, 46000) + " and ID_AUTOR_OBJCT=" + moderator).toStdString());
    EXPECT_TRUE(dialog.Filtr().Popis().contains(" a současně\r\nModerátorem je "));
    // The text alone is cleared and the object is not set anew. The condition must still vanish
    // once NastavFiltr has run.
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
    // The theme is joined behind the conditions made by the other controls, hence the check of the
    // end alone.
    EXPECT_TRUE(dialog.Filtr().Vyraz().endsWith("ID_OBJCT_DISKU=" + tema));
    runner->Odpovez(mrCancel);
    // Cancelling gives an empty ID and leaves the query closed.
    EXPECT_TRUE(dialog.VyberDiskusi().isEmpty());
    EXPECT_FALSE(dialog.QueDiskuse()->Active());
}

TEST_F(FrmDialogDiskuseTest, ANewDiscussionTakesTheFilterObjects)
{
    test::TRecordingViewerWindow hlavni;
    // The context gets a plain pointer to a local object. It records the requests for a viewer
    // instead of opening one, and has to be taken out of the context before the test ends.
    context.Context().SetMainWindow(&hlavni);
    TFormDialogDiskuse dialog(Session());
    dialog.QueDiskuse()->Open();
    QTest::mouseClick(dialog.BtnDiskuseNova(), Qt::LeftButton);
    EXPECT_EQ(Zadosti(hlavni), QStringList{"4 OBSLSKDI "});
    // Asking for a new discussion must not leave the open list closed.
    EXPECT_TRUE(dialog.QueDiskuse()->Active());

    // Members give the kind of discussion by their class: users of a group,
    // contacts of a distribution list, else none.
    const QString moderator = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    const QString tema = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    dialog.SetObjekt(0, moderator);
    dialog.SetObjekt(1, tema);
    struct TClenove {
        const char* trida;
        const char* typ;
    };
    // The class is matched by its beginning, so classes derived by a longer code count too. The
    // organisation has no kind of its own: TYP_DISKU is the word "null", while its ID is still
    // passed as the members.
    for (const TClenove& c : {TClenove{"OBSUGR", "S"}, TClenove{"OBSUDL", "D"}, TClenove{"OBSUOR", "null"}}) {
        const QString clenove = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE $1",
                                        {QString::fromLatin1(c.trida) + QLatin1Char('%')});
        // min() over no rows is null, which reads as an empty ID; a class without an object in the
        // branch is skipped.
        if (clenove.isEmpty())
            continue;
        SCOPED_TRACE(c.trida);
        // The recorder adds to its list, so it is emptied to compare the request of this round
        // alone.
        hlavni.Zadosti.clear();
        dialog.SetObjekt(2, clenove);
        dialog.KActQueInsDiskuseExecute();
        EXPECT_EQ(Zadosti(hlavni), QStringList{QStringLiteral("4 OBSLSKDI ID_AUTOR_OBJCT=%1,ID_OBJCT_DISKU=%2,"
                                                             "TYP_DISKU=%3,ID_SESUB_DISKU=%4")
                                                  .arg(moderator, tema, QString::fromLatin1(c.typ), clenove)});
    }
    // An edit whose text was cleared gives nothing.
    dialog.KEditObjekt(0)->clear();
    // With the members' text gone, both ID_SESUB_DISKU and TYP_DISKU drop out. The author goes
    // with edit 0, and the theme is what remains.
    dialog.KEditObjekt(2)->clear();
    hlavni.Zadosti.clear();
    dialog.KActQueInsDiskuseExecute();
    EXPECT_EQ(Zadosti(hlavni), QStringList{"4 OBSLSKDI ID_OBJCT_DISKU=" + tema});
    dialog.QueDiskuse()->Close();
    context.Context().SetMainWindow(nullptr);
}

} // namespace
