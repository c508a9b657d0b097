#pragma once

#include "nonvisual/model/KDph.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class TKSQLConnection;

// The expected rows of an advance outside the VAT agenda (TZALEX) and their
// taxation: how a row's VAT follows from its base or its total, the
// temporary rows of the taxation dialog (kept per server session, so two
// users taxing one advance never touch each other's) and the server's
// taxation with the check that the rows add up to the payment.
class TKObsahZalohy {
public:
    // One row's amounts in the document's currency.
    struct TCastky {
        Currency Zaklad;
        Currency Dph;
        Currency Celkem() const { return Zaklad + Dph; }
    };
    // How the document enters its amounts: 'B' the base, 'V' the total.
    struct TPravidlo {
        QChar Rezim = u'B';
        Currency Sazba;
        // The document's rounding step of the total (0: none).
        Currency Krok;
        // The law of the advance's date of taxable supply.
        TZakonDph Zakon = TZakonDph::Presne;
    };
    // What the rows need of the advance's head.
    struct TDoklad {
        qint64 Id = 0;
        QString Nazev;
        QChar Rezim = u'B';
        Currency SazbaSniz;
        Currency SazbaZakl;
        Currency Krok;
        QDate DatumPlneni;
        bool Vystaven = false;
    };
    // A VAT kind with its taxation letter ('Z', 'S', others untaxed).
    struct TDruhDph {
        int Id = 0;
        QString Nazev;
        QChar Zdaneni;
    };
    struct TRadek {
        qint64 Id = 0;
        QString Nazev;
        int DruhDph = 0;
        TCastky Castky;
    };

    // A row recomputed after the user left an amount: in mode 'B' a changed
    // base takes VAT = rate x base / 100 unrounded, in mode 'V' a changed
    // total takes the VAT it contains by the law; a VAT the user typed
    // stays. In mode 'B' the total is rounded to the step and the VAT takes
    // the difference. Nothing changes when neither amount differs from the
    // remembered ones.
    static TCastky Prepocet(const TPravidlo& pravidlo, const TCastky& zadane, Currency zadaneCelkem,
                            const TCastky& zapamatovane);
    // The row's VAT from its entered amount alone (a rate change).
    static TCastky Znovu(const TPravidlo& pravidlo, const TCastky& radek);
    // "V řádcích je o ... než v celkové částce platby - zálohu nelze
    // zdanit.", empty when the rows give the payment.
    static QString TextSumy(Currency radky, Currency platba);

    explicit TKObsahZalohy(TKSQLConnection& session) : FSession(session) {}

    // The advance's head as stored; raises for an unknown advance.
    TDoklad Doklad(qint64 idDokla) const;
    QVector<TDruhDph> DruhyDph() const;

    // This session's temporary copy of the advance's rows, made anew.
    void PripravTmp(qint64 idDokla);
    void SmazTmp(qint64 idDokla);
    // The rows listed: the advance's own, or this session's temporary ones.
    static QString SqlRadku();
    qint64 UlozRadek(qint64 idDokla, bool tmp, const TRadek& radek);
    void SmazRadek(qint64 idZalex, bool tmp);
    // Base + VAT of the rows shown in the mode.
    Currency Soucet(qint64 idDokla, bool tmp) const;
    // The current balance, negative on the debit side.
    Currency CastkaPlatby(qint64 idDokla) const;
    // The payment's date: of the one document paying the advance, the
    // earliest of several (Neurcito set), none without one.
    QDate VychoziDatumPlatby(qint64 idDokla, bool& neurcito) const;
    // The partner's VAT numbers, its default first.
    QStringList DicAktera(qint64 idDokla) const;
    void Zdanit(qint64 idDokla, const QDate& datumPlatby, Currency sazbaSniz, Currency sazbaZakl,
                const QString& vatNo);

private:
    TKSQLConnection& FSession;
};
