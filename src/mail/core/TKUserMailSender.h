#pragma once

#include "mail/core/TKUserPostovniDemon.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/mail/TKMailKlient.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TKOdesilaniIsds;
class TKSmtpKlient;

// The sending engine: logged in as the mail user, it takes at each pass the
// queued mails (state 50) and hands each stored message unchanged to the
// SMTP server, one RCPT per external addressee with its reply read, in
// parts when the server takes fewer recipients at once. A mail leaves the
// queue only after the server's reply to the end of its DATA: sent (state
// 0), or back among its author's drafts with the reason when the server
// refused it. A connection that breaks keeps the mail queued for the next
// pass, whose message carries the same Message-ID. Data-box messages go to
// the service and are followed there (TKOdesilaniIsds).
class TKUserMailSender : public TKUserPostovniDemon {
    Q_OBJECT
public:
    // How one mail ended.
    enum TVysledek {
        vo_Odeslano,  // the server took it (or nothing was to go out): state 0
        vo_Vraceno,   // refused: back among the author's drafts
        vo_Ponechano, // stays queued for the next pass
        vo_Preruseno, // the connection broke: it and the rest stay queued
    };

    explicit TKUserMailSender(TComponent* owner = nullptr);
    ~TKUserMailSender() override;

    bool StartujVsechno(int obdobi = 0) override;
    void UkonciVsechno() override;
    // One pass over the queue.
    void ZpracujFrontu();
    // The mails the server made (state 120) built and queued for their
    // authors; before them the support messages become such mails.
    void ZpracujMaily120();
    // Where the support messages go when the database names no address
    // (the property ElAdrTechPodpora); without either they wait.
    void SetAdresaPodpory(const QString& adresa) { FAdresaPodpory = adresa.trimmed(); }
    TVysledek OdesliMail(qint64 id);
    // Returns the mail to its author's drafts with the reason as the notice.
    void VratDoKonceptu(qint64 id, const QString& duvod);

    // The SMTP server of the settings (SMTP_IP_ADDR, SMTP_IP_PORT,
    // SMTP_NAME, SMTP_PASSW of OBKOEM), read at the start.
    const TKMailServer& ServerSmtp() const { return FServer; }

    // A data-box message of the queue (the engine's own data box unless
    // /ISDS=OFF); without one it stays queued.
    std::function<void(qint64 id)> OnZpracujDatovouZpravu;
    // The data box of the engine; none with /ISDS=OFF.
    TKOdesilaniIsds* Isds() const { return FIsds.get(); }

private:
    struct TAdresat {
        qint64 Id = 0;
        QString Adresa;
        bool Mistni = false;
    };
    struct TStavOdeslani;

    void NactiServer();
    void HlaseniPodpore();
    void SestavVytvoreny(qint64 id);
    // The queued mails and data-box messages (state 50).
    void ZpracujZarazene();
    // From the mail maily[od] on, the next ones not read yet are read at
    // once (Email_K_Odeslani_Davka), so that a mail costs a round trip less.
    void Predcti(const QList<qint64>& maily, qsizetype od);
    // The queued mail: read ahead, else now; empty when it is not queued.
    QJsonObject Zasilka(qint64 id);
    // The mail went to every addressee: state 0, unless fax addressees wait.
    void Dokonci(qint64 id, const TStavOdeslani& stav);
    bool TestSmtp();
    bool PrihlasSmtp();
    void OdhlasSmtp();
    QString TextSocketu() const;
    QString TextOdpovedi() const;
    // The addressees of the mail not sent yet, less those who want no bulk
    // mail when the mail spares them.
    QList<TAdresat> NactiAdresaty(qint64 id, const QJsonObject& zasilka);
    // A routine's answer in JSON; raises when it is none.
    QJsonDocument Json(const QString& sql, const TKSQLArgs& args);
    void ZapisAdresu(int poradi, const QString& adresa, const QString& poznamka);
    // Every addressee in one message, or (after a limit reply) in parts.
    TVysledek PrijemciAObsah(qint64 id, const QString& odesilatel, const QList<TAdresat>& adresati,
        const QByteArray& zprava, TStavOdeslani& stav);
    TVysledek PoCastech(qint64 id, const QString& odesilatel, const QList<TAdresat>& adresati,
        const QByteArray& zprava, TStavOdeslani& stav);
    void OznacOdeslane(qint64 id, const QList<qint64>& adresati);
    static QString SeznamId(const QList<qint64>& adresati);
    TVysledek Nezdar(qint64 id, const QString& text, TStavOdeslani& stav);
    // The mail went out: the refused addresses go to its author as a notice.
    TVysledek Odeslano(qint64 id, const TStavOdeslani& stav);

    TKMailServer FServer;
    std::unique_ptr<TKSmtpKlient> FSmtp;
    std::unique_ptr<TKOdesilaniIsds> FIsds;
    // Why the last login failed: the connection's error or the server's reply.
    QString FChybaSpojeni;
    // The server's recipients per message, learnt from its "452" reply.
    int FLimitAdresatu = 0;
    // The mails of this pass read ahead, until each one is sent.
    QHash<qint64, QJsonObject> FPredctene;
    QString FAdresaPodpory;
    // Support messages without an address are logged once a run.
    bool FPodporaBezAdresyHlasena = false;
};
