/*
 * Carries the handler, deadline and handling date of a communication between its row and a
 * relation in TVAZBY. Scrolling and refreshing read the two dates from the relation. While the row
 * is edited, changes are kept in memory and raise VyrizeniZmeneno, and the post's dependent step
 * then creates, updates or deletes the relation. DoAfterPost and DoRollback settle what the object
 * remembers once the outcome of the save is known.
 */
#include "nonvisual/datasets/TKWQueryKomunikace.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKVazba.h"

const TKWQueTridaClass TKWQueryDotaznik::Trida_ = {
    "TKWQueryDotaznik", &TKWQueryDotaznik::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryDotaznik(owner); }};

namespace {

// Initialization within one source file runs from top to bottom, so the descriptor above is filled
// before this object gets its address.
const TRegistraceTridyDotazu RegistraceDotazniku(&TKWQueryDotaznik::Trida_);

// The relation from the handler to the communication.
constexpr int TypVazbyVyrizeni = 180;
// A new handling is due in a week.
constexpr int DnuNaVyrizeni = 7;

// A zero date means "not set" in this class and goes to the database as null.
TKSQLArg SQLArgCas(const QString& name, TDateTime value)
{
    return {name, value == 0 ? QVariant() : QVariant(ToQDateTime(value)), KT_TIMESTAMP};
}

} // namespace

TKWQueryKomunikace::TKWQueryKomunikace(TComponent* owner) : TKWQueryTrida(owner) {}

TKWQueryDotaznik::TKWQueryDotaznik(TComponent* owner) : TKWQueryKomunikace(owner) {}

void TKWQueryKomunikace::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    if (!init) {
        FldObchodKomun = nullptr;
        return;
    }
    // The column is required, because a handler is attached to the field right away. The lambda
    // calls the virtual ObchodnikChange, so an override in a derived query is reached too.
    FldObchodKomun = FieldByName(QStringLiteral("ID_OBCHOD_KOMUN"));
    FldObchodKomun->OnChange = [this](TField* field) { ObchodnikChange(field); };
}

void TKWQueryKomunikace::NastavReadOnlyFieldu(quint8 stav)
{
    // A new row skips this lock. The inherited call comes last and may still change what is set
    // here.
    if (!VNovemZaznamu) {
        const bool zamceno = !NazevEditovatelny();
        for (const char* jmeno : {"ID_VEC_KOMUN", "TEXT_OBJCT"})
            if (TField* pole = FindField(QLatin1String(jmeno)))
                pole->SetReadOnly(zamceno);
    }
    TKWQueryTrida::NastavReadOnlyFieldu(stav);
}

void TKWQueryKomunikace::ObchodnikChange(TField*)
{
    // Only a mark: the relation itself is written by UlozVyrizeni during the post. SetVyrizovat
    // gets here as well, through the field it writes.
    VyrizeniZmeneno = true;
}

bool TKWQueryKomunikace::MuzeMenitVyrizeni()
{
    return JeVEditaci(this) && IdVazbyVyrizeni.isEmpty();
}

bool TKWQueryKomunikace::JeVyrizovano()
{
    // During an edit the flag kept by SetVyrizovat answers; while browsing, the stored handler
    // does.
    if (JeVEditaci(this))
        return Vyrizovat;
    return FldObchodKomun && !FldObchodKomun->IsNull();
}

QString TKWQueryKomunikace::GetIdObchod()
{
    return FldObchodKomun && !FldObchodKomun->IsNull() ? FldObchodKomun->AsString() : QString();
}

qint64 TKWQueryKomunikace::NajdiVazbuVyrizeni(const QString& obchodnik)
{
    return KConnection(this)->DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY "
                       "where ID_ROLES_VAZBY = :<Typ and ID_A_VAZBY = :<IdA and ID_B_VAZBY = :<IdB)"),
        0,
        {SQLArgInt(QStringLiteral("Typ"), TypVazbyVyrizeni), SQLArgId(QStringLiteral("IdA"), obchodnik),
         SQLArgId(QStringLiteral("IdB"), FldIdObjct->AsString())});
}

void TKWQueryKomunikace::NactiVyrizeni()
{
    // Cleared before any early return, so a row without a handler, or a failed lookup, does not
    // show the dates of the row visited before.
    DtLimitVyrizeni = 0;
    DtVyrizeni = 0;
    IdVazbyVyrizeni.clear();
    const QString obchodnik = GetIdObchod();
    if (!JeVyrizovano() || obchodnik.isEmpty() || !FldIdObjct || FldIdObjct->IsNull())
        return;
    try {
        const qint64 vazba = NajdiVazbuVyrizeni(obchodnik);
        if (vazba == 0)
            return;
        // Remembered even when the record then fails to load: the relation exists, so SetVyrizovat
        // has to refuse.
        IdVazbyVyrizeni = QString::number(vazba);
        TKVazba zaznam(KConnection(this));
        if (zaznam.Stabilizuj(IdVazbyVyrizeni)) {
            DtLimitVyrizeni = zaznam.DtLimitEnd();
            DtVyrizeni = zaznam.DtActualEnd();
        }
    } catch (std::exception& e) {
        // The failure is told and not passed on, so moving between rows can go on.
        ZpravaChyba(DejTextVyjimky(e), 2);
    }
}

void TKWQueryKomunikace::SetVyrizovat(bool ano)
{
    if (!MuzeMenitVyrizeni() || !FldObchodKomun || ano == Vyrizovat)
        return;
    Vyrizovat = ano;
    if (ano) {
        TKBaseUser* uzivatel = KConnection(this)->UserLumra();
        FldObchodKomun->SetAsString(TKBaseUser::DejIdUzivatele(uzivatel));
        // Given on the 10th, the deadline is the 17th. Without a logged-in user it stays 0, which
        // means none.
        SetDtLimitVyrizeni(uzivatel ? uzivatel->CurrLumraDate() + DnuNaVyrizeni : 0);
    } else {
        FldObchodKomun->Clear();
        SetDtLimitVyrizeni(0);
    }
}

void TKWQueryKomunikace::SetDtLimitVyrizeni(TDateTime value)
{
    // An equal value does not raise the change mark, so it causes no write of the relation at
    // post.
    if (!JeVEditaci(this) || value == DtLimitVyrizeni)
        return;
    DtLimitVyrizeni = value;
    VyrizeniZmeneno = true;
}

void TKWQueryKomunikace::SetDtVyrizeni(TDateTime value)
{
    if (!JeVEditaci(this) || value == DtVyrizeni)
        return;
    DtVyrizeni = value;
    VyrizeniZmeneno = true;
}

void TKWQueryKomunikace::DoAfterScroll()
{
    TKWQueryTrida::DoAfterScroll();
    NactiVyrizeni();
}

void TKWQueryKomunikace::DoAfterRefresh()
{
    TKWQueryTrida::DoAfterRefresh();
    NactiVyrizeni();
}

void TKWQueryKomunikace::DoBeforeEdit()
{
    TKWQueryTrida::DoBeforeEdit();
    VyrizeniZmeneno = false;
    // JeVyrizovano reads this flag once the edit has begun, so it has to start from the stored
    // handler.
    Vyrizovat = FldObchodKomun && !FldObchodKomun->IsNull();
}

void TKWQueryKomunikace::DoOnNewRecord()
{
    // The handling of the row browsed before belongs to that row.
    Vyrizovat = false;
    VyrizeniZmeneno = false;
    IdVazbyVyrizeni.clear();
    DtLimitVyrizeni = 0;
    DtVyrizeni = 0;
    // Runs after the reset, so a handler filled in by the inherited step is not lost and its
    // change mark survives.
    TKWQueryTrida::DoOnNewRecord();
    // A row that starts with a handler is given to the logged-in user with the usual deadline;
    // with an empty field the call changes nothing.
    SetVyrizovat(FldObchodKomun && !FldObchodKomun->IsNull());
}

void TKWQueryKomunikace::DoPostDependent()
{
    TKWQueryTrida::DoPostDependent();
    if (VyrizeniZmeneno)
        UlozVyrizeni();
}

// The handling relation is created when the communication has none yet
// (its deadline and handling date would be lost otherwise), follows the
// handler, and goes away when the communication is taken from its handler.
void TKWQueryKomunikace::UlozVyrizeni()
{
    TKSQLConnection* session = KConnection(this);
    const QString obchodnik = GetIdObchod();
    // An existing relation of this handler is looked up before a new one is made, so the pair does
    // not get a second one.
    if ((State() == TDataSetState::dsInsert || IdVazbyVyrizeni.isEmpty()) && !obchodnik.isEmpty()) {
        try {
            const qint64 vazba = NajdiVazbuVyrizeni(obchodnik);
            IdVazbyVyrizeni = vazba != 0 ? QString::number(vazba) : QString();
        } catch (std::exception& e) {
            ZpravaChyba(DejTextVyjimky(e), 0);
            // Passed on after the message, so the post fails instead of saving the row without its
            // relation.
            throw;
        }
        if (IdVazbyVyrizeni.isEmpty()) {
            TKVazba vazba(session);
            vazba.SetIdA(obchodnik);
            vazba.SetIdB(FldIdObjct->AsString());
            vazba.SetIdTypu(TypVazbyVyrizeni);
            vazba.SetDtLimitEnd(DtLimitVyrizeni);
            vazba.SetDtActualEnd(DtVyrizeni);
            vazba.Vytvorit();
            IdVazbyVyrizeni = vazba.Id();
            FVazbaVytvorena = true;
            // The new relation already carries both dates, so no update follows.
            return;
        }
    }
    if (IdVazbyVyrizeni.isEmpty())
        return;
    // A known relation without a handler means the communication was taken away, so the relation
    // is deleted.
    if (obchodnik.isEmpty()) {
        session->ProvedSQL(QStringLiteral("CALL Delete_Vazba(:<IdVazby)"),
                           {SQLArgId(QStringLiteral("IdVazby"), IdVazbyVyrizeni)});
        IdVazbyVyrizeni.clear();
        return;
    }
    // The same relation is moved to the current handler by its A side, so a change of handler
    // keeps its ID.
    session->ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_LIMIT_END_VAZBY = :<DtLimit, DT_ACTUAL_END_VAZBY = :<DtEnd, "
                                      "ID_A_VAZBY = :<IdObch where ID_VAZBY = :<IdVazby"),
                       {SQLArgCas(QStringLiteral("DtLimit"), DtLimitVyrizeni),
                        SQLArgCas(QStringLiteral("DtEnd"), DtVyrizeni), SQLArgId(QStringLiteral("IdObch"), obchodnik),
                        SQLArgId(QStringLiteral("IdVazby"), IdVazbyVyrizeni)});
}

void TKWQueryKomunikace::DoAfterPost()
{
    // From here the relation is permanent, and a later rollback must not forget its ID.
    FVazbaVytvorena = false;
    VyrizeniZmeneno = false;
    TKWQueryTrida::DoAfterPost();
}

void TKWQueryKomunikace::DoRollback()
{
    // Only an ID created by the failed post is dropped; one known before still exists in the
    // database. VyrizeniZmeneno stays set, so a repeated post saves the handling again.
    if (FVazbaVytvorena)
        IdVazbyVyrizeni.clear();
    FVazbaVytvorena = false;
    TKWQueryTrida::DoRollback();
}
