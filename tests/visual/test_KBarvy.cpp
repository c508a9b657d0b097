// The colours of editing controls come from one place.
#include "visual/style/KBarvy.h"
#include "visual/support/VisualFixture.h"

#include <QLineEdit>

namespace {

class KBarvyTest : public VisualTest {};

TEST_F(KBarvyTest, ColourOfEachState)
{
    const struct {
        TKStavPole Stav;
        QColor Barva;
    } pripady[] = {
        {{true, false, false}, QColor(0xFF, 0xFF, 0xFF)},
        {{true, true, false}, QColor(0xFF, 0xFF, 0xCC)},
        {{false, false, false}, QColor(0xDF, 0xDF, 0xDF)},
        {{false, true, false}, QColor(0xF0, 0xFB, 0xFF)},
        {{true, false, true}, QColor(0xFF, 0xE6, 0xE6)},
        // Focus and read-only win over the mandatory colour.
        {{true, true, true}, QColor(0xFF, 0xFF, 0xCC)},
        {{false, false, true}, QColor(0xDF, 0xDF, 0xDF)},
    };
    // The focus is a soft colour, never a full yellow fill.
    for (const auto& p : pripady)
        EXPECT_EQ(DejBarvuPole(p.Stav), p.Barva)
            << p.Stav.Editovatelne << p.Stav.Fokus << p.Stav.Povinne << " " << p.Barva.name().toStdString();
}

TEST_F(KBarvyTest, WidgetBaseTakesTheColour)
{
    QLineEdit edit;
    NastavBarvuPole(&edit, {false, false, false});
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
}

// A user of a new branch sees the branch's own colours: the focus soft.
class KBarvyUzivatele : public BranchVisualTest {};

TEST_F(KBarvyUzivatele, TheFocusOfABranchIsASoftColour)
{
    const QColor fokus = DejBarvuPole({true, true, false});
    EXPECT_NE(fokus, QColor(Qt::yellow));
    EXPECT_LT(fokus.hsvSaturation(), 100) << fokus.name().toStdString();
    EXPECT_NE(fokus, DejBarvuPole({true, false, false})) << "the focus still shows";
}

} // namespace
