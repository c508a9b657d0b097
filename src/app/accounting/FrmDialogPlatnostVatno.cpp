#include "app/accounting/FrmDialogPlatnostVatno.h"

#include "platform/UserInteraction.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormDialogPlatnostVatno::TFormDialogPlatnostVatno(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogPlatnostVatno"));
    setWindowTitle(QStringLiteral("Ověření platnosti DIČ (VatNo)"));
    auto* rozvrh = new QVBoxLayout(this);
    FInfo = new QLabel(this);
    FInfo->setObjectName(QStringLiteral("LblInfo"));
    rozvrh->addWidget(FInfo);
    FSkupina = new QGroupBox(this);
    auto* volby = new QVBoxLayout(FSkupina);
    FAno = new QRadioButton(QStringLiteral("JE platné (bude proveden zápis o ověření do historie s dnešním datem)"), FSkupina);
    FAno->setObjectName(QStringLiteral("RBAno"));
    FNe = new QRadioButton(QStringLiteral("NENÍ platné (je potřeba zadat datum konce platnosti)"), FSkupina);
    FNe->setObjectName(QStringLiteral("RBNe"));
    volby->addWidget(FAno);
    volby->addWidget(FNe);
    auto* konec = new QFormLayout;
    FKonec = new QDateEdit(FSkupina);
    FKonec->setObjectName(QStringLiteral("DtPickKonecPlatnosti"));
    FKonec->setCalendarPopup(true);
    FKonec->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    konec->addRow(QStringLiteral("Konec platnosti"), FKonec);
    volby->addLayout(konec);
    rozvrh->addWidget(FSkupina);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setObjectName(QStringLiteral("BtnOK"));
    FOK->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(storno);
    rozvrh->addLayout(tlacitka);
    connect(FOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(FNe, &QRadioButton::toggled, FKonec, &QWidget::setEnabled);
    FAno->setChecked(true);
    FKonec->setEnabled(false);
}

void TFormDialogPlatnostVatno::Nastav(const QString& popisOrganizace, const QString& uzivatel, const QString& cislo,
                                      const QDate& dnes)
{
    FInfo->setText(QStringLiteral("Organizace \"") + popisOrganizace + QStringLiteral("\"\nOvěření provádí uživatel ")
                   + uzivatel);
    FSkupina->setTitle(QStringLiteral("DIČ (VatNo) ") + cislo);
    FKonec->setDate(dnes);
    FAno->setChecked(true);
}

bool TFormDialogPlatnostVatno::JePlatne() const
{
    return FAno->isChecked();
}

QDate TFormDialogPlatnostVatno::KonecPlatnosti() const
{
    return FKonec->date();
}
