#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Links in the text of the rich-text edits: which runs of a line are links,
// what a link is made of, and what clicking it may do. The edits colour
// the runs and hand the clicked one to these rules.

// The link types the edits know, in their order: "e-mail" stands for a
// bare address with "@", the others for "scheme:" (the system's own
// "lumra:" links objects by number).
const QStringList& DruhyOdkazu();

struct TOdkazTextu {
    int Zacatek = 0;
    int Delka = 0;
    bool operator==(const TOdkazTextu&) const = default;
};

// The links of a line: a known scheme followed by ":" and more, or a word
// with "@" in it, up to the next space or one of <>"; punctuation at the
// end (.,;:!?)]}') and brackets before it are no part of it.
QList<TOdkazTextu> NajdiOdkazy(const QString& radek);

// A link's scheme (the text before the first ":", in upper case; empty
// without one) and the rest (after the first ":", or the whole link).
struct TRozlozenyOdkaz {
    QString Schema;
    QString Zbytek;
};
TRozlozenyOdkaz RozlozOdkaz(const QString& odkaz);

// What a click on a link does: a link with "@" opens the system's new
// mail; an http or https address that is a valid URL with a host opens in
// the desktop's browser; anything else is opened only after the user
// agreed, and never by starting a program with the link as its argument.
enum class TNalozeniOdkazu { NovyMail, Prohlizec, PoDotazu };
TNalozeniOdkazu NalozeniOdkazu(const QString& odkaz);
