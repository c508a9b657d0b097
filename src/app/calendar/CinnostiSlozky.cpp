/*
 * Implements four actions on the current folder: passing its rights to its contents, cancelling
 * the shares granted on it, adding delivery notes to a delivery and resetting the Intrastat data
 * of a period. The delivery and Intrastat actions query the database whenever the current object
 * changes and show themselves just for a matching folder. ExecuteCinnost then checks or asks,
 * calls the query functions over Session() and reports to the user. It returns true after the work
 * went through; a refusal, a cancelled question or an exception gives false.
 */
#include "app/calendar/CinnostiSlozky.h"

#include "app/calendar/model/DotazySlozky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QDateTime>

namespace {

// These codes are put behind the bar in the radio items and compared with SelectedItem afterwards,
// so both places must use the same constants.
const QString JednorazoveKod = QStringLiteral("J");
const QString TrvaleKod = QStringLiteral("V");

} // namespace

TKActCinnostPravaSlozkyNaObjekty::TKActCinnostPravaSlozkyNaObjekty(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("PRAVA_PRO_OBSAH"), QStringLiteral("Práva složky přenést na objekty v obsahu"),
                        71)
{
    setObjectName(QStringLiteral("KActCinnostPravaSlozkyNaObjekty"));
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OBSL"));
    SetDisplayModeToolBar(nbdmImageAndText);
}

// The accounting folders keep the rights they are given.
bool TKActCinnostPravaSlozkyNaObjekty::JeProTridu(const QString& kodTridy, bool presne) const
{
    // The prefix test comes first, so "OBSLDK" and any longer code starting with it are refused
    // without asking the base class; "OBSLDS", for instance, goes on to the base test.
    return !kodTridy.startsWith(QLatin1String("OBSLDK")) && TKActCinnostObjct::JeProTridu(kodTridy, presne);
}

// The new action starts from the constructor's settings; the current object of this one is not
// carried over.
TKActCinnost* TKActCinnostPravaSlozkyNaObjekty::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostPravaSlozkyNaObjekty(owner);
}

// Both refusals come before the question, so the user is not asked about a folder that cannot pass
// its rights on. A folder already set to pass them skips the question and gets one more transfer,
// without WebDesign.
bool TKActCinnostPravaSlozkyNaObjekty::ExecuteCinnost()
{
    const TKDatObjekt* slozka = AktObjekt();
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    // Returns false so that a refusal can be reported and ended in one statement.
    const auto chyba = [&](const QString& text) {
        uzivatel.MsgError(text, slozka->Id(), 0, kve_Mala, QString());
        return false;
    };
    try {
        const qint64 id = slozka->Id().toLongLong();
        if (!LzePredatPravaTridy(slozka->KodTridy())) {
            // Without a data class object the message falls back to the bare class code.
            const QString trida = slozka->DatovaTrida() ? slozka->DatovaTrida()->Nazev() : slozka->KodTridy();
            return chyba(QStringLiteral("Pro složku druhu \"%1\" nelze akci provést").arg(trida));
        }
        if (JeVyhledavaciSlozka(Session(), id))
            return chyba(QStringLiteral("Pro vyhledávací složku nelze akci provést"));
        bool webDesign = false;
        if (!PredavaPravaObsahu(Session(), id)) {
            TKRadioButtonDialog volba;
            volba.SetTitle(QStringLiteral("Předávání práv"));
            volba.SetInfoText(QStringLiteral("Předávání práv objektům v obsahu složky\r\n") + slozka->Nazev());
            volba.SetItems({QStringLiteral("Předat práva objektům v obsahu pouze jednorázově|") + JednorazoveKod,
                            QStringLiteral("Předat práva nejen nyní, ale zajistit i jejich budoucí automatické "
                                           "předávání|")
                                + TrvaleKod});
            // The one-off transfer is preselected, so confirming the dialog unchanged does not
            // switch on the lasting one.
            volba.SetSelectedItem(JednorazoveKod);
            const bool dokumenty = slozka->KodTridy() == QLatin1String("OBSLDS");
            if (dokumenty)
                volba.SetCheckCaption(QStringLiteral("V případě jednorázového přenosu nastavit u dokumentů také "
                                                     "WebDesign"));
            if (!volba.Execute())
                return false;
            // The tick box has a caption just for "OBSLDS" folders; for the others the value stays
            // false whatever CheckValue says.
            webDesign = dokumenty && volba.CheckValue() == Qt::Checked;
            // The lasting choice ends here and never reaches PredejPravaObsahu, so a ticked
            // WebDesign has no effect on it, as the caption of the box says.
            if (volba.SelectedItem() == TrvaleKod) {
                NastavPredavaniPravObsahu(Session(), id);
                uzivatel.MsgInfo(QStringLiteral("OK - přenos práv byl proveden a v budoucnu bude prováděn "
                                                "automaticky."),
                                 slozka->Id(), mbOK, 0, kve_Mala, QString());
                return true;
            }
        }
        PredejPravaObsahu(Session(), id, webDesign);
        uzivatel.MsgInfo(QStringLiteral("OK - přenos práv byl proveden"), slozka->Id(), mbOK, 0, kve_Mala, QString());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostZrusitSdileni::TKActCinnostZrusitSdileni(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZRUS_POSKYT_SDILENI"), QStringLiteral("Zrušit poskytnutá sdílení"), -1)
{
    setObjectName(QStringLiteral("KActCinnostZrusitSdileni"));
    SetHint(DejHint());
    SetKodTridy(QStringLiteral("OBSL"));
}

TKActCinnost* TKActCinnostZrusitSdileni::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostZrusitSdileni(owner);
}

QString TKActCinnostZrusitSdileni::DejHint() const
{
    return QStringLiteral("Zrušit sdílení, která byla dříve poskytnuta jiným uživatelům");
}

// Folders of a class of their own: the shared ones are such.
bool TKActCinnostZrusitSdileni::JeProTridu(const QString& kodTridy, bool /*presne*/) const
{
    // The length alone decides, without the base test: "OBSLDS" with six characters passes, the
    // general "OBSL" with four does not.
    return kodTridy.size() == 6;
}

bool TKActCinnostZrusitSdileni::ExecuteCinnost()
{
    const TKDatObjekt* slozka = AktObjekt();
    TDbZakl& dbZakl = TDbZakl::Current();
    try {
        const qint64 id = slozka->Id().toLongLong();
        // Counted first, so that the question can name the number and a folder with no shares ends
        // with a message instead of a question.
        const int pocet = PocetPoskytnutychSdileni(Session(), id);
        if (pocet == 0) {
            dbZakl.UserLumra().MsgInfo(QStringLiteral("Neexistují žádná poskytnutá sdílení, činnost nemá smysl"),
                                       slozka->Id(), mbOK, 0, kve_Mala, QString());
            return false;
        }
        if (dbZakl.DotazAnoNe(QStringLiteral("Opravdu zrušit poskytnutá sdílení v počtu %1 ?").arg(pocet)) != mrYes)
            return false;
        // The closing message uses the number the removal returns, not the earlier count, which
        // was taken before the user answered.
        const int zruseno = ZrusPoskytnutaSdileni(Session(), id);
        dbZakl.UserLumra().MsgInfo(QStringLiteral("Bylo odstraněno %1 sdílení.").arg(zruseno), slozka->Id(), mbOK, 0,
                                   kve_Mala, QString());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostPropojDoDodavky::TKActCinnostPropojDoDodavky(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("PROPOJ_DL_DODAVKA"), QStringLiteral("Zařadit do dodávky dodací listy"), 28)
{
    setObjectName(QStringLiteral("KActCinnostPropojDoDodavky"));
    SetAkceptovatPrava(false);
    SetHint(DejHint());
    // Deliveries are document folders of any folder class.
    SetKodTridy(QStringLiteral("OBSL"));
}

TKActCinnost* TKActCinnostPropojDoDodavky::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostPropojDoDodavky(owner);
}

QString TKActCinnostPropojDoDodavky::DejHint() const
{
    return QStringLiteral("Prostřednictvím vyhledávače zařadit do dodávky příslušné dodací listy");
}

// With no object, an empty Id or a failed query the flag stays false and the action is hidden. The
// base class gets the object in each of these cases, so the current object is up to date even
// then.
void TKActCinnostPropojDoDodavky::SetAktObjekt(const TKDatObjekt* objekt)
{
    bool dodavka = false;
    if (objekt && !objekt->Id().isEmpty()) {
        try {
            dodavka = JeDodavka(Session(), objekt->Id().toLongLong());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("SetAktObjekt"));
        }
    }
    SetVisible(dodavka);
    TKActCinnostObjct::SetAktObjekt(objekt);
}

// Takes the actor and the time as parameters and reads neither itself, so the request depends on
// its arguments. The period runs from 30 days back to one day ahead: for 15 June 10:00 it is 16
// May 10:00 to 16 June 10:00.
void TKActCinnostPropojDoDodavky::PripravZadost(TKZadostOVyhledavac& zadost, const TKDatObjekt& slozka,
                                                const QString& idAktera, const QDateTime& ted)
{
    zadost.SetKodTridy(QStringLiteral("OBDODLVY"));
    zadost.SetObjekt(&slozka);
    zadost.SetTypVazby(TypVazbyDodavkaDL);
    zadost.SetPevnyTypVazby(1);
    zadost.SetRezim(kzv_VyberProVazbu);
    zadost.SetRezimVyberu(1);
    zadost.SetModalni(1);
    TKSetFilterParams* parametry = zadost.DejFilterParams();
    // An empty id would convert to 0 and narrow the search to actor 0; leaving the parameter out
    // searches without an actor.
    if (!idAktera.isEmpty())
        parametry->NastavParam(kfs_Standard, QStringLiteral("ID_AKTER"), true, idAktera.toLongLong(),
                               idAktera.toLongLong());
    parametry->NastavParam(kfs_Standard, QStringLiteral("DATUM_VOLBA"), true, 3, 3);
    parametry->NastavParam(kfs_Standard, QStringLiteral("DATUM_OD"), true, ted.addDays(-30), ted.addDays(-30));
    parametry->NastavParam(kfs_Standard, QStringLiteral("DATUM_DO"), true, ted.addDays(1), ted.addDays(1));
    // Added on top of the parameters, this condition leaves out notes that already belong to a
    // delivery.
    TKFilter volne;
    volne.SetVyraz(PodminkaDLMimoDodavky());
    volne.SetPopis(QStringLiteral("DL není dosud součástí žádné dodávky"));
    zadost.SetFilter(&volne);
}

bool TKActCinnostPropojDoDodavky::ExecuteCinnost()
{
    const TKDatObjekt* slozka = AktObjekt();
    try {
        const qint64 id = slozka->Id().toLongLong();
        // Asked again at the time of running, since the visibility rests on the state when the
        // object was set. A folder that is no delivery ends without a message.
        if (!JeDodavka(Session(), id))
            return false;
        TKZadostOVyhledavac zadost;
        PripravZadost(zadost, *slozka, DejAkteraSlozky(Session(), id), QDateTime::currentDateTime());
        // Both are needed for success: the search window must report true and the request must
        // carry a result. Otherwise the action ends without the closing message.
        if (!OtevriVyhledavac(zadost, false) || !zadost.Vysledek())
            return false;
        TDbZakl::Current().UserLumra().MsgInfo(QStringLiteral("OK - provedeno"), slozka->Id(), mbOK, 0, kve_Mala,
                                               QString());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostIstResetAll::TKActCinnostIstResetAll(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("RESET_ALL_IST_DL"),
                        QStringLiteral("Resetovat informace pro Intrastat ve všech DL"), 28)
{
    setObjectName(QStringLiteral("KActCinnostIstResetAll"));
    SetAkceptovatPrava(false);
    SetHint(DejHint());
    // Intrastat periods are document books of any document folder class.
    SetKodTridy(QStringLiteral("OBSL"));
}

TKActCinnost* TKActCinnostIstResetAll::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostIstResetAll(owner);
}

QString TKActCinnostIstResetAll::DejHint() const
{
    return QStringLiteral("Pro všechny DL, zařazené do této složky (období Intrastatu) provést reset informací pro "
                          "Intrastat");
}

// Both the closed flag and the visibility are taken anew from a fresh structure on each change, so
// nothing remains from the folder before, even when the query fails.
void TKActCinnostIstResetAll::SetAktObjekt(const TKDatObjekt* objekt)
{
    TObdobiIntrastatu obdobi;
    if (objekt && !objekt->Id().isEmpty()) {
        try {
            obdobi = DejObdobiIntrastatu(Session(), objekt->Id().toLongLong());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("SetAktObjekt"));
        }
    }
    // Set before the base call, so a rights check made from there would already see the state of
    // the new folder.
    FUzavreno = obdobi.Uzavreno;
    SetVisible(obdobi.Intrastat);
    TKActCinnostObjct::SetAktObjekt(objekt);
}

bool TKActCinnostIstResetAll::GetEnabledPrava()
{
    // A closed period disables the action whatever the user's rights are; the base class is asked
    // just for an open one.
    return !FUzavreno && TKActCinnostObjct::GetEnabledPrava();
}

bool TKActCinnostIstResetAll::ExecuteCinnost()
{
    const TKDatObjekt* slozka = AktObjekt();
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    try {
        // Anything but an explicit yes, closing the question included, leaves the data as they
        // are.
        if (uzivatel.MsgConfirm(QStringLiteral("Opravdu pro všechny DL zařazené do agendy Intrastat tohoto období "
                                               "provést reset?"),
                                slozka->Id(), mbYes | mbNo, 0, kve_Stredni, QString())
            != mrYes)
            return false;
        ResetujIntrastatObdobi(Session(), slozka->Id().toLongLong());
        uzivatel.MsgInfo(QStringLiteral("OK - provedeno"), slozka->Id(), mbOK, 0, kve_Mala, QString());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}
