/*
 * Forwards messages to the user interaction of the current application context, so callers need
 * not reach for it themselves.
 */
#include "visual/controls/KHlaseni.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

void Zprava(const QString& text)
{
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

void Informuj(const QString& text)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtInformation, mbOK);
}

QString VUvozovkach(const QString& text)
{
    return u'"' + text + u'"';
}
