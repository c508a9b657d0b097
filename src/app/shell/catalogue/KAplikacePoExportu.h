#pragma once

#include <QString>
#include <QStringList>

// The application an export definition starts after a successful export
// (kept as an ini text in EXPORT_PARAMS_DEFPR: a section per station, or
// "ALL_STATIONS" for every station without its own), and how its command is
// made: the exported file and the electronic form put in for their symbols,
// the parameters an argument list, never a shell's command line.

extern const QString SekceVsechStanic; // "ALL_STATIONS"

// This computer's name: COMPUTERNAME, else PCID, else PPCID, else the host name.
QString JmenoStanice();

// The run mode of EXP_ASK_RUN: start, ask first, do not start.
enum class TRezimSpusteni { Spustit, Zeptat, Nespoustet };

struct TAplikacePoExportu {
    QString Aplikace;
    QString Parametry;
    TRezimSpusteni Rezim = TRezimSpusteni::Zeptat;
};

// The settings of the station's section, else of "ALL_STATIONS"; false
// with neither. A missing run mode asks the user (nothing starts unasked
// that nobody set to start); an unknown first letter starts as "A" does.
bool NactiAplikaciPoExportu(const QString& ini, const QString& stanice, TAplikacePoExportu& aplikace);

// The electronic form of the definition: the first line of XSLT_DEFPR,
// trimmed, when it ends with ".zfo"; else empty.
QString FormularExportu(const QString& xslt);

// "%fnm" (every occurrence, any case) becomes the file.
QString NahradSoubor(const QString& text, const QString& soubor);
// The first "%zfo" becomes the bare form name behind a path separator,
// else the form in the program's folder "QuovaXMLForms".
QString NahradFormular(const QString& text, const QString& formular, const QString& slozkaProgramu);

// The form filler for "%QuovaFormFiller": the substitution of the settings
// store when there is one, else the filler beside the vendor's folder of the
// program; empty when neither exists.
QString NajdiFormFiller(const QString& substituce, const QString& slozkaProgramu);

// The program and its arguments of the settings for the exported file: the
// parameters split like a command line (quotes group, no shell), then the
// symbols replaced in each argument, so the file is always one argument.
struct TPrikazAplikace {
    QString Program;
    QStringList Argumenty;
};
TPrikazAplikace SestavPrikaz(const TAplikacePoExportu& aplikace, const QString& soubor, const QString& formular,
    const QString& slozkaProgramu);

// The program as it will run: a path, or a name found on the search path;
// empty when it is neither an existing nor an executable file.
QString SpustitelnyProgram(const QString& program);
// Starts the command without waiting, never through a shell. A program that
// does not exist or cannot run is refused and told: kdo + " \"program\" nelze
// spustit..." (kdo: "Aplikaci po exportu"...); false then.
bool SpustAplikaci(const TPrikazAplikace& prikaz, const QString& kdo);
