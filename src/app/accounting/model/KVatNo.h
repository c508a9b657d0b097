#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVector>

class TKSQLConnection;

// The rules of the VAT-number check and the register's writes: the
// prefix against the state, the check page's address, the history line and
// the icon of a number's state. The writes go through the server's
// routines, which check that the user may change an organisation that uses
// the number.
class TKVatNo {
public:
    // A registered number with its state's prefix.
    struct TUdaje {
        bool Existuje = false;
        QString Stat;
        QString Prefix;
        QDate Start;
        QDate Konec;
    };
    // What the check sends: the prefix and the number without it (the
    // whole number when it begins with two digits); Chyba when the prefix
    // does not match the state.
    struct TDotazStranky {
        QString Prefix;
        QString Cislo;
        QString Chyba;
    };
    enum : int { IkonaNeovereno = 98, IkonaPlatne = 7, IkonaNeplatne = 24 };

    // Whether the number begins with a prefix: two characters, not both
    // digits.
    static bool MaPrefix(const QString& cislo);
    static TDotazStranky DotazStranky(const QString& cislo, const QString& prefixStatu);
    // The VIES query page with the state and number percent-encoded when
    // the address is the VIES language page and both are known; the address
    // as it is otherwise.
    static QUrl AdresaOvereni(const QString& adresa, const QString& prefix, const QString& cislo);
    static QString AdresaJazykove();
    // "<není u žádné organizace>", the one name, or the count.
    static QString PopisOrganizaci(int pocet, const QString& nazevJedine);
    // The kind text of a history line by the column changed (none: a check).
    static QString DruhZapisu(const QString& sloupec);
    static QString RadekHistorie(const QDateTime& kdy, const QString& uzivatel, const QString& sloupec,
                                 const QString& hodnota);
    // The line of an edited validity date: old => new.
    static QString RadekZmenyData(const QDateTime& kdy, const QString& uzivatel, bool konec, const QDate& stare,
                                  const QDate& nove);
    static QString PripojRadek(const QString& historie, const QString& radek);
    static bool Platne(const QDate& start, const QDate& konec, const QDate& den);
    // Months 0 count as 3.
    static int Ikona(const QDate& posledniOvereni, int mesice, const QDate& start, const QDate& konec,
                     const QDate& den);
    // The warning after scrolling to a number whose prefix is not its
    // state's; empty when it matches.
    static QString VarovaniPrefixu(const QString& cislo, const QString& stat, const QString& prefix);

    // An organisation's numbers (parameter IdOrgan), with the count of the
    // organisations using each; only those valid at the system date.
    static QString SqlSeznamu(bool jenPlatna);

    explicit TKVatNo(TKSQLConnection& session) : FSession(session) {}

    QString IcoOrganizace(const QString& idOrgan) const;

    TUdaje Udaje(const QString& cislo) const;
    // The organisations that use the number, as (id, name).
    QVector<QPair<QString, QString>> Organizace(const QString& cislo) const;
    void ZapisHistorii(const QString& cislo, const QString& radek, const QString& sloupec, const QDate& datum);
    void Vloz(const QString& cislo, const QString& idOrgan, const QString& stat, const QDate& start, const QDate& konec);
    void Uprav(const QString& cislo, const QString& nove, const QString& stat, const QDate& start, const QDate& konec,
               const QString& historie);
    // The number disconnected from the organisation; how many still use it.
    int Odpoj(const QString& cislo, const QString& idOrgan);
    void NastavVychozi(const QString& idOrgan, const QString& cislo);
    QString VychoziOrganizace(const QString& idOrgan) const;
    // Documents with the number that took place after the day.
    bool DokladyPo(const QString& cislo, const QDate& den) const;

private:
    TKSQLConnection& FSession;
};
