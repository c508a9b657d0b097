#pragma once

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KUpresTxt.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class TKDatObjekt;
class TKIniFile;
class TKRichEdit;

// "Upřesňující texty": the texts of the catalogue assigned to one object
// in an order of their own within each group, and a free rich text printed
// with the object (TCLOBY "EXTD"). The frame owns no object: the host sets
// the groups (SezSkup), opens it, gives it the object (AktObj) and tells it
// when its edit starts, is cancelled or stored. Assignments are written at
// once, the free text with the host's edit.
class TFrameUpresTxt : public QWidget, public IRamecPrirazenychTextu {
    Q_OBJECT
public:
    explicit TFrameUpresTxt(QWidget* owner = nullptr);
    ~TFrameUpresTxt() override;

    // The frame a viewer of another agenda asks the shell for: opened for
    // the groups, assignment allowed, the free text shown.
    static IRamecPrirazenychTextu* VytvorNaStrance(QWidget* stranka, const QString& skupiny);
    QWidget* Widget() override { return this; }
    void NastavObjekt(const TKDatObjekt* objekt) override { SetAktObj(objekt); }

    const TKDatObjekt* AktObj() const { return FObjekt.get(); }
    void SetAktObj(const TKDatObjekt* objekt);
    QString SezSkup() const { return FSkupiny.join(u';'); }
    void SetSezSkup(const QString& skupiny);
    bool PrirazPovol() const { return FPrirazPovol; }
    void SetPrirazPovol(bool value);
    bool UkazVolnyText() const { return FUkazVolnyText; }
    void SetUkazVolnyText(bool value);

    // The host's choice that the free text replaces the item content: its
    // current value and the new one; both set show the check box.
    std::function<bool()> OnDejNahrPoloz;
    std::function<void(bool)> OnNahraditPolozky;

    void Otevri();
    void ZacniEditaciTextu() override;
    void ZrusEditaciTextu() override;
    void UlozText() override;
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);

    // The actions (tests call them as the buttons do).
    void ActPriraditTextExecute();
    void ActVyraditTextExecute();
    void PosunRadek(bool nahoru);
    void BtnNovyTxtClick();

    QTableWidget* GridKatalog() const { return FKatalog; }
    QTableWidget* GridPrirazene() const { return FPrirazene; }
    QLabel* LblBezId() const { return FLblBezId; }
    QLabel* LblVolnyBezId() const { return FLblVolnyBezId; }
    QLabel* LblVolnyText() const { return FLblVolnyText; }
    QPushButton* BtnPriradit() const { return FBtnPriradit; }
    QPushButton* BtnVyradit() const { return FBtnVyradit; }
    QCheckBox* ChBoxNahradit() const { return FChBoxNahradit; }
    TKRichEdit* RiEdVolnyText() const { return FVolnyText; }
    QWidget* PnlVolnyText() const { return FPnlVolnyText; }
    const std::vector<TKUpresText>& Prirazene() const { return FSeznamPrirazene; }
    const std::vector<TKUpresText>& Katalog() const { return FSeznamKatalog; }

private:
    void Obnov(int radekPrirazenych = -1);
    void ObnovPovoleni();
    void ObnovTitulekVolnehoTextu();
    void ObnovCteniVolnehoTextu();
    void NaplnMrizku(QTableWidget* mrizka, const std::vector<TKUpresText>& texty, bool prirazene);
    QString IdObjektu() const;
    QString Sekce() const;

    std::unique_ptr<TKDatObjekt> FObjekt;
    QStringList FSkupiny;
    bool FPrirazPovol = false;
    bool FUkazVolnyText = false;
    bool FEdituje = false;
    bool FOtevreno = false;
    std::vector<TKUpresText> FSeznamKatalog;
    std::vector<TKUpresText> FSeznamPrirazene;
    QSplitter* FDelic;
    QTableWidget* FKatalog;
    QTableWidget* FPrirazene;
    QLabel* FLblPrirazene;
    QLabel* FLblBezId;
    QPushButton* FBtnPriradit;
    QPushButton* FBtnVyradit;
    QPushButton* FBtnNahoru;
    QPushButton* FBtnDolu;
    QWidget* FPnlVolnyText;
    QLabel* FLblVolnyText;
    QLabel* FLblVolnyBezId;
    QCheckBox* FChBoxNahradit;
    TKRichEdit* FVolnyText;
};
