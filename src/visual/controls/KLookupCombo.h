#pragma once

#include "visual/controls/LumraCustomComboBox.h"

// A list combo whose items each carry a value beside their caption: the
// form fills caption/value pairs and reads or sets the value, never the
// caption. Ready fillings: time spans in days, and the objects of a class.
class TKLookupCombo : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKLookupCombo(QWidget* parent = nullptr);

    void PridejPolozku(const QString& hodnota, const QString& popis);
    // The selected item's value; empty without a selection. Setting an
    // empty value deselects, an unknown one leaves the selection.
    QString Hodnota() const { return GetHodnota(); }
    void SetHodnota(const QString& value) { SetHodnotaPolozky(value); }
    // 0 for an empty value; a value that is no number raises EConvertError.
    int HodnotaAsInt() const;
    void SetHodnotaAsInt(int value) { SetHodnota(QString::number(value)); }

    // Time spans in days, "<neomezeno>" being 9999.
    void NaplnObdobi();
    // The objects of the class (names, ids in the list's order), after the
    // empty choice "<popisPrazdne>" with the value 0 when a caption is
    // given. A filled combo stays as it is unless vynutit.
    void NaplnObjektyTridy(const QString& kodTridy, const QString& filtr, bool vynutit,
                           const QString& popisPrazdne);
    // The values of the items in their order.
    QStringList Hodnoty() const;

    // A choice of the user, and in the id combos built on this one also a
    // value set by code.
    std::function<void(QObject* sender)> OnClick;

protected:
    // OnClick; descendants take the chosen value first.
    virtual void Click();
    // A choice of the user clicks before it changes.
    void Change() override;
    virtual QString GetHodnota() const;
    virtual void SetHodnotaPolozky(const QString& value);
};

// The object of a class (KodTridy) whose id a field holds.
class TKDBObjLookupCombo : public TKLookupCombo {
    Q_OBJECT
public:
    explicit TKDBObjLookupCombo(QWidget* parent = nullptr);

    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value);

protected:
    void SetHodnotaPolozky(const QString& value) override;

private:
    QString FKodTridy;
};
