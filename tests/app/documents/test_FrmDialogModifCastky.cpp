// The dialog that asks how all row amounts change: OK follows the chosen way
// and the value, a value of 0 is refused in every way (and said so), a
// coefficient of 10000 or 1 is taken, and the caption names a document or
// an order.
#include "app/documents/FrmDialogModifCastky.h"

#include "common/QtPrint.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KEdit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmDialogModifCastkyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }

    // Types the text into the value edit (the edit has the focus after a
    // way is chosen) and leaves it for the OK button.
    void Zadej(const QString& text, bool opustit = true)
    {
        TKEdit* edit = dialog.EdHodnota();
        edit->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (opustit)
            Opust();
    }

    // The focus goes to "Storno", which is never disabled.
    void Opust()
    {
        dialog.findChild<QPushButton*>(QStringLiteral("BtnStorno"))->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    TFormDialogModifCastky dialog;
};

TEST_F(FrmDialogModifCastkyTest, OkFollowsTheWayAndTheValue)
{
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    EXPECT_EQ(dialog.DejZpusob(), QString());
    struct {
        QRadioButton* Volba;
        const char* Zpusob;
        const char* Text;
        bool PriPsani;
        bool PoOdchodu;
    } const pripady[] = {
        {dialog.RBKoef(), "K", "1", true, true},
        {dialog.RBKoef(), "K", "10000", true, true},
        {dialog.RBKoef(), "K", "0", true, false},
        {dialog.RBKoef(), "K", "1,5", true, true},
        {dialog.RBAbsolut(), "A", "250", true, true},
        {dialog.RBAbsolut(), "A", "0,00", false, false},
        {dialog.RBcelkem(), "C", "0", true, false},
        {dialog.RBcelkem(), "C", "1200,50", true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Zpusob) + " " + p.Text);
        p.Volba->click();
        EXPECT_EQ(dialog.DejZpusob(), QLatin1String(p.Zpusob));
        EXPECT_FALSE(dialog.BtnOK()->isEnabled());
        Zadej(QLatin1String(p.Text), false);
        EXPECT_EQ(dialog.BtnOK()->isEnabled(), p.PriPsani);
        Opust();
        EXPECT_EQ(dialog.BtnOK()->isEnabled(), p.PoOdchodu);
        EXPECT_EQ(dialog.LblChyba()->text().isEmpty(), p.PoOdchodu);
    }
    EXPECT_DOUBLE_EQ(dialog.DejKoeficient(), 1200.5);
}

// A zero that reached OK (typed and confirmed at once) is still refused:
// the dialog stays open and says why.
TEST_F(FrmDialogModifCastkyTest, AZeroNeverClosesTheDialogWithOk)
{
    dialog.RBKoef()->click();
    Zadej(QStringLiteral("0"), false);
    ASSERT_TRUE(dialog.BtnOK()->isEnabled());
    dialog.BtnOK()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.LblChyba()->text().isEmpty());
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    Zadej(QStringLiteral("2"));
    dialog.BtnOK()->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_DOUBLE_EQ(dialog.DejKoeficient(), 2.0);
}

TEST_F(FrmDialogModifCastkyTest, TheCaptionNamesADocumentOrAnOrder)
{
    TKDatObjekt faktura;
    faktura.SetKodTridy(QStringLiteral("OBDODDPR"));
    faktura.SetCislo(QStringLiteral("FV-2026-7"));
    dialog.SetDoklad(&faktura);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modifikovat částky všech řádků dokladu FV-2026-7"));
    TKDatObjekt objednavka;
    objednavka.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    objednavka.SetCislo(QStringLiteral("OBJ-12"));
    dialog.SetDoklad(&objednavka);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modifikovat částky všech řádků objednávky OBJ-12"));
    dialog.SetDoklad(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modifikovat částky všech řádků objednávky OBJ-12"));
}

} // namespace
