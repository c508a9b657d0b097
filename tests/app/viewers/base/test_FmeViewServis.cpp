// The viewer's service commands over the demonstration branch: the read
// right for the default group given once and refused the second time, and
// the messages without a group or an object.
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/bars/TKXMediaPlayerBar.h"

#include <QAction>

namespace {

// Adds nothing to NovyObjektTest; the name of its own only makes these tests a separate suite.
class FmeViewServisTest : public NovyObjektTest {};

} // namespace

TEST_F(FmeViewServisTest, TheReadRightForTheDefaultGroupIsGivenOnce)
{
    // The group is an ordinary object named "Skupina čtenářů", so the expected texts below read
    // "Skupina Skupina čtenářů": the first word belongs to the message, the rest is the name.
    const QString skupina = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Skupina čtenářů"));
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Čtená firma"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    TKGlobInfo* globInfo = TDbZakl::Current().UserLumra().GetGlobInfo();
    ASSERT_TRUE(globInfo);
    const QString puvodni = globInfo->IdDfltGroup;

    // With no default group the command can only report it. The messages are cleared first,
    // because the check compares the whole list.
    globInfo->IdDfltGroup.clear();
    VymazZpravy();
    prohlizec->Akce().ActPravoCteniVsem->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Právo čtení pro výchozí skupinu nelze nastavit, protože výchozí skupina není určena")});

    globInfo->IdDfltGroup = skupina;
    VymazZpravy();
    // Triggered twice without clearing the messages, so one comparison covers both outcomes and
    // their order: granted, then refused.
    prohlizec->Akce().ActPravoCteniVsem->trigger();
    prohlizec->Akce().ActPravoCteniVsem->trigger();
    // The default group is session-wide state, so it is put back as soon as the commands have run.
    globInfo->IdDfltGroup = puvodni;
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Skupině Skupina čtenářů bylo přiděleno právo čtení pro tento objekt"),
                            QStringLiteral("Skupina Skupina čtenářů již má pro tento objekt právo čtení nastaveno\r\n"
                                           "Nemá tedy smysl přidělovat jej znovu.")}));
    // The messages alone would not show a duplicate. One row for this object and group proves that
    // the second trigger stored nothing.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TOBPRV WHERE ID_OBJCT_OBPRV = %1 AND ID_SUBJC_OBPRV = %2 "
                                     "AND ID_SMROU_OBPRV = 41144").arg(id, skupina).toUtf8().constData()),
        QStringLiteral("1"));
}

TEST_F(FmeViewServisTest, PlayStopBeforeThePlayerExistsMakesTheBarOnce)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Ozvučená firma"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->MediaPlayer());
    // The answer has to be queued before the trigger, since the dialog would run inside it.
    runner->Odpovez(mrCancel); // the file choice, when the bar asks
    prohlizec->Akce().ActMediaPlayerPlayStop->trigger();
    ASSERT_TRUE(prohlizec->MediaPlayer());
    TKXMediaPlayerBar* lista = prohlizec->MediaPlayer();
    prohlizec->Akce().ActMediaPlayer->trigger();
    EXPECT_EQ(prohlizec->MediaPlayer(), lista);
    // The search goes through all descendants, so a second bar would be counted even if
    // MediaPlayer() still returned the first.
    EXPECT_EQ(prohlizec->findChildren<TKXMediaPlayerBar*>().size(), 1);
}

// "Info o číselné řadě tohoto objektu" hands the viewer's object query to
// the user's callback, which the global actions bind to the series window.
TEST_F(FmeViewServisTest, TheNumberSeriesGoThroughTheUsersCallback)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Číslovaná firma"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    TKUserLumra& user = TDbZakl::Current().UserLumra();
    const auto puvodni = user.OnInfoCisRada;
    TDataSet* predany = nullptr;
    // The lambda writes to a local variable by reference, so it must not outlive this test; the
    // saved callback goes back right after the trigger.
    user.OnInfoCisRada = [&](TDataSet* data) { predany = data; };
    prohlizec->Akce().ActCiselnaRada->trigger();
    user.OnInfoCisRada = puvodni;
    // Compares addresses: the callback has to get the viewer's own query, not another data set
    // over the same object.
    EXPECT_EQ(predany, prohlizec->QueObjekt());
}
