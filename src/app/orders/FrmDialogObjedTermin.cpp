/*
 * Asks for the dates and choices with which an order is confirmed, and hands them back as one
 * TPotvrzeniRadku. The caller may preset or disable the counter-party's number, then runs Execute
 * and, when it returns true, reads Volby and Cislo. Nothing is written to the order here. Two
 * separate pairs of radio buttons drive the result: one picks the rows, the other decides whether
 * the promised dates change and so whether their pickers can be edited.
 */
#include "app/orders/FrmDialogObjedTermin.h"

#include "platform/DateUtils.h"
#include "platform/KKalendar.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/forms/KModalRunner.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Undetermined dates are allowed before the picker is set to one, so each picker starts with no
// date chosen.
TKSpecialDatePicker* NovyPicker(QWidget* rodic, const char* jmeno, const QString& napoveda)
{
    auto* picker = new TKSpecialDatePicker(rodic);
    picker->setObjectName(QString::fromLatin1(jmeno));
    picker->setToolTip(napoveda);
    picker->SetPovolNeurceno(true);
    picker->SetDate(DatumNeurceno);
    return picker;
}

// Turns the picker's undetermined state into a null QDate, so that callers can test isValid
// instead of knowing DatumNeurceno.
QDate DatumPickeru(const TKSpecialDatePicker* picker)
{
    return picker->JeNeurceno() ? QDate() : ToQDate(picker->Date());
}

} // namespace

TFormDialogObjedTermin::TFormDialogObjedTermin(QWidget* owner)
    : TKForm(owner),
      FPotvrzeno(NovyPicker(this, "DtPickObjedPotvrz", QStringLiteral("Datum, kdy byla dodávka potvrzena"))),
      FCislo(new TKEdit(this)),
      FKeVsem(new QRadioButton(QStringLiteral("Zapsat ke všem položkám"), this)),
      FKPrazdnym(new QRadioButton(QStringLiteral("Zapsat pouze k položkám s prázdným datem potvrzení"), this)),
      FNemenit(new QRadioButton(QStringLiteral("Přislíbený termín u položek neměnit"), this)),
      FZmenit(new QRadioButton(QStringLiteral("Přislíbený termín u položek změnit"), this)),
      FOd(NovyPicker(this, "DtPickDodanoOd", QStringLiteral("Dodáno bude nejdříve"))),
      FDo(NovyPicker(this, "DtPickDodanoDo", QStringLiteral("Dodáno bude nejpozději")))
{
    setObjectName(QStringLiteral("FormDialogObjedTermin"));
    setWindowTitle(QStringLiteral("Potvrzení objednávky - termíny"));
    SetHelpKeyword(QStringLiteral("FormDialogObjedTermin_H"));
    SetPosition(TPosition::poOwnerFormCenter);
    // Replaces the undetermined start value from NovyPicker with today; the two promise pickers
    // keep theirs.
    FPotvrzeno->SetDate(Date());
    FCislo->setObjectName(QStringLiteral("KEditCisloDod"));
    FCislo->setToolTip(QStringLiteral("Číslo objed. u protistrany"));
    FKeVsem->setObjectName(QStringLiteral("RBZapsatKeVsem"));
    FKPrazdnym->setObjectName(QStringLiteral("RBZapsatKprazdnym"));
    FNemenit->setObjectName(QStringLiteral("RBTerminNemenit"));
    FZmenit->setObjectName(QStringLiteral("RBTerminZmenit"));
    // All four radio buttons have the dialog as parent at this point, and Qt would treat them as
    // one exclusive set. The two groups keep the choice of rows independent of the choice about
    // the dates.
    auto* radky = new QButtonGroup(this);
    radky->addButton(FKeVsem);
    radky->addButton(FKPrazdnym);
    FKPrazdnym->setChecked(true);
    auto* termin = new QButtonGroup(this);
    termin->addButton(FNemenit);
    termin->addButton(FZmenit);
    FNemenit->setChecked(true);
    // One connection covers both buttons, because in an exclusive pair checking either one toggles
    // FNemenit. It is made after the default is set, so the call below is needed to bring the
    // pickers into their first state.
    connect(FNemenit, &QRadioButton::toggled, this, [this] { RBTerminClick(); });
    RBTerminClick();

    auto* hlavni = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Datum, kdy byla dodávka potvrzena"), FPotvrzeno);
    formular->addRow(QStringLiteral("Číslo objed. u protistrany"), FCislo);
    hlavni->addLayout(formular);
    hlavni->addWidget(FKeVsem);
    hlavni->addWidget(FKPrazdnym);
    auto* skupina = new QGroupBox(QStringLiteral("Přislíbený termín dodávky"), this);
    auto* vSkupine = new QVBoxLayout(skupina);
    vSkupine->addWidget(FNemenit);
    vSkupine->addWidget(FZmenit);
    auto* terminy = new QFormLayout;
    terminy->addRow(QStringLiteral("Dodáno bude nejdříve"), FOd);
    terminy->addRow(QStringLiteral("Dodáno bude nejpozději"), FDo);
    vSkupine->addLayout(terminy);
    hlavni->addWidget(skupina);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    SetCancelButton(storno);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
}

bool TFormDialogObjedTermin::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

void TFormDialogObjedTermin::RBTerminClick()
{
    const bool nemenit = FNemenit->isChecked();
    FOd->SetReadOnly(nemenit);
    FDo->SetReadOnly(nemenit);
}

// The promise dates are returned even when they are not to be used. If the user picks dates under
// the change option and then switches back, DodatOd and DodatDo still hold them while ZmenitTermin
// is false, so the caller must test that flag first.
TPotvrzeniRadku TFormDialogObjedTermin::Volby() const
{
    TPotvrzeniRadku v;
    v.Potvrzeno = DatumPickeru(FPotvrzeno);
    v.JenNepotvrzene = FKPrazdnym->isChecked();
    v.ZmenitTermin = FZmenit->isChecked();
    v.DodatOd = DatumPickeru(FOd);
    v.DodatDo = DatumPickeru(FDo);
    return v;
}

QString TFormDialogObjedTermin::Cislo() const
{
    return FCislo->text();
}

void TFormDialogObjedTermin::SetCislo(const QString& cislo)
{
    FCislo->setText(cislo);
}

// Only stops typing: a text set earlier stays in the field and Cislo still returns it.
void TFormDialogObjedTermin::ZakazCislo()
{
    FCislo->setEnabled(false);
}
