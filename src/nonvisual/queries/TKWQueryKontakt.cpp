/*
 * Runs the contact query and keeps three server-side facts about the current row beside it.
 * RefrAktObj reads them after each row refresh, unless a post may reuse them or the caller has
 * asked to supply them; Post, DoBeforePost and RefrAktObj share the flags that decide this.
 * FIdVlastnosti names the contact whose facts are held and FChybiVlastnosti the one still waiting,
 * so an answer is not given to another row. Separate change handlers derive the sex, birth date
 * and administrator flags from what is typed.
 */
#include "nonvisual/queries/TKWQueryKontakt.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"

#include <QScopedValueRollback>
#include <iterator>
#include <utility>

const TKWQueTridaClass TKWQueryKontakt::Trida_ = {
    "TKWQueryKontakt", &TKWQueryKontakt::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryKontakt(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceKontaktu(&TKWQueryKontakt::Trida_);

const QString TridaUzivatelu = QStringLiteral("OBSUOSUZ");

// The administrator flags that a top administrator holds all of.
const char* const FlagySpravce[] = {"GRPUSR_ADMIN_UZIVA", "MAIL_ADMIN_UZIVA", "ACCOUNT_ADMIN_UZIVA",
                                    "PRINT_ADMIN_UZIVA", "SABL_ADMIN_UZIVA", nullptr};
// Of those, the ones a top administrator cannot be without.
const char* const FlagyTopSpravce[] = {"GRPUSR_ADMIN_UZIVA", "MAIL_ADMIN_UZIVA", "ACCOUNT_ADMIN_UZIVA",
                                       "PRINT_ADMIN_UZIVA", nullptr};

const char* const UliceExt[] = {"ULICE_EXT_1_SUBJC", "ULICE_EXT_2_SUBJC"};
const char* const DruhaAdresa[] = {"ULICE_2_SUBJC", "MISTO_2_SUBJC"};
constexpr int DelkaUliceExt = 64;

TKSQLArg ArgKontakt(const QString& id)
{
    return SQLArgId(QStringLiteral("IdSubjc"), id);
}

} // namespace

TKWQueryKontakt::TKWQueryKontakt(TComponent* owner) : TKWQueryTrida(owner)
{
    ZakladniKodTridy = KodObsluhovaneTridy();
}

TKWQueryKontakt::~TKWQueryKontakt()
{
    // In this body the members still exist and virtual calls still reach this class's overrides.
    CloseOnDestroy();
}

bool TKWQueryKontakt::Edituje() const
{
    return State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert;
}

QString TKWQueryKontakt::IdKontaktu() const
{
    return FldIdObjct && !FldIdObjct->IsNull() ? FldIdObjct->AsString() : QString();
}

void TKWQueryKontakt::SetKodTridy(const QString& value)
{
    TKWQueryTrida::SetKodTridy(value);
    static const QString Osoby = QStringLiteral(", TOSOBY");
    // SetZamestnanec only stores its flag, so it must be called before the class code is set. Text
    // that already names TZAMES is left alone, or the join would be put in twice.
    if (!FZamestnanec || CommandText().contains(QLatin1String("TZAMES")) || !CommandText().contains(Osoby))
        return;
    QString text = CommandText();
    // The left join keeps persons who have no employee row; their TZAMES columns are null.
    text.replace(text.indexOf(Osoby), Osoby.size(),
                 QStringLiteral(", (SELECT * from TOSOBY left join TZAMES on ID_ZAMES = ID_OSOBY) "));
    SetCommandText(text);
}

void TKWQueryKontakt::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    // Detaching drops the pointers; the methods that use them test for null.
    if (!init) {
        FldRodneCislo = FldPohlavi = FldPrijmeni = FldDfltPostAdr = FldTopAdmin = nullptr;
        return;
    }
    FldRodneCislo = FindField(QStringLiteral("RODNE_CISLO_OSOBY"));
    FldPohlavi = FindField(QStringLiteral("POHL_OSOBY"));
    FldPrijmeni = FindField(QStringLiteral("PRIJMENI_OSOBY"));
    FldDfltPostAdr = FindField(QStringLiteral("DFLT_POST_ADR_SUBJC"));
    FldTopAdmin = FindField(QStringLiteral("TOP_ADMIN_UZIVA"));
    if (FldRodneCislo)
        FldRodneCislo->OnChange = [this](TField* f) { RodneCisloChange(f); };
    if (FldPrijmeni)
        FldPrijmeni->OnChange = [this](TField* f) { PrijmeniChange(f); };
    if (FldTopAdmin)
        FldTopAdmin->OnChange = [this](TField* f) { TopAdminChange(f); };
}

void TKWQueryKontakt::Post()
{
    // The rollback resets the flag even when the base throws, so a failed post does not make later
    // refreshes look like part of it.
    const QScopedValueRollback<bool> uklada(FUklada, true);
    // Cleared before the base runs, since DoBeforePost and RefrAktObj may set it again in the
    // course of this post.
    FVlastnostiPoZapisu = false;
    TKWQueryTrida::Post();
}

// A post refreshes its row up to three times after the write (the state,
// the resync, the viewer); the facts are read once for them all, and not
// at all after an edit that changed no second address of the contact they
// were read for (the default kind, the row's own, is taken again).
void TKWQueryKontakt::RefrAktObj()
{
    TKWQueryTrida::RefrAktObj();
    if (FUklada && FVlastnostiPoZapisu) {
        FVychoziPostAdr = DejDfltPostAdr() != 2 ? 1 : 2;
        return;
    }
    // The exchange comes first in the condition, so a request to defer is used up even during a
    // post, where the facts are then read at once.
    if (std::exchange(FOdlozitVlastnosti, false) && !FUklada) {
        // ZrusVlastnosti empties FChybiVlastnosti itself; the ID it returns is assigned afterwards
        // and marks this row as waiting.
        FChybiVlastnosti = ZrusVlastnosti();
        FVlastnostiPoZapisu = false;
        return;
    }
    InitPrivateProperty();
    // Only a read in browse state counts as made after the write; a refresh while the row is still
    // being edited does not spare the next one.
    FVlastnostiPoZapisu = FUklada && State() == TDataSetState::dsBrowse;
}

void TKWQueryKontakt::DoBeforeInsert()
{
    TKWQueryTrida::DoBeforeInsert();
    InitPrivateProperty();
}

void TKWQueryKontakt::DoBeforePost()
{
    TKWQueryTrida::DoBeforePost();
    for (const char* jmeno : UliceExt) {
        TField* field = FindField(QLatin1String(jmeno));
        // A line of 70 characters keeps its first 64; one of 64 or fewer is not written at all.
        if (field && field->AsString().size() > DelkaUliceExt)
            field->SetAsString(field->AsString().left(DelkaUliceExt));
    }
    // An inserted contact does not qualify, nor does one whose facts were never read or failed to
    // load: FIdVlastnosti then differs from its ID and the refresh asks the server.
    FVlastnostiPoZapisu = FUklada && State() == TDataSetState::dsEdit && !IdKontaktu().isEmpty()
                          && FIdVlastnosti == IdKontaktu() && !ZmenaDruheAdresy();
}

// The row's part of the facts: whether the contact has a second address.
bool TKWQueryKontakt::ZmenaDruheAdresy() const
{
    for (const char* jmeno : DruhaAdresa)
        if (const TField* field = FindField(QLatin1String(jmeno)); field && IsFieldModified(field))
            return true;
    return false;
}

QString TKWQueryKontakt::SqlVlastnosti(const QString& parametr)
{
    // Each condition adds its own power of two, so one integer carries all three: 5 is 1 + 4, a
    // changeable default address and a unit but no further address. The single arg call fills in
    // the parameter name in all three places.
    return QStringLiteral("CASE WHEN Subjc_muze_menit_dflt_post_adr(:<%1) THEN 1 ELSE 0 END "
                          "+ CASE WHEN EXISTS (SELECT * from TPOADR where ID_SUBJC_POADR = :<%1) THEN 2 ELSE 0 END "
                          "+ CASE WHEN EXISTS (SELECT * from TORJED where ID_ORGAN_ORJED = :<%1) THEN 4 ELSE 0 END")
        .arg(parametr);
}

// The contact's address and unit facts in one round trip.
void TKWQueryKontakt::InitPrivateProperty()
{
    // The old facts are dropped before the query, so after an error they stay false and belong to
    // no contact, and the next post reads them again.
    const QString id = ZrusVlastnosti();
    if (id.isEmpty())
        return;
    try {
        PrevezmiVlastnosti(id, KConnection(this)->DejSQLInt(QStringLiteral("SET :Result = ") + SqlVlastnosti(QStringLiteral("IdSubjc")),
                                                            0, {ArgKontakt(id)}));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InitPrivateProperty"));
    }
}

// Forgets the facts and answers the contact to read them for. Without a
// relation the address its letters go to is its own default kind as just
// read (the second one, else the first), so the server is not asked for it.
QString TKWQueryKontakt::ZrusVlastnosti()
{
    const QString id = IdKontaktu();
    FLzeMenitDfltPostAdr = false;
    FMaDalsiAdresy = false;
    FMaJednotky = false;
    // A kind of 0 counts as the first address, as does a row without an ID.
    FVychoziPostAdr = id.isEmpty() || DejDfltPostAdr() != 2 ? 1 : 2;
    FIdVlastnosti.clear();
    FChybiVlastnosti.clear();
    return id;
}

void TKWQueryKontakt::PrevezmiVlastnosti(const QString& id, int vlastnosti)
{
    FLzeMenitDfltPostAdr = (vlastnosti & 1) != 0;
    FMaDalsiAdresy = (vlastnosti & 2) != 0;
    FMaJednotky = (vlastnosti & 4) != 0;
    // NastavVlastnosti passes FChybiVlastnosti itself by reference, so the ID must be copied
    // before the clear below empties it.
    FIdVlastnosti = id;
    FChybiVlastnosti.clear();
}

bool TKWQueryKontakt::VlastnostiChybi() const
{
    // After a move to another row the IDs differ, and an answer meant for the earlier contact is
    // ignored.
    return !FChybiVlastnosti.isEmpty() && FChybiVlastnosti == IdKontaktu();
}

void TKWQueryKontakt::NastavVlastnosti(int vlastnosti)
{
    if (VlastnostiChybi())
        PrevezmiVlastnosti(FChybiVlastnosti, vlastnosti);
}

void TKWQueryKontakt::DoctiVlastnosti()
{
    FOdlozitVlastnosti = false;
    // The read is for the current row, whichever contact was waiting; with none waiting, the
    // server is not asked.
    if (!FChybiVlastnosti.isEmpty())
        InitPrivateProperty();
}

int TKWQueryKontakt::DejDfltPostAdr() const
{
    const QString hodnota = FldDfltPostAdr ? FldDfltPostAdr->AsString() : QString();
    if (hodnota == QLatin1String("1"))
        return 1;
    if (hodnota == QLatin1String("2"))
        return 2;
    // Null, empty or unknown text counts as kind 0.
    return 0;
}

void TKWQueryKontakt::SetDfltPostAdr(int druh)
{
    // A value out of range is dropped without a message.
    if (FldDfltPostAdr && druh >= 0 && druh <= 2)
        FldDfltPostAdr->SetAsString(QString::number(druh));
}

qint64 TKWQueryKontakt::DejIdDfltElAdr()
{
    return KConnection(this)->DejSQLInt64(
        QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, :<IdSubjc, \"E\")"), 0, {ArgKontakt(IdKontaktu())});
}

bool TKWQueryKontakt::JeInterniUzivatel()
{
    TField* interni = FindField(QStringLiteral("INTERNI_UZIVA"));
    // The class code must match exactly; a closed query or a missing column gives false.
    return Active() && GetKodTridy() == TridaUzivatelu && interni && interni->AsBoolean();
}

// A surname ending like a woman's or a man's tells the sex.
void TKWQueryKontakt::PrijmeniChange(TField* field)
{
    if (!Edituje() || !FldPohlavi)
        return;
    const QString prijmeni = field->AsString();
    // Surnames of one or two characters are too short to judge, and an ending other than the two
    // below leaves the sex as it is.
    if (prijmeni.size() <= 2)
        return;
    if (prijmeni.endsWith(QChar(0x00E1))) // á
        FldPohlavi->SetAsString(QStringLiteral("Z"));
    else if (prijmeni.endsWith(QChar(0x00FD))) // ý
        FldPohlavi->SetAsString(QStringLiteral("M"));
}

void TKWQueryKontakt::RodneCisloChange(TField* field)
{
    if (field->IsNull())
        return;
    const QString soucasne = FldPohlavi ? FldPohlavi->AsString() : QString();
    // Decomposition starts from the present sex, or from M when none is given, and from the
    // present date or 0.
    QChar pohlavi = soucasne.isEmpty() ? QLatin1Char('M') : soucasne.at(0);
    TField* vznik = FldDatVznikObjct;
    TDateTime datum = vznik && !vznik->IsNull() ? FromQDateTime(vznik->AsDateTime()) : 0;
    // When the number cannot be taken apart, the user is told and both the sex and the date stay
    // as they were.
    if (!RozlozRodneCislo(field->AsString(), pohlavi, datum)) {
        ZpravaChyba(QStringLiteral("Z rodného čísla nelze zjistit datum narození.\r\nZřejmě je zápis nekorektní."), 0);
        return;
    }
    if (FldPohlavi)
        FldPohlavi->SetAsString(QString(pohlavi));
    if (vznik)
        vznik->SetAsDateTime(ToQDateTime(datum));
}

void TKWQueryKontakt::TopAdminChange(TField* field)
{
    if (!Edituje())
        return;
    // Switching the flag on sets all five administrator flags; switching it off only unlocks four
    // of them and leaves their values, so the rights have to be taken away one by one.
    const bool top = field->AsBoolean();
    if (top) {
        for (const char* const* jmeno = FlagySpravce; *jmeno; ++jmeno)
            if (TField* flag = FindField(QLatin1String(*jmeno)))
                flag->SetAsBoolean(true);
    }
    NastavPoleReadOnly(FlagyTopSpravce, top);
    // The template flag is not in the locked list: a top administrator gets it but may give it up,
    // and switching off writes back its present value.
    if (TField* sablony = FindField(QStringLiteral("SABL_ADMIN_UZIVA")))
        sablony->SetAsBoolean(top || sablony->AsBoolean());
}

void TKWQueryKontakt::NastavPoleReadOnly(const char* const* jmena, bool readOnly)
{
    // The list must end with a null pointer, which is what stops the loop; columns that the query
    // lacks are skipped.
    for (; *jmena; ++jmena)
        if (TField* field = FindField(QLatin1String(*jmena)))
            field->SetReadOnly(readOnly);
}

void TKWQueryKontakt::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTrida::NastavReadOnlyFieldu(stav);
    // While a new record is being filled, the locks stay as the base has set them.
    if (VNovemZaznamu)
        return;
    // With no logged-in user both rights are false, so the fields that depend on them are locked.
    const bool jsemTop = Uzivatel && Uzivatel->GetTopAdmin();
    const bool jsemSpravceSkupin = Uzivatel && Uzivatel->GetGrpUsrAdmin();
    const QString kod = GetKodTridy();
    if (kod == TridaUzivatelu) {
        if (FldTopAdmin)
            FldTopAdmin->SetReadOnly(!jsemTop);
        const bool upravovanyTop = FldTopAdmin && FldTopAdmin->AsBoolean();
        // The flags are open only to a top administrator editing a user who is not one; for a top
        // administrator's own row they follow from the top flag.
        NastavPoleReadOnly(FlagySpravce, upravovanyTop || !jsemTop);
    }
    if (kod.startsWith(QLatin1String("OBSUOR"))) {
        // The domain is locked just for the organisation named by GlobInfo. The test for an empty
        // ID keeps a contact without one from matching an organisation that is not set.
        if (TField* domena = FindField(QStringLiteral("DOMENA_SUBJC")))
            domena->SetReadOnly(GlobInfo && !IdKontaktu().isEmpty() && IdKontaktu() == GlobInfo->IdUserOrgan);
    }
    // Either right is enough to change this group.
    if (TField* skupina = FindField(QStringLiteral("ID_OWN_GRP_MAIL_SEND_SUBJC")))
        skupina->SetReadOnly(!jsemTop && !jsemSpravceSkupin);
}
