/*
 * Shows the session's user, server and two clocks in labels that are found by object name. The
 * constructor creates the labels empty; each showing runs FormActivate, which reads the session
 * and passes it with the workstation's time to Zobraz. The names given to PridejRadek are thus the
 * link between building and filling, and both places must use the same ones.
 */
#include "app/shell/monitoring/FrmKdoPrihlasen.h"

#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "visual/forms/KModalRunner.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Day and month have no leading zeros and the hours run to 23, as in 5.3.2024 14:05:09; an invalid
// time gives an empty text.
QString TextCasu(const QDateTime& cas)
{
    return cas.toString(QStringLiteral("d.M.yyyy hh:mm:ss"));
}

} // namespace

TFormKdoPrihlasen::TFormKdoPrihlasen(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner), FSpojeni(spojeni)
{
    setObjectName(QStringLiteral("FormKdoPrihlasen"));
    setWindowTitle(QStringLiteral("Lumravia - Kdo je přihlášen"));
    SetHelpKeyword(QStringLiteral("K_UsporadaniNapoved_H#INFO_KDO_PRIHLASEN"));
    SetZavirejEsc(true);
    auto* sloupec = new QVBoxLayout(this);
    auto* grpUzivatel = new QGroupBox(QStringLiteral("Uživatel"), this);
    // The form layout has to be set before the first PridejRadek, which takes it from the box.
    grpUzivatel->setLayout(new QFormLayout);
    PridejRadek(grpUzivatel, QStringLiteral("Datová větev:"), QStringLiteral("LblVetev"));
    PridejRadek(grpUzivatel, QStringLiteral("Příjmení a jméno:"), QStringLiteral("LblJmeno"));
    PridejRadek(grpUzivatel, QStringLiteral("Přihlašovací jméno:"), QStringLiteral("LblLogin"));
    PridejRadek(grpUzivatel, QStringLiteral("Období a provozní datum:"), QStringLiteral("LblObdobi"));
    sloupec->addWidget(grpUzivatel);
    FGrpServer = new QGroupBox(QStringLiteral("Server"), this);
    FGrpServer->setObjectName(QStringLiteral("GrpServer"));
    FGrpServer->setLayout(new QFormLayout);
    PridejRadek(FGrpServer, QStringLiteral("QuovaSQL Server:"), QStringLiteral("LblServer"));
    PridejRadek(FGrpServer, QStringLiteral("Klientský počítač:"), QStringLiteral("LblPocitac"));
    PridejRadek(FGrpServer, QStringLiteral("Čas počítače:"), QStringLiteral("LblCasPocitace"));
    PridejRadek(FGrpServer, QStringLiteral("Čas serveru:"), QStringLiteral("LblCasServeru"));
    sloupec->addWidget(FGrpServer);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { SetModalResult(mrOk); });
    sloupec->addWidget(tlacitka);
    resize(460, 300);
    Loaded();
}

// The parent must already have a QFormLayout, as the cast is not checked. The value can be
// selected with the mouse, so that a user can copy it.
QLabel* TFormKdoPrihlasen::PridejRadek(QWidget* rodic, const QString& popis, const QString& jmeno)
{
    auto* hodnota = new QLabel(rodic);
    hodnota->setObjectName(jmeno);
    hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    static_cast<QFormLayout*>(rodic->layout())->addRow(popis, hodnota);
    return hodnota;
}

// Searches nested children as well, so labels inside the group boxes are found. An unknown name
// gives null, and Zobraz uses the result without a check.
QLabel* TFormKdoPrihlasen::LblHodnota(const QString& jmeno) const
{
    return findChild<QLabel*>(jmeno);
}

int TFormKdoPrihlasen::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormKdoPrihlasen::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    // Runs at every showing, so a window opened again has current data.
    FormActivate();
}

void TFormKdoPrihlasen::FormActivate()
{
    // The workstation's time is taken in the same call that reads the server's, so that the
    // comparison does not include the time the window has been open.
    Zobraz(NactiInfoPrihlaseni(FSpojeni), Hodiny());
}

void TFormKdoPrihlasen::Zobraz(const TKInfoPrihlaseni& info, const QDateTime& casPocitace)
{
    LblHodnota(QStringLiteral("LblVetev"))->setText(info.DatovaVetev);
    LblHodnota(QStringLiteral("LblJmeno"))->setText(info.CeleJmeno);
    QLabel* login = LblHodnota(QStringLiteral("LblLogin"));
    login->setText(info.PrihlasovaciJmeno);
    login->setToolTip(info.NapovedaJmena);
    LblHodnota(QStringLiteral("LblObdobi"))->setText(info.ObdobiADatum);
    LblHodnota(QStringLiteral("LblServer"))->setText(info.Server);
    LblHodnota(QStringLiteral("LblPocitac"))->setText(info.Pocitac);
    // Without a known database run time the hint is emptied, which also removes one from an
    // earlier filling.
    FGrpServer->setToolTip(ZnaBehDatabaze(info.VerzeServeru) ? TextBehuDatabaze(info.SekundBehu) : QString());
    // Both clocks get the same colour, as the code cannot tell which one is wrong; the empty style
    // takes the red off again when they agree.
    const QString barva = HodinyNesouhlasi(casPocitace, info.CasServeru) ? QStringLiteral("color: red;") : QString();
    for (const auto& [jmeno, cas] : {std::pair{QStringLiteral("LblCasPocitace"), casPocitace},
                                     std::pair{QStringLiteral("LblCasServeru"), info.CasServeru}}) {
        QLabel* popisek = LblHodnota(jmeno);
        popisek->setText(TextCasu(cas));
        popisek->setStyleSheet(barva);
    }
}
