#pragma once

#include "app/mail/model/KUchovaniZasilky.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TKBaseZadostOprohlizec;
class TKSQLConnection;
class TKWQueryMail;

// What the mail viewer asks of the server.

// The addressee overview of a mail (parameter IdEmail), by kind of copy and order.
QString SqlPrehleduAdresatu();

// FLAGS_EMAIL of a mail; 0 for none.
int FlagsZasilky(TKSQLConnection& session, const QString& idMailu);
// The same of the request's object, as the opener read them when it did.
int FlagsZasilky(TKSQLConnection& session, const TKBaseZadostOprohlizec& zadost);

// Whether the user's membership in the list owning the data box has a box
// login and a password stored; the server answers only that.
bool MaUdajeSchranky(TKSQLConnection& session, const QString& idSchranky);

// The entries of the code list EML_CHARSETS in their order, as key text
// and description; an entry's place (from 0) is its default-charset key.
std::vector<std::pair<QString, QString>> ZnakoveSadyPosty(TKSQLConnection& session);

// The relation whose validity the viewer edits (Dej_IdVazby_Set_Platnost
// over the mail and the viewer's link), with its validity date, the name
// of its type and of the contact on its other side; an empty Id when none.
struct TPlatnostVazbyZasilky {
    QString Id;
    QDate Platnost;
    QString NazevTypu;
    QString Kontakt;
};

// What the viewer shows beside the mail's row, read in one round trip at
// each load (Dej_Stitky_Zasilky): whether tasks (relation 172) and
// calendar entries (182) lead to the mail, the relation of the validity,
// whether it went to the catch-all recipient of unassignable mail (a
// relation of role 15 leads from it), whether this user's read receipt is
// due, how many replies were sent, how long it is kept, and whether the
// firm asks to name an unknown sender at the close (OBKOEM/NUTIT_UPRESNENI).
struct TStitkyZasilky {
    bool Ukoly = false;
    bool Kalendar = false;
    TPlatnostVazbyZasilky Platnost;
    bool PrijemceNeurceny = false;
    bool PotvrzeniNaRade = false;
    int PocetOdpovedi = 0;
    TUchovaniZasilky Uchovani;
    bool NutitUpresneni = false;
};
// With a mail query whose properties wait (TKWQueryMail::VlastnostiCekaji)
// they come in the same call (Dej_Stitky_Vlastnosti_Zasilky) and the query
// takes them.
TStitkyZasilky NactiStitkyZasilky(TKSQLConnection& session, const QString& idMailu, const QString& idVazby,
                                  TKWQueryMail* vlastnosti = nullptr);
// The validity date goes bound, never as the user's locale text. False
// when the server left the relation as it was (no right to change it).
// An invalid date clears the end: the relation holds for ever.
bool UlozPlatnostVazby(TKSQLConnection& session, const QString& idVazby, const QDate& platnost);

// Drops the addressees of a mail whose address does not want mass mail.
void SmazNeobtezovaneAdresaty(TKSQLConnection& session, const QString& idMailu);

// The code page of the mail's language ("1250"...).
QString KodovaStrankaZasilky(TKSQLConnection& session, const QString& idMailu);

// The relation "reply" (role 174) from the earlier mail to its reply.
void VytvorVazbuOdpovedi(TKSQLConnection& session, const QString& idPuvodni, const QString& idOdpovedi);

// The user's own folders of a mail: a relation from the mail to the user of
// the role 171 (Inbox notice), 4 (my sent) or 5 (my received).
struct TSlozkaUzivatele {
    bool Ma = false;
    // The relation still holds (its validity lies ahead).
    bool Plati = false;
};
TSlozkaUzivatele SlozkaZasilkyUzivatele(TKSQLConnection& session, const QString& idMailu, const QString& idUzivatele,
                                        int role);
// Takes the mail out of the user's folder: the Inbox notice goes, a sent
// or received relation expires now so that the nightly clean-up may take
// the mail. False when the user has no such relation.
bool OdeberZeSlozkyUzivatele(TKSQLConnection& session, const QString& idMailu, const QString& idUzivatele, int role);
