#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class TKSQLConnection;

// What the distribution list viewer and its members frame read and write:
// the list's flags and addresses, its members (relations of type 181, the
// list on side A) with their settings in TVADLU, and a member's data-box
// login. The password of the login is written here but never read back:
// the server tells only whether one is stored.
namespace KClenoveDL {

inline constexpr int TypVazbyClena = 181;
inline constexpr const char* IdUzivateleSystemu = "111";

// How the system logs in to the data box for the list, derived from what
// is stored: no login, a system certificate; a login without certificate,
// name and password; with certificate and password, a personal
// certificate; with certificate and no password, the host's certificate.
enum TZpusobPrihlaseni { zpJmenoHeslo = 0, zpOsobniCertifikat = 1, zpSystemovyCertifikat = 2, zpCertifikatHostitele = 3 };
TZpusobPrihlaseni DejZpusobPrihlaseni(const QString& login, const QString& identCert, bool maHeslo);
// The certificate's name of a stored identification ("name|hash"); empty
// when it holds no "|".
QString NazevCertifikatu(const QString& identCert);

struct TInfoSeznamu {
    bool AvizoVsem = true;
    QChar OdesilatSmi = u'N';
    bool DatovaSchranka = false;
};
TInfoSeznamu NactiInfo(TKSQLConnection& session, const QString& idSeznamu);
// Writes the list's row (made when missing, as for a new list).
void UlozInfo(TKSQLConnection& session, const QString& idSeznamu, const TInfoSeznamu& info);

struct TClen {
    QString IdVazby;
    QString IdUzivatele;
    QString Nazev;
    QChar Pravo = u'R';
    bool SmiOdesilat = false;
    int Delegat = 0;
    QString Login;
    QString IdentCert;
    bool MaHeslo = false;
};
// By name; a membership without its TVADLU row reads as the defaults.
std::vector<TClen> NactiCleny(TKSQLConnection& session, const QString& idSeznamu);
// The users who may join (not templates, not deleted, not the system
// user, not members yet): id and name, by name.
std::vector<std::pair<QString, QString>> NactiNecleny(TKSQLConnection& session, const QString& idSeznamu);
// Every distribution list the user reads (not templates, not deleted), by
// name.
struct TSeznam {
    QString Id;
    QString Nazev;
    bool DatovaSchranka = false;
};
std::vector<TSeznam> NactiSeznamy(TKSQLConnection& session);
void PridejClena(TKSQLConnection& session, const QString& idSeznamu, const QString& idUzivatele);
// Whether the branch holds the system user, under whom the mail programs
// read and send a data box's messages.
bool MaUzivateleSystemu(TKSQLConnection& session);
void OdeberClena(TKSQLConnection& session, const QString& idVazby);

void NastavPravo(TKSQLConnection& session, const QString& idVazby, QChar pravo);
void NastavSmiOdesilat(TKSQLConnection& session, const QString& idVazby, bool smi);
void NastavTrvalehoDelegata(TKSQLConnection& session, const QString& idVazby, bool trvaly);
// The login, the certificate's identification and the password: nullopt
// keeps the stored one, an empty one removes it.
void UlozPrihlaseni(TKSQLConnection& session, const QString& idVazby, const QString& login,
                    const std::optional<QString>& heslo, const QString& identCert);

// An address of the list by its type ("E" mail, "D" the data box id) and
// order; id 0 when there is none.
struct TAdresa {
    qint64 Id = 0;
    QString Text;
};
TAdresa NactiAdresu(TKSQLConnection& session, const QString& idSeznamu, QChar typ, int poradi);
// Writes the address text; a missing row is made when there is a text.
void UlozAdresu(TKSQLConnection& session, const QString& idSeznamu, QChar typ, int poradi, const QString& text);
// The contact's default e-mail address, of the own organisation with an
// empty id; 0 without one.
qint64 VychoziAdresa(TKSQLConnection& session, const QString& idKontaktu);
// Fixes the e-mail address as the contact's default (of the own
// organisation with an empty id), or cancels the fixed default with id 0,
// and renumbers the contact's e-mail addresses.
void NastavVychoziAdresu(TKSQLConnection& session, const QString& idKontaktu, qint64 idAdresy);

// Typing "@" at the end of an address without one completes the own
// organisation's domain: the new text and where the domain begins (it is
// selected, so typing overwrites it); nullopt when a plain "@" goes in.
struct TDoplneni {
    QString Text;
    int ZacatekDomeny = 0;
};
std::optional<TDoplneni> DoplnDomenu(const QString& text, int kurzor, const QString& domena);

} // namespace KClenoveDL
