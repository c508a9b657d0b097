#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QComboBox;
class QPushButton;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// "Rozpis plateb pro příjemce": for one recipient's account of a summed
// payment order, the payments that the order joins into one item.
class TFormRozpisPlatebPrij : public TKForm {
    Q_OBJECT
public:
    explicit TFormRozpisPlatebPrij(QWidget* owner = nullptr);
    ~TFormRozpisPlatebPrij() override;

    // Fills the recipients' accounts with more than one payment and shows
    // the first one's payments.
    void SetIDPlatPrik(const QString& id);
    void KLookupComboKomuChange();
    // The split of the chosen account through the report engine.
    void ActTiskExecute();

    QComboBox* ComboKomu() const { return FKomu; }
    QPushButton* BtnTisk() const { return FTisk; }
    TKDBGrid* GridSeznam() const { return FGrid; }
    TKWQuery* QueRozpis() const { return FQueRozpis.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString FIdPrikazu;
    std::unique_ptr<TKWQuery> FQueRozpis;
    std::unique_ptr<TDataSource> FDsRozpis;
    QComboBox* FKomu = nullptr;
    QPushButton* FTisk = nullptr;
    TKDBGrid* FGrid = nullptr;
};
