#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>

struct TKDotaz;
class TKDatovySlovnik;
class TKSQLConnection;

// A tri-state box of the calendar's filter: grayed means no condition.
enum class TKStavVolby { Ne, Ano, Nevim };

// The calendar's filter panel as the conditions see it.
struct TKFiltrKalendare {
    TKStavVolby Zarazene = TKStavVolby::Nevim;  // "Zařazené v plat. příkazu"
    TKStavVolby Povolene = TKStavVolby::Nevim;  // "Povolené k platbě"
    TKStavVolby Vystavene = TKStavVolby::Nevim; // "Vystavené"
    TKStavVolby Uhrazene = TKStavVolby::Nevim;  // "Uhrazené"
    bool Prijmy = true;
    bool Vydaje = true;
    TKStavVolby ExistUcet = TKStavVolby::Nevim; // "Exist.účet"
    TKStavVolby Slib = TKStavVolby::Nevim;
    TKStavVolby Upom = TKStavVolby::Nevim;
    QDate Od;
    QDate Do;
    bool DatumPovoleno = true;
};

// One calendar row as the add-row rule reads it.
struct TKRadekDoPrikazu {
    Currency Castka;    // CASTKA_OPER_PLAKA: below zero an expense
    QString Forma;      // FORMA_UHR_PLAKA
    QString Swift;
    QString Cislo;
    bool VPrikazu = false;
};

// The payment order the rows go into.
struct TKPrikazKalendare {
    QString Id;
    QString Typ;          // UHR_IN_PLAPR: "U" payment, "I" collection
    QString KodTridyOtce; // the holder's class
    bool Odeslan = false;
    QString Cislo;
    QString MenaUctu;     // the holder account's currency
};

// The current row's state that a split is refused by.
struct TKStavRozdeleni {
    bool Prochazi = true;
    bool Prazdny = false;
    bool Uhrazeno = false;
    bool Povoleno = false;
    bool PrikazVystaven = false;
};

// The four columns of the calendar that the data dictionary computes.
struct TKVyrazyKalendare {
    QString Pv;
    QString IdActor;
    QString CastkaAbs;
    QString CisloDokob;
};

// How a left row is drawn.
enum class TKBarvaKalendare { Normalni, Seda, Fuchsiova, Cervena, Modra };

// The reminder data of a contact (left mode 2).
struct TKUpominkyKontaktu {
    QDate Posledni;
    QDate Pristi;
    QDate Blokovano;
    QString IdSablony;
    QString NazevSablony;
};

// The payment calendar (TPLAKA) as its frame reads and changes it: the
// statements of both lists, the filter, the add-row rule, the split's
// refusals and the server calls. Every value reaches the server bound; the
// approval goes through the server's procedures, which check the right
// "POVOLENI_PLAPR" and the user's limit themselves.
class TKPlatebniKalendar {
public:
    // Left modes: 0 all rows, 1 a document, 2 a contact, 3 a holder, 4 a
    // paying statement, 5 an order (not used on the left).
    static QString ParametrLeveho(int levyRezim);
    static QString KodCombaRezimu(int levyRezim);
    static int RezimZKodu(const QString& kod);

    // The dictionary's expressions; a field missing from the dictionary
    // raises.
    static TKVyrazyKalendare Vyrazy(const TKDatovySlovnik& slovnik);
    // The rows' select list with the dictionary's columns, up to "from ".
    static QString SloupceRadku(const TKVyrazyKalendare& v);
    static QString SqlLeveho(int levyRezim, const TKVyrazyKalendare& v);
    static QString SqlPrikazu(const TKVyrazyKalendare& v);

    static TKFiltrKalendare VychoziFiltr(int levyRezim, const QDate& dnes, const QDate& prvniNeuhrazena);
    // The condition a list is refreshed and positioned by on the row.
    static QString PodminkaRadku(const QString& idPlaka);
    // The filter's text in the dialect; empty for none.
    static QString PodminkaFiltru(const TKFiltrKalendare& f);

    // Whether the row may go into the order singly.
    static bool LzePridat(const TKRadekDoPrikazu& radek, const TKPrikazKalendare& prikaz);
    // The reason a split is refused (the sentence after the common start);
    // empty when it may go on.
    static QString DuvodNerozdeleni(const TKStavRozdeleni& s);
    static QString ZacatekNerozdeleni();

    // A row due now or before counts as overdue.
    static TKBarvaKalendare Barva(bool uhrazeno, const QDateTime& splatnost, int upominek, int prislibu,
                                  const QDateTime& ted, bool* tucne = nullptr);

    // The message of the limit (the limit formatted as money).
    static QString ZpravaLimitu(Currency limit);
    // Whether the client lets the approval go on; the server checks again.
    static bool VLimitu(Currency limit, Currency castka);

    // ---- server calls
    static QDate PrvniNeuhrazena(TKSQLConnection& s);
    // The orders not sent yet that the user may read: id and name.
    static TKDotaz DotazNeodeslanychPrikazu();
    // The first unpaid row by its due date; empty without one.
    static QString PrvniNeuhrazenyRadek(TKSQLConnection& s);
    static TKPrikazKalendare NactiPrikaz(TKSQLConnection& s, const QString& idPlapr);
    static Currency Celkem(TKSQLConnection& s, const QString& idPlapr);
    // Puts the row into the order, or out of any with an empty order.
    static void Zarad(TKSQLConnection& s, const QString& idPlaka, const QString& idPlapr);
    // Every row of the list not in an order and below zero; the count.
    static int ZaradVse(TKSQLConnection& s, const QStringList& idsPlaka, const QString& idPlapr);
    // Approves the row for the logged-in user, or withdraws the approval.
    static void Povol(TKSQLConnection& s, const QString& idPlaka, bool povolit);
    // Approves every row of the order within the user's limit; the count.
    static int PovolVse(TKSQLConnection& s, const QString& idPlapr);
    // Splits the amount (signed as the row) off into a new row due then;
    // the new row's id, empty when nothing was split.
    static QString Rozdel(TKSQLConnection& s, const QString& idPlaka, Currency castka, const QDate& splatnost);
    static void PovolZnovuodeslani(TKSQLConnection& s, const QString& idPlaka);
    static QString IdDokladuPlaticihoRadku(TKSQLConnection& s, const QString& idDokob);
    // The pairable document of the variable symbol; empty unless exactly
    // one has it.
    static QString IdDokladuPodleVs(TKSQLConnection& s, const QString& vs);
    static QString ZemeBanky(TKSQLConnection& s, const QString& swift);

    // The order to stand on among the account's orders: its oldest not
    // sent, else empty (then the last one).
    static QStringList NeodeslanePrikazy(TKSQLConnection& s, const QString& idUctu);
    // The own account's number and SWIFT code; both empty when its bank is
    // not among the banks.
    static std::pair<QString, QString> CisloASwiftUctu(TKSQLConnection& s, const QString& idSlbuc);

    static TKUpominkyKontaktu NactiUpominky(TKSQLConnection& s, const QString& idSubjc);
    static void NastavBlokUpominek(TKSQLConnection& s, const QString& idSubjc, const QDate& datum);
    // The reminder templates a contact may get: of e-mails and data-box
    // messages when it has an e-mail address, else of data-box messages.
    static TKDotaz DotazSablonUpominek(bool sEmailem);
    static void NastavSablonuUpominek(TKSQLConnection& s, const QString& idSubjc, const QString& idSablo);
};
