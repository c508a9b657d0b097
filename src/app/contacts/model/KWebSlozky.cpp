/*
 * Loads and saves how a folder appears on the web portal: a two-letter placement code on the
 * folder's row, a text kept among the object's texts, and the blocks that show the folder. Reads
 * fill plain structs through parameterised SQL, and the save functions take such structs back and
 * treat an update of zero rows as a refusal. One column table drives both the SELECT of the block
 * list and the order of its values, so the two cannot drift apart. UlozBlok runs its own
 * transaction, while UlozWeb opens none and leaves that to its caller.
 */
#include "app/contacts/model/KWebSlozky.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KTextyObjektu.h"
#include "platform/data/TField.h"

#include <cstring>

namespace KWebSlozky {

// The first letter places the text, the second the picture: "BR" gives Text B and Obrazek R. The
// letters are not checked against the known ones, so "XY" comes through as X and Y.
TZobrazeni Rozloz(const QString& ulozene)
{
    // A partial value is dropped whole: a lone "B" gives T and L, not B and L.
    if (ulozene.size() != 2)
        return {};
    return {ulozene.at(0), ulozene.at(1)};
}

// The inverse of Rozloz. The result has exactly two characters, which is the length Rozloz insists
// on when the value is read back.
QString Sloz(const TZobrazeni& zobrazeni)
{
    return QString(zobrazeni.Text) + zobrazeni.Obrazek;
}

TZobrazeni NactiZobrazeni(TKSQLConnection& session, const QString& idSlozky)
{
    // The subselect gives NULL instead of an error when no row matches, and Rozloz turns any text
    // that is not two characters long into the defaults.
    return Rozloz(session.DejSQLStr(QStringLiteral("SET :Result = (SELECT WEB_ZOBR_SLOZK FROM TSLOZK WHERE ID_SLOZK = :<Id)"),
                                    QString(), {SQLArgId(QStringLiteral("Id"), idSlozky)}));
}

QString NactiExterniText(TKSQLConnection& session, const QString& idSlozky)
{
    return NactiTextObjektu(session, idSlozky, QLatin1String(KodExternihoTextu));
}

void UlozWeb(TKSQLConnection& session, const QString& idSlozky, const QString& externiText,
             const TZobrazeni& zobrazeni)
{
    // Row security leaves a folder the user may not change untouched:
    // he is told rather than left believing it was saved.
    if (session.ProvedSQL(QStringLiteral("UPDATE TSLOZK SET WEB_ZOBR_SLOZK = :<Zobrazeni WHERE ID_SLOZK = :<Id"),
                          {SQLArgText(QStringLiteral("Zobrazeni"), Sloz(zobrazeni)),
                           SQLArgId(QStringLiteral("Id"), idSlozky)})
        == 0)
        throw ExceptLumravia(QStringLiteral("Webové zobrazení složky nemůžete měnit."));
    // Reached only once the folder's row has accepted the update, so a refused user leaves the
    // text as it was. If this step fails, undoing the update above is up to the caller's
    // transaction.
    UlozTextObjektu(session, idSlozky, QLatin1String(KodExternihoTextu), externiText);
}

// Built on the first call and then shared by reference. The position of an entry is a contract:
// entry i describes Hodnoty[i] of each TBlok, so TITULEK_WBLOK at index 4 is Hodnoty[4].
const std::vector<TSloupecBloku>& SloupceBloku()
{
    // Nazev goes into the SELECT of NactiBloky as it stands, so it must be a column of the tables
    // joined there.
    static const std::vector<TSloupecBloku> sloupce = {
        {"NAZEV_WBSYS", "Webový systém", 170},   {"NAZEV_WPROF", "Profil", 115},
        {"ICO_DRUH_WBLOK", "", 30},               {"DRUH_WBLOK", "Druh bloku", 102},
        {"TITULEK_WBLOK", "Titulek", 188},        {"UMISTENI_WPRBL", "Umístění", 0},
        {"PORADI_WPRBL", "Pořadí", 0},            {"TIT_ICO_WBLOK", "Ikona v titulku", 0},
        {"TYP_TITULKU_WBLOK", "Typ titulku", 0},  {"ZALAMOVAT_WBLOK", "Zalamovat", 0},
        {"ZOBRAZIT_PRAZDNY_WPRBL", "Zobrazit prázdný", 0}, {"ORDER_WBLOK", "Řazení", 150},
        {"VLASTNI_ICO_WBLOK", "Vlastní ikona", 132}, {"ICO_TRIDA_WBLOK", "", 35},
        {"KOD_TRIDY_WBLOK", "Třída", 0},          {"ID_OBJCT_WBLOK", "Složka", 0}};
    return sloupce;
}

// The names are C strings, so strcmp compares their text where == would compare addresses. A
// renamed icon column must be changed here as well as in SloupceBloku.
bool JeSloupecIkony(const char* nazev)
{
    return std::strcmp(nazev, "ICO_DRUH_WBLOK") == 0 || std::strcmp(nazev, "ICO_TRIDA_WBLOK") == 0;
}

// Returns a row for each placement, not for each block: a block shown in three profiles comes
// three times with the same Id. The inner joins leave out a block that has no placement.
std::vector<TBlok> NactiBloky(TKSQLConnection& session, const QString& idSlozky)
{
    QString sloupce;
    // Column names cannot be bound as parameters, so they are joined into the text; they come from
    // the constant table, while the folder's id is bound.
    for (const TSloupecBloku& s : SloupceBloku())
        sloupce += QStringLiteral(", ") + QLatin1String(s.Nazev);
    TKCteni cteni(&session,
                  QStringLiteral("SELECT IDI_WBLOK") + sloupce
                      + QStringLiteral(" FROM TWBLOK JOIN TWPRBL ON IDI_WBLOK_WPRBL = IDI_WBLOK "
                                       "JOIN TWBSYS ON KOD_WBSYS = KOD_WBSYS_WPRBL "
                                       "JOIN TWPROF ON KOD_WBSYS_WPROF = KOD_WBSYS_WPRBL AND KOD_WPROF = KOD_WPROF_WPRBL "
                                       "WHERE ID_OBJCT_WBLOK = :<Id ORDER BY NAZEV_WBSYS, NAZEV_WPROF, PORADI_WPRBL, "
                                       "IDI_WBLOK"),
                  {SQLArgId(QStringLiteral("Id"), idSlozky)});
    std::vector<TBlok> bloky;
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TBlok blok;
        blok.Id = data.Fields()[0]->AsString().toLongLong();
        // Field 0 is the IDI_WBLOK read above, so the texts start at field 1: field 1 becomes
        // Hodnoty[0], field 5 becomes Hodnoty[4].
        for (int i = 1; i < data.FieldCount(); ++i)
            blok.Hodnoty.push_back(data.Fields()[i]->AsString());
        bloky.push_back(std::move(blok));
    }
    return bloky;
}

namespace {

QString Text(TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

bool Ano(TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsBoolean();
}

} // namespace

// Reads the block first and its placements second. A block without placements is valid and comes
// back with an empty Umisteni.
TNastaveniBloku NactiBlok(TKSQLConnection& session, qint64 idBloku)
{
    TNastaveniBloku blok;
    {
        // This reader lives only in the inner braces, so it is gone before the second query starts
        // on the same session.
        TKCteni cteni(&session,
                      QStringLiteral("SELECT DRUH_WBLOK, TITULEK_WBLOK, TIT_ICO_WBLOK, TYP_TITULKU_WBLOK, "
                                     "ZALAMOVAT_WBLOK, ORDER_WBLOK, VLASTNI_ICO_WBLOK FROM TWBLOK WHERE IDI_WBLOK = :<Id"),
                      {SQLArgInt(QStringLiteral("Id"), idBloku)});
        TDataSet& data = cteni.Data();
        if (data.IsEmpty())
            throw ExceptLumravia(QStringLiteral("Blok webového portálu %1 neexistuje.").arg(idBloku));
        blok.Druh = Text(data, "DRUH_WBLOK");
        blok.Titulek = Text(data, "TITULEK_WBLOK");
        blok.IkonaVTitulku = Ano(data, "TIT_ICO_WBLOK");
        // UlozBlok stores only the first character of this value, so a leading blank kept here
        // would be saved in place of the letter.
        blok.TypTitulku = Text(data, "TYP_TITULKU_WBLOK").trimmed();
        blok.Zalamovat = Ano(data, "ZALAMOVAT_WBLOK");
        blok.Razeni = Text(data, "ORDER_WBLOK");
        blok.VlastniIkona = Text(data, "VLASTNI_ICO_WBLOK");
    }
    TKCteni cteni(&session,
                  QStringLiteral("SELECT KOD_WBSYS_WPRBL, KOD_WPROF_WPRBL, NAZEV_WBSYS, NAZEV_WPROF, UMISTENI_WPRBL, "
                                 "PORADI_WPRBL, ZOBRAZIT_PRAZDNY_WPRBL FROM TWPRBL "
                                 "JOIN TWBSYS ON KOD_WBSYS = KOD_WBSYS_WPRBL "
                                 "JOIN TWPROF ON KOD_WBSYS_WPROF = KOD_WBSYS_WPRBL AND KOD_WPROF = KOD_WPROF_WPRBL "
                                 "WHERE IDI_WBLOK_WPRBL = :<Id ORDER BY NAZEV_WBSYS, NAZEV_WPROF"),
                  {SQLArgInt(QStringLiteral("Id"), idBloku)});
    // The system and profile codes are the key by which UlozBlok finds the placement again; the
    // two names are only read and are not written back.
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        blok.Umisteni.push_back({Text(data, "KOD_WBSYS_WPRBL"), Text(data, "KOD_WPROF_WPRBL"), Text(data, "NAZEV_WBSYS"),
                                 Text(data, "NAZEV_WPROF"), Text(data, "UMISTENI_WPRBL").trimmed(),
                                 data.FieldByName(QStringLiteral("PORADI_WPRBL"))->AsInteger(),
                                 Ano(data, "ZOBRAZIT_PRAZDNY_WPRBL")});
    return blok;
}

// Only updates existing rows: it neither adds nor deletes placements, and one left out of
// blok.Umisteni keeps its stored values.
void UlozBlok(TKSQLConnection& session, qint64 idBloku, const TNastaveniBloku& blok)
{
    const QString odmitnuti = QStringLiteral("Blok webového portálu nemůžete měnit.");
    session.StartTransaction();
    try {
        // Row security leaves a block of a folder the user may not change
        // untouched: he is told rather than left believing it was saved.
        if (session.ProvedSQL(QStringLiteral("UPDATE TWBLOK SET DRUH_WBLOK = :<Druh, TITULEK_WBLOK = :<Titulek, "
                                             "TIT_ICO_WBLOK = :<IkonaVTitulku, TYP_TITULKU_WBLOK = :<TypTitulku, "
                                             "ZALAMOVAT_WBLOK = :<Zalamovat, ORDER_WBLOK = :<Razeni, "
                                             "VLASTNI_ICO_WBLOK = :<VlastniIkona WHERE IDI_WBLOK = :<Id"),
                              {SQLArgTextNebNull(QStringLiteral("Druh"), blok.Druh),
                               SQLArgTextNebNull(QStringLiteral("Titulek"), blok.Titulek),
                               SQLArgBool(QStringLiteral("IkonaVTitulku"), blok.IkonaVTitulku),
                               SQLArgTextNebNull(QStringLiteral("TypTitulku"), blok.TypTitulku.left(1)),
                               SQLArgBool(QStringLiteral("Zalamovat"), blok.Zalamovat),
                               SQLArgTextNebNull(QStringLiteral("Razeni"), blok.Razeni),
                               SQLArgTextNebNull(QStringLiteral("VlastniIkona"), blok.VlastniIkona),
                               SQLArgInt(QStringLiteral("Id"), idBloku)})
            == 0)
            throw ExceptLumravia(odmitnuti);
        // Block, system and profile together pick the placement's row. If the third of three
        // placements matches no row, the block and the first two placements are rolled back with
        // it.
        for (const TUmisteniBloku& u : blok.Umisteni)
            if (session.ProvedSQL(QStringLiteral("UPDATE TWPRBL SET UMISTENI_WPRBL = :<Umisteni, PORADI_WPRBL = :<Poradi, "
                                                 "ZOBRAZIT_PRAZDNY_WPRBL = :<Prazdny WHERE IDI_WBLOK_WPRBL = :<Id "
                                                 "AND KOD_WBSYS_WPRBL = :<System AND KOD_WPROF_WPRBL = :<Profil"),
                                  {SQLArgTextNebNull(QStringLiteral("Umisteni"), u.Umisteni.left(1)),
                                   SQLArgInt(QStringLiteral("Poradi"), u.Poradi),
                                   SQLArgBool(QStringLiteral("Prazdny"), u.ZobrazitPrazdny),
                                   SQLArgInt(QStringLiteral("Id"), idBloku), SQLArgText(QStringLiteral("System"), u.System),
                                   SQLArgText(QStringLiteral("Profil"), u.Profil)})
                == 0)
                throw ExceptLumravia(odmitnuti);
        // The commit stands inside the try, so a commit that throws also ends in the rollback.
        session.Commit();
    } catch (...) {
        session.Rollback();
        // Rethrows the same exception with its type intact, so the caller still sees the refusal
        // or the database error.
        throw;
    }
}

} // namespace KWebSlozky
