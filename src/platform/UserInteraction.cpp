/*
 * Supplies the parts of user interaction that need no window: fixed choices that turn a set of
 * dialog buttons into a starting button, an answer and captions, and a stack of wait cursors. A
 * TWaitCursor pushes onto its interaction's stack when built and pops in its destructor.
 * ShowCursor is the hook a descendant overrides to put the cursor on the screen.
 */
#include "platform/UserInteraction.h"

#include "platform/AppContext.h"

#include <algorithm>

const std::vector<TMsgDlgBtn>& MsgDlgButtonOrder()
{
    static const std::vector<TMsgDlgBtn> order{mbYes,   mbNo,     mbOK,  mbCancel,  mbAbort,    mbRetry,
                                               mbIgnore, mbAll,   mbNoToAll, mbYesToAll, mbHelp};
    return order;
}

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: break;
    }
    return mrNone;
}

TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons, std::optional<TMsgDlgBtn> wanted)
{
    if (wanted && buttons.testFlag(*wanted))
        return *wanted;
    // A wanted button that is not offered counts for nothing: No and Cancel with Yes wanted falls
    // through to the search below and gives No, which the display order lists before Cancel.
    for (TMsgDlgBtn preferred : {mbOK, mbYes})
        if (buttons.testFlag(preferred))
            return preferred;
    const auto& order = MsgDlgButtonOrder();
    auto first = std::find_if(order.begin(), order.end(), [&](TMsgDlgBtn b) { return buttons.testFlag(b); });
    // The order lists every TMsgDlgBtn value, so only an empty set ends on this mbOK.
    return first != order.end() ? *first : mbOK;
}

TModalResult EscapeResultOf(TMsgDlgButtons buttons)
{
    // Yes with No gives mrNo; Retry with Ignore matches none of these and gives mrCancel, an
    // answer no button of that box has.
    for (TMsgDlgBtn button : {mbCancel, mbNo, mbOK, mbAbort})
        if (buttons.testFlag(button))
            return ModalResultOf(button);
    return mrCancel;
}

QString MsgDlgButtonCaption(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return QStringLiteral("Ano");
    case mbNo: return QStringLiteral("Ne");
    case mbOK: return QStringLiteral("OK");
    case mbCancel: return QStringLiteral("Storno");
    case mbAbort: return QStringLiteral("Přerušit");
    case mbRetry: return QStringLiteral("Opakovat");
    case mbIgnore: return QStringLiteral("Ignorovat");
    case mbAll: return QStringLiteral("Vše");
    case mbNoToAll: return QStringLiteral("Ne všem");
    case mbYesToAll: return QStringLiteral("Ano všem");
    case mbHelp: return QStringLiteral("Nápověda");
    }
    return {};
}

QString MsgDlgTypeCaption(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Varování");
    case TMsgDlgType::mtError: return QStringLiteral("Chyba");
    case TMsgDlgType::mtInformation: return QStringLiteral("Informace");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Potvrzení");
    case TMsgDlgType::mtCustom: break;
    }
    return QStringLiteral("Lumravia");
}

TMainWindowLink::~TMainWindowLink() = default;

TProcStateLink::~TProcStateLink() = default;

TUserInteraction::TUserInteraction() = default;

TUserInteraction::~TUserInteraction() = default;

void TUserInteraction::BeginWaitCursor(TCursor cursor)
{
    // Read before the push, since Cursor answers from the top of the stack. Even an unchanged
    // cursor is pushed, so that its End has an entry to pop: two nested crHourGlass make a depth
    // of 2 but one ShowCursor call.
    const TCursor before = Cursor();
    FCursors.push_back(cursor);
    if (cursor != before)
        ShowCursor(cursor);
}

// An End without a Begin is ignored: it runs from destructors and
// cleanup paths, where raising would do more harm than the imbalance.
void TUserInteraction::EndWaitCursor()
{
    if (FCursors.empty())
        return;
    const TCursor before = Cursor();
    FCursors.pop_back();
    // With the last entry popped Cursor gives crDefault, so the outermost End restores the default
    // cursor.
    if (Cursor() != before)
        ShowCursor(Cursor());
}

void TUserInteraction::ShowCursor(TCursor) {}

TWaitCursor::TWaitCursor(TCursor cursor)
    : TWaitCursor(TAppContext::Current().UserInteraction(), cursor)
{
}

// The reference is kept so that End reaches the same stack as Begin, even if the context's
// interaction changes in between.
TWaitCursor::TWaitCursor(TUserInteraction& interaction, TCursor cursor)
    : FInteraction(interaction)
{
    FInteraction.BeginWaitCursor(cursor);
}

TWaitCursor::~TWaitCursor()
{
    FInteraction.EndWaitCursor();
}
