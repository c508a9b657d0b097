#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;

// One text of the catalogue as the assigned-texts frame lists it: the text
// of the client language, its group and code; an assigned one also has its
// order, an available one its severity and help id.
struct TKUpresText {
    QString Skupina;
    QString Kod;
    QString Text;
    QString Jazyk;
    int Poradi = 0;
    int Vaznost = 0;
    QString IdHelpu;
};

// What moving an assigned text onto its neighbour does.
enum class TPosunTextu {
    Prohodit,
    // The neighbour is of another group: texts move within their group only.
    JinaSkupina,
    // No neighbour that way: a beep.
    NaOkraji,
    // Both orders 0: nothing defined to swap.
    NemajiPoradi,
    // Both with the same order.
    ShodnePoradi,
};

// The texts of the catalogue (TEXCPT, TMSGTX) assigned to one object
// (TOBMSG) within a list of groups, without a window: the statements and
// the rules of assigning, removing and moving. Values are bound, never
// spliced; the server lets only who may change the object change them.
class TKUpresTxt {
public:
    // The groups of a list separated by ";", upper case, empty ones left out.
    static QStringList Skupiny(const QString& seznam);

    static TKDotaz DotazPrirazene(const QString& idObjektu, const QStringList& skupiny);
    static TKDotaz DotazKatalog(const QString& idObjektu, const QStringList& skupiny);
    static TKDotaz DotazMaxPoradi(const QString& idObjektu);
    static TKDotaz PrikazPriradit(const QString& idObjektu, const TKUpresText& text, int poradi);
    static TKDotaz PrikazVyradit(const QString& idObjektu, const TKUpresText& text);
    static TKDotaz PrikazPoradi(const QString& idObjektu, const TKUpresText& text, int poradi);

    // The move of a text onto its neighbour (null: none that way).
    static TPosunTextu Posud(const TKUpresText& text, const TKUpresText* soused);
    // The information a refused move gives (empty for a swap and an edge).
    static QString ZpravaPosunu(TPosunTextu posun);

    static std::vector<TKUpresText> NactiPrirazene(TKSQLConnection& session, const QString& idObjektu,
                                                   const QStringList& skupiny);
    static std::vector<TKUpresText> NactiKatalog(TKSQLConnection& session, const QString& idObjektu,
                                                 const QStringList& skupiny);
    // Assigns a text after the object's last one.
    static void Prirad(TKSQLConnection& session, const QString& idObjektu, const TKUpresText& text);
    // Removes a text and numbers the remaining ones 1, 2 ... in their order,
    // in one transaction.
    static void Vyrad(TKSQLConnection& session, const QString& idObjektu, const TKUpresText& text,
                      const QStringList& skupiny);
    // Swaps the orders of two texts in one transaction.
    static void Prohod(TKSQLConnection& session, const QString& idObjektu, const TKUpresText& a,
                       const TKUpresText& b);
};
