/*
 * Shows each kind of error as text in the user's error message box; all four handlers end in Ukaz,
 * which offers just OK. The owner argument is left unused, as MessageDlg gets no parent here.
 */
#include "app/shell/errors/IChyboveDialogy.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

namespace {

void Ukaz(const QString& text)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

} // namespace

IChyboveDialogy::~IChyboveDialogy() = default;

void TChyboveZpravy::VyjimkaLumravia(const ExceptLumravia& e, QWidget*)
{
    Ukaz(DejTextVyjimky(e));
}

void TChyboveZpravy::VyjimkaSQL(const ELumraSQLException& e, QWidget*)
{
    Ukaz(DejTextVyjimky(e));
}

void TChyboveZpravy::InterniChyba(const std::exception& e, QWidget*)
{
    Ukaz(DejTextVyjimky(e));
}

void TChyboveZpravy::InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget*)
{
    // Routine "Uloz" with Text "chyba" gives "Uloz: chyba"; an empty Routine drops the colon too.
    Ukaz(zprava.Routine.isEmpty() ? zprava.Text : zprava.Routine + QStringLiteral(": ") + zprava.Text);
}
