#pragma once

#include "app/viewers/base/TKActCinnostObjct.h"

#include <QPointer>

class TKWQueryTridaDokla;

// Taxes a paid advance invoice in the taxation dialog. Only an issued
// advance of a VAT payer's firm, outside the VAT agenda and not settled;
// a received one only from a counter-party with a registered VAT number.
// Not shown at all while the accounting period taxes advances by its
// accounts. Nothing to tax (a zero balance) is told, no dialog opens.
class TKActCinnostZdaneniZalohy : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostZdaneniZalohy(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;

protected:
    QString DejHint() const override;

private:
    bool LzeZdanit(const TKWQueryTridaDokla& doklad) const;

    QPointer<TKWQueryTridaDokla> FDoklad;
};

// Every row of a document not yet issued that was made by choosing a
// product takes the product's current name, after the user's Yes.
class TKActCinnostResetNazvuRadku : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostResetNazvuRadku(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    // The write right to the document and no issue yet.
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;
};

// Copies the pre-contations of a template of the document's class, chosen
// in "Volba předlohy" (the only one without asking), into the document and
// tells how many came. Not for delivery notes.
class TKActCinnostCopyPredkontace : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostCopyPredkontace(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;

protected:
    QString DejHint() const override;
};

// Writes a negligible remaining balance of an invoice off in
// "Zúčtování zanedbatelného zůstatku". Over a document query only while its
// balance is below a tenth of the initial amount; over any other list the
// dialog decides.
class TKActCinnostZuctZanedbatelny : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostZuctZanedbatelny(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};

// Modifies the amounts of all rows of a document not yet issued, or of a
// customer, supplier or production order, as the user chooses in
// "Modifikovat částky všech řádků dokladu". Not for advance invoices nor
// cash and bank documents.
class TKActCinnostModifCastky : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostModifCastky(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    // The write right to the document and no issue yet.
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

protected:
    QString FormatHintu() const override { return QStringLiteral("Modifikace %1 \"%2\" - všechny řádky obsahu"); }
};

// Gives the product rows of an invoice or a delivery note not yet issued
// the current price-list prices, after the user's Yes, and tells how many
// rows took one.
class TKActCinnostResetCenyCenik : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostResetCenyCenik(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    // The write right to the document and no issue yet.
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

protected:
    QString FormatHintu() const override
    {
        return QStringLiteral("Nastavení ceníkových cen v %1 \"%2\" - pro \"rozpracované\" řádky");
    }
};

// The Intrastat records of a delivery note in two runs: a note outside
// every Intrastat period is first put into an open one the user chooses,
// a note of an open period then gets its items' records anew.
class TKActCinnostIntrastatReset : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostIntrastatReset(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;

private:
    bool ZaradDoObdobi(const QString& id);
    bool ResetujPolozky(const QString& id);

    QPointer<TKWQueryTridaDokla> FDoklad;
};

// Pays a document in cash: a new cash document in its viewer, made from
// the document (the viewer takes the amount, direction, currency and cash
// desk from it and pairs its row). An issued document goes on; a received
// invoice not yet issued only after the user's Yes; any other document not
// yet issued is refused.
class TKActCinnostCashPay : public TKActCinnostObjct {
    Q_OBJECT
public:
    TKActCinnostCashPay(TComponent* owner, const QString& kod);

    bool ExecuteCinnost() override;
    // The condition on the templates of the new cash document (SQL on
    // ID_SABLO); none here.
    virtual QString FiltrSablon() const { return QString(); }

protected:
    QString FormatHintu() const override { return QStringLiteral("Úhrada %1 \"%2\" v hotovosti"); }
};

// The cash payment of one class of invoices or advance invoices
// ("Úhrada v hotovosti", code "CASH_PAY_" and the class's kind letters):
// its templates are income documents ("P") or expense documents ("V").
class TKActCinnostCashPayTridy : public TKActCinnostCashPay {
    Q_OBJECT
public:
    TKActCinnostCashPayTridy(const QString& kodTridy, QChar druhPokladny, TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    QString FiltrSablon() const override;

private:
    QString FKodTridy;
    QChar FDruhPokladny;
};
