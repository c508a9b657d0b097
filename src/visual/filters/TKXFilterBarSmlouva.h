#pragma once

#include "visual/filters/TKXFilterBar.h"

#include <vector>

class QCheckBox;

// A quick bar of three-state check boxes, one row per parameter; the
// contracts' bar is one, the order bars will be others.
class TKXFilterBarZaskrtnuti : public TKXFilterBar {
    Q_OBJECT
public:
    struct TRadek {
        QString Popisek;
        QString Jmeno;
        QString Parametr;
    };
    TKXFilterBarZaskrtnuti(std::vector<TRadek> radky, QWidget* parent);

    QCheckBox* CheckBox(const QString& jmeno) const;
    // A parameter's state 0, 1, 2 as a box's state and back.
    static Qt::CheckState StavBoxu(const QVariant& hodnota);
    static QVariant StavParametru(Qt::CheckState stav);

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<TRadek> FRadky;
    std::vector<QCheckBox*> FBoxy;
};

// The contracts' bar: started, ended.
class TKXFilterBarSmlouva : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarSmlouva(QWidget* parent = nullptr);
};
