/*
 * Shows two catalogue tables one above the other, each in a titled group box and run by its own
 * TFrameKfgTabulka, which is built from a description of the table, its columns and the right to
 * change it. Connecting, disconnecting and the question about unsaved data are passed on to both
 * tables. The mode given to Pripojit decides which boxes are visible, not which tables are
 * connected.
 */
#include "app/shell/catalogue/FramKfgUsekyStrediska.h"

#include "app/shell/catalogue/FramKfgTabulka.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

using TDruh = TSloupecKfg::TDruh;

const QString PravoUseku = QStringLiteral("Je_Admin_Uziv()");
const QString OdmitnutiUseku = QStringLiteral("Úseky a střediska smí měnit jen administrátor uživatelů.");

TPopisKfg PopisUseku()
{
    return {QStringLiteral("TUSEKY"),
            QStringLiteral("Úseky"),
            {{QStringLiteral("IDS_USEKY"), QStringLiteral("Kód"), TDruh::Text, 4, true, false, true},
             {QStringLiteral("NAZEV_USEKY"), QStringLiteral("Název"), TDruh::Text, 60}},
            QStringLiteral("IDS_USEKY"),
            false,
            PravoUseku,
            OdmitnutiUseku};
}

TPopisKfg PopisStredisek()
{
    return {QStringLiteral("TSTRED"),
            QStringLiteral("Střediska"),
            {{QStringLiteral("IDS_STRED"), QStringLiteral("Kód"), TDruh::Text, 4, true, false, true},
             {QStringLiteral("NAZEV_STRED"), QStringLiteral("Název"), TDruh::Text, 60},
             {QStringLiteral("IMPLICIT_STRED"), QStringLiteral("Implicitní"), TDruh::Logicky},
             {QStringLiteral("IDI_UCOBD_OD_STRED"), QStringLiteral("Platí od období"), TDruh::Cislo, 0, true},
             {QStringLiteral("IDI_UCOBD_DO_STRED"), QStringLiteral("Platí do období"), TDruh::Cislo}},
            QStringLiteral("IDS_STRED"),
            false,
            PravoUseku,
            OdmitnutiUseku};
}

// Moves the table frame from its first parent into a new group box, which then owns it. Pripojit
// relies on this when it hides a box through the frame's parentWidget(). The box takes its own
// parent from the frame, so it must be created before setParent changes that.
TFrameKfgTabulka* VSkupine(QVBoxLayout* rozvrh, const QString& titulek, TFrameKfgTabulka* ramec)
{
    auto* skupina = new QGroupBox(titulek, ramec->parentWidget());
    auto* vnitrek = new QVBoxLayout(skupina);
    ramec->setParent(skupina);
    vnitrek->addWidget(ramec);
    rozvrh->addWidget(skupina, 1);
    return ramec;
}

} // namespace

TFrameKfgUsekyStrediska::TFrameKfgUsekyStrediska(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameKfgUsekyStrediska"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FUseky = VSkupine(rozvrh, QStringLiteral("Úseky"), new TFrameKfgTabulka(PopisUseku(), this));
    FUseky->setObjectName(QStringLiteral("FrameUseky"));
    FStrediska = VSkupine(rozvrh, QStringLiteral("Střediska"), new TFrameKfgTabulka(PopisStredisek(), this));
    FStrediska->setObjectName(QStringLiteral("FrameStrediska"));
}

void TFrameKfgUsekyStrediska::Pripojit(TKSQLConnection& session, int rezim)
{
    // The parent is the group box, so the title disappears with the table.
    FUseky->parentWidget()->setVisible(rezim != 2);
    FStrediska->parentWidget()->setVisible(rezim != 1);
    FUseky->Pripojit(session);
    FStrediska->Pripojit(session);
}

void TFrameKfgUsekyStrediska::Odpojit()
{
    FUseky->Odpojit();
    FStrediska->Odpojit();
}

bool TFrameKfgUsekyStrediska::DataUlozena()
{
    // If the divisions answer false, && stops there and the centres are not asked.
    return FUseky->DataUlozena() && FStrediska->DataUlozena();
}
