#pragma once

#include "app/viewers/lists/FmeManyView.h"

#include <memory>

class TKDBEdit;
class TKDBLookupComboBox;

// The fields of the system model: the tab of a field type ("Připojené
// fieldy") and of a code list ("Fieldy, kde použito"). It lists fields
// narrowed by the host (no master is needed) and shows the current field's
// declaration read-only beside the grid.
class TFmManyViewSMField : public TFmManyView {
    Q_OBJECT
public:
    explicit TFmManyViewSMField(QWidget* owner);
    ~TFmManyViewSMField() override;

    // The fields whose code list is the one of the code.
    void SetCiselnik(const QString& kodCiselniku);
    // The fields of the field type.
    void SetIdTypu(const QString& idTypu);

    // The grid's columns, left to right.
    static const QStringList& SloupceMrizky();
    TKDBLookupComboBox* DatovyTyp() const { return FDatovyTyp; }
    TKDBEdit* Edit(const QString& pole) const;

private:
    void VytvorDetail();
    // The list narrowed to the condition, then opened or refreshed.
    void Omez(const QString& podminka);

    std::unique_ptr<TKWQuery> FQueDatTypy;
    std::unique_ptr<TDataSource> FDsDatTypy;
    TKDBLookupComboBox* FDatovyTyp = nullptr;
};
