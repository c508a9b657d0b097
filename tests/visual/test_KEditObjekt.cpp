// The object pickers typed with keys on the demonstration branch: the
// incremental search by name (no query below three characters,
// completion, the cycle through the matches, none above twenty), every
// way of leaving the edit, the data-aware write-back and auto-fill, and
// the number edits (class check, a number of several objects, an unknown
// id). The search window is a test one that answers as scripted.
#include "visual/controls/KEditCisObj.h"
#include "visual/controls/KEditObjekt.h"

#include "common/RecordingViewerWindow.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/datasets/KHledaniObjektu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/forms/TKForm.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/forms/TKOnNewRecQueTridaAction.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/OknoEditu.h"

#include <QLabel>
#include <QTest>

namespace {

// Drives the object edits with real key presses against rows inserted into the demonstration
// branch and compares the resulting ids with those the database holds. A test types, then calls
// Opust, which moves the focus away and so makes the edit settle on an object or open the scripted
// search window. That window takes its object from Volba and its closing from an answer queued in
// the runner, so both have to be set before the edit is left. The derived fixtures reuse this
// setup and add a data-aware edit or a number edit.
constexpr qint64 PrvniId = 9'100'000'000;

// Organisations of the tests: three that begin with "Qxa", one named
// exactly "Qxm" beside 25 more that begin with it, and two that share
// the number "QX-DVA".
struct TOrganizace {
    const char* Nazev;
    const char* Cislo;
};
const TOrganizace Organizace[] = {
    {"Qxa Alfa", "QX-1"}, {"Qxa Beta", "QX-2"}, {"Qxa Gama", "QX-3"}, {"Qxm", "QX-M"},
    {"Qxd První", "QX-DVA"}, {"Qxd Druhá", "QX-DVA"},
};

// The search window of the tests: notes each request and chooses the
// object of Volba (nothing when empty).
struct TTestVyhledavac {
    // An id as text. It stays in force for later windows until a test changes it; the tests pair a
    // filled value with mrOk and an empty one with mrCancel.
    QString Volba;
    QStringList Tridy;
    QStringList Slova;

    // The creating function keeps a pointer to this object, so the object must outlive the use of
    // the returned class. The first function accepts any request.
    TKTridaVyhledavace Trida()
    {
        return {QStringLiteral("TEST"), [](const TKZadostOVyhledavac&) { return true; },
                [this](QWidget* owner, TKZadostOVyhledavac& z) {
                    // Both lists grow by one entry per window, so their sizes also tell how many
                    // windows were opened.
                    Tridy << z.DejKodTridy();
                    Slova << z.DejSlova();
                    if (!Volba.isEmpty()) {
                        TKDatObjekt vybrany;
                        // The choice is entered into the request before the form exists, so the
                        // form needs no clicking, just its closing answer.
                        vybrany.Stabilizuj(Volba, QString(), true);
                        z.PridejNalezeny(vybrany);
                        z.SetVysledek(1);
                    }
                    return new TKFormBaseSearch(owner, &z);
                }};
    }
};

class KEditObjektTest : public DemoVisualTest {
protected:
    // GoogleTest runs this once per fixture class, before any fixture object exists, hence static;
    // the derived fixtures inherit it and run it for their own suites.
    static void SetUpTestSuite()
    {
        DemoVisualTest::SetUpTestSuite();
        // The rows belong to the same user that SetUp logs in.
        const QString vlastnik = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
        qint64 id = PrvniId;
        auto vloz = [&](const QString& nazev, const QString& cislo) {
            // Counting up before the insert makes 9100000001 the first id used.
            ++id;
            // One organisation is three rows with the same id. The id fills all the %1 places
            // first, then the call with three arguments fills %2 to %4 in one pass, so a percent
            // sign in a name would not be taken for a place.
            Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNUSR_OBJCT) "
                              "VALUES (%1, 'OBSUOR', '%2', '%3', %4);"
                              "INSERT INTO TSUBJC (ID_SUBJC) VALUES (%1); INSERT INTO TORGAN (ID_ORGAN) VALUES (%1);")
                   .arg(id)
                   .arg(nazev, cislo, vlastnik));
        };
        for (const TOrganizace& o : Organizace)
            vloz(QString::fromUtf8(o.Nazev), QString::fromUtf8(o.Cislo));
        // The names are padded to two digits, "Qxm Beton 01" to "Qxm Beton 25", so that "Qxm Beton
        // 0" matches exactly nine of them. The numbers are not padded: QX-B1 to QX-B25.
        for (int i = 1; i <= 25; ++i)
            vloz(QStringLiteral("Qxm Beton %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("QX-B%1").arg(i));
    }

    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        RegistrujVyhledavac(vyhledavac.Trida(), true);
        // The user's message boxes are noted and confirmed.
        runner->OnZobrazeno = [this](QDialog& dialog) {
            // Other dialogs, the search window among them, are not answered here; they depend on
            // the answer a test has queued.
            if (auto* box = qobject_cast<TKMessageForm*>(&dialog)) {
                texty << box->Text();
                runner->Odpovez(mrOk);
            }
        };
        edit = plocha.Pridej<TKEditObjekt>();
        edit->SetKodTridy(QStringLiteral("OBSUOR"));
        jiny = plocha.Pridej<TKEdit>();
        plocha.Ukaz();
    }

    // The id is looked up by class and name, so the tests do not depend on the order in which the
    // rows were inserted.
    static QString Id(const char* nazev) { return IdObjektu(QStringLiteral("OBSUOR"), QString::fromUtf8(nazev)); }

    // Counts the searches and every other statement of the session.
    void Sleduj()
    {
        // This hooks the list of the plain edit alone; a test of another edit has to set
        // BeforeOpen on that edit's own list. Calling it after SetUp keeps the statements of the
        // login out of the counts.
        edit->Seznam().BeforeOpen = [this](TDataSet*) { ++hledani; };
        Session()->OnTraceSQL = [this](const QString&) { ++prikazy; };
    }

    // Leaves the edit; a search window shown meanwhile took the activation,
    // which goes back to the window of the edits.
    void Opust()
    {
        // The first round of events lets whatever the leaving set off run before the activation is
        // given back. The second delivers the activation, on which the later checks of hasFocus
        // depend.
        TOknoEditu::Fokus(jiny);
        QApplication::processEvents();
        QApplication::setActiveWindow(&plocha.Okno);
        QApplication::processEvents();
    }

    // What the user was told in plain messages and warnings (the user's
    // own boxes are in texty).
    QStringList Zpravy() const
    {
        QStringList vse;
        for (const TUserRequest& r : interaction->Requests())
            vse << r.Text;
        return vse;
    }
    // An empty list gives an empty string, so a missing message shows as a failed comparison and
    // not as a crash in last().
    QString Posledni(const QStringList& seznam) const { return seznam.isEmpty() ? QString() : seznam.last(); }

    TOknoEditu plocha;
    TTestVyhledavac vyhledavac;
    TKEditObjekt* edit = nullptr;
    TKEdit* jiny = nullptr;
    int hledani = 0;
    int prikazy = 0;
    QStringList texty;
};

TEST_F(KEditObjektTest, SearchesFromTheThirdCharacterAndCompletesInPlace)
{
    Sleduj();
    TOknoEditu::Fokus(edit);
    QTest::keyClicks(edit, QStringLiteral("Qx"));
    EXPECT_EQ(hledani, 0);
    EXPECT_EQ(prikazy, 0);
    QTest::keyClick(edit, Qt::Key_A);
    // The third character starts the search: "Qx" gave none, "Qxa" gives the first.
    EXPECT_EQ(hledani, 1);
    EXPECT_EQ(prikazy, 0) << "one query and nothing else";
    EXPECT_EQ(edit->NalezeneNazvy(),
              (QStringList{QStringLiteral("Qxa Alfa"), QStringLiteral("Qxa Beta"), QStringLiteral("Qxa Gama")}));
    EXPECT_EQ(edit->text(), QStringLiteral("Qxa Alfa"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral(" Alfa"));
    // The completed part is selected with the cursor at its start, right behind the three typed
    // characters, so the next key replaces the completion and continues the user's own text.
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(edit->IdObjektu(), Id("Qxa Alfa"));
    EXPECT_EQ(edit->toolTip(), QStringLiteral("QX-1"));
    // Here the id is already known while the object itself is not loaded; JeUrcen tells the
    // second, not the first.
    EXPECT_FALSE(edit->JeUrcen()) << "the match is loaded on leaving";

    // Typing over the selection searches again with the longer text.
    QTest::keyClicks(edit, QStringLiteral(" B"));
    // Two keys mean two more searches, 1 + 2 = 3. The space replaces " Alfa" and gives "Qxa ",
    // which still fits all three names; the B then leaves just "Qxa Beta".
    EXPECT_EQ(hledani, 3);
    EXPECT_EQ(edit->text(), QStringLiteral("Qxa Beta"));
    EXPECT_EQ(edit->IdObjektu(), Id("Qxa Beta"));
    Opust();
    EXPECT_TRUE(edit->JeUrcen());
    EXPECT_EQ(edit->Objekt().Nazev(), QStringLiteral("Qxa Beta"));
    EXPECT_TRUE(vyhledavac.Tridy.isEmpty());
}

TEST_F(KEditObjektTest, UpAndDownCycleThroughTheMatchesRoundBothEnds)
{
    TOknoEditu::Fokus(edit);
    QTest::keyClicks(edit, QStringLiteral("Qxa"));
    // The steps start from "Qxa Alfa", the first match, which the typing has already completed.
    // The third Down passes the last match and returns to the first; the first and the last Up go
    // from the first match to the last.
    const struct {
        Qt::Key Klavesa;
        const char* Nazev;
    } kroky[] = {{Qt::Key_Down, "Qxa Beta"}, {Qt::Key_Down, "Qxa Gama"}, {Qt::Key_Down, "Qxa Alfa"},
                 {Qt::Key_Up, "Qxa Gama"},   {Qt::Key_Up, "Qxa Beta"},   {Qt::Key_Up, "Qxa Alfa"},
                 {Qt::Key_Up, "Qxa Gama"}};
    for (const auto& k : kroky) {
        QTest::keyClick(edit, k.Klavesa);
        EXPECT_EQ(edit->text(), QString::fromUtf8(k.Nazev));
        // The id moves together with the text, so leaving after any step takes the match shown.
        EXPECT_EQ(edit->IdObjektu(), Id(k.Nazev));
    }
    Opust();
    EXPECT_EQ(edit->Objekt().GetIdObjektu(), Id("Qxa Gama"));
}

TEST_F(KEditObjektTest, MoreThanTwentyMatchesCompleteNothingAndTheExactNameResolves)
{
    Sleduj();
    TOknoEditu::Fokus(edit);
    QTest::keyClicks(edit, QStringLiteral("Qxm"));
    EXPECT_EQ(hledani, 1);
    // "Qxm" fits 26 names, itself and the 25 numbered ones. The query runs, but its result is not
    // offered and the typed text stays uncompleted.
    EXPECT_TRUE(edit->NalezeneNazvy().isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("Qxm"));
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("Qxm")) << "nothing to cycle through";
    Opust();
    EXPECT_TRUE(vyhledavac.Tridy.isEmpty()) << "the exact name needs no search window";
    // Leaving compares the whole name, so the 25 longer names do not make "Qxm" ambiguous.
    EXPECT_EQ(edit->IdObjektu(), Id("Qxm"));
    // Deleting and typing again: the plain edit searches only beyond the longest text.
    TOknoEditu::Fokus(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Qxm Beton 0"));
    // The longer text fits 01 to 09, which is within the limit of twenty, so the matches are
    // offered again.
    EXPECT_EQ(edit->NalezeneNazvy().size(), 9);
}

TEST_F(KEditObjektTest, EveryWayOfLeaving)
{
    // A text that names nothing: the search window with the typed words.
    vyhledavac.Volba = Id("Qxa Beta");
    runner->Odpovez(mrOk);
    TOknoEditu::Fokus(edit);
    QTest::keyClicks(edit, QStringLiteral("Zzz nikdo"));
    Opust();
    ASSERT_EQ(vyhledavac.Tridy, QStringList{QStringLiteral("OBSUOR")});
    EXPECT_EQ(vyhledavac.Slova, QStringList{QStringLiteral("Zzz nikdo")});
    EXPECT_EQ(edit->text(), QStringLiteral("Qxa Beta"));
    EXPECT_EQ(edit->IdObjektu(), Id("Qxa Beta"));
    EXPECT_TRUE(jiny->hasFocus());

    // Cancelled: the focus stays.
    vyhledavac.Volba.clear();
    runner->Odpovez(mrCancel);
    TOknoEditu::Fokus(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Zzz nikdo"));
    Opust();
    // Cancelling brings the focus back although Opust had moved it to the other edit, so the user
    // cannot leave an unresolved text behind.
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(edit->JeUrcen());

    // Emptied: no object, no search window.
    edit->clear();
    Opust();
    EXPECT_TRUE(jiny->hasFocus());
    EXPECT_TRUE(edit->IdObjektu().isEmpty());
    // For an edit that is not mandatory, no object is a settled state, so JeUrcen is true with an
    // empty id.
    EXPECT_TRUE(edit->JeUrcen());
    // Still the two windows of the earlier steps; emptying the edit added none.
    EXPECT_EQ(vyhledavac.Tridy.size(), 2);

    // Emptied but mandatory: the search window.
    edit->SetPovinny(true);
    vyhledavac.Volba = Id("Qxa Alfa");
    runner->Odpovez(mrOk);
    TOknoEditu::Fokus(edit);
    // The edit is already empty and settled. Typing a letter and deleting it leaves it empty
    // again, but now after a change made by keys.
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    Opust();
    EXPECT_EQ(vyhledavac.Tridy.size(), 3);
    EXPECT_EQ(edit->IdObjektu(), Id("Qxa Alfa"));
    // Three answers were queued and three windows opened; one left over would mean that an
    // expected window did not appear.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(KEditObjektTest, ASpaceNamesTheAnonymousOrganisation)
{
    const auto* glob = dynamic_cast<const TKGlobInfo*>(Session()->GlobInfo());
    // The lines below dereference the pointer, so a failed cast has to end the test here.
    ASSERT_NE(glob, nullptr);
    ASSERT_FALSE(glob->IdNoNameOrgan.isEmpty());
    TOknoEditu::Fokus(edit);
    QTest::keyClick(edit, Qt::Key_Space);
    // The name replaces the space at the key press itself, before the edit is left.
    EXPECT_EQ(edit->text(), Session()->DejNazevObjektu(glob->IdNoNameOrgan));
    Opust();
    EXPECT_EQ(edit->IdObjektu(), glob->IdNoNameOrgan);

    // Another class keeps the space.
    edit->SetKodTridy(QStringLiteral("OBPR"));
    // The organisation's name is cleared first, so that the space is the whole text.
    edit->SetIdObjektu(QString());
    TOknoEditu::Fokus(edit);
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_EQ(edit->text(), QStringLiteral(" "));
}

TEST_F(KEditObjektTest, IdSetterViewerAndButton)
{
    edit->SetIdObjektu(Id("Qxa Gama"));
    EXPECT_EQ(edit->text(), QStringLiteral("Qxa Gama"));
    EXPECT_TRUE(edit->JeUrcen());
    TOknoEditu::Fokus(edit);
    QTest::keyClick(edit, Qt::Key_W, Qt::ControlModifier);
    // The viewer gets the id of a settled object. The double click below goes the same way and
    // makes the second call.
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ProhlObjct ") + Id("Qxa Gama")});
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(okno->Volani().size(), 2);

    // The button of a determined object chooses another.
    vyhledavac.Volba = Id("Qxa Alfa");
    runner->Odpovez(mrOk);
    int zmeny = 0;
    edit->OnUserChange = [&](QWidget*) { ++zmeny; };
    edit->DoClickButton();
    EXPECT_EQ(edit->text(), QStringLiteral("Qxa Alfa"));
    // A choice made through the button counts as one change by the user.
    EXPECT_EQ(zmeny, 1);

    // Typing makes the object open again: "Qxa" is completed to a match that is not loaded yet.
    // The viewer is therefore refused with a message, and its calls stay at two.
    QTest::keyClicks(edit, QStringLiteral("Qxa"));
    QTest::keyClick(edit, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(Posledni(texty).startsWith(QStringLiteral("Nelze otevřít prohlížeč. Objekt není jednoznačně určen.")))
        << Posledni(texty).toStdString();
    EXPECT_EQ(okno->Volani().size(), 2);

    // The id "0" stands for no object and clears the edit, like an empty one.
    edit->SetIdObjektu(QStringLiteral("0"));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(edit->IdObjektu().isEmpty());
    // This id lies above those inserted here, which end at 9100000031 (6 + 25 rows). The edit is
    // cleared as for "0", but the user is told.
    edit->SetIdObjektu(QStringLiteral("9199999999"));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(Posledni(Zpravy()), QStringLiteral("Objekt Id:9199999999 neexistuje"));
}

class KDBEditObjektTest : public KEditObjektTest {
protected:
    // The base setup comes first: it logs in and shows the window to which the bound edit is then
    // added. The record starts with "Qxa Alfa", the value that Cancel later brings back.
    void SetUp() override
    {
        KEditObjektTest::SetUp();
        data.AddFieldDef(QStringLiteral("ID_ORGAN"), TFieldType::ftString, 20);
        data.Open();
        data.AppendRecord({Id("Qxa Alfa")});
        data.First();
        zdroj.SetDataSet(&data);
        db = plocha.Pridej<TKDBEditObjekt>();
        db->SetKodTridy(QStringLiteral("OBSUOR"));
        db->SetDataSource(&zdroj);
        db->SetDataField(QStringLiteral("ID_ORGAN"));
    }

    TMemDataSet data;
    TDataSource zdroj;
    TKDBEditObjekt* db = nullptr;
};

TEST_F(KDBEditObjektTest, WritesTheChosenIdIntoTheField)
{
    EXPECT_EQ(db->text(), QStringLiteral("Qxa Alfa"));
    // The counter is attached to the bound edit's own list, since Sleduj watches the plain edit.
    db->Seznam().BeforeOpen = [this](TDataSet*) { ++hledani; };
    TOknoEditu::Fokus(db);
    QTest::keyClicks(db, QStringLiteral("Qxa"));
    EXPECT_EQ(hledani, 0) << "no search while the dataset browses";
    QTest::mouseDClick(db, Qt::LeftButton);
    // While the dataset browses, a double click opens the viewer for the field's object; once the
    // record is being edited, the same click does nothing.
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ProhlObjct ") + Id("Qxa Alfa")});

    data.Edit();
    int zmeny = 0;
    db->OnUserChange = [&](QWidget*) { ++zmeny; };
    TOknoEditu::Fokus(db);
    db->selectAll();
    QTest::keyClicks(db, QStringLiteral("Qxa G"));
    EXPECT_EQ(db->text(), QStringLiteral("Qxa Gama"));
    QTest::mouseDClick(db, Qt::LeftButton);
    EXPECT_EQ(okno->Volani().size(), 1) << "no viewer while the record is edited";
    Opust();
    // The completed match reaches the field on leaving, and OnUserChange is raised once for the
    // whole entry, not once per key.
    EXPECT_EQ(data.FieldByName(QStringLiteral("ID_ORGAN"))->AsString(), Id("Qxa Gama"));
    EXPECT_EQ(zmeny, 1);

    // The setter writes into the field at once, without waiting for the edit to be left; the
    // record is still in the edit state here.
    db->SetIdObjektu(Id("Qxa Beta"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("ID_ORGAN"))->AsString(), Id("Qxa Beta"));
    data.Cancel();
    // Cancel puts the record's old value back and the edit follows the field, not its own last id.
    EXPECT_EQ(db->text(), QStringLiteral("Qxa Alfa"));
}

TEST_F(KDBEditObjektTest, ANewRecordTakesTheOpenObject)
{
    test::TRecordingViewerWindow hlavni;
    // The test's own main window stands in for the usual one. It is a local object, so the usual
    // one is put back at the end, before this one is destroyed.
    context.Context().SetMainWindow(&hlavni);
    hlavni.Otevreny = Id("Qxa Beta");
    // The new-record action goes to the controls of the active form.
    TKForm forma(nullptr);
    // The form is the parent and deletes the edit.
    auto* vlastni = new TKDBEditObjekt(&forma);
    vlastni->SetKodTridy(QStringLiteral("OBSUOR"));
    vlastni->SetDataSource(&zdroj);
    vlastni->SetDataField(QStringLiteral("ID_ORGAN"));
    forma.show();
    QApplication::setActiveWindow(&forma);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    TField* pole = data.FieldByName(QStringLiteral("ID_ORGAN"));

    vlastni->SetAutoInit(true);
    data.Append();
    OznamNovyZaznam(&data);
    // The new record's field was empty, so it takes the id the main window reports as open, and
    // the edit shows its name.
    EXPECT_EQ(pole->AsString(), Id("Qxa Beta"));
    EXPECT_EQ(vlastni->text(), QStringLiteral("Qxa Beta"));
    data.Cancel();

    // A value of its own stays; so does an edit without AutoInit.
    data.Append();
    // The field is filled before the new record is announced, which is what keeps the automatic
    // value out.
    pole->SetAsString(Id("Qxa Gama"));
    OznamNovyZaznam(&data);
    EXPECT_EQ(pole->AsString(), Id("Qxa Gama"));
    data.Cancel();
    vlastni->SetAutoInit(false);
    data.Append();
    OznamNovyZaznam(&data);
    EXPECT_TRUE(pole->AsString().isEmpty());
    data.Cancel();
    // One request for three new records: the main window is not even asked when the field has a
    // value or when AutoInit is off.
    EXPECT_EQ(hlavni.Volani(), QStringList{QStringLiteral("AutoInitObj OBSUOR")});
    context.Context().SetMainWindow(okno);
}

class KEditCisObjTest : public KEditObjektTest {
protected:
    void SetUp() override
    {
        KEditObjektTest::SetUp();
        cislo = plocha.Pridej<TKEditCisObj>();
        cislo->Loaded();
        // Each change adds its id, so the list shows both the number of changes and their values;
        // an emptied edit adds an empty string.
        cislo->OnIdObjChanged = [this](QWidget*, const QString& id) { zmeny << id; };
    }

    // Replaces the text by keys and leaves. An empty argument types nothing, so the old text stays
    // and the edit is just entered and left.
    void Napis(const QString& text)
    {
        TOknoEditu::Fokus(cislo);
        cislo->selectAll();
        QTest::keyClicks(cislo, text);
        Opust();
    }

    TKEditCisObj* cislo = nullptr;
    QStringList zmeny;
};

TEST_F(KEditCisObjTest, NumberClassAndChoice)
{
    // The class is given in lower case and is shorter than that of the objects, OBSUOR, yet they
    // are accepted under it.
    cislo->SetKodTridy(QStringLiteral("obsu"));
    Napis(QStringLiteral("qx-2"));
    EXPECT_EQ(cislo->text(), QStringLiteral("QX-2")) << "typed in upper case";
    EXPECT_EQ(cislo->IdObjektu(), Id("Qxa Beta"));
    EXPECT_EQ(cislo->NazevObjektu(), QStringLiteral("Qxa Beta"));
    EXPECT_EQ(cislo->toolTip(), QStringLiteral("Id:") + Id("Qxa Beta") + QStringLiteral("\rNázev:Qxa Beta"));
    // The id is reported as a change once, although the text was typed in four keys.
    EXPECT_EQ(zmeny, QStringList{Id("Qxa Beta")});
    EXPECT_TRUE(vyhledavac.Tridy.isEmpty());

    // Two objects share the number: the user chooses, nothing is taken silently.
    ASSERT_EQ(NajdiObjektyPodle(QStringLiteral("CISLO_OBJCT"), QStringLiteral("QX-DVA")).size(), 2U);
    vyhledavac.Volba = Id("Qxd Druhá");
    runner->Odpovez(mrOk);
    Napis(QStringLiteral("QX-DVA"));
    ASSERT_EQ(vyhledavac.Slova, QStringList{QStringLiteral("QX-DVA")});
    EXPECT_EQ(cislo->IdObjektu(), Id("Qxd Druhá"));

    // The wrong class: the warning, then the search window.
    cislo->SetKodTridy(QStringLiteral("OBDO"));
    vyhledavac.Volba.clear();
    runner->Odpovez(mrCancel);
    Napis(QStringLiteral("QX-3"));
    EXPECT_EQ(Posledni(Zpravy()), QStringLiteral("Číslo sice existuje, ale u nesprávného druhu (OBSUOR)"));
    EXPECT_EQ(vyhledavac.Tridy.last(), QStringLiteral("OBDO"));
    EXPECT_EQ(cislo->IdObjektu(), Id("Qxd Druhá"));
    EXPECT_EQ(cislo->toolTip(), QStringLiteral("???"));

    // An unknown number: only the search window.
    const int zpravy = int(interaction->Requests().size());
    runner->Odpovez(mrCancel);
    Napis(QStringLiteral("QX-NIC"));
    // One window each for the shared number, the wrong class and the unknown number.
    EXPECT_EQ(vyhledavac.Tridy.size(), 3);
    EXPECT_EQ(int(interaction->Requests().size()), zpravy);

    // Emptied: the id goes, the change is told once.
    zmeny.clear();
    Napis(QString());
    TOknoEditu::Fokus(cislo);
    cislo->clear();
    Opust();
    EXPECT_TRUE(cislo->IdObjektu().isEmpty());
    EXPECT_EQ(zmeny, QStringList{QString()});
    EXPECT_EQ(cislo->toolTip(), QStringLiteral("Objekt neurčen"));
}

TEST_F(KEditCisObjTest, AVariableSymbolNamesItsDocument)
{
    // Picks a symbol of digits that is no object's number and belongs to exactly one document.
    // Otherwise the text could be found as a number, or the document would not be unique. The
    // smallest one is taken, so the same data gives the same symbol.
    const QString symbol = Hodnota("SELECT min(VARS_PARDO) FROM TPARDO p WHERE VARS_PARDO ~ '^[0-9]+$' AND NOT EXISTS "
                                   "(SELECT 1 FROM TOBJCT WHERE CISLO_OBJCT = p.VARS_PARDO) AND (SELECT count(*) FROM "
                                   "TPARDO q WHERE q.VARS_PARDO = p.VARS_PARDO) = 1");
    // With no fitting document min() returns null, and the rest would test nothing.
    ASSERT_FALSE(symbol.isEmpty());
    const QString doklad = Hodnota("SELECT ID_PARDO FROM TPARDO WHERE VARS_PARDO = $1", {symbol});
    cislo->SetKodTridy(QStringLiteral("OBDO"));
    Napis(symbol);
    EXPECT_EQ(cislo->IdObjektu(), doklad);
    // The typed symbol is replaced by the document's own number.
    EXPECT_EQ(cislo->text(), Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {doklad.toLongLong()}));
    EXPECT_TRUE(vyhledavac.Tridy.isEmpty());
}

TEST_F(KEditCisObjTest, UnknownIdAndViewer)
{
    cislo->SetIdObjektu(Id("Qxa Alfa"));
    EXPECT_EQ(cislo->text(), QStringLiteral("QX-1"));
    TOknoEditu::Fokus(cislo);
    QTest::keyClick(cislo, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ProhlObjct ") + Id("Qxa Alfa")});

    // The first id is well formed but absent, the second is not a number at all. Both clear the
    // edit and give the same message.
    for (const char* id : {"9199999999", "12x"}) {
        cislo->SetIdObjektu(QString::fromLatin1(id));
        EXPECT_TRUE(cislo->text().isEmpty());
        EXPECT_TRUE(cislo->IdObjektu().isEmpty());
        EXPECT_EQ(Posledni(Zpravy()),
                  QStringLiteral("Objekt Id:%1 neexistuje (TKEditCisObj.SetIdObjektu)").arg(QString::fromLatin1(id)));
    }
    QTest::mouseDClick(cislo, Qt::LeftButton);
    // The one call comes from Ctrl+W above; with no object the double click opens nothing.
    EXPECT_EQ(okno->Volani().size(), 1);
}

TEST_F(KEditCisObjTest, DataAwareNumberEditsWriteTheIdAndTheViewerEditChoosesItsColumn)
{
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("ID_ORGAN"), TFieldType::ftString, 20);
    data.AddFieldDef(QStringLiteral("CISLO_OBJCT"), TFieldType::ftString, 40);
    data.AddFieldDef(QStringLiteral("CIS_RADA_OBJCT"), TFieldType::ftString, 20);
    data.Open();
    // The id and the number are empty and just the series is filled, so the text "FV" below can
    // come from no other column.
    data.AppendRecord({QString(), QString(), QStringLiteral("FV")});
    data.First();
    TDataSource zdroj;
    zdroj.SetDataSet(&data);
    auto* db = plocha.Pridej<TKDBEditCisObj>();
    db->SetDataSource(&zdroj);
    db->SetDataField(QStringLiteral("ID_ORGAN"));
    db->SetKodTridy(QStringLiteral("OBSUOR"));
    data.Edit();
    // The button follows the state of the dataset: shown while the record is edited, hidden again
    // after Post.
    EXPECT_TRUE(db->ButtonVisible());
    TOknoEditu::Fokus(db);
    QTest::keyClicks(db, QStringLiteral("QX-M"));
    Opust();
    EXPECT_EQ(data.FieldByName(QStringLiteral("ID_ORGAN"))->AsString(), Id("Qxm"));
    data.Post();
    EXPECT_FALSE(db->ButtonVisible());

    // Not a class query: the number series, and no generation.
    auto* novy = plocha.Pridej<TKDBEditCisObjNew>();
    QLabel popisek;
    novy->SetLabelCislo(&popisek);
    novy->SetDataSource(&zdroj);
    novy->Loaded();
    data.Edit();
    // No field name was given here; the edit picked the column itself from the kind of its data
    // source and set the label to match.
    EXPECT_EQ(novy->DataField(), QStringLiteral("CIS_RADA_OBJCT"));
    EXPECT_EQ(popisek.text(), QStringLiteral("Čísel.řada"));
    EXPECT_EQ(novy->text(), QStringLiteral("FV"));
    EXPECT_FALSE(novy->isReadOnly());
    TOknoEditu::Fokus(novy);
    // This key combination asks for a new number. With a plain dataset behind the edit, the
    // request ends in a message.
    QTest::keyClick(novy, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Posledni(texty).startsWith(QStringLiteral("Datový zdroj neni TKWQueryTrida - nelze generovat.")));
    data.Cancel();
}

} // namespace
