#pragma once

#include "app/calendar/model/DotazyDnesUcty.h"

#include <QFrame>
#include <memory>

class QCheckBox;
class QPushButton;
class TBasicAction;
class TDataSource;
class TKComboCiselnik;
class TKDBGrid;
class TKIniFile;
class TKLookupCombo;
class TKSQLConnection;
class TKWQuery;

// The dashboard's sheet "Účty": every account of the current accounting
// period with its opening balance, turnovers and balance, narrowed by its
// synthetic account's kind, type, side and correction flag. Type-ahead
// searches the account by its start in the account's column, the name by
// a part elsewhere; a double click opens the account's window.
class TFrameDnesUcty : public QFrame {
    Q_OBJECT
public:
    TFrameDnesUcty(QWidget* parent, TKSQLConnection& session);
    ~TFrameDnesUcty() override;

    // The combos at their start values and the list read.
    void Otevri();
    // Opens the list the first time, and again when it was closed (the
    // module's filters cleared it); an open list stays as it is.
    void Obnov();
    void Zavri();
    // Keeps the settings and reads the grid's column layout from them.
    void NactiIni(TKIniFile* ini);
    void NastavFiltr();
    // "Výchozí": every filter at its start value.
    void VychoziFiltr();
    void UlozSloupce();
    // The grid's type-ahead follows its current column.
    void ZmenaSloupce();
    void OtevriUcet();

    TFiltrUctu Filtr() const;
    TKWQuery* QueUcty() const { return FQue.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    TKComboCiselnik* ComboDruh() const { return FDruh; }
    TKLookupCombo* ComboTyp() const { return FTyp; }
    TKLookupCombo* ComboStrana() const { return FStrana; }
    QCheckBox* ChBoxKorekcni() const { return FKorekcni; }
    QPushButton* BtnVychozi() const { return FVychozi; }

private:
    void Postav();
    void ZmenaTypu();

    TKSQLConnection& FSession;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FZdroj;
    std::unique_ptr<TBasicAction> FActUcet;
    TKIniFile* FIni = nullptr;
    TKDBGrid* FGrid = nullptr;
    TKComboCiselnik* FDruh = nullptr;
    TKLookupCombo* FTyp = nullptr;
    TKLookupCombo* FStrana = nullptr;
    QCheckBox* FKorekcni = nullptr;
    QPushButton* FVychozi = nullptr;
    bool FMeni = false;
};
