#pragma once

#include "app/calendar/FmeViewSlozka.h"

#include <memory>

class QLabel;
class TKZalozkaKontaktu;

// The viewer of a databox ("OBSLPS"): a folder that may be a case file
// ("S") or a receivable under collection ("P"). It shows the folder's full
// path and a receivable's creditors and debtors; a new case file or receivable made without a parent goes under
// its actor's root of case files, and a receivable is always booked.
class TFmViewDataBox : public TFmViewSlozka {
    Q_OBJECT
public:
    explicit TFmViewDataBox(QWidget* owner);
    ~TFmViewDataBox() override;

    static void Registruj();

    QLabel* LblCesta() const { return FCesta; }
    // "Spis - vymáhaná pohledávka", shown for a receivable under collection.
    TKZalozkaKontaktu* Vymahani() const { return FVymahani.get(); }

    bool LzeZalozitObjekt(QString& duvod) override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;

private:
    void ZobrazVymahani();

    QLabel* FCesta = nullptr;
    std::unique_ptr<TKZalozkaKontaktu> FVymahani;
};
