#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TBasicAction;

// A control that reacts to broadcast actions (the status action, the
// new-record action, the event actions): answers true when it handled the
// action, which then goes to nobody else. The targets alive are known to
// the bus, which offers an action to them alone instead of asking every
// widget of every window.
class IKActionTarget {
public:
    IKActionTarget();
    IKActionTarget(const IKActionTarget&) = delete;
    IKActionTarget& operator=(const IKActionTarget&) = delete;
    virtual ~IKActionTarget();
    virtual bool ExecuteAction(TBasicAction* action) = 0;
};

// Where application-wide actions go instead of the class library's action
// broadcast: an action is offered to the active form and its controls
// (the form first, then its widgets in creation order), and with
// rVsechnyFormulare then to the other open forms and the windows
// registered here, until one target reports it handled. Senders know no
// receivers. Kept in the application context.
class TKActionBus {
public:
    enum TRozsah { rAktivniFormular, rVsechnyFormulare };

    static TKActionBus& Current();

    // A window outside the system's forms (a tool's own main window) whose
    // widgets receive actions offered to all forms; forgotten when it goes.
    void Registruj(QWidget* okno);
    void Odregistruj(QWidget* okno);

    // True when a target handled the action.
    bool Nabidni(TBasicAction* action, TRozsah rozsah = rVsechnyFormulare);

private:
    static bool NabidniOknu(QWidget* okno, TBasicAction* action);
    // The widgets of the window that are targets, in the order of its
    // descendants (depth first, each parent's children in their order).
    static QList<QPointer<QWidget>> CileOkna(const QWidget* okno);

    QList<QPointer<QWidget>> FOkna;
};
