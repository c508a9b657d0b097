/*
 * Carries out two activities on a payment order: sending it and splitting its payments by
 * recipient. Sending starts in ExecuteCinnost, which either removes the sent mark from an order
 * that has it or lets the user choose between export and print; both end in NabidniOdeslani, which
 * offers the mark after success. The split checks the order and then opens a form for it. Order
 * state and account settings are read and written through one database session by helper
 * functions, so each step asks for the state again instead of caching it. Refusals, cancelled
 * dialogs and reported exceptions give false.
 */
#include "app/orders/CinnostiPlatPrikazu.h"

#include "app/accounting/model/KBanUcetFirmy.h"
#include "app/contacts/FrmDialogText.h"
#include "app/orders/FrmRozpisPlatebPrij.h"
#include "app/orders/model/KOdeslaniPrikazu.h"
#include "app/shell/catalogue/FrmDialogImpExpProc.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/UserInteraction.h"
#include "report/KWQueryTisk.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

const QString KodPlatPrikazu = QStringLiteral("OBDMSMPL");
const QString PopisSouhrnu = QStringLiteral("Platby na stejný účet uvádět souhrně");

// The session is looked up on every call and held only as a local reference within one method, so
// no activity keeps one between runs.
TKSQLConnection& SessionPrikazu()
{
    return TDbZakl::Current().WDbLumravia();
}

// Every answer other than mrYes counts as no, so a question closed without a choice changes
// nothing.
bool Ano(int odpoved)
{
    return odpoved == mrYes;
}

// The text of the summing question, as the user reads it before a summed
// order goes out.
const QString DotazSouhrnu = QStringLiteral(
    "Je nastaveno odeslání SOUHRNNĚ !\r\n\r\nČástky, které jdou na stejný účet, budou\r\nsečteny a odeslány jako "
    "jediná položka a to\r\nBEZ OHLEDU NA VARIABILNÍ SYMBOL.\r\n\r\nJe to zcela nevhodné např. při transakcích "
    "vůči\r\nINSTITUCÍM, kde jednotlivé variabilní symboly\r\nmají zásadní význam.\r\n\r\nOpravdu chcete odeslat "
    "částky souhrnně ?");

// The user's distinguishing part of the file name, when the mask has one;
// nullopt when the user cancelled.
std::optional<QString> UzivatelskaCast(const QString& maska)
{
    // An empty string here means that the mask needs no text and the export goes on. It must stay
    // distinct from nullopt, which stops the export.
    if (!TKBanUcetFirmy::MaskaChceText(maska))
        return QString();
    return TFormDialogText::RozliseniExportu(QApplication::activeWindow());
}

// The procedure the user picks for the account (the bank's default
// preselected); empty when none.
QString VyberProceduru(TKSQLConnection& session, const QString& swift)
{
    TFormDialogImpExpProc volba(QApplication::activeWindow());
    volba.SetDruh(TFormDialogImpExpProc::Export);
    volba.SetProcedury(NactiKodyANazvy(session, {TKBanUcetFirmy::SqlExportProcedur()}));
    volba.SetVychoziProcedura(VychoziProceduraBanky(session, swift));
    // A cancelled dialog and a confirmed one with no procedure both come back as an empty string,
    // so the caller needs one test only.
    return volba.Execute() ? volba.GetProcName() : QString();
}

// The file the user saves to; empty when cancelled.
QString VyberSoubor(const QString& filtr, const QString& slozka, const QString& jmeno)
{
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Export platebního příkazu"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString filtry = FiltrDialogu(filtr);
    // FiltrDialogu joins several filters with ";;", while setNameFilters takes a list, hence the
    // split. With no filter the dialog keeps its default.
    if (!filtry.isEmpty())
        dialog.setNameFilters(filtry.split(QStringLiteral(";;")));
    // Qt appends this suffix when the typed name has none, so with the suffix txt the name
    // "platba" is returned as "platba.txt".
    dialog.setDefaultSuffix(PriponaZFiltru(filtr));
    if (!slozka.isEmpty())
        dialog.setDirectory(slozka);
    dialog.selectFile(jmeno);
    // The list is tested even after mrOk, because constFirst on an empty list is undefined.
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// ---- Sending ---------------------------------------------------------------------------

TKActCinnostOdeslat::TKActCinnostOdeslat(TComponent* owner) : TKActCinnost(owner)
{
    setObjectName(QStringLiteral("KActCinnostOdeslat"));
    SetKodTridy(KodPlatPrikazu);
    SetKodCinnosti(QStringLiteral("ODESLAN_PLAPR"));
    SetCaption(QStringLiteral("Odeslat"));
    SetHint(Caption());
    SetAkceptovatPrava(true);
    SetMenuProCinnost(mpcCinnosti);
    FVolba = new TKRadioButtonDialog(this);
    FVolba->SetTitle(QStringLiteral("Odeslání platebního příkazu"));
    FVolba->SetRadioGroupTitle(QStringLiteral("Vyberte formu odeslání"));
    // The part after the bar is the key that SelectedItem returns. ExecuteCinnost compares it with
    // "2" and preselects "1", so the keys must change in both places together.
    FVolba->SetItems({QStringLiteral("Export platebního příkazu|1"), QStringLiteral("Tisk platebního příkazu|2")});
}

TKActCinnostOdeslat::~TKActCinnostOdeslat() = default;

// The constructor gives the copy a choice dialog of its own; PrevezmiNastaveni then takes over the
// settings of this instance.
TKActCinnost* TKActCinnostOdeslat::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostOdeslat(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// The base call comes first because the hint is built from AktObjekt(). Without a current object
// the hint falls back to the caption.
void TKActCinnostOdeslat::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(AktObjekt() ? QStringLiteral("Odeslat platební příkaz \"%1\" k úhradě").arg(AktObjekt()->Nazev())
                        : Caption());
}

// A current object must be set beforehand, since it is dereferenced before the try block. For an
// order already marked as sent the run ends with the question about removing the mark; nothing is
// exported or printed then.
bool TKActCinnostOdeslat::ExecuteCinnost()
{
    const TKDatObjekt& prikaz = *AktObjekt();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        TKSQLConnection& session = SessionPrikazu();
        if (JeOdeslanyPrikaz(session, prikaz.Id())) {
            // A sent order loses its mark only when the user says so.
            if (!Ano(zakl.DotazAnoNe(QStringLiteral("Platební příkaz je označen jako odeslaný.\r\n"
                                                    "Chcete označení odeslání zrušit?"),
                                     prikaz.Id(), prikaz.Nazev())))
                return false;
            // The last argument of NastavOdeslani is true only where the user has just answered
            // yes to a question about the mark; the calls made before export and print pass false.
            NastavOdeslani(session, prikaz.Id(), false, true);
            return true;
        }
        // Asked before the form of sending is chosen, so a no stops both export and print. An
        // order that is not summed skips the question.
        if (JeSouhrnnyPrikaz(session, prikaz.Id())
            && !Ano(zakl.DotazAnoNe(DotazSouhrnu, prikaz.Id(), prikaz.Nazev())))
            return false;
        // The dialog lives as long as the activity, so export is preselected again for each run
        // whatever was picked last time.
        FVolba->SetSelectedItem(QStringLiteral("1"));
        if (!FVolba->Execute())
            return false;
        return FVolba->SelectedItem() == QLatin1String("2") ? ExecuteTisk(prikaz) : ExecuteExport(prikaz);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// The order of steps matters: the procedure must be known before the mask, the mask before the
// user's part of the name, and the procedure must have run before a file name can be proposed.
bool TKActCinnostOdeslat::ExecuteExport(const TKDatObjekt& prikaz)
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = prikaz.Id();
    try {
        TKSQLConnection& session = SessionPrikazu();
        if (!GetEnabledPrava()) {
            zakl.ZpravaInfo(QStringLiteral("Nemáte právo provádět export platebního příkazu"), id, prikaz.Nazev());
            return false;
        }
        if (PocetRadkuPrikazu(session, id) < 1) {
            zakl.ZpravaInfo(QStringLiteral("Platební příkaz neobsahuje žádný řádek. Nemá smysl provádět export."), id,
                            prikaz.Nazev());
            return false;
        }
        if (!JeOdeslanyPrikaz(session, id))
            NastavOdeslani(session, id, true, false);
        TExportUctu ucet = NactiExportUctu(session, id);
        if (ucet.Procedura.isEmpty()) {
            ucet.Procedura = VyberProceduru(session, ucet.Swift);
            if (ucet.Procedura.isEmpty())
                return false;
            // Stored at once, so the next export for this account does not ask, even if the user
            // cancels a later step of this one.
            UlozProceduruUctu(session, ucet.IdUctu, ucet.Procedura);
        }
        // The server falls back on the procedure's mask as well.
        const QString maska =
            ucet.Maska.isEmpty() ? TKBanUcetFirmy::MaskaProcedury(session, ucet.Procedura) : ucet.Maska;
        const std::optional<QString> uzivCast = UzivatelskaCast(maska);
        if (!uzivCast)
            return false;
        // The procedure runs before the save dialog because it returns the proposed file name. The
        // content is fetched later by the order's id.
        const QString jmeno = SpustExport(session, ucet.Procedura, id, *uzivCast);
        const QString soubor = VyberSoubor(FiltrProcedury(session, ucet.Procedura), ucet.Slozka, jmeno);
        if (soubor.isEmpty()) {
            // The export has already run when the user cancels here, so VratPoradiSouboru is
            // called for a mask with %C. The test is case-sensitive: "PP%C.txt" matches,
            // "PP%c.txt" and "PP.txt" do not.
            if (maska.contains(QLatin1String("%C")))
                VratPoradiSouboru(session, id);
            return false;
        }
        if (JeJinaSlozka(ucet.Slozka, soubor)) {
            const QString nova = SlozkaSouboru(soubor);
            // Both folders go into one arg call, which replaces the markers in a single pass. With
            // two chained calls a folder named "a%2" would have its own "%2" replaced. Answering
            // no still writes the file to the chosen folder; only the account's default stays as
            // it was.
            if (Ano(zakl.DotazAnoNe(QStringLiteral("Při exportu byla použita jiná cesta než je výchozí.\r\n\r\n"
                                                   "Výchozí cesta: %1\r\nNová cesta: %2\r\n"
                                                   "Chcete novou cestu uložit a použít příště?")
                                        .arg(ucet.Slozka, nova),
                                    id, prikaz.Nazev())))
                UlozSlozkuUctu(session, ucet.IdUctu, nova);
        }
        // An exception up to this point skips the offer below, so the user is not asked to mark an
        // order whose file failed to be written.
        ZapisSoubor(soubor, ObsahExportu(session, id));
        const QString zprava =
            QStringLiteral("Platební příkaz byl vyexportován do souboru %1.").arg(QDir::toNativeSeparators(soubor));
        NabidniOdeslani(prikaz, zprava, zprava + QStringLiteral("\r\n\r\nChcete platební příkaz označit jako odeslaný?"));
        // The result reports the export itself and stays true when the user declines the mark.
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteExport"));
        return false;
    }
}

bool TKActCinnostOdeslat::ExecuteTisk(const TKDatObjekt& prikaz)
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = prikaz.Id();
    try {
        TKSQLConnection& session = SessionPrikazu();
        if (!JeOdeslanyPrikaz(session, id))
            NastavOdeslani(session, id, true, false);
        // A missing data class and a class without a default report both give an empty definition
        // and end in the same message.
        const QString definice = prikaz.DatovaTrida() ? prikaz.DatovaTrida()->StdIdDefpr() : QString();
        if (definice.isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("Není definovaná výchozí tisková sestava"));
            return false;
        }
        TKWQueryTisk tisk;
        tisk.SetConnection(&session);
        tisk.SetIdDefPrint(definice);
        tisk.SetPrnID(id);
        // Only the result 1 counts as printed; any other ends without a message here and without
        // offering the mark.
        if (tisk.Tiskni(this, false, QString(), nullptr, false) != 1)
            return false;
        NabidniOdeslani(prikaz, QStringLiteral("Platební příkaz byl vytištěn."),
                        QStringLiteral("Platební příkaz byl vytištěn.\r\nChcete ho označit jako odeslaný?"));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteTisk"));
        return false;
    }
}

// The state is read again because NastavOdeslani may have run since the first check. An order
// already marked gets the plain message, another one the question. Exceptions pass to the try
// block of the calling method.
void TKActCinnostOdeslat::NabidniOdeslani(const TKDatObjekt& prikaz, const QString& zprava, const QString& dotaz)
{
    TDbZakl& zakl = TDbZakl::Current();
    TKSQLConnection& session = SessionPrikazu();
    if (JeOdeslanyPrikaz(session, prikaz.Id()))
        zakl.ZpravaInfo(zprava, prikaz.Id(), prikaz.Nazev());
    else if (Ano(zakl.DotazAnoNe(dotaz, prikaz.Id(), prikaz.Nazev())))
        NastavOdeslani(session, prikaz.Id(), true, true);
}

// ---- Split per recipient ---------------------------------------------------------------

TKActCinnostRozPlatPrij::TKActCinnostRozPlatPrij(TComponent* owner) : TKActCinnost(owner)
{
    setObjectName(QStringLiteral("KActCinnostRozPlatPrij"));
    SetKodTridy(KodPlatPrikazu);
    SetKodCinnosti(QStringLiteral("ROZ_PLAT_PRIJ"));
    SetCaption(QStringLiteral("Rozpis plateb podle příjemce"));
    SetHint(Caption());
    SetAkceptovatPrava(true);
    SetMenuProCinnost(mpcCinnosti);
}

TKActCinnost* TKActCinnostRozPlatPrij::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostRozPlatPrij(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostRozPlatPrij::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(AktObjekt() ? QStringLiteral("Rozpis plateb platebního příkazu \"%1\" podle příjemce").arg(AktObjekt()->Nazev())
                        : Caption());
}

bool TKActCinnostRozPlatPrij::ExecuteCinnost()
{
    const TKDatObjekt& prikaz = *AktObjekt();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        TKSQLConnection& session = SessionPrikazu();
        // The split applies to summed orders only, and the warning quotes the option the user has
        // to tick.
        if (!JeSouhrnnyPrikaz(session, prikaz.Id())) {
            zakl.ZpravaVarovani(QStringLiteral("Platební příkaz nemá zaškrtnutou volbu\r\n\"%1\"").arg(PopisSouhrnu),
                                prikaz.Id(), prikaz.Nazev());
            return false;
        }
        // Checked before the form is created, so it never opens without an account to show.
        if (UctyPrijemcu(session, prikaz.Id()).empty()) {
            zakl.ZpravaInfo(QStringLiteral("Žádný účet příjemce nemá víc než jednu platbu.\r\n"
                                           "Nemá smysl provádět rozpis plateb pro příjemce."),
                            prikaz.Id(), prikaz.Nazev());
            return false;
        }
        TFormRozpisPlatebPrij form(QApplication::activeWindow());
        // The order's id must be set before the form is run. How the form is closed is not
        // examined, so the activity then returns true.
        form.SetIDPlatPrik(prikaz.Id());
        TKModalRunner::Current().Spust(form);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// Hands over one instance of each activity, created without an owner; NovaInstance makes further
// ones for a given owner.
void RegistrujCinnostiPlatPrikazu()
{
    RegistrujCinnostAgendy(new TKActCinnostOdeslat());
    RegistrujCinnostAgendy(new TKActCinnostRozPlatPrij());
}
