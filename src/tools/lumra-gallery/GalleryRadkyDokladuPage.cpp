#include "GalleryRadkyDokladuPage.h"

#include "TGalerie.h"
#include "app/documents/FrmCenikProdejNovaCena.h"
#include "app/documents/FrmVyrCisCreate.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/KModalRunner.h"

namespace {

QString PosledniObjekt(TGalerie& g, const QString& trida)
{
    return g.Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(max(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT .= :<Trida "
                       "AND NOT SABLONA_OBJCT)"),
        QString(), {SQLArgText(QStringLiteral("Trida"), trida)});
}

// The serial numbers of three pieces of a stock product over the latest
// received delivery note (or supplier order) of the branch.
void DialogVyrobniCisla(TGalerie& g)
{
    TKWQueryTrida doklad;
    doklad.SetConnection(&g.Session());
    QString id = PosledniObjekt(g, QStringLiteral("OBDODLPR"));
    const QString trida = id.isEmpty() ? QStringLiteral("OBDMSMBD") : QStringLiteral("OBDODLPR");
    if (id.isEmpty())
        id = PosledniObjekt(g, trida);
    TDataSource zdroj;
    if (!id.isEmpty()) {
        doklad.SetKodTridy(trida);
        doklad.SetIdObjektu(id);
        doklad.Open();
        zdroj.SetDataSet(&doklad);
    }
    TFormVyrCisCreate form;
    form.Loaded();
    form.SetProdukt(PosledniObjekt(g, QStringLiteral("OBPDSK")));
    form.SetDoklad(&zdroj);
    form.SetPocetCilovy(3);
    form.SetRezim(1);
    form.MemoVyrCisla()->setPlainText(QStringLiteral("VC-2026-0001\nVC-2026-0002\nVC-2026-0002"));
    TKModalRunner::Current().Spust(form);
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

} // namespace

TStrankaGalerie StrankaRadkuDokladu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("vyrobni-cisla"), QStringLiteral("Výrobní čísla předmětů…"), DialogVyrobniCisla},
        {QStringLiteral("nova-cena"), QStringLiteral("Nová prodejní cena…"), DialogNovaCena}};
    return {QStringLiteral("radky-dokladu"), QStringLiteral("Řádky dokladů"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g,
                                      QStringLiteral("Dialogy řádků objednávek a dodacích listů: výrobní čísla "
                                                     "předmětů a nová prodejní cena produktu."),
                                      dialogy);
            },
            dialogy};
}
