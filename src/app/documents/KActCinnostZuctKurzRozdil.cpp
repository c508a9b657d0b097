/*
 * Lets the user add the exchange-rate difference row to a bank statement or a cash document. Each
 * change of the current object asks the server for the state, which decides whether the activity
 * is visible and whether it is enabled. Execution asks for confirmation, has the server make the
 * row and reports success.
 */
#include "app/documents/KActCinnostZuctKurzRozdil.h"

#include "app/documents/model/KCinnostiDokladu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"

TKActCinnostZuctKurzRozdil::TKActCinnostZuctKurzRozdil(TDruh druh, TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZUCT_KURZ_ROZDILY"), QStringLiteral("Zúčtování kurzového rozdílu"), -1),
      FDruh(druh)
{
    // The class code also supplies the end of the object name: mid(4) turns OBDOPEBV into PEBV and
    // OBDOPEPO into PEPO.
    const QString kodTridy = druh == TDruh::BankovniVypis ? QStringLiteral("OBDOPEBV") : QStringLiteral("OBDOPEPO");
    // One instance of each kind under one owner: the name tells them apart.
    setObjectName(QStringLiteral("KActCinnostZuctKurzRozdil") + kodTridy.mid(4));
    SetAkceptovatPrava(false);
    SetKodTridy(kodTridy);
    SetHint(QStringLiteral("Vytvořit v obsahu dokladu řádek pro zúčtování kurzového rozdílu"));
}

TKActCinnost* TKActCinnostZuctKurzRozdil::NovaInstance(TComponent* owner) const
{
    // The kind is enough for a copy, as the constructor derives the other settings from it.
    return new TKActCinnostZuctKurzRozdil(FDruh, owner);
}

void TKActCinnostZuctKurzRozdil::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    const QString id = AktObjekt() ? AktObjekt()->Id() : QString();
    if (!JePlatneId(id)) {
        SetVisible(false);
        return;
    }
    try {
        const KCinnostiDokladu::TStavKurzRozdilu stav = KCinnostiDokladu::StavKurzRozdilu(Session(), id);
        // Visibility and permission are separate: a foreign-currency document that cannot be
        // changed still shows the activity, but disabled.
        SetVisible(stav.CiziMena);
        SetPovoleno(stav.CiziMena && stav.LzeZmenit);
    } catch (std::exception& e) {
        // After a failed query the state is unknown, so the activity is disabled; its visibility
        // stays as it was.
        SetPovoleno(false);
        ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
    }
}

QString TKActCinnostZuctKurzRozdil::Dotaz(const QString& nazevZasobniku) const
{
    return QStringLiteral("Opravdu se má v obsahu dokladu vytvořit řádek pro zúčtování\r\nkurzového rozdílu ")
        + (FDruh == TDruh::BankovniVypis ? QStringLiteral("bankovního účtu ") : QStringLiteral("pokladny "))
        + QLatin1Char('"') + nazevZasobniku + QStringLiteral("\"?");
}

// True once the row is made, so that the viewer shows it.
bool TKActCinnostZuctKurzRozdil::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const TKDatObjekt& doklad = *AktObjekt();
    try {
        // The name in the question is read from the server, so even asking can fail and belongs
        // inside the try block.
        if (zakl.DotazAnoNe(Dotaz(KCinnostiDokladu::NazevZasobniku(Session(), doklad.Id())), doklad.Id(),
                            doklad.Nazev())
            != mrYes)
            return false;
        KCinnostiDokladu::ZuctujKurzRozdil(Session(), doklad.Id(), FDruh == TDruh::BankovniVypis);
        zakl.ZpravaInfo(QStringLiteral("OK, řádek vytvořen"), doklad.Id(), doklad.Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}
