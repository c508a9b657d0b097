/*
 * Shows reported errors as modal dialogs: a dialog is built on the stack, given the error and run
 * by Spust before the method returns, so the error reference stays valid for the dialog's whole
 * life.
 */
#include "app/shell/errors/ChyboveDialogy.h"

#include "app/shell/errors/FrmInterniChyba.h"
#include "app/shell/errors/FrmLumraException.h"
#include "app/shell/errors/FrmSQLException.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"

void TChyboveDialogy::VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik)
{
    TFormLumraException dialog(vlastnik);
    dialog.NastavVyjimku(&e);
    dialog.Spust();
}

void TChyboveDialogy::VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik)
{
    // The exception's own connection comes first; a null or differently typed one makes the cast
    // yield null, and the application's session takes its place.
    auto* session = dynamic_cast<TKSQLConnection*>(e.DejSpojeni());
    if (!session)
        session = DejKSQLConnection();
    if (!session) {
        TChyboveZpravy::VyjimkaSQL(e, vlastnik);
        return;
    }
    TFormSQLException dialog(vlastnik, *session);
    dialog.NastavVyjimku(&e);
    dialog.Spust();
}

void TChyboveDialogy::InterniChyba(const std::exception& e, QWidget* vlastnik)
{
    TFormInterniChyba dialog(vlastnik, DejKSQLConnection());
    dialog.SetPropException(e);
    dialog.Spust();
}

void TChyboveDialogy::InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik)
{
    TFormInterniChyba dialog(vlastnik, DejKSQLConnection());
    dialog.NastavInterniChybu(zprava);
    dialog.Spust();
}
