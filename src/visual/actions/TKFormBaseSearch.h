#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>

class TKZadostOVyhledavac;

// The base of the windows that search objects for a search request; the
// request stays its caller's.
class TKFormBaseSearch : public TKForm {
    Q_OBJECT
public:
    TKFormBaseSearch(QWidget* owner, TKZadostOVyhledavac* zadost);

    TKZadostOVyhledavac* Vyhledavac() const { return FVyhledavac; }
    // The registered name of the window's class.
    QString NazevTridy;

private:
    TKZadostOVyhledavac* FVyhledavac;
};

// A search-window class of the registry: its name (the user's preference
// selects by it), whether it serves a request, and its constructor.
struct TKTridaVyhledavace {
    QString Nazev;
    std::function<bool(const TKZadostOVyhledavac& zadost)> PrijmeZadost;
    std::function<TKFormBaseSearch*(QWidget* owner, TKZadostOVyhledavac& zadost)> Vytvor;
};

// The name of the system's own search window, the fallback of the preference.
inline const QString NazevVychozihoVyhledavace = QStringLiteral("ORIG");

// Registers the class once (by name); with preferovany it becomes the preferred one.
void RegistrujVyhledavac(const TKTridaVyhledavace& trida, bool preferovany);
// Makes the class of the name preferred, else the "ORIG" one; false when neither exists.
bool VyberVyhledavac(const QString& nazev);
// The preferred class's name; empty when none is.
QString PreferovanyVyhledavac();
// Opens a search window for the request: the preferred class when it
// serves the request, else the first that does; an open non-modal window
// of that class is brought back unless the request is for choosing or
// modal. Refused while the server backs up and when nothing is registered.
bool OtevriVyhledavac(TKZadostOVyhledavac& zadost, bool proVolbu);
// The search window opened last not for choosing, or null.
TKFormBaseSearch* PosledniVyhledavac();
