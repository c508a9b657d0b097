/*
 * Declares a filter frame that takes the list's class and dataset in through NastavTriduADataset
 * and gives back an expression, a description and a filter object. Values pass between its widgets
 * and the filter parameters through VisualToParams and ParamsToVisual, the same hooks that
 * TFrameFiltryUlozene implements. The rest is private handlers and the widgets they share.
 * TKPanelFiltry builds the frame once and keeps it across class changes, so state that belongs to
 * one class has to be renewed when the next one arrives.
 */
#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TKComboCiselnik;
class TKComboUzivatel;
class TKDatovaTrida;
class TKEditObjekt;
class TKLookupCombo;

// The general filter of every list, on the general section of its filter
// panel: words and where to search, dates, persons, number series,
// language, template, actor, folder, stage deadline and priority. It hands
// a full-text filter to the list.
class TFrameFiltryObec : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltryObec(QWidget* parent = nullptr);

    QString GetFilterExpr(TKFilterParams* params) const override;
    QString GetFilterPopis(TKFilterParams* params) const override;
    QString GetFiltPole(const QString& pole) const override;
    // TKPanelFiltry::PredejFiltry casts the general section's filter to TKFilterFullText with
    // dynamic_cast, so an object of another type would reach the list as a null pointer.
    TKFilter* DejFiltr() override;
    // The panel sends both values when either one changes, so one of them is often the same as
    // before. The code may be empty and the dataset null.
    void NastavTriduADataset(const QString& kodTridy, TKWQuerySezDO* dataSet) override;

    // These accessors are const but return non-const pointers, so a caller can change the widget
    // itself.
    QComboBox* KComboBoxDatum() const { return FComboDatum; }
    QDateEdit* DatumOd() const { return FDatumOd; }
    QDateEdit* DatumDo() const { return FDatumDo; }
    QButtonGroup* RGrpKdeObsahuje() const { return FKde; }
    QComboBox* ComboSearchSlovo() const { return FSlovo; }
    QCheckBox* ChBoxAutOsoby() const { return FAutOsoby; }
    TKComboUzivatel* ComboSearchAutor() const { return FAutor; }
    QLineEdit* EditCisRada() const { return FCisRada; }
    QLineEdit* EditJazykObj() const { return FJazyk; }
    QToolButton* BtnCisRada() const { return FBtnCisRada; }
    QCheckBox* ChBoxCekamOdezvu() const { return FOdezva; }
    QCheckBox* ChBoxVlastniObjekty() const { return FVlastni; }
    TKLookupCombo* KLookupSablony() const { return FSablony; }
    QLabel* KLbAkter() const { return FLbAkter; }
    TKEditObjekt* KEditObjektAkter() const { return FAkter; }
    QCheckBox* KChBoxJeVeSlozce() const { return FJeVeSlozce; }
    TKEditObjekt* EdObjSlozka() const { return FSlozka; }
    QToolButton* BtnStrom() const { return FBtnStrom; }
    QLineEdit* KEditPlanKonec() const { return FPlanKonec; }
    QCheckBox* ChBoxPriorita() const { return FPriorita; }
    TKComboCiselnik* CoCisPriorOd() const { return FPriorOd; }
    TKComboCiselnik* CoCisPriorDo() const { return FPriorDo; }

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;
    // The list has one slot per section: SetFilterFullText for the general one, SetFilterUziv for
    // the saved one and SetFilterPanel for the standard one. Filling another section's slot would
    // replace that section's filter.
    void PredejFiltr(TKWQuerySezDO* dataSet) override;
    bool JeFiltrPrazdny() override;
    void NastavSekci(TKFiltrSection* sekce) override;

private:
    void NaplnSablony();
    void NaplnDruhyDatumu();
    void NaplnObdobi();
    void NastavAktera();
    void NastavSlozky();
    int DruhDatumu() const;
    void KComboBoxDatumChange();
    void ZobrazDatumy();
    void ChBoxAutOsobyClick();
    void ChBoxPrioritaClick();
    void RGrpKdeObsahujeClick();
    void ZobrazSlozku();
    void KChBoxJeVeSlozceClick();
    void BtnStromClick();
    void DatumOdChangeOnExit();
    void DatumDoChangeOnExit();
    void VyberCiselnik(QLineEdit* edit, const QString& tabulka);
    // With the full-text system off, words are searched in names only.
    bool JeFulltextVypnut() const;

    // The widget pointers have no initialiser, so the constructor must assign them before an
    // accessor or a handler reads one.
    QGroupBox* FGrDatumy;
    QComboBox* FComboDatum;
    QDateEdit* FDatumOd;
    QDateEdit* FDatumDo;
    QLabel* FLbOd;
    QLabel* FLbDo;
    TKLookupCombo* FDucobOd;
    TKLookupCombo* FDucobDo;
    TKLookupCombo* FUcObd;
    QButtonGroup* FKde;
    QComboBox* FSlovo;
    QGroupBox* FGrOsoby;
    QCheckBox* FAutOsoby;
    TKComboUzivatel* FAutor;
    TKComboUzivatel* FReferent;
    TKComboUzivatel* FRefEtapy;
    TKComboUzivatel* FOwnUser;
    TKLookupCombo* FOwnGroup;
    QLineEdit* FCisRada;
    QToolButton* FBtnCisRada;
    QLineEdit* FJazyk;
    QToolButton* FBtnJazyk;
    QCheckBox* FOdezva;
    TKLookupCombo* FSablony;
    QLabel* FLbAkter;
    TKEditObjekt* FAkter;
    QCheckBox* FVlastni;
    QCheckBox* FJeVeSlozce;
    TKEditObjekt* FSlozka;
    QToolButton* FBtnStrom;
    QLineEdit* FPlanKonec;
    QGroupBox* FGrPriorita;
    QCheckBox* FPriorita;
    TKComboCiselnik* FPriorOd;
    TKComboCiselnik* FPriorDo;
    // Starts as null, so code that can run before a class is set must allow for that.
    TKDatovaTrida* FDatovaTrida = nullptr;
    int FKdeStav = 3;
};
