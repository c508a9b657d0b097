/*
 * Loads, creates, updates and deletes one row of TVAZBY, a typed link between an object A and an
 * object B, and builds hint texts about it. Stabilizuj reads the row and hands its values by
 * position to Nastav, which fills the fields and raises FStabilni; Ulozit and Smazat refuse to run
 * without that flag. Vytvorit starts from fields set beforehand, lets a stored procedure insert
 * the link and then loads the new row through Stabilizuj. Loading turns exceptions into a false
 * result, while the writing methods add context and rethrow. A second class loads the TVAAVI row
 * of a link in the same clear, query and fill order.
 */
#include "nonvisual/model/TKVazba.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "platform/data/TParams.h"

#include <memory>
#include <utility>

namespace {

// SQL null becomes 0, the value NastavDatum turns back into null, so an absent date survives
// loading and saving.
TDateTime Datum(const QVariant& value)
{
    return value.isNull() ? 0 : value.toDouble();
}

// A date-time parameter; 0 is none (SQL null).
void NastavDatum(TParam* param, TDateTime value)
{
    if (value == 0)
        param->Clear();
    else
        param->SetAsDateTime(ToQDateTime(value));
}

// The object of a side: one of the two given, or loaded into the holder.
const TKDatObjekt* Strana(const QString& id, const TKDatObjekt* objekt1, const TKDatObjekt* objekt2,
                          std::unique_ptr<TKDatObjekt>& nacteny)
{
    // Null candidates are skipped, so callers may pass one object, both or none.
    for (const TKDatObjekt* objekt : {objekt1, objekt2})
        if (objekt && objekt->GetId() == id)
            return objekt;
    // The result then points into the caller's holder, which has to live as long as the pointer is
    // used.
    nacteny = std::make_unique<TKDatObjekt>();
    nacteny->Stabilizuj(id, QString(), true);
    return nacteny.get();
}

} // namespace

// The order is a contract with Nastav, which reads values by index: 0 is side A, 5 the parent
// link, 10 the actual start. The SELECT in Stabilizuj lists the same columns in the same order, so
// a change here has to be made in all three places.
const std::array<const char*, 11> TKVazba::SloupceRadku = {
    "ID_A_VAZBY",      "ID_B_VAZBY",         "ID_ROLES_VAZBY", "ID_AUTOR_VAZBY", "ID_VLASTNIK_VAZBY",  "ID_OTEC_VAZBY",
    "DT_CREATE_VAZBY", "DT_LIMIT_END_VAZBY", "DT_ACTUAL_END_VAZBY", "DT_VALID_VAZBY", "DT_ACTUAL_START_VAZBY"};

// The session may be null: Stabilizuj and DejTypVazby then give up quietly, whereas the writing
// methods fall back to the process's connection.
TKVazba::TKVazba(TKSQLConnection* spojeni) : FSpojeni(spojeni)
{
    Vymaz();
}

TKVazba::~TKVazba() = default;

QString TKVazba::ClassName() const
{
    return QStringLiteral("TKVazba");
}

// Returns the object to the unloaded state, cached hints included, but keeps the session so that
// it can load again.
void TKVazba::Vymaz()
{
    FStabilni = false;
    FIdTypu = 0;
    for (QString* text : {&FId, &FIdB, &FIdA, &FIdAutor, &FIdVlastnik, &FIdOtec, &FHintOdstraneni,
                          &FIdHintOdstraneni, &FHintInformace, &FIdHintInformace})
        text->clear();
    FDtCreate = FDtActualEnd = FDtValid = FDtLimitEnd = FDtActualStart = 0;
}

// Prefers the link's own session, then the process's connection; with neither it throws, so
// callers can use the reference without a test.
TKSQLConnection& TKVazba::SpojeniProZapis() const
{
    TKSQLConnection* s = FSpojeni ? FSpojeni : DejKSQLConnection();
    if (!s)
        throw ExceptLumravia(QStringLiteral("Vazba nemá spojení s databází"), {}, kve_Stredni, nullptr,
                             QStringLiteral("SpojeniProZapis"), QString(), FId);
    return *s;
}

// Asking again for the id already loaded costs no query unless znovu is set. Without a session the
// call returns before clearing, so earlier values stay; an empty id or a failed query leaves the
// object cleared.
bool TKVazba::Stabilizuj(const QString& id, bool znovu)
{
    if (!FSpojeni)
        return false;
    if (FStabilni && FId == id && !znovu)
        return true;
    Vymaz();
    if (id.isEmpty())
        return false;
    try {
        TKHostVars vars({SQLArgId(QStringLiteral("IdVazby"), id)});
        // The values are later fetched by position, so this order has to follow the indexes that
        // Nastav expects, not just the names in the INTO clause.
        const std::pair<const char*, int32_t> vystupy[] = {
            {"IdA", KT_INT64}, {"IdB", KT_INT64}, {"IdRoles", KT_INT32}, {"IdAutor", KT_INT64},
            {"IdVlastnik", KT_INT64}, {"IdOtec", KT_INT64}, {"DateVzn", KT_TIMESTAMP},
            {"DateLimEnd", KT_TIMESTAMP}, {"DateActEnd", KT_TIMESTAMP}, {"DateValid", KT_TIMESTAMP},
            {"DateViewStart", KT_TIMESTAMP}};
        for (const auto& [jmeno, typ] : vystupy)
            vars.AddOutput(QLatin1String(jmeno), typ);
        static const QString prikaz = QStringLiteral(
            "SELECT ID_A_VAZBY, ID_B_VAZBY, ID_ROLES_VAZBY, ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, ID_OTEC_VAZBY, "
            "DT_CREATE_VAZBY, DT_LIMIT_END_VAZBY, DT_ACTUAL_END_VAZBY, DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY "
            "into :IdA, :IdB, :IdRoles, :IdAutor, :IdVlastnik, :IdOtec, :DateVzn, :DateLimEnd, :DateActEnd, "
            ":DateValid, :DateViewStart from TVAZBY index IDX_ID_VAZBY where ID_VAZBY = :<IdVazby");
        if (!ProvedHostSQL(FSpojeni, prikaz, vars)) {
            OhlasChybuJadra(FSpojeni, QStringLiteral("TKVazba.Stabilizuj"));
            return false;
        }
        // The input variable comes first.
        Hodnoty hodnoty;
        // Value(0) is the input IdVazby, hence the shift by one: hodnoty[0] takes Value(1), side
        // A, and hodnoty[10] takes Value(11), the actual start.
        for (size_t i = 0; i < hodnoty.size(); ++i)
            hodnoty[i] = vars.Value(int(i) + 1);
        Nastav(id, hodnoty);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKVazba.Stabilizuj"));
        return false;
    }
}

// Takes a row that has already been read, without asking the server. Clearing first also drops
// hints built for the previous values.
void TKVazba::Nastav(const QString& id, const Hodnoty& v)
{
    Vymaz();
    FId = id;
    FIdA = IdText(v[0]);
    FIdB = IdText(v[1]);
    // The type number comes from ID_ROLES_VAZBY; null reads as 0, which DejTypVazby and Vytvorit
    // treat as no type.
    FIdTypu = v[2].toInt();
    FIdAutor = IdText(v[3]);
    FIdVlastnik = IdText(v[4]);
    // Null, zero and negative numbers all mean no parent link and give an empty id, so callers
    // need just one test.
    FIdOtec = v[5].toLongLong() > 0 ? IdText(v[5]) : QString();
    FDtCreate = Datum(v[6]);
    FDtLimitEnd = Datum(v[7]);
    FDtActualEnd = Datum(v[8]);
    FDtValid = Datum(v[9]);
    FDtActualStart = Datum(v[10]);
    FStabilni = true;
}

// Both sides and the type must be set beforehand; FStabilni is not consulted. A null poznamka
// means no note.
void TKVazba::Vytvorit(const QByteArray* poznamka)
{
    try {
        // Prepared before the checks because both failures below report it: code 2 for incomplete
        // input, code 3 for a refusal by the server.
        const QString popis = QStringLiteral("IdObjctA=\"%1\",  IdObjctB=\"%2\",  IdTypVazby=%3")
                                  .arg(FIdA, FIdB, QString::number(FIdTypu));
        if (FIdA.isEmpty() || FIdB.isEmpty() || FIdTypu == 0)
            throw ExceptLumravia(QStringLiteral("%s"), {popis}, kve_Stredni, nullptr, QStringLiteral("Vytvorit"),
                                 QStringLiteral("2"));
        TKSQLConnection* s = &SpojeniProZapis();
        TKStorProcCreateVazba* proc = s->StProcCreateVazba();
        // TextVazby is set below only when there is a note, so values from an earlier call have to
        // be cleared first.
        proc->ClearParams();
        proc->ParamByName(QStringLiteral("IdA"))->SetAsLargeInt(IdNaCislo(FIdA));
        proc->ParamByName(QStringLiteral("IdB"))->SetAsLargeInt(IdNaCislo(FIdB));
        proc->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(FIdTypu);
        NastavDatum(proc->ParamByName(QStringLiteral("DtActualStart")), FDtActualStart);
        NastavDatum(proc->ParamByName(QStringLiteral("DtLimitEnd")), FDtLimitEnd);
        NastavDatum(proc->ParamByName(QStringLiteral("DtActualEnd")), FDtActualEnd);
        if (poznamka)
            proc->ParamByName(QStringLiteral("TextVazby"))->SetAsMemo(QString::fromUtf8(*poznamka));
        proc->Execute();
        const TParam* vysledek = proc->ResultParam();
        const QString idVazby = proc->ParamByName(QStringLiteral("IdVazby"))->AsString();
        // A missing result parameter is not a failure in itself; the returned id then decides. An
        // explicit false, an invalid id or "0" raises.
        if ((vysledek && !vysledek->AsBoolean()) || !JePlatneId(idVazby) || idVazby == QLatin1String("0"))
            throw ExceptLumravia(QStringLiteral("%s"), {popis + CrLf + QStringLiteral("SQLResult=false")}, kve_Stredni,
                                 nullptr, QStringLiteral("Vytvorit"), QStringLiteral("3"));
        // The owner is not among the procedure's parameters, so one that differs from the
        // logged-in user is written separately. This has to precede Stabilizuj, which clears
        // FIdVlastnik and replaces it with the stored value.
        if (!FIdVlastnik.isEmpty() && FIdVlastnik != TKBaseUser::DejIdUzivatele(s->UserLumra()))
            s->ProvedSQL(QStringLiteral("UPDATE TVAZBY SET ID_VLASTNIK_VAZBY = :<IdVlastnik where ID_VAZBY = :<IdVazby"),
                         {SQLArgId(QStringLiteral("IdVlastnik"), FIdVlastnik), SQLArgId(QStringLiteral("IdVazby"), idVazby)});
        Stabilizuj(idVazby, false);
    } catch (std::exception& e) {
        // A bare throw keeps the original exception type, so the caller gets the same error with
        // the context added.
        DoplnKontext(e, nullptr, QStringLiteral("Vytvorit"), QString());
        throw;
    }
}

// Never returns; the exception carries the calling method's name and the link's id.
void TKVazba::NeniStabilni(const QString& rutina) const
{
    throw ExceptLumravia(QStringLiteral("Vazba není stabilní"), {}, kve_Velka, nullptr, rutina, QStringLiteral("15"),
                         FId);
}

// Saves the three editable dates and, if given, the note; changes to other fields, such as the
// owner or the sides, are not written. A date of 0 is stored as null.
void TKVazba::Ulozit(const QByteArray* poznamka)
{
    try {
        if (!FStabilni)
            NeniStabilni(QStringLiteral("Ulozit"));
        // The edited values go to the server as inputs.
        QString prikaz = QStringLiteral("UPDATE TVAZBY\r\n   SET DT_ACTUAL_START_VAZBY = :<DtActualStart, \r\n"
                                        "       DT_LIMIT_END_VAZBY        = :<DtLimitEnd, \r\n"
                                        "       DT_ACTUAL_END_VAZBY       = :<DtActualEnd");
        // A null pointer keeps the column out of the UPDATE, so the stored note is untouched,
        // while an empty array overwrites it. The same test guards the binding below, so text and
        // parameters agree.
        if (poznamka)
            prikaz += QStringLiteral(", POZNAMKA_VAZBY       = :<Poznamka");
        prikaz += CrLf + QStringLiteral(" where ID_VAZBY = :<IdVazby");
        TKSQLQuovaStatement* stm = SpojeniProZapis().StmPomocny();
        stm->ClearParams();
        stm->SetStatement(prikaz);
        stm->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(IdNaCislo(FId));
        NastavDatum(stm->ParamByName(QStringLiteral("DtActualStart")), FDtActualStart);
        NastavDatum(stm->ParamByName(QStringLiteral("DtLimitEnd")), FDtLimitEnd);
        NastavDatum(stm->ParamByName(QStringLiteral("DtActualEnd")), FDtActualEnd);
        if (poznamka)
            stm->ParamByName(QStringLiteral("Poznamka"))->SetAsMemo(QString::fromUtf8(*poznamka));
        stm->Execute();
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("Ulozit"), QString());
        throw;
    }
}

// The server procedure decides whether the link may go and receives mazeSystem unchanged. The
// fields and FStabilni keep their values after a successful delete.
void TKVazba::Smazat(bool mazeSystem)
{
    try {
        if (!FStabilni)
            NeniStabilni(QStringLiteral("Smazat"));
        TKSQLQuovaStoredProc* proc = SpojeniProZapis().StProcPomocny();
        proc->SetProcName(QStringLiteral("DELETE_VAZBA"));
        proc->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(IdNaCislo(FId));
        proc->ParamByName(QStringLiteral("MazeSystem"))->SetAsBoolean(mazeSystem);
        proc->Execute();
        // Only an explicit false counts as a refusal; a procedure without a result parameter is
        // taken as successful.
        if (const TParam* vysledek = proc->ResultParam(); vysledek && !vysledek->AsBoolean())
            throw ExceptLumravia(QStringLiteral("Vazbu nelze smazat"), {}, kve_Velka, nullptr, QStringLiteral("Smazat"),
                                 QStringLiteral("16"), FId);
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("Smazat"), QString());
        throw;
    }
}

// Besides setting the flag it drops both hints. They are cached by link id, so a change of sides
// under the same id would otherwise go unnoticed.
void TKVazba::SetStabilni(bool stabilni)
{
    FStabilni = stabilni;
    FHintOdstraneni.clear();
    FIdHintOdstraneni.clear();
    FHintInformace.clear();
    FIdHintInformace.clear();
}

// Null without a session, with type 0 or when no type catalogue is available, so callers have to
// test the result.
TKTypVazby* TKVazba::DejTypVazby() const
{
    if (!FSpojeni || FIdTypu == 0)
        return nullptr;
    TKTypyVazeb* typy = DejTypyVazeb(FSpojeni);
    return typy ? typy->DejTypVazby(FIdTypu) : nullptr;
}

// Any id other than side A gets the name of side B; the id is not checked against FIdB.
QString TKVazba::DejNazevStrany(const QString& idObjektu) const
{
    const TKTypVazby* typ = DejTypVazby();
    if (!typ)
        return {};
    return idObjektu == FIdA ? typ->NazevA : typ->NazevB;
}

bool TKVazba::JeVlastnik() const
{
    return FStabilni && FSpojeni && !FIdVlastnik.isEmpty()
           && FIdVlastnik == TKBaseUser::DejIdUzivatele(FSpojeni->UserLumra());
}

// Direction does not matter: a link with A = 10 and B = 20 matches (10, 20) and (20, 10), but not
// (10, 10).
bool TKVazba::JeMezi(const QString& idObjektu1, const QString& idObjektu2) const
{
    return FStabilni && !FId.isEmpty()
           && ((FIdA == idObjektu1 && FIdB == idObjektu2) || (FIdA == idObjektu2 && FIdB == idObjektu1));
}

// Types not marked as system ones qualify, and so do the system types 4, 5 and 171. A link that is
// not loaded or has an unknown type gives false.
bool TKVazba::JeStabilniTypVazby() const
{
    const TKTypVazby* typ = FStabilni ? DejTypVazby() : nullptr;
    return typ && (!typ->Systemova || FIdTypu == 4 || FIdTypu == 5 || FIdTypu == 171);
}

// Also serves as the first line of the removal hint, and as the whole hint while the link lacks
// its id or a side.
QString TKVazba::DejCaptionOdstraneni()
{
    return QStringLiteral("Odstranit propojení");
}

QString TKVazba::DejCaptionInformace()
{
    return QStringLiteral("Informace o propojení");
}

// The two public hint methods share this body, each with its own cache pair, so removal and
// information texts do not overwrite each other.
QString TKVazba::DejHint(QString& cache, QString& idCache, const QString& uvod, const QString& idPohledu,
                         const TKDatObjekt* objekt1, const TKDatObjekt* objekt2) const
{
    if (FId.isEmpty() || FIdA.isEmpty() || FIdB.isEmpty())
        return uvod;
    if (idCache == FId && !cache.isEmpty())
        return cache;
    // The holders are declared out here because prvni and druhy may point into them until the text
    // is finished.
    std::unique_ptr<TKDatObjekt> nactenyA;
    std::unique_ptr<TKDatObjekt> nactenyB;
    const TKDatObjekt* prvni = Strana(FIdA, objekt1, objekt2, nactenyA);
    const TKDatObjekt* druhy = Strana(FIdB, objekt1, objekt2, nactenyB);
    // The viewed object is named first: with A = 10 and B = 20, a view of 20 gives 20 on the first
    // line and 10 after it.
    if (idPohledu == FIdB)
        std::swap(prvni, druhy);
    // One arg call with four texts substitutes in a single pass, so a "%1" inside an object's name
    // is left as it is.
    cache = uvod + QStringLiteral("\r\n%1 \"%2\"\r\ns %3 \"%4\"")
                       .arg(NazevTridyDoVety(prvni->DatovaTrida(), 2), prvni->Nazev(),
                            NazevTridyDoVety(druhy->DatovaTrida(), 7), druhy->Nazev());
    idCache = FId;
    return cache;
}

QString TKVazba::DejHintOdstraneni(const QString& idPohledu, const TKDatObjekt* objekt1, const TKDatObjekt* objekt2)
{
    return DejHint(FHintOdstraneni, FIdHintOdstraneni, DejCaptionOdstraneni(), idPohledu, objekt1, objekt2);
}

QString TKVazba::DejHintInformace(const QString& idPohledu, const TKDatObjekt* objekt1, const TKDatObjekt* objekt2)
{
    return DejHint(FHintInformace, FIdHintInformace, DejCaptionInformace(), idPohledu, objekt1, objekt2);
}

void TKVazba::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKVazba*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    cil->FId = FId;
    cil->FIdB = FIdB;
    cil->FIdA = FIdA;
    cil->FIdTypu = FIdTypu;
    cil->FIdAutor = FIdAutor;
    cil->FIdVlastnik = FIdVlastnik;
    cil->FIdOtec = FIdOtec;
    cil->FDtCreate = FDtCreate;
    cil->FDtActualEnd = FDtActualEnd;
    cil->FDtValid = FDtValid;
    cil->FDtLimitEnd = FDtLimitEnd;
    cil->FDtActualStart = FDtActualStart;
    // Going through SetStabilni rather than the bare flag clears the target's hints, which
    // described its former link; the source's hints are not copied.
    cil->SetStabilni(FStabilni);
    cil->FSpojeni = FSpojeni;
}

TKAppVazbaAVI::TKAppVazbaAVI() = default;

TKAppVazbaAVI::~TKAppVazbaAVI() = default;

QString TKAppVazbaAVI::ClassName() const
{
    return QStringLiteral("TKAppVazbaAVI");
}

// Assigns a newly constructed object over this one, so the class's initial values are the one
// definition of the empty state.
void TKAppVazbaAVI::Vymaz()
{
    *this = TKAppVazbaAVI();
}

// Clears first, so an empty id or a failed query leaves an empty object with FNacteno false. The
// class holds no session and uses the process's connection.
void TKAppVazbaAVI::SetIDVazby(const QString& idVazby)
{
    Vymaz();
    if (idVazby.isEmpty())
        return;
    try {
        TKSQLConnection* s = DejKSQLConnection();
        TKHostVars vars({SQLArgId(QStringLiteral("IdVazby"), idVazby)});
        vars.AddOutput(QStringLiteral("FTypAviza"), KT_STRING, 4);
        vars.AddOutput(QStringLiteral("FOtevreno"), KT_BOOLEAN);
        vars.AddOutput(QStringLiteral("FZpracovano"), KT_BOOLEAN);
        vars.AddOutput(QStringLiteral("FFeedBack"), KT_INT32);
        vars.AddOutput(QStringLiteral("FProcVlast"), KT_STRING, 32);
        vars.AddOutput(QStringLiteral("FPozadHodn"), KT_BOOLEAN);
        vars.AddOutput(QStringLiteral("IdOdkVazba"), KT_INT64);
        static const QString prikaz = QStringLiteral(
            "SELECT TYP_AVIZA_VAAVI, OTEVRENO_VAAVI, ZPRACOVANO_VAAVI, FEED_BACK_VAAVI, PROC_VLAST_VAAVI, "
            "POZAD_HODN_VAAVI, ID_VAZBY_VAAVI into :FTypAviza, :FOtevreno, :FZpracovano, :FFeedBack, :FProcVlast, "
            ":FPozadHodn, :IdOdkVazba from TVAAVI where ID_VAAVI = :<IdVazby");
        if (!ProvedHostSQL(s, prikaz, vars)) {
            OhlasChybuJadra(s, QStringLiteral("TKAppVazbaAVI.SetIDVazby"));
            return;
        }
        // Fields are filled only after the query has succeeded. Value(0) is the input id, so the
        // outputs start at 1.
        FIdVazby = idVazby;
        FTypAviza = vars.Value(1).toString();
        FOtevreno = vars.Value(2).toBool();
        FZpracovano = vars.Value(3).toBool();
        FFeedBack = vars.Value(4).toInt();
        FProcVlast = vars.Value(5).toString();
        FPozadHodn = vars.Value(6).toBool();
        FIdOdkVazby = vars.Value(7).toLongLong() > 0 ? IdText(vars.Value(7)) : QString();
        // Raised last, so an exception during the reading above cannot leave the object marked as
        // loaded.
        FNacteno = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKAppVazbaAVI.SetIDVazby"));
    }
}

// The result is the one-based position in the table: "SPO" gives 1, "XXX" gives 7, and an empty or
// unlisted code gives 0. Reordering the table changes the numbers callers receive, and a new code
// also needs a higher loop bound.
int TKAppVazbaAVI::DejDruhAviza() const
{
    static const QString druhy[] = {QStringLiteral("SPO"), QStringLiteral("ODP"), QStringLiteral("SHF"),
                                    QStringLiteral("NPV"), QStringLiteral("UCA"), QStringLiteral("UKO"),
                                    QStringLiteral("XXX")};
    for (int i = 0; i < 7; ++i)
        if (FTypAviza == druhy[i])
            return i + 1;
    return 0;
}

// A target of the same class receives the whole state, FNacteno included, without a new query;
// other targets are left to the base class.
void TKAppVazbaAVI::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKAppVazbaAVI*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    *cil = *this;
}
