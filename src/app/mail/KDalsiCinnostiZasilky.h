#pragma once

#include "app/mail/KCinnostiZasilky.h"

#include <memory>

class TFormDialogOdesilatel;
class TFormDialogOdesilatelVyber;

// "Upřesnit odesílatele": links a received mail with the contact who sent
// it when the receiving side could not tell from the address: an address
// of the own domain needs nothing, one held by a single contact is linked
// at once, one held by several is chosen from them, an unknown one is
// given to a contact in the assignment dialog.
class TKActCinnostUpresniOdes : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostUpresniOdes(TComponent* owner = nullptr);
    ~TKActCinnostUpresniOdes() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostUpresniOdes>(owner); }
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;

    TFormDialogOdesilatel* DialogOdesilatel() const { return FDialog.get(); }
    TFormDialogOdesilatelVyber* DialogVyber() const { return FVyber.get(); }

protected:
    bool ProDatoveZpravy() const override { return true; }
    bool Povolit(const TPovoleniZasilky&) const override { return true; }

private:
    bool PriradNeznamou(const QString& idMailu, QChar typ);
    bool VyberZVice(const QString& idMailu, QChar typ, const QString& konsolidovana);
    bool PropojJedinou(const QString& idMailu, qint64 idEladr, const QString& konsolidovana);

    std::unique_ptr<TFormDialogOdesilatel> FDialog;
    std::unique_ptr<TFormDialogOdesilatelVyber> FVyber;
};

// "Vrátit zásilku do konceptů": a mail waiting in the sending queue goes
// back among the drafts.
class TKActCinnostReturnToKoncept : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostReturnToKoncept(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostReturnToKoncept>(owner); }
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;

protected:
    bool ProDatoveZpravy() const override { return true; }
    bool Povolit(const TPovoleniZasilky&) const override { return true; }
    QString NapovedaZasilky(const QString& nazev) const override;

private:
    int StavZasilkyCinnosti(const QString& id) const;
};

// Raises a draft's size limit for sending to the user's own limit.
class TKActCinnostSetLimitSend : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostSetLimitSend(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostSetLimitSend>(owner); }
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;

    // "500kb", or "neomezený limit" for 0 where the user's limit is meant.
    static QString TextLimitu(qint64 kb, bool neomezeny = false);

protected:
    bool Povolit(const TPovoleniZasilky&) const override { return true; }
};

// "Záznam upomínky plateb": records a payment reminder made by the mail.
class TKActCinnZaznamUpominkyMail : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnZaznamUpominkyMail(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnZaznamUpominkyMail>(owner); }
    bool ExecuteCinnost() override;

protected:
    bool Povolit(const TPovoleniZasilky&) const override { return true; }
};
