/*
 * Drives the list of objects in a folder: the commands and popup menu over the current row, the
 * choice of class and selection, the quick view and the requests to open viewers. ZobrazSlozku
 * stores the folder, switches the class, sets the selection and then lets the list read.
 * RefrEnabAkce brings the preview, the activities and the commands in line with the current row
 * and tells the host last. The list's dataset may be absent, so GetQueSeznam can return null and
 * its users test for it. Viewer requests are built in the shared FZadost, refilled before each
 * opening.
 */
#include "app/viewers/lists/FmeFolderView.h"

#include "app/viewers/base/KSeznamyObjektu.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/base/KExportObjektu.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/base/KSeznamyObjektu.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KPravaCinnosti.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/controls/KHlaseni.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>

namespace {

// Not limited to calls: InsObjctSouvisi uses it for the class OBKOHV, and InsZpravu links a new
// message by it too.
constexpr int TypVazbyHovoru = 176;
constexpr int TypVazbySouvisi = 105;

// The menu items of the registered object activities, in the order the
// program registers them; the hidden ones serve the module window's menu.
struct TPolozkaCinnosti {
    const char* Jmeno;
    bool Viditelna;
};
constexpr TPolozkaCinnosti PolozkyCinnosti[] = {
    {"ItMenuHistorieObjct", true},   {"ItMenuSpravceProcesu", true}, {"ItMenuCtrIntegrity", false},
    {"ItMenuAvizovat", true},        {"ItMenuNastavJazyk", false},   {"ItMenuPodepsatObjekt", false},
    {"ItMenuSouvisiObjekty", false}, {"ItMenuVlastnObjektu", true},
};
constexpr int KapacitaSouhrnuSlozky = 20;

} // namespace

TFmFolderView::TFmFolderView(QWidget* owner, const QString& folderCode)
    : QFrame(owner),
      FFolderCode(folderCode),
      FDsSeznam(std::make_unique<TDataSource>()),
      FSlozka(std::make_unique<TKDatObjekt>()),
      FZadost(std::make_unique<TKZadostOprohlizec>()),
      FDelDialog(std::make_unique<TDeleteDialog>())
{
    // A view without a folder code is refused before it has made an action or a menu.
    if (FFolderCode.isEmpty())
        throw ExceptLumravia(QStringLiteral("Programátor nezavolal v TFmFolderViewXxxx.Create přiřazení do FFolderCode"),
                             {}, kve_Mala, nullptr, QStringLiteral("Create"));
    setObjectName(QStringLiteral("FmFolderView"));
    // The order matters: VytvorMenu places the actions made by the two calls before it and takes
    // one submenu's title from FActDelDialog.
    VytvorAkce();
    VytvorAkceObjektu();
    VytvorMenu();
}

TFmFolderView::~TFmFolderView() = default;

QAction* TFmFolderView::Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                             void (TFmFolderView::*obsluha)())
{
    // The view is the action's parent, so Qt deletes the action with it. A null handler leaves the
    // action unconnected: AkceSouvisi then connects its own, and ActNewObjekt gets none here.
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    akce->setStatusTip(napoveda);
    if (obsluha)
        connect(akce, &QAction::triggered, this, [this, obsluha] { (this->*obsluha)(); });
    return akce;
}

QAction* TFmFolderView::AkceSouvisi(const char* jmeno, const QString& titulek, const QString& napoveda,
                                    const QString& kodTridy)
{
    QAction* akce = Akce(jmeno, titulek, napoveda, nullptr);
    // The action starts disabled, until RefrEnabAkce finds a loaded object to relate the new one
    // to. The class code picks the handler: OBKOEM goes to InsZpravu, which has its own rule for
    // the link, and the other codes go to InsObjctSouvisi.
    akce->setProperty("KodTridy", kodTridy);
    akce->setEnabled(false);
    if (kodTridy == QLatin1String("OBKOEM"))
        connect(akce, &QAction::triggered, this, &TFmFolderView::InsZpravu);
    else
        connect(akce, &QAction::triggered, this, [this, kodTridy] { InsObjctSouvisi(kodTridy); });
    return akce;
}

void TFmFolderView::VytvorAkce()
{
    FActProhlizec = Akce("ActProhlizec", QStringLiteral("Prohlížeč"),
                         QStringLiteral("Otevřít prohlížeč napozicovaného objektu"), &TFmFolderView::ActProhlizecExecute);
    FActDelObjekt = Akce("ActDelObjekt", QStringLiteral("Odstranit objekt (Ctrl+Del)"), QStringLiteral("Odstranit objekt"),
                         &TFmFolderView::ActDelObjektExecute);
    FActDelPropojeni = Akce("ActDelPropojeni", QStringLiteral("Odstranit propojení (Alt+Del)"),
                            QStringLiteral("Odstranit propojení se souvisejícím objektem"),
                            &TFmFolderView::ActDelPropojeniExecute);
    FActDelDialog = Akce("ActDelDialog", QStringLiteral("Odstranit ..."),
                         QStringLiteral("Odstranit objekt nebo propojení - následuje dialog"),
                         &TFmFolderView::ActDelDialogExecute);
    FActInfoFiltry = Akce("ActInfoFiltry", QStringLiteral("Info o aktuálním filtru"),
                          QStringLiteral("Info o aktuálním filtru"), &TFmFolderView::ActInfoFiltryExecute);
    // Made without a handler and disabled; NastavAkceNovych enables it once a content class is set
    // that allows inserting.
    FActNewObjekt = Akce("ActNewObjekt", QStringLiteral("Nový objekt"), QStringLiteral("Vytvořit nový objekt"), nullptr);
    FActNewObjekt->setEnabled(false);
    FKActQueInsZprava = AkceSouvisi("KActQueInsZprava", QStringLiteral("Nová zpráva"),
                                    QStringLiteral("Zadat novou zprávu s vazbou na aktuální záznam"),
                                    QStringLiteral("OBKOEM"));
    FKActQueInsHovor = AkceSouvisi("KActQueInsHovor", QStringLiteral("Nový hovor"),
                                   QStringLiteral("Zadat nový hovor s vazbou na aktuální záznam"),
                                   QStringLiteral("OBKOHV"));
    FKActQueInsDokum = AkceSouvisi("KActQueInsDokum", QStringLiteral("Nový dokument"),
                                   QStringLiteral("Zadat nový dokument s vazbou na aktuální záznam"),
                                   QStringLiteral("OBDMBE"));
    FKActQueInsPostaBezna = AkceSouvisi("KActQueInsPostaBezna", QStringLiteral("Nová pošta běžná (papírová)"),
                                        QStringLiteral("Zadat novou poštu běžnou (papírovou) s vazbou na aktuální "
                                                       "záznam"),
                                        QStringLiteral("OBKOBP"));
    FKActQueInsZprava->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+M")));
    FActDelViceObjektu = Akce("ActDelViceObjektu", QStringLiteral("Odstranit více označených objektů ..."),
                              QStringLiteral("Zobrazit dialog pro odstranění více označených objektů"),
                              &TFmFolderView::ActDelViceObjektuExecute);
    FActDelVicePropojeni = Akce("ActDelVicePropojeni", QStringLiteral("Odstranit více propojení - u označených objektů ..."),
                                QStringLiteral("Odstranit více propojení - u označených objektů ..."),
                                &TFmFolderView::ActDelVicePropojeniExecute);
    FActMarkAsUnread = Akce("ActMarkAsUnread", QStringLiteral("Označit jako nepřečtené"),
                            QStringLiteral("Označit jako nepřečtené"), &TFmFolderView::ActMarkAsUnreadExecute);
    FActTiskStdSestav = Akce("ActTiskStdSestav", QStringLiteral("Dávkový tisk standardní sestavy"),
                             QStringLiteral("Tisk standardní sestavy pro zvolené objekty"),
                             &TFmFolderView::ActTiskStdSestavExecute);
    FActObjExport = Akce("ActObjExport", QStringLiteral("Export"),
                         QStringLiteral("Export objektu do zvoleného diskového souboru"),
                         &TFmFolderView::ActObjExportExecute);
    // Off until RefrEnabAkce meets a row whose object is loaded.
    FActObjExport->setEnabled(false);
    FActUkazPropojeni = Akce("ActUkazPropojeni", QStringLiteral("Vlastnosti propojení"),
                             QStringLiteral("Otevřít dialog 'Vlastnosti propojení'"),
                             &TFmFolderView::ActUkazPropojeniExecute);
    FActUkazPropojeni->setEnabled(false);
}

void TFmFolderView::VytvorAkceObjektu()
{
    // With no factory registered FAkceObjektu stays empty, and the loops over it elsewhere simply
    // do nothing.
    const auto& vytvor = TRegistryShellu::Current().VytvorAkceObjektu;
    if (!vytvor)
        return;
    std::vector<std::unique_ptr<TKActCinnost>> akce = vytvor();
    // The shorter list decides: a ninth activity would get no item, as the table has eight
    // entries. FAkceObjektu is filled from index 0 without gaps, which lets VytvorMenu use one
    // index for both the item and its table entry.
    for (std::size_t i = 0; i < akce.size() && i < std::size(PolozkyCinnosti); ++i) {
        akce[i]->SetName(QLatin1String(PolozkyCinnosti[i].Jmeno));
        // The item takes over the activity and has the view as its parent, so the pointers in
        // FAkceObjektu own nothing.
        auto* polozka = new TKXItemAkce(std::move(akce[i]), this);
        polozka->setObjectName(QLatin1String(PolozkyCinnosti[i].Jmeno));
        FAkceObjektu.push_back(polozka);
    }
}

QAction* TFmFolderView::AkceObjektu(const QString& jmeno) const
{
    // Looks an item up by its name from PolozkyCinnosti; an unknown name, or a view with no
    // activities, gives null.
    for (QAction* polozka : FAkceObjektu)
        if (polozka->objectName() == jmeno)
            return polozka;
    return nullptr;
}

// The notice activity also learns the folder and the link, so that the
// notice it makes concerns this row of this folder.
// The activities ask their rights on the row's object together: the
// commands without activity rights share one read right, and the others'
// rights come in one statement, not a round trip each at every move; the
// viewer command's update right comes in it too.
void TFmFolderView::PredejObjektCinnostem(TKDatObjekt* objekt, TKVazba* vazba)
{
    // Both objects have to live through the loop and the PovolProhlizec call at the end, whose
    // question is to join the same statement.
    const TKPravoCteniJednou pravoCteni;
    const TKPravaCinnostiNaJednou pravaCinnosti;
    for (QAction* polozka : FAkceObjektu) {
        // The static casts hold because VytvorAkceObjektu puts nothing but TKXItemAkce items
        // around a TKActCinnost into the list; another kind of action added there would break
        // them.
        auto* cinnost = static_cast<TKActCinnost*>(static_cast<TKXItemAkce*>(polozka)->Akce());
        cinnost->SetAktObjekt(objekt);
        if (polozka->objectName() == QLatin1String("ItMenuAvizovat")) {
            cinnost->SetAktProtiObj(FSlozka.get());
            cinnost->SetAktVazba(vazba);
        }
    }
    PovolProhlizec(objekt);
}

// The viewer opens an object the user may reach (LzeMenit); where the
// server answers that (strict rights) the answer waits for the activities'
// statement, the command disabled meanwhile.
void TFmFolderView::PovolProhlizec(const TKDatObjekt* objekt)
{
    // With no object, or one not loaded, there is nothing to ask a right for, so the command goes
    // off at once.
    if (!objekt || !objekt->Nacten()) {
        FActProhlizec->setEnabled(false);
        return;
    }
    // The answer comes only while the command lives (its guard).
    const auto povol = [prohlizec = FActProhlizec](bool smi) { prohlizec->setEnabled(smi); };
    // LzeMenitDotazem tells whether the server has to be asked, and Odloz whether the question
    // could be put off. When either says no, the code falls through to JeDostupny for an immediate
    // answer.
    if (objekt->LzeMenitDotazem(DejKSQLConnection())
        && TKPravaCinnostiNaJednou::Odloz(FActProhlizec, {objekt->GetId(), QString(), TDruhPrava::Zmena}, povol)) {
        FActProhlizec->setEnabled(false);
        return;
    }
    FActProhlizec->setEnabled(objekt->JeDostupny());
}

void TFmFolderView::VytvorMenu()
{
    FPopup = new QMenu(QStringLiteral("Pro popup menu"), this);
    FPopup->setObjectName(QStringLiteral("FolderViewPopupMenu"));
    FSubMnNovySouvisi = new QMenu(QStringLiteral("Nový související"), this);
    FSubMnNovySouvisi->setObjectName(QStringLiteral("SubMnNovySouvisi"));
    FSubMnNovySouvisi->addActions({FKActQueInsZprava, FKActQueInsHovor, FKActQueInsDokum, FKActQueInsPostaBezna});
    // The submenu borrows the action's text once, so a later change of that text does not reach
    // its title.
    FSubMnOdstranit = new QMenu(FActDelDialog->text(), this);
    FSubMnOdstranit->setObjectName(QStringLiteral("SubMnOdstranit"));
    FSubMnOdstranit->addActions({FActDelDialog, FActDelObjekt, FActDelPropojeni});
    FSubMnOdstranVice = new QMenu(QStringLiteral("Odstranit označené ..."), this);
    FSubMnOdstranVice->setObjectName(QStringLiteral("SubMnOdstranVice"));
    FSubMnOdstranVice->addActions({FActDelViceObjektu, FActDelVicePropojeni});
    FSubMnZobrazeni = new QMenu(QStringLiteral("Zobrazení"), this);
    FSubMnZobrazeni->setObjectName(QStringLiteral("SubMnZobrazeni"));
    FSubMnCinnosti = new TKSubMnCinnosti(this);
    FSubMnCinnosti->setObjectName(QStringLiteral("SubMnCinnosti"));
    FSubMnCinnosti->setTitle(QStringLiteral("Činnosti"));

    FPopup->addMenu(FSubMnNovySouvisi)->setObjectName(QStringLiteral("ItMenuInsSouvisi"));
    FItMenuOdstranit = FPopup->addMenu(FSubMnOdstranit);
    FItMenuOdstranit->setObjectName(QStringLiteral("ItMenuOdstranit"));
    FPopup->addSeparator();
    FPopup->addMenu(FSubMnCinnosti)->setObjectName(QStringLiteral("ItMenuCinnosti"));
    FPopup->addAction(FActProhlizec);
    // The same index reads the item and its table entry, so FAkceObjektu must keep the order in
    // which VytvorAkceObjektu filled it.
    for (std::size_t i = 0; i < FAkceObjektu.size(); ++i) {
        FPopup->addAction(FAkceObjektu[i]);
        FAkceObjektu[i]->setVisible(PolozkyCinnosti[i].Viditelna);
    }
    FPopup->addAction(FActUkazPropojeni);
    FPopup->addSeparator();
    FPopup->addAction(FActMarkAsUnread);
    // Hidden until KXSubMnPopUpPopup finds a notice in the current row.
    FActMarkAsUnread->setVisible(false);
    // The row-dependent items are worked out at each opening of the menu, so they fit the row
    // current at that moment.
    connect(FPopup, &QMenu::aboutToShow, this, [this] { KXSubMnPopUpPopup(); });
}

void TFmFolderView::KXSubMnPopUpPopup()
{
    TKDatObjekt* objekt = GetAktObj();
    TKVazba* vazba = GetVazba();
    // Without a current object the submenu gets an empty class code and a null object, so it does
    // not keep those of the row before.
    FSubMnCinnosti->SetKodTridy(objekt ? objekt->KodTridy() : QString());
    FSubMnCinnosti->SetAktObjekt(objekt);
    FSubMnCinnosti->SetAktProtiObj(FSlozka.get());
    FSubMnCinnosti->SetAktVazba(vazba);
    const TKWQuerySezDO* seznam = GetQueSeznam();
    // Not every list has the OTEVRENO_VAAVI column; without it the row is not treated as a notice
    // here.
    const TField* otevreno = seznam ? seznam->FindField(QStringLiteral("OTEVRENO_VAAVI")) : nullptr;
    const bool avizo = vazba && vazba->IdTypu() == TKTypVazby::RoleAviza && otevreno;
    FActMarkAsUnread->setVisible(avizo);
    // The command is shown for a notice but enabled only when the link has an id and is marked
    // opened: with OTEVRENO_VAAVI false it is visible and grey.
    FActMarkAsUnread->setEnabled(avizo && !vazba->Id().isEmpty() && otevreno->AsBoolean());
    const bool propojeni = vazba && !vazba->Id().isEmpty();
    FActUkazPropojeni->setEnabled(propojeni);
    // The caption depends on the link's type, for tasks and the calendar; without a link that has
    // an id the general caption stays, on a disabled command.
    FActUkazPropojeni->setText(!propojeni                            ? QStringLiteral("Vlastnosti propojení")
                               : vazba->IdTypu() == TKTypVazby::RoleUkolu     ? QStringLiteral("Vlastnosti zařazení do úkolů")
                               : vazba->IdTypu() == TKTypVazby::RoleKalendare ? QStringLiteral("Vlastnosti propojení do kalendáře")
                                                                      : QStringLiteral("Vlastnosti propojení"));
}

TKWQuerySezDO* TFmFolderView::GetQueSeznam() const
{
    TDataSet* data = FDsSeznam->DataSet();
    if (!data)
        return nullptr;
    // No dataset is a normal state and gives null, but a dataset of another type is a programming
    // error: it is reported and thrown, so callers get either a list of the right type or null.
    auto* seznam = dynamic_cast<TKWQuerySezDO*>(data);
    if (!seznam) {
        MsgInternalError(nullptr, QStringLiteral("GetQueSeznam"), QStringLiteral("DsSeznam.DataSet chybného typu"),
                         kve_Velka);
        throw EInvalidCast(QStringLiteral("DsSeznam.DataSet chybného typu"));
    }
    return seznam;
}

std::optional<QString> TFmFolderView::FiltrVyberu(quint8 rezimVyberu)
{
    // There are three kinds of result. Most of the listed modes give an SQL condition, mode 12
    // gives an empty expression, which NastavVyber still sets as a filter, and an unlisted mode
    // gives nullopt, for which NastavVyber sets no context filter.
    switch (rezimVyberu) {
    case 7:
        return QStringLiteral("(SELECT STAV_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) > 0");
    case 8:
        return QStringLiteral("(SELECT STAV_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) = 0");
    case 10:
        return QStringLiteral("(SELECT SPAM_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) =  true");
    case 11:
        return QStringLiteral("(SELECT SPAM_EMAIL from TEMAIL where ID_EMAIL = ID_OBJCT) <> true");
    case 12:
        return QString();
    case 32:
        return QStringLiteral("(SELECT DODAVKA_SLDOK from TSLDOK where ID_SLDOK = ID_OBJCT)");
    default:
        return std::nullopt;
    }
}

// ---- Content class ---------------------------------------------------------------

void TFmFolderView::SetKodTridyObsahZaklad(const QString& kod)
{
    // The same base class again changes nothing, so the list keeps its filters and its rows.
    if (kod == FKodTridyObsahZaklad)
        return;
    // The base has to be stored first, since SetKodTridyObsahAktual refuses a code that does not
    // begin with it.
    FKodTridyObsahZaklad = kod;
    SetKodTridyObsahAktual(kod);
}

void TFmFolderView::SetKodTridyObsahAktual(const QString& kod)
{
    // Choosing the class already shown returns early; otherwise the user's filters would be
    // cleared for nothing.
    if (FTridaObsahu && FTridaObsahu->KodTridy() == kod)
        return;
    // With the base OBKO the code OBKOEM passes, as its first four characters are OBKO, while
    // OBDMBE gives OBDM and is refused.
    try {
        // A shorter code fails too: its slice is shorter than the base code.
        if (kod.left(FKodTridyObsahZaklad.size()) != FKodTridyObsahZaklad)
            throw ExceptLumravia(QStringLiteral("Pokus o přepnutí KodTridyObsahZaklad=") + VUvozovkach(kod) +
                                     QStringLiteral(" mimo potomky druhu KodTridyObsahZaklad=") +
                                     VUvozovkach(FKodTridyObsahZaklad),
                                 {}, kve_Mala, nullptr, QStringLiteral("SetKodTridyObsahAktual"), QStringLiteral("???"));
        FTridaObsahu =
            TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, true);
        // A failure while clearing filters or reading the list ends in a message only. The class
        // has been switched by then, so the commands and the host are still brought in line with
        // it below.
        try {
            ZrusFiltry();
            NastavTriduSeznamu();
        } catch (const std::exception& e) {
            Zprava(QString::fromUtf8(e.what()));
        }
        NastavAkceNovych();
        OhlasZmenuTridy();
    } catch (ExceptLumravia& e) {
        // The exception is reported here and not passed on, so the caller does not learn of it.
        // When the prefix check or the class lookup raised it, FTridaObsahu still holds the former
        // class.
        e.SetRoutine(QStringLiteral("SetKodTridyObsahAktual"));
        OhlasVyjimku(e);
    }
}

void TFmFolderView::NastavAkceNovych()
{
    // OB is the starting value, which the callback may replace by the class to create for the
    // current content. A callback returning an empty code thereby disables the command, even where
    // inserting is allowed.
    FKodTridyNoveho = QStringLiteral("OB");
    if (LzeVkladat() && OnAkceNovychObjektu)
        FKodTridyNoveho = OnAkceNovychObjektu(FTridaObsahu->KodTridy(), FDsSeznam.get());
    FActNewObjekt->setEnabled(LzeVkladat() && !FKodTridyNoveho.isEmpty());
}

void TFmFolderView::OhlasZmenuTridy()
{
    if (OnZmenaTridy)
        OnZmenaTridy();
}

void TFmFolderView::NastavTriduSeznamu()
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    if (!seznam || !FTridaObsahu)
        return;
    seznam->SetKodTridy(FTridaObsahu->KodTridy());
    // While refreshing is banned, as during ZobrazSlozku, the list learns its new class but is not
    // read yet.
    if (seznam->RefrPovolen)
        RefreshData();
}

void TFmFolderView::ZrusFiltry()
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    if (!seznam)
        return;
    // The list is closed here and stays closed until RefreshData opens it, so the filters are
    // cleared with no rows on show.
    seznam->Close();
    seznam->SetFilterVybPole(QString());
    DalsiPodminka.clear();
    seznam->SetFilterFullText(nullptr);
    seznam->SetFilterPanel(nullptr);
    seznam->SetFilterKontext(nullptr);
    seznam->SetFilterUziv(nullptr);
    if (seznam->FilterDalsi)
        seznam->FilterDalsi->Vymaz(true);
}

// ---- Folder -----------------------------------------------------------------------

void TFmFolderView::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* /*uzel*/,
                                 const QString& kodTridy, quint8 rezimVyberu)
{
    // FSlozka remains the same object while its content changes, so the pointers to it handed to
    // activities and dialogs stay valid as long as the view lives. No folder clears it.
    if (slozka)
        FSlozka->Assign(slozka);
    else
        FSlozka->Clear();
    FRezimVyberu = rezimVyberu;
    // A class switch clears every filter of the list, so the folder's
    // selection goes on after it: an outbox shown first must not list every
    // mail. The list is read once, when the selection is in place.
    const TKDatovaTrida* predtim = FTridaObsahu;
    ZakazRefresh();
    SetKodTridyObsahZaklad(kodTridy);
    // A negative link type leaves the former selection of the list as it is; zero is a type like
    // the others and sets one.
    if (typVazby >= 0)
        NastavVyber(typVazby);
    // PovolRefresh stands first because it has to run in any case, to match ZakazRefresh above. It
    // returns false while an outer ban is still held, and then the list is not read here.
    if (PovolRefresh() && FTridaObsahu != predtim)
        RefreshData();
}

void TFmFolderView::NastavVyber(int typVazby)
{
    if (TKWQuerySezDO* seznam = GetQueSeznam()) {
        FTypVazby = typVazby;
        // The settings below are made with refreshing off, so the list does not read between them.
        // The former value comes back at the end rather than true, which keeps a ban set by
        // ZakazRefresh in force.
        const bool povolen = seznam->RefrPovolen;
        seznam->RefrPovolen = false;
        seznam->SetFilterKontext(nullptr);
        seznam->SetMasterIdObjct(FSlozka->Id());
        seznam->SetMasterTypVazby(typVazby);
        if (const std::optional<QString> vyraz = KontextVyberu(typVazby)) {
            TKFilter kontext;
            kontext.SetVyraz(*vyraz);
            seznam->SetFilterKontext(&kontext);
        }
        // Urgency returns to 2, the value DejNalehavost also gives when there is no list, and is
        // set only if it differs.
        if (seznam->MasterNalehavost() != u'2')
            SetNalehavost(u'2');
        SetRefrPovolen(seznam, povolen);
    }
}

// The content of no folder by a link type (a user without his own root
// folder of the class) is nothing, not every object of the class.
std::optional<QString> TFmFolderView::KontextVyberu(int typVazby) const
{
    // Type 105 with no folder gives the condition false and so an empty list, while type 0 with no
    // folder goes on to the condition of the selection mode.
    if (typVazby > 0 && FSlozka->Id().isEmpty())
        return QStringLiteral("false");
    return FiltrVyberu(FRezimVyberu);
}

QChar TFmFolderView::DejNalehavost() const
{
    const TKWQuerySezDO* seznam = GetQueSeznam();
    return seznam ? seznam->MasterNalehavost() : QChar(u'2');
}

void TFmFolderView::SetNalehavost(QChar kod)
{
    if (TKWQuerySezDO* seznam = GetQueSeznam())
        seznam->SetMasterNalehavost(kod);
}

// ---- Refreshing -------------------------------------------------------------------

void TFmFolderView::ZakazRefresh()
{
    // Bans nest: after two calls the count is 2, the first PovolRefresh lowers it to 1 and returns
    // false, and the second frees the list. The count is kept even when there is no list.
    ++FPocetZakazu;
    if (TKWQuerySezDO* seznam = GetQueSeznam())
        seznam->RefrPovolen = false;
}

bool TFmFolderView::PovolRefresh()
{
    // The count stops at zero, so a surplus call cannot cancel a later ban; it just finds the list
    // free.
    if (FPocetZakazu > 0)
        --FPocetZakazu;
    const bool volno = FPocetZakazu == 0;
    if (TKWQuerySezDO* seznam = GetQueSeznam(); seznam && volno)
        SetRefrPovolen(seznam, true);
    return volno;
}

void TFmFolderView::RefreshData()
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    if (!seznam)
        return;
    // A closed list cannot be refreshed, and ZrusFiltry leaves it closed, so the first read after
    // a class switch is an Open.
    if (seznam->Active())
        seznam->Refresh();
    else
        seznam->Open();
}

// ---- Current row ------------------------------------------------------------------

TKVazba* TFmFolderView::GetVazba()
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    return seznam ? seznam->DejVazbu() : nullptr;
}

TKDatObjekt* TFmFolderView::GetAktObj()
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    return seznam ? seznam->AktObjekt : nullptr;
}

void TFmFolderView::RefrEnabAkce()
{
    ZobrazNahled();
    TKDatObjekt* objekt = GetAktObj();
    TKVazba* vazba = GetVazba();
    // An object that is present but not loaded counts as none for the export and the four commands
    // that create a related object.
    const bool nacten = objekt && objekt->Nacten();
    PredejObjektCinnostem(objekt, vazba);
    FActObjExport->setEnabled(nacten);
    for (QAction* akce : {FKActQueInsZprava, FKActQueInsHovor, FKActQueInsDokum, FKActQueInsPostaBezna})
        akce->setEnabled(nacten);
    const bool mujInBox = JeMujInBox(vazba);
    // The link can be removed only when it and its type are stable and it joins this very folder
    // with the current object. The null tests come first, since the later ones use both pointers.
    FActDelPropojeni->setEnabled(vazba && vazba->Stabilni() && vazba->JeStabilniTypVazby() && objekt &&
                                 vazba->JeMezi(FSlozka->Id(), objekt->Id()));
    FActDelPropojeni->setText((mujInBox ? QStringLiteral("Odstranit z mého InBoxu") : QStringLiteral("Odstranit propojení")) +
                              QStringLiteral(" (Alt+Del)"));
    const QString napoveda = mujInBox ? QString() : QStringLiteral("Odstranit propojení se souvisejícím objektem");
    FActDelPropojeni->setToolTip(napoveda);
    FActDelPropojeni->setStatusTip(napoveda);
    // The host is told last, so its callback finds the commands already set for the new row.
    if (OnZmenaAktObjektu)
        OnZmenaAktObjektu();
}

void TFmFolderView::PripojHostitele(const TKHostitelFolderView& hostitel)
{
    // Each callback is overwritten, so one left empty in hostitel disconnects the former one.
    OnZmenaAktObjektu = hostitel.OnZmenaAktObjektu;
    OnZmenaTridy = hostitel.OnZmenaTridy;
    OnNadrazenaSlozka = hostitel.OnNadrazenaSlozka;
    OnPodslozka = hostitel.OnPodslozka;
    OnVyberDruhUzlu = hostitel.OnVyberDruhUzlu;
    OnDotazHostitele = hostitel.OnDotazHostitele;
    OnZobrazitTridu = hostitel.OnZobrazitTridu;
    OnFokusNaStrom = hostitel.OnFokusNaStrom;
}

void TFmFolderView::OhlasZmeny()
{
    // A hidden view stays silent; a visible one repeats both reports without needing a change of
    // row or class.
    if (!isVisible())
        return;
    if (OnZmenaAktObjektu)
        OnZmenaAktObjektu();
    if (OnZmenaTridy)
        OnZmenaTridy();
}

// ---- Quick view -------------------------------------------------------------------

quint8 TFmFolderView::GetRezimNahledu()
{
    // Without a panel the mode reads as krnZadny, whatever value is stored.
    return DejPanelNahledu() ? FRezimNahledu : quint8(krnZadny);
}

void TFmFolderView::SetRezimNahledu(quint8 rezim)
{
    QWidget* panel = DejPanelNahledu();
    // The mode is not even stored when there is no panel, so a panel added later does not pick up
    // an earlier request.
    if (!panel)
        return;
    FRezimNahledu = rezim;
    // Any mode but krnZadny shows the panel, including krnPanelPrazdny, for which ZobrazNahled
    // then leaves the content alone.
    panel->setVisible(rezim != krnZadny);
    ZobrazNahled();
}

QTextBrowser* TFmFolderView::HtmlEdit() const
{
    return FHtmlEdit;
}

QPlainTextEdit* TFmFolderView::Memo() const
{
    return FMemo;
}

TKRichEdit* TFmFolderView::RichEdit() const
{
    return FRichEdit;
}

void TFmFolderView::UvolniTexty()
{
    delete FHtmlEdit;
    delete FMemo;
    delete FRichEdit;
}

void TFmFolderView::ZobrazNahled()
{
    QWidget* panel = DejPanelNahledu();
    const quint8 rezim = GetRezimNahledu();
    if (!panel || rezim == krnPanelPrazdny || rezim == krnZadny)
        return;
    TKDatObjekt* objekt = GetAktObj();
    // Summary and text share the panel and exclude each other: this branch frees the text widgets,
    // and the other one drops the summary cache.
    if (rezim == krnSouhrn) {
        UvolniTexty();
        // The cache is made at the first summary and kept from row to row; it goes only when a
        // text is to be shown.
        if (!FCacheSouhrnu) {
            FCacheSouhrnu = std::make_unique<TFrameRPcache>(true, KapacitaSouhrnuSlozky);
            FCacheSouhrnu->SetRodic(panel);
        }
        FCacheSouhrnu->ZobrazObjekt(objekt);
        FCacheSouhrnu->NastavVazbu(GetVazba());
        // The list gives way to the summary rather than cut its captions.
        if (const TFrameRP* frame = FCacheSouhrnu->DejAktFrame()) {
            // The panel needs the frame's width with captions plus its own side margins: 300 with
            // margins of 9 and 9 makes a minimum of 318.
            const QMargins okraje = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
            panel->setMinimumWidth(frame->SirkaSPopisky() + okraje.left() + okraje.right());
        }
    } else {
        FCacheSouhrnu.reset();
        ZobrazTextObjektu(objekt ? objekt->Id() : QString());
    }
}

void TFmFolderView::ZobrazTextObjektu(const QString& idObjektu)
{
    QWidget* panel = DejPanelNahledu();
    if (!panel)
        return;
    // With no object the text widgets are emptied but not deleted, so the next object can use them
    // again.
    if (idObjektu.isEmpty()) {
        if (FMemo)
            FMemo->clear();
        if (FRichEdit)
            FRichEdit->Clear();
        if (FHtmlEdit)
            FHtmlEdit->clear();
        return;
    }
    TKSQLConnection& session = Session();
    // This value stays when the object's row is not found, and an empty form column falls back to
    // it too; both cases end in the rich text branch.
    QChar forma = u'R';
    QString kodTridy;
    {
        // The inner block ends the reader's life before the next statement goes out on the same
        // session.
        TKCteni cteni(&session, QStringLiteral("SELECT TEXT_FORM_OBJCT, TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id"),
                      {SQLArgId(QStringLiteral("Id"), idObjektu)});
        if (!cteni.Data().Eof()) {
            const QString text = cteni.Data().Fields()[0]->AsString();
            // Only the first character of the column decides the form.
            forma = text.isEmpty() ? QChar(u'R') : text.at(0);
            kodTridy = cteni.Data().Fields()[1]->AsString();
        }
    }
    QString text;
    // Both conditions must hold: HTML of another class keeps the form H and goes to the HTML
    // widget.
    if (forma == u'H' && kodTridy == QLatin1String("OBKOEM")) {
        // A mail's HTML is previewed by its plain text: its HTML may fetch remote content.
        forma = u'T';
        text = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT PLAIN_TXT_EMAIL FROM TEMAIL WHERE ID_EMAIL = :<Id)"),
                                 QString(), {SQLArgId(QStringLiteral("Id"), idObjektu)});
    } else {
        text = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                                 QString(), {SQLArgId(QStringLiteral("Id"), idObjektu)});
    }
    // A panel with a layout sizes the widget itself; without one the widget takes the panel's
    // rectangle as it is when the widget is created.
    auto umisti = [panel](QWidget* w) {
        if (panel->layout())
            panel->layout()->addWidget(w);
        else
            w->setGeometry(panel->rect());
    };
    QWidget* viditelny = nullptr;
    if (forma == u'H') {
        if (!FHtmlEdit) {
            FHtmlEdit = new QTextBrowser(panel);
            FHtmlEdit->setObjectName(QStringLiteral("KHTMLEdit"));
            // Links are not handed over to the system's browser.
            FHtmlEdit->setOpenExternalLinks(false);
            umisti(FHtmlEdit);
        }
        FHtmlEdit->setHtml(text);
        viditelny = FHtmlEdit;
    } else if (forma == u'T') {
        if (!FMemo) {
            FMemo = new QPlainTextEdit(panel);
            FMemo->setReadOnly(true);
            FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            umisti(FMemo);
        }
        FMemo->setPlainText(text);
        viditelny = FMemo;
    } else {
        // Every form other than H and T lands here, so an unknown letter is treated as rich text.
        if (!FRichEdit) {
            FRichEdit = new TKRichEdit(panel);
            FRichEdit->SetReadOnly(true);
            FRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            umisti(FRichEdit);
        }
        FRichEdit->LoadFromStream(text.toUtf8());
        viditelny = FRichEdit;
    }
    // Widgets made for earlier objects remain in the panel, so all but the one just filled have to
    // be hidden. The casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(FHtmlEdit), static_cast<QWidget*>(FMemo), static_cast<QWidget*>(FRichEdit)})
        if (w)
            w->setVisible(w == viditelny);
}

// ---- Viewers and new objects -------------------------------------------------------

void TFmFolderView::NaplnZadost(TKZadostOprohlizec& zadost, quint8 rezim, const QString& kodTridy)
{
    // The request is reused between commands, so leftovers of the previous one are cleared first.
    zadost.Vycistit();
    TKDatObjekt* objekt = GetAktObj();
    zadost.SetObjekt(objekt);
    // A link of type 0 is not passed on, and without a link the folder is not named as the master
    // object either.
    if (TKVazba* vazba = GetVazba(); vazba && vazba->IdTypu() != 0) {
        zadost.SetVazba(vazba);
        zadost.SetMasterObjekt(FSlozka.get());
    }
    zadost.SetRezim(rezim);
    // These modes create an object, so the current row's object is taken back out and its link
    // gives way to a new one of the type last selected for the folder. The test is a range: a mode
    // numbered between the two is treated the same way.
    if (rezim >= kzp_Novy && rezim <= kzp_Import) {
        zadost.SetObjekt(nullptr);
        zadost.SetKodTridy(kodTridy);
        TKVazba vazba;
        vazba.SetIdTypu(FTypVazby);
        vazba.SetStabilni(true);
        zadost.SetVazba(&vazba);
    }
    if (FDsSeznam->DataSet())
        zadost.SetDataSource(FDsSeznam.get());
}

void TFmFolderView::OtevriProhlizec(bool modalne)
{
    // A host's handler takes over the opening entirely; its exceptions are not caught here, as the
    // try block covers only the view's own way.
    if (OnOtevriProhlizec) {
        OnOtevriProhlizec(*FZadost, modalne);
        return;
    }
    try {
        // When no viewer comes back for the request, nothing is opened and nothing reported.
        if (IViewObjct* prohlizec = CreateProhlizec(window(), *FZadost))
            prohlizec->ShowProhlizec(modalne);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriProhlizec"));
    }
}

void TFmFolderView::ActProhlizecExecute()
{
    TKDatObjekt* objekt = GetAktObj();
    // Tested again here because the command's state dates from the last RefrEnabAkce.
    if (!objekt || !objekt->Nacten())
        return;
    NaplnZadost(*FZadost, kzp_Zobrazit, QString());
    OtevriProhlizec(false);
}

void TFmFolderView::InsObjctSouvisi(const QString& kodTridy)
{
    FZadost->Vycistit();
    FZadost->SetRezim(kzp_Novy);
    FZadost->SetKodTridy(kodTridy);
    // The current row's object becomes the master of the new one, unlike in NaplnZadost, where the
    // folder does.
    FZadost->SetMasterObjekt(GetAktObj());
    TKVazba vazba;
    // OBKOHV gets the type 176, while the other codes bound to this method, OBDMBE and OBKOBP, get
    // 105.
    vazba.SetIdTypu(kodTridy == QLatin1String("OBKOHV") ? TypVazbyHovoru : TypVazbySouvisi);
    vazba.SetStabilni(true);
    FZadost->SetVazba(&vazba);
    OtevriProhlizec(true);
}

void TFmFolderView::InsZpravu()
{
    // The object may be null; the request then has no master object but still carries the link.
    TKDatObjekt* objekt = GetAktObj();
    FZadost->Vycistit();
    FZadost->SetRezim(kzp_Novy);
    FZadost->SetKodTridy(QStringLiteral("OBKOEM"));
    FZadost->SetMasterObjekt(objekt);
    // A contact gets no relation of its own here; other objects are linked by 176.
    if (!objekt || !objekt->KodTridy().startsWith(QLatin1String("OBSU"))) {
        TKVazba vazba;
        vazba.SetIdTypu(TypVazbyHovoru);
        vazba.SetStabilni(true);
        FZadost->SetVazba(&vazba);
    }
    // Unlike InsObjctSouvisi, this does not ask for a modal viewer.
    OtevriProhlizec(false);
}

void TFmFolderView::NewObjSubMnPrimo(const QString& kodTridy)
{
    NaplnZadost(*FZadost, kzp_Novy, kodTridy);
    FZadost->SetPredatZadost(1);
    OtevriProhlizec(true);
    // An id in the request after the viewer closes is taken as the sign that an object was
    // created. The modal opening matters: otherwise this test would run before the user had
    // finished. A view with a list does not reload here.
    if (!GetQueSeznam() && FZadost->Objekt() && !FZadost->Objekt()->Id().isEmpty())
        ObnovPoNavratu();
}

// ---- Deleting ---------------------------------------------------------------------

void TFmFolderView::Odstran(const QString& rutina, int volby, bool sProtiObjektem)
{
    TKDatObjekt* objekt = GetAktObj();
    try {
        // The dialog is kept between calls, so everything it works with is set each time, nulls
        // included; otherwise a plain object delete would find the folder and link of an earlier
        // call.
        TDeleteDialog& dialog = *FDelDialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions::fromInt(volby));
        dialog.SetObjekt(objekt);
        dialog.SetProtiObjekt(sProtiObjektem ? FSlozka.get() : nullptr);
        dialog.SetVazba(sProtiObjektem ? GetVazba() : nullptr);
        // The list is read again only when the dialog reports success, so a cancelled delete
        // leaves it as it was.
        if (dialog.Execute() && GetQueSeznam())
            RefreshData();
    } catch (std::exception& e) {
        // A failed delete must reach the user: the list shows the row still.
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

void TFmFolderView::ActDelObjektExecute()
{
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    // Only the object may be deleted: neither the folder nor the link goes to the dialog.
    Odstran(QStringLiteral("ActDelObjektExecute"), dePovolDelObjekt | deVzdyDotaz, false);
}

void TFmFolderView::ActDelPropojeniExecute()
{
    const TKDatObjekt* objekt = GetAktObj();
    // A link has two ends, so the folder needs an id here as well as the object.
    if (!objekt || objekt->Id().isEmpty() || FSlozka->Id().isEmpty())
        return;
    Odstran(QStringLiteral("ActDelPropojeniExecute"), dePovolDelPropojeni | deVzdyDotaz, true);
}

void TFmFolderView::ActDelDialogExecute()
{
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    const TKVazba* vazba = GetVazba();
    // Deleting the object is offered in any case, and removing the link is added for a stable one;
    // a row without a link thus gets dePovolDelObjekt and deVzdyDotaz alone.
    int volby = dePovolDelObjekt | deVzdyDotaz;
    if (vazba && vazba->Stabilni())
        volby |= dePovolDelPropojeni;
    Odstran(QStringLiteral("ActDelDialogExecute"), volby, true);
}

void TFmFolderView::ActInfoFiltryExecute()
{
    if (const TKWQuerySezDO* seznam = GetQueSeznam())
        Zprava(seznam->PopisFiltru());
}

void TFmFolderView::ActMarkAsUnreadExecute()
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    const TKVazba* vazba = GetVazba();
    const TField* otevreno = seznam ? seznam->FindField(QStringLiteral("OTEVRENO_VAAVI")) : nullptr;
    // A link without an id, a list without the column and a notice not yet opened all end here
    // without a message, as there is nothing to reset.
    if (!vazba || vazba->Id().isEmpty() || !otevreno || !otevreno->AsBoolean())
        return;
    try {
        Session().ProvedSQL(QStringLiteral("UPDATE TVAAVI SET OTEVRENO_VAAVI = false WHERE ID_VAAVI = :<IdVazby"),
                            {SQLArgId(QStringLiteral("IdVazby"), vazba->Id())});
        // The list's cursor keeps what it read: only a refresh shows the change.
        seznam->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActMarkAsUnreadExecute"));
    }
}

// ---- Export and link properties ----------------------------------------------------

void TFmFolderView::ActObjExportExecute()
{
    // The export runs for a loaded object only, the same condition under which RefrEnabAkce
    // enables the command.
    if (const TKDatObjekt* objekt = GetAktObj(); objekt && objekt->Nacten())
        ExportujObjektDleVolby(window(), *objekt);
}

void TFmFolderView::ActUkazPropojeniExecute()
{
    const TKVazba* vazba = GetVazba();
    if (!vazba || vazba->Id().isEmpty())
        return;
    try {
        // Links to tasks and the calendar have a form of their own, which is given no stepping to
        // the next or previous link.
        if (vazba->IdTypu() == TKTypVazby::RoleUkolu || vazba->IdTypu() == TKTypVazby::RoleKalendare) {
            TFormVazbaUkol okno(window());
            okno.ZobrazVazbu(*vazba);
            ZobrazFormular(&okno, true);
        } else {
            TFormVazba okno(window());
            // Stepping moves the list's cursor, so the two handlers are set only when there is a
            // list.
            if (GetQueSeznam()) {
                okno.FrameVazba()->OnDalsi = [this] { JinaVazba(true); };
                okno.FrameVazba()->OnPredchozi = [this] { JinaVazba(false); };
            }
            // FFormVazba points to a local window and is valid only while that window is up;
            // JinaVazba reaches the window through it.
            FFormVazba = &okno;
            okno.FrameVazba()->ZobrazVazbu(vazba->Id());
            ZobrazFormular(&okno, true);
            FFormVazba = nullptr;
        }
    } catch (std::exception& e) {
        // By now the window has been destroyed by the unwinding, so the pointer is cleared before
        // the error is reported.
        FFormVazba = nullptr;
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUkazPropojeniExecute"));
    }
    // The list is read again however the window ended, after an error too, since the link may have
    // been changed in it.
    RefreshData();
}

void TFmFolderView::JinaVazba(bool dalsi)
{
    TKWQuerySezDO* seznam = GetQueSeznam();
    // Stepping needs both the open link window and an open list; without either the call does
    // nothing.
    if (!FFormVazba || !seznam || !seznam->Active())
        return;
    // A folder list may be long: its end is found by moving, not counted.
    if (dalsi)
        seznam->Next();
    else
        seznam->Prior();
    // At either end of the list the window keeps the link it shows.
    if (dalsi ? seznam->Eof() : seznam->Bof())
        return;
    IFrameVazba* frame = FFormVazba->FrameVazba();
    // The shown link is closed before the next one is loaded into the same frame. The list's
    // cursor has moved already, so its current row matches the link on show.
    frame->ZavriVazbu();
    frame->ZobrazVazbu(seznam->DejIdVazby());
}
