/*
 * Carries out the object-level commands of the viewers on the activity's current object. Each
 * activity passes its code, caption, icon and shortcut to the shared base constructor and puts its
 * work in ExecuteCinnost; SetAktObjekt takes the object and rebuilds the hint from it. Windows
 * open through callbacks held in TOknaObjektu, and an activity that needs one is enabled only
 * while that callback is set. The other work goes to the database through Session() or through
 * dialogs kept by the activity. An object must be set before an activity runs, since the execute
 * paths use AktObjekt() without testing it for null.
 */
#include "app/viewers/base/TKActCinnostObjct.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmDialogPostoupit.h"
#include "app/viewers/dialogs/KOknaObjektu.h"
#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KPostoupeniZasilky.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/TAviDialog.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/dialogs/TFormDialogVolbaOperaci.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QWidget>

namespace {

// The routine name given with errors to ZpracujVyjimku. Helpers such as KontrolaIntegrity use it
// too, so their errors are reported under the entry point and not under the helper.
const QString Rutina = QStringLiteral("ExecuteCinnost");

// The parent for the windows and dialogs opened here. Qt returns null when no window of the
// application is active, and the callers pass that on unchanged.
QWidget* AktivniOkno()
{
    return QApplication::activeWindow();
}

} // namespace

// ---- The shared base ------------------------------------------------------------------

TKActCinnostObjct::TKActCinnostObjct(TComponent* owner, const QString& kod, const QString& caption, int obrazek,
                                     int klavesa)
    : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OB"));
    SetKodCinnosti(kod);
    SetCaption(caption);
    // The caption stands in as the hint until the first SetAktObjekt builds one.
    SetHint(caption);
    SetImageIndex(obrazek);
    SetShortCut(klavesa);
}

// Asked of the current TDbZakl at each call and not kept in the activity, so the methods here work
// on the connection that holds at that moment.
TKSQLConnection& TKActCinnostObjct::Session()
{
    return TDbZakl::Current().WDbLumravia();
}

// Example: the format "Otevřít dialog Historie %1 \"%2\"", a class whose name in the case is
// "Smlouvy" and an object named "Nájem" give: Otevřít dialog Historie smlouvy "Nájem". An object
// without a data class leaves the place of %1 empty.
QString TKActCinnostObjct::SestavHint(const QString& format, int pad, const TKDatObjekt& objekt)
{
    QString trida = objekt.DatovaTrida() ? objekt.DatovaTrida()->DejNazevVPadu(pad) : QString();
    // The system model's classes are names of their own.
    if (!objekt.KodTridy().startsWith(QLatin1String("OBSM")))
        trida = trida.toLower();
    // Both texts go in with one call because arg() then replaces the places in a single pass. With
    // two chained calls a "%2" inside the class name would be taken for a place to fill.
    return format.arg(trida, objekt.Nazev());
}

QString TKActCinnostObjct::DejHint() const
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || !objekt->Nacten() || FormatHintu().isEmpty())
        return Caption();
    return SestavHint(FormatHintu(), PadHintu(), *objekt);
}

// DejHint reads the object through AktObjekt(), so the base has to take the new object before the
// hint is built. DejHint is virtual, which lets a derived activity supply a text of another shape.
void TKActCinnostObjct::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(DejHint());
}

// ---- History --------------------------------------------------------------------------

TKActCinnostHistorieObjct::TKActCinnostHistorieObjct(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("HISTORIE_OBJCT"), QStringLiteral("Historie objektu"), 8,
                        QKeyCombination(Qt::ControlModifier, Qt::Key_H).toCombined())
{
    SetAkceptovatPrava(false);
    // Stays enabled while the object is edited, not while a new one is inserted.
    SetStateForEnabled(TDataSetState::dsEdit);
}

// ExecuteCinnost calls the callback without testing it, so this condition is what keeps the
// activity from running while no history window is registered.
bool TKActCinnostHistorieObjct::GetEnabledPrava()
{
    return TOknaObjektu::Current().Historie && TKActCinnostObjct::GetEnabledPrava();
}

bool TKActCinnostHistorieObjct::ExecuteCinnost()
{
    // queryKeyboardModifiers asks for the state of the keyboard now, not at the last event, so
    // Shift counts when it is held at the moment the activity runs.
    Zobraz(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    return true;
}

void TKActCinnostHistorieObjct::Zobraz(bool jenAviza)
{
    TOknaObjektu::Current().Historie(AktivniOkno(), *AktObjekt(), jenAviza ? 2 : 0, nullptr);
}

// ---- Process manager ------------------------------------------------------------------

TKActCinnostSpravceProcesu::TKActCinnostSpravceProcesu(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("SPRAVCE_PROCESU"), QStringLiteral("Správce procesu"), 154,
                        QKeyCombination(Qt::ControlModifier, Qt::Key_T).toCombined())
{
}

// This hint names only the object and leaves the class out, so it is built here instead of through
// FormatHintu. FormatHintu stays empty for this class, and the base method would therefore give
// just the caption.
QString TKActCinnostSpravceProcesu::DejHint() const
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || !objekt->Nacten())
        return Caption();
    return QStringLiteral("Otevřít Správce procesu pro \"%1\"").arg(objekt->Nazev());
}

bool TKActCinnostSpravceProcesu::GetEnabledPrava()
{
    return TOknaObjektu::Current().SpravceProcesu && TKActCinnostObjct::GetEnabledPrava();
}

bool TKActCinnostSpravceProcesu::ExecuteCinnost()
{
    TOknaObjektu::Current().SpravceProcesu(AktivniOkno(), *AktObjekt());
    return true;
}

// ---- Integrity check and size ---------------------------------------------------------

TKActCinnostCtrIntegrity::TKActCinnostCtrIntegrity(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("CTR_INTEGRITY"), QStringLiteral("Kontrola integrity objektu"), 44)
{
    SetCursorSQLExec(true);
}

bool TKActCinnostCtrIntegrity::ExecuteCinnost()
{
    Proved(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
    return true;
}

void TKActCinnostCtrIntegrity::Proved(bool volba)
{
    bool kontrola = true;
    bool velikost = false;
    if (volba) {
        TFormDialogVolbaOperaci dialog(AktivniOkno());
        // The position in this list is the index used below: 0 is the check, ticked beforehand,
        // and 1 is the recount of the size. A new operation belongs at the end, or the indexes
        // must move with it.
        dialog.SetOperace({Caption(), QStringLiteral("Přepočet velikosti objektu")});
        dialog.NastavVybranou(0, true);
        const bool ok = dialog.Execute();
        kontrola = ok && dialog.JeVybrana(0);
        velikost = ok && dialog.JeVybrana(1);
    }
    // Without volba this is Spust(true, false, true): the check alone, after a question. With
    // volba and both operations ticked it is Spust(true, true, false), as the dialog already
    // served as the question. A cancelled dialog gives false for both operations and nothing runs.
    Spust(kontrola, velikost, !volba);
}

// The two operations are independent. KontrolaIntegrity reports its own errors and simply returns,
// so a refused question or a failed check does not stop the recount that follows.
void TKActCinnostCtrIntegrity::Spust(bool kontrola, bool velikost, bool dotaz)
{
    if (kontrola)
        KontrolaIntegrity(dotaz);
    if (velikost)
        PrepocetVelikosti();
}

void TKActCinnostCtrIntegrity::KontrolaIntegrity(bool dotaz)
{
    TKDatObjekt& objekt = *AktObjekt();
    TDbZakl& dbZakl = TDbZakl::Current();
    if (dotaz
        && dbZakl.DotazAnoNe(QStringLiteral("Opravdu provést kontrolu integrity objektu"), objekt.GetIdObjektu(),
                             objekt.Nazev())
               != mrYes)
        return;
    try {
        // The server refuses an object that misses a row of its class.
        Session().ProvedSQL(QStringLiteral("CALL ICOBJ(:<Id, :<Kod)"),
                            {SQLArgId(QStringLiteral("Id"), objekt.GetIdObjektu()),
                             SQLArgText(QStringLiteral("Kod"), objekt.KodTridy())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina, QStringLiteral("Při integritní kontrole došlo k chybě"));
        // Leaving here keeps the message below for a check that went through on the server.
        return;
    }
    dbZakl.ZpravaInfo(QStringLiteral("Byla provedena integritní kontrola objektu"), objekt.GetIdObjektu(),
                      objekt.Nazev());
}

// Measures the object's record on the client, through an opened query of its class, and then
// stores the number with a server procedure. Any failure on the way skips the closing message, and
// a failure before the procedure call leaves the stored size as it was.
void TKActCinnostCtrIntegrity::PrepocetVelikosti()
{
    TKDatObjekt& objekt = *AktObjekt();
    int velikost = 0;
    try {
        TKWQueryTrida query;
        query.SetConnection(&Session());
        query.SetKodTridy(objekt.KodTridy());
        query.SetIdObjektu(objekt.GetIdObjektu());
        query.Open();
        velikost = query.DejVelikostZaznamu();
        query.Close();
        Session().ProvedSQL(QStringLiteral("CALL Nastav_Velikost_Objektu(:<Id, :<Velikost)"),
                            {SQLArgId(QStringLiteral("Id"), objekt.GetIdObjektu()),
                             SQLArgInt(QStringLiteral("Velikost"), velikost)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
        return;
    }
    TDbZakl::Current().ZpravaInfo(QStringLiteral("Velikost objektu je %1 kB.").arg(velikost), objekt.GetIdObjektu(),
                                  objekt.Nazev());
}

// ---- Notice ---------------------------------------------------------------------------

TKActCinnostAvizovatObjct::TKActCinnostAvizovatObjct(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("AVIZOVAT_OBJCT"), QStringLiteral("Avizovat někomu"), 53,
                        QKeyCombination(Qt::ControlModifier, Qt::Key_J).toCombined()),
      FAviDialog(new TAviDialog(this))
{
    SetAkceptovatPrava(false);
    // The user is taken while the activity is being constructed, so TDbZakl must already have its
    // user when the owner window makes its activities.
    FAviDialog->SetUserLumra(&TDbZakl::Current().UserLumra());
    FAviDialog->SetTypAviza(QStringLiteral("INF"));
    FAviDialog->SetPovolZmeny(pzmAdresat | pzmObjekt | pzmVazba | pzmTypAviza);
    FAviDialog->Loaded();
}

// Defined here because the header only forward-declares TFormDialogPostoupit, while unique_ptr
// needs the complete type to delete it.
TKActCinnostAvizovatObjct::~TKActCinnostAvizovatObjct() = default;

TFormDialogPostoupit& TKActCinnostAvizovatObjct::DialogPostoupit()
{
    if (!FDialogPostoupit)
        FDialogPostoupit = std::make_unique<TFormDialogPostoupit>(AktivniOkno());
    return *FDialogPostoupit;
}

// FPripraveno starts as false and ExecuteCinnost clears it again. For objects A, B and C, then a
// run, then object D, the dialog is prepared at A and at D but not at B or C, so moving through a
// list does not prepare it for each row.
void TKActCinnostAvizovatObjct::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnostObjct::SetAktObjekt(objekt);
    if (!FPripraveno) {
        FAviDialog->Priprav();
        FPripraveno = true;
    }
}

bool TKActCinnostAvizovatObjct::ExecuteCinnost()
{
    // Cleared before the road is chosen, so the next object prepares the dialog also after a run
    // that was cancelled, failed or went to the hand-over.
    FPripraveno = false;
    if (JePredaniEmailu())
        return PredejEmail();
    // The focused control is read before the notice dialog opens, as the dialog would take the
    // focus and the proposal of an addressee would be lost.
    return Avizuj(QApplication::focusWidget());
}

bool TKActCinnostAvizovatObjct::JePredaniEmailu()
{
    // The local conditions come first, so the server is asked only about an "OBKOEM" object while
    // AvizoPovoleno is off.
    if (AktObjekt()->KodTridy() != QLatin1String("OBKOEM") || TDbZakl::Current().GlobInfo().AvizoPovoleno)
        return false;
    try {
        TKSQLQuovaStoredProc* proc = Session().StProcPomocny();
        proc->SetProcName(QStringLiteral("Povol_Email_Akce"));
        proc->ParamByName(QStringLiteral("IdEmail"))->SetValue(AktObjekt()->GetIdObjektu());
        // SmiPredat carries the answer back: it is emptied before the call and read after it.
        proc->ParamByName(QStringLiteral("SmiPredat"))->Clear();
        proc->Execute();
        return proc->ParamByName(QStringLiteral("SmiPredat"))->AsBoolean();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
        // When the question fails, the error is reported and ExecuteCinnost goes on with the
        // ordinary notice.
        return false;
    }
}

bool TKActCinnostAvizovatObjct::PredejEmail()
{
    TFormDialogPostoupit& dialog = DialogPostoupit();
    if (!dialog.SpustProZasilku(AktObjekt()))
        return false;
    try {
        // PostupZasilku runs first and its result goes straight to OznamVysledek. If it throws, no
        // result is announced and the handler below reports the error instead.
        TFormDialogPostoupit::OznamVysledek(PostupZasilku(Session(), dialog.DejPostoupeni(), dialog.Adresati()),
                                            *AktObjekt());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
    }
    return false;
}

// A person edit proposes its object only when the class code starts with "OBSUOS". Any other
// control, and also a null focus, for which dynamic_cast gives null, leads to an empty id, and
// Avizuj then opens the dialog without a proposal.
QString TKActCinnostAvizovatObjct::NavrhAdresata(QWidget* fokus)
{
    if (const auto* combo = dynamic_cast<const TKComboUzivatel*>(fokus))
        return combo->IdUzivatele();
    if (const auto* edit = dynamic_cast<const TKEditObjekt*>(fokus))
        if (edit->KodTridy().startsWith(QLatin1String("OBSUOS")))
            return edit->IdObjektu();
    return {};
}

bool TKActCinnostAvizovatObjct::Avizuj(QWidget* fokus)
{
    try {
        const QString adresat = NavrhAdresata(fokus);
        if (!adresat.isEmpty()) {
            TAdresatZasilky zaznam;
            // The default electronic address may come back incomplete. The two conditions below
            // fill an empty address or person with the proposed id itself, so the record added to
            // the dialog has both.
            zaznam.NactiDfltElAdr(&Session(), adresat, QString(), QStringLiteral("ETFMI"));
            if (zaznam.Adresa.isEmpty())
                zaznam.Adresa = adresat;
            if (zaznam.IdOsoby.isEmpty())
                zaznam.IdOsoby = adresat;
            FAviDialog->Adresati().Pridej(zaznam);
        }
        FAviDialog->Objekt = AktObjekt();
        FAviDialog->ProtiObjekt = AktProtiObj();
        FAviDialog->Vazba = AktVazba();
        FAviDialog->SetTypAviza(QStringLiteral("INF"));
        FAviDialog->SetPovolZmeny(pzmAdresat | pzmObjekt | pzmVazba | pzmTypAviza);
        FAviDialog->SetAvizovatVazbu(FAvizovatPropojeni);
        // Only an accepted dialog is prepared again at once. After a cancel it waits for the next
        // SetAktObjekt, and the method still returns true; false is kept for errors.
        if (FAviDialog->Execute())
            FAviDialog->Priprav();
    } catch (ExceptLumravia& e) {
        // An ExceptLumravia brings two texts: MsgStd() is shown on top and what() after a blank
        // line. The other exceptions below have what() alone.
        ZobrazZpravu(e.MsgStd() + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        return false;
    } catch (std::exception& e) {
        ZobrazZpravu(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// ---- Language -------------------------------------------------------------------------

TKActCinnostNastavJazyk::TKActCinnostNastavJazyk(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("NASTAV_JAZYK"), QStringLiteral("Nastavení jazyka"), -1)
{
}

bool TKActCinnostNastavJazyk::ExecuteCinnost()
{
    try {
        const QString id = AktObjekt()->GetIdObjektu();
        const QVariant jazyk = Session().DejSQLVariant(
            QStringLiteral("SELECT LANG_LANGS_OBJCT from TOBJCT where ID_OBJCT = :<Id"), {SQLArgId(QStringLiteral("Id"), id)});
        // An empty language is a legal value of an existing object, so it cannot show that the
        // object is gone; the existence is asked for separately, before the user is made to
        // choose.
        if (!Session().ExistsLumraObj(id)) {
            ZobrazVarovani(QStringLiteral("Objekt neexistuje, byl asi smazán. Načtěte aktuální data."));
            return false;
        }
        // hodnota goes in as the current code and comes back as the chosen one. When the choice is
        // cancelled, the method ends before anything is stored.
        QString hodnota = jazyk.toString();
        if (!DejCiselnikProHodnotu(QStringLiteral("TLANGS"), hodnota, AktivniOkno()))
            return false;
        UlozJazyk(hodnota);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
        return false;
    }
    return true;
}

// Has no error handling of its own: an exception from the server passes to the caller, and
// ExecuteCinnost reports it.
void TKActCinnostNastavJazyk::UlozJazyk(const QString& jazyk)
{
    Session().ProvedSQL(QStringLiteral("CALL Nastav_Jazyk_Objektu(:<Id, :<Jazyk)"),
                        {SQLArgId(QStringLiteral("Id"), AktObjekt()->GetIdObjektu()),
                         SQLArgText(QStringLiteral("Jazyk"), jazyk)});
}

// ---- Signature ------------------------------------------------------------------------

TKActCinnostPodpisObjct::TKActCinnostPodpisObjct(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("PODPIS_OBJCT"), QStringLiteral("Podpis"), -1)
{
    SetVisible(false);
}

// ---- Related objects ------------------------------------------------------------------

TKActCinnostSouvisiObjct::TKActCinnostSouvisiObjct(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("SOUVISI_OBJCT"), QStringLiteral("Související objekty"), 88)
{
}

bool TKActCinnostSouvisiObjct::GetEnabledPrava()
{
    return TOknaObjektu::Current().Souvisi && TKActCinnostObjct::GetEnabledPrava();
}

bool TKActCinnostSouvisiObjct::ExecuteCinnost()
{
    try {
        TKWQueryTrida query;
        query.SetConnection(&Session());
        query.SetKodTridy(AktObjekt()->KodTridy());
        query.SetIdObjektu(AktObjekt()->GetIdObjektu());
        query.Open();
        // The query is handed over open and is a local of this block, closed right after the call,
        // so the window must be finished with it when the callback returns.
        TOknaObjektu::Current().Souvisi(AktivniOkno(), query);
        query.Close();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
    }
    return true;
}

// ---- Properties -----------------------------------------------------------------------

TKActCinnostVlastnObjct::TKActCinnostVlastnObjct(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("VLASTN_OBJCT"), QStringLiteral("Vlastnosti objektu"), 10,
                        QKeyCombination(Qt::AltModifier, Qt::Key_Return).toCombined())
{
    SetAkceptovatPrava(false);
}

bool TKActCinnostVlastnObjct::GetEnabledPrava()
{
    return TOknaObjektu::Current().Vlastnosti && TKActCinnostObjct::GetEnabledPrava();
}

bool TKActCinnostVlastnObjct::ExecuteCinnost()
{
    // The focused grid's list lets the dialog page through its rows.
    TKWQuerySezDO* seznam = nullptr;
    // The focus may sit on a child of the grid, such as its viewport or a cell editor, so the
    // search climbs through the parents. A grid with another kind of dataset does not end it. When
    // nothing is found, seznam stays null and the dialog gets the object alone.
    for (QWidget* w = QApplication::focusWidget(); w && !seznam; w = w->parentWidget())
        if (auto* grid = dynamic_cast<TKDBGrid*>(w))
            if (grid->DataSource())
                seznam = dynamic_cast<TKWQuerySezDO*>(grid->DataSource()->DataSet());
    TOknaObjektu::Current().Vlastnosti(*AktObjekt(), seznam);
    return true;
}
