/*
 * Gives tree nodes their look and identity from a node kind number, and reads both back as view
 * codes, keys and paths. The kind table holds a caption, icon, class code, object id source, role
 * and ownership for a kind; TKTreeFolderNode::SetDruh copies a row into the node, after which the
 * class code and ownership setters refine the icon. Classes and users are reached through the
 * node's session, so without one the class lookups give null. The key and path functions depend on
 * the kind, the object id and, for the product rows, on the caption. The free functions at the end
 * search, select and expand nodes and pass a node's object on to data objects and datasets.
 */
#include "visual/trees/TKTreeNode.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"

#include <climits>

namespace {

// Where a fixed node's object id comes from.
enum class TZdrojId { Ponech, Vymaz, Login, Koren, IdTridy, Pevne };
// When a fixed node shows in the navigation bar.
enum class TNavibar { Ne, Ano, BezVlastnihoVzhledu };

// One row of the kind table. Row 13, for example, gives the caption "Kontakty", icon 109, class
// OBSLSS, the user's private root folder of that class as object id, role 104, ownership 1 and a
// place in the navigation bar.
struct TDruhUzlu {
    const char* Popisek;  // null: keep
    int Obrazek;          // -1: keep; -2: by the folder's icon rules
    const char* KodTridy; // null: keep; "": clear
    TZdrojId ZdrojId;
    const char* Id;       // the class code (IdTridy) or the fixed id (Pevne)
    int Role;             // INT_MIN: keep
    int Vlastnictvi;      // -1: keep
    TNavibar Navibar;
};

// The roles need a marker of their own because -1 and 0 are real values in the table: kind 4 sets
// -1 and kind 15 sets 0.
constexpr int Ponech = INT_MIN;
using Z = TZdrojId;
using N = TNavibar;

// The fixed nodes of the folder trees, by kind. The ids "8979" and "418" are
// the database's system objects of user groups and of all documents.
const TDruhUzlu DruhyUzlu[PocetDruhuUzlu] = {
    /* 0 */ {nullptr, -1, nullptr, Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 1 */ {"Vše", 8, "", Z::Vymaz, nullptr, Ponech, -1, N::Ne},
    /* 2 */ {"Sdílené", 100, "", Z::Ponech, nullptr, Ponech, 3, N::Ne},
    /* 3 */ {"Složka", -2, "", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 4 */ {"Start", 143, "OBSUOSUZ", Z::Login, nullptr, -1, -1, N::Ano},
    /* 5 */ {"InBox", 149, "OBSUOSUZ", Z::Login, nullptr, 171, -1, N::Ano},
    /* 6 */ {"Zásilky", 32, "OBSLSK", Z::Koren, nullptr, 197, 1, N::BezVlastnihoVzhledu},
    /* 7 */ {"Zásilky k odeslání", 140, "OBSUOSUZ", Z::Login, nullptr, 4, -1, N::Ne},
    /* 8 */ {"Odeslané zásilky", 141, "OBSUOSUZ", Z::Login, nullptr, 4, -1, N::Ne},
    /* 9 */ {"Koncepty zásilek", 139, "OBSUOSUZ", Z::Login, nullptr, 173, -1, N::Ne},
    /* 10 */ {"Spam", 142, "OBSUOSUZ", Z::Login, nullptr, 5, -1, N::Ne},
    /* 11 */ {"Přijaté zásilky", 139, "OBSUOSUZ", Z::Login, nullptr, 5, -1, N::Ne},
    /* 12 */ {"Nedoručitelné zásilky", 139, "OBSUOSUZ", Z::Login, nullptr, 15, -1, N::Ne},
    /* 13 */ {"Kontakty", 109, "OBSLSS", Z::Koren, nullptr, 104, 1, N::Ano},
    /* 14 */ {"Skupiny uživatelů, dist.seznamy", 108, "OBSUGR", Z::Pevne, "8979", 140, -1, N::Ne},
    /* 15 */ {"Analýzy kontaktů (tržby, náklady, ...)", 90, "OBSU", Z::Login, nullptr, 0, -1, N::Ne},
    /* 16 */ {"Předměty (kategorie)", 185, "OBSLOP", Z::Koren, nullptr, 194, 1, N::Ano},
    /* 17 */ {"Kalendář", 148, "OBSUOSUZ", Z::Login, nullptr, 182, -1, N::Ano},
    /* 18 */ {"Úkoly", 206, "OBSUOSUZ", Z::Login, nullptr, -1, -1, N::Ano},
    /* 19 */ {"Dokumenty", 105, "OBSLDS", Z::Koren, nullptr, 101, 1, N::Ano},
    /* 20 */ {"DataBox", 134, "OBSLPS", Z::Koren, nullptr, 0, 1, N::Ano},
    /* 21 */ {"Požadavky", 100, "OBSLPO", Z::Koren, nullptr, 144, 1, N::Ano},
    /* 22 */ {"Produkty (kategorie)", 186, "OBSLPR", Z::Koren, nullptr, 155, 1, N::Ano},
    /* 23 */ {"Dokladové složky", 151, "OBSLDO", Z::Koren, nullptr, 218, 1, N::Ano},
    /* 24 */ {"Veškeré doklady", 129, "OBDO", Z::Pevne, "418", -1, -1, N::Ne},
    /* 25 */ {"Sklady", 132, "OBSLDKSK", Z::IdTridy, "OBSLDKSK", 188, -1, N::Ano},
    /* 26 */ {"Pokladny", 132, "OBSLDKPO", Z::IdTridy, "OBSLDKPO", 187, -1, N::Ano},
    /* 27 */ {"Bankovní účty", 132, "OBSLDKBU", Z::IdTridy, "OBSLDKBU", 192, -1, N::Ano},
    /* 28 */ {"Deník", 146, "OBSUOSUZ", Z::Login, nullptr, -1, -1, N::Ano},
    /* 29 */ {"Koš", 145, "", Z::Login, nullptr, 177, -1, N::Ano},
    /* 30 */ {"Archív", 142, "", Z::Login, nullptr, -1, -1, N::Ano},
    /* 31 */ {nullptr, -1, nullptr, Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 32 */ {"Dodávky", 160, "OBSLDO", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 33 */ {nullptr, -1, nullptr, Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 34 */ {"Ceníky prodejní", 105, "OBDMSMCP", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 35 */ {"Ceníky nákupní", 105, "OBDMSMCN", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 36 */ {"Mzdy", 100, "OBSUOS", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 37 */ {"Zaměstnanci", 100, "OBSUOS", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 38 */ {"Konfigurace mezd", 100, "OBSUOS", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 39 */ {"Výstupy", 100, "OBSUOS", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 40 */ {"Intrastat", 100, "OBSLDO", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 41 */ {"Intrastat - měsíce uzavřené", 100, "OBSLDO", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 42 */ {"Intrastat - měsíce otevřené", 100, "OBSLDO", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 43 */ {nullptr, 100, "OBSLDO", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 44 */ {nullptr, 100, "OBDODL", Z::Ponech, nullptr, Ponech, -1, N::Ne},
    /* 45 */ {"Objednávky od zákazníků", 178, "OBSLDS", Z::IdTridy, "OBDMSMBZ", 101, -1, N::Ne},
    /* 46 */ {"Objednávky k dodavatelům", 177, "OBSLDS", Z::IdTridy, "OBDMSMBD", 101, -1, N::Ne},
    /* 47 */ {"Objednávky výroby", 179, "OBSLDS", Z::IdTridy, "OBDMSMBV", 101, -1, N::Ne},
};

// The captions of the product rows in orders (kind 31, set up by the trees).
const char* const ProduktyVObjednavkach[] = {
    "Produkty v objednávkách od zákazníků",
    "Produkty v objednávkách k dodavatelům",
    "Produkty v objednávkách výroby",
};

// 0 when the caption is none of them, else 1 to 3.
int PoradiProduktuVObjednavkach(const QString& popisek)
{
    // The whole caption must match, so changing one of these texts also changes the view code,
    // content class and key of its row.
    for (int i = 0; i < 3; ++i)
        if (popisek == QString::fromUtf8(ProduktyVObjednavkach[i]))
            return i + 1;
    return 0;
}

// The captions contain Czech letters, so they must be read as UTF-8; a Latin-1 conversion would
// garble them.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Null without a session and also when the session's user is of another type, so callers have to
// test the result.
const TKUserLumra* Uzivatel(const TKTreeNode& node)
{
    return node.Session() ? dynamic_cast<const TKUserLumra*>(node.Session()->UserLumra()) : nullptr;
}

// Works from the row's class code, not from the node's, so the result does not depend on whether
// the node has already taken over the row's class.
QString IdDruhu(const TDruhUzlu& d, const TKTreeNode& node)
{
    switch (d.ZdrojId) {
    case Z::Vymaz:
        return QString();
    case Z::Login:
        return node.Session() ? node.Session()->LoginId() : QString();
    case Z::Koren:
        return node.DejIdKorene(Utf8(d.KodTridy));
    // The class looked up here may differ from the row's class code: kind 45 is a node of class
    // OBSLDS but takes the id of class OBDMSMBZ.
    case Z::IdTridy: {
        const TKDatovaTrida* trida = node.Trida(Utf8(d.Id));
        return trida ? trida->IdTridy() : QString();
    }
    case Z::Pevne:
        return Utf8(d.Id);
    // Leads to the node's present id, so assigning the result changes nothing.
    case Z::Ponech:
        break;
    }
    return node.IdObjektu();
}

// Icons of folders by ownership 1 to 3; -1 keeps the icon.
int ObrazekPodleVlastnictvi(quint8 vlastnictvi, int soukroma, int sdilena, int cizi)
{
    switch (vlastnictvi) {
    case 1:
        return soukroma;
    case 2:
        return sdilena;
    case 3:
        return cizi;
    default:
        return -1;
    }
}

// Compares whole codes, not prefixes: OBSLSKDI does not match OBSLSK.
bool JeZ(const QString& kod, std::initializer_list<const char*> kody)
{
    for (const char* k : kody)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

} // namespace

// The number is kept as well as shown: a node with no special kind, caption or class code gets its
// view code from it.
void TKTreeNode::SetImage(int typUzlu)
{
    FTypUzlu = static_cast<quint16>(typUzlu);
    SetImageIndex(typUzlu);
    SetSelectedIndex(typUzlu);
}

void TKTreeNode::SetDruh(TKFolderType value)
{
    FDruh = value;
}

// On a kind 1 node with a class code this also replaces the caption by "Veškeré " and the plural
// name of the class that the folder class contains. Other kinds, and an empty code, leave the
// caption alone.
void TKTreeNode::SetKodTridy(const QString& value)
{
    FKodTridy = value;
    if (FDruh != 1 || value.isEmpty())
        return;
    const TKDatovaTrida* trida = Trida(value);
    // Uzivatel can be dereferenced here because Trida returns a class only when there is a user;
    // the test of trida must stay in front.
    const TKDatovaTrida* obsah =
        trida ? TKDatoveTridy::DejTriduPodleKodu(Uzivatel(*this)->DatoveTridy(), trida->KodTridyObsahu(), false) : nullptr;
    if (obsah)
        SetText(QStringLiteral("Veškeré ") + obsah->NazevMnoz());
}

void TKTreeNode::SetVlastnictvi(quint8 value)
{
    FVlastnictvi = value;
}

// Goes from the most specific to the most general: a fixed code for the kind, then the product
// captions, then the class code and last the stored type number.
QString TKTreeNode::DejKodFolderView() const
{
    switch (FDruh) {
    case 28:
        return QStringLiteral("SYS_JOURNAL");
    case 4:
        return QStringLiteral("SYS_START");
    case 17:
        return QStringLiteral("SYS_KALENDAR");
    case 18:
        return QStringLiteral("SYS_TASKS");
    case 33:
        return QStringLiteral("SYS_SALDO");
    case 36:
    case 37:
        return QStringLiteral("SYS_MZDY_OSO");
    case 38:
        return QStringLiteral("SYS_MZDY_CFG");
    case 39:
        return QStringLiteral("SYS_MZDY_PRN");
    case 15:
        return QStringLiteral("SYS_CONT_ANALYZE");
    default:
        break;
    }
    // Must come before the class code, which would otherwise decide the view. The three product
    // captions share one view.
    if (PoradiProduktuVObjednavkach(Text()) != 0)
        return QStringLiteral("SYS_PRODU_VYROB");
    if (!FKodTridy.isEmpty())
        return FKodTridy;
    // Type number 100, for example, gives "SYS_100".
    return QStringLiteral("SYS_") + QString::number(FTypUzlu);
}

TKDatovaTrida* TKTreeNode::Trida(const QString& kodTridy) const
{
    const TKUserLumra* user = Uzivatel(*this);
    return user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), kodTridy, true) : nullptr;
}

QString TKTreeNode::DejIdKorene(const QString& kodTridy) const
{
    const TKDatovaTrida* trida = Trida(kodTridy);
    return trida ? trida->IdRootPrivate() : QString();
}

// A new node belongs to the session's user until another owner is set. An id that is not a number
// becomes 0.
TKTreeFolderNode::TKTreeFolderNode(TKSQLConnection* session) : TKTreeNode(session)
{
    if (session)
        SetIdVlastnika(TKBaseUser::DejIdUzivatele(session->UserLumra()).toLongLong());
}

void TKTreeFolderNode::SetFlags(TKTreeFolderFlags value)
{
    if (value == FFlags)
        return;
    FFlags = value;
    // The search folder flag selects a different set of icons, so a change of flags can change the
    // icon.
    ObnovObrazek();
}

// Overwrites what the table row defines, so call it before setting a node's own caption, class
// code or ownership. For kinds 1, 2 and 3 the row clears the class code. A kind beyond the table
// only stores its number and aligns the selected icon.
void TKTreeFolderNode::SetDruh(TKFolderType value)
{
    TKTreeNode::SetDruh(value);
    if (value < PocetDruhuUzlu) {
        const TDruhUzlu& d = DruhyUzlu[value];
        if (d.Popisek)
            SetText(Utf8(d.Popisek));
        if (d.Obrazek >= 0)
            SetImageIndex(d.Obrazek);
        if (d.KodTridy)
            SetKodTridyPole(Utf8(d.KodTridy));
        // Replaces an id set earlier, except for kinds whose row keeps it, such as the plain
        // folder, kind 3.
        SetIdObjektu(IdDruhu(d, *this));
        if (d.Role != Ponech)
            SetRoleVazby(static_cast<qint16>(d.Role));
        if (d.Vlastnictvi >= 0)
            SetVlastnictviPole(static_cast<quint8>(d.Vlastnictvi));
        const TKUserLumra* user = Uzivatel(*this);
        // The conditional case is used by kind 6 alone: it is left out of the bar only when there
        // is a user with an appearance of their own.
        if (d.Navibar == N::Ano || (d.Navibar == N::BezVlastnihoVzhledu && !(user && user->GetVlastniVzhled())))
            FFlags |= tffVisibleInNavibar;
        if (value == 17)
            FFlags |= tffShowPanel;
        if (value >= 45) {
            FRazeniUzlu = 1;
            FZarazeni = true;
        }
        // Only kind 3 gets here. Its class code has just been cleared, so at this point only a
        // search folder finds an icon; other folders get theirs from SetKodTridy and
        // SetVlastnictvi.
        if (d.Obrazek == -2)
            ObnovObrazek();
    }
    // Keeps the selected icon equal to the normal one, since the table sets only the latter.
    SetSelectedIndex(ImageIndex());
}

// The icon depends on both class code and ownership, and each setter refreshes it, so the two may
// be called in either order. A kind 3 node with class OBSLDS and ownership 3 ends with icon 132
// both ways.
void TKTreeFolderNode::SetKodTridy(const QString& value)
{
    TKTreeNode::SetKodTridy(value);
    ObnovObrazek();
}

void TKTreeFolderNode::SetVlastnictvi(quint8 value)
{
    TKTreeNode::SetVlastnictvi(value);
    ObnovObrazek();
}

QString TKTreeFolderNode::DejKodFolderView() const
{
    // Decided before the caption test of the base method, so a folder that happens to be named
    // like one of the product rows still gets the view of its class.
    if (JeUzelSlozky() && !KodTridy().isEmpty())
        return KodTridy();
    return TKTreeNode::DejKodFolderView();
}

// Limited to shared nodes, plain folders and "all" nodes with a class, so that the fixed nodes
// keep their table icons. The documents node, kind 19, stays at 105, although its class and
// ownership 1 would give 100.
void TKTreeFolderNode::ObnovObrazek()
{
    if (!(Druh() == 2 || Druh() == 3 || (Druh() == 1 && !KodTridy().isEmpty())))
        return;
    const int obrazek = DejObrazekSlozky();
    if (obrazek < 0)
        return;
    SetSelectedIndex(obrazek);
    SetImageIndex(obrazek);
}

// Returns -1 when no rule applies, which ObnovObrazek takes as leaving the icon as it is.
int TKTreeFolderNode::DejObrazekSlozky() const
{
    // Tested first, so a search folder looks the same whatever its class.
    if (FFlags & tffSearchFolder)
        return ObrazekPodleVlastnictvi(Vlastnictvi(), 171, 173, 172);
    const QString kod = KodTridy();
    if (JeZ(kod, {"OBSLSS", "OBSLDO", "OBSLSK", "OBSLDS", "OBSLPS", "OBSLPO", "OBSLPR", "OBSLOP"}))
        return ObrazekPodleVlastnictvi(Vlastnictvi(), 100, 133, 132);
    if (kod == QLatin1String("OBSUGR"))
        return ObrazekPodleVlastnictvi(Vlastnictvi(), 108, 108, 108);
    if (kod == QLatin1String("OBSUDL"))
        return ObrazekPodleVlastnictvi(Vlastnictvi(), 110, 110, 110);
    // Stores, cash desks and bank accounts have one icon regardless of ownership.
    if (JeZ(kod, {"OBSLDKSK", "OBSLDKPO", "OBSLDKBU"}))
        return 100;
    return -1;
}

bool TKTreeFolderNode::JeUzelSlozky() const
{
    return JeDruhSlozky(Druh());
}

// The list is separate from the kind table, so a new folder kind has to be added here too. Kinds 1
// and 14 do not count as folders.
bool JeDruhSlozky(TKFolderType druh)
{
    switch (druh) {
    case 2: case 3: case 6: case 13: case 16: case 19: case 20:
    case 21: case 22: case 23: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

// Sets only the half-second interval; starting the timer is left to the user of the class.
TTimerDaD::TTimerDaD(QObject* parent) : QTimer(parent)
{
    setInterval(500);
}

// Gives the class of what the node lists, not the class of the node itself, and falls back to "OB"
// when nothing narrower is known. The node must not be null.
QString DejKodTridyUzlu(const TKTreeNode* node)
{
    const TKFolderType druh = node->Druh();
    if (druh >= 7 && druh <= 12)
        return QStringLiteral("OBKOEM");
    switch (druh) {
    case 34: return QStringLiteral("OBDMSMCP");
    case 35: return QStringLiteral("OBDMSMCN");
    case 36: case 37: case 38: case 39: return QStringLiteral("OBSUOS");
    case 45: return QStringLiteral("OBDMSMBZ");
    case 46: return QStringLiteral("OBDMSMBD");
    case 47: return QStringLiteral("OBDMSMBV");
    // A kind 31 node with any other caption goes on to the class code rules below.
    case 31:
        if (PoradiProduktuVObjednavkach(node->Text()) != 0)
            return QStringLiteral("OBPD");
        break;
    case 23: return QStringLiteral("OBDO");
    case 4: return QStringLiteral("OB");
    case 32: case 40: case 41: case 42: case 43: return QStringLiteral("OBSLDO");
    // The node's own code is returned directly here, without the step to the content class that
    // other kinds take at the end.
    case 24: return node->KodTridy().isEmpty() ? QStringLiteral("OBDO") : node->KodTridy();
    default:
        break;
    }
    if (node->KodTridy().isEmpty())
        return QStringLiteral("OB");
    const TKDatovaTrida* trida = node->Trida(node->KodTridy());
    const QString obsah = trida ? trida->KodTridyObsahu() : QString();
    // Covers both a class that was not found and one without a content class.
    return obsah.isEmpty() ? QStringLiteral("OB") : obsah;
}

// Identifies a node within its path: the object id when there is one, else a fixed key starting
// with an asterisk, else an empty text.
QString DejKlicUzlu(const TKTreeNode* node)
{
    const TKFolderType druh = node->Druh();
    // Kinds 7 to 12 all carry the login id, so the kind is appended to tell them apart: with login
    // id 500, kind 7 gives "500-7" and kind 8 gives "500-8".
    if (!node->IdObjektu().isEmpty())
        return druh >= 7 && druh <= 12 ? node->IdObjektu() + QLatin1Char('-') + QString::number(druh)
                                       : node->IdObjektu();
    switch (druh) {
    case 36: return QStringLiteral("*231");
    case 37: return QStringLiteral("*232");
    case 38: return QStringLiteral("*233");
    case 39: return QStringLiteral("*234");
    case 34: return QStringLiteral("*221");
    case 35: return QStringLiteral("*222");
    // The order kinds take their id from a class, so they reach these keys only when that id is
    // empty.
    case 45: return QStringLiteral("*201");
    case 46: return QStringLiteral("*202");
    case 47: return QStringLiteral("*203");
    default:
        break;
    }
    // Decided by caption alone, whatever the kind. The second product row gives "*212".
    const int produkty = PoradiProduktuVObjednavkach(node->Text());
    return produkty != 0 ? QStringLiteral("*21") + QString::number(produkty) : QString();
}

// Climbs from the node to the top and prepends each item, so the path reads from the top down. A
// documents node with id 700 holding a folder with id 812 gives "19:700/3:812". Nodes of other
// types are skipped, and a null node gives an empty path.
QString DejCestuUzlu(const TKTreeNode* node)
{
    QStringList polozky;
    for (const TKWTreeNode* n = node; n; n = n->Parent()) {
        const auto* uzel = dynamic_cast<const TKTreeNode*>(n);
        if (uzel)
            polozky.prepend(QString::number(uzel->Druh()) + QLatin1Char(':') + DejKlicUzlu(uzel));
    }
    return polozky.join(QLatin1Char('/'));
}

// Several kinds may share a class: OBSUOSUZ sets eleven of them, while OBSLSK and OBSLSKDI both
// lead to kind 6. An unlisted class gives an empty set.
TKFolderTypes DejDruhyUzluProTridu(const QString& kodTridy)
{
    struct TTrida {
        const char* Kod;
        std::initializer_list<int> Druhy;
    };
    static const TTrida tridy[] = {
        {"OBSUOSUZ", {4, 5, 7, 8, 9, 10, 11, 12, 17, 18, 28}},
        {"OBSLSK", {6}}, {"OBSLSKDI", {6}}, {"OBSUGR", {14}}, {"OBSLOP", {16}}, {"OBSLSS", {13}},
        {"OBSLDS", {19}}, {"OBSLPS", {20}}, {"OBSLPO", {21}}, {"OBSLPR", {22}}, {"OBSLDO", {23}},
    };
    TKFolderTypes druhy;
    for (const TTrida& t : tridy)
        if (kodTridy == QLatin1String(t.Kod))
            for (int d : t.Druhy)
                druhy.set(d);
    return druhy;
}

// Returns the role id as text, empty for an unlisted class. The kind table holds role numbers too,
// such as 101 for documents, so keep the two in step.
QString DejRoliSlozky(const QString& kodTridy)
{
    static const std::pair<const char*, const char*> role[] = {
        {"OBSLDS", "101"}, {"OBSLPS", "102"}, {"OBSLSS", "104"}, {"OBSLPO", "144"}, {"OBSLPR", "155"},
        {"OBSLDK", "178"}, {"OBSLOP", "194"}, {"OBSLSK", "197"}, {"OBSLDO", "218"},
    };
    for (const auto& [kod, id] : role)
        if (kodTridy == QLatin1String(kod))
            return QString::fromLatin1(id);
    return QString();
}

bool JeIdVSeznamu(const QList<TKListTreeNodeId>& seznam, const QString& id)
{
    for (const TKListTreeNodeId& polozka : seznam)
        if (polozka.Id == id)
            return true;
    return false;
}

// A node counts as its own ancestor here, so equal arguments give true. A null on either side
// gives false.
bool JePredkem(const TKWTreeNode* kandidat, const TKWTreeNode* uzel)
{
    for (const TKWTreeNode* n = uzel; n; n = n->Parent())
        if (n == kandidat)
            return true;
    return false;
}

// Looks only at direct children and takes the first match; without a match the selection stays as
// it was. It does not expand the node, so children not yet created are not found.
void VyberPotomkaPodleId(TKTreeNode* uzel, const QString& id)
{
    for (int i = 0; i < uzel->Count(); ++i) {
        auto* potomek = dynamic_cast<TKTreeNode*>(uzel->Item(i));
        if (potomek && potomek->IdObjektu() == id) {
            if (TKWTreeView* strom = uzel->TreeView())
                strom->SetSelected(potomek);
            return;
        }
    }
}

// Reuses the caller's object and returns its address, so the result is not null and must not be
// deleted. Without a node or an id the object is emptied.
TKDatObjekt* ObjektUzlu(TKDatObjekt& objekt, const TKTreeNode* uzel)
{
    if (!uzel || uzel->IdObjektu().isEmpty())
        objekt.Vymaz();
    else if (objekt.GetIdObjektu() != uzel->IdObjektu())
        objekt.Stabilizuj(uzel->IdObjektu(), QString(), false);
    return &objekt;
}

// Follows the ids from the top down and returns the deepest node reached, or null when the list is
// empty or its first id is not found. With ids 10, 20 and 30 where 30 is missing, the result is
// node 20.
TKTreeNode* RozbalCestuId(const TKWTreeView& strom, const QStringList& idyShora)
{
    TKTreeNode* posledni = nullptr;
    for (const QString& id : idyShora) {
        TKTreeNode* nalezeny = nullptr;
        if (!posledni) {
            // The first id may lie at any depth, so all nodes of the tree are searched; later ids
            // are sought only among the children of the node before.
            for (TKWTreeNode* n : strom.Items())
                if (auto* u = dynamic_cast<TKTreeNode*>(n); u && u->IdObjektu() == id) {
                    nalezeny = u;
                    break;
                }
        } else {
            // Must precede the loop over the children, because a folder tree reads them only when
            // the node is first expanded.
            posledni->setExpanded(true);
            for (int i = 0; i < posledni->Count() && !nalezeny; ++i)
                if (auto* u = dynamic_cast<TKTreeNode*>(posledni->Item(i)); u && u->IdObjektu() == id)
                    nalezeny = u;
        }
        if (!nalezeny)
            break;
        posledni = nalezeny;
    }
    return posledni;
}

// Does nothing when the source is null or its dataset is of another type.
void NastavObjektDat(TDataSource* zdroj, const TKTreeNode* uzel)
{
    auto* query = zdroj ? dynamic_cast<TKWQueryTrida*>(zdroj->DataSet()) : nullptr;
    if (!query)
        return;
    // A partial match is enough: a dataset of class OBSL would accept a node of class OBSLDS. For
    // a node that does not match, or no node, the id is cleared so that the dataset does not stay
    // on the previous object.
    const bool patri = uzel && uzel->KodTridy().contains(query->GetKodTridy());
    query->SetIdObjektu(patri ? uzel->IdObjektu() : QString());
}

// Null for a null item and for an item that is not a folder node.
TKTreeFolderNode* UzelSlozky(QTreeWidgetItem* item)
{
    return dynamic_cast<TKTreeFolderNode*>(item);
}
