#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TKSQLConnection;

// What the summary frames ask the server beside their class query: stock
// cards of a book folder, their balances, the state of a cash desk's
// currency, a warehouse's balance and turnovers, a product's sale price,
// a bank account's code and a contact's address line. Values go in as host
// variables; a failure raises the session's exception.

// The class of the means of payment whose stock card a bank account keeps.
inline const QString TridaPlatidlaUctu = QStringLiteral("OBPDSKPE");

// The stock card of a book folder whose side A is of the class (a bank
// account's means of payment TridaPlatidlaUctu); 0 when none or without a folder.
qint64 DejIdKartySlozky(TKSQLConnection& session, const QString& idSlozky, const QString& tridaA);
// The stock card of a cash desk's currency; 0 when the desk keeps none.
qint64 DejIdKartyMenyPokladny(TKSQLConnection& session, const QString& idPokladny, const QString& mena);
// The balance of a stock card in the documents' currency.
Currency DejZustatekKarty(TKSQLConnection& session, qint64 idKarty);

struct TStavMenyPokladny {
    bool Vysledek = false;
    TDateTime DatumStavu = 0;
    Currency PocZustatek;
    Currency KonZustatek;
};
// The state of a cash desk's currency at the day (0: after every document).
TStavMenyPokladny DejStavMenyPokladny(TKSQLConnection& session, qint64 idKarty, TDateTime datumStavu);

struct TZasobySkladu {
    Currency Zustatek; // after the last closed period
    Currency Prijmy;   // of the periods after it up to the last one
    Currency Vydaje;
    Currency Aktualni() const { return Zustatek + Prijmy - Vydaje; }
};
// A warehouse's balance after its last closed period (0 or less: never
// closed) and its turnovers since, up to the last period of the books.
TZasobySkladu DejZasobySkladu(TKSQLConnection& session, const QString& idSkladu, int uzavreneObdobi);

// The sum of a bank statement's rows received ('P') or paid out ('V').
double DejObratVypisu(TKSQLConnection& session, const QString& idVypisu, QChar prijemVydej);

// The latest day of origin of the issued bank statements in the folder; 0 when none.
TDateTime DejDatumPoslVypisu(TKSQLConnection& session, const QString& idSlozky);

// A product's sale price for no particular customer, today.
Currency DejProdejniCenu(TKSQLConnection& session, const QString& idProduktu);
// The address of a contact on one line, as letters show it.
QString DejAdresuKontaktu(TKSQLConnection& session, const QString& idKontaktu);
// The default currency of a bank account given by its bank code and number.
QString DejMenuBankovnihoUctu(TKSQLConnection& session, const QString& swift, const QString& cislo);

// The relation of a contract to its partner.
constexpr int TypVaz_SmluvPartner = 165;

// The dates of a relation; 0 for those it has not.
struct TTerminyVazby {
    TDateTime Zacatek = 0;
    TDateTime LimitKonce = 0;
    TDateTime Konec = 0;
};
TTerminyVazby DejTerminyVazby(TKSQLConnection& session, qint64 idVazby);

// When the whole process of an object (a request, a work item, a
// modification) is expected to end; 0 when it has no process or no limit.
TDateTime DejPredpKonecProcesu(TKSQLConnection& session, const QString& idObjektu);

// The bank code and number of a bank-account folder; empty without a folder.
struct TBankovniUcet {
    QString Swift;
    QString Cislo;
};
TBankovniUcet DejBankovniUcet(TKSQLConnection& session, const QString& idSlozky);

// The addresses of one kind of copy of a mail, in their order.
QStringList DejAdresatyZasilky(TKSQLConnection& session, const QString& idEmail, TDruhKopieZasilky druh);
// When the mail was handed to the SMTP server; 0 when not yet.
TDateTime DejDatumOdeslani(TKSQLConnection& session, const QString& idEmail);
