#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

// The windows of the viewers' library that the error dialogs open. The
// viewers' registration puts the hooks into the process context; a hook
// left unset disables what needs it.
struct TKHakyChybovychOken {
    // The object's properties, for an object that a viewer already shows.
    std::function<void(QWidget* vlastnik, qint64 idObjct)> OnVlastnostiObjektu;
    // "Informace o propojení" of the relation, modal.
    std::function<void(QWidget* vlastnik, qint64 idVazby)> OnUkazVazbu;
    // The simple query window over the statement with its bound values.
    std::function<void(QWidget* vlastnik, const QString& titulek, const QString& komentar, const QString& sql,
                       const TKSQLArgs& args)>
        OnUkazZaznamy;
    // The note window in plain-text mode: caption, OK button, label and the
    // text it starts with; the check refuses a text with its warning. A
    // report is shown read-only beside it: the user sees what goes out.
    // True after OK, with the text written. The module windows edit the
    // user's mail signature in it too (no report).
    struct TPopis {
        QString Report;
        QString Titulek;
        QString TlacitkoOk;
        QString Popisek;
        QString Text;
        std::function<bool(const QString&)> Kontrola;
        QString Varovani;
        QString HelpKeyword;
    };
    std::function<bool(QWidget* vlastnik, TPopis& popis)> OnPopisSituace;

    // The hooks of the current process context; null when none are set.
    static const TKHakyChybovychOken* Najdi();
};
