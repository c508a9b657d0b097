#pragma once

#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TKDatovaTrida;
class TKDatoveTridy;
class TKFilterParams;
class TKSQLConnection;

// One kind of date the general filter narrows by: its value of
// "DATUM_VOLBA", the text offered and the object column compared.
struct TDruhDatumu {
    int Hodnota;
    QString Text;
    QString Sloupec;
};

// The general filter of every list: searched words, dates, persons, number
// series, language, template, actor, folder, priority, own objects and
// awaited answers, over the columns of the universal object table. A kind
// of every class, never registered for a class code; the session names
// objects and finds the side of a folder's content relation.
class TDruhFiltruObecny {
public:
    // The kind; its class code is empty, as no class code yields the
    // general filter: every list has it. With a session, a class code that
    // is not a data class of its user raises the data dictionary's error.
    static const TDruhFiltru& Druh();

    // The parameters with their start values, the dates at the given day.
    static void DeklarujParametry(TKFilterParams& params, TDateTime dnes);
    // Words alone are a filter too: the list is searched by them.
    static bool GetIsFilterEmpty(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);

    // The date kinds a list of the class offers, in combo order: no
    // accounting periods for contacts ("OBSU"), the start of operation only
    // for "OBPCUP".
    static std::vector<TDruhDatumu> DruhyDatumu(const QString& kodTridy);
    // The kind of the value among all date kinds; null for none or unknown.
    static const TDruhDatumu* DruhDatumu(int hodnota);
    // The condition that keeps only the folders a list's folder choice
    // offers, with its description.
    static QString VyrazVolbySlozky(const QString& kodTridySlozky);
    // What a number of days that is not a whole number is told with.
    static QString ChybaPoctuDni();
    static QString PopisVolbySlozky(const QString& kodTridySlozky, TKSQLConnection* session);

    // The choices the frame offers, IDs with their names: the templates of
    // the class's objects in their order, the partial and the accounting
    // periods by their start.
    static TKDotaz DotazSablon(const QString& kodTridy);
    static TKDotaz DotazCastecnychObdobi();
    static TKDotaz DotazUcetnichObdobi();
    // The first and last day of the accounting period of the operating date
    // (Curr_Lumra_Date); 0 and 0 without one.
    static TKDotaz DotazUcetnihoObdobiDne(bool konec);
    static std::pair<TDateTime, TDateTime> UcetniObdobiDne(TKSQLConnection& session);

private:
    // The kind's functions.
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};

// Binds the general filter's condition and description to every data class
// (the general section of a search request's stored parameters).
void PriradObecnyFiltrTridam(TKDatoveTridy& tridy);
