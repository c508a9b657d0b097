#pragma once

#include <QString>
#include <memory>

class QTextEdit;
class TKOknoHledani;

// Find in a text edit, as the rich-text edits and the HTML editor offer it:
// the text of the next search and its two options, the find window beside
// the edit ("Najít další" searches on), and the search forward from the
// selection's end, never wrapping; a miss tells the user.
class TKHledaniTextu {
public:
    explicit TKHledaniTextu(QTextEdit& edit);
    ~TKHledaniTextu();
    TKHledaniTextu(const TKHledaniTextu&) = delete;
    TKHledaniTextu& operator=(const TKHledaniTextu&) = delete;

    QString HledanyText() const { return FHledany; }
    void SetHledani(const QString& text, bool velikostPismen, bool celaSlova);
    // Opens the find window over the selection, or the word at the caret.
    void NoveHledani();
    // The next occurrence selected; without a text the window opens.
    bool DalsiHledani();
    // The open window, null before the first search (tests, the gallery).
    TKOknoHledani* Okno() const { return FOkno.get(); }

private:
    QTextEdit& FEdit;
    std::unique_ptr<TKOknoHledani> FOkno;
    QString FHledany;
    bool FVelikostPismen = false;
    bool FCelaSlova = false;
};
