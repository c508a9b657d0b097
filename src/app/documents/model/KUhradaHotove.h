#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QStringList>

class TKSQLConnection;

// What a cash document paying an invoice or an advance invoice starts
// with, and what the server tells of the paid document and its cash desks.
namespace KUhradaHotove {

// The paid document: its default bank account or cash desk (with that
// container's class), its current balance, its total and its issue.
struct TPlacenyDoklad {
    QString IdKontejneru;
    QString TridaKontejneru;
    Currency Zustatek;
    Currency Celkem;
    bool Vystaven = false;
};
TPlacenyDoklad NactiPlacenyDoklad(TKSQLConnection& session, const QString& idDokladu);

// The start of the payment: the amount to pay (its absolute value), the
// kind of the cash document ("P" income, "V" expense) and whether the kind
// is locked. An advance invoice pays its total (negative when received),
// a received invoice not yet issued minus its total, anything else its
// balance; a zero amount leaves the kind unlocked, an income for an issued
// invoice or advance and an expense otherwise.
struct TPlatba {
    Currency Castka;
    QChar Druh;
    bool Zamknout = false;
    bool NulovyZustatek = false;
};
TPlatba PripravPlatbu(const QString& kodTridy, bool vystaven, Currency celkem, Currency zustatek);
QString ZpravaNulovyZustatek();

// The name of the cash document: "Úhrada " and the paid document's class
// in the second case with its number.
QString NazevUhrady(const QString& tridaVPadu, const QString& cislo);

// The cash documents pairing the document, as the user sees them: the id of
// the only one, "-1" for more, empty for none.
QString PokladniDokladParovani(TKSQLConnection& session, const QString& idDokladu);
// The choice offered when such a document exists (the items, "|" and the key).
QString InfoExistujiciUhrady(const QString& tridaVPadu, const QString& cislo);
QStringList VolbyExistujiciUhrady(bool jedenDoklad);

// The currencies the cash desk holds, in the server's order.
QStringList MenyPokladny(TKSQLConnection& session, const QString& idPokladny);
// The own organisation's default cash desk, else empty.
QString VychoziPokladna(TKSQLConnection& session);

// The rate captions: the content currency's to the document's, and the
// document currency's to the home currency (u units of the document currency).
QString PopisKurzuObsahu(const QString& menaObsahu, const QString& menaDokladu);
QString PopisKurzuOperativy(double jednotek, const QString& menaDokladu, const QString& menaNarodni);

// The templates of a cash document of the kind ("P" income, "V" expense),
// after a condition already given; and those of one container (a cash
// desk, a warehouse).
QString FiltrSablonDruhu(const QString& zaklad, QChar druh);
QString FiltrSablonRodice(const QString& zaklad, qint64 idRodice);

// The question before a print of an unlocked document.
QString DotazZamceni();

} // namespace KUhradaHotove
