/*
 * Builds the help menu and fills its submenu with the topics that belong to the focused control
 * and the widgets around it. The submenu is rebuilt each time the menu is about to show, so it
 * follows the current focus. The help object is looked up at the moment of use, and without one
 * the menu's actions do nothing.
 */
#include "app/shell/KNapovedaKOknu.h"

#include "app/shell/TKHelp.h"
#include "platform/AppContext.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QMenu>

namespace {

// A HelpKeyword property set on the widget wins over the form's own keyword. A widget that is no
// TKForm and has no such property gives an empty key.
QString VlastniKlic(QWidget* prvek)
{
    const QString vlastni = prvek->property("HelpKeyword").toString();
    if (!vlastni.isEmpty())
        return vlastni;
    const auto* formular = qobject_cast<TKForm*>(prvek);
    return formular ? formular->HelpKeyword() : QString();
}

TKHelp* Napoveda()
{
    return TAppContext::Current().Find<TKHelp>();
}

} // namespace

QList<TTemaOkna> TemataKOknu(QWidget* fokus, TKHelp& napoveda)
{
    QList<TTemaOkna> temata;
    napoveda.PripravObsah();
    // Climbs from the focus to the outermost parent and prepends each find, so the widest topic
    // comes first and the focused control's last. A null focus gives an empty list.
    for (QWidget* w = fokus; w; w = w->parentWidget()) {
        const QString klic = VlastniKlic(w);
        if (klic.isEmpty())
            continue;
        // Only the part before # names the page: "okno#pole" looks up the title of "okno.htm",
        // while the whole key is kept for showing the topic.
        const QString titulek = napoveda.DejTitulekTematu(klic.section(u'#', 0, 0) + QStringLiteral(".htm"));
        temata.prepend({titulek.isEmpty() ? klic : titulek, klic});
    }
    return temata;
}

void NaplnNapoveduKOknu(QMenu* menu, QWidget* fokus, TKHelp& napoveda)
{
    menu->clear();
    for (const TTemaOkna& tema : TemataKOknu(fokus, napoveda)) {
        QAction* polozka = menu->addAction(tema.Titulek);
        polozka->setToolTip(tema.Klic);
        // The key is captured by value because tema ends with the loop, long before the click.
        // With the help object as context, the connection goes when that object does.
        QObject::connect(polozka, &QAction::triggered, &napoveda,
                         [help = &napoveda, klic = tema.Klic] { help->ZobrazTema(klic); });
    }
    // A disabled entry explains the empty submenu.
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("Okno nemá vlastní nápovědu"))->setEnabled(false);
}

QMenu* VytvorMenuNapovedy(QWidget* rodic)
{
    auto* menu = new QMenu(QStringLiteral("Nápově&da"), rodic);
    menu->setObjectName(QStringLiteral("SubMnNapoveda"));
    auto* kOknu = menu->addMenu(QStringLiteral("Nápověda k tomuto oknu"));
    kOknu->setObjectName(QStringLiteral("ItHelpForThisWin"));
    // The focus is read before the menu takes it.
    QObject::connect(menu, &QMenu::aboutToShow, kOknu, [kOknu] {
        if (TKHelp* help = Napoveda())
            NaplnNapoveduKOknu(kOknu, QApplication::focusWidget(), *help);
    });
    QAction* kontext = menu->addAction(QStringLiteral("Kontextová nápověda"));
    kontext->setObjectName(QStringLiteral("ActHlpKontext"));
    kontext->setToolTip(QStringLiteral("Kontextová nápověda k tomuto místu programu"));
    QObject::connect(kontext, &QAction::triggered, menu, [] {
        // The keyword is taken from the widget focused when the action runs; an empty one opens
        // nothing.
        const QString klic = TKHelp::KlicoveSlovo(QApplication::focusWidget());
        if (TKHelp* help = Napoveda(); help && !klic.isEmpty())
            help->ZpracujKlicoveSlovo(klic);
    });
    QAction* obsah = menu->addAction(QStringLiteral("Obsah a rejstřík"));
    obsah->setObjectName(QStringLiteral("ActHlpObsah"));
    obsah->setToolTip(QStringLiteral("Nápověda - obsah a rejstřík"));
    QObject::connect(obsah, &QAction::triggered, menu, [] {
        if (TKHelp* help = Napoveda())
            help->ZobrazObsah();
    });
    return menu;
}
