#include "GalleryRadkyDokladuPage.h"

#include "TGalerie.h"
#include "app/documents/FrmCenikProdejNovaCena.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/FrmRadekDokladuPokl.h"
#include "app/documents/FrmVyrCisCreate.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/KModalRunner.h"

#include <memory>

namespace {

QString PosledniObjekt(TGalerie& g, const QString& trida)
{
    return g.Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(max(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT .= :<Trida "
                       "AND NOT SABLONA_OBJCT)"),
        QString(), {SQLArgText(QStringLiteral("Trida"), trida)});
}

// The new selling price of the latest stock product in the basic price list.
void DialogNovaCena(TGalerie& g)
{
    TKDatObjekt produkt;
    produkt.Stabilizuj(PosledniObjekt(g, QStringLiteral("OBPDSK")), QString(), false);
    TKDatObjekt cenik;
    if (const auto* globInfo = dynamic_cast<const TKGlobInfo*>(DejGlobInfo()))
        cenik.Stabilizuj(globInfo->IdZaklProdCenik, QString(), false);
    TFormCenikProdejNovaCena form;
    form.Loaded();
    form.SetUcelDodavky(QStringLiteral("NA"));
    form.SetCenik(&cenik);
    form.SetProdukt(&produkt);
    TKModalRunner::Current().Spust(form);
}

// The serial numbers of the pieces of the latest received delivery note's
// row of a product with a manufacturer, to be bound to its free rows; two
// numbers typed, the first of them twice.
void DialogVyrobniCisla(TGalerie& g)
{
    TKWQueryTrida hlavicka;
    hlavicka.SetConnection(&g.Session());
    hlavicka.SetKodTridy(QStringLiteral("OBDODLPR"));
    hlavicka.SetIdObjektu(PosledniObjekt(g, QStringLiteral("OBDODLPR")));
    hlavicka.Open();
    TDataSource zdroj;
    zdroj.SetDataSet(&hlavicka);
    TKCteni radek(&g.Session(),
                  QStringLiteral("SELECT ID_PRODU_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV FROM TDOKOV JOIN TPRODU ON "
                                 "ID_PRODU = ID_PRODU_DOKOV WHERE ID_DOLIS_DOKOV = :<IdDokladu AND ID_VYROBCE_PRODU "
                                 "<> null ORDER BY ID_DOKOV"),
                  {SQLArgId(QStringLiteral("IdDokladu"), hlavicka.GetIdObjektu())});
    TFormVyrCisCreate form;
    form.Loaded();
    form.SetProdukt(radek.Data().Fields()[0]->AsString());
    form.SetDoklad(&zdroj);
    form.SetPocetCilovy(radek.Data().Fields()[1]->AsInteger());
    form.SetCena(radek.Data().Fields()[2]->AsCurrency());
    form.SetMena(QStringLiteral("CZK"));
    form.SetRezim(1);
    form.MemoVyrCisla()->setPlainText(QStringLiteral("RSN-2601-00417\nRSN-2601-00418\nRSN-2601-00417"));
    TKModalRunner::Current().Spust(form);
}

// The row editor over the first row of the latest received delivery note.
void DialogRadekDodacihoListu(TGalerie& g)
{
    TKWQueryTrida hlavicka;
    hlavicka.SetConnection(&g.Session());
    hlavicka.SetKodTridy(QStringLiteral("OBDODLPR"));
    hlavicka.SetIdObjektu(PosledniObjekt(g, QStringLiteral("OBDODLPR")));
    hlavicka.Open();
    TKWQueryObsDokov obsah;
    obsah.SetConnection(&g.Session());
    obsah.SetKodTridy(QStringLiteral("OBDODLPR"));
    obsah.SetIdObjektu(hlavicka.GetIdObjektu());
    obsah.Open();
    TFormRadekDokladuDokov::Otevri(nullptr, &hlavicka, &obsah, TFormRadekDokladuDokov::RezimProhlizeni, QString(), {});
}

// The row window of the latest cash document.
void DialogRadekPokladniho(TGalerie& g)
{
    std::unique_ptr<TKWQueryTrida> doklad(GetClassPanelTridy(QStringLiteral("OBDOPEPO"))->Vytvor(nullptr));
    doklad->SetConnection(&g.Session());
    doklad->SetKodTridy(QStringLiteral("OBDOPEPO"));
    doklad->SetIdObjektu(PosledniObjekt(g, QStringLiteral("OBDOPEPO")));
    doklad->Open();
    TKWQueryObsah obsah;
    obsah.SetConnection(&g.Session());
    obsah.SetKodTridy(QStringLiteral("OBDOPEPO"));
    obsah.SetIdObjektu(doklad->GetIdObjektu());
    obsah.Open();
    TFormRadekDokladuPokl::Otevri(nullptr, doklad.get(), &obsah, TFormRadekDokladuPokl::RezimProhlizeni);
}

} // namespace

TStrankaGalerie StrankaRadkuDokladu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("nova-cena"), QStringLiteral("Nová prodejní cena…"), DialogNovaCena},
        {QStringLiteral("vyrobni-cisla"), QStringLiteral("Výrobní čísla předmětů…"), DialogVyrobniCisla},
        {QStringLiteral("radek-dodaciho-listu"), QStringLiteral("Řádek dodacího listu…"), DialogRadekDodacihoListu},
        {QStringLiteral("radek-pokladniho-dokladu"), QStringLiteral("Řádek pokladního dokladu…"), DialogRadekPokladniho}};
    return {QStringLiteral("radky-dokladu"), QStringLiteral("Řádky dokladů"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g,
                                      QStringLiteral("Dialogy řádků objednávek a dodacích listů: nová prodejní "
                                                     "cena produktu v ceníku, výrobní čísla předmětů přijatého "
                                                     "dodacího listu, řádek dodacího listu a řádek pokladního "
                                                     "dokladu."),
                                      dialogy);
            },
            dialogy};
}
