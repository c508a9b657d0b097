#pragma once

#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class IChyboveDialogy;
class TDbZakl;
class TKPopiskaModulu;

// How the main window shows an exception.
enum class TZobrazeniVyjimky {
    Nic,              // an abort
    DialogLumravia,   // the system's exception dialog
    ZpravaUzivatele,  // an "*DLG*" exception: the user's error message
    DialogSQL,        // the complex SQL report
    DesetinneCislo,   // the class library's number error, in Czech
    InterniChyba,     // any other: the internal-error dialog
};
TZobrazeniVyjimky DejZobrazeniVyjimky(const std::exception& e);
// The text of a number error with its first phrase in Czech.
QString PrelozChybuCisla(const QString& text);

// The node kinds of the module tree, as their images show them.
enum TObrazekUzlu { k_uzSkupina = 84, k_uzModul = 100, k_uzOtevreny = 131 };

// The main window: the module tree of the branch (grouping nodes, modules
// whose folders registered them, modules of the branch that no folder
// registered drawn in silver and not openable; a module not enabled for
// the user is left out with its children), the right panel for the default
// folder view, and the program's main-window link: exceptions, internal
// messages and the closing of the program go through it. The window and
// module window calls of the later parts of the client are passed to a
// recording null window until those parts exist.
class TMainForm : public TKForm, public IMainWindow {
    Q_OBJECT
public:
    TMainForm(TDbZakl& dbZakl, std::unique_ptr<IChyboveDialogy> dialogy, QWidget* owner = nullptr);
    ~TMainForm() override;

    QTreeWidget* TreeModuly() const { return FTreeModuly; }
    // The status bar's panel of who works for which firm.
    void SetTextUzivatele(const QString& text);
    QString TextUzivatele() const;
    // The status bar's panel of where the program runs: the server as it is
    // registered, the branch and the user in the capitals the system writes
    // them in, however they were typed or given on the command line.
    static QString TextSpojeni(const QString& server, const QString& vetev, const QString& uzivatel);
    QString TextServeru() const;
    QWidget* PanelPravy() const { return FPanelPravy; }
    QAction* ActTreeVisible() const { return FActTreeVisible; }
    QAction* ActTreeOpenModul() const { return FActTreeOpenModul; }
    QAction* ActTreeCloseModul() const { return FActTreeCloseModul; }
    QAction* ActTreeCfgModul() const { return FActTreeCfgModul; }
    // The node's module descriptor; null for a grouping node or a module no
    // folder registered.
    static TKPopiskaModulu* Popiska(const QTreeWidgetItem* uzel);
    // Whether the node is a module that no folder registered.
    static bool JeNeregistrovany(const QTreeWidgetItem* uzel);

    // Builds the module tree from the branch's module rows.
    void CMInitTree();
    // The descriptor's module window opened or closed: its node's image.
    void CMOtevrelSeModul(TKPopiskaModulu* popiska);
    void CMZavrelSeModul(TKPopiskaModulu* popiska);
    void ZobrazVyjimku(const std::exception& e);
    // Hides the window and ends the program (a failed start).
    void SkryjAZavri();

    void ActTreeOpenModulExecute();
    void ActTreeCloseModulExecute();

    // IMainWindow.
    void CMWievExcept(const std::exception& e) override;
    void CMWievInternalError(TObject* message) override;
    void CMOnNewRecObjct(TComponent* query) override;
    void CMRefrBoxAdresa(TComponent* query) override;
    void CloseLumra() override;
    void ZavriProgram() override;
    void AutoInitObj(TKDatObjekt& objekt, TWbField* pole) override;
    void SearchObjekt(TKDatObjekt& objekt) override;
    std::vector<TAction*> DejActNastr() override;
    void ShowLumraWin() override;
    void ProhlZadost(TKBaseZadostOprohlizec& zadost, QWidget* vlastnik) override;
    void ProhlObjct(const TKDatObjekt& objekt, QWidget* vlastnik) override;
    // Every open viewer with an object, by its caption.
    QList<TOtevrenyObjekt> OtevreneObjekty() override;
    void ProhlUcet(QWidget* control) override;
    void SumRecords(TField* pole, int rezim) override;
    void ExportOpisem(TDataSet* dataSet) override;
    void TiskMrizky(QWidget* grid) override;
    void TiskStitku(QWidget* grid) override;
    bool ZaviraVsechnaOkna() const override;

    // The calls passed on to the null window, for tests.
    const TKNullMainWindow& Zbytek() const { return FZbytek; }

protected:
    bool CloseQuery() override;
    void DoShow() override;

private:
    void VytvorAkce();
    void VytvorMenu();
    void TreeModulyChange();
    void NastavBarvuOkna();
    QTreeWidgetItem* UzelPopisky(const TKPopiskaModulu* popiska) const;

    TDbZakl& FDbZakl;
    std::unique_ptr<IChyboveDialogy> FDialogy;
    TKNullMainWindow FZbytek;
    QTreeWidget* FTreeModuly;
    QWidget* FPanelLevy;
    QWidget* FPanelPravy;
    QLabel* FStavServer;
    QLabel* FStavUzivatel;
    QAction* FActTreeVisible;
    QAction* FActTreeOpenModul;
    QAction* FActTreeCloseModul;
    QAction* FActTreeCfgModul;
    bool FZavirani = false;
};
