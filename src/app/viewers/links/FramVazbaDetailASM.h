#pragma once

#include "app/viewers/links/FramVazbaDetailRadek.h"

#include <memory>

class TKDBEditObjekt;
class TKFilter;

// The statutory representative and the contact person of a business link
// (TVAASM), both chosen among the persons related to side A.
class TFrameVazbaDetailASM : public TFrameVazbaDetailRadek {
    Q_OBJECT
public:
    explicit TFrameVazbaDetailASM(QWidget* parent = nullptr);
    ~TFrameVazbaDetailASM() override;

    TKDBEditObjekt* EdObjStatZast() const { return FStatZast; }
    TKDBEditObjekt* EdObjStycDust() const { return FStycDust; }
    const TKFilter& FiltrOsob() const { return *FFiltr; }

    void NactiDetail(qint64 idVazby) override;
    bool UlozDetail() override;

private:
    std::unique_ptr<TKFilter> FFiltr;
    TKDBEditObjekt* FStatZast = nullptr;
    TKDBEditObjekt* FStycDust = nullptr;
};
