#pragma once

#include "app/orders/FmeViewDodList.h"

class TKDBComboCiselnik;

// "Prohlížeč dodacího listu přijatého" (OBDODLPR): goods a supplier hands
// over. Besides the shared delivery-note viewer it has the exchange rate
// (writable only for the choice "R"), the stock items' cost at the
// warehouse's prices, and the sender's country copied as the origin.
class TFmViewDLPrij : public TFmViewDodList {
    Q_OBJECT
public:
    explicit TFmViewDLPrij(QWidget* owner);

    static void Registruj();

    TKDBEdit* EdKurs() const { return FEdKurs; }
    void KDBComboCisZpusobChange();

protected:
    void RefrEnabEdit() override;
    void NactiRekapitulaci() override;
    void StranaZmenena(const QString& idSubjektu) override;

private:
    void VytvorDalsi(QFormLayout* dalsi, QWidget* rodic);
    TKDBEdit* FEdKurs = nullptr;
    TKDBComboCiselnik* FCoZpusobKursu = nullptr;
};
