#pragma once

#include "app/viewers/base/TKActCinnostObjct.h"

// "Zúčtování kurzového rozdílu": the row of the content that settles the
// exchange-rate difference of the document's foreign-currency bank account
// (a bank statement) or cash desk (a cash document); the server computes
// it. Shown for a document in a foreign currency, allowed while it is not
// issued and the user may change it.
class TKActCinnostZuctKurzRozdil : public TKActCinnostObjct {
    Q_OBJECT
public:
    enum class TDruh { BankovniVypis, PokladniDoklad };

    explicit TKActCinnostZuctKurzRozdil(TDruh druh, TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
    // The question before the row is made, naming the account or desk.
    QString Dotaz(const QString& nazevZasobniku) const;

private:
    TDruh FDruh;
};
