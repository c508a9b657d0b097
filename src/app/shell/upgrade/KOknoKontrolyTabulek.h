#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QToolBar;
class TDataSource;
class TKDBGrid;
class TKSQLConnection;
class TSQLQuovaDataSet;

// What the windows of the table row counts and of the integrity check
// share: the session they work on (another branch's too, from the upgrade
// wizard), the list over the model's entities and "SM-Entita", which opens
// the current entity's viewer unless the window serves the wizard.
class TKOknoKontrolyTabulek : public TKForm {
    Q_OBJECT
public:
    TKOknoKontrolyTabulek(QWidget* owner, const QString& sqlSeznamu);
    ~TKOknoKontrolyTabulek() override;

    // Runs the window through the modal runner; its modal result.
    int Spust();

    TKSQLConnection* Spojeni() const { return FSpojeni; }
    // Connects the queries and opens the list; null closes them.
    void SetSpojeni(TKSQLConnection* spojeni);
    bool Pruvodce() const { return FPruvodce; }
    // The window works on the branch the upgrade wizard converts.
    void NastavPruvodce(bool pruvodce);

    TSQLQuovaDataSet* QueSeznam() const { return FQueSeznam.get(); }
    TKDBGrid* GridSeznam() const { return FGridSeznam; }
    QToolBar* Lista() const { return FLista; }
    QAction* ActViewSMEnt() const { return FActViewSMEnt; }

    void ActViewSMEntExecute();

protected:
    // After the session, a check or a filter change.
    virtual void AktualizujAkce();
    // Reads the list again, on its current row's entity when it is still there.
    void ObnovSeznam();
    bool SeznamPrazdny() const;
    // The current row's technical name.
    QString Tabulka() const;
    void DoClose(TCloseAction& action) override;

private:
    TKSQLConnection* FSpojeni = nullptr;
    bool FPruvodce = false;
    std::unique_ptr<TSQLQuovaDataSet> FQueSeznam;
    std::unique_ptr<TDataSource> FZdrojSeznamu;
    TKDBGrid* FGridSeznam;
    QToolBar* FLista;
    QAction* FActViewSMEnt;
};
