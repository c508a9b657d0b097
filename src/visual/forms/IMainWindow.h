#pragma once

#include "platform/UserInteraction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;
class TAction;
class TDataSet;
class TField;
class TKBaseZadostOprohlizec;
class TKDatObjekt;
class TKPanelFiltry;
class TWbField;

// Who makes the frames of a filter panel: the filtering folder fills these
// in when it registers its frames, so that the null window answers as the
// real one does. Each answers a new frame for the panel, or null.
struct TVyrobaFramuFiltru {
    std::function<QWidget*(TKPanelFiltry* panel)> Obecny;
    std::function<QWidget*(TKPanelFiltry* panel)> Standardni;
    std::function<QWidget*(TKPanelFiltry* panel)> Ulozeny;
};
TVyrobaFramuFiltru& VyrobaFramuFiltru();

// An object open in a viewer window: the window's caption and the
// object's ID.
struct TOtevrenyObjekt {
    QString Titulek;
    QString IdObjektu;
};

// What the windows and controls ask of the program's main window, one call
// per window message of the original. The shell registers the real window
// in the application context (TAppContext::SetMainWindow); programs
// without one, and tests, talk to the null window. Callers keep what they
// pass.
class IMainWindow : public TMainWindowLink {
public:
    ~IMainWindow() override;

    // CMCloseLumra: while the program closes all windows, close the next one.
    virtual void CloseLumra() = 0;
    // WM_CLOSE: the last independent window went away; end the program.
    virtual void ZavriProgram() = 0;
    // CMAutoInitObj: fill a new object (only its class code set) from the
    // objects open in modules and viewers; field may be null.
    virtual void AutoInitObj(TKDatObjekt& objekt, TWbField* pole) = 0;
    // CMSearchObjekt: let the user choose the object in the search window.
    virtual void SearchObjekt(TKDatObjekt& objekt) = 0;
    // CMDejActNastr: the global tools actions, searched for shortcuts.
    virtual std::vector<TAction*> DejActNastr() = 0;
    // CMShowLumraWin: the window list.
    virtual void ShowLumraWin() = 0;
    // CMProhlZadost: open the viewer of a request, owned by the given form.
    virtual void ProhlZadost(TKBaseZadostOprohlizec& zadost, QWidget* vlastnik) = 0;
    // CMProhlObjct: open the viewer of (a copy of) the object.
    virtual void ProhlObjct(const TKDatObjekt& objekt, QWidget* vlastnik) = 0;
    // CMNaplnRESubMenu: the objects open in viewer windows, as the rich
    // edit's "Vložit číslo objektu" lists them; none without viewers.
    virtual QList<TOtevrenyObjekt> OtevreneObjekty() { return {}; }
    // CMProhlUcet: open the account viewer of an account label.
    virtual void ProhlUcet(QWidget* control) = 0;
    // CMSumRecords: the column sum of the field's list in the range 0 (all
    // rows), 2 (the current row to the end) or 3 (the first row to the
    // current one); a window shows it with ZobrazSoucetSloupce.
    virtual void SumRecords(TField* pole, int rezim) = 0;
    // CMExportOpisem: the export window of the list's rows, modal.
    virtual void ExportOpisem(TDataSet* dataSet) = 0;
    // The print of a list as its grid shows it (Ctrl+R).
    virtual void TiskMrizky(QWidget* grid) = 0;
    // The address labels of a grid's selected contacts (Ctrl+L of the second grid).
    virtual void TiskStitku(QWidget* grid) = 0;
    // While the program closes all its windows no confirmation is asked.
    virtual bool ZaviraVsechnaOkna() const { return false; }
    // WM_APP + 700, 701, 702: the general, standard and saved frames of a
    // filter panel, new and for the panel to own, or null (for the standard
    // frame also when the panel has the right one already).
    virtual QWidget* DejFrameFiltrObecny(TKPanelFiltry* panel);
    virtual QWidget* DejFrameFiltrStand(TKPanelFiltry* panel);
    virtual QWidget* DejFrameFiltrUloz(TKPanelFiltry* panel);
};

// The main window of programs without one and of tests: announces a new
// record of a class query as the real one does, otherwise does nothing,
// and notes every call as one line ("ProhlObjct 1234", "SumRecords CENA 2",
// "ShowLumraWin"...).
class TKNullMainWindow : public IMainWindow {
public:
    const QStringList& Volani() const { return FVolani; }
    void VymazVolani() { FVolani.clear(); }
    // The actions DejActNastr answers with; not owned.
    void SetAkceNastroju(std::vector<TAction*> akce) { FAkce = std::move(akce); }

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
    void ProhlUcet(QWidget* control) override;
    void SumRecords(TField* pole, int rezim) override;
    void ExportOpisem(TDataSet* dataSet) override;
    void TiskMrizky(QWidget* grid) override;
    void TiskStitku(QWidget* grid) override;

private:
    void Zapis(const QString& volani, const QString& argument = QString());

    QStringList FVolani;
    std::vector<TAction*> FAkce;
};

// The main window registered in the current application context, else
// the context's null window (made on first use and registered as the
// context's main window).
IMainWindow& DejHlavniOkno();
