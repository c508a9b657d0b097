#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of the system model's components ("OBSM"): technical name prefix,
// term and help flags, the responsible user and the stage's referent, the
// processing level range, and the size of code lists ("OBSMCI") or the
// type and approval of entities ("OBSMEN"). Fields ("OBSMFL"), processes
// ("OBSMPC") and components ("OBSMSO") have kinds of their own that share
// the first filters.
class TDruhFiltruSM {
public:
    static const TDruhFiltru& Druh();
    // Flags, default value, approval and data type of fields.
    static const TDruhFiltru& Field();
    // Critical processes and their kind.
    static const TDruhFiltru& Proces();
    // The interface layers and the implementation state of components.
    static const TDruhFiltru& Soucastka();

    // The data types a field may have (ID_SMDTT, KOD_SMDTT), and the code of
    // one (:Id).
    static QString DotazTypu();
    static QString DotazKoduTypu();

    // A level bound that is no whole number.
    static QString ChybaUrovne() { return QStringLiteral("Úroveň zpracování musí být celé číslo"); }

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
