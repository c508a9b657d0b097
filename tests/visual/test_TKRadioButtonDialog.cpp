// The radio-button choice: its layout formulas measured on the shown
// window, preselection, the obligatory choice and the check box.
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/support/VisualFixture.h"

#include <QLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct TRozvrh {
    QSize Klient;
    QRect Skupina, OK, Zrusit, Info, Check;
    int PolozkaPotrebuje = 0;
    int Zvoleny = -1;
    bool ZrusitPovoleno = true;
};

class TKRadioButtonDialogTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        dialog.SetTitle(QStringLiteral("Revize"));
        dialog.SetRadioGroupTitle(QStringLiteral("Postup"));
        dialog.SetItems({QStringLiteral("Provést nejprve revizi indexů|REV"), QStringLiteral("Pokračovat|POK"),
                         QStringLiteral("Jen zobrazit")});
        runner->OnZobrazeno = [this](QDialog& okno) {
            auto* form = static_cast<TRadioButtonForm*>(&okno);
            rozvrh.Klient = form->size();
            rozvrh.Skupina = form->RadioGroup()->geometry();
            const QMargins okraje = form->RadioGroup()->layout()->contentsMargins();
            rozvrh.PolozkaPotrebuje = form->RadioGroup()->Button(0)->sizeHint().width() + okraje.left() + okraje.right();
            rozvrh.OK = form->ButtonOK()->geometry();
            rozvrh.Zrusit = form->ButtonZrusit()->geometry();
            rozvrh.Info = form->Info() ? form->Info()->geometry() : QRect();
            rozvrh.Check = form->Check() ? form->Check()->geometry() : QRect();
            rozvrh.Zvoleny = form->RadioGroup()->ItemIndex();
            rozvrh.ZrusitPovoleno = form->ButtonZrusit()->isEnabled();
        };
    }

    // A radio item's height: at least 16, more where the font needs it.
    static int P() { return std::max(16, QRadioButton(QStringLiteral("X")).sizeHint().height() + 4); }
    int Sirka(const QString& text) const { return QFontMetrics(TKRadioGroup().font()).horizontalAdvance(text); }
    QSize Tlacitko(const QString& text) const { return QPushButton(text).sizeHint(); }

    // The buttons at the bottom right of the client area.
    void OverTlacitka() const
    {
        const QSize ok = Tlacitko(QStringLiteral("OK"));
        const QSize zrusit = Tlacitko(QStringLiteral("Zrušit"));
        const int w = rozvrh.Klient.width();
        const int h = rozvrh.Klient.height();
        EXPECT_EQ(rozvrh.OK, QRect(w - ok.width() - zrusit.width() - 36, h - ok.height() - 16, ok.width(), ok.height()));
        EXPECT_EQ(rozvrh.Zrusit, QRect(w - zrusit.width() - 16, h - zrusit.height() - 16, zrusit.width(),
                                       zrusit.height()));
    }

    TKRadioButtonDialog dialog;
    TRozvrh rozvrh;
};

TEST_F(TKRadioButtonDialogTest, LayoutOfThePlainWindow)
{
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    const int sirka = std::max(Sirka(QStringLiteral("Provést nejprve revizi indexů")) + 51,
                               Tlacitko(QStringLiteral("OK")).width() + Tlacitko(QStringLiteral("Zrušit")).width() + 52);
    // At least the texts' and the buttons' width, more where the style's
    // indicator needs it to show the widest item whole.
    EXPECT_GE(rozvrh.Klient.width(), sirka);
    EXPECT_EQ(rozvrh.Klient.height(), 3 * P() + 98);
    EXPECT_EQ(rozvrh.Skupina, QRect(8, 8, rozvrh.Klient.width() - 16, 3 * P() + 30));
    EXPECT_GE(rozvrh.Skupina.width(), rozvrh.PolozkaPotrebuje);
    OverTlacitka();
}

// The items do not touch: each stands apart from the next.
TEST_F(TKRadioButtonDialogTest, ItemsDoNotTouch)
{
    QList<QRect> polozky;
    runner->OnZobrazeno = [&](QDialog& okno) {
        const TKRadioGroup* skupina = static_cast<TRadioButtonForm*>(&okno)->RadioGroup();
        for (int i = 0; i < 3; ++i) {
            const QRadioButton* b = skupina->Button(i);
            const int text = b->fontMetrics().height();
            polozky << QRect(b->mapTo(&okno, QPoint(0, (b->height() - text) / 2)), QSize(b->width(), text));
        }
    };
    runner->Odpovez(mrCancel);
    dialog.Execute();
    ASSERT_EQ(polozky.size(), 3);
    for (int i = 0; i + 1 < 3; ++i)
        EXPECT_GE(polozky[i + 1].top() - polozky[i].bottom(), 4) << i;
}

TEST_F(TKRadioButtonDialogTest, OneLineInfoTextAddsItsHeightAnd114)
{
    dialog.SetInfoText(QStringLiteral("Index je poškozen"));
    dialog.SetBarvaInfoTextu(Qt::red);
    runner->Odpovez(mrCancel);
    dialog.Execute();
    const int radek = QFontMetrics(TKRadioGroup().font()).height();
    EXPECT_EQ(rozvrh.Klient.height(), 3 * P() + radek + 114);
    EXPECT_EQ(rozvrh.Info, QRect(8, 8, Sirka(QStringLiteral("Index je poškozen")), radek));
    EXPECT_EQ(rozvrh.Skupina.top(), 8 + radek + 16);
    OverTlacitka();
}

TEST_F(TKRadioButtonDialogTest, LongItemWidensTheWindow)
{
    const QString dlouha = QStringLiteral("Velmi dlouhý popis možnosti, který se do okna nevejde bez rozšíření|X");
    dialog.SetItems({dlouha});
    runner->Odpovez(mrCancel);
    dialog.Execute();
    EXPECT_GE(rozvrh.Klient.width(), Sirka(dlouha.section(u'|', 0, 0)) + 51);
    EXPECT_GE(rozvrh.Skupina.width(), rozvrh.PolozkaPotrebuje) << "the item is shown whole";
    EXPECT_EQ(rozvrh.Klient.height(), 1 * P() + 98);
}

TEST_F(TKRadioButtonDialogTest, CheckBoxBelowTheGroup)
{
    dialog.SetCheckCaption(QStringLiteral("Příště se neptat"));
    runner->Odpovez(mrCancel);
    dialog.Execute();
    const int vyskaChecku = QCheckBox(QStringLiteral("Příště se neptat")).sizeHint().height();
    EXPECT_EQ(rozvrh.Klient.height(), 3 * P() + 98 + vyskaChecku + 16);
    EXPECT_EQ(rozvrh.Check, QRect(8, rozvrh.Skupina.bottom() + 1 + 8, rozvrh.Skupina.width(), vyskaChecku));
}

TEST_F(TKRadioButtonDialogTest, PreselectionAndTheChosenValue)
{
    const struct {
        QString Vybrano;
        int Predvybrany;
        int Zvoleny;
        QString Vysledek;
    } pripady[] = {
        {QStringLiteral("POK"), 1, 0, QStringLiteral("REV")},
        {QStringLiteral("NIC"), 0, 1, QStringLiteral("POK")},
        {QStringLiteral("REV"), 0, 2, QStringLiteral("REV")},
    };
    for (const auto& p : pripady) {
        dialog.SetSelectedItem(p.Vybrano);
        TKModalniOdpoved odpoved{mrOk};
        odpoved.Index = p.Zvoleny;
        runner->PridejOdpoved(odpoved);
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(rozvrh.Zvoleny, p.Predvybrany) << p.Vybrano.toStdString();
        EXPECT_EQ(dialog.SelectedItem(), p.Vysledek) << p.Vybrano.toStdString();
    }
}

TEST_F(TKRadioButtonDialogTest, CancelKeepsTheSelectedValue)
{
    dialog.SetSelectedItem(QStringLiteral("POK"));
    TKModalniOdpoved odpoved{mrCancel};
    odpoved.Index = 0;
    runner->PridejOdpoved(odpoved);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.SelectedItem(), QStringLiteral("POK"));
}

TEST_F(TKRadioButtonDialogTest, ObligatoryChoiceEndsOnlyWithOK)
{
    dialog.SetPovinnyVyber(true);
    runner->OnZobrazeno = [&, puvodni = runner->OnZobrazeno](QDialog& okno) {
        puvodni(okno);
        QTest::keyClick(&okno, Qt::Key_Escape);
        okno.close();
        EXPECT_TRUE(okno.isVisible());
    };
    runner->Odpovez(mrCancel);
    EXPECT_THROW(dialog.Execute(), EUserInteraction);
    EXPECT_FALSE(rozvrh.ZrusitPovoleno);
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
}

TEST_F(TKRadioButtonDialogTest, GrayedCheckValueShowsATickWithoutThirdState)
{
    dialog.SetCheckCaption(QStringLiteral("Zapamatovat"));
    TKModalniOdpoved odpoved{mrCancel};
    runner->PridejOdpoved(odpoved);
    EXPECT_EQ(dialog.CheckValue(), Qt::PartiallyChecked);
    dialog.Execute();
    EXPECT_EQ(dialog.CheckValue(), Qt::Checked);

    dialog.SetCheckAllowGrayed(true);
    dialog.SetCheckValue(Qt::PartiallyChecked);
    odpoved.Zaskrtnuti = Qt::Unchecked;
    runner->PridejOdpoved(odpoved);
    dialog.Execute();
    EXPECT_EQ(dialog.CheckValue(), Qt::Unchecked);
}

TEST_F(TKRadioButtonDialogTest, WindowIsCentredOnTheRequestedForm)
{
    QWidget nad;
    nad.setGeometry(100, 100, 600, 400);
    nad.show();
    dialog.PozicujNadForm(&nad);
    QPoint stred;
    runner->OnZobrazeno = [&](QDialog& okno) { stred = okno.frameGeometry().center(); };
    runner->Odpovez(mrCancel);
    dialog.Execute();
    // Halves of odd sizes round.
    EXPECT_LE((stred - nad.frameGeometry().center()).manhattanLength(), 4);
}

TEST_F(TKRadioButtonDialogTest, SelectedValueIsCarriedByAnItem)
{
    const struct {
        QString Vybrano;
        bool Je;
    } pripady[] = {{QString(), true}, {QStringLiteral("rev"), true}, {QStringLiteral("POK"), true},
                   {QStringLiteral("Jen zobrazit"), false}, {QStringLiteral("XYZ"), false}};
    for (const auto& p : pripady) {
        dialog.SetSelectedItem(p.Vybrano);
        EXPECT_EQ(dialog.JeVybrano(), p.Je) << p.Vybrano.toStdString();
    }
}

} // namespace
