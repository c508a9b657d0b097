#pragma once

#include <QString>
#include <memory>
#include <optional>

class TKGlobInfo;
class TKZadostOprohlizec;

// A new mail handed over by the mail-to program: the parts of a "mailto:"
// link, each trimmed; an empty part was not given.
struct TNovyMail {
    QString Komu;
    QString Kopie;
    QString Slepa;
    QString Predmet;
    QString Text;

    bool operator==(const TNovyMail&) const = default;
};

// The hand-over file's name inside the user's data folder.
inline constexpr const char* SouborNovehoMailu = "NewMailData.txt";

// Cuts the sections out of the hand-over text: each starts behind the first
// occurrence of its marker and ends before the first occurrence of the next
// one (the body at the end of the text). A section whose marker is missing,
// or whose end marker is missing or comes first, is empty.
TNovyMail RozdelNovyMail(const QString& text);

// Reads NewMailData.txt of the user's data folder (TKGlobInfo::DatovaSlozka,
// never a path from the message that announced it) and deletes it before its
// contents are used, so a mail is opened once. Nothing when the file is not
// there. A file that cannot be read or deleted raises EFOpenError and stays.
std::optional<TNovyMail> PrevezmiNovyMail(const QString& datovaSlozka);

// The viewer request of a new mail (mode 4, class "OBKOEM") with a parameter
// for every part that was given, as the mail viewer takes them.
std::unique_ptr<TKZadostOprohlizec> ZadostONovyMail(const TNovyMail& mail);

// What the message hook runs on "LUMRA_NEW_MAIL" before it opens the viewer:
// the request of the mail handed over in the data folder of the settings,
// consumed; null when none waits.
std::unique_ptr<TKZadostOprohlizec> PrevezmiZadostONovyMail(const TKGlobInfo& globInfo);
