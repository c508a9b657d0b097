#pragma once

#include "visual/controls/LumraCustomComboBox.h"

#include <QStringList>
#include <memory>

// The alternative units of one product (TPROMJ) as a list without an edit
// box, in the order of their conversion coefficients: it shows the units'
// names and stands for their codes (KodAltJedn).
class TKCustomComboAltJednotky : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKCustomComboAltJednotky(QWidget* parent = nullptr);

    // Always a list.
    void SetStyle(TComboBoxStyle value) override;
    QString IdProduktu() const { return FIdProduktu; }
    // A new product reads its units.
    void SetIdProduktu(const QString& value);
    // The chosen unit's code; setting compares without regard to case and
    // selects nothing for an empty or unknown code.
    QString KodAltJedn() const;
    void SetKodAltJedn(const QString& value);
    // The codes of the items, in their order.
    const QStringList& KodyJednotek() const { return FKody; }

    // Reads the units of IdProduktu and selects the first.
    void NaplnData();
    void Clear();

private:
    QStringList FKody;
    QString FIdProduktu;
};

class TKComboAltJednotky : public TKCustomComboAltJednotky {
    Q_OBJECT
public:
    using TKCustomComboAltJednotky::TKCustomComboAltJednotky;
};

// The unit code of a field, among the units of the product that another
// field (DataSourceIdProdu, DataFieldIdProdu) holds. A record that keeps its
// product only moves the selection; a new product reads its units.
class TKDBComboAltJednotky : public TKCustomComboAltJednotky {
    Q_OBJECT
public:
    explicit TKDBComboAltJednotky(QWidget* parent = nullptr);
    ~TKDBComboAltJednotky() override;

    TDataSource* DataSourceIdProdu() const { return FProduktLink->DataSource(); }
    void SetDataSourceIdProdu(TDataSource* value) { FProduktLink->SetDataSource(value); }
    QString DataFieldIdProdu() const { return FProduktLink->FieldName(); }
    void SetDataFieldIdProdu(const QString& value) { FProduktLink->SetFieldName(value); }

private:
    void NactiJednotku();
    void NactiProdukt();

    std::unique_ptr<TKCmbFieldDataLink> FProduktLink;
};
