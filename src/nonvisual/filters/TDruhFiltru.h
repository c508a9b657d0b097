#pragma once

#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>
#include <functional>

class TKFilterParam;
class TKFilterParams;
class TKSQLConnection;

// One kind of filter without its window: the class code it filters (a
// prefix, "OB", "OBDM"), the parameters it declares with their start values,
// and what it makes of them for a class code. A kind is these functions;
// everything but the declaration depends only on the arguments, so a stored
// parameter set filters a list without any frame.
class TDruhFiltru {
public:
    // Adds the kind's parameters with their start values (and current values
    // equal to them) to an empty collection.
    using TDeklarace = std::function<void(TKFilterParams& params)>;
    // The SQL condition, empty for no filter. A stored value that is not of
    // its parameter's type adds no fragment and is told in chyby; a kind
    // that looks things up on the server does so in the session.
    using TVyraz = std::function<QString(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                                         TKSQLConnection* session)>;
    // The Czech description of the condition; the session names objects
    // (their IDs stand in without one).
    using TPopis = std::function<QString(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)>;
    // The ", "-separated column list with the columns the condition needs
    // (for the class, whose fields the session's dictionary knows).
    using TPole = std::function<QString(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                                        TKSQLConnection* session)>;
    struct TFunkce {
        QString Trida;
        TDeklarace Deklarace;
        TVyraz Vyraz;
        TPopis Popis;
        // None: the condition needs no columns beyond the list's.
        TPole Pole;
    };

    explicit TDruhFiltru(TFunkce funkce) : F(std::move(funkce)) {}
    TDruhFiltru(const TDruhFiltru&) = delete;
    TDruhFiltru& operator=(const TDruhFiltru&) = delete;

    QString GetFiltTrida() const { return F.Trida; }
    void DeklarujParametry(TKFilterParams& params) const { F.Deklarace(params); }
    QString GetFiltVyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby = nullptr,
                         TKSQLConnection* session = nullptr) const
    {
        return F.Vyraz(params, kodTridy, chyby, session);
    }
    QString GetFiltPopis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session = nullptr) const
    {
        return F.Popis(params, kodTridy, session);
    }
    QString GetFiltPole(const TKFilterParams& params, const QString& pole, const QString& kodTridy = QString(),
                        TKSQLConnection* session = nullptr) const
    {
        return F.Pole ? F.Pole(params, pole, kodTridy, session) : pole;
    }

private:
    TFunkce F;
};

// Joins the fragments of a condition or a description with one separator,
// the first without it.
class TKSpojeniFiltru {
public:
    explicit TKSpojeniFiltru(QString oddelovac) : FOddelovac(std::move(oddelovac)) {}
    void Pridej(const QString& fragment);
    // The separator before the next fragment only.
    void PristiOddelovac(const QString& oddelovac) { FPristi = oddelovac; }
    QString Text() const { return FText; }

    // " and " of conditions; the line break, " a zároveň " and a line break
    // of descriptions.
    static QString Podminky();
    static QString Popisy();

private:
    QString FOddelovac;
    QString FPristi;
    QString FText;
    bool FPrvni = true;
};

// The parameter of the name when the collection has it and its value
// differs from its start value; else null.
TKFilterParam* DejAktivniParam(const TKFilterParams& params, const QString& jmeno);
// A parameter's value as text, empty for none.
QString TextParametru(const TKFilterParam* param);
// An active check box left unchecked.
bool JeVypnuty(const TKFilterParams& params, const QString& jmeno);
// Declares a parameter with its start value, the current and backup values
// equal to it.
TKFilterParam* DeklarujParam(TKFilterParams& params, const QString& jmeno, const QVariant& start);
// A whole number written into SQL only after a strict parse; a bad value is
// told in chyby and gives false.
bool CeleCisloParametru(const TKFilterParam& param, qint64& cislo, QStringList* chyby);
// A check-box state 0, 1 or 2; anything else is told in chyby and gives 2
// (no restriction).
quint8 StavParametru(const TKFilterParam& param, QStringList* chyby);
// The id of an active parameter after a strict parse; "0", empty and bad
// values give false (a bad one is told in chyby).
bool IdParametru(const TKFilterParams& params, const QString& jmeno, qint64& id, QStringList* chyby);
// Adds the fragment of an active three-state parameter, the first text for
// unchecked (0), the second for checked (1); grayed or a bad state adds
// nothing. True when the parameter is active.
bool PridejStav(TKSpojeniFiltru& spojeni, const TKFilterParams& params, const QString& jmeno,
                const QString& nezaskrtnuto, const QString& zaskrtnuto, QStringList* chyby = nullptr);

// A date parameter as the whole day it falls on: a number of days, a
// date, or the ISO text a stored request brings; 0 for none.
TDateTime DatumParametru(const TKFilterParam& param);
// The date of the named parameter, 0 when the collection has none.
TDateTime DatumParametru(const TKFilterParams& params, const QString& jmeno);
TDateTime DatumHodnoty(const QVariant& hodnota);

// An amount as a numeric literal of SQL: a decimal point, no trailing
// zeros ("150", "12.5").
QString CisloSql(double cislo);
// An amount typed by the user or stored: a decimal comma counts as a
// point, blanks around go. False for text that is no number.
bool CisloZTextu(const QString& text, double& cislo);

// What a description names with the session: an object by its ID, a key
// by its text in a code list of the data dictionary ("?" for a key the
// list does not have). Without a session the ID or the key stands in.
QString NazevObjektuFiltru(const QString& id, TKSQLConnection* session);
QString TextKliceFiltru(const QString& ciselnik, const QString& klic, TKSQLConnection* session);
