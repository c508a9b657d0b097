// The viewer base over the demonstration branch: another session's change
// and delete, the open log, captions, the receivables warning and the
// second initialisation.
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>

namespace {

// Opens viewer windows on freshly created or well-known objects and compares their captions,
// warning label, menus and log rows with what the program should show. A test goes through Otevri,
// which uses the global opener and then finds the window by object id. Changes made through Pg are
// SQL statements beside the viewer, so their effects arrive later and are polled with WaitUntil.
// The balance reader SloupceSaldaKontaktu is static, shared by the viewers, and has to be in place
// before the action that asks for the balance. The netting test at TKSaldoKontaktu works on plain
// amounts and needs neither login nor window.
class FmeViewTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // A failed opening is reported with the collected messages, but EXPECT does not stop the test
    // and null is returned. Callers therefore assert the pointer before they use it.
    TFmView* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        TFmView* prohlizec = Prohlizec(id);
        EXPECT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        return prohlizec;
    }
    // The class name is read from the signed-in user's class list, so the expected captions follow
    // the name stored in the branch. It can be called only after SetUp has signed the user in.
    static QString Organizace() { return TDbZakl::Current().UserLumra().DatoveTridy()->DejTriduPodleKodu(QStringLiteral("OBSUOR"))->Nazev(); }
};

TEST_F(FmeViewTest, AnotherSessionsChangeShowsAndItsDeleteClosesTheViewer)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sledovaná firma"));
    // The viewer may be destroyed while the test waits for the delete to arrive. QPointer turns
    // null then, where a plain pointer would dangle in the last check.
    QPointer<TFmView> prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec);
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Přejmenovaná firma' WHERE ID_OBJCT = %1").arg(id));
    // Only the start of the caption is compared, because the class name follows the object's name
    // in it.
    EXPECT_TRUE(test::WaitUntil([&] { return prohlizec->windowTitle().startsWith(QStringLiteral("Přejmenovaná firma")); }))
        << prohlizec->windowTitle().toStdString();
    // The entry in the list of open objects has to be renamed together with the window, not just
    // the window itself.
    EXPECT_EQ(GlobAkce().PolozkyObjektu().first()->text(), prohlizec->windowTitle());

    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
    EXPECT_TRUE(test::WaitUntil([&] { return PocetProhlizecu() == 0; }));
    // Both outcomes count as closed: the window already destroyed, or hidden and still waiting for
    // its deletion.
    EXPECT_TRUE(!prohlizec || !prohlizec->isVisible());
}

TEST_F(FmeViewTest, WhileTheObjectIsEditedAnotherSessionsChangeLeavesTheViewerAlone)
{
    const QString editovany = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Editovaná firma"));
    const QString svedek = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Svědek událostí"));
    TFmView* prvni = Otevri(editovany);
    TFmView* druhy = Otevri(svedek);
    ASSERT_TRUE(prvni && druhy);
    const QString titulek = prvni->windowTitle();
    // The edit has to begin before the foreign update is sent. Otherwise the viewer could still be
    // browsing when the change arrives and would rightly show the new name.
    prvni->QueObjekt()->Edit();
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Změněná pod rukama' WHERE ID_OBJCT = %1").arg(editovany));
    // Events come in their order: once the witness shows its change, the
    // change has reached the edited viewer too.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Svědek po změně' WHERE ID_OBJCT = %1").arg(svedek));
    ASSERT_TRUE(test::WaitUntil([&] { return druhy->windowTitle().startsWith(QStringLiteral("Svědek po změně")); }));
    EXPECT_EQ(prvni->windowTitle(), titulek);
    EXPECT_EQ(PocetProhlizecu(), 2);
    EXPECT_TRUE(prvni->JeObjektEditovan(editovany));
    QWidget* okno = nullptr;
    // Being open is not enough for this search: it finds the edited viewer and hands its window
    // back in okno, yet returns false for the witness, which is open too but only browsing.
    EXPECT_TRUE(GlobAkce().NajdiOtevrenyProhlizec(editovany, okno));
    EXPECT_EQ(okno, prvni);
    EXPECT_FALSE(GlobAkce().NajdiOtevrenyProhlizec(svedek, okno));
    // An edited viewer refuses to close, so the edit is dropped before the test ends.
    prvni->QueObjekt()->Cancel();
}

TEST_F(FmeViewTest, TheOpenIsLoggedAndItsEndWrittenWhenTheViewerCloses)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Logovaná firma"));
    TFmView* prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec);
    const qint64 log = prohlizec->IdLogOtevreni();
    ASSERT_GT(log, 0);
    // The row is folded into one string, so a single comparison covers all its columns. For an
    // object 4711 it reads "4711 D VIW OPEN TFmViewObjct true", the last word saying that the end
    // time is still null.
    EXPECT_EQ(Hodnota("SELECT ID_OBJCT_OBJES || ' ' || TYPE_OBJES || ' ' || SUBSYS_OBJES || ' ' || EXCODE_OBJES || ' ' "
                      "|| ROUTINE_OBJES || ' ' || (DT_END_OBJES IS NULL) FROM TOBJES WHERE ID_OBJES = $1",
                      {log}),
              id + QStringLiteral(" D VIW OPEN TFmViewObjct true"));
    EXPECT_TRUE(GlobAkce().SubMnObjekty()->menuAction()->isVisible());
    prohlizec->close();
    // Closing the last viewer hides "Objekty".
    EXPECT_FALSE(GlobAkce().SubMnObjekty()->menuAction()->isVisible());
    // Here the boolean is selected on its own and arrives in PostgreSQL's short output form "f".
    // In the joined string above it was cast to text and read "true".
    EXPECT_EQ(HodnotaRelace("SELECT DT_END_OBJES IS NULL FROM TOBJES WHERE ID_OBJES = $1", {log}), QStringLiteral("f"));
    EXPECT_EQ(PocetProhlizecu(), 0);
}

// Escape closes a viewer that edits nothing, as Ctrl+W and Ctrl+F4 do;
// while the object is edited Escape leaves the viewer and the edit alone.
TEST_F(FmeViewTest, EscapeCtrlWAndCtrlF4CloseTheViewerEscapeNotWhileEditing)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Zavíraná firma"));
    for (const QKeyCombination klavesa : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W),
                                           QKeyCombination(Qt::ControlModifier, Qt::Key_F4)}) {
        SCOPED_TRACE(QKeySequence(klavesa).toString().toStdString());
        QPointer<TFmView> prohlizec = Otevri(id);
        ASSERT_TRUE(prohlizec);
        prohlizec->show();
        prohlizec->activateWindow();
        // Qt delivers shortcuts to the active window, so a key sent before the activation could be
        // lost and the test would fail for no fault of the viewer.
        ASSERT_TRUE(QTest::qWaitForWindowActive(prohlizec));
        // The key goes where a user's key press would go, to the focused widget, or to the window
        // itself when nothing has the focus.
        QWidget* cil = QApplication::focusWidget() ? QApplication::focusWidget() : prohlizec.data();
        // Escape gets an extra round in edit state: the first press must leave the window visible
        // and the dataset in dsEdit. Cancel then returns it to browse, so that the common key
        // press below can close it.
        if (klavesa.key() == Qt::Key_Escape) {
            prohlizec->QueObjekt()->Edit();
            QTest::keyClick(cil, Qt::Key_Escape);
            EXPECT_TRUE(prohlizec && prohlizec->isVisible());
            EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
            prohlizec->QueObjekt()->Cancel();
        }
        QTest::keyClick(cil, klavesa.key(), klavesa.keyboardModifiers());
        // The next key opens the same object again, so the count has to be back at zero before the
        // loop goes on.
        EXPECT_TRUE(test::WaitUntil([&] { return PocetProhlizecu() == 0; }));
    }
}

TEST_F(FmeViewTest, CaptionsOfATemplateANumberedObjectAndANewOne)
{
    const QString sablona = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Vzorová firma"));
    // The template flag is set before the viewer opens, so the first load already reads it and no
    // change event has to be awaited.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(sablona));
    TFmView* prohlizec = Otevri(sablona);
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->windowTitle(), QStringLiteral("Vzorová firma - Šablona druhu ") + Organizace());

    const QString cislovany = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Číslovaná firma"));
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'K-17' WHERE ID_OBJCT = %1").arg(cislovany));
    TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    pref->WriteBool(QStringLiteral("PROB"), QStringLiteral("UVADET_CISLO_OBJCT"), true);
    prohlizec = Otevri(cislovany);
    // The preference is switched on just around the opening, in which the caption is built. It is
    // switched off before the assertion, so a failed opening cannot leave it on for later tests.
    pref->WriteBool(QStringLiteral("PROB"), QStringLiteral("UVADET_CISLO_OBJCT"), false);
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->windowTitle(), QStringLiteral("Číslovaná firma [K-17] - ") + Organizace());

    // A request for a new object carries a class and the mode kzp_Novy but no id. Both the request
    // and the object it points to live until the end of the test, past the posted initialisation
    // that the wait below lets run.
    TKZadostOprohlizec zadost;
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBSUOR"));
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    IViewObjct* novyProhlizec = CreateProhlizec(nullptr, zadost);
    ASSERT_TRUE(novyProhlizec) << Zpravy().join(u'\n').toStdString();
    // The new record starts from the posted initialisation, after the opener returned.
    EXPECT_EQ(novyProhlizec->GetForm()->windowTitle(), QString());
    EXPECT_TRUE(test::WaitUntil([&] {
        return novyProhlizec->GetForm()->windowTitle() == QStringLiteral("[nový objekt] - ") + Organizace();
    })) << novyProhlizec->GetForm()->windowTitle().toStdString() << Zpravy().join(u'\n').toStdString();
    // The new record was never saved; cancelling drops it so that no viewer is left inserting.
    static_cast<TFmView*>(novyProhlizec)->QueObjekt()->Cancel();
}

TEST_F(FmeViewTest, ASecondInitialisationIsToldAndChangesNothing)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jednou připojená"));
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Podstrčená"));
    TFmView* prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec);
    // Messages from the opening are cleared, so the list compared below holds just what the second
    // Pripojit says.
    VymazZpravy();
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    // The request points at a different existing object. Had the second initialisation been
    // accepted, the viewer's current object would carry this id instead of the first one.
    objekt.Stabilizuj(jiny);
    zadost.SetObjekt(&objekt);
    prohlizec->Pripojit(zadost);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Pokud o vícenásobnou inicializaci prohlížeče")});
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), id);
}

// The receivables of the actor, from the payments agenda's reader.
TEST_F(FmeViewTest, OverdueReceivablesOfTheActorShowTheWarning)
{
    // An organisation is its own actor.
    const QString firma = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."));
    // It has to exist before the viewer opens, because the balance is asked for during the load.
    // The ids of the actors asked about are collected in Dotazy.
    TPohledavkyPoSplatnosti pohledavky;
    TFmView* prohlizec = Otevri(firma);
    ASSERT_TRUE(prohlizec);
    EXPECT_FALSE(pohledavky.Dotazy.isEmpty());
    // QList::value returns a default string for a missing index, so an empty list gives a failed
    // comparison and not an access out of range.
    EXPECT_EQ(pohledavky.Dotazy.value(0), firma);
    EXPECT_EQ(prohlizec->LblZPwarning()->text(), QStringLiteral("Pohledávky po splatnosti"));
    EXPECT_FALSE(prohlizec->LblZPwarning()->isHidden());
    // A save this viewer does not know to leave the balance alone reads it
    // again and shows what it is now.
    QStringList dotazy;
    // The reader returns four SQL expressions: receivables in total and overdue, then payables in
    // total and overdue. The text here means no receivables and payables of 200 with 50 overdue.
    // Multiplying the actor expression by zero keeps it in the statement without changing the sum.
    // TKSaldoKontaktu is filled in another order, both totals first.
    TFmView::SloupceSaldaKontaktu() = [&](const QString& idActor, const QString& akter) {
        dotazy << idActor;
        return QStringLiteral("0 * ") + akter + QStringLiteral(", 0, 200, 50");
    };
    prohlizec->KActQueEditObjektExecute();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    // The save asked exactly once, for the same actor, and the label moved from receivables to
    // payables, so it shows the newly read balance and not the one from the load.
    EXPECT_EQ(dotazy, QStringList{firma});
    EXPECT_EQ(prohlizec->LblZPwarning()->text(), QStringLiteral("Závazky po splatnosti"));
}

// The receivables ride on the first load's data-box question, which logs
// the open: when they fail there, the question is asked again without them
// and they alone fail, as they did on their own.
TEST_F(FmeViewTest, FailingReceivablesCostNeitherTheDataBoxAnswersNorTheOpenLog)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Rozcestná firma s dluhy"));
    TFmView* prvni = Otevri(firma);
    ASSERT_TRUE(prvni);
    // The choice is made once and outlives the viewer. The loop below expects it checked after
    // each reopening, which shows that the rest of the load's answers arrived even when the
    // balance failed.
    prvni->Akce().ItMnObjRozcestnik->trigger();
    ASSERT_TRUE(prvni->Akce().ItMnObjRozcestnik->isChecked()) << Zpravy().join(u'\n').toStdString();
    prvni->close();
    VymazZpravy();

    // Each case gives the balance columns, the number of messages expected and whether the warning
    // shows. In the first, 10.01 overdue passes the threshold and warns. In the second, 1 / (0 *
    // actor) divides by zero on the server, which costs one message and leaves the warning hidden.
    const struct {
        const char* Sloupce;
        int Chyb;
        bool Varovani;
    } pripady[] = {
        {"1500, 10.01, 0, 0 * %1", 0, true},
        {"1 / (0 * %1), 0, 0, 0", 1, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Sloupce);
        TFmView::SloupceSaldaKontaktu() = [&p](const QString&, const QString& akter) {
            return QString::fromLatin1(p.Sloupce).arg(akter);
        };
        // The reader is static and would outlive this round. The guard takes it away at the end of
        // each round, also when the assertion below leaves the test early.
        const auto zpet = qScopeGuard([] { TFmView::SloupceSaldaKontaktu() = nullptr; });
        // Rows whose end time is null are the opens still running. One of them while the viewer is
        // open shows that asking again did not log the open twice, and none after closing shows
        // that the end was written.
        const char* const pocetLogu =
            "SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND EXCODE_OBJES = 'OPEN' AND DT_END_OBJES IS NULL";
        TFmView* prohlizec = Otevri(firma);
        ASSERT_TRUE(prohlizec);
        EXPECT_EQ(Zpravy().size(), p.Chyb) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(prohlizec->Akce().ItMnObjRozcestnik->isChecked());
        EXPECT_GT(prohlizec->IdLogOtevreni(), 0);
        EXPECT_EQ(Hodnota(pocetLogu, {firma}), QStringLiteral("1"));
        EXPECT_EQ(prohlizec->LblZPwarning()->isHidden(), !p.Varovani);
        prohlizec->close();
        EXPECT_EQ(HodnotaRelace(pocetLogu, {firma}), QStringLiteral("0"));
        VymazZpravy();
    }
}

TEST(TKSaldoKontaktu, NettingThresholdAndHint)
{
    // Pohl and Zavaz are the totals of receivables and payables, PohlPo and ZavazPo their overdue
    // parts.
    struct TPripad {
        double Pohl, Zavaz, PohlPo, ZavazPo;
        QString Varovani;
        QString Napoveda;
    };
    const QString hranice = QStringLiteral("Pohledávky\r\n* celkem 100,00\r\n* po splatnosti 10,01");
    // The threshold lies at 10 and must be exceeded: 10 overdue gives neither warning nor hint,
    // 10.01 gives both.
    const std::vector<TPripad> pripady{
        {100, 0, 10, 0, QString(), QString()},
        {100, 0, 10.01, 0, QStringLiteral("Pohledávky po splatnosti"), hranice},
        {0, 200, 0, 50, QStringLiteral("Závazky po splatnosti"),
         QStringLiteral("Závazky\r\n* celkem 200,00\r\n* po splatnosti 50,00")},
        // A negative receivable is a payable.
        {-300, 0, -20, 0, QStringLiteral("Závazky po splatnosti"),
         QStringLiteral("Závazky\r\n* celkem 300,00\r\n* po splatnosti 20,00")},
        {100, 200, 10.01, 50, QStringLiteral("P/Z po splatnosti"),
         hranice + QStringLiteral("\r\n\r\nZávazky\r\n* celkem 200,00\r\n* po splatnosti 50,00")},
    };
    for (const TPripad& p : pripady) {
        TKSaldoKontaktu saldo{Currency::FromDouble(p.Pohl), Currency::FromDouble(p.Zavaz),
                              Currency::FromDouble(p.PohlPo), Currency::FromDouble(p.ZavazPo)};
        // Netting comes before the texts are asked for. Receivables of -300 with -20 overdue
        // become payables of 300 with 20 overdue, hence the payables warning. Positive amounts on
        // both sides are not offset: 100 and 200 both remain in the last case.
        saldo.Zapocti();
        EXPECT_EQ(saldo.Varovani(), p.Varovani) << p.Pohl << " " << p.PohlPo;
        EXPECT_EQ(saldo.Napoveda(true, true, true), p.Napoveda) << p.Pohl << " " << p.PohlPo;
    }
    // Purchase data alone hide the receivables.
    TKSaldoKontaktu oba{Currency::FromDouble(100), Currency::FromDouble(200), Currency::FromDouble(10.01),
                        Currency::FromDouble(50)};
    // The same amounts gave both sections in the last table row, where all three flags were true.
    // Zapocti is not called here, as no amount is negative and nothing has to change sides.
    EXPECT_EQ(oba.Napoveda(false, false, true), QStringLiteral("Závazky\r\n* celkem 200,00\r\n* po splatnosti 50,00"));
}

// The viewer's menu bar ends with the windows and the help menus; the help
// lists the topics of the viewer when it opens.
TEST_F(FmeViewTest, TheMenuBarOffersTheHelpOfTheViewer)
{
    TFmView* prohlizec = Otevri(NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma s nápovědou")));
    ASSERT_TRUE(prohlizec);
    const QList<QAction*> menu = prohlizec->MainMenu()->actions();
    // The check on the size must stop the test, because the next line indexes the last menu but
    // one.
    ASSERT_GE(menu.size(), 2);
    EXPECT_EQ(menu.at(menu.size() - 2)->text(), QStringLiteral("Okna"));
    QMenu* napoveda = menu.last()->menu();
    ASSERT_TRUE(napoveda);
    EXPECT_EQ(napoveda->title(), QStringLiteral("Nápově&da"));
    // The submenu is looked up by its object name, so the check does not depend on its caption.
    EXPECT_TRUE(napoveda->findChild<QMenu*>(QStringLiteral("ItHelpForThisWin")));
}

} // namespace
