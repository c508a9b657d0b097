// The commands of every viewer: its actions, menus and toolbars, the rules
// that enable and show them as the object query changes state, the related
// new objects (mail, data-box message, paper post, call, document) and the
// standard print.
#include "app/viewers/base/FmeView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KNapovedaKOknu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/base/TKActCinnostObjct.h"
#include "app/viewers/dialogs/FrmHistObjektu.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/dialogs/KZnackaTazeni.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKMenuBar.h"
#include "visual/bars/TKXCfgDialog.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKBoxAdresaAction.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

// The roles of the related new objects.
constexpr int RoleZpravy = 176;
constexpr int RolePosty = 176;
constexpr int RoleDokumentu = 105;
// No template choice for the new data-box message.
constexpr quint8 BezVolbySablony = 4;

const QString SqlTextyCinnosti = QStringLiteral(
    "SELECT NAZEV_TRCIN, IMG_INDEX_TRCIN, HINT_TRCIN, ENABLED_TRCIN  into :>Nazev, :>ImgIndex, :>Hint,  :>Enabled from "
    "TTRCIN where KOD_TRIDY_TRCIN = :<KodTridy and KOD_CINNOSTI_TRCIN = :<KodCinnosti");

bool JeSubjekt(const TKDatObjekt& objekt)
{
    return objekt.KodTridy().startsWith(QLatin1String("OBSU"));
}

} // namespace

// ---- Set-up --------------------------------------------------------------------------

void TFmView::VytvorAkce()
{
    const auto akce = [this](QAction*& cil, const char* jmeno, const QString& text,
                             const QList<QKeySequence>& klavesy = {}) {
        cil = new QAction(text, this);
        cil->setObjectName(QLatin1String(jmeno));
        cil->setShortcuts(klavesy);
        cil->setShortcutContext(Qt::WindowShortcut);
        addAction(cil);
        return cil;
    };
    const auto spust = [this](QAction* a, auto&& handler) {
        connect(a, &QAction::triggered, this, [this, handler] {
            try {
                handler();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, objectName());
            }
        });
    };
    TAkceProhlizece& a = FAkce;
    spust(akce(a.KActQueInsert, "KActQueInsert", QStringLiteral("Nový záznam"), {QKeySequence(QStringLiteral("Ctrl+N"))}),
          [this] {
              const TKDatovaTrida* trida = FAktObj->DatovaTrida() ? FAktObj->DatovaTrida() : FTridaVieweru;
              FZadost->SetRezim(trida->NabizetVolbuSablony() ? kzp_ZeSablony : kzp_Novy);
              FZadost->SetSablonaUrcena(0);
              FZadost->SetSablona(nullptr);
              InsertExecute(FAkce.KActQueInsert);
          });
    spust(akce(a.KActQueInsKopie, "KActQueInsKopie", QStringLiteral("Nový záznam kopií aktuálního"),
               {QKeySequence(QStringLiteral("Ctrl+Alt+N"))}),
          [this] {
              FZadost->SetRezim(kzp_Kopie);
              FZadost->SetSablonaUrcena(0);
              FZadost->SetSablona(FAktObj.get());
              InsertExecute(FAkce.KActQueInsKopie);
          });
    spust(akce(a.KActQueInsSablona, "KActQueInsSablona", QStringLiteral("Nový záznam volbou šablony"),
               {QKeySequence(QStringLiteral("Ctrl+Shift+N"))}),
          [this] {
              FZadost->SetRezim(kzp_ZeSablony);
              FZadost->SetSablonaUrcena(0);
              FZadost->SetSablona(FAktObj.get());
              InsertExecute(FAkce.KActQueInsSablona);
          });
    spust(akce(a.KActQueInsImport, "KActQueInsImport", QStringLiteral("Nový záznam importem")), [this] {
        if (!ImportujNovyObjekt(FAkce.KActQueInsImport))
            return;
        if (FNovyObjekt) {
            done(mrOk);
            return;
        }
        if (FQueObjekt->AktObjekt)
            FAktObj->Assign(FQueObjekt->AktObjekt);
        NactiDataPoZmeneObjektu();
    });
    spust(akce(a.ActSaveObjektAndNext, "ActSaveObjektAndNext", QStringLiteral("Uložit a další")),
          [this] { InsertExecute(FAkce.ActSaveObjektAndNext); });
    spust(akce(a.KActQueEditObjekt, "KActQueEditObjekt", QStringLiteral("Editovat"), {QKeySequence(Qt::Key_F2)}),
          [this] { KActQueEditObjektExecute(); });
    spust(akce(a.ActCancelObjekt, "ActCancelObjekt", QStringLiteral("Odvolat změny"),
               {QKeySequence(Qt::CTRL | Qt::Key_Backspace)}),
          [this] {
              if (!FAkce.ActCancelObjekt->property("DotazText").toString().isEmpty()
                  && DbZakl().DotazAnoNe(FAkce.ActCancelObjekt->property("DotazText").toString()) != mrYes)
                  return;
              ActCancelObjektExecute();
          });
    spust(akce(a.ActSaveObjekt, "ActSaveObjekt", QStringLiteral("Uložit"),
               {QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))}),
          [this] { ActSaveObjektExecute(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier); });
    spust(akce(a.ActDeleteDialog, "ActDeleteDialog", QStringLiteral("Odstranit ...")), [this] { ActDeleteDialogExecute(); });
    spust(akce(a.KActQueDeleteObjekt, "KActQueDeleteObjekt", QStringLiteral("Odstranit objekt")),
          [this] { KActQueDeleteObjektExecute(); });
    spust(akce(a.ActDeletePropojeni, "ActDeletePropojeni", QStringLiteral("Odstranit propojení")),
          [this] { ActDeletePropojeniExecute(); });
    spust(akce(a.ActRefresh, "ActRefresh", QStringLiteral("Obnovit"), {QKeySequence(Qt::Key_F5)}), [this] {
        const TKUzivatelskyRefresh refresh;
        if (FQueObjekt->Active())
            FQueObjekt->Refresh();
        NactiDataPoZmeneObjektu();
    });
    a.ActRefresh->setToolTip(QStringLiteral("Znovu načíst data"));
    spust(akce(a.ActPrintStd, "ActPrintStd", QStringLiteral("Tisk standardní"), {QKeySequence(QStringLiteral("Ctrl+P"))}),
          [this] { ActPrintStdExecute(); });
    spust(akce(a.KActQueViewSouvisi, "KActQueViewSouvisi", QStringLiteral("Informace o propojení")),
          [this] { KActQueViewSouvisiExecute(); });
    a.KActQueViewSouvisi->setVisible(false);
    spust(akce(a.KActQueInsZprava, "KActQueInsZprava", QStringLiteral("Nová zásilka (eMail)"),
               {QKeySequence(QStringLiteral("Ctrl+Alt+M"))}),
          [this] { KActQueInsZpravaExecute(false); });
    spust(akce(a.KActQueInsZpravaAttach, "KActQueInsZpravaAttach", QStringLiteral("Odeslat prostřednictvím zásilky")),
          [this] { KActQueInsZpravaExecute(true); });
    spust(akce(a.KActQueInsDatZprava, "KActQueInsDatZprava", QStringLiteral("Nová datová zpráva (do ISDS)")),
          [this] { KActQueInsDatZpravaExecute(); });
    spust(akce(a.KActQueInsPostaBezna, "KActQueInsPostaBezna", QStringLiteral("Nová pošta běžná (papírová)")),
          [this] { NovySouvisejici(QStringLiteral("OBKOBP"), RolePosty); });
    spust(akce(a.KActQueInsHovor, "KActQueInsHovor", QStringLiteral("Nový hovor")),
          [this] { NovySouvisejici(QStringLiteral("OBKOHV"), RolePosty); });
    spust(akce(a.KActQueInsDokum, "KActQueInsDokum", QStringLiteral("Nový dokument")),
          [this] { NovySouvisejici(QStringLiteral("OBDMBE"), RoleDokumentu); });
    spust(akce(a.DsSeznamPrior, "DsSeznamPrior", QStringLiteral("Minulý objekt")), [this] { TBXItemSpendlikPriorClick(); });
    spust(akce(a.DsSeznamNext, "DsSeznamNext", QStringLiteral("Následující objekt")), [this] { TBXItemSpendlikNextClick(); });
    akce(a.SpendlikDrziSe, "TBXItemSpendlikDrziSe", QStringLiteral("Přišpendlení k seznamu"))->setCheckable(true);
    a.SpendlikDrziSe->setToolTip(
        QStringLiteral("Spojit prohlížeč se seznamem, možnost přímého přechodu po záznamech seznamu"));
    connect(a.SpendlikDrziSe, &QAction::triggered, this, [this] { TBXItemSpendlikDrziSeClick(); });
    akce(a.ZobrazitSouvisi, "ItMnZobrazitSouvisi", QStringLiteral("Karta Souvisí"))->setCheckable(true);
    a.ZobrazitSouvisi->setChecked(true);
    connect(a.ZobrazitSouvisi, &QAction::toggled, this, [this](bool zapnuto) {
        FPgCtrViewObjct->setTabVisible(FPgCtrViewObjct->indexOf(FTabShSouvisi), zapnuto);
    });
    akce(a.ZobrazitStatusBar, "ItMnZobrazitStatusBar", QStringLiteral("Stavový řádek"))->setCheckable(true);
    a.ZobrazitStatusBar->setChecked(true);
    connect(a.ZobrazitStatusBar, &QAction::toggled, this, [this](bool zapnuto) {
        FStavRadkuVisible = zapnuto;
        ResetEnabVisib();
    });
    akce(a.Zamknout, "ItMnZobrTBarZamknout", QStringLiteral("Zamknout"))->setCheckable(true);
    connect(a.Zamknout, &QAction::toggled, this, [this](bool zamceno) {
        for (QToolBar* lista : findChildren<QToolBar*>())
            lista->setMovable(!zamceno);
    });
    spust(akce(a.VlastniListy, "ItMnZobrTBarVlastni", QStringLiteral("Vlastní ...")),
          [this] { ItMnZobrTBarVlastniClick(); });
    auto* stavy = new QActionGroup(this);
    const auto stav = [&](QAction*& cil, const char* jmeno, const QString& text, const QString& napoveda, quint8 rezim) {
        akce(cil, jmeno, text)->setCheckable(true);
        cil->setToolTip(napoveda);
        cil->setChecked(RezimUkladani() == rezim);
        stavy->addAction(cil);
        connect(cil, &QAction::triggered, this, [this, rezim] { SetRezimUkladani(rezim); });
    };
    stav(a.UlozStav, "ItMenuUlozStav", QStringLiteral("Uložit stav po zavření"),
         QStringLiteral("Po zavření okna se uloží jeho stav a použije se pro příští otevření"), k_ruUlozit);
    stav(a.PonechStav, "ItMenuPonechStav", QStringLiteral("Neuložit stav po zavření"),
         QStringLiteral("Po zavření okna se neuloží jeho stav pro příští otevření"), k_ruPonechat);
    stav(a.SmazatStav, "ItMenuSmazatStav", QStringLiteral("Smazat stav po zavření"),
         QStringLiteral("Pokud byl stav okna uložen, smaže se po zavření"), k_ruSmazat);
    spust(akce(a.ZavritProhlizec, "ItMnZavritProhlizec", QStringLiteral("Zavřít prohlížeč")), [this] { close(); });
    akce(a.AlignViewNearMon, "ItMnZobrazitAlignViewNearMon",
         QStringLiteral("Zarovnávat pozici a rozměry v rámci nejbližšího monitoru"))
        ->setCheckable(true);
    akce(a.AlignViewDeskTop, "ItMnZobrazitAlignViewDeskTop", QStringLiteral("Zarovnávat pozici a rozměry v rámci DeskTopu"))
        ->setCheckable(true);
    connect(a.AlignViewNearMon, &QAction::triggered, this, [this] { NastavZarovnaniNaMonitor(true); });
    connect(a.AlignViewDeskTop, &QAction::triggered, this, [this] { NastavZarovnaniNaMonitor(false); });
    // The class's own texts of its new-object commands.
    const TKDatovaTrida* trida = FTridaVieweru;
    const auto napoveda = [](QAction* cil, const QString& text) {
        if (!text.isEmpty())
            cil->setToolTip(text);
    };
    napoveda(a.KActQueInsert, trida->CaptionNovy());
    napoveda(a.KActQueInsSablona, trida->CaptionSablonou());
    napoveda(a.KActQueInsImport, trida->CaptionImportem());
}

void TFmView::VytvorMenu()
{
    FMainMenu = new TKMenuBar(this);
    FMainMenu->setObjectName(QStringLiteral("MainMenu"));
    TAkceProhlizece& a = FAkce;
    QMenu* soubor = FMainMenu->addMenu(QStringLiteral("&Soubor"));
    QMenu* novy = soubor->addMenu(QStringLiteral("Nový záznam"));
    novy->setObjectName(QStringLiteral("SubMnInsert"));
    novy->addActions({a.KActQueInsert, a.KActQueInsKopie, a.KActQueInsSablona, a.KActQueInsImport});
    soubor->addActions({a.KActQueEditObjekt, a.ActCancelObjekt});
    QMenu* odstranit = soubor->addMenu(QStringLiteral("Odstranit"));
    odstranit->setObjectName(QStringLiteral("SubMnOdstranit"));
    odstranit->addActions({a.KActQueDeleteObjekt, a.ActDeletePropojeni});
    connect(odstranit, &QMenu::aboutToShow, this, [this] { SubMnOdstranitPopup(); });
    soubor->addActions({a.ActDeleteDialog, a.ActSaveObjekt, a.ActSaveObjektAndNext});
    QMenu* souvisi = soubor->addMenu(QStringLiteral("Nový související"));
    souvisi->setObjectName(QStringLiteral("SubMnNovySouvisi"));
    souvisi->addActions({a.KActQueInsDokum, a.KActQueInsZprava, a.KActQueInsDatZprava, a.KActQueInsPostaBezna,
                         a.KActQueInsHovor});
    QMenu* tisk = soubor->addMenu(QStringLiteral("Tisk"));
    tisk->setObjectName(QStringLiteral("SubMnTisk"));
    tisk->addAction(a.ActPrintStd);
    QAction* historieTisku = tisk->addAction(QStringLiteral("Historie std. tisku"));
    historieTisku->setObjectName(QStringLiteral("ItMnTiskHistorie"));
    // The print events of the shown object.
    connect(historieTisku, &QAction::triggered, this, [this] { ZobrazHistoriiObjektu(FAktObj->Id(), this, 1); });
    VytvorAkceTiskuAdres(tisk);
    VytvorAkceTiskuDleVolby(tisk, soubor);
    soubor->addAction(QStringLiteral("Uložit jako ..."))->setEnabled(false);
    soubor->addSeparator();
    soubor->addActions({a.ActPropojDoSlozek, a.ActPropojProjektVlastni});
    QMenu* schranka = soubor->addMenu(QStringLiteral("L-schránka"));
    schranka->setObjectName(QStringLiteral("SubMnSchranka"));
    schranka->addActions({a.ActVlozitDoSchranky, a.ActPropojitSeSchrankou});
    soubor->addAction(a.KActQueInsZpravaAttach);
    soubor->addSeparator();
    soubor->addAction(a.ZavritProhlizec);
    // Hidden: the record's editing commands for a toolbar of their own.
    QMenu* upravy = FMainMenu->addMenu(QStringLiteral("Ú&pravy"));
    upravy->setObjectName(QStringLiteral("MenuUpravy"));
    upravy->addActions({a.KActQueEditObjekt, a.ActSaveObjekt, a.ActSaveObjektAndNext, a.ActCancelObjekt});
    upravy->menuAction()->setVisible(false);
    QMenu* zobrazeni = FMainMenu->addMenu(QStringLiteral("&Zobrazení"));
    QMenu* panely = zobrazeni->addMenu(QStringLiteral("Panely nástrojů"));
    panely->setObjectName(QStringLiteral("ItSubMnZobrTBar"));
    zobrazeni->addActions({a.ZobrazitSouvisi, a.ZobrazitStatusBar, a.ItMnObjRozcestnik, a.ActRefresh});
    QMenu* stav = zobrazeni->addMenu(QStringLiteral("Ukládání stavu okna"));
    stav->addActions({a.UlozStav, a.PonechStav, a.SmazatStav});
    QMenu* zarovnani = zobrazeni->addMenu(QStringLiteral("Zarovnávání pozic prohlížečů"));
    zarovnani->setObjectName(QStringLiteral("ItSubMnZobrazitAlignViewer"));
    zarovnani->addActions({a.AlignViewNearMon, a.AlignViewDeskTop});
    zarovnani->menuAction()->setVisible(QGuiApplication::screens().size() > 1);
    connect(zarovnani, &QMenu::aboutToShow, this, [this] {
        const bool naMonitor = PrefBool(QStringLiteral("ALIGN_VIEW_ON_NEARMON"), true);
        FAkce.AlignViewNearMon->setChecked(naMonitor);
        FAkce.AlignViewDeskTop->setChecked(!naMonitor);
    });
    QMenu* objekt = FMainMenu->addMenu(QStringLiteral("O&bjekt"));
    objekt->setObjectName(QStringLiteral("MenuObjekt"));
    objekt->addAction(a.KActQueViewSouvisi);
    objekt->addMenu(FSubMnCinnosti);
    VytvorCinnostiObjektu(objekt);
    objekt->addAction(a.ActViewParentObjct);
    QMenu* nastroje = FMainMenu->addMenu(QStringLiteral("&Nástroje"));
    nastroje->setObjectName(QStringLiteral("MenuNastroje"));
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (globAkce) {
        nastroje->addActions(globAkce->SubMnNastroje()->actions());
        nastroje->addSeparator();
    }
    VytvorAkceServisu(objekt, nastroje);
    QMenu* okna = globAkce ? globAkce->SubMnOkna() : nullptr;
    if (okna)
        FMainMenu->addMenu(okna);
    QMenu* napoveda = VytvorMenuNapovedy(this);
    FMainMenu->addMenu(napoveda);

    VytvorListy(panely, {soubor, upravy, objekt, nastroje, okna, napoveda});
    auto* listy = new QHBoxLayout;
    listy->setContentsMargins(0, 0, 0, 0);
    listy->addWidget(FDockProhlizec, 1);
    listy->addWidget(FImgDaD);
    auto* rozvrh = static_cast<QBoxLayout*>(layout());
    rozvrh->setMenuBar(FMainMenu);
    rozvrh->insertLayout(0, listy);
    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("StatusBar"));
    rozvrh->addWidget(FStatusBar);
}

// The toolbars in their dock, each with its toggle in the "Panely
// nástrojů" submenu: "Soubor" with the record's main commands, "Úpravy",
// "Objekt" and "Nástroje" with their menus' items, "Okna" and "Nápověda"
// with the program's submenus; only "Soubor", "Objekt" and "Špendlík" show
// until the user's stored layout says otherwise.
void TFmView::VytvorListy(QMenu* panely, const TMenuListu& menu)
{
    TAkceProhlizece& a = FAkce;
    FDockProhlizec = new TKXDock(this);
    FDockProhlizec->setObjectName(QStringLiteral("TBXDockProhlizec"));
    const auto lista = [&](const char* jmeno, const QString& titulek, const QList<QAction*>& polozky, bool zobrazena) {
        auto* nova = new TKXToolBar(titulek, FDockProhlizec);
        nova->setObjectName(QLatin1String(jmeno));
        FDockProhlizec->Pridej(nova);
        nova->setVisible(zobrazena);
        nova->OdlozPolozky(polozky);
        QAction* prepinac = nova->toggleViewAction();
        prepinac->setObjectName(QLatin1String(jmeno) + QStringLiteral("Zobrazit"));
        panely->addAction(prepinac);
        return nova;
    };
    // A toolbar takes its menu's caption without the accelerator mark.
    const auto titulek = [](const QMenu* m) { return m->title().remove(u'&'); };
    // The program's own submenu as one button: its items are the program's.
    const auto podmenu = [](QMenu* m) { return m ? QList<QAction*>{m->menuAction()} : QList<QAction*>{}; };
    FToolbarSoubor = lista("TBXToolbarSoubor", titulek(menu.Soubor),
                           {a.KActQueInsert, a.KActQueEditObjekt, a.ActSaveObjekt, a.ActCancelObjekt, a.ActDeleteDialog,
                            a.ActPrintStd, a.ActRefresh},
                           true);
    lista("TBXToolbarUpravy", titulek(menu.Upravy), menu.Upravy->actions(), false);
    lista("TBXToolbarObjekt", titulek(menu.Objekt), menu.Objekt->actions(), true);
    lista("TBXToolbarNastroje", titulek(menu.Nastroje), menu.Nastroje->actions(), false);
    lista("TBXToolbarOkna", QStringLiteral("Okna"), podmenu(menu.Okna), false);
    lista("TBXToolbarNapoveda", QStringLiteral("Nápověda"), podmenu(menu.Napoveda), false);
    lista("TBXToolbarSpendlik", QStringLiteral("Špendlík"), {a.SpendlikDrziSe, a.DsSeznamPrior, a.DsSeznamNext}, true);
    panely->addSeparator();
    panely->addActions({a.Zamknout, a.VlastniListy});
}

void TFmView::ItMnZobrTBarVlastniClick()
{
    TKXCfgDialog dialog(this);
    dialog.SetToolbar(FToolbarSoubor);
    dialog.SetDock(FDockProhlizec);
    dialog.Execute();
}

void TFmView::NastavZarovnaniNaMonitor(bool naMonitor)
{
    FAkce.AlignViewNearMon->setChecked(naMonitor);
    FAkce.AlignViewDeskTop->setChecked(!naMonitor);
    if (PrefBool(QStringLiteral("ALIGN_VIEW_ON_NEARMON"), true) == naMonitor)
        return;
    if (TKMemIniData* pref = DbZakl().UserLumra().Preference())
        pref->WriteBool(QStringLiteral("PROB"), QStringLiteral("ALIGN_VIEW_ON_NEARMON"), naMonitor);
}

// ---- Enabling ------------------------------------------------------------------------

bool TFmView::EditovatelnaZalozka(QWidget* zalozka) const
{
    // The related-objects tab shows other objects; the others edit this one.
    return zalozka != FTabShSouvisi;
}

void TFmView::RefrEnabEdit()
{
    if (VarujPriZavirani(QStringLiteral("RefrEnabEdit")) || !FQueObjekt)
        return;
    for (TKActCinnost* cinnost : FCinnostiObjektu)
        cinnost->ZmenaStavuObjektu(FQueObjekt);
    const TDataSetState stav = FQueObjekt->State();
    const bool b = stav == TDataSetState::dsBrowse;
    const bool i = stav == TDataSetState::dsInsert;
    const bool maObjekt = b && !FQueObjekt->IsEmpty();
    TAkceProhlizece& a = FAkce;
    a.KActQueEditObjekt->setVisible(!FDsObjekt->AutoEdit());
    a.KActQueEditObjekt->setEnabled(maObjekt && FQueObjekt->PravoZapis
                                    && EditovatelnaZalozka(FPgCtrViewObjct->currentWidget()));
    a.ActSaveObjektAndNext->setEnabled(i);
    a.ActSaveObjekt->setEnabled(!b);
    a.ActCancelObjekt->setEnabled(!b);
    for (QAction* akce : {a.ActDeleteDialog, a.ActRefresh})
        akce->setEnabled(maObjekt);
    a.KActQueDeleteObjekt->setEnabled(maObjekt && FQueObjekt->PravoMazat);
    a.ActDeletePropojeni->setEnabled(maObjekt && !FMasterObj->Id().isEmpty() && FVazba->Stabilni()
                                     && FVazba->JeStabilniTypVazby() && FVazba->JeMezi(FMasterObj->Id(), FAktObj->Id()));
    QString duvod;
    const TKDatovaTrida* trida = FAktObj->DatovaTrida() ? FAktObj->DatovaTrida() : FTridaVieweru;
    const bool lzeZalozit = b && trida->PravoIns() && LzeZalozitObjekt(duvod);
    for (QAction* akce : {a.KActQueInsert, a.KActQueInsKopie, a.KActQueInsSablona, a.KActQueInsImport})
        akce->setEnabled(lzeZalozit);
    a.KActQueInsKopie->setEnabled(lzeZalozit && !FAktObj->Id().isEmpty());
    const bool souvisejici = !i && !FAktObj->Id().isEmpty();
    for (QAction* akce : {a.KActQueInsZprava, a.KActQueInsZpravaAttach, a.KActQueInsDokum, a.KActQueInsHovor,
                          a.KActQueInsPostaBezna, a.ActPrintStd})
        akce->setEnabled(souvisejici);
    a.KActQueInsDatZprava->setEnabled(souvisejici && FMaDatovouSchranku);
    a.KActQueViewSouvisi->setVisible(FVazba->Stabilni());
    ResetEnabVisib();
}

void TFmView::ResetEnabVisib()
{
    if (!FInicializovan || VarujPriZavirani(QStringLiteral("ResetEnabVisib")))
        return;
    const bool ukotven = !isWindow();
    FStatusBar->setVisible(!ukotven && FStavRadkuVisible);
    TAkceProhlizece& a = FAkce;
    TDataSet* seznam = FSeznam ? FSeznam->DataSet() : nullptr;
    if (seznam) {
        if (!seznam->Active())
            a.SpendlikDrziSe->setChecked(false);
        a.SpendlikDrziSe->setVisible(!ukotven);
        a.SpendlikDrziSe->setEnabled(seznam->Active());
        a.DsSeznamPrior->setEnabled(a.SpendlikDrziSe->isChecked() && !seznam->Bof());
        a.DsSeznamNext->setEnabled(a.SpendlikDrziSe->isChecked() && !seznam->Eof());
    } else {
        a.SpendlikDrziSe->setVisible(false);
        a.SpendlikDrziSe->setEnabled(false);
        a.DsSeznamPrior->setEnabled(false);
        a.DsSeznamNext->setEnabled(false);
    }
    if (FQueObjekt->State() != TDataSetState::dsBrowse)
        for (QAction* akce : {a.SpendlikDrziSe, a.DsSeznamPrior, a.DsSeznamNext})
            akce->setEnabled(false);
    QString duvod;
    a.KActQueInsert->setVisible(LzeZalozitObjekt(duvod));
}

bool TFmView::IsShortCut(QKeyEvent* event)
{
    const QKeyCombination klavesa = event->keyCombination();
    if (klavesa == QKeyCombination(Qt::AltModifier, Qt::Key_F10)) {
        showMaximized();
        return true;
    }
    if (klavesa == QKeyCombination(Qt::AltModifier, Qt::Key_F5)) {
        showNormal();
        return true;
    }
    const auto krok = [&](QAction* akce) {
        if (akce->isEnabled())
            akce->trigger();
        return true;
    };
    if (klavesa == QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown))
        return krok(FAkce.DsSeznamNext);
    if (klavesa == QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp))
        return krok(FAkce.DsSeznamPrior);
    return TKForm::IsShortCut(event);
}

bool TFmView::ZaviraEscape() const
{
    const TDataSetState stav = FQueObjekt ? FQueObjekt->State() : TDataSetState::dsInactive;
    return !JeZadokovan() && stav != TDataSetState::dsEdit && stav != TDataSetState::dsInsert;
}

// ---- Related new objects -------------------------------------------------------------

IViewObjct* TFmView::NovySouvisejici(const QString& kodTridy, int role, quint8 priznak, const QString& tridaOkna,
                                     const std::function<void(TKZadostOprohlizec&)>& doplnit)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    objekt.SetKodTridy(kodTridy);
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Novy);
    zadost.SetMasterObjekt(FAktObj.get());
    zadost.SetPriznak(priznak);
    zadost.SetNazev(tridaOkna);
    if (role > 0) {
        TKVazba vazba;
        vazba.SetIdTypu(role);
        vazba.SetStabilni(true);
        zadost.SetVazba(&vazba);
    }
    if (doplnit)
        doplnit(zadost);
    IViewObjct* prohlizec = CreateProhlizec(nullptr, zadost);
    if (prohlizec)
        prohlizec->ShowProhlizec(false);
    return prohlizec;
}

std::optional<TAdresatZasilky> TFmView::DejAdresataMailu() const
{
    return std::nullopt;
}

void TFmView::KActQueInsZpravaExecute(bool priloha)
{
    const std::optional<TAdresatZasilky> adresat = DejAdresataMailu();
    IViewObjct* prohlizec = NovySouvisejici(QStringLiteral("OBKOEM"), JeSubjekt(*FAktObj) ? 0 : RoleZpravy, 0, QString(),
                    [priloha](TKZadostOprohlizec& zadost) {
                        if (priloha)
                            zadost.DejParams()->CreateParam(TFieldType::ftBoolean, QStringLiteral("ProtiObjAttach"), TParamType::ptInput)
                                ->SetAsBoolean(true);
                    });
    if (prohlizec && adresat)
        PredejAdresataNovemuMailu(*prohlizec, *adresat);
}

void TFmView::KActQueInsDatZpravaExecute()
{
    if (Session().DejDfltElAdr(QString(), FAktObj->Id(), QStringLiteral("D")).isEmpty()) {
        DbZakl().ZpravaVarovani(QStringLiteral("Pro tento kontakt nemáte v databázi zaznamenanou adresu D.S.\r\n"
                                               "Nelze mu prpto posílat datovou zprávu."),
                                FAktObj->Id(), FAktObj->Nazev());
        return;
    }
    NovySouvisejici(QStringLiteral("OBKOEM"), JeSubjekt(*FAktObj) ? 0 : RoleZpravy, BezVolbySablony,
                    QStringLiteral("TFmViewMailDatZprava"));
}

void TFmView::KActQueViewSouvisiExecute()
{
    if (!FVazba->Stabilni()) {
        DbZakl().ZpravaVarovani(QStringLiteral("Propojení není k dispozici - jeho prohlížeč se neotevře"), FAktObj->Id(),
                                FAktObj->Nazev(), kve_Mala);
        FAkce.KActQueViewSouvisi->setVisible(false);
        return;
    }
    try {
        // Task-list (172) and calendar (182) links have properties of their own.
        if (FVazba->IdTypu() == 172 || FVazba->IdTypu() == 182) {
            TFormVazbaUkol okno(this);
            okno.ZobrazVazbu(*FVazba);
            TKModalRunner::Current().Spust(okno);
            return;
        }
        // The window finishes its frame when it closes.
        TFormVazba okno(this);
        okno.FrameVazba()->ZobrazVazbu(FVazba->Id());
        TKModalRunner::Current().Spust(okno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueViewSouvisiExecute"));
    }
}

// ---- Standard print ------------------------------------------------------------------

QString TFmView::DejIdDefTisku()
{
    return FQueObjekt->DejIdDefTisku();
}

void TFmView::PoTiskuStd(bool) {}

TKWQueryTisk& TFmView::TiskQuery()
{
    if (!FTiskQuery) {
        FTiskQuery = std::make_unique<TKWQueryTisk>();
        FTiskQuery->SetConnection(&Session());
    }
    return *FTiskQuery;
}

void TFmView::ActPrintStdExecute()
{
    try {
        if (Edituje()) {
            DbZakl().ZpravaInfo(QStringLiteral("Nelze tisknout, objekt je v editačním režimu.\r\n"
                                               "Uložte rozpracovaná data a zvolte znovu Tisk"),
                                FAktObj->Id(), FAktObj->Nazev());
            return;
        }
        const QString definice = DejIdDefTisku();
        if (definice.isEmpty()) {
            DbZakl().ZpravaInfo(QStringLiteral("Není definovaná výchozí tisková sestava"));
            return;
        }
        TKWQueryTisk& tisk = TiskQuery();
        tisk.SetIdDefPrint(definice);
        tisk.SetPrnID(FAktObj->Id());
        PoTiskuStd(tisk.Tiskni(nullptr, false, QString(), nullptr, false) != 0);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStdExecute"));
    }
}

QString TFmView::NapovedaTisku() const
{
    if (FAktObj->Id().isEmpty())
        return {};
    return QStringLiteral("Tisk standardní sestavy\r\n")
           + (FByloTisteno && !FPraveZalozeny ? QStringLiteral("Alespoň 1x již bylo vytištěno")
                                               : QStringLiteral("Dosud žádný tisk neproběhl"));
}

// ---- Object activities ---------------------------------------------------------------

void TFmView::VytvorCinnostiObjektu(QMenu* menu)
{
    FCinnostiObjektu = {new TKActCinnostHistorieObjct, new TKActCinnostSpravceProcesu, new TKActCinnostCtrIntegrity,
                        new TKActCinnostAvizovatObjct, new TKActCinnostNastavJazyk, new TKActCinnostPodpisObjct,
                        new TKActCinnostSouvisiObjct, new TKActCinnostVlastnObjct};
    for (TKActCinnost* cinnost : FCinnostiObjektu) {
        auto* polozka = new TKPolozkaCinnosti(menu);
        polozka->setShortcutContext(Qt::WindowShortcut);
        polozka->SetAkce(cinnost, true);
        menu->addAction(polozka);
        addAction(polozka);
    }
}

void TFmView::NastavCinnostiObjektu()
{
    for (TKActCinnost* cinnost : FCinnostiObjektu) {
        cinnost->SetAktObjekt(FAktObj->Id().isEmpty() ? nullptr : FAktObj.get());
        cinnost->SetAktProtiObj(FMasterObj.get());
        cinnost->SetAktVazba(FVazba.get());
    }
}

// ---- Activities' texts ---------------------------------------------------------------

namespace {

// Takes the activity's texts from its row; false when the row disables it.
bool NactiTextCinnosti(TKActCinnost& cinnost, TKSQLConnection& session)
{
    TKSQLQuovaStatement* prikaz = session.StmPomocny();
    prikaz->ClearParams();
    prikaz->SetStatement(SqlTextyCinnosti);
    prikaz->ParamByName(QStringLiteral("KodTridy"))->SetAsString(cinnost.KodTridy());
    prikaz->ParamByName(QStringLiteral("KodCinnosti"))->SetAsString(cinnost.KodCinnosti());
    prikaz->Execute();
    if (!prikaz->ParamByName(QStringLiteral("Enabled"))->AsBoolean())
        return false;
    const QString nazev = prikaz->ParamByName(QStringLiteral("Nazev"))->AsString();
    const QString napoveda = prikaz->ParamByName(QStringLiteral("Hint"))->AsString();
    const int obrazek = prikaz->ParamByName(QStringLiteral("ImgIndex"))->AsInteger();
    cinnost.SetCaption(nazev);
    cinnost.SetHint(napoveda.isEmpty() ? nazev : napoveda);
    if (obrazek > 0)
        cinnost.SetImageIndex(obrazek);
    return true;
}

} // namespace

void NactiTextyCinnosti()
{
    std::vector<TKActCinnost*>& cinnosti = TRegistryShellu::Current().Cinnosti;
    TDbZakl& dbZakl = TDbZakl::Current();
    TKActListCinnosti& seznam = DejSeznamCinnosti();
    for (auto it = cinnosti.begin(); it != cinnosti.end(); ++it) {
        TKActCinnost* cinnost = *it;
        if (!cinnost) {
            cinnosti.erase(it, cinnosti.end());
            break;
        }
        const QString trida = QString::fromLatin1(cinnost->metaObject()->className());
        try {
            if (!cinnost->AkceptovatPrava() || NactiTextCinnosti(*cinnost, dbZakl.WDbLumravia()))
                seznam.Registruj(cinnost);
        } catch (const std::exception& e) {
            dbZakl.ZpravaInfo(QStringLiteral("Pro činnost %1(%2) třídy %3 není asi zápis v TTRCIN.\r\nJje potřeba\r\n"
                                             "- doplnit zápis v TTRCIN, nebo\r\n- v %2.Create dát FAkceptovatPrava := "
                                             "false.\r\n\r\n%4")
                                  .arg(cinnost->KodCinnosti(), trida, cinnost->KodTridy(), DejTextVyjimky(e)));
        }
    }
}
