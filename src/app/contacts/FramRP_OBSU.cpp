/*
 * Shows one contact as pairs of captions and values. The constructor asks the base class's panel
 * for each pair once and registers the query; NactiAzobraz then only rewrites the texts of those
 * labels for the current object. Phones and mails are filled through NactiSpoje by the object's
 * id, while the address and the web come from named columns.
 */
#include "app/contacts/FramRP_OBSU.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "visual/controls/KLabely.h"

// Radky() belongs to the base class, so it is ready before the members are built. The pairs are
// requested in the order the members are declared in the header, whatever the order written here.
TFrameRP_OBSU::TFrameRP_OBSU(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FVytvoreno(Radky()->Vedle(QStringLiteral("Vytvořeno"), QStringLiteral("Datum vytvoření"))),
      FUlice(Radky()->Radek(QStringLiteral("Ulice"))), FMisto(Radky()->Radek(QStringLiteral("Místo"))),
      FPsc(Radky()->Radek(QStringLiteral("PSČ"))), FStat(Radky()->Vedle(QStringLiteral("Stát"))),
      FVznik(Radky()->Radek(QStringLiteral("Vznik"))), FTelefon(Radky()->Radek(QStringLiteral("Telefon"))),
      FMobil(Radky()->Radek(QStringLiteral("Mobil"))), FFax(Radky()->Radek(QStringLiteral("Fax"))),
      FMail1(Radky()->Radek(QStringLiteral("Mail 1"))), FMail2(Radky()->Radek(QStringLiteral("Mail 2"))),
      FWeb(Radky()->Radek(QStringLiteral("Web")))
{
    setObjectName(QStringLiteral("FrameRP_OBSU"));
    // This caption changes with the kind of contact, so the label gets a fixed name to be found
    // by.
    FVznik.Popisek->setObjectName(QStringLiteral("LblVznik"));
    NastavDotaz(FQue.get());
}

TFrameRP_OBSU::~TFrameRP_OBSU() = default;

void TFrameRP_OBSU::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    FUlice.Hodnota->setText(Text(QStringLiteral("DFLT_ULICE_SUBJC")));
    FMisto.Hodnota->setText(Text(QStringLiteral("DFLT_MISTO_SUBJC")));
    FPsc.Hodnota->setText(Text(QStringLiteral("PSC_1_SUBJC")));
    FStat.Hodnota->setText(Text(QStringLiteral("STAT_1_SUBJC")));
    // The third pair names what the kind of contact has: an organisation
    // its registration number, a person the birth date.
    const TKDatovaTrida* trida = Objekt().DatovaTrida();
    // Only the first six characters decide, so a longer code such as OBSUORXX still counts as
    // OBSUOR and shows ICO_ORGAN. Without a class the prefix is empty, which gives the caption
    // "Vznik" and DAT_VZNIK_OBJCT.
    const QString druh = trida ? trida->KodTridy().left(6) : QString();
    const bool organizace = druh == QLatin1String("OBSUOR");
    FVznik.Popisek->setText(organizace                          ? QStringLiteral("IČO")
                            : druh == QLatin1String("OBSUOS") ? QStringLiteral("Naroz.")
                                                              : QStringLiteral("Vznik"));
    FVznik.Hodnota->setText(ZobrazText(organizace ? QStringLiteral("ICO_ORGAN") : QStringLiteral("DAT_VZNIK_OBJCT")));
    NactiSpoje(Objekt().Id(), {{FTelefon.Hodnota, "CIS_TEL_ELADR"},
                               {FMobil.Hodnota, "CIS_MOB_ELADR"},
                               {FFax.Hodnota, "CIS_FAX_ELADR"},
                               {FMail1.Hodnota, "ADRESA1_ELADR"},
                               {FMail2.Hodnota, "ADRESA2_ELADR"}});
    FWeb.Hodnota->setText(Text(QStringLiteral("WWW_ADRESA_SUBJC")));
}
