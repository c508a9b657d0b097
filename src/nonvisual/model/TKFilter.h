#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <QtGlobal>

// An SQL condition that narrows a list, with the Czech description of what
// it does. The owner learns of changes through OnChange; PridejVyraz, which
// builds a filter up piece by piece, stays quiet.
class TKFilter : public TPersistent {
public:
    TKFilter();
    ~TKFilter() override;

    QString Vyraz() const { return FVyraz; }
    virtual void SetVyraz(const QString& value);
    QString Popis() const { return FPopis; }
    void SetPopis(const QString& value) { FPopis = value; }

    // Empties the condition and its description; notify tells the owner
    // when there was a condition.
    virtual void Vymaz(bool notify);
    virtual bool JePrazdny() const;
    // True for a null filter too.
    static bool JePrazdny(const TKFilter* filter);
    // Joins the condition to the present one with "and", and its
    // description with "a zároveň"; an empty condition changes nothing.
    void PridejVyraz(const QString& vyraz, const QString& popis);

    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent* dest) const override;
    void DoChange();

private:
    friend class TKFilterFullText;

    QString FVyraz;
    QString FPopis;
};

// Where the words of a full-text filter are searched for.
enum : quint8 {
    kdeTextNeboNazev = 0,
    kdeJenText = 1,
    kdeNazevCelaSlova = 2,
    kdeNazevZacatkySlov = 3
};

// A filter with the words typed for a full-text search and where to look
// for them; it is empty only without both condition and words.
class TKFilterFullText : public TKFilter {
public:
    TKFilterFullText();
    ~TKFilterFullText() override;

    void SetVyraz(const QString& value) override;
    QString Slova() const { return FSlova; }
    void SetSlova(const QString& value);
    quint8 Kde() const { return FKde; }
    // Tells the owner only while there are words to search for.
    void SetKde(quint8 value);

    // Keeps "where": the search panel's choice outlives a cleared search.
    void Vymaz(bool notify) override;
    bool JePrazdny() const override;

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    QString FSlova;
    quint8 FKde = kdeTextNeboNazev;
};
