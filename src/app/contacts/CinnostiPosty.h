#pragma once

#include "app/viewers/base/TKActCinnostObjct.h"

// The activities of an ordinary letter ("OBKOBP"), in the menus of any
// letter; registered with the letter viewer (TFmViewBezPosta::Registruj).

// "Odpovědět": a new letter in its own viewer, answering this one.
class TKActCinnReBezPosta : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnReBezPosta(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;

protected:
    QString DejHint() const override;
};

// "Odesláno dnes" / "Přijato dnes": dates a stored letter today, unless it
// is held back or dated already.
class TKActCinnOdeslanoDnes : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnOdeslanoDnes(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    // Captioned by the letter's direction.
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;
};

// "Pozdržení dopisu": holds an outgoing letter back from sending, or lets
// it go again; a letter already dated cannot be changed.
class TKActCinnPozdrzeno : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnPozdrzeno(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// "Záznam upomínky plateb": records a payment reminder made by the letter
// in the payment calendar of its counterparty; for users with access to
// the accounting only.
class TKActCinnZaznamUpominkyBP : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnZaznamUpominkyBP(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;
};
