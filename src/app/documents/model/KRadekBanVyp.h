#pragma once

#include "platform/Currency.h"

#include <QChar>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TKFilter;
class TKSQLConnection;
class TKWQueryObsah;
class TKWQueryRadekObsahu;
class TKZadostOVyhledavac;

// What a new paired document takes from the statement row.
struct TNovyParDokl {
    QString KodTridy;
    QString IdSablony;
    QString IdUctuVypisu; // the statement's own bank account (its parent)
    QString IdPlatce;
    QString VarSymbol;
    QString Cislo;
    QString Swift;
    QVariant DatVzniku; // the statement's; null keeps the class's default
    QChar PrijemVydej;
    Currency Castka;
};

// The rules of the bank statement row editor that need no window, and the
// statements it sends (every value from the row or an imported file goes
// to the server bound).
class TKRadekBanVyp {
public:
    // An amount below one hundredth is no movement on the account.
    static bool JeNulovaCastka(Currency castka);
    static QString ChybaNuloveCastky();
    // The forecast balance enters an empty amount with the sign of the
    // movement: as it is for a receipt "P", negated otherwise.
    static Currency CastkaZeZustatku(Currency zustatek, QChar prijemVydej);
    // Dej_Zust_Pardo_Prognoza: the paired document's balance after the
    // amount comes, in its currency ("O") or the national one ("N").
    static Currency Prognoza(TKSQLConnection& session, const QString& idPardo, QChar operNm, Currency castkaPrijde);

    // Why a template cannot make the new paired document; empty when it
    // can. A VAT-agenda template must enter prices with VAT ("V"), and it
    // needs a row.
    static QString ChybaSablony(const QString& nazev, bool dphAgenda, const QString& cdph, int pocetRadku);
    // The template's VAT agenda, VAT entry and number of rows (of TZALEX
    // for the advance classes "OBDOZL...").
    static QString ChybaSablony(TKSQLConnection& session, const QString& idSablony, const QString& kodTridy);

    // Why the row cannot have a new paired document, in the order the user
    // meets them, with the control to correct; empty text when it can.
    struct TChybaParDokl {
        QString Text;
        QString Ovladac;
    };
    static TChybaParDokl ChybaParDokl(const QString& typPolozky, bool maParDoklad, bool maPlatce, Currency castka,
                                      QChar prijemVydej, const QString& cislo, const QString& swift,
                                      const QString& varSymbol);
    // The kinds a new paired document may be of ("name|code" by the class
    // codes): none when the row is neither receipt nor expense.
    static QStringList TridyParDokl(QChar prijemVydej);
    // The new paired document from the template: its header paid by bank
    // transfer to the statement's account under the row's symbol, the
    // statement amount in its first row (VAT included) or in its advance
    // part, then issued. The user must hold the issuing right; the
    // server's issuing rules decide the rest. Its id.
    static QString NovyParovanyDoklad(TKSQLConnection& session, const TNovyParDokl& udaje);

    // The search for a paired document of the row editors: the class, and
    // the panel starting at its issued, unsettled documents in the
    // currency, of the payer when there is one.
    static void NastavHledaniParovaneho(TKZadostOVyhledavac& zadost, const QString& kodTridy, const QString& mena,
                                        const QString& idPlatce);
    // What the paired-document edit ever offers: issued documents.
    static void FiltrVystavenych(TKFilter& filtr);

    // PageUp (-1) and PageDown (1) of the row editors: the content list
    // moves one row and the editor's row query follows it. Only while the
    // row is browsed; false when nothing moved.
    static bool PosunObsah(TKWQueryObsah* obsah, TKWQueryRadekObsahu& radek, int smer);

    // The names of the contacts holding the account, by name; empty when
    // the account is not recorded.
    static QStringList DrziteleUctu(TKSQLConnection& session, const QString& cislo, const QString& swift, bool& existuje);
    static QString VarovaniExistujicihoUctu(const QStringList& drzitele);
    // A contact made for an unregistered counter-account: named after the
    // account, the account recorded in the statement account's currency and
    // linked to it, all in one transaction rolled back on any failure.
    // Its id.
    static QString NovyKontakt(TKSQLConnection& session, const QString& kodTridy, const QString& cislo,
                               const QString& swift, const QString& menaUctu);
    static QString NazevNovehoKontaktu(const QString& cislo, const QString& swift);

    // The open documents carrying the variable symbol (":VarSym", bound),
    // for the choice among several.
    static QString SqlDokladuVarSym();
    static QString TitulekVyberu() { return QStringLiteral("Výběr dokladu"); }
    static QString KomentarVyberu();

    // The payer's accounts (number, bank code), the default first.
    static std::vector<std::pair<QString, QString>> UctyKontaktu(TKSQLConnection& session, const QString& idSubjc);
    // The account as a choice lists it: the number and " / " with the
    // bank's routing code when it has one.
    static QString FormatUcet(TKSQLConnection& session, const QString& cislo, const QString& swift);
    // The question before linking a known account to the payer, by the
    // contacts it is linked to already.
    static QString DotazPropojeni(const QString& ucet, const QStringList& drzitele);
    static QString DotazZaznamenani(const QString& ucet);
    // Links the account to the contact, recording it first (in the
    // currency) when it is not known.
    static void PripojUcet(TKSQLConnection& session, const QString& idSubjc, const QString& cislo, const QString& swift,
                           const QString& mena);
    // Whether the contact holds the account.
    static bool JePropojen(TKSQLConnection& session, const QString& idSubjc, const QString& cislo, const QString& swift);

    // The currency of the statement's own bank account (its parent).
    static QString MenaUctuVypisu(TKSQLConnection& session, const QString& idVypisu);
    // Whether the document is a payroll internal document (specialisation
    // "M", payroll kind "SR"), whose payees are not for every eye.
    static bool JeMzdovyDoklad(TKSQLConnection& session, const QString& idDokladu);
    // The currency of a document (MENA_DOKLA); empty for none.
    static QString MenaDokladu(TKSQLConnection& session, const QString& idDokladu);
    // The money product of the currency (TPRPEN), empty for none.
    static QString PenezniProdukt(TKSQLConnection& session, const QString& mena);
};
