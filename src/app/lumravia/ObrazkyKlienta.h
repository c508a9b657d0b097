#pragma once

// The pictures of the main client's shots run (--shots DIR), written over
// the logged-in demo branch without a display.

#include <QString>
#include <QStringList>

class TDbZakl;
class TGlobAkce;
class TKHelp;
class TMainForm;
class TStartOkna;

// The pictures of the shots run: the main window, the start module's
// window, the data-branch form over the logged-in session, the help window
// on that form's topic, a viewer of the own organisation (also on its tab
// of the linked objects), the toner complaint with its process stages, a
// contact's card "Souvisí", the demo cash desk's documents, a bank
// statement and the cash count of the desk's koruna, one of a new
// organisation, one opened from a notice, the user's tasks, the older and
// the newer module template, the payroll and the documents module, a
// document's history, a product's field translations and image dialog, the
// object basket, a link window, the about box, "Kdo je přihlášen", the
// profiling window and the data browser.
QStringList UlozObrazky(TMainForm& mainForm, TStartOkna& okna, TKHelp& napoveda, TDbZakl& dbZakl,
                        TGlobAkce& globAkce, const QString& slozka);
