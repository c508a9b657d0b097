/*
 * Shows a product modification: the thing changed, who asked for it, the people, dates and
 * description. The constructor makes the rows and attaches the query, and NactiAzobraz refills the
 * whole set from the record.
 */
#include "app/groupware/FramRP_OBPCUP.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

// Rows appear in the order the header declares the members, whatever the order of this list.
TFrameRP_OBPCUP::TFrameRP_OBPCUP(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FPredpKonec(Radky()->Vedle(QStringLiteral("Předp. konec"), QStringLiteral("Předpokládaný konec celého procesu"))),
      FVec(Radky()->Radek(QStringLiteral("Věc"))), FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))),
      FZmeneno(Radky()->Radek(QStringLiteral("Změněno"))), FAutor(Radky()->Radek(QStringLiteral("Autor"))),
      FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))), FZadavatel(Radky()->Radek(QStringLiteral("Zadavatel"))),
      FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBPCUP"));
    NastavDotaz(FQue.get());
}

// The query type is complete only here, and destroying FQue needs that.
TFrameRP_OBPCUP::~TFrameRP_OBPCUP() = default;

void TFrameRP_OBPCUP::NactiAzobraz()
{
    FCislo.Hodnota->setText(CisloObjektu());
    FPredpKonec.Hodnota->setText(PredpKonecProcesu());
    // The thing changed and the requester are stored as references and shown by name.
    FVec.Hodnota->setText(NazevZ(QStringLiteral("ID_VEC_UPRAV")));
    NastavVytvoreno(FVytvoreno.Hodnota);
    NastavZmeneno(FZmeneno.Hodnota);
    FAutor.Hodnota->setText(NazevAutora());
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FZadavatel.Hodnota->setText(NazevZ(QStringLiteral("ID_ZADAVATEL_UPRAV")));
    NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}
