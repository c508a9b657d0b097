#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>

// The rules of the received and issued delivery-note viewers without a
// window: what they show, ask and pre-fill, and the statements they send.
// The statements bind every value.

enum class TDruhDodacihoListu { Prijaty, Vydany };

// The status label: "Vystaveno" with the day of issue, else "Rozpracováno".
QString TextStavuDodacihoListu(bool vystaven, const QDate& denVystaveni);

// The subjects that are no real counterparty of a note.
struct TVlastniSubjekty {
    QString UserOrgan;
    QString NoNameOrgan;
    QString NoNameOsoba;
};
// Whether the first save asks for the counterparty's number of the note: a
// new note without one whose counterparty is a real one.
bool PtatSeNaCisloProtistrany(bool novy, const QString& vaseCislo, const QString& idProtistrany,
                              const TVlastniSubjekty& vlastni);

// What a new note takes from its master object (by the master's class).
struct TPredvyplneniDL {
    // The warehouse is the master's parent (a stock document).
    bool SkladZOtce = false;
    // The warehouse of the order.
    bool SkladZObjednavky = false;
    // The order's realizer, seller and both commission percentages.
    bool ProvizeZObjednavky = false;
    // The order's recipient as the note's recipient (the buyer stays).
    bool PrijemceZObjednavky = false;
};
TPredvyplneniDL PredvyplneniDodacihoListu(TDruhDodacihoListu druh, const QString& kodMastera);

// The order's values a note takes.
enum class TUdajObjednavky { Sklad, Realizator, Prodejce, ProcRealizatora, ProcProdejce, Prijemce };
TKDotaz DotazUdajeObjednavky(TUdajObjednavky udaj, const QString& idObjednavky);

// The margin of an issued note's stock items: (sales − cost) / cost in per
// cent, 0 without a cost; a loss reads "Ztráta" (in red).
struct TMarzeDL {
    QString Text;
    QString Popis;
    bool Ztrata = false;
};
TMarzeDL MarzeDodacihoListu(Currency naklady, Currency trzby);
// An amount with two decimals and the currency: "1 234,50 CZK".
QString CastkaDodacihoListu(Currency castka, const QString& mena);

// Who pays the transport of an issued note.
enum class TPlatceDopravy { NaseFirma, Odberatel, Jiny };
TPlatceDopravy PlatceDopravy(const QString& idPlatce, const QString& idUserOrgan, const QString& idOdberatele);

// Completing an issued note from its warehouse: an unissued note the user
// may write.
bool LzePlnitZeSkladu(bool vystaven, bool pravoZapisu);

// The rows of a note.
TKDotaz DotazPoctuRadkuDL(const QString& idDolis);
// The stock items of a received note: their count and cost at the
// warehouse's prices (RESULT-less: the row gives CENA_SKLAD, POCET).
TKDotaz DotazSkladovychPolozekDL(const QString& idDolis, const QString& idSkladu);
// The stock recapitulation of an issued note: sales at the customer's
// prices of the note's day, cost at the warehouse's prices, count.
TKDotaz DotazRekapitulaceDL(const QString& idDolis, const QString& idSkladu, const QString& idOdberatele,
                            const QDate& datVznik);
// "Vytvořit obsah dle komplet.stavu skladu".
TKDotaz PrikazPlneniZeSkladu(const QString& idDolis);
// The country of a subject.
TKDotaz DotazZemeSubjektu(const QString& idSubjektu);
// The home currency, shown while a note has none.
TKDotaz DotazVlastniMeny();
// "Přehled provizí" of a note (parameter IdDodList): per realizer and
// seller of its rows the name and the two commission sums.
QString SqlPrehleduProvizi();
