/*
 * Builds the menus for this computer's settings and the user's operating switches, and carries out
 * what their items choose. The items are made once in the constructor and then shared with the
 * program's menus, so the same action objects serve both places. Check marks are refreshed from
 * the current state whenever a menu is about to open. Station settings are written to the registry
 * under HKEY_LOCAL_MACHINE and also applied to the running program, while operating switches go
 * through the logged-in user object. The translation action depends on the focused control, so its
 * state is worked out again both when the tools menu opens and when it is executed.
 */
#include "app/shell/tools/NastaveniStanice.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/help/KKliceProduktu.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/monitoring/FrameCiselnikTextu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/FrmPrelozField.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString KlicSubstituce = QStringLiteral("\\SOFTWARE\\Zornetsoft\\Lumravia\\Substituce");
const QString HodnotaFilleru = QStringLiteral("%QuovaFormFiller");
constexpr int VychoziCharset = 0;
constexpr int VychodoevropskyCharset = 238;
// Point sizes for menus and tooltips. The window state does not use the 8: it holds 10 for
// enlarged type and 0 for normal.
constexpr int ZvetsenePismo = 10;
constexpr int NormalniPismo = 8;

} // namespace

TNastaveniStanice::TNastaveniStanice(TDbZakl& dbZakl, TNastrojePrvku* nastroje) : FDbZakl(dbZakl), FNastroje(nastroje)
{
    // Created without a parent, as is the operating menu below, so the destructor has to delete
    // both. The character set submenu belongs to this menu and goes with it.
    FSubMnKonfigTiskarna = new QMenu(QStringLiteral("Nastavení pro tuto stanici (tiskárna aj.)"));
    FSubMnKonfigTiskarna->setObjectName(QStringLiteral("SubMnKonfigTiskarna"));
    connect(FSubMnKonfigTiskarna, &QMenu::aboutToShow, this, &TNastaveniStanice::SubMnKonfigTiskarnaPopup);

    FKXSubMnCfgCharset = FSubMnKonfigTiskarna->addMenu(QStringLiteral("Znaková sada"));
    FKXSubMnCfgCharset->setObjectName(QStringLiteral("KXSubMnCfgCharset"));
    connect(FKXSubMnCfgCharset, &QMenu::aboutToShow, this, &TNastaveniStanice::KXSubMnCfgCharsetPopup);
    // The group is exclusive, so Qt moves the check mark as soon as an item is clicked, before the
    // handler asks anything. After a refused question the mark is put right by
    // KXSubMnCfgCharsetPopup at the next opening.
    auto* skupina = new QActionGroup(this);
    FKXItemCfgCharsetDflt = Polozka(FKXSubMnCfgCharset, QStringLiteral("KXItemCfgCharsetDflt"), QStringLiteral("Výchozí"), true);
    FKXItemCfgCharsetEastEurope = Polozka(FKXSubMnCfgCharset, QStringLiteral("KXItemCfgCharsetEastEurope"),
                                          QStringLiteral("Východoevropská"), true);
    FKXItemCfgCharsetEastEurope->setData(VychodoevropskyCharset);
    skupina->addAction(FKXItemCfgCharsetDflt);
    skupina->addAction(FKXItemCfgCharsetEastEurope);
    connect(FKXItemCfgCharsetDflt, &QAction::triggered, this,
            [this] { NastavZnakovouSadu(VychoziCharset, QStringLiteral("výchozí")); });
    connect(FKXItemCfgCharsetEastEurope, &QAction::triggered, this,
            [this] { NastavZnakovouSadu(VychodoevropskyCharset, QStringLiteral("východoevropskou")); });
    FKXItemVelkePismo = Polozka(FSubMnKonfigTiskarna, QStringLiteral("KXItemVelkePismo"), QStringLiteral("Zvětšené písmo"), true);
    connect(FKXItemVelkePismo, &QAction::triggered, this, &TNastaveniStanice::KXItemVelkePismoClick);
    FKXItemHelpSpustitPresShell = Polozka(FSubMnKonfigTiskarna, QStringLiteral("KXItemHelpSpustitPresShell"),
                                          QStringLiteral("Help spustit přes ShellExecute"), true);
    connect(FKXItemHelpSpustitPresShell, &QAction::triggered, this, &TNastaveniStanice::KXItemHelpSpustitPresShellClick);
    FKXItemTiskSubstFiller =
        Polozka(FSubMnKonfigTiskarna, QStringLiteral("KXItemTiskSubstFiller"), QStringLiteral("Aplikace QuovaFiller"), false);
    FKXItemTiskSubstFiller->setToolTip(QStringLiteral("Určení umístění aplikace QuovaFiller pro tento počítač "
                                                      "(nastavení není nutné pokud je standardní instalace)"));
    connect(FKXItemTiskSubstFiller, &QAction::triggered, this, &TNastaveniStanice::KXItemTiskSubstFillerClick);

    FSubMnKonfigProvozni = new QMenu(QStringLiteral("Provozní nastavení"));
    FSubMnKonfigProvozni->setObjectName(QStringLiteral("SubMnKonfigProvozni"));
    connect(FSubMnKonfigProvozni, &QMenu::aboutToShow, this, &TNastaveniStanice::SubMnKonfigProvozniPopup);
    // The menu only refers to these two actions; adding them does not make it their owner. Without
    // tools the menu starts with the client log item.
    if (FNastroje)
        FSubMnKonfigProvozni->addActions({FNastroje->ActCfgDbgClientLevel(), FNastroje->ItMenuKonfigHintTechNaz()});
    FItMenuKonfigLogKlientEnabled = Polozka(FSubMnKonfigProvozni, QStringLiteral("ItMenuKonfigLogKlientEnabled"),
                                            QStringLiteral("Zobrazit \"logovací okno klienta\""), true);
    connect(FItMenuKonfigLogKlientEnabled, &QAction::triggered, this,
            &TNastaveniStanice::ItMenuKonfigLogKlientEnabledClick);
    FItMenuKonfigNactiMojeNastaveni = Polozka(FSubMnKonfigProvozni, QStringLiteral("ItMenuKonfigNactiMojeNastaveni"),
                                              QStringLiteral("Načtení (refreš) vlastní konfigurace"), false);
    connect(FItMenuKonfigNactiMojeNastaveni, &QAction::triggered, this,
            &TNastaveniStanice::ItMenuKonfigNactiMojeNastaveniClick);
    FItMenuKonfigTvrdeMazaniMailu = Polozka(FSubMnKonfigProvozni, QStringLiteral("ItMenuKonfigTvrdeMazaniMailu"),
                                            QStringLiteral("Násilně mazat zásilky"), true);
    connect(FItMenuKonfigTvrdeMazaniMailu, &QAction::triggered, this,
            &TNastaveniStanice::ItMenuKonfigTvrdeMazaniMailuClick);

    // These two actions sit in neither settings menu. They belong to this object and reach the
    // user only through PripojKMenuProgramu.
    FActPrelozField = Akce(QStringLiteral("ActPrelozField"), QStringLiteral("Editace překladu do cizích jazyků"));
    connect(FActPrelozField, &QAction::triggered, this, &TNastaveniStanice::ActPrelozFieldExecute);
    FActCfgCiselnikTextu = Akce(QStringLiteral("ActCfgCiselnikTextu"), QStringLiteral("Číselníky textů (výjimky...)"));
    connect(FActCfgCiselnikTextu, &QAction::triggered, this, &TNastaveniStanice::ActCfgCiselnikTextuExecute);
}

// Deleting the menus also deletes the items created in them, and Qt takes a deleted action out of
// every other menu it was added to.
TNastaveniStanice::~TNastaveniStanice()
{
    delete FSubMnKonfigProvozni;
    delete FSubMnKonfigTiskarna;
}

TNastaveniStanice* TNastaveniStanice::Find()
{
    return TAppContext::Current().Find<TNastaveniStanice>();
}

// A second call would add another separator and connect the popup handlers again, so each opening
// would run them twice.
void TNastaveniStanice::PripojKMenuProgramu(TGlobAkce& globAkce, const TNastrojePrvku& nastroje)
{
    // The catalogue holds the windows of exceptions, the server log and the
    // SQL profiles; the tools add only what it lacks.
    QMenu* nastrojeMenu = globAkce.SubMnNastroje();
    nastrojeMenu->addSeparator();
    nastrojeMenu->addActions({nastroje.ActKalkulator(), nastroje.ActQueRefresh(), nastroje.ActVlastnostiTabulky(),
                              nastroje.ActViewField(), nastroje.ActUserInfoObjView(),
                              nastroje.ActUserInfoObjViewAkter(), FActPrelozField, FActCfgCiselnikTextu,
                              nastroje.ActRefrDotazyDatTrid()});
    connect(nastrojeMenu, &QMenu::aboutToShow, this, &TNastaveniStanice::ActPrelozFieldUpdate);
    QMenu* stanice = globAkce.SubMnKonfigTiskarna();
    // The same action objects are added, not copies, so a check mark set on one shows in both
    // menus. The character set submenu comes along as one of these actions and keeps its own popup
    // handler.
    stanice->addActions(FSubMnKonfigTiskarna->actions());
    // The shared menu sends its own aboutToShow; the connection made in the constructor covers
    // only the private menu and would leave the marks here stale.
    connect(stanice, &QMenu::aboutToShow, this, &TNastaveniStanice::SubMnKonfigTiskarnaPopup);
    QMenu* provozni = globAkce.SubMnKonfigProvozni();
    provozni->addActions(FSubMnKonfigProvozni->actions());
    provozni->menuAction()->setVisible(true);
    connect(provozni, &QMenu::aboutToShow, this, &TNastaveniStanice::SubMnKonfigProvozniPopup);
}

// The new action is owned by the menu it is added to, unlike one made by Akce, which is owned by
// this object.
QAction* TNastaveniStanice::Polozka(QMenu* menu, const QString& jmeno, const QString& text, bool zaskrtavaci)
{
    QAction* polozka = menu->addAction(text);
    polozka->setObjectName(jmeno);
    polozka->setCheckable(zaskrtavaci);
    return polozka;
}

QAction* TNastaveniStanice::Akce(const QString& jmeno, const QString& text)
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(jmeno);
    return akce;
}

// Writing under HKEY_LOCAL_MACHINE commonly needs raised rights, so false is an ordinary result
// that callers must handle before they write a value.
bool TNastaveniStanice::OtevriKlicProduktu(TRegistry& registry)
{
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    return registry.OpenKey(KlicProduktu, false);
}

void TNastaveniStanice::ChybaKlice()
{
    FDbZakl.UserLumra().MsgError(QStringLiteral("V registrech neexistuje klíč pro záznam údaje nebo jej nelze otevřít"),
                                 {}, 0, kve_0, {});
}

// Each font is copied, given the new size and set back, so family and style stay as they were. The
// application font is changed for the QMenu class only. The size must be above zero, which is why
// callers pass 8 for normal type and not the 0 kept in the window state.
void TNastaveniStanice::NastavVelikostPisem(int velikost)
{
    QFont napoveda = QToolTip::font();
    napoveda.setPointSize(velikost);
    QToolTip::setFont(napoveda);
    QFont menu = QApplication::font("QMenu");
    menu.setPointSize(velikost);
    QApplication::setFont(menu, "QMenu");
}

// ---- This computer ------------------------------------------------------------------

void TNastaveniStanice::KXSubMnCfgCharsetPopup()
{
    // Any stored value other than 238 is shown as the default set, so exactly one of the two items
    // is marked.
    const bool vychodni = TKStavOken::Current().DfltCharset() == VychodoevropskyCharset;
    FKXItemCfgCharsetEastEurope->setChecked(vychodni);
    FKXItemCfgCharsetDflt->setChecked(!vychodni);
    FKXItemVelkePismo->setChecked(TKStavOken::Current().DfltFontSize() > 0);
}

void TNastaveniStanice::SubMnKonfigTiskarnaPopup()
{
    FKXItemVelkePismo->setChecked(TKStavOken::Current().DfltFontSize() > 0);
    const TKHelp* napoveda = TAppContext::Current().Find<TKHelp>();
    // Without a help object in the context the item shows as off.
    FKXItemHelpSpustitPresShell->setChecked(napoveda && napoveda->SpoustetShellem());
}

void TNastaveniStanice::NastavZnakovouSadu(int charset, const QString& slovo)
{
    TKStavOken& stav = TKStavOken::Current();
    // Choosing the set already in force asks nothing and writes nothing.
    if (stav.DfltCharset() == charset)
        return;
    // Only a change away from the default is confirmed; going back to 0 takes effect without a
    // question.
    if (charset != VychoziCharset
        && FDbZakl.DotazAnoNe(QStringLiteral("Nastavení znakové sady pro Lumraviu\r\nOpravdu nastavit %1 znakovou sadu?"
                                             "\r\nToto nastavení je potřebné pouze pro ty MS Windows, ve kterých se\r\n"
                                             "v Lumravii nekorektně zobrazuje diakritika (anglická Windows aj.).")
                                  .arg(slovo))
               != mrYes)
        return;
    // The running program takes the new set before the key is opened. If the key cannot be opened,
    // the error is shown and the set is in force without having been stored.
    stav.SetDfltCharset(charset);
    TRegistry registry;
    if (OtevriKlicProduktu(registry))
        registry.WriteInteger(QStringLiteral("DfltCharset"), charset);
    else
        ChybaKlice();
}

void TNastaveniStanice::KXItemVelkePismoClick()
{
    // The item toggled itself on the click; its previous state decides.
    const bool zapnout = FKXItemVelkePismo->isChecked();
    // The mark is put back at once, so each early return below leaves the item as it was before
    // the click.
    FKXItemVelkePismo->setChecked(!zapnout);
    // Only switching on is confirmed; switching off goes straight to the registry.
    if (zapnout
        && FDbZakl.DotazAnoNe(QStringLiteral("Zobrazení zvětšeným písmem je nouzovým řešením pro monitory\r\ns příliš "
                                             "velkou hustotou pixelů.\r\n\r\nZOBRAZENÍ NEBUDE IDEÁLNÍ, použijí se jiné "
                                             "než systémové fonty.\r\n\r\nOpravdu provést přepnutí ?"))
               != mrYes)
        return;
    TRegistry registry;
    if (!OtevriKlicProduktu(registry)) {
        ChybaKlice();
        return;
    }
    // From here the change is certain to go ahead, so the mark may follow it. Switching on stores
    // 1, puts 10 in the window state and sets the fonts to 10 points; switching off stores 0, puts
    // 0 in the state and sets the fonts to 8 points.
    FKXItemVelkePismo->setChecked(zapnout);
    registry.WriteInteger(QStringLiteral("VelkePismo"), zapnout ? 1 : 0);
    TKStavOken::Current().SetDfltFontSize(zapnout ? ZvetsenePismo : 0);
    NastavVelikostPisem(zapnout ? ZvetsenePismo : NormalniPismo);
}

void TNastaveniStanice::KXItemHelpSpustitPresShellClick()
{
    const bool zapnout = FKXItemHelpSpustitPresShell->isChecked();
    // The same pattern as for the enlarged type: the mark returns to its old state and changes
    // only once the key is open.
    FKXItemHelpSpustitPresShell->setChecked(!zapnout);
    TRegistry registry;
    if (!OtevriKlicProduktu(registry)) {
        ChybaKlice();
        return;
    }
    FKXItemHelpSpustitPresShell->setChecked(zapnout);
    registry.WriteInteger(QStringLiteral("HelpRunShell"), zapnout ? 1 : 0);
    // The help object is optional; the stored value is written either way.
    if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
        napoveda->SetSpoustetShellem(zapnout);
}

void TNastaveniStanice::KXItemTiskSubstFillerClick()
{
    QString puvodni;
    // Tells a missing value from a stored empty one, which the text in puvodni alone cannot do.
    bool ulozena = false;
    {
        // Reading has its own read-only object in its own block, so it is closed before the key is
        // opened for writing.
        TRegistry cteni(KEY_READ);
        cteni.SetRootKey(HKEY_LOCAL_MACHINE);
        if (cteni.OpenKeyReadOnly(KlicSubstituce) && cteni.ValueExists(HodnotaFilleru)) {
            puvodni = cteni.ReadString(HodnotaFilleru);
            ulozena = true;
        }
    }
    // The question starts with the stored path, so confirming it untouched compares equal and
    // counts as no change.
    QString cesta = puvodni;
    // An empty answer without a stored path still says the default applies.
    if (!TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Určení aplikace QuovaFiller"),
                                                              QStringLiteral("Jméno aplikace včetně úplné cesty"), cesta)
        || (ulozena && cesta == puvodni)) {
        // Reached when the question is cancelled or a stored path comes back unchanged. With
        // nothing stored, an empty answer does not end here but goes on to the message about the
        // default.
        FDbZakl.ZpravaInfo(QStringLiteral("Žádná změna konfigurace se neprovede."));
        return;
    }
    TRegistry zapis;
    zapis.SetRootKey(HKEY_LOCAL_MACHINE);
    // Unlike the product key, this key is created when it is missing.
    if (!zapis.OpenKey(KlicSubstituce, true)) {
        FDbZakl.UserLumra().MsgError(QStringLiteral("Není možný zápis do registrů \"HKEY_LOCAL_MACHINE\\SOFTWARE\\"
                                                    "Zornetsoft\\Lumravia\\Substituce\".\r\nOperace nebude provedena"),
                                     {}, 0, kve_0, {});
        return;
    }
    if (!cesta.isEmpty()) {
        zapis.WriteString(HodnotaFilleru, cesta);
        FDbZakl.ZpravaInfo(QStringLiteral("Cesta k Form Filleru byla úspěšně změněna na: ") + cesta + u'.');
        return;
    }
    // An empty answer means the default location, which is expressed by having no value at all.
    // There is something to delete only if a value was found at the start.
    if (ulozena)
        zapis.DeleteValue(HodnotaFilleru);
    FDbZakl.ZpravaInfo(QStringLiteral("Cesta k Form Filleru byla nastavena na výchozí."));
}

// ---- The user's operating switches ----------------------------------------------------

void TNastaveniStanice::SubMnKonfigProvozniPopup()
{
    TKUserLumra& user = FDbZakl.UserLumra();
    FItMenuKonfigLogKlientEnabled->setChecked(user.LogKliEnab());
    // Visibility is decided at each opening, and the deletion state is asked for only when the
    // item is shown.
    FItMenuKonfigTvrdeMazaniMailu->setVisible(TvrdeMazaniViditelne());
    if (FItMenuKonfigTvrdeMazaniMailu->isVisible())
        FItMenuKonfigTvrdeMazaniMailu->setChecked(user.JeTvrdeMazaniMailu());
}

bool TNastaveniStanice::TvrdeMazaniViditelne() const
{
    TKUserLumra& user = FDbZakl.UserLumra();
    return user.GetTopAdmin() && TKBaseUser::DejIdUzivatele(&user) != FDbZakl.GlobInfo().IdUserSystem;
}

void TNastaveniStanice::ItMenuKonfigLogKlientEnabledClick()
{
    // Qt has already toggled the item when the click arrives, so isChecked() is the state the user
    // wants.
    FDbZakl.UserLumra().SetLogKliEnab(FItMenuKonfigLogKlientEnabled->isChecked());
}

void TNastaveniStanice::ItMenuKonfigNactiMojeNastaveniClick()
{
    // Exceptions are handled here because they must not leave a slot and pass through Qt's event
    // loop.
    try {
        FDbZakl.UserLumra().NactiPodpisALimity();
        FDbZakl.ZpravaInfo(QStringLiteral("OK - provedeno"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuKonfigNactiMojeNastaveniClick"));
    }
}

void TNastaveniStanice::ItMenuKonfigTvrdeMazaniMailuClick()
{
    TKUserLumra& user = FDbZakl.UserLumra();
    const bool zapnout = FItMenuKonfigTvrdeMazaniMailu->isChecked();
    try {
        // Only switching on needs the confirmation. A refusal skips the call and carries on to the
        // refresh of the mark below.
        if (!zapnout
            || FDbZakl.DotazAnoNe(QStringLiteral("! POZOR ! Nastavení se zásadními důsledky !\r\nJste si vědom(a) "
                                                 "jeho dopadu a opravdu to chcete?"))
                   == mrYes)
            user.NastavTvrdeMazaniMailu(zapnout);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuKonfigTvrdeMazaniMailuClick"));
    }
    // The item shows what the server holds, whatever was asked.
    const bool tvrde = user.JeTvrdeMazaniMailu();
    FItMenuKonfigTvrdeMazaniMailu->setChecked(tvrde);
    // The warning appears only when the user asked for the switch and it is really on. After a
    // refused question with the switch off, tvrde is false, the mark goes back off and nothing is
    // announced.
    if (tvrde && zapnout)
        FDbZakl.ZpravaInfo(QStringLiteral("OK - mazání zásilek nyní bude \"natvrdo\".\r\nVěnujte této činnosti "
                                          "maximální ostražitost!"));
}

// ---- Tool commands --------------------------------------------------------------------

void TNastaveniStanice::ActPrelozFieldUpdate()
{
    const TKVazbaDat vazba = TNastrojePrvku::DejAktivniObjekt();
    // Results of the previous control are dropped first, so a control without a dictionary field
    // leaves no old name or id behind.
    FPrelozFieldNazev.clear();
    FPrelozFieldId.clear();
    int tag = 0;
    // With tools the field is looked up in the dictionary through them; without tools only the
    // field carried by the binding itself is used.
    const TWbField* pole = FNastroje ? FNastroje->DejPoleSlovniku(vazba) : vazba.WbField;
    if (pole) {
        // The cast gives null for a missing data set or one of another type. The id is read only
        // from an open query with a current row and an ID_OBJCT column; otherwise it stays empty.
        auto* query = dynamic_cast<TKWQuery*>(vazba.DataSet);
        if (query && query->Active() && !query->IsEmpty() && query->FindField(QStringLiteral("ID_OBJCT")))
            FPrelozFieldId = query->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        FPrelozFieldNazev = pole->NazevTech;
        // Translation comes before the code list but needs an object id. A translatable field that
        // also has a code list gives 1 on a row with an id, and 2 when the query is empty.
        if ((pole->Priznaky & fwPrekladat) && !FPrelozFieldId.isEmpty())
            tag = 1;
        else if (pole->CiselnikObj || !pole->Ciselnik.isEmpty())
            tag = 2;
    }
    // The choice travels to ActPrelozFieldExecute in the action's data, together with the stored
    // name and id.
    FActPrelozField->setData(tag);
    FActPrelozField->setText(tag == 2 ? QStringLiteral("Editace číselníku")
                                      : QStringLiteral("Editace překladu do cizích jazyků"));
    FActPrelozField->setToolTip(tag == 2 ? QStringLiteral("Otevření prohlížeče číselníku, kterým je řízen aktivní prvek")
                                         : QStringLiteral("Otevření dialogu, který umožní editovat překlad obsahu "
                                                          "aktivního editačního pole"));
    FActPrelozField->setEnabled(tag > 0);
}

void TNastaveniStanice::ActPrelozFieldExecute()
{
    // Worked out again because the focus or the current row may have changed since the menu last
    // opened, or the action may have been started without the menu.
    ActPrelozFieldUpdate();
    const int tag = FActPrelozField->data().toInt();
    // Tag 1 can also arise from the binding without any tools; there is then no dialog to open and
    // the command does nothing.
    if (tag == 1 && FNastroje) {
        // The dialog belongs to the tools and is reused, so the name and id must both be set
        // before each run.
        TPrelozFieldDialog& dialog = FNastroje->PrelozFieldDialog();
        dialog.SetNazevFieldu(FPrelozFieldNazev);
        dialog.SetIdObjektu(FPrelozFieldId);
        dialog.Execute(FDbZakl.WDbLumravia(), false);
    } else if (tag == 2) {
        // The code list opens through the viewer the controls' buttons use.
        if (const TZobrazovacCiselniku zobrazovac = ZobrazovacCiselniku())
            zobrazovac(QApplication::focusWidget());
    }
}

void TNastaveniStanice::ActCfgCiselnikTextuExecute()
{
    // The window is a local object; the frame and the layout are its children and are destroyed
    // with it when the function ends.
    TKForm okno(QApplication::activeWindow());
    okno.setObjectName(QStringLiteral("CfgCiselnikTextu"));
    auto* ramec = new TFrameCiselnikTextu(&okno);
    auto* rozlozeni = new QVBoxLayout(&okno);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(ramec);
    okno.resize(ramec->sizeHint());
    // The frame is connected before the window is shown and disconnected after the showing call
    // returns, while the frame still exists.
    ramec->Pripojit();
    ZobrazFormular(&okno, true);
    ramec->Odpojit();
}
