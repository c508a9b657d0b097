#pragma once

#include "visual/forms/TKForm.h"


class QPlainTextEdit;
class QWidget;
class TFrameUpgra;
class TKSQLConnection;

// "Aktualizace datové větve": leads the administrator through the upgrade
// of the session's branch in five steps, each a frame of its own: source
// and target (the upgrade list), the sequence of steps, the master data, a
// retry of the failed steps (only when some failed) and the final checks.
// The server's recent log shows below. Leaving a step early asks whether
// to break off the whole upgrade.
class TFormUpgraWizard : public TKForm {
    Q_OBJECT
public:
    explicit TFormUpgraWizard(QWidget* owner);
    ~TFormUpgraWizard() override;

    // Runs the window through the modal runner; its modal result.
    int Spust();

    TKSQLConnection* Connection() const { return FSpojeni; }
    // Binds the log and, for a session, starts step 1.
    void SetConnection(TKSQLConnection* spojeni);
    int Krok() const { return FKrok; }
    TFrameUpgra* Frame() const { return FFrame; }
    void NastavKrok(int krok);
    void RefreshSqlLog();
    QPlainTextEdit* MemoLog() const { return FMemoLog; }
    // The finish page marked the branch upgraded.
    bool Dokonceno() const { return FDokonceno; }

    void done(int result) override;

protected:
    bool CloseQuery() override;

private:
    TFrameUpgra* VytvorFrame(int krok);
    int DalsiKrok() const;

    TKSQLConnection* FSpojeni = nullptr;
    int FKrok = 0;
    int FPozadovanyVysledek = 0;
    bool FDokonceno = false;
    TFrameUpgra* FFrame = nullptr;
    QWidget* FHorniPanel;
    QPlainTextEdit* FMemoLog;
};

// Upgrades the session's branch: refused (false, after saying why) while
// other users are connected or without the rights; otherwise the index
// revision and the wizard, under the server's maintenance window. True
// only when the wizard marked the branch upgraded.
bool SpustAktualizaciVetve(TKSQLConnection& spojeni, QWidget* hlavniOkno);
