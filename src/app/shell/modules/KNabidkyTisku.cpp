/*
 * Fills two print submenus with report definitions from TDEFPR and prints the chosen one. Opening
 * a submenu leads to Sestav, which finds the class code, loads the definitions, drops documents
 * whose condition the current object fails, and rebuilds the menu. A flag for each submenu then
 * spares the server until Zneplatni clears it, so Zneplatni must be called whenever the current
 * object or class changes. A choice runs Tiskni, which asks the window for its current object
 * again and uses one print query for both submenus.
 */
#include "app/shell/modules/KNabidkyTisku.h"

#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "report/KDefiniceTisku.h"
#include "report/KWQueryTisk.h"

#include <QMenu>

namespace {

QString PoleSestavy(TSQLQuovaDataSet& data, const char* jmeno)
{
    return data.FieldByName(QLatin1String(jmeno))->AsString();
}

} // namespace

QString SqlNabizenychSestav()
{
    // A more general class has a shorter code with which the class's own code begins: OBSU would
    // match for OBSUAB. Descending length therefore puts the most specific first. Equal codes must
    // come out side by side, because NaplnNabidkuSestav sets a separator at each change of code.
    return QStringLiteral("SELECT * FROM TDEFPR WHERE TYP_DEFPR = :<Typ AND :<KodTridy .= KOD_TRIDY_DEFPR "
                          "AND ENABLED_DEFPR AND QVNM_POHLED_DEFPR IS NOT NULL "
                          "ORDER BY StrLength(KOD_TRIDY_DEFPR) DESC, KOD_TRIDY_DEFPR, NAZEV_DEFPR");
}

std::vector<TKNabizenaSestava> NactiNabizeneSestavy(TKSQLConnection& session, int typ, const QString& kodTridy)
{
    std::vector<TKNabizenaSestava> sestavy;
    TKCteni cteni(*session.QuePomocny(), SqlNabizenychSestav(),
                  {SQLArgInt(QStringLiteral("Typ"), typ), SQLArgText(QStringLiteral("KodTridy"), kodTridy)});
    TSQLQuovaDataSet& data = cteni.Data();
    for (data.First(); !data.Eof(); data.Next())
        sestavy.push_back({PoleSestavy(data, "ID_DEFPR"), PoleSestavy(data, "NAZEV_DEFPR"),
                           PoleSestavy(data, "KOD_TRIDY_DEFPR"), PoleSestavy(data, "QVNM_DOTAZ_DEFPR"),
                           PoleSestavy(data, "ENAB_EXPR_DEFPR")});
    return sestavy;
}

void NaplnNabidkuSestav(QMenu& menu, const std::vector<TKNabizenaSestava>& sestavy,
                        const std::function<void(const TKNabizenaSestava&)>& naVolbu)
{
    // Clearing also deletes the actions the menu owns, and their connections with them, so a
    // rebuilt menu does not answer for old choices.
    menu.clear();
    // Null before the first item, so that no separator opens the menu.
    const QString* skupina = nullptr;
    for (const TKNabizenaSestava& sestava : sestavy) {
        if (skupina && *skupina != sestava.KodTridy)
            menu.addSeparator();
        skupina = &sestava.KodTridy;
        QAction* polozka = menu.addAction(menu.icon(), sestava.Nazev);
        polozka->setData(sestava.Id);
        // The callback and the definition are captured by value, since the click comes long after
        // the loaded list is gone.
        QObject::connect(polozka, &QAction::triggered, &menu, [naVolbu, sestava] { naVolbu(sestava); });
    }
}

TKNabidkyTisku::TKNabidkyTisku(TFormModulCW& okno, QMenu* doklady, QMenu* prehledy)
    : QObject(&okno), FOkno(okno), FDoklady(doklady), FPrehledy(prehledy)
{
    connect(FDoklady, &QMenu::aboutToShow, this, &TKNabidkyTisku::KXSubMnDokladyVolbaPopup);
    connect(FPrehledy, &QMenu::aboutToShow, this, &TKNabidkyTisku::KXSubMnPrehledyVolbaPopup);
}

// Defined here because the unique_ptr needs the complete TKWQueryTisk to delete it.
TKNabidkyTisku::~TKNabidkyTisku() = default;

void TKNabidkyTisku::Zneplatni()
{
    FDokladySestaveny = false;
    FPrehledySestaveny = false;
}

void TKNabidkyTisku::KXSubMnDokladyVolbaPopup()
{
    Sestav(*FDoklady, tdp_Doklad, FDokladySestaveny);
}

void TKNabidkyTisku::KXSubMnPrehledyVolbaPopup()
{
    Sestav(*FPrehledy, tdp_Prehled, FPrehledySestaveny);
}

void TKNabidkyTisku::Sestav(QMenu& menu, int typ, bool& sestaveno)
{
    if (sestaveno)
        return;
    const bool doklad = typ == tdp_Doklad;
    const TKDatObjekt* objekt = FOkno.AktObjekt();
    // A document report belongs to the object, an overview to the listed class.
    const QString kodTridy = doklad ? (objekt ? objekt->KodTridy() : QString()) : FOkno.DejKodTridy();
    try {
        std::vector<TKNabizenaSestava> sestavy;
        if (!kodTridy.isEmpty())
            sestavy = NactiNabizeneSestavy(TDbZakl::Current().WDbLumravia(), typ, kodTridy);
        // Without a current object the class code is empty, nothing was loaded, and the null
        // objekt is never reached in the condition.
        if (doklad)
            std::erase_if(sestavy, [objekt](const TKNabizenaSestava& s) { return !objekt->OverVyraz(s.Podminka); });
        NaplnNabidkuSestav(menu, sestavy, [this, doklad](const TKNabizenaSestava& s) { Tiskni(s, !doklad); });
        // Set last, so that a failed load is tried again on the next opening.
        sestaveno = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, doklad ? QStringLiteral("KXSubMnDokladyVolbaPopup")
                                          : QStringLiteral("KXSubMnPrehledyVolbaPopup"));
    }
}

void TKNabidkyTisku::Tiskni(const TKNabizenaSestava& sestava, bool prehled)
{
    const TKDatObjekt* objekt = FOkno.AktObjekt();
    // Only a document needs an object; an overview goes on without one and gets an empty id below.
    if (!prehled && (!objekt || objekt->GetId().isEmpty())) {
        ZobrazZpravu(QStringLiteral("Není co tisknout"));
        return;
    }
    try {
        // Made on the first print and kept for later ones, so every value that differs between
        // reports has to be set again on each call.
        if (!FQueTisk) {
            FQueTisk = std::make_unique<TKWQueryTisk>();
            FQueTisk->SetConnection(&TDbZakl::Current().WDbLumravia());
        }
        FQueTisk->SetIdDefPrint(sestava.Id);
        FQueTisk->SetPrnID(objekt ? objekt->GetId() : QString());
        IFolderView* frame = FOkno.AktFolderView();
        FQueTisk->Tiskni(nullptr, true, QString(), prehled && frame ? frame->GetQueSeznam() : nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Tiskni"));
    }
}
