#pragma once

#include <QList>
#include <QString>

class QMenu;
class QWidget;
class TKHelp;

// One topic of "Nápověda k tomuto oknu": the title of its page (the
// keyword itself when the page has none) and the keyword that opens it.
struct TTemaOkna {
    QString Titulek;
    QString Klic;
};

// The topics of the focused control and of every parent with a help
// keyword, the outermost (the window's) first; a keyword's page is the
// part before its first "#".
QList<TTemaOkna> TemataKOknu(QWidget* fokus, TKHelp& napoveda);

// Rebuilds the submenu from the topics; an item opens its topic. Without a
// topic the submenu holds one disabled item. A module window adds the
// general page of modules, a viewer that of viewers.
void NaplnNapoveduKOknu(QMenu* menu, QWidget* fokus, TKHelp& napoveda);

// The general pages that "Nápověda k tomuto oknu" offers a module window
// and a viewer.
extern const char* const TemaModulu;
extern const char* const TemaProhlizece;

// The menu "Nápově&da" of the main, module and viewer windows: how to use
// the help, the submenu "Nápověda k tomuto oknu" (filled each time it
// opens), the help of the focused place, the contents, "Co to je?", the
// user assistance switch, and with the global actions of the run the mail
// to the support desk, the about box and who is logged in. Its items find
// the help of the run when they are used.
QMenu* VytvorMenuNapovedy(QWidget* rodic);
