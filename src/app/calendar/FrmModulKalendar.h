#pragma once

#include "app/shell/modules/FrmModulCW.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <memory>

class QSplitter;
class QTreeWidgetItem;
class TKDatObjekt;
class TKTreeVsechnyTridy;

// The calendar module ("KAL"): no folder tree; the calendar of the
// logged-in user in the content, and in the navigation panel the detail
// panel over the class tree, whose check boxes choose the classes whose
// entries the calendar shows.
class TFormModulKalendar : public TFormModulCW {
    Q_OBJECT
public:
    explicit TFormModulKalendar(QWidget* owner);
    ~TFormModulKalendar() override;

    TKTreeVsechnyTridy* KTreeTridyZobraz() const { return FTridy; }
    QWidget* PnlCtrFolderView() const { return FPanelDetailu; }
    TKDatObjekt* Uzivatel() const { return FUzivatel.get(); }
    // The calendar's condition leaving out the unchecked classes.
    QString PodminkaTrid() const;

    QWidget* DejPanelDetailu() override;
    QWidget* DejSplitterDetailu() override;
    bool ZobrazitTridu(const QString& kodTridy) override;

private:
    void ZmenaZaskrtnuti(QTreeWidgetItem* uzel);
    void NastavPotomky(QTreeWidgetItem* uzel, Qt::CheckState stav);
    void PripravStrom();

    std::unique_ptr<TKDatObjekt> FUzivatel;
    QSplitter* FSplitter = nullptr;
    QWidget* FPanelDetailu = nullptr;
    TKTreeVsechnyTridy* FTridy = nullptr;
    bool FKaskada = false;
};
