#pragma once

#include "visual/actions/TKActCinnost.h"

#include <memory>

class TKSQLConnection;
class TKWQueryMail;

// The mail's activities of the "Objekt" menu until the mail viewer takes
// them over: its attachments in their dialog (a draft's in edit, posted
// when the dialog closes), a draft's sending options and its addressees
// from the open contact viewers. Whoever may read the mail may run them;
// the row's own rules decide what may change.
class TKActCinnostMailu : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostMailu(TComponent* owner, const QString& kod, const QString& text);
    bool ExecuteCinnost() override;

protected:
    // The activity on the mail's row, opened on the session.
    virtual bool Proved(TKSQLConnection& session, TKWQueryMail& mail) = 0;
    // A draft the user may send; otherwise the refusal is shown.
    static bool JeOdesilatelnyKoncept(TKWQueryMail& mail, const QString& odmitnuti);
    template <class T>
    TKActCinnost* Kopie(TComponent* owner) const
    {
        auto* kopie = new T(owner);
        kopie->PrevezmiNastaveni(*this);
        return kopie;
    }
};

class TKActCinnostPrilohyMailu : public TKActCinnostMailu {
    Q_OBJECT
public:
    explicit TKActCinnostPrilohyMailu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostPrilohyMailu>(owner); }

protected:
    bool Proved(TKSQLConnection& session, TKWQueryMail& mail) override;
};

class TKActCinnostOdeslaniMailu : public TKActCinnostMailu {
    Q_OBJECT
public:
    explicit TKActCinnostOdeslaniMailu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostOdeslaniMailu>(owner); }

protected:
    bool Proved(TKSQLConnection& session, TKWQueryMail& mail) override;
};

// One candidate is taken at once, more are offered in the addressee check.
class TKActCinnostAdresatiMailu : public TKActCinnostMailu {
    Q_OBJECT
public:
    explicit TKActCinnostAdresatiMailu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostAdresatiMailu>(owner); }

protected:
    bool Proved(TKSQLConnection& session, TKWQueryMail& mail) override;
};
