#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class TKSQLConnection;

// What the discussions read and write: the posting rule as the client
// tells it in advance (the server's routines check it again), the posts of
// a discussion, and the calls that write a post and change the discussion.

// What decides whether the logged-in user may post to a discussion: its
// start and end day (invalid when not set), the first letter of its type,
// whether the user is a member by that type and the name of the list or
// group of its members.
struct TStavDiskuse {
    QDate Zacatek;
    QDate Konec;
    QChar Typ = u' ';
    bool Clen = false;
    QString NazevClenu;
};

// The right to post on a day and, without it, why not.
struct TPravoPrispivat {
    bool Pravo = false;
    QString Duvod;
};

// Open from the start day to the end day inclusive, for members only.
TPravoPrispivat UrciPravoPrispivat(const TStavDiskuse& stav, const QDate& dnes);
// The banner over the posts: empty with the right.
QString TextBanneru(const TPravoPrispivat& pravo);
// The separator line a reply puts above the answered text.
QString HlavickaReakce(const QString& autor, const QDateTime& vytvoreno);

// One post of a discussion as the tree and the table show it.
struct TPrispevekDiskuse {
    QString Id;
    QString Nazev;
    QString Autor;
    QDateTime Vytvoreno;
    QString IdVazby;
    // The relation of the answered post; empty for a post to the topic.
    QString IdVazbyOtce;
};

// The post as its pane shows it.
struct TObsahPrispevku {
    QString Nazev;
    QString Autor;
    QDateTime Vytvoreno;
    QByteArray Text;
};

// The discussion's dates, type and members, the membership the server's
// Je_Clen_Diskuse tells.
std::optional<TStavDiskuse> NactiStavDiskuse(TKSQLConnection& session, const QString& idDiskuse);
// The posts in the order they came.
std::vector<TPrispevekDiskuse> NactiPrispevky(TKSQLConnection& session, const QString& idDiskuse);
std::optional<TObsahPrispevku> NactiPrispevek(TKSQLConnection& session, const QString& idPrispevku);
// The name of the post's author (the answer's separator names it).
QString AutorPrispevku(TKSQLConnection& session, const QString& idPrispevku);
// A new post through Vytvor_prispevek; otec empty for a post to the topic.
// The new post's id.
QString VytvorPrispevek(TKSQLConnection& session, const QString& nazev, const QByteArray& text,
                        const QString& idDiskuse, const QString& otec);
// The post a notice of the discussion is about; empty for none.
QString PrispevekAviza(TKSQLConnection& session, const QString& idAviza);
// The author's start ("S"), end ("K") or reopening ("O") through the server.
void ZmenStavDiskuse(TKSQLConnection& session, const QString& idDiskuse, const QString& akce);
