/*
 * Collects the values the payroll agenda is started with and supplies their defaults. The caller
 * gets the defaults from NactiVychoziUdaje and the series length from DelkaCisRady, hands both to
 * the constructor and reads Udaje() after the dialog ends with mrOk. Two conditions guard that
 * result: the length of the series enables the OK button, and the period edit must accept its text
 * when OK is clicked.
 */
#include "app/payroll/FrmMzdStart.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KEditMzdObdobi.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormMzdStart::TFormMzdStart(QWidget* owner, const TKVychoziUdajeMezd& udaje, int delkaCisRady)
    : TKForm(owner), FDelkaCisRady(delkaCisRady)
{
    setObjectName(QStringLiteral("FormMzdStart"));
    setWindowTitle(QStringLiteral("Výchozí údaje pro inicializaci mzdové agendy"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);

    FMzdObdStart = new TKEditMzdObdobi(this);
    FMzdObdStart->setObjectName(QStringLiteral("KEditMzdObdStart"));
    FMzdObdStart->SetNrmMzdObdobi(udaje.PrvniObdobi);
    FNarok = new TKEdit(this);
    FNarok->setObjectName(QStringLiteral("KEditRocniNarokDovol"));
    FNarok->SetUserDataType(k_uInteger);
    FNarok->SetUserValue(udaje.NarokNaDovolenou);
    FPodnikatele = new TKCheckBox(QStringLiteral("Zapnout odlišné účtování pro podnikatele"), this);
    FPodnikatele->setObjectName(QStringLiteral("KChBoxPodporovatPodnikatele"));
    FPodnikatele->setChecked(udaje.PodporovatPodnikatele);
    FUcDoklady = new TKCheckBox(QStringLiteral("Vytvářet účetní doklady při uzávěrce období (měsíce)"), this);
    FUcDoklady->setObjectName(QStringLiteral("KChBoxTvoritUcDoklady"));
    FUcDoklady->setChecked(udaje.TvoritUcDoklady);
    FCisRada = new TKEdit(this);
    FCisRada->setObjectName(QStringLiteral("KEditCisRada"));
    // Cut to the permitted length first: with length 4, "mzdy1" becomes "MZDY".
    FCisRada->setText(udaje.CisRada.left(FDelkaCisRady).toUpper());
    connect(FCisRada, &QLineEdit::textChanged, this, [this] { KEditCisRadaChange(); });

    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("První období pro které budou mzdy zpracovávány"), FMzdObdStart);
    pole->addRow(QStringLiteral("Běžný roční nárok na dovolenou (hod)"), FNarok);
    pole->addRow(FPodnikatele);
    pole->addRow(FUcDoklady);
    pole->addRow(QStringLiteral("Číselná řada mzdových (interních) dokladů"), FCisRada);

    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    storno->setAutoDefault(false);
    connect(storno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(storno);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(pole);
    sloupec->addLayout(tlacitka);
    // The series was set before its signal was connected, so the check is run by hand to give OK
    // its initial state.
    KEditCisRadaChange();
    Loaded();
}

TFormMzdStart::~TFormMzdStart() = default;

TKVychoziUdajeMezd TFormMzdStart::NactiVychoziUdaje(TKSQLConnection& session, TKGlobInfo& globInfo, const QDate& dnes)
{
    TKVychoziUdajeMezd udaje;
    // Year and month form one number: any day in March 2024 gives 202403.
    udaje.PrvniObdobi = dnes.year() * 100 + dnes.month();
    udaje.NarokNaDovolenou = session.DejSQLInt(
        QStringLiteral("SET :Result = Mz_Dej_Glob_Param(\"DOVOL_NAROK_HOD\", Mz_Dej_Nrm_MzObd_pro_Datum(Current_Date), "
                       "160, false, false)"),
        160);
    udaje.CisRada = globInfo.DejPromennouStr(QStringLiteral("MZDY"), QStringLiteral("CIS_RADA_DOKL"));
    return udaje;
}

int TFormMzdStart::DelkaCisRady(const TKGlobInfo& globInfo)
{
    // A length of zero or less is treated like a missing accounting period and gives 4, since OK
    // could otherwise never ask for a usable series.
    return globInfo.UcetniObdobi && globInfo.UcetniObdobi->LnKodCrady > 0 ? globInfo.UcetniObdobi->LnKodCrady : 4;
}

TKVychoziUdajeMezd TFormMzdStart::Udaje() const
{
    // The text as typed, also before the edit was left.
    const TKMzdObdobi obdobi = TKEditMzdObdobi::RozeberText(FMzdObdStart->text());
    // Text that does not parse falls back to the number held by the edit. An entitlement that is
    // not a whole number becomes 0, because toInt reports failure that way.
    return {obdobi.Chyba ? FMzdObdStart->NrmMzdObdobi() : obdobi.Cislo, FNarok->text().trimmed().toInt(),
            FPodnikatele->isChecked(), FUcDoklady->isChecked(), FCisRada->text()};
}

void TFormMzdStart::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    FMzdObdStart->setFocus();
}

// The series is typed in capitals; OK waits for its exact length.
void TFormMzdStart::KEditCisRadaChange()
{
    const QString velka = FCisRada->text().toUpper();
    if (velka != FCisRada->text()) {
        // setText moves the cursor to the end, so its place is kept for typing in the middle of
        // the code. It also emits textChanged and enters this method once more, where the text is
        // already in capitals and the branch is skipped.
        const int kurzor = FCisRada->cursorPosition();
        FCisRada->setText(velka);
        FCisRada->setCursorPosition(kurzor);
    }
    // With a length of 4, three characters disable OK just as five do.
    FOk->setEnabled(FCisRada->text().size() == FDelkaCisRady);
}

void TFormMzdStart::BtnOKClick()
{
    // Leaving the edit commits the text being typed (the period's parse).
    FOk->setFocus();
    // A rejected period keeps the dialog open and returns the focus to the edit, so mrOk is set
    // only after the period was accepted.
    if (!FMzdObdStart->PotvrdText()) {
        FMzdObdStart->setFocus();
        return;
    }
    SetModalResult(mrOk);
}
