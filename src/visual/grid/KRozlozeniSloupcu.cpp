/*
 * Turns a grid's column order and widths into ini keys and back, the order of the keys standing
 * for the order of the columns. Folder layouts and ready text go through PouzijRozlozeni, which
 * picks the section, while window settings read theirs directly; both end in PouzijKlice, which
 * moves and sizes the columns. TKPametSloupcu uses PouzijKlice without any ini, to put back what
 * it remembered when the grid's model resets.
 */
#include "visual/grid/KRozlozeniSloupcu.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KNastaveniOken.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/TStringList.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSet.h"
#include "visual/grid/TKDBGrid.h"

#include <QHeaderView>
#include <functional>

namespace {

constexpr int VychoziSirka = 100;

// Moves the column of the field to the visual position and sets its width.
void PresunSloupec(TKDBGrid& grid, const QString& fieldName, int pozice, int sirka)
{
    const int logical = grid.ColumnByFieldName(fieldName);
    if (logical < 0)
        return;
    QHeaderView* header = grid.horizontalHeader();
    if (pozice < header->count())
        header->moveSection(header->visualIndex(logical), pozice);
    grid.SetSirkaSloupce(fieldName, sirka);
}

// Applies keys in the stored order: keys of fields no column shows are
// dropped, columns the keys miss keep their place (or follow the named
// ones), keys of no field (such as ORDER) move nothing.
void PouzijKlice(TKDBGrid& grid, QStringList klice, const std::function<int(const QString&)>& sirka,
                 TKNejmenovaneSloupce nejmenovane = TKNejmenovaneSloupce::NaMiste)
{
    TDataSet* dataSet = grid.DataSet();
    for (int i = klice.size() - 1; i >= 0; --i)
        if (dataSet->FindField(klice[i]) && grid.ColumnByFieldName(klice[i]) < 0)
            klice.removeAt(i);
    const QStringList sloupce = grid.VsechnySloupce();
    // Each unnamed column is inserted at its present index. With columns A, B, C, D and the keys C
    // and A, column B goes in at 1 and D at 3, which gives C, B, A, D.
    if (nejmenovane == TKNejmenovaneSloupce::NaMiste)
        for (int c = 0; c < sloupce.size(); ++c)
            if (!klice.contains(sloupce[c]))
                klice.insert(std::min<qsizetype>(c, klice.size()), sloupce[c]);
    // Counts only the columns placed, so a skipped key such as ORDER leaves no gap; filling from
    // the left pushes the unnamed columns of Potom to the right in their old order.
    int pozice = 0;
    for (const QString& klic : klice) {
        if (!dataSet->FindField(klic) || grid.ColumnByFieldName(klic) < 0)
            continue;
        PresunSloupec(grid, klic, pozice++, sirka(klic));
    }
}

void NactiText(TKIniFile& ini, const QString& text)
{
    TStringList radky;
    radky.SetText(text);
    ini.SetStrings(&radky);
}

// The grid's layout columns (see SloupceRozlozeni) with their widths.
void ZapisSirky(const TKDBGrid& grid, TKIniFile& ini, const QString& sekce)
{
    for (const QString& pole : grid.SloupceRozlozeni())
        if (!pole.isEmpty())
            ini.WriteInteger(sekce, pole, grid.SirkaSloupce(pole));
}

// The session a folder's layout is read and written through; without any
// the user is told, not left to wonder why nothing was kept.
TKSQLConnection* SessionRozlozeni(const TKDBGrid& grid, const QString& rutina)
{
    TKSQLConnection* session = grid.Session();
    if (!session) {
        // The exception is only shown, not thrown: the callers get null and must stop there.
        ExceptLumravia chyba(QStringLiteral("Uspořádání sloupců nelze uložit ani načíst, seznam není připojen k databázi"));
        ZobrazVyjimkuObecne(chyba, nullptr, rutina);
    }
    return session;
}

// Applies the layout text that dejText reads through the grid's session
// (its section for this login, else the global one); a failure is told.
bool PouzijRozlozeni(TKDBGrid& grid, const std::function<QString(TKSQLConnection&)>& dejText,
                     TKNejmenovaneSloupce nejmenovane)
{
    if (!grid.DataSet())
        return false;
    TKSQLConnection* session = SessionRozlozeni(grid, QStringLiteral("LoadPoradiSloupcu"));
    if (!session)
        return false;
    try {
        TKIniFile ini;
        NactiText(ini, dejText(*session));
        QString sekce = session->LoginName();
        if (!ini.SectionExists(sekce))
            sekce = QStringLiteral("GLOBAL");
        if (!ini.SectionExists(sekce))
            return false;
        TStringList klice;
        ini.ReadSection(sekce, &klice);
        PouzijKlice(
            grid, klice.ToStringList(),
            [&](const QString& klic) {
                // Read as text to tell a missing or unreadable width from a number: "120" gives
                // 120, while an empty or wordy value gives 100 under NaMiste and the column's
                // present width under Potom.
                bool ok = false;
                const int sirka = ini.ReadString(sekce, klic, QString()).toInt(&ok);
                if (ok)
                    return sirka;
                return nejmenovane == TKNejmenovaneSloupce::Potom ? grid.SirkaSloupce(klic) : VychoziSirka;
            },
            nejmenovane);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LoadPoradiSloupcu"));
        return false;
    }
}

} // namespace

bool NactiPoradiSloupcu(TKDBGrid& grid, const QString& idSlozky, TKNejmenovaneSloupce nejmenovane)
{
    if (idSlozky.isEmpty())
        return false;
    return PouzijRozlozeni(
        grid, [&](TKSQLConnection& session) { return PoradiSloupcuSlozky(session, idSlozky); }, nejmenovane);
}

bool PouzijPoradiSloupcu(TKDBGrid& grid, const QString& text, TKNejmenovaneSloupce nejmenovane)
{
    return PouzijRozlozeni(grid, [&](TKSQLConnection&) { return text; }, nejmenovane);
}

void UlozPoradiSloupcu(TKDBGrid& grid, const QString& idSlozky, const QString& sekce, bool jenSmazat)
{
    if (idSlozky.isEmpty())
        return;
    TKSQLConnection* session = SessionRozlozeni(grid, QStringLiteral("SavePoradiSloupcu"));
    if (!session)
        return;
    try {
        TKIniFile ini;
        // The whole folder text is read first because the whole is written back; starting from an
        // empty ini would drop the sections of the other logins.
        NactiText(ini, PoradiSloupcuSlozky(*session, idSlozky));
        const QString nazev = sekce.isEmpty() ? session->LoginName() : sekce;
        // Erased first, so no key remains of a column the grid no longer has; with jenSmazat this
        // is all that changes.
        ini.EraseSection(nazev);
        if (!jenSmazat) {
            ZapisSirky(grid, ini, nazev);
            if (const auto* query = qobject_cast<TSQLQuovaDataSet*>(grid.DataSet()))
                ini.WriteString(nazev, QStringLiteral("ORDER"), query->Order());
        }
        TStringList vysledek;
        vysledek.SetLineBreak(QStringLiteral("\r\n"));
        ini.GetStrings(&vysledek);
        UlozPoradiSloupcuSlozky(*session, idSlozky, vysledek.Text());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SavePoradiSloupcu"));
    }
}

void NactiColumnsCfg(TKDBGrid& grid, TKIniFile* ini, const QString& sekce)
{
    if (!ini) {
        if (TKSQLConnection* session = grid.Session(); session && session->UserLumra())
            session->UserLumra()->MsgWarning(QStringLiteral("TKDBGrid.NactiColumnsCfg - aplikační chyba, FormProperty=nil"),
                                             QString(), 0, kve_0, QString());
        return;
    }
    if (!grid.DataSet())
        return;
    TStringList klice;
    ini->ReadSection(sekce, &klice);
    // Here a column the section does not name keeps both its place and its present width, not the
    // 100 of a folder's layout.
    PouzijKlice(grid, klice.ToStringList(),
                [&](const QString& klic) { return ini->ReadInteger(sekce, klic, grid.SirkaSloupce(klic)); });
}

void UlozColumnsCfg(TKDBGrid& grid, TKIniFile* ini, const QString& sekce, bool jenSmazat)
{
    if (!ini)
        return;
    ini->EraseSection(sekce);
    if (!jenSmazat)
        ZapisSirky(grid, *ini, sekce);
}

TKPametSloupcu::TKPametSloupcu(TKDBGrid& grid) : FGrid(grid)
{
    QHeaderView* header = grid.horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, &grid, [this] { Zapamatuj(); });
    QObject::connect(header, &QHeaderView::sectionMoved, &grid, [this] { Zapamatuj(); });
    // While the model resets, the header's sections are the old list's.
    QObject::connect(grid.Model(), &QAbstractItemModel::modelAboutToBeReset, &grid, [this] { FObnovuje = true; });
    // Qt calls slots in the order they were connected, so this object must be made after the
    // grid's setModel: then the header has its new sections before Obnov works on them.
    QObject::connect(grid.Model(), &QAbstractItemModel::modelReset, &grid, [this] { Obnov(); });
}

void TKPametSloupcu::Zapamatuj()
{
    // A closed list (no columns) forgets nothing.
    if (FObnovuje || !FGrid.DataSet() || FGrid.horizontalHeader()->count() == 0)
        return;
    FPoradi = FGrid.PoradiSloupcu();
    for (const QString& pole : FPoradi) {
        // If the contents gave 80 and the section is now 120, the field leaves FZObsahu and 120
        // holds from then on; a different width set by a loaded layout counts the same way.
        const int sirka = FGrid.SirkaSloupce(pole);
        // A width other than the one the contents gave is the user's.
        if (FSirky.value(pole, -1) != sirka)
            FZObsahu.remove(pole);
        FSirky.insert(pole, sirka);
    }
}

int TKPametSloupcu::Sirka(const QString& pole) const
{
    if (FSirky.contains(pole) && !FZObsahu.contains(pole))
        return FSirky.value(pole);
    // A field that last had 140 stays at 140 when its contents now need 90, and grows to 170 when
    // they need 170.
    return std::max(FSirky.value(pole, 0), FGrid.SirkaZObsahu(pole));
}

void TKPametSloupcu::Obnov()
{
    const bool sloupce = FGrid.DataSet() && FGrid.horizontalHeader()->count() > 0;
    if (sloupce) {
        // A field met for the first time starts as sized by its contents; one the user sized is
        // known and not in FZObsahu, so it stays out.
        for (const QString& pole : FGrid.VsechnySloupce())
            if (!FSirky.contains(pole) || FZObsahu.contains(pole))
                FZObsahu.insert(pole);
        // FObnovuje is still set, so the moves and resizes made here do not reach FPoradi and
        // FSirky halfway through.
        PouzijKlice(FGrid, FPoradi, [this](const QString& pole) { return Sirka(pole); });
    }
    FObnovuje = false;
    // These widths must be stored before Zapamatuj compares them: otherwise it would take each new
    // width for the user's and the column would stop following its contents.
    if (sloupce)
        for (const QString& pole : FGrid.VsechnySloupce())
            FSirky.insert(pole, FGrid.SirkaSloupce(pole));
    Zapamatuj();
}
