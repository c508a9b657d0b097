#pragma once

#include "platform/Exception.h"

#include <QFlags>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class TComponent;
class TObject;

// The answer of a modal dialog, numbered as the class library numbers it:
// callers compare it with these values and with plain numbers (6 is Yes).
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes = 0x001,
    mbNo = 0x002,
    mbOK = 0x004,
    mbCancel = 0x008,
    mbAbort = 0x010,
    mbRetry = 0x020,
    mbIgnore = 0x040,
    mbAll = 0x080,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Screen cursors the lower layers show, with the class library's numbers.
enum TCursor : int { crDefault = 0, crHourGlass = -11, crSQLWait = -17 };

// A dialog operation that nobody may answer here, or a scripted answer
// that does not fit the question asked.
class EUserInteraction : public Exception {
public:
    using Exception::Exception;
};

// The buttons in the order a message box shows them.
const std::vector<TMsgDlgBtn>& MsgDlgButtonOrder();
// The answer a button gives; Help gives mrNone.
TModalResult ModalResultOf(TMsgDlgBtn button);
// The button a dialog starts on: the given one when it is among the
// buttons, else OK, Yes or the first shown, as the class library chooses.
TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons, std::optional<TMsgDlgBtn> wanted);
// The answer of a box closed without a button (Escape, the close icon):
// Cancel when offered, else No, else OK, else Abort; Cancel for none.
TModalResult EscapeResultOf(TMsgDlgButtons buttons);
// The Czech caption of a button ("Ano", "Storno"...).
QString MsgDlgButtonCaption(TMsgDlgBtn button);
// The Czech caption of a kind of message ("Varování", "Potvrzení"...).
QString MsgDlgTypeCaption(TMsgDlgType type);

// The record-lock waiting window: while another user holds the lock the
// window shows who holds it and retries TryLock every IntervalMs until it
// succeeds, the user breaks off, or MaxAttempts retries after the first
// failed one have failed too.
struct TLockWait {
    QString Caption;
    QString Text;
    QString Holders;
    int MaxAttempts = 30;
    int IntervalMs = 1000;
    std::function<bool()> TryLock;
};

// What the lower layers send to the program's main window, one call per
// window message of the original; the main window registers itself in the
// application context. The sender keeps what it passes.
class TMainWindowLink {
public:
    virtual ~TMainWindowLink();
    // Shows an exception in the dialog of its kind.
    virtual void CMWievExcept(const std::exception& e) = 0;
    // Shows an internal message; the carrier is the internal-error object.
    virtual void CMWievInternalError(TObject* message) = 0;
    // A class query has started initialising a new record.
    virtual void CMOnNewRecObjct(TComponent* query) = 0;
    // A class query has written postal addresses.
    virtual void CMRefrBoxAdresa(TComponent* query) = 0;
};

// The process-state box of an object viewer as the class query talks to it.
class TProcStateLink {
public:
    virtual ~TProcStateLink();
    // Processes the newly saved object; on success gives the ID of the
    // stage relation (0 when none) and answers true.
    virtual bool ZpracujNovyObjekt(std::int64_t& idVazbyEtapy) = 0;
    virtual void NastavScenar(int scenar) = 0;
    virtual int DejScenar() = 0;
};

// The one way the non-GUI layers ask or tell the user something. The GUI
// programs install a widget implementation, the unattended programs one
// that logs and answers for an absent user, tests a scripted one.
// Main thread only.
class TUserInteraction {
public:
    TUserInteraction();
    virtual ~TUserInteraction();
    TUserInteraction(const TUserInteraction&) = delete;
    TUserInteraction& operator=(const TUserInteraction&) = delete;

    virtual TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                                    std::optional<TMsgDlgBtn> defaultButton = std::nullopt) = 0;
    virtual void ShowMessage(const QString& message) = 0;
    // Asks for one line of text; value comes in as the proposal and goes out
    // as entered. False when the user cancels.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value,
                            bool password = false) = 0;
    // The database login dialog: the user name and password come in as
    // proposed and go out as entered. False when the user cancels.
    virtual bool LoginPrompt(const QString& serverName, QString& user, QString& password) = 0;
    // Asks for a new password after the server refused an expired one.
    virtual bool PasswordExpiredPrompt(const QString& user, QString& newPassword) = 0;
    // Runs the record-lock waiting window; true when the lock was got.
    virtual bool WaitForLock(const TLockWait& wait) = 0;

    // Wait cursors nest: each Begin shows its cursor until the matching End,
    // which brings back the one shown before.
    void BeginWaitCursor(TCursor cursor = crHourGlass);
    void EndWaitCursor();
    int WaitCursorDepth() const { return static_cast<int>(FCursors.size()); }
    TCursor Cursor() const { return FCursors.empty() ? crDefault : FCursors.back(); }

protected:
    // Called whenever the cursor to show changes.
    virtual void ShowCursor(TCursor cursor);

private:
    std::vector<TCursor> FCursors;
};

// Shows a wait cursor for the life of the object, on every path out. It
// keeps the interaction it began on (by default the current context's),
// which must outlive it.
class TWaitCursor {
public:
    explicit TWaitCursor(TCursor cursor = crHourGlass);
    TWaitCursor(TUserInteraction& interaction, TCursor cursor = crHourGlass);
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TUserInteraction& FInteraction;
};
