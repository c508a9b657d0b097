#pragma once

#include <QString>

class TDbZakl;

// Registering the mail-to program as this user's handler of "mailto:"
// links: a desktop entry in the user's applications folder
// ($XDG_DATA_HOME/applications) made the default of
// x-scheme-handler/mailto by xdg-mime.

// The desktop entry's file name and the program it starts.
inline constexpr const char* DesktopSouborMailTo = "lumravia-mailto.desktop";
inline constexpr const char* ProgramMailTo = "lumra-mailto";

struct TVysledekRegistrace {
    enum TDruh { Zaregistrovano, JizZaregistrovano, Chyba };
    TDruh Druh = Chyba;
    QString Zprava;
};

// The Exec line of the desktop entry that xdg-mime names the default of
// the MIME type (or scheme handler), looked up in the applications folders,
// the user's first; empty when there is none or xdg-mime cannot tell.
QString PrikazVychoziAplikace(const QString& typ);

// The desktop entry that starts the program with the link as its argument.
QString DesktopZaznamMailTo(const QString& program);

// Registers the mail-to program of the install folder unless the present
// handler already starts a mail-to program of ours. Says which happened, or
// why it failed: the program missing, the entry not written, xdg-mime not
// run or refusing.
TVysledekRegistrace RegistrujMailTo(const QString& instalacniAdresar);

// The menu command "Lumravia jako výchozí poštovní klient": registers the
// program of the install folder of the settings and tells the user the
// outcome.
void NastavVychozihoPostovnihoKlienta(TDbZakl& db);
