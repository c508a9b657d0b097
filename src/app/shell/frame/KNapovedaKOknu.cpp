/*
 * Builds the help menu of a window and fills one of its submenus from the place that has the
 * focus. Opening the menu starts a walk from the focused widget up through its parents; the
 * keywords found there become topics, and the topics become items. The help object and the
 * database module are looked up when the menu opens or an item is used, so the menu holds no
 * pointer to them between openings. The global actions are the exception: they are looked up once,
 * while the menu is being built.
 */
#include "app/shell/frame/KNapovedaKOknu.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KXHelpItem.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/actions/TKUserAssistAct.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QMenu>
#include <QWhatsThis>

#include <functional>

namespace {

// A "HelpKeyword" property on the widget itself wins; only a widget without one is asked, as a
// TKForm, for its own keyword. An empty result means the widget adds no topic.
QString VlastniKlic(QWidget* prvek)
{
    const QString vlastni = prvek->property("HelpKeyword").toString();
    if (!vlastni.isEmpty())
        return vlastni;
    const auto* formular = qobject_cast<TKForm*>(prvek);
    return formular ? formular->HelpKeyword() : QString();
}

// Can return null, so every caller tests the pointer before using it.
TKHelp* Napoveda()
{
    return TAppContext::Current().Find<TKHelp>();
}

const QString SekceAsistence = QStringLiteral("UNIV");
const QString KlicAsistence = QStringLiteral("USER_ASSISTANCE");

// The menu owns the new item and is also the context of the connection, so the callback cannot run
// once the menu is destroyed.
QAction* PridejPolozku(QMenu* menu, const char* jmeno, const QString& titulek, const QString& napoveda,
                       const std::function<void()>& provedeni)
{
    QAction* polozka = menu->addAction(titulek);
    polozka->setObjectName(QLatin1String(jmeno));
    polozka->setToolTip(napoveda);
    QObject::connect(polozka, &QAction::triggered, menu, provedeni);
    return polozka;
}

void PridejTema(QMenu* menu, const char* jmeno, const QString& titulek, const QString& napoveda, const QString& tema)
{
    // The topic is captured by value, because the reference passed in is long gone when the user
    // picks the item.
    PridejPolozku(menu, jmeno, titulek, napoveda, [tema] {
        if (TKHelp* help = Napoveda())
            help->ZobrazTema(tema);
    });
}

// The comment strips of the forms: the user's preference, switched here
// and offered at once to every open form.
void PridejAsistenci(QMenu* menu)
{
    QAction* asistence = menu->addAction(QStringLiteral("User assistance"));
    asistence->setObjectName(QStringLiteral("ItMnUserAssistance"));
    asistence->setCheckable(true);
    // Null when the current user is not a TKUserLumra or has no preference store. The reader then
    // takes the strips as switched on, and the writer stores nothing.
    const auto preference = [] {
        auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
        return user ? user->Preference() : nullptr;
    };
    // The check mark is read again at each opening, so a preference changed in the meantime shows.
    // setChecked() does not emit triggered, so this refresh does not run the handler below and
    // writes nothing back.
    QObject::connect(menu, &QMenu::aboutToShow, asistence, [asistence, preference] {
        const TKMemIniData* store = preference();
        asistence->setChecked(!store || store->ReadBool(SekceAsistence, KlicAsistence, true));
    });
    asistence->setChecked(true);
    QObject::connect(asistence, &QAction::triggered, menu, [preference](bool zobrazovat) {
        if (TKMemIniData* store = preference())
            store->WriteBool(SekceAsistence, KlicAsistence, zobrazovat);
        // Runs with or without a store, so the switch still acts when the choice cannot be
        // remembered.
        TKUserAssistAct akce;
        akce.SetZobrazovat(zobrazovat);
        akce.Execute();
    });
}

} // namespace

QList<TTemaOkna> TemataKOknu(QWidget* fokus, TKHelp& napoveda)
{
    QList<TTemaOkna> temata;
    napoveda.PripravObsah();
    for (QWidget* w = fokus; w; w = w->parentWidget()) {
        const QString klic = VlastniKlic(w);
        if (klic.isEmpty())
            continue;
        // Only the page part is used for the title: the keyword "A_H#cast" asks for the title of
        // "A_H.htm", while the topic keeps the whole "A_H#cast" to open. The walk goes from the
        // inside out, so prepending puts the outermost topic first. Equal keywords on two levels
        // give two topics.
        const QString titulek = napoveda.DejTitulekTematu(klic.section(u'#', 0, 0) + QStringLiteral(".htm"));
        temata.prepend({titulek.isEmpty() ? klic : titulek, klic});
    }
    return temata;
}

const char* const TemaModulu = "MOD_FormModul_H";
const char* const TemaProhlizece = "OV_ProhlizecObjektu_H";

namespace {

void PridejTemaOkna(QMenu* menu, const TTemaOkna& tema, TKHelp& napoveda)
{
    QAction* polozka = menu->addAction(tema.Titulek);
    polozka->setToolTip(tema.Klic);
    // The help object is the connection's context, so the pointer captured in the lambda is not
    // used after that object is destroyed.
    QObject::connect(polozka, &QAction::triggered, &napoveda,
                     [help = &napoveda, klic = tema.Klic] { help->ZobrazTema(klic); });
}

} // namespace

void NaplnNapoveduKOknu(QMenu* menu, QWidget* fokus, TKHelp& napoveda)
{
    // Without this the items of earlier openings would pile up, since the same submenu is filled
    // again each time.
    menu->clear();
    for (const TTemaOkna& tema : TemataKOknu(fokus, napoveda))
        PridejTemaOkna(menu, tema, napoveda);
    // Tested before the general page is added, so a module window without a keyword shows the
    // disabled item and, below the separator, the general page.
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("Okno nemá vlastní nápovědu"))->setEnabled(false);
    QWidget* okno = fokus ? fokus->window() : nullptr;
    TTemaOkna prehled;
    // A null window fails both casts and leaves the keyword empty, which ends the function before
    // the separator. A window that is both kinds gets the page of modules.
    if (dynamic_cast<IModulLumra*>(okno))
        prehled = {QStringLiteral("Modul - všeobecný popis"), QLatin1String(TemaModulu)};
    else if (dynamic_cast<IViewObjct*>(okno))
        prehled = {QStringLiteral("Prohlížeč - všeobecný popis"), QLatin1String(TemaProhlizece)};
    if (prehled.Klic.isEmpty())
        return;
    menu->addSeparator();
    PridejTemaOkna(menu, prehled, napoveda);
}

QMenu* VytvorMenuNapovedy(QWidget* rodic)
{
    auto* menu = new QMenu(QStringLiteral("Nápově&da"), rodic);
    menu->setObjectName(QStringLiteral("SubMnNapoveda"));
    PridejTema(menu, "ActHlpJakPouzit", QStringLiteral("Jak použít nápovědu"), QStringLiteral("Jak použít nápovědu"),
               QStringLiteral("K_UsporadaniNapoved_H"));
    auto* kOknu = menu->addMenu(QStringLiteral("Nápověda k tomuto oknu"));
    kOknu->setObjectName(QStringLiteral("ItHelpForThisWin"));
    // The focus is read before the menu takes it.
    QObject::connect(menu, &QMenu::aboutToShow, kOknu, [kOknu] {
        QWidget* fokus = QApplication::focusWidget();
        if (TKHelp* help = Napoveda())
            NaplnNapoveduKOknu(kOknu, fokus, *help);
        // The user's help goes in after the topics, because filling them clears the submenu. It
        // needs a connected database; with no focused widget the active window stands in.
        auto* db = TAppContext::Current().Find<TDbZakl>();
        if (db && db->WDbLumravia().Connected())
            VlozUserHelp(kOknu, qobject_cast<TKForm*>(fokus ? fokus->window() : QApplication::activeWindow()),
                         db->WDbLumravia());
    });
    // F1 itself is the help component's key in every window; the item shows it.
    PridejPolozku(menu, "ActHlpKontext", QStringLiteral("Kontextová nápověda\tF1"),
                  QStringLiteral("Kontextová nápověda k tomuto místu programu"), [] {
                      QWidget* fokus = QApplication::focusWidget();
                      const QString klic = TKHelp::KlicoveSlovo(fokus);
                      if (TKHelp* help = Napoveda(); help && !klic.isEmpty())
                          help->ZpracujKlicoveSlovo(klic, TKHelp::NazevOkna(fokus));
                  });
    PridejPolozku(menu, "ActHlpObsah", QStringLiteral("Obsah a rejstřík"), QStringLiteral("Nápověda - obsah a rejstřík"),
                  [] {
                      if (TKHelp* help = Napoveda())
                          help->ZobrazObsah();
                  });
    PridejPolozku(menu, "ActHlpCoJeTo", QStringLiteral("Co to je? (plovoucí nápověda)"),
                  QStringLiteral("Vyvolání plovoucí nápovědy (Co je to?)"), [] { QWhatsThis::enterWhatsThisMode(); });
    menu->addSeparator();
    PridejAsistenci(menu);
    // A menu built while there are no global actions stays without their three items; the
    // separators are added either way.
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (globAkce)
        menu->addAction(globAkce->ActMailPodpora());
    menu->addSeparator();
    if (globAkce)
        menu->addAction(globAkce->Akce(QStringLiteral("ActOaplikaci")));
    PridejTema(menu, "ActHlpAutorskyTym", QStringLiteral("Licence a autorský tým"),
               QStringLiteral("Licence a autorský tým - kapitola elektronické dokumentace"), QStringLiteral("K_licence_H"));
    if (globAkce)
        menu->addAction(globAkce->Akce(QStringLiteral("ActHlpKdoPrihlasen")));
    return menu;
}
