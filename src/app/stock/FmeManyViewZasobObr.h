#pragma once

#include "app/viewers/lists/FmeManyView.h"

class TFrameSklObrPoh;

// The stock holders that keep a product or a currency (warehouses, cash
// desks or bank accounts, by the class code the host sets), with the
// current card's turnovers and movements beside the list. Only a
// warehouse's card offers the stock-card prints.
class TFmManyViewZasobObr : public TFmManyView {
    Q_OBJECT
public:
    explicit TFmManyViewZasobObr(QWidget* owner);
    ~TFmManyViewZasobObr() override;

    void SetKodTridyAktual(const QString& kod) override;
    // After the host's set-up: the turnover frame applies its period.
    void PoInicializaci();

    TFrameSklObrPoh* FrameSklObrPoh() const { return FFrame; }

protected:
    void QueSeznamDOAfterScroll() override;
    void QueSeznamDOAfterRefresh() override;

private:
    TFrameSklObrPoh* FFrame = nullptr;
};
