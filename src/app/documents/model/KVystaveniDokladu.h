#pragma once

#include <QDate>
#include <QString>

#include "nonvisual/framework/KSQLArgs.h"

#include <utility>
#include <vector>
#include <QStringList>
#include <optional>

class TKSQLConnection;

// What issuing and posting a document ask the server before and after the
// switch, each value bound: the activities hold no SQL of their own. The
// switches themselves are the server's (PAN_VYSTAVEN_DOKLA,
// PAN_ZAUCTOVAN_DOKLA), which check again whatever they must.
namespace KVystaveniDokladu {

// The document's flags as the server holds them now.
bool Vystaven(TKSQLConnection& session, const QString& idDokla);
bool Zauctovan(TKSQLConnection& session, const QString& idDokla);
bool Vytisten(TKSQLConnection& session, const QString& idDokla);
// Switches the flag (the column's name, "VYSTAVEN_DOKLA"...) through its
// server procedure; a refusal raises the server's message.
void Prepni(TKSQLConnection& session, const QString& priznak, const QString& idDokla, bool hodnota);

// The content the empty-document check counts: a delivery note's items, an
// advance's settlement rows outside the VAT agenda, else the rows.
int PocetObsahu(TKSQLConnection& session, const QString& idDokla, const QString& kodTridy, bool dphAgenda);
// The pairing side ("M", "D"), "X" for none.
QString StranaParovani(TKSQLConnection& session, const QString& idDokla);
bool DphAgenda(TKSQLConnection& session, const QString& idDokla);
// Rows with a home-currency base and no base pre-contation, or a VAT and
// no VAT pre-contation.
int PocetBezPredkontaci(TKSQLConnection& session, const QString& idDokla);
// Rows without a base pre-contation (what posting asks about).
int PocetBezPredkontaceZakladu(TKSQLConnection& session, const QString& idDokla);
// The pre-contation problems the server reports (Check_predkont_msg): the
// count and their text.
int ZpravyPredkontaci(TKSQLConnection& session, const QString& idDokla, QString& text);
// Whether a bank statement's rows agree with its header's control sums
// (within 0.001).
bool SouhlasiKontrolniSoucty(TKSQLConnection& session, const QString& idDokla);
// Empty when every live row of an order or a delivery note keeps its
// minimal margin, else the rows' hints (Je_Marze_Dokladu_OK).
std::optional<QString> MarzePodMinimem(TKSQLConnection& session, const QString& idDokla);

// The counter-party's VAT number of a document in the VAT agenda with what
// its validity checks need.
struct TVatNoDokladu {
    QString VatNo;
    QString TypPlneni;
    QString OblastUrceni;
    QDate DatumDokladu;
    QDate Zacatek;
    QDate Konec;
    // Days since the last validation; 99999 when never validated.
    int StariOvereni = 99999;
};
TVatNoDokladu VatNo(TKSQLConnection& session, const QString& idDokla);
// The VAT numbers a document may name for its counter-party: the
// organisation's own first (when it has one), then its further registered
// numbers in the server's order.
QStringList VatNoAktera(TKSQLConnection& session, const QString& idAktera);

// The payment form of the pairing row ("HO" cash...), empty for none.
QString FormaUhrady(TKSQLConnection& session, const QString& idDokla);
// The counter-party's receivables limits a document is checked against:
// its payment form, its counter-party and the counter-party's limits of
// receivables past due and of all (empty: no limit).
struct TLimityPohledavek {
    QString FormaUhrady;
    QString IdKontakt;
    std::optional<double> PoSplatnosti;
    std::optional<double> Celkem;
};
TLimityPohledavek LimityPohledavek(TKSQLConnection& session, const QString& idDokla);
// Whether the contact's receivables (past due, or all with the document
// when it is not issued) keep within its limit (Kontrola_limitu_pohl).
bool LimitPohledavekDodrzen(TKSQLConnection& session, const QString& idKontakt, const QString& idDokla,
                            bool poSplatnosti);
// A record of the document's event log: the user's consent given in a
// dialog.
void ZapisSouhlas(TKSQLConnection& session, const QString& idDokla, const QString& text);

// Whether a relation of the role points to the document (its B side).
bool MaVazbuNaDoklad(TKSQLConnection& session, int role, const QString& idDokla);
// The template the counter-party's invoices are sent by (its own, else its
// organisation's), empty for none.
QString SablonaOdeslaniFaktury(TKSQLConnection& session, const QString& idAktera);

// An internal document's special purpose ("O" depreciation, "K" exchange
// rate differences, "M" payroll...), empty for another document.
QString SpecializaceInterni(TKSQLConnection& session, const QString& idDokla);

// The latest creation day of the delivery notes whose items are rows of
// the invoice, and the invoice's date of taxable supply (invalid when none).
QDate PosledniDenDodacichListu(TKSQLConnection& session, const QString& idDokla);
QDate DenPlneni(TKSQLConnection& session, const QString& idDokla);
void NastavDenPlneni(TKSQLConnection& session, const QString& idDokla, const QDate& den);

// The balance of the bank account a statement lies in, from the account's
// stock card of its means of payment (class "OBPDSKPE"); false when the
// account has none.
bool ZustatekUctuVypisu(TKSQLConnection& session, const QString& idVypisu, double& zustatek);

// The header's totals from the rows (Refr_castky_dokla), with those in the
// home currency.
void PrepoctiCastky(TKSQLConnection& session, const QString& idDokla);
// Cancels an issued document (Stornuj_Dokla).
void Stornuj(TKSQLConnection& session, const QString& idDokla);
// The months after which a VAT number is to be validated again (global
// setting "OBDO"/"VATNO_VALID_POCMES"), 0 when not set.
int MesicuPlatnostiOvereniVatNo(TKSQLConnection& session);
QString MenaDokladu(TKSQLConnection& session, const QString& idDokla);
// The special purpose of an internal document ("M" payroll), empty for none.
QString SpecializaceInterniho(TKSQLConnection& session, const QString& idDokla);
// Fills the depreciation plan's rows into the document.
void NaplnOdpisy(TKSQLConnection& session, const QString& idDokla);
// Settles exchange rate differences into the document ("N" documents with
// a zero balance, "V" every open one), of one paired document when given;
// the number of rows made.
int ZuctujKursoveRozdily(TKSQLConnection& session, const QString& idDokla, const QString& rozsah,
                         const QString& idPardo = {});
// What a document made from another one takes of it.
struct TZdrojNovehoDokladu {
    QDate Vznik;       // DAT_VZNIK_OBJCT
    QString VaseCislo; // VASE_CISLO_DOKLA
};
TZdrojNovehoDokladu ZdrojNovehoDokladu(TKSQLConnection& session, const QString& idDokla);

// The special purpose of an internal document followed by its payroll
// purpose ("MS", "MSRZ"...), empty for none.
QString SpecializaceMzdova(TKSQLConnection& session, const QString& idDokla);
// The cash desks (id, name) of the document's unpaid cash payment-calendar
// items, as the user sees them.
std::vector<std::pair<QString, QString>> PokladnyHotovychVyplat(TKSQLConnection& session, const QString& idDokla);
// The condition on the templates of a payroll cash document of the desk:
// a payout, not one-row, "mzd" in the name.
TKDotaz PodminkaSablonyVyplat(const QString& idPokladny);
// The money accounts a document may be paid from: bank accounts and cash
// desks.
QString FiltrPenezniKontejner();
// Pays the payroll document's unpaid cash items of the cash document's
// desk by its rows (Mz_Plaka_To_PoklDokl); the number of rows made.
int PromitniHotoveVyplaty(TKSQLConnection& session, const QString& idDokla, const QString& idPokl);

// The VAT recapitulation of a document (:ParIdDokla): one row per VAT kind
// of the VAT pre-contations its rows use, "998" the rows without one, "999"
// all; in the home currency (CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB,
// CASTKA_SOUCET_NM_DOKOB) or the document's (CASTKA_ZAKL_DOKOB,
// CASTKA_DPH_DOKOB, CASTKA_SOUCET_DOKOB). Rows without a total are left out.
QString SqlRekapitulaceDph(bool vlastniMena);
// The home currency's code of the branch ("CZK").
QString VlastniMena(TKSQLConnection& session);

} // namespace KVystaveniDokladu
