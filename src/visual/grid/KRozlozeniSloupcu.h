#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class TKDBGrid;
class TKIniFile;

// The column layout of a grid kept between sessions: in a folder, one ini
// section per login (or GLOBAL) of the field names with their widths and
// the list's ORDER; and in a section of a window's settings. Reading
// applies the stored order: keys of fields no column shows are dropped,
// columns the keys miss keep their place.

// Where a stored layout leaves the columns it does not name: in their
// places (a key without a width gives 100), or after the named ones as
// they were (a key without a width keeps the column's).
enum class TKNejmenovaneSloupce { NaMiste, Potom };

// Applies the login's section of the folder, else its GLOBAL one; false
// when the folder has neither.
bool NactiPoradiSloupcu(TKDBGrid& grid, const QString& idSlozky,
                        TKNejmenovaneSloupce nejmenovane = TKNejmenovaneSloupce::NaMiste);
// The same from the folder's stored text already read (the list reads it
// for its order), without asking the server again.
bool PouzijPoradiSloupcu(TKDBGrid& grid, const QString& text,
                         TKNejmenovaneSloupce nejmenovane = TKNejmenovaneSloupce::NaMiste);
// Writes the grid's layout into the login's section (or the named one),
// keeping the other sections; with jenSmazat only removes the section.
// The columns written are the grid's SloupceRozlozeni.
void UlozPoradiSloupcu(TKDBGrid& grid, const QString& idSlozky, const QString& sekce = QString(),
                       bool jenSmazat = false);
// The same in a section of the form settings; a missing ini is an
// application error told to the user.
void NactiColumnsCfg(TKDBGrid& grid, TKIniFile* ini, const QString& sekce);
void UlozColumnsCfg(TKDBGrid& grid, TKIniFile* ini, const QString& sekce, bool jenSmazat);

// Keeps a grid's column widths and order by field name while its list is
// read again (the type-ahead, a refresh), so a reopened list does not fall
// back to the header's default widths; a field the new list lacks is
// forgotten only for that list. A column the user has not sized takes the
// width of its contents (TKDBGrid::SirkaZObsahu) at each reading, never
// narrower than before: a list narrowed by the type-ahead does not jump.
class TKPametSloupcu {
public:
    explicit TKPametSloupcu(TKDBGrid& grid);

private:
    void Zapamatuj();
    void Obnov();
    int Sirka(const QString& pole) const;

    TKDBGrid& FGrid;
    QHash<QString, int> FSirky;
    // The fields whose width is their contents', not the user's.
    QSet<QString> FZObsahu;
    QStringList FPoradi;
    bool FObnovuje = false;
};
