#pragma once

#include "app/documents/TRowSideFrame.h"

#include <memory>

class QAction;
class QPushButton;
class TDataSource;
class TKDBEdit;
class TKDBMemo;
class TKWQuery;

// "Intrastat": the statistical record of a row (TDOKOR, keyed by the
// row's id), edited in place: F2 edits (offering to create the record
// with the server's defaults), Ctrl+S saves, Alt+Backspace cancels, "Reset
// dat" fills the defaults again.
class TFrameDokovIntrastat : public TRowSideFrame {
    Q_OBJECT
public:
    explicit TFrameDokovIntrastat(QWidget* parent = nullptr);
    ~TFrameDokovIntrastat() override;

    void ResetDat();
    void ActEditExecute();
    void ActSaveExecute();
    void ActCancelExecute();
    void RefreshAkce();
    // The tariff code's name and supplementary unit.
    void VypisInfoKodCS();

    TKWQuery* QueIntrastatData() const { return FQuery.get(); }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActSave() const { return FActSave; }
    QAction* ActCancel() const { return FActCancel; }
    QPushButton* BtnResetDat() const { return FBtnReset; }
    QLabel* LblObdobi() const { return FObdobi; }
    QLabel* LblStavModifikace() const { return FStavModifikace; }
    QLabel* LblNazevKodCS() const { return FNazevKodCS; }
    QLabel* LblMjKodCS() const { return FMjKodCS; }
    TKDBEdit* EditKodCS() const { return FKodCS; }

protected:
    void NactiRadek() override;
    void PoNastaveniRadku() override;

private:
    bool VKlidu() const;
    bool Edituje() const;
    void VypisObdobi();

    std::unique_ptr<TKWQuery> FQuery;
    std::unique_ptr<TDataSource> FZdroj;
    QAction* FActEdit;
    QAction* FActSave;
    QAction* FActCancel;
    QPushButton* FBtnReset;
    QLabel* FObdobi;
    QLabel* FStavModifikace;
    QLabel* FNazevKodCS;
    QLabel* FMjKodCS;
    TKDBEdit* FKodCS = nullptr;
};
