#pragma once

#include "nonvisual/model/KObjektyTridy.h"
#include "visual/controls/KLookupCombo.h"

#include <QFlags>
#include <memory>

class TKDatObjekt;
class TKDatovaTrida;
class TKFilter;

// The objects of one class small enough for a list (users, groups,
// folders) or, most often, the templates of a class, by name; it stands
// for the chosen object's id. Its statement follows the class's depth: the
// class's own table joins the object table below the root. A combo that is
// not Povinny offers "<neurčeno>" (id 0) first, which reads as no id.
class TKComboObjekt : public TKLookupCombo {
    Q_OBJECT
public:
    explicit TKComboObjekt(QWidget* parent = nullptr);
    ~TKComboObjekt() override;

    void Loaded();

    QString KodTridy() const { return FKodTridy; }
    // Finds the class (an unknown code raises, in the context "SetKodTridy")
    // and refills.
    void SetKodTridy(const QString& value);
    bool Povinny() const { return FPovinny; }
    void SetPovinny(bool value) { FPovinny = value; }
    TKOptionsComboObjekt Options() const { return FOptions; }
    void SetOptions(TKOptionsComboObjekt value) { FOptions = value; }
    // The dictionary field answered to the binding query.
    QString DataFieldHelp() const { return FDataFieldHelp; }
    void SetDataFieldHelp(const QString& value) { FDataFieldHelp = value; }
    // An additional condition; a copy is kept, and only a new expression
    // refills. Null clears it.
    const TKFilter* FilterKontext() const { return FFilterKontext.get(); }
    void SetFilterKontext(const TKFilter* value);

    // Empty without a selection and for "<neurčeno>".
    QString IDObjektu() const;
    // Fires OnClick; an id not listed counts as empty (deselects).
    void SetIDObjektu(const QString& value);
    // Selects the id (as SetIDObjektu).
    virtual void ZvolId(const QString& id) { SetIDObjektu(id); }
    // The object of IDObjektu, loaded on first demand; empty without one.
    TKDatObjekt* GetObjekt();

    // Reads the items again; a failed read is reported and leaves what was
    // read before it.
    void NaplnItems();

    TKVazbaDat DejDataset() const override;

protected:
    // The id that a refill shows again.
    virtual QString IdKZobrazeni() const { return IDObjektu(); }

private:
    QString FKodTridy;
    QString FDataFieldHelp;
    bool FPovinny = true;
    TKOptionsComboObjekt FOptions = ocoVcetnePodtrid;
    const TKDatovaTrida* FTrida = nullptr;
    std::unique_ptr<TKFilter> FFilterKontext;
    std::unique_ptr<TKDatObjekt> FObjekt;
};

// The object's id in a field.
class TKDBComboObjekt : public TKComboObjekt {
    Q_OBJECT
public:
    explicit TKDBComboObjekt(QWidget* parent = nullptr);

protected:
    QString IdKZobrazeni() const override;
};
