// The operation choice: the boxes built per text, the size, OK while one
// box is ticked, and Storno as the default button.
#include "visual/dialogs/TFormDialogVolbaOperaci.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"
#include "visual/support/VisualFixture.h"

#include <QPushButton>
#include <QTest>

namespace {

class VolbaOperaciTest : public VisualTest {};

TEST_F(VolbaOperaciTest, TheWindowSizesItselfToTheTexts)
{
    struct Pripad {
        QStringList Texty;
        int Vyska;
    };
    const Pripad pripady[] = {
        {{QStringLiteral("Přepočítat"), QStringLiteral("Uložit"), QStringLiteral("Tisknout")}, 121},
        {{QStringLiteral("Přepočítat")}, 87},
        {{}, 85}, // 70 is below the window's minimum
    };
    for (const Pripad& p : pripady) {
        TFormDialogVolbaOperaci form;
        form.SetOperace(p.Texty);
        form.PrizpusobVelikost();
        EXPECT_EQ(form.height(), p.Vyska) << p.Texty.size();
        for (int i = 0; i < p.Texty.size(); ++i) {
            TKCheckBox* box = form.DejZaskrtavatko(i);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->objectName(), QStringLiteral("KCheckBox%1").arg(i));
            EXPECT_EQ(box->pos(), QPoint(8, i * 17 + 17));
            EXPECT_EQ(box->width() + 32, form.width() > 174 ? form.width() : box->width() + 32);
        }
    }
    TFormDialogVolbaOperaci prazdny;
    prazdny.PrizpusobVelikost();
    EXPECT_EQ(prazdny.size(), QSize(174, 85));
}

TEST_F(VolbaOperaciTest, OkWhileABoxIsTicked)
{
    TFormDialogVolbaOperaci form;
    form.SetOperace({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_TRUE(form.KBitBtnOk()->isEnabled()); // the designed state before any change
    form.NastavVybranou(1, true);
    EXPECT_TRUE(form.KBitBtnOk()->isEnabled());
    form.NastavVybranou(1, false);
    EXPECT_FALSE(form.KBitBtnOk()->isEnabled());
    form.DejZaskrtavatko(0)->click();
    EXPECT_TRUE(form.KBitBtnOk()->isEnabled());
    EXPECT_TRUE(form.JeVybrana(0));
    EXPECT_FALSE(form.JeVybrana(1));
    // A new text rebuilds the boxes: the ticks are gone.
    form.PridejOperaci(QStringLiteral("C"));
    EXPECT_FALSE(form.JeVybrana(0));
    EXPECT_EQ(form.KGrBoxOperace()->findChildren<TKCheckBox*>().size(), 3);
}

TEST_F(VolbaOperaciTest, EnterClosesAsStorno)
{
    TFormDialogVolbaOperaci form;
    form.SetOperace({QStringLiteral("A")});
    form.NastavVybranou(0, true);
    runner->OnZobrazeno = [&](QDialog&) { QTest::keyClick(&form, Qt::Key_Return); };
    TKModalniOdpoved odpoved;
    odpoved.CekatNaZavreni = true;
    runner->PridejOdpoved(odpoved);
    EXPECT_FALSE(form.Execute());
    EXPECT_EQ(form.result(), mrCancel);
    EXPECT_TRUE(form.JeVybrana(0));
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrOk);
    EXPECT_TRUE(form.Execute());
}

} // namespace
