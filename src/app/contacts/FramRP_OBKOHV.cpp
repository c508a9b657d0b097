/*
 * Fills the summary of a phone call. Most values come straight from the query's row, but the dates
 * for handling the call and for connecting it belong to relations and are fetched over the
 * session. Rows that make no sense for the call are hidden: the handling date without a business
 * opportunity, the connection times when the call is not planned.
 */
#include "app/contacts/FramRP_OBKOHV.h"

#include "nonvisual/datasets/TKWQueryKomunikace.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

namespace {

// The relation of the one who handles a communication to it.
constexpr int TypVaz_Vyrizuje = 180;

} // namespace

// The panel's rows appear in the order of these initialisers, which follows the declarations in
// the class.
TFrameRP_OBKOHV::TFrameRP_OBKOHV(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryKomunikace>()), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění"))),
      FSouvisi(Radky()->Radek(QStringLiteral("Souvisí s"))), FHovorici(Radky()->Radek(QStringLiteral("Hovořící"))),
      FProtistrana(Radky()->Radek(QStringLiteral("Protistrana"))), FProtistranaNazev(Radky()->OdkazPod()),
      FProtistranaAdresa(Radky()->Adresa()), FObchPri(Radky()->Zaskrtavatko(QStringLiteral("Obchodní příležitost"))),
      FVyrizeno(Radky()->Radek(QStringLiteral("Vyřídit do"))),
      FPlanovany(Radky()->Zaskrtavatko(QStringLiteral("Plánovaný"))),
      FSpojitOd(Radky()->Radek(QStringLiteral("spojit od"))), FSpojitDo(Radky()->Radek(QStringLiteral("spojit do"))),
      FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBKOHV"));
    // Named explicitly, since the caption switches between done and to be done.
    FVyrizeno.Popisek->setObjectName(QStringLiteral("LblObchPri"));
    NastavDotaz(FQue.get());
}

TFrameRP_OBKOHV::~TFrameRP_OBKOHV() = default;

void TFrameRP_OBKOHV::NactiAzobraz()
{
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    FSouvisi.Hodnota->setText(NazevZ(QStringLiteral("ID_VEC_KOMUN")));
    FHovorici.Hodnota->setText(NazevVlastnika());
    // The other party is the object's author, and the speaker above is its owner. The name link
    // and the address must use the same id to describe one contact.
    FProtistranaNazev->SetObjekt(Text(QStringLiteral("ID_AUTOR_OBJCT")), NazevAutora());
    FProtistranaAdresa->SetIdKontaktu(Text(QStringLiteral("ID_AUTOR_OBJCT")));
    const QString obchod = Text(QStringLiteral("ID_OBCHOD_KOMUN"));
    FObchPri->setChecked(!obchod.isEmpty());
    FVyrizeno.Popisek->setVisible(!obchod.isEmpty());
    FVyrizeno.Hodnota->setVisible(!obchod.isEmpty());
    const QString etapa = Text(QStringLiteral("ID_VAZBY_STG_OBJCT"));
    const bool planovany = Hodnota(QStringLiteral("PLANOVANY_HOVOR"));
    Zachyt(QStringLiteral("NactiAZobraz"), [&] {
        if (!obchod.isEmpty()) {
            const QVariant vazba = Session()->DejIdVazby(obchod, Objekt().Id(), TypVaz_Vyrizuje, QVariant());
            // Without such a relation there is no id to look up, so the terms stay at their
            // defaults.
            const TTerminyVazby terminy =
                vazba.isNull() ? TTerminyVazby{} : DejTerminyVazby(*Session(), vazba.toLongLong());
            // A real end wins over the limit. With Konec 45000 the row reads "Vyřízeno" with that
            // day; with Konec 0 and LimitKonce 45010 it reads "Vyřídit do" with 45010.
            const bool vyrizeno = terminy.Konec > 0;
            FVyrizeno.Popisek->setText(vyrizeno ? QStringLiteral("Vyřízeno") : QStringLiteral("Vyřídit do"));
            FVyrizeno.Hodnota->SetDatum(vyrizeno ? terminy.Konec : terminy.LimitKonce);
        }
        // The connection times are those of the stage relation, so a planned call without one has
        // nothing to look up.
        if (planovany && !etapa.isEmpty()) {
            const TTerminyVazby terminy = DejTerminyVazby(*Session(), etapa.toLongLong());
            FSpojitOd.Hodnota->SetDatumCas(terminy.Zacatek);
            // The end of the window is the relation's limit, not its actual end.
            FSpojitDo.Hodnota->SetDatumCas(terminy.LimitKonce);
        }
    });
    FPlanovany->setChecked(planovany);
    // The list holds copies of the two rows, but a row only points to its caption and value, so
    // the widgets on the panel are the ones shown or hidden.
    for (const TPanelRadkuRP::TRadek& radek : {FSpojitOd, FSpojitDo}) {
        radek.Popisek->setVisible(planovany);
        radek.Hodnota->setVisible(planovany);
    }
    NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}
