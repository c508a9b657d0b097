// The colours of editing controls come from one place.
#include "visual/style/KBarvy.h"
#include "visual/support/VisualFixture.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"

#include <QLineEdit>
#include <QRadioButton>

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

// Read-only, a check box and a radio group look as a read-only edit does;
// editable again, as an editable one.
TEST_F(KBarvyTest, EveryKindOfControlHasOneReadOnlyLook)
{
    const QColor jenKeCteni = DejBarvuPole({false, false, false});
    const QColor editovatelne = DejBarvuPole({true, false, false});
    TKCheckBox box(QStringLiteral("Skladem"));
    TKRadioGroup skupina;
    skupina.SetItems({QStringLiteral("Osoba"), QStringLiteral("Organizace")});
    const auto barvy = [&] {
        return QList<QColor>{box.palette().color(QPalette::Base), skupina.Button(0)->palette().color(QPalette::Base),
                             skupina.Button(1)->palette().color(QPalette::Base)};
    };
    box.SetReadOnly(true);
    skupina.SetReadOnly(true);
    EXPECT_EQ(barvy(), QList<QColor>(3, jenKeCteni));
    skupina.SetItems({QStringLiteral("Osoba"), QStringLiteral("Organizace")});
    EXPECT_EQ(skupina.Button(1)->palette().color(QPalette::Base), jenKeCteni) << "new items keep the look";
    box.SetReadOnly(false);
    skupina.SetReadOnly(false);
    EXPECT_EQ(barvy(), QList<QColor>(3, editovatelne));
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
