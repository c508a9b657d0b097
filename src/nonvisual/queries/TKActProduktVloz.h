#pragma once

#include "platform/data/TBasicAction.h"

#include <QString>

class TDataSet;
class TDataSource;
class TKWQueryTrida;

// The page of a row editor that an insertion action brings forward once
// the product is in the row; the editor's tab sheet implements it (the
// non-visual actions know no widgets).
class IKStrankaEditoru {
public:
    virtual ~IKStrankaEditoru();
    // Makes the page the active page of its page control.
    virtual void Aktivuj() = 0;
};

// Puts the product that the user chose in a product list (the current
// record of DataSourceProdukt's class query) into the content row of a
// document that an editor shows (DataSourceRadek's TKWQueryRadekObsahu):
// a browsing row gets a new record, a row being edited gets the product
// in its current record, which is then filled from the product. A product
// that is not generally available is refused with a message.
class TKActProduktVloz : public TAction {
    Q_OBJECT
public:
    explicit TKActProduktVloz(TComponent* owner = nullptr);

    TDataSource* DataSourceRadek() const { return FDataSourceRadek; }
    void SetDataSourceRadek(TDataSource* value) { FDataSourceRadek = value; }
    TDataSource* DataSourceProdukt() const { return FDataSourceProdukt; }
    void SetDataSourceProdukt(TDataSource* value) { FDataSourceProdukt = value; }
    IKStrankaEditoru* TabSheetEdit() const { return FTabSheetEdit; }
    void SetTabSheetEdit(IKStrankaEditoru* value) { FTabSheetEdit = value; }

    // Runs the update step; an action that is then enabled inserts the
    // product (OnExecute is not fired). Whether the product went in.
    bool Execute() override;
    // The insertion itself; failures go to the central handler and answer
    // false (a record already inserted stays in insert state).
    virtual bool ExecuteCinnost();

protected:
    TDataSet* Radek() const;
    // The product list's class query; null without one.
    TKWQueryTrida* Produkt() const;
    // False, after telling the user, for a product not generally available.
    bool JeBezneDostupny(TKWQueryTrida& produkt, TDataSet& radek) const;
    // A browsing row gets a new record; one being edited keeps its own.
    static void ZajistiZaznam(TDataSet& radek);
    void ZobrazStranku() const;

private:
    TDataSource* FDataSourceRadek = nullptr;
    TDataSource* FDataSourceProdukt = nullptr;
    IKStrankaEditoru* FTabSheetEdit = nullptr;
};

// The insertion into an item row of an order, contract, job or delivery
// note (TKWQueryRadekDokov): only the product is written, the item's own
// product handler fills the rest. Before a product goes into an issued
// delivery note it asks, when the user's preference wants it, whether it
// should really go in while an open order of the same customer holds it.
class TKActProduktVlozDokov : public TKActProduktVloz {
    Q_OBJECT
public:
    using TKActProduktVloz::TKActProduktVloz;

    // The statement asking whether an open item (state N to P) of the
    // product stands in an order of the customer (both bound).
    static QString SqlOtevrenaObjednavka();

    bool ExecuteCinnost() override;

    // Fired before the row changes, and after it in every case, also when
    // filling the row failed; not fired when the insertion is refused.
    TNotifyEvent OnPredAkci;
    TNotifyEvent OnPoAkci;

private:
    bool PotvrzenoBezObjednavky(TKWQueryTrida& produkt, TDataSet& radek) const;
};
