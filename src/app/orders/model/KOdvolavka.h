#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;

// The rules of the call-off's comparison with a customer order and the
// statements of its dialog. The comparison and its application are the
// server's; the client only reads and edits the connection's work rows.
namespace KOdvolavka {

// The operation items of one work row: a row proposed as new ("I") may
// only stay out or be inserted, an existing one kept, rewritten or deleted.
QStringList PolozkyOperaci(const QString& operaceOrig);

// The colour a work row is drawn in, by its operation (empty counts as
// "B"): deleted red, inserted blue, rewritten black, unchanged silver.
enum class TBarva { Cervena, Modra, Cerna, Stribrna };
TBarva BarvaOperace(const QString& operace);

// The work rows of the order as the grid reads them (this connection's
// only, by the policy and the condition alike).
QString TextDotazu();

// The order's recipient and the call-off filter it gives: only call-offs
// without a recipient or for the same one.
QString IdPrijemce(TKSQLConnection& session, const QString& idObjednavky);
QString FiltrPrijemce(const QString& idPrijemce);

struct TProdukt {
    QString Id;
    QString Nazev;
};
// The products of the call-off's lines, once each.
std::vector<TProdukt> Produkty(TKSQLConnection& session, const QString& idOdvolavky);

// Fills the connection's work rows with the proposals for the product.
void Napln(TKSQLConnection& session, const QString& idObjednavky, const QString& idOdvolavky,
           const QString& idProduktu);
// Carries the chosen operations into the order's rows.
void Zpracuj(TKSQLConnection& session, const QString& idObjednavky, const QString& idOdvolavky,
             const QString& idProduktu);

// The call-off as its viewer shows it: read, never written by the client.
struct THlavicka {
    QString CisloZakaznika;
    QString Nazev;
    QString NazevExt;
    QString Cislo;
    QString Zodpovida;
    QString Vytvoreno;
    QString Autor;
    QString Objednavka;
    int PocetPrenosu = 0;
    // The imported text as it came (UTF-8).
    QString Obsah;
};
THlavicka Hlavicka(TKSQLConnection& session, const QString& idOdvolavky);
// The call-off's lines in the order of their dates (parameter IdHlava).
QString TextRadku();

inline const QString DotazAplikace = QStringLiteral("Opravdu odvolávku aplikovat na objednávku?");
inline const QString ZpravaAplikovano = QStringLiteral("OK - odvolávka byla aplikována.");

} // namespace KOdvolavka
