#pragma once

#include "app/documents/FmeManyChildDoklady.h"

// The warehouse documents of one warehouse (class OBDOSK): receipts
// OBDOSKPR and issues OBDOSKVY, after the warehouse's last closed part
// period when asked.
class TFmManyChildDoklSkl : public TFmManyChildDoklady {
    Q_OBJECT
public:
    explicit TFmManyChildDoklSkl(QWidget* owner);

protected:
    // Kept from the parent: the end of its last closed part period.
    TDateTime DatumUzaverky() override { return FDatumUzaverky; }
    void PripravRodice(const TKDatObjekt* objekt) override;

private:
    TDateTime FDatumUzaverky = 0;
};
