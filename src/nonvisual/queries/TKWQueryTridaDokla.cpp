/*
 * Keeps the header of a document consistent while it is edited: PripojFieldy ties field changes to
 * handlers, and these write dependent fields through Zapis, which can set off further handlers. A
 * new creation date can thus set the supply date, that the VAT period, and that the rates.
 * FMeniDphAgendu and FMeniVatnoActor stop the VAT agenda and the partner's VAT number from setting
 * each other in circles. NastavReadOnlyFieldu derives the locks from the state reached. Readers
 * give a fallback for a closed dataset or null field; row counts, totals and weights come from the
 * server.
 */
#include "nonvisual/queries/TKWQueryTridaDokla.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KDph.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"

#include <cstdlib>
#include <functional>

const TKWQueTridaClass TKWQueryTridaDokla::Trida_ = {
    "TKWQueryTridaDokla", &TKWQueryTridaDokla::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTridaDokla(owner); }};

namespace {

// Serves every code beginning "OBDO" that no longer prefix is registered for.
const TRegistraceTridyDotazu RegistraceDokladu(&TKWQueryTridaDokla::Trida_);

// The rate of a currency field (percent) in ten-thousandths of a percent.
qint64 SazbaPole(const TField* pole)
{
    // A missing or null rate counts as 0; a rate of 21 % comes back as 210000.
    if (!pole || pole->IsNull())
        return 0;
    return pole->AsCurrency().Raw();
}

} // namespace

TKWQueryTridaDokla::TKWQueryTridaDokla(TComponent* owner) : TKWQueryTrida(owner) {}

TKWQueryTridaDokla::~TKWQueryTridaDokla()
{
    // Has to happen here: once the base destructor runs, virtual calls no longer reach this
    // class's overrides.
    CloseOnDestroy();
}

// ---- Small helpers ---------------------------------------------------------------------

TKSQLConnection* TKWQueryTridaDokla::Session() const
{
    // Null when there is no connection or it is of another class. The SQL lookups below use the
    // result directly, so they need a TKSQLConnection in place.
    return dynamic_cast<TKSQLConnection*>(Connection());
}

bool TKWQueryTridaDokla::Edituje() const
{
    return State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert;
}

// A closed dataset, a missing column and a null value all read as empty text, so a caller cannot
// tell them apart.
QString TKWQueryTridaDokla::Text(const QString& jmeno) const
{
    const TField* pole = FindField(jmeno);
    return JeOtevreny() && pole && !pole->IsNull() ? pole->AsString() : QString();
}

// Takes the first character only: a field holding "MX" reads as 'M', and an empty one as the given
// default.
QChar TKWQueryTridaDokla::Pismeno(const QString& jmeno, QChar def) const
{
    const QString text = Text(jmeno);
    return text.isEmpty() ? def : text.at(0);
}

bool TKWQueryTridaDokla::Priznak(const QString& jmeno) const
{
    const TField* pole = FindField(jmeno);
    // A first record being inserted counts although the dataset is still empty.
    return JeOtevreny() && (Edituje() || !IsEmpty()) && pole && !pole->IsNull() && pole->AsBoolean();
}

// Empty text means there is no document to ask about; the lookups below test for it first and
// return their neutral value without a query.
QString TKWQueryTridaDokla::IdText() const
{
    return FldIdObjct && JeOtevreny() && !FldIdObjct->IsNull() ? FldIdObjct->AsString() : QString();
}

namespace {

// The read-only rules bind the user's edits; the query's own rules write
// through them (and apply the rules again afterwards).
void ZapisDoPole(TField* pole, const std::function<void()>& zapis)
{
    const bool jenCteni = pole->ReadOnly();
    pole->SetReadOnly(false);
    // Restores the lock from its destructor, so the field gets its former state back even when the
    // write, or a change handler it sets off, throws.
    struct TObnova {
        TField* Pole;
        bool JenCteni;
        ~TObnova() { Pole->SetReadOnly(JenCteni); }
    } obnova{pole, jenCteni};
    zapis();
}

bool StejnaHodnota(const TField* pole, const QVariant& hodnota)
{
    // A null field equals nothing, not even 0, false or empty text. Writing false to a null flag
    // is therefore a real write that runs its change handler.
    if (pole->IsNull())
        return false;
    // The comparison follows the type of the new value, not that of the field. Currency has no
    // constant type number usable as a case label, so it is recognised in the default branch;
    // other types are compared as text.
    switch (hodnota.typeId()) {
    case QMetaType::Bool:
        return pole->AsBoolean() == hodnota.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return pole->AsLargeInt() == hodnota.toLongLong();
    case QMetaType::Double:
        return pole->AsFloat() == hodnota.toDouble();
    case QMetaType::QDateTime:
        return pole->AsDateTime() == hodnota.toDateTime();
    default:
        return hodnota.metaType() == QMetaType::fromType<Currency>() ? pole->AsCurrency() == hodnota.value<Currency>()
                                                                     : pole->AsString() == hodnota.toString();
    }
}

} // namespace

// The common way for this class's own rules to write a field. It ignores columns the current query
// does not have, so handlers can name fields that exist only for some document classes.
void TKWQueryTridaDokla::Zapis(const QString& jmeno, const QVariant& hodnota)
{
    TField* pole = FindField(jmeno);
    if (!pole)
        return;
    // A null value means clearing, which Vymaz does only if the field still holds something.
    if (hodnota.isNull()) {
        Vymaz(jmeno);
        return;
    }
    // An unchanged value is not written, so no change handler runs for it. This also ends chains
    // of handlers once the fields agree.
    if (StejnaHodnota(pole, hodnota))
        return;
    ZapisDoPole(pole, [&] {
        if (hodnota.metaType() == QMetaType::fromType<Currency>())
            pole->SetAsCurrency(hodnota.value<Currency>());
        else
            pole->SetValue(hodnota);
    });
}

void TKWQueryTridaDokla::Vymaz(const QString& jmeno)
{
    if (TField* pole = FindField(jmeno); pole && !pole->IsNull())
        ZapisDoPole(pole, [pole] { pole->Clear(); });
}

// Fills only a null field with zero; an amount already present, negative ones included, stays as
// it is.
void TKWQueryTridaDokla::Nuluj(const QString& jmeno)
{
    if (TField* pole = FindField(jmeno); pole && pole->IsNull())
        ZapisDoPole(pole, [pole] { pole->SetAsCurrency(Currency()); });
}

void TKWQueryTridaDokla::Pripoj(const QString& jmeno, void (TKWQueryTridaDokla::*handler)(TField*))
{
    // Assigning OnChange replaces any handler the field had before. The lambda holds a plain
    // pointer to this query, so the field must not fire once the query is gone.
    if (TField* pole = FindField(jmeno))
        pole->OnChange = [this, handler](TField* sender) { (this->*handler)(sender); };
}

void TKWQueryTridaDokla::ChybaZapisu(const QString& operace)
{
    // While the component is being loaded its properties may be set before the dataset can be
    // edited, so the refusal is not reported then.
    if (ComponentState().testFlag(csLoading))
        return;
    ZpravaChyba(QStringLiteral("TKWQueryTridaDokla.") + operace + QStringLiteral(" (") + Name() + QStringLiteral(")") +
                    QStringLiteral("\r") + QStringLiteral("Pokus o zápis do needitovatelného datasetu"),
                0);
}

void TKWQueryTridaDokla::Notifikuj(const TDataSetNotifyEvent& udalost)
{
    if (udalost)
        udalost(this);
}

TField* TKWQueryTridaDokla::PoleAktera() const
{
    return FldActorObjct;
}

QString TKWQueryTridaDokla::IdAktera() const
{
    return FldActorObjct && !FldActorObjct->IsNull() ? FldActorObjct->AsString() : QString();
}

// Linear search by ID. The result points into the period list's own data, so use it at once and do
// not keep it; it is null for an unknown kind or when no list is present.
const TDphDruh* TKWQueryTridaDokla::DruhDph(int druh) const
{
    if (!GlobInfo || !GlobInfo->SeznamObdobi())
        return nullptr;
    for (const TDphDruh& d : GlobInfo->SeznamObdobi()->DruhyDph())
        if (d.Id == druh)
            return &d;
    return nullptr;
}

// Falls back to the key itself when the dictionary, the code list or the text for the key is
// missing, so the caller still has something to display.
QString TKWQueryTridaDokla::TextCiselniku(const QString& ciselnik, const QString& klic) const
{
    if (Slovnik && Slovnik->SeznamCiselniku())
        if (const TKStdCiselnik* c = Slovnik->SeznamCiselniku()->DejCiselnik(ciselnik)) {
            const QString text = c->DejTextKlice(klic);
            if (!text.isEmpty())
                return text;
        }
    return klic;
}

bool TKWQueryTridaDokla::JeAnonymni(const QString& idSubjektu) const
{
    return GlobInfo && (idSubjektu == GlobInfo->IdNoNameOsoba || idSubjektu == GlobInfo->IdNoNameOrgan);
}

// ---- Fields ----------------------------------------------------------------------------

void TKWQueryTridaDokla::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    // Handlers are attached only when the fields are being set up. The partner and the creation
    // date are not in the list below, because ActorChange and DatVznikChange extend handlers of
    // TKWQueryTrida.
    if (!init)
        return;
    Pripoj(QStringLiteral("DPH_AGENDA_DOKLA"), &TKWQueryTridaDokla::DphAgendaChange);
    Pripoj(QStringLiteral("DPH_TYPPLN_DOKLA"), &TKWQueryTridaDokla::TypPlneniChange);
    Pripoj(QStringLiteral("STRANA_PAROV_DOKLA"), &TKWQueryTridaDokla::StranaChange);
    Pripoj(QStringLiteral("STRANA_ZASOB_DOKLA"), &TKWQueryTridaDokla::StranaChange);
    Pripoj(QStringLiteral("IDI_DPHOB_DOKLA"), &TKWQueryTridaDokla::DphObdobiChange);
    Pripoj(QStringLiteral("OBLAST_URC_DOKLA"), &TKWQueryTridaDokla::OblastUrcChange);
    Pripoj(QStringLiteral("VATNO_ACTOR_DOKLA"), &TKWQueryTridaDokla::VatnoActorChange);
    Pripoj(QStringLiteral("FORMA_UHR_PARDO"), &TKWQueryTridaDokla::FormaUhrChange);
    Pripoj(QStringLiteral("MENA_DOKLA"), &TKWQueryTridaDokla::MenaDoklaChange);
    // Shares the handler of the currency, since the way of choosing the rate decides just as much
    // which rate the document gets.
    Pripoj(QStringLiteral("ZP_VOLBY_KURSU_DOKLA"), &TKWQueryTridaDokla::MenaDoklaChange);
    Pripoj(QStringLiteral("UCEL_DODAV_DOKLA"), &TKWQueryTridaDokla::UcelDodavChange);
    Pripoj(QStringLiteral("VARS_PARDO"), &TKWQueryTridaDokla::VarSymbolChange);
    Pripoj(QStringLiteral("DAT_PLNENI_DOKLA"), &TKWQueryTridaDokla::DatPlneniChange);
}

void TKWQueryTridaDokla::NastavReadOnlyFieldu(quint8 stav)
{
    // During initialisation the fields are still being filled, so locks worked out from them would
    // rest on a half-made state.
    if (FInicializuje)
        return;
    const QString kod = DejKod();
    // The letters used below: v is issued, a is in the VAT agenda, p is a VAT-paying company, r
    // has rows, m and d tell whether pairing or stock is on side 'M' or 'D', and s tells whether
    // the document is paired at all. Pairing 'M' with stock 'X' gives m and s but not d, so before
    // issue UCET_MD_DOKLA is open and UCET_DAL_DOKLA is locked.
    const bool v = GetVystaven();
    const bool a = GetDphAgenda();
    const bool p = GlobInfo && GlobInfo->PlatceDph();
    const bool r = !BezObsahu();
    const QChar parov = GetStranaParov();
    const QChar zasob = GetStranaZasob();
    const bool m = parov == u'M' || zasob == u'M';
    const bool d = parov == u'D' || zasob == u'D';
    const bool s = parov == u'D' || parov == u'M';
    auto ro = [this](const QString& jmeno, bool hodnota) {
        if (TField* pole = FindField(jmeno))
            pole->SetReadOnly(hodnota);
    };
    // These are fixed as soon as the document has rows, not just when it is issued; to change them
    // the rows have to go first.
    for (const char* jmeno : {"STRANA_PAROV_DOKLA", "STRANA_ZASOB_DOKLA", "MENA_DOKLA"})
        ro(QLatin1String(jmeno), v || r);
    ro(QStringLiteral("UCET_MD_DOKLA"), v || !m);
    ro(QStringLiteral("UCET_DAL_DOKLA"), v || !d);
    ro(QStringLiteral("KURS_DOKLA"), v);
    ro(QStringLiteral("KURS_JEDN_DOKLA"), v);
    ro(QStringLiteral("DPH_AGENDA_DOKLA"), v || !p || r);
    ro(QStringLiteral("IDI_DPHOB_DOKLA"), v || !p || !a);
    ro(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"), v || !a);
    ro(QStringLiteral("DAT_PLNENI_DOKLA"), v || !a);
    const TField* agenda = FindField(QStringLiteral("DPH_AGENDA_DOKLA"));
    // Reads the lock put on DPH_AGENDA_DOKLA just above, so it must stay after that step. Rows
    // lock the agenda and through it the whole group below. An advance is exempt from the second
    // condition: outside the agenda, without rows and not yet issued, its VAT fields stay open for
    // a VAT payer.
    const bool dphZamceno = (agenda && agenda->ReadOnly()) || (!a && !JeZaloha());
    for (const char* jmeno : {"OBLAST_URC_DOKLA", "VATNO_OWN_DOKLA", "SAZ_DPH_SNIZ_DOKLA", "SAZ_DPH_ZAKL_DOKLA",
                              "DPH_TYPPLN_DOKLA", "CDPH_DOKLA"})
        ro(QLatin1String(jmeno), dphZamceno);
    // For "OBDODDNA" the partner's VAT number decides the agenda (see VatnoActorChange). Locking
    // it while the agenda is off would leave no way to switch the agenda on by entering a number.
    if (kod != QLatin1String("OBDODDNA"))
        ro(QStringLiteral("VATNO_ACTOR_DOKLA"), dphZamceno);
    ro(QStringLiteral("DAT_SPLAT_PARDO"), v || !s);
    // A paired document keeps this field open even after issue. An unpaired one has it locked,
    // except for an issued "OBDODDNA" whose symbol is still empty, which may have it filled in
    // later.
    const bool varsVolny = v && kod == QLatin1String("OBDODDNA") && Text(QStringLiteral("VARS_PARDO")).isEmpty();
    ro(QStringLiteral("VARS_PARDO"), !s && !varsVolny);
    ro(QStringLiteral("KROK_ZAOKR_DOKLA"), v || !LzeMenitKrokZaokr());
    if (kod.startsWith(QLatin1String("OBDOIN")) && FindField(QStringLiteral("SPECIALIZACE_DOKLI")))
        ro(QStringLiteral("SPECIALIZACE_DOKLI"), DejPocetRadku() > 0 || DejDatObl() == 2);
    // Applies to editing an existing record only; while a record is being inserted these fields
    // keep whatever lock they have.
    if (State() == TDataSetState::dsEdit) {
        ro(QStringLiteral("DAT_VZNIK_OBJCT"), v);
        ro(QStringLiteral("ZP_VOLBY_KURSU_DOKLA"), v);
        if (kod.startsWith(QLatin1String("OBDODD")) && FindField(QStringLiteral("ZAKL_SPLAT_DADOK")))
            for (const char* jmeno : {"ZAKL_SPLAT_DADOK", "PROC_PEN_DADOK", "SPLAT_DADOK"})
                ro(QLatin1String(jmeno), v);
    }
    // The inherited rules run last, so they have the final word on any field that both methods
    // set.
    TKWQueryTrida::NastavReadOnlyFieldu(stav);
}

// ---- Setters and readers -------------------------------------------------------------

void TKWQueryTridaDokla::SetDphAgenda(bool value)
{
    if (!JeOtevreny() || !Edituje()) {
        ChybaZapisu(QStringLiteral("SetDphAgenda"));
        return;
    }
    // For a company that pays no VAT the field is not written at all, not even with false; the
    // caller gets a message and no exception.
    if (!GlobInfo || !GlobInfo->PlatceDph()) {
        ZpravaInfo(QStringLiteral("TKWQueryTridaDokla.SetDphAgenda: NEnastavuji DphAgenda"), 0);
        return;
    }
    Zapis(QStringLiteral("DPH_AGENDA_DOKLA"), value);
}

// Outside editing the call is reported through ChybaZapisu and changes nothing. The two side
// setters below behave the same way.
void TKWQueryTridaDokla::SetTypPlneni(QChar value)
{
    if (!JeOtevreny() || !Edituje())
        return ChybaZapisu(QStringLiteral("SetTypPlneni"));
    Zapis(QStringLiteral("DPH_TYPPLN_DOKLA"), QString(value));
}

void TKWQueryTridaDokla::SetStranaParov(QChar value)
{
    if (!JeOtevreny() || !Edituje())
        return ChybaZapisu(QStringLiteral("SetStranaParov"));
    Zapis(QStringLiteral("STRANA_PAROV_DOKLA"), QString(value));
}

void TKWQueryTridaDokla::SetStranaZasob(QChar value)
{
    if (!JeOtevreny() || !Edituje())
        return ChybaZapisu(QStringLiteral("SetStranaZasob"));
    Zapis(QStringLiteral("STRANA_ZASOB_DOKLA"), QString(value));
}

bool TKWQueryTridaDokla::GetDphAgenda()
{
    return Priznak(QStringLiteral("DPH_AGENDA_DOKLA"));
}

bool TKWQueryTridaDokla::GetVystaven()
{
    return Priznak(QStringLiteral("VYSTAVEN_DOKLA"));
}

bool TKWQueryTridaDokla::GetZauctovan()
{
    return Priznak(QStringLiteral("ZAUCTOVAN_DOKLA"));
}

bool TKWQueryTridaDokla::GetVytisten()
{
    return Priznak(QStringLiteral("VYTISTEN_DOKLA"));
}

bool TKWQueryTridaDokla::GetVyrovnan()
{
    return Priznak(QStringLiteral("VYROVNAN_PARDO"));
}

// The letter passed to Pismeno is what callers see for a closed dataset, a missing column or a
// null field, so they can compare the result without testing for emptiness. The readers below each
// have their own fallback.
QChar TKWQueryTridaDokla::GetCdph()
{
    return Pismeno(QStringLiteral("CDPH_DOKLA"), u'B');
}

QChar TKWQueryTridaDokla::GetTypPlneni()
{
    return Pismeno(QStringLiteral("DPH_TYPPLN_DOKLA"), u'U');
}

QChar TKWQueryTridaDokla::GetStranaParov()
{
    // 'X' is neither 'M' nor 'D', so a document without a side counts as unpaired in
    // NastavReadOnlyFieldu and JeZbytekZanedbatelny.
    return Pismeno(QStringLiteral("STRANA_PAROV_DOKLA"), u'X');
}

QChar TKWQueryTridaDokla::GetStranaZasob()
{
    return Pismeno(QStringLiteral("STRANA_ZASOB_DOKLA"), u'X');
}

QChar TKWQueryTridaDokla::GetOblastUrc()
{
    return Pismeno(QStringLiteral("OBLAST_URC_DOKLA"), u'T');
}

QChar TKWQueryTridaDokla::GetZpusobVolbyKursu()
{
    return Pismeno(QStringLiteral("ZP_VOLBY_KURSU_DOKLA"), u'D');
}

QChar TKWQueryTridaDokla::MaVatnoActor()
{
    return Text(QStringLiteral("VATNO_ACTOR_DOKLA")).isEmpty() ? u'N' : u'A';
}

QString TKWQueryTridaDokla::GetUcelDodavky()
{
    const QString ucel = Text(QStringLiteral("UCEL_DODAV_DOKLA"));
    return ucel.isEmpty() ? QStringLiteral("XX") : ucel;
}

void TKWQueryTridaDokla::SetUcelDodavky(const QString& value)
{
    // Unlike the setters for the VAT type and the sides, this one ignores a call outside editing
    // without any message; SetMena and SetIdPenKont do the same.
    if (JeOtevreny() && Edituje())
        Zapis(QStringLiteral("UCEL_DODAV_DOKLA"), value);
}

QString TKWQueryTridaDokla::GetMena()
{
    const QString mena = Text(QStringLiteral("MENA_DOKLA"));
    // A document without a currency is taken to be in the company's own, which makes GetKursCisty
    // return 1 for it.
    return !mena.isEmpty() ? mena : GlobInfo ? GlobInfo->OwnCurrency() : QString();
}

void TKWQueryTridaDokla::SetMena(const QString& value)
{
    if (JeOtevreny() && Edituje())
        Zapis(QStringLiteral("MENA_DOKLA"), value);
}

QString TKWQueryTridaDokla::GetIdObjednavky()
{
    return Text(QStringLiteral("ID_OBJED_DOKLA"));
}

QString TKWQueryTridaDokla::GetIdPenKont()
{
    return Text(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"));
}

void TKWQueryTridaDokla::SetIdPenKont(const QString& id)
{
    if (JeOtevreny() && Edituje())
        Zapis(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"), id.isEmpty() ? QVariant() : QVariant(id));
}

QString TKWQueryTridaDokla::DejNazevFielduAktera()
{
    return Trida ? Trida->PoleActor() : QString();
}

QString TKWQueryTridaDokla::DejStavText()
{
    if (!JeOtevreny() || IdText().isEmpty())
        return QString();
    return GetVystaven() ? QStringLiteral("Vystaveno") : QStringLiteral("Rozpracováno");
}

// Matches by prefix, so received and issued advances are both covered.
bool TKWQueryTridaDokla::JeZaloha()
{
    return DejKod().startsWith(QLatin1String("OBDOZL"));
}

bool TKWQueryTridaDokla::LzeMenitKrokZaokr()
{
    const QString kod = DejKod();
    return kod == QLatin1String("OBDODDPR") || kod == QLatin1String("OBDOZLVY");
}

QChar TKWQueryTridaDokla::DejZpusobZadaniCeny()
{
    const QString kod = DejKod();
    return kod == QLatin1String("OBDODDNA") || kod == QLatin1String("OBDOSKPR") ? u'C' : u'J';
}

bool TKWQueryTridaDokla::JeDokladVrok()
{
    return DejDatObl() == 7;
}

QChar TKWQueryTridaDokla::DejSpecializaciInterni()
{
    // 'X' says the question does not apply to this document class, while 'B' below is the answer
    // for an internal document with nothing chosen.
    if (!JeOtevreny() || !DejKod().startsWith(QLatin1String("OBDOIN")))
        return u'X';
    return Pismeno(QStringLiteral("SPECIALIZACE_DOKLI"), u'B');
}

// ---- Lookups ---------------------------------------------------------------------------

bool TKWQueryTridaDokla::BezObsahu()
{
    const QString id = IdText();
    const bool vklada = State() == TDataSetState::dsInsert;
    // Rows need their header's row: a new document under the ID it drew
    // itself has none.
    if (id.isEmpty() || (vklada && (!VkladaNovy || MaVlastniNoveId(id))))
        return true;
    // The answer is remembered only while a record is being inserted, together with the ID it
    // belongs to. Any other state drops it and asks the server each time, because the rows of a
    // stored document can change between calls.
    if (!vklada)
        FBezObsahuVkladaneho.reset();
    else if (FBezObsahuVkladaneho && FBezObsahuVkladaneho->first == id)
        return FBezObsahuVkladaneho->second;
    const bool bez = Session()->DejSQLBool(
        QStringLiteral("SET :RESULT = not Exists(SELECT ID_DOKOB from TDOKOB where ID_DOKLA_DOKOB = :<IdDokla)"), true,
        {SQLArgId(QStringLiteral("IdDokla"), id)});
    // Replaces an earlier pair, so one ID at a time is remembered and a changed ID leads to a new
    // query.
    if (vklada)
        FBezObsahuVkladaneho.emplace(id, bez);
    return bez;
}

int TKWQueryTridaDokla::DejPocetRadku()
{
    const QString id = IdText();
    if (id.isEmpty())
        return 0;
    // The table counted depends on the class: TDOKOV for codes beginning "OBDODL", TZALEX for an
    // advance outside the VAT agenda, TDOKOB otherwise. Switching the agenda of an advance
    // therefore changes which rows are counted.
    const QString kod = DejKod();
    QString prikaz;
    if (kod.startsWith(QLatin1String("OBDODL")))
        prikaz = QStringLiteral("SET :Result = (SELECT Count(*) from TDOKOV where ID_DOLIS_DOKOV = :<IdDokla)");
    else if (JeZaloha() && !GetDphAgenda())
        prikaz = QStringLiteral("SET :Result = (SELECT Count(*) from TZALEX where ID_DOKLA_ZALEX = :<IdDokla)");
    else
        prikaz = QStringLiteral("SET :Result = (SELECT Count(*) from TDOKOB where ID_DOKLA_DOKOB = :<IdDokla)");
    return Session()->DejSQLInt(prikaz, 0, {SQLArgId(QStringLiteral("IdDokla"), id)});
}

QString TKWQueryTridaDokla::DejIdPrvnihoRadku()
{
    const QString id = IdText();
    if (id.isEmpty())
        return QString();
    // The query sets no order, so with several rows do not rely on which one comes back.
    const qint64 radek = Session()->DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_DOKOB from TDOKOB where ID_DOKLA_DOKOB = :<IdDokla LIMIT 1)"), 0,
        {SQLArgId(QStringLiteral("IdDokla"), id)});
    // Zero stands for no row and becomes empty text, never the text "0".
    return radek != 0 ? QString::number(radek) : QString();
}

Currency TKWQueryTridaDokla::DejCelkovouCastku()
{
    const QString id = IdText();
    if (id.isEmpty())
        return Currency();
    return Session()->DejSQLCurrency(QStringLiteral("SET :Result = UKV_Dej_CelkCast(:<IdDokla)"), Currency(),
                                     {SQLArgId(QStringLiteral("IdDokla"), id)});
}

namespace {

// The function name goes into the command as text and must be a fixed name from the code, while
// the ID and class code are passed as arguments. The weight travels as Currency, so digits beyond
// the fourth decimal place are lost.
double Hmotnost(TKSQLConnection* session, const QString& funkce, const QString& id, const QString& kod)
{
    if (id.isEmpty())
        return 0;
    return session
        ->DejSQLCurrency(QStringLiteral("SET :Result = ") + funkce + QStringLiteral("(:<IdDokla, :<KodTridy)"),
                         Currency(), {SQLArgId(QStringLiteral("IdDokla"), id), SQLArgText(QStringLiteral("KodTridy"), kod)})
        .ToDouble();
}

} // namespace

double TKWQueryTridaDokla::DejHmotBrutto()
{
    return Hmotnost(Session(), QStringLiteral("Dej_Hmot_Brutto_Pro_Doklad"), IdText(), DejKod());
}

double TKWQueryTridaDokla::DejHmotNetto()
{
    return Hmotnost(Session(), QStringLiteral("Dej_Hmot_Netto_Pro_Doklad"), IdText(), DejKod());
}

double TKWQueryTridaDokla::DejHmotTara()
{
    return Hmotnost(Session(), QStringLiteral("Dej_Hmot_Tara_Pro_Doklad"), IdText(), DejKod());
}

// Gives 0 when the document is not a delivery note or has no link to a TSLDOK record, 1 when the
// linked record is closed and 2 when it is still open. The second query runs only after a link has
// been found.
int TKWQueryTridaDokla::DejStavIntrastatu()
{
    const QString id = IdText();
    if (id.isEmpty() || !DejKod().startsWith(QLatin1String("OBDODL")))
        return 0;
    const qint64 vazba = Session()->DejSQLInt64(
        QStringLiteral("SET :Result = ( SELECT ID_VAZBY from TVAZBY, TSLDOK where ID_ROLES_VAZBY = :<TypVazby and "
                       "ID_A_VAZBY = :<IdDokla and ID_SLDOK = ID_B_VAZBY and IST_SLDOK LIMIT 1 )"),
        0, {SQLArgInt(QStringLiteral("TypVazby"), TypVaz_SlozDoklad), SQLArgId(QStringLiteral("IdDokla"), id)});
    if (vazba == 0)
        return 0;
    const bool uzavren = Session()->DejSQLBool(
        QStringLiteral("SET :Result = ( SELECT IST_UZAVREN_SLDOK from TVAZBY, TSLDOK where ID_VAZBY = :<IdVazby "
                       "and ID_SLDOK = ID_B_VAZBY )"),
        false, {SQLArgInt(QStringLiteral("IdVazby"), vazba)});
    return uzavren ? 1 : 2;
}

bool TKWQueryTridaDokla::PouzitPriznakOdpoctu()
{
    const QString id = IdText();
    if (id.isEmpty() || !GetDphAgenda() || GetTypPlneni() != u'P')
        return false;
    // Conditions known from the record are settled first. Only a document with area 'T' and
    // another default kind goes on to the server, which looks at the VAT kinds used in its TDOKPU
    // rows.
    if (GetOblastUrc() != u'T' || DejDfltDruhDphDokladu() == 93)
        return true;
    return Session()->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_DOKPU from TDOKPU, TDPHDR where ID_DOKLA_DOKPU = :<IdDokla "
                       "and IDI_DPHDR = IDI_DPHDR_DOKPU and CTR_SKUP_DPHDR <> \"\")"),
        false, {SQLArgId(QStringLiteral("IdDokla"), id)});
}

// ---- VAT and currency ------------------------------------------------------------------

// The period objects are looked up on every call, never kept: the list
// frees them when it is loaded again.
TKDphObdobi* TKWQueryTridaDokla::GetDphObdobi()
{
    const TField* pole = FindField(QStringLiteral("IDI_DPHOB_DOKLA"));
    if (!JeOtevreny() || !pole || pole->IsNull() || !GlobInfo || !GlobInfo->SeznamObdobi())
        return nullptr;
    return GlobInfo->SeznamObdobi()->DejDphObdobiIdi(pole->AsInteger());
}

QDate TKWQueryTridaDokla::DejDatumPlneni()
{
    if (!JeOtevreny())
        return QDate();
    // The order is the priority: the first date filled in wins. With no supply date and a creation
    // date of 5 March the result is 5 March. The time of day is dropped.
    for (const char* jmeno : {"DAT_PLNENI_DOKLA", "DAT_VZNIK_OBJCT", "DAT_CREATE_OBJCT"})
        if (const TField* pole = FindField(QLatin1String(jmeno)); pole && !pole->IsNull())
            return pole->AsDateTime().date();
    return QDate();
}

// Finds the period from the date, whereas GetDphObdobi reads the one stored in the record; the two
// can differ when the stored period was chosen by hand.
TKDphObdobi* TKWQueryTridaDokla::DejDphObdobiDleData()
{
    const QDate datum = DejDatumPlneni();
    if (!datum.isValid() || !GlobInfo || !GlobInfo->SeznamObdobi())
        return nullptr;
    return GlobInfo->SeznamObdobi()->DejDphObdobiKDatu(FromQDate(datum));
}

qint64 TKWQueryTridaDokla::GetSazbaSnizena()
{
    return JeOtevreny() ? SazbaPole(FindField(QStringLiteral("SAZ_DPH_SNIZ_DOKLA"))) : 0;
}

qint64 TKWQueryTridaDokla::GetSazbaZakladni()
{
    return JeOtevreny() ? SazbaPole(FindField(QStringLiteral("SAZ_DPH_ZAKL_DOKLA"))) : 0;
}

TSazbyDph TKWQueryTridaDokla::Sazby()
{
    // The order matters: basic rate first, reduced second. Both have the same type, so swapping
    // them would compile and give wrong tax.
    return {Currency::FromRaw(GetSazbaZakladni()), Currency::FromRaw(GetSazbaSnizena())};
}

Currency TKWQueryTridaDokla::DejDphShora(QChar sazba, Currency castka)
{
    // The calculation from above also takes the law in force on the supply date, so its result can
    // depend on the document's dates; DejDphZdola needs only the rate and the amount.
    return Dph::Shora(Sazby().Sazba(sazba), castka, Dph::ZakonKDatu(DejDatumPlneni()));
}

Currency TKWQueryTridaDokla::DejDphZdola(QChar sazba, Currency castka)
{
    return Dph::Zdola(Sazby().Sazba(sazba), castka);
}

Currency TKWQueryTridaDokla::DejDphShora(int druhDph, Currency castka)
{
    const TDphDruh* druh = DruhDph(druhDph);
    // An unknown kind is reported and counted as zero tax, so the caller carries on. A known one
    // is turned into its rate letter and handed to the overload above.
    if (!druh) {
        MsgInternalError(this, QStringLiteral("TKWQueryTridaDokla.DejDphShora"), QStringLiteral("Chybný druh DPH : %d"),
                         kve_Stredni, {druhDph});
        return Currency();
    }
    return DejDphShora(druh->ZpusZdan, castka);
}

Currency TKWQueryTridaDokla::DejDphZdola(int druhDph, Currency castka)
{
    const TDphDruh* druh = DruhDph(druhDph);
    if (!druh) {
        MsgInternalError(this, QStringLiteral("TKWQueryTridaDokla.DejDphZdola"), QStringLiteral("Chybný druh DPH : %d"),
                         kve_Stredni, {druhDph});
        return Currency();
    }
    return DejDphZdola(druh->ZpusZdan, castka);
}

// Gives the rate for one unit of the foreign currency: a rate of 17.2 quoted for 100 units gives
// 0.172. The company's own currency gives 1 whatever the rate fields hold.
double TKWQueryTridaDokla::GetKursCisty()
{
    if (!JeOtevreny() || (GlobInfo && GetMena() == GlobInfo->OwnCurrency()))
        return 1;
    const TField* jednotka = FindField(QStringLiteral("KURS_JEDN_DOKLA"));
    if (!jednotka || jednotka->IsNull())
        return 1;
    const TField* kurs = FindField(QStringLiteral("KURS_DOKLA"));
    // A missing rate counts as 0, unlike a missing unit, which gives 1 above. With a unit but no
    // rate, PrepocetNaDomaciMenu therefore returns zero.
    const double hodnota = kurs && !kurs->IsNull() ? kurs->AsFloat() : 0;
    int jedn = jednotka->AsInteger();
    // Dividing by a zero unit would give infinity or no number at all and spoil the amounts
    // computed from it, so 1 is used and a message shown.
    if (jedn == 0) {
        ZpravaInfo(QStringLiteral("TKWQueryTridaDokla.GetKursCisty - Jednotka kurzu byla nulová, použiji jedničku"), 0);
        jedn = 1;
    }
    return hodnota / jedn;
}

Currency TKWQueryTridaDokla::PrepocetNaDomaciMenu(Currency castka)
{
    return castka * GetKursCisty();
}

QString TKWQueryTridaDokla::DejVatnoOwn()
{
    // Outside the agenda the number is withheld even if the field holds one, except for advances.
    return GetDphAgenda() || JeZaloha() ? Text(QStringLiteral("VATNO_OWN_DOKLA")) : QString();
}

QString TKWQueryTridaDokla::DejStatVatnoOwn()
{
    if (!Session() || !GlobInfo)
        return GlobInfo ? GlobInfo->OwnCountry() : QString();
    return GlobInfo->DejStatDic(DejVatnoOwn());
}

int TKWQueryTridaDokla::DejDfltDruhDphDokladu()
{
    const TField* pole = FindField(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"));
    if (!GetDphAgenda() || !pole || pole->IsNull())
        return 0;
    const int druh = pole->AsInteger();
    // A stored kind that is not valid in the period of the supply date reads as 0; the field
    // itself is left alone. When no period is found, the stored kind is returned unchecked.
    if (const TKDphObdobi* obdobi = DejDphObdobiDleData(); obdobi && GlobInfo && GlobInfo->SeznamObdobi()
        && !GlobInfo->SeznamObdobi()->JeDruhDphPlatny(druh, obdobi->Idi))
        return 0;
    return druh;
}

int TKWQueryTridaDokla::DejDfltDruhDph()
{
    // A nonzero PosledniDruhDph takes precedence; 0 there means there is none and the document's
    // default applies.
    return PosledniDruhDph != 0 ? PosledniDruhDph : DejDfltDruhDphDokladu();
}

bool TKWQueryTridaDokla::JeZbytekZanedbatelny()
{
    try {
        if (IdText().isEmpty() || !GetVystaven() || GetVyrovnan())
            return false;
        const QChar strana = GetStranaParov();
        if (strana != u'M' && strana != u'D')
            return false;
        // The remainder is measured in percent of the initial amount, without its sign. With 1000
        // at the start, 1000 / 100 = 10, so 50 left is 5 percent and negligible, while 100 left is
        // exactly 10 percent and is not.
        const Currency akt = FieldByName(QStringLiteral("CASTKA_AKT_PARDO"))->AsCurrency();
        const Currency poc = FieldByName(QStringLiteral("CASTKA_POC_PARDO"))->AsCurrency();
        // A document without an initial amount divides by zero: not negligible.
        return (akt / (poc / 100)).Abs() < Currency(10);
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Change handlers -------------------------------------------------------------------

void TKWQueryTridaDokla::DphAgendaChange(TField* field)
{
    // The writes below can come back here through ActorChange and VatnoActorChange; the flag ends
    // that circle. ActorChange reads it too, to tell a switched agenda from a newly chosen
    // partner.
    if (!Edituje() || FMeniDphAgendu)
        return;
    FMeniDphAgendu = true;
    // Clears the flag on every way out, exceptions included; left set, it would switch this
    // handler off for good.
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{FMeniDphAgendu};
    const QString kod = DejKod();
    if (field->AsBoolean()) {
        const TField* plneni = FindField(QStringLiteral("DAT_PLNENI_DOKLA"));
        const TField* vznik = FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
        // Entering the agenda moves the supply date to the creation date. The write runs
        // DatPlneniChange, which finds the period and through it the rates.
        if (plneni && vznik
            && (plneni->IsNull() || vznik->IsNull() || plneni->AsDateTime().date() != vznik->AsDateTime().date()))
            Zapis(QStringLiteral("DAT_PLNENI_DOKLA"), vznik->Value());
        if (GlobInfo)
            Zapis(QStringLiteral("VATNO_OWN_DOKLA"), GlobInfo->DejDicVlastniZeme());
        if (kod == QLatin1String("OBDOZLVY"))
            Zapis(QStringLiteral("DPH_TYPPLN_DOKLA"), QStringLiteral("U"));
        else if (kod == QLatin1String("OBDOZLPR"))
            Zapis(QStringLiteral("DPH_TYPPLN_DOKLA"), QStringLiteral("P"));
        // Fetches the partner's number and area again, as leaving the agenda may have cleared
        // them. It is skipped when VatnoActorChange switched the agenda: the number has just been
        // entered and the stored one would overwrite it. The call is virtual, so a derived class's
        // partner rules run as well.
        if (!FMeniVatnoActor && FldActorObjct)
            ActorChange(FldActorObjct);
    } else {
        // Internal documents and advances lose their VAT data on leaving the agenda; other classes
        // keep theirs.
        if (kod.startsWith(QLatin1String("OBDOIN")) || kod.startsWith(QLatin1String("OBDOZL"))) {
            Vymaz(QStringLiteral("DAT_PLNENI_DOKLA"));
            Zapis(QStringLiteral("DPH_TYPPLN_DOKLA"), QStringLiteral("X"));
            Zapis(QStringLiteral("OBLAST_URC_DOKLA"), QStringLiteral("T"));
            Vymaz(QStringLiteral("IDI_DPHOB_DOKLA"));
            Vymaz(QStringLiteral("VATNO_OWN_DOKLA"));
            Vymaz(QStringLiteral("VATNO_ACTOR_DOKLA"));
        }
        const TField* druh = FindField(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"));
        // Internal documents and advances had their type set to 'X' just above, so this concerns
        // the remaining classes with type 'P' and a default kind already chosen.
        if (GetTypPlneni() == u'P' && druh && !druh->IsNull() && druh->AsInteger() != 0)
            Zapis(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"), 77);
    }
    // Most VAT locks depend on the agenda, so they are worked out again once the fields are
    // settled; the event then tells attached controls to refresh their layout.
    NastavReadOnlyFieldu(quint8(State()));
    DataEvent(TDataEvent::deLayoutChange, 0);
}

void TKWQueryTridaDokla::TypPlneniChange(TField*)
{
    // Only the owner of the event is told; no field is changed here. OblastUrcChange raises the
    // same event.
    if (!FInicializuje)
        Notifikuj(OnResetCmbDruhyDPH);
}

void TKWQueryTridaDokla::StranaChange(TField*)
{
    // The sides decide which account, due date and symbol fields are open, so the locks must
    // follow at once.
    if (Edituje())
        NastavReadOnlyFieldu(quint8(State()));
}

void TKWQueryTridaDokla::OblastUrcChange(TField*)
{
    if (!FInicializuje)
        Notifikuj(OnResetCmbDruhyDPH);
}

void TKWQueryTridaDokla::DatPlneniChange(TField* field)
{
    if (!Edituje())
        return;
    // Without a supply date there can be no VAT period. A date outside the known periods clears it
    // as well, through the null value passed to Zapis below.
    if (field->IsNull()) {
        Vymaz(QStringLiteral("IDI_DPHOB_DOKLA"));
        return;
    }
    const TKDphObdobi* obdobi = GlobInfo && GlobInfo->SeznamObdobi()
                                    ? GlobInfo->SeznamObdobi()->DejDphObdobiKDatu(FromQDateTime(field->AsDateTime()))
                                    : nullptr;
    Zapis(QStringLiteral("IDI_DPHOB_DOKLA"), obdobi ? QVariant(obdobi->Idi) : QVariant());
}

void TKWQueryTridaDokla::DphObdobiChange(TField* field)
{
    // A cleared period leaves the rates and the default kind as they were.
    if (field->IsNull() || !GlobInfo || !GlobInfo->SeznamObdobi())
        return;
    TKDphObdobi* obdobi = GlobInfo->SeznamObdobi()->DejDphObdobiIdi(field->AsInteger());
    if (!obdobi)
        return;
    Zapis(QStringLiteral("SAZ_DPH_SNIZ_DOKLA"), QVariant::fromValue(obdobi->SnizSazba));
    Zapis(QStringLiteral("SAZ_DPH_ZAKL_DOKLA"), QVariant::fromValue(obdobi->ZaklSazba));
    // On the first change the previous period comes from the field's old value; later changes use
    // the one remembered at the end of this method. The ID and year are kept instead of a pointer,
    // because the period objects do not outlive a reload of the list.
    if (!FPredchoziDphObdobi) {
        const QVariant puvodni = GetOldFieldValue(field);
        if (!puvodni.isNull() && puvodni.toInt() > 0)
            if (const TKDphObdobi* p = GlobInfo->SeznamObdobi()->DejDphObdobiIdi(puvodni.toInt()))
                FPredchoziDphObdobi = TPredchoziObdobi{p->Idi, YearOf(p->DtEnd)};
    }
    TField* druh = FindField(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"));
    // The default kind is converted only when the periods end in different years. Going from one
    // ending in March 2023 to one ending in April 2023 leaves it alone; going on to January 2024
    // asks the server for its counterpart.
    if (FPredchoziDphObdobi && druh && FPredchoziDphObdobi->Rok != YearOf(obdobi->DtEnd)) {
        const int novy = Session()->DejSQLInt(
            QStringLiteral("SET :Result = Konvertuj_Druh_DPH(:<Predchozi, :<Druh, :<Obdobi)"), 0,
            {SQLArgInt(QStringLiteral("Predchozi"), FPredchoziDphObdobi->Idi),
             SQLArgInt(QStringLiteral("Druh"), druh->IsNull() ? 0 : druh->AsInteger()),
             SQLArgInt(QStringLiteral("Obdobi"), obdobi->Idi)});
        Zapis(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"), novy);
    }
    // Only a warning: the period is still set and the handler carries on.
    if (GetDphAgenda() && obdobi->Uzavreno && !FInicializuje)
        ZpravaInfo(QStringLiteral("POZOR, období DPH \"") + obdobi->Nazev +
                       QStringLiteral("\" je uzavřeno, data takto nelze uložit."),
                   0);
    // Must come last, since the comparison above needs the period that was valid before this
    // change.
    FPredchoziDphObdobi = TPredchoziObdobi{obdobi->Idi, YearOf(obdobi->DtEnd)};
}

void TKWQueryTridaDokla::ActorChange(TField* field)
{
    TKWQueryTrida::ActorChange(field);
    const QString actor = field && !field->IsNull() ? field->AsString() : QString();
    const QString kod = DejKod();
    // The VAT number and the area are looked up in separate try blocks, so a failure of the first
    // is reported and the second still runs.
    try {
        if (FindField(QStringLiteral("VATNO_ACTOR_DOKLA"))) {
            QString vat;
            if (!actor.isEmpty()) {
                vat = Session()->DejSQLStr(QStringLiteral("SET :Result = (SELECT VATNO_ORGAN from TORGAN where "
                                                          "ID_ORGAN = :<IdActor)"),
                                           QString(), {SQLArgId(QStringLiteral("IdActor"), actor)});
                // The partner's due days are taken over only when the partner itself changes. A
                // call from DphAgendaChange concerns the same partner and would overwrite days the
                // user has adjusted.
                if (!FMeniDphAgendu && kod.left(8) == QLatin1String("OBDODDPR")
                    && FindField(QStringLiteral("SPLAT_DADOK"))) {
                    const QVariant dni = Session()->DejSQLVariant(
                        QStringLiteral("SET :Result = (SELECT POC_DNI_SPLAT_SUBJC from TSUBJC where ID_SUBJC = :<IdActor)"),
                        {SQLArgId(QStringLiteral("IdActor"), actor)});
                    if (!dni.isNull())
                        Zapis(QStringLiteral("SPLAT_DADOK"), dni.toInt());
                }
            }
            // A partner without a number, or no partner at all, clears the field, so the previous
            // partner's number does not stay behind. The write runs VatnoActorChange, which for
            // "OBDODDNA" sets the agenda in turn.
            if (GlobInfo && GlobInfo->PlatceDph())
                Zapis(QStringLiteral("VATNO_ACTOR_DOKLA"), vat.isEmpty() ? QVariant() : QVariant(vat));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
    }
    try {
        // Area 'T' is used when the lookup yields nothing. Without a partner the area keeps its
        // last value.
        if (!actor.isEmpty() && kod != QLatin1String("OBDODDPR") && FindField(QStringLiteral("OBLAST_URC_DOKLA")))
            Zapis(QStringLiteral("OBLAST_URC_DOKLA"),
                  Session()->DejSQLStr(QStringLiteral("SET :Result = Dej_Oblast_Dle_Adresy(:<IdActor)"),
                                       QStringLiteral("T"), {SQLArgId(QStringLiteral("IdActor"), actor)}));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
    }
}

void TKWQueryTridaDokla::VatnoActorChange(TField* field)
{
    // Writing the agenda below runs DphAgendaChange, which tests this flag to leave the number
    // just entered in place.
    if (!Edituje() || FMeniVatnoActor)
        return;
    FMeniVatnoActor = true;
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{FMeniVatnoActor};
    // For this class the agenda follows the number: filled in means inside, empty or null means
    // outside.
    if (DejKod() == QLatin1String("OBDODDNA"))
        Zapis(QStringLiteral("DPH_AGENDA_DOKLA"), !field->IsNull() && !field->AsString().isEmpty());
}

void TKWQueryTridaDokla::DatVznikChange(TField* field)
{
    const QString datum = field->IsNull() ? QString() : DateToStr(FromQDateTime(field->AsDateTime()));
    if (Edituje() && GlobInfo && GlobInfo->SeznamObdobi()) {
        const TKSeznamObdobi* seznam = GlobInfo->SeznamObdobi();
        // A cleared date counts as day 0, that is 30 December 1899, and so fails the test below
        // whenever the open range begins later.
        const TDateTime hodnota = field->IsNull() ? 0 : FromQDateTime(field->AsDateTime());
        // The upper limit is the start of the day after the last open one, because the value may
        // carry a time. With 31 December as the last day, 18:00 on that day passes and midnight of
        // 1 January does not. The exception leaves before any dependent field is written.
        if (hodnota < seznam->OtevrenoOd() || hodnota >= seznam->OtevrenoDo() + 1)
            throw ExceptLumravia(QStringLiteral("Chybné datum uskutečnění %s"), {field->IsNull() ? QString() : field->AsString()},
                                 kve_Mala, this, QStringLiteral("DatUskutChange"), QStringLiteral("1503"), IdText());
    }
    // The warning is for a real change against the stored value; setting the original date again
    // stays quiet.
    if (Edituje() && !field->IsNull() && GetOldFieldValue(field) != field->Value() && Uzivatel) {
        const int limit = Uzivatel->Preference()
                              ? Uzivatel->Preference()->ReadInteger(QStringLiteral("PROB"),
                                                                    QStringLiteral("DIF_DNI_DOKL_VARUJ"), 14)
                              : 14;
        // FProvozniDenNoveho, when set, takes the place of the user's current working day as the
        // date to compare with.
        const TDateTime provozni = FProvozniDenNoveho ? *FProvozniDenNoveho : Uzivatel->CurrLumraDate();
        const TDateTime nove = DateOf(FromQDateTime(field->AsDateTime()));
        // Counts in both directions and only beyond the limit: with 14, a date 14 days away passes
        // without a word and one 15 days away brings the message. The date is kept either way.
        if (std::abs(DaysBetween(provozni, nove)) > limit)
            ZpravaInfo(QStringLiteral("Datum uskutečnění (") + datum + QStringLiteral(") se od provozního data (") +
                           DateToStr(provozni) + QStringLiteral(") liší o více než ") +
                           QString::number(limit) + QStringLiteral(" dní"),
                       0);
    }
    // The inherited handler runs only after the range check has let the date through.
    TKWQueryTrida::DatVznikChange(field);
    if (field->IsNull() || !Edituje() || !(GetDphAgenda() || JeZaloha()) || !GlobInfo || !GlobInfo->SeznamObdobi())
        return;
    // The creation date becomes the supply date only if VAT is still open for it; the write then
    // sets the period and rates. Otherwise the supply date keeps its previous value and the user
    // is told why.
    if (FromQDateTime(field->AsDateTime()) >= GlobInfo->SeznamObdobi()->DphOtevrenoOd())
        Zapis(QStringLiteral("DAT_PLNENI_DOKLA"), field->Value());
    else
        ZpravaInfo(QStringLiteral("Datum uskutečnění (") + datum + QStringLiteral(") nelze použít jako datum zd.plnění,") +
                       QStringLiteral("\r\n") + QStringLiteral("neboť spadá do uzavřeného období."),
                   0);
}

void TKWQueryTridaDokla::FormaUhrChange(TField* field)
{
    if (field->IsNull() || FInicializuje)
        return;
    // The event goes out first, before the container is looked at, and also for documents without
    // a container field.
    Notifikuj(OnFormaUhrChange);
    if (!FindField(QStringLiteral("ID_DFLT_PEN_KONT_PARDO")))
        return;
    const QString forma = field->AsString();
    const QString kont = GetIdPenKont();
    const QString trida = kont.isEmpty() ? QString() : Session()->DejTriduObjektu(kont);
    // The container has to match the form of payment. One of the right class is kept, even if it
    // is not the default; a missing or different one is replaced. Changing to "HO" with an
    // "OBSLDKBU" container thus brings in the default cash one. Forms not named here leave the
    // container alone.
    if (forma == QLatin1String("BP") || forma == QLatin1String("IN") || forma == QLatin1String("PK")) {
        if (trida != QLatin1String("OBSLDKBU"))
            SetIdPenKont(DejDfltPenKontejner(true));
    } else if (forma == QLatin1String("HO")) {
        if (trida != QLatin1String("OBSLDKPO"))
            SetIdPenKont(DejDfltPenKontejner(false));
    } else if (forma == QLatin1String("UC") || forma == QLatin1String("ZA")) {
        SetIdPenKont(QString());
    }
}

QString TKWQueryTridaDokla::DejDfltPenKontejner(bool banka)
{
    if (!GlobInfo)
        return {};
    // The own organisation's default first, the global setting only where
    // it has none: one source, whichever asks first.
    const QString vlastni = banka ? GlobInfo->IdDfltBankAcc : GlobInfo->IdDfltCash;
    if (!vlastni.isEmpty())
        return vlastni;
    return GlobInfo->DejPromennouStr(QStringLiteral("LUMRAVIA"),
                                     banka ? QStringLiteral("ID_DFLT_BANK_ACC") : QStringLiteral("ID_DFLT_CASH"));
}

void TKWQueryTridaDokla::UcelDodavChange(TField*) {}

void TKWQueryTridaDokla::VarSymbolChange(TField*) {}

void TKWQueryTridaDokla::MenaDoklaChange(TField*)
{
    const TField* mena = FindField(QStringLiteral("MENA_DOKLA"));
    if (!mena || mena->IsNull() || !Edituje())
        return;
    try {
        // With 'R' no rate is fetched and the one in the record stays; the event below is still
        // raised.
        if (GetZpusobVolbyKursu() != u'R') {
            const TField* vznik = FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
            TKHostVars vars({SQLArgText(QStringLiteral("Mena"), mena->AsString()),
                             SQLArgText(QStringLiteral("Okamzik"),
                                        vznik && !vznik->IsNull() ? vznik->AsDateTime().toString(Qt::ISODate) : QString()),
                             SQLArgText(QStringLiteral("ZpVolby"), QString(GetZpusobVolbyKursu()))});
            // The order of the variables gives their index: the three inputs are 0 to 2, the
            // outputs 3 to 5. Adding or moving one shifts the indexes read below; the literal
            // nulls in the command do not count.
            vars.AddOutput(QStringLiteral("OkamzikSkut"), KT_TIMESTAMP);
            vars.AddOutput(QStringLiteral("Kurs"), KT_FLOAT);
            vars.AddOutput(QStringLiteral("KursJedn"), KT_INT32);
            const QString prikaz = QStringLiteral("Call Dej_Kurs_Meny(:<Mena, :<Okamzik, null, :<ZpVolby, null, "
                                                  ":>OkamzikSkut, :>Kurs, :>KursJedn)");
            // The exception is caught at the end of this method. After a failure the old rate and
            // unit therefore remain and OnMenaDoklaChange is not raised.
            if (!ProvedHostSQL(Session(), prikaz, vars))
                throw ExceptLumravia(QStringLiteral("Kurz měny %s se nepodařilo zjistit"), {mena->AsString()}, kve_Mala,
                                     this, QStringLiteral("MenaDoklaChange"));
            // The rate and its unit belong together, as GetKursCisty divides one by the other, so
            // both are written from the same answer.
            Zapis(QStringLiteral("KURS_DOKLA"), vars.Value(4).toDouble());
            Zapis(QStringLiteral("KURS_JEDN_DOKLA"), vars.Value(5).toInt());
        }
        Notifikuj(OnMenaDoklaChange);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("MenaDoklaChange"));
    }
}

QString TKWQueryTridaDokla::DejIdPrPenMeny()
{
    return QString();
}
