#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TKSQLConnection;

// The statements of the folder trees: the child folders of a node, the
// existence tests that decide an expander, and the changes a user makes to
// folders in a tree (rename, create, reorder, move, link). Every value from
// a node or from the user reaches the server bound.

using TKDotazSlozek = TKDotaz;

// What a node lists as its children.
struct TKPodslozky {
    enum TDruh {
        Slozky,           // folders of the class under the node, and those linked in by role 195
        SkupinyUzivatelu, // user groups, and distribution lists below the top level
        Uzivatele,        // the internal users but the logged-in one and the system users
        DistSeznamy,      // the distribution lists the user may see
    };
    TDruh Druh = Slozky;
    QString IdUzlu;
    QString KodTridy;
    bool PodlePoradi = false;     // by PORADI_OBJCT, else by name
    bool JenPlatne = false;       // not closed (stores, desks, bank accounts)
    bool SDistSeznamy = false;    // SkupinyUzivatelu below the top level
    bool VsechnySeznamy = false;  // DistSeznamy of a developer off the master server
    bool JenOdesilatelne = false; // DistSeznamy one may send from
    QString IdUzivatele;          // the logged-in user
};

// One child folder as the tree shows it.
struct TKRadekSlozky {
    QString Id;
    QString Trida;
    QString Nazev;
    qint64 IdOwnUsr = 0;
    qint64 IdOwnGrp = 0;
    bool Vyhledavaci = false;
    int RazeniUzlu = 0;
    bool Zarazeni = false;
    bool Matrice = false;
    // Folders of its class under it, or linked into it.
    bool MaPodslozky = false;
};

TKDotazSlozek DotazPodslozek(const TKPodslozky& co);
// "SET :Result = Exists(" + the child query + ")".
TKDotazSlozek DotazExistence(const TKDotazSlozek& dotaz);
std::vector<TKRadekSlozky> NactiSlozky(TKSQLConnection& session, const TKDotazSlozek& dotaz);
bool Existuje(TKSQLConnection& session, const TKDotazSlozek& dotaz);

// The delivery templates (the children of the deliveries node).
TKDotazSlozek DotazSablonDodavek();
// Intrastat months: the closed or open ones, of one year or of all.
TKDotazSlozek DotazMesicuIntrastatu(bool uzavrene, std::optional<int> rok = std::nullopt);
// The years that have a closed Intrastat month, each once, in order.
std::vector<int> NactiRokyIntrastatu(TKSQLConnection& session);

// The children order type of a folder (ORD_TYP_NODE_SLOZK), 0 without one.
int DejRazeniSlozky(TKSQLConnection& session, const QString& id);
// The folder's node path in the folder tree ("kind:ID" from the root down,
// joined by "/"), as the folder choice opens at it.
TKDotaz DotazCestyVeStromu(const QString& idSlozky);
QString DejCestuVeStromu(TKSQLConnection& session, const QString& idSlozky);

// The writes a user makes to folders in a tree; each raises what the server
// answers.
class TKSlozkyStromu {
public:
    explicit TKSlozkyStromu(TKSQLConnection& session) : FSession(session) {}

    // The folder's name; the change goes to the value log of the session.
    void Prejmenuj(const QString& id, const QString& stary, const QString& novy, const QString& rutina);
    // A new folder of the class under the parent, with the parent's actor
    // (and a databox's specialisation); its ID, 0 when the server made none.
    qint64 VytvorSlozku(const QString& kodTridy, const QString& nazev, qint64 idOwnUsr, qint64 idOwnGrp,
                        const QString& idOtce);
    // A document folder of the name in the parent, owned by the parent's
    // owner; its ID, empty when the server made none.
    QString VytvorPodslozkuDokumentu(const QString& nazev, const QString& idOtce);
    // The parent of an object, its class and the parent's class; false
    // without the object.
    bool DejRodice(const QString& id, QString& idOtce, QString& trida, QString& tridaOtce);
    // The ids from the top down to the object: its parents up to the root
    // (not included; none: the top) or to the class tree's node (OBSMTR).
    // Raises on a cycle and on an object whose parent cannot be read.
    QStringList CestaShora(const QString& id, const QString& koren = QString());
    // Moves the folder |krok| places among its siblings by rotating their
    // order values; the places it really moved (fewer at the ends).
    int Posun(const QString& idOtce, const QString& id, int krok);
    // Puts the folder as the last child of the new parent and closes the
    // gap it leaves in the old one, in one transaction.
    void Presun(const QString& id, const QString& stareOtec, const QString& noveOtec);
    // REFRESH_PORADI_STROMU over the node's siblings of the class, and as
    // many levels below them as hloubka says.
    void PrecislujPoradi(const QString& id, const QString& kodTridy, bool podlePoradi, int hloubka = 0);
    // A relation of the role from A to B.
    void Propoj(const QString& idA, const QString& idB, int role);
    // Moves the object's relation from the source folder to the target one.
    void PresunVazbu(const QString& idZdroje, const QString& idObjektu, const QString& idCile);

    static QString SqlVytvorSlozku();
    static QString SqlPrevezmiActora();
    static QString SqlPrevezmiSpecializaci();

private:
    TKSQLConnection& FSession;
};
