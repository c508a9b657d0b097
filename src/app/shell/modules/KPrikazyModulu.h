#pragma once

#include "app/shell/modules/KModulCW.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TDataSource;
class TKDBGrid;
class TKForm;
class TKIniFile;
class TKPanelFiltry;
class TKSQLConnection;
class TKUserLumra;
class TKWQuerySezDO;
class TKXDock;
class TKXToolBar;
class TKZadostOprohlizec;

// The key of a checked item's state in a module window's settings.
inline const QString KlicZaskrtnuti = QStringLiteral("CHECKED");

// The logged-in user of the context's main data module; null when the
// context holds none.
TKUserLumra* UzivatelKontextu();

// The tab widget whose page the widget is, or null.
QTabWidget* ZalozkyStranky(QWidget* stranka);

// The parts of a module window that its common commands work on. The
// getters are asked at each command, so a part made later (the filter
// panel, a grid entered) is seen; any may answer null.
struct TKCastiModulu {
    TKForm* Okno = nullptr;
    QString KodModulu;
    std::function<QString()> KodTridy;
    std::function<TKWQuerySezDO*()> TabulkaModulu;
    TDataSource* DsTabulkaModulu = nullptr;
    // The grid last entered.
    std::function<TKDBGrid*()> AktivniGrid;
    std::function<TKPanelFiltry*()> PanelFiltru;
    std::function<QWidget*()> RodicPanelFiltru;
    std::function<QTreeWidget*()> StromSeskupeni;
    // The dock of "Zamknout" and "Vlastní ...", its first bar, and the bars
    // whose stored positions "Výchozí nastavení" erases.
    TKXDock* DokListu = nullptr;
    TKXToolBar* PrvniList = nullptr;
    std::vector<TKXToolBar*> Listy;
    // The window's viewer request (not owned).
    TKZadostOprohlizec* Zadost = nullptr;
    // Called after "Výchozí nastavení": the window does not save its bars.
    std::function<void()> OnListyVynulovany;
    // Called after the stored window states were erased: this window must
    // not store its state again when it closes.
    std::function<void()> OnNeukladatStav;
};

// The commands that every module window template carries behind its
// menus, toolbars and shortcuts: closing, sorting, filtering and summing
// the list, listing print and export, the class integrity check, the
// signpost flag, the module's preferences, the text window, the toolbars,
// the viewers of the current row and of related new objects, the tree
// commands, and the module's name and log. The unit makes the actions
// (QAction, named as the windows name them, see Akce) with their captions
// and shortcuts; a template places them in its menus and bars.
//
// Commands whose windows the client does not have yet (the module
// configuration, the process manager) are made disabled.
class TKPrikazyModulu : public QObject {
    Q_OBJECT
public:
    explicit TKPrikazyModulu(TKCastiModulu casti);
    ~TKPrikazyModulu() override;

    // The action of the name ("ActZaznSort", "ItMnZobrVrozcestniku"...);
    // raises for a name the unit does not make.
    QAction* Akce(const QString& jmeno) const;
    const TKCastiModulu& Casti() const { return FCasti; }
    // The module's row, as the last NactiInfoModulu read it.
    const TKInfoModulu& InfoModulu() const { return FInfo; }
    // "Modul " and the module's name; empty while the module is unknown.
    QString ZakladTitulku() const;

    // Alt+F10 maximises, Alt+F5 restores; true when the key was taken.
    bool KlavesaOkna(QKeyEvent* event);
    // Reads the module's row; a module the branch does not know is told
    // and leaves the previous values.
    bool NactiInfoModulu();
    // The opening log row of the module object; 0 without one.
    qint64 LogujOtevreni();
    // Stamps the row's end and clears the id.
    void LogujZavreni(qint64& idLogu);
    bool JeVRozcestniku(int role);
    // Ticks "Zobrazit v rozcestníku" from the user's link.
    void NactiRozcestnik();

    // The commands behind the actions, for callers that fire them otherwise.
    void Setrid(bool ponechat);
    void InfoSetrideni();
    void Filtr(quint8 sekce);
    void VypniFiltr();
    void InfoFiltru();
    // The sum by the sender's name: "ActZaznSectiVsechno" 0, "…Oznacene"
    // and "ItBarSeznamScitat" 1, "…OdKursoru" 2, "…KeKursoru" 3; another
    // name is told and sums all records.
    void Secti(const QString& odesilatel);
    void KontrolaTridy();
    void PrepniRozcestnik();
    void PreferenceModulu();
    void InfoUzivatele();
    void TextoveOkno();
    void VychoziListy();
    void NastavitListy();
    // The user's settings of "&Konfigurace": whether this module opens first
    // at the start (it cannot be switched off, only another one switched
    // on), the erased window states, the SMS echo address (asked again
    // until it is empty or holds "@") and who may look into the calendar.
    bool JeVychozimModulem() const;
    void VychoziModul();
    void ResetPozicOken();
    void EmailProSms();
    // The user's mail signature in the note window; a changed one is stored.
    void PodpisProZasilky();
    void SdileniKalendare();
    // The report manager over the module's class: itemTyp 4 the document
    // reports of the current object, 3 the overviews of the module table, 0 all.
    void TiskovyManazer(int itemTyp);
    void ProhlizecRadku();
    void NovySouvisejici(const QString& kodTridy, int role);
    void StromSbalit(bool rozbalit);
    // 0 the whole tree, 1 the current branch with its sub-branches, 2 the
    // current branch alone.
    void StromPrepisPoradi(int rezim);
    // "Tisk tabulky" and "Export tabulky" enabled while the focused grid of
    // the window, else the module's list, shows open data (the menu calls
    // it as it opens).
    void NastavPrikazySeznamu();

private:
    QAction* Pridej(const char* jmeno, const QString& titulek, std::function<void()> prikaz);
    void Vytvor();
    TKDBGrid* GridProSeznam() const;
    TKDBGrid* GridSDaty() const;
    TKSQLConnection* Session() const;
    QWidget* StromNeboHlaseni(const QString& rutina) const;

    TKCastiModulu FCasti;
    TKInfoModulu FInfo;
    // The user's link as the server last answered it.
    bool FVRozcestniku = false;
    std::map<QString, QAction*> FAkce;
};
