#pragma once

#include <QString>
#include <QStringList>

// The academic titles offered before and after a person's name. The
// program starts with the usual Czech ones; a title the user types that
// the list lacks joins it for the rest of the run.
class TKTitulyOsob {
public:
    static TKTitulyOsob& Pred();
    static TKTitulyOsob& Za();

    const QStringList& Seznam() const { return FSeznam; }
    // The title as the list writes it: found ignoring case, else with its
    // final dot dropped or a dot added; a title not found so is added as
    // typed. Blanks around are cut; an empty title stays empty.
    QString Normalizuj(const QString& titul);
    // A title renamed for every person: the old one, when listed, becomes the new.
    void Nahrad(const QString& stary, const QString& novy);

    explicit TKTitulyOsob(QStringList seznam) : FSeznam(std::move(seznam)) {}

private:
    QString Najdi(const QString& titul) const;

    QStringList FSeznam;
};
