/*
 * Builds a static panel entirely in the constructor: a participant list with its add and remove
 * buttons, a notification check box, a time axis and a day, week or month choice. The widgets have
 * the panel or its group box as parent, so Qt deletes them with it. No signal is connected here,
 * so a click changes nothing but the control itself.
 */
#include "app/contacts/FramKalenTaskUcastnici.h"

#include "visual/calendar/KWTimeAxis.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrameTaskUcastnici::TFrameTaskUcastnici(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameTaskUcastnici"));
    auto* svisle = new QVBoxLayout(this);
    svisle->addWidget(new QLabel(QStringLiteral("Účastníci úkolu"), this));
    auto* horni = new QHBoxLayout;
    FUcastnici = new QListWidget(this);
    FUcastnici->setObjectName(QStringLiteral("LbUcastnici"));
    horni->addWidget(FUcastnici, 1);
    auto* tlacitka = new QVBoxLayout;
    FPridat = new QPushButton(QStringLiteral("<- Přidat"), this);
    FPridat->setObjectName(QStringLiteral("BtnPridat"));
    FOdebrat = new QPushButton(QStringLiteral("-> Odebrat"), this);
    FOdebrat->setObjectName(QStringLiteral("BtnOdebrat"));
    tlacitka->addWidget(FPridat);
    tlacitka->addWidget(FOdebrat);
    tlacitka->addStretch(1);
    horni->addLayout(tlacitka);
    svisle->addLayout(horni, 1);
    FAvizo = new QCheckBox(QStringLiteral("Informovat účastníky avízem"), this);
    FAvizo->setObjectName(QStringLiteral("ChbAvizo"));
    svisle->addWidget(FAvizo);
    svisle->addWidget(new QLabel(QStringLiteral("Dostupnost účastníků"), this));
    FOsa = new TKWTimeAxis(this);
    FOsa->setObjectName(QStringLiteral("KWTimeAxis"));
    // Times are fractions of a day: 8.0 / 24.0 is about 0.333 and 16.0 / 24.0 about 0.667. The
    // decimal point matters, as integer division would give 0 for both.
    FOsa->SetWorkTimeStart(8.0 / 24.0);
    FOsa->SetWorkTimeEnd(16.0 / 24.0);
    svisle->addWidget(FOsa, 1);
    auto* rozsah = new QGroupBox(this);
    rozsah->setObjectName(QStringLiteral("RgRozsah"));
    auto* volby = new QHBoxLayout(rozsah);
    FRozsah = new QButtonGroup(rozsah);
    for (const QString& text : {QStringLiteral("Den"), QStringLiteral("Týden"), QStringLiteral("Měsíc")}) {
        auto* volba = new QRadioButton(text, rozsah);
        // The id is the number of buttons already in the group, so Den gets 0, Týden 1 and Měsíc
        // 2; button(0) below relies on this.
        FRozsah->addButton(volba, FRozsah->buttons().size());
        volby->addWidget(volba);
    }
    FRozsah->button(0)->setChecked(true);
    svisle->addWidget(rozsah);
}
