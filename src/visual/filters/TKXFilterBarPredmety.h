#pragma once

#include "visual/filters/TKXFilterBarSmlouva.h"

class TKEditObjekt;

// The quick bar of the item filter: the model product and the owner.
class TKXFilterBarPredmety : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarPredmety(QWidget* parent = nullptr);

    TKEditObjekt* EditVzor() const { return FVzor; }
    TKEditObjekt* EditVlastnik() const { return FVlastnik; }

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    TKEditObjekt* PridejEdit(const QString& popisek, const QString& kodTridy);

    TKEditObjekt* FVzor = nullptr;
    TKEditObjekt* FVlastnik = nullptr;
};

// The quick bar of fixed assets: use started, removed from evidence.
class TKXFilterBarMajetek : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarMajetek(QWidget* parent = nullptr);
};
