#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QToolBar;
class TKEditObjekt;
class TKLabel;
class TKWQueryObsah;
class TKWQueryRadekObsahu;
class TKWQueryTridaDokla;
class TKZadostOVyhledavac;

// What the bank statement row and the exchange-rate difference row share:
// the modes, the toolbar of row actions, the content list walked by
// PageUp and PageDown, the base pre-contation and the paired document.
// Modes as the document row editor's: 1 browses, 3 edits and 4 inserts
// and close after saving or cancelling.
class TFormRadekParovani : public TKForm {
    Q_OBJECT
public:
    static constexpr quint8 RezimProhlizeni = 1;
    static constexpr quint8 RezimEditace = 3;
    static constexpr quint8 RezimNovy = 4;

    bool Platny() const { return FPlatny; }
    bool RadekUlozen() const { return FRadekUlozen; }
    quint8 Rezim() const { return FRezim; }
    QAction* Akce(const QString& jmeno) const;
    bool Edituje() const;
    bool VkladaSe() const;
    // The paired document's viewer ("Párovaný doklad"), modally.
    void ZobrazParovany();
    // The paired document's forecast balance after this row.
    virtual void PrepoctiZustatek() = 0;
    virtual void RefrAkce() = 0;

protected:
    TFormRadekParovani(QWidget* owner, quint8 rezim, TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad);

    // The row edited; null while the document is of another kind.
    virtual TKWQueryRadekObsahu* Radek() const = 0;
    // The toolbar (FBar) and its actions, their shortcuts window-wide.
    QToolBar* VytvorListu();
    void PridejAkci(const char* jmeno, const QString& text, const QString& napoveda, const QKeySequence& klavesa,
                    std::function<void()> provedeni);
    // The row opened, then the mode's first step.
    void DoLoaded() override;
    // PageUp and PageDown without modifiers move to the content list's
    // previous or next row.
    void keyPressEvent(QKeyEvent* event) override;
    // The base pre-contation chosen in its dialog, and the labels showing it.
    void Predkontace();
    void RefrPredkontace();
    virtual void Novy();
    void Editace();
    void Odvolani();

    quint8 FRezim;
    bool FPlatny = false;
    bool FRadekUlozen = false;
    TKWQueryObsah* FObsah;
    TKWQueryTridaDokla* FDoklad;
    QToolBar* FBar = nullptr;
    QLabel* FLblPredkontace = nullptr;
    QLabel* FLblUctyPredkontace = nullptr;
};

// The paired-document edit: issued documents only; a choice goes into the
// row the editor is editing (upravovany answers it, null while browsing);
// its search starts where hledani puts it.
TKEditObjekt* VytvorEditParovaneho(QWidget* owner, std::function<TKWQueryRadekObsahu*()> upravovany,
                                   std::function<void(TKZadostOVyhledavac&)> hledani);
// A caption that is a link (its OnClick does what it names).
TKLabel* VytvorOdkazPopis(QWidget* owner, const QString& popis, const char* jmeno);
