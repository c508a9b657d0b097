#pragma once

#include "app/viewers/lists/FmeManyView.h"

class TFrameCenPodm;

// The customers of a sale price list with more of them: contacts linked by
// relation 165, each with its price conditions below the list. Only who may
// write the list changes its customers.
class TFmManyViewOdberatel : public TFmManyView {
    Q_OBJECT
public:
    static constexpr int TypVazbyOdberatele = 165;

    explicit TFmManyViewOdberatel(QWidget* owner);
    ~TFmManyViewOdberatel() override;

    // Another role than the customer's is refused (critical message, abort).
    void SetTypVazby(int typ) override;
    // A master that is no sale price list is refused the same way.
    void SetMasterObjekt(const TKDatObjekt* objekt) override;
    void RefreshSeznam() override;
    // Whether the price condition being entered could be posted.
    bool LzeOpustit();

    TFrameCenPodm* FrameCenPodm() const { return FCenPodm; }

protected:
    void QueSeznamDOAfterScroll() override;
    void RefrEnabAkce() override;

private:
    void UkazPodminky();

    TFrameCenPodm* FCenPodm = nullptr;
};
