#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QStringList>

// Whom a supply-purpose combo serves: a header object, a content row,
// anything else.
enum class TudKomuSlouzi : quint8 { TudHlava, TudRadek, TudOstatni };

// What the purposes of one combo depend on: the header's class, and on a
// row the classes of its product and of its order (empty: none).
struct TKKontextUcelu {
    TudKomuSlouzi KomuSlouzi = TudKomuSlouzi::TudHlava;
    QString TridaHlavy;
    QString TridaProduktu;
    QString TridaObjednavky;
};

// The supply purposes a header or row may choose: the statement of the
// purposes table with the class bound, the condition by whom it serves
// (only fixed texts of this unit), and the codes the list leaves out or
// adds after reading.
class TKUcelyDodavky {
public:
    // The class looked up in the purpose table: orders take the delivery
    // note their goods travel on.
    static QString TridaVTabulce(const QString& tridaHlavy);
    static QString Podminka(const TKKontextUcelu& kontext);
    static TKDotaz Dotaz(const TKKontextUcelu& kontext);
    // Whether a read purpose stays out of the list.
    static bool Vynechat(const TKKontextUcelu& kontext, const QString& kod);
    // The read codes completed as a row's list wants them: "RS" on a
    // production order, "XX" first on a row without an order outside
    // delivery notes.
    static QStringList Doplnene(const TKKontextUcelu& kontext, QStringList kody);
};
