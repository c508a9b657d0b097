#pragma once

#include "app/viewers/base/TKActCinnostObjct.h"

class QDateTime;
class TKZadostOVyhledavac;

// "Práva složky přenést na objekty v obsahu": the folder's owner group and rights
// given to the objects in it, once, or from now on to what comes into it
// as well (kept with the folder; then nothing is passed by the client).
// A folder that passes them already passes them at once without asking.
class TKActCinnostPravaSlozkyNaObjekty : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostPravaSlozkyNaObjekty(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;
};

// "Zrušit poskytnutá sdílení": removes the sharings of the folder that
// other users took into their folders, after the user confirms their
// count. The server counts and removes them, for the folder's owner or
// writer only.
class TKActCinnostZrusitSdileni : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostZrusitSdileni(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;
    QString DejHint() const override;
};

// "Zařadit do dodávky dodací listy": the finder, modal, chooses issued
// delivery notes of the folder's customer of the last month not yet in
// any delivery and links them into the delivery (relation 218). Shown for
// a delivery folder only.
class TKActCinnostPropojDoDodavky : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostPropojDoDodavky(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;
    QString DejHint() const override;
    // The finder's request for the folder: class, counter object, fixed
    // relation, preset filter.
    static void PripravZadost(TKZadostOVyhledavac& zadost, const TKDatObjekt& slozka, const QString& idAktera,
                              const QDateTime& ted);
};

// "Resetovat informace pro Intrastat ve všech DL": the Intrastat records
// of every delivery note in the folder's Intrastat period refilled with
// their defaults, after the user confirms. Shown for an Intrastat period
// only, enabled while it is open.
class TKActCinnostIstResetAll : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostIstResetAll(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;
    QString DejHint() const override;

private:
    bool FUzavreno = false;
};
