#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The rules an invoice's due date and payment form follow, without
// widgets: the day the days to maturity count from, the pair of days and
// due date (the one the user entered rules, the other follows), and what
// the payment form allows of the money account and the symbols.
namespace KSplatnostFaktury {

// The dates the base is chosen from.
struct TDatumyFaktury {
    QDate Plneni;    // DAT_PLNENI_DOKLA
    QDate Vznik;     // DAT_VZNIK_OBJCT
    QDate Vystaveni; // DAT_VYSTAV_DOKLA
};

// The base by the first letter of ZAKL_SPLAT_DADOK: "P" the date of taxable
// supply for a VAT payer (else the document date), "U" the document date,
// anything else the issue date of an issued invoice, or, for a received
// one, the document date when the setting ZP_URC_DAT_VYSTAV is "U", else
// the later of the document date and today.
QDate ZakladSplatnosti(QChar zaklad, const TDatumyFaktury& datumy, bool platceDph, bool vydana, QChar zpUrcDatVystav,
                       const QDate& dnes);

// What the user entered: nothing, the days, or the date.
enum class TRezimSplatnosti { Zadny = 0, Dny = 1, Datum = 2 };

struct TSplatnost {
    int Dny = 0;
    QDate Datum;
    TRezimSplatnosti Rezim = TRezimSplatnosti::Zadny;
};

// How a stored invoice shows its pair: an issued one as stored; else the
// days rule when not 0 (the date follows), the date when only it is set
// (the days follow), none when both are empty.
TSplatnost ZobrazenaSplatnost(int dny, const QDate& datum, const QDate& zaklad, bool vystavena);
// The other half after a change: of the days (the date follows), of the
// date (the days follow), or of the base (the half the user entered stays).
TSplatnost PoZmeneDni(int dny, const QDate& zaklad);
TSplatnost PoZmeneData(const QDate& datum, const QDate& zaklad);
TSplatnost PoZmeneZakladu(const TSplatnost& puvodni, const QDate& zaklad);

// What a payment form allows of the invoice's money account and symbols.
struct TFormaUhrady {
    QString TridaUctu;      // the class of "Účet/pokladna"
    QString Filtr;          // its additional condition (bank accounts for invoicing)
    QString PopisFiltru;
    bool LzeVolitUcet = false;
    bool SymbolyEditovatelne = false;
    bool UcetProtistrany = false; // the counter-party's bank account applies
};
// "BP", "PK", "IN" a bank account; "HO" a cash desk; "SL", "DO" any money
// account (the symbols stay editable on an issued invoice: the slip carries
// them); anything else no account.
TFormaUhrady PravidlaFormyUhrady(const QString& forma, bool vydana);

} // namespace KSplatnostFaktury
