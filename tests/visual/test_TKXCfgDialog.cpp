// The toolbar configuration dialog over a dock: the toolbar list, the
// item list's moves, checks, "Použít" and "Původní".
#include "visual/bars/TKXCfgDialog.h"
#include "visual/bars/TKXDBToolBar.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/support/VisualFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QWidgetAction>

namespace {

class TKXCfgDialogTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        dock = new TKXDock(&okno);
        hlavni = new TKXToolBar(QStringLiteral("&Soubor"), &okno);
        for (const char* text : {"Nový", "Oprav"})
            hlavni->addAction(new TKXItem(QString::fromUtf8(text), hlavni));
        hlavni->addSeparator();
        cinnost = new TKXItem(QStringLiteral("Schválit"), hlavni);
        cinnost->SetLumraDynamicItem(true);
        hlavni->addAction(cinnost);
        auto* ovladac = new QWidgetAction(hlavni);
        ovladac->setDefaultWidget(new QLabel(QStringLiteral("Období 2026")));
        hlavni->addAction(ovladac);
        navigace = new TKXDBToolBar(&okno);
        navigace->setWindowTitle(QStringLiteral("Navigace"));
        navigace->addAction(new TKXItem(QStringLiteral("Obnov"), navigace));
        dock->Pridej(hlavni);
        dock->Pridej(navigace);
        cfg.SetToolbar(navigace);
        cfg.SetDock(dock);
        form = cfg.Formular();
    }

    QStringList Zaznamy() const
    {
        QStringList texty;
        for (int i = 0; i < form->Polozky()->count(); ++i) {
            const QListWidgetItem* e = form->Polozky()->item(i);
            texty << (e->checkState() == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-")) + e->text();
        }
        return texty;
    }

    QStringList Tlacitka(const TKXToolBar* toolbar) const
    {
        QStringList texty;
        for (const QAction* a : toolbar->actions())
            if (!a->isSeparator() && !qobject_cast<const QWidgetAction*>(a))
                texty << (a->isVisible() ? QStringLiteral("+") : QStringLiteral("-")) + a->text();
        return texty;
    }

    void ZobrazHlavni() { form->ToolBarsList()->setCurrentRow(0); }

    QWidget okno;
    TKXDock* dock;
    TKXToolBar* hlavni;
    TKXItem* cinnost;
    TKXDBToolBar* navigace;
    TKXCfgDialog cfg;
    TKXFormCfgDialog* form = nullptr;
};

TEST_F(TKXCfgDialogTest, ListsTheDocksToolbarsAndThePreselectedOnesItems)
{
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Nastavení panelů nástrojů"));
    ASSERT_EQ(form->ToolBarsList()->count(), 2);
    EXPECT_EQ(form->ToolBarsList()->item(0)->text(), QStringLiteral("Soubor"));
    EXPECT_EQ(form->ToolBarsList()->currentRow(), 1);
    EXPECT_EQ(form->AktualniToolbar(), navigace);
    EXPECT_EQ(Zaznamy(), (QStringList{"+StdButtons", "+Obnov"}));
    ZobrazHlavni();
    EXPECT_EQ(Zaznamy(), (QStringList{"+Nový", "+Oprav", "+" + TKXFormCfgDialog::TextOddelovace, "+Schválit",
                                      "+Období 2026"}));
    // Unchecking a toolbar hides it at once.
    form->ToolBarsList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(navigace->isHidden());
}

TEST_F(TKXCfgDialogTest, MovesAndChecksApplyOnlyWithPouzit)
{
    ZobrazHlavni();
    EXPECT_FALSE(form->acUse()->isEnabled());
    form->acDolu()->trigger(); // nothing selected: the first entry moves
    form->Polozky()->setCurrentRow(4);
    form->acNahoru()->trigger();
    form->acNahoru()->trigger();
    form->Polozky()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(form->Zmeneno());
    EXPECT_TRUE(form->acUse()->isEnabled());
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"+Nový", "+Oprav", "+Schválit"}));

    form->acUse()->trigger();
    EXPECT_FALSE(form->Zmeneno());
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"-Oprav", "+Nový", "+Schválit"}));
    EXPECT_TRUE(qobject_cast<QWidgetAction*>(hlavni->actions().at(2)));
    EXPECT_EQ(VlastnostiPolozky(hlavni->actions().at(1))->Pozice(), 1);
}

// A drop moves the entry in the model: the change counts as any other.
TEST_F(TKXCfgDialogTest, DroppedEntryIsAppliedByPouzit)
{
    ZobrazHlavni();
    ASSERT_TRUE(form->Polozky()->model()->moveRow(QModelIndex(), 0, QModelIndex(), 2));
    EXPECT_TRUE(form->Zmeneno());
    form->acUse()->trigger();
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"+Oprav", "+Nový", "+Schválit"}));
}

TEST_F(TKXCfgDialogTest, UnselectAllKeepsSeparatorsAndActivities)
{
    ZobrazHlavni();
    form->acUnSelectAll()->trigger();
    EXPECT_EQ(Zaznamy(), (QStringList{"-Nový", "-Oprav", "+" + TKXFormCfgDialog::TextOddelovace, "+Schválit",
                                      "-Období 2026"}));
    // Neither can be unchecked one by one.
    form->Polozky()->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(form->Polozky()->item(3)->checkState(), Qt::Checked);
    form->acUse()->trigger();
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"-Nový", "-Oprav", "+Schválit"}));
    form->acSelectAll()->trigger();
    form->acUse()->trigger();
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"+Nový", "+Oprav", "+Schválit"}));
}

TEST_F(TKXCfgDialogTest, SeparatorCannotBeMoved)
{
    ZobrazHlavni();
    form->Polozky()->setCurrentRow(2);
    EXPECT_FALSE(form->acNahoru()->isEnabled());
    EXPECT_FALSE(form->acDolu()->isEnabled());
    EXPECT_FALSE(form->Polozky()->item(2)->flags() & Qt::ItemIsDragEnabled);
    form->Polozky()->setCurrentRow(1);
    EXPECT_TRUE(form->acDolu()->isEnabled());
}

TEST_F(TKXCfgDialogTest, PuvodniRestoresTheOrderTheListWasFilledIn)
{
    ZobrazHlavni();
    form->Polozky()->setCurrentRow(0);
    form->acDolu()->trigger();
    form->acDolu()->trigger();
    form->acDolu()->trigger();
    form->acUse()->trigger();
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"+Oprav", "+Schválit", "+Nový"}));
    form->Polozky()->item(0)->setCheckState(Qt::Unchecked);
    form->acReset()->trigger();
    EXPECT_EQ(Zaznamy(), (QStringList{"+Nový", "+Oprav", "+" + TKXFormCfgDialog::TextOddelovace, "+Schválit",
                                      "+Období 2026"}));
    EXPECT_EQ(Tlacitka(hlavni), (QStringList{"+Nový", "+Oprav", "+Schválit"}));
    EXPECT_FALSE(form->Zmeneno());
}

TEST_F(TKXCfgDialogTest, StdButtonsEntryHidesAndRestoresTheNavigation)
{
    form->Polozky()->item(0)->setCheckState(Qt::Unchecked);
    form->acUse()->trigger();
    EXPECT_FALSE(navigace->StdButtons());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(navigace->Tlacitko(static_cast<TKXDBToolBar::TTlacitko>(i))->isVisible());
    // Moved behind the own item, then checked again: back to the front.
    form->Polozky()->setCurrentRow(0);
    form->acDolu()->trigger();
    form->Polozky()->item(1)->setCheckState(Qt::Checked);
    form->acUse()->trigger();
    EXPECT_TRUE(navigace->StdButtons());
    EXPECT_EQ(navigace->actions().at(0), navigace->Tlacitko(TKXDBToolBar::tbPrvni));
    EXPECT_EQ(navigace->actions().at(3), navigace->Tlacitko(TKXDBToolBar::tbPosledni));
    EXPECT_EQ(navigace->actions().at(4)->text(), QStringLiteral("Obnov"));
}

TEST_F(TKXCfgDialogTest, ExecuteRunsThroughTheModalRunner)
{
    runner->Odpovez(mrOk);
    EXPECT_EQ(cfg.Execute(), mrOk);
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Nastavení panelů nástrojů")});
    cfg.SetDock(nullptr);
    EXPECT_EQ(cfg.Formular(), nullptr);
    // A toolbar outside any dock is listed alone.
    TKXToolBar samotny(QStringLiteral("Samotný"), nullptr);
    TKXCfgDialog jen;
    jen.SetToolbar(&samotny);
    runner->Odpovez(mrOk);
    jen.Execute();
    ASSERT_TRUE(jen.Formular());
    EXPECT_EQ(jen.Formular()->ToolBarsList()->count(), 1);
}

} // namespace
