/*
 * Lays out three VAT frames on one page: the periods on the left, and on the right the VAT numbers
 * above the rows of an advance. Each frame on the right gets its record only if the lookup finds
 * one, so a branch without the data still shows the page, with that frame left unfilled. The
 * lookups return IDs as text.
 */
#include "GalleryDphPage.h"

#include "TGalerie.h"
#include "app/accounting/FramDPHObdobi.h"
#include "app/accounting/FramVatDialog.h"
#include "app/documents/FramObsahZalTemp.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The class and the name go in as parameters, not as part of the SQL text. If more objects match,
// the lowest ID wins.
QString IdObjektuGalerieDph(TGalerie& g, const QString& trida, const QString& nazev)
{
    return g.Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT = :<Trida AND "
                       "NAZEV_OBJCT = :<Nazev)"),
        QString(), {SQLArgText(QStringLiteral("Trida"), trida), SQLArgText(QStringLiteral("Nazev"), nazev)});
}

// The latest advance with expected rows, else none.
QString ZalohaGalerieDph(TGalerie& g)
{
    return g.Session().DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(max(ID_DOKLA_ZALEX)) FROM TZALEX "
                                                "WHERE NOT TMP_ZALEX)"),
                                 QString());
}

QWidget* VytvorDph(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* rozvrh = new QHBoxLayout(stranka);
    auto* obdobi = new TFrameDPHObdobi(stranka);
    obdobi->Pripojit();
    rozvrh->addWidget(obdobi, 1);
    auto* vpravo = new QVBoxLayout;
    auto* cisla = new TFrameVatDialog(stranka);
    TKDatObjekt organizace;
    // The organisation is handed over only when Stabilizuj reports success.
    if (organizace.Stabilizuj(IdObjektuGalerieDph(g, QStringLiteral("OBSUOR"), QStringLiteral("Velkoobchod Kvádr a.s."))))
        cisla->SetAktOrgan(&organizace);
    vpravo->addWidget(cisla, 1);
    auto* zaloha = new TFrameObsahZalTemp(stranka);
    // The ID is tested as text first, because toLongLong would turn an empty text into 0 and ask
    // for a document of that number.
    if (const QString id = ZalohaGalerieDph(g); !id.isEmpty())
        zaloha->SetDoklad(TFrameObsahZalTemp::NactiDoklad(g.Session(), id.toLongLong()));
    vpravo->addWidget(zaloha, 1);
    rozvrh->addLayout(vpravo, 1);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaDph()
{
    return {QStringLiteral("dph"), QStringLiteral("DPH"), VytvorDph, {}};
}
