#pragma once

#include "app/accounting/model/KUcetniDenik.h"

#include <QString>

// The main ledger's turnovers by part period (THLKNI) of an account or a
// prefix, narrowed to a centre or a division: the statement the turnovers
// frame opens, with a host's extra condition at its "//**//" marker, and
// its captions. Every value travels bound.
namespace KObraty {

struct TNastaveni {
    QString Ucet;
    int ObdobiOd = 0;
    int ObdobiDo = 0;
    QString Stredisko;
    QString Usek;
};

// The statement with the marker where an extra condition goes.
KUcetniDenik::TDotaz SestavDotaz(const TNastaveni& nastaveni);
// The statement with the host's condition put in at the marker.
QString VlozPodminku(const QString& sql, const QString& podminka);
QString TitulekZalozky(const QString& ucet);
QString NadpisTisku(const QString& ucet, const QString& nazevUctu, const QString& obdobiOd, const QString& obdobiDo);

} // namespace KObraty
