// The stages of an object's workflow process on the viewer's text tab: when
// the panel shows, what its overview says, and a comment added to the
// current stage.
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/FmeViewProces.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"

#include <QAction>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>

namespace {

// Puts objects into a workflow process through the database, opens their viewer on the text tab
// and reads the process panel back as plain text. The state in the database has to be complete
// before the viewer opens, because the cases look at what the panel shows from then on. Comments
// go the other way: the panel's action opens a dialog, the runner's handler fills it in, and the
// result is checked both in TVAODP and in the overview. Two cases need no viewer and test the
// panel's static calculations of height and header.
class FmeViewProcesTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // The viewer of the object with its text tab shown.
    TFmView* OtevriText(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        TFmView* prohlizec = Prohlizec(id);
        // A fatal assertion cannot be used in a method that returns a value, so this one only
        // records the failure. Callers must still check the pointer.
        EXPECT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        if (prohlizec)
            prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShText());
        return prohlizec;
    }
    // A new request whose process runs, its first stage named and without
    // comments; gives the stage relation through etapa.
    QString ObjektVProcesu(const QString& nazev, QString& etapa)
    {
        const QString id = NovyObjekt(QStringLiteral("OBDMPO"), nazev);
        const QString scenar = Hodnota("SELECT min(ID_SCENA) FROM TSCENA WHERE CLASS_SCENA = 'OBDMPO'");
        const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
        // The call's result is the id of the stage relation. The same id later finds the stage's
        // comments in TVAODP.
        etapa = Hodnota("CALL CREATE_PROC_SERVO($1, $2, $3, '2026-12-10 08:00', '2026-12-14 16:00', NULL, NULL)",
                        {id.toLongLong(), spravce.toLongLong(), scenar.toLongLong()});
        // Any existing stage will do, as the cases only need one to be set. The fixed creation
        // time keeps the data independent of the day the test runs.
        Pg(QStringLiteral("UPDATE TVAZBY SET ID_STAGE_VAZBY = (SELECT min(ID_STAGE) FROM TSTAGE), "
                          "DT_CREATE_VAZBY = '2026-12-10 08:00' WHERE ID_VAZBY = %1")
               .arg(etapa));
        return id;
    }
};

TEST(TPanelProcesu, TheTextKeepsItsHeightUnlessTheOverviewWouldBeLeftTooLittle)
{
    struct Pripad {
        // Klient is the height to be shared, Ulozena the stored height of the text and Vyska the
        // expected one. Of 200, a text of 140 leaves 60 for the overview and is kept, but 141
        // leaves 59 and falls to 134, not merely back to 140.
        int Klient, Ulozena, Vyska;
    } pripady[] = {{200, 150, 134}, {400, 150, 150}, {200, 140, 140}, {200, 141, 134}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(TPanelProcesu::VyskaTextu(p.Klient, p.Ulozena), p.Vyska) << p.Klient << " " << p.Ulozena;
}

TEST(TPanelProcesu, TheStageHeaderIsFilledFromTheLastPlaceholderToTheFirst)
{
    // The name contains "ET2", which must come out as ordinary text and not be taken for a place
    // to fill. The braces in the second value would open and close an RTF group unless escaped,
    // and the last date is empty.
    const QByteArray hlavicka = TPanelProcesu::HlavickaEtapy(QStringLiteral("Schválení ET2"), QStringLiteral("Jan {Novák}"),
                                                              QStringLiteral("1.12.2026 8:00:00"),
                                                              QStringLiteral("5.12.2026"), QString());
    EXPECT_EQ(hlavicka,
              QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 MS Sans Serif;}}\r\n"
                         "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue100;}\r\n"
                         "\\viewkind4\\uc1\\pard\\sb40\\cf1\\lang1029\\b\\f0\\fs24 Etapa: Schv\\u225?len\\u237? ET2\\par\r\n"
                         "\\cf2\\b0\\fs16   Referent etapy: \\b Jan \\{Nov\\u225?k\\}\\b0\\par\r\n"
                         "  Po\\'e8\\'e1tek etapy: \\b 1.12.2026 8:00:00\\b0  P\\'f8edpokl\\'e1dan\\'fd konec: \\b "
                         "5.12.2026\\b0\\par\r\n"
                         "  Skute\\'e8n\\'fd konec: \\b \\b0\\par}"));
}

TEST_F(FmeViewProcesTest, ARunningProcessShowsItsStagesAndComments)
{
    const QString id = IdObjektu(QStringLiteral("OBDMPO"), QStringLiteral("Reklamace toneru"));
    TFmView* prohlizec = OtevriText(id);
    ASSERT_TRUE(prohlizec);
    TPanelProcesu* panel = prohlizec->PanelProcesu();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->ActDoplnit()->isEnabled());
    const QString prehled = panel->Prehled()->toPlainText();
    // The name is read from the relation itself, so the check does not depend on who holds the
    // stage in the demonstration data.
    const QString referent = Hodnota("SELECT o.NAZEV_OBJCT FROM TOBJCT o JOIN TVAZBY v ON v.ID_A_VAZBY = o.ID_OBJCT "
                                     "WHERE v.ID_ROLES_VAZBY = 136 AND v.ID_B_VAZBY = $1",
                                     {id.toLongLong()});
    for (const QString& cast :
         {QStringLiteral("Etapa: Posouzení reklamace"), QStringLiteral("Referent etapy: ") + referent,
          QStringLiteral("Počátek etapy: 2.12.2026 8:00:00"), QStringLiteral("Předpokládaný konec: 7.12.2026 16:00:00"),
          QStringLiteral("Zákazník poslal fotografie výtisků")})
        EXPECT_TRUE(prehled.contains(cast)) << cast.toStdString() << "\n" << prehled.toStdString();
    // Filling the overview must leave the cursor at the start, so that reading begins with the
    // first stage.
    EXPECT_EQ(panel->Prehled()->textCursor().position(), 0);
    EXPECT_TRUE(panel->Prehled()->ReadOnly());
}

TEST_F(FmeViewProcesTest, AFinishedProcessShowsWithoutCommentsAndNoneHidesThePanel)
{
    QString etapa;
    const QString ukonceny = ObjektVProcesu(QStringLiteral("Ukončená reklamace"), etapa);
    // The process is ended before the viewer opens. The panel then still shows, but offers no
    // adding of comments.
    Pg(QStringLiteral("UPDATE TSERVO SET ACTIVE_SERVO = false WHERE OWNERID_SERVO = %1").arg(ukonceny));
    TFmView* prohlizec = OtevriText(ukonceny);
    ASSERT_TRUE(prohlizec);
    TPanelProcesu* panel = prohlizec->PanelProcesu();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(panel->ActDoplnit()->isEnabled());
    // A stage without comments is its header alone.
    EXPECT_EQ(panel->Prehled()->toPlainText().count(QStringLiteral("Etapa: ")), 1);
    // With no actual end the label is the last text of the header, so a comment after it would
    // break this check.
    EXPECT_TRUE(panel->Prehled()->toPlainText().trimmed().endsWith(QStringLiteral("Skutečný konec:")))
        << panel->Prehled()->toPlainText().toStdString();

    // Another object, never in a process: only its text.
    TFmView* bezProcesu = OtevriText(NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma bez procesu")));
    ASSERT_TRUE(bezProcesu && bezProcesu->PanelProcesu());
    // The panel exists even here and is only hidden, so callers may ask for it without a process.
    EXPECT_TRUE(bezProcesu->PanelProcesu()->isHidden());
}

TEST_F(FmeViewProcesTest, ACommentIsAppendedToTheCurrentStageUnderTheAuthorsLine)
{
    QString etapa;
    const QString id = ObjektVProcesu(QStringLiteral("Komentovaná reklamace"), etapa);
    TFmView* prohlizec = OtevriText(id);
    ASSERT_TRUE(prohlizec && prohlizec->PanelProcesu());
    // The second round starts with a comment already stored, which tells appending from
    // overwriting.
    for (const char* text : {"První postřeh", "Druhý postřeh"}) {
        runner->OnZobrazeno = [text](QDialog& okno) {
            // The cast is unchecked, so no other kind of dialog may open while this handler is
            // set.
            auto& pripominka = static_cast<TFormPripominka&>(okno);
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Komentář k aktuální etapě procesu Komentovaná reklamace"));
            pripominka.KRichEdit()->setPlainText(QString::fromUtf8(text));
            pripominka.BitBtnOk()->click();
        };
        runner->Odpovez(mrOk);
        prohlizec->PanelProcesu()->ActDoplnit()->trigger();
        // An answer left over would mean the dialog never opened and the checks in the handler
        // never ran.
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << Zpravy().join(u'\n').toStdString();
    }
    // Left in place, the handler would fill in and confirm the dialog that is to be cancelled
    // below.
    runner->OnZobrazeno = nullptr;
    const QString ulozeny = Hodnota("SELECT TXT_REF_VAODP FROM TVAODP WHERE ID_VAODP = $1", {etapa.toLongLong()});
    EXPECT_TRUE(ulozeny.startsWith(QStringLiteral("{\\rtf"))) << ulozeny.toStdString();
    const QString prehled = prohlizec->PanelProcesu()->Prehled()->toPlainText();
    const QString autor = TDbZakl::Current().UserLumra().CeleJmeno();
    const qsizetype prvni = prehled.indexOf(QStringLiteral("První postřeh"));
    const qsizetype druhy = prehled.indexOf(QStringLiteral("Druhý postřeh"));
    // A missing text has the index -1, so these two comparisons fail for a lost comment as well as
    // for a wrong order.
    EXPECT_GT(prvni, prehled.indexOf(QStringLiteral("Etapa: "))) << prehled.toStdString();
    EXPECT_GT(druhy, prvni) << prehled.toStdString();
    // Each comment opens with the time and its author.
    const QRegularExpression radekAutora(QStringLiteral("^\\d+\\.\\d+\\.\\d{4} \\d+:\\d\\d:\\d\\d ")
                                             + QRegularExpression::escape(autor) + u'$',
                                         QRegularExpression::MultilineOption);
    // The pattern is matched line by line, and the author's name is escaped so that a dot in it
    // stands for itself. A line such as "10.12.2026 8:05:03 " followed by the name counts, once
    // for each comment.
    EXPECT_EQ(prehled.count(radekAutora), 2) << prehled.toStdString();

    // Cancelled, nothing is written.
    runner->Odpovez(mrCancel);
    prohlizec->PanelProcesu()->ActDoplnit()->trigger();
    // The whole stored text is compared, so even an author's line added without a comment would
    // show.
    EXPECT_EQ(Hodnota("SELECT TXT_REF_VAODP FROM TVAODP WHERE ID_VAODP = $1", {etapa.toLongLong()}), ulozeny);
}

} // namespace
