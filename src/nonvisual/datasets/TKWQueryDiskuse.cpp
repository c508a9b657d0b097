/*
 * Adds to the class query a default name, read-only fields, an owning group and a check of the
 * dates before posting. PripojFieldy binds the fields and installs the change handler, and the
 * other overrides work through those pointers. Each override calls the base first and then adds
 * its own part.
 */
#include "nonvisual/datasets/TKWQueryDiskuse.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "platform/Exception.h"

const TKWQueTridaClass TKWQueryDiskuse::Trida_ = {
    "TKWQueryDiskuse", &TKWQueryDiskuse::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryDiskuse(owner); }};

namespace {

// Trida_ is defined above this object, so it is initialised before its address is passed here.
const TRegistraceTridyDotazu RegistraceDiskuse(&TKWQueryDiskuse::Trida_);

// The relation type of a phone call posted to a discussion.
constexpr int TypVazbyHovoru = 197;

} // namespace

TKWQueryDiskuse::TKWQueryDiskuse(TComponent* owner) : TKWQueryTrida(owner) {}

void TKWQueryDiskuse::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    if (!init) {
        FldObjctDisku = FldSesubDisku = FldTypDisku = nullptr;
        return;
    }
    FldObjctDisku = FieldByName(QStringLiteral("ID_OBJCT_DISKU"));
    FldSesubDisku = FieldByName(QStringLiteral("ID_SESUB_DISKU"));
    FldTypDisku = FieldByName(QStringLiteral("TYP_DISKU"));
    FldObjctDisku->OnChange = [this](TField* field) { ObjctDiskuChange(field); };
}

void TKWQueryDiskuse::ObjctDiskuChange(TField* field)
{
    // Only an empty name is filled, so a name already there survives a later change of the object.
    // With an object named Smlouva 5 the name becomes "Diskuse o Smlouva 5".
    if (!FldNazevObjct || !FldNazevObjct->AsString().isEmpty() || field->IsNull())
        return;
    const QString nazev = KConnection(this)->DejNazevObjektu(field->AsString());
    FldNazevObjct->SetAsString(QStringLiteral("Diskuse o %1").arg(nazev));
}

bool TKWQueryDiskuse::JeZHovoru()
{
    // Without a valid current object the answer is false and the server is not asked.
    const QString id = AktObjekt ? AktObjekt->GetId() : QString();
    if (!JePlatneId(id))
        return false;
    return KConnection(this)->DejSQLBool(
        QStringLiteral("SET :RESULT = Exists (SELECT * from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY "
                       "where ID_ROLES_VAZBY = :<Typ AND ID_B_VAZBY = :<Id AND TRIDA_A_VAZBY = \"OBKOHV\")"),
        false, {SQLArgInt(QStringLiteral("Typ"), TypVazbyHovoru), SQLArgId(QStringLiteral("Id"), id)});
}

void TKWQueryDiskuse::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTrida::NastavReadOnlyFieldu(stav);
    // The test of stav comes first, so the query runs only for state 2.
    const bool zamceno = stav == 2 && JeZHovoru();
    for (TField* pole : {FldObjctDisku, FldSesubDisku, FldIdAutorObjct, FldTypDisku, FldDatVznikObjct})
        if (pole)
            pole->SetReadOnly(zamceno);
}

void TKWQueryDiskuse::UpresniVlastnictvi(const TKBaseDatObjekt* objekt)
{
    TKWQueryTrida::UpresniVlastnictvi(objekt);
    // Runs after the base, so for kind S the group of ID_SESUB_DISKU replaces whatever group the
    // base chose.
    if (FldTypDisku && FldTypDisku->AsString() == QLatin1String("S") && FldSesubDisku)
        IdOwnGrpNoveho = FldSesubDisku->AsString();
}

// A begin alone or no dates at all pass; an end without a begin is refused. The end must be
// strictly later: begin 10:00 with end 10:00 is refused, with end 10:01 it passes.
void TKWQueryDiskuse::DoBeforePost()
{
    TKWQueryTrida::DoBeforePost();
    const bool zacatek = FldDatVznikObjct && !FldDatVznikObjct->IsNull();
    const bool konec = FldDatZanikObjct && !FldDatZanikObjct->IsNull();
    QString chyba;
    if (!zacatek && konec)
        chyba = QStringLiteral("Datum konce diskuse nesmí být zadané, pokud není zadané datum začátku.");
    else if (zacatek && konec && FldDatZanikObjct->AsDateTime() <= FldDatVznikObjct->AsDateTime())
        chyba = QStringLiteral("Datum konce diskuse musí být větší než datum začátku.");
    if (chyba.isEmpty())
        return;
    if (TKBaseUser* uzivatel = KConnection(this)->UserLumra())
        uzivatel->MsgError(chyba, GetIdObjektu(), 0, kve_Stredni, QString());
    // Stops the post even when there is no user object to show the message.
    Abort();
}
