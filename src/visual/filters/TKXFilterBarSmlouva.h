#pragma once

#include "visual/filters/TKXFilterBar.h"

#include <vector>

class QCheckBox;

// A quick bar of three-state check boxes, one row per parameter: the bars
// of contracts and of the three kinds of order.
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
    // The items after the rows, before the bar's own.
    virtual void PridejDalsiPolozky() {}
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

// Production orders: items entered, production approved, settled.
class TKXFilterBarObjVyrob : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarObjVyrob(QWidget* parent = nullptr);
};

// Customer orders and supplier orders: accepted, fully covered.
class TKXFilterBarObjZakaz : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarObjZakaz(QWidget* parent = nullptr);
};

class TKXFilterBarObjDodav : public TKXFilterBarZaskrtnuti {
    Q_OBJECT
public:
    explicit TKXFilterBarObjDodav(QWidget* parent = nullptr);
};
