#pragma once

#include "app/shell/upgrade/FramUpgra.h"

#include <memory>

class QAction;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QStyleOptionViewItem;
class QStyledItemDelegate;
class QTabWidget;
class QToolBar;
class TDataSource;
class TKDBCheckBox;
class TKDBGrid;
class TKDBMemo;
class TSQLQuovaDataSet;

// The upgrade list TUPGRA of the session's branch, whose steps it runs on
// the server one by one. In the upgrade wizard (steps 2 and 4) it has a
// button panel; in the upgrade service window a toolbar that also edits
// the list, by the login's mode: "X" everything, "W" (a developer) new
// steps and the steps not yet run in the source, "R" nothing. A failed
// step stays where it is: the list does not move past it and running all
// steps stops there.
class TFrameUpgraSeq : public TFrameUpgra {
    Q_OBJECT
public:
    explicit TFrameUpgraSeq(QWidget* parent = nullptr);
    ~TFrameUpgraSeq() override;

    bool NastavPruvodce(bool pruvodce) override;
    void NastavSpojeni(TKSQLConnection* spojeni) override;
    QString Rezim() const { return FRezim; }
    void NastavRezim(const QString& rezim);
    bool Opakovani() const { return FOpakovani; }
    // Retry mode: only the steps that failed or wait after a failure.
    void NastavOpakovani(bool opakovani);
    int PosledniKrok() const { return FPosledniKrok; }

    // Runs one step; true when it went through.
    bool SpustKrok(int id);
    bool MuzemToPustit();
    void RefreshActions();
    void NastavActions(bool povolit);

    void ActExecOneExecute();
    void ActExecManyExecute();
    void ActStopManyExecute();
    void ActProvestExecute();
    void ActPrvniNovyExecute();
    void ActFixModifsExecute();
    void ActInsertExecute();
    void ActEditExecute();
    void ActCancelExecute();
    void ActPostExecute();
    void ActDeleteExecute();

    TSQLQuovaDataSet* QueUpgra() const { return FQueUpgra.get(); }
    TKDBGrid* DbGrUpgra() const { return FGrid; }
    QTabWidget* Stranky() const { return FStranky; }
    QToolBar* KXDbBarUpgra() const { return FLista; }
    QWidget* PanelButtons() const { return FPanelButtons; }
    QLabel* Info() const { return FInfo; }
    QRadioButton* RbPotvrzovat() const { return FRbPotvrzovat; }
    QRadioButton* RbVse() const { return FRbVse; }
    QPushButton* BtnProvest() const { return FBtnProvest; }
    QPushButton* BtnStorno() const { return FBtnStorno; }
    QPushButton* BtnStop() const { return FBtnStop; }
    QPushButton* BtnPrvniNovy() const { return FBtnPrvniNovy; }
    QAction* ActExecOne() const { return FActExecOne; }
    QAction* ActExecMany() const { return FActExecMany; }
    QAction* ActInsert() const { return FActInsert; }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActPost() const { return FActPost; }
    QAction* ActDelete() const { return FActDelete; }
    QAction* ActFixModifs() const { return FActFixModifs; }
    TKDBMemo* MemoPrikaz() const { return FMemoPrikaz; }

    // Whether the list is being edited or a step inserted.
    bool Edituje() const;

private:
    void VytvorSeznam();
    void VytvorDetail();
    void VytvorListu();
    void VytvorTlacitka();
    QAction* Akce(const QString& text, const QString& hint, void (TFrameUpgraSeq::*provedeni)());
    void OtevriSeznam(int naKroku);
    int AktualniKrok() const;
    int PrvniKrok();
    bool JeNaKonci() const;
    void PosunPoKroku(int id);
    void NastavEditaci();
    void ObarviRadek(const QModelIndex& index, QStyleOptionViewItem& volby) const;

    std::unique_ptr<TSQLQuovaDataSet> FQueUpgra;
    std::unique_ptr<TDataSource> FZdroj;
    int FPosledniKrok = 0;
    bool FMasterServer = false;
    QString FRezim;
    bool FOpakovani = false;
    bool FBeziVse = false;
    bool FStop = false;

    QTabWidget* FStranky;
    TKDBGrid* FGrid;
    QStyledItemDelegate* FIkonyKategorii = nullptr;
    QLabel* FNazevKategorie = nullptr;
    TKDBCheckBox* FPovoleno = nullptr;
    TKDBMemo* FMemoPrikaz = nullptr;
    TKDBMemo* FMemoPozn = nullptr;
    QToolBar* FLista = nullptr;
    QWidget* FPanelButtons = nullptr;
    QLabel* FInfo = nullptr;
    QRadioButton* FRbPotvrzovat = nullptr;
    QRadioButton* FRbVse = nullptr;
    QPushButton* FBtnProvest = nullptr;
    QPushButton* FBtnStorno = nullptr;
    QPushButton* FBtnStop = nullptr;
    QPushButton* FBtnPrvniNovy = nullptr;
    QAction* FActExecOne = nullptr;
    QAction* FActExecMany = nullptr;
    QAction* FActStopMany = nullptr;
    QAction* FActInsert = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActPost = nullptr;
    QAction* FActDelete = nullptr;
    QAction* FActFixModifs = nullptr;
};
