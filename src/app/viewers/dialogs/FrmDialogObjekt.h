#pragma once

#include "app/shell/frame/DmGlobAkce.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QPushButton;
class TKComboObjekt;
class TKDatObjekt;
class TKEditObjekt;
class TKFilter;
class TKGroupBox;

// "Výběr objektu": the user picks one object of a class, optionally within
// a context filter, and may create a new one or open the chosen one's
// viewer on the way. Many objects are offered in a searchable object edit,
// few (ten or less) in a drop-down list; the choice is made once, at the
// first class, unless the caller sets it.
class TFormDialogObjekt : public TKForm, public IKDialogObjekt {
    Q_OBJECT
public:
    enum TRezim : quint8 { rzNeurcen = 0, rzEdit = 1, rzCombo = 2 };

    explicit TFormDialogObjekt(QWidget* owner = nullptr);
    ~TFormDialogObjekt() override;

    quint8 Rezim() const { return FRezim; }
    // 1 the edit, 2 the list; 0 leaves the choice to SetKodTridy.
    void SetRezim(quint8 rezim);
    QString KodTridy() const { return FKodTridy; }
    // Decides the mode on the first class (by the count of its objects
    // within the context filter), resets the choice and names the class in
    // the caption; the same code again does nothing.
    void SetKodTridy(const QString& kod);
    // The context filter of the edit (mode 1) or of the list; written
    // before SetKodTridy, the count honours it.
    TKFilter* GetFilterKontext();
    // Copies the filter into the current control; null clears it.
    void SetFilterKontext(const TKFilter* filtr);
    // Preselects the object, in its own class; null empties the choice.
    void NastavObjekt(const TKDatObjekt* objekt);
    // The chosen object after OK; it belongs to the dialog's control.
    TKDatObjekt* DejVybranyObjekt();
    // OK and the viewer only while an object is chosen.
    void ObnovTlacitka();

    void ActViewObjektExecute();
    void ActNovyObjExecute();

    TKEditObjekt* KEditVyber() const { return FEdit; }
    TKComboObjekt* KComboVyber() const { return FCombo; }
    TKGroupBox* KGrpBoxVyber() const { return FSkupina; }
    QAction* ActNovyObj() const { return FActNovyObj; }
    QAction* ActViewObjekt() const { return FActViewObjekt; }
    QPushButton* BitBtnOk() const { return FOk; }

    // The global actions' run of the dialog.
    void SetCaption(const QString& text) override;
    void SetStyl(quint8 styl) override { SetRezim(styl); }
    void NastavTridu(const QString& kodTridy) override { SetKodTridy(kodTridy); }
    void SetFiltr(const TKFilter& filtr) override { SetFilterKontext(&filtr); }
    void SetVybranyObjekt(const TKDatObjekt& objekt) override { NastavObjekt(&objekt); }
    int Spust() override;
    void DejVybranyObjekt(TKDatObjekt& objekt) override;

    // Many objects: more than this many give the edit.
    static constexpr int MaxPolozekSeznamu = 10;

private:
    void UkazRezim();
    int PocetObjektu();
    QString VybraneId() const;
    void ZvolId(const QString& kodTridy, const QString& id);
    // The class a new object is to be of: the dialog's, or the kind the
    // user chooses when there are several; empty when cancelled.
    QString TridaNovehoObjektu();

    QString FKodTridy;
    quint8 FRezim = rzNeurcen;
    // The list's context filter (the combo keeps a copy of it).
    std::unique_ptr<TKFilter> FFiltrSeznamu;
    TKGroupBox* FSkupina;
    TKEditObjekt* FEdit;
    TKComboObjekt* FCombo;
    QAction* FActNovyObj;
    QAction* FActViewObjekt;
    QPushButton* FOk;
    QPushButton* FCancel;
};
