/*
 * A modal choice among radio items is put together here for each call and dropped afterwards.
 * Execute builds the form on the stack, fills it with the captions cut from the items, lets
 * Rozvrhni compute the positions from the font and runs the form through the modal runner. The
 * items keep their order in the group, so the index of the chosen button leads back to the item
 * and its value. The check box has to exist before Rozvrhni, which counts it into the height, and
 * centring has to come after it, because it needs the final size.
 */
#include "visual/dialogs/TKRadioButtonDialog.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {

// At least sixteen pixels a radio item, more where the font needs it: the
// items must not touch.
int VyskaPolozky(const TKRadioGroup& skupina)
{
    // An empty group has no first button to measure and gets the minimum. A hint of 10 gives
    // max(16, 14) = 16, a hint of 20 gives 24.
    return skupina.Items().isEmpty() ? 16 : std::max(16, skupina.Button(0)->sizeHint().height() + 4);
}
constexpr int Okraj = 8;

QString Popisek(const QString& polozka)
{
    // An item without a bar is its own caption.
    return polozka.section(QLatin1Char('|'), 0, 0);
}

} // namespace

TRadioButtonForm::TRadioButtonForm(QWidget* owner, bool povinnyVyber)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FPovinnyVyber(povinnyVyber)
{
    FRadioGroup = new TKRadioGroup(this);
    FRadioGroup->setObjectName(QStringLiteral("RadioGroup"));
    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setObjectName(QStringLiteral("OK"));
    FOK->setDefault(true);
    connect(FOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    FZrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    FZrusit->setObjectName(QStringLiteral("Zrusit"));
    FZrusit->setAutoDefault(false);
    connect(FZrusit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QLabel* TRadioButtonForm::VytvorInfo()
{
    FInfo = new QLabel(this);
    FInfo->setObjectName(QStringLiteral("Info"));
    FInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return FInfo;
}

// Must run before Rozvrhni, which reserves room only for a box it finds through Check().
QCheckBox* TRadioButtonForm::VytvorCheck()
{
    FCheck = new QCheckBox(this);
    FCheck->setObjectName(QStringLiteral("Check"));
    // The tab order puts the check box right after the group.
    setTabOrder(FRadioGroup, FCheck);
    return FCheck;
}

// An obligatory choice ends only with OK.
void TRadioButtonForm::done(int result)
{
    // Returning without the base call leaves the window open.
    if (FPovinnyVyber && result != mrOk)
        return;
    QDialog::done(result);
}

// Escape and the close button of the title bar arrive here; passing them to done makes them obey
// the obligatory choice too.
void TRadioButtonForm::reject()
{
    done(mrCancel);
}

TKRadioButtonDialog::TKRadioButtonDialog(TComponent* owner)
    : TComponent(owner), FBarvaInfoTextu(QApplication::palette().color(QPalette::WindowText))
{
}

// Only the point is kept, not the form, so the form may be gone by the time Execute uses it.
void TKRadioButtonDialog::PozicujNadForm(QWidget* form)
{
    if (form)
        FStred = form->frameGeometry().center();
    else
        FStred.reset();
}

// Splits at the first bar, so "A|B|C" gives "B|C"; an item without a bar gives an empty value.
QString TKRadioButtonDialog::Hodnota(const QString& polozka)
{
    const qsizetype svislitko = polozka.indexOf(QLatin1Char('|'));
    return svislitko < 0 ? QString() : polozka.mid(svislitko + 1);
}

bool TKRadioButtonDialog::JeVybrano() const
{
    if (FSelectedItem.isEmpty())
        return true;
    // The bar is part of the compared ending, so "EV" does not match an item ending in "|REV".
    const QString konec = QLatin1Char('|') + FSelectedItem;
    return std::any_of(FItems.begin(), FItems.end(),
                       [&](const QString& p) { return p.endsWith(konec, Qt::CaseInsensitive); });
}

bool TKRadioButtonDialog::Execute()
{
    if (TKSQLConnection* session = DejKSQLConnection())
        session->ZkontrolujTransakci(FTitle + CrLf + FRadioGroupTitle + FInfoText);
    // An owner that is not a widget, or no owner, leaves the active window as the parent.
    auto* vlastnik = qobject_cast<QWidget*>(Owner() ? static_cast<QObject*>(Owner()) : nullptr);
    TRadioButtonForm form(vlastnik ? vlastnik : QApplication::activeWindow(), FPovinnyVyber);
    // Points to a local object, so it is set back to null before the method returns.
    FForm = &form;
    form.setWindowTitle(FTitle);
    form.RadioGroup()->setTitle(FRadioGroupTitle);
    QStringList popisky;
    for (const QString& polozka : FItems)
        popisky << Popisek(polozka);
    form.RadioGroup()->SetItems(popisky);
    if (!FCheckCaption.isEmpty()) {
        QCheckBox* check = form.VytvorCheck();
        check->setText(FCheckCaption);
        check->setTristate(FCheckAllowGrayed);
        // A two-state box must not receive the partial state, which would make QCheckBox tristate
        // again. The default FCheckValue, partially checked, therefore shows as checked.
        check->setCheckState(FCheckAllowGrayed ? FCheckValue
                                               : (FCheckValue != Qt::Unchecked ? Qt::Checked : Qt::Unchecked));
    }
    Rozvrhni(form, popisky);
    // The first item with the wanted value wins; without a match the first item of the group is
    // preselected.
    int vybrany = 0;
    for (int i = 0; i < FItems.size(); ++i)
        if (Hodnota(FItems.at(i)) == FSelectedItem) {
            vybrany = i;
            break;
        }
    form.RadioGroup()->SetItemIndex(vybrany);
    form.ButtonZrusit()->setEnabled(!FPovinnyVyber);
    if (FStred)
        form.move(*FStred - QPoint(form.width() / 2, form.height() / 2));
    const int vysledek = TKModalRunner::Current().Spust(form);
    // The state of the box is taken over after a cancel as well, unlike the selected item.
    if (form.Check())
        FCheckValue = form.Check()->checkState();
    const int zvoleny = form.RadioGroup()->ItemIndex();
    // An item without a bar has no value to hand over, so SelectedItem then keeps its previous
    // one.
    if (vysledek == mrOk && zvoleny >= 0 && FItems.at(zvoleny).contains(QLatin1Char('|')))
        FSelectedItem = Hodnota(FItems.at(zvoleny));
    FForm = nullptr;
    // The centre point serves one showing only.
    FStred.reset();
    return vysledek == mrOk;
}

// The window sized to its texts: a radio item's height each, the
// explanatory text above and the check box below the group, the buttons at
// the bottom right.
void TKRadioButtonDialog::Rozvrhni(TRadioButtonForm& form, const QStringList& popisky) const
{
    const int pocet = int(popisky.size());
    TKRadioGroup* skupina = form.RadioGroup();
    const QFontMetrics metriky(skupina->font());
    const QStringList radkyInfo = FInfoText.isEmpty() ? QStringList() : FInfoText.split(CrLf);
    // One carriage return stands between two lines: "a\r\nb" has one, which makes 1 + 1 = 2 lines.
    const int vyskaInfo = FInfoText.isEmpty() ? 0 : metriky.height() * int(FInfoText.count(u'\r') + 1);

    const int polozka = VyskaPolozky(*skupina);
    // Three items of 20 need 60 + 98 = 158; with 30 pixels of explanatory text it is 60 + 30 + 114
    // = 204, where the extra 16 is the gap between text and group.
    int soucet = pocet * polozka + (FInfoText.isEmpty() ? 98 : vyskaInfo + 114);
    if (form.Check())
        soucet += form.Check()->sizeHint().height() + 16;
    const int vyska = std::max(soucet, 100);

    int nejsirsi = metriky.horizontalAdvance(FRadioGroupTitle);
    for (const QString& text : popisky + radkyInfo)
        nejsirsi = std::max(nejsirsi, metriky.horizontalAdvance(text));
    int sirka = nejsirsi + 51;
    // A style whose indicator and margins take more than the texts' allowance
    // still shows every item whole.
    const QMargins okraje = skupina->layout()->contentsMargins();
    const int ramecek = 2 * skupina->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, skupina);
    for (int i = 0; i < pocet; ++i)
        sirka = std::max(sirka, skupina->Button(i)->sizeHint().width() + okraje.left() + okraje.right() + ramecek + 16);
    if (form.Check())
        sirka = std::max(sirka, metriky.horizontalAdvance(FCheckCaption) + 39);
    const QSize ok = form.ButtonOK()->sizeHint();
    const QSize zrusit = form.ButtonZrusit()->sizeHint();
    // The 52 are 16 at each side and 20 between the buttons. With two buttons of 75 the width is
    // at least 202, OK starts at 16 and Zrušit at 111, which is 20 after the end of OK at 91.
    sirka = std::max(sirka, ok.width() + zrusit.width() + 52);

    // A text 30 high puts the group at 8 + 30 + 16 = 54; without a text it starts at 8.
    const int horniSkupiny = Okraj + (FInfoText.isEmpty() ? 0 : vyskaInfo + 16);
    skupina->setGeometry(Okraj, horniSkupiny, sirka - 16, pocet * polozka + 30);
    // With no spacing and a fixed height for each button, the items take exactly the height
    // counted for them above.
    skupina->layout()->setSpacing(0);
    for (int i = 0; i < pocet; ++i)
        skupina->Button(i)->setFixedHeight(polozka);
    form.ButtonOK()->setGeometry(sirka - ok.width() - zrusit.width() - 36, vyska - ok.height() - 16, ok.width(),
                                 ok.height());
    form.ButtonZrusit()->setGeometry(sirka - zrusit.width() - 16, vyska - zrusit.height() - 16, zrusit.width(),
                                     zrusit.height());
    if (!FInfoText.isEmpty()) {
        QLabel* info = form.VytvorInfo();
        info->setText(radkyInfo.join(u'\n'));
        int sirkaInfo = 0;
        for (const QString& radek : radkyInfo)
            sirkaInfo = std::max(sirkaInfo, metriky.horizontalAdvance(radek));
        info->setGeometry(Okraj, Okraj, sirkaInfo, vyskaInfo);
        QPalette paleta = info->palette();
        paleta.setColor(QPalette::WindowText, FBarvaInfoTextu);
        info->setPalette(paleta);
    }
    // QRect::bottom is the last row inside the group, hence the 1: a group at 8 with height 90
    // ends at row 97 and the box starts at 106.
    if (QCheckBox* check = form.Check())
        check->setGeometry(Okraj, skupina->geometry().bottom() + 1 + Okraj, skupina->width(),
                           check->sizeHint().height());
    form.setFixedSize(sirka, vyska);
}
