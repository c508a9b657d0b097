/*
 * Builds the texts and severities that the system's exceptions carry, and adds context as they
 * pass through catch blocks. A business exception asks the server for its standard text in its
 * constructor. A database exception does so in AfterCreate, where a short-lived helper turns the
 * error number into a subsystem and code, finds the value and object concerned, then fetches and
 * completes the text. Text for users gathers in MsgStd, while the message takes the technical part
 * and the appended context. Subsystem and code must be set before the standard text is requested,
 * and failures while asking the server are caught so that the original error survives.
 */
#include "nonvisual/framework/ExceptLumravia.h"

#include "kernel/KernelErrors.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <algorithm>

namespace {

// The platform's number 178, which the kernel does not report: no standard
// text of the server is read for it.
constexpr int BezTextuServeru = 178;

// Both SetRoutine methods cut longer names from the right.
constexpr int DelkaRoutine = 31;

// A message whose format does not fit its arguments keeps its raw text
// rather than replacing the error being raised by a format error.
QString FormatujZpravu(const QString& msg, const QVariantList& args)
{
    try {
        return Format(msg, args);
    } catch (const EConvertError&) {
        return msg;
    }
}

// The defaults are what the context text prints for anything that cannot be found out about a
// component.
struct TPopisKomponenty {
    QString Trida = QStringLiteral("TObject");
    QString Jmeno = QStringLiteral("?");
    QString Vlastnik = QStringLiteral("?");
    QString TridaVlastnika = QStringLiteral("?");
    QString Formular = QStringLiteral("?");
};

// The class needs a TPersistent and the name and owner a TComponent, so the two casts are tried
// separately. A null pointer fails both and yields the defaults.
TPopisKomponenty PopisKomponenty(TObject* component)
{
    TPopisKomponenty popis;
    if (auto* persistent = dynamic_cast<TPersistent*>(component))
        popis.Trida = persistent->ClassName();
    if (auto* c = dynamic_cast<TComponent*>(component)) {
        popis.Jmeno = c->Name();
        if (TComponent* owner = c->Owner()) {
            popis.Vlastnik = owner->Name();
            popis.TridaVlastnika = owner->ClassName();
        }
    }
    return popis;
}

// The context text both exception classes append to their message.
QString TextKontextu(TObject* component, const QString& routine, const QString& comment)
{
    QString text;
    if (component) {
        const TPopisKomponenty p = PopisKomponenty(component);
        // The arg call binds to the last literal alone, so a percent sign in the class, component
        // or routine name is left as it is. Its three values go in together, so a "%2" inside an
        // owner's name is not filled in turn.
        text = p.Trida + QLatin1Char('.') + p.Jmeno + QStringLiteral("->") + routine + QStringLiteral("   ")
            + QStringLiteral("Owner = %1 : %2; ParentForm : %3").arg(p.Vlastnik, p.TridaVlastnika, p.Formular);
    } else {
        text = QStringLiteral("Objekt : nil Funkce : ") + routine;
    }
    if (!comment.isEmpty())
        text += CrLf + QStringLiteral("Komentář : ") + comment;
    return text;
}

// The first "%s" of a standard text, exactly so written.
void NahradPrvniS(QString& text, const QString& by)
{
    // The search is case-sensitive and runs once: "%S" stays, and a "%s" inside the inserted text
    // is not replaced again.
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        text.replace(at, 2, by);
}

} // namespace

QString DejTextVaznosti(int vaznost)
{
    switch (vaznost) {
    case kve_0: return QStringLiteral("Žádná");
    case kve_Mala: return QStringLiteral("Nízká");
    case kve_Stredni: return QStringLiteral("Střední");
    case kve_Velka: return QStringLiteral("Velká");
    case kve_Kriticka: return QStringLiteral("Kritická");
    default: return {};
    }
}

// The unique_ptr cannot be copied, so the copy gets a record of its own, filled by Assign. When
// the source has none yet, Nastav receives null and the copy starts with a cleared record.
TKObjektVyjimky::TKObjektVyjimky(const TKObjektVyjimky& other)
{
    Nastav(other.FObjekt.get());
}

TKObjektVyjimky& TKObjektVyjimky::operator=(const TKObjektVyjimky& other)
{
    // Assigning an object to itself would make the record copy from itself. A source without a
    // record drops this one, which ends the life of references obtained from Dej.
    if (this != &other) {
        if (other.FObjekt)
            Nastav(other.FObjekt.get());
        else
            FObjekt.reset();
    }
    return *this;
}

TKObjektVyjimky::~TKObjektVyjimky() = default;

// Creates the record on first access, even through a const exception, which is why FObjekt is
// mutable. The reference is owned here: it must not outlive the exception or an assignment that
// resets the record.
TKBaseDatObjekt& TKObjektVyjimky::Dej() const
{
    if (!FObjekt)
        FObjekt = std::make_unique<TKBaseDatObjekt>();
    return *FObjekt;
}

// Null also goes through Dej, so afterwards a record exists in either case, and existing
// references to it stay valid.
void TKObjektVyjimky::Nastav(const TKBaseDatObjekt* objekt)
{
    if (objekt)
        Dej().Assign(objekt);
    else
        Dej().Clear();
}

// The base message starts empty, so the context becomes its first line, and the caller's formatted
// text goes to FMsgStd instead. FRoutineName keeps the full routine name and is not changed later,
// while FRoutine holds the shortened one and is overwritten whenever context is added.
ExceptLumravia::ExceptLumravia(const QString& msg, const QVariantList& args, kve_Vaznost vaznost,
                               TObject* component, const QString& routine, const QString& exCode,
                               const QString& idObjct, const TKBaseDatObjekt* objekt)
    : Exception(QString()), FVaznost(vaznost), FIdObjct(idObjct), FExCode(exCode), FRoutineName(routine),
      FSubSys(QStringLiteral("KDE"))
{
    NastavObjekt(objekt);
    DoplnKontextVyjimky(*this, component, routine, QString());
    // A plain user message takes its response level from the caller's severity and returns before
    // any contact with the server.
    if (FExCode == QLatin1String("*DLG*")) {
        FResp = FVaznost;
        FMsgStd = FormatujZpravu(msg, args);
        return;
    }
    NactiStandardniText(FormatujZpravu(msg, args));
}

ExceptLumravia::ExceptLumravia(const QString& message) : Exception(message) {}

ExceptLumravia::~ExceptLumravia() = default;

void ExceptLumravia::SetRoutine(const QString& routine)
{
    FRoutine = routine.left(DelkaRoutine);
}

// Fills FResp and FMsgStd from the procedure's output, using FSubSys, FExCode and FIdObjct, which
// must be set beforehand. An empty application name counts as no session, just like a missing or
// closed connection.
void ExceptLumravia::NactiStandardniText(const QString& msg)
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || !session->Connected() || session->Application().isEmpty()) {
        // Without a session the server's text cannot be had, and the
        // caller's text is not kept either.
        FResp = kve_Stredni;
        FMsgStd = QStringLiteral("??? Popis chyby v této fázi nelze zjistit ???");
        return;
    }
    // An error in here would otherwise leave the constructor in place of the exception being
    // built. If Execute throws, FResp stays 0 and FMsgStd empty.
    try {
        TKSQLQuovaStoredProc* proc = session->StProcPomocny();
        proc->SetProcName(QStringLiteral("Dej_Excpt_MsgStd"));
        // The procedure object belongs to the session and is reused, so parameters of an earlier
        // call must go first.
        proc->ClearParams();
        proc->ParamByName(QStringLiteral("SubSys"))->SetValue(FSubSys);
        proc->ParamByName(QStringLiteral("ExCode"))->SetValue(FExCode);
        proc->Execute();
        QString cislo;
        // Only an ID made of digits is looked up. With ID "1234" and number "A-7", the text
        // "Doklad %s" becomes "Doklad A-7"; with ID "ABC", or when no number is found, the ID
        // itself is inserted.
        if (!FIdObjct.isEmpty() && JenCislice(FIdObjct))
            cislo = session->DejCisloObjektu(FIdObjct);
        FResp = quint8(proc->ParamByName(QStringLiteral("Resp"))->AsInteger());
        TParam* errText = proc->ParamByName(QStringLiteral("ErrText"));
        QString text = errText->AsString();
        NahradPrvniS(text, cislo.isEmpty() ? FIdObjct : cislo);
        // A null ErrText leaves out the line break too, so the caller's message then stands alone.
        FMsgStd = text + (errText->IsNull() ? QString() : CrLf) + msg;
    } catch (const std::exception&) {
        // The fields stay as far as they got.
    }
}

ELumraValidValue::ELumraValidValue(const QString& message, TField* field) : ExceptLumravia(message)
{
    SetField(field);
}

ELumraValidValue::~ELumraValidValue() = default;

// The pointer is held as a TComponent because the header only declares TField. The downcast relies
// on SetField being the sole writer of FField. QPointer turns null once the field is destroyed, so
// the result has to be tested.
TField* ELumraValidValue::Field() const
{
    return static_cast<TField*>(FField.data());
}

void ELumraValidValue::SetField(TField* field)
{
    FField = field;
}

// Own fields keep their defaults here; AfterCreate fills them, so they mean nothing before it has
// run.
ELumraSQLException::ELumraSQLException(const TSQLQuovaError& error) : ESQLQuovaException(error) {}

ELumraSQLException::~ELumraSQLException() = default;

namespace {

// Set while one database exception is being enriched: the enrichment's own
// failures are not enriched again.
bool ObohacujeSe = false;

// Clears the flag on scope exit, also when enrichment throws. It sets false rather than restoring
// the former value, so it must not be nested; AfterCreate tests the flag before creating one.
class TObohacovani {
public:
    TObohacovani() { ObohacujeSe = true; }
    ~TObohacovani() { ObohacujeSe = false; }
};

// Maps a kernel error number to the subsystem under which the server keeps its text. For example
// 172 gives QV8, 550 gives QVM and 2200 or more gives QVR; numbers in the gaps, such as 350 or
// 950, as well as zero and negatives, give XXX.
QString SubsystemChyby(int n)
{
    if (n >= 1 && n <= 300)
        return QStringLiteral("QV8");
    if (n >= 500 && n <= 799)
        return QStringLiteral("QVM");
    if (n >= 800 && n <= 899)
        return QStringLiteral("CDK");
    if (n >= 1000 && n <= 2199)
        return QStringLiteral("QVC");
    if (n >= 2200)
        return QStringLiteral("QVR");
    return QStringLiteral("XXX");
}

// Written in capitals because the text is upper-cased before the search. A new placeholder needs
// an entry here and a replacement in DoplnZastupce.
const char* const Zastupci[] = {"%NAZEVOBJ", "%CISLOOBJ", "%NAZEVVAL", "%CISLOVAL", "%NAZTRIDYVAL", "%VALUE"};

bool MaZastupce(const QString& text)
{
    const QString velke = text.toUpper();
    return std::any_of(std::begin(Zastupci), std::end(Zastupci),
                       [&](const char* z) { return velke.contains(QLatin1String(z)); });
}

} // namespace

// Fills a database exception from the server: what server code reported,
// the standard text of the error with its placeholders, the object.
class TKObohaceniSQLVyjimky {
public:
    // Spojeni runs the standard-text procedure, Session the object lookups. An error without a
    // usable connection falls back to the program's session for both. On a connection that is not
    // a TKSQLConnection, Session stays null and the lookups are skipped, though the standard text
    // is still fetched.
    explicit TKObohaceniSQLVyjimky(ELumraSQLException& e)
        : E(e), Spojeni(dynamic_cast<TSQLQuovaConnection*>(e.Connection())),
          Session(dynamic_cast<TKSQLConnection*>(e.Connection()))
    {
        if (!Spojeni) {
            Session = DejKSQLConnection();
            Spojeni = Session;
        }
    }

    // Each branch settles FSubSys and FExCode first, since StandardniText sends them as its key.
    // Special errors also look for the value or object that the text will mention.
    void Proved()
    {
        const int n = E.ErrorNum();
        if (n == KSE_ROUTINE_EXCEPTION)
            VyjimkaServeru();
        else if (n == KSE_KEY_DUPLICITY)
            DuplicitaKlice();
        else if (n == KSE_REF_INTEGRITY)
            PorusenaIntegrita();
        else {
            E.FSubSys = SubsystemChyby(n);
            E.FExCode = QString::number(n);
        }
        // A lost connection cannot answer, so no text is requested over it.
        if (n != KSE_CONNECTION_LOST && n != BezTextuServeru && Spojeni)
            StandardniText();
    }

private:
    // The exception variables that server code set when it raised the error.
    void VyjimkaServeru()
    {
        // Takes the connection that raised the error, never the fallback session, because the
        // variables describe an error raised there. On another connection type the subsystem and
        // code stay empty.
        auto* session = dynamic_cast<TKSQLConnection*>(E.Connection());
        if (!session)
            return;
        // The session's helper statement is shared, so leftover parameters are cleared before the
        // new text brings its own.
        TKSQLQuovaStatement* stm = session->StmPomocny();
        stm->ClearParams();
        stm->SetStatement(QStringLiteral("SET :ExcptMessage   = Excpt_Message;\r\n"
                                         "SET :ExcptSubsystem = Excpt_Subsystem;\r\n"
                                         "SET :ExcptCode      = Excpt_Code;\r\n"
                                         "SET :ExcptRoutine   = Excpt_Routine;\r\n"
                                         "SET :ExcptRespect   = Excpt_Respect;\r\n"
                                         "SET :ExcptValue     = Excpt_Value;\r\n"
                                         "SET :ExcptIdObjct   = Excpt_IdObjct;"));
        stm->Execute();
        auto hodnota = [&](const char* jmeno) { return stm->ParamByName(QLatin1String(jmeno))->AsString(); };
        // Replaces the layer's message with the one from server code, without its backquotes.
        // PrestavZpravu later searches this new text for the tagged sections.
        E.SetMessage(hodnota("ExcptMessage").remove(QLatin1Char('`')));
        E.FSubSys = hodnota("ExcptSubsystem");
        E.FExCode = hodnota("ExcptCode");
        E.FExcptRoutine = hodnota("ExcptRoutine");
        E.FValue = hodnota("ExcptValue");
        const QString idObjct = hodnota("ExcptIdObjct");
        // DoplnObjektVyjimky catches its own failures, so the respect value below is read even if
        // the object cannot be loaded.
        if (!idObjct.isEmpty())
            DoplnObjektVyjimky(E.Objekt(), idObjct, E);
        E.FRespect = quint8(stm->ParamByName(QStringLiteral("ExcptRespect"))->AsInteger());
    }

    void DuplicitaKlice()
    {
        // The codes are set before the hook is called, so it can already read them from the
        // exception. With no hook, or when it returns false, FValue keeps the kernel's supplement
        // from AfterCreate and the object is not touched.
        E.FSubSys = QStringLiteral("QV8");
        E.FExCode = QString::number(KSE_KEY_DUPLICITY);
        const TKHakyVyjimek* haky = TAppContext::Current().Find<TKHakyVyjimek>();
        QString klic, idObjct;
        if (haky && haky->OnDuplicitaKlice && haky->OnDuplicitaKlice(E, klic, idObjct)) {
            E.FValue = klic;
            DoplnObjektVyjimky(E.Objekt(), idObjct, E);
        }
    }

    void PorusenaIntegrita()
    {
        E.FSubSys = QStringLiteral("QV8");
        E.FExCode = QString::number(KSE_REF_INTEGRITY);
        // The violated constraint's name: the standard text and the
        // analysis of the rows behind it look it up.
        E.FValue = E.GetErrorSuppl();
        const TKHakyVyjimek* haky = TAppContext::Current().Find<TKHakyVyjimek>();
        QString idObjct;
        // The hook reports just the object; the constraint name stays in FValue, as the text
        // lookup sends it as the Value parameter.
        if (haky && haky->OnRIAnalyza && haky->OnRIAnalyza(E, idObjct))
            DoplnObjektVyjimky(E.Objekt(), idObjct, E);
    }

    void StandardniText()
    {
        // A procedure of its own is used because Spojeni may be a connection without the session's
        // helpers.
        TKSQLQuovaStoredProc proc;
        proc.SetOptions(TSQLQuovaSSOption::ssoAutoParams);
        proc.SetConnection(Spojeni);
        // The subsystem is tested along with the code, since server code can report any code under
        // its own subsystem. These three errors have texts that depend on a value, so they use a
        // procedure with a Value parameter.
        const bool hodnotou = E.FSubSys == QLatin1String("QV8")
            && (E.FExCode == QString::number(KSE_CHECK_VIOLATED)
                || E.FExCode == QString::number(KSE_REF_INTEGRITY)
                || E.FExCode == QString::number(KSE_KEY_DUPLICITY));
        if (hodnotou) {
            proc.SetProcName(QStringLiteral("Dej_Excpt_MsgIO"));
            QString hodnota = E.FValue;
            if (E.FExCode == QString::number(KSE_KEY_DUPLICITY)) {
                // The index name depends on the selected context level, so the level has to be set
                // first. FValue is left alone and still holds the key for the placeholders.
                E.SetContextLevel(1);
                hodnota = E.GetIndexName().toUpper();
            }
            proc.ParamByName(QStringLiteral("Value"))->SetValue(hodnota);
        } else {
            proc.SetProcName(QStringLiteral("Dej_Excpt_MsgStd"));
        }
        proc.ParamByName(QStringLiteral("SubSys"))->SetValue(E.FSubSys);
        proc.ParamByName(QStringLiteral("ExCode"))->SetValue(E.FExCode);
        proc.Execute();
        const int resp = proc.ParamByName(QStringLiteral("Resp"))->AsInteger();
        // The level only rises: a result of zero or below the present value changes nothing.
        if (resp > E.FResp)
            E.FResp = quint8(resp);
        E.FMsgStd = proc.ParamByName(QStringLiteral("ErrText"))->AsString();
        // A text with named placeholders is not searched for "%s"; only a text without them gets
        // the single value.
        if (MaZastupce(E.FMsgStd))
            DoplnZastupce();
        else
            DoplnObjektHodnoty();
        // Comes after the replacements, so the user's part joined to FMsgStd here keeps any
        // percent signs it contains.
        PrestavZpravu();
    }

    void DoplnZastupce()
    {
        // Looks up on the server only what the text asks for, then replaces every placeholder
        // regardless of case. One that was not looked up or not found becomes empty text.
        QString cisloVal, nazevVal, nazevTridyVal;
        const QString velke = E.FMsgStd.toUpper();
        const bool jeId = !E.FValue.isEmpty() && JenCislice(E.FValue);
        if (Session && jeId && (velke.contains(QLatin1String("%NAZEVVAL")) || velke.contains(QLatin1String("%CISLOVAL")))) {
            cisloVal = Session->DejCisloObjektu(E.FValue);
            nazevVal = Session->DejNazevObjektu(E.FValue);
            // An object without a number is shown by its name, so "%CisloVal" is not left blank
            // while a name exists.
            if (cisloVal.isEmpty())
                cisloVal = nazevVal;
        } else if (Session && !E.FValue.isEmpty() && velke.contains(QLatin1String("%NAZTRIDYVAL"))) {
            nazevTridyVal = Session->DejNazevTridy(E.FValue, 1);
        }
        // An empty value is shown as "<null>". With no value and object number "A5", "%VALUE /
        // %CisloObj" becomes "<null> / A5". The replacements run in this order over the whole
        // text, so a placeholder inside an inserted value is still replaced by a later entry.
        const std::pair<const char*, QString> nahrady[] = {
            {"%Value", E.FValue.isEmpty() ? QStringLiteral("<null>") : E.FValue},
            {"%CisloObj", E.Objekt().Cislo()},
            {"%NazevObj", E.Objekt().Nazev()},
            {"%CisloVal", cisloVal},
            {"%NazTridyVal", nazevTridyVal},
            {"%NazevVal", nazevVal},
        };
        for (const auto& [zastupce, text] : nahrady)
            E.FMsgStd.replace(QLatin1String(zastupce), text, Qt::CaseInsensitive);
    }

    // A value that is an object's ID stands in the text by the object's
    // number, or its name; subjects and persons keep their ID.
    void DoplnObjektHodnoty()
    {
        QString text;
        if (Session && !E.FValue.isEmpty() && JenCislice(E.FValue)) {
            // An empty class means that the digits are not the ID of an object, and the value is
            // then inserted unchanged.
            const QString trida = Session->DejTriduObjektu(E.FValue);
            if (!trida.isEmpty()) {
                // For these class prefixes the number is not asked for and the name is tried at
                // once. A value "4711" of a class starting with OBSU and named "Alfa" puts "Alfa"
                // in the text; the ID remains only if the name is empty too.
                const bool bezCisla = trida.startsWith(QLatin1String("OBSU")) || trida.startsWith(QLatin1String("OBPD"))
                    || trida.startsWith(QLatin1String("OBPC"));
                if (!bezCisla)
                    text = Session->DejCisloObjektu(E.FValue);
                if (text.isEmpty())
                    text = Session->DejNazevObjektu(E.FValue);
            }
        }
        NahradPrvniS(E.FMsgStd, text.isEmpty() ? E.FValue : text);
    }

    // The tagged sections of the layer's message: the user's part joins the
    // standard text, the technical part and the server's stack lead the message.
    void PrestavZpravu()
    {
        // All sections are cut from the original message before it is replaced, so their order in
        // it does not matter.
        const QString zprava = E.Message();
        const QString user = VyjmiTag(zprava, QStringLiteral("msguser"));
        const QString tech = VyjmiTag(zprava, QStringLiteral("msgtech"));
        const QString stack = VyjmiTag(zprava, QStringLiteral("sqlstack"));
        if (!user.isEmpty())
            E.FMsgStd += CrLf + CrLf + user;
        QString nova;
        if (!tech.isEmpty())
            nova += QStringLiteral(" =InitExcept.Message=") + CrLf + tech + CrLf + CrLf;
        if (!stack.isEmpty())
            nova += QStringLiteral(" =SQL Stack=") + CrLf + stack + CrLf;
        const QString konecStacku = QStringLiteral("</sqlstack>");
        // Everything up to the first closing stack tag is dropped, as its sections were taken out
        // above. From "<msgtech>T</msgtech><sqlstack>S</sqlstack>Rest" remain T and S under their
        // headings, then "Rest". Without that closing tag the whole message is kept, tags
        // included.
        const qsizetype konec = zprava.indexOf(konecStacku);
        nova += konec < 0 ? zprava : zprava.mid(konec + konecStacku.size());
        E.SetMessage(nova);
    }

    ELumraSQLException& E;
    TSQLQuovaConnection* Spojeni;
    TKSQLConnection* Session;
};

// The base class goes first. FValue is set before the flag is tested, so an exception raised by
// the enrichment's own server calls still carries the kernel's supplement but does not start
// another round of queries.
void ELumraSQLException::AfterCreate()
{
    ESQLQuovaException::AfterCreate();
    FValue = GetErrorSuppl();
    if (ObohacujeSe)
        return;
    const TObohacovani obohacovani;
    try {
        TKObohaceniSQLVyjimky(*this).Proved();
    } catch (...) {
        // The exception keeps what it has; a second failure must not escape.
    }
}

void ELumraSQLException::SetRoutine(const QString& routine)
{
    FRoutine = routine.left(DelkaRoutine);
}

// The reference points into the exception, which creates the record if needed and must outlive its
// use.
TKBaseDatObjekt& DejDatObjektVyjimky(const ExceptLumravia& e)
{
    return e.Objekt();
}

TKBaseDatObjekt& DejDatObjektSQLVyjimky(const ELumraSQLException& e)
{
    return e.Objekt();
}

void NastavObjektVyjimky(ExceptLumravia& e, const TKBaseDatObjekt* objekt)
{
    e.NastavObjekt(objekt);
}

void NastavObjektVyjimky(ELumraSQLException& e, const TKBaseDatObjekt* objekt)
{
    e.NastavObjekt(objekt);
}

// Run once by the constructor and again by each handler that adds context, so FRoutine ends up
// naming the last routine while the message collects them all. A component that is null or no
// TComponent leaves the recorded one in place.
void DoplnKontextVyjimky(ExceptLumravia& e, TObject* component, const QString& routine,
                         const QString& comment)
{
    e.SetRoutine(routine);
    if (auto* c = dynamic_cast<TComponent*>(component))
        e.SetComponent(c);
    // The constructor calls this with an empty message, which must not begin with a line break.
    QString message = e.Message();
    if (!message.isEmpty())
        message += CrLf;
    e.SetMessage(message + TextKontextu(component, routine, comment));
}

// This exception has no component field, so the component appears in the text alone.
void DoplnKontextSQLVyjimky(ELumraSQLException& e, TObject* component, const QString& routine,
                            const QString& comment)
{
    e.SetRoutine(routine);
    e.SetMessage(e.Message() + CrLf + TextKontextu(component, routine, comment));
}

// Derived classes such as ELumraValidValue are caught by the first cast. Another platform
// Exception gets a shorter context, and a foreign std::exception stays unchanged because it offers
// no way to set its message.
void DoplnKontext(std::exception& e, TObject* component, const QString& routine, const QString& comment)
{
    if (auto* lumra = dynamic_cast<ExceptLumravia*>(&e)) {
        DoplnKontextVyjimky(*lumra, component, routine, comment);
        return;
    }
    if (auto* sql = dynamic_cast<ELumraSQLException*>(&e)) {
        DoplnKontextSQLVyjimky(*sql, component, routine, comment);
        return;
    }
    auto* other = dynamic_cast<Exception*>(&e);
    if (!other)
        return;
    QString text;
    if (component)
        text = QStringLiteral("Objekt : ") + PopisKomponenty(component).Trida;
    if (!routine.isEmpty())
        text += QStringLiteral("Procedura : ") + routine;
    if (!comment.isEmpty())
        text += CrLf + comment;
    // With only a comment given, the text begins with a line break; trimming removes it, so that
    // one break separates it from the message. With nothing given, the message is not touched.
    text = text.trimmed();
    if (!text.isEmpty())
        other->SetMessage(other->Message() + CrLf + text);
}

// The casts go from the system's own types to the general one, because those types carry MsgStd in
// addition. For foreign exceptions what() is read as UTF-8.
QString DejTextVyjimky(const std::exception& e)
{
    if (auto* lumra = dynamic_cast<const ExceptLumravia*>(&e))
        return lumra->MsgStd() + CrLf + CrLf + lumra->Message();
    if (auto* sql = dynamic_cast<const ELumraSQLException*>(&e))
        return sql->MsgStd() + CrLf + CrLf + sql->Message();
    if (auto* other = dynamic_cast<const Exception*>(&e))
        return other->Message();
    return QString::fromUtf8(e.what());
}

// Walks the levels from 0 until the context type is 0. With two levels, 0 and 1 are written and
// the loop ends at 2. The exception is left on that last level, so anyone needing a certain level
// must set it again.
QString DejZasobnikChybSQL(ESQLQuovaException& e)
{
    QString text;
    for (int level = 0;; ++level) {
        e.SetContextLevel(level);
        if (e.GetContextType() == 0)
            break;
        text += e.GetContextTypeName() + QStringLiteral(": ") + e.GetContextDescription() + CrLf;
    }
    return text.trimmed();
}

// The caller's severity wins whenever it is set, even if lower: severity 1 with a server response
// of 3 gives 1. Only kve_0 falls back to the response.
quint8 DejZavaznostVyjimky(const ExceptLumravia& e)
{
    return e.Vaznost() != kve_0 ? quint8(e.Vaznost()) : e.Resp();
}

// The level reported by server code comes first. FRespect is read only for routine exceptions and
// is otherwise 0, so other errors use the response from the standard text.
quint8 DejZavaznostSQLVyjimky(const ELumraSQLException& e)
{
    return e.Respect() != 0 ? e.Respect() : e.Resp();
}

QString DejNazevTypuKontextu(ESQLQuovaException& e)
{
    // The context type is the index into this array, so the order of the names must not change.
    static const char* const nazvy[] = {"EKT_NO",     "EKT_TABLE", "EKT_INDEX",  "EKT_PROCEDURE", "EKT_TRIGGER",
                                        "EKT_SQLSTMT", "EKT_LOCK",  "EKT_COMP", "EKT_RECORD",    "EKT_KEY"};
    const quint8 typ = e.GetContextType();
    if (typ < std::size(nazvy))
        return QString::fromLatin1(nazvy[typ]);
    return QStringLiteral("<neznámý typ kontextu>");
}

void DoplnObjektVyjimky(TKBaseDatObjekt& objekt, const QString& idObjct, const ELumraSQLException& e)
{
    try {
        // The ID is stored first, so it survives even without a session or when a lookup fails.
        // SetNacten comes last and therefore marks a record whose name, number and class were all
        // read without an exception.
        objekt.SetId(idObjct);
        auto* session = dynamic_cast<TKSQLConnection*>(e.Connection());
        if (!session)
            session = DejKSQLConnection();
        if (!session)
            return;
        objekt.SetNazev(session->DejNazevObjektu(idObjct));
        objekt.SetCislo(session->DejCisloObjektu(idObjct));
        objekt.SetKodTridy(session->DejTriduObjektu(idObjct));
        objekt.SetNacten(true);
    } catch (...) {
        // The record stays as far as it got.
    }
}

QString VyjmiTag(const QString& text, const QString& tag)
{
    const QString otevreni = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString zavreni = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype zacatek = text.indexOf(otevreni);
    const qsizetype konec = text.indexOf(zavreni);
    // One comparison covers a missing closing tag, where konec is -1, and one standing before the
    // content. For "<a>xy</a>" the start is 0, the opening tag 3 long and konec 5, so two
    // characters, "xy", are returned.
    if (zacatek < 0 || konec < zacatek + otevreni.size())
        return {};
    return text.mid(zacatek + otevreni.size(), konec - zacatek - otevreni.size());
}
