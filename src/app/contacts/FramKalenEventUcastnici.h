#pragma once

#include "app/contacts/model/KUcastniciUdalosti.h"

#include <QFrame>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKComboObjekt;
class TKComboTreeView;
class TKDatObjekt;
class TKEditObjekt;
class TKSQLConnection;
class TKTreeVsechnyTridy;
class TKUserLumra;

// The participants of a calendar event: who takes part and how each has
// answered. Users, groups (whole or member by member), the members of a
// distribution list and any other contact or object are added, saved
// participants are only marked for removal; DoPost writes it all after the
// event was posted, each participant on his own, and tells the new ones.
// Modes: 1 view, 2 edit, 3 new event.
class TFrameEventUcastnici : public QFrame {
    Q_OBJECT
public:
    TFrameEventUcastnici(QWidget* parent, TKSQLConnection& session, TKUserLumra& uzivatel);
    ~TFrameEventUcastnici() override;

    // The event shown (copied); none or one without an id empties the list.
    void SetUdalost(const TKDatObjekt* udalost);
    TKDatObjekt& Udalost() const { return *FUdalost; }
    void SetIdVlastnika(const QString& id) { FIdVlastnika = id; }
    // The event's owner user, else the one the viewer gave.
    QString DejIdVlastnika() const;
    void NastavRezimNovy();
    void NastavRezimProhlizeni();
    void NastavRezimEditace();
    quint8 Rezim() const { return FRezim; }
    // Reloads the list unless it is being edited.
    void Obnov();
    void DoPost();

    // The reply mask: 1 on opening, 2 on acceptance, 4 on refusal.
    int ZpetnaVazba() const;

    // Rows: an index, or -1 for the selected row (empty, 0, false without one).
    int PocetUcastniku() const;
    QString DejIdUcastnika(int radek) const;
    QString DejNazevUcastnika(int radek) const;
    int DejStavUcastnika(int radek) const;
    QString DejIdVazby(int radek) const;
    bool JeOznacenKVymazu(int radek) const;

    // "Přidat" with the kind and contact chosen.
    void BtnAddClick();
    void VyradUcastnika(int radek);
    // "Vymazat všechny": every row but the owner's, the saved ones asked one by one.
    void BtnDelAllClick();
    // The kind chosen in "Druh" (a class code of the contacts' tree).
    void ZvolDruh(const QString& kodTridy);

    TKComboTreeView* ComboDruh() const { return FComboDruh; }
    TKComboObjekt* ComboKontakt() const { return FComboKontakt; }
    TKEditObjekt* EdObjKontakt() const { return FEdObjKontakt; }
    QCheckBox* ChBoxVcetneExternich() const { return FVcetneExternich; }
    QRadioButton* RBtnAddUsers() const { return FAddUsers; }
    QRadioButton* RBtnAddGrp() const { return FAddGrp; }
    QCheckBox* ChBoxZpetVazba() const { return FZpetVazba; }
    QCheckBox* CheckBoxOtevreni() const { return FOtevreni; }
    QCheckBox* CheckBoxSchvaleni() const { return FSchvaleni; }
    QCheckBox* CheckBoxOdmitnuti() const { return FOdmitnuti; }
    QPushButton* BtnAdd() const { return FBtnAdd; }
    QTreeWidget* ListView() const { return FList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Postav();
    void NactiPreference();
    void NactiUcastniky();
    // Appends the participant unless he has no id or name, is the system
    // user or the mail programs' user, or is listed already (then beeps
    // when asked).
    void PridejUcastnika(const KUcastniciUdalosti::TUcastnik& ucastnik, bool pipnout);
    void PridejUcastnikaId(const QString& id, int stav, bool pipnout);
    void PridejCleny(const QString& kodTridy, const QString& idSkupiny);
    void ObnovPristupnost();
    void NastavFiltrKontaktu();
    void ComboDruhChangeNode();
    void ChBoxZpetVazbaClick();
    void CheckBoxMalyClick();
    void ListViewDblClick();
    void VykresliRadek(QTreeWidgetItem* radek) const;
    QTreeWidgetItem* Radek(int radek) const;
    QString KodDruhu() const;
    bool Edituje() const { return FRezim == 2 || FRezim == 3; }

    TKSQLConnection& FSession;
    TKUserLumra& FUzivatel;
    std::unique_ptr<TKDatObjekt> FUdalost;
    QString FIdVlastnika;
    quint8 FRezim = 1;
    bool FNastavujeVazbu = false;

    TKTreeVsechnyTridy* FStromDruhu = nullptr;
    TKComboTreeView* FComboDruh = nullptr;
    TKComboObjekt* FComboKontakt = nullptr;
    TKEditObjekt* FEdObjKontakt = nullptr;
    QCheckBox* FVcetneExternich = nullptr;
    QRadioButton* FAddUsers = nullptr;
    QRadioButton* FAddGrp = nullptr;
    QPushButton* FBtnAdd = nullptr;
    QGroupBox* FGrpZpetnaVazba = nullptr;
    QCheckBox* FZpetVazba = nullptr;
    QCheckBox* FOtevreni = nullptr;
    QCheckBox* FSchvaleni = nullptr;
    QCheckBox* FOdmitnuti = nullptr;
    QPushButton* FBtnDelUser = nullptr;
    QPushButton* FBtnDelAll = nullptr;
    QTreeWidget* FList = nullptr;
};
