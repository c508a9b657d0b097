// The object history window over the demonstration branch: the event
// filter by its boxes (with the statements it sends run on the server),
// the presets, the shown event, the start of a value change, and the
// notice tree with its warning.
#include "app/viewers/dialogs/FrmHistObjektu.h"

#include "app/viewers/base/FmeView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>

namespace {

// Checks the object history window: its event list and value-change page, the texts shown for the
// current row, the editing of dates and comments, and the tree of notices. Cases insert event rows
// straight into the tables, open the window with a chosen preset and compare what its queries
// return. Ticking a box does not by itself refresh the list here; the helpers set the boxes and
// then apply the filter. Two further cases reach the window through the shell's registry and a
// viewer's print menu, where a queued answer closes it.
class FrmHistObjektuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // ILIKE without wildcards is plain equality that ignores case, so the stored spelling of
        // the login does not matter.
        uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA ILIKE 'demospravce'");
        organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Historie s.r.o."));
    }

    // An event of the object logged by the demo administrator; answers its id.
    QString Udalost(const QString& objekt, const char* typ, const char* subsys, const char* podtyp,
                    const QString& hodnota = QString(), const QString& rutina = QString())
    {
        // The event begins an hour ago and ends now, so it lies in the past by the time a window
        // reads it. RETURNING hands back the new id for later lookups.
        return Hodnota("INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, "
                       "VALUE_OBJES, ROUTINE_OBJES, ID_UZIVA_OBJES, LOGIN_OBJES, DAT_OBJES, DT_END_OBJES) "
                       "VALUES (nextval('seq_id_objes'), $1, $2, $3, $4, $5, $6, $7, 'demospravce', "
                       "localtimestamp - interval '1 hour', localtimestamp) RETURNING ID_OBJES",
                       {objekt, typ, subsys, podtyp, hodnota, rutina, uzivatel});
    }

    // The window bound to the object (its own header read from the server).
    std::unique_ptr<TFormHistObjektu> Okno(const QString& id, int typ = 0)
    {
        // This object ends with the function while the window lives on, so NastavObjekt has to
        // take what it needs during the call.
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id));
        auto okno = std::make_unique<TFormHistObjektu>();
        // The preset is chosen before the object is bound, so the binding already loads the list
        // under it.
        okno->SetTyp(typ);
        okno->NastavObjekt(&objekt);
        return okno;
    }

    // Collects one column over all the rows the filter lets through, in the order of the dataset.
    // It leaves the cursor at the end, so callers that then read a label for the current row move
    // to First() or Last() beforehand.
    static QStringList Sloupec(TKWQuery* q, const QString& sloupec)
    {
        QStringList hodnoty;
        for (q->First(); !q->Eof(); q->Next())
            hodnoty << q->FieldByName(sloupec)->AsString();
        return hodnoty;
    }

    // Sets all eleven boxes, not only the listed ones, so nothing ticked by the preset or by an
    // earlier case remains. It also ticks boxes that are disabled, which the case of prints
    // without the dialog box relies on.
    static void Zaskrtni(TFormHistObjektu& okno, std::initializer_list<QCheckBox*> boxy)
    {
        for (QCheckBox* box : {okno.ChBoxVyjimka(), okno.ChBoxDialog(), okno.ChBoxDialogBezny(), okno.ChBoxProhl(),
                               okno.ChBoxTisk(), okno.ChBoxHodnota(), okno.ChBoxBezna(), okno.ChBoxProces(),
                               okno.ChBoxAvizo(), okno.ChBoxOdeslane(), okno.ChBoxOdezva()})
            box->setChecked(std::find(boxy.begin(), boxy.end(), box) != boxy.end());
        // setChecked sends no clicked signal, so the filter is applied by hand once all the boxes
        // are set.
        okno.OsetriFiltrUdalosti();
    }

    QString uzivatel;
    QString organizace;
};

// Each ticked type adds its group only with a sub-box; one type opens the
// subtype list (the subtypes of its events) and the value and routine.
TEST_F(FrmHistObjektuTest, TheEventsByTheTickedBoxes)
{
    // The six events differ in type or subsystem so that each box has something to let in or keep
    // out. The last one has an empty subtype and is recognised in the results by that.
    Udalost(organizace, "E", "KSQ", "CHYBA");
    Udalost(organizace, "D", "DLG", "DOTAZ", QStringLiteral("6"));
    Udalost(organizace, "D", "VIW", "OPEN");
    Udalost(organizace, "D", "VIW", "PRINT");
    Udalost(organizace, "V", "VAL", "R");
    Udalost(organizace, "V", "PVL", "", QStringLiteral("Ano"), QStringLiteral("PAN_SCHVALENO"));
    const auto okno = Okno(organizace);
    TFormHistObjektu& o = *okno;
    // The default preset: exceptions, plain dialogs and both kinds of value changes.
    EXPECT_EQ(Sloupec(o.QueUdalost(), QStringLiteral("EXCODE_OBJES")),
              (QStringList{"CHYBA", "DOTAZ", "R", ""}));

    // The viewer's row leaves out DOTAZ because the box for plain dialogs is not ticked, and the
    // row with two types leaves out the PVL event because only ChBoxBezna is ticked beside its
    // type. The flag upresneni is true only where exactly one type is chosen.
    const struct {
        const char* popis;
        std::initializer_list<QCheckBox*> boxy;
        QStringList podtypy;
        bool upresneni;
    } pripady[] = {
        {"nothing", {}, {}, false},
        {"prints without the dialog box", {o.ChBoxTisk()}, {}, false},
        {"the viewer's events", {o.ChBoxDialog(), o.ChBoxProhl(), o.ChBoxTisk()}, {"OPEN", "PRINT"}, true},
        {"two types", {o.ChBoxVyjimka(), o.ChBoxHodnota(), o.ChBoxBezna()}, {"CHYBA", "R"}, false},
    };
    for (const auto& p : pripady) {
        Zaskrtni(o, p.boxy);
        EXPECT_EQ(Sloupec(o.QueUdalost(), QStringLiteral("EXCODE_OBJES")), p.podtypy) << p.popis;
        EXPECT_EQ(o.ComboExCode()->isEnabled(), p.upresneni) << p.popis;
        EXPECT_EQ(o.EditHodnota()->isReadOnly(), !p.upresneni) << p.popis;
        // The print box belongs under the dialog type and can be used only while that type is
        // ticked.
        EXPECT_EQ(o.ChBoxTisk()->isEnabled(), o.ChBoxDialog()->isChecked()) << p.popis;
    }
    Zaskrtni(o, {});
    // With no group chosen the filter becomes a condition that is never true. An empty filter
    // would show every event instead.
    EXPECT_EQ(o.QueUdalost()->Filter(), QStringLiteral("(false)"));
    EXPECT_TRUE(o.QueUdalost()->IsEmpty());

    // One type: the subtype list holds its events' subtypes, and choosing one narrows.
    Zaskrtni(o, {o.ChBoxDialog(), o.ChBoxDialogBezny(), o.ChBoxProhl(), o.ChBoxTisk()});
    QStringList polozky;
    for (int i = 0; i < o.ComboExCode()->count(); ++i)
        polozky << o.ComboExCode()->itemText(i);
    EXPECT_EQ(polozky, (QStringList{"<neurčeno>", "DOTAZ", "OPEN", "PRINT"}));
    // Index 3 is PRINT, because "<neurčeno>" takes index 0 and the subtypes follow it in
    // alphabetical order.
    o.ComboExCode()->setCurrentIndex(3);
    // The changed control is passed along, unlike in the calls made after ticking boxes.
    o.OsetriFiltrUdalosti(o.ComboExCode());
    EXPECT_EQ(Sloupec(o.QueUdalost(), QStringLiteral("EXCODE_OBJES")), QStringList{"PRINT"});
}

TEST_F(FrmHistObjektuTest, ADoubleClickOnATypeLeavesItAlone)
{
    const auto okno = Okno(organizace);
    TFormHistObjektu& o = *okno;
    o.show();
    // The case needs other types ticked at the start, otherwise the checks that they were cleared
    // would prove nothing.
    ASSERT_TRUE(o.ChBoxVyjimka()->isChecked() && o.ChBoxDialog()->isChecked());
    QTest::mouseClick(o.ChBoxHodnota(), Qt::LeftButton);
    // Plain toggling would bring the box back to where it started and leave exceptions and dialogs
    // ticked. The checks below tell that apart from the wanted result, where the second click
    // leaves this type as the only one.
    QTest::mouseClick(o.ChBoxHodnota(), Qt::LeftButton);
    EXPECT_TRUE(o.ChBoxHodnota()->isChecked());
    EXPECT_FALSE(o.ChBoxVyjimka()->isChecked());
    EXPECT_FALSE(o.ChBoxDialog()->isChecked());
    EXPECT_FALSE(o.ChBoxAvizo()->isChecked());
    // Only one type remains, which is what opens the subtype list.
    EXPECT_TRUE(o.ComboExCode()->isEnabled());
}

// A quote typed into the value filters by a text holding it; the dialog's
// button shows by its name.
TEST_F(FrmHistObjektuTest, TheValueOfAnEventAndItsFilter)
{
    Udalost(organizace, "D", "DLG", "DOTAZ", QStringLiteral("6"));
    Udalost(organizace, "D", "DLG", "DOTAZ", QStringLiteral("7"));
    Udalost(organizace, "E", "KSQ", "CHYBA", QStringLiteral("a\"b'c"));
    const auto okno = Okno(organizace);
    TFormHistObjektu& o = *okno;
    Zaskrtni(o, {o.ChBoxDialog(), o.ChBoxDialogBezny()});
    // The first row is the event with the value 6, the code that the dialogs use for Yes; it is
    // shown as [YES].
    o.QueUdalost()->First();
    EXPECT_EQ(o.DBTextHodnota()->text().contains(QStringLiteral("Uživatel stiskl tlačítko [YES]")), true)
        << o.DBTextHodnota()->text().toStdString();
    EXPECT_EQ(o.LbUdtypValue()->text(), QStringLiteral("Dialog"));
    // Clicking the label copies the current row's value into the edit and filters by it, so of the
    // values 6 and 7 only the first remains.
    o.LabelHodnotaClick();
    EXPECT_EQ(o.EditHodnota()->text(), QStringLiteral("6"));
    EXPECT_EQ(o.QueUdalost()->RecordCount(), 1);

    // Only one type is ticked, so the value edit can be written to.
    Zaskrtni(o, {o.ChBoxVyjimka()});
    // The text holds both a double and a single quote, so it would break a filter that put it
    // between either kind without escaping.
    o.EditHodnota()->setText(QStringLiteral("a\"b'c"));
    o.OsetriFiltrUdalosti(o.EditHodnota());
    EXPECT_EQ(Sloupec(o.QueUdalost(), QStringLiteral("VALUE_OBJES")), QStringList{QStringLiteral("a\"b'c")});
}

TEST_F(FrmHistObjektuTest, PresetsNarrowByRoutineAndType)
{
    // Four events, of which each preset below must let through exactly one. Only the first two
    // carry a routine, so presets 1 and 2 are recognised by a single empty string.
    Udalost(organizace, "D", "DLG", "DUCOB", QStringLiteral("1"), QStringLiteral("DUCOB_UPD"));
    Udalost(organizace, "D", "DLG", "DPHOB", QStringLiteral("1"), QStringLiteral("DPHOB_UPD"));
    Udalost(organizace, "D", "VIW", "PRINT");
    Udalost(organizace, "A", "AVS", "INF", uzivatel);
    const struct {
        int typ;
        QStringList rutiny;
        QString podtyp;
    } pripady[] = {{4, {"DUCOB_UPD"}, "DUCOB"}, {5, {"DPHOB_UPD"}, "DPHOB"}, {1, {""}, "<neurčeno>"}, {2, {""}, "<neurčeno>"}};
    for (const auto& p : pripady) {
        const auto okno = Okno(organizace, p.typ);
        EXPECT_EQ(Sloupec(okno->QueUdalost(), QStringLiteral("ROUTINE_OBJES")), p.rutiny) << p.typ;
        // Presets 4 and 5 also choose the subtype in the list, while 1 and 2 leave it at
        // "<neurčeno>".
        EXPECT_EQ(okno->ComboExCode()->currentText(), p.podtyp) << p.typ;
    }
}

// A value change of an organisation may start earlier, never after it was
// edited; one of another object cannot be moved.
TEST_F(FrmHistObjektuTest, TheStartOfAValueChange)
{
    const QString zmena = Udalost(organizace, "V", "VAL", "R");
    // Any product from the demonstration data will do; it stands for an object that is not an
    // organisation.
    const QString produkt = Hodnota("SELECT min(ID_PRODU) FROM TPRODU");
    const QString zmenaProduktu = Udalost(produkt, "V", "VAL", "R");
    {
        const auto okno = Okno(organizace);
        // The event just logged is the newest, so it is reached at the end of the list even if the
        // object has older ones.
        okno->QueUdalost()->Last();
        EXPECT_TRUE(okno->PovolEditDatStart());
        EXPECT_TRUE(okno->ActZmenitDatum()->isEnabled());
    }
    {
        const auto okno = Okno(produkt);
        okno->QueUdalost()->Last();
        EXPECT_FALSE(okno->PovolEditDatStart());
        EXPECT_FALSE(okno->ActEditaceTextu()->isEnabled());
    }
    const QDateTime ted = QDateTime::currentDateTime();
    // Ten days back is earlier than the current start and is accepted.
    ZmenZacatekPlatnosti(Session(), zmena.toLongLong(), ted.addDays(-10));
    // Only the date part is compared, so the time of day does not matter; the server returns a
    // true boolean as "t".
    EXPECT_EQ(Hodnota("SELECT DAT_OBJES::date = current_date - 10 FROM TOBJES WHERE ID_OBJES = $1", {zmena}),
              QStringLiteral("t"));
    // Tomorrow lies after the moment the value was edited, so the move is refused.
    EXPECT_ANY_THROW(ZmenZacatekPlatnosti(Session(), zmena.toLongLong(), ted.addDays(1)));
    // Yesterday would be early enough for an organisation, so the refusal here comes from the
    // object being a product.
    EXPECT_ANY_THROW(ZmenZacatekPlatnosti(Session(), zmenaProduktu.toLongLong(), ted.addDays(-1)));
}

// The value page: every change with its field, narrowed by a field, and
// the new value as the server reads it.
TEST_F(FrmHistObjektuTest, TheValueChanges)
{
    const QString zmena = Udalost(organizace, "V", "VAL", "R");
    // Both rows hang on the same event. One names a real column and has quotes in its value; the
    // other names a field that does not exist, which the page must still list under its raw name.
    Pg(QStringLiteral("INSERT INTO TOBJVL (ID_OBJVL, ID_OBJES_OBJVL, ID_OBJCT_OBJVL, FIELD_OBJVL, NEW_OBJVL) VALUES "
                      "(nextval('seq_id_radek'), %1, %2, 'NAZEV_OBJCT', 'Nový \"název\"'), "
                      "(nextval('seq_id_radek'), %1, %2, 'NEZNAME_POLE_XY', 'syrová')")
           .arg(zmena, organizace));
    const auto okno = Okno(organizace);
    TFormHistObjektu& o = *okno;
    o.DateOdHodn()->SetDate(0);
    o.OsetriFiltrHodnota();
    EXPECT_EQ(Sloupec(o.QueHodnoty(), QStringLiteral("FIELD_NAME_OBJEM")),
              (QStringList{"NAZEV_OBJCT", "NEZNAME_POLE_XY"}));
    QStringList udaje;
    // The list offers an empty entry and then just the fields that have changes, so index 2 chosen
    // below is NEZNAME_POLE_XY.
    for (int i = 0; i < o.KLoCoUdaj(0)->count(); ++i)
        udaje << o.KLoCoUdaj(0)->itemData(i).toString();
    EXPECT_EQ(udaje, (QStringList{"", "NAZEV_OBJCT", "NEZNAME_POLE_XY"}));
    // The entries were read from list 0 but the choice is made in list 1, so both must offer the
    // same fields in the same order.
    o.KLoCoUdaj(1)->setCurrentIndex(2);
    o.OsetriFiltrHodnota();
    EXPECT_EQ(Sloupec(o.QueHodnoty(), QStringLiteral("FIELD_NAME_OBJEM")), QStringList{"NEZNAME_POLE_XY"});
    EXPECT_TRUE(o.BtnFiltrHodnotyClear()->isEnabled());
    // Clearing switches its own button off again, so the button is enabled only while a filter is
    // set.
    o.BtnFiltrHodnotyClearClick();
    EXPECT_FALSE(o.BtnFiltrHodnotyClear()->isEnabled());
    // Sloupec left the cursor at the end; the label translates the value of the current row, here
    // the name with its quotes.
    o.QueHodnoty()->First();
    EXPECT_EQ(o.LbPrekladHodnoty()->text(), QStringLiteral("Nový \"název\""));
    // The event's own values show with it in the detail.
    Zaskrtni(o, {o.ChBoxHodnota(), o.ChBoxBezna()});
    o.QueUdalost()->First();
    // Both values of the single event appear in the detail once that event is the current row.
    EXPECT_EQ(Sloupec(o.QueHodnotyNahled(), QStringLiteral("NEW_VALUE_OBJEM")).size(), 2);
    // For a value change the date is labelled as the start of validity.
    EXPECT_EQ(o.LbUdDatum()->text(), QStringLiteral("Platí od:"));
    // No message may have come up on the way, not even for the unknown field.
    EXPECT_EQ(Zpravy(), QStringList());
}

// Each type's reading of a stored value runs on the server.
TEST_F(FrmHistObjektuTest, TheStoredValuesReadingByTypeRuns)
{
    // Each row gives a type number, the stored text and the text expected from the server; true
    // and false under type 1 become "Ano" and "Ne".
    const struct {
        int typ;
        const char* hodnota;
        const char* text;
    } pripady[] = {{1, "true", "Ano"}, {1, "false", "Ne"}, {3, "12", "12"},
                   {11, "2026-01-02", "2.1.2026"}, {46, "7", "7"}};
    for (const auto& p : pripady) {
        TKWQuery q;
        q.SetConnection(&Session());
        // The statement is built for the type and value, and Open then shows whether the server
        // accepts it. A fresh query is used for each row, so no state carries over.
        q.SetCommandText(SqlPrekladuHodnoty(p.typ, QStringLiteral("POLE"), QString::fromUtf8(p.hodnota)));
        ASSERT_NO_THROW(q.Open()) << p.typ;
        ASSERT_FALSE(q.IsEmpty()) << p.typ;
        // A date shows in the platform's format, a text as it is.
        const TField* f = q.Fields()[0];
        // Only the date goes through DisplayText, which turns 2026-01-02 into 2.1.2026; the other
        // types are compared as plain text.
        EXPECT_EQ(p.typ == 11 ? f->DisplayText() : f->AsString(), QString::fromUtf8(p.text)) << p.typ << ' ' << p.hodnota;
    }
}

// The comment of a viewer opening is the opener's to change.
TEST_F(FrmHistObjektuTest, TheCommentOfAViewerOpening)
{
    const QString otevreni = Udalost(organizace, "D", "VIW", "OPEN");
    const auto okno = Okno(organizace, 3);
    TFormHistObjektu& o = *okno;
    // The row is found by its id and not by position, so other events in the list cannot shift the
    // choice.
    o.QueUdalost()->Locate(QStringLiteral("ID_OBJES"), otevreni.toLongLong(), {});
    // Editing is allowed because the event was logged under the id of the user who is signed in.
    ASSERT_TRUE(o.ActEditaceTextu()->isEnabled());
    o.ActEditaceTextuExecute();
    // Saving becomes available only after editing has begun, and goes off again once the text is
    // stored.
    EXPECT_TRUE(o.ActUlozeniTextu()->isEnabled());
    o.KDBRichEditPoznamka()->setPlainText(QStringLiteral("Kontrola smlouvy"));
    o.ActUlozeniTextuExecute();
    EXPECT_EQ(Hodnota("SELECT MESSAGE_OBJES FROM TOBJES WHERE ID_OBJES = $1", {otevreni}),
              QStringLiteral("Kontrola smlouvy"));
    EXPECT_FALSE(o.ActUlozeniTextu()->isEnabled());
}

// Notices sent through the server come into the tree with their
// responses; an older notice event without its link brings the warning.
TEST_F(FrmHistObjektuTest, TheNoticeTree)
{
    const QString obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA ILIKE 'demoobchodnik'");
    // The addressee and the object are passed as id arguments and not written into the statement.
    const TKSQLArgs args{SQLArgId(QStringLiteral("Komu"), obchodnik), SQLArgId(QStringLiteral("Co"), organizace)};
    const QString avizo = Session().DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str(Create_Avizo(:<Komu, :<Co, NULL, \"INF\", NULL, NULL, NULL, "
                       "\"Prosím o kontrolu\"))"),
        QString(), args);
    // An empty result would mean that no notice was created, and the response below needs its id.
    ASSERT_FALSE(avizo.isEmpty());
    // The response passes the first notice's id as Vazba and goes back to the administrator. That
    // link is what places it under the notice in the tree.
    const QString odezva = Session().DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str(Create_Avizo(:<Komu, :<Co, :<Vazba, \"ODE\", NULL, NULL, NULL, "
                       "\"Zkontrolováno\"))"),
        QString(),
        {SQLArgId(QStringLiteral("Komu"), uzivatel), SQLArgId(QStringLiteral("Co"), organizace),
         SQLArgId(QStringLiteral("Vazba"), avizo)});
    ASSERT_FALSE(odezva.isEmpty());
    {
        const auto okno = Okno(organizace, 2);
        TFormHistObjektu& o = *okno;
        // Preset 2 opens the window straight on the page at index 2.
        EXPECT_EQ(o.KPConHist()->currentIndex(), 2);
        ASSERT_TRUE(o.KDBTrViAvizovani()->Active());
        // The window is never shown, so plain isVisible would be false in any case. isVisibleTo
        // tells whether the label would appear if the window did.
        EXPECT_FALSE(o.StTextWarning()->isVisibleTo(&o));
        // The case has inserted no event itself up to here, so both rows come from the two
        // Create_Avizo calls.
        EXPECT_EQ(Sloupec(o.QueUdalost(), QStringLiteral("SUBSYS_OBJES")), (QStringList{"AVS", "AVR"}));
        o.KDBTrViAvizovani()->SelectNodeById(avizo);
        EXPECT_EQ(o.KRiEdTextOdezvy()->toPlainText(), QStringLiteral("Zkontrolováno"));
        EXPECT_EQ(o.KRiEdTextPrimarni()->toPlainText(), QStringLiteral("Prosím o kontrolu"));
    }
    {
        // The response's record puts the tree on the notice it answers.
        TKAppVazbaAVI zaznam;
        // The record is loaded by the id of the response, not of the notice; the type ODE confirms
        // which of the two it is.
        zaznam.SetIDVazby(odezva);
        ASSERT_EQ(zaznam.TypAviza(), QStringLiteral("ODE"));
        TKDatObjekt objekt;
        ASSERT_TRUE(objekt.Stabilizuj(organizace));
        TFormHistObjektu o;
        o.SetTyp(2);
        // The record has to be set before NastavObjekt, because binding builds the tree and picks
        // the node. Okno() leaves no place for that step, so the window is prepared by hand.
        o.SetAvizo(&zaznam);
        o.NastavObjekt(&objekt);
        ASSERT_TRUE(o.KDBTrViAvizovani()->Selected());
        // The selected node carries the id of the first notice, although the window was given the
        // response.
        EXPECT_EQ(static_cast<TKTreeNode*>(o.KDBTrViAvizovani()->Selected())->IdObjektu(), avizo);
        EXPECT_EQ(o.KRiEdTextOdezvy()->toPlainText(), QStringLiteral("Zkontrolováno"));
    }
    // This event is written straight into the table without a notice behind it, so the tree cannot
    // show it and the warning must appear.
    Udalost(organizace, "A", "AVS", "INF", obchodnik);
    const auto okno = Okno(organizace, 2);
    EXPECT_TRUE(okno->StTextWarning()->isVisibleTo(okno.get()));
}

// The window through the viewers' registration, as the shell calls it.
TEST_F(FrmHistObjektuTest, TheShellOpensItThroughTheRegistry)
{
    // The registry holds a callable, and an entry that was not filled in stops the case here
    // instead of failing in the call below.
    ASSERT_TRUE(TRegistryShellu::Current().ZobrazHistoriiObjektu);
    QString titulek;
    // The texts are taken while the window is on show, because it belongs to the called function
    // and cannot be reached afterwards.
    runner->OnZobrazeno = [&](QDialog& okno) {
        titulek = okno.windowTitle() + u'|' + static_cast<TFormHistObjektu&>(okno).LbNadpis()->text();
    };
    // The answer is queued before the call, which otherwise would have nothing to end the modal
    // window.
    runner->Odpovez(mrCancel);
    TRegistryShellu::Current().ZobrazHistoriiObjektu(organizace, nullptr, 0);
    // With the title and heading joined by a bar, this start means that the title is exactly
    // "Historie objektu"; the end of the string then checks the name in the heading.
    EXPECT_TRUE(titulek.startsWith(QStringLiteral("Historie objektu|"))) << titulek.toStdString();
    EXPECT_TRUE(titulek.endsWith(QStringLiteral("Historie s.r.o."))) << titulek.toStdString();
}

// The viewer's print menu shows the history of the object's prints.
TEST_F(FrmHistObjektuTest, TheViewersPrintHistory)
{
    // One print and one exception are logged, so the result shows that the menu opens the history
    // with prints alone.
    Udalost(organizace, "D", "VIW", "PRINT", QString(), QStringLiteral("PROEX-1"));
    Udalost(organizace, "E", "KSQ", "CHYBA");
    GlobAkce().OtevriProhlizecId(organizace, nullptr, false);
    TFmView* prohlizec = Prohlizec(organizace);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    // The menu item is found by its object name, so renaming it in the viewer breaks this lookup.
    auto* polozka = prohlizec->findChild<QAction*>(QStringLiteral("ItMnTiskHistorie"));
    ASSERT_TRUE(polozka);
    QStringList podtypy;
    runner->OnZobrazeno = [&](QDialog& okno) {
        podtypy = Sloupec(static_cast<TFormHistObjektu&>(okno).QueUdalost(), QStringLiteral("EXCODE_OBJES"));
    };
    runner->Odpovez(mrCancel);
    // Triggering the item runs the modal history window to its end, so podtypy is already filled
    // when the next line compares it.
    polozka->trigger();
    EXPECT_EQ(podtypy, QStringList{"PRINT"});
    prohlizec->close();
}

} // namespace
