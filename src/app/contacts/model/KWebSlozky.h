#pragma once

#include <QString>
#include <vector>

class TKSQLConnection;

// How a folder shows on the web portal: where its external text ("EXTH"
// among the object's texts) goes against the folder's content and where
// the text's picture goes against the text, and the portal's blocks that
// show the folder in the profiles of the web systems.
namespace KWebSlozky {

inline constexpr const char* KodExternihoTextu = "EXTH";

struct TZobrazeni {
    // "T" above the folder's content, "B" below it.
    QChar Text = u'T';
    // "L" left of the text, "R" right of it, "T" above it, "B" below it.
    QChar Obrazek = u'L';
};
// A stored value that is not exactly two letters reads as the defaults.
TZobrazeni Rozloz(const QString& ulozene);
QString Sloz(const TZobrazeni& zobrazeni);

TZobrazeni NactiZobrazeni(TKSQLConnection& session, const QString& idSlozky);
QString NactiExterniText(TKSQLConnection& session, const QString& idSlozky);
// The text (removed when empty) and the placement, inside the folder's
// save; refused when the user may not change the folder.
void UlozWeb(TKSQLConnection& session, const QString& idSlozky, const QString& externiText,
             const TZobrazeni& zobrazeni);

// The block list's columns in their order.
struct TSloupecBloku {
    const char* Nazev;
    const char* Titulek;
    int Sirka;
};
const std::vector<TSloupecBloku>& SloupceBloku();
// A block's row: IDI_WBLOK, then the texts of the columns in their order.
struct TBlok {
    qint64 Id = 0;
    std::vector<QString> Hodnoty;
};
std::vector<TBlok> NactiBloky(TKSQLConnection& session, const QString& idSlozky);
// The columns that hold an image number of the global image list.
bool JeSloupecIkony(const char* nazev);

// Where a block shows in one profile of a web system.
struct TUmisteniBloku {
    QString System;
    QString Profil;
    QString NazevSystemu;
    QString NazevProfilu;
    QString Umisteni;
    int Poradi = 0;
    bool ZobrazitPrazdny = false;
    bool operator==(const TUmisteniBloku&) const = default;
};
// A block's own settings and its placements in the profiles.
struct TNastaveniBloku {
    QString Druh;
    QString Titulek;
    bool IkonaVTitulku = false;
    QString TypTitulku;
    bool Zalamovat = false;
    QString Razeni;
    QString VlastniIkona;
    std::vector<TUmisteniBloku> Umisteni;
    bool operator==(const TNastaveniBloku&) const = default;
};
// A block the user does not read is refused as missing.
TNastaveniBloku NactiBlok(TKSQLConnection& session, qint64 idBloku);
// Writes the block and its placements at once; refused when the user may
// not change the folder the block shows.
void UlozBlok(TKSQLConnection& session, qint64 idBloku, const TNastaveniBloku& blok);

} // namespace KWebSlozky
