/*
 * Carries a message from its call to the logged answer. The typed operations and the Msg slots
 * meet in Zprava, which fills the dialog's own properties and calls Zobraz. Zobraz composes the
 * text, has Ukaz run the window, stores the result and calls Uloz. The later steps read the kind,
 * severity, object and result from those properties and not from arguments, so the properties must
 * be complete before Zobraz runs.
 */
#include "visual/forms/TKUserDialog.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKListChoiceForm.h"
#include "visual/forms/TKMessageForm.h"

#include <QApplication>
#include <QTimer>

namespace {

// In milliseconds, the unit QElapsedTimer::elapsed returns.
constexpr int JednaSekunda = 1000;

TMsgDlgType TypDruhu(quint8 druh)
{
    switch (druh) {
    case k_dzVarovani: return TMsgDlgType::mtWarning;
    case k_dzChyba: return TMsgDlgType::mtError;
    case k_dzInformace: return TMsgDlgType::mtInformation;
    case k_dzDotaz: return TMsgDlgType::mtConfirmation;
    default: break;
    }
    // Kinds without a case, such as k_dzJina, end here.
    return TMsgDlgType::mtCustom;
}

} // namespace

// One message operation: its kind, the sound it plays (the event kinds of
// PrehrajZvukUdalosti) and its answer while the program closes on request:
// a question nobody saw is never confirmed (No, or Cancel where offered).
struct TKUserDialog::TZprava {
    TKDruhZpravy Druh;
    int Zvuk;
    qint16 PriZavirani;
};

TKUserDialog::TKUserDialog(TComponent* owner) : TKBaseDialog(owner) {}

TKUserDialog::~TKUserDialog() = default;

qint16 TKUserDialog::ZpravaInfo(const QString& text, const QString& idObjct, const QString& nazevObjektu,
                                kve_Vaznost vaznost, qint32 helpContext, qint32 autoClose)
{
    return Zprava({k_dzInformace, 7, mrOk}, text, idObjct, nazevObjektu, vaznost, helpContext, autoClose);
}

qint16 TKUserDialog::DotazAnoNe(const QString& text, const QString& idObjct, const QString& nazevObjektu,
                                kve_Vaznost vaznost, qint32 helpContext, qint32 autoClose)
{
    return Zprava({k_dzDotaz, 8, mrNo}, text, idObjct, nazevObjektu, vaznost, helpContext, autoClose);
}

qint16 TKUserDialog::DotazAnoNeStorno(const QString& text, const QString& idObjct, const QString& nazevObjektu,
                                      kve_Vaznost vaznost, qint32 helpContext)
{
    // The three-way question goes out as a warning, because k_dzVarovani is the kind for which
    // DejTlacitka offers Yes, No and Cancel. The final 0 means that it never closes by itself.
    return Zprava({k_dzVarovani, 8, mrCancel}, text, idObjct, nazevObjektu, vaznost, helpContext, 0);
}

qint16 TKUserDialog::ZpravaChyba(const QString& text, const QString& idObjct, const QString& nazevObjektu,
                                 kve_Vaznost vaznost, qint32 helpContext)
{
    const qint16 vysledek = Zprava({k_dzChyba, 9, mrOk}, text, idObjct, nazevObjektu, vaznost, helpContext, 0);
    // The mail follows the answered message and needs a full user interface. The closing test
    // matters because Zprava then returns before filling the properties: the mail is built from
    // them and would describe an earlier message.
    if (vaznost == kve_Kriticka && Connection() && Connection()->TypGui() == k_guiFull
        && !TKStavOken::Current().ZaviraniProbiha())
        PosliKritickeHlaseni();
    return vysledek;
}

qint16 TKUserDialog::MsgInfo(const QString& zprava, const QString& idObjct, qint32 hodnota, qint32 helpContext,
                             kve_Vaznost vaznost, const QString& titulek)
{
    // Mind the changed order: hodnota is third here but goes last, as autoClose, while titulek
    // moves forward to be the object's name.
    return ZpravaInfo(zprava, idObjct, titulek, vaznost, helpContext, hodnota);
}

qint16 TKUserDialog::MsgConfirm(const QString& zprava, const QString& idObjct, qint32 hodnota, qint32 helpContext,
                                kve_Vaznost vaznost, const QString& titulek)
{
    return DotazAnoNe(zprava, idObjct, titulek, vaznost, helpContext, hodnota);
}

qint16 TKUserDialog::MsgWarning(const QString& zprava, const QString& idObjct, qint32 helpContext,
                                kve_Vaznost vaznost, const QString& titulek)
{
    return DotazAnoNeStorno(zprava, idObjct, titulek, vaznost, helpContext);
}

qint16 TKUserDialog::MsgError(const QString& zprava, const QString& idObjct, qint32 helpContext,
                              kve_Vaznost vaznost, const QString& titulek)
{
    return ZpravaChyba(zprava, idObjct, titulek, vaznost, helpContext);
}

qint16 TKUserDialog::Zprava(const TZprava& zprava, const QString& text, const QString& idObjct,
                            const QString& nazevObjektu, kve_Vaznost vaznost, qint32 helpContext, qint32 autoClose)
{
    // Tested before anything is changed, so a message refused during closing leaves the properties
    // as they were, plays no sound and writes no log.
    if (TKStavOken::Current().ZaviraniProbiha())
        return zprava.PriZavirani;
    // Without the full interface the result is 0 and Zobraz is not reached, so nothing is logged
    // either. A missing connection passes this test and is caught later by OverConnection.
    if (Connection() && Connection()->TypGui() != k_guiFull)
        return 0;
    // Has to precede NactiObjekt, which writes the number and class only when the object is found
    // and does not clear them itself.
    Reset();
    NactiObjekt(idObjct, nazevObjektu);
    SetText(text);
    SetHelpContext(helpContext);
    SetDruh(zprava.Druh);
    SetVaznost(vaznost);
    SetHodnota(autoClose);
    PrehrajZvukUdalosti(zprava.Zvuk);
    Zobraz();
    return Vysledek();
}

// The number and class of the object come from the object table; a
// failed look-up leaves them empty.
void TKUserDialog::NactiObjekt(const QString& idObjct, const QString& nazevObjektu)
{
    Objekt().SetId(idObjct);
    Objekt().SetNazev(nazevObjektu);
    // The id and name from the caller are already set, so the message can still name its object
    // when no look-up is possible.
    if (idObjct.isEmpty() || !Connection())
        return;
    try {
        const std::optional<TZahlaviObjektu> zahlavi = ZahlaviObjektu(*Connection(), idObjct);
        if (zahlavi) {
            Objekt().SetCislo(zahlavi->Cislo);
            Objekt().SetKodTridy(zahlavi->Trida);
        }
    } catch (const std::exception&) {
        // The message goes out without the number.
    }
}

QString TKUserDialog::DejTextZpravy() const
{
    // Text "Hotovo" with object number 12, name "Alfa" and class OBSLSKDI gives "Hotovo", an empty
    // line, "Číslo: 12" and "Název: Alfa", separated by carriage returns. Without an object id
    // only "Hotovo" and one carriage return remain.
    QString text = Text() + QLatin1Char('\r');
    const TKBaseDatObjekt& objekt = Objekt();
    if (objekt.Id().isEmpty())
        return text;
    const QString trida = objekt.KodTridy();
    // Classes starting with OBSU show no number. Among them OBSUOS and OBSUOR also get their own
    // label below, while the rest keep "Název". Case does not matter in these tests.
    if (!objekt.Cislo().isEmpty() && !trida.startsWith(QLatin1String("OBSU"), Qt::CaseInsensitive))
        text += QStringLiteral("\rČíslo: ") + objekt.Cislo();
    QString popis = QStringLiteral("Název");
    if (trida.startsWith(QLatin1String("OBSUOS"), Qt::CaseInsensitive))
        popis = QStringLiteral("Osoba");
    else if (trida.startsWith(QLatin1String("OBSUOR"), Qt::CaseInsensitive))
        popis = QStringLiteral("Organizace");
    return text + QLatin1Char('\r') + popis + QStringLiteral(": ") + objekt.Nazev();
}

TMsgDlgButtons TKUserDialog::DejTlacitka() const
{
    TMsgDlgButtons tlacitka;
    switch (Druh()) {
    case k_dzVarovani: tlacitka = mbYes | mbNo | mbCancel; break;
    case k_dzChyba:
    case k_dzInformace: tlacitka = mbOK; break;
    case k_dzDotaz: tlacitka = mbYes | mbNo; break;
    // Returns at once, so a kind without a case gets no Help button even with a help context set.
    default: return mbOK;
    }
    if (HelpContext() != 0)
        tlacitka |= mbHelp;
    return tlacitka;
}

void TKUserDialog::OverConnection() const
{
    // Both callers, Zobraz and Uloz, call this inside their try block, so the exception ends in
    // ZpracujVyjimku. The cast is there because the exception takes a non-const sender and this
    // method is const.
    if (!Connection())
        throw ExceptLumravia(QStringLiteral("Není přiřazen Connection"), {}, kve_Stredni,
                             const_cast<TKUserDialog*>(this), QStringLiteral("Uloz"), QStringLiteral("1"));
}

void TKUserDialog::Zobraz()
{
    try {
        OverConnection();
        // Zprava has already turned such sessions away, so this branch serves a direct call of
        // Zobraz on prepared properties. It leaves before the transaction check and before Uloz,
        // so the unattended answer is not logged.
        if (Connection()->TypGui() != k_guiFull) {
            // Nobody saw the question: never a Yes that would confirm it.
            SetVysledek(TLoggingUserInteraction::UnattendedAnswer(DejTlacitka()));
            return;
        }
        const QString text = DejTextZpravy();
        // Comes before the modal window, which may stay open for as long as the user leaves it.
        Connection()->ZkontrolujTransakci(text);
        SetVysledek(qint16(Ukaz(text)));
        // Must follow SetVysledek, since the answer is part of the log record.
        Uloz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Zobraz"));
    }
}

// A timed box closes itself with Cancel; a mouse moving over it restarts
// the time, at most once a second.
int TKUserDialog::Ukaz(const QString& text)
{
    // The form and the timer below live on this stack frame, so they last exactly as long as the
    // modal run. The members that point to them are QPointers and turn null when the two are
    // destroyed, so no clean-up is needed on any way out.
    TKMessageForm form(text, TypDruhu(Druh()), DejTlacitka(), QApplication::activeWindow());
    // Zero or a negative time means no timer and no mouse tracking.
    if (Hodnota() <= 0)
        return TKModalRunner::Current().Spust(form);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(Hodnota());
    connect(&timer, &QTimer::timeout, this, [this] { TempTimerTimer(); });
    form.OnMouseMove = [this] { FormMouseMove(); };
    FTempForm = &form;
    FTempTimer = &timer;
    // Started together with the timer, so mouse moves in the first second do not prolong the box.
    FPosledniRestart.start();
    timer.start();
    return TKModalRunner::Current().Spust(form);
}

void TKUserDialog::TempTimerTimer()
{
    // Used for each timed kind, even those without a Cancel button, so a question that ran out of
    // time differs from both Yes and No.
    if (FTempForm)
        FTempForm->done(mrCancel);
}

void TKUserDialog::FormMouseMove()
{
    // With a time of 5000 a move at 0.8 s is ignored, and one at 1.2 s restarts the timer, so the
    // box would close at 6.2 s. The second is then counted from 1.2 s, so a move at 2.0 s is
    // ignored again. A time well below one second runs out before a move can count.
    if (!FTempTimer || FPosledniRestart.elapsed() <= JednaSekunda)
        return;
    // Calling start on a running QTimer stops it and begins the full interval anew.
    FTempTimer->start();
    FPosledniRestart.restart();
}

void TKUserDialog::Uloz()
{
    try {
        OverConnection();
        TKSQLConnection* session = Connection();
        // Logging needs an open session with an application set. A severity equal to the session's
        // level is still logged; only a lower one is skipped.
        if (!session->Connected() || session->Application().isEmpty() || Vaznost() < session->UrovenLogovani())
            return;
        TKSQLQuovaStoredProc* proc = session->StProcLogEvent();
        proc->ClearParams();
        TParam* id = proc->ParamByName(QStringLiteral("IdObjct"));
        // An empty id is sent as null, because toLongLong would turn it into 0.
        if (Objekt().Id().isEmpty())
            id->Clear();
        else
            id->SetValue(Objekt().Id().toLongLong());
        proc->ParamByName(QStringLiteral("Type"))->SetValue(QStringLiteral("D"));
        // The plain text is logged, without the object lines of DejTextZpravy; the object is
        // identified by IdObjct.
        proc->ParamByName(QStringLiteral("Message"))->SetValue(Text());
        proc->ParamByName(QStringLiteral("Resp"))->SetValue(int(Vaznost()));
        proc->ParamByName(QStringLiteral("Routine"))->SetValue(Routine());
        proc->ParamByName(QStringLiteral("SubSys"))->SetValue(QStringLiteral("DLG"));
        // The kind and the answer travel as decimal text, so a k_dzVarovani message is logged with
        // "0".
        proc->ParamByName(QStringLiteral("ExCode"))->SetValue(QString::number(Druh()));
        proc->ParamByName(QStringLiteral("Value"))->SetValue(QString::number(Vysledek()));
        proc->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Uloz"));
    }
}

void TKUserDialog::PosliKritickeHlaseni()
{
    TKSQLConnection* session = Connection();
    try {
        // The body comes from a callback because the user's name is known only as its argument.
        // The callback captures by reference, so it has to run before this method returns.
        KritickyMail(session, session->ServerName() + QStringLiteral(" - MsgError kritická"),
                     [&](const QString& uzivatel) {
                         return QStringList{QStringLiteral("Server: ") + session->ServerName(),
                                            QStringLiteral("Dat.větev: ") + session->Application(),
                                            QStringLiteral("Uživatel: ") + uzivatel,
                                            QStringLiteral("Datum: ") + DateTimeToStr(Now()), QString(),
                                            QStringLiteral("Chyba: ") + Text(), QString(),
                                            QStringLiteral("Id objektu: ") + Objekt().Id(),
                                            QStringLiteral("Název objektu: ") + Objekt().Nazev()}
                             .join(CrLf);
                     });
    } catch (...) {
        // The report never fails the message.
    }
}

int TKUserDialog::DlgListChoice(const QStringList& seznam, const QString& titulek, bool bezSystemMenu,
                                const QString& zahlavi)
{
    // An empty list is reported as an error without an object and gives -1, the same as a choice
    // not confirmed with OK.
    if (seznam.isEmpty()) {
        ZpravaChyba(QStringLiteral("TKUserDialog.DlgListChoice - vstupni Seznam je prazdny!"), QString(), QString(),
                    kve_Stredni, 0);
        return -1;
    }
    TKListChoiceForm form(seznam, titulek, bezSystemMenu, zahlavi, QApplication::activeWindow());
    // The index is read while the form still exists, after its modal run has ended.
    return TKModalRunner::Current().Spust(form) == mrOk ? form.VybranyIndex() : -1;
}
