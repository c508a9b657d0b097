#pragma once

#include "app/mail/model/KOdeslaniZasilky.h"
#include "visual/actions/TKActCinnost.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TFmViewMail;
class TFormDialogOdeslani;
class TFormDialogPostoupit;
class TKRadioButtonDialog;
class TKWQueryMail;
class TKZadostOprohlizec;

// The shared part of the mail's object activities: the permissions, the
// visibility for ordinary mails only (data-box messages have their own
// activities) and the hint naming the mail. In the mail viewer the
// activity works on the viewer's query.
class TKActCinnostZasilky : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostZasilky(TComponent* owner, const QString& kod, const QString& text, int obrazek, const QString& napoveda);

    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    // A mail being made is not on the server yet: its own viewer may work on it.
    bool GetEnabledPrava() override;
    // The viewer whose own item the activity is; null in lists.
    void SetProhlizec(TFmViewMail* prohlizec) { FProhlizec = prohlizec; }
    TFmViewMail* Prohlizec() const { return FProhlizec; }
    // The viewer's mail query when the activity works there.
    TKWQueryMail* QueMail() const { return FQueMail; }
    const TPovoleniZasilky& PovoleniZasilky() const { return FPovoleni; }

protected:
    // Whether the activity shows for data-box messages too.
    virtual bool ProDatoveZpravy() const { return false; }
    // Whether the activity shows for data-box messages only (their own
    // send and reply).
    virtual bool JenDatoveZpravy() const { return false; }
    // Whether the permissions allow it.
    virtual bool Povolit(const TPovoleniZasilky& povoleni) const = 0;
    // The hint for the mail of that name (empty: no mail).
    virtual QString NapovedaZasilky(const QString& nazev) const;
    // The state change without the permission's verdict: the query, the
    // visibility and the permissions read; false when the activity is hidden.
    // An activity with a rule of its own sets its state once, by that rule.
    bool NactiStavZasilky(TDataSet* dataSet);
    template <class T>
    TKActCinnost* Kopie(TComponent* owner) const
    {
        auto* kopie = new T(owner);
        kopie->PrevezmiNastaveni(*this);
        return kopie;
    }

private:
    QString FNapoveda;
    // The query the viewer last handed over; every state change hands it anew.
    TKWQueryMail* FQueMail = nullptr;
    QPointer<TFmViewMail> FProhlizec;
    TPovoleniZasilky FPovoleni;
};

// "Odeslat": builds the mail's internet message into its record and hands
// it to the sending queue (the server's Email_Send_Finish); a mail sent
// already that may go again turns into "Znovu odeslat", a new mail as its copy.
class TKActCinnostSendMail : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostSendMail(TComponent* owner = nullptr);
    ~TKActCinnostSendMail() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostSendMail>(owner); }
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;

    // Runs after a mail was handed over when the send options asked to
    // put it into the tasks; the calendar's activity fills it in.
    static std::function<void(const TKDatObjekt& mail)>& VlozitDoUkolu();
    TFormDialogOdeslani* DialogOdeslani() const { return FDialog.get(); }

protected:
    bool Povolit(const TPovoleniZasilky& povoleni) const override { return povoleni.Odeslat || povoleni.ZnovuOdeslat; }
    QString NapovedaZasilky(const QString& nazev) const override;
    // The data-box send has its own re-send and its own storing of the message.
    virtual bool ZnovuOdeslat();
    virtual bool Odeslat(TKWQueryMail& mail, bool zVlastnihoProhlizece);
    // The other activities the send runs on the mail.
    void SpustNaZasilce(TKActCinnost& cinnost, const TKDatObjekt& mail);
    // The send options, created on first use over the query.
    TFormDialogOdeslani& DialogPro(TKWQueryMail& mail);
    TKZadostOprohlizec& Zadost();

private:
    bool Odeslat();
    // The hint by the mail's state: a send or a send again.
    QString NapovedaOdeslani() const;

    std::unique_ptr<TFormDialogOdeslani> FDialog;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
};

// "Odpovědět": the reply in a distribution list's name, the scope, and the
// viewer of the new reply.
class TKActCinnostReMail : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostReMail(TComponent* owner = nullptr);
    ~TKActCinnostReMail() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostReMail>(owner); }
    bool ExecuteCinnost() override;
    TKRadioButtonDialog& Dialog();

protected:
    bool Povolit(const TPovoleniZasilky& povoleni) const override { return povoleni.Odpovedet; }
    // The kind of the list's address compared with the user's sender, and
    // the viewer the reply opens in (empty: the opener's choice).
    virtual QString TypAdresySeznamu() const { return QStringLiteral("E"); }
    virtual QString ProhlizecOdpovedi() const { return {}; }

private:
    // A reply shows the mail is no spam: an unregistered outside sender is
    // offered for naming first, when the firm asks for it.
    void NabidniUpresneniOdesilatele();
    // The list's ID when the user answers in its name, 0 in his own, -1 cancelled.
    qint64 VolbaOdesilatele();
    // "1" the sender, "2" everybody; empty when cancelled.
    QString VolbaRozsahu();

    std::unique_ptr<TKRadioButtonDialog> FDialog;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
};

// "Přeposlat": the viewer of a new mail forwarding this one.
class TKActCinnostFwMail : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostFwMail(TComponent* owner = nullptr);
    ~TKActCinnostFwMail() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostFwMail>(owner); }
    bool ExecuteCinnost() override;

protected:
    bool Povolit(const TPovoleniZasilky& povoleni) const override { return povoleni.Predat; }

private:
    std::unique_ptr<TKZadostOprohlizec> FZadost;
};

// "Postoupit": the mail itself handed on to colleagues; the user is told
// who got it and, when the server refused one, who did not.
class TKActCinnostPostoupitMail : public TKActCinnostZasilky {
    Q_OBJECT
public:
    explicit TKActCinnostPostoupitMail(TComponent* owner = nullptr);
    ~TKActCinnostPostoupitMail() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostPostoupitMail>(owner); }
    bool ExecuteCinnost() override;
    TFormDialogPostoupit& Dialog();

protected:
    bool ProDatoveZpravy() const override { return true; }
    bool Povolit(const TPovoleniZasilky& povoleni) const override { return povoleni.Predat; }

private:
    std::unique_ptr<TFormDialogPostoupit> FDialog;
};

// The request a reply or a forward opens the viewer with (mode 4, a new mail).
void NaplnZadostNovehoMailu(TKZadostOprohlizec& zadost, const QString& druh, const QString& idPuvodni);
