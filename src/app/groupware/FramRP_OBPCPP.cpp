/*
 * Shows a work item with its customer, dates, people and description. The rows are created once in
 * the constructor, and NactiAzobraz writes all of them again from the record the query holds.
 */
#include "app/groupware/FramRP_OBPCPP.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

// The member order in the header decides the order of the rows, so the customer's priority follows
// the customer's number and is placed with Vedle.
TFrameRP_OBPCPP::TFrameRP_OBPCPP(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FPredpKonec(Radky()->Vedle(QStringLiteral("Předp. konec"), QStringLiteral("Předpokládaný konec celého procesu"))),
      FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))), FZmeneno(Radky()->Radek(QStringLiteral("Změněno"))),
      FAutor(Radky()->Radek(QStringLiteral("Autor"))), FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))),
      FZakaznik(Radky()->Radek(QStringLiteral("Zákazník"))),
      FCisloZakaznika(Radky()->Radek(QStringLiteral("Číslo zák."), QStringLiteral("Číslo zákazníka"))),
      FPriorita(Radky()->Vedle(QStringLiteral("Priorita"), QStringLiteral("Priorita zákazníka"))),
      FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBPCPP"));
    NastavDotaz(FQue.get());
}

// Kept out of the header, where the query class is only declared and FQue could not be deleted.
TFrameRP_OBPCPP::~TFrameRP_OBPCPP() = default;

void TFrameRP_OBPCPP::NactiAzobraz()
{
    FCislo.Hodnota->setText(CisloObjektu());
    FPredpKonec.Hodnota->setText(PredpKonecProcesu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    NastavZmeneno(FZmeneno.Hodnota);
    FAutor.Hodnota->setText(NazevAutora());
    FZodpovida.Hodnota->setText(NazevVlastnika());
    // The field holds a reference, which NazevZ turns into a name; the customer's number below is
    // shown as stored.
    FZakaznik.Hodnota->setText(NazevZ(QStringLiteral("ID_ZAKAZNIK_PRACE")));
    FCisloZakaznika.Hodnota->setText(Text(QStringLiteral("VASE_CISLO_PROCS")));
    // This is the priority given by the customer, read from its own field.
    FPriorita.Hodnota->setText(TextCiselniku(QStringLiteral("PRIORITA_ZAKAZNIK_PRACE"), QStringLiteral("PRIORITA5")));
    NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}
