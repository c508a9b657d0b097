// What the class query offers viewers beyond loading and saving: workflow,
// print definitions, information panels, qualifiers, switch procedures,
// relations, export and import.

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KArchivImportu.h"

#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KTransformaceXslt.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/TStringList.h"
#include "platform/UserInteraction.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <utility>

namespace {

// Key in KOD_CLOBY under which an object's qualifiers lie in TCLOBY. NactiOdlozeneKval and
// UlozKval both select by it, so texts already stored would no longer be found if the value
// changed.
const QString KodKval = QStringLiteral("KVAL");

QString ExportniSlozka()
{
    return TKGlobInfo::DejCestuExportu(DejDatovouSlozku());
}

// Empties a stream (a buffer or a file) and leaves it at its start.
void VyprazdniProud(QIODevice* stream)
{
    // A plain QIODevice offers no way to shorten its content, so the two kinds that can be
    // shortened are reached by a cast; a device of another kind is left as it came. Clearing the
    // byte array behind a QBuffer does not move the buffer's position, hence the seek that
    // follows.
    if (auto* buffer = qobject_cast<QBuffer*>(stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(stream)) {
        file->resize(0);
        file->seek(0);
    }
}

// A file that cannot be opened and a file with nothing in it both come back as an empty array.
// ExportPdf builds on that: it reads again as long as the result is empty.
QByteArray NactiSoubor(const QString& soubor)
{
    QFile file(soubor);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data transformed by the export definition's style sheet.
QString Transformuj(const QByteArray& styl, const QByteArray& data)
{
    // The four messages stand in the order in which the work can fail: style sheet not valid XML,
    // style sheet not usable, data not valid XML, transformation itself. They let the user see
    // whether the definition or the data has to be corrected.
    return TransformujXslt(styl, data,
                           {QStringLiteral("Styl XSLT definice exportu není platné XML."),
                            QStringLiteral("Styl XSLT definice exportu nelze použít."),
                            QStringLiteral("Data exportu nejsou platné XML."),
                            QStringLiteral("Transformace dat exportu stylem XSLT se nezdařila.")});
}

} // namespace

// ---- Scenario and process ------------------------------------------------------------

QString TKWQueryTrida::GetIdScenar()
{
    // An empty string means no scenario. A stored row is answered by the server; a row being
    // inserted has nothing there yet, so its answer comes from the values that wait for the save.
    // An exception is handed to ZpracujVyjimku and also ends in an empty string, so a caller
    // cannot tell it from a missing scenario.
    try {
        TKSQLConnection* session = Session();
        qint64 scenar = 0;
        switch (State()) {
        case TDataSetState::dsBrowse:
        case TDataSetState::dsEdit: {
            const QString id = IdText();
            if (id.isEmpty())
                return {};
            const TKSQLArgs args = {SQLArgId(QStringLiteral("Id"), id)};
            // A template holds its scenario in its own TSABLO row. An ordinary object has it on
            // its process: the TSERVO row of class PRO owned by the object, whose ID is also the
            // key of TSRPRO.
            scenar = JeSablona(this)
                         ? session->DejSQLInt64(
                               QStringLiteral("select ID_SCENA_SABLO into :Result from TSABLO where ID_SABLO = :<Id"), 0,
                               args)
                         : session->DejSQLInt64(QStringLiteral("set :Result = (select ID_SCENA_SRPRO from TSRPRO, "
                                                               "TSERVO where ID_SRPRO = ID_SERVO and OWNERID_SERVO = "
                                                               ":<Id and SCLASS_SERVO = \"PRO\")"),
                                                0, args);
            break;
        }
        case TDataSetState::dsInsert:
            // Order of precedence for a new row: the process box, then the scenario set
            // beforehand, then the class default. DejDfltScenar answers -1 for a class that starts
            // no process; max turns it into 0, and the return below makes an empty string of 0.
            if (BoxProcState)
                scenar = BoxProcState->DejScenar();
            else if (!IdScenareVkladani.isEmpty())
                return IdScenareVkladani;
            else
                scenar = std::max<qint64>(DejDfltScenar(), 0);
            break;
        default:
            return {};
        }
        return scenar >= 1 ? QString::number(scenar) : QString();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetIdScenar"));
        return {};
    }
}

// Accepted only in an insert, because ZpracujProces reads the value when the new object is saved;
// in another state the user gets a message and nothing changes. With a process box the value is
// kept there, an empty one as 0. Otherwise it waits in IdScenareVkladani until DoAfterPost clears
// it.
void TKWQueryTrida::SetIdScenar(const QString& value)
{
    if (State() != TDataSetState::dsInsert) {
        if (TKBaseUser* uzivatel = Uzivatel_())
            uzivatel->MsgError(QStringLiteral("Scénář nelze nastavit, dataset není v insert módu"), IdText(), 0,
                               kve_Stredni, QString());
        return;
    }
    if (BoxProcState)
        BoxProcState->NastavScenar(value.isEmpty() ? 0 : value.toInt());
    else
        IdScenareVkladani = value;
}

// Called by ZpracujProces inside the save, for a new object that is not a template. It writes the
// link returned by the server into the row and throws when there is none; DoPostDependent passes
// the exception on, so the save does not go on without its process.
void TKWQueryTrida::NastartujProces(const QString& scenar)
{
    TKSQLQuovaStoredProc* proc = Session()->StProcCreateProcServo();
    TParams* params = proc->Params();
    // The two dates are set only when they are given, so each parameter is emptied first: a value
    // left from an earlier call would otherwise start this process with another object's dates.
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->Clear();
    proc->ParamByName(QStringLiteral("IdObjct"))->SetAsString(IdText());
    proc->ParamByName(QStringLiteral("IdReferent"))->SetAsString(DejIdReferenta());
    proc->ParamByName(QStringLiteral("IdScena"))->SetAsString(scenar);
    // Zero means that no date was given; DoOnNewRecord puts both dates back to 0 for each new
    // object. The parameter then stays null.
    if (StartPrvniEtapy != 0)
        proc->ParamByName(QStringLiteral("StartFirstStg"))->SetAsDateTime(ToQDateTime(StartPrvniEtapy));
    if (LimitKonecPrvniEtapy != 0)
        proc->ParamByName(QStringLiteral("LimitEndFirstStg"))->SetAsDateTime(ToQDateTime(LimitKonecPrvniEtapy));
    proc->Execute();
    // The server's routine refuses by raising; one that also answers a
    // Boolean has to answer True.
    const TParam* vysledek = proc->ResultParam();
    const QString vazba = proc->ParamByName(QStringLiteral("IdVazbyStgObjct"))->AsString();
    TField* vazbaPole = FieldByName(QStringLiteral("ID_VAZBY_STG_OBJCT"));
    // Both conditions have to hold. A routine without a result parameter counts as having agreed,
    // but True with an empty IdVazbyStgObjct still ends in the exception below.
    if ((!vysledek || vysledek->AsBoolean()) && !vazba.isEmpty()) {
        vazbaPole->SetAsString(vazba);
        FieldByName(QStringLiteral("ID_REFET_OBJCT"))->SetAsString(DejIdReferenta());
        return;
    }
    // Emptied before the throw, so that the row in the buffer does not point to a process that was
    // not started.
    vazbaPole->Clear();
    throw ExceptLumravia(QStringLiteral("Pro objekt %s nebyl nastartován proces"), {IdText()}, kve_Stredni, this,
                         QStringLiteral("NastartujProces"), QStringLiteral("17"));
}

// Finds SOLVER_RLTMP of the step between two stages of the object's process, keyed by the pair of
// stage IDs. With either stage missing there is no step to look for and the server is not asked.
// Zero stands for that case, for no matching row and for an error alike.
qint64 TKWQueryTrida::GetSOLVER_RLTMP()
{
    const QString etapa = Text(QStringLiteral("ID_STAGE_OBJCT"));
    const QString dalsi = Text(QStringLiteral("ID_NEXTSTAGE_OBJCT"));
    if (etapa.isEmpty() || dalsi.isEmpty())
        return 0;
    try {
        return Session()->DejSQLInt64(
            QStringLiteral("set :Result = (select SOLVER_RLTMP from TSERVO, TRLTMP where OWNERID_SERVO = :<Id and "
                           "SERVOID_RLTMP = ID_SERVO and PREVSTAGEID_RLTMP = :<Etapa and NEXTSTAGEID_RLTMP = :<Dalsi)"),
            0,
            {SQLArgId(QStringLiteral("Id"), IdText()), SQLArgId(QStringLiteral("Etapa"), etapa),
             SQLArgId(QStringLiteral("Dalsi"), dalsi)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetSOLVER_RLTMP"));
        return 0;
    }
}

QString TKWQueryTrida::GetIdVazbyStg()
{
    return Text(QStringLiteral("ID_VAZBY_STG_OBJCT"));
}

// The object's own class gives the default (a viewer of the contacts reads
// an organisation through the subjects' query); a class without one takes
// its parent's.
QString TKWQueryTrida::DejIdDefTisku()
{
    const TKDatovaTrida* trida = Trida;
    // If the row names no class, or the user's class list does not know the code, the query's own
    // Trida stays in use.
    if (const QString kod = Text(QStringLiteral("TRIDA_OBJCT")); !kod.isEmpty() && Uzivatel)
        if (const TKDatovaTrida* vlastni = TKDatoveTridy::DejTriduPodleKodu(Uzivatel->DatoveTridy(), kod, false))
            trida = vlastni;
    QString definice = trida ? trida->StdIdDefpr() : QString();
    // The template has the last word. With A from the class and B from the template the result is
    // B; a template with an empty STD_ID_DEFPR_SABLO leaves A. An error while asking is dropped on
    // purpose here: the class's definition is already in hand and is returned.
    try {
        const QString sablona = Text(QStringLiteral("ID_SABLO_OBJCT"));
        if (!sablona.isEmpty()) {
            const QString vlastni = Session()->DejSQLStr(
                QStringLiteral("SET :Result = (SELECT STD_ID_DEFPR_SABLO from TSABLO where ID_SABLO = :<Id)"),
                QString(), {SQLArgId(QStringLiteral("Id"), sablona)});
            if (!vlastni.isEmpty())
                definice = vlastni;
        }
    } catch (const std::exception&) {
    }
    return definice;
}

// Gives the user a line on what the object was made from. ID_SABLO_OBJCT can hold the ID of a
// template or of an ordinary object used as a pattern, so TSABLO is asked first and TOBJCT second;
// an ID found in neither gives the text that the pattern is no longer available.
QString TKWQueryTrida::DejPopisPredlohy()
{
    TKSQLConnection* session = DejKSQLConnection();
    const auto nazevSablony = [session](const QString& id) {
        return session->DejSQLStr(QStringLiteral("SET :RESULT = (SELECT NAZEV_SABLO FROM TSABLO WHERE ID_SABLO = :<Id)"),
                                  QString(), {SQLArgId(QStringLiteral("Id"), id)});
    };
    const auto vUvozovkach = [](const QString& druh, const QString& nazev) {
        return druh + QStringLiteral(" \"") + nazev + u'"';
    };
    // A template is described by its own name, not by the pattern it may have been made from.
    if (JeSablona(this))
        return vUvozovkach(QStringLiteral("Šablona"), nazevSablony(IdText()));
    const QString predloha = Text(QStringLiteral("ID_SABLO_OBJCT"));
    if (predloha.isEmpty())
        return QStringLiteral("<Nebyla použita předloha>");
    const TKSQLArgs args = {SQLArgId(QStringLiteral("Id"), predloha)};
    if (session->DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SABLO FROM TSABLO WHERE ID_SABLO = :<Id)"),
                            false, args))
        return vUvozovkach(QStringLiteral("Šablona"), nazevSablony(predloha));
    if (session->DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                            false, args))
        return vUvozovkach(QStringLiteral("Objekt"), session->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"), QString(), args));
    return QStringLiteral("<Předloha již není dostupná>");
}

// The name of the attribute card is a setting of the template in ID_SABLO_OBJCT. A closed query or
// an object without a template gives an empty string and costs no question to the server.
QString TKWQueryTrida::DejNazevKartyAtributu()
{
    const QString sablona = JeOtevreny() ? Text(QStringLiteral("ID_SABLO_OBJCT")) : QString();
    if (sablona.isEmpty())
        return {};
    return Session()->DejSQLStr(
        QStringLiteral("SET :RESULT = (SELECT NAZ_KARTY_PRID_ATTR_SABLO FROM TSABLO WHERE ID_SABLO = :<Id)"), QString(),
        {SQLArgId(QStringLiteral("Id"), sablona)});
}

// ---- Information panels ----------------------------------------------------------------

void TKWQueryTrida::UkazInfoStabilizuj()
{
    // Loads the four Info flags once for the current object; UkazInfoEkonom, UkazInfoProdej,
    // UkazInfoNakup and UkazInfoZisky each call this before they answer. InfoNacteno guards the
    // flags, and DoOnNewRecord drops it for a new row. Whatever else changes the current object
    // has to drop it too, or the old object's panels stay in force.
    if (InfoNacteno)
        return;
    const QString id = JeOtevreny() ? IdText() : QString();
    // Without an object all panels are off. InfoNacteno is left false, so the first call made once
    // there is an ID still asks for the real values.
    if (id.isEmpty()) {
        InfoEkonom = InfoProdej = InfoNakup = InfoZisky = false;
        return;
    }
    // The current object answers from its data class after the class's
    // first object.
    if (AktObjekt && AktObjekt->Id() == id && AktObjekt->DatovaTrida()) {
        InfoEkonom = AktObjekt->GetInfoEkonom();
        InfoProdej = AktObjekt->GetInfoProdej();
        InfoNakup = AktObjekt->GetInfoNakup();
        InfoZisky = AktObjekt->GetInfoZisky();
        InfoNacteno = true;
        return;
    }
    try {
        // The routine gives all four answers in one call. IdUziva is sent as null, so only the
        // object's ID is passed.
        TKSQLQuovaStoredProc* proc = Session()->StProcPomocny();
        proc->SetProcName(QStringLiteral("Dej_Info_Ukazat"));
        proc->ParamByName(QStringLiteral("IdObjct"))->SetAsString(id);
        proc->ParamByName(QStringLiteral("IdUziva"))->Clear();
        proc->Execute();
        InfoEkonom = proc->ParamByName(QStringLiteral("InfoEkonom"))->AsBoolean();
        InfoProdej = proc->ParamByName(QStringLiteral("InfoProdej"))->AsBoolean();
        InfoNakup = proc->ParamByName(QStringLiteral("InfoNakup"))->AsBoolean();
        InfoZisky = proc->ParamByName(QStringLiteral("InfoZisky"))->AsBoolean();
        // Set last, once all four outputs have been read. An exception before this line leaves the
        // flags marked as not loaded, and the next call asks again.
        InfoNacteno = true;
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("UkazInfoStabilizuj"), QString());
        throw;
    }
}

bool TKWQueryTrida::UkazInfoEkonom()
{
    UkazInfoStabilizuj();
    return InfoEkonom;
}

bool TKWQueryTrida::UkazInfoProdej()
{
    UkazInfoStabilizuj();
    return InfoProdej;
}

bool TKWQueryTrida::UkazInfoNakup()
{
    UkazInfoStabilizuj();
    return InfoNakup;
}

bool TKWQueryTrida::UkazInfoZisky()
{
    UkazInfoStabilizuj();
    return InfoZisky;
}

// Packs the panel flags into one byte: 0x01 is set in each result, then follow Ekonom 0x02, Prodej
// 0x04, Nakup 0x08 and Zisky 0x10. An object with Ekonom and Zisky gives 0x01 + 0x02 + 0x10 =
// 0x13, and one without panels 0x01, which differs from a byte that was not filled.
quint8 DejInfoPriznaky(TKWQueryTrida* query)
{
    return quint8(0x01 | (query->UkazInfoEkonom() ? 0x02 : 0) | (query->UkazInfoProdej() ? 0x04 : 0)
                  | (query->UkazInfoNakup() ? 0x08 : 0) | (query->UkazInfoZisky() ? 0x10 : 0));
}

// ---- Qualifiers -----------------------------------------------------------------------

TStringList* TKWQueryTrida::DejSeznamKval()
{
    // First carries out the load that NactiKval only noted, then creates the list if there is
    // none, so the caller gets a usable pointer. The query keeps ownership of the list. Its
    // existence matters as well: UlozKval takes a null FSeznamKval to mean that nobody asked for
    // the qualifiers.
    NactiOdlozeneKval();
    if (!FSeznamKval)
        FSeznamKval = std::make_unique<TStringList>();
    return FSeznamKval.get();
}

// The list holds one NAME=value line for each qualifier, with the name trimmed and in capitals:
// the name " kod " with the value 5 becomes KOD=5, while the value is kept as given. Only the list
// in memory changes; the server gets it from UlozKval during the next save.
void TKWQueryTrida::NastavKval(const QString& nazev, const QString& hodnota)
{
    const QString jmeno = nazev.trimmed().toUpper();
    const QString radek = jmeno + u'=' + hodnota;
    TStringList* seznam = DejSeznamKval();
    for (int i = 0; i < seznam->Count(); ++i)
        if (seznam->Strings(i).left(jmeno.size()).toUpper() == jmeno) {
            seznam->SetStrings(i, radek);
            return;
        }
    seznam->Add(radek);
}

// Only notes whose qualifiers are wanted. The text is fetched when DejSeznamKval is first called,
// so walking through rows whose qualifiers nobody looks at costs no question. A later call
// replaces the noted ID.
void TKWQueryTrida::NactiKval()
{
    if (ComponentState().testFlag(csDesigning) || !JeOtevreny() || IdText().isEmpty())
        return;
    FKvalKNacteni = IdText();
}

void TKWQueryTrida::NactiOdlozeneKval()
{
    if (FKvalKNacteni.isEmpty() || !Session())
        return;
    // The mark has to be gone before the text is set: DejSeznamKval, called below, comes back into
    // this method and would load again without end if the ID were still noted.
    const QString id = std::exchange(FKvalKNacteni, QString());
    // The text is of any length: read as a row, not into a host variable.
    TKCteni cteni(Session(), QStringLiteral("SELECT TXT_CLOBY from TCLOBY where ID_OBJCT_CLOBY = :<Id and KOD_CLOBY = :<Kod"),
                  {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Kod"), KodKval)});
    // A missing row and a null text both mean that the object has no qualifiers. A list that
    // exists may still hold the lines of the object shown before, so it is emptied.
    const TField* text = cteni.Data().Eof() ? nullptr : cteni.Data().Fields()[0];
    if (!text || text->IsNull()) {
        if (FSeznamKval)
            FSeznamKval->Clear();
    } else {
        DejSeznamKval()->SetText(text->AsString());
    }
}

// Brings the TCLOBY row into line with the list: an empty list deletes the row if there is one, a
// filled one updates it or inserts it. DoPostDependent calls this, so an exception here goes out
// of the save.
void TKWQueryTrida::UlozKval()
{
    // Qualifiers nobody asked for are as the server keeps them: a post reads
    // none to write them back.
    if (ComponentState().testFlag(csDesigning) || !JeOtevreny() || IdText().isEmpty() || !FSeznamKval)
        return;
    // The list may have been filled for an earlier object while the load for this one is still
    // only noted. Without this call the earlier object's qualifiers would be written under the
    // current ID.
    NactiOdlozeneKval();
    TKSQLConnection* session = Session();
    const TKSQLArgs klic = {SQLArgId(QStringLiteral("Id"), IdText()), SQLArgText(QStringLiteral("Kod"), KodKval)};
    // The answer serves both branches: it spares a delete with nothing to delete, and it chooses
    // between UPDATE and INSERT, as an UPDATE of a missing row would store nothing.
    const bool existuje = session->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_OBJCT_CLOBY from TCLOBY where ID_OBJCT_CLOBY = :<Id and "
                       "KOD_CLOBY = :<Kod)"),
        false, klic);
    if (FSeznamKval->Count() == 0) {
        if (existuje)
            session->ProvedSQL(QStringLiteral("DELETE from TCLOBY where ID_OBJCT_CLOBY = :<Id and KOD_CLOBY = :<Kod"),
                               klic);
        return;
    }
    TKSQLArgs args = klic;
    args.push_back(SQLArgText(QStringLiteral("Obsah"), FSeznamKval->Text()));
    session->ProvedSQL(existuje ? QStringLiteral("UPDATE TCLOBY SET TXT_CLOBY = :<Obsah where ID_OBJCT_CLOBY = :<Id and "
                                                 "KOD_CLOBY = :<Kod")
                                : QStringLiteral("INSERT into TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY) values "
                                                 "(:<Id, :<Kod, :<Obsah)"),
                       args);
}

// ---- Switch procedures and relations ----------------------------------------------------

void TKWQueryTrida::PaNastav(const QString& nazev, bool hodnota, const QString& volajici, bool naostro)
{
    // The switch is a server routine whose name is put together at run time: nazev ABC calls
    // PAN_ABC. The value and the Naostro flag are passed through as they came.
    TKStorProcPaNastav* proc = Session()->StProcPaNastav();
    try {
        proc->SetProcName(QStringLiteral("PAN_") + nazev);
        proc->ParamByName(QStringLiteral("IdObjct"))->SetAsString(IdText());
        proc->ParamByName(QStringLiteral("Hodnota"))->SetAsBoolean(hodnota);
        proc->ParamByName(QStringLiteral("Naostro"))->SetAsBoolean(naostro);
        // Not each PAN_ routine has to declare Volajici, so it is looked up with FindParam and
        // skipped when absent. The other parameters are taken by ParamByName and are expected to
        // exist.
        if (TParam* param = proc->Params()->FindParam(QStringLiteral("Volajici")))
            param->SetAsString(volajici);
        proc->Execute();
    } catch (std::exception& e) {
        // The switch's name and value go into the error context because the routine differs from
        // call to call; a failed call reads for example PaNastav(ABC,true).
        DoplnKontext(e, this,
                     QStringLiteral("PaNastav(") + nazev + u',' + (hodnota ? QStringLiteral("true)") : QStringLiteral("false)")),
                     QString());
        throw;
    }
}

// Creates a relation between the current object and idB. With smer equal to A this object takes
// side A and idB side B; with another value the sides are swapped. A failure is reported to the
// user and returns false, and idVazby then keeps what the caller had in it.
bool TKWQueryTrida::DelejVazbu(const QString& smer, const QString& idB, QString& idVazby, int typVazby,
                               const QString&)
{
    try {
        const bool jsemA = smer == QLatin1String("A");
        TKStorProcCreateVazba* proc = Session()->StProcCreateVazba();
        TParams* params = proc->Params();
        for (int i = 0; i < params->Count(); ++i)
            (*params)[i]->Clear();
        proc->ParamByName(QStringLiteral("IdA"))->SetAsString(jsemA ? IdText() : idB);
        proc->ParamByName(QStringLiteral("IdB"))->SetAsString(jsemA ? idB : IdText());
        proc->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(typVazby);
        proc->Execute();
        idVazby = proc->ParamByName(QStringLiteral("IdVazby"))->AsString();
        return true;
    } catch (const std::exception&) {
        MsgInternalError(this, QStringLiteral("DelejVazbu"), QStringLiteral("Záznam vazby se neuložil"), kve_Stredni);
        return false;
    }
}

// ---- Print and export ---------------------------------------------------------------------

void TKWQueryTrida::ExportToStream(const QString& idDefPr, QIODevice* stream)
{
    // Emptied ahead of the try block, so that nothing from before the call is left in the stream
    // even when the export fails. Errors go to ZpracujVyjimku and the method returns normally, so
    // an empty stream can be the sole sign of failure for the caller.
    VyprazdniProud(stream);
    try {
        const TKSQLArgs definice = {SQLArgText(QStringLiteral("Def"), idDefPr)};
        // EXP_TYPE_DEFPR selects the way: P makes a PDF and D an XML file, both through the export
        // folder. Another value, an empty one included, goes to ExportDat, which needs no file.
        // The comparison ignores the case of the stored letter.
        const QString druh = Session()
                                 ->DejSQLStr(QStringLiteral("SET :Result = (SELECT EXP_TYPE_DEFPR from TDEFPR where "
                                                            "ID_DEFPR = :<Def)"),
                                             QString(), definice)
                                 .toUpper();
        const QString stem = Text(QStringLiteral("CISLO_OBJCT"));
        if (druh == QLatin1String("P"))
            ExportPdf(idDefPr, stem, stream);
        else if (druh == QLatin1String("D"))
            ExportXml(idDefPr, stem, stream);
        else
            ExportDat(idDefPr, stream);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExportToStream"));
    }
}

void TKWQueryTrida::ExportPdf(const QString& idDefPr, const QString& stem, QIODevice* stream)
{
    // The print is made into a file, which is then read into the stream and removed. When
    // ExportDoPdf refuses, the stream stays empty.
    const QString soubor = DejSouborExportu(ExportniSlozka(), stem, QStringLiteral(".PDF"));
    if (Session()->ExportDoPdf(IdText(), idDefPr, soubor)) {
        // The printer may still be writing the file.
        QByteArray data = NactiSoubor(soubor);
        // At most 20 more readings with 200 ms between them, so the wait takes about 4 seconds at
        // the longest, and the calling thread sleeps meanwhile. The first reading that finds data
        // ends it; if none does, nothing is written.
        for (int pokus = 0; data.isEmpty() && pokus < 20; ++pokus) {
            QThread::msleep(200);
            data = NactiSoubor(soubor);
        }
        stream->write(data);
    }
    // Writing leaves the position at the end of the data; the caller is to read from the start.
    stream->seek(0);
    QFile::remove(soubor);
}

void TKWQueryTrida::ExportDat(const QString& idDefPr, QIODevice* stream)
{
    // When DefiniceExportu does not agree, the export ends with the stream as ExportToStream
    // emptied it.
    if (!Dialog()->DefiniceExportu(idDefPr))
        return;
    TKSQLConnection* session = Session();
    const QString data = DejVysledekProex(*session, QStringLiteral("GET_DATA_PROEX"), IdText(), idDefPr);
    const QString konverze = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT CONV_CHARSET_DEFPR from TDEFPR where ID_DEFPR = :<Def)"), QString(),
        {SQLArgText(QStringLiteral("Def"), idDefPr)});
    const QString styl = DejVysledekProex(*session, QStringLiteral("GET_XSLT_PROEX"), IdText(), idDefPr);
    // Without a style sheet the data go out as the server gave them. With one, both texts are
    // handed over as UTF-8, and RTF sections are turned into HTML after the transformation. The
    // conversion to the definition's character set has to come last, since from there on there are
    // only bytes.
    const QString vystup = styl.isEmpty() ? data : RtfUsekyNaHtml(Transformuj(styl.toUtf8(), data.toUtf8()));
    stream->write(TextExportuNaBajty(vystup, konverze));
    stream->seek(0);
}

// True means that the export may go on: there was no statement or it succeeded. False comes after
// an error that has already been dealt with here, so ExportXml just stops.
bool TKWQueryTrida::SpustPrikazPredTiskem(const QString& idDefPr)
{
    TKSQLConnection* session = Session();
    const QString prikaz = session
                               ->DejSQLStr(QStringLiteral("SELECT EXEC_BEFORE_PRINT_DEFPR into :Result from TDEFPR "
                                                          "where ID_DEFPR = :<Def"),
                                           QString(), {SQLArgText(QStringLiteral("Def"), idDefPr)})
                               .trimmed();
    if (prikaz.isEmpty())
        return true;
    try {
        // The definition's own statement runs on the user's login, with the
        // user's own rights: the session never lends it more.
        TKSQLQuovaStatement* stm = session->StmPomocny();
        stm->SetStatement(prikaz);
        // The statement may be written without an IdObjct parameter; only one that has it is given
        // the object's ID.
        if (TParam* param = stm->Params()->FindParam(QStringLiteral("IdObjct")))
            param->SetAsString(IdText());
        stm->Execute();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Tiskni"));
        return false;
    }
}

void TKWQueryTrida::ExportXml(const QString& idDefPr, const QString& stem, QIODevice* stream)
{
    TKSQLConnection* session = Session();
    const QString soubor = DejSouborExportu(ExportniSlozka(), stem, QStringLiteral(".XML"));
    // PrnId is set before the definition's statement and before its routine, so that both run with
    // the ID of the printed object in it.
    session->ProvedSQL(QStringLiteral("SET PrnId = :<Id"), {SQLArgId(QStringLiteral("Id"), IdText())});
    if (!SpustPrikazPredTiskem(idDefPr))
        return;
    const QString procedura = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT PROC_NAME_DEFPR from TDEFPR where ID_DEFPR = :<Def)"), QString(),
        {SQLArgText(QStringLiteral("Def"), idDefPr)});
    // The platform's XML export: the definition's routine gives the XML of
    // the printed object, which goes through the export folder as before.
    TKSQLQuovaStoredProc* proc = session->StProcPomocny();
    proc->SetProcName(procedura.trimmed());
    if (TParam* param = proc->Params()->FindParam(QStringLiteral("IdObjct")))
        param->SetAsString(IdText());
    proc->Execute();
    const TParam* vysledek = proc->ResultParam();
    QFile file(soubor);
    // A routine without a result, or a file that cannot be opened, leaves the stream empty. The
    // file is closed before it is read back: unwritten data could still wait in its buffer.
    if (vysledek && file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(vysledek->AsString().toUtf8());
        file.close();
        stream->write(NactiSoubor(soubor));
        stream->seek(0);
    }
    QFile::remove(soubor);
}

// Exports an object known only by its ID, without a viewer: the class is found on the server, a
// query of the matching kind is created and opened on the object, and ExportToStream does the
// rest. A class for which GetClassPanelTridy gives nothing ends the call without an error and
// leaves the stream untouched.
void ExportObjToStream(const QString& id, const QString& idDefPr, QIODevice* stream)
{
    const QString rutina = QStringLiteral("ExpObjToStreamById");
    try {
        if (id.isEmpty())
            throw ExceptLumravia(QStringLiteral("Není zadán objekt pro export."), {}, kve_Stredni, nullptr, rutina,
                                 QStringLiteral("21"));
        if (!stream)
            throw ExceptLumravia(QStringLiteral("Pro export nebyl dodán TSTREAM."), {}, kve_Velka, nullptr, rutina,
                                 QStringLiteral("22"));
        TKSQLConnection* session = DejKSQLConnection();
        const QString trida = session ? session->DejTriduObjektu(id) : QString();
        if (trida.isEmpty())
            throw ExceptLumravia(QStringLiteral("K objektu [ID=%s] nelze určit datovou třídu. Buď objekt neexistuje "
                                                "nebo ID není identifikátorem objektu."),
                                 {id}, kve_Mala, nullptr, rutina, QStringLiteral("23"));
        const TKWQueTridaClassRef trida_ = GetClassPanelTridy(trida);
        if (!trida_)
            return;
        // The smart pointer frees the query also when opening or exporting throws. Connection,
        // class and ID have to be set before Open, which needs them to find the row.
        std::unique_ptr<TKWQueryTrida> query(trida_->Vytvor(nullptr));
        query->SetConnection(session);
        query->SetKodTridy(trida);
        query->SetIdObjektu(id);
        query->Open();
        query->ExportToStream(idDefPr, stream);
        query->Close();
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("ExportObjToStream"), QString());
        throw;
    }
}

// ---- Import by definition -------------------------------------------------------------------

void TKWQueryTrida::ImportPodleDefinice(const QString& definice, const QString& soubor, QString& idNovy,
                                        const QString& idObjct)
{
    // Takes the file through the definition's own import routine on the server and returns the new
    // object's ID. Refusals are shown as messages, not thrown, and idNovy is written only in the
    // last step, so after a refusal it still holds the caller's value. Errors raised by the
    // server's calls go out to the caller.
    TKBaseUser* uzivatel = Uzivatel_();
    const auto chyba = [uzivatel](const QString& text) {
        if (uzivatel)
            uzivatel->MsgError(text, QString(), 0, kve_Stredni, QString());
    };
    const QString uvod = QStringLiteral("Chyba v proceduře ImportPodleDefinice.\r\n");
    const TKDefiniceImportu def = TKDefiniceImportu::Rozloz(definice);
    if (def.Kod.isEmpty()) {
        chyba(QStringLiteral("V proceduře ImportPodleDefinice není zadán KodExportu"));
        return;
    }
    TKSQLConnection* session = Session();
    const TKSQLArgs klic = {SQLArgText(QStringLiteral("Trida"), def.KodTridy),
                            SQLArgText(QStringLiteral("Matrix"), def.Matricni), SQLArgText(QStringLiteral("Kod"), def.Kod)};
    // Only a routine that the server confirms as the import routine of the
    // definition is called; any other name in a definition text is refused.
    const QString procedura =
        session->DejSQLStr(QStringLiteral("SET :Result = Dej_Import_Proceduru(:<Trida, :<Matrix, :<Kod)"), QString(), klic);
    if (procedura.isEmpty()) {
        chyba(uvod + QStringLiteral("Neexistuje SQL procedura \"") + def.NazevProcedury() + QStringLiteral("\"."));
        return;
    }
    const QString konverze = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT CONV_CHARSET_DFIMP from TDFIMP where KOD_TRIDY_DFIMP = :<Trida and "
                       "MATRICNI_DFIMP = :<Matrix and KOD_DFIMP = :<Kod)"),
        QString(), klic);
    QString obsahovySoubor = soubor;
    // The code XX leaves the file as it is. Another code, an empty one too, makes a copy in UTF-8
    // in the export folder, named with a c at the end: data.csv gives data.csvc. The user's file
    // is not changed. The copy is closed at the end of this block, before its content is read
    // below.
    if (konverze != QLatin1String("XX")) {
        obsahovySoubor = QDir(ExportniSlozka()).filePath(QFileInfo(soubor).fileName() + u'c');
        QFile kopie(obsahovySoubor);
        if (kopie.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kopie.write(BajtyImportuNaText(NactiSoubor(soubor), konverze).toUtf8());
    }
    // The platform's data transfer into a work table has no counterpart
    // here: the routine always gets the file's content.
    session->ProvedSQL(QStringLiteral("Call Log_Write(\"TKWQueryTrida.ImportPodleDefinice: NE-existuje importní "
                                      "tabulka nebo předpis, NEprovede se Move_Data, obsah souboru bude předán do "
                                      "parametru ObsahSouboru\")"));
    TKSQLQuovaStoredProc* proc = session->StProcPomocny();
    proc->SetProcName(procedura);
    // Name and extension describe the user's file, not the converted copy: data.csv gives FileName
    // data.csv and FileExt .csv, with the dot. A name without an extension gives an empty FileExt.
    const QFileInfo info(soubor);
    proc->ParamByName(QStringLiteral("FileName"))->SetAsString(info.fileName());
    proc->ParamByName(QStringLiteral("FileExt"))->SetAsString(info.suffix().isEmpty() ? QString() : u'.' + info.suffix());
    proc->ParamByName(QStringLiteral("KodTridy"))->SetAsString(def.KodTridy);
    proc->ParamByName(QStringLiteral("Matricni"))->SetAsString(def.Matricni);
    proc->ParamByName(QStringLiteral("KodDef"))->SetAsString(def.Kod);
    if (TParam* obsah = proc->Params()->FindParam(QStringLiteral("ObsahSouboru")))
        obsah->SetAsBytes(NactiSoubor(obsahovySoubor));
    // The object the import should belong to is passed only when the caller named one and the
    // routine has a parameter for it.
    if (TParam* objekt = proc->Params()->FindParam(QStringLiteral("IdObjct")); objekt && !idObjct.isEmpty())
        objekt->SetAsString(idObjct);
    proc->Execute();
    const TParam* vysledek = proc->ResultParam();
    const QString novy = vysledek ? vysledek->AsString().trimmed() : QString();
    // The routine answers with the new object's ID as text. An answer that is no valid ID is taken
    // for its explanation and shown under the message that no object was created.
    if (novy.isEmpty() || !JePlatneId(novy)) {
        chyba(uvod + QStringLiteral("SQL procedura \"") + procedura + QStringLiteral("\" nevytvořila nový objekt.")
              + QStringLiteral("\r\n\r\n") + novy);
        return;
    }
    // From here on the object exists. The file is archived first, then the subject named in the
    // definition, if there is one, gets a notice about the new object.
    ArchivujImport(soubor);
    const QString avizovany = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_SUBJC_AVI_DFIMP) from TDFIMP where KOD_TRIDY_DFIMP = :<Trida "
                       "and MATRICNI_DFIMP = :<Matrix and KOD_DFIMP = :<Kod)"),
        QString(), klic);
    if (!avizovany.isEmpty())
        session->ProvedSQL(QStringLiteral("Call Create_Avizo(:<Komu, :<Id,, \"INF\")"),
                           {SQLArgId(QStringLiteral("Komu"), avizovany), SQLArgId(QStringLiteral("Id"), novy)});
    idNovy = novy;
}

void TKWQueryTrida::ArchivujImport(const QString& soubor)
{
    // Errors stop here: an exception let through would keep ImportPodleDefinice from sending the
    // notice and from returning the ID of an object that is already created.
    try {
        ArchivujImportovanySoubor(soubor, Uzivatel_());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ImportPodleDefinice"));
    }
}
