#include "GalleryKontaktyPage.h"

#include "TGalerie.h"
#include "app/contacts/FrmDialogElAdrVyskyt.h"
#include "app/contacts/FrmDialogElAdresy.h"
#include "app/contacts/FrmDialogICO.h"
#include "app/contacts/FrmSloucitObjekty.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/KModalRunner.h"

namespace {

// The demo organisation whose own and relations' addresses are the most.
QString OrganizaceSAdresami(TGalerie& g)
{
    return g.Session().DejSQLStr(QStringLiteral(
        "SET :Result = (SELECT BigInt2Str(o.ID_OBJCT) from TOBJCT o where o.TRIDA_OBJCT = \"OBSUOR\" and "
        "o.DELETED_OBJCT = false order by (SELECT count(*) from TELADR e left join TVAZBY v on v.ID_VAZBY = "
        "e.ID_VAZBY_ELADR where o.ID_OBJCT in (e.ID_SUBJC_ELADR, v.ID_A_VAZBY, v.ID_B_VAZBY)) desc, o.ID_OBJCT "
        "limit 1)"));
}

void UkazElAdresy(TGalerie& g)
{
    TFormDialogElAdresy dialog(nullptr, g.Session());
    dialog.SetTypyAdres(QStringLiteral("EMTF"));
    dialog.SetIdKontaktu(OrganizaceSAdresami(g));
    dialog.Zobraz();
}

void UkazVyskyt(TGalerie& g)
{
    const qint64 adresa = g.Session().DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT min(ID_ELADR) from TELADR where ID_SUBJC_ELADR = :<Id and TYP_ELADR = "
                       "\"E\")"),
        0, {SQLArgId(QStringLiteral("Id"), OrganizaceSAdresami(g))});
    TFormDialogElAdrVyskyt dialog(nullptr, g.Session());
    dialog.SetIdEladr(adresa);
    TKModalRunner::Current().Spust(dialog);
}

// Two demo organisations side by side: the one with the most addresses
// to be merged into the first other one with an IČO.
void UkazSlouceni(TGalerie& g)
{
    const QString zdroj = OrganizaceSAdresami(g);
    const QString cil = g.Session().DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_ORGAN) from TORGAN where ID_ORGAN <> :<Id and "
                       "nullif(ICO_ORGAN, \"\") is not null))"), QString(),
        {SQLArgId(QStringLiteral("Id"), zdroj)});
    RegistrujProhlizece();
    TFormSloucitObjekty dialog(nullptr, g.Session());
    TKDatObjekt likvidovany;
    likvidovany.Stabilizuj(zdroj);
    dialog.SetAktObj(&likvidovany);
    dialog.EdObjCil()->SetIdObjektu(cil);
    dialog.CasovacVyprsel();
    TKModalRunner::Current().Spust(dialog);
}

void UkazIco(TGalerie& g)
{
    TFormDialogICO dialog(nullptr, g.Session());
    dialog.SetJmenoOsoby(QStringLiteral("Kratochvílová Alžběta"));
    TKModalRunner::Current().Spust(dialog);
}

const std::vector<TStrankaGalerie::TDialog> DialogyKontaktu = {
    {QStringLiteral("eladresy"), QStringLiteral("Elektronické adresy kontaktu"), UkazElAdresy},
    {QStringLiteral("vyskyt"), QStringLiteral("Výskyt elektronické adresy"), UkazVyskyt},
    {QStringLiteral("slouceni"), QStringLiteral("Sloučit objekty"), UkazSlouceni},
    {QStringLiteral("ico"), QStringLiteral("IČO pro novou organizaci"), UkazIco},
};

QWidget* VytvorStrankuKontaktu(TGalerie& g)
{
    return StrankaDialogu(g, QStringLiteral("Elektronické adresy demonstrační organizace a výskyt její adresy, sloučení dvou organizací a IČO nové organizace"),
                          DialogyKontaktu);
}

} // namespace

TStrankaGalerie StrankaKontaktu()
{
    return {QStringLiteral("kontakty"), QStringLiteral("Kontakty"), VytvorStrankuKontaktu, DialogyKontaktu};
}
