// The contact viewer's checks before a contact is saved (connections,
// value-history time, duplicates, titles) and what the save stores after
// the contact (connections, the relations' address choices, the dating
// of the value change, the first VAT number).
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/KTitulyOsob.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KHistorieObjektu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/queries/KKontrolaKontaktu.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/FrmDialogDatum.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

// Decides whether a contact may be saved and then writes what belongs to it. QueObjektBeforePost
// composes a person's name, runs the checks of connections, change time and duplicates, and aborts
// at the first refusal. UrciCasZmeny leaves its result in FZmenaIdentifikace, FJinyCasZmeny and
// FCasZmeny, which DoPostDependent reads later to redate the logged change. DoPostDependent also
// posts the pending connection row and runs the requested address swap. QueObjektAfterPost comes
// last and stores the first VAT number, where a failure no longer affects the saved contact.
constexpr int OdpovedAno = 6;

// The columns whose change asks since when the contact's identity holds.
const char* const IdentifikacniSloupce[] = {"ICO_ORGAN",         "VATNO_ORGAN",       "DFLT_ULICE_SUBJC",
                                            "ULICE_2_SUBJC",     "ULICE_EXT_1_SUBJC", "ULICE_EXT_2_SUBJC",
                                            "DFLT_MISTO_SUBJC",  "MISTO_2_SUBJC",     "PSC_1_SUBJC",
                                            "PSC_2_SUBJC"};

// Times are counted in days, so 1.0 / MsDne is one millisecond.
constexpr double MsDne = 86400000.0;

// The beginning of the moment's minute.
TDateTime CelaMinuta(TDateTime cas)
{
    // A day has 1440 minutes: 10:30:45 is minute 630.75 of its day, which the floor cuts to 630,
    // so the result is 10:30:00.
    return std::floor(cas * 1440.0 + 1e-9) / 1440.0;
}

// Whatever the question returns other than OdpovedAno counts as a refusal.
bool PotvrzenoKontaktem(const QString& otazka)
{
    return TDbZakl::Current().DotazAnoNe(otazka) == OdpovedAno;
}

} // namespace

void TFmViewKontakt::SlozNazevOsoby()
{
    // The name is taken from the edit controls, surname first. The trim removes the joining space
    // when one of the two is empty. Other kinds of contact keep the name typed in their own field.
    if (!Edituje() || FDruh != DruhOsoba)
        return;
    NastavHodnotu("NAZEV_OBJCT", (FEdPrijmeni->text() + QLatin1Char(' ') + FEdJmeno->text()).trimmed());
}

bool TFmViewKontakt::KontrolaSpoju()
{
    // A closed data set or one that is only being browsed holds no pending row, so there is
    // nothing to refuse.
    if (!FQueSpoje->Active() || FQueSpoje->State() == TDataSetState::dsBrowse)
        return true;
    // What the focused edit holds is checked and saved too.
    FQueSpoje->UpdateRecord();
    if (!FQueSpoje->KontrolaPredUlozenim())
        return false;
    for (const char* sloupec : {"ADRESA1_ELADR", "ADRESA2_ELADR"}) {
        TField* adresa = FQueSpoje->FindField(QLatin1String(sloupec));
        // Only an address that is filled in and was changed in this edit is asked about. One that
        // was stored earlier does not raise the question again on each save.
        if (!adresa || adresa->IsNull() || !FieldZmenen(FQueSpoje, adresa->FieldName()))
            continue;
        if (!TSluzbyObjektu::Current().UlozitDuplElAdr(adresa->AsString())) {
            const QString jmeno = QLatin1String(sloupec[7] == '1' ? "DBEditMail1Vlastni" : "DBEditMail2Vlastni");
            if (auto* edit = findChild<TKDBEdit*>(jmeno)) {
                edit->setFocus();
                edit->selectAll();
            }
            return false;
        }
    }
    return true;
}

bool TFmViewKontakt::ZmenilyIdentifikacniUdaje() const
{
    // The name is tested without looking for its column first. The columns in the list below are
    // looked up, and one that this contact's query lacks is skipped, so a single list serves
    // different kinds of contact.
    if (FieldZmenen(FQueKontakt, QStringLiteral("NAZEV_OBJCT")))
        return true;
    for (const char* sloupec : IdentifikacniSloupce)
        if (FQueKontakt->FindField(QLatin1String(sloupec)) && FieldZmenen(FQueKontakt, QLatin1String(sloupec)))
            return true;
    return false;
}

bool TFmViewKontakt::UrciCasZmeny()
{
    // Both flags are cleared before any return. Left over from an earlier save, they would make
    // DoPostDependent redate a change that has nothing to do with them.
    FZmenaIdentifikace = FJinyCasZmeny = false;
    // Only an edit of an existing contact with a changed identity and with logging on needs a
    // time. Everything else passes without a dialog.
    if (FQueKontakt->State() != TDataSetState::dsEdit || !ZmenilyIdentifikacniUdaje() || !FQueKontakt->MaSeLogovat())
        return true;
    FZmenaIdentifikace = true;
    const QString id = Hodnota("ID_OBJCT");
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const TKDotaz dotaz = DotazPosledniZmenaHodnot(id);
    const TDateTime ted = Now();
    TDateTime posledni = session.DejSQLDateTime(dotaz.Sql, 0, dotaz.Args);
    // Zero means that no earlier change was found. The contact's creation then becomes the lower
    // limit.
    if (posledni == 0)
        posledni = FQueKontakt->DejDatCreate();
    // The dialog takes whole minutes: the minute of the last change is the
    // earliest one allowed, but never past the current one, so that "now"
    // stays allowed when the server dated the last change into the next
    // minute (its clock ahead, or its time rounded up).
    const TDateTime minimum = std::min(CelaMinuta(posledni), CelaMinuta(ted)) - 1.0 / MsDne;
    TFormDialogDatum dialog(this);
    dialog.setWindowTitle(QStringLiteral("Volba datumu"));
    dialog.SetSCasem(true);
    dialog.SetHelpKeyword(QStringLiteral("FUN_HistorieObjektu_H#TISKADR"));
    dialog.SetMaxDatum(ted);
    dialog.SetDatum(ted);
    // With the last change at 10:30:45 and now 10:42:50, the limit is 10:29:59.999, so 10:30 can
    // be chosen. If the server dated the change 10:43:10, the smaller minute is 10:42, the limit
    // is 10:41:59.999 and 10:42 still passes.
    dialog.SetMinDatum(QStringLiteral("Nelze zadat čas menší než čas poslední změny.\r\nPoslední změna proběhla %1.")
                           .arg(ToQDateTime(posledni).toString(QStringLiteral("d.M.yyyy H:mm:ss"))),
                       minimum);
    // Cancelling the dialog refuses the whole save, because the caller aborts on false.
    if (!dialog.Execute())
        return false;
    FCasZmeny = dialog.GetDatum();
    // Compared by whole minutes, since the dialog drops the seconds: an untouched 10:42:50 may
    // come back as 10:42:00 and must not count as another time.
    FJinyCasZmeny = CelaMinuta(FCasZmeny) != CelaMinuta(ted);
    return true;
}

void TFmViewKontakt::UkazShodu(const QString& nalez, const QString& kodTridy, const QString& slova)
{
    if (nalez.isEmpty())
        return;
    // A find is either the id of one contact, opened directly, or "*", for which there is no
    // single id. In that case the search window opens with the class and words of the check.
    if (nalez != QLatin1String("*")) {
        TGlobAkce::Current().OtevriProhlizecId(nalez, this, true);
        return;
    }
    TKZadostOVyhledavac zadost;
    zadost.SetKodTridy(kodTridy);
    zadost.SetSlova(slova);
    zadost.SetKde(2);
    zadost.SetModalni(1);
    OtevriVyhledavac(zadost, false);
}

bool TFmViewKontakt::KontrolaOrganizace(bool dukladne)
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const QString nazev = Hodnota("NAZEV_OBJCT");
    // This question does not depend on the thoroughness setting. Refusing it ends the check before
    // the search by word.
    if (PocetKontroly(session, DotazOrganizaceStejnehoNazvu(nazev)) > 0 &&
        !PotvrzenoKontaktem(QStringLiteral("Organizace se stejným názvem již existuje! Přesto uložit?")))
        return false;
    // The thorough part looks for one word only, the longest of the name. A name that yields no
    // such word passes.
    const QString slovo = NejdelsiSlovoNazvu(nazev);
    if (!dukladne || slovo.isEmpty())
        return true;
    const QString nalez = JedinaShoda(session, DotazPocetSlovaOrganizaci(slovo), DotazIdSlovaOrganizaci(slovo));
    if (nalez.isEmpty())
        return true;
    TDbZakl::Current().ZpravaInfo(
        QStringLiteral("Slovo %1 již existuje v názvu jiné organizace.").arg(QLatin1Char('"') + slovo + QLatin1Char('"')));
    // The find is shown before the question, so the user decides with the similar organization in
    // view. The answer alone settles whether the save goes on.
    UkazShodu(nalez, QStringLiteral("OBSUOR"), slovo);
    return PotvrzenoKontaktem(QStringLiteral("Má se pokračovat v ukládání i přesto,\r\nže podobná data již existují ?"));
}

bool TFmViewKontakt::KontrolaOsoby(bool dukladne)
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const QString prijmeni = Hodnota("PRIJMENI_OSOBY");
    const QString jmeno = prijmeni + QLatin1Char(' ') + Hodnota("JMENO_OSOBY");
    // A match with an existing user takes two confirmations. The second is asked only after a yes
    // to the first, and a no to either one refuses the save.
    if (PocetKontroly(session, DotazUzivateleJmena(jmeno)) > 0) {
        if (!PotvrzenoKontaktem(QStringLiteral(
                "!! POZOR !!!\r\nV databázi již existuje uživatel stejného jména a příjmení!!\r\n\r\nVelmi pravděpodobně "
                "vytváříte omylem dvojníka a způsobíte problémy.\r\n\r\nOpravdu chcete pokračovat v ukládání ??")) ||
            !PotvrzenoKontaktem(QStringLiteral(
                "!! POZOR !!!\r\n\r\nJste si plně vědom(a), že nekorektní záznam osoby stejného jména\r\njako má "
                "existující uživatel, může způsobit problémy?\r\n\r\nChcete OPRAVDU pokračovat?")))
            return false;
    }
    const TField* narozeni = FQueKontakt->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    // A missing birth date becomes an invalid QDate, which switches off the first rule below.
    const QDate datum = narozeni && !narozeni->IsNull() ? narozeni->AsDateTime().date() : QDate();
    struct TPravidlo {
        TShodaOsoby Shoda;
        bool Plati;
        const char* Zprava;
    };
    // Ordered from the strictest match to the loosest, because the first rule that finds something
    // ends the search. The name rule applies to every person, the surname rule only in a thorough
    // check of somebody without a first name.
    const TPravidlo pravidla[] = {
        {TShodaOsoby::JmenoADatum, datum.isValid(),
         "Osoba se stejným jménem, příjmením a datem narození již existuje!\r\nZobrazí se podrobnější informace"},
        {TShodaOsoby::Jmeno, true, "Osoba se stejným jménem a příjmením již existuje!\r\nZobrazí se podrobnější informace"},
        {TShodaOsoby::Prijmeni, dukladne && Hodnota("JMENO_OSOBY").isEmpty(),
         "Osoba se stejným příjmením již existuje!\r\nZobrazí se podrobnější informace"}};
    // A person with a birth date whose name alone matches gets nothing from the first rule, is
    // reported by the second, and the third is never tried. The answer to that one report is the
    // result.
    for (const TPravidlo& p : pravidla) {
        if (!p.Plati)
            continue;
        const QString nalez = JedinaShoda(session, DotazPocetShodOsoby(p.Shoda, jmeno, prijmeni, datum),
                                          DotazIdShodyOsoby(p.Shoda, jmeno, prijmeni, datum));
        if (nalez.isEmpty())
            continue;
        TDbZakl::Current().ZpravaInfo(QString::fromUtf8(p.Zprava));
        UkazShodu(nalez, QStringLiteral("OBSUOS"), prijmeni);
        return PotvrzenoKontaktem(
            QStringLiteral("Má se pokračovat v ukládání i přesto,\r\nže podobná data již existují ?"));
    }
    return true;
}

bool TFmViewKontakt::KontrolaDuplicity()
{
    // Duplicates are looked for only when a contact is being inserted. UrciCasZmeny works only in
    // an edit, so one save never runs both dialogs.
    if (FQueKontakt->State() != TDataSetState::dsInsert)
        return true;
    const QString kod = FQueKontakt->GetKodTridy();
    const bool organizace = kod == QLatin1String("OBSUOR");
    // Organizations must have exactly this class, while persons are recognized by the prefix, so a
    // subclass such as OBSUOSUZ is checked as a person too.
    if (!organizace && !kod.startsWith(QLatin1String("OBSUOS")))
        return true;
    const TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    const QString volba = pref ? pref->ReadString(QStringLiteral("PROB"), QStringLiteral("CTR_DUPL_INS_KONT"),
                                                  QStringLiteral("A"))
                               : QStringLiteral("A");
    // "A", also the default without preferences, makes the check thorough at once and "V" asks the
    // user. Any other value, or a no, leaves only the basic name checks, which still run.
    const bool dukladne = volba == QLatin1String("A") ||
                          (volba == QLatin1String("V") &&
                           PotvrzenoKontaktem(QStringLiteral("Provést důkladnou kontrolu duplicity?")));
    return organizace ? KontrolaOrganizace(dukladne) : KontrolaOsoby(dukladne);
}

void TFmViewKontakt::NormalizujTituly()
{
    if (FDruh != DruhOsoba)
        return;
    NastavHodnotu("TIT_PRED_OSOBY", TKTitulyOsob::Pred().Normalizuj(Hodnota("TIT_PRED_OSOBY")));
    NastavHodnotu("TIT_ZA_OSOBY", TKTitulyOsob::Za().Normalizuj(Hodnota("TIT_ZA_OSOBY")));
}

void TFmViewKontakt::QueObjektBeforePost(TDataSet* dataSet)
{
    // Every refusal leaves the contact in its edit with what was typed.
    SlozNazevOsoby();
    // The name had to be composed first, because UrciCasZmeny compares NAZEV_OBJCT. Evaluation
    // stops at the first false, so a refused connection brings up no later dialog.
    if (!KontrolaSpoju() || !UrciCasZmeny() || !KontrolaDuplicity())
        Abort();
    // Runs after all the checks, so a refused save leaves the titles as they were typed.
    NormalizujTituly();
    TFmView::QueObjektBeforePost(dataSet);
}

void TFmViewKontakt::DoPostDependent(TDataSet* dataSet)
{
    const QString id = Hodnota("ID_OBJCT");
    // Taken over before the swap below clears FZamenaVazeb. The flag stays up until
    // QueObjektAfterPost has run the base handler.
    FSpojeZapsany = FZamenaVazeb;
    // An edit or a first row that got no address has nothing to write: the
    // row's post calls the server for each of its six addresses and reads
    // it again.
    if (FQueSpoje->Active()
        && (FQueSpoje->State() == TDataSetState::dsEdit || FQueSpoje->State() == TDataSetState::dsInsert)) {
        // Moves the text of the focused edit into the row first. Without it Modified could miss
        // the last typed address and the row would be cancelled.
        FQueSpoje->UpdateRecord();
        if (!FQueSpoje->Modified())
            FQueSpoje->Cancel();
    }
    // A row cancelled above is back in browse state and skips this block. An empty ID_SUBJC gets
    // the contact's id, while one already filled is left alone.
    if (FQueSpoje->Active() && FQueSpoje->State() != TDataSetState::dsBrowse) {
        if (TField* subjekt = FQueSpoje->FindField(QStringLiteral("ID_SUBJC")); subjekt && subjekt->IsNull())
            subjekt->SetAsString(id);
        FSpojeZapsany = true;
        FQueSpoje->Post();
    }
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    // In the contact's own transaction: a cancelled swap wrote nothing.
    if (FZamenaVazeb) {
        const TKDotaz zamena = DotazZamenaAdresVazeb(id);
        session.ProvedSQL(zamena.Sql, zamena.Args);
        // Cleared at once, so that the next save does not swap the addresses again.
        FZamenaVazeb = false;
    }
    TFmView::DoPostDependent(dataSet);
    // The logged event keeps its own time unless the identity changed, the user chose a different
    // minute and there is an event to redate.
    if (FZmenaIdentifikace && FJinyCasZmeny && FQueKontakt->IdUdalostiZmen > 0)
        ZmenZacatekPlatnosti(session, FQueKontakt->IdUdalostiZmen, ToQDateTime(FCasZmeny));
}

void TFmViewKontakt::QueObjektAfterPost(TDataSet* dataSet)
{
    // Decided before the base handler runs, so nothing the handler does to the record or to
    // FBylVatno can change the decision.
    const bool zapsatVatno = FDruh == DruhOrganizace && !FBylVatno && !Hodnota("VATNO_ORGAN").isEmpty();
    {
        // Holds the flag up just for the base handler and restores its former value even when the
        // handler throws.
        const QScopedValueRollback<bool> poUlozeni(FObnovaPoUlozeni, true);
        TFmView::QueObjektAfterPost(dataSet);
    }
    FSpojeZapsany = false;
    if (!zapsatVatno)
        return;
    // The contact is saved whatever the register says of its number.
    try {
        const TKDotaz zapis = DotazZapisVatno(Hodnota("VATNO_ORGAN"), Hodnota("ID_OBJCT"), Hodnota("STAT_1_SUBJC"));
        TDbZakl::Current().WDbLumravia().ProvedSQL(zapis.Sql, zapis.Args);
        // Reached only when the write succeeded. After an exception the flag is not set here, and
        // the error is reported without undoing the contact.
        FBylVatno = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoPostDependent"));
    }
    RefrEnabEdit();
}
