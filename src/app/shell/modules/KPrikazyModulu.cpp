/*
 * Creates the named commands of a module window and carries them out. Vytvor registers each action
 * in FAkce under its object name, and Akce finds it there again. The window is reached through
 * FCasti, whose callbacks may be empty, so a command asks for the current grid, table, panel or
 * tree when it runs and tests the answer. NactiInfoModulu has to succeed before the opening log,
 * the signpost and the title have anything to work with, as they rest on FInfo. Commands that
 * write through the session catch exceptions and hand them to ZpracujVyjimku, so a failure does
 * not escape from an action's handler.
 */
#include "app/shell/modules/KPrikazyModulu.h"

#include "app/shell/catalogue/FrmUserPref.h"
#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "report/KDefiniceTisku.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXCfgDialog.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KMemo.h"
#include "visual/dialogs/TScitaciDialog.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmTiskManazer.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeMultiSlozky.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The user wants the module in the signpost.
constexpr int RoleRozcestniku = 226;
// A new message or call, and a new document, linked to the object.
constexpr int RoleNoveKomunikace = 176;
constexpr int RoleNovehoDokumentu = 105;
// The viewer request's modes: the current row, a new object.
constexpr quint8 RezimRadku = 1;
constexpr quint8 RezimNovy = 4;

// The sum modes by the sender's name.
int RezimSouctu(const QString& odesilatel, bool& znamy)
{
    // The names must match the object names given in Vytvor, because Secti receives the action's
    // name and not a mode. Two names share mode 1.
    static const std::pair<const char*, int> rezimy[] = {{"ActZaznSectiVsechno", 0},
                                                          {"ActZaznSectiOznacene", 1},
                                                          {"ItBarSeznamScitat", 1},
                                                          {"ActZaznSectiOdKursoru", 2},
                                                          {"ActZaznSectiKeKursoru", 3}};
    for (const auto& [jmeno, rezim] : rezimy)
        if (odesilatel == QLatin1String(jmeno)) {
            znamy = true;
            return rezim;
        }
    // 0 is a valid mode as well, so only znamy tells an unknown name from ActZaznSectiVsechno.
    znamy = false;
    return 0;
}

} // namespace

TKUserLumra* UzivatelKontextu()
{
    // Null when the context holds no TDbZakl; callers have to test the result.
    TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>();
    return zakl ? &zakl->UserLumra() : nullptr;
}

QTabWidget* ZalozkyStranky(QWidget* stranka)
{
    // QTabWidget keeps its pages in an inner stack, so the page's parent is the stack and its
    // grandparent the tab widget. The indexOf test turns away a widget that lies at this depth
    // without being a page.
    QWidget* zasobnik = stranka ? stranka->parentWidget() : nullptr;
    auto* zalozky = zasobnik ? qobject_cast<QTabWidget*>(zasobnik->parentWidget()) : nullptr;
    return zalozky && zalozky->indexOf(stranka) >= 0 ? zalozky : nullptr;
}

// The base class is initialised before the members, so casti.Okno is read before casti is moved
// away.
TKPrikazyModulu::TKPrikazyModulu(TKCastiModulu casti) : QObject(casti.Okno), FCasti(std::move(casti))
{
    Vytvor();
}

TKPrikazyModulu::~TKPrikazyModulu() = default;

QAction* TKPrikazyModulu::Akce(const QString& jmeno) const
{
    const auto it = FAkce.find(jmeno);
    // An unknown name throws instead of giving null, which lets callers use the result at once
    // without a test.
    if (it == FAkce.end())
        throw ExceptLumravia(QStringLiteral("Modul nemá příkaz %1").arg(jmeno));
    return it->second;
}

QString TKPrikazyModulu::ZakladTitulku() const
{
    return FInfo.Nazev.isEmpty() ? QString() : QStringLiteral("Modul ") + FInfo.Nazev;
}

QAction* TKPrikazyModulu::Pridej(const char* jmeno, const QString& titulek, std::function<void()> prikaz)
{
    auto* akce = new QAction(titulek, FCasti.Okno);
    akce->setObjectName(QLatin1String(jmeno));
    // An empty command makes a disabled action. It can still be found by name, and the caller may
    // enable and connect it itself, as is done for KXItemZamknout.
    if (prikaz)
        connect(akce, &QAction::triggered, this, [prikaz = std::move(prikaz)] { prikaz(); });
    else
        akce->setEnabled(false);
    // emplace keeps the first entry, so names must be unique: a second action of the same name
    // would exist, but Akce would go on returning the first.
    FAkce.emplace(akce->objectName(), akce);
    return akce;
}

void TKPrikazyModulu::Vytvor()
{
    TKForm* okno = FCasti.Okno;
    Pridej("ItMenuZavriModul", QStringLiteral("Zavření modulu"), [okno] { okno->close(); })
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Pridej("ItMenuZavriLumraviu", QStringLiteral("Zavření Lumravie"), [] {
        // Queued, so the main window closes from the event loop after this handler has returned,
        // and not in the middle of the action's own signal.
        if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>(); zakl && zakl->HlavniOkno())
            QMetaObject::invokeMethod(zakl->HlavniOkno(), "close", Qt::QueuedConnection);
    });

    Pridej("ActZaznSort", QStringLiteral("Setřídit podle aktuálního sloupce"), [this] { Setrid(false); });
    Pridej("ActZaznSortAdd", QStringLiteral("Setřídit podle aktuálního sloupce, dosavadní ponechat"),
           [this] { Setrid(true); });
    Pridej("ActZaznSortInfo", QStringLiteral("Informace o aktuálním setřídění"), [this] { InfoSetrideni(); });

    Pridej("ActZaznFiltryObecne", QStringLiteral("Obecný filtr (fulltext)"), [this] { Filtr(0); })
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F3));
    Pridej("ActZaznFiltryUlozene", QStringLiteral("Uložené filtry"), [this] { Filtr(1); });
    Pridej("ActZaznFiltryStandard", QStringLiteral("Standardní filtr třídy"), [this] { Filtr(2); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Pridej("ActZaznFiltryVypnout", QStringLiteral("Vypnutí aktuálního filtru"), [this] { VypniFiltr(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F3));
    Pridej("ItMenuFiltryInfo", QStringLiteral("Info o aktuálním filtru"), [this] { InfoFiltru(); });

    for (const auto& [jmeno, titulek] : {std::pair{"ActZaznSectiVsechno", "Všechny záznamy"},
                                         std::pair{"ActZaznSectiOznacene", "Pouze označené záznamy"},
                                         std::pair{"ActZaznSectiOdKursoru", "Od aktuálního záznamu do konce"},
                                         std::pair{"ActZaznSectiKeKursoru", "Od začátku po aktuální záznam"}}) {
        // The action's name is handed on as the sender, from which RezimSouctu picks the mode.
        const QString odesilatel = QLatin1String(jmeno);
        Pridej(jmeno, QString::fromUtf8(titulek), [this, odesilatel] { Secti(odesilatel); });
    }
    // Hidden, yet still registered, so Akce finds it and its visibility can be changed later.
    Akce(QStringLiteral("ActZaznSectiOznacene"))->setVisible(false);

    Pridej("ActTiskDoklady", QStringLiteral("Doklady dle volby"), [this] { TiskovyManazer(tdp_Doklad); });
    Pridej("ActTiskPrehledy", QStringLiteral("Přehledy dle volby"), [this] { TiskovyManazer(tdp_Prehled); });
    Pridej("ActTiskVsechnySestavy", QStringLiteral("Všechny dostupné sestavy"), [this] { TiskovyManazer(0); });
    for (const auto& [jmeno, titulek, zprava] :
         {std::tuple{"ActTiskDokladStd", "Doklad - standard", "Tisk DOKLAD výchozí"},
          std::tuple{"ActTiskOneEdit", "Editace předlohy", "Editace definice - zvolená sestava"},
          std::tuple{"ActTiskOneFax", "Fax", "Faxování - zvolená sestava"},
          std::tuple{"ActTiskOneMail", "E-mail", "Email - zvolená sestava"}}) {
        const QString text = QString::fromUtf8(zprava);
        Pridej(jmeno, QString::fromUtf8(titulek), [text] { ZobrazZpravu(text); });
    }
    Pridej("ActTiskOnePreview", QStringLiteral("Náhled"), [] {});
    Pridej("ActTiskOpisem", QStringLiteral("Tisk tabulky - opis obrazovky"), [this] {
        if (TKDBGrid* grid = GridSDaty())
            DejHlavniOkno().TiskMrizky(grid);
    });
    Pridej("ActExportOpisem", QStringLiteral("Export tabulky - opis obrazovky"), [this] {
        if (TKDBGrid* grid = GridSDaty())
            grid->ExportOpisem();
    });

    Pridej("KActCtrIntegrTridy", QStringLiteral("Prověření integrity"), [this] { KontrolaTridy(); });
    QAction* rozcestnik =
        Pridej("ItMnZobrVrozcestniku", QStringLiteral("Zobrazit v rozcestníku"), [this] { PrepniRozcestnik(); });
    rozcestnik->setCheckable(true);
    Pridej("ActUserPrefModul", QStringLiteral("Uživatelské preference pro modul"), [this] { PreferenceModulu(); });
    // The module configuration windows are not in the client yet.
    int tag = 0;
    // tag ties each name to its caption and is also stored as the action's data, so both lists
    // must keep the same order: ActKonfigSablony is 1 and takes the second caption.
    for (const char* jmeno : {"ActKonfigPristup", "ActKonfigSablony", "ActKonfigCiselniky", "ActKonfigCiselRady"}) {
        static const char* const titulky[] = {"Přístupová práva", "Šablony", "Číselníky", "Číselné řady"};
        Pridej(jmeno, QString::fromUtf8(titulky[tag]), nullptr)->setData(tag);
        ++tag;
    }
    Pridej("ItMenuAscii", QStringLiteral("Ascii-edit"), [this] { TextoveOkno(); });
    QAction* vychozi =
        Pridej("ItMenuUserPrefVychoziModul", QStringLiteral("Tento modul je výchozím"), [this] { VychoziModul(); });
    vychozi->setCheckable(true);
    Pridej("ItMenuResetPozicVsechModulu", QStringLiteral("Všechna okna do výchozího stavu"), [this] { ResetPozicOken(); });
    Pridej("ActEmailProSms", QStringLiteral("E-mail adresa pro SMS-echo"), [this] { EmailProSms(); });
    Pridej("ActPodpisProZasilky", QStringLiteral("Změna vlastního podpisu pro zásilky"), [this] { PodpisProZasilky(); });
    Pridej("ActSdileniKal", QStringLiteral("Povolení sdílení kalendáře a deníku"), [this] { SdileniKalendare(); });

    QAction* zamknout = Pridej("KXItemZamknout", QStringLiteral("Zamknout"), nullptr);
    // Pridej left the action disabled for want of a command. It is enabled only with a dock,
    // because the handler below uses DokListu without a test; with no dock the tick must stay as
    // it is.
    zamknout->setEnabled(FCasti.DokListu != nullptr);
    zamknout->setCheckable(true);
    // toggled comes after a setChecked in code as well as after a click, so restoring the tick
    // also locks or frees the bars. triggered would miss that.
    connect(zamknout, &QAction::toggled, this, [this](bool zamceno) {
        for (TKXToolBar* list : FCasti.DokListu->DockList())
            list->setMovable(!zamceno);
    });
    Pridej("KXItemVychNastaveni", QStringLiteral("Výchozí nastavení"), [this] { VychoziListy(); });
    Pridej("KXItemNastaveni", QStringLiteral("Vlastní ..."), [this] { NastavitListy(); })
        ->setEnabled(FCasti.DokListu != nullptr);

    Pridej("ActProhlizec", QStringLiteral("Prohlížeč"), [this] { ProhlizecRadku(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Pridej("KActQueInsZprava", QStringLiteral("Nová zpráva"),
           [this] { NovySouvisejici(QStringLiteral("OBKOEM"), RoleNoveKomunikace); });
    Pridej("KActQueInsHovor", QStringLiteral("Nový hovor"),
           [this] { NovySouvisejici(QStringLiteral("OBKOHV"), RoleNoveKomunikace); });
    Pridej("KActQueInsDokum", QStringLiteral("Nový dokument"),
           [this] { NovySouvisejici(QStringLiteral("OBDMBE"), RoleNovehoDokumentu); });

    Pridej("ItMenuTreeCollapse", QStringLiteral("Sbalení všech větví"), [this] { StromSbalit(false); });
    Pridej("ItMenuTreeExpand", QStringLiteral("Rozbalení všech větví"), [this] { StromSbalit(true); });
    Pridej("ItMenuTreeRefrPoradi0", QStringLiteral("Celý strom"), [this] { StromPrepisPoradi(0); });
    Pridej("ItMenuTreeRefrPoradi1", QStringLiteral("Větev včetně podvětví"), [this] { StromPrepisPoradi(1); });
    Pridej("ItMenuTreeRefrPoradi2", QStringLiteral("Větev"), [this] { StromPrepisPoradi(2); });
    // The process manager is not in the client yet.
    Pridej("KActCinnSprProces", QStringLiteral("Správce procesu"), nullptr);
}

TKSQLConnection* TKPrikazyModulu::Session() const
{
    TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>();
    return zakl ? &zakl->WDbLumravia() : nullptr;
}

TKDBGrid* TKPrikazyModulu::GridProSeznam() const
{
    // A focused grid counts only when it lies inside this window; one in another window is passed
    // over. Otherwise the window names its active grid, and the result may be null.
    if (auto* grid = qobject_cast<TKDBGrid*>(QApplication::focusWidget());
        grid && FCasti.Okno->isAncestorOf(grid))
        return grid;
    return FCasti.AktivniGrid ? FCasti.AktivniGrid() : nullptr;
}

// A shortcut may come before the menu updated the actions: a list without
// data is told, never passed over in silence.
TKDBGrid* TKPrikazyModulu::GridSDaty() const
{
    TKDBGrid* grid = GridProSeznam();
    if (grid && grid->DataSet() && grid->DataSet()->Active())
        return grid;
    ZobrazZpravu(QStringLiteral("Okno nyní neukazuje žádný seznam, který by šlo vytisknout nebo exportovat."));
    return nullptr;
}

void TKPrikazyModulu::NastavPrikazySeznamu()
{
    const TKDBGrid* grid = GridProSeznam();
    // The same condition as in GridSDaty, so the enabled state agrees with what the command will
    // do. GridSDaty itself is not used because it shows a message, which a mere update of the menu
    // must not do.
    const bool data = grid && grid->DataSet() && grid->DataSet()->Active();
    for (const char* jmeno : {"ActTiskOpisem", "ActExportOpisem"})
        Akce(QLatin1String(jmeno))->setEnabled(data);
}

// ---- Window keys, module row, log -------------------------------------------------

bool TKPrikazyModulu::KlavesaOkna(QKeyEvent* event)
{
    // The mask leaves out the keypad and similar flags, so they do not spoil the comparison.
    // Alt+F10 is taken, Alt+Shift+F10 is not. False means that the key was not used here.
    const Qt::KeyboardModifiers mod = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mod != Qt::AltModifier)
        return false;
    if (event->key() == Qt::Key_F10) {
        FCasti.Okno->showMaximized();
        return true;
    }
    if (event->key() == Qt::Key_F5) {
        FCasti.Okno->showNormal();
        return true;
    }
    return false;
}

bool TKPrikazyModulu::NactiInfoModulu()
{
    TKSQLConnection* session = Session();
    // The leading :: is needed: inside the class the method of the same name hides the free
    // function. A missing session gives an empty info and so ends on the same path as an
    // unregistered module.
    TKInfoModulu info = session ? ::NactiInfoModulu(*session, FCasti.KodModulu) : TKInfoModulu{};
    if (info.IdObjektu.isEmpty()) {
        // Told once per run: every window of the module would say the same.
        static QStringList ohlasene;
        if (!ohlasene.contains(FCasti.KodModulu)) {
            ohlasene << FCasti.KodModulu;
            ZobrazVarovani(
                QStringLiteral("Tento modul (\"%1\") není registrován v tabulce MODULY").arg(FCasti.KodModulu));
        }
        return false;
    }
    // Replaced only after a successful read, so an earlier FInfo survives a failed one.
    FInfo = std::move(info);
    Akce(QStringLiteral("ActUserPrefModul"))->setText(QStringLiteral("Uživatelské preference pro modul ") + FInfo.Nazev);
    return true;
}

qint64 TKPrikazyModulu::LogujOtevreni()
{
    TKSQLConnection* session = Session();
    if (!session || FInfo.IdObjektu.isEmpty())
        return 0;
    // A failure in the log is reported but does not stop the window from opening. The 0 that comes
    // back makes LogujZavreni do nothing later.
    try {
        return LogujOtevreniModulu(*session, FInfo.IdObjektu, QString::fromLatin1(FCasti.Okno->metaObject()->className()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LogujOtevreni"));
        return 0;
    }
}

void TKPrikazyModulu::LogujZavreni(qint64& idLogu)
{
    TKSQLConnection* session = Session();
    if (idLogu <= 0 || !session)
        return;
    // The caller's id is zeroed before the server is called, so one log row is closed at most
    // once. With 57 coming in, 57 is sent and the caller is left with 0; a second call, or one
    // after a failure, returns at the test above.
    const qint64 id = std::exchange(idLogu, 0);
    try {
        LogujZavreniModulu(*session, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LogujZavreni"));
    }
}

bool TKPrikazyModulu::JeVRozcestniku(int role)
{
    TKSQLConnection* session = Session();
    return session && !FInfo.IdObjektu.isEmpty() && MaVazbuUzivatele(*session, FInfo.IdObjektu, role);
}

void TKPrikazyModulu::NactiRozcestnik()
{
    // The field holds the server's state as last known and the tick only displays it.
    // PrepniRozcestnik decides by the field, since a click changes the tick by itself.
    FVRozcestniku = JeVRozcestniku(RoleRozcestniku);
    Akce(QStringLiteral("ItMnZobrVrozcestniku"))->setChecked(FVRozcestniku);
}

void TKPrikazyModulu::PrepniRozcestnik()
{
    QAction* polozka = Akce(QStringLiteral("ItMnZobrVrozcestniku"));
    TKSQLConnection* session = Session();
    // The tick shows the server's state, whatever a click did to it.
    polozka->setChecked(FVRozcestniku);
    if (!session || FInfo.IdObjektu.isEmpty())
        return;
    try {
        // Before a link is created the server is asked again, because one may have been made
        // elsewhere since NactiRozcestnik ran, and a second would then be added. In that case only
        // the field and the tick catch up.
        if (FVRozcestniku)
            NastavVazbuUzivatele(*session, FInfo.IdObjektu, RoleRozcestniku, false);
        else if (!JeVRozcestniku(RoleRozcestniku))
            NastavVazbuUzivatele(*session, FInfo.IdObjektu, RoleRozcestniku, true);
        // Reached only when the server call went through. After an exception both the field and
        // the tick keep the old state.
        FVRozcestniku = !FVRozcestniku;
        polozka->setChecked(FVRozcestniku);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnZobrVrozcestnikuClick"));
    }
}

void TKPrikazyModulu::InfoUzivatele()
{
    TKUserLumra* user = UzivatelKontextu();
    TKSQLConnection* session = Session();
    if (!user)
        return;
    ZobrazZpravu(user->CeleJmeno() + QStringLiteral("\r\rLogin: ") + user->LoginJmeno() + QStringLiteral("\rID: ")
                 + user->IdUzivatele() + QStringLiteral("\r\rServer: ") + (session ? session->ServerName() : QString()));
}

// ---- The list -----------------------------------------------------------------------

void TKPrikazyModulu::Setrid(bool ponechat)
{
    TKDBGrid* grid = FCasti.AktivniGrid ? FCasti.AktivniGrid() : nullptr;
    TField* pole = grid ? grid->SelectedField() : nullptr;
    TDataSource* zdroj = grid ? grid->DataSource() : nullptr;
    auto* data = zdroj ? dynamic_cast<TSQLQuovaDataSet*>(zdroj->DataSet()) : nullptr;
    if (!pole || !data) {
        ZobrazZpravu(QStringLiteral("Nelze provést. Není žádný aktuální sloupec"));
        return;
    }
    const QString nazev = pole->FieldName();
    const QString dosavadni = data->Order();
    QString poradi;
    // With order "A" and column "B", adding gives "A, B" and replacing gives "B". Replacing with
    // column "A" while the order is "A" gives "A desc"; one more call returns to "A", since "A
    // desc" no longer equals the column's name. Adding to an empty order gives the bare name,
    // without a leading comma.
    if (ponechat)
        poradi = dosavadni.isEmpty() ? nazev : dosavadni + QStringLiteral(", ") + nazev;
    else
        poradi = dosavadni == nazev ? nazev + QStringLiteral(" desc") : nazev;
    try {
        // The new order is in place before Refresh, which is what brings the rows in again.
        data->SetOrder(poradi);
        data->SetOrdered(true);
        data->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZaznSortExecute"));
    }
}

void TKPrikazyModulu::InfoSetrideni()
{
    TKDBGrid* grid = FCasti.AktivniGrid ? FCasti.AktivniGrid() : nullptr;
    TDataSource* zdroj = grid ? grid->DataSource() : nullptr;
    if (zdroj && zdroj->DataSet())
        ZobrazZpravu(DejPopisSetrideni(zdroj->DataSet()));
}

void TKPrikazyModulu::Filtr(quint8 sekce)
{
    TKPanelFiltry* panel = FCasti.PanelFiltru ? FCasti.PanelFiltru() : nullptr;
    QWidget* rodic = FCasti.RodicPanelFiltru ? FCasti.RodicPanelFiltru() : nullptr;
    if (!panel || !rodic)
        return;
    // The panel may lie on a tab page that is not showing. The page is brought forward first,
    // because a hidden widget cannot take the focus right away.
    if (QTabWidget* zalozky = ZalozkyStranky(rodic))
        zalozky->setCurrentWidget(rodic);
    panel->setFocus();
    panel->SetAktivniSekce(sekce);
}

void TKPrikazyModulu::VypniFiltr()
{
    TKPanelFiltry* panel = FCasti.PanelFiltru ? FCasti.PanelFiltru() : nullptr;
    QWidget* rodic = FCasti.RodicPanelFiltru ? FCasti.RodicPanelFiltru() : nullptr;
    if (panel && rodic)
        panel->VychoziStavSekci(7);
}

void TKPrikazyModulu::InfoFiltru()
{
    if (TKWQuerySezDO* tabulka = FCasti.TabulkaModulu ? FCasti.TabulkaModulu() : nullptr)
        ZobrazZpravu(tabulka->PopisFiltru());
}

void TKPrikazyModulu::Secti(const QString& odesilatel)
{
    bool znamy = false;
    const int rezim = RezimSouctu(odesilatel, znamy);
    if (!znamy)
        ZobrazZpravu(QStringLiteral("Chybné jméno akce pro ActZaznSectiExecute :") + odesilatel);
    // Unlike sorting, which takes the window's active grid, summing prefers the grid that has the
    // focus.
    TKDBGrid* grid = GridProSeznam();
    TField* pole = grid ? grid->SelectedField() : nullptr;
    if (!pole) {
        ZobrazZpravu(QStringLiteral("Není zvolen žádný sloupec - činnost nelze provést"));
        return;
    }
    TScitaciDialog dialog;
    dialog.SetPole(pole);
    dialog.Execute(rezim);
}

// ---- Tools --------------------------------------------------------------------------

void TKPrikazyModulu::KontrolaTridy()
{
    TKSQLConnection* session = Session();
    const QString kodTridy = FCasti.KodTridy ? FCasti.KodTridy() : QString();
    if (!session)
        return;
    TKUserLumra* user = UzivatelKontextu();
    // The procedure's name is built from the class code: only a class of the
    // data dictionary may lend its code to it.
    const TKDatovaTrida* trida =
        user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), kodTridy, false) : nullptr;
    try {
        // For class OBKOEM the procedure is ICTRI_OBKOEM. An unknown class and a class without
        // such a procedure both end in the same message; only a procedure that ran to its end is
        // reported as done.
        if (trida && ProvedProceduruKontroly(*session, QStringLiteral("ICTRI_") + kodTridy))
            ZobrazZpravu(QStringLiteral("Byla provedena integritní kontrola všech objektů druhu %1").arg(trida->Nazev()));
        else
            ZobrazZpravu(QStringLiteral("Pro tuto třídu objektů není integritní kontrola"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActCtrIntegrTridyExecute"),
                       QStringLiteral("Při integritní kontrole došlo k chybě"));
    }
}

bool TKPrikazyModulu::JeVychozimModulem() const
{
    // Without a user or preferences the answer is false, the same as when another module is
    // stored.
    const TKUserLumra* user = UzivatelKontextu();
    const TKMemIniData* preference = user ? user->Preference() : nullptr;
    return preference
        && preference->ReadString(QStringLiteral("UNIV"), QStringLiteral("VYCHOZI_MODUL"), QString()) == FCasti.KodModulu;
}

void TKPrikazyModulu::VychoziModul()
{
    QAction* polozka = Akce(QStringLiteral("ItMenuUserPrefVychoziModul"));
    TDbZakl& zakl = TDbZakl::Current();
    // The click has already flipped the tick, so it is set back here. The default moves only by
    // choosing another module, which overwrites the one stored value.
    if (JeVychozimModulem()) {
        polozka->setChecked(true);
        zakl.ZpravaInfo(QStringLiteral("Výchozí modul nelze vypnout.\r\n\r\n"
                                       "Pokud chcete nastavit jiný modul jako výchozí, otevřete jej\r\n"
                                       "a v něm použijte tuto volbu"));
        return;
    }
    if (zakl.DotazAnoNe(QStringLiteral("Opravdu ma tento modul být příště otevřen jako první (výchozí)\r\n"
                                       "při startu Lumravie?"))
        == mrYes)
        try {
            if (TKMemIniData* preference = zakl.UserLumra().Preference())
                preference->WriteString(QStringLiteral("UNIV"), QStringLiteral("VYCHOZI_MODUL"), FCasti.KodModulu);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuUserPrefVychoziModulClick"));
        }
    // The tick is read back from the preferences and not assumed, so an answer of No or a failed
    // write takes away the tick that the click made.
    polozka->setChecked(JeVychozimModulem());
}

void TKPrikazyModulu::ResetPozicOken()
{
    TDbZakl& zakl = TDbZakl::Current();
    if (zakl.DotazAnoNe(QStringLiteral("Odstraní se uložené údaje o posledních pozicích oken a příští otevření\r\n"
                                       "oken bude provedeno na výchozí pozice a do výchozího stavu.\r\n\r\n"
                                       "Týká se to pouze Vaší práce a neovlivní to jiné uživatele.\r\n\r\n"
                                       "Má se tato akce provést?"))
        != mrYes)
        return;
    try {
        zakl.WDbLumravia().ProvedSQL(SqlResetStavuOken(zakl.UserLumra().IdUzivatele()));
        ZobrazZpravu(QStringLiteral("OK"));
        // Told only after the delete has gone through; an exception skips this step along with the
        // OK message.
        if (FCasti.OnNeukladatStav)
            FCasti.OnNeukladatStav();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuClearPropertyModuluClick"));
    }
}

void TKPrikazyModulu::EmailProSms()
{
    TKSQLConnection* session = Session();
    if (!session)
        return;
    try {
        const QString stavajici = session->DejSQLStr(
            QStringLiteral("SET :RESULT = (SELECT ELADR_ECHO_SMS_UZIVA FROM TUZIVA WHERE ID_UZIVA = IdUserLumra)"));
        QString text = stavajici;
        // The loop ends by a valid entry, an unchanged one or a cancel. A rejected text stays in
        // the variable, so the user corrects it instead of typing it again.
        while (TAppContext::Current().UserInteraction().InputQuery(
            QStringLiteral("E-mail adresa pro SMS-echo"),
            QStringLiteral("Zadejte e-mail adresu, na kterou si přejete zasílat SMS-echo"), text)) {
            text = text.trimmed();
            // Compared before the form is tested, so confirming the stored address just ends the
            // command, without a write and without a warning.
            if (text == stavajici.trimmed())
                return;
            // An empty text is a valid choice, which SqlEchoSms stores as NULL. Otherwise the only
            // demand is an @ somewhere in the text.
            if (text.isEmpty() || text.contains(u'@')) {
                session->ProvedSQL(SqlEchoSms(text));
                ZobrazZpravu(QStringLiteral("Nová adresa %1 byla uložena").arg(text));
                return;
            }
            ZobrazVarovani(QStringLiteral("Nebyla zadána platná emailová adresa"));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActEmailProSmsExecute"));
    }
}

void TKPrikazyModulu::PodpisProZasilky()
{
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    TKUserLumra* user = UzivatelKontextu();
    TKSQLConnection* session = Session();
    // The editing window is reached through a hook. If the hook, the user or the session is
    // missing, the command ends without a message.
    if (!haky || !haky->OnPopisSituace || !user || !session)
        return;
    TKHakyChybovychOken::TPopis popis;
    popis.Titulek = Akce(QStringLiteral("ActPodpisProZasilky"))->text();
    popis.TlacitkoOk = QStringLiteral("OK");
    popis.Popisek = QStringLiteral("Podpis pro zásilky");
    popis.Text = user->Podpis();
    popis.HelpKeyword = QStringLiteral("K_Konfigurace_UzivPref_H#ZMENA_PODPISU");
    // The hook writes the edited text back into popis. A cancel or an unchanged text ends here,
    // before anything is sent.
    if (!haky->OnPopisSituace(FCasti.Okno, popis) || popis.Text == user->Podpis())
        return;
    try {
        session->ProvedSQL(QStringLiteral("UPDATE TUZIVA SET PODPIS_ZAS_TXT_UZIVA=:<Podpis WHERE ID_UZIVA = IdUserLumra"),
                           {SQLArgText(QStringLiteral("Podpis"), popis.Text)});
        // The copy in memory follows the server: were it set first, a refused update would leave
        // the client showing a signature that was not stored.
        user->SetPodpis(popis.Text);
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Podpis pro zásilku byl změněn"), user->IdUzivatele(),
                                      user->CeleJmeno());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPodpisProZasilkyExecute"));
    }
}

void TKPrikazyModulu::SdileniKalendare()
{
    const auto& zobraz = TRegistryShellu::Current().ZobrazPrirazeniVazeb;
    // The :: again picks the free function, which describes the relation, over this method. The
    // logged-in user's id becomes the base of the assignment, so the calendar shared is always
    // one's own.
    if (TKUserLumra* user = UzivatelKontextu(); user && zobraz)
        zobraz(FCasti.Okno, ::SdileniKalendare(user->IdUzivatele()));
}

void TKPrikazyModulu::PreferenceModulu()
{
    TFormUserPref okno(FCasti.Okno);
    okno.SetModul(FCasti.KodModulu);
    ZobrazFormular(&okno, true);
}

void TKPrikazyModulu::TextoveOkno()
{
    TKForm okno(FCasti.Okno, k_mpsNone);
    okno.setObjectName(QStringLiteral("FormAscii"));
    okno.resize(550, 350);
    okno.SetPosition(TPosition::poOwnerFormCenter);
    // The memo belongs to okno, which lives on the stack, so both are gone when the method
    // returns. The text typed in is not read here.
    auto* memo = new TKMemo(&okno);
    memo->setObjectName(QStringLiteral("KMemo"));
    (new QVBoxLayout(&okno))->addWidget(memo);
    ZobrazFormular(&okno, true);
}

void TKPrikazyModulu::VychoziListy()
{
    if (TKIniFile* ini = FCasti.Okno->GetFormProperty())
        for (const TKXToolBar* list : FCasti.Listy)
            ini->EraseSection(list->objectName());
    // Called before close, so the window already knows about the reset when its closing runs. The
    // sections are erased first, so the callback finds them gone.
    if (FCasti.OnListyVynulovany)
        FCasti.OnListyVynulovany();
    FCasti.Okno->close();
}

void TKPrikazyModulu::NastavitListy()
{
    if (!FCasti.DokListu)
        return;
    // Lives only for this call and works on the window's own dock and first bar, so the guard
    // above must come before it.
    TKXCfgDialog dialog(this);
    dialog.SetToolbar(FCasti.PrvniList);
    dialog.SetDock(FCasti.DokListu);
    dialog.Execute();
}

// ---- Viewers ------------------------------------------------------------------------

void TKPrikazyModulu::TiskovyManazer(int itemTyp)
{
    TKWQuerySezDO* tabulka = FCasti.TabulkaModulu ? FCasti.TabulkaModulu() : nullptr;
    const bool nactena = tabulka && tabulka->Active();
    // AktObjekt is read only from an active table. Otherwise the print manager still opens, with
    // an empty id and no list. Type 0, all reports, gets the list just as overviews do.
    const QString idObjektu = nactena ? tabulka->AktObjekt->GetId() : QString();
    // An overview lists the module table; a document report prints the current object.
    TDataSet* seznam = nactena && itemTyp != tdp_Doklad ? tabulka : nullptr;
    OtevriTiskovyManazer(FCasti.Okno, FCasti.KodTridy ? FCasti.KodTridy() : QString(), idObjektu, itemTyp, seznam);
}

void TKPrikazyModulu::ProhlizecRadku()
{
    TKWQuerySezDO* tabulka = FCasti.TabulkaModulu ? FCasti.TabulkaModulu() : nullptr;
    TGlobAkce* globAkce = TGlobAkce::Find();
    // The order of the tests matters: AktObjekt is reached last, once the table is known to exist
    // and to be active. An empty id means that there is no row to show.
    if (!tabulka || !tabulka->Active() || !FCasti.Zadost || !globAkce || tabulka->AktObjekt->GetId().isEmpty())
        return;
    // The request belongs to the window and NovySouvisejici uses it too, so it is filled again on
    // every opening and nothing is expected to last from the previous one.
    tabulka->NaplnZadostOprohlizec(FCasti.Zadost, RezimRadku);
    FCasti.Zadost->SetDataSource(FCasti.DsTabulkaModulu);
    globAkce->OtevriProhlizec(*FCasti.Zadost, nullptr);
}

void TKPrikazyModulu::NovySouvisejici(const QString& kodTridy, int role)
{
    TKWQuerySezDO* tabulka = FCasti.TabulkaModulu ? FCasti.TabulkaModulu() : nullptr;
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!FCasti.Zadost || !globAkce)
        return;
    TKZadostOprohlizec& zadost = *FCasti.Zadost;
    // The request is reused, so the leftovers of the last one are cleared first. Clearing later
    // would also wipe the mode and the class set below.
    zadost.Vycistit();
    zadost.SetRezim(RezimNovy);
    zadost.Objekt()->SetKodTridy(kodTridy);
    // Without an active table the new object is made with no master; the command does not refuse.
    const TKDatObjekt* aktualni = tabulka && tabulka->Active() ? tabulka->AktObjekt : nullptr;
    if (aktualni)
        zadost.SetMasterObjekt(aktualni);
    // A message for a contact is addressed to it, not linked by the role.
    const bool bezRole = kodTridy == QLatin1String("OBKOEM") && aktualni
        && aktualni->KodTridy().startsWith(QLatin1String("OBSU"));
    // OBKOEM from a current object whose class begins with OBSU goes without the role, while
    // OBKOHV from the same object is linked by 176. With no current object the role is set for
    // every class.
    if (!bezRole && zadost.Vazba()) {
        zadost.Vazba()->SetIdTypu(role);
        zadost.Vazba()->SetStabilni(true);
    }
    globAkce->OtevriProhlizec(zadost, kodTridy == QLatin1String("OBKOEM") ? FCasti.Okno : nullptr);
}

// ---- The grouping tree --------------------------------------------------------------

QWidget* TKPrikazyModulu::StromNeboHlaseni(const QString& rutina) const
{
    // Null comes back after the message is shown, so the callers stay silent. The routine's name
    // only tells the message where the tree was missed.
    QTreeWidget* strom = FCasti.StromSeskupeni ? FCasti.StromSeskupeni() : nullptr;
    if (!strom)
        MsgInternalError(nullptr, rutina, QStringLiteral("Není přiřazen StromSeskupeni"), kve_Stredni);
    return strom;
}

void TKPrikazyModulu::StromSbalit(bool rozbalit)
{
    auto* strom = qobject_cast<QTreeWidget*>(
        StromNeboHlaseni(rozbalit ? QStringLiteral("ItMenuTreeExpandClick") : QStringLiteral("ItMenuTreeCollapseClick")));
    // Also null when the widget is not a QTreeWidget, since the helper returns a plain QWidget.
    if (!strom)
        return;
    if (rozbalit)
        strom->expandAll();
    else
        strom->collapseAll();
}

void TKPrikazyModulu::StromPrepisPoradi(int rezim)
{
    // A null tree needs no test of its own: each cast below gives null and nothing happens, the
    // message having been shown already.
    QWidget* strom = StromNeboHlaseni(QStringLiteral("ItMenuTreeRefrPoradiClick"));
    try {
        // The general TKDBTreeView stands last, because a tree that is also one of the types above
        // must get the call with rezim: 0 for the whole tree, 1 for a branch with its
        // sub-branches, 2 for the branch alone. The general one renumbers without regard to rezim.
        if (auto* multi = qobject_cast<TKDBTreeMultiSlozky*>(strom))
            multi->RefreshPoradi(rezim);
        else if (auto* trida = qobject_cast<TKDBTreeViewTrida*>(strom))
            trida->RefreshPoradi(rezim);
        else if (auto* slozky = qobject_cast<TKDBTreeFolders*>(strom))
            slozky->RefreshPoradi(rezim);
        else if (auto* obecny = qobject_cast<TKDBTreeView*>(strom))
            obecny->PrecislujPoradi();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuTreeRefrPoradiClick"));
    }
}
