/*
 * Builds the PRJ module window on top of TFormModulAgendy by adding a warning banner, a button bar
 * bound to the folder tree and actions for new objects. The constructor creates these parts once,
 * and the later overrides only adjust them: the tree options, the bar's collapsing and height, and
 * the banner's visibility. The tree's keys reach eventFilter through the filter installed in the
 * constructor, and drops arrive through the callback set there. Both end in work on the current
 * folder view or on the calendar of the target node.
 */
#include "app/groupware/FrmModulGW.h"

#include "app/shell/modules/KKalendarUkoly.h"
#include "app/shell/start/KVyberVetve.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/bars/TKButtonBar.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDragObject.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Serves both as the bar's object name and as the settings section of its height, so changing it
// also loses heights already stored.
const QString SekceListy = QStringLiteral("KButtonBarZaklVolby");
const QString KlicVysky = QStringLiteral("HEIGHT");
} // namespace

TFormModulGW::TFormModulGW(QWidget* owner)
    : TFormModulAgendy(owner, QStringLiteral("PRJ"), QStringLiteral("OB"))
{
    setObjectName(QStringLiteral("FormModulGW"));
    // The cast is unchecked: the navigation column must keep a QVBoxLayout, as the banner goes in
    // at index 0 and the bar is appended at the end.
    auto* sloupec = static_cast<QVBoxLayout*>(SloupecNavigace()->layout());
    FReindexovat = new QLabel(QStringLiteral("ZREVIDUJTE INDEXY"));
    FReindexovat->setObjectName(QStringLiteral("StTxtReindexovat"));
    FReindexovat->setToolTip(QStringLiteral("Po předchozím neregulerním ukončení chodu SQL serveru nebyly ještě "
                                            "zrevidovány indexy této datové větve."));
    FReindexovat->setAlignment(Qt::AlignCenter);
    FReindexovat->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold;"));
    FReindexovat->hide();
    sloupec->insertWidget(0, FReindexovat);
    FLista = new TKButtonBar;
    FLista->setObjectName(SekceListy);
    FLista->SetButtonHeight(30);
    FLista->SetShortCutPrefix(QStringLiteral("ActShort"));
    FLista->SetTreeView(KDBTrViSlozky());
    sloupec->addWidget(FLista);

    FInsOrgan = PridejAkciNovehoObjektu("KActQueInsOrgan", QStringLiteral("Nová organizace"), QStringLiteral("OBSUOR"));
    FInsOsoba = PridejAkciNovehoObjektu("KActQueInsOsoba", QStringLiteral("Nová osoba"), QStringLiteral("OBSUOS"));
    // The two contacts share one toolbar button with a menu.
    if (auto* lista = findChild<QToolBar*>(QStringLiteral("TBarZobraz"))) {
        auto* kontakt = new QMenu(QStringLiteral("Nový kontakt"), this);
        kontakt->setObjectName(QStringLiteral("SubMnNovyKontakt"));
        // The menu goes in before FInsOrgan while that action is still on the toolbar to mark the
        // place; removing it first would lose the position.
        lista->insertAction(FInsOrgan, kontakt->menuAction());
        lista->removeAction(FInsOrgan);
        lista->removeAction(FInsOsoba);
        kontakt->addAction(FInsOrgan);
        kontakt->addAction(FInsOsoba);
    }
    FInsUprava = PridejAkciNovehoObjektu("KActQueInsUprava", QStringLiteral("Nová úprava produktu"),
                                         QStringLiteral("OBPCUP"));
    if (!TDbZakl::Current().UserLumra().GetVyvojar())
        if (auto* lista = findChild<QToolBar*>(QStringLiteral("TBarZobraz")))
            lista->removeAction(FInsUprava);

    KDBTrViSlozky()->OnUpustNaKalendar = [this](TKDragObject& tazeni, TKTreeFolderNode* cil) {
        KDBTrViSlozkyDragDrop(tazeni, cil);
    };
    KDBTrViSlozky()->installEventFilter(this);
}

void TFormModulGW::NastavVolbyStromu(TKTreeSlozkyOptions& volby)
{
    // Bold captions come from the user's own preferences, which may be absent. Both conditions
    // only add flags and leave those already in volby alone.
    if (TDbZakl::Current().UserLumra().Preference() &&
        TDbZakl::Current().UserLumra().Preference()->ReadBool(QStringLiteral("TREE"), QStringLiteral("TUCNY_CAPTION"),
                                                               false))
        volby |= tsoVetveTucne;
    if (CtiNastaveni(QStringLiteral("TREE"), QStringLiteral("NODES_KOMUN_UZIV"), false))
        volby |= tsoDelatUzlyKomUziv;
}

void TFormModulGW::NastavStromPodlePreferenci(bool poprve)
{
    TFormModulAgendy::NastavStromPodlePreferenci(poprve);
    FLista->SetSbalitOstatni(CtiNastaveni(QStringLiteral("OBOA"), QStringLiteral("SELECTCOLAPS_OUTLOOK"), true));
    // Switched off and on after the base has set up the tree and the collapse option is set.
    FLista->SetActive(false);
    FLista->SetActive(true);
}

void TFormModulGW::NactiFormProperty()
{
    TFormModulAgendy::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        if (const int vyska = ini->ReadInteger(SekceListy, KlicVysky, 0); vyska > 0)
            FLista->SetHeight(vyska);
}

void TFormModulGW::UlozFormProperty()
{
    TFormModulAgendy::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteInteger(SekceListy, KlicVysky, FLista->height());
}

void TFormModulGW::DoShow()
{
    TFormModulAgendy::DoShow();
    // Asked again at each show, so the banner follows the branch's current state.
    FReindexovat->setVisible(JeTrebaRevizeIndexu(TDbZakl::Current().WDbLumravia()));
}

void TFormModulGW::FokusNaStrom(IFolderView*)
{
    PgCtrStromy()->setCurrentWidget(TabShSlozky());
    KDBTrViSlozky()->setFocus();
}

bool TFormModulGW::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == KDBTrViSlozky() && udalost->type() == QEvent::KeyPress && AktFolderView()) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            // A pending sync means the view may still lag behind the chosen node, so it is run at
            // once instead of waiting for the timer.
            if (CasovacSync().Bezi()) {
                CasovacSync().Zastav();
                TimerSyncTimer();
            }
            // Read again, because the sync may have changed the current view.
            if (IFolderView* frame = AktFolderView())
                frame->Ramec()->setFocus();
            return true;
        }
    }
    return TFormModulAgendy::eventFilter(objekt, udalost);
}

void TFormModulGW::KDBTrViSlozkyDragDrop(TKDragObject& tazeni, TKTreeFolderNode* cil)
{
    try {
        if (!cil)
            return;
        TKDatObjekt* objekt = tazeni.DejPrvniObjekt();
        TDbZakl& zakl = TDbZakl::Current();
        UpustNaKalendarUzivatele(zakl.WDbLumravia(), zakl.UserLumra(), cil->Druh(), cil->IdObjektu(),
                                 objekt->GetIdObjektu(), tazeni.IdVazby);
        // Reached only when the drop succeeded; without a target, or after an exception, the flag
        // stays as it was.
        tazeni.Zpracovano = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTrViSlozkyDragDrop"));
    }
}
