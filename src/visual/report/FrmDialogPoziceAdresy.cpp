/*
 * One dialog does two jobs: placing the recipient's address on an envelope, and choosing the label
 * of a sheet to start from. The constructor makes the parts for both, and SetTypTisku shows those
 * that fit, changes the texts and has the height worked out again. Casti gives the single order
 * used for both layout and measuring. The caller sets the values, runs Execute and then reads the
 * getters; OK closes the form only when both positions are whole numbers.
 */
#include "visual/report/FrmDialogPoziceAdresy.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKWRadioGroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame* NovyBevel(QWidget* parent, const QString& name)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
}

int CeleCislo(const TKEdit* edit)
{
    // Text that is no whole number reads as 0, so an empty edit gives 0 as long as OK has not
    // checked it.
    return edit->text().trimmed().toInt();
}

} // namespace

// Members are initialised in the order the header declares them, so a panel has to stay declared
// before the widgets that take it as their parent.
TFormDialogPoziceAdresy::TFormDialogPoziceAdresy(QWidget* owner)
    : TKForm(owner), FPnlPozice(new QWidget(this)), FNadpis(new QLabel(FPnlPozice)), FLblPozX(new QLabel(FPnlPozice)),
      FLblPozY(new QLabel(FPnlPozice)), FPozX(new TKEdit(FPnlPozice)), FPozY(new TKEdit(FPnlPozice)),
      FPnlTypStitku(new QWidget(this)), FCoStitek(new TKComboCiselnik(FPnlTypStitku)),
      FOdesilatel(new TKWRadioGroup(this)), FBevel1(NovyBevel(this, QStringLiteral("Bevel1"))),
      FBevel2(NovyBevel(this, QStringLiteral("Bevel2"))), FPnlTlacitka(new QWidget(this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), FPnlTlacitka)), FStorno(new TKBitBtn(QStringLiteral("Storno"), FPnlTlacitka))
{
    setObjectName(QStringLiteral("FormDialogPoziceAdresy"));
    // Provisional: SetTypTisku at the end of the constructor sets the title.
    setWindowTitle(QStringLiteral("Rozvržení tisku XXX"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    FPnlPozice->setObjectName(QStringLiteral("PnlPozice"));
    FNadpis->setObjectName(QStringLiteral("KLblNadpisPozic"));
    FLblPozX->setObjectName(QStringLiteral("KLblPozX"));
    FLblPozY->setObjectName(QStringLiteral("KLblPozY"));
    FPozX->setObjectName(QStringLiteral("KEditPozX"));
    FPozY->setObjectName(QStringLiteral("KEditPozY"));
    FPnlTypStitku->setObjectName(QStringLiteral("PnlTypStitku"));
    FCoStitek->setObjectName(QStringLiteral("KCoCisStitek"));
    FOdesilatel->setObjectName(QStringLiteral("KRadioGrOdesilatel"));
    FOk->setObjectName(QStringLiteral("BitBtnOK"));
    FStorno->setObjectName(QStringLiteral("BitBtnStorno"));

    FNadpis->setWordWrap(true);
    // Seventeen digits are more than an int holds; JeCeleCislo turns such a number down.
    FPozX->setMaxLength(17);
    FPozY->setMaxLength(17);
    auto* pozice = new QGridLayout(FPnlPozice);
    pozice->addWidget(FNadpis, 0, 0, 1, 2);
    pozice->addWidget(FLblPozX, 1, 0);
    pozice->addWidget(FPozX, 1, 1);
    pozice->addWidget(FLblPozY, 2, 0);
    pozice->addWidget(FPozY, 2, 1);

    auto* stitky = new QHBoxLayout(FPnlTypStitku);
    stitky->addWidget(new QLabel(QStringLiteral("Typ štítků"), FPnlTypStitku));
    stitky->addWidget(FCoStitek, 1);
    FCoStitek->SetJmenoCiselniku(QStringLiteral("DRUH_STITEK"));

    FOdesilatel->setTitle(QStringLiteral("Identifikace odesílatele na obálce"));
    FOdesilatel->SetItems({QStringLiteral("Neuvádět adresu odesílatele"),
                           QStringLiteral("Vytisknout adresu odesílatele jako text"),
                           QStringLiteral("Vytisknout pouze logo odesílatele")});

    auto* tlacitka = new QHBoxLayout(FPnlTlacitka);
    tlacitka->addStretch();
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FStorno);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
    connect(FStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    for (QWidget* w : Casti())
        sloupec->addWidget(w);
    // Keeps the layout from setting a minimum size of its own, which leaves the form's size to
    // UpravVysku.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    // Comes after the layout is built, because it shows and hides the parts and measures them.
    // Until this call FTypTisku is -1, neither of the two kinds.
    SetTypTisku(ttObalka);
    SetOdesilatel(0);
}

bool TFormDialogPoziceAdresy::Execute()
{
    return ZobrazFormular(this, true) == mrOk;
}

int TFormDialogPoziceAdresy::GetPozX() const
{
    return CeleCislo(FPozX);
}

int TFormDialogPoziceAdresy::GetPozY() const
{
    return CeleCislo(FPozY);
}

void TFormDialogPoziceAdresy::SetPozX(int value)
{
    FPozX->setText(QString::number(value));
}

void TFormDialogPoziceAdresy::SetPozY(int value)
{
    FPozY->setText(QString::number(value));
}

QString TFormDialogPoziceAdresy::GetTypStitku() const
{
    // The user's choice wins; with nothing chosen, the kind last set is returned.
    const QString zvoleny = FCoStitek->Hodnota();
    return zvoleny.isEmpty() ? FTypStitku : zvoleny;
}

void TFormDialogPoziceAdresy::SetTypStitku(const QString& value)
{
    FTypStitku = value;
    FCoStitek->SetHodnota(value);
    // A different value read back means the list did not take this one. The combo is then cleared,
    // and while it gives an empty value GetTypStitku answers with the remembered FTypStitku.
    if (FCoStitek->Hodnota() != value)
        FCoStitek->setCurrentIndex(-1);
}

void TFormDialogPoziceAdresy::SetTypTisku(int value)
{
    if (value != ttObalka && value != ttStitky)
        return;
    FTypTisku = value;
    const bool obalka = value == ttObalka;
    if (obalka) {
        FNadpis->setText(QStringLiteral("Umístění adresy příjemce (adresáta)\r\n") + FPopisObalky);
        setWindowTitle(QStringLiteral("Rozvržení tisku obálky"));
        FLblPozX->setText(QStringLiteral("Pozice adresy příjemce zleva (mm)"));
        FLblPozY->setText(QStringLiteral("Pozice adresy příjemce shora (mm)"));
        SetHelpKeyword(QStringLiteral("FUN_TiskObalky_H"));
    } else {
        FNadpis->setText(QStringLiteral("Pozice štítku, od kterého se má tisk provést"));
        setWindowTitle(QStringLiteral("Rozvržení tisku štítků"));
        FLblPozX->setText(QStringLiteral("Sloupec (pozice zleva)"));
        FLblPozY->setText(QStringLiteral("Řádek (pozice shora)"));
        SetHelpKeyword(QStringLiteral("FUN_TiskStitky_H"));
    }
    // Labels show the type panel and the first line, envelopes the second line and the sender's
    // choices; the positions and the buttons stay for both.
    FPnlTypStitku->setVisible(!obalka);
    FBevel1->setVisible(!obalka);
    FBevel2->setVisible(obalka);
    FOdesilatel->setVisible(obalka);
    // Has to come last, as it counts the parts now shown and the heading just changed.
    UpravVysku();
}

int TFormDialogPoziceAdresy::GetOdesilatel() const
{
    const int index = FOdesilatel->ItemIndex();
    // No selection, index -1, counts as 0, the choice without a sender.
    return index < 0 ? 0 : index;
}

void TFormDialogPoziceAdresy::SetOdesilatel(int value)
{
    // The limits follow the three items set in the constructor; any other value keeps the present
    // choice.
    if (value >= 0 && value <= 2)
        FOdesilatel->SetItemIndex(value);
}

void TFormDialogPoziceAdresy::SetPoziceEnabled(bool value)
{
    // Disabled edits are still checked by OK and read by the getters, so they need whole numbers
    // set beforehand.
    FPozX->setEnabled(value);
    FPozY->setEnabled(value);
}

void TFormDialogPoziceAdresy::SetPopisObalky(const QString& value)
{
    // A value of C5 is kept as "na obálce C5"; an empty one leaves no stray words in the heading.
    FPopisObalky = value.isEmpty() ? QString() : QStringLiteral("na obálce ") + value;
    // Setting the same kind again renews the heading and the height. For labels the text just
    // waits until the form is switched to envelopes.
    if (FTypTisku == ttObalka)
        SetTypTisku(ttObalka);
}

void TFormDialogPoziceAdresy::BitBtnOKClick()
{
    // Y is checked only once X is right, so the user gets one message at a time.
    if (JeCeleCislo(FPozX, QStringLiteral("X")) && JeCeleCislo(FPozY, QStringLiteral("Y")))
        done(mrOk);
}

bool TFormDialogPoziceAdresy::JeCeleCislo(TKEdit* edit, const QString& osa)
{
    bool ok = false;
    // Surrounding spaces are allowed. An empty text, 12,5 and 3000000000, which overflows an int,
    // all fail.
    edit->text().trimmed().toInt(&ok);
    if (ok)
        return true;
    TAppContext::Current().UserInteraction().MessageDlg(
        QStringLiteral("Hodnota %1 u pozice %2 není celé číslo!").arg(edit->text(), osa), TMsgDlgType::mtWarning, mbOK);
    // The wrong text is selected and focused, so typing replaces it.
    edit->selectAll();
    edit->setFocus();
    return false;
}

std::array<QWidget*, 6> TFormDialogPoziceAdresy::Casti() const
{
    return {FPnlPozice, FBevel1, FPnlTypStitku, FBevel2, FOdesilatel, FPnlTlacitka};
}

// The form is as high as the parts the layout shows.
void TFormDialogPoziceAdresy::UpravVysku()
{
    // Starts with the layout's top and bottom margins, 10 each. With shown parts of 120 and 40 the
    // form is 20 + 160 + 30 = 210 high.
    int vyska = 20;
    for (QWidget* w : Casti())
        if (!w->isHidden())
            vyska += w->sizeHint().height();
    // A fixed size also keeps the user from resizing the form; the width never falls below 360.
    setFixedSize(qMax(360, sizeHint().width()), vyska + 30);
}
