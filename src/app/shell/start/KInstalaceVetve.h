#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TKSQLConnection;

// What the server initialisation and the new data branch ask the server,
// without a window: the rules of a branch name, the stored server settings
// as the form shows them, the lists of the master branch, the
// initialisation and the creation of a branch. TFormUpgraSettings calls
// these only; failures raise ExceptLumravia with the user's message.

// ---- the branch name

// The name of the demonstration branch, which no new branch may take.
inline const QString NazevDemoVetve = QStringLiteral("LUMRA_DEMO");
// The longest name the server keeps for an application.
constexpr int MaxDelkaNazvuVetve = 31;

bool ZacinaCislici(const QString& nazev);
// Any character but A to Z, a to z, 0 to 9, "_" and "-".
bool MaNepovoleneZnaky(const QString& nazev);
// Czech accented letters become their base letters (case kept), every other
// disallowed character "_".
QString OpravNazevVetve(const QString& nazev);
bool JeRezervovanyNazev(const QString& nazev);
// Whether the server has an application of the name in any letter case
// (the server tells applications apart by their exact name).
bool JeNazevVetveObsazeny(TKSQLConnection& session, const QString& nazev);
QString SqlExistenceVetve();

// ---- the server section

// What the period list shows for a stored "EnableChangePeriod": D unless P or N.
QChar KlicZmenyObdobi(const QString& ulozeny);
// The identification number of a stored "Id_Offset": the digits before its
// last twelve zeros, empty when it does not end so.
QString IdentifikacniCislo(const QString& idOffset);
// "Id_Offset" of a typed identification number; raises unless it is a
// positive whole number of at most six digits.
QString IdOffset(const QString& identifikacniCislo);
// The stored password policy as the form shows it: the stored rule when
// there is one within the field's range, else (none, or 0) the proposal
// of 6 characters and 30 days.
int ZobrazenaMinDelkaHesla(const QString& ulozena);
int ZobrazenaExpiraceHesla(const QString& ulozena);

// What mode 1 writes; the properties only when Vlastnosti is set, each
// password rule only when it differs from the stored value.
struct TNastaveniServeru {
    bool Vlastnosti = true;
    QString IdentifikacniCislo;
    QChar ZmenaObdobi = QLatin1Char('D');
    int MinDelkaHesla = 6;
    int ExpiraceHesla = 30;
    // This computer becomes the only one that imports the master.
    bool JenTentoPocitac = false;
    QString JmenoPocitace;
};
// The session's server set-up, then the properties of @LUMRAVIA and
// @SQLSERVER.
void InicializujServer(TKSQLConnection& session, const TNastaveniServeru& nastaveni);

// ---- lists of the master branch: key and shown text

using TPolozkySeznamu = std::vector<std::pair<QString, QString>>;
QString SqlSadPreferenci();
QString SqlDruhuVykazuDph();
QString SqlMen();
QString SqlZemi();
// The banks of the country bound as :<Zeme.
QString SqlBankZeme();
QString SqlLoginu();
TPolozkySeznamu NactiSeznam(TKSQLConnection& session, const QString& sql, const QString& zeme = QString());
// The logins a new branch's administrator may be: users of the server but
// ANONYMOUS and those beginning with "UT_" or "_", upper-cased, ordered.
QStringList NabizeneLoginy(const QStringList& loginy);
QStringList NactiLoginy(TKSQLConnection& session);

// ---- the new branch

struct TNovaVetev {
    QString Nazev;
    QString Prijmeni;
    QString Jmeno;
    QString Login;
    QString Skupina;
    QString Firma;
    QString Ico;
    QString Dic;
    QString Domena;
    QString Swift;
    QString CisloUctu;
    QString MenaUctu;
    QString Zeme;
    QString SadaZdrojova;
    QString PrvniAnal;
    QString DatumVystaveni;
    QString VykazDph;
    bool VystaveniZauctuje = false;
    int PocetMistMnozstvi = 2;
    int DelkaStrediska = 2;
    int DelkaUseku = 2;
};

// Whether the login is a user of the server.
bool ExistujeLogin(TKSQLConnection& session, const QString& login);
// A new login of the server with its password; the password's expiry
// follows the server's "PasswordExpiration" (days, 0 never).
void ZalozLogin(TKSQLConnection& session, const TNovaVetev& vetev, const QString& heslo);
// The master imported under the branch's name, Upgra_Cisty_Install run in
// it, the branch's settings written, the administrator its author and the
// last login of this computer. A failure after the import drops the branch
// again. The session stays in its application.
void ZalozVetev(TKSQLConnection& session, const TNovaVetev& vetev);

// ---- the first entry into a server

// Whether the session's login may initialise the server: security, database
// and configuration administrator all three.
bool MaPravaInicializace(TKSQLConnection& session);
QString TextChybejicichPravInicializace(const QString& login);
QString TextChybejicihoMastera(const QString& server, const QString& soubor);
