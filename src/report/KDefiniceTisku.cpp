/*
 * Builds the SQL behind the report manager and runs its reads and writes over definitions,
 * filters, sorts, sub-reports and the stored texts of queries and views. Nothing is kept between
 * calls: the caller hands in the session, and a definition travels as a plain value that is read,
 * changed and written back. Inserts, updates and deletes on the definition tables go through one
 * row count check that turns an unchanged table into a Czech exception, while the two procedure
 * calls do without it. Filters and sorts share one save and one delete routine and differ in the
 * statements and wording passed in.
 */
#include "report/KDefiniceTisku.h"

#include "nonvisual/filters/TKUserFilterText.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

// An empty name part travels as null: it takes every row.
const QString SqlDefiniceDetail = QStringLiteral("SELECT * from TDEFPR\r\nwhere ID_DEFPR = :ID\r\n");
// These statements are used from other sources. A const object at namespace scope is local to its
// file unless declared extern before, so the header with the extern declarations has to be
// included above them.
const QString SqlFiltryDotazu =
    QStringLiteral("SELECT * from TDEFPF\r\nwhere WBNM_DOTAZ_DEFPF = :NM and (CAST(:ParNazev AS Char(50)) = null or NAZEV_DEFPF .=. :ParNazev)\r\n\r\n");
const QString SqlSortyDotazu =
    QStringLiteral("SELECT * FROM TDEFPS\r\nWHERE WBNM_DOTAZ_DEFPS = :NM and (CAST(:ParNazev AS Char(50)) = null or NAZEV_DEFPS .=. :ParNazev)\r\n\r\n\r\n");
const QString SqlPodsestavy =
    QStringLiteral("SELECT * FROM TDEFPD\r\nWHERE SID_DEFPD = :ID and (CAST(:ParNazev AS Char(50)) = null or NAZEV_DEFPD .=. :ParNazev)\r\n");

namespace {

// The sequence number comes back as text because ids are held as QString here. A sequence does not
// take a number back, so an id fetched for a definition that is then not inserted leaves a gap.
const QString SqlNovehoId = QStringLiteral("SET :Result = BigInt2Str(SEQ_ID_DEFPR.NextVal)");
// The row is written as not original by the constant false, whatever Orig says in the definition.
// The parent's id is bound once and fills two columns, OTEC_DEFPR and ID_VLASTNIK_DEFPR.
const QString SqlVlozeni = QStringLiteral(
    "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, ORIG_DEFPR, QVNM_DOTAZ_DEFPR, "
    "QVNM_POHLED_DEFPR, POPIS_DEFPR, OTEC_DEFPR, ID_VLASTNIK_DEFPR) VALUES (:<Id, :<KodTridy, :<Nazev, :<Typ, false, "
    ":<Dotaz, :<Pohled, :<Popis, :<Otec, :<Otec)");
// Class, type, parent and the original flag are not among the columns written, so changes to them
// in the value passed in are not stored.
const QString SqlUlozeni = QStringLiteral(
    "UPDATE TDEFPR SET NAZEV_DEFPR = :<Nazev, QVNM_DOTAZ_DEFPR = :<Dotaz, QVNM_POHLED_DEFPR = :<Pohled, "
    "POPIS_DEFPR = :<Popis WHERE ID_DEFPR = :<Id");
// The old name finds the row and the new one replaces it, so a rename and a rewrite of the text
// are one statement. Saving under the same name passes it twice.
const QString SqlZmenyFiltru = QStringLiteral(
    "UPDATE TDEFPF SET NAZEV_DEFPF = :<Nazev, DEFINICE_DEFPF = :<Definice WHERE WBNM_DOTAZ_DEFPF = :<Dotaz "
    "and NAZEV_DEFPF = :<Puvodni");
const QString SqlNovehoFiltru = QStringLiteral(
    "INSERT INTO TDEFPF (WBNM_DOTAZ_DEFPF, NAZEV_DEFPF, DEFINICE_DEFPF) VALUES (:<Dotaz, :<Nazev, :<Definice)");
const QString SqlSmazaniFiltru =
    QStringLiteral("DELETE FROM TDEFPF WHERE WBNM_DOTAZ_DEFPF = :<Dotaz and NAZEV_DEFPF = :<Nazev");
const QString SqlZmenySortu = QStringLiteral(
    "UPDATE TDEFPS SET NAZEV_DEFPS = :<Nazev, DEFINICE_DEFPS = :<Definice WHERE WBNM_DOTAZ_DEFPS = :<Dotaz "
    "and NAZEV_DEFPS = :<Puvodni");
const QString SqlNovehoSortu = QStringLiteral(
    "INSERT INTO TDEFPS (WBNM_DOTAZ_DEFPS, NAZEV_DEFPS, DEFINICE_DEFPS) VALUES (:<Dotaz, :<Nazev, :<Definice)");
const QString SqlSmazaniSortu =
    QStringLiteral("DELETE FROM TDEFPS WHERE WBNM_DOTAZ_DEFPS = :<Dotaz and NAZEV_DEFPS = :<Nazev");
const QString SqlPoctuPodsestav = QStringLiteral(
    "UPDATE TDEFPR SET DET_COUNT_DEFPR = DET_COUNT_DEFPR + 1 WHERE ID_DEFPR = :<Id");
const QString SqlPocetPodsestav =
    QStringLiteral("SET :Result = (SELECT DET_COUNT_DEFPR from TDEFPR where ID_DEFPR = :<Id)");
const QString SqlNovePodsestavy = QStringLiteral(
    "INSERT INTO TDEFPD (SID_DEFPD, NAZEV_DEFPD, WBNM_DOTAZ_DEFPD, WBNM_POHLED_DEFPD) VALUES (:<Id, :<Nazev, :<Dotaz, "
    ":<Pohled)");
const QString SqlJmenaPodsestavy = QStringLiteral(
    "UPDATE TDEFPD SET NAZEV_DEFPD = :<Nazev WHERE SID_DEFPD = :<Id and WBNM_DOTAZ_DEFPD = :<Dotaz");
const QString SqlSmazaniPodsestavy =
    QStringLiteral("DELETE FROM TDEFPD WHERE SID_DEFPD = :<Id and WBNM_DOTAZ_DEFPD = :<Dotaz");
const QString SqlVychoziSestavy = QStringLiteral("CALL Nastav_Vychozi_Sestavu(:<KodTridy, :<IdDefpr)");
const QString SqlUlozeniObjektu = QStringLiteral("CALL Uloz_Objekt_Sestavy(:<Nazev, :<Kategorie, :<Definice)");
// The category is a number of this program, written into the text; the
// text is read as a row, whatever its length.
const QString SqlTextuObjektu = QStringLiteral(
    "SELECT DEFIN FROM OBJTAB WHERE OBJ_NAME = :<Nazev AND CATEGORY = Chr(%1) AND APL_UUID = SCHEMA_UUID('')");

// The policies of the tables show their rows to everybody and change them
// only for those who configure reports: for anyone else nothing changes.
void ZmenaProvedena(int radku, const QString& co)
{
    // Missing rights raise no error on the server, they show as a count of zero. A WHERE that
    // finds no row gives the same zero and so the same message.
    if (radku == 0)
        throw ExceptLumravia(QStringLiteral("%1 nelze uložit: definice tiskových sestav smí měnit jen správce tisku, "
                                            "hlavní správce nebo vývojář.").arg(co));
}

// Keeps an absent value apart from an empty text: the column gets NULL, with the string type still
// stated since an empty QVariant carries none.
TKSQLArg TextNeboNull(const QString& name, const QString& text)
{
    return text.isEmpty() ? TKSQLArg{name, QVariant(), KT_STRING} : SQLArgText(name, text);
}

} // namespace

// Builds the whole statement as text, without parameters. For itemTyp 3 and no class it is "SELECT
// * from TDEFPR where (TYP_DEFPR=3) order by NAZEV_DEFPR".
QString SestavSelect(int itemTyp, const QString& kodTridy)
{
    // The brackets around the types matter: AND binds tighter than OR, so without them the class
    // condition added below would restrict just the last type of the list.
    QString podminka;
    if (itemTyp == tdp_Prehled)
        podminka = QStringLiteral("(TYP_DEFPR=3)");
    else if (itemTyp == tdp_Doklad)
        podminka = QStringLiteral("(TYP_DEFPR=4)");
    else
        podminka = QStringLiteral("(TYP_DEFPR=3 or TYP_DEFPR=4 or TYP_DEFPR=2)");
    // The class code becomes part of the text, so it passes through QuotedSQLStr. It stands on the
    // left of the operator because the rows wanted are those whose stored code is the given one or
    // one above it.
    if (!kodTridy.isEmpty())
        podminka += QStringLiteral(" and ( ") + QuotedSQLStr(kodTridy) + QStringLiteral(" .= KOD_TRIDY_DEFPR )");
    return QStringLiteral("SELECT * from TDEFPR where ") + podminka + QStringLiteral(" order by NAZEV_DEFPR");
}

// The id alone makes the name, so renaming a definition leaves its stored query where it is: id
// 125 gives DK125, and its view PK125.
QString NazevDotazuDefinice(const QString& idDefpr)
{
    return QStringLiteral("DK") + idDefpr;
}

QString NazevPohleduDefinice(const QString& idDefpr)
{
    return QStringLiteral("PK") + idDefpr;
}

// For DK125 and number 3 the names are DK125_3 and PK125_3, which keeps the pattern of the main
// query and view. The cut to 50 characters applies to the view alone, and a long query name
// therefore loses the end of its number there.
TNazvyPodsestavy NazvyPodsestavy(const QString& nazevDotazu, int cislo)
{
    TNazvyPodsestavy nazvy;
    nazvy.Dotaz = nazevDotazu + u'_' + QString::number(cislo);
    nazvy.Pohled = (QStringLiteral("P") + nazvy.Dotaz.mid(1)).left(50);
    return nazvy;
}

bool FiltrMaParametr(const QString& definice)
{
    // Read without the columns' types: a value keeps the form it is written in.
    const TKUserFilterText text([](const QString&) { return TTypSloupce::Neznamy; });
    // The stored text is split at line feeds and empty lines are dropped before parsing. A
    // carriage return left at the end of a value is removed by trimmed() below, without which the
    // comparison with the bare question mark would fail.
    const TKUserFilterPodminka podminka = text.NactiText(definice.split(u'\n', Qt::SkipEmptyParts));
    for (const TKUserFilterRadek& r : podminka.Radky) {
        // The value has to be the question mark as a whole; one that merely contains it, such as
        // "a?", is a plain value. The first such row settles the answer.
        const QString hodnota = r.Hodnota.trimmed();
        if (hodnota == TKUserFilterText::Otaznik() || hodnota == QStringLiteral("\"?\""))
            return true;
    }
    return false;
}

// An empty id returns the default value without asking the server, and an id without a row returns
// the same. Callers tell both from a real definition by Existuje(), which looks at Id, so Id stays
// empty until a row is found.
TDefiniceTisku NactiDefiniciTisku(TKSQLConnection& session, const QString& idDefpr)
{
    TDefiniceTisku definice;
    if (idDefpr.isEmpty())
        return definice;
    TKCteni cteni(&session, QStringLiteral("SELECT * from TDEFPR where ID_DEFPR = :<ID"),
                  {SQLArgText(QStringLiteral("ID"), idDefpr)});
    TSQLQuovaDataSet& d = cteni.Data();
    if (d.Eof())
        return definice;
    const auto text = [&](const char* pole) { return d.FieldByName(QLatin1String(pole))->AsString(); };
    definice.Id = text("ID_DEFPR");
    definice.KodTridy = text("KOD_TRIDY_DEFPR");
    definice.Nazev = text("NAZEV_DEFPR");
    definice.Typ = d.FieldByName(QStringLiteral("TYP_DEFPR"))->AsInteger();
    definice.Orig = d.FieldByName(QStringLiteral("ORIG_DEFPR"))->AsBoolean();
    definice.Dotaz = text("QVNM_DOTAZ_DEFPR");
    definice.Pohled = text("QVNM_POHLED_DEFPR");
    definice.Popis = text("POPIS_DEFPR");
    definice.Otec = text("OTEC_DEFPR");
    definice.PocetPodsestav = d.FieldByName(QStringLiteral("DET_COUNT_DEFPR"))->AsInteger();
    return definice;
}

QString NoveIdDefinice(TKSQLConnection& session)
{
    return session.DejSQLStr(SqlNovehoId);
}

void VlozDefiniciTisku(TKSQLConnection& session, const TDefiniceTisku& definice)
{
    ZmenaProvedena(session.ProvedSQL(SqlVlozeni, {SQLArgText(QStringLiteral("Id"), definice.Id),
                                                  SQLArgText(QStringLiteral("KodTridy"), definice.KodTridy),
                                                  SQLArgText(QStringLiteral("Nazev"), definice.Nazev),
                                                  SQLArgInt(QStringLiteral("Typ"), definice.Typ),
                                                  TextNeboNull(QStringLiteral("Dotaz"), definice.Dotaz),
                                                  TextNeboNull(QStringLiteral("Pohled"), definice.Pohled),
                                                  TextNeboNull(QStringLiteral("Popis"), definice.Popis),
                                                  TextNeboNull(QStringLiteral("Otec"), definice.Otec)}),
                   QStringLiteral("Definici sestavy"));
}

void UlozDefiniciTisku(TKSQLConnection& session, const TDefiniceTisku& definice)
{
    ZmenaProvedena(session.ProvedSQL(SqlUlozeni, {SQLArgText(QStringLiteral("Nazev"), definice.Nazev),
                                                  TextNeboNull(QStringLiteral("Dotaz"), definice.Dotaz),
                                                  TextNeboNull(QStringLiteral("Pohled"), definice.Pohled),
                                                  TextNeboNull(QStringLiteral("Popis"), definice.Popis),
                                                  SQLArgText(QStringLiteral("Id"), definice.Id)}),
                   QStringLiteral("Definici sestavy"));
}

namespace {

// Saves a filter or a sort. An empty puvodniNazev chooses the insert, a filled one the update of
// the row with that name. If that row has gone meanwhile, the update changes nothing and
// ZmenaProvedena raises.
void UlozPojmenovane(TKSQLConnection& session, const QString& zmena, const QString& nova, const QString& co,
                     const QString& dotaz, const QString& puvodniNazev, const QString& nazev, const QString& definice)
{
    // A name of blanks is refused like an empty one, yet an accepted name is stored as given, with
    // its outer blanks.
    if (nazev.trimmed().isEmpty())
        throw ExceptLumravia(QStringLiteral("%1 musí mít název.").arg(co));
    // One list serves both statements, although the insert has no place for Puvodni.
    const TKSQLArgs args{SQLArgText(QStringLiteral("Dotaz"), dotaz), SQLArgText(QStringLiteral("Nazev"), nazev),
                         SQLArgText(QStringLiteral("Definice"), definice),
                         SQLArgText(QStringLiteral("Puvodni"), puvodniNazev)};
    ZmenaProvedena(session.ProvedSQL(puvodniNazev.isEmpty() ? nova : zmena, args), co);
}

// Deleting a name that does not exist raises too, since it also changes no row. The wording in co
// opens the message, so it names the act, for example "Smazání filtru".
void SmazPojmenovane(TKSQLConnection& session, const QString& smazani, const QString& co, const QString& dotaz,
                     const QString& nazev)
{
    ZmenaProvedena(session.ProvedSQL(smazani, {SQLArgText(QStringLiteral("Dotaz"), dotaz),
                                               SQLArgText(QStringLiteral("Nazev"), nazev)}),
                   co);
}

} // namespace

void UlozFiltrDotazu(TKSQLConnection& session, const QString& dotaz, const QString& puvodniNazev, const QString& nazev,
                     const QString& definice)
{
    UlozPojmenovane(session, SqlZmenyFiltru, SqlNovehoFiltru, QStringLiteral("Filtr"), dotaz, puvodniNazev, nazev,
                    definice);
}

void SmazFiltrDotazu(TKSQLConnection& session, const QString& dotaz, const QString& nazev)
{
    SmazPojmenovane(session, SqlSmazaniFiltru, QStringLiteral("Smazání filtru"), dotaz, nazev);
}

void UlozSortDotazu(TKSQLConnection& session, const QString& dotaz, const QString& puvodniNazev, const QString& nazev,
                    const QString& definice)
{
    UlozPojmenovane(session, SqlZmenySortu, SqlNovehoSortu, QStringLiteral("Setřídění"), dotaz, puvodniNazev, nazev,
                    definice);
}

void SmazSortDotazu(TKSQLConnection& session, const QString& dotaz, const QString& nazev)
{
    SmazPojmenovane(session, SqlSmazaniSortu, QStringLiteral("Smazání setřídění"), dotaz, nazev);
}

// Gives the new sub-report its number and names. Deleting a sub-report below does not lower the
// count, so a number once used is not handed out again by this code: with three made and the
// second deleted, the next one is number 4.
TNazvyPodsestavy VlozPodsestavu(TKSQLConnection& session, const QString& idDefpr, const QString& nazev)
{
    const TKSQLArg id = SQLArgText(QStringLiteral("Id"), idDefpr);
    // The count is raised before it is read, so the number read is already the new one: 2 becomes
    // 3 and the names end in _3. The step also tests the rights, and a refused user gets the
    // exception before a sub-report row is written.
    ZmenaProvedena(session.ProvedSQL(SqlPoctuPodsestav, {id}), QStringLiteral("Podsestavu"));
    // The definition is read for the name of its main query, from which both names are built.
    const TDefiniceTisku definice = NactiDefiniciTisku(session, idDefpr);
    const TNazvyPodsestavy nazvy =
        NazvyPodsestavy(definice.Dotaz, session.DejSQLInt(SqlPocetPodsestav, 0, {id}));
    ZmenaProvedena(session.ProvedSQL(SqlNovePodsestavy, {id, SQLArgText(QStringLiteral("Nazev"), nazev),
                                                         SQLArgText(QStringLiteral("Dotaz"), nazvy.Dotaz),
                                                         SQLArgText(QStringLiteral("Pohled"), nazvy.Pohled)}),
                   QStringLiteral("Podsestavu"));
    return nazvy;
}

// Changes the title alone. The query name is the key here and stays, and so do the stored query
// and view named after it.
void PrejmenujPodsestavu(TKSQLConnection& session, const QString& idDefpr, const QString& dotaz, const QString& nazev)
{
    ZmenaProvedena(session.ProvedSQL(SqlJmenaPodsestavy, {SQLArgText(QStringLiteral("Nazev"), nazev),
                                                          SQLArgText(QStringLiteral("Id"), idDefpr),
                                                          SQLArgText(QStringLiteral("Dotaz"), dotaz)}),
                   QStringLiteral("Podsestavu"));
}

void SmazPodsestavu(TKSQLConnection& session, const QString& idDefpr, const QString& dotaz)
{
    ZmenaProvedena(session.ProvedSQL(SqlSmazaniPodsestavy, {SQLArgText(QStringLiteral("Id"), idDefpr),
                                                            SQLArgText(QStringLiteral("Dotaz"), dotaz)}),
                   QStringLiteral("Smazání podsestavy"));
}

// The row count of the call is not looked at, so this does not raise the message about missing
// rights by itself.
void NastavVychoziSestavu(TKSQLConnection& session, const QString& kodTridy, const QString& idDefpr)
{
    session.ProvedSQL(SqlVychoziSestavy, {SQLArgText(QStringLiteral("KodTridy"), kodTridy),
                                          SQLArgText(QStringLiteral("IdDefpr"), idDefpr)});
}

// Null and empty differ here: QString() sends NULL, which leaves an existing text alone, while a
// non-null empty string counts as a text to be written.
void UlozObjektSestavy(TKSQLConnection& session, const QString& nazev, int kategorie, const QString& definice)
{
    session.ProvedSQL(SqlUlozeniObjektu, {SQLArgText(QStringLiteral("Nazev"), nazev),
                                          SQLArgInt(QStringLiteral("Kategorie"), kategorie),
                                          definice.isNull() ? TKSQLArg{QStringLiteral("Definice"), QVariant(), KT_STRING}
                                                            : SQLArgText(QStringLiteral("Definice"), definice)});
}

// The category number is put into Chr(), so a query is looked up with Chr(27) and a view with
// Chr(3). A missing object and one with an empty text look alike to the caller.
QString TextObjektuSestavy(TKSQLConnection& session, const QString& nazev, int kategorie)
{
    TKCteni cteni(&session, SqlTextuObjektu.arg(kategorie), {SQLArgText(QStringLiteral("Nazev"), nazev)});
    return cteni.Data().Eof() ? QString() : cteni.Data().Fields()[0]->AsString();
}

// Returns what can follow FROM, for the print component to add its own WHERE. A stored "SELECT *
// FROM T;" under the name DK125 becomes a bracketed query followed by the quoted DK125; without a
// stored text the quoted name stands alone.
QString ZdrojDotazuSestavy(TKSQLConnection& session, const QString& nazev)
{
    const QString jmeno = QuotedSQLIdent(nazev);
    QString dotaz = TextObjektuSestavy(session, nazev, KategorieDotazu).trimmed();
    // A semicolon would end the statement inside the brackets. Several in a row go too, with
    // blanks between them, as the text is trimmed after each one.
    while (dotaz.endsWith(u';'))
        dotaz = dotaz.chopped(1).trimmed();
    // A line break before the bracket: the stored text may end in a comment.
    return dotaz.isEmpty() ? jmeno : QStringLiteral("(") + dotaz + QStringLiteral("\r\n) ") + jmeno;
}
