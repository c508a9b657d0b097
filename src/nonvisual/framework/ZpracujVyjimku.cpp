/*
 * Turns caught exceptions and internal errors into log rows, mails, main-window notices and
 * dialogs. ZpracujVyjimku sorts an exception by type: the two Lumravia kinds get their context
 * added and go through the local Ohlas, which logs, mails and then tells the main window, while
 * others become text for MsgInternalError. The session is looked up anew at each step and may be
 * missing, in which case display goes on without logging. Failures while logging are caught here,
 * so that reporting one error does not raise another.
 */
#include "nonvisual/framework/ZpracujVyjimku.h"

#include "kernel/KernelErrors.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"

#include <cstdio>
#include <functional>

namespace {

// Without a session the full GUI is assumed, so errors before login are still shown.
k_TypGUI TypGui()
{
    TKSQLConnection* session = DejKSQLConnection();
    return session ? session->TypGui() : k_guiFull;
}

// One row of the session's log.
struct TZaznamLogu {
    // Callers fill this struct by position in brace lists, so a member moved or inserted here
    // would shift their values.
    QString IdObjct;
    QString Message;
    QString Routine;
    QString SubSys;
    QString ExCode;
    // Severity for Lumravia exceptions and internal errors, the Respect value for SQL exceptions.
    int Resp = 0;
    QString ClassName;
    QString CompName;
    // Tells whether the two names above are to be written; an unnamed component still counts as
    // one.
    bool MaKomponentu = false;
};

// Needs a session. The session's one log procedure is reused for each row, hence ClearParams
// first. Execute raises when the server is known to be down, so callers keep this call inside a
// try block.
void Zaloguj(TKSQLConnection* session, const TZaznamLogu& z)
{
    TKSQLQuovaStoredProc* proc = session->StProcLogEvent();
    proc->ClearParams();
    TParam* id = proc->ParamByName(QStringLiteral("IdObjct"));
    // No object is written as null, not as 0.
    if (z.IdObjct.isEmpty())
        id->Clear();
    else
        id->SetValue(z.IdObjct.toLongLong());
    proc->ParamByName(QStringLiteral("Type"))->SetValue(QStringLiteral("E"));
    proc->ParamByName(QStringLiteral("Message"))->SetValue(z.Message);
    TParam* routine = proc->ParamByName(QStringLiteral("Routine"));
    // Cut to the declared size of the parameter: with size 30 a 45-character name keeps its first
    // 30. A size of 0 sets no limit.
    routine->SetValue(routine->Size() > 0 ? z.Routine.left(routine->Size()) : z.Routine);
    proc->ParamByName(QStringLiteral("SubSys"))->SetValue(z.SubSys);
    proc->ParamByName(QStringLiteral("ExCode"))->SetValue(z.ExCode);
    proc->ParamByName(QStringLiteral("Resp"))->SetValue(z.Resp);
    if (z.MaKomponentu) {
        proc->ParamByName(QStringLiteral("CLASSNAME"))->SetValue(z.ClassName);
        proc->ParamByName(QStringLiteral("COMPNAME"))->SetValue(z.CompName);
    }
    proc->Execute();
}

void PridejKomponentu(TZaznamLogu& z, TComponent* component)
{
    // A component already being destroyed is left out, and the row then carries no component
    // names.
    if (!component || (component->ComponentState() & csDestroying))
        return;
    z.MaKomponentu = true;
    z.ClassName = component->ClassName();
    z.CompName = component->Name();
}

// The body of a critical mail, with the user's name or a stand-in.
using TTeloMailu = std::function<QString(TKSQLConnection* session, const QString& uzivatel)>;

// Returns whether the mail may go out; osobniUdaje tells whether it may name the user and is left
// untouched when the user refuses at the first question.
bool SouhlasSOdeslanim(bool& osobniUdaje)
{
    // Stands in when the application context holds no settings. It is declared outside the if
    // because the pointer below may refer to it until the function ends.
    const TKHlaseniChyb vychozi;
    const TKHlaseniChyb* hlaseni = TAppContext::Current().Find<TKHlaseniChyb>();
    if (!hlaseni)
        hlaseni = &vychozi;
    // A fixed choice is final and opens no dialog: only oVzdy sends.
    if (hlaseni->Odeslani != TKHlaseniChyb::oZeptatSe) {
        osobniUdaje = hlaseni->OsobniUdaje;
        return hlaseni->Odeslani == TKHlaseniChyb::oVzdy;
    }
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    if (ui.MessageDlg(QStringLiteral("Došlo ke kritické chybě. Odeslat o ní hlášení správci systému?"),
                      TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo) != mrYes)
        return false;
    // Anything but Yes still sends the report, just without the personal data.
    osobniUdaje = ui.MessageDlg(QStringLiteral("Uvést v hlášení vaše jméno a adresu?"), TMsgDlgType::mtConfirmation,
                                mbYes | mbNo, mbNo) == mrYes;
    return true;
}

// The labels are nine characters wide; sirsi adds a tenth, for both the caption and the colon that
// follows. Needs a session.
QString HlavickaMailu(TKSQLConnection* session, const QString& uzivatel, bool sirsi)
{
    const QString mezera = sirsi ? QStringLiteral(" ") : QString();
    return QStringLiteral("Toto je AUTOMATICKY GENEROVANÝ MAIL o kritické chybě") + CrLf + CrLf
        + QStringLiteral("Server   ") + mezera + QStringLiteral(": ") + session->ServerName() + CrLf
        + QStringLiteral("Dat.větev") + mezera + QStringLiteral(": ") + session->Application() + CrLf
        + QStringLiteral("Uživatel ") + mezera + QStringLiteral(": ") + uzivatel + CrLf
        + QStringLiteral("Datum    ") + mezera + QStringLiteral(": ") + DateTimeToStr(Now()) + CrLf;
}

void PosliHlavnimuOknu(const std::exception& e)
{
    if (TMainWindowLink* okno = TAppContext::Current().MainWindow())
        okno->CMWievExcept(e);
}

// Declared ahead because OhlasSQLVyjimku uses it, while the definition stands in the second
// unnamed namespace at the end.
QString VypisChyby(ELumraSQLException& e, const QString& uzivatel);

// Logs the exception when its severity s reaches the session's log level,
// mails it when critical, and always hands it to the main window.
void Ohlas(const std::exception& e, quint8 s, const TZaznamLogu& z, const QString& predmet, const TTeloMailu& telo)
{
    if (TKSQLConnection* session = DejKSQLConnection()) {
        try {
            // Severity 0 is not logged even at log level 0, nor is an exception without a
            // subsystem. The mail sits inside this condition and after the log call, so it goes
            // out only once the row has been written.
            if (s >= session->UrovenLogovani() && s != 0 && !z.SubSys.isEmpty()) {
                Zaloguj(session, z);
                if (s == kve_Kriticka)
                    KritickyMail(session, session->ServerName() + predmet,
                                 [&](const QString& uzivatel) { return telo(session, uzivatel); });
            }
        } catch (...) {
            // Reporting never raises a second failure.
        }
    }
    // Outside the try block, so the window is told even when logging or mailing failed.
    PosliHlavnimuOknu(e);
}

} // namespace

IKMailSender::~IKMailSender() = default;

// The body is built by a callback, which runs only after the sender, the address and the user's
// consent are all there.
void KritickyMail(TKSQLConnection* session, const QString& predmet,
                  const std::function<QString(const QString& uzivatel)>& telo)
{
    auto* odesilac = TAppContext::Current().Find<IKMailSender>();
    const QString adresa = DejAdresuPodpory();
    bool osobniUdaje = false;
    // The order matters: the user is asked last, and so never about a mail that could not be sent
    // anyway.
    if (!odesilac || adresa.isEmpty() || !SouhlasSOdeslanim(osobniUdaje))
        return;
    // Without consent to personal data the mail has an empty sender and the body gets the
    // substitute name instead of the user's.
    const QString odesilatel = osobniUdaje ? session->DejDfltElAdr(QString(), session->LoginId(), QStringLiteral("E"))
                                           : QString();
    const QString uzivatel = osobniUdaje ? session->UserName() : QStringLiteral("(neuveden)");
    odesilac->PosliMail(odesilatel, adresa, predmet, telo(uzivatel));
}

// A missing key, a missing value and a failed read all give an empty address, which turns critical
// mails off.
QString DejAdresuPodpory()
{
    try {
        TRegistry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"))
            || !reg.ValueExists(QStringLiteral("AdresaPodpory")))
            return {};
        return reg.ReadString(QStringLiteral("AdresaPodpory"));
    } catch (const Exception&) {
        return {};
    }
}

// Adds the caller's component, routine and comment to the exception before it is reported, so it
// belongs in the catch block that knows them.
void ZpracujVyjimku(std::exception& e, TObject* component, const QString& routine, const QString& comment)
{
    // EAbort is a silent cancel: nothing is shown or logged.
    if (dynamic_cast<EAbort*>(&e))
        return;
    const k_TypGUI typGui = TypGui();
    if (auto* lumra = dynamic_cast<ExceptLumravia*>(&e)) {
        DoplnKontextVyjimky(*lumra, component, routine, comment);
        OhlasVyjimku(*lumra);
        return;
    }
    if (auto* sql = dynamic_cast<ELumraSQLException*>(&e)) {
        DoplnKontextSQLVyjimky(*sql, component, routine, comment);
        OhlasSQLVyjimku(*sql);
        return;
    }
    // Applies only to the remaining exceptions; the two kinds above are reported under every GUI
    // type.
    if (typGui != k_guiFull)
        return;
    QString text = DejTextVyjimky(e);
    // A database exception brings its own error stack as context, and the caller's comment is then
    // not used.
    if (auto* db = dynamic_cast<ESQLQuovaException*>(&e)) {
        text += CrLf + QStringLiteral("Kontext:") + CrLf + DejZasobnikChybSQL(*db);
    } else if (!comment.isEmpty()) {
        if (!text.isEmpty())
            text += CrLf;
        text += QStringLiteral("Kontext: ") + comment;
    }
    MsgInternalError(dynamic_cast<TComponent*>(component), routine, text, kve_Velka);
}

void OhlasVyjimku(ExceptLumravia& e)
{
    TZaznamLogu z{e.Objekt().Id(), e.Message(), e.Routine(), e.SubSys(), e.ExCode(), e.Vaznost()};
    PridejKomponentu(z, e.Component());
    // The severity that decides about logging and mailing is computed by DejZavaznostVyjimky,
    // while the row stores the exception's own Vaznost.
    Ohlas(e, DejZavaznostVyjimky(e), z, QStringLiteral(" - ExceptLumravia kritická"),
          [&](TKSQLConnection* session, const QString& uzivatel) {
              return HlavickaMailu(session, uzivatel, false) + QStringLiteral("Message  : ") + e.Message() + CrLf
                  + QStringLiteral("ExcptMsgStd: ") + e.MsgStd() + CrLf + CrLf + QStringLiteral("Routine: ")
                  + e.Routine() + CrLf + QStringLiteral("SubSys : ") + e.SubSys() + CrLf
                  + QStringLiteral("ExCode : ") + e.ExCode();
          });
}

void OhlasSQLVyjimku(ELumraSQLException& e)
{
    TZaznamLogu z{e.Objekt().Id(), e.Message(), e.Routine(), e.SubSys(), e.ExCode(), e.Respect()};
    // The names were stored in the exception itself, so no live component is needed and
    // PridejKomponentu is not called.
    z.MaKomponentu = true;
    z.ClassName = e.ComponentClass();
    z.CompName = e.ComponentName();
    Ohlas(e, DejZavaznostSQLVyjimky(e), z, QStringLiteral(" - ELumraSQLException kritická"),
          [&](TKSQLConnection* session, const QString& uzivatel) {
              // The listing gets the same name as the header, so the substitute also holds here
              // when the user did not agree to be named.
              return HlavickaMailu(session, uzivatel, true) + CrLf + VypisChyby(e, uzivatel);
          });
}

// Shows the message first and logs it afterwards, so a failing log cannot hide it. The answer is 0
// on every path.
qint16 MsgInternalError(TObject* component, const QString& routine, const QString& msg, kve_Vaznost vaznost,
                        const QVariantList& args)
{
    TKBaseGlobInfo* globInfo = DejGlobInfo();
    // In this run state the message is neither shown nor logged.
    if (globInfo && globInfo->StavBehu() == 2)
        return 0;
    {
        TKEObj_MsgInternalError zprava;
        zprava.Component = dynamic_cast<TComponent*>(component);
        zprava.Routine = routine;
        // Without arguments the text is taken as it is, so a percent sign in it is not read as a
        // format mark.
        zprava.Text = args.isEmpty() ? msg : Format(msg, args);
        const k_TypGUI typGui = TypGui();
        TMainWindowLink* okno = TAppContext::Current().MainWindow();
        // A program without a main window writes the message where a
        // console program does rather than lose it.
        if (typGui == k_guiMin || (!okno && typGui == k_guiFull)) {
            const QString radek = QStringLiteral("Lumravia - interní chyba: ") + DejTextInterniChyby(zprava);
            // Only this output gets plain newlines; the window receives the text with CrLf.
            std::fputs(QString(radek).replace(CrLf, QStringLiteral("\n")).toUtf8().append('\n').constData(), stdout);
            std::fflush(stdout);
        } else if (okno) {
            // The window gets a pointer to a local object that is gone when this block ends.
            okno->CMWievInternalError(&zprava);
        }
    }
    TKSQLConnection* session = DejKSQLConnection();
    // The server is tested beforehand because the log procedure would raise at once on a lost
    // connection.
    if (session && vaznost >= session->UrovenLogovani() && !session->IsServerDown()) {
        try {
            TZaznamLogu z{QString(), msg, routine, QStringLiteral("MSI"), QString(), vaznost};
            if (auto* c = dynamic_cast<TComponent*>(component)) {
                z.MaKomponentu = true;
                // Both names are cut to 30 characters here, as Zaloguj shortens only the routine.
                z.ClassName = c->ClassName().left(30);
                z.CompName = c->Name().left(30);
            }
            Zaloguj(session, z);
        } catch (const std::exception& e) {
            // A plain dialog, not another MsgInternalError, which would try to log again and could
            // fail the same way over and over.
            ZobrazZpravu(DejTextVyjimky(e));
        }
    }
    return 0;
}

// Only shows the error: nothing is logged or mailed. Without a component the exception's context
// stays as it was.
void ZobrazChybuAplikace(ExceptLumravia& e, TObject* component, const QString& routine)
{
    if (component)
        DoplnKontextVyjimky(e, component, routine, QString());
    if (TypGui() != k_guiFull)
        return;
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    const TMsgDlgButtons tlacitka = e.HelpContext() != 0 ? (mbOK | mbHelp) : TMsgDlgButtons(mbOK);
    // The error comes back after every answer but OK, so asking for help does not dismiss it.
    while (ui.MessageDlg(e.Message(), TMsgDlgType::mtError, tlacitka) != mrOk)
        ui.ShowMessage(QStringLiteral("Volani helpu"));
}

// The lighter counterpart of ZpracujVyjimku: a Lumravia exception is only displayed. An SQL
// exception has no branch of its own here and goes to MsgInternalError with the rest.
void ZobrazVyjimkuObecne(std::exception& e, TObject* component, const QString& routine)
{
    if (dynamic_cast<EAbort*>(&e))
        return;
    if (auto* lumra = dynamic_cast<ExceptLumravia*>(&e)) {
        ZobrazChybuAplikace(*lumra, component, routine);
        return;
    }
    MsgInternalError(dynamic_cast<TComponent*>(component), routine, DejTextVyjimky(e), kve_Velka);
}

void ZobrazZpravu(const QString& text)
{
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

void ZobrazVarovani(const QString& text)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

// Joins up to three blocks, routine, component and text, and leaves out the empty ones. The
// component is described with at most two owners, for example "Edit1,  Owner:Form1(TForm1)".
QString DejTextInterniChyby(const TKEObj_MsgInternalError& zprava)
{
    QString c, k;
    if (TComponent* komponenta = zprava.Component) {
        c = komponenta->Name();
        k = komponenta->ClassName();
        if (TComponent* owner = komponenta->Owner()) {
            c += QStringLiteral(",  Owner:") + owner->Name() + QLatin1Char('(') + owner->ClassName() + QLatin1Char(')');
            if (TComponent* owner2 = owner->Owner())
                c += QStringLiteral(",  Owner2:") + owner2->Name() + QLatin1Char('(') + owner2->ClassName()
                    + QLatin1Char(')');
        }
    }
    QString t;
    if (!zprava.Routine.isEmpty())
        t = QStringLiteral("Funkce : ") + zprava.Routine + CrLf;
    // The class name depends on c as well: a component with neither name nor owner adds no lines.
    if (!c.isEmpty())
        t += QStringLiteral("Objekt : ") + c + CrLf + QStringLiteral("ClassName : ") + k + CrLf;
    if (!zprava.Text.isEmpty())
        t += CrLf + zprava.Text + CrLf;
    return t;
}

QString DejVypisChyby(ELumraSQLException& e)
{
    // The connection on which the error arose is preferred to the global session, so the listing
    // names the user logged in there. With neither, the name is empty.
    auto* session = dynamic_cast<TKSQLConnection*>(e.Connection());
    if (!session)
        session = DejKSQLConnection();
    return VypisChyby(e, session ? session->UserName() : QString());
}

// Returns the sentence for the user and sets vaznost to the severity text. The exception is not
// const because its context level may have to be chosen first.
QString DejHlaseniSQLVyjimky(ELumraSQLException& e, QString& vaznost,
                             const std::function<QString(const QString&)>& popisek)
{
    const auto popis = [&](const QString& nazev) {
        // Labels are looked up by the upper-case name; without a lookup function or a label the
        // raw name is shown.
        const QString text = popisek ? popisek(nazev.toUpper()) : QString();
        return text.isEmpty() ? nazev : text;
    };
    // The two error numbers below count only for this subsystem; the same number from another one
    // gets the general text.
    const bool qv8 = e.SubSys() == QLatin1String("QV8");
    if (qv8 && e.ErrorNum() == KSE_CONNECTION_LOST) {
        vaznost = DejTextVaznosti(kve_Kriticka);
        return QStringLiteral("Ztráta spojení s SQL serverem, ukončete Lumraviu a zavolejte správce sítě");
    }
    if (qv8 && e.ErrorNum() == KSE_NOT_NULL) {
        vaznost.clear();
        // The table name is read from the selected context level, so level 0 is selected when none
        // has been. A level already chosen is kept.
        if (e.ContextLevel() < 0)
            e.SetContextLevel(0);
        return QStringLiteral("V tabulce \"") + popis(e.GetTableName()) + QStringLiteral("\"") + CrLf
            + QStringLiteral("ve sloupci \"") + popis(e.Value()) + QStringLiteral("\"") + CrLf
            + QStringLiteral("nesmí být prázdná (nezadaná) hodnota.");
    }
    vaznost = DejTextVaznosti(DejZavaznostSQLVyjimky(e));
    // The standard message wins; the raw error text is used only when there is none.
    return !e.MsgStd().isEmpty() ? e.MsgStd() : QStringLiteral("Došlo k neošetřené chybě: ") + CrLf + e.ErrorText();
}

namespace {

// Describes the context level currently set in the exception, so VypisChyby must call
// SetContextLevel first.
QString RadkyKontextu(ELumraSQLException& e)
{
    const QString ctyri = QStringLiteral("    ");
    // A lambda, so the table is read only for the context types that have one: 1, 2 and 8.
    const auto tabulka = [&] {
        return QStringLiteral("Tabulka        : ") + e.GetTableName() + ctyri + QString::number(e.GetTableNum()) + CrLf;
    };
    switch (e.GetContextType()) {
    case 1:
        return tabulka() + QStringLiteral("Sloupec        : ") + e.GetColumnName() + ctyri
            + QString::number(e.GetColumnNum()) + CrLf + QStringLiteral("Číslo záznamu  : ")
            + QString::number(e.GetRecordNum()) + CrLf;
    case 2:
        return tabulka() + QStringLiteral("Index          : ") + e.GetIndexName() + ctyri
            + QString::number(e.GetIndexNum()) + CrLf;
    case 3:
        return QStringLiteral("Procedura      : ") + e.GetProcName() + ctyri + QString::number(e.GetProcNum()) + CrLf;
    case 4:
        return QStringLiteral("Trigger        : ") + e.GetTriggerName() + ctyri + QString::number(e.GetTriggerNum())
            + CrLf;
    case 5:
    case 7: return QStringLiteral("SQL příkaz     : ") + e.GetContextStatement() + CrLf;
    case 6:
        return QStringLiteral("Zámek          : ") + e.GetLockTypeName() + ctyri + QString::number(e.GetLockType())
            + CrLf + QStringLiteral("Vlastník       : ") + e.GetLockUserName() + ctyri
            + QString::number(e.GetLockUserNum()) + CrLf;
    case 8:
        return tabulka() + QStringLiteral("Záznam         : ") + e.GetContextRecord() + ctyri
            + QString::number(e.GetRecordNum()) + CrLf;
    case 9: return QStringLiteral("Dupl. hodnota  : ") + e.GetKeyValue() + CrLf;
    // An unlisted type adds no detail lines; its heading and description are still printed by the
    // caller.
    default: return {};
    }
}

QString VypisChyby(ELumraSQLException& e, const QString& uzivatel)
{
    QString vaznost;
    // Must run before the list is built, because it also fills vaznost, which is one of the lines.
    const QString hlaseni = DejHlaseniSQLVyjimky(e, vaznost);
    // The title is 23 characters long, the same as the row of dashes under it; both are indented
    // by 19.
    const QString odsazeni(19, QLatin1Char(' '));
    const QStringList radky = {
        odsazeni + QStringLiteral("VÝPIS CHYBOVÉHO HLÁŠENÍ"),
        odsazeni + QString(23, QLatin1Char('-')),
        QString(),
        QStringLiteral("Chybové hlášení     : ") + hlaseni,
        QStringLiteral("Přihlášený uživatel : ") + uzivatel,
        QString(),
        QStringLiteral("LUMRAVIÁNÍ INFORMACE"),
        QStringLiteral("------------------"),
        QStringLiteral("Subsystém  : ") + e.SubSys(),
        QStringLiteral("ExceptCode : ") + e.ExCode(),
        QStringLiteral("Routine    : ") + e.ExcptRoutine(),
        QStringLiteral("Hodnota    : ") + e.Value(),
        QStringLiteral("Vážnost    : ") + vaznost,
        QStringLiteral("ID objektu : ") + e.Objekt().Id(),
        QString(),
        QStringLiteral("CallStack"),
        QStringLiteral("---------"),
        e.Message(),
        QString(),
        QStringLiteral("POPIS VÝJIMKY"),
        QStringLiteral("-------------"),
        QStringLiteral("SupplName    : ") + e.GetErrorSuppl(),
        QStringLiteral("Error        : ") + QString::number(e.ErrorNum()),
        QStringLiteral("ErrorMessage : ") + e.ErrorText(),
        QString(),
        QStringLiteral("INFORMACE O KOMPONENTĚ"),
        QStringLiteral("----------------------"),
        QStringLiteral("ComponentName  : ") + e.ComponentName(),
        QStringLiteral("ComponentClass : ") + e.ComponentClass(),
        QStringLiteral("OwnerName      : ") + e.OwnerName(),
        QStringLiteral("OwnerClass     : ") + e.OwnerClass(),
        QString(),
        QStringLiteral("KONTEXT VÝJIMKY"),
        QStringLiteral("---------------"),
    };
    // join puts breaks only between lines, so the last heading needs its own.
    QString vypis = radky.join(CrLf) + CrLf;
    // Walks the levels upwards until one has type 0. With two contexts, levels 0 and 1 are
    // printed, level 2 ends the loop, and the exception stays set to level 2.
    for (int level = 0;; ++level) {
        e.SetContextLevel(level);
        if (e.GetContextType() == 0)
            break;
        vypis += QStringLiteral("Context level ") + QString::number(level) + QStringLiteral(": ")
            + e.GetContextTypeName() + QStringLiteral(" (") + DejNazevTypuKontextu(e) + QStringLiteral(")") + CrLf
            + QStringLiteral("Full ConText   :") + e.GetContextDescription() + CrLf + RadkyKontextu(e) + CrLf;
    }
    return vypis;
}

} // namespace
