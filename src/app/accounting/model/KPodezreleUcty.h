#pragma once

#include <QString>

// The accounts that would make a statement wrong, per accounting period
// (PAR_OBD): those no row of the statement (PAR_VYKAZ) counts with plus,
// synthetic accounts whose statement type does not fit their class, and
// those whose balance from the period's first part period (PAR_OD) to the
// chosen one (PAR_DO) has not the sign the account asks ("0", "+" or "-";
// no ledger rows: no balance, never listed).
namespace KPodezreleUcty {

QString SqlVykazu();
QString SqlNezarazenych();
QString SqlDefinic();
QString SqlZustatku(QChar znamenko);
// "nulový", "kladný", "záporný".
QString NazevZnamenka(QChar znamenko);
QString NadpisZustatku(QChar znamenko, const QString& nazevObdobi);
QString ZpravaVykazOk(const QString& nazevVykazu);
QString VarovaniBezHv();

} // namespace KPodezreleUcty
