#pragma once

#include <QDateTime>
#include <QString>

class TKSQLConnection;

// The statements of the cash denomination count: its work table (a
// temporary table of the connection, "PenVyc_" and the currency's id),
// filled once with the currency's denominations and read, saved and summed
// from then on.
class TKPenVyc {
public:
    TKPenVyc(TKSQLConnection& session, const QString& idMeny);

    QString Tabulka() const { return FTabulka; }
    // Makes and fills the table unless the connection has it already.
    void Priprav();
    QString SqlRadku() const;
    void UlozPocet(const QString& nazev, int pocet);
    // The counted total of the table.
    double Celkem() const;

    // The cash desk's means of payment in its default currency (else its
    // first), with what a count of it shows; empty Id for a desk without one.
    struct TPlatidlo {
        QString Id;
        QString Nazev;
        QString Mena;
        QString Pokladna;
        QDateTime Uzaverka;
        // The balance of the desk's issued documents in the currency.
        double Zustatek = 0;
    };
    static TPlatidlo PlatidloPokladny(TKSQLConnection& session, const QString& idPokladny);

    static QString SqlVytvoreni(const QString& tabulka);
    static QString SqlNaplneni(const QString& tabulka);

private:
    TKSQLConnection& FSession;
    QString FIdMeny;
    QString FTabulka;
};
