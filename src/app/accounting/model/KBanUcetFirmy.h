#pragma once

#include "app/accounting/model/KBanUcty.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>

class TKSQLConnection;

// The state of an own bank account as its viewer shows it: the day of its
// last issued statement (null for none) and its balances in the account's
// currency, in the home currency and in the accounting.
struct TKStavBanUctu {
    QDate PosledniVypis;
    Currency ZustatekMena;
    Currency ZustatekNm;
    Currency ZustatekUcto;

    // A balance as it is shown: two decimals.
    static QString Text(Currency castka);
    // Whether the home-currency and the accounting balance show the same
    // text (then both are drawn purple, otherwise red).
    bool Souhlasi() const;
};

// What the viewer shows of an own bank account beside its object row: the
// bank row (currency, IBAN), the home currency, the stock card (empty for
// none) and the state.
struct TKUdajeBanUctu {
    TKBanUcet Ucet;
    QString DomaciMena;
    QString IdKarty;
    TKStavBanUctu Stav;
};

// The own bank accounts of the firm (class "OBSLDKBU"): their bank row,
// stock card and balances, a new account's bank row, link and stock card
// made in the transaction that wrote its object, the IBAN, the export file
// name by mask and the end or renewal of the account's operation. Every
// value reaches the server bound; the server checks the rights.
class TKBanUcetFirmy {
public:
    static QString SqlImportProcedur();
    static QString SqlExportProcedur();

    // All of it in one statement: the bank row by its key (currency and
    // IBAN empty when either key is), the stock card (the account's relation
    // with the currency's money product) with its two balances, the balance
    // of the account in the accounting and the last issued statement's day
    // (no card and no day without an account's ID).
    static TKUdajeBanUctu Udaje(TKSQLConnection& session, const QString& idUctu, const QString& swift,
                                const QString& cislo, const QString& ucetZasob);
    // How many money products the currency has (1 is a usable currency).
    static int PocetPlatidel(TKSQLConnection& session, const QString& mena);

    // Completes the account whose object row the session's open
    // transaction has just written; the id of its new stock card.
    static QString Zaloz(TKSQLConnection& session, const QString& idUctu, const QString& mena, const QString& iban);
    static void ZmenIban(TKSQLConnection& session, const QString& idUctu, const QString& iban);

    // The default file-name mask of an export procedure; empty for none.
    static QString MaskaProcedury(TKSQLConnection& session, const QString& procedura);
    static bool MaskaChceText(const QString& maska) { return maska.contains(QLatin1String("%X")); }
    // Why the distinguishing text cannot go into a file name; empty when
    // it can.
    static QString ChybaRozliseni(const QString& text);
    // The file name the mask gives for the account; ELumraValidValue for a
    // text ChybaRozliseni refuses.
    static QString JmenoSouboru(TKSQLConnection& session, const QString& idUctu, const QString& maska,
                                const QString& rozliseni);
    static QString TextUkazky(const QString& maska, const QString& jmeno);

    // The activity's caption: no account, an ended account, a running one.
    static QString TitulekProvozu(bool jeObjekt, bool ukoncen);
    static QString DotazProvozu(bool ukoncen);
    // Renews an ended account, ends a running one on the working date.
    static void ZmenProvoz(TKSQLConnection& session, const QString& idUctu, bool ukoncen);
};
