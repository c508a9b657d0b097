#include "nonvisual/datasets/KWQueryKalendar.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

#include <QStringList>
#include <utility>

namespace {

const QString KodUzivatele = QStringLiteral("OBSUOSUZ");
const QString KodSkupiny = QStringLiteral("OBSUGR");

// The relation's columns the calendar reads, named one by one: the raw note
// must never travel (another user's private note is the server's
// placeholder, read only through Dej_Poznamku_Vazby).
QString SloupceVazby(const QString& tabulka)
{
    QStringList sloupce;
    for (const char* s : {"ID_VAZBY", "ID_A_VAZBY", "ID_B_VAZBY", "TRIDA_A_VAZBY", "TRIDA_B_VAZBY",
                          "ID_VLASTNIK_VAZBY", "ID_OTEC_VAZBY", "ACTUAL_VAZBY", "DT_VALID_VAZBY",
                          "DT_ACTUAL_START_VAZBY", "DT_ACTUAL_END_VAZBY", "DT_LIMIT_END_VAZBY"})
        sloupce << tabulka + QLatin1Char('.') + QLatin1String(s);
    return QStringLiteral("  ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(", \r\n  Dej_Poznamku_Vazby(")
           + tabulka + QStringLiteral(".ID_VAZBY) as POZNAMKA_KAL_VAZBY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY, ID_VCASY\r\n");
}

const QString ZacatekTextu = QStringLiteral(
    "SELECT USER\r\n"
    "  ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT, NAZEV_OBJCT, \r\n"
    "  Dej_Nazev_Objct(ID_ACTOR_OBJCT) as NAZEV_ACTOR, ID_ACTOR_OBJCT, CISLO_OBJCT, \r\n");

// The entries of the objects the master is a member of (its groups).
const QString TextClenu = ZacatekTextu + SloupceVazby(QStringLiteral("VAZBA_KAL")) + QStringLiteral(
    "from\r\n"
    "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as CLEN_SKUP, \r\n"
    "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as VAZBA_KAL, \r\n"
    "  TOBJCT, TVCASY\r\n"
    "where\r\n"
    "  CLEN_SKUP.ID_A_VAZBY = :IdMaster and CLEN_SKUP.ID_ROLES_VAZBY = TypVaz_ClenSkupiny and\r\n"
    "  VAZBA_KAL.ID_A_VAZBY = CLEN_SKUP.ID_B_VAZBY and VAZBA_KAL.ID_ROLES_VAZBY = TypVaz_Calendar and\r\n"
    "  ID_OBJCT = VAZBA_KAL.ID_B_VAZBY and\r\n"
    "  ID_VAZBY_VCASY = VAZBA_KAL.ID_VAZBY and\r\n"
    "  VAZBA_KAL.DT_ACTUAL_START_VAZBY <> NULL AND VAZBA_KAL.DT_ACTUAL_END_VAZBY <> NULL AND "
    "VAZBA_KAL.DT_LIMIT_END_VAZBY <> NULL");

// The master's own entries, with the master on the key column's side.
QString TextVazeb(const QString& index, const QString& klic, const QString& druhy)
{
    return ZacatekTextu + SloupceVazby(QStringLiteral("TVAZBY")) + QStringLiteral("from\r\n  TVAZBY index ")
           + index + QStringLiteral(", TVCASY, TOBJCT\r\nwhere\r\n  ") + klic
           + QStringLiteral(" = :IdMaster and ID_ROLES_VAZBY = TypVaz_Calendar and\r\n  ID_OBJCT = ") + druhy
           + QStringLiteral(" and\r\n"
                            "  ID_VAZBY_VCASY = ID_VAZBY and\r\n"
                            "  DT_ACTUAL_START_VAZBY <> NULL AND DT_ACTUAL_END_VAZBY <> NULL AND "
                            "DT_LIMIT_END_VAZBY <> NULL");
}

// An invitation waits for its answer while it is valid until this day.
const QDateTime PlatnostCekajicihoPozvani(QDate(2032, 12, 31), QTime(0, 0));

bool JeId(const TField* field, const QString& id)
{
    return field && !id.isEmpty() && field->AsString() == id;
}

// The accessors' values; a missing field gives the neutral one.
bool Logicka(const TField* f) { return f && f->AsBoolean(); }
QDateTime DatumPole(const TField* f) { return f && !f->IsNull() ? f->AsDateTime() : QDateTime(); }
qint64 Cislo(const TField* f) { return f ? f->AsLargeInt() : 0; }
QString Text(const TField* f) { return f ? f->AsString() : QString(); }

} // namespace

TKWQueryUdalost::TKWQueryUdalost(TComponent* owner) : TKWQueryTrida(owner) {}

TKWQueryUkol::TKWQueryUkol(TComponent* owner) : TKWQueryTrida(owner) {}

// ---- the task list

TKWQuerySeznamUkolu::TKWQuerySeznamUkolu(TComponent* owner)
    : TKWQuery(owner), FObjekt(std::make_unique<TKDatObjekt>())
{
}

TKWQuerySeznamUkolu::~TKWQuerySeznamUkolu() = default;

// Every row read (a grid reads its page row by row) would load an object:
// the object is loaded when it is asked for.
TKDatObjekt* TKWQuerySeznamUkolu::Objekt()
{
    if (std::exchange(FObjektNacist, false))
        NactiObjekt();
    return FObjekt.get();
}

void TKWQuerySeznamUkolu::DoAfterOpen()
{
    FObjektNacist = true;
    TKWQuery::DoAfterOpen();
}

void TKWQuerySeznamUkolu::DoAfterClose()
{
    FObjektNacist = true;
    TKWQuery::DoAfterClose();
}

void TKWQuerySeznamUkolu::DoAfterScroll()
{
    FObjektNacist = true;
    TKWQuery::DoAfterScroll();
}

void TKWQuerySeznamUkolu::NactiObjekt()
{
    FObjekt->SetNacten(false);
    const TField* id = Active() ? FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    if (id && !id->AsString().isEmpty())
        FObjekt->Stabilizuj(id->AsString(), QString(), false);
    if (!FObjekt->Nacten())
        FObjekt->Clear();
}

QString SelectSeznamuUkolu(const TFiltrSeznamuUkolu& filtr)
{
    QStringList text{
        QStringLiteral("SELECT USER"),
        QStringLiteral("  TYP_OBJCT as IMG_IND_OBJCT,"),
        QStringLiteral("  ID_AUTOR_VAZBY,"),
        QStringLiteral("  CAST(Dej_Nazev_Objct(ID_A_VAZBY) as Char(255)) as JMENO_RESITELE,"),
        QStringLiteral("  ID_OBJCT, TRIDA_OBJCT, CISLO_OBJCT,"),
        QStringLiteral("  CAST(CASE WHEN (TRIDA_OBJCT .= \"OBPCTS\" or NAZEV_VAUKO=\"\") THEN NAZEV_OBJCT ELSE "
                       "NAZEV_VAUKO+\" => \"+NAZEV_OBJCT END as Char(255)) as NAZEV_OBJCT,"),
        QStringLiteral("  Dej_Poznamku_Vazby(ID_VAZBY) as POZNAMKA_VAZBY,"),
        QStringLiteral("  ID_VAZBY_STG_OBJCT, ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY,"),
        QStringLiteral("  PRIORITA_VAUKO, NAZEV_VAUKO,"),
        QStringLiteral("  CASE WHEN DT_ACTUAL_END_VAZBY<>null THEN (CAST(DT_LIMIT_END_VAZBY as Date) - "
                       "CAST(DT_ACTUAL_END_VAZBY as Date)) ELSE (CAST(DT_LIMIT_END_VAZBY as Date) - Current_Date) END "
                       "as POC_DNI_DO_TERM_VAUKO,"),
        QStringLiteral("  Dej_Stav_Vazby_Ukolove(ID_VAZBY) as STAV_VAUKO,"),
        QStringLiteral("  CAST(DT_ACTUAL_START_VAZBY as Date) as DT_ACTUAL_START_VAZBY,"),
        QStringLiteral("  CAST(DT_ACTUAL_END_VAZBY as Date) as DT_ACTUAL_END_VAZBY,"),
        QStringLiteral("  CAST(DT_LIMIT_END_VAZBY as Date) as DT_LIMIT_END_VAZBY,"),
        QStringLiteral("  CAST(DT_CREATE_VAZBY as Date) as DT_CREATE_VAZBY,"),
        QStringLiteral("  VIEW_STEND_VAZBY,"),
        QStringLiteral("  (DT_ACTUAL_END_VAZBY IS NOT NULL AND DT_ACTUAL_END_VAZBY < 1.1.2033) as JeActualEnd,"),
        QStringLiteral("  (TRIDA_OBJCT = \"OBPCTS\" or ID_ROLES_VAZBY = 172) as UkolovaVazba"),
        QStringLiteral("from"),
        QStringLiteral("  TVAZBY index ") +
            (filtr.UkolyObjektu ? QStringLiteral("IDX_ROLE_IDB_IDA_VAZBY") : QStringLiteral("IDX_ROLE_IDA_IDB_VAZBY")) +
            QStringLiteral(", "),
        QStringLiteral("  TVAUKO, TOBJCT"),
        QStringLiteral("WHERE"),
        QStringLiteral("  ID_ROLES_VAZBY = 172 and"),
        QStringLiteral("  ID_VAUKO = ID_VAZBY and"),
        QStringLiteral("  ID_OBJCT = ID_B_VAZBY and"),
        filtr.UkolyObjektu ? QStringLiteral("  ID_B_VAZBY = :IdObjektu") : QStringLiteral("  ID_A_VAZBY = :IdObjektu"),
    };
    const QString konec = QStringLiteral("  Dej_Vysledek_OR(DT_ACTUAL_END_VAZBY IS NULL, DT_ACTUAL_END_VAZBY >= :ParDatumSplneni)");
    if (filtr.VcetneBudoucich) {
        text << QStringLiteral(" and") << konec;
    } else {
        text << QStringLiteral(" and")
             << QStringLiteral("  Dej_Vysledek_OR(DT_ACTUAL_START_VAZBY IS NULL, DT_ACTUAL_START_VAZBY <= "
                               ":ParDatumProvozni) and")
             << konec;
    }
    if (filtr.PrioritaOd != QLatin1String("1"))
        text << QStringLiteral(" and") << QStringLiteral("  PRIORITA_VAUKO >= :PrioritaOd");
    if (filtr.PrioritaDo != QLatin1String("5"))
        text << QStringLiteral(" and") << QStringLiteral("  PRIORITA_VAUKO <= :PrioritaDo");
    text << QStringLiteral("ORDER BY DT_LIMIT_END_VAZBY");
    return text.join(QStringLiteral("\r\n"));
}

// ---- the calendar entries

TKWQueryUdalosti::TKWQueryUdalosti(TComponent* owner)
    : TKWQuery(owner), FMaster(std::make_unique<TKDatObjekt>())
{
}

TKWQueryUdalosti::~TKWQueryUdalosti() = default;

void TKWQueryUdalosti::NastavMastera(const TKDatObjekt& objekt, bool protistrana, bool clenoveSkupin)
{
    Close();
    FMaster->Assign(&objekt);
    if (!JePlatneId(FMaster->GetId())) {
        SetCommandText(QString());
        return;
    }
    const QString trida = FMaster->KodTridy();
    const bool naStraneB = protistrana || (trida != KodUzivatele && trida != KodSkupiny);
    if (!naStraneB && clenoveSkupin)
        SetCommandText(TextClenu);
    else if (naStraneB)
        SetCommandText(TextVazeb(QStringLiteral("IDX_ROLE_IDB_IDA_VAZBY"), QStringLiteral("ID_B_VAZBY"),
                                 QStringLiteral("ID_A_VAZBY")));
    else
        SetCommandText(TextVazeb(QStringLiteral("IDX_ROLE_IDA_IDB_VAZBY"), QStringLiteral("ID_A_VAZBY"),
                                 QStringLiteral("ID_B_VAZBY")));
    ParamByName(QStringLiteral("IdMaster"))->SetAsLargeInt(FMaster->GetId().toLongLong());
}

void TKWQueryUdalosti::DoAfterOpen()
{
    TKWQuery::DoAfterOpen();
    const auto pole = [this](const char* name) { return FieldByName(QLatin1String(name)); };
    FIdA = pole("ID_A_VAZBY");
    FIdB = pole("ID_B_VAZBY");
    FIdVlastnika = pole("ID_VLASTNIK_VAZBY");
    FIdOtce = pole("ID_OTEC_VAZBY");
    FIdActor = pole("ID_ACTOR_OBJCT");
    FCislo = pole("CISLO_OBJCT");
    FNazevActor = pole("NAZEV_ACTOR");
    FTridaA = pole("TRIDA_A_VAZBY");
    FTridaB = pole("TRIDA_B_VAZBY");
    FIdVazby = pole("ID_VAZBY");
    FAktualni = pole("ACTUAL_VAZBY");
    FPrimarni = pole("PRIMARY_VCASY");
    FIdVcasy = pole("ID_VCASY");
    FNazev = pole("NAZEV_OBJCT");
    FZacatek = pole("DT_ACTUAL_START_VAZBY");
    FLimitKonce = pole("DT_LIMIT_END_VAZBY");
    FZacatekZobrazeni = pole("DT_VIEW_START_VCASY");
    FKonecZobrazeni = pole("DT_VIEW_END_VCASY");
    FPlatnost = pole("DT_VALID_VAZBY");
    // The calendar views read these two by name; a text without them is wrong.
    pole("DT_ACTUAL_END_VAZBY");
    pole("POZNAMKA_KAL_VAZBY");
}

void TKWQueryUdalosti::DoAfterClose()
{
    TKWQuery::DoAfterClose();
    ZapomenPole();
}

void TKWQueryUdalosti::ZapomenPole()
{
    for (TField** f : {&FIdA, &FIdB, &FIdVlastnika, &FIdOtce, &FIdActor, &FCislo, &FNazevActor, &FTridaA, &FTridaB,
                       &FIdVazby, &FAktualni, &FPrimarni, &FIdVcasy, &FNazev, &FZacatek, &FLimitKonce,
                       &FZacatekZobrazeni, &FKonecZobrazeni, &FPlatnost})
        *f = nullptr;
}

QString TKWQueryUdalosti::IdPrihlasenehoUzivatele() const
{
    return Uzivatel ? Uzivatel->IdUzivatele() : QString();
}

bool TKWQueryUdalosti::JeAktualni() const { return Logicka(FAktualni); }
QDateTime TKWQueryUdalosti::DejZacatek() const { return DatumPole(FZacatek); }
QDateTime TKWQueryUdalosti::DejLimitKonce() const { return DatumPole(FLimitKonce); }
QDateTime TKWQueryUdalosti::DejPlatnost() const { return DatumPole(FPlatnost); }
QDateTime TKWQueryUdalosti::DejZacatekZobrazeni() const { return DatumPole(FZacatekZobrazeni); }
QDateTime TKWQueryUdalosti::DejKonecZobrazeni() const { return DatumPole(FKonecZobrazeni); }
qint64 TKWQueryUdalosti::DejIdA() const { return Cislo(FIdA); }
qint64 TKWQueryUdalosti::DejIdB() const { return Cislo(FIdB); }
QString TKWQueryUdalosti::DejIdBText() const { return Text(FIdB); }
QString TKWQueryUdalosti::DejIdOtce() const { return Text(FIdOtce); }
qint64 TKWQueryUdalosti::DejIdVazby() const { return Cislo(FIdVazby); }
qint64 TKWQueryUdalosti::DejIdVcasy() const { return Cislo(FIdVcasy); }
qint64 TKWQueryUdalosti::DejIdVlastnika() const { return Cislo(FIdVlastnika); }
QString TKWQueryUdalosti::DejTriduA() const { return Text(FTridaA); }
QString TKWQueryUdalosti::DejTriduB() const { return Text(FTridaB); }
bool TKWQueryUdalosti::JePrimarni() const { return Logicka(FPrimarni); }

QString TKWQueryUdalosti::DejText() const
{
    if (!FNazev)
        return QString();
    const QString actor = Text(FIdActor);
    const bool anonymni =
        GlobInfo && (actor == GlobInfo->IdNoNameOrgan || actor == GlobInfo->IdNoNameOsoba);
    const QString cislo = Text(FCislo);
    if (DejTriduB().startsWith(QLatin1String("OBDO")) && !actor.isEmpty() && !anonymni && !cislo.isEmpty())
        return cislo + QStringLiteral(", ") + Text(FNazevActor) + QStringLiteral("\r\n") + FNazev->AsString();
    return FNazev->AsString();
}

int TKWQueryUdalosti::DejDruhUcasti() const
{
    const QString ja = IdPrihlasenehoUzivatele();
    if (JeId(FIdA, ja))
        return Cislo(FIdOtce) == 0 && JeId(FIdVlastnika, ja) ? 4 : 3;
    const QString trida = DejTriduA();
    if (trida == KodSkupiny)
        return 2;
    if (trida == KodUzivatele)
        return 1;
    return 0;
}

int TKWQueryUdalosti::DejStavPozvani() const
{
    const QString master = FMaster->GetId();
    if (!JeId(FIdA, master) || JeId(FIdVlastnika, master))
        return 0;
    if (DejPlatnost() == PlatnostCekajicihoPozvani)
        return 3;
    return JeAktualni() ? 1 : 2;
}
