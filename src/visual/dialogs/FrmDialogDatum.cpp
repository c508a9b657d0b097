/*
 * Runs a modal dialog for one date with an optional time, whose value lives in the pickers and not
 * in the form. Callers set the limits, text and time mode first, then call Execute and read
 * GetDatum. The maximum is handed on to the date picker, while the minimum is kept here and
 * checked in done(), which the OK and Storno buttons both go through. KDatePickerChange keeps the
 * OK button in step with the picker.
 */
#include "visual/dialogs/FrmDialogDatum.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KSpecialPickers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString VychoziPopis = QStringLiteral(
    "Změnili jste některé důležité údaje kontaktu - obvykle změny platí od této chvíle.\r\n"
    "Pokud chcete, aby změny platily k nějakému dřívějšímu datu (např.kvůli tisku faktury), pak zvolte toto "
    "datum a volbu potvrďte.");

// The date picker gives up 36 pixels, from 184 down to 148, when the time picker stands beside it.
constexpr int SirkaSCasem = 148;
constexpr int SirkaBezCasu = 184;
constexpr qint64 MsMinuty = 60 * 1000;

} // namespace

TFormDialogDatum::TFormDialogDatum(QWidget* owner)
    : TKForm(owner), FStatText(new QLabel(VychoziPopis, this)), FDatePicker(new TKSpecialDatePicker(this)),
      FTimePicker(new TKSpecialTimePicker(this)), FHelp(new TKBitBtn(QStringLiteral("Nápověda"), this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FCancel(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormDialogDatum"));
    setWindowTitle(QStringLiteral("Volba datumu"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    FStatText->setObjectName(QStringLiteral("StatText"));
    FStatText->setWordWrap(true);
    FStatText->setAutoFillBackground(true);
    QPalette paleta = FStatText->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    FStatText->setPalette(paleta);
    sloupec->addWidget(FStatText, 1);

    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Datum"), this));
    FDatePicker->setObjectName(QStringLiteral("KDatePicker"));
    FTimePicker->setObjectName(QStringLiteral("KTimePicker"));
    FDatePicker->setFixedWidth(SirkaBezCasu);
    FTimePicker->hide();
    radek->addWidget(FDatePicker);
    radek->addWidget(FTimePicker);
    radek->addStretch();
    sloupec->addLayout(radek);

    auto* tlacitka = new QHBoxLayout;
    FHelp->setObjectName(QStringLiteral("BtnHelp"));
    FOk->setObjectName(QStringLiteral("KBitBtnOk"));
    FCancel->setObjectName(QStringLiteral("KBitBtnCancel"));
    FHelp->hide();
    tlacitka->addWidget(FHelp);
    tlacitka->addStretch();
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FCancel);
    sloupec->addLayout(tlacitka);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    FDatePicker->OnChange = [this](QObject*) { KDatePickerChange(); };
    // Today is read once, at construction, and stays the maximum until SetMaxDatum is called
    // again.
    SetMaxDatum(FDatePicker->Dnes());
    TKForm::SetHelpKeyword(QString());
    setFixedSize(279 + 20, 148 + 20);
}

bool TFormDialogDatum::Execute()
{
    // The flag limits Loaded() to the first Execute of this object; later calls show the same form
    // again.
    if (!FNacteno) {
        Loaded();
        FNacteno = true;
    }
    return ZobrazFormular(this, true) == mrOk;
}

TDateTime TFormDialogDatum::GetDatum() const
{
    return FDatePicker->GetDateTime();
}

void TFormDialogDatum::SetDatum(TDateTime value)
{
    FDatePicker->SetDateTime(value);
}

void TFormDialogDatum::SetMaxDatum(TDateTime value)
{
    FMaxDatum = value;
    FDatePicker->SetMaxDate(value);
}

// The check in done() needs both parts: an empty message or a value of 0 turns the minimum off.
void TFormDialogDatum::SetMinDatum(const QString& zprava, TDateTime value)
{
    FMinZprava = zprava;
    FMinDatum = value;
}

void TFormDialogDatum::SetHelpKeyword(const QString& keyword)
{
    TKForm::SetHelpKeyword(keyword);
    FHelp->setVisible(!keyword.isEmpty());
}

void TFormDialogDatum::SetSCasem(bool value)
{
    if (value == FSCasem)
        return;
    FSCasem = value;
    FTimePicker->setVisible(value);
    FDatePicker->setFixedWidth(value ? SirkaSCasem : SirkaBezCasu);
    // GetDatum asks the date picker alone, so this link is how the time gets into the result.
    // Passing nullptr cuts it when the time is switched off.
    FDatePicker->SetTimePicker(value ? FTimePicker : nullptr);
}

void TFormDialogDatum::SetPopis(const QString& text)
{
    FStatText->setText(text);
}

void TFormDialogDatum::KDatePickerChange()
{
    // A date of 0 counts as undefined here and blocks OK unless the picker permits an undefined
    // value.
    FOk->setEnabled(FDatePicker->PovolNeurceno() || FDatePicker->Date() > 0);
}

void TFormDialogDatum::done(int result)
{
    if (result == mrOk && FMinDatum > 0 && !FMinZprava.isEmpty() && GetDatum() <= FMinDatum) {
        TAppContext::Current().UserInteraction().ShowMessage(FMinZprava);
        // Whole minutes are counted and one is added, so the result is later than the minimum even
        // when that has seconds: 10:15:30 and 10:15:00 both give 10:16:00.
        const qint64 minuty = DateTimeToMSecs(FMinDatum) / MsMinuty;
        SetDatum(MSecsToDateTime((minuty + 1) * MsMinuty));
        FDatePicker->setFocus();
        // Leaving without the base done() is what keeps the window open; results other than mrOk
        // skip the check.
        return;
    }
    TKForm::done(result);
}
