/*
 * Feeds the calendar components with entries of a shown object in a date interval, and the journal
 * with a user's viewer openings. The base data set creates five parameters once; the setters keep
 * a local copy of object and interval and write the parameters, which the statement reads when it
 * is opened. The journal adds its statement and caches the result's fields between open and close.
 * Server events go to OnServerChange first and then to the base class.
 */
#include "nonvisual/calendar/KCalendarDataSet.h"

#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

// An id of an event's text; -1 when the field is no id.
qint64 IdZUdalosti(const QString& text, int pole)
{
    // An empty or non-numeric part fails the conversion and gives -1, the same value
    // OnServerChange uses for "not named".
    bool ok = false;
    const qint64 id = DejCastRetezce(text, QLatin1Char(':'), pole).toLongLong(&ok);
    return ok ? id : -1;
}

qint64 IdUzivatele()
{
    bool ok = false;
    const qint64 id = TKBaseUser::DejIdUzivatele(DejUzivatele()).toLongLong(&ok);
    return ok ? id : -1;
}

} // namespace

TKCustomCalendarDataSet::TKCustomCalendarDataSet(TComponent* owner)
    : TKWQuery(owner), FObjekt(std::make_unique<TKDatObjekt>())
{
    // The five parameters are the data set's own: a statement does not
    // derive others in their place.
    SetOptions({});
    TParams* parametry = Params();
    parametry->CreateParam(TFieldType::ftLargeint, QStringLiteral("ID_ZOBRAZ_USER"), TParamType::ptInput);
    parametry->CreateParam(TFieldType::ftString, QStringLiteral("TRIDA_ZOBRAZ_OBJEKT"), TParamType::ptInput)
        ->SetSize(20);
    parametry->CreateParam(TFieldType::ftLargeint, QStringLiteral("ID_ZOBRAZ_OBJEKT"), TParamType::ptInput);
    parametry->CreateParam(TFieldType::ftDateTime, QStringLiteral("VIEW_INTERVAL_START"), TParamType::ptInput);
    parametry->CreateParam(TFieldType::ftDateTime, QStringLiteral("VIEW_INTERVAL_END"), TParamType::ptInput);
}

// Defined here, where TKDatObjekt is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TKCustomCalendarDataSet::~TKCustomCalendarDataSet() = default;

// The parameters are filled from the own copy, so the caller's object need not live on. With no
// object the copy is cleared first and the class and id come from that cleared copy. The user is
// read again on each call. Nothing here reopens the data set.
void TKCustomCalendarDataSet::SetShownObject(const TKDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Clear();
    ParamByName(QStringLiteral("ID_ZOBRAZ_USER"))->SetAsLargeInt(IdUzivatele());
    ParamByName(QStringLiteral("TRIDA_ZOBRAZ_OBJEKT"))->SetAsString(FObjekt->KodTridy());
    bool ok = false;
    const qint64 id = FObjekt->GetId().toLongLong(&ok);
    TParam* idObjektu = ParamByName(QStringLiteral("ID_ZOBRAZ_OBJEKT"));
    // An id that is not a number makes the parameter null, not 0 or the previous object's id.
    if (ok)
        idObjektu->SetAsLargeInt(id);
    else
        idObjektu->Clear();
}

void TKCustomCalendarDataSet::SetIntervalStart(TDateTime value)
{
    NastavMez(FZacatek, "VIEW_INTERVAL_START", value);
}

void TKCustomCalendarDataSet::SetIntervalEnd(TDateTime value)
{
    NastavMez(FKonec, "VIEW_INTERVAL_END", value);
}

// Serves both ends of the interval: mez is the field to change and parametr the name that belongs
// to it, so the two must be passed as a pair. Both fields start at 0, so setting 0 on a new data
// set writes no parameter.
void TKCustomCalendarDataSet::NastavMez(TDateTime& mez, const char* parametr, TDateTime value)
{
    if (value == mez)
        return;
    mez = value;
    ParamByName(QLatin1String(parametr))->SetAsDateTime(ToQDateTime(value));
}

void TKCustomCalendarDataSet::DoSQLQuovaEvent(TSQLQuovaEvent* event)
{
    if (OnServerChange) {
        const QString jmeno = event->EventName();
        const QString text = event->ReceivedParam();
        // The object events carry the object's id in part 2, the relation event its id in part 1.
        // Other events are not reported. When the part is no number, the handler gets -1 for both
        // ids.
        if (jmeno == QLatin1String("@UK_UPD_OBJCT") || jmeno == QLatin1String("@UK_DEL_OBJCT")
            || jmeno == QLatin1String("@UK_INS_OBJCT"))
            OnServerChange(this, IdZUdalosti(text, 2), -1);
        else if (jmeno == QLatin1String("@UK_UPD_VAZBA"))
            OnServerChange(this, -1, IdZUdalosti(text, 1));
    }
    TKWQuery::DoSQLQuovaEvent(event);
}

TKJournalDataSet::TKJournalDataSet(TComponent* owner) : TKCustomCalendarDataSet(owner)
{
    SetCommandText(SelectDenikuUzivatele());
}

// Looks the fields up once per opening, so the getters cost no search by name. They are set before
// the base class runs, so they are ready for whatever it does after opening.
void TKJournalDataSet::DoAfterOpen()
{
    const auto pole = [this](const char* jmeno) { return FindField(QLatin1String(jmeno)); };
    FIdObjct = pole("ID_OBJCT");
    FNazevObjct = pole("NAZEV_OBJCT");
    FTridaObjct = pole("TRIDA_OBJCT");
    FCisloObjct = pole("CISLO_OBJCT");
    FDateObjes = pole("DATE_OBJES");
    FDtEndObjes = pole("DT_END_OBJES");
    TKCustomCalendarDataSet::DoAfterOpen();
}

void TKJournalDataSet::DoAfterClose()
{
    // The pointers belong to the result being closed; dropping them first keeps the getters from
    // handing out fields of a closed result.
    FIdObjct = FNazevObjct = FTridaObjct = FCisloObjct = FDateObjes = FDtEndObjes = nullptr;
    TKCustomCalendarDataSet::DoAfterClose();
}

// The user whose journal is read comes from ID_ZOBRAZ_OBJEKT, not ID_ZOBRAZ_USER: the shown object
// is the user. The between takes both ends, so an opening exactly at the interval's end belongs to
// it.
QString SelectDenikuUzivatele()
{
    // The log keeps its user and moment as ID_UZIVA_OBJES and DAT_OBJES; the
    // journal reads the moment under the name its views show. Another
    // user's journal only with the server's leave (Pravo_Deniku).
    return QStringLiteral("SELECT USER TOBJES.*, DAT_OBJES as DATE_OBJES, TOBJCT.* \r\n"
                          "from \r\n"
                          "  TOBJES index IDX_USER_TSE_DATE_OBJES, TOBJCT\r\n"
                          "where\r\n"
                          "  ID_UZIVA_OBJES = :ID_ZOBRAZ_OBJEKT and \r\n"
                          "  TYPE_OBJES = \"D\" and SUBSYS_OBJES = \"VIW\" and EXCODE_OBJES = \"OPEN\" and  \r\n"
                          "  ( DAT_OBJES between :VIEW_INTERVAL_START and :VIEW_INTERVAL_END ) and \r\n"
                          "  ID_OBJCT_OBJES = ID_OBJCT and Pravo_Deniku(ID_UZIVA_OBJES)");
}

QString SelectDnuDeniku(qint64 idUzivatele)
{
    return QStringLiteral("SELECT DATE_OBJEX FROM TOBJEX WHERE ID_USER_OBJEX = ") + QString::number(idUzivatele);
}

void LoadJournalDays(const TKDatObjekt& objekt, TKSQLConnection* session, TDayList& days)
{
    // Cleared before the id is checked, so an object without a numeric id leaves an empty list and
    // not the days of the previous one.
    days.clear();
    bool ok = false;
    const qint64 id = objekt.GetId().toLongLong(&ok);
    if (!ok)
        return;
    TKCteni cteni(session, SelectDnuDeniku(id));
    // Field 0 is the single column of SelectDnuDeniku. The statement sets no order, so the days
    // come as the server gives them.
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        days.push_back(FromQDateTime(data.Fields()[0]->AsDateTime()));
}
