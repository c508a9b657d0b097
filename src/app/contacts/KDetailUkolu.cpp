/*
 * Provides the building steps of a detail viewer (class query, name edit, link frame) and ties the
 * link to the viewer's open requests and to its check for unsaved changes. The link frame comes
 * from a maker registered in TKRamceVazeb, so a null frame is a normal outcome, and
 * OznacZmenyVazby accepts it.
 */
#include "app/contacts/KDetailUkolu.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/controls/TKDBEdit.h"

#include <QBoxLayout>
#include <QFormLayout>

namespace KDetailUkolu {

void PripravDotaz(TKWQueryTrida& dotaz, QObject& prohlizec, const QString& jmeno, const QString& kodTridy)
{
    dotaz.setParent(&prohlizec);
    dotaz.setObjectName(jmeno);
    dotaz.SetConnection(&TDbZakl::Current().WDbLumravia());
    // The class is looked up just for the exception a missing one raises; the result is dropped,
    // and the code is set on the query below in both cases.
    try {
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(kodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    dotaz.SetKodTridy(kodTridy);
}

TKDBEdit* PridejNazev(QFormLayout& form, QWidget* rodic, TDataSource* zdroj)
{
    auto* nazev = new TKDBEdit(rodic);
    nazev->setObjectName(QStringLiteral("DBEditNazev"));
    nazev->SetDataSource(zdroj);
    nazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    form.addRow(QStringLiteral("Název"), nazev);
    return nazev;
}

std::unique_ptr<IFrameVazbaUkol> PridejRamecVazby(QBoxLayout& sloupec, QWidget* detail, const QString& jmeno)
{
    // Calling an empty std::function would throw, so a missing maker ends here with a null frame
    // and an unchanged layout.
    const auto& vytvor = TKRamceVazeb::Current().FrameVazbaUkol;
    if (!vytvor)
        return {};
    std::unique_ptr<IFrameVazbaUkol> ramec = vytvor(detail);
    ramec->Ramec()->setObjectName(jmeno);
    sloupec.addWidget(ramec->Ramec(), 1);
    return ramec;
}

// The callback empties both ids of the link only when the request founds a new object and the
// link's type equals role; other requests pass unchanged.
bool ZpracujZadost(TKBaseZadostOprohlizec& zadost, int role)
{
    return TFmView::ZpracujZadost(zadost, [role](TKBaseZadostOprohlizec& prijata) {
        TKVazba* vazba = prijata.Vazba();
        if (prijata.JeRezimZalozeni() && vazba && vazba->IdTypu() == role) {
            vazba->SetId(QString());
            vazba->SetIdB(QString());
        }
    });
}

// Only raises the flag; a frame without changes does not reset one set elsewhere.
void OznacZmenyVazby(TKWQueryTrida& dotaz, const IFrameVazbaUkol* ramec)
{
    if (ramec && ramec->MaZmeny())
        dotaz.ZmenaMimoFieldy = true;
}

} // namespace KDetailUkolu
