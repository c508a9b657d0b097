/*
 * Asks for the identification number of a new organisation and lets the dialog end with OK only
 * for an acceptable one. Typing runs ObnovOK, which switches the OK button by the shape of the
 * text alone. Closing goes through done, and there a result of mrOk first has to pass IcoPlatne,
 * which checks the button's state, then the length, then asks the database.
 */
#include "app/contacts/FrmDialogICO.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include "platform/UserInteraction.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// The limit for typing, wider than what is accepted: 13 to 17 digits still enable OK and are
// refused with a message in IcoPlatne.
constexpr int NejdelsiIco = 17;
// What the organisation's column holds: a longer number typed is told
// here rather than failing the new organisation's save.
constexpr int NejdelsiUlozeneIco = 12;
}

TFormDialogICO::TFormDialogICO(QWidget* owner, TKSQLConnection& session) : TKForm(owner), FSession(session)
{
    setObjectName(QStringLiteral("FormDialogICO"));
    setWindowTitle(QStringLiteral("IČO pro novou organizaci"));
    setMinimumWidth(400);
    auto* hlavni = new QVBoxLayout(this);
    FKomentar = new QLabel(this);
    FKomentar->setWordWrap(true);
    hlavni->addWidget(FKomentar);
    auto* formular = new QFormLayout;
    FEdICO = new QLineEdit(this);
    FEdICO->setObjectName(QStringLiteral("EdICO"));
    FEdICO->setMaxLength(NejdelsiIco);
    // Only digits get in; anything else typed is dropped.
    FEdICO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), FEdICO));
    formular->addRow(QStringLiteral("IČO"), FEdICO);
    hlavni->addLayout(formular);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBtnOK->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addWidget(FBtnOK);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    connect(FEdICO, &QLineEdit::textChanged, this, &TFormDialogICO::ObnovOK);
    connect(FBtnOK, &QPushButton::clicked, this, &TFormDialogICO::BitBtnOKClick);
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The field starts empty and has sent no textChanged yet, so without this call OK would begin
    // enabled.
    ObnovOK();
}

void TFormDialogICO::SetJmenoOsoby(const QString& jmeno)
{
    FKomentar->setText(QStringLiteral("Vytváříte organizaci osoby %1. Znamená to, že osoba je také podnikatelským "
                                      "subjektem a vy chcete tento subjekt zaznamenat jako samostatný kontakt.")
                           .arg(jmeno));
}

QString TFormDialogICO::DejICO() const { return FEdICO->text(); }

// Checks the characters again because a text set from code isn't held back by the validator. An
// empty text disables OK.
void TFormDialogICO::ObnovOK()
{
    const QString ico = FEdICO->text();
    bool cislice = !ico.isEmpty() && ico.size() <= NejdelsiIco;
    for (QChar znak : ico)
        cislice = cislice && znak >= u'0' && znak <= u'9';
    FBtnOK->setEnabled(cislice);
}

void TFormDialogICO::BitBtnOKClick() { done(mrOk); }

// A refused number returns before the base class is reached, so the dialog stays open with the
// text kept. Other results, such as mrCancel from Storno, close without a check.
void TFormDialogICO::done(int result)
{
    if (result == mrOk && !IcoPlatne())
        return;
    TKForm::done(result);
}

bool TFormDialogICO::IcoPlatne()
{
    if (!FBtnOK->isEnabled())
        return false;
    // With 14 digits typed the message names 12 and 14, and the database isn't asked.
    if (DejICO().size() > NejdelsiUlozeneIco) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("IČO může mít nejvýše %1 číslic, zadané jich má %2.")
                                          .arg(NejdelsiUlozeneIco)
                                          .arg(DejICO().size()));
        return false;
    }
    try {
        // Only a result of exactly 0 accepts the number; any other value, the -1 given here
        // included, ends in the message below.
        if (FSession.DejSQLInt(KDotazyKontaktu::SqlIcoOrganizace(DejICO()), -1) == 0)
            return true;
        TDbZakl::Current().ZpravaInfo(QStringLiteral("IČO musí být unikátní. Již existuje organizace s tímto IČem."));
    } catch (std::exception& e) {
        // A failed query is reported and then falls through to false, so the number isn't accepted
        // unchecked.
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOKClick"));
    }
    return false;
}
