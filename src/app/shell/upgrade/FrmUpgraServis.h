#pragma once

#include "visual/forms/TKForm.h"

class QAction;
class QPlainTextEdit;
class QToolBar;
class TFrameUpgraSeq;
class TFrameUpgraSourceTarget;
class TKSQLConnection;

// "Aktualizace databázových objektů, struktur a matričních dat": the
// source and target of the upgrade, the whole upgrade list of the
// session's branch (edited by developers) and the upgrade procedures run
// by hand by users with full rights, with the server's recent log.
class TFormUpgraServis : public TKForm {
    Q_OBJECT
public:
    explicit TFormUpgraServis(QWidget* owner);
    ~TFormUpgraServis() override;

    // Runs the window through the modal runner; its modal result.
    int Spust();

    void SetConnection(TKSQLConnection* spojeni);
    void RefreshSqlLog();
    bool MuzemToPustit();

    void ActKontrolaKomponentExecute();
    void ActIntegritaExecute();
    void ActPoctyExecute();
    void ActImportMasterExecute();
    void ActUpgraPrepareExecute();
    void ActUpgraMasterDataExecute();

    TFrameUpgraSourceTarget* FrameUpgraSourceTarget() const { return FSourceTarget; }
    TFrameUpgraSeq* FrameUpgraSeq() const { return FSeq; }
    QPlainTextEdit* MemoLog() const { return FMemoLog; }
    QAction* ActKontrolaKomponent() const { return FActKontrolaKomponent; }
    QAction* ActImportMaster() const { return FActImportMaster; }
    QAction* ActUpgraPrepare() const { return FActUpgraPrepare; }
    QAction* ActUpgraMasterData() const { return FActUpgraMasterData; }

protected:
    bool CloseQuery() override;

private:
    TKSQLConnection* FSpojeni = nullptr;
    TFrameUpgraSourceTarget* FSourceTarget;
    TFrameUpgraSeq* FSeq;
    QPlainTextEdit* FMemoLog;
    QAction* FActKontrolaKomponent;
    QAction* FActImportMaster;
    QAction* FActUpgraPrepare;
    QAction* FActUpgraMasterData;
};
