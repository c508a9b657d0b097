#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TDbZakl;
class TGlobAkce;
class TNastrojePrvku;
class TRegistry;

// The settings of this computer and the operating switches of the
// logged-in user, as the two submenus "Nastavení pro tuto stanici
// (tiskárna aj.)" and "Provozní nastavení" offer them, and the tool actions
// that open one window each. The computer's settings live in the settings
// store under HKEY_LOCAL_MACHINE "\Software\Zornetsoft\Lumravia" (which must
// exist) and take effect at once in the running program. One for the run,
// kept in the process context.
class TNastaveniStanice : public QObject {
    Q_OBJECT
public:
    // The tools, when given, put their developer switches into "Provozní nastavení".
    TNastaveniStanice(TDbZakl& dbZakl, TNastrojePrvku* nastroje);
    ~TNastaveniStanice() override;

    static TNastaveniStanice* Find();

    // Puts the tools and both settings menus into the program's shared
    // menus, where every main and module window finds them: the tools into
    // "Nástroje", the station's and the operating settings into the
    // submenus of "Konfigurace". Once per run.
    void PripojKMenuProgramu(TGlobAkce& globAkce, const TNastrojePrvku& nastroje);

    QMenu* SubMnKonfigTiskarna() const { return FSubMnKonfigTiskarna; }
    QMenu* KXSubMnCfgCharset() const { return FKXSubMnCfgCharset; }
    QMenu* SubMnKonfigProvozni() const { return FSubMnKonfigProvozni; }
    QAction* KXItemCfgCharsetDflt() const { return FKXItemCfgCharsetDflt; }
    QAction* KXItemCfgCharsetEastEurope() const { return FKXItemCfgCharsetEastEurope; }
    QAction* KXItemVelkePismo() const { return FKXItemVelkePismo; }
    QAction* KXItemHelpSpustitPresShell() const { return FKXItemHelpSpustitPresShell; }
    QAction* KXItemTiskSubstFiller() const { return FKXItemTiskSubstFiller; }
    QAction* ItMenuKonfigLogKlientEnabled() const { return FItMenuKonfigLogKlientEnabled; }
    QAction* ItMenuKonfigNactiMojeNastaveni() const { return FItMenuKonfigNactiMojeNastaveni; }
    QAction* ItMenuKonfigTvrdeMazaniMailu() const { return FItMenuKonfigTvrdeMazaniMailu; }
    QAction* ActPrelozField() const { return FActPrelozField; }
    QAction* ActCfgCiselnikTextu() const { return FActCfgCiselnikTextu; }

    // The product key of this computer, opened for writing without
    // creating it; false when it does not exist or cannot be opened.
    static bool OtevriKlicProduktu(TRegistry& registry);

    void KXSubMnCfgCharsetPopup();
    void SubMnKonfigTiskarnaPopup();
    // The character set of the interface's fonts (0 default, 238 East
    // European); slovo names it in the question.
    void NastavZnakovouSadu(int charset, const QString& slovo);
    void KXItemVelkePismoClick();
    void KXItemHelpSpustitPresShellClick();
    void KXItemTiskSubstFillerClick();
    void ItMenuKonfigLogKlientEnabledClick();
    void ItMenuKonfigNactiMojeNastaveniClick();
    void ItMenuKonfigTvrdeMazaniMailuClick();
    // "Násilně mazat zásilky" is offered to a top administrator other than
    // the system user of the global settings.
    bool TvrdeMazaniViditelne() const;
    void SubMnKonfigProvozniPopup();

    // Field translation or code-list editing over the focused control:
    // the action's tag 1 translation, 2 code list, 0 neither.
    void ActPrelozFieldUpdate();
    void ActPrelozFieldExecute();
    void ActCfgCiselnikTextuExecute();

private:
    QAction* Polozka(QMenu* menu, const QString& jmeno, const QString& text, bool zaskrtavaci);
    QAction* Akce(const QString& jmeno, const QString& text);
    void ChybaKlice();
    // The menu and hint fonts in the size (8 is the normal size).
    static void NastavVelikostPisem(int velikost);

    TDbZakl& FDbZakl;
    TNastrojePrvku* FNastroje;
    QMenu* FSubMnKonfigTiskarna = nullptr;
    QMenu* FKXSubMnCfgCharset = nullptr;
    QMenu* FSubMnKonfigProvozni = nullptr;
    QAction* FKXItemCfgCharsetDflt = nullptr;
    QAction* FKXItemCfgCharsetEastEurope = nullptr;
    QAction* FKXItemVelkePismo = nullptr;
    QAction* FKXItemHelpSpustitPresShell = nullptr;
    QAction* FKXItemTiskSubstFiller = nullptr;
    QAction* FItMenuKonfigLogKlientEnabled = nullptr;
    QAction* FItMenuKonfigNactiMojeNastaveni = nullptr;
    QAction* FItMenuKonfigTvrdeMazaniMailu = nullptr;
    QAction* FActPrelozField = nullptr;
    QAction* FActCfgCiselnikTextu = nullptr;
    // The profiling window lives for the run once opened.
    QString FPrelozFieldNazev;
    QString FPrelozFieldId;
    QString FCiselnik;
};
