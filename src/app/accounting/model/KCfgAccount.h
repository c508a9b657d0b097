#pragma once

#include <QMap>
#include <QString>
#include <vector>

class TKGlobInfo;

// One setting of accounting and documents, kept as a variable of the
// global settings (TGLINF) by section and name.
struct TKNastaveniUcta {
    enum TDruh { Text, Logicka, Cislo };
    const char* Sekce;
    const char* Promenna;
    TDruh Druh;
};

// The settings of the tab "Účetnictví a doklady" of the accounting
// configuration and their stored forms: Booleans "TRUE"/"FALSE" read false
// when missing, integers 0 when empty, the rate validity "A" or "N", the
// folder-posting mode by its first letter.
class TKCfgAccount {
public:
    // Every setting, in the order of the tab.
    static const std::vector<TKNastaveniUcta>& Nastaveni();
    static QString Klic(const TKNastaveniUcta& n);

    // The values as the controls take them: Booleans "TRUE"/"FALSE",
    // integers their digits, the rate validity and the posting mode
    // normalised; keyed by Klic.
    static QMap<QString, QString> Nacti(TKGlobInfo& glob);
    static void Uloz(TKGlobInfo& glob, const QMap<QString, QString>& hodnoty);

    // "N" for a stored value whose upper case is "N", else "A".
    static QString PlatnostKurzu(const QString& ulozena);
    // "X" "Neúčtovat", "N" "Účtovat nepovinně", "P" "Účtovat povinně": the
    // index of the stored value's first letter, 0 for anything else.
    static int IndexRezimuSlozek(const QString& ulozena);
    static QString KodRezimuSlozek(int index);
    // The recipient of the notices is a distribution list (or a user).
    static bool JeDistribucniSeznam(const QString& kodTridy);

    static QString DotazZmeny();
};
