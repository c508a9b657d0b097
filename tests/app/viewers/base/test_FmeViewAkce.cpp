// The viewer's commands over the demonstration branch: which are enabled
// in browse, edit and insert state, the standard print's refusals, the
// related new objects, and the close query in its order.
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KStavOken.h"

#include <QAction>

namespace {

// Drives the viewer's commands through their actions or execute methods and checks what follows:
// enabled states, messages, stored names, new windows and whether the window closes. OtevriFirmu
// creates an object, keeps its id in the fixture and opens its viewer; later SQL and comparisons
// build on that id. Some tests replace state shared by the whole program, such as the session's
// trace and log hooks, the run state and the registry of activities, and put it back at their end.
// The last test needs no viewer and works on the registry alone.
class FmeViewAkceTest : public NovyObjektTest {
protected:
    // Every call creates a new object and overwrites id, so the id belongs to the viewer opened
    // last. A failed opening is reported with the messages and returns null, which callers have to
    // assert.
    TFmView* OtevriFirmu(const QString& nazev, const QString& kodTridy = QStringLiteral("OBSUOR"))
    {
        id = NovyObjekt(kodTridy, nazev);
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        TFmView* prohlizec = Prohlizec(id);
        EXPECT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        return prohlizec;
    }
    // Kept as text, as the opener takes it; queries with a bound parameter convert it with
    // toLongLong.
    QString id;
};

TEST_F(FmeViewAkceTest, TheCommandsEnabledInBrowseEditAndInsertState)
{
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Firma povelů"));
    ASSERT_TRUE(prohlizec);
    const TAkceProhlizece& a = prohlizec->Akce();
    // One row holds an action and its expected state in browse, edit and insert. The columns are
    // plain bool members, so a pointer to member can choose one of them.
    struct TRadek {
        QAction* Akce;
        bool Prohlizi, Edituje, Vklada;
    };
    // Saving and going on to the next object is offered only while inserting, plain saving and
    // cancelling while editing too. The related new objects need a saved record, so they stay
    // enabled during an edit but not during an insert. The last two rows are disabled in all three
    // states.
    const std::vector<TRadek> tabulka{
        {a.KActQueInsert, true, false, false},        {a.KActQueInsKopie, true, false, false},
        {a.ActSaveObjektAndNext, false, false, true}, {a.ActSaveObjekt, false, true, true},
        {a.ActCancelObjekt, false, true, true},       {a.ActDeleteDialog, true, false, false},
        {a.KActQueDeleteObjekt, true, false, false},  {a.ActRefresh, true, false, false},
        {a.KActQueInsZprava, true, true, false},      {a.KActQueInsDokum, true, true, false},
        {a.KActQueInsHovor, true, true, false},       {a.KActQueInsPostaBezna, true, true, false},
        {a.ActPrintStd, true, true, false},           {a.KActQueInsDatZprava, false, false, false},
        {a.ActDeletePropojeni, false, false, false},
    };
    // The column arrives as a pointer to member, so one loop serves all states; stav just names
    // the state in a failure.
    const auto over = [&](const char* stav, bool TRadek::*sloupec) {
        for (const TRadek& r : tabulka)
            EXPECT_EQ(r.Akce->isEnabled(), r.*sloupec) << stav << " " << r.Akce->objectName().toStdString();
    };
    over("browse", &TRadek::Prohlizi);
    prohlizec->QueObjekt()->Edit();
    over("edit", &TRadek::Edituje);
    prohlizec->QueObjekt()->Cancel();
    // The insert starts in this same viewer, so the table still points at the right actions. After
    // the cancel the browse column must hold again, which shows that no state of the insert was
    // left behind.
    a.KActQueInsert->trigger();
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    over("insert", &TRadek::Vklada);
    a.ActCancelObjekt->trigger();
    over("browse again", &TRadek::Prohlizi);
}

TEST_F(FmeViewAkceTest, TheStandardPrintRefusesAnEditedObjectAndAClassWithoutDefinition)
{
    // An organisational unit: the master data give its class no default print.
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Netištěná jednotka"), QStringLiteral("OBSUOJ"));
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->Akce().ActPrintStd->toolTip(),
              QStringLiteral("Tisk standardní sestavy\r\nDosud žádný tisk neproběhl"));
    // The print is asked for twice, first while editing and then after the cancel. The messages
    // are compared in order: the edit is refused first, and the missing definition is reported
    // once the object is no longer edited.
    prohlizec->QueObjekt()->Edit();
    VymazZpravy();
    prohlizec->ActPrintStdExecute();
    prohlizec->QueObjekt()->Cancel();
    prohlizec->ActPrintStdExecute();
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Nelze tisknout, objekt je v editačním režimu.\r\n"
                                                    "Uložte rozpracovaná data a zvolte znovu Tisk"),
                                     QStringLiteral("Není definovaná výchozí tisková sestava")}));
    Pg(QStringLiteral("SELECT OBJCT_LOG_EVENT(%1, 'D', 'VIW', 'PRINT')").arg(id));
    // The print event was just written to the log by SQL, beside the viewer. The explicit reload
    // makes the viewer read it, and the second line of the tooltip changes.
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_EQ(prohlizec->Akce().ActPrintStd->toolTip(),
              QStringLiteral("Tisk standardní sestavy\r\nAlespoň 1x již bylo vytištěno"));
}

// The load gathers the object activities' rights into one question of its
// own (sent past the statement trace); each activity ends as enabled as
// when it asks alone for the same object.
TEST_F(FmeViewAkceTest, TheActivityRightsOfALoadAskedTogether)
{
    int samostatnych = 0;
    // The hook is set before the viewer opens, so that the load itself is traced. It adds one for
    // each statement naming the rights function, in any letter case; zero after the load means
    // that no activity asked alone.
    Session().OnTraceSQL = [&](const QString& text) {
        samostatnych += int(text.contains(QStringLiteral("Pravo_Uziv_Cinnost"), Qt::CaseInsensitive));
    };
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Firma práv činností"));
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(samostatnych, 0);
    int povolenych = 0;
    for (TKActCinnost* cinnost : prohlizec->CinnostiObjektu()) {
        SCOPED_TRACE(cinnost->KodCinnosti().toStdString());
        ASSERT_EQ(cinnost->AktObjekt()->GetIdObjektu(), id);
        const bool poNacteni = cinnost->Enabled();
        povolenych += int(poNacteni);
        // Taking the object away and giving it back makes the activity ask for its right by
        // itself. The result is compared with the state remembered from the common question.
        cinnost->SetAktObjekt(nullptr);
        cinnost->SetAktObjekt(prohlizec->GetAktObj());
        EXPECT_EQ(cinnost->Enabled(), poNacteni);
    }
    Session().OnTraceSQL = nullptr;
    // Asked alone, the activities with rights of their own each ask.
    EXPECT_GE(samostatnych, 2);
    // Without at least two enabled activities the comparison above could pass with false on both
    // sides throughout and prove nothing.
    EXPECT_GE(povolenych, 2);
}

TEST_F(FmeViewAkceTest, RelatedNewObjectsOpenTheirViewerLinkedToThisObject)
{
    TFmView* prohlizec = OtevriFirmu(QStringLiteral("Firma se souvislostmi"));
    ASSERT_TRUE(prohlizec);
    // Role is the link type expected in the new viewer. The call expects 176, the mail 0, which
    // stands for no link.
    struct TPripad {
        QAction* Akce;
        QString Trida;
        int Role;
    };
    // A subject gets its new mail without the mail's link; a call is linked.
    const std::vector<TPripad> pripady{
        {prohlizec->Akce().KActQueInsHovor, QStringLiteral("OBKOHV"), 176},
        {prohlizec->Akce().KActQueInsZprava, QStringLiteral("OBKOEM"), 0},
    };
    for (const TPripad& p : pripady) {
        // The open viewers are noted before the command runs; the new one is then recognised as
        // the entry missing from this list.
        const QList<TTBXItemProhlizec*> pred = GlobAkce().PolozkyObjektu();
        p.Akce->trigger();
        TFmView* novy = nullptr;
        // The window may be listed before its new record has started, so the wait ends only when
        // it is also inserting. An entry whose window is not a TFmView gives null in the cast and
        // the wait goes on.
        test::WaitUntil([&] {
            for (TTBXItemProhlizec* polozka : GlobAkce().PolozkyObjektu())
                if (!pred.contains(polozka))
                    novy = dynamic_cast<TFmView*>(polozka->Okno());
            return novy && Vklada(novy);
        });
        ASSERT_TRUE(novy) << p.Trida.toStdString() << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(novy->QueObjekt()->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString(), p.Trida);
        // The master object is this company in both cases, so the mail too knows where it came
        // from although its link type is 0.
        EXPECT_EQ(novy->GetMasterObj()->Id(), id) << p.Trida.toStdString();
        EXPECT_EQ(novy->GetVazba()->IdTypu(), p.Role) << p.Trida.toStdString();
        novy->Akce().ActCancelObjekt->trigger();
    }
    VymazZpravy();
    // The method is called directly, as the action itself is disabled for a newly created
    // organisation.
    prohlizec->KActQueInsDatZpravaExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Pro tento kontakt nemáte v databázi zaznamenanou adresu D.S.\r\n"
                                                   "Nelze mu prpto posílat datovou zprávu.")});
}

// ---- The close query ---------------------------------------------------------------------

TEST_F(FmeViewAkceTest, AnEditedViewerClosesOnlyAfterSavingOrCancelling)
{
    // The last step saves and closes, which may destroy the viewer; QPointer lets the wait below
    // notice that.
    QPointer<TFmView> prohlizec = OtevriFirmu(QStringLiteral("Zavíraná firma"));
    ASSERT_TRUE(prohlizec);
    prohlizec->QueObjekt()->Edit();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Uložená při zavření"));
    VymazZpravy();
    // QWidget::close returns false when the window refuses its close event. The refusal arrives as
    // an error of the dialog, not among the collected messages.
    EXPECT_FALSE(prohlizec->close());
    ASSERT_EQ(dialog->Chyby().size(), 1);
    EXPECT_TRUE(dialog->Chyby().first().startsWith(QStringLiteral("OBJEKT JE EDITOVÁN !! Nejprve, prosím,\r\n")));
    EXPECT_TRUE(dialog->Chyby().first().endsWith(QStringLiteral("ukončete editaci jednou z možností ULOŽIT nebo ODVOLAT.")));
    // Ctrl+S saves and stays; Ctrl+Shift+S saves and closes.
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(prohlizec->isVisible());
    // The name is read back from the table, as the browse state alone would not prove that the
    // edit was stored.
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Uložená při zavření"));
    prohlizec->QueObjekt()->Edit();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("A zavřená"));
    // The argument true asks for closing after the save. The closing may finish later, so it is
    // awaited, and a destroyed window counts as well as a hidden one.
    prohlizec->ActSaveObjektExecute(true);
    EXPECT_TRUE(test::WaitUntil([&] { return !prohlizec || !prohlizec->isVisible(); }));
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), QStringLiteral("A zavřená"));
}

TEST_F(FmeViewAkceTest, TheCloseQueryInItsOrder)
{
    QPointer<TFmView> prohlizec = OtevriFirmu(QStringLiteral("Firma tisku štítků"));
    ASSERT_TRUE(prohlizec);
    QStringList log;
    // Lines meant for the client log are collected here, so that a silent refusal can be told from
    // an edit that was thrown away.
    Session().OnLogWriteLumraKlient = [&](const QString& text, double) { log << text; };
    TKStavOken& stav = TKStavOken::Current();
    TKBaseGlobInfo& glob = TDbZakl::Current().GlobInfo();

    // A label print of the viewer keeps it open, even when nothing is edited.
    prohlizec->SetTiskStitku(true);
    VymazZpravy();
    EXPECT_FALSE(prohlizec->close());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nejprve ukočete tiskový režim.")});
    prohlizec->SetTiskStitku(false);

    // The program closing all windows stops at an edited viewer and keeps the edit.
    prohlizec->QueObjekt()->Edit();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Rozepsaná"));
    // This marks that all windows are being closed. That alone does not override an edit: the
    // viewer still refuses, remains in dsEdit and writes nothing to the log.
    stav.SetZaviraniProbiha(true);
    EXPECT_FALSE(prohlizec->close());
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(log.isEmpty());

    // The server's forced end drops the edit and names the object in the log.
    glob.SetStavBehu(TKStavOken::sbKonci);
    // The run state sbKonci makes the difference: the same edited viewer now closes without being
    // saved or cancelled first.
    EXPECT_TRUE(prohlizec->close());
    // Both values are shared by the whole program. They are put back at once, so whatever runs
    // next finds it running and not closing.
    glob.SetStavBehu(TKStavOken::sbBezi);
    stav.SetZaviraniProbiha(false);
    // The log names the object as it is stored, "Firma tisku štítků", and not by the typed and
    // discarded "Rozepsaná".
    EXPECT_EQ(log, QStringList{QStringLiteral("Vynucené ukončení programu: neuložené změny objektu \"Firma tisku "
                                              "štítků\" (id %1) byly zahozeny")
                                   .arg(id)});
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Firma tisku štítků"));
    // The hook refers to the local list log, so it is removed before that list goes out of scope.
    Session().OnLogWriteLumraKlient = nullptr;
}

} // namespace

namespace {

// The activities' texts from TTRCIN: an enabled row gives caption, hint
// and image, a disabled one keeps the activity out of the user's list, a
// missing one is told, an activity without rights needs no row.
TEST_F(FmeViewAkceTest, ActivityTextsFromTheBranch)
{
    Pg(QStringLiteral("INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, IMG_INDEX_TRCIN, HINT_TRCIN, "
                      "ENABLED_TRCIN) VALUES ('OBSUOR', 'TEST_VYSTAV', 'Vystavit test', 42, '', true), "
                      "('OBSUOR', 'TEST_ZAKAZ', 'Zakázaná', 0, 'nic', false)"));
    // Prava says whether the activity is subject to rights and is set before the load. VSeznamu,
    // the caption, the hint and the image are what the load should leave behind.
    struct TPripad {
        const char* Kod;
        bool Prava;
        bool VSeznamu;
        QString Titulek;
        QString Napoveda;
        int Obrazek;
    };
    const std::vector<TPripad> pripady{
        {"TEST_VYSTAV", true, true, QStringLiteral("Vystavit test"), QStringLiteral("Vystavit test"), 42},
        {"TEST_ZAKAZ", true, false, QStringLiteral("původní"), QString(), -1},
        {"TEST_CHYBI", true, false, QStringLiteral("původní"), QString(), -1},
        {"TEST_BEZ_PRAV", false, true, QStringLiteral("původní"), QString(), -1},
    };
    // The registry belongs to the whole program. Its content is copied and cleared, so that the
    // test's own activities are alone in it, and the copy is put back at the end.
    std::vector<TKActCinnost*>& registr = TRegistryShellu::Current().Cinnosti;
    const std::vector<TKActCinnost*> puvodni = registr;
    registr.clear();
    for (const TPripad& p : pripady) {
        auto* cinnost = new TKActCinnost;
        cinnost->SetKodTridy(QStringLiteral("OBSUOR"));
        cinnost->SetKodCinnosti(QLatin1String(p.Kod));
        cinnost->SetAkceptovatPrava(p.Prava);
        // This caption and the image index -1 are marks: when they survive the load, no row has
        // overwritten them, as expected for the disabled, the missing and the rights-free
        // activity.
        cinnost->SetCaption(QStringLiteral("původní"));
        cinnost->SetImageIndex(-1);
        registr.push_back(cinnost);
    }
    // An empty entry ends the registry.
    registr.push_back(nullptr);
    // The entry after the empty one is cut off by the load, so the test keeps its own pointer in
    // order to delete it.
    auto* zaKoncem = new TKActCinnost;
    registr.push_back(zaKoncem);
    VymazZpravy();
    // The order of the remaining activities must not change, since the checks pair registr[i] with
    // pripady[i].
    NactiTextyCinnosti();
    const std::vector<TKActCinnost*>& seznam = DejSeznamCinnosti().Cinnosti();
    for (std::size_t i = 0; i < pripady.size(); ++i) {
        const TPripad& p = pripady[i];
        TKActCinnost* cinnost = registr[i];
        EXPECT_EQ(std::find(seznam.begin(), seznam.end(), cinnost) != seznam.end(), p.VSeznamu) << p.Kod;
        EXPECT_EQ(cinnost->Caption(), p.Titulek) << p.Kod;
        EXPECT_EQ(cinnost->ImageIndex(), p.Obrazek) << p.Kod;
        if (!p.Napoveda.isEmpty()) {
            EXPECT_EQ(cinnost->Hint(), p.Napoveda) << p.Kod;
        }
    }
    // Six entries went in, four activities, the empty one and one after it; four remain, so the
    // registry was cut at the empty entry.
    EXPECT_EQ(registr.size(), pripady.size());
    // One message in all: the missing row is told, while the disabled row and the activity without
    // rights pass silently.
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().first().startsWith(QStringLiteral("Pro činnost TEST_CHYBI(TKActCinnost) třídy OBSUOR není asi "
                                                           "zápis v TTRCIN.\r\nJje potřeba\r\n")));
    // Activities taken into the user's list are still referred to by it and must not be deleted
    // here; the others are held by nobody else in this test. The loop reads registr, so it has to
    // run before the saved content is put back.
    for (TKActCinnost* cinnost : registr)
        if (std::find(seznam.begin(), seznam.end(), cinnost) == seznam.end())
            delete cinnost;
    delete zaKoncem;
    registr = puvodni;
}

} // namespace
