#pragma once

#include "mail/core/TISDSRio.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

class TKUserMailSender;

// The data box of the sending engine: a queued data-box message (state 50)
// is created at the service (CreateMessage) and gets its ISDS ID and state
// 20; its signed copy is fetched and stored (state 10); its delivery is
// followed until final (state 0), each change announced to the members of
// the sending list. The login is the sending user's own membership in the
// list when the message publishes his identity, else (and when his has no
// usable data) the system user's. The ISDS ID is written before anything
// else, so a message the service holds is never created twice; a failure
// before the service created it returns it to its author's drafts.
class TKOdesilaniIsds {
public:
    // Deliveries are asked at most this often (every pass in the test
    // environment).
    static constexpr qint64 IntervalDoruceniSekund = 6 * 3600;

    explicit TKOdesilaniIsds(TKUserMailSender& odesilac);

    // The hosts, the certificate folder, the authorities and the proxy of
    // every access.
    void SetPristup(const TKIsdsPristup& zaklad) { FZaklad = zaklad; }

    bool ZpracujDatovouZpravu50(qint64 id);
    void ZpracujDatovouZpravu20(qint64 id);
    void ZpracujDatovouZpravu10(qint64 id);
    // The login for the message of the sender's data-box address;
    // without one, empty data and mode 0.
    TKIsdsPrihlaseni DejISDSCredentials(bool vlastni, qint64 id, qint64 idAdresyOdesilatele);
    // The sent messages: those without their signed copy at every pass,
    // the undelivered ones when their check is due.
    void ZpracujOdeslane();

    QDateTime PosledniKontrolaDoruceni;

private:
    // The row as Email_DZ_K_Odeslani gives it; raises for none.
    QJsonObject Zprava(qint64 id, const QString& rutina) const;
    void OverStav(const QJsonObject& zprava, int stav, qint64 id, const QString& rutina, const QString& uvod,
        const QString& konec) const;
    TKIsdsPristup Pristup(const TKIsdsPrihlaseni& prihlaseni) const { return FZaklad.SPrihlasenim(prihlaseni); }
    // The ISDS IDs of the rows in the state.
    QList<qint64> Fronta(int stav) const;
    void Chyba(qint64 id, const QString& uvod, const std::exception& e);
    void Avizo(qint64 id, const QString& text);

    TKUserMailSender& FOdesilac;
    TKIsdsPristup FZaklad;
    // The failure last announced of each sent message: a row retried at
    // every pass is announced again only when its failure changes.
    QHash<qint64, QString> FOhlasene;
};
