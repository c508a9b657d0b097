/*
 * Moves data-box messages through the states 50, 20 and 10, one row per call. A step reads the row
 * as JSON, checks that it is still in the expected state, picks a login, opens a port, calls the
 * service and lets an SQL function record the outcome; a false result there means that the row has
 * changed meanwhile. ZpracujOdeslane runs the steps for 20 and 10 over their queues, while the
 * step for 50 is left to the caller. Failures are raised through SelhaniIsds and caught inside the
 * step: a lost database goes up to the caller, the rest is logged.
 */
#include "mail/core/TKOdesilaniIsds.h"

#include "mail/core/TKPrijemIsds.h"
#include "mail/core/TKUserMailSender.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString NovyRadek = QStringLiteral("\r\n");
const QString Odeslani = QStringLiteral("ZpracujDatovouZpravu50");
const QString Stazeni = QStringLiteral("ZpracujDatovouZpravu20");
const QString Doruceni = QStringLiteral("ZpracujDatovouZpravu10");
const QString RutinaPrihlaseni = QStringLiteral("DejISDSCredentials");

TKSQLArgs ArgMail(qint64 id)
{
    return {SQLArgInt(QStringLiteral("Id"), id)};
}

// Text that is not JSON, or whose top level is not an object, gives an empty object instead of an
// error. Zprava treats that as a missing message, and in DejISDSCredentials the absent numbers
// read as 0 and fail its checks.
QJsonObject JsonObjekt(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The text an ExceptLumravia was raised with, else the exception's message.
QString TextVyjimky(const std::exception& e)
{
    if (const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e))
        return lumra->MsgStd();
    return DejTextVyjimky(e).trimmed();
}

// The login of a membership as Dej_Prihlaseni_DS gives it; mode -1 when
// it makes no login.
TKIsdsPrihlaseni PrihlaseniClena(const QJsonValue& clen)
{
    TKIsdsPrihlaseni p;
    const QJsonObject o = clen.toObject();
    p.Login = o.value(QLatin1String("login")).toString();
    p.Heslo = o.value(QLatin1String("heslo")).toString();
    // The mode is judged from the whole identification, before the split, so a bare hash without a
    // name still counts as a certificate.
    const QString identifikace = o.value(QLatin1String("certifikat")).toString();
    RozdelIdentifikaciCertifikatu(identifikace, p.JmenoCertifikatu, p.HashCertifikatu);
    p.ZpusobPrihlaseni = ZpusobPrihlaseniIsds(p.Login, p.Heslo, identifikace);
    return p;
}

// What an event of the delivery sets in the message: its acceptance type
// and the time the event names.
void ZapisUdalost(TKDBDatovaZprava& zprava, const isds::TEvent& udalost, qint64 dorucenyStav)
{
    struct TZmena {
        int Typ;
        int Prijeti;
        bool Odmitnuti;
    };
    // Event type, acceptance type, and whether the time is a rejection. Event 3 sets type 7 and
    // dmRejectionTime, while event 11 sets type 2 and dmAcceptanceTime. A type that is neither
    // here nor 5 leaves the message untouched.
    static const TZmena Zmeny[] = {{1, 1, false}, {2, 5, false}, {3, 7, true}, {4, 6, false}, {11, 2, false},
        {12, 3, false}, {13, 4, false}};
    const int typ = udalost.eventType();
    // Event 5 leaves the acceptance type alone. Its time also becomes the acceptance time when the
    // delivery as a whole is in status 4; that status comes from the service's answer, since the
    // message still holds its old one at this point.
    if (typ == 5) {
        zprava.dmDeliveryTime = udalost.dmEventTime;
        if (dorucenyStav == 4)
            zprava.dmAcceptanceTime = udalost.dmEventTime;
        return;
    }
    // The caller applies the events in the order of the delivery record, so of two listed events
    // the later one decides the acceptance type.
    for (const TZmena& z : Zmeny) {
        if (z.Typ != typ)
            continue;
        zprava.AcceptanceType = quint8(z.Prijeti);
        (z.Odmitnuti ? zprava.dmRejectionTime : zprava.dmAcceptanceTime) = udalost.dmEventTime;
    }
}

} // namespace

TKOdesilaniIsds::TKOdesilaniIsds(TKUserMailSender& odesilac) : FOdesilac(odesilac) {}

QJsonObject TKOdesilaniIsds::Zprava(qint64 id, const QString& rutina) const
{
    const QJsonObject zprava
        = JsonObjekt(PrvniText(FOdesilac.Connection(), QStringLiteral("SELECT Email_DZ_K_Odeslani(:<Id)"), ArgMail(id)));
    if (zprava.isEmpty())
        SelhaniIsds(rutina, kve_Stredni, QStringLiteral("Datová zpráva %1 v databázi není.").arg(id));
    return zprava;
}

void TKOdesilaniIsds::OverStav(const QJsonObject& zprava, int stav, qint64 id, const QString& rutina,
    const QString& uvod, const QString& konec) const
{
    // A row without "stav" reads as state 0 and fails like any other mismatch. For the delivery
    // routine the failure is raised as kve_Velka, high enough for Chyba to announce it; for the
    // other routines it is kve_Stredni, which stays in the log.
    const int skutecny = zprava.value(QLatin1String("stav")).toInt();
    if (skutecny != stav)
        SelhaniIsds(rutina, rutina == Doruceni ? kve_Velka : kve_Stredni,
            QStringLiteral("%1\"%2\" jako by byla ve stavu %3 ačkoliv zpráva je ve stavu \"%4\"%5")
                .arg(uvod)
                .arg(id)
                .arg(stav)
                .arg(skutecny)
                .arg(konec));
}

// Gives the row ids that the ZpracujDatovouZpravu methods take. They must arrive as JSON numbers,
// which are exact up to 2^53; a text element would turn into 0. An unreadable answer gives an
// empty list, so the pass finds nothing to do.
QList<qint64> TKOdesilaniIsds::Fronta(int stav) const
{
    QList<qint64> id;
    const QString text = PrvniText(FOdesilac.Connection(), QStringLiteral("SELECT Email_DZ_Fronta(:<Stav)"),
        {SQLArgInt(QStringLiteral("Stav"), stav)});
    for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array())
        id << qint64(v.toDouble());
    return id;
}

// ---- the login

TKIsdsPrihlaseni TKOdesilaniIsds::DejISDSCredentials(bool vlastni, qint64 id, qint64 idAdresyOdesilatele)
{
    if (idAdresyOdesilatele <= 0)
        return {};
    const QJsonObject data = JsonObjekt(
        PrvniText(FOdesilac.Connection(), QStringLiteral("SELECT Email_DZ_Prihlaseni(:<Id)"), ArgMail(id)));
    // Here the numbers come as text, so a large id is not rounded through a double. A missing or
    // unreadable one gives 0, which the checks below reject.
    const auto cislo = [&data](const char* klic) { return data.value(QLatin1String(klic)).toString().toLongLong(); };
    if (cislo("seznam") <= 0)
        SelhaniIsds(RutinaPrihlaseni, kve_Stredni,
            QStringLiteral("Nenalezl jsem ID odesílajícího distribučního listu - nemohu hledat přihlašovací údaje do ISDS!"));
    if (cislo("autor") <= 0)
        SelhaniIsds(RutinaPrihlaseni, kve_Stredni, QStringLiteral("Nenalezl jsem odesílatele zásilky!"));
    // A missing membership number is an error, but a membership with unusable data is not: a login
    // without a password and without a certificate gives mode -1 and falls through to the system
    // user's login.
    if (vlastni) {
        if (cislo("clenstvi") <= 0)
            SelhaniIsds(RutinaPrihlaseni, kve_Stredni,
                QStringLiteral("Nenalezl jsem číslo vazby mezi odesílatelem a distribučním listem!"));
        const TKIsdsPrihlaseni prihlaseni = PrihlaseniClena(data.value(QLatin1String("vlastni")));
        if (prihlaseni.ZpusobPrihlaseni >= 0)
            return prihlaseni;
    }
    if (cislo("systemove") <= 0)
        SelhaniIsds(RutinaPrihlaseni, kve_Stredni,
            QStringLiteral("Nenalezl jsem vazbu mezi odesílajícím distribučním listem a uživatelem System Lumravia!"));
    const TKIsdsPrihlaseni prihlaseni = PrihlaseniClena(data.value(QLatin1String("system")));
    if (prihlaseni.ZpusobPrihlaseni < 0)
        SelhaniIsds(RutinaPrihlaseni, kve_Stredni,
            vlastni ? QStringLiteral("Nenalezl jsem použitelné přihlašovací údaje ani u odesílajícího uživatele ani u "
                                     "uživatele System Lumravia!")
                    : QStringLiteral("Nenalezl jsem použitelné přihlašovací údaje u uživatele System Lumravia!"));
    // Logged after the system login has proved usable, so the line does not appear when the search
    // fails altogether.
    if (vlastni)
        FOdesilac.Zapis(QStringLiteral("Nenašel jsem přihlašovací údaje u odesílajícího uživatele - použiji default pro "
                                       "tento distribuční list nastavený u uživatele System Lumravia."));
    return prihlaseni;
}

// ---- state 50: the message goes to the service

bool TKOdesilaniIsds::ZpracujDatovouZpravu50(qint64 id)
{
    // True means that the row has left state 50. False covers sending switched off, an unstable
    // server and a failure that was already logged, so the caller need not report it again.
    if (FOdesilac.RezimISDS() == ri_Vypnuto || !FOdesilac.JeServerStabilni())
        return false;
    TKSQLConnection* session = FOdesilac.Connection();
    // Set once the row carries the service's ID. The handler below reads it to choose between
    // leaving the message queued and returning it to the drafts.
    bool idZapsano = false;
    try {
        const QJsonObject radek = Zprava(id, Odeslani);
        if (radek.value(QLatin1String("prijemcu")).toInt() != 1)
            SelhaniIsds(Odeslani, kve_Stredni, QStringLiteral("Datová zpráva musí mít právě jednoho příjemce!"));
        OverStav(radek, 50, id, Odeslani, QStringLiteral("Pokus o odeslání zprávy "), QStringLiteral("!"));
        // Empty before the first sending, and then filled by CreateMessage. Later statements and
        // log lines use the same variable in both branches.
        QString dmId = radek.value(QLatin1String("rfcid")).toString();
        // The service created it before: it is never created again.
        if (!dmId.isEmpty()) {
            FOdesilac.Zapis(
                QStringLiteral("Datová zpráva %1 již byla do ISDS odeslána pod ID %2 - znovu se neodesílá.").arg(id).arg(dmId));
            idZapsano = true;
        } else {
            TKDBDatovaZprava zprava(session);
            const QString data = radek.value(QLatin1String("data")).toString();
            // Data without an XML declaration at its start is not parsed, and the attachment check
            // that follows then has to refuse the message.
            if (data.startsWith(QLatin1String("<?xml")))
                zprava.NactiZXml(data);
            if (!zprava.MaPrilohy())
                SelhaniIsds(Odeslani, kve_Stredni,
                    QStringLiteral("Datová zpráva není korektně inicializována - nelze ji odeslat!"));
            const TKIsdsPrihlaseni prihlaseni = DejISDSCredentials(zprava.dmDm->dmPublishOwnID.Hodnota, id,
                radek.value(QLatin1String("odesilatel")).toString().toLongLong());
            const auto port = GetdmOperationsPortType(Pristup(prihlaseni));
            if (!port)
                SelhaniIsds(Odeslani, kve_Stredni, QStringLiteral("Nepodařilo se mi inicializovat interface pro komunikaci s ISDS!"));
            // Success without an ID is treated as a failure too, because the row would have
            // nothing to record and the later steps nothing to ask the service about.
            const TKIsdsStav stav = port->CreateMessage(*zprava.dmDm, zprava.dmDm->dmFiles, dmId);
            if (!stav.Uspech() || dmId.isEmpty())
                SelhaniIsds(Odeslani, kve_Stredni,
                    stav.TextChyby(QStringLiteral("Došlo k chybě při odeslání datové zprávy %1.").arg(id)));
            // The ID first, in its own statement: whatever fails later, the
            // row knows the service holds the message.
            idZapsano = session->DejSQLBool(QStringLiteral("SET :Result = Email_DZ_Zapis_Id(:<Id, :<DmId)"), false,
                {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("DmId"), dmId)});
            if (!idZapsano)
                SelhaniIsds(Odeslani, kve_Velka,
                    QStringLiteral("Datová zpráva %1 byla odeslána pod ID %2, ale v databázi se změnila - ID nelze zapsat!")
                        .arg(id)
                        .arg(dmId));
            FOdesilac.Zapis(QStringLiteral("Datová zpráva %1 byla úspěšně odeslána! Její ID v ISDS: %2").arg(id).arg(dmId));
        }
        // Both branches end here. If this statement fails after the ID was written, the message
        // stays in state 50; the next pass finds the ID, skips CreateMessage and repeats just this
        // move.
        if (!session->DejSQLBool(QStringLiteral("SET :Result = Email_DZ_Odeslana(:<Id)"), false, ArgMail(id)))
            SelhaniIsds(Odeslani, kve_Stredni, QStringLiteral("Datová zpráva %1 již není ve frontě.").arg(id));
        return true;
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("Došlo k chybě při pokusu o odeslání Datové zprávy %1.").arg(id) + NovyRadek
                             + TextVyjimky(e);
        FOdesilac.ZacniChybovyBlok();
        FOdesilac.Zapis(text);
        FOdesilac.UkonciChybovyBlok();
        // Without the database the message cannot be returned to the drafts, so the original
        // exception goes on to the caller. The log block is written first and is not lost.
        if (session->IsServerDown())
            throw;
        // A message the service holds stays queued: the next pass moves it on.
        if (idZapsano) {
            FOdesilac.Zapis(QStringLiteral("Datová zpráva %1 zůstává ve frontě, ISDS ji již má.").arg(id));
            return false;
        }
        // A failure while returning the message is logged here. If it escaped the handler, it
        // would reach the caller in place of the plain false.
        try {
            FOdesilac.VratDoKonceptu(id, NovyRadek + NovyRadek + text);
        } catch (const std::exception& chyba) {
            FOdesilac.BlokVyjimky(QStringLiteral("Datovou zprávu %1 se nepodařilo vrátit do konceptu:").arg(id), chyba);
        }
        return false;
    }
}

// ---- state 20: the signed copy

void TKOdesilaniIsds::ZpracujDatovouZpravu20(qint64 id)
{
    if (!FOdesilac.JeServerStabilni())
        return;
    TKSQLConnection* session = FOdesilac.Connection();
    try {
        const QJsonObject radek = Zprava(id, Stazeni);
        OverStav(radek, 20, id, Stazeni, QStringLiteral("Pokus o stažení odeslané verze Datové zprávy "),
            QStringLiteral(" - přeskakuji!"));
        const QString dmId = radek.value(QLatin1String("rfcid")).toString();
        // The argument false asks for the system user's login straight away, whatever identity the
        // message publishes; the delivery step does the same.
        const TKIsdsPrihlaseni prihlaseni
            = DejISDSCredentials(false, id, radek.value(QLatin1String("odesilatel")).toString().toLongLong());
        const auto port = GetdmOperationsPortType(Pristup(prihlaseni));
        if (!port)
            SelhaniIsds(Stazeni, kve_Velka,
                QStringLiteral("Nelze vytvořit interface pro komunikaci s ISDS při pokusu o stažení podepsané verze Datové "
                               "zprávy %1!")
                    .arg(id));
        QByteArray podpis;
        // A successful call with an empty signature counts as a failure, so an empty copy never
        // reaches the database.
        const TKIsdsStav stav = port->SignedSentMessageDownload(dmId, podpis);
        if (!stav.Uspech() || podpis.isEmpty())
            SelhaniIsds(Stazeni, kve_Velka,
                stav.TextChyby(
                    QStringLiteral("Došlo k chybě při stažení podepsané verze odeslané datové zprávy %1 s ISDS ID \"%2\"!")
                        .arg(id)
                        .arg(dmId)));
        // Only a copy the service signed replaces the message.
        TKDBDatovaZprava kopie(session);
        // The authorities must be set before the check that uses them. No result is taken from
        // that check, so an exception is what keeps a refused copy from being stored below.
        kopie.SetSouborAutorit(TKDBDatovaZprava::DejSouborAutorit(*session));
        kopie.OverPodepsanouZpravu(podpis);
        // Latin-1 turns each byte into one character, so the binary signature can travel as a text
        // parameter. Decoding it as UTF-8 would replace the bytes that are not valid there.
        if (!session->DejSQLBool(QStringLiteral("SET :Result = Email_DZ_Podepsana(:<Id, :<Podpis)"), false,
                {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Podpis"), QString::fromLatin1(podpis))}))
            SelhaniIsds(Stazeni, kve_Stredni, QStringLiteral("Datová zpráva %1 již není ve stavu 20.").arg(id));
        // After a success the remembered failure is dropped, so the same failure would be
        // announced again if it came back.
        FOhlasene.remove(id);
        FOdesilac.Zapis(
            QStringLiteral("Podepsaná verze datové zprávy %1 s ISDS ID \"%2\" byla úspěšně stažena a uložena do databáze.")
                .arg(id)
                .arg(dmId));
    } catch (const std::exception& e) {
        // Chyba may need the database for its announcement, so a lost connection is passed on
        // instead. That also ends the loop in ZpracujOdeslane, where the remaining rows would fail
        // the same way.
        if (session->IsServerDown())
            throw;
        Chyba(id, QStringLiteral("*** Došlo k chybě při zpracování zprávy ve stavu 20!"), e);
    }
}

// ---- state 10: the delivery

void TKOdesilaniIsds::ZpracujDatovouZpravu10(qint64 id)
{
    if (!FOdesilac.JeServerStabilni())
        return;
    TKSQLConnection* session = FOdesilac.Connection();
    try {
        const QJsonObject radek = Zprava(id, Doruceni);
        OverStav(radek, 10, id, Doruceni, QStringLiteral("Pokus o odeslání zprávy "), QStringLiteral(" - přeskakuji!"));
        const QString dmId = radek.value(QLatin1String("rfcid")).toString();
        const TKIsdsPrihlaseni prihlaseni
            = DejISDSCredentials(false, id, radek.value(QLatin1String("odesilatel")).toString().toLongLong());
        const auto port = GetdmInfoPortType(Pristup(prihlaseni));
        if (!port)
            SelhaniIsds(Doruceni, kve_Velka,
                QStringLiteral("Selhalo vytvoření interface pro komunikaci s ISDS při pokusu o zpracování zásilek ve stavu "
                               "10!"));
        isds::TDelivery dodejka;
        const TKIsdsStav stav = port->GetDeliveryInfo(dmId, dodejka);
        if (!stav.Uspech())
            SelhaniIsds(Doruceni, kve_Velka,
                stav.TextChyby(
                    QStringLiteral("Došlo k chybě při pokusu o zjištění stavu odeslané Datové zprávy s ISDS ID \"%1\"!")
                        .arg(dmId)));
        // The service has answered, so the earlier failure is over even when the status turns out
        // to be unchanged.
        FOhlasene.remove(id);
        TKDBDatovaZprava zprava(session);
        zprava.NactiAtributy(radek.value(QLatin1String("keys")).toString());
        // An unchanged status ends the step without writing, logging or announcing. New events are
        // therefore taken over together with the next change of status, when the full list is read
        // again.
        if (zprava.dmMessageStatus == dodejka.dmMessageStatus)
            return;
        QString historie;
        for (const isds::TEvent& udalost : dodejka.dmEvents) {
            // The history lists every event, including types that ZapisUdalost ignores. Local time
            // is for this text; the message's fields take the event's time as it came.
            historie += DateTimeToStr(FromQDateTime(udalost.dmEventTime.Cas().toLocalTime())) + QStringLiteral(" : ")
                        + udalost.dmEventDescr + NovyRadek;
            ZapisUdalost(zprava, udalost, dodejka.dmMessageStatus);
        }
        zprava.dmMessageStatus = dodejka.dmMessageStatus;
        // The last argument marks the status as final: 4 still passes false, 5 passes true.
        if (!session->DejSQLBool(QStringLiteral("SET :Result = Email_DZ_Dorucenka(:<Id, :<Keys, :<Konecna)"), false,
                {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Keys"), zprava.DejAtributy()),
                    SQLArgBool(QStringLiteral("Konecna"), zprava.dmMessageStatus > 4)}))
            SelhaniIsds(Doruceni, kve_Stredni, QStringLiteral("Datová zpráva %1 již není ve stavu 10.").arg(id));
        FOdesilac.Zapis(QStringLiteral("Datová zpráva %1 s ISDS ID \"%2\" je ve stavu %3.")
                            .arg(id)
                            .arg(dmId)
                            .arg(zprava.dmMessageStatus));
        // Announced after the new status is stored. If the announcement fails, it is logged and
        // not repeated, because the next pass sees an unchanged status.
        Avizo(id, QStringLiteral("Datová zpráva změnila svůj stav! Historie změn:") + NovyRadek + NovyRadek + historie);
    } catch (const std::exception& e) {
        if (session->IsServerDown())
            throw;
        Chyba(id, QStringLiteral("*** Došlo k chybě při zpracování zprávy ve stavu 10!"), e);
    }
}

// Logs a failure every time but announces it under three conditions: it is an ExceptLumravia, it
// is graver than kve_Stredni, and its text differs from the last one announced for this row. The
// same grave failure in three passes gives three log blocks and one announcement.
void TKOdesilaniIsds::Chyba(qint64 id, const QString& uvod, const std::exception& e)
{
    const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e);
    const QString text = uvod + NovyRadek + (lumra ? lumra->MsgStd() : QStringLiteral("*** ") + TextVyjimky(e));
    FOdesilac.ZacniChybovyBlok();
    FOdesilac.Zapis(text);
    FOdesilac.UkonciChybovyBlok();
    // The row stays and is tried again; a serious failure is announced,
    // once while it lasts.
    if (!lumra || lumra->Vaznost() <= kve_Stredni || FOhlasene.value(id) == text)
        return;
    FOhlasene.insert(id, text);
    Avizo(id, text);
}

void TKOdesilaniIsds::Avizo(qint64 id, const QString& text)
{
    // Chyba calls this from inside a catch handler, so an exception leaving here would break off
    // the pass over the remaining messages. The failed announcement is logged instead.
    try {
        FOdesilac.Connection()->DejSQLInt(QStringLiteral("SET :Result = Email_DZ_Avizo(:<Id, :<Text)"), 0,
            {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Text"), text)});
    } catch (const std::exception& e) {
        FOdesilac.BlokVyjimky(QStringLiteral("Avízo o datové zprávě %1 se nepodařilo vytvořit:").arg(id), e);
    }
}

// ---- the pass over the sent messages

void TKOdesilaniIsds::ZpracujOdeslane()
{
    if (FOdesilac.RezimISDS() == ri_Vypnuto)
        return;
    const QList<qint64> bezPodpisu = Fronta(20);
    if (!bezPodpisu.isEmpty()) {
        FOdesilac.Zapis(
            QStringLiteral(" == Zkusím stáhnout odeslané zásilky které doposud nemám ve verzi s digitálním podpisem."));
        for (const qint64 id : bezPodpisu)
            ZpracujDatovouZpravu20(id);
    }
    // Read after the downloads above, so a message that has just reached state 10 can have its
    // delivery asked in the same pass.
    const QList<qint64> nedorucene = Fronta(10);
    const QDateTime ted = QDateTime::currentDateTime();
    // The interval must be exceeded, not just reached: after a check at 08:00:00 a pass at
    // 14:00:00 is too early and one at 14:00:01 is due. With no check since the start the time is
    // invalid, which counts as due.
    const bool vcas = FOdesilac.RezimISDS() == ri_Test || !PosledniKontrolaDoruceni.isValid()
                      || PosledniKontrolaDoruceni.secsTo(ted) > IntervalDoruceniSekund;
    if (nedorucene.isEmpty() || !vcas)
        return;
    FOdesilac.Zapis(
        QStringLiteral(" == Zkusím stáhnout informace o odeslaných zásilkách které doposud nebyly doručeny adresátům."));
    for (const qint64 id : nedorucene)
        ZpracujDatovouZpravu10(id);
    // Stores the time from before the loop, and not until the loop has ended. When a lost database
    // breaks the loop off, the old time stays and the next pass asks again.
    PosledniKontrolaDoruceni = ted;
}
