/*
 * Shows notices and questions through the current context's user interaction, so a TAppContext
 * must be in place before a call; the information, warning and error boxes ignore the answer.
 */
#include "app/shell/start/KHlaseniPrihlaseni.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

namespace {

TModalResult Zobraz(const QString& text, TMsgDlgType druh, TMsgDlgButtons tlacitka)
{
    return TAppContext::Current().UserInteraction().MessageDlg(text, druh, tlacitka);
}

} // namespace

void HlaseniInfo(const QString& text)
{
    Zobraz(text, TMsgDlgType::mtInformation, mbOK);
}

void HlaseniVarovani(const QString& text)
{
    Zobraz(text, TMsgDlgType::mtWarning, mbOK);
}

void HlaseniChyby(const std::exception& e)
{
    Zobraz(DejTextVyjimky(e), TMsgDlgType::mtError, mbOK);
}

bool DotazAnoNe(const QString& text)
{
    // Any answer other than mrYes counts as No.
    return Zobraz(text, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == mrYes;
}

