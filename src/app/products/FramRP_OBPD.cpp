/*
 * Lays out a product's summary and fills it. The constructor asks the base class's row panel for
 * the rows once and keeps them as fields, then hands its product query to the base. NactiAzobraz
 * afterwards writes the current record into those rows, mostly through inherited helpers that take
 * a column name. The sale price is the exception, as it comes from a separate call that needs the
 * session and the object's id.
 */
#include "app/products/FramRP_OBPD.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/FormatUtils.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

// Members are initialised in the order the class declares them, whatever order is written here, so
// moving a field in the header changes the order in which rows are requested.
TFrameRP_OBPD::TFrameRP_OBPD(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryProdukt>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FVytvoreno(Radky()->Vedle(QStringLiteral("Vytvořeno"), QStringLiteral("Datum vytvoření"))),
      FKod(Radky()->Radek(QStringLiteral("Kód produktu"))),
      FDostupny(Radky()->Zaskrtavatko(QStringLiteral("Běžně dostupný"), true)),
      FCena(Radky()->Radek(QStringLiteral("Prodejní cena"))), FProdejnost(Radky()->Vedle(QString())),
      FSpecifikace(Radky()->Radek(QStringLiteral("Specifikace"))),
      FSkupina(Radky()->Radek(QStringLiteral("Cenová skup."))), FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBPD"));
    // The base gets a bare pointer; FQue keeps the ownership.
    NastavDotaz(FQue.get());
}

// Defined here, where TKWQueryProdukt is a complete type, because the unique_ptr has to be able to
// delete it.
TFrameRP_OBPD::~TFrameRP_OBPD() = default;

void TFrameRP_OBPD::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    FKod.Hodnota->setText(Text(QStringLiteral("KOD_PRODU")));
    FDostupny->setChecked(Hodnota(QStringLiteral("ENABLED_PRODU")));
    // The price lookup needs a product id, so it is skipped when the object has none.
    if (!Objekt().Id().isEmpty())
        Zachyt(QStringLiteral("NactiAZobraz"), [&] {
            const Currency cena = DejProdejniCenu(*Session(), Objekt().Id());
            FCena.Hodnota->setText(Format(QStringLiteral("%.2m"), {QVariant::fromValue(cena)}) + QStringLiteral(" / ") +
                                   Text(QStringLiteral("MER_JED_PRODU")));
        });
    const QChar prodejnost = FQue->DejProdejnost();
    // A null QChar would become a string of one zero character, so it is turned into an empty key
    // first.
    FProdejnost.Hodnota->setText(TextKlice(prodejnost.isNull() ? QString() : QString(prodejnost),
                                           QStringLiteral("PRODEJNOST")));
    // Other values set an empty tooltip, which clears the customer shown for a previous product.
    FProdejnost.Hodnota->setToolTip(prodejnost == QLatin1Char('E')
                                        ? ZobrazText(QStringLiteral("ID_EXCL_ODBERATEL_PRODU"))
                                        : QString());
    FSpecifikace.Hodnota->setText(TextCiselniku(QStringLiteral("SPEC_PROD_PRODU"), QStringLiteral("DPH_SPECPROD")));
    FSkupina.Hodnota->setText(Text(QStringLiteral("KOD_PROSK_PRODU")));
    NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}
