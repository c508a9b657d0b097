#pragma once

#include "visual/filters/TKXFilterBar.h"

class TKXItem;

// The quick bar of the object-kind filter: "Vše" and one check item per
// shown kind of object.
class TKXFilterBarObjekt : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarObjekt(QWidget* parent = nullptr);

    // The item of a kind's class code, null when the bar has none.
    TKXItem* Polozka(const QString& kodTridy) const;
    TKXItem* PolozkaVse() const { return FVse; }

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    void UkazVse();
    std::vector<TKXItem*> PolozkyDruhu() const;

    TKXItem* FVse = nullptr;
};
