/*
 * Wraps another set of error dialogs: each call first appends one line to the caller's list, then
 * passes the same arguments on, so the line is there even while a wrapped dialog is still open.
 */
#include "app/shell/errors/ZaznamChyb.h"

#include "nonvisual/framework/ExceptLumravia.h"

// The list is held by reference and must outlive this object; the wrapped dialogs are owned and
// must not be null.
TZaznamChyb::TZaznamChyb(std::unique_ptr<IChyboveDialogy> dalsi, QStringList& chyby)
    : FDalsi(std::move(dalsi)), FChyby(chyby)
{
}

void TZaznamChyb::VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik)
{
    FChyby << DejTextVyjimky(e);
    FDalsi->VyjimkaLumravia(e, vlastnik);
}

void TZaznamChyb::VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik)
{
    FChyby << DejTextVyjimky(e);
    FDalsi->VyjimkaSQL(e, vlastnik);
}

void TZaznamChyb::InterniChyba(const std::exception& e, QWidget* vlastnik)
{
    FChyby << DejTextVyjimky(e);
    FDalsi->InterniChyba(e, vlastnik);
}

void TZaznamChyb::InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik)
{
    FChyby << QStringLiteral("Interní chyba: ") + zprava.Text;
    FDalsi->InterniZprava(zprava, vlastnik);
}
