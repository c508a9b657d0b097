#pragma once

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

class TKSQLConnection;

// The rules of the batch form that carries chosen rows of an order (or of
// a delivery note or another document) into several target documents at
// once, and the statements it runs of its own. Which target classes are
// offered comes from the rows' supply purposes (TUDOTR).
namespace KObjedZapisDavka {

// "P" receipt, "V" expedition or issue, "X" not yet settled: a customer
// order is expedited, anything else received.
QChar UrciSmer(QChar smer, const QString& tridaZdroje);
// 0 an order, 1 a delivery note, 2 any other document.
int DruhZdroje(const QString& tridaZdroje);
QString Titulek(QChar smer);
QString TextFiltru(QChar smer);
// The delivery-note class whose proposals the order rows show.
QString TridaDodacichListu(QChar smer);
// The rows still to transfer (open, without a delivery note); with
// pouzeDoporucene only those the server recommends for this direction.
QString FiltrRadku(QChar smer, bool pouzeDoporucene);

// The target classes the source's rows need, delivery notes first, then
// stock documents, then the rest, each by code.
QStringList CiloveTridy(TKSQLConnection& session, const QString& idZdroje, int druhZdroje);
// The pairs "purpose|class" the table marks as needed, read once per
// transfer.
QSet<QString> NutneUcely(TKSQLConnection& session);

inline bool JeDodaciList(const QString& trida) { return trida.startsWith(QLatin1String("OBDODL")); }
inline bool JeSkladovyDoklad(const QString& trida) { return trida.startsWith(QLatin1String("OBDOSK")); }

// Whether a source row goes into a target of the class: its purpose needs
// the class, and a stock document takes stock items only.
bool PatriDoCile(const QSet<QString>& nutne, const QString& ucel, const QString& tridaCile,
                 const QString& tridaProduktu);
// The price kind of the new target row: 2 for a received invoice of a
// product row (purchase prices too), 1 otherwise; 0 into a stock issue.
int RezimRadku(const QString& tridaCile, bool maProdukt);

// What a row of the source asks before it is transferred.
enum class TVolbaRadku { Preskocit, BezCeny, Prenest, Rozdelit };
// A row with no prepared quantity is skipped, one without a price refused;
// a prepared quantity below the row's own splits the row when it goes to a
// delivery note (which takes whole rows).
TVolbaRadku VolbaRadku(double mnozUser, double mnozRadku, bool maCenu, bool doDodacihoListu);

QString ZpravaBezCeny(const QString& nazevRadku);
QString DotazRozdeleni(const QString& nazevRadku, double mnozUser, double mnozRadku);
QString ZpravaDuplicitniTridy(const QString& trida);
inline const QString ZpravaVystaveneho = QStringLiteral("Cílový doklad je vystaven - expedici nelze provést");
inline const QString ZpravaNeniKPrenosu = QStringLiteral("Napozicovaný řádek není určen k přenosu.");

// The single unissued delivery note of the class for the actor; empty when
// there is none or more than one.
QString JedinyNevystavenyDodaciList(TKSQLConnection& session, const QString& idAktera, const QString& trida);
// The target's actor's name and its creation time as the frame shows them.
struct TUdajeCile {
    QString Akter;
    QString Vytvoren;
};
TUdajeCile UdajeCile(TKSQLConnection& session, const QString& idCile);

// The price mode of a target in the VAT agenda: its error, empty when it
// fits the price-list setting.
QString ChybaRezimuCil(TKSQLConnection& session, const QString& idCile, bool cenyVcetneDph);

// Splits the part not prepared (mnozRadku - mnozUser) off a row into a new
// open row, so that the row keeps what goes on the delivery note.
void OddelNepripravene(TKSQLConnection& session, const QString& idDokov, double mnozUser, double mnozRadku);
// Assigns the open rows to the delivery note in one statement (a row that
// has a note already stays); how many were assigned.
int PrirazKDodacimuListu(TKSQLConnection& session, const QString& idDolis, const QStringList& idDokov);

} // namespace KObjedZapisDavka
