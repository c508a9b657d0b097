#pragma once

#include <QString>
#include <map>

class QWidget;
class TKSQLConnection;

// The design calls of the report manager over the stored queries and
// print views of the branch: making an object, editing its text, and a
// default print view of a query.

// Property numbers of a default view that the engine reads; the others the
// manager sets are kept and change nothing (the engine has one layout).
enum TVlastnostPohledu : int { kvp_SirkaSloupce = 1, kvp_Dotaz = 4, kvp_Orientace = 10 };
// The one kind of Create_view: the view stored in the object table.
constexpr int DruhPohleduUlozeny = 2;

// The properties of the next default view, by number.
struct TVlastnostiPohledu {
    std::map<int, QString> Hodnoty;
};

// A stored query (category 27) or print view (3) made empty when missing.
void Insert_object(TKSQLConnection& session, const QString& nazev, int kategorie);

// "SELECT * from" the stored query's source (ZdrojDotazuSestavy): what a
// report reads, as the design calls and the manager's preview list it.
QString SelectDotazuSestavy(TKSQLConnection& session, const QString& dotaz);

void Set_create_view_props(TVlastnostiPohledu& vlastnosti, int vlastnost, const QString& hodnota);
// The text of the default view of the properties' query: a column per
// field of the query with its dictionary label, width (at most the widest
// column's characters, 64 unless set) and alignment, in the listing's
// layout, on portrait paper unless the orientation is 2.
QString DefaultPohled(TKSQLConnection& session, const TVlastnostiPohledu& vlastnosti, const QString& nazevPohledu);
// The default view written under its name; raises in Czech when the
// query cannot be read or the kind is not the stored one.
void Create_view(TKSQLConnection& session, const TVlastnostiPohledu& vlastnosti, const QString& nazevPohledu, int druh);

// The stored query's text in the plain text editor: a text the dialect's
// translator cannot read is refused with its message and stays to be
// mended; OK stores it. Whether it was stored.
bool Edit_query(QWidget* owner, TKSQLConnection& session, const QString& nazev);
// The same for a print view, read by the engine's view reader.
bool Edit_view(QWidget* owner, TKSQLConnection& session, const QString& nazev);
