#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TDataSet;
class TKSQLConnection;
class TKWQuerySezDO;
class TParams;

// The mass actions of a module window over the contacts or products of a
// folder, without widgets: the parameters of a new mail or letter to the
// folder's contacts, the standard validity of mails of the listed contacts
// and the reset of the products' supply problems through the folder tree.

// The class of a new letter and the condition of its templates: the
// letters whose kind is "O".
inline const QString TridaDopisu = QStringLiteral("OBKOBP");
inline const QString TridaZasilky = QStringLiteral("OBKOEM");
QString PodminkaSablonDopisu();
// The user's templates of the class; for letters only those of the
// condition (the server's Dej_Pocet_Sablon_Dopisu).
QString SqlPoctuSablonDopisu();
int PocetSablonKontaktum(TKSQLConnection& session, const QString& kodTridy);
// A new object below two templates, else one from the template chosen.
quint8 RezimKontaktum(int pocetSablon);
// The parameters by which the new mail or letter finds the contacts of
// the folder: the list's content class, urgency, full-text sample and its
// conditions joined by " and " (full text, further filters, selection).
void NaplnParametryKontaktum(TParams& params, TKWQuerySezDO& seznam, const QString& kodTridyObsahu);

// What the validity update did: the contacts walked, those changed and
// one line per row that failed.
struct TKVysledekPlatnosti {
    int Kontaktu = 0;
    int Nastaveno = 0;
    QStringList Chyby;
};
QString SqlPlatnostiMailu(int dni, qint64 idSubjektu);
// Walks the list from its first row; rows of classes other than contacts
// ("OBSU…") are skipped. With jenZvysovat only a lower validity is raised,
// else any other one is set. A failed row is told through naChybu and the
// walk goes on.
TKVysledekPlatnosti NastavPlatnostMailu(TKSQLConnection& session, TDataSet& seznam, int dni, bool jenZvysovat,
                                        const std::function<void(std::exception& e)>& naChybu);

// What the supply reset did.
struct TKVysledekResetu {
    int Slozek = 0;
    int Produktu = 0;
    bool PrekrocenLimit = false;
};
// The folder counts as level 1; a folder deeper than the limit (a cycle,
// most likely) is not processed: naLimit is told and that branch stops,
// the others go on. Each processed folder resets the products linked into it.
constexpr int LimitVnoreniSlozek = 99;
// The products of the folder by its content relation; its children.
QString SqlProduktuSlozky();
QString SqlPodslozek(qint64 idSlozky);
TKVysledekResetu ResetProblemuDodavky(TKSQLConnection& session, const QString& idSlozky, bool podslozky,
                                      const std::function<void()>& naLimit, int limit = LimitVnoreniSlozek);
