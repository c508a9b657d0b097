// The operation choice: the boxes built per text, the size, OK while one
// box is ticked, and Storno as the default button.
#include "visual/dialogs/TFormDialogVolbaOperaci.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"
#include "visual/support/VisualFixture.h"

#include <QPushButton>
#include <QTest>

namespace {

// The fixture adds nothing of its own to the shared one, so each test builds the dialog it needs.
class VolbaOperaciTest : public VisualTest {};

// A box's row is 17 pixels, or what the font needs where that is more.
int Radek()
{
    // The hint comes from a throwaway box without a parent. A hint of 20 gives a row of 21, while
    // a hint of 15 gives 16 and so falls back to 17.
    return std::max(17, TKCheckBox(QStringLiteral("X"), nullptr).sizeHint().height() + 1);
}

TEST_F(VolbaOperaciTest, TheWindowSizesItselfToTheTexts)
{
    const QStringList tri = {QStringLiteral("Přepočítat ceny"), QStringLiteral("Zaokrouhlit na koruny"),
                             QStringLiteral("Zapsat změny do skladu")};
    // Three texts, one text and none, so that both the growing height and the lower limit are met.
    const QStringList pripady[] = {tri, {QStringLiteral("Přepočítat")}, {}};
    for (const QStringList& texty : pripady) {
        TFormDialogVolbaOperaci form;
        form.SetOperace(texty);
        form.PrizpusobVelikost();
        // With a row of 17, three texts need 4 * 17 + 53 = 121 and one needs 87; none would need
        // 70, so the limit of 85 applies.
        EXPECT_GE(form.height(), std::max(85, int(texty.size() + 1) * Radek() + 53)) << texty.size();
        form.show();
        const QWidget* tlacitka = form.findChild<QWidget*>(QStringLiteral("KPnlTlacitka"));
        for (int i = 0; i < texty.size(); ++i) {
            TKCheckBox* box = form.DejZaskrtavatko(i);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->objectName(), QStringLiteral("KCheckBox%1").arg(i));
            // The first box stands one row down, not at the top: with a row of 17 the boxes lie at
            // 17, 34 and 51.
            EXPECT_EQ(box->pos(), QPoint(8, (i + 1) * Radek()));
            EXPECT_EQ(box->width() + 32, form.width() > 174 ? form.width() : box->width() + 32);
            // A box's position is relative to its parent, so its lower edge is mapped into the
            // window first.
            EXPECT_LE(box->mapTo(&form, QPoint(0, box->sizeHint().height())).y(), tlacitka->y())
                << "box " << i << " stands above the buttons";
        }
    }
    TFormDialogVolbaOperaci prazdny;
    prazdny.PrizpusobVelikost();
    // Without any texts set, sizing leaves the smallest window.
    EXPECT_EQ(prazdny.size(), QSize(174, 85));
}

TEST_F(VolbaOperaciTest, OkWhileABoxIsTicked)
{
    TFormDialogVolbaOperaci form;
    form.SetOperace({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_TRUE(form.KBitBtnOk()->isEnabled()); // the designed state before any change
    form.NastavVybranou(1, true);
    EXPECT_TRUE(form.KBitBtnOk()->isEnabled());
    // This was the last tick, so taking it off disables OK.
    form.NastavVybranou(1, false);
    EXPECT_FALSE(form.KBitBtnOk()->isEnabled());
    // A click goes through the widget itself, so OK has to follow the user's ticks as well as
    // those set by code.
    form.DejZaskrtavatko(0)->click();
    EXPECT_TRUE(form.KBitBtnOk()->isEnabled());
    EXPECT_TRUE(form.JeVybrana(0));
    EXPECT_FALSE(form.JeVybrana(1));
    // A new text rebuilds the boxes: the ticks are gone.
    form.PridejOperaci(QStringLiteral("C"));
    EXPECT_FALSE(form.JeVybrana(0));
    // Two old texts and one new make three. Boxes left over from before the rebuild would still be
    // children of the group and would raise the count.
    EXPECT_EQ(form.KGrBoxOperace()->findChildren<TKCheckBox*>().size(), 3);
}

TEST_F(VolbaOperaciTest, EnterClosesAsStorno)
{
    TFormDialogVolbaOperaci form;
    form.SetOperace({QStringLiteral("A")});
    form.NastavVybranou(0, true);
    // The key is pressed from the hook because Execute blocks until the window closes.
    runner->OnZobrazeno = [&](QDialog&) { QTest::keyClick(&form, Qt::Key_Return); };
    TKModalniOdpoved odpoved;
    odpoved.CekatNaZavreni = true;
    runner->PridejOdpoved(odpoved);
    EXPECT_FALSE(form.Execute());
    EXPECT_EQ(form.result(), mrCancel);
    EXPECT_TRUE(form.JeVybrana(0));
    // The hook would press Return in the second run too, so it is removed before OK is answered.
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrOk);
    EXPECT_TRUE(form.Execute());
}

} // namespace
