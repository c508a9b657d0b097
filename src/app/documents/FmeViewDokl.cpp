/*
 * Issues and posts documents, and shows one document in a viewer made of tabs. The issuing
 * activity checks the document, flips its issued state through KVystaveniDokladu and then offers
 * the cash payment, the print and a letter; posting flips its own state and borrows the same print
 * offer. The viewer registers its tabs in FStranky with a maker and a loader, and NactiStranku
 * runs them only when a tab shows. A change of the document just marks the pages, so hidden ones
 * reload later. Pages, menu actions and handlers share the one query given to the constructor, and
 * its state decides what may be read or edited.
 */
#include "app/documents/FmeViewDokl.h"

#include "app/accounting/FramDokladPU.h"
#include "app/accounting/FramPlatebniKalendar.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/KDBComboDruhDph.h"
#include "app/accounting/OverPlatnostVatNo.h"
#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"
#include "app/documents/FramDokladObratyUctu.h"
#include "app/documents/FramDokladParovani.h"
#include "app/documents/FramObsahDokladu.h"
#include "app/documents/KActCinnostZapisDavka.h"
#include "app/documents/model/KImportBanVyp.h"
#include "app/documents/model/KUhradaHotove.h"
#include "app/documents/model/KSplatnostFaktury.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/LumraCustomComboBox.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KModalRunner.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "visual/actions/KProvedNastav.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The routine name reported with an exception of either activity, and of the limit check that
// follows the making of a new document.
const QString RutinaCinnosti = QStringLiteral("ExecuteCinnost");
// The section of the user's preferences for the switches of issuing. The menu item in
// VytvorMenuDokladu writes into the same section that PreferenceVystaveni reads, so both have to
// keep to this constant.
const QString SekcePreferenci = QStringLiteral("PRDO");
// The only dialog answer taken as consent; Ano treats every other code as a refusal.
constexpr int OdpovedAno = 6;
// The relation of a communication to the object it primarily concerns:
// a letter already made for the invoice.
constexpr int RoleKomunikacePrimarne = 176;
// The payment calendar's host modes of a document and of a bank statement.
constexpr int RezimKalendareDokladu = 1;
// The calendar page picks between these two modes once, when its frame is made.
constexpr int RezimKalendareVypisu = 4;
// The data area of the objects the point of sale makes.
constexpr int DatovaOblastPokladny = 7;

TDbZakl& ZaklVystaveni()
{
    return TDbZakl::Current();
}

// The connection is asked for on each use and not kept between calls; the methods hold the
// reference only for their own run.
TKSQLConnection& SessionVystaveni()
{
    return TDbZakl::Current().WDbLumravia();
}

// Without a preference store the caller's default decides. A key read in more places needs the
// same default in each: VYST_DOKL_POTVRDIT is read with true both by the activity and by the menu
// item, otherwise the tick would show something else than what the issuing does.
bool PreferenceVystaveni(const QString& nazev, bool vychozi)
{
    const TKUserLumra& user = ZaklVystaveni().UserLumra();
    return user.Preference() ? user.Preference()->ReadBool(SekcePreferenci, nazev, vychozi) : vychozi;
}

// A question with three buttons therefore has two outcomes: No and Storno both mean that the
// activity does not go on.
bool Ano(int odpoved)
{
    return odpoved == OdpovedAno;
}

// Day and month go without leading zeros, so the fifth of March 2024 reads 5.3.2024. An invalid
// date gives an empty text, which the status label relies on when the issue date is null.
QString DenText(const QDate& den)
{
    return den.toString(QStringLiteral("d.M.yyyy"));
}

// The activity of a document stays off for a template.
bool JeSablonaDokladu(TDataSet* dataSet)
{
    // Another kind of dataset, a closed one, and a missing or null flag all count as "not a
    // template", so the activities stay enabled in those cases.
    auto* doklad = dynamic_cast<TKWQueryTridaDokla*>(dataSet);
    if (!doklad || !doklad->Active())
        return false;
    const TField* pole = doklad->FindField(QStringLiteral("SABLONA_OBJCT"));
    return pole && !pole->IsNull() && pole->AsBoolean();
}

// The classes whose limits are checked: an issued invoice and an issued
// advance invoice.
bool KontrolujeLimity(const QString& kodTridy)
{
    // Whole codes are compared here, not their beginnings as in most other tests of the class, so
    // a longer code starting with one of these two is not checked.
    return kodTridy == QLatin1String("OBDODDPR") || kodTridy == QLatin1String("OBDOZLPR");
}

// A limit as the messages name it: its kind and the amount.
QString TextLimitu(bool poSplatnosti, double limit)
{
    // The same words go into the question, into the warning and into the recorded consent, so a
    // change of the wording also changes what is stored with the document.
    return (poSplatnosti ? QStringLiteral("pohledávek po splatnosti ") : QStringLiteral("pohledávek "))
           + FormatFloat(QStringLiteral("#,##0.00"), limit);
}

} // namespace

QString DotazPrekrocenLimit(bool poSplatnosti, double limit)
{
    return QStringLiteral("Je překročen limit ") + TextLimitu(poSplatnosti, limit)
           + QStringLiteral("!\r\nMá se přesto pokračovat v činnosti?");
}

QString DotazChybiPredkontace(int pocet)
{
    return QStringLiteral("V tomto dokladu chybí předkontace.\r\nPočet \"problematických\" řádků je %1\r\n"
                          "Má se přesto pokračovat v činnosti?")
        .arg(pocet);
}

// Each choice is written as caption|code, and the code after the bar is what SelectedItem is
// compared with. Going on with an empty document is offered only with sParovanim, that is for a
// document that has a pairing side. The return is preselected, so a mere confirmation issues
// nothing.
void NastavVolbuPrazdnehoDokladu(TKRadioButtonDialog& dialog, bool sParovanim)
{
    dialog.SetTitle(QStringLiteral("Volba postupu"));
    dialog.SetRadioGroupTitle(QStringLiteral("Další činnost"));
    dialog.SetInfoText(QStringLiteral("!! Doklad je prázdný !!"));
    dialog.SetPovinnyVyber(true);
    QStringList volby{QStringLiteral("Návrat - nevystavovat|N"), QStringLiteral("Stornovat|S")};
    if (sParovanim)
        volby << QStringLiteral("Pokračovat|P");
    dialog.SetItems(volby);
    dialog.SetSelectedItem(QStringLiteral("N"));
}

// An age of 99999 days stands for a number that was not verified yet and gets its own sentence;
// any other age is put into the text, so 200 reads "ale je to již 200 dní". The codes O, N and P
// are evaluated in KontrolaVatNo.
void NastavVolbuOvereniVatNo(TKRadioButtonDialog& dialog, int stariOvereni)
{
    dialog.SetTitle(QStringLiteral("Volba postupu"));
    dialog.SetRadioGroupTitle(QStringLiteral("Další činnost"));
    dialog.SetInfoText(stariOvereni == 99999
                           ? QStringLiteral("DIČ (VatNo) nebylo ještě nikdy ověřené")
                           : QStringLiteral("DIČ (VatNo) sice bylo ověřené, ale je to již %1 dní.").arg(stariOvereni));
    dialog.SetItems({QStringLiteral("Ověřit DIČ (VatNo) nyní|O"), QStringLiteral("Návrat - nevystavovat|N"),
                     QStringLiteral("Pokračovat bez ověřování|P")});
    dialog.SetSelectedItem(QStringLiteral("O"));
    dialog.SetPovinnyVyber(true);
}

// Compares the contact's receivables with its two limits, the overdue one first and then the total
// one. Only a document with the payment form BP and a known contact is checked. With dotaz each
// exceeded limit asks: a refusal returns false at once, a consent is recorded with the document.
// Without dotaz the method only warns and returns true, which suits a document already stored.
bool KontrolaLimituPohl(const QString& idDokla, bool dotaz)
{
    TKSQLConnection& session = SessionVystaveni();
    const KVystaveniDokladu::TLimityPohledavek limity = KVystaveniDokladu::LimityPohledavek(session, idDokla);
    if (limity.FormaUhrady != QLatin1String("BP") || limity.IdKontakt.isEmpty())
        return true;
    const struct {
        bool PoSplatnosti;
        std::optional<double> Limit;
    } kontroly[] = {{true, limity.PoSplatnosti}, {false, limity.Celkem}};
    for (const auto& kontrola : kontroly) {
        // A limit that is not set means no limit at all; it is not a limit of zero. The query for
        // the receivables runs only for a limit that is set.
        if (!kontrola.Limit
            || KVystaveniDokladu::LimitPohledavekDodrzen(session, limity.IdKontakt, idDokla, kontrola.PoSplatnosti))
            continue;
        const QString limit = TextLimitu(kontrola.PoSplatnosti, *kontrola.Limit);
        if (!dotaz) {
            ZaklVystaveni().ZpravaInfo(QStringLiteral("POZOR: Pro daný kontakt je překročen limit ") + limit + u'!', idDokla);
            // Without the question the loop goes on, so a contact over both limits gets two
            // messages.
            continue;
        }
        if (!Ano(ZaklVystaveni().DotazAnoNeStorno(DotazPrekrocenLimit(kontrola.PoSplatnosti, *kontrola.Limit), idDokla)))
            return false;
        KVystaveniDokladu::ZapisSouhlas(session, idDokla,
                                        QStringLiteral("Uživatel odsouhlasil překročení limitu ") + limit + u'.');
    }
    return true;
}

// ---- Issuing ---------------------------------------------------------------------------

TKActCinnostVystavit::TKActCinnostVystavit(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("VYSTAVEN_DOKLA"), QStringLiteral("Vystavit"), 41,
                        QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_V).toCombined())
{
    setObjectName(QStringLiteral("KActCinnostVystavit"));
    SetKodTridy(QStringLiteral("OBDO"));
    SetMenuProCinnost(mpcObjekt);
    SetDisplayModeToolBar(nbdmImageAndText);
    SetCheckEditObsah(true);
}

// Defaulted here, where the full type of the print query is known: destroying the FTisk pointer
// needs the complete TKWQueryTisk.
TKActCinnostVystavit::~TKActCinnostVystavit() = default;

// The copy gets its settings from this instance but its own print query and its own object. With a
// null owner the caller has to release it, as DoClose of the viewer does through a unique_ptr.
TKActCinnost* TKActCinnostVystavit::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostVystavit(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostVystavit::ZmenaStavuObjektu(TDataSet* dataSet)
{
    // The base goes first, so for a document the state set here is the last word. Other datasets
    // keep what the base decided.
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    if (dynamic_cast<TKWQueryTridaDokla*>(dataSet))
        SetPovoleno(!JeSablonaDokladu(dataSet));
}

// Toggles the issue: the direction comes from the state stored in the database, not from what the
// viewer shows. An issued document is only confirmed and switched back, without checks or
// following steps. For an unissued one the order is the date check, the confirmation, the checks,
// the switch, the optional cancellation and the following steps. Returns false when the user
// refuses, when a check stops the issue or when an exception was reported.
bool TKActCinnostVystavit::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    try {
        TKSQLConnection& session = SessionVystaveni();
        const bool vystaven = KVystaveniDokladu::Vystaven(session, id);
        // The date is settled before the confirmation and apart from the other checks, because no
        // answer to it can stop the issue. A date corrected here stays corrected even when the
        // user then declines to issue.
        if (!vystaven)
            KontrolaDnePlneni();
        if (PreferenceVystaveni(QStringLiteral("VYST_DOKL_POTVRDIT"), true)
            && !Ano(ZaklVystaveni().DotazAnoNe(vystaven ? QStringLiteral("Opravdu odvystavit?")
                                                        : QStringLiteral("Opravdu vystavit?"),
                                               id, AktObjekt()->Nazev())))
            return false;
        // Becomes true only when the document is empty and the user chooses its cancellation in
        // KontrolaPrazdnehoDokladu.
        bool stornovat = false;
        if (!vystaven && !KontrolyPredVystavenim(stornovat))
            return false;
        // The target state is given explicitly from the value read at the start, so the question
        // the user answered and the change made always agree.
        KVystaveniDokladu::Prepni(session, QStringLiteral("VYSTAVEN_DOKLA"), id, !vystaven);
        if (stornovat) {
            // The document is already issued at this point. A failed cancellation is therefore
            // reported on its own and does not turn the finished issue into a failure; the
            // following steps still run and still know that a cancellation was wanted.
            try {
                KVystaveniDokladu::Stornuj(session, id);
            } catch (std::exception& e) {
                ZpracujVyjimku(e, this, RutinaCinnosti);
            }
        }
        if (!vystaven)
            NasledneKroky(stornovat);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaCinnosti);
        return false;
    }
}

// Compares the day of supply of an issued invoice with the latest day of its delivery notes and
// offers to take the latter over. It applies to classes starting with OBDODDPR, to a VAT payer,
// and only when the user has switched the preference on, as its default is off. Without delivery
// notes or without a day of supply there is nothing to compare. For example, the last delivery
// note of 31.5. against a supply of 2.6. asks whether to set 31.5.
void TKActCinnostVystavit::KontrolaDnePlneni()
{
    if (!AktObjekt()->KodTridy().startsWith(QLatin1String("OBDODDPR"))
        || !PreferenceVystaveni(QStringLiteral("VYST_DOKL_CTR_DAT_DL"), false) || !ZaklVystaveni().GlobInfo().PlatceDph())
        return;
    TKSQLConnection& session = SessionVystaveni();
    const QString id = AktObjekt()->Id();
    const QDate dodaci = KVystaveniDokladu::PosledniDenDodacichListu(session, id);
    const QDate plneni = KVystaveniDokladu::DenPlneni(session, id);
    if (!dodaci.isValid() || !plneni.isValid() || dodaci == plneni)
        return;
    // The answer does not stop the issue.
    if (Ano(ZaklVystaveni().DotazAnoNe(QStringLiteral("DUZP ") + DenText(plneni) + QStringLiteral(" je rozdílné od nejvyššího data (")
                                           + DenText(dodaci) + QStringLiteral(") DL v této faktuře.") + QStringLiteral("\r\n")
                                           + QStringLiteral("Opravit DUZP na hodnotu ") + DenText(dodaci) + QStringLiteral(" ?"),
                                       id, AktObjekt()->Nazev()))) {
        KVystaveniDokladu::NastavDenPlneni(session, id, dodaci);
        ZaklVystaveni().ZpravaInfo(QStringLiteral("OK, datum nastaveno"), id, AktObjekt()->Nazev());
    }
}

// Runs the checks one after another; the first one that fails or is declined ends the issue, and
// the later ones do not ask any more. Choosing the cancellation of an empty document does not end
// them: stornovat is set and the remaining checks still apply, since the document is issued before
// it is cancelled.
bool TKActCinnostVystavit::KontrolyPredVystavenim(bool& stornovat)
{
    TKSQLConnection& session = SessionVystaveni();
    const QString id = AktObjekt()->Id();
    const QString trida = AktObjekt()->KodTridy();
    const QString nazev = AktObjekt()->Nazev();
    if (!KontrolaPrazdnehoDokladu(stornovat))
        return false;
    QString zpravy;
    // The call fills zpravy and returns how many messages there are, so it has to stand before the
    // part that builds the question from them.
    if (KVystaveniDokladu::ZpravyPredkontaci(session, id, zpravy) > 0
        && !Ano(ZaklVystaveni().DotazAnoNeStorno(zpravy + QStringLiteral("\r\n\r\n") + QStringLiteral("Přesto doklad vystavit?"),
                                                 id, nazev)))
        return false;
    // A document outside the VAT agenda passes without a look at the number of the counter-party.
    if (KVystaveniDokladu::DphAgenda(session, id) && !KontrolaVatNo())
        return false;
    // Missing pre-contations matter only where the document takes part in pairing: advance classes
    // (OBDOZL) and documents whose pairing side is X are left out.
    if (!trida.startsWith(QLatin1String("OBDOZL")) && KVystaveniDokladu::StranaParovani(session, id) != QLatin1String("X")) {
        const int chybi = KVystaveniDokladu::PocetBezPredkontaci(session, id);
        if (chybi > 0
            && !Ano(ZaklVystaveni().DotazAnoNe(DotazChybiPredkontace(chybi), id, nazev)))
            return false;
    }
    // Here the check asks and may stop the issue; after the making of a document the same check
    // only warns.
    if (KontrolujeLimity(trida) && !KontrolaLimituPohl(id, true))
        return false;
    // A bank statement is compared with the control totals in its heading, and a difference may be
    // overridden by the user.
    if (trida == QLatin1String("OBDOPEBV") && !KVystaveniDokladu::SouhlasiKontrolniSoucty(session, id)
        && !Ano(ZaklVystaveni().DotazAnoNeStorno(QStringLiteral("!! Nesouhlasí kontrolní údaje v hlavičce !!\r\n\r\n"
                                                                "Opravdu se má bankovní výpis vystavit ??"),
                                                 id, nazev)))
        return false;
    if (trida == QLatin1String("OBDODLVY") && ZaklVystaveni().GlobInfo().MinMarzeNastavena && !KontrolaMarzi())
        return false;
    return true;
}

// Returns true when no margin lies under the minimum or when the user insists. In the latter case
// the recipient configured in DISTR_LIST_MIN_MARZE gets a notice; an empty setting means nobody is
// told. The notice says that the user has issued the delivery note, so this check has to stay the
// last one in KontrolyPredVystavenim: a later refusal would make the message untrue.
bool TKActCinnostVystavit::KontrolaMarzi()
{
    TKSQLConnection& session = SessionVystaveni();
    const QString id = AktObjekt()->Id();
    const std::optional<QString> info = KVystaveniDokladu::MarzePodMinimem(session, id);
    if (!info)
        return true;
    TDbZakl& db = ZaklVystaveni();
    if (!Ano(db.DotazAnoNeStorno(QStringLiteral("POZOR ! Některé marže jsou pod minimální hranicí.\r\n\r\n") + *info
                                     + QStringLiteral("\r\n\r\nPřesto doklad vystavit?"),
                                 id, AktObjekt()->Nazev())))
        return false;
    const QString prijemce = db.GlobInfo().DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("DISTR_LIST_MIN_MARZE")).trimmed();
    if (!prijemce.isEmpty()) {
        TNoveAvizo avizo;
        avizo.IdSubjektu = prijemce;
        avizo.IdObjektu = id;
        avizo.TypAviza = QStringLiteral("INF");
        avizo.Text = QStringLiteral("Navzdory varování o nedostatčných maržích\r\nvystavil uživatel ")
                     + db.UserLumra().CeleJmeno() + QStringLiteral("\r\ntento dodací list");
        VytvorAvizo(session, avizo);
    }
    return true;
}

// Leaves stornovat alone for a document with content. For an empty one the user decides: N or a
// closed dialog stops the issue, S goes on and asks for the cancellation, P goes on with the empty
// document. What counts as content depends on the class and on the VAT agenda, hence the two extra
// arguments.
bool TKActCinnostVystavit::KontrolaPrazdnehoDokladu(bool& stornovat)
{
    TKSQLConnection& session = SessionVystaveni();
    const QString id = AktObjekt()->Id();
    if (KVystaveniDokladu::PocetObsahu(session, id, AktObjekt()->KodTridy(), KVystaveniDokladu::DphAgenda(session, id)) > 0)
        return true;
    TKRadioButtonDialog dialog;
    NastavVolbuPrazdnehoDokladu(dialog, KVystaveniDokladu::StranaParovani(session, id) != QLatin1String("X"));
    if (!dialog.Execute() || dialog.SelectedItem() == QLatin1String("N"))
        return false;
    stornovat = dialog.SelectedItem() == QLatin1String("S");
    return true;
}

// Decides in three steps whether the number of the counter-party allows the issue: the validity
// period against the day of the document, then whether the kind of supply needs a verified number
// at all, and last the age of the verification. A document without a number passes. A number
// outside its period stops the issue without a question.
bool TKActCinnostVystavit::KontrolaVatNo()
{
    const QString id = AktObjekt()->Id();
    const KVystaveniDokladu::TVatNoDokladu vatNo = KVystaveniDokladu::VatNo(SessionVystaveni(), id);
    if (vatNo.VatNo.isEmpty())
        return true;
    const QString zacatek = QStringLiteral("Doklad s datem uskutečnění ") + DenText(vatNo.DatumDokladu)
                            + QStringLiteral(" nelze vystavit,") + QStringLiteral("\r\n") + QStringLiteral("DIČ ")
                            + vatNo.VatNo;
    // The last day of validity still counts: with an end on 30.6. a document of 30.6. passes and
    // one of 1.7. is refused. An invalid date means that the period is open on that side.
    if (vatNo.Konec.isValid() && vatNo.DatumDokladu > vatNo.Konec) {
        ZaklVystaveni().ZpravaVarovani(zacatek + QStringLiteral(" není k tomutu datu platné, jeho platnost je ukončena k ")
                                           + DenText(vatNo.Konec),
                                       id, AktObjekt()->Nazev());
        return false;
    }
    if (vatNo.Zacatek.isValid() && vatNo.DatumDokladu < vatNo.Zacatek) {
        ZaklVystaveni().ZpravaVarovani(zacatek + QStringLiteral(" není k tomutu datu platné, jeho platnost začíná až ")
                                           + DenText(vatNo.Zacatek),
                                       id, AktObjekt()->Nazev());
        return false;
    }
    // Only supplies of type P, and those of type U with the area E, need a recently verified
    // number; all others end here with success.
    if (vatNo.TypPlneni != QLatin1String("P") && !(vatNo.TypPlneni == QLatin1String("U") && vatNo.OblastUrceni == QLatin1String("E")))
        return true;
    const int mesicu = KVystaveniDokladu::MesicuPlatnostiOvereniVatNo(SessionVystaveni());
    // A month is counted as 30 days. With a setting of 3 months a verification 90 days old is
    // still accepted and one of 91 days brings the question.
    if (vatNo.StariOvereni <= mesicu * 30)
        return true;
    TKRadioButtonDialog dialog;
    NastavVolbuOvereniVatNo(dialog, vatNo.StariOvereni);
    if (!dialog.Execute() || dialog.SelectedItem() == QLatin1String("N"))
        return false;
    if (dialog.SelectedItem() == QLatin1String("P"))
        return true;
    // The verification that did not succeed stops the issue; the user may start it again and
    // choose to continue without verifying.
    if (!OverPlatnostVatNo(vatNo.VatNo))
        return false;
    // The validation may have ended the number's validity.
    const QDate konec = KVystaveniDokladu::VatNo(SessionVystaveni(), id).Konec;
    // The end is read again from the database and compared with DnesVatNo, not with the day of the
    // document, because the verification speaks about the number as it is now. A number without an
    // end passes.
    if (!konec.isValid() || DnesVatNo() <= konec)
        return true;
    ZaklVystaveni().ZpravaVarovani(QStringLiteral("DIČ ") + vatNo.VatNo + QStringLiteral(" není platné, jeho platnost je ukončena k ")
                                       + DenText(konec),
                                   id, AktObjekt()->Nazev());
    return false;
}

// Offers what usually follows an issue: the balance for a bank statement, the cash payment, the
// print and the covering letter. A cancelled document gets neither the payment nor the letter,
// while the print is still offered.
void TKActCinnostVystavit::NasledneKroky(bool stornovat)
{
    TKSQLConnection& session = SessionVystaveni();
    const QString id = AktObjekt()->Id();
    const QString trida = AktObjekt()->KodTridy();
    // The state is read once more because the switch or the cancellation may have left the
    // document unissued, and then nothing of this makes sense.
    if (!KVystaveniDokladu::Vystaven(session, id))
        return;
    // The class code is taken apart by position: in OBDODDPR the two characters from the fifth on
    // are DD and the four are DDPR, which gives CASH_PAY_DDPR. A class of another kind, such as
    // OBDODLVY, gets an empty code and with it no offer of the payment.
    const QString druh = trida.mid(4, 2);
    const QString kodHotovosti = druh == QLatin1String("DD") || druh == QLatin1String("ZL")
                                     ? QStringLiteral("CASH_PAY_") + trida.mid(4, 4)
                                     : QString();
    if (trida == QLatin1String("OBDOPEBV")) {
        // The balance is a courtesy: a failure to read it stops nothing.
        try {
            double zustatek = 0;
            if (KVystaveniDokladu::ZustatekUctuVypisu(session, id, zustatek))
                ZaklVystaveni().ZpravaInfo(QStringLiteral("Bankovní výpis byl zpracován - vystaven.\r\nVýsledný zůstatek účtu: %1")
                                               .arg(FormatFloat(QStringLiteral("#,##0.00"), zustatek)),
                                           id, AktObjekt()->Nazev());
        } catch (const std::exception&) {
        }
    }
    // The cash payment is an activity of its own, found by its code in the activity list; the user
    // is asked only for the payment form HO.
    if (!stornovat && !kodHotovosti.isEmpty() && KVystaveniDokladu::FormaUhrady(session, id) == QLatin1String("HO")
        && Ano(ZaklVystaveni().DotazAnoNe(QStringLiteral("Provést hned také hotovostní úhradu?"), id, AktObjekt()->Nazev())))
        ProvedNastav(DejSeznamCinnosti(), trida, kodHotovosti, id);
    NabidniTisk(*this, FTisk);
    // The letter is offered once: a document that already has a communication in this role is
    // passed over. The order of the conditions keeps the database query behind the cheap tests and
    // the question behind all of them.
    if (!stornovat && (trida == QLatin1String("OBDODDPR") || trida == QLatin1String("OBDOZLVY"))
        && PreferenceVystaveni(QStringLiteral("VYST_DOKL_DOPIS"), true)
        && !KVystaveniDokladu::MaVazbuNaDoklad(session, RoleKomunikacePrimarne, id)
        && Ano(ZaklVystaveni().DotazAnoNe(QStringLiteral("Vytvořit dopis/e-mail pro odeslání této faktury?"), id,
                                          AktObjekt()->Nazev())))
        OtevriDopis();
}

// A new letter for the invoice: from the counter-party's template for
// sending invoices when it has one, else an ordinary letter from the
// template the user chooses.
void TKActCinnostVystavit::OtevriDopis()
{
    const QString idSablony = KVystaveniDokladu::SablonaOdeslaniFaktury(SessionVystaveni(), AktObjekt()->DejIdActor());
    // The request gets the addresses of the letter and of the template, so both are declared at
    // the level of the method and outlive the branch that fills them.
    TKZadostOprohlizec zadost;
    TKDatObjekt dopis;
    TKDatObjekt sablona;
    // A template id that Stabilizuj does not confirm is treated like a missing one, and the user
    // gets the ordinary letter.
    if (!idSablony.isEmpty() && sablona.Stabilizuj(idSablony)) {
        zadost.SetKodTridy(sablona.KodTridy());
        zadost.SetSablona(&sablona);
        zadost.SetSablonaUrcena(1);
    } else {
        dopis.SetKodTridy(QStringLiteral("OBKOBP"));
        zadost.SetObjekt(&dopis);
    }
    zadost.SetRezim(kzp_ZeSablony);
    zadost.SetMasterObjekt(AktObjekt());
    if (IViewObjct* prohlizec = CreateProhlizec(nullptr, zadost))
        prohlizec->ShowProhlizec(true);
}

// Shared by issuing and posting, each passing its own activity and its own print query. Nothing is
// offered for a document already printed, for a developer's login or with the preference off; the
// question comes last, so the user is not asked in vain. The print query is made at the first
// print and then reused with another definition and document.
void TKActCinnostVystavit::NabidniTisk(TKActCinnost& akce, std::unique_ptr<TKWQueryTisk>& tisk)
{
    TKSQLConnection& session = SessionVystaveni();
    const TKDatObjekt& doklad = *akce.AktObjekt();
    if (KVystaveniDokladu::Vytisten(session, doklad.Id()) || ZaklVystaveni().UserLumra().GetVyvojar()
        || !PreferenceVystaveni(QStringLiteral("VYST_DOKL_TISK"), true)
        || !Ano(ZaklVystaveni().DotazAnoNe(QStringLiteral("Provést hned také tisk?"), doklad.Id(), doklad.Nazev())))
        return;
    const QString definice = doklad.DatovaTrida() ? doklad.DatovaTrida()->StdIdDefpr() : QString();
    // The report comes from the data class of the document. Without a default one the user is told
    // and nothing is printed.
    if (definice.isEmpty()) {
        ZaklVystaveni().ZpravaInfo(QStringLiteral("Není definovaná výchozí tisková sestava"));
        return;
    }
    if (!tisk) {
        tisk = std::make_unique<TKWQueryTisk>();
        tisk->SetConnection(&session);
    }
    tisk->SetIdDefPrint(definice);
    tisk->SetPrnID(doklad.Id());
    // Only the result 1 marks the document as printed; after any other result the offer comes
    // again next time.
    if (tisk->Tiskni(&akce, false, QString(), nullptr, false) == 1)
        KVystaveniDokladu::Prepni(session, QStringLiteral("VYTISTEN_DOKLA"), doklad.Id(), true);
}

// ---- Posting ---------------------------------------------------------------------------

TKActCinnostZauctovat::TKActCinnostZauctovat(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZAUCTOVAN_DOKLA"), QStringLiteral("Zaúčtovat"), 42)
{
    setObjectName(QStringLiteral("KActCinnostZauctovat"));
    SetKodTridy(QStringLiteral("OBDO"));
    SetMenuProCinnost(mpcObjekt);
    SetDisplayModeToolBar(nbdmImageAndText);
    SetCheckEditObsah(true);
}

TKActCinnostZauctovat::~TKActCinnostZauctovat() = default;

TKActCinnost* TKActCinnostZauctovat::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZauctovat(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostZauctovat::JeProTridu(const QString& kodTridy, bool presne) const
{
    // Classes starting with OBDODL and OBDOZL are excluded before the base decides, so the posting
    // is not offered for them whatever the base would answer.
    if (kodTridy.startsWith(QLatin1String("OBDODL")) || kodTridy.startsWith(QLatin1String("OBDOZL")))
        return false;
    return TKActCinnostObjct::JeProTridu(kodTridy, presne);
}

void TKActCinnostZauctovat::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    if (dynamic_cast<TKWQueryTridaDokla*>(dataSet))
        SetPovoleno(!JeSablonaDokladu(dataSet));
}

// Toggles the posting in the same way as the issue is toggled, with the direction taken from the
// stored state. The question about rows with an empty base pre-contation stands before the state
// is read, so it comes for posting and for taking it back alike. The print is offered only after
// posting.
bool TKActCinnostZauctovat::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    try {
        TKSQLConnection& session = SessionVystaveni();
        const int bezPredkontace = KVystaveniDokladu::PocetBezPredkontaceZakladu(session, id);
        if (bezPredkontace > 0
            && !Ano(ZaklVystaveni().DotazAnoNe(QStringLiteral("Tento doklad obsahuje položky s prázdnou předkontací "
                                                              "základu (%1).\r\nMá se přesto pokračovat v činnosti?")
                                                   .arg(bezPredkontace),
                                               id, AktObjekt()->Nazev())))
            return false;
        const bool zauctovan = KVystaveniDokladu::Zauctovan(session, id);
        KVystaveniDokladu::Prepni(session, QStringLiteral("ZAUCTOVAN_DOKLA"), id, !zauctovan);
        if (!zauctovan)
            TKActCinnostVystavit::NabidniTisk(*this, FTisk);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaCinnosti);
        return false;
    }
}

// ---- The viewer ------------------------------------------------------------------------

// A page of the document: its maker and loader, its frame once made, the
// document it was last loaded for and its refresh mark.
struct TFmViewDokl::TStranka {
    // The first three fields are filled by position in VytvorStranky and PridejStranku, so their
    // order must not change without those places.
    QWidget* Page = nullptr;
    // Makes the content of the page on its first showing; the widget it returns is kept as Frame
    // and handed to the loader.
    QWidget* (*Vytvor)(TFmViewDokl&, QWidget*) = nullptr;
    // The last argument tells a new document or a new frame (true) from a mere refresh of the same
    // document (false).
    void (*Nacti)(TFmViewDokl&, QWidget*, bool) = nullptr;
    QWidget* Frame = nullptr;
    QString IdNacteno;
    // Set for every page by OznacStrankyKObnove and cleared by NactiStranku for the page it loads.
    bool Obnovit = false;
};

namespace {

// The page always gets a vertical box layout without margins; ZatimPopis casts the layout to that
// type. Putting the page into the tab widget is left to the caller.
QWidget* NovaStranka(QTabWidget* rodic, const char* jmeno)
{
    auto* page = new QWidget(rodic);
    page->setObjectName(QLatin1String(jmeno));
    auto* rozvrh = new QVBoxLayout(page);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    return page;
}

QLabel* Vysvetleni(QWidget* page, const QString& text)
{
    // The text goes to the end of the layout, so an explanation added before the frame is made
    // stands above it.
    auto* label = new QLabel(text, page);
    label->setWordWrap(true);
    page->layout()->addWidget(label);
    return label;
}

// A page whose own frame comes with another part of the agenda: its
// explanation stands there until then.
QWidget* ZatimPopis(QWidget* page, const QString& text)
{
    // The label returned here ends up as the frame of the page. A loader of such a page therefore
    // must not assume its own frame type, which is why the texts loader uses a dynamic_cast.
    QLabel* label = Vysvetleni(page, text);
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
    return label;
}

} // namespace

// An empty class code opens the viewer for the general document class OBDO. The query is required:
// without it the user is told and the constructor throws, since every page and handler below works
// with it.
TFmViewDokl::TFmViewDokl(QWidget* owner, const QString& kodTridy, TKWQueryTridaDokla* query)
    : TFmView(owner, kodTridy.isEmpty() ? QStringLiteral("OBDO") : kodTridy, false)
{
    if (!query) {
        ZaklVystaveni().ZpravaVarovani(QStringLiteral("Průšvih - DsObjekt nemá připojen DataSet"));
        throw ExceptLumravia(QStringLiteral("Průšvih - DsObjekt nemá připojen DataSet"), {}, kve_Stredni, nullptr,
                             QStringLiteral("Create"));
    }
    // The viewer becomes the Qt parent of the query and so takes over its ownership; the caller
    // must not delete it.
    FQueDoklad = query;
    query->setParent(this);
    SetQueObjekt(query);
    // A control's edit starts the document's edit too: the lock of the
    // point of sale's documents stops it there.
    query->BeforeEdit = [this](TDataSet*) {
        if (!ZamcenProdejnimMistem())
            return;
        ZaklVystaveni().ZpravaVarovani(
            QStringLiteral("Doklad vznikl v prodejním místě, opravovat jej smí jen hlavní správce."));
        Abort();
    };
    // The free text of the texts page follows the document's edit.
    query->AfterEdit = [this](TDataSet*) {
        // The frame is missing until the texts page is first shown, and the edit is then not
        // passed on. If the page is opened later during the same edit, its loader starts the
        // editing of the texts itself.
        if (IRamecPrirazenychTextu* ramec = RamecTextu())
            ramec->ZacniEditaciTextu();
    };
    query->AfterCancel = [this](TDataSet*) {
        if (IRamecPrirazenychTextu* ramec = RamecTextu())
            ramec->ZrusEditaciTextu();
    };
    query->OnMenaDoklaChange = [this](TDataSet*) { QueObjektMenaDoklaChange(FQueDoklad); };
    query->OnResetCmbDruhyDPH = [this](TDataSet*) { QueDokladResetCmbDruhyDPH(FQueDoklad); };
    // Another counter-party brings its own VAT numbers.
    DsObjekt()->OnDataChange = [this, predchozi = DsObjekt()->OnDataChange](TDataSource* sender, TField* field) {
        // The handler that was there before is kept in the lambda and called first, so the work
        // installed on the data source earlier goes on.
        if (predchozi)
            predchozi(sender, field);
        // The field is null when the change does not concern a single column. Only a change of the
        // counter-party's own column reloads the list.
        if (field && field->FieldName() == FQueDoklad->DejNazevFielduAktera())
            NaplnVatNoAktera();
    };
    VytvorStranky();
    VytvorMenuDokladu();
}

// The actions are made even when the viewer has no main menu, because NactiDataPoZmeneObjektu sets
// the visibility of the import source in either case. Only their placing into the menus is
// skipped.
void TFmViewDokl::VytvorMenuDokladu()
{
    const auto akce = [this](const char* jmeno, const QString& text, void (TFmViewDokl::*metoda)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
        return a;
    };
    FActPrintUcetniDoklad = akce("ActPrintUcetniDoklad", QStringLiteral("Tisk účetního dokladu"),
                                 &TFmViewDokl::ActPrintUcetniDokladExecute);
    FItMnObjektPrepocetCastek = akce("ItMnObjektPrepocetCastek", QStringLiteral("Přepočet částek (refresh hlavičky)"),
                                     &TFmViewDokl::ItMnObjektPrepocetCastekClick);
    FKActQueViewAsDoklad = akce("KActQueViewAsDoklad", QStringLiteral("Zobrazit jako obecný doklad"),
                                &TFmViewDokl::KActQueViewAsDokladExecute);
    FItMnSouborUkazImpText = akce("ItMnSouborUkazImpText", QStringLiteral("Zobrazit zdroj importu"),
                                  &TFmViewDokl::ItMnSouborUkazImpTextClick);
    // Hidden until a bank statement is shown; NactiDataPoZmeneObjektu decides with each change of
    // the object.
    FItMnSouborUkazImpText->setVisible(false);
    FKXItemRozdelCastkuDoObdobi = akce("KXItemRozdelCastkuDoObdobi", QStringLiteral("Rozdělit částku do období"),
                                       &TFmViewDokl::KXItemRozdelCastkuDoObdobiClick);
    FKXItemVystDoklPotvrdit = new QAction(QStringLiteral("Při vystavení dokl. žádat potvrzení"), this);
    FKXItemVystDoklPotvrdit->setObjectName(QStringLiteral("KXItemVystDoklPotvrdit"));
    FKXItemVystDoklPotvrdit->setCheckable(true);
    // The tick is set before the signal is connected, so showing the stored value does not write
    // it back.
    FKXItemVystDoklPotvrdit->setChecked(PreferenceVystaveni(QStringLiteral("VYST_DOKL_POTVRDIT"), true));
    connect(FKXItemVystDoklPotvrdit, &QAction::toggled, this, [](bool zapnuto) {
        if (TKMemIniData* preference = ZaklVystaveni().UserLumra().Preference())
            preference->WriteBool(SekcePreferenci, QStringLiteral("VYST_DOKL_POTVRDIT"), zapnuto);
    });
    if (!MainMenu())
        return;
    if (QMenu* tisk = MainMenu()->findChild<QMenu*>(QStringLiteral("SubMnTisk")))
        tisk->addAction(FActPrintUcetniDoklad);
    // The base viewer's menus by their captions.
    for (QAction* polozka : MainMenu()->actions()) {
        if (!polozka->menu())
            continue;
        // The captions are compared including the accelerator mark. A renamed menu, or one whose
        // letter moved, would no longer match and its actions would silently be missing.
        if (polozka->text() == QLatin1String("O&bjekt"))
            polozka->menu()->addActions({FKActQueViewAsDoklad, FItMnObjektPrepocetCastek});
        else if (polozka->text() == QLatin1String("&Zobrazení"))
            polozka->menu()->addAction(FKXItemVystDoklPotvrdit);
        else if (polozka->text() == QLatin1String("&Soubor"))
            polozka->menu()->addAction(FItMnSouborUkazImpText);
        else if (polozka->text() == QLatin1String("&Nástroje"))
            polozka->menu()->addAction(FKXItemRozdelCastkuDoObdobi);
    }
}

// Narrows the choice of templates to those fitting the parent document. The filter already in the
// request is handed over and not lost. A request of another type, without a parent or with an
// invalid parent id stays as it is; the test for the parent has to come before its id is read.
void TFmViewDokl::OmezSablonyNaRodice(TKBaseZadostOprohlizec& zadost)
{
    auto* okenni = dynamic_cast<TKZadostOprohlizec*>(&zadost);
    if (!okenni || !zadost.MaRodice() || !JePlatneId(zadost.DejRodic()->Id()))
        return;
    okenni->SetFiltrProVolbuSablony(
        KUhradaHotove::FiltrSablonRodice(okenni->FiltrProVolbuSablony(), IdNaCislo(zadost.DejRodic()->Id())));
}

// The query is a child object and is destroyed only after the members of this class are gone. The
// edit handlers are taken off first, as a cancelled edit during that time would call back into
// pages that no longer exist.
TFmViewDokl::~TFmViewDokl()
{
    FQueDoklad->BeforeEdit = nullptr;
    FQueDoklad->AfterEdit = nullptr;
    FQueDoklad->AfterCancel = nullptr;
}

// Builds the empty pages and registers their makers and loaders; the frames come later in
// NactiStranku. The content page goes right after the first page of the base, the others to the
// end. Pairing and the payment calendar are nested in a tab widget of their own, so the outer
// pairing page is a mere container and has no entry in the table.
void TFmViewDokl::VytvorStranky()
{
    QTabWidget* stranky = PgCtrViewObjct();
    FTabShObsah = NovaStranka(stranky, "TabShObsah");
    stranky->insertTab(1, FTabShObsah, QStringLiteral("Obs&ah"));
    FTabShPredkontace = NovaStranka(stranky, "TabShPredkontace");
    stranky->addTab(FTabShPredkontace, QStringLiteral("Předkontace"));
    FTabShObratyUctu = NovaStranka(stranky, "TabShObratyUctu");
    stranky->addTab(FTabShObratyUctu, QStringLiteral("Rekapitulace"));
    FTabShParovani = NovaStranka(stranky, "TabShParovani");
    stranky->addTab(FTabShParovani, QStringLiteral("Párovaní"));
    FKPageConParovani = new QTabWidget(FTabShParovani);
    FKPageConParovani->setObjectName(QStringLiteral("KPageConParovani"));
    FTabShParovani->layout()->addWidget(FKPageConParovani);
    FTabShParovDilci = NovaStranka(FKPageConParovani, "TabShParovDilci");
    FKPageConParovani->addTab(FTabShParovDilci, QStringLiteral("Párování"));
    FTabShPlatKal = NovaStranka(FKPageConParovani, "TabShPlatKal");
    FKPageConParovani->addTab(FTabShPlatKal, QStringLiteral("Platební kalendář"));
    FTabShDenik = NovaStranka(stranky, "TabShDenik");
    stranky->addTab(FTabShDenik, QStringLiteral("Úč.deník"));
    FTabShDoplnTexty = NovaStranka(stranky, "TabShDoplnTexty");
    stranky->addTab(FTabShDoplnTexty, QStringLiteral("Texty"));

    // These explanations are added while the pages are still empty, so they stay above the frames
    // made later.
    Vysvetleni(FTabShPredkontace,
               QStringLiteral("Zde je seznam předkontací, které jsou vytvořené v rámci tohoto dokladu a k nimž lze připojovat "
                              "jednotlivé řádky obsahu dokladu. Vznikly buďto při zakládání dokladu kopií ze vzoru (šablona, "
                              "jiný doklad) nebo logikou aplikace (párovací položky apod.) nebo ručním zadáním uživatelem."));
    Vysvetleni(FTabShDenik, QStringLiteral("Dokud není doklad zaúčtován, nezobrazují se zde žádné záznamy. U zaúčtovaného "
                                           "dokladu jsou zde zobrazeny řádky účetního deníku, které z tohoto dokladu vznikly."));
    const TStranka obsahy[] = {
        {FTabShObsah, &TFmViewDokl::VytvorObsahStrankyObsah, &TFmViewDokl::NactiObsahStrankyObsah},
        {FTabShPredkontace, &TFmViewDokl::VytvorObsahStrankyPredkontace, &TFmViewDokl::NactiObsahStrankyPredkontace},
        {FTabShObratyUctu, &TFmViewDokl::VytvorObsahStrankyRekapitulace, &TFmViewDokl::NactiObsahStrankyRekapitulace},
        {FTabShParovDilci, &TFmViewDokl::VytvorObsahStrankyParovani, &TFmViewDokl::NactiObsahStrankyParovani},
        {FTabShPlatKal, &TFmViewDokl::VytvorObsahStrankyKalendar, &TFmViewDokl::NactiObsahStrankyKalendar},
        {FTabShDenik, &TFmViewDokl::VytvorObsahStrankyDenik, &TFmViewDokl::NactiObsahStrankyDenik},
        {FTabShDoplnTexty, &TFmViewDokl::VytvorObsahStrankyTexty, &TFmViewDokl::NactiObsahStrankyTexty},
    };
    for (const TStranka& stranka : obsahy)
        FStranky.push_back(std::make_unique<TStranka>(stranka));
    // For the pairing page the inner tab is the one to load, since the outer page is not
    // registered. Nothing is read until the viewer is initialised, as the tabs may change while it
    // is still being built.
    const auto nactiAktualni = [this] {
        if (!Inicializovan())
            return;
        QWidget* page = PgCtrViewObjct()->currentWidget();
        NactiStranku(page == FTabShParovani ? FKPageConParovani->currentWidget() : page);
    };
    connect(stranky, &QTabWidget::currentChanged, this, nactiAktualni);
    // Connected after the loading, and Qt calls slots in the order of connection. For an unsaved
    // document the loading does nothing and this one then tells the user why the page is empty.
    connect(stranky, &QTabWidget::currentChanged, this, [this] {
        if (PgCtrViewObjct()->currentWidget() == FTabShObsah)
            VstupDoObsahu();
    });
    connect(FKPageConParovani, &QTabWidget::currentChanged, this, nactiAktualni);
}

// Lets another viewer add a page that is loaded and refreshed like the built-in ones. The maker is
// called without a test and has to be given; the loader may be null when the page has nothing to
// read.
QWidget* TFmViewDokl::PridejStranku(const char* jmeno, const QString& titulek, TVytvorStranku vytvor, TNactiStranku nacti)
{
    QWidget* page = NovaStranka(PgCtrViewObjct(), jmeno);
    PgCtrViewObjct()->addTab(page, titulek);
    // The entries are held by pointers, so one obtained from Stranka stays valid when the list
    // grows.
    FStranky.push_back(std::make_unique<TStranka>(TStranka{page, vytvor, nacti}));
    return page;
}

// A page that was not registered gives null, which NactiStranku takes as nothing to do.
TFmViewDokl::TStranka* TFmViewDokl::Stranka(QWidget* page) const
{
    for (const auto& stranka : FStranky)
        if (stranka->Page == page)
            return stranka.get();
    return nullptr;
}

// Null both for an unknown page and for one not shown yet; callers have to test it before use.
QWidget* TFmViewDokl::FramePage(QWidget* page) const
{
    const TStranka* stranka = Stranka(page);
    return stranka ? stranka->Frame : nullptr;
}

// The single way content gets into a page. It makes the frame at the first showing, then loads
// when the document differs from the one loaded last or when the page was marked. Repeated calls
// for the same unmarked page cost nothing, so callers need not track whether it was already
// loaded.
void TFmViewDokl::NactiStranku(QWidget* page)
{
    TStranka* stranka = Stranka(page);
    // A document not yet stored has no rows to read: its content loads
    // once it is.
    if (!stranka || (page == FTabShObsah && FQueDoklad->State() == TDataSetState::dsInsert))
        return;
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    // Worked out before the frame is made; afterwards a first load with an unchanged empty id
    // would look like a refresh.
    const bool novy = !stranka->Frame || stranka->IdNacteno != id;
    if (!stranka->Frame)
        stranka->Frame = stranka->Vytvor(*this, page);
    if (!novy && !stranka->Obnovit)
        return;
    // Both marks are settled before the loader runs, so a tab change raised during the loading
    // does not start the same load again.
    stranka->IdNacteno = id;
    stranka->Obnovit = false;
    if (stranka->Nacti)
        stranka->Nacti(*this, stranka->Frame, novy);
}

// The texts assigned to the document, when the stock agenda offers its frame.
QWidget* TFmViewDokl::VytvorObsahStrankyTexty(TFmViewDokl& viewer, QWidget* page)
{
    // Puts the assigned texts above the internal notes in a splitter. The texts frame comes from a
    // function in the shell registry; without it a label takes its place and the notes work all
    // the same.
    viewer.FSplitterText = new QSplitter(Qt::Vertical, page);
    viewer.FSplitterText->setObjectName(QStringLiteral("SplitterText"));
    // Neither part can be dragged down to nothing, so both the texts and the notes stay reachable.
    viewer.FSplitterText->setChildrenCollapsible(false);
    page->layout()->addWidget(viewer.FSplitterText);
    viewer.FPanelText = new QWidget(viewer.FSplitterText);
    viewer.FPanelText->setObjectName(QStringLiteral("PanelText"));
    (new QVBoxLayout(viewer.FPanelText))->setContentsMargins(0, 0, 0, 0);
    auto* poznamky = new QGroupBox(QStringLiteral("Interní poznámky"), viewer.FSplitterText);
    poznamky->setObjectName(QStringLiteral("PanelPoznamky"));
    auto* rozvrhPoznamek = new QVBoxLayout(poznamky);
    // The address in the link leads nowhere; it only makes the label raise linkActivated, by mouse
    // or by keyboard.
    viewer.FKLblPridatText = new QLabel(QStringLiteral("<a href=\"#\">Přidat text</a>"), poznamky);
    viewer.FKLblPridatText->setObjectName(QStringLiteral("KLblPridatText"));
    viewer.FKLblPridatText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(viewer.FKLblPridatText, &QLabel::linkActivated, &viewer, [&viewer] { viewer.KLblPridatTextClick(); });
    rozvrhPoznamek->addWidget(viewer.FKLblPridatText, 0, Qt::AlignRight);
    viewer.FRichPoznamky = viewer.Pole(new TKDBRichEdit(poznamky), "TEXT_OBJCT");
    rozvrhPoznamek->addWidget(viewer.FRichPoznamky);
    viewer.FSplitterText->addWidget(viewer.FPanelText);
    viewer.FSplitterText->addWidget(poznamky);
    viewer.FSplitterText->setStretchFactor(0, 0);
    viewer.FSplitterText->setStretchFactor(1, 1);
    connect(viewer.FSplitterText, &QSplitter::splitterMoved, &viewer, [&viewer] { viewer.ZapamatujVyskuTextu(); });
    // The stored height was possibly read before this splitter existed, so it is applied again
    // here.
    viewer.NastavVyskyPanelu();
    const auto& vytvor = TRegistryShellu::Current().VytvorRamecTextu;
    if (!vytvor)
        return ZatimPopis(viewer.FPanelText, QStringLiteral("Přiřazené texty"));
    QWidget* ramec = vytvor(viewer.FPanelText, QStringLiteral("TXT;TXD;TXP"))->Widget();
    viewer.FPanelText->layout()->addWidget(ramec);
    return ramec;
}

void TFmViewDokl::NactiObsahStrankyTexty(TFmViewDokl& viewer, QWidget* frame, bool)
{
    // The cast gives null when only the label stands on the page, and then there is nothing to
    // load. For a document being inserted the frame gets no object, as no texts can be tied to it
    // yet.
    if (auto* ramec = dynamic_cast<IRamecPrirazenychTextu*>(frame)) {
        const TDataSetState stav = viewer.QueObjekt() ? viewer.QueObjekt()->State() : TDataSetState::dsInactive;
        ramec->NastavObjekt(stav == TDataSetState::dsInsert ? nullptr : viewer.GetAktObj());
        // Shown first in the middle of an edit.
        if (stav == TDataSetState::dsEdit)
            ramec->ZacniEditaciTextu();
    }
}

IRamecPrirazenychTextu* TFmViewDokl::RamecTextu() const
{
    // Null while the page has not been shown and also when its content is only the label; the edit
    // handlers depend on both.
    return dynamic_cast<IRamecPrirazenychTextu*>(FramePage(FTabShDoplnTexty));
}

void TFmViewDokl::QueObjektAfterPost(TDataSet* dataSet)
{
    // Before the base reloads the pages, which reads the stored text again.
    if (IRamecPrirazenychTextu* ramec = RamecTextu())
        ramec->UlozText();
    TFmView::QueObjektAfterPost(dataSet);
}

QWidget* TFmViewDokl::VytvorObsahStrankyObsah(TFmViewDokl& viewer, QWidget* page)
{
    auto* frame = new TFrameObsahDokladu(page);
    frame->setObjectName(QStringLiteral("FramObsahDokladu"));
    frame->SetDoklad(viewer.FQueDoklad);
    frame->SetKodTridy(viewer.DejKodTridy());
    page->layout()->addWidget(frame);
    return frame;
}

void TFmViewDokl::NactiObsahStrankyObsah(TFmViewDokl& viewer, QWidget* frame, bool novy)
{
    // The static_cast holds because NactiStranku passes exactly what the maker of this page
    // returned. A maker that returns another widget has to be changed together with its loader;
    // the same goes for the other pages.
    auto* obsah = static_cast<TFrameObsahDokladu*>(frame);
    if (novy) {
        // The class is set again with a new document, since one viewer may show documents of
        // different classes one after another.
        obsah->SetKodTridy(viewer.DejKodTridy());
        obsah->SetAktDoklad(viewer.GetAktObj());
    } else {
        obsah->ObnovObsah();
    }
}

QWidget* TFmViewDokl::VytvorObsahStrankyPredkontace(TFmViewDokl& viewer, QWidget* page)
{
    auto* frame = new TFrameDokladPU(page);
    frame->setObjectName(QStringLiteral("FramDokladPU"));
    frame->Pripojit(viewer.FQueDoklad, QStringLiteral("Nová předkontace"));
    page->layout()->addWidget(frame);
    return frame;
}

void TFmViewDokl::NactiObsahStrankyPredkontace(TFmViewDokl& viewer, QWidget* frame, bool)
{
    auto* predkontace = static_cast<TFrameDokladPU*>(frame);
    // Pre-contations are edited only while the document is not posted.
    predkontace->NastavRezim(4 | 8 | (viewer.FQueDoklad->GetZauctovan() ? 0 : 2));
    // The mode is set before each opening, so a posting done in the meantime takes effect with the
    // next refresh of the page.
    predkontace->Otevri();
}

// Stacks three panels in a splitter: the account turnovers, the strip of details and the VAT part.
// Their indexes 0, 1 and 2 are relied on by NastavVyskyPanelu and ZapamatujVyskyRekapitulace. The
// grids are only prepared here and their queries stay closed until NactiRekapitulaci. The loader
// works with the members of the viewer and does not use the returned panel.
QWidget* TFmViewDokl::VytvorObsahStrankyRekapitulace(TFmViewDokl& viewer, QWidget* page)
{
    Vysvetleni(page, QStringLiteral("Bez ohledu na to, zda doklad je nebo není vystaven a/nebo zaúčtován, jsou zde vyčísleny "
                                    "obraty účtů, vyplývající z obsahu dokladu a použitých předkontací."));
    // The turnovers take what the user leaves to them; the details strip
    // and the VAT recapitulation keep their heights.
    viewer.FSplitterRekap = new QSplitter(Qt::Vertical, page);
    viewer.FSplitterRekap->setObjectName(QStringLiteral("KPnlRekap"));
    viewer.FSplitterRekap->setChildrenCollapsible(false);
    page->layout()->addWidget(viewer.FSplitterRekap);
    viewer.FObratyUctu = new TFrameDokladObratyUctu(viewer.FSplitterRekap);
    viewer.FObratyUctu->setObjectName(QStringLiteral("FramDokladObratyUctu"));
    viewer.FSplitterRekap->addWidget(viewer.FObratyUctu);
    viewer.FSplitterRekap->addWidget(VytvorDetailyRekapitulace(viewer, viewer.FSplitterRekap));
    auto* panel = new QWidget(viewer.FSplitterRekap);
    panel->setObjectName(QStringLiteral("KPnlRekapPage"));
    auto* rozvrh = new QVBoxLayout(panel);
    auto* titulek = new QLabel(QStringLiteral("Parametry DPH + Rekapitulace podle druhů DPH"), panel);
    QFont tucne = titulek->font();
    tucne.setBold(true);
    titulek->setFont(tucne);
    titulek->setAlignment(Qt::AlignCenter);
    rozvrh->addWidget(titulek);
    viewer.FKPgCtrRekap = new QTabWidget(panel);
    viewer.FKPgCtrRekap->setObjectName(QStringLiteral("KPgCtrRekap"));
    rozvrh->addWidget(viewer.FKPgCtrRekap, 1);
    viewer.FTabShRekapNastavDph = VytvorParametryDph(viewer, viewer.FKPgCtrRekap);
    viewer.FKPgCtrRekap->addTab(viewer.FTabShRekapNastavDph, QStringLiteral("Parametry dokladu ovlivňujícího agendu DPH"));
    TKSQLConnection& session = SessionVystaveni();
    // Makes one currency's query, source and grid. The first two go into members of the viewer
    // because the grid gets only plain pointers to them.
    const auto mrizka = [&](bool vlastni, std::unique_ptr<TKWQuery>& query, std::unique_ptr<TDataSource>& zdroj) {
        query = std::make_unique<TKWQuery>();
        query->SetName(vlastni ? QStringLiteral("QueMenaVlastni") : QStringLiteral("QueMenaOper"));
        query->SetConnection(&session);
        query->SetCommandText(KVystaveniDokladu::SqlRekapitulaceDph(vlastni));
        // The grid's print names its document and currency.
        TKWQueryTridaDokla* doklad = viewer.FQueDoklad;
        // Runs at the time of printing, so the title carries the number of the document shown
        // then, not the one shown when the page was made.
        query->OnGetTiskSestNadpis = [doklad, vlastni](TKWQuery*, QString& text) {
            const TField* cislo = doklad->Active() ? doklad->FindField(QStringLiteral("CISLO_OBJCT")) : nullptr;
            text = QStringLiteral("Rekapitulace pro doklad ") + (cislo ? cislo->AsString() : QString())
                   + (vlastni ? QStringLiteral(" ve vlastní měně") : QStringLiteral(" v operativní měně"));
        };
        zdroj = std::make_unique<TDataSource>();
        zdroj->SetDataSet(query.get());
        auto* grid = new TKDBGrid(viewer.FKPgCtrRekap);
        grid->SetDataSource(zdroj.get());
        return grid;
    };
    QWidget* vlastni = mrizka(true, viewer.FQueMenaVlastni, viewer.FDsMenaVlastni);
    vlastni->setObjectName(QStringLiteral("TabShRekapVlastniMena"));
    viewer.FKPgCtrRekap->addTab(vlastni, QStringLiteral("Vlastní měna (%1)").arg(KVystaveniDokladu::VlastniMena(session)));
    viewer.FTabShRekapOperMena = mrizka(false, viewer.FQueMenaOper, viewer.FDsMenaOper);
    viewer.FTabShRekapOperMena->setObjectName(QStringLiteral("TabShRekapOperMena"));
    viewer.FKPgCtrRekap->addTab(viewer.FTabShRekapOperMena, QStringLiteral("Operativní měna"));
    // The parameters tab stands first, but the page opens on the amounts in the own currency.
    viewer.FKPgCtrRekap->setCurrentWidget(vlastni);
    viewer.FSplitterRekap->addWidget(panel);
    for (int i = 0; i < 3; ++i)
        viewer.FSplitterRekap->setStretchFactor(i, i == 0 ? 1 : 0);
    // Has to be set before the heights are applied: with the splitter present, NastavVyskyPanelu
    // asks this panel whether it is hidden.
    viewer.FKPnlRekapPage = panel;
    connect(viewer.FSplitterRekap, &QSplitter::splitterMoved, &viewer,
            [&viewer] { viewer.ZapamatujVyskyRekapitulace(); });
    viewer.NastavVyskyPanelu();
    return panel;
}

namespace {

QGroupBox* SkupinaRekapitulace(QWidget* rodic, const QString& titulek,
                               const std::vector<std::pair<QString, QWidget*>>& radky)
{
    auto* skupina = new QGroupBox(titulek, rodic);
    auto* rozvrh = new QFormLayout(skupina);
    for (const auto& [popisek, prvek] : radky)
        rozvrh->addRow(popisek, prvek);
    return skupina;
}

// A control of the document's column, named after it.
template <class TPrvek>
TPrvek* PoleDokladu(QWidget* rodic, TDataSource* zdroj, const char* sloupec)
{
    // The name is the column with DB in front, so MENA_DOKLA becomes DBMENA_DOKLA. Renaming a
    // column here also changes the name under which the control can be found.
    auto* prvek = new TPrvek(rodic);
    prvek->setObjectName(QLatin1String("DB") + QLatin1String(sloupec));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(sloupec));
    return prvek;
}

TKDBComboCiselnik* CiselnikDokladu(QWidget* rodic, TDataSource* zdroj, const char* sloupec, const char* ciselnik)
{
    auto* combo = PoleDokladu<TKDBComboCiselnik>(rodic, zdroj, sloupec);
    combo->SetJmenoCiselniku(QLatin1String(ciselnik));
    return combo;
}

// The first character of a code, "D" for none.
QString ZpusobKurzu(const QString& kod)
{
    return kod.trimmed().isEmpty() ? QStringLiteral("D") : kod.trimmed().left(1);
}

} // namespace

// Makes the strip with the currency, the default values and the other details, all bound to the
// record of the document. The fields for the rate and for the rounding step are kept in members,
// because their state depends on the record and is set later.
QWidget* TFmViewDokl::VytvorDetailyRekapitulace(TFmViewDokl& viewer, QWidget* rodic)
{
    TDataSource* zdroj = viewer.DsObjekt();
    auto* detaily = new QWidget(rodic);
    detaily->setObjectName(QStringLiteral("KPnlRekapDetaily"));
    auto* mena = PoleDokladu<TKDBEdit>(detaily, zdroj, "MENA_DOKLA");
    // Currency codes are upper case.
    connect(mena, &QLineEdit::textEdited, mena, [mena](const QString& text) {
        // Qt raises textEdited only for the user's typing, not for setText, so the correction does
        // not call itself again.
        if (text != text.toUpper())
            mena->setText(text.toUpper());
    });
    viewer.FEdKurs = PoleDokladu<TKDBEdit>(detaily, zdroj, "KURS_DOKLA");
    TKDBComboCiselnik* zpusob = CiselnikDokladu(detaily, zdroj, "ZP_VOLBY_KURSU_DOKLA", "ZP_VOLBY_KURSU");
    connect(zpusob, &QComboBox::currentIndexChanged, &viewer, [&viewer, zpusob] {
        // The combo also changes its index when another record is shown. Only a change made during
        // an edit counts here; for browsing the loader of the page sets the state.
        const TDataSetState stav = viewer.FQueDoklad->State();
        if (stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert)
            viewer.NastavEditKurzu(zpusob->Hodnota());
    });
    viewer.FEdKrokZaokr = PoleDokladu<TKDBEdit>(detaily, zdroj, "KROK_ZAOKR_DOKLA");
    // Two columns: the currency, and the default values over the others,
    // so that the strip fits a small window.
    auto* rozvrh = new QGridLayout(detaily);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(SkupinaRekapitulace(detaily, QStringLiteral("Určení měny"),
                                          {{QStringLiteral("Měna"), mena},
                                           {QStringLiteral("Kurz"), viewer.FEdKurs},
                                           {QStringLiteral("Volba kurzu"), zpusob}}),
                      0, 0, 2, 1);
    rozvrh->addWidget(SkupinaRekapitulace(detaily, QStringLiteral("Výchozí hodnoty pro doklad"),
                                          {{QStringLiteral("Účel dodávky"),
                                            CiselnikDokladu(detaily, zdroj, "UCEL_DODAV_DOKLA", "UCEL_DODAV")},
                                           {QStringLiteral("Objednávka"),
                                            viewer.PoleObjekt(detaily, "ID_OBJED_DOKLA", "OBDMSM")},
                                           {QStringLiteral("Zakázka"),
                                            viewer.PoleObjekt(detaily, "ID_ZAKAZ_DOKLA", "OBPCZA")}}),
                      0, 1);
    rozvrh->addWidget(SkupinaRekapitulace(detaily, QStringLiteral("Ostatní"),
                                          {{QStringLiteral("Účtovat"),
                                            CiselnikDokladu(detaily, zdroj, "FORM_GRP_UCT_DOKLA", "FORM_GRP_UCT")},
                                           {QStringLiteral("Zaokr.krok"), viewer.FEdKrokZaokr},
                                           {QStringLiteral("Číslo protistr."),
                                            PoleDokladu<TKDBEdit>(detaily, zdroj, "VASE_CISLO_DOKLA")}}),
                      1, 1);
    rozvrh->setColumnStretch(0, 1);
    rozvrh->setColumnStretch(1, 1);
    viewer.FKPnlRekapDetaily = detaily;
    return detaily;
}

// Makes the tab of VAT parameters of the document. The two rates and the two VAT numbers are
// remembered in FParametryDph so that PripojParametryDph can disconnect them together; the
// corrective document mark and the default VAT kind stay connected.
QWidget* TFmViewDokl::VytvorParametryDph(TFmViewDokl& viewer, QWidget* rodic)
{
    TDataSource* zdroj = viewer.DsObjekt();
    auto* stranka = new QWidget(rodic);
    stranka->setObjectName(QStringLiteral("TabShRekapNastavDph"));
    auto* dobropis = PoleDokladu<TKDBCheckBox>(stranka, zdroj, "DOBROPIS_DOKLA");
    dobropis->setText(QStringLiteral("Daňový dobropis"));
    QObject::connect(dobropis, &QCheckBox::toggled, &viewer, [&viewer](bool ano) { viewer.ZobrazDobropis(ano); });
    auto* zakladni = PoleDokladu<TKDBEdit>(stranka, zdroj, "SAZ_DPH_ZAKL_DOKLA");
    auto* snizena = PoleDokladu<TKDBEdit>(stranka, zdroj, "SAZ_DPH_SNIZ_DOKLA");
    viewer.FCmbVatNoOwn = PoleDokladu<TKDBComboBox>(stranka, zdroj, "VATNO_OWN_DOKLA");
    QStringList vlastni;
    // The own numbers come from the global settings, without the blank entries.
    for (const TVlastniDic& dic : ZaklVystaveni().GlobInfo().VlastniDic)
        if (!dic.Dic.isEmpty())
            vlastni << dic.Dic;
    viewer.FCmbVatNoOwn->SetItems(vlastni);
    viewer.FCmbVatNoActor = PoleDokladu<TKDBComboBox>(stranka, zdroj, "VATNO_ACTOR_DOKLA");
    viewer.FKDBCmbDrDphVychozi = new TKDBComboDruhDph(stranka, &SessionVystaveni());
    viewer.FKDBCmbDrDphVychozi->setObjectName(QStringLiteral("KDBCmbDrDphVychozi"));
    viewer.FKDBCmbDrDphVychozi->SetDataSource(zdroj);
    viewer.FKDBCmbDrDphVychozi->SetDataField(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"));
    viewer.FParametryDph = {zakladni, snizena, viewer.FCmbVatNoOwn, viewer.FCmbVatNoActor};
    auto* rozvrh = new QFormLayout(stranka);
    rozvrh->addRow(QStringLiteral("Základní sazba DPH"), zakladni);
    rozvrh->addRow(QStringLiteral("Snížená sazba DPH"), snizena);
    rozvrh->addRow(QStringLiteral("Vlastní DIČ"), viewer.FCmbVatNoOwn);
    rozvrh->addRow(QStringLiteral("DIČ protistrany"), viewer.FCmbVatNoActor);
    rozvrh->addRow(QStringLiteral("Výchozí druh DPH"), viewer.FKDBCmbDrDphVychozi);
    rozvrh->addRow(QString(), dobropis);
    // Has an effect only while the document is being edited; otherwise the combo gets its
    // parameters from the next RefrEnabEdit.
    viewer.QueDokladResetCmbDruhyDPH(viewer.FQueDoklad);
    return stranka;
}

// The rate may be typed only when the way of choosing it starts with R. A missing way is read as
// D, so the field is then locked.
void TFmViewDokl::NastavEditKurzu(const QString& zpusob)
{
    if (FEdKurs)
        FEdKurs->SetReadOnly(ZpusobKurzu(zpusob) != QLatin1String("R"));
}

void TFmViewDokl::NactiObsahStrankyRekapitulace(TFmViewDokl& viewer, QWidget*, bool novy)
{
    const TKDatObjekt* objekt = viewer.GetAktObj();
    // A new document is passed to the turnovers by its id, while a refresh only reads the same one
    // again.
    if (novy)
        viewer.FObratyUctu->SetIdDoklad(objekt ? objekt->Id() : QString());
    else
        viewer.FObratyUctu->Obnov();
    const QString trida = objekt ? objekt->KodTridy() : QString();
    // The rounding step is shown only for these two classes.
    viewer.FEdKrokZaokr->setVisible(trida == QLatin1String("OBDODDPR") || trida == QLatin1String("OBDOZLVY"));
    const TField* zpusob = viewer.FQueDoklad->Active() && !viewer.FQueDoklad->IsEmpty()
                               ? viewer.FQueDoklad->FindField(QStringLiteral("ZP_VOLBY_KURSU_DOKLA"))
                               : nullptr;
    viewer.NastavEditKurzu(zpusob ? zpusob->AsString() : QString());
    viewer.NactiRekapitulaci();
}

void TFmViewDokl::PripojParametryDph(bool pripojit)
{
    for (TKDataControl* prvek : FParametryDph)
        prvek->SetDataSource(pripojit ? DsObjekt() : nullptr);
}

// Reads the VAT recapitulation of the current document. It does nothing until the page has been
// made, as the queries come with it.
void TFmViewDokl::NactiRekapitulaci()
{
    if (!FQueMenaVlastni)
        return;
    // Both queries are closed before any early return, so rows of the previous document do not
    // stay in the grids.
    FQueMenaVlastni->Close();
    FQueMenaOper->Close();
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty() || !FQueDoklad->Active() || FQueDoklad->IsEmpty())
        return;
    // Without the VAT agenda the whole panel goes away, except for the class OBDODDNA. The
    // parameter fields are detached from the record at the same time; advance classes (OBDOZL)
    // keep them attached even behind the hidden panel.
    if (!FQueDoklad->GetDphAgenda() && objekt->KodTridy() != QLatin1String("OBDODDNA")) {
        FKPnlRekapPage->hide();
        PripojParametryDph(objekt->KodTridy().startsWith(QLatin1String("OBDOZL")));
        return;
    }
    if (FKPnlRekapPage->isHidden()) {
        FKPnlRekapPage->show();
        // The hidden panel had a zero height in the splitter, so after it returns the heights have
        // to be laid out anew.
        NastavVyskyPanelu();
    }
    PripojParametryDph(true);
    NaplnVatNoAktera();
    const QString mena = FQueDoklad->GetMena().trimmed();
    const int oper = FKPgCtrRekap->indexOf(FTabShRekapOperMena);
    FKPgCtrRekap->setTabText(oper, QStringLiteral("Operativní měna (%1)").arg(mena));
    // The second currency tab is useful only when it differs from the own one: with CZK as the own
    // currency a document in EUR shows it, one in CZK or without a currency does not.
    FKPgCtrRekap->setTabVisible(oper, !mena.isEmpty() && mena != KVystaveniDokladu::VlastniMena(SessionVystaveni()));
    for (TKWQuery* query : {FQueMenaVlastni.get(), FQueMenaOper.get()}) {
        // The parameter is given while the query is closed, and both are opened even if the second
        // tab is hidden.
        query->ParamByName(QStringLiteral("ParIdDokla"))->SetAsLargeInt(IdNaCislo(objekt->Id()));
        query->Open();
    }
}

QWidget* TFmViewDokl::VytvorObsahStrankyParovani(TFmViewDokl&, QWidget* page)
{
    auto* frame = new TFrameDokladParovani(page);
    frame->setObjectName(QStringLiteral("FramDokladParovani"));
    page->layout()->addWidget(frame);
    return frame;
}

void TFmViewDokl::NactiObsahStrankyParovani(TFmViewDokl& viewer, QWidget* frame, bool novy)
{
    auto* parovani = static_cast<TFrameDokladParovani*>(frame);
    if (novy)
        parovani->SetIdDoklad(viewer.GetAktObj() ? viewer.GetAktObj()->Id() : QString());
    else
        parovani->Obnov();
}

QWidget* TFmViewDokl::VytvorObsahStrankyKalendar(TFmViewDokl& viewer, QWidget* page)
{
    auto* kalendar = new TFramePlatebniKalendar(page);
    kalendar->setObjectName(QStringLiteral("FramPlatebniKalendar"));
    page->layout()->addWidget(kalendar);
    // Chosen from the class of the viewer when the frame is made and not changed with later
    // documents.
    kalendar->SetRezim(viewer.DejKodTridy() == QLatin1String("OBDOPEBV") ? RezimKalendareVypisu : RezimKalendareDokladu);
    return kalendar;
}

void TFmViewDokl::NactiObsahStrankyKalendar(TFmViewDokl& viewer, QWidget* frame, bool)
{
    auto* kalendar = static_cast<TFramePlatebniKalendar*>(frame);
    const TKDatObjekt* objekt = viewer.GetAktObj();
    const TKDatObjekt* zobrazeny = kalendar->GetAktObj();
    // The decision rests on the object the calendar really holds, not on the argument for a new
    // document. Without a current object the calendar is emptied by passing null on.
    if (!objekt || !zobrazeny || zobrazeny->Id() != objekt->Id())
        kalendar->SetAktObj(objekt);
    else
        kalendar->Obnov();
}

QWidget* TFmViewDokl::VytvorObsahStrankyDenik(TFmViewDokl&, QWidget* page)
{
    auto* denik = new TFrameUcetniDenik(page);
    denik->setObjectName(QStringLiteral("FramUcetniDenik"));
    denik->SetTitulekZalozky(false);
    page->layout()->addWidget(denik);
    return denik;
}

// The journal is keyed by the document's number: it is read again when the
// number changed or the page was marked for a refresh.
void TFmViewDokl::NactiObsahStrankyDenik(TFmViewDokl& viewer, QWidget* frame, bool)
{
    auto* denik = static_cast<TFrameUcetniDenik*>(frame);
    const TField* cislo = viewer.FQueDoklad->Active() && !viewer.FQueDoklad->IsEmpty()
                              ? viewer.FQueDoklad->FindField(QStringLiteral("CISLO_OBJCT"))
                              : nullptr;
    // A closed or empty query gives an empty number, so the journal does not keep the rows of the
    // former document.
    denik->SetDoklad(cislo ? cislo->AsString() : QString());
    denik->NactiDenik();
}

namespace {

// The keys under which the panel heights are kept. The section is the name of the actual window
// class, so viewers derived from this one may keep heights of their own.
const QString KlicPanelText = QStringLiteral("PnlTextHeight");
const QString KlicRekapDetaily = QStringLiteral("KPnlRekapDetaily");
const QString KlicRekapPage = QStringLiteral("KPnlRekapPage");
// A lower VAT recapitulation was squeezed by the window, not chosen.
constexpr int NejnizsiUlozenaRekapitulace = 100;

// The splitter's sizes with the fixed panels (from the index) at their
// heights; the first widget takes the rest.
void NastavVysky(QSplitter* splitter, std::initializer_list<std::pair<int, int>> vysky)
{
    // A negative height means "not chosen yet" and is replaced by the size hint. In a splitter 600
    // high with a hint of 150 and a stored 200 the first widget gets 250. When the fixed panels
    // leave less than 50, it still gets 50 and QSplitter then shares out the difference in
    // proportion. Indexes beyond the existing widgets are skipped.
    QList<int> velikosti = splitter->sizes();
    int celkem = std::max(splitter->height(), 1);
    for (const auto& [index, vyska] : vysky)
        if (index < velikosti.size()) {
            const int navrh = splitter->widget(index)->sizeHint().height();
            velikosti[index] = vyska >= 0 ? vyska : navrh;
            celkem -= velikosti[index];
        }
    velikosti[0] = std::max(celkem, 50);
    splitter->setSizes(velikosti);
}

} // namespace

// The heights are read even if the pages are not made yet; they wait in the members and each page
// applies them when it is made. The value -1 leaves the choice to the size hint.
void TFmViewDokl::NactiFormProperty()
{
    TFmView::NactiFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const QString sekce = QString::fromLatin1(metaObject()->className());
    FVyskaPanelText = ini->ReadInteger(sekce, KlicPanelText, VychoziVyskaTextu);
    FVyskaRekapDetaily = ini->ReadInteger(sekce, KlicRekapDetaily, -1);
    FVyskaRekapPage = ini->ReadInteger(sekce, KlicRekapPage, -1);
    NastavVyskyPanelu();
}

void TFmViewDokl::UlozFormProperty()
{
    TFmView::UlozFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const QString sekce = QString::fromLatin1(metaObject()->className());
    ini->WriteInteger(sekce, KlicPanelText, FVyskaPanelText);
    // A strip that was made but not dragged is stored with its suggested height; if it was not
    // made and nothing is known, the key is left untouched.
    const int detaily = FVyskaRekapDetaily >= 0 || !FKPnlRekapDetaily ? FVyskaRekapDetaily
                                                                      : FKPnlRekapDetaily->sizeHint().height();
    if (detaily >= 0)
        ini->WriteInteger(sekce, KlicRekapDetaily, detaily);
    // Only heights over 100 are written: 100 itself is not stored, 101 is. The value stored
    // earlier then stays.
    if (FVyskaRekapPage > NejnizsiUlozenaRekapitulace)
        ini->WriteInteger(sekce, KlicRekapPage, FVyskaRekapPage);
    // The journal has column settings to store only if its page was shown during this run; the
    // null pointer survives the cast and is tested.
    if (auto* denik = static_cast<TFrameUcetniDenik*>(FramePage(FTabShDenik)))
        denik->UlozFormProperty(ini);
}

void TFmViewDokl::NastavVyskyPanelu()
{
    if (FSplitterText) {
        // The texts panel is the fixed one here, the notes take the rest.
        const int celkem = std::max(FSplitterText->height(), FVyskaPanelText + 50);
        // The notes get at least 50: with a texts height of 120 and a splitter only 100 high the
        // sizes are 120 and 50, and QSplitter scales them to the real space.
        FSplitterText->setSizes({FVyskaPanelText, celkem - FVyskaPanelText});
    }
    // The hidden VAT panel is given zero, so that its height goes to the turnovers.
    if (FSplitterRekap)
        NastavVysky(FSplitterRekap, {{1, FVyskaRekapDetaily}, {2, FKPnlRekapPage->isHidden() ? 0 : FVyskaRekapPage}});
}

void TFmViewDokl::ZapamatujVyskuTextu()
{
    FVyskaPanelText = FSplitterText->sizes().value(0, FVyskaPanelText);
}

void TFmViewDokl::ZapamatujVyskyRekapitulace()
{
    const QList<int> velikosti = FSplitterRekap->sizes();
    FVyskaRekapDetaily = velikosti.value(1, FVyskaRekapDetaily);
    // A hidden panel has no height of its own, and remembering it would overwrite the one the user
    // chose.
    if (!FKPnlRekapPage->isHidden())
        FVyskaRekapPage = velikosti.value(2, FVyskaRekapPage);
}

// True for a document made by the point of sale unless the user is a top administrator. The open
// and non-empty tests come before the data area is read. It guards both the action in RefrEnabEdit
// and the start of an edit from a control, and both places need it.
bool TFmViewDokl::ZamcenProdejnimMistem() const
{
    return FQueDoklad->Active() && !FQueDoklad->IsEmpty() && FQueDoklad->DejDatObl() == DatovaOblastPokladny
           && !ZaklVystaveni().UserLumra().GetTopAdmin();
}

// A closed query, a missing column and a null value all give the same empty text, so a caller
// cannot tell them apart.
QString TFmViewDokl::Hodnota(const char* pole) const
{
    const TField* f = FQueDoklad->Active() ? FQueDoklad->FindField(QLatin1String(pole)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Driven by the check box on the recapitulation page but changes the label of the name elsewhere;
// a viewer without that label ignores it. The empty style sheet restores the normal look.
void TFmViewDokl::ZobrazDobropis(bool dobropis)
{
    if (!FLblNazev)
        return;
    FLblNazev->setText(dobropis ? QStringLiteral("Dobropis") : QStringLiteral("Název"));
    FLblNazev->setStyleSheet(dobropis ? QStringLiteral("color: red; font-weight: bold;") : QString());
}

// Tells the user that rows can be entered only into a stored document. The message names the
// detail tab by its present caption, and by the word Detail if the page is not among the tabs.
void TFmViewDokl::VstupDoObsahu()
{
    if (!Inicializovan() || FQueDoklad->State() != TDataSetState::dsInsert)
        return;
    const int detail = PgCtrViewObjct()->indexOf(TabShDetail());
    TDbZakl::Current().ZpravaInfo(QStringLiteral("Dokud nebude doklad uložen, nelze zadávat řádky.\r\n"
                                                 "Přejděte na kartu %1, vyplňte potřebné údaje a doklad uložte.")
                                      .arg(detail >= 0 ? PgCtrViewObjct()->tabText(detail) : QStringLiteral("Detail")));
}

void TFmViewDokl::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    VlozVychoziKlice(this, dataSet);
}

// Fills a new document made from another one with the date and the number of the counter-party
// taken from that source. Only a stored source of a document class is used. A failure is reported
// and the new document goes on without these values.
void TFmViewDokl::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty() || !master->KodTridy().startsWith(QLatin1String("OBDO")))
        return;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        const KVystaveniDokladu::TZdrojNovehoDokladu zdroj = KVystaveniDokladu::ZdrojNovehoDokladu(session, master->Id());
        const QString kod = FQueDoklad->GetKodTridy();
        // Classes starting with OBDOPE and OBDOSK do not take over the date, but they still get
        // the number below.
        if (!kod.startsWith(QLatin1String("OBDOPE")) && !kod.startsWith(QLatin1String("OBDOSK"))) {
            QDate datum = zdroj.Vznik;
            // An invoice settling an advance is dated no sooner than its payment.
            if (kod.startsWith(QLatin1String("OBDODD")) && master->KodTridy().startsWith(QLatin1String("OBDOZL")))
                if (const QDate platba = KFaktury::DatumPosledniUhrady(session, master->Id());
                    platba.isValid() && platba > datum)
                    datum = platba;
            // A date before the first accounting period is not taken over. An advance of 10.1.
            // paid on 20.1. gives an invoice dated 20.1., provided the periods reach that far
            // back.
            if (datum.isValid() && datum >= PrvniDenObdobi())
                ZapisPole(FQueDoklad->FindField(QStringLiteral("DAT_VZNIK_OBJCT")), datum.startOfDay());
        }
        TField* cislo = FQueDoklad->FindField(QStringLiteral("VASE_CISLO_DOKLA"));
        // A number already filled in is kept.
        if (cislo && cislo->AsString().isEmpty() && !zdroj.VaseCislo.isEmpty())
            ZapisPole(cislo, zdroj.VaseCislo);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

// Goes through all the periods and takes the earliest start, so the order of the list does not
// matter. Without a list or without periods the result is an invalid date, which sets no lower
// bound for its caller.
QDate TFmViewDokl::PrvniDenObdobi()
{
    const TKSeznamObdobi* seznam = TDbZakl::Current().GlobInfo().SeznamObdobi();
    QDate prvni;
    for (int i = 0; seznam && i < seznam->PocetUcetnich(); ++i)
        if (const TKUcetniObdobi* obdobi = seznam->DejUcetniObdobiIndex(i)) {
            const QDate zacatek = ToQDateTime(obdobi->DtStart).date();
            if (!prvni.isValid() || zacatek < prvni)
                prvni = zacatek;
        }
    return prvni;
}

// Adapts the payment fields to the chosen form of payment, and only while the document is edited.
// Fields the form does not use are emptied, so values entered under the previous form are not
// stored by mistake. The account or desk is then cleared, kept or replaced.
void TFmViewDokl::UplatniFormuUhrady(const KSplatnostFaktury::TFormaUhrady& pravidla)
{
    if (!EditujeDoklad())
        return;
    TKWQueryTridaDokla* q = FQueDoklad;
    if (!pravidla.UcetProtistrany)
        for (const char* pole : {"CISLO_BANUC_PARDO", "SWIFT_BANUC_PARDO"})
            ZapisPole(q->FindField(QLatin1String(pole)), QVariant());
    if (!pravidla.SymbolyEditovatelne)
        for (const char* pole : {"KONS_PARDO", "SPES_PARDO"})
            ZapisPole(q->FindField(QLatin1String(pole)), QVariant());
    TField* ucet = q->FindField(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"));
    // An account that cannot be changed is left as it is, even if it does not fit the form.
    if (!ucet || ucet->ReadOnly())
        return;
    if (!pravidla.LzeVolitUcet) {
        ZapisPole(ucet, QVariant());
        return;
    }
    // A bank account or desk of the required class stays; another one is
    // replaced by the own organisation's default.
    const QString id = Hodnota("ID_DFLT_PEN_KONT_PARDO");
    if (!id.isEmpty() && KFaktury::TridaObjektu(TDbZakl::Current().WDbLumravia(), id).startsWith(pravidla.TridaUctu))
        return;
    // The argument says whether a bank account is wanted. If the form requires OBSLDKBU and the
    // document still has a cash desk, the desk gives way to the default bank account.
    ZapisPole(ucet, q->DejDfltPenKontejner(pravidla.TridaUctu == QLatin1String("OBSLDKBU")));
}

bool TFmViewDokl::EditujeDoklad() const
{
    const TDataSetState stav = FQueDoklad->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

// Offers the VAT numbers of the current counter-party. The list is read only during an edit;
// otherwise it is emptied without asking the database. A failed read is reported and also leaves
// it empty. The combo exists only after the recapitulation page was shown, hence the first test.
void TFmViewDokl::NaplnVatNoAktera()
{
    if (!FCmbVatNoActor)
        return;
    const TField* akter = EditujeDoklad() ? FQueDoklad->FindField(FQueDoklad->DejNazevFielduAktera()) : nullptr;
    const QString idAktera = akter && !akter->IsNull() ? akter->AsString() : QString();
    QStringList cisla;
    try {
        if (!idAktera.isEmpty())
            cisla = KVystaveniDokladu::VatNoAktera(SessionVystaveni(), idAktera);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnVatNoAktera"));
    }
    FCmbVatNoActor->SetItems(cisla);
}

void TFmViewDokl::QueObjektMenaDoklaChange(TKWQueryTridaDokla* query)
{
    // Only the caption follows the typed currency; whether the tab shows at all is decided at the
    // next load in NactiRekapitulaci.
    if (FKPgCtrRekap)
        FKPgCtrRekap->setTabText(FKPgCtrRekap->indexOf(FTabShRekapOperMena),
                                 QStringLiteral("Operativní měna (%1)").arg(query->GetMena().trimmed()));
}

void TFmViewDokl::QueDokladResetCmbDruhyDPH(TKWQueryTridaDokla* query)
{
    NastavParametryDruhuDph(FKDBCmbDrDphVychozi, query);
}

// Tells the combo which VAT kinds to offer, from the type of supply, the state of the own VAT
// number, the tax period and the area. The combo is an argument, so the rule is not bound to the
// one on the recapitulation page. Outside an edit nothing is set.
void TFmViewDokl::NastavParametryDruhuDph(TKDBComboDruhDph* combo, TKWQueryTridaDokla* query) const
{
    if (!combo || !EditujeDoklad())
        return;
    const bool data = query->Active() && !query->IsEmpty();
    // Only the first letter of the trimmed value is used; a blank or missing value gives the
    // default, U for the type of supply and T for the area.
    const auto pismeno = [&](const char* sloupec, const char* vychozi) {
        const TField* pole = data ? query->FindField(QLatin1String(sloupec)) : nullptr;
        const QString hodnota = pole ? pole->AsString().trimmed().left(1) : QString();
        return hodnota.isEmpty() ? QString::fromLatin1(vychozi) : hodnota;
    };
    const TKDphObdobi* obdobi = data ? query->DejDphObdobiDleData() : nullptr;
    // A period that was not found is passed as 0.
    combo->NastavParametry(pismeno("DPH_TYPPLN_DOKLA", "U"), query->DejStatVatnoOwn(), obdobi ? obdobi->Idi : 0,
                           pismeno("OBLAST_URC_DOKLA", "T"));
}

void TFmViewDokl::OznacStrankyKObnove()
{
    for (const auto& stranka : FStranky)
        stranka->Obnovit = true;
}

void TFmViewDokl::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    NaplnVatNoAktera();
    QueDokladResetCmbDruhyDPH(FQueDoklad);
    // After the base, which also sets the actions; in the opposite order the lock could be lifted
    // again.
    if (ZamcenProdejnimMistem())
        Akce().KActQueEditObjekt->setEnabled(false);
}

// The label belongs to whoever passes it; it is filled at once, so the order of building the
// detail and loading the data does not matter.
void TFmViewDokl::SetLblStav(QLabel* label)
{
    FLblStav = label;
    RefrStavVystaveni();
}

// Shows the day of issue, with the exact time in the tooltip. An issued document without a date
// shows just the word and no tooltip.
void TFmViewDokl::RefrStavVystaveni()
{
    if (!FLblStav)
        return;
    const TField* datum = FQueDoklad->Active() ? FQueDoklad->FindField(QStringLiteral("DAT_VYSTAV_DOKLA")) : nullptr;
    if (FQueDoklad->Active() && !FQueDoklad->IsEmpty() && FQueDoklad->GetVystaven()) {
        const QDateTime kdy = datum && !datum->IsNull() ? datum->AsDateTime() : QDateTime();
        FLblStav->setText(QStringLiteral("Vystaveno") + u' ' + DenText(kdy.date()));
        FLblStav->setToolTip(kdy.isValid() ? kdy.toString(QStringLiteral("d.M.yyyy H:mm:ss")) : QString());
    } else {
        FLblStav->setText(QStringLiteral("Rozpracováno"));
        FLblStav->setToolTip(QString());
    }
    // A text wider than the label is aligned to the left, so that its beginning stays readable and
    // only the end is cut off. The width is the one at the time of this call.
    const bool siroky = QFontMetrics(FLblStav->font()).horizontalAdvance(FLblStav->text()) > FLblStav->width();
    FLblStav->setAlignment((siroky ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// Only the page now in front is read at once; the others wait with their marks until they are
// shown. The marking has to come before NactiStranku, which otherwise would take the same document
// as already loaded.
void TFmViewDokl::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // A change of the document (this user's or another's) marks every page.
    OznacStrankyKObnove();
    RefrStavVystaveni();
    const TKDatObjekt* objekt = GetAktObj();
    FItMnSouborUkazImpText->setVisible(objekt && objekt->KodTridy() == QLatin1String("OBDOPEBV"));
    QueDokladResetCmbDruhyDPH(FQueDoklad);
    QWidget* page = PgCtrViewObjct()->currentWidget();
    NactiStranku(page == FTabShParovani ? FKPageConParovani->currentWidget() : page);
}

void TFmViewDokl::QueObjektSQLQuovaEvent(TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event)
{
    const TKDatObjekt* objekt = GetAktObj();
    // The id is the second part between colons: from a:1234:b it is 1234.
    const QString parametr = event->ReceivedParam();
    // The record is refreshed only while it is browsed; during an edit the user's unsaved values
    // would be at stake. The base gets the event in every case.
    if (objekt && event->EventName() == QLatin1String("@UK_UPD_OBJCT") && FQueDoklad->Active()
        && FQueDoklad->State() == TDataSetState::dsBrowse && parametr.section(QLatin1Char(':'), 1, 1) == objekt->Id())
        FQueDoklad->Refresh();
    TFmView::QueObjektSQLQuovaEvent(dataSet, event);
}

void TFmViewDokl::ActPrintUcetniDokladExecute()
{
    try {
        const TKDatObjekt* objekt = GetAktObj();
        if (!objekt || objekt->Id().isEmpty())
            return;
        // Made at the first print and kept for the next ones, like the print query of the
        // activities.
        if (!FTiskDokladu) {
            FTiskDokladu = std::make_unique<TKWQueryTisk>();
            FTiskDokladu->SetConnection(&SessionVystaveni());
        }
        FTiskDokladu->NactiPopisTiskSest(QStringLiteral("8875"), QStringLiteral("PKSTD_OBDO"), QStringLiteral("DKSTD_OBDO"));
        FTiskDokladu->SetPrnID(objekt->Id());
        // The result is not used here, so this print does not set the printed mark as NabidniTisk
        // does.
        FTiskDokladu->Tiskni(nullptr, false, QString(), nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStdExecute"));
    }
}

void TFmViewDokl::ItMnObjektPrepocetCastekClick()
{
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    try {
        KVystaveniDokladu::PrepoctiCastky(SessionVystaveni(), objekt->Id());
        ZaklVystaveni().ZpravaInfo(QStringLiteral("Přepočet proveden"), objekt->Id(), objekt->Nazev());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnObjektPrepocetCastekClick"));
    }
}

void TFmViewDokl::ItMnSouborUkazImpTextClick()
{
    const TKDatObjekt* objekt = GetAktObj();
    // No object, a closed query and a document without stored data all end in the same warning.
    const std::optional<QByteArray> zdroj = objekt && FQueDoklad->Active()
                                                ? TKImportBanVyp::ZdrojImportu(SessionVystaveni(), objekt->Id())
                                                : std::nullopt;
    if (!zdroj) {
        ZaklVystaveni().ZpravaVarovani(QStringLiteral("Nejsou žádná importovaná data."), objekt ? objekt->Id() : QString());
        return;
    }
    TFormPripominka okno(this);
    okno.SetProstyText(true);
    okno.setWindowTitle(QStringLiteral("Zdroj importu"));
    okno.LbPripominka()->setText(QStringLiteral("Zdroj importu"));
    okno.resize(700, 500);
    // A fixed-width font keeps the columns of the bank's text file aligned.
    okno.KMemo()->setFont(QFont(QStringLiteral("Courier New")));
    okno.KMemo()->setReadOnly(true);
    okno.KMemo()->setPlainText(TKImportBanVyp::TextSouboru(*zdroj));
    TKModalRunner::Current().Spust(okno);
}

void TFmViewDokl::KLblPridatTextClick()
{
    TField* text = FQueDoklad->Active() && !FQueDoklad->IsEmpty() ? FQueDoklad->FindField(QStringLiteral("TEXT_OBJCT"))
                                                                   : nullptr;
    TSluzbyObjektu* sluzby = TAppContext::Current().Find<TSluzbyObjektu>();
    // The link does nothing without an open record, without the registered service or before the
    // notes field is made.
    if (!text || !sluzby || !FRichPoznamky)
        return;
    try {
        sluzby->PridejTextSDatem(*FRichPoznamky, *text);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KLblPridatTextClick"));
    }
}

void TFmViewDokl::KXItemRozdelCastkuDoObdobiClick()
{
    TFormDialogRozdelCastkuDoObdobi::Ukaz();
}

// Opens the same document in the general viewer. The class is changed on a copy, so the object of
// this viewer keeps its own.
void TFmViewDokl::KActQueViewAsDokladExecute()
{
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    TKDatObjekt doklad;
    doklad.Assign(objekt);
    doklad.SetKodTridy(QStringLiteral("OBDO"));
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&doklad);
    zadost.SetKodTridy(QStringLiteral("OBDO"));
    zadost.SetRezim(kzp_Zobrazit);
    if (IViewObjct* prohlizec = CreateProhlizec(nullptr, zadost))
        prohlizec->ShowProhlizec(true);
    // The document may have been changed in the other window, so the pages are marked and the
    // record is read again, unless an edit is going on here.
    OznacStrankyKObnove();
    if (FQueDoklad->Active() && FQueDoklad->State() == TDataSetState::dsBrowse)
        FQueDoklad->Refresh();
    NactiDataPoZmeneObjektu();
}

// After a new document is stored the limits are checked with a warning only, as it is too late to
// refuse it. A failure of that check is reported on its own, so the offer of entering the content
// still comes. A request with the mark 2 suppresses the offer.
void TFmViewDokl::PoZalozeniObjektu()
{
    TFmView::PoZalozeniObjektu();
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    if (KontrolujeLimity(objekt->KodTridy())) {
        try {
            KontrolaLimituPohl(objekt->Id(), false);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, RutinaCinnosti);
        }
    }
    if (!(Zadost() && Zadost()->Priznak() == 2))
        NabidniZadaniObsahu();
}

// Asks how to fill the new document and starts the chosen way. The current object is used without
// a test, so the caller has to make sure there is one, as PoZalozeniObjektu does. The last choice
// is remembered in the window's settings and preselected next time.
void TFmViewDokl::NabidniZadaniObsahu()
{
    const TKDatObjekt* objekt = GetAktObj();
    TKIniFile* ini = GetFormProperty();
    const QString sekce = metaObject()->className();
    const KObsahDokladu::TZadaniObsahu zadani = KObsahDokladu::ZadaniObsahu(
        objekt->KodTridy(), FQueDoklad->DejPocetRadku() > 0,
        ini ? ini->ReadString(sekce, QStringLiteral("ZadObsSelItem"), QString()) : QString());
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Volba postupu"));
    dialog.SetRadioGroupTitle(QStringLiteral("Další činnost"));
    dialog.SetItems(zadani.Polozky);
    dialog.SetSelectedItem(zadani.Vybrana);
    if (!dialog.Execute() || dialog.SelectedItem().isEmpty())
        return;
    const QString volba = dialog.SelectedItem();
    PgCtrViewObjct()->setCurrentWidget(TabShObsah());
    // Called directly as well, because no tab change is raised when the content page is already in
    // front. The frame has to exist before its actions are looked up below.
    NactiStranku(TabShObsah());
    if (volba == QLatin1String("DOKL")) {
        TKActCinnostZapisDavka plneni(TKActCinnostZapisDavka::TDruh::PlneniZ);
        plneni.SetAktObjekt(objekt);
        plneni.ExecuteCinnost();
    } else if (auto* obsah = qobject_cast<TFrameObsahDokladu*>(FramePage(TabShObsah()))) {
        // EDIT and PROD have actions of their own; any other choice inserts a row.
        const QString akce = volba == QLatin1String("EDIT")   ? QStringLiteral("KActQueEdit")
                             : volba == QLatin1String("PROD") ? QStringLiteral("KActQueInsProd")
                                                              : QStringLiteral("KActQueInsert");
        // A missing or disabled action is simply not started, for instance when the rows may not
        // be edited.
        if (QAction* radky = obsah->Akce(akce); radky && radky->isEnabled())
            radky->trigger();
    }
    // EDIT is not remembered, so the preselection for the next document stays on one of the ways
    // of entering rows.
    if (ini && volba != QLatin1String("EDIT"))
        ini->WriteString(sekce, QStringLiteral("ZadObsSelItem"), volba);
}

// With the preference on, which is not the default, offers to issue an unissued document with rows
// before the window closes. Whatever the answer, and even after a reported failure, the base then
// closes the window.
void TFmViewDokl::DoClose(TCloseAction& action)
{
    try {
        const TKDatObjekt* objekt = GetAktObj();
        if (objekt && !objekt->Id().isEmpty() && PreferenceVystaveni(QStringLiteral("DOTAZ_VYST_ZAV_DOKL"), false)
            && FQueDoklad->Active() && !FQueDoklad->GetVystaven() && FQueDoklad->DejPocetRadku() > 0) {
            for (TKActCinnost* cinnost : DejSeznamCinnosti().Cinnosti()) {
                if (!dynamic_cast<TKActCinnostVystavit*>(cinnost))
                    continue;
                // A fresh instance is used, so the activity in the list keeps its object. It has
                // no owner and the unique_ptr releases it. The rights are tested before the
                // question, so a user who may not issue is not asked.
                std::unique_ptr<TKActCinnost> vystavit(cinnost->NovaInstance(nullptr));
                vystavit->SetAktObjekt(objekt);
                if (vystavit->GetEnabledPrava()
                    && Ano(ZaklVystaveni().DotazAnoNe(QStringLiteral("Chcete teď hned doklad vystavit?"), objekt->Id(),
                                                      objekt->Nazev())))
                    vystavit->ExecuteCinnost();
                break;
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormClose"));
    }
    TFmView::DoClose(action);
}

// Turns the detail page into a scrolled area and returns the empty widget inside it, for which the
// caller makes the layout. To be called once and before the page has a layout, since Qt does not
// replace an existing one.
QWidget* TFmViewDokl::VytvorRolovanyDetail()
{
    auto* oblast = new QScrollArea(TabShDetail());
    oblast->setObjectName(QStringLiteral("ScrDetail"));
    oblast->setWidgetResizable(true);
    oblast->setFrameShape(QFrame::NoFrame);
    auto* okraj = new QVBoxLayout(TabShDetail());
    okraj->setContentsMargins(0, 0, 0, 0);
    okraj->addWidget(oblast);
    auto* detail = new QWidget(oblast);
    oblast->setWidget(detail);
    return detail;
}

TKDBText* TFmViewDokl::PoleText(QWidget* rodic, const char* sloupec)
{
    auto* prvek = Pole(new TKDBText(rodic), sloupec);
    // Called by hand once the column is bound, as the control is made in code.
    prvek->Loaded();
    return prvek;
}

TKDBEditObjekt* TFmViewDokl::PoleObjekt(QWidget* rodic, const char* sloupec, const char* kodTridy)
{
    auto* prvek = Pole(new TKDBEditObjekt(rodic), sloupec);
    prvek->SetKodTridy(QLatin1String(kodTridy));
    return prvek;
}
