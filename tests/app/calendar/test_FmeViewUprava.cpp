// The product-modification and the work-process viewers over the
// demonstration branch: several requesters flipping the detail and their
// list, the version remembered for the next one, the data class saved as
// "OB" when none is chosen, the result document, the description saved as
// rich text; a new work process pre-filled from the customer's one
// contract in force (its last day included) and from a contract, nothing
// from the logged-in user, its description a rich text too; the process
// state box browsing, moving, editing and starting a process.
#include "app/calendar/FmeViewProvPrace.h"
#include "app/calendar/FmeViewUprava.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KWQueryProces.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboEtapyTridy.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

class FmeViewUpravaTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKalendar();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }
    static QString Pole(const char* sql, const QString& id) { return Hodnota(sql, {id.toLongLong()}); }
    static bool Viditelna(TFmView* v, QWidget* karta)
    {
        return v->PgCtrViewObjct()->isTabVisible(v->PgCtrViewObjct()->indexOf(karta));
    }
};

TEST_F(FmeViewUpravaTest, SeveralRequestersVersionMemoryAndTheResultDocument)
{
    const QString hromadna = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'UP-2026/0004'");
    const QString jedina = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'UP-2026/0003'");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    GlobAkce().OtevriProhlizecId(hromadna, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewUprava*>(Prohlizec(hromadna));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Viditelna(prohlizec, prohlizec->TabShZadavatele()));
    EXPECT_TRUE(prohlizec->BoxZadavatel()->isHidden());
    EXPECT_FALSE(prohlizec->GrpViceZadavatelu()->isHidden());
    EXPECT_EQ(prohlizec->EdObjTrida()->IdObjektu(), Hodnota("SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBPD'"));

    // The two requesters, changeable until the final check.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShZadavatele());
    ASSERT_NE(prohlizec->FrameZadavatele(), nullptr);
    EXPECT_EQ(prohlizec->FrameZadavatele()->TypVazby(), 159);
    EXPECT_TRUE(prohlizec->FrameZadavatele()->PovolitNovePropojeni());
    EXPECT_EQ(Pole("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 159 AND ID_A_VAZBY = $1", hromadna), "2");
    Pg(QStringLiteral("UPDATE TUPRAV SET FINAL_CTR_UPRAV = true WHERE ID_UPRAV = %1").arg(hromadna));
    prohlizec->QueObjekt()->Refresh();
    prohlizec->TabShZadavateleRefreshObsahu();
    EXPECT_FALSE(prohlizec->FrameZadavatele()->PovolitNovePropojeni());
    EXPECT_FALSE(prohlizec->FrameZadavatele()->PovolitOdstraneniPropojeni());

    // The result document shows on its tab.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShHtml());
    EXPECT_TRUE(prohlizec->WebVysledek()->toPlainText().contains(QStringLiteral("Logo na obalech")))
        << prohlizec->WebVysledek()->toPlainText().toStdString();

    // Switching the flag flips the detail at once, before any save.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit) << Zpravy().join(u'\n').toStdString();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("VICE_STRAN_UPRAV"))->SetAsBoolean(false);
    EXPECT_FALSE(Viditelna(prohlizec, prohlizec->TabShZadavatele()));
    EXPECT_FALSE(prohlizec->BoxZadavatel()->isHidden());
    EXPECT_TRUE(prohlizec->GrpViceZadavatelu()->isHidden());
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("VICE_STRAN_UPRAV"))->SetAsBoolean(true);
    EXPECT_TRUE(Viditelna(prohlizec, prohlizec->TabShZadavatele()));

    // Version memory: nothing to keep, then kept and used again.
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("DO_PROVOZU_VERZE_UPRAV"))->Clear();
    prohlizec->KXItmZapamatovatVeVerzi()->trigger();
    EXPECT_EQ(Zpravy().join(u'|'), QStringLiteral("Není co ukládat"));
    VymazZpravy();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("DO_PROVOZU_VERZE_UPRAV"))->SetAsString(QStringLiteral("2027.01"));
    prohlizec->KXItmZapamatovatVeVerzi()->trigger();
    EXPECT_EQ(Hodnota("SELECT GLINF_GetString('OBPCUP', 'VE_VERZI')"), "2027.01") << Zpravy().join(u'\n').toStdString();
    prohlizec->Akce().ActCancelObjekt->trigger();
    ZavriProhlizece();

    // Without a chosen data class the modification keeps "OB".
    GlobAkce().OtevriProhlizecId(jedina, nullptr, false);
    prohlizec = dynamic_cast<TFmViewUprava*>(Prohlizec(jedina));
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_FALSE(Viditelna(prohlizec, prohlizec->TabShZadavatele()));
    EXPECT_EQ(prohlizec->EdObjTrida()->IdObjektu(), Hodnota("SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OB'"));
    prohlizec->Akce().KActQueEditObjekt->trigger();
    prohlizec->KXItmNacistVeVerzi()->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QStringLiteral("DO_PROVOZU_VERZE_UPRAV"))->AsString(),
              QStringLiteral("2027.01"));
    // The description on the text tab is rich text, above the stages.
    auto* popis = prohlizec->TabShText()->findChild<TKDBRichEdit*>(QStringLiteral("KDBRiEdText"));
    ASSERT_NE(popis, nullptr);
    EXPECT_NE(prohlizec->PanelProcesu(), nullptr);
    QTextCursor kurzor(popis->document());
    QTextCharFormat tucne;
    tucne.setFontWeight(QFont::Bold);
    kurzor.insertText(QStringLiteral("Důležité: "), tucne);
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole("SELECT KOD_SMTRI_UPRAV || ' ' || DO_PROVOZU_VERZE_UPRAV FROM TUPRAV WHERE ID_UPRAV = $1", jedina),
              "OB 2027.01");
    const QString ulozeny = Pole("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", jedina);
    EXPECT_TRUE(ulozeny.startsWith(QLatin1String("{\\rtf"))) << ulozeny.toStdString();
    // Read back from the saved row, the heading is still bold.
    EXPECT_TRUE(popis->toPlainText().startsWith(QStringLiteral("Důležité: "))) << popis->toPlainText().toStdString();
    QTextCursor zpet(popis->document());
    zpet.setPosition(2);
    EXPECT_EQ(zpet.charFormat().fontWeight(), QFont::Bold);
}

// New work processes from their masters: the bakery's one contract in
// force (on its last day) with the contract's subject; a contract alone;
// nothing once the contract ended; the user himself fills nothing.
TEST_F(FmeViewUpravaTest, NewWorkProcessesArePrefilledFromTheirMaster)
{
    const QString pekarna = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
    const QString smlouva = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'SML-2026-01'");
    const QString stroj = Hodnota("SELECT ID_PREDM_SMLOU FROM TSMLOU WHERE ID_SMLOU = $1", {smlouva.toLongLong()});
    ASSERT_FALSE(stroj.isEmpty()) << "the demo contract is about the copier";
    const auto konciDnes = [&](int dni) {
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_LIMIT_END_VAZBY = CURRENT_DATE + %1 + time '00:00' WHERE ID_ROLES_VAZBY = 165 "
                          "AND ID_A_VAZBY = %2 AND ID_B_VAZBY = %3")
               .arg(dni)
               .arg(pekarna, smlouva));
    };
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    struct TPripad {
        const char* Popis;
        QString Master;
        int Konec; // the contract's last day from today
        QString Zakaznik;
        QString Smlouva;
        QString Predmet;
    };
    const TPripad pripady[] = {
        {"the customer's one contract, on its last day", pekarna, 0, pekarna, smlouva, stroj},
        {"the customer's contract ended yesterday", pekarna, -1, pekarna, {}, {}},
        {"a contract fills itself and its subject", smlouva, -1, {}, smlouva, stroj},
        {"the logged-in user fills nothing", uzivatel, 0, {}, {}, {}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        konciDnes(p.Konec);
        const TKDatObjekt master = Objekt(p.Master);
        TFmView* novy = OtevriNovy(QStringLiteral("OBPCPP"), kzp_Novy,
                                   [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
        auto* prohlizec = dynamic_cast<TFmViewProvPrace*>(novy);
        ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        EXPECT_NE(prohlizec->TabShText()->findChild<TKDBRichEdit*>(QStringLiteral("KDBRiEdText")), nullptr);
        const auto pole = [&](const char* jmeno) {
            const TField* f = prohlizec->QueObjekt()->FieldByName(QLatin1String(jmeno));
            return f->IsNull() ? QString() : f->AsString();
        };
        EXPECT_EQ(pole("ID_ZAKAZNIK_PRACE"), p.Zakaznik);
        EXPECT_EQ(pole("ID_SMLOUVA_PRACE"), p.Smlouva);
        EXPECT_EQ(pole("ID_PREDMET_PRACE"), p.Predmet);
        prohlizec->Akce().ActCancelObjekt->trigger();
        ZavriProhlizece();
    }
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The process state box over the demo modification in its first stage:
// what it shows, the move into the next stage, the stage dates kept
// consistent while edited and saved, and a new modification's process
// started once on its first save.
TEST_F(FmeViewUpravaTest, TheProcessStateBoxShowsMovesEditsAndStartsTheProcess)
{
    const QString jedina = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'UP-2026/0003'");
    const QString uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    const QString scenar = Hodnota("SELECT ID_SCENA FROM TSCENA WHERE NAZEV_SCENA = 'Schválení úpravy'");
    // Times compare to the minute (a day is 1).
    constexpr double Minuta = 1.0 / 1440;
    const auto cas = [](const char* text) { return FromQDateTime(QDateTime::fromString(QLatin1String(text), Qt::ISODate)); };
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    GlobAkce().OtevriProhlizecId(jedina, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewUprava*>(Prohlizec(jedina));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    auto* box = prohlizec->findChild<TKBoxProcState*>(QStringLiteral("KBoxProcState"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(prohlizec->QueObjekt()->BoxProcState, box);

    // Browsing: the demo's process, everything read only.
    EXPECT_EQ(box->Stav(), TKBoxProcState::bpsProhlizeni);
    EXPECT_EQ(box->ComboScenare()->IdAktual(), scenar);
    EXPECT_EQ(box->ComboEtapy()->currentText(), QStringLiteral("Ověření ceny"));
    EXPECT_EQ(box->ComboReferent()->IdUzivatele(), uzivatel);
    EXPECT_NEAR(box->DtStageActualStart()->GetDateTime(), cas("2026-12-02T08:00:00"), Minuta);
    EXPECT_NEAR(box->DtStageLimitEnd()->GetDateTime(), cas("2026-12-07T16:00:00"), Minuta);
    EXPECT_FALSE(box->DtStageLimitEnd()->JeEditovatelny());
    EXPECT_TRUE(box->ComboEtapy()->ReadOnly());
    {
        // A box bound to the query open already shows the same at once.
        TKBoxProcState pozdni;
        pozdni.Loaded();
        pozdni.SetDataSource(prohlizec->DsObjekt());
        EXPECT_EQ(pozdni.ComboEtapy()->currentText(), QStringLiteral("Ověření ceny"));
        EXPECT_NEAR(pozdni.DtStageLimitEnd()->GetDateTime(), cas("2026-12-07T16:00:00"), Minuta);
        EXPECT_EQ(prohlizec->QueObjekt()->BoxProcState, box) << "the viewer's own box stays the query's";
    }

    // A double click offers the stages the process may pass into; the move
    // goes through the server and the box browses the new stage.
    box->DblClick();
    ASSERT_EQ(box->Stav(), TKBoxProcState::bpsPrechod);
    EXPECT_TRUE(box->BtnPrechod()->isVisibleTo(box));
    EXPECT_FALSE(box->ComboEtapy()->ReadOnly());
    const int schvaleni = box->ComboEtapy()->findText(QStringLiteral("Schválení ceny"));
    ASSERT_GE(schvaleni, 0);
    box->ComboEtapy()->SetIdAktual(box->ComboEtapy()->itemData(schvaleni).toString());
    box->BtnPrechod()->click();
    EXPECT_EQ(box->Stav(), TKBoxProcState::bpsProhlizeni) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole("SELECT g.NAME_STAGE FROM TOBJCT o JOIN TSTAGE g ON g.ID_STAGE = o.ID_STAGE_OBJCT WHERE o.ID_OBJCT = $1",
                   jedina),
              "Schválení ceny");
    EXPECT_EQ(box->ComboEtapy()->currentText(), QStringLiteral("Schválení ceny"));
    EXPECT_FALSE(box->BtnPrechod()->isVisibleTo(box));

    // Editing: only the stage dates; one's own stage start too.
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(box->Stav(), TKBoxProcState::bpsEditace) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(box->DtStageLimitEnd()->JeEditovatelny());
    EXPECT_TRUE(box->DtStageActualStart()->JeEditovatelny());
    EXPECT_TRUE(box->ComboScenare()->ReadOnly());
    struct TPripad {
        const char* Popis;
        bool MeniStart;
        const char* Zadano;
        const char* Start;
        const char* Konec;
        bool Varovani;
    };
    const TPripad pripady[] = {
        {"a start after the required end takes the end along", true, "2027-01-10T10:00:00", "2027-01-10T10:00:00",
         "2027-01-10T10:00:00", false},
        {"a required end before the start takes the start back", false, "2027-01-05T09:00:00", "2027-01-05T09:00:00",
         "2027-01-05T09:00:00", false},
        {"a required end after the process's end warns", false, "2027-06-01T12:00:00", "2027-01-05T09:00:00",
         "2027-06-01T12:00:00", true},
        {"a start after the process's end moves the end and does not warn", true, "2027-07-01T08:00:00",
         "2027-07-01T08:00:00", "2027-07-01T08:00:00", false},
        {"a later required end, still after the process's end, warns again", false, "2027-07-02T08:00:00", "2027-07-01T08:00:00",
         "2027-07-02T08:00:00", true},
    };
    box->DtProcEnd()->SetDateTime(cas("2027-03-01T16:00:00"));
    box->DtStageActualStart()->SetDateTime(cas("2027-01-02T08:00:00"));
    box->DtStageLimitEnd()->SetDateTime(cas("2027-01-08T16:00:00"));
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        VymazZpravy();
        TKSpecialDatePicker* datum = p.MeniStart ? box->DtStageActualStart() : box->DtStageLimitEnd();
        const TDateTime zadano = cas(p.Zadano);
        datum->TimePicker()->SetTime(TimeOf(zadano));
        datum->NastavDatumUzivatelem(DateOf(zadano));
        EXPECT_NEAR(box->DtStageActualStart()->GetDateTime(), cas(p.Start), Minuta);
        EXPECT_NEAR(box->DtStageLimitEnd()->GetDateTime(), cas(p.Konec), Minuta);
        EXPECT_EQ(Zpravy().join(u'|').contains(QStringLiteral("Požadovaný konec etapy je až po ukončení procesu")),
                  p.Varovani);
    }
    VymazZpravy();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole("SELECT to_char(v.DT_ACTUAL_START_VAZBY, 'YYYY-MM-DD HH24:MI') || ' ' || "
                   "to_char(v.DT_LIMIT_END_VAZBY, 'YYYY-MM-DD HH24:MI') FROM TOBJCT o JOIN TVAZBY v ON "
                   "v.ID_VAZBY = o.ID_VAZBY_STG_OBJCT WHERE o.ID_OBJCT = $1",
                   jedina),
              "2027-07-01 08:00 2027-07-02 08:00");
    ZavriProhlizece();

    // A new modification: the scenario's first stage, read only, in the
    // logged-in user's hands; saving starts exactly one process.
    TFmView* novy = OtevriNovy(QStringLiteral("OBPCUP"));
    ASSERT_TRUE(novy && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
    box = novy->findChild<TKBoxProcState*>(QStringLiteral("KBoxProcState"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Stav(), TKBoxProcState::bpsInitProc);
    EXPECT_EQ(box->ComboEtapy()->currentText(), QStringLiteral("Ověření ceny"));
    EXPECT_TRUE(box->ComboEtapy()->ReadOnly());
    EXPECT_EQ(box->ComboReferent()->IdUzivatele(), uzivatel);
    EXPECT_EQ(box->DejScenar(), scenar.toInt());
    // The scenario's thirty days, its first stage's five.
    EXPECT_NEAR(box->DtProcEnd()->GetDateTime() - box->DtStageActualStart()->GetDateTime(), 30.0, 0.01);
    EXPECT_NEAR(box->DtStageLimitEnd()->GetDateTime() - box->DtStageActualStart()->GetDateTime(), 5.0, 0.01);
    const QString id = UlozPodNazvem(*novy, QStringLiteral("Úprava se stavem procesu"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole("SELECT count(*) FROM TSERVO WHERE OWNERID_SERVO = $1 AND SCLASS_SERVO = 'PRO'", id), "1");
    EXPECT_EQ(Pole("SELECT v.ID_ROLES_VAZBY || ' ' || g.NAME_STAGE || ' ' || o.ID_REFET_OBJCT FROM TOBJCT o "
                   "JOIN TVAZBY v ON v.ID_VAZBY = o.ID_VAZBY_STG_OBJCT JOIN TSTAGE g ON g.ID_STAGE = o.ID_STAGE_OBJCT "
                   "WHERE o.ID_OBJCT = $1",
                   id),
              QStringLiteral("136 Ověření ceny ") + uzivatel);
    EXPECT_EQ(box->Stav(), TKBoxProcState::bpsProhlizeni);
}

} // namespace
