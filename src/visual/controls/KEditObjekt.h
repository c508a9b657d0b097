#pragma once

#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/TKActionBus.h"

#include <QStringList>
#include <memory>

class TComponent;
class TKDatObjekt;
class TKFilter;
class TSQLQuovaDataSet;

// Writes the id an object edit holds into its record at once: marks the
// link modified and updates the record; a refused write only puts the
// focus back into the edit.
void ZapisIdDoZaznamu(TKEdit& edit);

// An edit in which the user names one object of the object table by the
// beginning of its name: from the third typed character it completes the
// name from the matches (Up and Down cycle through them), and on leaving
// it resolves the text to one object (the taken match, the exact name in
// the class, or the search window); the focus stays while the text names
// none. Ctrl+W and a double click open the object's viewer; the button
// opens the search window.
class TKEditObjekt : public TKEdit {
    Q_OBJECT
public:
    explicit TKEditObjekt(QWidget* parent = nullptr);
    ~TKEditObjekt() override;

    QString IdObjektu() const { return FIdObjektu; }
    // "0" counts as empty; loads the object within KodTridy and shows its name.
    virtual void SetIdObjektu(const QString& value);
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value) { FKodTridy = value; }
    bool Povinny() const { return FPovinny; }
    void SetPovinny(bool value) { FPovinny = value; }
    QString FldNameForHelp() const { return FFldNameForHelp; }
    void SetFldNameForHelp(const QString& value) { FFldNameForHelp = value; }
    bool ResitPriOdchodu() const { return FResitPriOdchodu; }
    void SetResitPriOdchodu(bool value) { FResitPriOdchodu = value; }
    // Created on first use; setting copies the given filter (null empties it).
    TKFilter* FilterKontext();
    void SetFilterKontext(const TKFilter* filter);
    // The chosen object; determined (stable) when it names exactly one
    // object, or none for an empty edit.
    TKDatObjekt& Objekt() const { return *FObjekt; }
    bool JeUrcen() const;

    // The matches of the last incremental search.
    const QStringList& NalezeneNazvy() const { return FNazvy; }
    const QStringList& NalezeneId() const { return FIdcka; }
    int IndexNalezu() const { return FIndexNalezu; }
    // The query the incremental search runs.
    TSQLQuovaDataSet& Seznam() const { return *FSeznam; }
    // Searches the objects whose name begins with the text when it has
    // three characters or more and is longer than the last one searched;
    // the number of matches (none above twenty).
    int NajdiPodleZacatku(const QString& text);

    void Loaded() override;
    void DoClickButton() override;
    TKVazbaDat DejDataset() const override;

    TKUpresniZadost OnUpresniZadost;
    // The user (not code) changed the chosen object.
    TKEditNotifyEvent OnUserChange;
    TKEditNotifyEvent OnDblClick;

protected:
    virtual void ZmenaUzivatelem();
    // Whether typing searches: the plain edit always.
    virtual bool MuzeHledat() const { return true; }
    // Whether leaving resolves the text: the plain edit always.
    virtual bool ResiOdchod() const { return true; }
    // The viewer on a double click; the data-aware edit reloads first.
    virtual void DvojklikBezObsluhy();
    void NastavBarvu() override;
    bool DoExit() override;
    void Change() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // Shows the object with change tracking off: its name and id.
    void UkazObjekt(const TKDatObjekt& objekt);
    // Sets the text with change tracking off.
    void NastavText(const QString& text);
    void OtevriProhlizec();
    // Resolves the typed text; true when the object is determined.
    bool ResText();

    int FHledanaDelka = 0;
    QString FIdPriVstupu;

private:
    TKZadostOVyhledavac& PripravZadost(bool sloVy);
    // Opens the search window for choosing; true when the user chose
    // another object than the current one, which the object then holds.
    bool VyberVeVyhledavaci(bool sloVy);
    void Napis(const QString& znak);
    void UkazNalez(int index);
    void Posun(int smer);

    QString FIdObjektu;
    QString FKodTridy;
    bool FPovinny = false;
    QString FFldNameForHelp;
    bool FResitPriOdchodu = true;
    bool FSledovatZmeny = true;
    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TSQLQuovaDataSet> FSeznam;
    std::unique_ptr<TKFilter> FFilterKontext;
    std::unique_ptr<TKZadostOVyhledavac> FZadost;
    QStringList FIdcka;
    QStringList FNazvy;
    QStringList FHinty;
    int FIndexNalezu = -1;
};

// The data-aware object edit: the id is a field of the dataset, written
// into the record as soon as the user has chosen an object. It searches
// only while the dataset edits. With AutoInit a new record of its class
// query is filled with a suitable object of an open window.
class TKDBEditObjekt : public TKEditObjekt, public IKActionTarget {
    Q_OBJECT
public:
    explicit TKDBEditObjekt(QWidget* parent = nullptr);
    ~TKDBEditObjekt() override;

    bool AutoInit() const { return FAutoInit; }
    void SetAutoInit(bool value) { FAutoInit = value; }
    void SetIdObjektu(const QString& value) override;
    TKVazbaDat DejDataset() const override;
    void EditingChange() override;
    bool ExecuteAction(TBasicAction* action) override;

protected:
    void ZmenaUzivatelem() override;
    bool MuzeHledat() const override;
    bool ResiOdchod() const override { return MuzeHledat(); }
    void DvojklikBezObsluhy() override;
    void Change() override;
    void DoEnter() override;
    bool DoExit() override;

private:
    void NactiPole();
    void UlozPole();
    // Marks the link modified and updates the record; a failure keeps the focus.
    void ZapisDoZaznamu();
    bool LzeNahradit() const;
    bool MaAutoInit(TComponent* query) const;

    bool FAutoInit = false;
    bool FAutoInitBezi = false;
    bool FNacitani = false;
    std::unique_ptr<TKDatObjekt> FAutoObjekt;
};
