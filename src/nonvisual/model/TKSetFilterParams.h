#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <QVariant>
#include <array>
#include <memory>

class TKFilterParams;

// Sections of a filter panel's parameters.
enum : int {
    kfs_Obecna = 0,  // the general section (words, where to search)
    kfs_Standard = 1,
    kfs_Trida = 2,   // the searched class's own filter
    kfs_Zadna = 3    // no section
};

// The general section's words and where to search for them.
inline const QString WordsText = QStringLiteral("WORDS_TEXT");
inline const QString WordsKde = QStringLiteral("WORDS_KDE");

// The filter-panel parameters of a search request, one collection per
// section of the panel.
class TKSetFilterParams : public TPersistent {
public:
    TKSetFilterParams();
    ~TKSetFilterParams() override;

    // The collection of a section 0 to 2.
    TKFilterParams* Sekce(int sekce) const;

    // Creates or sets a parameter. It is created only when asked to or when
    // it gets a value; a missing section or name is told to the user.
    void NastavParam(int sekce, const QString& jmeno, bool vytvorit, const QVariant& startValue,
        const QVariant& value);
    void Vymaz();
    // Nothing but an empty "WORDS_TEXT" counts as empty.
    bool JePrazdny() const;

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    std::array<std::unique_ptr<TKFilterParams>, 3> FSekce;
};
