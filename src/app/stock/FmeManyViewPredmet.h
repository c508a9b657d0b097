#pragma once

#include "app/viewers/lists/FmeManyView.h"

class QCheckBox;
class TFrameRP_OBPR;

// The items linked with an object, with the current item's summary beside
// the list. "Vlastní" narrows them to the items the user's organisation
// owns (ticked), those it does not own (unticked) or shows all (grey).
class TFmManyViewPredmet : public TFmManyView {
    Q_OBJECT
public:
    explicit TFmManyViewPredmet(QWidget* owner);
    ~TFmManyViewPredmet() override;

    TFrameRP_OBPR* FrameRP() const { return FFrameRP; }
    QCheckBox* ChBVlastni() const { return FChBVlastni; }

protected:
    void QueSeznamDOAfterScroll() override;

private:
    void ChBVlastniChange();

    TFrameRP_OBPR* FFrameRP = nullptr;
    QCheckBox* FChBVlastni = nullptr;
};
