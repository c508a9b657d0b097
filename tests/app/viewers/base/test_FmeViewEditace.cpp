// New objects and editing in a viewer over the demonstration branch: the
// source of the new row per mode, the template choice, the request's
// parameters by field type, cancelling, and the edit of an object that
// another viewer edits.
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QAction>
#include <optional>

namespace {

// Adds class templates and reading of the viewer's fields to the shared tools for opening and
// saving new objects.
class FmeViewEditaceTest : public NovyObjektTest {
protected:
    // A template of organisations that every user may read.
    QString NovaSablona(const QString& nazev)
    {
        // A template begins as an ordinary object. The flag in TOBJCT and the row in TSABLO under
        // the same id then turn it into one, so deleting tests need only this id.
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true, PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1; "
                          "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO, PORADI_SABLO) VALUES (%1, '%2', 1)")
               .arg(id, nazev));
        return id;
    }
    QString Pole(TFmView* prohlizec, const char* jmeno)
    {
        // Reads the row the viewer currently holds, including values not saved yet.
        return prohlizec->QueObjekt()->FieldByName(QLatin1String(jmeno))->AsString();
    }
};

TEST_F(FmeViewEditaceTest, ThePlainNewObjectStartsEmptyAndIsSavedAsAnObjectOfItsClass)
{
    // The viewer may be destroyed when it closes; the guarded pointer then turns null instead of
    // dangling.
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    // The class has no template at this point, so the new row has no source to copy from.
    EXPECT_TRUE(prohlizec->QueObjekt()->IdSablony.isEmpty());
    EXPECT_TRUE(prohlizec->NovyObjekt());
    // The unsaved object has no id in the "Objekty" menu yet.
    EXPECT_TRUE(prohlizec->PolozkaOkna()->IdObjektu().isEmpty());
    // An empty id means that the save failed, and the checks below would then have nothing to look
    // up.
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Nově založená firma"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT TRIDA_OBJCT || ' ' || NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("OBSUOR Nově založená firma"));
    // After its first save the viewer is an ordinary one and stays open.
    EXPECT_FALSE(prohlizec->NovyObjekt());
    EXPECT_TRUE(prohlizec->isVisible());
    EXPECT_EQ(prohlizec->PolozkaOkna()->IdObjektu(), id);
    // Only the first three words of the title are compared, because more text may follow the name.
    EXPECT_EQ(prohlizec->windowTitle().section(u' ', 0, 2), QStringLiteral("Nově založená firma"));
}

// Which source the new row starts from, per mode and template offer.
TEST_F(FmeViewEditaceTest, TheSourceOfTheNewRowByModeAndTheTemplateChoice)
{
    // Two possible sources are prepared, an ordinary object and a template, so the resulting
    // source id shows which of them was used.
    const QString vzor = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Vzor kopie"));
    const QString sablona = NovaSablona(QStringLiteral("Šablona velkoobchodu"));
    struct TPripad {
        const char* Popis;
        quint8 Rezim;
        bool SeZdrojem;
        std::optional<int> Volba; // the row chosen in "Volba předlohy", none: not shown
        QString Zdroj;            // the query's source id expected
    };
    // With a source given, the dialog lists the copy as row 0 and the template as row 1. In
    // kzp_ZeSablony with a source, choosing 1 must give the template's id; without a source one
    // candidate remains and the dialog is left out.
    const std::vector<TPripad> pripady{
        {"mode 4 starts from the class's default template, never the source", kzp_Novy, true, std::nullopt, sablona},
        {"a copy chosen in the dialog", kzp_Kopie, true, 0, vzor},
        {"a template chosen in the dialog", kzp_ZeSablony, true, 1, sablona},
        {"the only template without a source needs no dialog", kzp_ZeSablony, false, std::nullopt, sablona},
    };
    for (const TPripad& p : pripady) {
        // An answer is queued only for cases that expect the dialog. It consists of the button and
        // the chosen row.
        if (p.Volba)
            runner->PridejOdpoved({mrOk, *p.Volba});
        // Windows run in earlier cases stay in the list, so the difference in size tells whether
        // this case opened one.
        const int spustena = runner->Spustena().size();
        QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), p.Rezim, [&](TKZadostOprohlizec& z) {
            if (p.SeZdrojem) {
                const TKDatObjekt zdroj = Objekt(vzor);
                z.SetSablona(&zdroj);
            }
        });
        ASSERT_TRUE(Vklada(prohlizec)) << p.Popis << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->QueObjekt()->IdSablony, p.Zdroj) << p.Popis;
        // Checks the absence of the dialog as strictly as its presence.
        EXPECT_EQ(runner->Spustena().size() - spustena, p.Volba ? 1 : 0) << p.Popis;
        if (p.Volba) {
            EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Volba předlohy")) << p.Popis;
        }
        // The new object is given up, so no case leaves a saved object or an open viewer to the
        // next one.
        prohlizec->Akce().ActCancelObjekt->trigger();
        // Closing may finish only after the action returns, so the test waits. A viewer already
        // destroyed and one merely hidden both count as closed.
        EXPECT_TRUE(test::WaitUntil([&] { return !prohlizec || !prohlizec->isVisible(); })) << p.Popis;
    }
    // The next cases count the class's templates.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(sablona));
}

TEST_F(FmeViewEditaceTest, ANewObjectFromTheClassesOnlyTemplateIsSaved)
{
    // With a single template in the class, the plain new mode takes it without asking, which is
    // why no answer is queued.
    const QString sablona = NovaSablona(QStringLiteral("Jediná šablona"));
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Firma podle šablony"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The server's own copy of the id is the new row's, not the template's.
    EXPECT_EQ(Hodnota("SELECT RF_ACCESSIBLE_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), id);
    // The saved row remembers which template it was made from.
    EXPECT_EQ(Hodnota("SELECT ID_SABLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), sablona);
    // The viewer goes first, so none is left open over an object whose template is being deleted.
    delete prohlizec;
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(sablona));
}

TEST_F(FmeViewEditaceTest, CancellingTheTemplateChoiceClosesTheNewObjectsViewer)
{
    // Two templates are needed: with one alone the viewer would take it directly and there would
    // be no dialog to cancel.
    NovaSablona(QStringLiteral("Šablona A"));
    NovaSablona(QStringLiteral("Šablona B"));
    runner->Odpovez(mrCancel);
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), kzp_ZeSablony);
    // Both outcomes are accepted, a viewer that is gone and one that is only hidden.
    EXPECT_TRUE(!prohlizec || !prohlizec->isVisible());
    // An empty list gives an empty string from value(0), so a dialog that never came up fails the
    // comparison instead of crashing.
    EXPECT_EQ(runner->Spustena().value(0), QStringLiteral("Volba předlohy"));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(FmeViewEditaceTest, RequestParametersSetOnlyFieldsOfTheSameType)
{
    // Three parameters cover the three outcomes: matching name and type, matching name with
    // another type, and a name that no field has.
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"), kzp_Novy, [](TKZadostOprohlizec& z) {
        TParams* p = z.DejParams();
        p->CreateParam(TFieldType::ftString, QStringLiteral("NAZEV_OBJCT"), TParamType::ptInput)
            ->SetAsString(QStringLiteral("Z parametru"));
        // The field is expected to hold text, so this number has to be passed over, not converted
        // to "7".
        p->CreateParam(TFieldType::ftInteger, QStringLiteral("NAZEV_EXT_OBJCT"), TParamType::ptInput)->SetAsInteger(7);
        // A parameter without a field must be ignored and must not stop the opening.
        p->CreateParam(TFieldType::ftString, QStringLiteral("NENI_TAKOVE_POLE"), TParamType::ptInput)
            ->SetAsString(QStringLiteral("nic"));
    });
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(prohlizec, "NAZEV_OBJCT"), QStringLiteral("Z parametru"));
    EXPECT_EQ(Pole(prohlizec, "NAZEV_EXT_OBJCT"), QString());
    // Ends the insert without storing anything.
    prohlizec->QueObjekt()->Cancel();
}

TEST_F(FmeViewEditaceTest, CancellingReturnsAnOrdinaryViewerToItsObjectAndClosesANewObjectsOne)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Zůstávající firma"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    QPointer<TFmView> bezny = Prohlizec(id);
    ASSERT_TRUE(bezny);
    // The insert starts inside a viewer that already shows an object, unlike the viewer opened for
    // a new one further down.
    bezny->Akce().KActQueInsert->trigger();
    ASSERT_TRUE(Vklada(bezny)) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(bezny->windowTitle().startsWith(QStringLiteral("[nový objekt] - ")));
    // The same action has two results. Here the viewer has an object to go back to, so it stays
    // open and shows it again.
    bezny->Akce().ActCancelObjekt->trigger();
    EXPECT_EQ(bezny->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(bezny->GetAktObj()->Id(), id);
    EXPECT_TRUE(bezny->windowTitle().startsWith(QStringLiteral("Zůstávající firma")));

    // This viewer was opened for the new object and has nothing to return to, so a cancel closes
    // it.
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(novy));
    novy->Akce().ActCancelObjekt->trigger();
    EXPECT_TRUE(test::WaitUntil([&] { return !novy || !novy->isVisible(); }));
}

TEST_F(FmeViewEditaceTest, LeavingAnEditCancelsItWithoutChangesAndSavesItWithThem)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kontrolovaná firma"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec);
    // The row is put into edit state but nothing is changed, so leaving it has to end in browsing
    // with no save needed.
    prohlizec->QueObjekt()->Edit();
    EXPECT_TRUE(prohlizec->ZkontrolujUlozeni());
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
    prohlizec->QueObjekt()->Edit();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Změněná firma"));
    // True means that the viewer may be left. With a changed field it is returned only after the
    // save, which the query below confirms in the table.
    EXPECT_TRUE(prohlizec->ZkontrolujUlozeni());
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Změněná firma"));
}

TEST_F(FmeViewEditaceTest, EditingAnObjectThatAnotherViewerEditsOffersThatViewer)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dvakrát otevřená"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prvni = Prohlizec(id);
    ASSERT_TRUE(prvni);
    // A modal request gets a viewer of its own even with one open.
    TKZadostOprohlizec zadost;
    const TKDatObjekt objekt = Objekt(id);
    zadost.SetObjekt(&objekt);
    // Marks the request as modal, the condition for a second viewer over the same object.
    zadost.SetPredatZadost(1);
    // Created directly, because the global action used above could hand back the viewer that is
    // already open. The check that it differs from the first guards the meaning of the whole test.
    auto* druhy = dynamic_cast<TFmView*>(CreateProhlizec(nullptr, zadost));
    ASSERT_TRUE(druhy && druhy != prvni);
    // The first viewer takes the edit, so the second one runs into it.
    prvni->QueObjekt()->Edit();
    VymazZpravy();
    // Declines the switch to the other viewer. The answer has to be ready before the action asks.
    dialog->Odpovedi.push_back(mrNo);
    // Declining does not let the edit go on: the action ends by raising EAbort, and the second
    // viewer stays in browsing.
    EXPECT_THROW(druhy->KActQueEditObjektExecute(), EAbort);
    EXPECT_EQ(druhy->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Zpravy().value(0), QStringLiteral("Tento objekt již je editován v jiném prohlížeči vaší aplikace.\r\n"
                                                "Chcete přepnout do tohoto prohlížeče?"));
    prvni->QueObjekt()->Cancel();
    // The test created this viewer without a parent, so it also deletes it.
    delete druhy;
}

TEST_F(FmeViewEditaceTest, TheManualNumberIsAskedWithTheProposalAsDefault)
{
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec));
    TField* cislo = prohlizec->QueObjekt()->FieldByName(QStringLiteral("CISLO_OBJCT"));
    // Puts a value into the field before the question, standing for the number proposed by the
    // program.
    cislo->SetAsString(QStringLiteral("N-1"));
    interaction->AnswerInput(true, QStringLiteral("R-77"));
    // The handler is called directly, so the question can be tried without saving the object.
    prohlizec->QueObjektGenerujCislo(prohlizec->QueObjekt(), cislo);
    EXPECT_EQ(cislo->AsString(), QStringLiteral("R-77"));
    ASSERT_FALSE(interaction->Requests().empty());
    // The expected text is exactly 40 characters long and ends inside a word. If it is changed,
    // the length has to follow.
    EXPECT_EQ(interaction->Requests().back().Text.left(40), QStringLiteral("U druhu Organizace je nastaveno ruční za"));
    prohlizec->QueObjekt()->Cancel();
}

// "Nový záznam" in the viewer of an object makes one of the object's class,
// although the generic viewer reads the object at its own class "OB"; a
// cancel returns the viewer to the object.
TEST_F(FmeViewEditaceTest, ANewRecordInAnObjectsViewerIsOfTheObjectsClass)
{
    // A person is used because its class differs from the organisations of the other tests and
    // brings a field of its own.
    const QString id = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba s prohlížečem"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    QPointer<TFmView> prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec);
    prohlizec->Akce().KActQueInsert->trigger();
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(prohlizec, "TRIDA_OBJCT"), QStringLiteral("OBSUOS"));
    // The class code alone could be just a filled-in value. The surname field shows that the query
    // itself was built for the person's class.
    EXPECT_TRUE(prohlizec->QueObjekt()->FindField(QStringLiteral("PRIJMENI_OSOBY")));
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(prohlizec->GetAktObj()->Id(), id);
    EXPECT_EQ(Pole(prohlizec, "NAZEV_OBJCT"), QStringLiteral("Osoba s prohlížečem"));
}

// The question for a new contact's number proposes the next number of the
// class's series, which the save draws when it is taken; a number typed
// instead is checked and asked again until it is one (the answer kept for
// correcting), and a cancel stores nothing.
TEST_F(FmeViewEditaceTest, TheNumberQuestionProposesTheSeriesNextNumberAndChecksATypedOne)
{
    // Counters are kept per series and per this period, so both values are needed to find a row in
    // TCRADY.
    const int obdobi = Session().DejSQLInt(QStringLiteral("SET :Result = IdAkUcObd"));
    // Returns the last number drawn from the series. Reading it before and after the save shows
    // whether a number was used up.
    const auto posledni = [obdobi](const char* rada) {
        return Hodnota("SELECT POSLEDNI_CRADY FROM TCRADY WHERE KOD_CRADY = $1 AND UCOBD_CRADY = $2",
                       {QString::fromLatin1(rada), obdobi})
            .toInt();
    };
    // A marker only. The real proposal depends on the state of the series and is put in its place
    // while the case runs.
    const QString navrh = QStringLiteral("<návrh>");
    // One character over the limit of 40.
    const QString dlouhe(41, u'7');
    // The answer "x/1 ?" has both a blank and a question mark, but the expected message speaks of
    // the blank alone.
    const QString mezera = QStringLiteral("Číslo objektu \"x/1 ?\" obsahuje mezeru.\r\n"
                                          "Číslo objektu se skládá z písmen, číslic a znaků - / . _ bez mezer.");
    const QString hvezdicka = QStringLiteral("Číslo objektu \"A*1\" obsahuje znak \"*\".\r\n"
                                             "Číslo objektu se skládá z písmen, číslic a znaků - / . _ bez mezer.");
    struct TPripad {
        const char* Popis;
        const char* Trida;
        const char* Rada;
        std::vector<std::optional<QString>> Odpovedi; // none: cancelled
        QStringList Chyby;
        QString Cislo; // the saved number, navrh: the proposal; empty: nothing stored
    };
    // Answers are used up in order, and a case that is cancelled has its empty value last. The
    // number with blanks around it is expected back without them, while its inner characters, the
    // accented letter included, are kept.
    const std::vector<TPripad> pripady{
        {"an organisation takes the proposal", "OBSUOR", "ORG", {navrh}, {}, navrh},
        {"a person takes the proposal", "OBSUOS", "OS", {navrh}, {}, navrh},
        {"a number of the user's own", "OBSUOR", "ORG", {QStringLiteral(" K-15/2026.a_ř ")}, {},
         QStringLiteral("K-15/2026.a_ř")},
        {"a blank, then cancelled", "OBSUOR", "ORG", {QStringLiteral("x/1 ?"), std::nullopt}, {mezera}, QString()},
        {"no number, then cancelled", "OBSUOS", "OS", {QString(), std::nullopt},
         {QStringLiteral("\"Číslo\" (CISLO_OBJCT)\r\n\r\nHodnota musí být vyplněna")}, QString()},
        {"too long, then cancelled", "OBSUOR", "ORG", {dlouhe, std::nullopt},
         {QStringLiteral("Číslo objektu \"%1\" je delší než 40 znaků.").arg(dlouhe)}, QString()},
        {"a star, then a number", "OBSUOR", "ORG", {QStringLiteral("A*1"), QStringLiteral("A1")}, {hvezdicka},
         QStringLiteral("A1")},
        {"cancelled at once", "OBSUOS", "OS", {std::nullopt}, {}, QString()},
    };
    for (const TPripad& p : pripady) {
        const int pred = posledni(p.Rada);
        // Builds the proposal independently from the tables: series code, period code and the next
        // number padded with zeros. For ORG, a period code of 2026, a last number of 41 and a
        // width of 5 it gives ORG-2026-00042.
        const QString ocekavanyNavrh =
            Hodnota("SELECT r.KOD_CRADY || '-' || u.KOD_UCOBD || '-' || lpad((r.POSLEDNI_CRADY + 1)::text, "
                    "u.LN_NUM_CRADY_UCOBD, '0') FROM TCRADY r JOIN TUCOBD u ON u.IDI_UCOBD = r.UCOBD_CRADY "
                    "WHERE r.KOD_CRADY = $1 AND r.UCOBD_CRADY = $2",
                    {QString::fromLatin1(p.Rada), obdobi});
        ASSERT_FALSE(ocekavanyNavrh.isEmpty()) << p.Popis;
        QPointer<TFmView> prohlizec = OtevriNovy(QLatin1String(p.Trida));
        ASSERT_TRUE(Vklada(prohlizec)) << p.Popis << Zpravy().join(u'\n').toStdString();
        // The unsaved row already carries its id. Keeping it lets the table be searched later even
        // when the save did not happen.
        const QString id = Pole(prohlizec, "ID_OBJCT");
        // All answers are queued before the save, because the whole round of questions runs inside
        // it. An empty value becomes a cancelled input, and the marker is replaced by the real
        // proposal.
        for (const std::optional<QString>& o : p.Odpovedi)
            interaction->AnswerInput(o.has_value(), o == navrh ? ocekavanyNavrh : o.value_or(QString()));
        // Requests pile up over the cases, so this index marks where the current one begins.
        const std::size_t prvni = interaction->Requests().size();
        dialog->Zpravy.clear();
        prohlizec->QueObjekt()->FldNazevObjct->SetAsString(QStringLiteral("Číslovaný kontakt"));
        prohlizec->Akce().ActSaveObjekt->trigger();

        EXPECT_EQ(interaction->PendingAnswers(), 0) << p.Popis;
        // Fatal because the requests are indexed below. The count also shows that no further
        // question was asked once a number had been accepted.
        ASSERT_EQ(interaction->Requests().size() - prvni, p.Odpovedi.size()) << p.Popis;
        // The proposal first; a refused answer comes back to be corrected.
        EXPECT_EQ(interaction->Requests()[prvni].Value, ocekavanyNavrh) << p.Popis;
        // From the second question on, the offered value must be the previous answer without its
        // outer blanks. For "A*1" followed by "A1", the second question therefore shows "A*1".
        // Only answers before the last are read here, and those have a value in each case.
        for (std::size_t i = 1; i < p.Odpovedi.size(); ++i)
            EXPECT_EQ(interaction->Requests()[prvni + i].Value, p.Odpovedi[i - 1]->trimmed()) << p.Popis;
        // Compares all messages in order, so a case without mistakes must also be without
        // messages.
        EXPECT_EQ(dialog->Texty(), p.Chyby) << p.Popis;
        const QString ulozene = p.Cislo == navrh ? ocekavanyNavrh : p.Cislo;
        // A stored object without a number would give the replacement text, while a missing row
        // gives an empty result. The two cannot be confused, and an empty expectation really means
        // that nothing was stored.
        EXPECT_EQ(Hodnota("SELECT coalesce(CISLO_OBJCT, '<žádné>') FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
                  ulozene)
            << p.Popis;
        // Only a proposal taken and saved draws from the series.
        EXPECT_EQ(posledni(p.Rada) - pred, p.Cislo == navrh ? 1 : 0) << p.Popis;
        // An object numbered by the proposal also notes which series its number came from.
        if (p.Cislo == navrh) {
            EXPECT_EQ(Pole(prohlizec, "CIS_RADA_OBJCT"), QLatin1String(p.Rada)) << p.Popis;
        }
        // A cancelled question leaves the viewer inserting, with the entered data still there. It
        // has to be cancelled before it closes.
        if (ulozene.isEmpty()) {
            EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsInsert) << p.Popis;
            prohlizec->Akce().ActCancelObjekt->trigger();
            EXPECT_TRUE(test::WaitUntil([&] { return !prohlizec || !prohlizec->isVisible(); })) << p.Popis;
        }
        // After a cancel the guarded pointer may already be null, and deleting null does nothing.
        // After a save the viewer is still open and is removed here before the next case.
        delete prohlizec;
    }
}

} // namespace
