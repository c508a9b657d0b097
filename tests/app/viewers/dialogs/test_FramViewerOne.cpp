// The one-object frame over the demonstration branch: the kept id while
// inactive, the save, the unsaved-change question, the notice of an
// object created on a message and the drag of the object.
#include "app/viewers/dialogs/FramViewerOne.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/trees/TKDragObject.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Checks the embedded one-object frame in its inactive, browsing, editing and inserting states,
// and the helper that decides when a mouse drag begins. The fixture signs in, creates an object,
// gives its id to the frame and activates it, so each frame case begins with an open query. Cases
// then drive the frame directly and compare its dataset state with the fixture's recorded
// questions and with rows read back from the server. The drag-start case needs neither frame nor
// session and feeds the helper mouse events it builds itself.
class FramViewerOneTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        id = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Rámová firma"));
        ram = std::make_unique<TFrameViewerOne>();
        // The id goes in while the frame is still inactive; Aktivuj then opens the query on it.
        ram->SetIdObjektu(id);
        ram->Aktivuj(QStringLiteral("OBSUOR"), nullptr);
        // A fatal failure here keeps the test body from running on a closed query, while TearDown
        // still runs.
        ASSERT_TRUE(ram->QueObjekt()->Active());
    }
    void TearDown() override
    {
        // The frame is destroyed first, while what the base fixture set up still exists.
        ram.reset();
        ProhlizeceTest::TearDown();
    }
    QString id;
    std::unique_ptr<TFrameViewerOne> ram;
};

TEST_F(FramViewerOneTest, AnInactiveFrameKeepsItsObjectForTheNextActivation)
{
    EXPECT_EQ(ram->NazevObjektu(), QStringLiteral("Rámová firma"));
    ram->Deaktivuj();
    EXPECT_FALSE(ram->QueObjekt()->Active());
    EXPECT_EQ(ram->IdObjektu(), id);
    // This IdObjektu is the fixture's lookup by class and name, not the frame's getter of the same
    // name.
    const QString jiny = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."));
    ram->SetIdObjektu(jiny);
    EXPECT_EQ(ram->IdObjektu(), jiny);
    ram->Aktivuj(QStringLiteral("OBSUOR"), nullptr);
    EXPECT_EQ(ram->NazevObjektu(), QStringLiteral("Pekárna U Splavu s.r.o."));
}

TEST_F(FramViewerOneTest, SavingPostsOnlyAnEdit)
{
    // With nothing being edited, Uloz still reports success and leaves the dataset browsing, so a
    // caller may call it without checking the state.
    EXPECT_TRUE(ram->Uloz());
    EXPECT_EQ(ram->QueObjekt()->State(), TDataSetState::dsBrowse);
    ram->KActQueEdit()->trigger();
    ASSERT_EQ(ram->QueObjekt()->State(), TDataSetState::dsEdit) << Zpravy().join(u'\n').toStdString();
    ram->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Uložená firma"));
    EXPECT_TRUE(ram->Uloz());
    EXPECT_TRUE(Zpravy().isEmpty());
    // The name is read from the table, not the dataset, so an edit that stayed in the local buffer
    // would fail here.
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Uložená firma"));
}

// Closing while editing asks; Cancel keeps the edit, No drops it.
TEST_F(FramViewerOneTest, UnsavedChangesAreAskedAbout)
{
    ram->KActQueEdit()->trigger();
    ram->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Neuložená firma"));
    ASSERT_EQ(ram->QueObjekt()->State(), TDataSetState::dsEdit);
    dialog->VychoziOdpoved = mrCancel;
    // Cancel surfaces as EAbort, so the code that wanted to close the frame is stopped as well;
    // the query stays open in dsEdit.
    EXPECT_THROW(ram->Deaktivuj(), EAbort);
    EXPECT_EQ(ram->QueObjekt()->State(), TDataSetState::dsEdit);
    // Comparing the whole list also proves that the question was asked just once.
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Nejsou uložná data? Uložit je?")});
    dialog->VychoziOdpoved = mrNo;
    ram->Deaktivuj();
    EXPECT_FALSE(ram->QueObjekt()->Active());
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Rámová firma"));
}

// The form that hosts the frame learns of an object created on a message.
class TPrijemce : public QWidget, public IPrijemceVlozeni {
public:
    int Vlozeno = 0;
    void ObjektVlozen() override { ++Vlozeno; }
};

TEST_F(FramViewerOneTest, ASavedObjectIsToldOnlyWhenAMessageAskedForIt)
{
    TPrijemce formular;
    // The receiver is the frame's grandparent, so the frame has to look further up than its direct
    // parent to find IPrijemceVlozeni.
    auto* vnoreny = new QWidget(&formular);
    ram->setParent(vnoreny);
    // Without a preceding NovyZpravou, event 2 ends in EAbort, while event 1 passes quietly.
    EXPECT_THROW(ram->ZpracujUdalost(2), EAbort);
    ram->ZpracujUdalost(1);
    ram->NovyZpravou(4);
    EXPECT_TRUE(ram->VlozeniZpravou());
    EXPECT_EQ(ram->QueObjekt()->State(), TDataSetState::dsInsert);
    // The insert is dropped before event 2 arrives, so the notice depends on the earlier request
    // and not on the dataset still being in dsInsert.
    ram->QueObjekt()->Cancel();
    ram->ZpracujUdalost(2);
    // The count is waited for, which leaves room for a notice that arrives after ZpracujUdalost
    // has returned.
    EXPECT_TRUE(test::WaitUntil([&] { return formular.Vlozeno == 1; }));
    // A QWidget deletes its children, and the frame also belongs to the fixture's unique_ptr.
    // Detaching it before formular goes out of scope prevents a double delete.
    ram->setParent(nullptr);
}

// The drag offers the shown object to be sent, never moved; an inactive
// frame has nothing to drag.
TEST_F(FramViewerOneTest, TheDragCarriesTheShownObject)
{
    TKDragObject* tazeni = ram->FrameStartDrag();
    ASSERT_TRUE(tazeni);
    EXPECT_EQ(tazeni->Control(), ram.get());
    EXPECT_EQ(tazeni->Objekty().Count(), 1);
    EXPECT_EQ(tazeni->DejPrvniObjekt()->Id(), id);
    EXPECT_EQ(tazeni->DejPrvniObjekt()->KodTridy(), QStringLiteral("OBSUOR"));
    EXPECT_TRUE(tazeni->PovolVysilat);
    EXPECT_FALSE(tazeni->PovolPresun);
    EXPECT_EQ(tazeni->Tlacitko, Qt::RightButton);
    // Asking again while the frame is active returns the same drag object instead of making a
    // second one.
    EXPECT_EQ(ram->FrameStartDrag(), tazeni);
    ram->Deaktivuj();
    EXPECT_EQ(ram->FrameStartDrag(), nullptr);
}

// A drag starts once per press of the left or right button, on the first
// move past the system's drag distance.
TEST(PocatekTazeniTest, ADragStartsOncePastTheDragDistance)
{
    // The event's own button is left as NoButton and only the set of held buttons is filled, so
    // the helper's answer has to come from buttons().
    const auto udalost = [](QEvent::Type typ, QPoint bod, Qt::MouseButtons tlacitka) {
        return QMouseEvent(typ, bod, bod, Qt::NoButton, tlacitka, Qt::NoModifier);
    };
    const int vzdalenost = QApplication::startDragDistance();
    const QPoint stisk(10, 10);
    struct Pripad {
        Qt::MouseButtons Tlacitka;
        QPoint Posun;
        bool Zacina;
    };
    // The limit is inclusive: with a drag distance of 10, a move from (10,10) to (20,10) starts a
    // drag and one to (19,10) does not. The last two rows go past the distance but hold neither
    // the left nor the right button.
    for (const Pripad& p : {Pripad{Qt::LeftButton, {vzdalenost, 0}, true}, Pripad{Qt::RightButton, {0, vzdalenost}, true},
                            Pripad{Qt::LeftButton, {vzdalenost - 1, 0}, false},
                            Pripad{Qt::MiddleButton, {vzdalenost, vzdalenost}, false},
                            Pripad{Qt::NoButton, {vzdalenost, vzdalenost}, false}}) {
        TKPocatekTazeni pocatek;
        const Qt::MouseButtons tlacitka = p.Tlacitka;
        const QMouseEvent press = udalost(QEvent::MouseButtonPress, stisk, tlacitka);
        pocatek.Stisk(&press);
        const QMouseEvent pohyb = udalost(QEvent::MouseMove, stisk + p.Posun, tlacitka);
        EXPECT_EQ(pocatek.Zacina(&pohyb), p.Zacina) << int(tlacitka) << " " << p.Posun.x() << "," << p.Posun.y();
        // The same move is refused the second time, also in the rows where it has just started a
        // drag.
        EXPECT_FALSE(pocatek.Zacina(&pohyb));
    }
    // A long move with the left button held is not enough when no press was recorded to measure
    // from.
    TKPocatekTazeni bezStisku;
    const QMouseEvent pohyb = udalost(QEvent::MouseMove, stisk + QPoint(vzdalenost, vzdalenost), Qt::LeftButton);
    EXPECT_FALSE(bezStisku.Zacina(&pohyb));
}

} // namespace
