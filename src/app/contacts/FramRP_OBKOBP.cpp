/*
 * Fills the summary of a letter from the row of its query. The constructor lays out the rows and
 * hands the query to the base class, and NactiAzobraz then copies the columns into them through
 * the base's helpers. The other party's address is the exception: it is looked up over the session
 * by the party's id.
 */
#include "app/contacts/FramRP_OBKOBP.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

// The initialisers create the rows as they run, and they run in the order the members are declared
// in the class. Moving a member in the header therefore moves its row on the panel.
TFrameRP_OBKOBP::TFrameRP_OBKOBP(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FTyp(Radky()->Radek(QStringLiteral("Typ pošty"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))), FSouvisi(Radky()->Radek(QStringLiteral("Souvisí s"))),
      FOdeslana(Radky()->Zaskrtavatko(QStringLiteral("Odeslána"))), FDne(Radky()->Vedle(QStringLiteral("dne"))),
      FDoporucene(Radky()->Zaskrtavatko(QStringLiteral("Doporučeně"))),
      FVlozil(Radky()->Radek(QStringLiteral("Vložil"))), FOdes(Radky()->Radek(QStringLiteral("Adresát"))),
      FObsah(Radky()->RichText(QStringLiteral("Obsah")))
{
    setObjectName(QStringLiteral("FrameRP_OBKOBP"));
    // A fixed name, because the caption changes between sender and addressee.
    FOdes.Popisek->setObjectName(QStringLiteral("LblOdes"));
    FOdes.Hodnota->setWordWrap(true);
    NastavDotaz(FQue.get());
}

TFrameRP_OBKOBP::~TFrameRP_OBKOBP() = default;

void TFrameRP_OBKOBP::NactiAzobraz()
{
    // The text belonging to the code is shown here, while the caption further down compares the
    // stored code itself.
    FTyp.Hodnota->setText(TextCiselniku(QStringLiteral("DO_POSTA"), QStringLiteral("DO_POSTA")));
    FCislo.Hodnota->setText(CisloObjektu());
    FSouvisi.Hodnota->setText(ZobrazText(QStringLiteral("ID_VEC_KOMUN")));
    // There is no separate flag for sending: a date above 0 ticks the box, and a letter without
    // one leaves it clear.
    FOdeslana->setChecked(Datum(QStringLiteral("DAT_VZNIK_OBJCT")) > 0);
    FDne.Hodnota->setText(DatumVzniku());
    FDoporucene->setChecked(Hodnota(QStringLiteral("DOPORUCENE_POSTA")));
    FVlozil.Hodnota->setText(NazevAutora());
    // An incoming letter shows its sender, an outgoing one its addressee.
    FOdes.Popisek->setText(Text(QStringLiteral("DO_POSTA")) == QLatin1String("D") ? QStringLiteral("Odesílatel")
                                                                                   : QStringLiteral("Adresát"));
    // The same column gives the address in both directions; only the caption tells them apart.
    FOdes.Hodnota->setText(DejAdresuKontaktu(*Session(), Text(QStringLiteral("ID_PROTISTRANA_POSTA"))));
    NaplnRichText(FObsah, QStringLiteral("TEXT_OBJCT"));
}
