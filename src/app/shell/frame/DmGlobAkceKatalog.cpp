// The global actions' catalogue: the application-wide commands, the
// menus the main window and the module windows link into their menu bars,
// and what the logged-in user sees of them.
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"

#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/catalogue/FrmCfgLumraRS.h"
#include "app/shell/catalogue/FrmCfgNahled.h"
#include "app/shell/catalogue/FrmCfgTiskKompatib.h"
#include "app/shell/catalogue/FrmInfoParents.h"
#include "app/shell/catalogue/FrmOaplikaci.h"
#include "app/shell/catalogue/FrmSqlComm.h"
#include "app/shell/catalogue/FrmTestFormQuova.h"
#include "app/shell/catalogue/FrmTestFormVizKomp.h"
#include "app/shell/catalogue/FrmTestFormZornet.h"
#include "app/shell/catalogue/FrmUserPref.h"
#include "app/shell/frame/FrmDialogDelegDL.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/Main.h"
#include "app/shell/monitoring/FrmAlarmSend.h"
#include "app/shell/monitoring/FrmKdoPrihlasen.h"
#include "app/shell/monitoring/FrmLogViewer.h"
#include "app/shell/monitoring/FrmPrehledVyjimek.h"
#include "app/shell/monitoring/FrmProfileQuovaSQL.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/FrmLoginHeslo.h"
#include "app/shell/start/FrmPassDlgApl.h"
#include "app/shell/upgrade/FrmUpgraServis.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/AppContext.h"
#include "platform/data/TField.h"
#include "report/Presentation.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/FrmDialogDiskuse.h"
#include "visual/report/FrmTiskManazer.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The module actions and the modules they open.
struct TModulovaAkce {
    // Becomes the action's object name, which is the key Akce looks it up by, so InitModulAkce and
    // RefreshActions find the action through this text.
    const char* Jmeno;
    // Handed to DejPopiskuModulu to get the module's descriptor. RefreshActions also compares it
    // to leave the calendar's title alone.
    const char* Kod;
};
// The row order is shared with the arrays titulky, napovedy and obrazky in VytvorKatalog, which
// pair up by index: row 1 gets the title "Kalendář" and picture 148. A new row needs an entry in
// each of them and a higher loop bound there.
constexpr TModulovaAkce ModuloveAkce[] = {
    {"ActModulInfoCent", "PRJ"},
    {"ActModulKalendar", "KAL"},
    {"ActModulKontakty", "KON"},
};

// Reads back the pointer that InitModulAkce stored in the action's data. It is null for a null
// action, and also for an action whose data was not set yet, because an empty QVariant yields a
// null void*. Callers have to test the result.
TKPopiskaModulu* PopiskaAkce(const QAction* akce)
{
    return akce ? static_cast<TKPopiskaModulu*>(akce->data().value<void*>()) : nullptr;
}

} // namespace

// Depends on nothing but the rights bits, so it can be checked without a login. With kua_TopAdmin
// alone, ProfilSql, Monitor and LumraRS come out true while TiskManazer and VyvojarskeNastroje
// stay false; with 0 all five are false.
TViditelnostAkci DejViditelnostAkci(quint16 pravaAdmin)
{
    const bool vyvojar = pravaAdmin & kua_Vyvojar;
    const bool top = pravaAdmin & kua_TopAdmin;
    TViditelnostAkci v;
    v.TiskManazer = vyvojar;
    v.ProfilSql = vyvojar || top;
    // Any administrator bit is enough here, even one the other flags do not test.
    v.Monitor = pravaAdmin != 0;
    v.VyvojarskeNastroje = vyvojar;
    v.LumraRS = top || (pravaAdmin & kua_MailAdmin);
    return v;
}

QWidget* TGlobAkce::AktivniOkno() const
{
    // Qt reports no active window while the focus is in another application, so the main window
    // then serves as the parent for dialogs.
    if (QWidget* okno = QApplication::activeWindow())
        return okno;
    return FDbZakl.HlavniOkno();
}

// Runs a window modally as a local object, which is destroyed when the modal run returns. The
// window's constructor must take the parent first and then the forwarded arguments. An exception
// from constructing, loading or running it ends here and is reported under the window's class
// name, so the caller is not told of a failure.
template <class TOkno, class... TArgs>
void TGlobAkce::SpustOkno(TArgs&&... argumenty)
{
    try {
        TOkno okno(AktivniOkno(), std::forward<TArgs>(argumenty)...);
        okno.Loaded();
        TKModalRunner::Current().Spust(okno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QString::fromLatin1(TOkno::staticMetaObject.className()));
    }
}

// Builds a plain command and, when a menu is given, appends it there, so the order of calls is the
// order in the menu. The parent chosen here matters to Akce: actions without a menu are found as
// direct children of this object, the others through their menu.
QAction* TGlobAkce::NovaAkce(QMenu* seznam, const char* jmeno, const QString& titulek, int obrazek,
                             const QString& zkratka, std::function<void()> provedeni)
{
    // Without a menu the action is the global actions' own, for a window to place.
    auto* akce = new QAction(titulek, seznam ? static_cast<QObject*>(seznam) : this);
    akce->setObjectName(QLatin1String(jmeno));
    // A negative picture index means no icon; the catalogue passes -1 for that. A missing image
    // list also just leaves the action without one.
    if (const TKTBImageList* ikony = ImageListGlobal(); ikony && obrazek >= 0)
        akce->setIcon(ikony->Icon(obrazek));
    if (!zkratka.isEmpty())
        akce->setShortcut(QKeySequence(zkratka));
    // Passing this object as the context ends the connection when it is destroyed, so the stored
    // function cannot run on a dead module. The checked flag of the signal is dropped.
    connect(akce, &QAction::triggered, this, [provedeni = std::move(provedeni)] { provedeni(); });
    if (seznam)
        seznam->addAction(akce);
    return akce;
}

// A configuration command: enabled only while allowed and while the user
// has the right to its activity (the server's answer, kept).
TKXItemAkce* TGlobAkce::NovaAkceCinnosti(const char* jmeno, const QString& titulek, const QString& kodCinnosti,
                                         std::function<void()> provedeni)
{
    auto cinnost = std::make_unique<TKActCinnGlob>();
    cinnost->SetName(QLatin1String(jmeno));
    cinnost->SetCaption(titulek);
    cinnost->SetKodCinnosti(kodCinnosti);
    cinnost->OnExecute = [provedeni = std::move(provedeni)](TObject*) { provedeni(); };
    // The list keeps a plain pointer for RefreshActions, while the item made below takes
    // ownership. It has to be stored before the move, after which cinnost is empty, and it stays
    // usable just as long as the item lives.
    FAkceCinnosti.push_back(cinnost.get());
    // The menu is merely the item's parent here, which does not show it there; the caller still
    // has to pass the returned item to addAction. FSubMnKonfigLumravia must therefore exist before
    // this method is called.
    auto* polozka = new TKXItemAkce(std::move(cinnost), FSubMnKonfigLumravia);
    polozka->setObjectName(QLatin1String(jmeno));
    return polozka;
}

// Builds the menus first, because the actions take them as parents, and then fills them in display
// order. The object names are look-up keys: ObnovViditelnost and RefreshActions use the result of
// Akce without a null test, so renaming or dropping an action here has to be matched there. This
// must have run before either of them.
void TGlobAkce::VytvorKatalog()
{
    // The two top menus get no parent here, whereas the submenus belong to one of them. Deleting a
    // top menu thus also deletes its submenus and the actions parented to them.
    FSubMnNastroje = new QMenu(QStringLiteral("&Nástroje"));
    FSubMnNastroje->setObjectName(QStringLiteral("SubMnNastroje"));
    FSubMnKonfigurace = new QMenu(QStringLiteral("&Konfigurace"));
    FSubMnKonfigurace->setObjectName(QStringLiteral("SubMnKonfigurace"));
    FSubMnKonfigLumravia = new QMenu(QStringLiteral("Administrace Lumravie"), FSubMnKonfigurace);
    FSubMnKonfigLumravia->setObjectName(QStringLiteral("SubMnKonfigLumravia"));
    FSubMnKonfigTiskarna = new QMenu(QStringLiteral("Nastavení pro tuto stanici (tiskárna aj.)"), FSubMnKonfigurace);
    FSubMnKonfigTiskarna->setObjectName(QStringLiteral("SubMnKonfigTiskarna"));
    FSubMnKonfigProvozni = new QMenu(QStringLiteral("Provozní nastavení"), FSubMnKonfigurace);
    FSubMnKonfigProvozni->setObjectName(QStringLiteral("SubMnKonfigProvozni"));
    FTestForms = new QMenu(QStringLiteral("TestForms"), FSubMnNastroje);
    FTestForms->setObjectName(QStringLiteral("TestForms"));

    // The module actions, for the toolbars of the main window.
    const QString titulky[] = {QStringLiteral("QuovaInBox"), QStringLiteral("Kalendář"), QStringLiteral("Kontakty")};
    const QString napovedy[] = {QStringLiteral("Přechod do modulu Agenda"), QStringLiteral("Přechod do kalendáře"),
                                QStringLiteral("Přechod do modulu Kontakty (adresář osob, organizací, ... )")};
    const int obrazky[] = {143, 148, 137};
    // The index picks the same row in ModuloveAkce and in the three arrays above, so the bound
    // must not exceed the shortest of them.
    for (int i = 0; i < 3; ++i) {
        auto* akce = new QAction(titulky[i], this);
        akce->setObjectName(QLatin1String(ModuloveAkce[i].Jmeno));
        akce->setStatusTip(napovedy[i]);
        if (const TKTBImageList* ikony = ImageListGlobal())
            akce->setIcon(ikony->Icon(obrazky[i]));
        // The action itself is captured because its module is not known yet: InitModulAkce
        // attaches the descriptor later, and ActFrmIFOExecute reads it at the moment of the click.
        connect(akce, &QAction::triggered, this, [this, akce] { ActFrmIFOExecute(akce); });
    }

    QMenu* n = FSubMnNastroje;
    NovaAkce(n, "ActVyhledavac", QStringLiteral("Vyhledávač"), 52, QStringLiteral("Ctrl+F"), [] {
        // The finder's window frees a request it took over.
        auto zadost = std::make_unique<TKZadostOVyhledavac>(0, 1, QString(), 0, 0);
        // Ownership passes on just when the finder opened and its window holds this very request,
        // which the pointer comparison proves. In the other cases, such as a finder still working
        // with an earlier request, the unique_ptr frees it at the end of the handler.
        if (OtevriVyhledavac(*zadost, false) && PosledniVyhledavac() && PosledniVyhledavac()->Vyhledavac() == zadost.get())
            zadost.release();
    });
    // The downcast is not checked at run time, so the connection behind WDbLumravia has to be a
    // TSQLQuovaConnection.
    NovaAkce(n, "ActUzamceni", QStringLiteral("Uzamknutí aplikace"), 41, {},
             [this] { SpustOkno<TPassDlgApl>(static_cast<TSQLQuovaConnection&>(FDbZakl.WDbLumravia())); });
    NovaAkce(n, "ActFrmMonitor", QStringLiteral("Monitor SQL serveru"), 72, {}, [this] { ActFrmMonitorExecute(); });
    NovaAkce(n, "ActDataBrowser", QStringLiteral("Data Browser"), 49, QStringLiteral("Ctrl+D"),
             [this] { ActDataBrowserExecute(); });
    NovaAkce(n, "ActAlarmSend", QStringLiteral("Alarmovat"), 98, {}, [this] { ActAlarmSendExecute(); });
    // The active window is read before the dialog is constructed, so it is the window the user was
    // working in. Unlike the dialog's parent, this argument has no fallback and is null when no
    // window is active.
    NovaAkce(n, "ActInfoParents", QStringLiteral("Info o komponentě"), 93, QStringLiteral("Ctrl+G"),
             [this] { SpustOkno<TFormInfoParents>(static_cast<const QWidget*>(QApplication::activeWindow())); });
    NovaAkce(n, "ActWindowList", QStringLiteral("Seznam otevřených oken"), -1, QStringLiteral("F6"),
             [this] { ActWindowListExecute(); });
    NovaAkce(n, "ActSezDiskusi", QStringLiteral("Seznam diskusí"), -1, {}, [this] {
        TFormDialogDiskuse okno(&FDbZakl.WDbLumravia(), AktivniOkno());
        okno.RezimProhlizeni = true;
        okno.Inicializuj();
        okno.VyberDiskusi();
    });
    NovaAkce(n, "ActSqlProfiles", QStringLiteral("Profilování SQL"), -1, {}, [this] { ActSqlProfilesExecute(); });
    // This window is prepared by Otevri instead of Loaded, so SpustOkno does not fit and its error
    // handling is repeated here.
    NovaAkce(n, "ActLogViewer", QStringLiteral("Prohlížeč logu serveru"), -1, {}, [this] {
        try {
            TFormLogViewer okno(AktivniOkno(), FDbZakl.WDbLumravia());
            okno.Otevri();
            TKModalRunner::Current().Spust(okno);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TFormLogViewer"));
        }
    });
    NovaAkce(n, "ActTiskStitkuProduktu", QStringLiteral("Tisk produktových štítků"), -1, {},
             [this] { ActTiskStitkuProduktuExecute(); });
    // The view is reached through a hook in the shell's registry. While the hook is empty the
    // command stays in the menu and does nothing; the mail and accounting configurations below
    // work the same way.
    NovaAkce(n, "ActViewLumraBasket", QStringLiteral("Obsah L-schránky"), -1, {}, [this] {
        if (const auto& zobraz = TRegistryShellu::Current().ZobrazKosik)
            zobraz(AktivniOkno());
    });
    n->addMenu(FTestForms);
    NovaAkce(FTestForms, "ItTestFormVizKomp", QStringLiteral("Tester vizualnich komponent"), -1, {},
             [this] { SpustOkno<TFormTestFormVizKomp>(); });
    NovaAkce(FTestForms, "ItTestFormQuova", QStringLiteral("TestFormQuova"), -1, {},
             [this] { SpustOkno<TFormTestFormQuova>(); });
    NovaAkce(FTestForms, "ItTestFormZornet", QStringLiteral("TestFormZornet"), -1, {},
             [this] { SpustOkno<TFormTestFormZornet>(FDbZakl.WDbLumravia()); });

    QMenu* a = FSubMnKonfigLumravia;
    a->addAction(NovaAkceCinnosti("ActCfgGlob", QStringLiteral("Globální konfigurace"), QStringLiteral("CFG_TOP"),
                                  [this] { SpustOkno<TFormCfgTop>(FDbZakl.WDbLumravia()); }));
    a->addAction(NovaAkceCinnosti("ActCfgUserGroup", QStringLiteral("Konfigurace uživatelů a skupin"),
                                  QStringLiteral("CFG_GRPUSR"),
                                  [this] { SpustOkno<TFormCfgGrpUser>(FDbZakl.WDbLumravia(), TOknaSluzeb::Current().SeznamyDL); }));
    a->addAction(NovaAkceCinnosti("ActCfgMail", QStringLiteral("Konfigurace mail-systému"), QStringLiteral("CFG_MAIL"),
                                  [this] {
                                      if (const auto& otevri = TRegistryShellu::Current().KonfiguraceMailu)
                                          otevri(AktivniOkno(), false);
                                  }));
    a->addAction(NovaAkceCinnosti("ActCfgAccount", QStringLiteral("Konfigurace účetnictví"), QStringLiteral("CFG_ACCOUNT"),
                                  [this] {
                                      if (const auto& otevri = TRegistryShellu::Current().KonfiguraceUcetnictvi)
                                          otevri(AktivniOkno());
                                  }));
    // Applies to whichever action was added last, so nothing may be inserted between the
    // accounting command and this line.
    a->actions().constLast()->setToolTip(QStringLiteral("Konfigurace účetnictví a věcí souvisejících"));
    NovaAkce(a, "ActCfgTiskManazer", QStringLiteral("Konfigurace tiskových sestav"), 61, {}, [this] {
        TFormTiskManazer okno(AktivniOkno());
        okno.SetKodTridy(QString());
        okno.SetItemTyp(0);
        okno.Loaded();
        TKModalRunner::Current().Spust(okno);
    });
    NovaAkce(a, "ActCfgLumraRS", QStringLiteral("Konfigurace LumraRS"), -1, {}, [this] { ActCfgLumraRSExecute(); });
    a->addSeparator();
    // The organisation's id is read when the command runs, not when the catalogue is built, so the
    // catalogue can be created before that value is loaded.
    NovaAkce(a, "ActCfgVlastniOrganizace", QStringLiteral("Vlastní organizace"), -1, {},
             [this] { OtevriProhlizecId(FDbZakl.GlobInfo().IdUserOrgan, AktivniOkno(), true); });
    NovaAkce(a, "ActCfgCentralBankKurz", QStringLiteral("Kurzovní lístek centrální banky"), -1, {},
             [this] { ActCfgCentralBankKurzExecute(); })
        ->setToolTip(QStringLiteral("Kurzovní lístek národní banky"));
    NovaAkce(a, "ActCfgVyjimky", QStringLiteral("Přehled výjimek"), -1, {},
             [this] { SpustOkno<TFormPrehledVyjimek>(FDbZakl.WDbLumravia()); });
    a->addSeparator();
    NovaAkce(a, "ActCfgOkoloTrid", QStringLiteral("Konfigurace druhů (tříd)"), -1, {},
             [this] { SpustOkno<TFormCfgTridy>(FDbZakl.WDbLumravia()); });
    NovaAkce(a, "ActCfgTridyRole", QStringLiteral("Formulář s třídami a rolemi"), -1, {},
             [this] { SpustOkno<TFormTridyRole>(FDbZakl.WDbLumravia()); });
    // The connection is given through a setter, which has to come before Loaded, and the window
    // brings its own Spust, so the shared SpustOkno is not used.
    NovaAkce(a, "ActUpgraServis", QStringLiteral("Aktualizace databázových objektů a struktur"), -1, {}, [this] {
        TFormUpgraServis okno(AktivniOkno());
        okno.SetConnection(&FDbZakl.WDbLumravia());
        okno.Loaded();
        okno.Spust();
    });
    a->addSeparator();

    QMenu* t = FSubMnKonfigTiskarna;
    NovaAkce(t, "ActTiskNastaveni", QStringLiteral("Volba tiskárny (výchozí)"), -1, {},
             [this] { ActTiskNastaveniExecute(false); });
    NovaAkce(t, "ActTiskStranky", QStringLiteral("Nastavení formátu stránky"), -1, {},
             [this] { ActTiskNastaveniExecute(true); });
    NovaAkce(t, "ActTiskKompatib", QStringLiteral("Kompatibilita při tisku sestav"), -1, {},
             [this] { SpustOkno<TFormCfgTiskKompatib>(); });
    t->addSeparator();
    NovaAkce(t, "ActTiskExportStitku", QStringLiteral("Nastavení tisku produktových štítků"), -1, {},
             [this] { ActTiskExportStitkuExecute(); });

    QMenu* k = FSubMnKonfigurace;
    NovaAkce(k, "ActCfgUserPrefLumraGlobal", QStringLiteral("Vlastní preference"), -1, {},
             [this] { ActUserPrefExecute(QStringLiteral("IFC")); });
    NovaAkce(k, "ActUserPrefLumravia", QStringLiteral("Uživatelské preference společné pro Lumraviu"), -1, {},
             [this] { ActUserPrefExecute(QStringLiteral("IFC")); });
    NovaAkce(k, "ActUserSetPassword", QStringLiteral("Změna vlastního hesla"), -1, {},
             [this] { ActUserSetPasswordExecute(); });
    NovaAkce(k, "ActUserJakoDelegat", QStringLiteral("Uživatel jako delegát..."), -1, {},
             [this] { UzivatelJakoDelegat(AktivniOkno()); });
    NovaAkce(k, "ActStartCtrForce", QStringLiteral("Simulace startovních kontrol"), -1, {},
             [this] { ActStartCtrForceExecute(); });
    k->addSeparator();
    k->addMenu(FSubMnKonfigLumravia);
    k->addMenu(FSubMnKonfigTiskarna);
    k->addMenu(FSubMnKonfigProvozni);
    // The submenu gets no entries in this method and is therefore hidden. This goes through
    // menuAction, its entry in the parent menu, because showing or hiding a QMenu itself concerns
    // the popup. Code that fills the submenu has to make this entry visible again.
    FSubMnKonfigProvozni->menuAction()->setVisible(false);

    // With no menu, the action becomes a direct child of this object, where Akce finds it in its
    // first step.
    NovaAkce(nullptr, "ActOaplikaci", QStringLiteral("O aplikaci"), -1, {},
             [this] { SpustOkno<TFormOaplikaci>(FDbZakl.WDbLumravia(), FDbZakl.GlobInfo()); });
    NovaAkce(nullptr, "ActHlpKdoPrihlasen", QStringLiteral("Kdo je přihlášen"), -1, {},
             [this] { SpustOkno<TFormKdoPrihlasen>(FDbZakl.WDbLumravia()); })
        ->setToolTip(QStringLiteral("Zobrazení informace o tom, kdo je přihlášen"));
}

// Looks among this object's direct children first and then through the menus, returning the first
// exact, case-sensitive match. "ActOaplikaci" is found in the first step, "ActSqlProfiles" in the
// second, through FSubMnNastroje. An unknown name gives null.
QAction* TGlobAkce::Akce(const QString& jmeno) const
{
    if (auto* akce = findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly))
        return akce;
    // Menus are not searched recursively, so a new submenu has to be listed here before its
    // actions can be found. Each listed menu must already exist, since the loop uses it without a
    // null test.
    for (QMenu* menu : {FSubMnOkna, FSubMnNastroje, FSubMnKonfigurace, FSubMnKonfigLumravia, FSubMnKonfigTiskarna,
                        FSubMnKonfigProvozni, FTestForms})
        for (QAction* akce : menu->actions())
            if (akce->objectName() == jmeno)
                return akce;
    return nullptr;
}

void TGlobAkce::ActFrmIFOExecute(QAction* akce)
{
    // The follow-up is queued, so it runs from the event loop after the click has been fully
    // handled. Without a descriptor, or when the module's window did not open, nothing follows.
    if (TKPopiskaModulu* popiska = PopiskaAkce(akce); popiska && popiska->OtevriOkno())
        QMetaObject::invokeMethod(this, &TGlobAkce::PoOtevreniModulu, Qt::QueuedConnection);
}

// Needs the actions from VytvorKatalog. Until it has run, a click on a module button finds no
// descriptor and has no effect. The action stores a bare pointer, so the descriptor must outlive
// the action's use of it.
void TGlobAkce::InitModulAkce()
{
    for (const TModulovaAkce& m : ModuloveAkce)
        if (QAction* akce = Akce(QLatin1String(m.Jmeno)))
            akce->setData(QVariant::fromValue(static_cast<void*>(DejPopiskuModulu(QLatin1String(m.Kod)))));
}

// Brings the catalogue in line with the user who has just logged in, and so has to run again after
// each login, once the user and the connection are in place.
void TGlobAkce::RefreshActions()
{
    NactiPrvniBehDnes();
    for (TKActCinnGlob* cinnost : FAkceCinnosti) {
        // Going through false makes the second call a real change even for a command that was
        // already allowed before this login.
        cinnost->SetPovoleno(false);
        cinnost->SetPovoleno(true);
    }
    ObnovViditelnost();
    // The module's own name replaces the built-in title, except for the calendar, which keeps
    // "Kalendář". A module without a descriptor or with an empty name also keeps its title.
    for (const TModulovaAkce& m : ModuloveAkce)
        if (QAction* akce = Akce(QLatin1String(m.Jmeno)); akce && m.Kod != QLatin1String("KAL"))
            if (const TKPopiskaModulu* popiska = PopiskaAkce(akce); popiska && !popiska->Nazev().isEmpty())
                akce->setText(popiska->Nazev());
    // Past the login the main window is reached through its own frame.
    Akce(QStringLiteral("ActMainForm"))->setVisible(false);
    ObnovZasobniky();
    Akce(QStringLiteral("ActUserJakoDelegat"))
        ->setText(QStringLiteral("%1 jako delegát distribučních seznamů").arg(FDbZakl.UserLumra().CeleJmeno()));
    PripojUzivatele();
    PropojBehAplikace();
}

// Bound after each login: the user of a new login is a new component. The
// callbacks may outlive this module in the user.
void TGlobAkce::PripojUzivatele()
{
    TKUserLumra& user = FDbZakl.UserLumra();
    // The third argument of the callback is not used. Once this object is gone the QPointer reads
    // as null and the call has no effect.
    user.OnUkazProhlVazby = [akce = QPointer<TGlobAkce>(this)](const QString& idVazby, TComponent* owner, bool) {
        if (akce)
            akce->UserLumraUkazProhlVazby(idVazby, owner);
    };
    user.OnInfoCisRada = [akce = QPointer<TGlobAkce>(this)](TDataSet* queObj) {
        if (akce)
            akce->UserLumraInfoCisRada(queObj);
    };
}

// The window of the owner component, else the active one.
void TGlobAkce::UserLumraUkazProhlVazby(const QString& idVazby, TComponent* owner)
{
    if (idVazby.isEmpty()) {
        FDbZakl.ZpravaInfo(QStringLiteral("Informace o propojení nelze zobrazit, není definováno propojení"));
        return;
    }
    // Climbs from the component through its parents to the first widget, then takes that widget's
    // top-level window. A component owned by a frame on a form thus leads to the form. A null
    // owner, or a chain without a widget, ends with a null predek.
    QObject* predek = owner;
    while (predek && !predek->isWidgetType())
        predek = predek->parent();
    QWidget* vlastnik = predek ? static_cast<QWidget*>(predek)->window() : AktivniOkno();
    try {
        if (const auto& zobraz = TRegistryShellu::Current().ZobrazVychoziAdresyVazby)
            zobraz(idVazby, vlastnik);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UserLumraUkazProhlVazby"));
    }
}

void TGlobAkce::UserLumraInfoCisRada(TDataSet* queObj)
{
    const auto* query = dynamic_cast<const TKWQuery*>(queObj);
    // The cast gives null both for a missing dataset and for one of another type. Trida has to be
    // set as well, because it is dereferenced for the dialog below.
    if (!query || !query->Trida) {
        FDbZakl.ZpravaVarovani(
            QStringLiteral("FmeView.ActCiselnaRadaExecute: QueObjekt.DatTrida je prázdná, nelze spustit dialog"));
        return;
    }
    // The conditions are tested in this order so that the field is read just from an open dataset
    // with a row. Otherwise the code stays empty and the dialog still opens for the class.
    const QString kodRady = query->FldCisRadaObjct && query->Active() && !query->IsEmpty()
                                ? query->FldCisRadaObjct->AsString()
                                : QString();
    try {
        if (const auto& zobraz = TRegistryShellu::Current().ZobrazCiselneRady)
            zobraz(AktivniOkno(), *query->Trida, kodRady);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UserLumraInfoCisRada"));
    }
}

// For a user with kua_MailAdmin alone, the monitor is visible and the LumraRS configuration
// enabled, while the other commands set here are hidden.
void TGlobAkce::ObnovViditelnost()
{
    const TViditelnostAkci v = DejViditelnostAkci(FDbZakl.UserLumra().PravaAdmin());
    Akce(QStringLiteral("ActCfgTiskManazer"))->setVisible(v.TiskManazer);
    Akce(QStringLiteral("ActSqlProfiles"))->setVisible(v.ProfilSql);
    Akce(QStringLiteral("ActFrmMonitor"))->setVisible(v.Monitor);
    Akce(QStringLiteral("ActCfgTridyRole"))->setVisible(v.VyvojarskeNastroje);
    Akce(QStringLiteral("ActDataBrowser"))->setVisible(v.VyvojarskeNastroje);
    // Shares the flag of the SQL profiling, so developers and top administrators both see it.
    Akce(QStringLiteral("ActUpgraServis"))->setVisible(v.ProfilSql);
    // This command is greyed out instead of hidden, so users without the right still see that it
    // exists.
    Akce(QStringLiteral("ActCfgLumraRS"))->setEnabled(v.LumraRS);
    FTestForms->menuAction()->setVisible(v.VyvojarskeNastroje);
}

// "Sklady", "Pokladny" and "Bankovní účty" for a user who may read one of
// their objects, or who manages the firm.
void TGlobAkce::ObnovZasobniky()
{
    const TKUserLumra& user = FDbZakl.UserLumra();
    // Such a user sees all three submenus without a query; for the others the server is asked once
    // per submenu.
    const bool vse = user.GetTopAdmin() || user.GetTopManager();
    try {
        // Each submenu carries the class of its objects in the dynamic property "Trida", which has
        // to be set before this runs, as it is the query's parameter.
        for (QMenu* podmenu : {FSubMnSklady, FSubMnPokladny, FSubMnBanUcty}) {
            const bool cte = vse
                             || FDbZakl.WDbLumravia().DejSQLBool(
                                 QStringLiteral("SET :Result = Exists(SELECT * from TOBJCT where TRIDA_OBJCT = :<Trida "
                                                "and Pravo_Objct_Uziv(ID_OBJCT,\"R\"))"),
                                 false, {SQLArgText(QStringLiteral("Trida"), podmenu->property("Trida").toString())});
            podmenu->menuAction()->setVisible(cte);
        }
    } catch (std::exception& e) {
        // The try block spans the whole loop, so after a failed query this submenu and the ones
        // after it keep the visibility they had.
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshActions"));
    }
}

void TGlobAkce::ActFrmMonitorExecute()
{
    // Holding Ctrl while choosing the command opens an additional monitor instead of bringing up
    // the shared one.
    const bool novy = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    QWidget* okno = novy ? nullptr : FMonitor.data();
    if (!okno) {
        auto* monitor = new TFormKdoPrihlasen(nullptr, FDbZakl.WDbLumravia());
        // An additional monitor deletes itself when closed, as no field refers to it. The shared
        // one is merely hidden by closing and is shown again from FMonitor next time.
        monitor->setAttribute(Qt::WA_DeleteOnClose, novy);
        monitor->Loaded();
        monitor->FormActivate();
        okno = monitor;
        if (!novy)
            FMonitor = monitor;
    }
    okno->show();
    okno->raise();
}

// One profiling window for the run, left open beside the work it watches.
void TGlobAkce::ActSqlProfilesExecute()
{
    if (!FSqlProfily) {
        auto* okno = new TFormProfileQuovaSQL(nullptr, FDbZakl.WDbLumravia());
        okno->Inicializuj();
        FSqlProfily = okno;
    }
    // A plain show leaves a minimised window minimised, so it has to be restored first.
    if (FSqlProfily->isMinimized())
        FSqlProfily->showNormal();
    FSqlProfily->show();
    FSqlProfily->raise();
}

// One portal configuration for the run, initialised when first opened.
void TGlobAkce::ActCfgLumraRSExecute()
{
    if (!FCfgLumraRS) {
        try {
            auto* okno = new TFormCfgLumraRS(nullptr, FDbZakl.WDbLumravia(), FDbZakl.UserLumra().IdUzivatele());
            okno->Loaded();
            okno->Inicializuj();
            // Stored after both set-up steps, so a failure leaves the field empty and the next use
            // of the command starts afresh.
            FCfgLumraRS = okno;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TFormCfgLumraRS"));
            return;
        }
    }
    if (FCfgLumraRS->isMinimized())
        FCfgLumraRS->showNormal();
    FCfgLumraRS->show();
    FCfgLumraRS->raise();
}

// The central bank's rates in a plain window whose size is kept under its name.
void TGlobAkce::ActCfgCentralBankKurzExecute()
{
    try {
        TKForm okno(AktivniOkno());
        // The name has to be set before Loaded, after which JePoziceNactena tells whether a stored
        // placement was found. If none was, the window takes the size of its frame.
        okno.setObjectName(QStringLiteral("CfgCentralBankKurz"));
        okno.setWindowTitle(QStringLiteral("Kurzovní lístek"));
        auto* ramec = new TFrameKurzMeny(&okno);
        auto* rozlozeni = new QVBoxLayout(&okno);
        rozlozeni->setContentsMargins(0, 0, 0, 0);
        rozlozeni->addWidget(ramec);
        okno.Loaded();
        if (!okno.JePoziceNactena())
            okno.resize(ramec->size());
        // The bank is chosen before the frame is connected to the database, and the frame is
        // disconnected after the modal run, while the window that owns it still exists.
        ramec->SetBanka(FDbZakl.GlobInfo().IdCentralBank, true);
        ramec->Pripojit(FDbZakl.WDbLumravia());
        TKModalRunner::Current().Spust(okno);
        ramec->Odpojit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActCfgCentralBankKurzExecute"));
    }
}

// One data browser for the run, on the user's own login.
void TGlobAkce::ActDataBrowserExecute()
{
    if (!FSqlComm)
        FSqlComm = new TFormSqlComm(nullptr, FDbZakl.WDbLumravia());
    if (FSqlComm->isMinimized())
        FSqlComm->showNormal();
    FSqlComm->show();
    FSqlComm->raise();
    // Raising changes just the stacking order; this also asks for the keyboard focus, so the user
    // can type at once.
    FSqlComm->activateWindow();
}

void TGlobAkce::ActAlarmSendExecute()
{
    if (!FAlarmSend) {
        auto* okno = new TFormAlarmSend(nullptr, FDbZakl.WDbLumravia());
        okno->Loaded();
        FAlarmSend = okno;
    }
    // The window is kept between uses but run modally each time, so the call returns when the user
    // closes it.
    TKModalRunner::Current().Spust(*static_cast<TKForm*>(FAlarmSend.data()));
}

void TGlobAkce::ActUserPrefExecute(const QString& modul)
{
    try {
        TFormUserPref okno(AktivniOkno());
        // The module is set before Loaded, so the window knows whose preferences to show while it
        // loads.
        okno.SetModul(modul);
        okno.Loaded();
        TKModalRunner::Current().Spust(okno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUserPrefExecute"));
    }
}

// The printer or the page of the prints, in the report engine's settings.
void TGlobAkce::ActTiskNastaveniExecute(bool stranka)
{
    if (stranka)
        Page_setup(AktivniOkno());
    else
        Printer_dialog(AktivniOkno());
}

void TGlobAkce::ActUserSetPasswordExecute()
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    TFormLoginHeslo okno(AktivniOkno());
    okno.SetConnection(&spojeni);
    okno.SetZmenaHesla(true);
    okno.Loaded();
    // Any result other than mrOk leaves the password untouched, and the user gets no message.
    if (okno.Spust() != mrOk)
        return;
    try {
        // The change for the named user comes first. If it throws, the session keeps the old
        // password for its later logins and the success message is not shown, so the two cannot
        // drift apart.
        spojeni.SetPassword(spojeni.UserName(), okno.NoveHeslo());
        // The session's later logins of this run (the event handle, a
        // reconnection) use the new password; it is kept nowhere else.
        spojeni.SetPassword(okno.NoveHeslo());
        FDbZakl.ZpravaInfo(QStringLiteral("Heslo bylo změněno."));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUserSetPasswordExecute"));
    }
}
