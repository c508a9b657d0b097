#pragma once

#include <QString>

class TKSQLConnection;

// What the further activities of a document ask of the server, each value
// bound; the server checks the rights and the document's state again.
namespace KCinnostiDokladu {

// Whether the organisation has a registered VAT number of its own.
bool MaRegistraciDph(TKSQLConnection& session, const QString& idOrganizace);
// Copies the template's pre-contations the document lacks; the number copied.
int KopirujPredkontace(TKSQLConnection& session, const QString& idPredlohy, const QString& idDokla);
// Renames the document's rows made from products after their products.
void ResetNazvuRadku(TKSQLConnection& session, const QString& idDokla);
// Whether the user may change the document or order and it is not issued.
bool LzeMenitRadky(TKSQLConnection& session, const QString& idDokla);
// All row amounts by the way ("A" an added amount, "K" a coefficient, "C"
// a new total) and the value.
void ModifikujCastky(TKSQLConnection& session, const QString& idDokla, double hodnota, const QString& zpusob);
// The current price-list prices in the rows of an invoice or a delivery note
// not yet issued (Nastav_Cenik_Ceny_Dokov for a note, Nastav_Cenik_Ceny_Dokob
// otherwise, ProceduraCenikovychCen): the routine's account of the rows.
QString ProceduraCenikovychCen(const QString& kodTridy);
QString NastavCenikoveCeny(TKSQLConnection& session, const QString& idDokla, const QString& kodTridy);
// Puts the delivery note into the Intrastat period (a folder of documents).
void ZaradDoObdobiIntrastat(TKSQLConnection& session, const QString& idDolis, const QString& idObdobi);
// The Intrastat records of the delivery note's items, from their defaults.
void ResetujIntrastat(TKSQLConnection& session, const QString& idDolis);

// The exchange-rate difference of a bank statement or cash document:
// whether it is in a foreign currency and whether the user may change it
// (a writer, not issued).
struct TStavKurzRozdilu {
    bool CiziMena = false;
    bool LzeZmenit = false;
};
TStavKurzRozdilu StavKurzRozdilu(TKSQLConnection& session, const QString& idDokla);
// The name of the bank account or cash desk the document belongs to.
QString NazevZasobniku(TKSQLConnection& session, const QString& idDokla);
// Makes the row settling the difference through the server procedure of
// the kind (Zuctuj_kurs_rozdil_BU or Zuctuj_kurs_rozdil_PD).
void ZuctujKurzRozdil(TKSQLConnection& session, const QString& idDokla, bool bankovniVypis);

} // namespace KCinnostiDokladu
