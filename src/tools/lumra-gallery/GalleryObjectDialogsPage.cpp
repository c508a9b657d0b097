#include "GalleryObjectDialogsPage.h"

#include "TGalerie.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/dialogs/TAviDialog.h"
#include "visual/dialogs/TCopyMoveDialog.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"

namespace {

// The first object of the class in the branch, loaded as the dialogs take
// it; the anonymous person and organisation every branch has say nothing
// about a dialog.
TKBaseDatObjekt PrvniObjekt(TGalerie& g, const char* trida)
{
    TKSQLConnection& session = g.Session();
    TKBaseDatObjekt objekt;
    objekt.SetId(session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT = :<Trida AND "
                       "NOT SABLONA_OBJCT AND ID_OBJCT NOT IN (SELECT CAST(HODNOTA_GLINF AS INTEGER) FROM TGLINF "
                       "WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF IN ('ID_NONAME_ORGAN', 'ID_NONAME_OSOBA')))"),
        QString(), {SQLArgText(QStringLiteral("Trida"), QString::fromLatin1(trida))}));
    if (objekt.Id().isEmpty())
        return objekt;
    objekt.SetKodTridy(QString::fromLatin1(trida));
    objekt.SetNazev(session.DejNazevObjektu(objekt.Id()));
    objekt.SetNacten(true);
    return objekt;
}

void DialogSmazani(TGalerie& g)
{
    const TKBaseDatObjekt firma = PrvniObjekt(g, "OBSUOR");
    TDeleteDialog dialog;
    dialog.SetUserLumra(&g.Uzivatel());
    dialog.SetOptions(dePovolDelObjekt | deVzdyDotaz);
    dialog.SetObjekt(&firma);
    dialog.Execute();
}

void DialogAvizo(TGalerie& g)
{
    TKBaseDatObjekt firma = PrvniObjekt(g, "OBSUOR");
    TAviDialog dialog;
    dialog.SetUserLumra(&g.Uzivatel());
    dialog.SetPovolZmeny(pzmAdresat | pzmObjekt | pzmTypAviza);
    dialog.Loaded();
    dialog.Priprav();
    dialog.Objekt = &firma;
    dialog.Adresati().Pridej({g.Uzivatel().CeleJmeno(), g.Uzivatel().IdUzivatele(), QString()});
    dialog.Execute();
}

void DialogStrany(TGalerie& g)
{
    const TKBaseDatObjekt osoba = PrvniObjekt(g, "OBSUOS");
    const TKBaseDatObjekt firma = PrvniObjekt(g, "OBSUOR");
    TFormSearchStranaVazby form;
    // The employee type reads differently from each side.
    form.SetIdTypVazby(141);
    form.SetPrvniObjekt(&osoba);
    form.SetDruhyObjekt(&firma);
    bool druha = false;
    form.Vyber(druha);
}

void DialogKopie(TGalerie& g)
{
    const TKBaseDatObjekt osoba = PrvniObjekt(g, "OBSUOS");
    const TKBaseDatObjekt firma = PrvniObjekt(g, "OBSUOR");
    TCopyMoveDialog dialog;
    dialog.SetUserLumra(&g.Uzivatel());
    dialog.SetOptions(cmPovolKopii | cmPovolPropojit | cmVzdyDotaz | cmVcetneSysVazby);
    dialog.SetOnlyDialog(true);
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    dialog.Execute();
}

QWidget* VytvorStrankuObjektovychDialogu(TGalerie& g, const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    return StrankaDialogu(g,
                          QStringLiteral("Dialogy nad objekty větve: odstranění objektu nebo propojení, avízo, "
                                         "upřesnění stran propojení a kopírování, propojení či přesun."),
                          dialogy);
}

} // namespace

TStrankaGalerie StrankaObjektovychDialogu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("smazani"), QStringLiteral("Odstranit objekt…"), DialogSmazani},
        {QStringLiteral("avizo"), QStringLiteral("Avízo…"), DialogAvizo},
        {QStringLiteral("strany"), QStringLiteral("Strany propojení…"), DialogStrany},
        {QStringLiteral("kopie"), QStringLiteral("Kopírovat, propojit, přesunout…"), DialogKopie}};
    return {QStringLiteral("objektove-dialogy"), QStringLiteral("Dialogy nad objekty"),
            [dialogy](TGalerie& g) { return VytvorStrankuObjektovychDialogu(g, dialogy); }, dialogy};
}
