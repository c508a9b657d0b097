#pragma once

#include <QByteArray>
#include <QString>

// The workstation as the system sees it: files and folders, the settings
// of the installation and the last login, environment, event sounds, the
// XML parser check and code pages.

// 64 when the file opens for reading and writing, 32 when only for
// reading, 16 otherwise (Linux has no sharing modes to test).
int DejPristupKSouboru(const QString& soubor);
bool SouborLzeOtevrit(const QString& soubor);
// The temporary folder, ending with '/'.
QString DejTempAdresar();
QString DejPromennouProstredi(const QString& jmeno);
// COMPUTERNAME, else PCID, else PPCID from the environment, else the host name.
QString DejJmenoPocitace();
// The path when no such file exists, else the first free name made of the
// path's name, "_", today as yyyymmdd and, when needed, "_" and a number.
QString DejVolneJmenoSouboru(const QString& cesta);

// "InstallDir" of the product key; empty when missing.
QString DejInstalacniAdresar();
// Remembers the server's last user and data branch and the last server;
// nothing for an empty or anonymous user.
void ZapisPosledniPrihlaseni(const QString& server, const QString& uzivatel, const QString& aplikace);
// The user's data folder of the product (created when missing), ending with
// '/'; empty when it cannot be had.
QString DejDatovouSlozku();

// Shows a warning with an OK button when the condition is false; returns it.
bool VarujKdyzNe(bool podminka, const QString& zprava);

// The desktop's sound-scheme player; the windowed programs put one into
// the process context. Without one, nothing sounds.
class IKZvukovaSluzba {
public:
    virtual ~IKZvukovaSluzba();
    // Plays the event by name; to its end before returning when dohrat is set.
    virtual void Prehraj(const QString& udalost, bool dohrat) = 0;
};

// The process-wide sound switch (on at start; the user's preference sets it).
bool ZvukyZapnuty();
void NastavZvukyZapnuty(bool zapnuto);
// Plays the sound event of the kind (0 to 10); log-off (1) plays to its end.
void PrehrajZvukUdalosti(int druh);
// The default sound of a refused key or value.
constexpr int ZvukVychozi = 6;

// Whether the XML parser can be used; asked once per process.
bool JeXMLParserDostupny();

// A binary string (two bytes in each character) and its bytes.
QByteArray BinarniRetezecNaPole(const QString& text);
QString PoleNaBinarniRetezec(const QByteArray& pole);
