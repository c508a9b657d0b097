// A new document, the checks before it is saved and what follows the save.

#include "nonvisual/queries/TKWQueryTridaDokla.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"

namespace {

// Sets the flag for the life of the object, also when a step raises.
struct TPriznakBehem {
    // One object per flag at a time: the destructor writes false and not the value found, so a
    // nested one would end the outer one's state early.
    explicit TPriznakBehem(bool& priznak) : Priznak(priznak) { Priznak = true; }
    ~TPriznakBehem() { Priznak = false; }
    // A reference, so the flag must outlive this object.
    bool& Priznak;
};

bool JeForma(const QString& forma, std::initializer_list<const char*> kody)
{
    // The comparison is exact and case-sensitive; an empty form matches none of the codes.
    for (const char* kod : kody)
        if (forma == QLatin1String(kod))
            return true;
    return false;
}

} // namespace

// ---- A new document --------------------------------------------------------------------

void TKWQueryTridaDokla::DoOnNewRecord()
{
    TKWQueryTrida::DoOnNewRecord();
    // Holds until the method is left, the early return below included, so the field writes that
    // follow are made with the flag on.
    TPriznakBehem inicializace(FInicializuje);
    for (const char* jmeno : {"SAZ_DPH_SNIZ_DOKLA", "SAZ_DPH_ZAKL_DOKLA"})
        Nuluj(QLatin1String(jmeno));
    // A document from a template keeps the choice it copied. Otherwise the class's default is
    // read; a failure is reported and the new record goes on without it.
    if (IdSablony.isEmpty())
        try {
            const QString zpusob = DejZpusobVolbyKursuTridy();
            // An empty answer is stored as null, not as an empty text.
            Zapis(QStringLiteral("ZP_VOLBY_KURSU_DOKLA"), zpusob.isEmpty() ? QVariant() : QVariant(zpusob));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("InsertExecute"));
        }
    // A purpose that is already determined is kept; empty and "XX" are replaced below, and only
    // for the four classes named there.
    const QString ucel = GetUcelDodavky();
    if (!ucel.isEmpty() && ucel != QLatin1String("XX"))
        return;
    const QString kod = DejKod();
    if (kod == QLatin1String("OBDOSKVY") || kod == QLatin1String("OBDODLVY"))
        SetUcelDodavky(QStringLiteral("PR"));
    else if (kod == QLatin1String("OBDOSKPR") || kod == QLatin1String("OBDODLPR"))
        Zapis(QStringLiteral("UCEL_DODAV_DOKLA"), QStringLiteral("PZ"));
}

QString TKWQueryTridaDokla::DejZpusobVolbyKursuTridy()
{
    const QString kod = DejKod();
    // One answer is kept together with the class code it belongs to, so a run of new documents of
    // one class asks the database once. An empty answer is kept too. If the query raises, the
    // former pair stays, as the new one is built only after the answer.
    if (!FZpusobVolbyKursu || FZpusobVolbyKursu->first != kod)
        FZpusobVolbyKursu.emplace(
            kod, Session()->DejSQLStr(QStringLiteral("SELECT ZP_VOLBY_KURSU_SMTRI into :Result from TSMTRI where "
                                                     "KOD_TRIDY_SMTRI = :<KodTridy"),
                                      QString(), {SQLArgText(QStringLiteral("KodTridy"), kod)}));
    return FZpusobVolbyKursu->second;
}

void TKWQueryTridaDokla::DoAfterClose()
{
    TKWQueryTrida::DoAfterClose();
    // The kept answer lives no longer than the open dataset, so a change in TSMTRI is seen after
    // the next opening.
    FZpusobVolbyKursu.reset();
}

void TKWQueryTridaDokla::NastavDatVznikNoveho(const QString& idSablony)
{
    // A template with rates of its own keeps them after the date moved the
    // VAT period (which resets the rates).
    Currency zakladni;
    Currency snizena;
    bool nestandardni = false;
    const TField* obdobiPole = FindField(QStringLiteral("IDI_DPHOB_DOKLA"));
    // Without a template, a positive period number or the list of periods there is nothing to
    // compare with, and the rates are not put back later.
    if (!idSablony.isEmpty() && obdobiPole && !obdobiPole->IsNull() && obdobiPole->AsInteger() > 0 && GlobInfo
        && GlobInfo->SeznamObdobi())
        if (const TKDphObdobi* obdobi = GlobInfo->SeznamObdobi()->DejDphObdobiIdi(obdobiPole->AsInteger())) {
            zakladni = FieldByName(QStringLiteral("SAZ_DPH_ZAKL_DOKLA"))->AsCurrency();
            snizena = FieldByName(QStringLiteral("SAZ_DPH_SNIZ_DOKLA"))->AsCurrency();
            // One differing rate is enough, and then both are kept: for a period with 21 and 12, a
            // template with 20 and 12 counts as having its own. They must be read here, before the
            // date is set.
            nestandardni = zakladni != obdobi->ZaklSazba || snizena != obdobi->SnizSazba;
        }
    if (!Uzivatel || !Edituje())
        return;
    const TDateTime provozni = ProvozniCasNoveho(*Uzivatel);
    TDateTime datum = provozni;
    // With no partial periods the working time is used as it is.
    if (const TKSeznamObdobi* seznam = GlobInfo ? GlobInfo->SeznamObdobi() : nullptr; seznam && seznam->PocetDilcich()) {
        // Moves the date into the open range, whose last day counts in full. With OtevrenoDo at
        // midnight of 31 March, 31 March 18:00 stays, while 2 April 9:00 becomes 31 March
        // 23:59:59. A date before the range becomes its very start.
        if (datum < seznam->OtevrenoOd())
            datum = seznam->OtevrenoOd();
        else if (datum >= seznam->OtevrenoDo() + 1)
            datum = seznam->OtevrenoDo() + EncodeTime(23, 59, 59, 0);
    }
    {
        // The date's check against the working day takes the working
        // time's day (both are the session's day) instead of asking again.
        struct TProvozniDen {
            std::optional<TDateTime>& Den;
            // Also runs when SetDatVznik raises, so the day cannot linger and be used for a later
            // change of the date.
            ~TProvozniDen() { Den.reset(); }
        } provozniDen{FProvozniDenNoveho};
        // Taken from the working time and not from the moved date, because the check needs the
        // real working day.
        FProvozniDenNoveho = DateOf(provozni);
        SetDatVznik(datum);
    }
    if (!nestandardni)
        return;
    Zapis(QStringLiteral("SAZ_DPH_ZAKL_DOKLA"), QVariant::fromValue(zakladni));
    Zapis(QStringLiteral("SAZ_DPH_SNIZ_DOKLA"), QVariant::fromValue(snizena));
    ZpravaInfo(QStringLiteral("Nastavuje se \"nestandardní sazba DPH\", neboť\r\nje tak nestandardně určena v předloze "
                              "(šabloně)."),
               1);
}

// ---- The pairing row ----------------------------------------------------------------

// The pairing row of the record's fields, written now or only its INSERT
// given; nothing for a document that pairs nothing.
QString TKWQueryTridaDokla::ParovaciRadek(bool provest)
{
    // An empty text tells the callers that there is no row to write.
    if (GetStranaParov() == u'X')
        return {};
    // The pairing row shares the record's id, and the key must be in the field before the INSERT
    // is put together from the fields.
    FieldByName(QStringLiteral("ID_PARDO"))->SetAsString(IdText());
    QString text;
    DejInsertSQL(QStringLiteral("TPARDO"), provest, text);
    return text;
}

// A new document's pairing row is written with its other rows.
void TKWQueryTridaDokla::DoplnVlozeni(QStringList& prikazy)
{
    TKWQueryTrida::DoplnVlozeni(prikazy);
    // Added after the base class's statements, and only if there is one: a document that pairs
    // nothing adds no empty command.
    if (const QString text = ParovaciRadek(false); !text.isEmpty())
        prikazy << text;
}

// A document that becomes pairable in the edit gets its row, with the
// pairing fields the record's write left out, after that write; the cursor
// is opened again at the record, which its old keys (no pairing row) would
// no longer find.
void TKWQueryTridaDokla::DoPostDependent()
{
    TKWQueryTrida::DoPostDependent();
    // Both must hold: the record was read without a pairing row, and its side, as it stands after
    // the edit, now pairs.
    if (!BezParovacihoRadku() || GetStranaParov() == u'X')
        return;
    // The row is written here with all its values, since VynechParovaciPole kept them out of the
    // record's own write.
    ParovaciRadek(true);
    ReopenAfterPost(QStringLiteral("ID_OBJCT=") + IdText());
}

void TKWQueryTridaDokla::DoBeforeEdit()
{
    TKWQueryTrida::DoBeforeEdit();
    DoplnParovaciRadek();
}

// A pairing document made without the client (CREATE_OBJCT) has no pairing
// row: it gets one before it is edited and the record is read again with it,
// so that the save writes the pairing fields into a row that is there and
// reads the record back by the keys it has (inserted after the record's
// write, the row made the record no row of its query: "Záznam byl zrušen").
void TKWQueryTridaDokla::DoplnParovaciRadek()
{
    const TField* pardo = FindField(QStringLiteral("ID_PARDO"));
    const QString id = IdText();
    // Ends when the query has no such column, when the row is already there, when there is no id
    // yet and when the document pairs nothing.
    if (!pardo || !pardo->IsNull() || id.isEmpty() || GetStranaParov() == u'X')
        return;
    // Only the key is inserted; the other columns are filled by the save that follows the edit.
    Session()->ProvedSQL(QStringLiteral("insert into TPARDO (ID_PARDO) values (:<Id)"),
                         {SQLArgId(QStringLiteral("Id"), id)});
    RefreshLocate(QStringLiteral("ID_OBJCT=") + id);
}

// A document made without the client (CREATE_OBJCT) has no pairing row yet.
bool TKWQueryTridaDokla::BezParovacihoRadku() const
{
    // Asks for the value as read, not the current one, because ParovaciRadek puts the id into the
    // field during the save. On an insert the answer is no, as that row goes through DoplnVlozeni.
    return State() == TDataSetState::dsEdit && GetOldFieldValue(FieldByName(QStringLiteral("ID_PARDO"))).isNull();
}

// A document without its pairing row: the record's write leaves the
// pairing fields out rather than update a row that is not there ("Záznam
// byl zrušen"). One that pairs nothing keeps no row, as a new one gets none;
// one made pairable in the edit gets the row with them (DoPostDependent).
void TKWQueryTridaDokla::VynechParovaciPole()
{
    if (!BezParovacihoRadku())
        return;
    // The fields are found by the ending of their names: VARS_PARDO and FORMA_UHR_PARDO are left
    // out, DAT_VZNIK_OBJCT is still written. A pairing column under another ending would slip
    // through.
    for (TField* pole : Fields())
        if (pole->FieldName().endsWith(QLatin1String("_PARDO")))
            ForgetColumnChange(pole);
}

// ---- Checks before saving ----------------------------------------------------------------

bool TKWQueryTridaDokla::ZkontrolujUcelDodavky()
{
    // Only the OBDODL family must have a purpose; other classes may be saved with "XX".
    if (!DejKod().startsWith(QLatin1String("OBDODL")) || GetUcelDodavky() != QLatin1String("XX"))
        return true;
    ZpravaChyba(QStringLiteral("Účel dodávky nesmí být <neurčeno>"), 0);
    if (TField* pole = FindField(QStringLiteral("UCEL_DODAV_DOKLA")))
        pole->FocusControl();
    return false;
}

bool TKWQueryTridaDokla::ZkontrolujVatnoActor()
{
    TField* vatno = FindField(QStringLiteral("VATNO_ACTOR_DOKLA"));
    TField* vznik = FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    // An issued document is not questioned again, nor is one without a number or without the date
    // column.
    if (!vatno || vatno->IsNull() || GetVystaven() || !vznik)
        return true;
    // An edit that touched neither the number nor the date does not bring the question back at
    // each save. A new record is always checked.
    if (State() != TDataSetState::dsInsert && GetOldFieldValue(vatno) == vatno->Value()
        && GetOldFieldValue(vznik) == vznik->Value())
        return true;
    const QString cislo = vatno->AsString();
    // A missing bound leaves that side open, and both bounds count as valid: a number ending on 31
    // March passes for a document of 31 March. Only the day of the document is sent, so its time
    // plays no part.
    const bool platne = Session()->DejSQLBool(
        QStringLiteral("SET :Result = (SELECT (DT_START_VATNO = null or DT_START_VATNO <= :<DtVznik) and "
                       "(DT_END_VATNO = null or DT_END_VATNO >= :<DtVznik) from TVATNO where VATNO_VATNO = :<Vatno)"),
        false,
        {SQLArgDate(QStringLiteral("DtVznik"), vznik->IsNull() ? QDate() : vznik->AsDateTime().date()),
         SQLArgText(QStringLiteral("Vatno"), cislo)});
    if (platne)
        return true;
    // A number out of its time does not forbid the save; anything but yes makes DoBeforePost
    // abort.
    return ZpravaDotaz(QStringLiteral("DIČ ") + cislo + QStringLiteral(" je mimo platnost.") + QStringLiteral("\r\n") +
                           QStringLiteral("Opravdu doklad takto uložit?"),
                       2) == mrYes;
}

bool TKWQueryTridaDokla::ZkontrolujFormuUhrady(const QString& forma)
{
    // DoBeforePost passes an empty form for documents that are on neither side of payment, so they
    // need no account.
    if (forma.isEmpty())
        return true;
    const QString kont = GetIdPenKont();
    // What kind of account it is follows from its class. Without one both tests below are false,
    // so every form that needs an account is refused.
    const QString trida = kont.isEmpty() ? QString() : Session()->DejTriduObjektu(kont);
    const bool banka = trida == QLatin1String("OBSLDKBU");
    const bool pokladna = trida == QLatin1String("OBSLDKPO");
    const QString nazev = QStringLiteral("\"") + TextCiselniku(QStringLiteral("FORMA_UHR"), forma) + QStringLiteral("\"");
    // Returns false, so that each check can report, move the focus and refuse in one statement.
    auto odmitni = [this](const QString& text, const char* pole = nullptr) {
        ZpravaChyba(text, 0);
        if (pole)
            if (TField* f = FindField(QLatin1String(pole)))
                f->FocusControl();
        return false;
    };
    if (JeForma(forma, {"BP", "PK", "IN"}) && !banka)
        return odmitni(QStringLiteral("Pro formu úhrady ") + nazev + QStringLiteral(" musí být určen bankovní účet"));
    if (forma == QLatin1String("HO") && !pokladna)
        return odmitni(QStringLiteral("Pro formu úhrady ") + nazev + QStringLiteral(" musí být určena pokladna"));
    // Either kind will do here: "SL" passes with a cash desk, where "BP" would have been refused
    // above.
    if (JeForma(forma, {"SL", "DO"}) && !banka && !pokladna)
        return odmitni(QStringLiteral("Pro formu úhrady ") + nazev +
                       QStringLiteral(" musí být určen bankovní účet nebo pokladna"));
    const QString kod = DejKod();
    const bool cisloChybi = Text(QStringLiteral("CISLO_BANUC_PARDO")).isEmpty();
    const QString textUctu =
        QStringLiteral("Pro formu úhrady ") + nazev + QStringLiteral(" musí být určeno číslo bankovního účtu protistrany");
    // For received documents the partner's account number is needed with "BP", for the two issued
    // classes with "IN". A received template may be saved without the number.
    const bool prijaty = kod == QLatin1String("OBDODDNA") || kod == QLatin1String("OBDOZLPR");
    if (!prijaty && (kod == QLatin1String("OBDODDPR") || kod == QLatin1String("OBDOZLVY")) &&
        forma == QLatin1String("IN") && cisloChybi)
        return odmitni(textUctu, "CISLO_BANUC_PARDO");
    if (prijaty && forma == QLatin1String("BP") && cisloChybi && !JeSablona(this))
        return odmitni(textUctu, "CISLO_BANUC_PARDO");
    return true;
}

bool TKWQueryTridaDokla::ZkontrolujNevystaveny(const QString& forma)
{
    if (GetVystaven())
        return true;
    // The message asks the user to correct the kind first, so the save stops.
    const TField* druh = FindField(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"));
    // Null and 0 both mean that no default kind was chosen, so there is nothing to test against
    // the period.
    if (druh && !druh->IsNull() && druh->AsInteger() != 0 && GlobInfo && GlobInfo->SeznamObdobi())
        if (const TKDphObdobi* obdobi = DejDphObdobiDleData();
            obdobi && !GlobInfo->SeznamObdobi()->JeDruhDphPlatny(druh->AsInteger(), obdobi->Idi)) {
            ZpravaChyba(QStringLiteral("Druh DPH, který je zadaný jako výchozí pro doklad (karta Další...)\r\nnelze "
                                       "použít v období, zadaném v tomto dokladu\r\n\r\nOpravte údaj a potom znovu "
                                       "proveďte uložení dat"),
                        1);
            return false;
        }
    const QString actor = IdAktera();
    // The partner's ban on transfers matters only for "BP", on side M and with a known partner;
    // all else passes without a query.
    if (forma != QLatin1String("BP") || actor.isEmpty() || GetStranaParov() != u'M')
        return true;
    if (Session()->DejSQLBool(QStringLiteral("SET :Result = (SELECT PREVOD_POVOL_SUBJC from TSUBJC where ID_SUBJC = "
                                             ":<IdActor)"),
                              false, {SQLArgId(QStringLiteral("IdActor"), actor)}))
        return true;
    if (TField* pole = FindField(QStringLiteral("FORMA_UHR_PARDO")))
        pole->FocusControl();
    ZpravaInfo(QStringLiteral("Pro odběratele ") + Session()->DejNazevObjektu(actor) +
                   QStringLiteral(" je zakázána forma úhrady \"Bankovní převod\" !") + QStringLiteral("\r\n") +
                   QStringLiteral("Vyberte jinou formu úhrady!"),
               0);
    return false;
}

bool TKWQueryTridaDokla::ZkontrolujMenuUctu(const QString& forma)
{
    const QString kont = GetIdPenKont();
    // Currencies are compared for these two forms only. The account's kind was settled by
    // ZkontrolujFormuUhrady before: "BP" has a bank account here, "HO" a cash desk.
    if (kont.isEmpty() || (forma != QLatin1String("BP") && forma != QLatin1String("HO")))
        return true;
    const QString mena = GetMena();
    QString menaUctu;
    if (forma == QLatin1String("BP")) {
        menaUctu = Session()->DejSQLStr(
            QStringLiteral("SET :RESULT = (SELECT MENA_BANUC FROM TSLBUC, TBANUC WHERE ID_SLBUC = :<IdUctu AND "
                           "SWIFT_BANUC_SLBUC = SWIFT_BANUC AND CISLO_BANUC_SLBUC = CISLO_BANUC)"),
            QString(), {SQLArgId(QStringLiteral("IdUctu"), kont)});
        // A bank account has one currency, so the texts are simply compared. A cash desk is asked
        // below whether at least one product in this currency is linked to it.
        if (menaUctu == mena)
            return true;
    } else if (Session()->DejSQLBool(
                   QStringLiteral("SET :Result = Exists(SELECT * from TPRPEN, TVAZBY where MENA_PRPEN = :<Mena and "
                                  "ID_B_VAZBY = :<IdPokladny and ID_ROLES_VAZBY = :<TypVazby and ID_PRPEN = ID_A_VAZBY)"),
                   false,
                   {SQLArgText(QStringLiteral("Mena"), mena), SQLArgId(QStringLiteral("IdPokladny"), kont),
                    SQLArgInt(QStringLiteral("TypVazby"), TypVaz_ProduktSkladem)})) {
        return true;
    }
    return ZpravaDotaz(QStringLiteral("Měna tohoto dokladu (%1) neodpovídá měně zvoleného účtu / pokladny (%2).\r\n"
                                      "Opravdu chcete doklad takto uložit?")
                           .arg(mena, menaUctu),
                       0) == mrYes;
}

bool TKWQueryTridaDokla::ZkontrolujVarSymbolPredUlozenim()
{
    TField* vars = FindField(QStringLiteral("VARS_PARDO"));
    // Remembered for DoAfterPost, which checks the symbol once more if it was empty at this point
    // and has been filled by then.
    FVarSymbolPrazdny = !vars || vars->IsNull() || vars->AsString().isEmpty();
    if (FVarSymbolPrazdny)
        return true;
    // A symbol the edit did not change was dealt with at an earlier save and is not asked about
    // again.
    if (State() != TDataSetState::dsInsert && GetOldFieldValue(vars) == vars->Value())
        return true;
    return ZkontrolujVarSymbol(true);
}

void TKWQueryTridaDokla::DoBeforePost()
{
    if (!ZkontrolujUcelDodavky())
        Abort();
    // The document's copy of the partner follows the object's field before the later checks and
    // the write; it is set only when it differs, so as not to mark a change needlessly.
    if (TField* actor = FindField(QStringLiteral("ID_ACTOR_DOKLA")); actor && FldActorObjct
        && actor->Value() != FldActorObjct->Value())
        actor->SetValue(FldActorObjct->Value());
    if (!ZkontrolujVatnoActor())
        Abort();
    const QChar strana = GetStranaParov();
    // On sides other than D and M the form is left empty, and the form, transfer and currency
    // checks then let the document pass.
    const QString forma = strana == u'D' || strana == u'M' ? Text(QStringLiteral("FORMA_UHR_PARDO")) : QString();
    // The first refusal ends the chain, so the user gets one message at a time. The later checks
    // rely on this order.
    if (!ZkontrolujFormuUhrady(forma) || !ZkontrolujNevystaveny(forma) || !ZkontrolujMenuUctu(forma)
        || !ZkontrolujVarSymbolPredUlozenim())
        Abort();
    TKWQueryTrida::DoBeforePost();
    // Comes after the base step, so that pairing fields changed there are left out of the write as
    // well.
    VynechParovaciPole();
}

// ---- After saving -------------------------------------------------------------------

void TKWQueryTridaDokla::DoAfterPost()
{
    // The record is already saved, so the user is only told of a duplicate symbol and not asked.
    if (FVarSymbolPrazdny)
        ZkontrolujVarSymbol(false);
    // Read before the base step, so that the test below holds even if that step clears the flag.
    const bool zmenaData = DatVznikZmenen;
    TKWQueryTrida::DoAfterPost();
    FPredchoziDphObdobi.reset();
    FBezObsahuVkladaneho.reset();
    const QString id = IdText();
    // The call below is for documents not yet issued whose date was changed in this save.
    if (GetVystaven() || !zmenaData || id.isEmpty())
        return;
    try {
        const TField* vznik = FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"));
        Session()->ProvedSQL(
            QStringLiteral("Call Refr_Dokla_Kurs(:<IdDokla, :<Okamzik, \"ST\", True)"),
            {SQLArgId(QStringLiteral("IdDokla"), id),
             SQLArgText(QStringLiteral("Okamzik"), vznik->IsNull() ? QString() : vznik->AsDateTime().toString(Qt::ISODate))});
    } catch (std::exception& e) {
        // The save itself has succeeded by now, so a failure here is reported and not passed on.
        ZpracujVyjimku(e, this, QStringLiteral("DoAfterPost"));
    }
}

void TKWQueryTridaDokla::DoAfterCancel()
{
    TKWQueryTrida::DoAfterCancel();
    // The kept period belongs to the edit that has just been dropped.
    FPredchoziDphObdobi.reset();
}

void TKWQueryTridaDokla::DoAfterScroll()
{
    TKWQueryTrida::DoAfterScroll();
    // These were worked out for the row being left; kept on, they would be applied to the next
    // document.
    FIdZaklPredkontace.clear();
    FImplicitniZakl.reset();
    PosledniDruhDph = 0;
}

void TKWQueryTridaDokla::NastavVytisten(bool vytisten)
{
    // The flag goes one way: false never clears it, a document not yet issued does not get it, and
    // one that has it is not written again.
    if (!vytisten || !GetVystaven() || GetVytisten())
        return;
    try {
        PaNastav(QStringLiteral("VYTISTEN_DOKLA"), true, QString(), true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NastavVytisten"));
    }
}

// ---- The variable symbol ---------------------------------------------------------------

bool TKWQueryTridaDokla::ZkontrolujVarSymbol(bool ptatSe)
{
    const QString symbol = Text(QStringLiteral("VARS_PARDO"));
    if (symbol.isEmpty() || JeSablona(this))
        return true;
    try {
        const QString kod = DejKod();
        const bool prijaty = kod == QLatin1String("OBDODDNA") || kod == QLatin1String("OBDOZLPR");
        const QString actor = IdAktera();
        // For a received document a repeated symbol matters only within one partner. With none, or
        // an anonymous one, there is nobody to compare with.
        if (prijaty && (actor.isEmpty() || JeAnonymni(actor)))
            return true;
        const QString id = IdText();
        TKSQLArgs args{SQLArgText(QStringLiteral("VarS"), symbol)};
        // The conditions and their arguments grow together: each part added to the text brings its
        // own value. For a saved received document the query gets VarS, IdDokla and IdActor, for a
        // new issued one without an id only VarS.
        QString podminky;
        // Leaves out the document itself, which the check made after the save would otherwise find
        // as its own duplicate.
        if (!id.isEmpty()) {
            podminky += QStringLiteral("  ID_PARDO <> :<IdDokla and ");
            args.push_back(SQLArgId(QStringLiteral("IdDokla"), id));
        }
        if (prijaty) {
            podminky += QStringLiteral("  ID_ACTOR_OBJCT = :<IdActor and ");
            args.push_back(SQLArgId(QStringLiteral("IdActor"), actor));
        }
        const bool pouzit = Session()->DejSQLBool(
            QStringLiteral("SET :Result = Exists( SELECT VARS_PARDO from TPARDO, TOBJCT where VARS_PARDO = :<VarS "
                           "and ") +
                podminky + QStringLiteral("  ID_OBJCT = ID_PARDO )"),
            false, args);
        if (!pouzit)
            return true;
        QString text = QStringLiteral("Variabilní symbol ") + symbol + QStringLiteral(" je již použit u jiného dokladu");
        if (prijaty)
            text += QStringLiteral("\r\ns aktérem \"") + Session()->DejNazevObjektu(actor) + QStringLiteral("\"");
        // When not asking, a duplicate is only announced and the answer is still true.
        if (!ptatSe) {
            ZpravaInfo(text, 0);
            return true;
        }
        return ZpravaDotaz(text + QStringLiteral("\r\n\r\nChcete přesto pokračovat?"), 0) == mrYes;
    } catch (std::exception& e) {
        // Adds where it happened and passes the exception on: a check that failed must not count
        // as a symbol that is free.
        DoplnKontext(e, this, QStringLiteral("ZkontrolujVarSymbol"), QString());
        throw;
    }
}
