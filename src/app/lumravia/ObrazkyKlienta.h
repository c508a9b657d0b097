#pragma once

// The pictures of the main client's shots run (--shots DIR), written over
// the logged-in demo branch without a display.

#include "app/shell/errors/IChyboveDialogy.h"

#include <QString>
#include <QStringList>
#include <memory>

class TDbZakl;
class TGlobAkce;
class TKHelp;
class TMainForm;
class TStartOkna;

// The error dialogs of the shots run: each exception shown while the
// pictures are drawn is noted as a line, which fails the run, and handed on.
class TChybyObrazku : public IChyboveDialogy {
public:
    TChybyObrazku(std::unique_ptr<IChyboveDialogy> dalsi, QStringList& chyby);

    void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) override;
    void VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik) override;
    void InterniChyba(const std::exception& e, QWidget* vlastnik) override;
    void InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik) override;

private:
    std::unique_ptr<IChyboveDialogy> FDalsi;
    QStringList& FChyby;
};

// The module windows the shots opened, closed while the session lives: as
// the main window's closing does, before the session's datasets go.
void ZavriModuly();

// The pictures of the shots run: the main window, the start module's
// window, the data-branch form over the logged-in session, the help window
// on that form's topic, a viewer of the own organisation (also on its tab
// of the linked objects), the toner complaint with its process stages, a
// contact's card "Souvisí", the demo cash desk's documents, one of a new
// organisation, one opened from a notice, the user's tasks, the older and
// the newer module template, the payroll and the documents module, a
// document's history, a product's field translations and image dialog, the
// object basket, a link window, the about box, "Kdo je přihlášen", the
// profiling window and the data browser.
QStringList UlozObrazky(TMainForm& mainForm, TStartOkna& okna, TKHelp& napoveda, TDbZakl& dbZakl,
                        TGlobAkce& globAkce, const QString& slozka);
