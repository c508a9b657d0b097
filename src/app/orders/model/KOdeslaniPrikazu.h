#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QByteArray>
#include <QString>
#include <vector>

class TKSQLConnection;

// Sending a payment order to its bank: the order's state words, the
// export settings of its own bank account, the run of the bank's export
// procedure (which stores the file in the order's document content) and
// the writing of that content to the user's file; and the payments that a
// summed order joins per recipient. Every id goes bound, and only as an
// id.

// Whether payments to one account go as one item.
bool JeSouhrnnyPrikaz(TKSQLConnection& session, const QString& idPrikazu);
bool JeOdeslanyPrikaz(TKSQLConnection& session, const QString& idPrikazu);
int PocetRadkuPrikazu(TKSQLConnection& session, const QString& idPrikazu);
// The server's flag procedure of "ODESLAN_PLAPR"; a trial (naostro false)
// only checks the right, and its refusal is raised.
void NastavOdeslani(TKSQLConnection& session, const QString& idPrikazu, bool hodnota, bool naostro);

// The export settings of the order's own bank account.
struct TExportUctu {
    QString IdUctu;
    QString Procedura;
    QString Maska;
    QString Slozka;
    QString Swift;
};
TExportUctu NactiExportUctu(TKSQLConnection& session, const QString& idPrikazu);
// The default export procedure of the bank of the SWIFT code; empty when
// it has none.
QString VychoziProceduraBanky(TKSQLConnection& session, const QString& swift);
void UlozProceduruUctu(TKSQLConnection& session, const QString& idUctu, const QString& procedura);
void UlozSlozkuUctu(TKSQLConnection& session, const QString& idUctu, const QString& slozka);

// A procedure the client may run: one listed for payment orders ("BP").
bool JeExportniProcedura(TKSQLConnection& session, const QString& procedura);
// Runs the listed export procedure for the order with the user's part of
// the file name; the proposed file name. Any other name is refused
// before it reaches the server.
QString SpustExport(TKSQLConnection& session, const QString& procedura, const QString& idPrikazu,
                    const QString& uzivCast);
// The save dialog's filter of the procedure's files.
QString FiltrProcedury(TKSQLConnection& session, const QString& procedura);
// The default suffix of a file filter "description|pattern|...": the first
// pattern's extension ("*.kpc;" gives "kpc"); empty without a pattern.
QString PriponaZFiltru(const QString& filtr);
// The filter in the save dialog's words: "description (pattern)" entries
// separated by ";;".
QString FiltrDialogu(const QString& filtr);
// The day's number of a file given back after a cancelled save.
void VratPoradiSouboru(TKSQLConnection& session, const QString& idPrikazu);

// The folder of a file with its trailing separator.
QString SlozkaSouboru(const QString& soubor);
// Whether the file lies outside the default folder (an empty default
// counts as another).
bool JeJinaSlozka(const QString& vychozi, const QString& soubor);

QByteArray ObsahExportu(TKSQLConnection& session, const QString& idPrikazu);
// Writes the bytes whole or not at all; a failure raises a message naming
// the file.
void ZapisSoubor(const QString& soubor, const QByteArray& obsah);

// What the order's viewer shows of its account and rows.
struct TCisloUctu {
    QString Cislo;
    QString Swift;
};
TCisloUctu CisloUctu(TKSQLConnection& session, const QString& idUctu);
struct TRekapitulacePrikazu {
    int Pocet = 0;
    QString Prijmy;
    // Outgoing payments as a positive amount.
    QString Vydaje;
};
TRekapitulacePrikazu RekapitulacePrikazu(TKSQLConnection& session, const QString& idPrikazu);
extern const QString SqlRekapitulace;
// The only own bank account that is neither a template nor deleted;
// empty when there is none or more.
QString JedinyBankovniUcet(TKSQLConnection& session);

// The template-choice filter of a new order made from the account: the
// caller's filter and the account's templates only.
QString FiltrSablonUctu(const QString& filtr, const QString& idUctu);

// The split of a summed order: the recipients' accounts with more than
// one payment, and one account's payments.
struct TUcetPrijemce {
    QString IdPrijemce;
    QString Nazev;
    QString Cislo;
    int Pocet = 0;
    QString Klic() const { return IdPrijemce + QLatin1Char(';') + Cislo; }
    QString Popis() const { return Nazev + QStringLiteral(" / ") + Cislo; }
};
std::vector<TUcetPrijemce> UctyPrijemcu(TKSQLConnection& session, const QString& idPrikazu);
extern const QString SqlUctuPrijemcu;
// The statement of one account's payments (host variables IDPlatPrik and
// CisUctu).
extern const QString SqlRozpisu;
// The report of the split (the order, the account in PrnString255 and the
// recipient as the print's actor).
extern const QString SestavaRozpisu;
// The two parts of a key "recipient;account".
QString PrijemceZKlice(const QString& klic);
QString UcetZKlice(const QString& klic);
