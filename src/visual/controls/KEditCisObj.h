#pragma once

#include "nonvisual/datasets/KHledaniObjektu.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/controls/KEdit.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TKDatObjekt;
class TKFilter;

using TKOnIdObjChanged = std::function<void(QWidget* sender, const QString& idObjektu)>;

// The edit of an object's number (CISLO_OBJCT). On leaving it finds the
// object by its number, else by the variable symbol of a document, checks
// that its class begins with KodTridy and holds its id; a number of
// several objects of the class, an unknown number and a wrong class open
// the search window. Ctrl+W and a double click open the viewer.
class TKEditCisObj : public TKEdit {
    Q_OBJECT
public:
    explicit TKEditCisObj(QWidget* parent = nullptr);
    ~TKEditCisObj() override;

    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value) { FKodTridy = value; }
    QString IdObjektu() const { return FIdObjektu; }
    // Resolves the object by id; an unknown id is reported and empties the edit.
    void SetIdObjektu(const QString& value);
    QString NazevObjektu() const { return FNazev; }
    bool Povinny() const { return FPovinny; }
    void SetPovinny(bool value) { FPovinny = value; }
    bool HintVcetZustPardo() const { return FHintVcetZustPardo; }
    void SetHintVcetZustPardo(bool value) { FHintVcetZustPardo = value; }
    TKFilter* FilterKontext() const { return FFilterKontext.get(); }
    // Copies the filter; null empties it.
    void SetFilterKontext(const TKFilter* filter);
    // Whether the text corresponds to IdObjektu.
    bool Vyreseno() const { return FVyreseno; }

    void Loaded() override;
    void DoClickButton() override;

    TKUpresniZadost OnUpresniZadost;
    TKOnIdObjChanged OnIdObjChanged;

protected:
    virtual void ZmenaIdObjektu();
    // Whether a double click may open the viewer.
    virtual bool MuzeProhlizet() const;
    void Change() override;
    bool DoExit() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ObnovHint(bool vyreseno);
    // Empties id, name and text; oznamit runs ZmenaIdObjektu.
    void Vymaz(bool oznamit);
    void Prevezmi(const TKNalezObjektu& nalez);
    void VyhledejCislo();
    // The search window for choosing, with the typed number as its words
    // when asked; true when another object was chosen.
    bool Vyber(const QString& slova);
    void Prohlizej();

    QString FKodTridy;
    QString FIdObjektu;
    QString FNazev;
    bool FPovinny = false;
    bool FHintVcetZustPardo = false;
    bool FVyreseno = true;
    bool FMeniText = false;
    std::unique_ptr<TKFilter> FFilterKontext;
    std::unique_ptr<TKDatObjekt> FProhlizeny;
};

// The number edit that keeps the chosen object's id in a field.
class TKDBEditCisObj : public TKEditCisObj {
    Q_OBJECT
public:
    explicit TKDBEditCisObj(QWidget* parent = nullptr);
    ~TKDBEditCisObj() override;

    TKVazbaDat DejDataset() const override;
    void EditingChange() override;

protected:
    void ZmenaIdObjektu() override;
    bool MuzeProhlizet() const override;

private:
    bool FNacitani = false;
};

// The number edit of an object viewer: bound to the object's own number,
// or to its number series while the object has none or is a template,
// which is editable and offers the series on the button. Ctrl+Shift+C
// asks the class query to generate the number.
class TKDBEditCisObjNew : public TKEdit {
    Q_OBJECT
public:
    explicit TKDBEditCisObjNew(QWidget* parent = nullptr);
    ~TKDBEditCisObjNew() override;

    QLabel* LabelCislo() const { return FLabelCislo; }
    void SetLabelCislo(QLabel* label);
    bool SmiGenerovat() const { return FSmiGenerovat; }
    void SetSmiGenerovat(bool value) { FSmiGenerovat = value; }

    void Loaded() override;
    void DoClickButton() override;
    TKVazbaDat DejDataset() const override;
    void EditingChange() override;

protected:
    void Change() override;
    bool DoExit() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NastavVazbuCisla();
    void NactiPole();
    void UlozPole();
    void Generuj();

    QPointer<QLabel> FLabelCislo;
    bool FSmiGenerovat = false;
    bool FNacitani = false;
};
