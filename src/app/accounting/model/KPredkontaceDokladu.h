#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <optional>

class TKBaseUser;
class TKSQLConnection;
struct TKDruhDph;

// One pre-contation of a document as it is edited.
struct TKPredkontace {
    qint64 Id = 0;  // 0 until saved
    QString Druh = QStringLiteral("Z");  // "Z" base, "D" VAT
    QString Nazev;
    QString UcetMd;
    QString UcetDal;
    QString StredMd;
    QString StredDal;
    QString IdUcsou;
    int IdiDphdr = 0;
    bool Implicit = false;

    bool operator==(const TKPredkontace&) const = default;
};

// What a document gives its pre-contations.
struct TKDokladPredkontaci {
    qint64 Id = 0;
    QString Trida;
    QString UcetMd;
    QString UcetDal;
    bool Zauctovan = false;
    int IdiUcobd = 0;

    // Bank statements never fix an account.
    bool MdPevny() const { return !UcetMd.isEmpty() && Trida != QLatin1String("OBDOPEBV"); }
    bool DalPevny() const { return !UcetDal.isEmpty() && Trida != QLatin1String("OBDOPEBV"); }
};

// The pre-contations of one document: what a new one starts with, what a
// VAT kind and a correspondence put into it, the checks before it is saved
// and the save itself. A posted document's pre-contations stay as they are.
class TKPredkontaceDokladu {
public:
    explicit TKPredkontaceDokladu(TKSQLConnection& session);

    // The list of the frame: the pre-contations of the kinds that begin with
    // PAR_DRDPH (an empty one, which travels as null, admits both), with the
    // sums and count of the rows attached to each.
    static QString SqlSeznamu();

    // Reads the document's accounts, posted state and accounting period.
    void Pripojit(qint64 idDokladu);
    const TKDokladPredkontaci& Doklad() const { return FDoklad; }
    bool SmiMenit() const { return FDoklad.Id != 0 && !FDoklad.Zauctovan; }

    // A new record of the kind, with the document's fixed accounts.
    TKPredkontace Nova(const QString& druh, const QString& nazev) const;
    TKPredkontace Nacti(qint64 idDokpu) const;
    // The chosen VAT kind's accounts on their side, its name.
    void ZvolDruhDph(TKPredkontace& p, const TKDruhDph& druh) const;
    // The correspondence's id and name, and its accounts where the document
    // fixes none.
    void ZvolSouvztaznost(TKPredkontace& p, const QString& id, const QString& nazev, const QString& md,
                          const QString& dal) const;
    // An account changed by hand leaves its correspondence.
    static void ZmenUcet(TKPredkontace& p, bool md, const QString& ucet);

    // A new debit centre goes to the credit side too when the period has no
    // clearing centre, or when it is not the clearing centre and the credit
    // account is a profit-and-loss one.
    void ZmenStrediskoMd(TKPredkontace& p, const QString& stredisko) const;
    // The clearing centre of the document's period, empty for none.
    QString ZuctovaciStredisko() const;
    // The centre a side must have: the clearing centre on a balance-sheet
    // account; the refusal for it on a profit-and-loss one (empty: fine).
    QString ChybaStrediska(TKPredkontace& p, bool md) const;
    // The checks before a save, asking the user: false aborts. "No" to the
    // question about several rows restores the stored values into p.
    bool PredUlozenim(TKPredkontace& p, TKBaseUser& user) const;
    // Inserts or updates (the checks first); false when refused.
    bool Uloz(TKPredkontace& p, TKBaseUser& user);
    void Smaz(qint64 idDokpu);
    // Makes the pre-contation the only default of its kind, or none.
    void NastavVychozi(qint64 idDokpu, bool vychozi);

private:
    void Kontroluj() const;
    QString TypUctu(const QString& ucet) const;

    TKSQLConnection& FSession;
    TKDokladPredkontaci FDoklad;
};
