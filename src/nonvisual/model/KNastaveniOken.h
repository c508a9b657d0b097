#pragma once

#include <QString>

class TKIniFile;
class TKSQLConnection;

// The settings a window keeps per user (size, position, column layouts):
// one row of TGLIFK per user and settings name, holding ini text; and the
// column layouts a folder keeps for its lists. The IDs are bound (a text
// that is no ID is refused with ELumraValidValue).

// Loads the stored settings into the ini; nothing when there are none.
// Whether the row is there (an empty one too).
bool NactiNastaveniOkna(TKSQLConnection& session, const QString& idUzivatele, const QString& jmeno, TKIniFile& ini);
// The text a window's settings are stored as.
QString TextNastaveniOkna(const TKIniFile& ini);
// Writes the ini's text, replacing what was stored.
void UlozNastaveniOkna(TKSQLConnection& session, const QString& idUzivatele, const QString& jmeno,
                       const TKIniFile& ini);
void SmazNastaveniOkna(TKSQLConnection& session, const QString& idUzivatele, const QString& jmeno);

// The column layouts of a folder's lists (TSLOZK.PORADI_SLOUPCU_SLOZK), ini
// text with a section per login; empty when none is stored.
QString PoradiSloupcuSlozky(TKSQLConnection& session, const QString& idSlozky);
void UlozPoradiSloupcuSlozky(TKSQLConnection& session, const QString& idSlozky, const QString& text);
