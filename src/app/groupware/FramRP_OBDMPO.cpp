/*
 * Shows a request with its subject, people, priority, difficulty and description. The constructor
 * creates the rows and attaches the query; NactiAzobraz then fills every row from the record, some
 * as plain text and others through a helper that turns a reference or a code into words.
 */
#include "app/groupware/FramRP_OBDMPO.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

// Radek and Vedle add to the panel as the members are initialised, which happens in the header's
// order.
TFrameRP_OBDMPO::TFrameRP_OBDMPO(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FPredpKonec(Radky()->Vedle(QStringLiteral("Předp. konec"), QStringLiteral("Předpokládaný konec celého procesu"))),
      FVec(Radky()->Radek(QStringLiteral("Věc"))), FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))),
      FAutor(Radky()->Radek(QStringLiteral("Autor"))), FPriorita(Radky()->Radek(QStringLiteral("Naše priorita"))),
      FObtiznost(Radky()->Radek(QStringLiteral("Obtížnost"))),
      FCisloZadavatele(Radky()->Radek(QStringLiteral("Číslo zadav."), QStringLiteral("Číslo zadavatele"))),
      FZadavatel(Radky()->Radek(QStringLiteral("Zadavatel"))), FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBDMPO"));
    NastavDotaz(FQue.get());
}

// Defaulted here, where TKWQueryTrida is known in full, as the unique_ptr needs.
TFrameRP_OBDMPO::~TFrameRP_OBDMPO() = default;

void TFrameRP_OBDMPO::NactiAzobraz()
{
    FCislo.Hodnota->setText(CisloObjektu());
    FPredpKonec.Hodnota->setText(PredpKonecProcesu());
    FVec.Hodnota->setText(NazevZ(QStringLiteral("ID_VEC_POZAD")));
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FAutor.Hodnota->setText(NazevAutora());
    // Priority and difficulty are each passed with the name of their own list, so the row shows a
    // text and not the stored value.
    FPriorita.Hodnota->setText(TextCiselniku(QStringLiteral("PRIORITA_ZODPOVED_OBJCT"), QStringLiteral("PRIORITA5")));
    FObtiznost.Hodnota->setText(TextCiselniku(QStringLiteral("OBTIZNOST_POZAD"), QStringLiteral("OBTIZNOST5")));
    FCisloZadavatele.Hodnota->setText(Text(QStringLiteral("VASE_CISLO_DOKUM")));
    FZadavatel.Hodnota->setText(NazevZ(QStringLiteral("ID_ZADAVATEL_POZAD")));
    // The description is the document's content field, not TEXT_OBJCT.
    NaplnRichText(FPopis, QStringLiteral("OBSAH_DOKUM"));
}
