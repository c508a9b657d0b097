#pragma once

#include <QString>

// The parameters more than one kind of filter declares, by their stored
// names: a kind reads the same stored value under the same name.
inline const QString VaseCislo = QStringLiteral("VASE_CISLO");
inline const QString SmluvniPartner = QStringLiteral("SMLUVNI_PARTNER");
inline const QString PredUkoncenim = QStringLiteral("PRED_UKONCENIM");
inline const QString UcelDodavky = QStringLiteral("UCEL_DODAVKY");
inline const QString IdObchod = QStringLiteral("ID_OBCHOD");
inline const QString ObchodTyp = QStringLiteral("OBCHOD_TYP");
inline const QString IdVlastnik = QStringLiteral("ID_VLASTNIK");
inline const QString IdRefet = QStringLiteral("ID_REFET");
// A price between two bounds.
inline const QString CenaOd = QStringLiteral("CENA_OD");
inline const QString CenaDo = QStringLiteral("CENA_DO");
// A region: whether it is chosen, and its country, county and district.
inline const QString RegionChecked = QStringLiteral("REGION_CHECKED");
inline const QString RegionStat = QStringLiteral("REGION_STAT");
inline const QString RegionKraj = QStringLiteral("REGION_KRAJ");
inline const QString RegionOkres = QStringLiteral("REGION_OKRES");
