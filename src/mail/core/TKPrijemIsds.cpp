/*
 * Collects messages from the data boxes of the distribution lists and stores them as received
 * mail. InitISDS must run first: it tries the login of each list and keeps the working ones in
 * FSeznamy, which ZpracujISDS then goes through at each pass. A message is listed, downloaded with
 * its signature, checked, stored and then marked as downloaded. Errors are caught per message and
 * per list, so one failure does not stop the others; a failed list keeps PosledniVyberISDS where
 * it was, and the next pass covers the same period again.
 */
#include "mail/core/TKPrijemIsds.h"

#include "mail/core/TKUserMailReceiver.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A list with two box addresses of type 'D' gives two rows, and each is tried and later read as an
// entry of its own.
const QString SqlSeznamu = QStringLiteral(
    "SELECT l.ID_DLIST, e.ADR_ELADR FROM TDLIST l JOIN TELADR e ON e.ID_SUBJC_ELADR = l.ID_DLIST "
    "WHERE l.DAT_SCHRANKA_DLIST AND e.TYP_ELADR = 'D' AND e.ADR_ELADR <> '' ORDER BY l.ID_DLIST");
// The system user's (111) login of his membership in the list, as JSON.
const QString SqlPrihlaseni = QStringLiteral("SET :Result = Dej_Prihlaseni_DS(:<IdSeznamu, 111)");
// An empty result means that the message is not stored yet. If several mails carry the same
// service ID, the lowest mail id is given.
const QString SqlUlozena = QStringLiteral(
    "SET :Result = (SELECT BigInt2Str(ID_EMAIL) FROM TEMAIL WHERE RFC_ID_MSG_EMAIL = :<DmId ORDER BY ID_EMAIL LIMIT 1)");

const QString Prihlaseni = QStringLiteral("Neznámý způsob přihlášení uživatele System Lumravia do systému ISDS! ");

} // namespace

// Never returns, and the callers rely on that: they use a port right after the null check without
// an else. The text goes in as the argument of "%s", so a percent sign in a service's message is
// not read as a format.
void SelhaniIsds(const QString& rutina, kve_Vaznost vaznost, const QString& text)
{
    throw ExceptLumravia(QStringLiteral("%s"), {text}, vaznost, nullptr, rutina, QStringLiteral("*DLG*"));
}

// Without a certificate both login and password are needed for mode 0, and anything less is -1.
// With one, all three give 1, a certificate with a login but no password gives 3, and a missing
// login gives 2 even if a password is present.
int ZpusobPrihlaseniIsds(const QString& login, const QString& heslo, const QString& certifikat)
{
    if (certifikat.isEmpty())
        return login.isEmpty() || heslo.isEmpty() ? -1 : 0;
    if (login.isEmpty())
        return 2;
    return heslo.isEmpty() ? 3 : 1;
}

void RozdelIdentifikaciCertifikatu(const QString& identifikace, QString& jmeno, QString& hash)
{
    // The first bar divides: "abc|12" gives the name "abc" and the hash "12", and "a|b|c" gives
    // "a" and "b|c". Without a bar the whole text is the hash and the name stays empty.
    const qsizetype svislice = identifikace.indexOf(u'|');
    jmeno = svislice < 0 ? QString() : identifikace.left(svislice);
    hash = svislice < 0 ? identifikace : identifikace.mid(svislice + 1);
}

TKPrijemIsds::TKPrijemIsds(TKUserMailReceiver& prijimac) : FPrijimac(prijimac) {}

// ---- the start

void TKPrijemIsds::InitISDS()
{
    // Starting again rebuilds the lists from nothing; otherwise a second call would enter each
    // working list twice.
    FSeznamy.clear();
    FPrijimac.Zapis(QString());
    FPrijimac.Zapis(QStringLiteral("Provede se základní test připojení k systému ISDS."));
    FPrijimac.Zapis(FZaklad.TestovaciProstredi
                        ? QStringLiteral("Parametrem /ISDS=TEST je nastaven pokyn k práci s testovacím VÝVOJÁŘSKÝM PROSTŘEDÍM.")
                        : QStringLiteral("Není požadována práce s testovacím prostředím, bude se přistupovat k REÁLNÝM SCHRÁNKÁM."));
    FPrijimac.Zapis(FPrijimac.PouzeISDS()
                        ? QStringLiteral("Parametrem /ISDSOnly je požadováno POUZE ISDS, nebudou se tedy vybírat POP3 schránky apod.")
                        : QStringLiteral("Není požadována práce pouze s ISDS, budou se tedy vybírat i POP3 schránky apod."));
    // The rows are copied out first, so the reader is finished before OverSeznam runs its own
    // statements on the same connection.
    std::vector<std::pair<QString, QString>> radky;
    try {
        TKCteni cteni(FPrijimac.Connection(), SqlSeznamu);
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            radky.emplace_back(data.Fields()[0]->AsString(), data.Fields()[1]->AsString().trimmed());
        if (radky.empty())
            SelhaniIsds(QStringLiteral("InitISDS"), kve_Mala,
                QStringLiteral("Podpora datových schránek je zapnutá, ale nenalezl jsem žádné distribuční seznamy "
                               "použitelné pro přístup k ISDS."));
    } catch (const std::exception& e) {
        // With no list id there is nobody's box to attach a notice to, so this failure goes to the
        // log alone.
        Chyba(e, QString(), QString());
        return;
    }
    for (const auto& [idSeznamu, idSchranky] : radky) {
        // The handler sits inside the loop, so a list that cannot log in is reported and left out
        // while the next ones are still tried.
        try {
            OverSeznam(idSeznamu, idSchranky);
        } catch (const std::exception& e) {
            Chyba(e, QStringLiteral("Došlo k chybě při pokusu o přístup do ISDS jménem tohoto distribučního listu.\r\n\r\n"),
                idSeznamu);
        }
    }
    if (Aktivni())
        FPrijimac.Zapis(QStringLiteral(" "), false);
}

void TKPrijemIsds::OverSeznam(const QString& idSeznamu, const QString& idSchranky)
{
    const QString rutina = QStringLiteral("InitISDS");
    FPrijimac.Zapis(QStringLiteral("------"));
    FPrijimac.Zapis(QStringLiteral("Zkusím přístup jako Distribuční seznam %1 ke schránce ID=\"%2\"").arg(idSeznamu, idSchranky));
    const QString json = FPrijimac.Connection()->DejSQLStr(SqlPrihlaseni, QString(), {SQLArgId(QStringLiteral("IdSeznamu"), idSeznamu)});
    if (json.isEmpty())
        SelhaniIsds(rutina, kve_Velka,
            QStringLiteral("Nenalezl jsem systémovou vazbu mezi distribučním seznamem a uživatelem System Lumravia!"));
    const QJsonObject prihlaseni = QJsonDocument::fromJson(json.toUtf8()).object();
    TKSeznamIsds s;
    s.IdSeznamu = idSeznamu;
    s.IdSchranky = idSchranky;
    s.Login = prihlaseni.value(QLatin1String("login")).toString();
    s.Heslo = prihlaseni.value(QLatin1String("heslo")).toString();
    const QString identifikace = prihlaseni.value(QLatin1String("certifikat")).toString();
    RozdelIdentifikaciCertifikatu(identifikace, s.JmenoCertifikatu, s.HashCertifikatu);
    s.ZpusobPrihlaseni = ZpusobPrihlaseniIsds(s.Login, s.Heslo, identifikace);
    // Mode -1 covers three cases, and the texts tell them apart: neither value given, only the
    // password, or only the login. The second call is reached when one of the two is filled in.
    if (s.ZpusobPrihlaseni < 0) {
        if (s.Login.isEmpty() && s.Heslo.isEmpty())
            SelhaniIsds(rutina, kve_Velka,
                QStringLiteral("Uživatel System Lumravia připojený k distribučnímu seznamu nemá zadány přihlašovací "
                               "údaje pro přístup k ISDS!"));
        SelhaniIsds(rutina, kve_Velka,
            Prihlaseni + (s.Login.isEmpty() ? QStringLiteral("(zadáno pouze heslo)") : QStringLiteral("(zadán pouze login)")));
    }
    // Modes 2 and 3 rest on the certificate and are tried with an empty operation. Modes 0 and 1
    // have both login and password, so the service can be asked about the owner and the user.
    if (s.ZpusobPrihlaseni >= 2)
        OverCertifikatem(s);
    else
        OverLoginem(s);
    // Reached when the check above did not raise, so a list in FSeznamy has had one successful
    // access in this start.
    FSeznamy.push_back(s);
}

void TKPrijemIsds::OverCertifikatem(const TKSeznamIsds& s)
{
    const auto port = GetdmOperationsPortType(Pristup(s));
    if (!port)
        SelhaniIsds(QStringLiteral("InitISDS"), kve_Kriticka,
            QStringLiteral("Nelze pracovat s datovou schránkou - nemohu vytvořit interface pro přístup k ISDS!"));
    // The operation carries no data and shows whether the service accepts the certificate. The box
    // ID and the user's rights are compared in OverLoginem alone.
    const TKIsdsStav stav = port->DummyOperation();
    if (!stav.Uspech())
        SelhaniIsds(QStringLiteral("InitISDS"), kve_Velka,
            stav.TextChyby(QStringLiteral("Došlo k chybě při pokusu o přístup do datové schránky \"%1\" pomocí "
                                          "certifikátu \"%2\"")
                               .arg(s.IdSchranky, s.JmenoCertifikatu)));
}

void TKPrijemIsds::OverLoginem(const TKSeznamIsds& s)
{
    const QString rutina = QStringLiteral("InitISDS");
    const auto port = GetdbAccessPortType(Pristup(s));
    if (!port)
        SelhaniIsds(rutina, kve_Kriticka,
            QStringLiteral("Nelze pracovat s datovou schránkou - nemohu vytvořit Access interface pro přístup k ISDS!"));
    isds::TDbOwnerInfo vlastnik;
    TKIsdsStav stav = port->GetOwnerInfoFromLogin(vlastnik);
    if (!stav.Uspech())
        SelhaniIsds(rutina, kve_Velka,
            stav.TextChyby(QStringLiteral("Došlo k chybě při pokusu o přístup do datové schránky jménem uživatele \"%1\".")
                               .arg(s.Login)));
    // The login must belong to the very box recorded for the list; otherwise another box's
    // messages would be stored under this one.
    if (vlastnik.dbID.isEmpty() || vlastnik.dbID != s.IdSchranky)
        SelhaniIsds(rutina, kve_Stredni,
            QStringLiteral("Pokus o přihlášení do ISDS loginem %1 se nezdařil, neboť se mi nepodařilo ověřit ID datové "
                           "schránky.")
                .arg(s.Login));
    isds::TDbUserInfo uzivatel;
    stav = port->GetUserInfoFromLogin(uzivatel);
    if (!stav.Uspech())
        SelhaniIsds(rutina, kve_Stredni,
            stav.TextChyby(QStringLiteral("Došlo k chybě v komunikaci při pokusu o zjištění oprávnění uživatele \"%1\".")
                               .arg(s.Login)));
    // No rights at all is taken as a failed inquiry and raised as kve_Stredni, which Chyba logs as
    // a line. Missing just the right to read all messages is kve_Velka, which brings an error
    // block and a notice.
    if (uzivatel.userPrivils() == 0)
        SelhaniIsds(rutina, kve_Stredni,
            QStringLiteral("Došlo k chybě při pokusu o zjištění oprávnění uživatele \"%1\".").arg(s.Login));
    if (!(uzivatel.userPrivils() & isds::PRIVIL_READ_ALL))
        SelhaniIsds(rutina, kve_Velka,
            QStringLiteral("Uživatel \"%1\" nemá právo na čtení zásilek do vlastních rukou - datová schránka \"%2\" "
                           "nebude vybrána!")
                .arg(s.Login, vlastnik.dbID));
    FPrijimac.Zapis(QStringLiteral("Úspěšně proběhlo ověření přístupu do Datové schránky \"%1\".").arg(vlastnik.dbID));
}

// ---- a pass

void TKPrijemIsds::ZpracujISDS()
{
    if (!Aktivni() || !FPrijimac.JeServerStabilni())
        return;
    const QDateTime ted = QDateTime::currentDateTime();
    // The first pass looks back 100 days from midnight: run on 11 April of a common year, it
    // starts from 1 January, and the overlap below moves that to 23:57 on 31 December.
    if (!PosledniVyberISDS.isValid())
        PosledniVyberISDS = QDateTime(ted.date().addDays(-100), QTime(0, 0));
    // The three minutes of overlap list some messages twice; ZpracujZpravu recognizes the stored
    // ones by their service ID and skips them.
    const QDateTime od = PosledniVyberISDS.addSecs(-3 * 60);
    // The end is the coming midnight, so messages delivered while the pass is running still fall
    // inside the window.
    const QDateTime doCasu(ted.date().addDays(1), QTime(0, 0));
    FPrijimac.Zapis(QStringLiteral("=== Start výběru Datových schránek ==="));
    FPrijimac.Zapis(QStringLiteral("Počet Distrib. sez., za které budeme vybírat: %1").arg(FSeznamy.size()), false);
    // The window moves, when no list failed, to the oldest of the lists'
    // newest deliveries seen, never past the pass's start: every message
    // delivered later is listed again.
    QDateTime novyVyber = ted;
    bool chyba = false;
    for (const TKSeznamIsds& seznam : FSeznamy) {
        // Cleared for each list, so a list without messages does not inherit the time of the one
        // before it and has no say in the new window.
        FNejnovejsi = QDateTime();
        try {
            VyberSchranku(seznam, od, doCasu);
            // With a pass started at 11:00 and newest deliveries at 10:00 and 09:00, the window
            // moves to 09:00 and the next listing begins at 08:57.
            if (FNejnovejsi.isValid() && FNejnovejsi < novyVyber)
                novyVyber = FNejnovejsi;
        } catch (const std::exception& e) {
            Chyba(e, QStringLiteral("Došlo k chybě při výběru zásilek z ISDS:\r\n\r\n"), seznam.IdSeznamu);
            chyba = true;
        }
    }
    if (!chyba)
        PosledniVyberISDS = novyVyber;
}

void TKPrijemIsds::VyberSchranku(const TKSeznamIsds& seznam, const QDateTime& od, const QDateTime& doCasu)
{
    const QString rutina = QStringLiteral("ZpracujISDS");
    // Two ports with the same login are needed: one lists, confirms and marks the messages, the
    // other downloads them. Both are opened before the listing, so a missing one fails the list
    // early.
    const auto info = GetdmInfoPortType(Pristup(seznam));
    if (!info)
        SelhaniIsds(rutina, kve_Velka, QStringLiteral("Nepodařilo se mi vytvořit ISDSInfo interface pro komunikaci s ISDS!"));
    const auto operace = GetdmOperationsPortType(Pristup(seznam));
    if (!operace)
        SelhaniIsds(rutina, kve_Velka, QStringLiteral("Nepodařilo se mi vytvořit ISDSOperations interface pro komunikaci s ISDS!"));
    // Page by page until a short page: one listing gives at most a page.
    std::vector<TKIsdsZaznam> zaznamy;
    // A service that never gives a short page is not followed for ever.
    for (int posun = 1; posun < 100000; posun += FLimitVypisu) {
        // The listing adds to the records of the earlier pages, so the growth is the size of this
        // page. With a limit of 100, for example, the offsets run 1, 101, 201, and a page of 40
        // ends the loop; a full last page costs one more call.
        const size_t pred = zaznamy.size();
        const TKIsdsStav stav = info->GetListOfReceivedMessages(od, doCasu, 0, FiltrStavu, posun, FLimitVypisu, zaznamy);
        if (!stav.Uspech())
            SelhaniIsds(rutina, kve_Velka,
                stav.TextChyby(QStringLiteral("Došlo k chybě při pokusu o stažení seznamu zpráv v Datové schránce pomocí "
                                              "přihlašovacího jména \"%1\".")
                                   .arg(seznam.Login)));
        if (zaznamy.size() - pred < size_t(FLimitVypisu))
            break;
    }
    FPrijimac.Zapis(
        QStringLiteral("Datová schránka \"%1\" obsahuje nepřečtených zpráv: %2.").arg(seznam.IdSchranky).arg(zaznamy.size()));
    // A failed message sets this flag and the rest are still processed. The EAbort raised at the
    // end then tells ZpracujISDS that the list failed, and Chyba passes over it because the
    // messages were reported one by one.
    bool chybaZpravy = false;
    for (const TKIsdsZaznam& zaznam : zaznamy) {
        try {
            ZpracujZpravu(*info, *operace, zaznam);
            // Counted after the message went through, whether stored now or found already stored.
            // A record without a delivery time does not move the newest time.
            if (zaznam.dmDeliveryTime.JeZadan() && (!FNejnovejsi.isValid() || zaznam.dmDeliveryTime.Cas() > FNejnovejsi))
                FNejnovejsi = zaznam.dmDeliveryTime.Cas();
        } catch (const std::exception& e) {
            Chyba(e, QStringLiteral("Došlo k chybě při výběru zásilek z ISDS:\r\n\r\n"), seznam.IdSeznamu);
            chybaZpravy = true;
        }
    }
    // A failed message is listed again by the next pass.
    if (chybaZpravy)
        throw EAbort(QString());
}

void TKPrijemIsds::ZpracujZpravu(TISDSRio& info, TISDSRio& operace, const TKIsdsZaznam& zaznam)
{
    const QString rutina = QStringLiteral("ZpracujISDS");
    const QString& dmId = zaznam.dmID;
    // Asked before anything is requested from the service, so a message listed again because of
    // the overlap costs one query and no download.
    const QString ulozena = FPrijimac.Connection()->DejSQLStr(SqlUlozena, QString(), {SQLArgText(QStringLiteral("DmId"), dmId)});
    if (!ulozena.isEmpty()) {
        FPrijimac.Zapis(
            QStringLiteral("Datová zpráva \"%1\" je již v databázi uložena pod id \"%2\" - přeskakuji.").arg(dmId, ulozena));
        return;
    }
    // A type "K" message in status 4 has to be confirmed before the download. If the confirmation
    // fails, the exception leaves the message undownloaded for the next pass.
    if (zaznam.dmType == QLatin1String("K") && zaznam.dmMessageStatus == 4) {
        const TKIsdsStav stav = info.ConfirmDelivery(dmId);
        if (!stav.Uspech())
            SelhaniIsds(rutina, kve_Velka,
                stav.TextChyby(QStringLiteral("Selhalo explicitní doručení komerční datové zprávy \"%1\". Zpráva nebude "
                                              "stažena!")
                                   .arg(dmId)));
        FPrijimac.Zapis(
            QStringLiteral("Komerční datová zpráva \"%1\" byla explicitně doručena. Nyní se ji pokusím stáhnout.").arg(dmId));
    }
    QByteArray podpis;
    TKIsdsStav stav = operace.SignedMessageDownload(dmId, podpis);
    if (!stav.Uspech())
        SelhaniIsds(rutina, kve_Velka,
            stav.TextChyby(QStringLiteral("Došlo k chybě při stažení podepsané doručené Datové zprávy \"%1\"!").arg(dmId)));
    FPrijimac.Zapis(QStringLiteral("Stáhnul jsem úspěšně datovou zprávu \"%1\".").arg(dmId));
    // Storing comes before marking. In the other order a failed save would leave a message marked
    // as downloaded at the service but absent from the database.
    if (!PrijmiDatovouZpravu(podpis))
        SelhaniIsds(rutina, kve_Velka,
            QStringLiteral("Došlo k chybě při uložení Datové zprávy \"%1\" do databáze - příště se opět pokusím o její "
                           "stažení a uložení.")
                .arg(dmId));
    stav = info.MarkMessageAsDownloaded(dmId);
    if (!stav.Uspech())
        SelhaniIsds(rutina, kve_Velka,
            stav.TextChyby(QStringLiteral("Došlo k chybě při označení Datové zprávy \"%1\" jako přečtené!").arg(dmId)));
    FPrijimac.Zapis(QStringLiteral("Označil jsem datovou zprávu \"%1\" jako přečtenou.").arg(dmId));
}

// True means that the message is in the database, stored now or earlier. False means that it was
// not stored and the reason was logged; other failures come out as exceptions.
bool TKPrijemIsds::PrijmiDatovouZpravu(const QByteArray& podepsana)
{
    TKSQLConnection* session = FPrijimac.Connection();
    TKDBDatovaZprava zprava(session);
    // The row, its body and its delivery go in together: a failure leaves
    // no empty mail behind, and the next try stores the message once.
    const bool transakce = !session->InTransaction();
    // Rolls back just a transaction begun here. One that was already open on entry belongs to the
    // caller, who also decides about its commit.
    const auto zpet = [&] {
        if (transakce && session->InTransaction())
            session->Rollback();
    };
    try {
        zprava.SetSouborAutorit(TKDBDatovaZprava::DejSouborAutorit(*session));
        zprava.OverPodepsanouZpravu(podepsana);
        const QString dmId = zprava.dmDm->dmID;
        if (!zprava.JeNactena()) {
            FPrijimac.Zapis(QStringLiteral("Datová zpráva \"%1\" nebyla korektně inicializována!").arg(dmId), false);
            return false;
        }
        // Asked again with the ID from the signed content, which this method gets from the message
        // itself and not from the listing. An empty ID is never taken for a duplicate.
        const QString ulozena = session->DejSQLStr(SqlUlozena, QString(), {SQLArgText(QStringLiteral("DmId"), dmId)});
        if (!dmId.isEmpty() && !ulozena.isEmpty()) {
            FPrijimac.Zapis(
                QStringLiteral("Datová zpráva \"%1\" je již v databázi uložena pod id \"%2\" - přeskakuji.").arg(dmId, ulozena));
            return true;
        }
        if (transakce)
            session->StartTransaction();
        TKWQueryMail mail;
        mail.SetConnection(session);
        mail.SetKodTridy(TKWQueryMail::KodObsluhovaneTridy());
        mail.SetIdObjektu(QStringLiteral("0"));
        mail.Open();
        mail.Insert();
        mail.SetZdroj(u'I');
        // The mail row must be posted before its id is read, because the body stored below is
        // attached to that id.
        mail.PostWithoutAsking();
        const QString idMailu = mail.GetIdObjektu();
        zprava.SetQueMail(&mail);
        zprava.DejObjekt().SetIdObjektu(idMailu);
        if (zprava.VlozTeloDoDatabaze(true) != TKDBDatovaZprava::UlozenoOk) {
            zpet();
            FPrijimac.Zapis(
                QStringLiteral("Datová zpráva \"%1\" nebyla vložena do databáze bez bližšího určení chyby!").arg(dmId), false);
            return false;
        }
        mail.Close();
        // Runs before the commit, so when the transaction is this method's own, a failure here
        // takes the mail row and its body back as well.
        session->DejSQLInt(QStringLiteral("SET :Result = Email_receive_finish(:<AddrReferences, :<IdEmail, :<IdDSchranky)"), 0,
            {SQLArgTextNebNull(QStringLiteral("AddrReferences"), QString()), SQLArgId(QStringLiteral("IdEmail"), idMailu),
                SQLArgText(QStringLiteral("IdDSchranky"), zprava.dmDm->dbIDRecipient)});
        if (transakce)
            session->Commit();
        FPrijimac.Zapis(QStringLiteral("Datová zpráva \"%1\" byla uložena do databáze pod ID \"%2\"").arg(dmId, idMailu), false);
        return true;
    } catch (const ExceptLumravia&) {
        // Rethrown unchanged, which keeps the severity and text that Chyba uses to choose between
        // a log line and a notice.
        zpet();
        throw;
    } catch (const std::exception& e) {
        zpet();
        // The ID is added to the text if the message was loaded; before that there may be none to
        // show. Other exceptions are wrapped as kve_Stredni here, so Chyba logs them as a line.
        const QString dmId = zprava.JeNactena() ? QStringLiteral("\"%1\" ").arg(zprava.dmDm->dmID) : QString();
        SelhaniIsds(QStringLiteral("PrijmiDatovouZpravu"), kve_Stredni,
            QStringLiteral("Došlo k chybě při příjmu datové zprávy %1- příště se opět pokusím o její příjem.\r\n").arg(dmId)
                + DejTextVyjimky(e));
    }
}

void TKPrijemIsds::Chyba(const std::exception& e, const QString& uvodAviza, const QString& idSeznamu)
{
    // The messages' own failures were reported already.
    if (dynamic_cast<const EAbort*>(&e))
        return;
    const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e);
    // A low or medium one is a line; a serious one an error block.
    if (lumra && lumra->Vaznost() < kve_Velka) {
        FPrijimac.Zapis(lumra->MsgStd());
        return;
    }
    FPrijimac.BlokVyjimky(QStringLiteral("Při práci s datovou schránkou došlo k chybě:"), e, QStringLiteral("     "));
    // A foreign exception has its error block but no notice, and neither has a failure that
    // belongs to no list.
    if (!lumra || idSeznamu.isEmpty())
        return;
    try {
        TNoveAvizo avizo;
        // The recipient of the notice comes from a global variable; if it is blank, no notice is
        // made and the error block remains the only trace.
        avizo.IdSubjektu = FPrijimac.GetGlobInfo()->DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("ID_USER_FOR_WARNING"));
        avizo.IdObjektu = idSeznamu;
        avizo.TypAviza = QStringLiteral("INF");
        avizo.Text = uvodAviza + lumra->MsgStd();
        if (!avizo.IdSubjektu.trimmed().isEmpty())
            VytvorAvizo(*FPrijimac.Connection(), avizo);
    } catch (const std::exception& chyba) {
        // This method runs inside the callers' catch handlers, so a failed notice is logged here;
        // otherwise it would stop the remaining messages or lists.
        FPrijimac.BlokVyjimky(QStringLiteral("Avízo o chybě datové schránky se nepodařilo vytvořit:"), chyba);
    }
}
