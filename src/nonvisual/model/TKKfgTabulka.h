#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;

// One column of a configuration table as its list shows and edits it.
struct TSloupecKfg {
    enum class TDruh { Text, Cislo, Datum, Logicky };
    QString Jmeno;
    QString Popis;
    TDruh Druh = TDruh::Text;
    int Delka = 0;          // the most characters of a text (0: no limit)
    bool Povinny = false;   // an empty value is refused
    bool JenCteni = false;  // shown, never written
    bool VelkaPismena = false;
};

// A configuration table: its columns (the first is the key, typed in a new
// row unless KlicPoradim numbers it after the highest), their order, the
// server's test of who may change the rows and the refusal told to the
// others.
struct TPopisKfg {
    QString Tabulka;
    QString Nazev;
    QList<TSloupecKfg> Sloupce;
    QString Razeni;
    bool KlicPoradim = false;
    QString Pravo;
    QString Odmitnuti;
    // Rows are changed in the list only; the owner adds them its own way.
    bool JenUpravy = false;
};

// The statements of a configuration table: its rows read as the list shows
// them (a date as DD.MM.RRRR, a Boolean as "A" or "N"), checked, inserted,
// changed and deleted by their key with bound values. The server's row
// security decides too: a change or deletion that touches no row answers
// false.
class TKKfgTabulka {
public:
    explicit TKKfgTabulka(TPopisKfg popis) : FPopis(std::move(popis)) {}

    const TPopisKfg& Popis() const { return FPopis; }

    // The rows narrowed to those whose column has the value, or to those
    // valid in a period (from the first column's period to the second's,
    // which may be empty: to any later one); none: every row.
    void NastavRovnost(const QString& sloupec, qint64 hodnota);
    void NastavPlatnost(const QString& od, const QString& az, qint64 obdobi);
    void ZrusPodminku();

    bool LzeMenit(TKSQLConnection& session) const;
    std::vector<QStringList> Nacti(TKSQLConnection& session) const;
    // The Czech reason why the row's values cannot be written, with the
    // index of the column at fault; empty when they can.
    QString Zkontroluj(const QStringList& hodnoty, int* sloupec) const;
    void Vloz(TKSQLConnection& session, const QStringList& hodnoty) const;
    bool Zmen(TKSQLConnection& session, const QString& klic, const QStringList& hodnoty) const;
    bool Smaz(TKSQLConnection& session, const QString& klic) const;

    // A date's text as the list shows it.
    static QString TextData(const QDate& datum);

private:
    TKSQLArg Argument(int sloupec, const QString& text) const;
    TKSQLArg ArgumentKlice(const QString& klic) const;

    TPopisKfg FPopis;
    QString FPodminka;
    TKSQLArgs FArgsPodminky;
};
