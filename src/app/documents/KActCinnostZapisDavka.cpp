/*
 * Offers five activities that open the batch row transfer window with the current document as its
 * source or its target. One class serves them all: the kind fixed at construction picks the code,
 * caption and document class, and later decides which issued state is demanded and how the window
 * is prefilled. On execution the state check comes first because it can refuse with a message;
 * then the window is loaded, set up and shown. A standard exception on the way is reported and
 * makes the activity return false.
 */
#include "app/documents/KActCinnostZapisDavka.h"

#include "app/documents/FrmDoklZapisDavka.h"
#include "app/documents/model/KZapisDavka.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QApplication>

namespace {

struct TPopis {
    const char* Kod;
    const char* Nazev;
    const char* KodTridy;
};

// The pointers refer to string literals, so they stay valid after the returned structure is gone.
// The constructor calls this once for each text it needs.
TPopis Popis(TKActCinnostZapisDavka::TDruh druh)
{
    using D = TKActCinnostZapisDavka::TDruh;
    switch (druh) {
    case D::PlneniDo:
        return {"PLNENI_DO_DOKLADU", "Plnění jiného dokladu z tohoto", "OBDO"};
    case D::PlneniZ:
        return {"PLNENI_Z_DOKLADU", "Plnění tohoto dokladu z jiného", "OBDO"};
    case D::RozdelZDodavky:
        return {"NACTI_ROZDEL_CAST_Z_DOD", "Rozdělení částky dle dodávky", "OBDODDNA"};
    case D::DoceneniDodavky:
        // The two classes JeDodavka accepts, OBDODLPR and OBDMSMBD, do not share the prefix OBDO,
        // so this kind and the next are registered under the wider OB and JeProTridu narrows them
        // again.
        return {"DOCENENI_DODAVKY", "Docenění dodávky", "OB"};
    case D::RozdelDoDodavky:
        return {"ROZDEL_CASTKU_DO_DOD", "Rozdělení částky na dodávku", "OB"};
    }
    return {"", "", ""};
}

// The revaluation and the split onto a delivery act on what was received:
// a received delivery note or a supplier order.
bool JeDodavka(const QString& kodTridy)
{
    // Cutting to eight characters also admits longer codes that begin with one of the two, while a
    // shorter one such as "OBDODL" does not match.
    const QString trida = kodTridy.left(8);
    return trida == QLatin1String("OBDODLPR") || trida == QLatin1String("OBDMSMBD");
}

} // namespace

TKActCinnostZapisDavka::TKActCinnostZapisDavka(TDruh druh, TComponent* owner)
    : TKActCinnostObjct(owner, QLatin1String(Popis(druh).Kod), QString::fromUtf8(Popis(druh).Nazev), -1), FDruh(druh)
{
    setObjectName(QStringLiteral("KActCinnostZapisDavka_") + QLatin1String(Popis(druh).Kod));
    SetKodTridy(QLatin1String(Popis(druh).KodTridy));
    SetMenuProCinnost(mpcCinnosti);
    if (druh == TDruh::DoceneniDodavky || druh == TDruh::RozdelDoDodavky) {
        // Reading the delivery is enough: the rows written are the target's.
        SetAkceptovatPrava(false);
        SetCheckEditObsah(true);
    }
}

TKActCinnost* TKActCinnostZapisDavka::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZapisDavka(FDruh, owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostZapisDavka::JeProTridu(const QString& kodTridy, bool presne) const
{
    // Cash and bank documents and advance invoices take no transfers.
    if (kodTridy.startsWith(QLatin1String("OBDOPE")) || kodTridy.startsWith(QLatin1String("OBDOZL")))
        return false;
    if ((FDruh == TDruh::DoceneniDodavky || FDruh == TDruh::RozdelDoDodavky) && !JeDodavka(kodTridy))
        return false;
    // The tests above only take classes away; the match with the class code set in the constructor
    // is left to the base.
    return TKActCinnostObjct::JeProTridu(kodTridy, presne);
}

bool TKActCinnostZapisDavka::LzeSpustit(const TKDatObjekt& doklad) const
{
    const bool vystaven = KZapisDavka::JeVystaven(Session(), doklad.Id());
    // These three kinds read from the document, so it must be issued. The other two write into it,
    // so it must not be.
    const bool doDokladu = FDruh == TDruh::PlneniDo || FDruh == TDruh::DoceneniDodavky || FDruh == TDruh::RozdelDoDodavky;
    // Delivery notes may fill documents unissued when the branch says so.
    const bool volnyDodaci = FDruh == TDruh::PlneniDo && doklad.KodTridy().startsWith(QLatin1String("OBDODL"))
                             && !TDbZakl::Current().GlobInfo().DlVystavitProPrenos;
    // An unissued OBDODLPR note passes for PlneniDo when DlVystavitProPrenos is off, but the same
    // note is refused for DoceneniDodavky, since the exception covers the plain filling only.
    if (doDokladu && !vystaven && !volnyDodaci) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Činnost nelze provést, protože doklad není vystaven. Pokud z "
                                                     "něj chcete plnit jiný doklad, vystavte jej."),
                                      doklad.Id(), doklad.Nazev());
        return false;
    }
    if (!doDokladu && vystaven) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Činnost nelze provést, protože doklad je vystaven. Pokud jej "
                                                     "chcete plnit z jiného dokladu, odvystavte jej."),
                                      doklad.Id(), doklad.Nazev());
        return false;
    }
    return true;
}

void TKActCinnostZapisDavka::Nastav(TFormDoklZapisDavka& okno, const TKDatObjekt& doklad) const
{
    const TKDatObjekt* proti = AktProtiObj();
    // The object on the other side is used only when it is a document of another class: from an
    // OBDODDNA invoice, a second OBDODDNA is ignored and the other end of the transfer stays open.
    const bool protiDoklad = proti && proti->KodTridy().startsWith(QLatin1String("OBDO")) && proti->KodTridy() != doklad.KodTridy();
    switch (FDruh) {
    case TDruh::PlneniDo:
    case TDruh::DoceneniDodavky:
    case TDruh::RozdelDoDodavky:
        okno.SetZdrojovyDoklad(&doklad);
        okno.ZdrojPevny = true;
        if (FDruh == TDruh::PlneniDo && protiDoklad)
            okno.SetCilovyDoklad(proti);
        break;
    case TDruh::PlneniZ:
    case TDruh::RozdelZDodavky: {
        okno.SetCilovyDoklad(&doklad);
        okno.RidiciJeCil = true;
        if (FDruh == TDruh::PlneniZ && protiDoklad) {
            okno.SetZdrojovyDoklad(proti);
        } else if (FDruh == TDruh::RozdelZDodavky) {
            // This source carries a class and no id: it says that the amount is split by a
            // received delivery note without naming one.
            TKDatObjekt zdroj;
            zdroj.SetKodTridy(QStringLiteral("OBDODLPR"));
            okno.SetZdrojovyDoklad(&zdroj);
            okno.ZdrojPevny = true;
            okno.CilPevny = true;
        }
        break;
    }
    }
    // The two plain fillings set no mode here and keep the one the window starts with.
    if (FDruh == TDruh::DoceneniDodavky)
        okno.SetRezimPrenosu(1);
    else if (FDruh == TDruh::RozdelDoDodavky || FDruh == TDruh::RozdelZDodavky)
        okno.SetRezimPrenosu(2);
}

bool TKActCinnostZapisDavka::ExecuteCinnost()
{
    const TKDatObjekt* doklad = AktObjekt();
    if (!doklad || !JePlatneId(doklad->Id()))
        return false;
    try {
        if (!LzeSpustit(*doklad))
            return false;
        TFormDoklZapisDavka okno(QApplication::activeWindow());
        okno.Loaded();
        Nastav(okno, *doklad);
        ZobrazFormular(&okno, true);
        // The result of the window is not looked at, so true means that it was shown, not that
        // rows were transferred.
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"), QStringLiteral("TKActCinnostZapisDavka"));
        return false;
    }
}
