#include "GalleryRadkyDokladuPage.h"

#include "TGalerie.h"
#include "app/documents/FrmCenikProdejNovaCena.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/forms/KModalRunner.h"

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

} // namespace

TStrankaGalerie StrankaRadkuDokladu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("nova-cena"), QStringLiteral("Nová prodejní cena…"), DialogNovaCena}};
    return {QStringLiteral("radky-dokladu"), QStringLiteral("Řádky dokladů"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g,
                                      QStringLiteral("Dialogy řádků objednávek a dodacích listů: nová prodejní "
                                                     "cena produktu v ceníku."),
                                      dialogy);
            },
            dialogy};
}
