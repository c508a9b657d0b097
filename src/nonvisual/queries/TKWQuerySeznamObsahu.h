#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/Currency.h"

#include <QChar>
#include <QString>
#include <memory>

class TKDatObjekt;

// What the content lists of documents (TKWQueryObsah) and of order items
// (TKWQueryObsDokov) share: the head document, the class code, the target
// class of transfers with the transfer settings, and the rule that a
// changed setting which shapes the statement asks for the statement again.
class TKWQuerySeznamObsahu : public TKWQuery {
    Q_OBJECT
public:
    TKWQuerySeznamObsahu(TComponent* owner, const QString& primaryKey);
    ~TKWQuerySeznamObsahu() override;

    QString GetKodTridy() override { return FKodTridy; }
    // An extra condition of the selection window (its "PAR_" parameters
    // are typed from the dictionary).
    void SetFilterVybPole(const QString& value) override;
    QString TridaCilDokl() const { return FTridaCilDokl; }
    void SetTridaCilDokl(const QString& value);
    // The document whose content is listed.
    TKDatObjekt* Hlava() const { return FHlava.get(); }

    // Transfer mode (0 quantities and prices, 1 valuation, 2 distribution),
    // the amount distributed in mode 2 and its method ('C' money, 'M' quantity).
    qint8 Rezim = 0;
    Currency Castka;
    QChar MetodaRozdel = QLatin1Char('C');

    // Builds the statement once per class code, filter, target class and
    // document; whether it is settled.
    virtual bool PozadujRefr() = 0;

    // The current row's quantity and price without VAT the user set for the
    // transfer (zero without a target class).
    virtual Currency DejMnozUser() const = 0;
    virtual Currency DejCenuUserBezDph() const = 0;
    // Whether the user chose the current row: a quantity in mode 0, a price
    // in modes 1 and 2.
    bool JeRadekVybran() const;
    // The transfer mode as its letter.
    QChar DejRezimZnak() const;

protected:
    void Loaded() override;
    // Keeps a new value of a setting; a different one unsettles the statement.
    void ZmenNastaveni(QString& ulozena, const QString& value);

    QString FKodTridy;
    QString FTridaCilDokl;
    std::unique_ptr<TKDatObjekt> FHlava;
};
