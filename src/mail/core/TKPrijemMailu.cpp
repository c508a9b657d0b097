/*
 * Turns one raw e-mail, from a POP3 mailbox or a file, into a stored mail object. UlozZasilku
 * calls PrijmiMail, which clears the state of the previous message, decodes the new one through
 * FZprava and passes it to Zpracuj. That step leaves out empty mails and refused spam, looks for a
 * stored copy, and then either completes that copy in Duplicita or saves a new row in UlozNovy.
 * The bool that travels back means "done with at the source": it is true for mails left out on
 * purpose too, and false for one to be tried again. The steps share the sender, the date, the
 * character set key and the addressee list as fields, so the order of decoding, checking, saving
 * and finishing matters.
 */
#include "mail/core/TKPrijemMailu.h"

#include "mail/core/TKSpamFiltr.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QScopeGuard>
#include <gmime/gmime.h>

namespace {

const QString SekcePostyPrijmu = QStringLiteral("OBKOEM");

QString Utf8Text(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// The mailbox addresses of a header list (the members of a group too).
void PridejAdresyListu(InternetAddressList* list, QStringList& adresy)
{
    // A null list, as GMime gives for a header that is not there, ends the loop at once and adds
    // nothing. Group members are added by recursion, so nested groups come out flat and in header
    // order.
    for (int i = 0; list && i < internet_address_list_length(list); ++i) {
        InternetAddress* adresa = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(adresa))
            adresy << Utf8Text(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(adresa))).trimmed();
        else if (INTERNET_ADDRESS_IS_GROUP(adresa))
            PridejAdresyListu(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(adresa)), adresy);
    }
}

// A field the user may not change, written by the system.
void Zapis(TField* pole, const std::function<void(TField*)>& zapis)
{
    // A field missing from the query is skipped without an error, so callers pass the result of
    // FindField unchecked. The previous lock is put back afterwards, not simply switched on.
    if (!pole)
        return;
    const bool zamceno = pole->ReadOnly();
    pole->SetReadOnly(false);
    zapis(pole);
    pole->SetReadOnly(zamceno);
}

// The raw lines joined with CR LF, as the mail row keeps them.
QString SurovyText(const QByteArray& surova)
{
    QByteArray text = surova;
    // CR LF is first reduced to LF so that lines already ending in CR LF do not get a second CR:
    // "a\r\nb\nc" becomes "a\r\nb\r\nc".
    text.replace("\r\n", "\n").replace('\n', "\r\n");
    return QString::fromUtf8(text);
}

// The text of a charset code list name cut at its first "," and blank.
QString JmenoCharsetu(const QString& nazev)
{
    // For example "windows-1250, Central Europe" and "windows-1250 Central Europe" both give
    // "windows-1250".
    return nazev.section(u',', 0, 0).section(u' ', 0, 0).trimmed();
}

constexpr qint64 SekundDne = 86400;

} // namespace

// One query gives two answers by its sign. A positive result is the lowest ID of a stored mail
// with the same Message-ID, sender and date; otherwise a freshly drawn ID comes back negated. With
// 5012 stored the result is 5012; with none stored and 9001 drawn it is -9001, and Zpracuj passes
// 9001 on as the ID of the new mail.
const QString TKPrijemMailu::SqlDuplicity = QStringLiteral(
    "SET :Result = coalesce((SELECT min(e.ID_EMAIL) FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL "
    "WHERE e.RFC_ID_MSG_EMAIL = :<RfcId AND e.ADR_ODES_EMAIL = :<AdrOdesEmail AND o.DAT_VZNIK_OBJCT = :<DatOdesEmail), "
    "-DEJ_CIS_ID())");

TKPrijemMailu::TKPrijemMailu(TKUserMailReceiver& prijimac)
    : FPrijimac(prijimac)
    , FSession(prijimac.Connection())
    , FZprava(prijimac.Connection())
    , FSpam(std::make_unique<TKSpamFiltr>(prijimac, *this))
{
}

// Defined here and not in the class because std::unique_ptr needs the complete type it deletes,
// and the includes above supply TKSpamFiltr and TKWQueryMail.
TKPrijemMailu::~TKPrijemMailu() = default;

// The result tells the receiver whether the message's TPOPUI record still has to be written. Only
// Dokonci can set FZaznamZapsan, so duplicates, refused spam and empty mails come back as
// vu_Vyrizeno, with the record left to the caller.
TKVysledekUlozeni TKPrijemMailu::UlozZasilku(const QByteArray& zprava, const TKPolozkaPrijmu& polozka,
    const TKPop3Schranka&)
{
    if (!PrijmiMail(zprava, polozka))
        return vu_Neprevzato;
    return FZaznamZapsan ? vu_VyrizenoSeZaznamem : vu_Vyrizeno;
}

void TKPrijemMailu::Blok(const QString& uvod, const std::exception& e)
{
    FPrijimac.BlokVyjimky(uvod, e);
}

bool TKPrijemMailu::PrijmiMail(const QByteArray& surova, const TKPolozkaPrijmu& polozka)
{
    // One object serves many messages, so whatever belongs to a message is reset before the first
    // return. A flag left from the previous mail would report a record that was not written, or
    // give this mail the other one's addressees.
    FZprava.Clear();
    FOdesilatel.clear();
    FKlicCharsetu.clear();
    FAdresatiSestaveni = false;
    FZaznamZapsan = false;
    if (polozka.Druh == dz_Soubor) {
        FPrijimac.Zapis(QString(), false);
        FPrijimac.Zapis(QStringLiteral("Bude importován e-mail ") + polozka.Soubor.left(255));
    } else if (polozka.Druh != dz_Pop3) {
        FPrijimac.Zapis(QStringLiteral("!! Neznámý druh zdroje pro načtení zásilky"));
        return false;
    }
    bool vyrizeno = false;
    try {
        FZprava.SetText(surova);
        if (Dekoduj()) {
            vyrizeno = Zpracuj(polozka);
        } else {
            // An undecodable mail counts as done once the alarm has carried its raw text to the
            // user. If the alarm itself throws, the catch below returns false and the message is
            // tried again.
            Alarm();
            FPrijimac.Zapis(QStringLiteral("##"));
            FPrijimac.Zapis(QStringLiteral("## Mail nelze dekódovat - nezapisuje se"));
            FPrijimac.Zapis(QStringLiteral("##"));
            vyrizeno = true;
        }
    } catch (const std::exception& e) {
        // The message stays where it came from and is tried again.
        Blok(QStringLiteral("V proceduře PrijmiMail došlo k chybě:"), e);
        vyrizeno = false;
    }
    if (polozka.Druh == dz_Soubor)
        FPrijimac.Zapis(QStringLiteral("Import EML - konec"));
    return vyrizeno;
}

// ---- decoding

QString TKPrijemMailu::CharsetNastaveni()
{
    const QString hodnota =
        FPrijimac.GetGlobInfo()->DejPromennouStr(SekcePostyPrijmu, QStringLiteral("UNKNOWN_TEXTS_CHARSET")).trimmed();
    // An empty value, "00" and "XX" all mean that no default character set is configured. "00" has
    // to be caught here, since toInt would read it as position 0 of the code list.
    if (hodnota.isEmpty() || hodnota == QLatin1String("00") || hodnota.compare(QLatin1String("XX"), Qt::CaseInsensitive) == 0)
        return QString();
    bool cislo = false;
    // A value that is not a whole number is taken as the character set name itself. A number
    // counts from zero, because it becomes the OFFSET: 0 is the first entry of EML_CHARSETS, 2 the
    // third.
    const int poradi = hodnota.toInt(&cislo);
    if (!cislo)
        return JmenoCharsetu(hodnota);
    // A number is the place of the entry in the code list, as the mail row keeps it.
    return JmenoCharsetu(FSession->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT KLIC_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = 'EML_CHARSETS' "
                       "ORDER BY PORADI_CISOB, KLIC_CISOB LIMIT 1 OFFSET :<Poradi)"),
        QString(), {SQLArgInt(QStringLiteral("Poradi"), poradi)}));
}

// Gives the character set in two forms: the return value is the cut name for decoding, and klic is
// the uncut key that UlozNovy writes to the mail row. Both stay empty when the address has no
// character set or has "XX".
QString TKPrijemMailu::CharsetAdresy(const QString& adresa, QString& klic)
{
    klic.clear();
    // A pass's mails often share a sender: its character set is read once a pass.
    const QString kod = TKDavka::Hodnota(FSession, QStringLiteral("CharsetAdresy:") + adresa, [&] {
        return QVariant(FSession->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT DFLT_SRC_CHARSET_ELADR from TELADR where ID_ELADR = "
                           "Dej_IdEladr_from_Adr(:<Adresa, 'E'))"),
            QString(), {SQLArgText(QStringLiteral("Adresa"), adresa)}));
    }).toString().trimmed();
    if (kod.isEmpty() || kod.compare(QLatin1String("XX"), Qt::CaseInsensitive) == 0)
        return QString();
    klic = kod;
    return JmenoCharsetu(kod);
}

bool TKPrijemMailu::Dekoduj()
{
    try {
        // The configured default has to be in place before DecodeMessage. The sender's set can
        // come only after it, because the sender is not known until the header has been decoded;
        // from then on it replaces the configured one.
        if (const QString vychozi = CharsetNastaveni(); !vychozi.isEmpty())
            FZprava.SetVychoziCharset(vychozi);
        FZprava.DecodeMessage();
        // A folded From header may still hold line breaks. They are removed because this text goes
        // into the duplicate check, the mail row and the log.
        FOdesilatel = FZprava.DejHlavickuZpravy("From").remove(u'\r').remove(u'\n');
        // The sender's own character set reads the texts without one.
        if (!FOdesilatel.isEmpty()) {
            const QString charset = CharsetAdresy(AdresaZTextu(FOdesilatel), FKlicCharsetu);
            if (!charset.isEmpty())
                FZprava.SetVychoziCharset(charset);
        }
        return true;
    } catch (const std::exception& e) {
        Blok(QStringLiteral("V proceduře PrijmiMail při MessPop3.DecodeMessage došlo k chybě:"), e);
        return false;
    }
}

void TKPrijemMailu::Alarm()
{
    TKSQLQuovaStoredProc* proc = FSession->StProcPomocny();
    proc->SetProcName(QStringLiteral("CREATE_ALARM"));
    TParams* params = proc->Params();
    // Parameters not filled below go to the server as null and not with values left from an
    // earlier call.
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->Clear();
    proc->ParamByName(QStringLiteral("OnlyLogged"))->SetAsBoolean(false);
    proc->ParamByName(QStringLiteral("IdReceiver"))
        ->SetAsString(FPrijimac.GetGlobInfo()->DejPromennouStr(SekcePostyPrijmu, QStringLiteral("ID_USER_FOR_UNKNOWN_MAIL")));
    proc->ParamByName(QStringLiteral("Text"))
        ->SetAsString(QStringLiteral("Tento mail se nepodařilo dekódovat -> nebyl přijat a nebude uložen do Lumravie:"
                                     "\r\n\r\n")
                      + SurovyText(FZprava.Text()));
    proc->ParamByName(QStringLiteral("Type"))->SetAsString(QStringLiteral("N"));
    proc->ParamByName(QStringLiteral("Priority"))->SetAsString(QStringLiteral("3"));
    proc->Execute();
}

// ---- storing

bool TKPrijemMailu::Zpracuj(const TKPolozkaPrijmu& polozka)
{
    GMimeMessage* zprava = FZprava.Zprava();
    const QString id = Utf8Text(g_mime_message_get_message_id(zprava)).trimmed();
    const QString predmet = FZprava.DejHlavickuZpravy("Subject");
    // All three must be missing. A mail with just a subject, or just a sender, is still stored.
    if (id.isEmpty() && predmet.isEmpty() && FOdesilatel.isEmpty()) {
        FPrijimac.Zapis(QStringLiteral("##"));
        FPrijimac.Zapis(QStringLiteral("## Zcela prázdný (nebo nesmyslný) mail - nezapisuje se"));
        FPrijimac.Zapis(QStringLiteral("##"));
        return true;
    }
    // Imported files skip the spam filter. A refused mail counts as done, while one whose refusal
    // could not be recorded returns false, so that it is offered again.
    if (polozka.Druh == dz_Pop3) {
        const TKVysledekSpamu spam = FSpam->JeToSpam();
        if (spam == vsp_Odmitnuto)
            return true;
        if (spam == vsp_NelzeZaznamenat)
            return false;
    }
    const QDateTime ted = QDateTime::currentDateTime();
    GDateTime* datum = g_mime_message_get_date(zprava);
    // A mail without a Date header gets the present time. The conversion goes through Unix
    // seconds, so the sender's time zone does not shift the moment, and FDatum.date() below is the
    // local day.
    FDatum = datum ? QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(datum)) : ted;
    const QString idKontroly = IdProKontrolu(id, FDatum, ted, !FOdesilatel.isEmpty());
    qint64 nalezeny = 0;
    // Without a usable ID the query is not run and nalezeny stays 0, so the mail is stored as new
    // and UlozNovy gets 0 in place of an ID drawn in advance.
    if (!idKontroly.isEmpty()) {
        try {
            nalezeny = FSession->DejSQLInt64(SqlDuplicity, 0,
                {SQLArgText(QStringLiteral("RfcId"), idKontroly), SQLArgText(QStringLiteral("AdrOdesEmail"), FOdesilatel),
                    SQLArgDate(QStringLiteral("DatOdesEmail"), FDatum.date())});
        } catch (const std::exception&) {
            // A failing check counts as no duplicate.
            nalezeny = 0;
        }
        if (nalezeny > 0) {
            Duplicita(QString::number(nalezeny), idKontroly);
            return true;
        }
    }
    // nalezeny is zero or negative here, as positive values have returned above; the minus sign
    // turns it back into the drawn ID. The ID passed along is the one from the check, so an
    // unusable Message-ID is not stored in the row either.
    const QString idMailu = UlozNovy(idKontroly, -nalezeny, polozka);
    if (polozka.IdSlozky > 0 && !idMailu.isEmpty())
        PropojDoSlozky(idMailu, polozka.IdSlozky);
    return true;
}

// The role of the link depends on the start of the folder's class code. 0 means that the object
// takes no mails, and PropojDoSlozky then makes no link.
int TKPrijemMailu::RoleSlozky(const QString& kodTridy)
{
    if (kodTridy.startsWith(QLatin1String("OBSLSK")))
        return 197;
    if (kodTridy.startsWith(QLatin1String("OBSLPS")))
        return 102;
    return 0;
}

// A failed link is logged and leaves the stored mail as it is.
void TKPrijemMailu::PropojDoSlozky(const QString& idMailu, qint64 idSlozky)
{
    try {
        QString trida;
        QString nazev;
        {
            // The inner block ends the reader before Create_Vazba runs on the same session. If the
            // folder has no row, trida stays empty, its role is 0 and the method leaves quietly.
            TKCteni cteni(FSession, QStringLiteral("SELECT TRIDA_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id"),
                {SQLArgInt(QStringLiteral("Id"), idSlozky)});
            if (!cteni.Data().Eof()) {
                trida = cteni.Data().Fields()[0]->AsString().trimmed();
                nazev = cteni.Data().Fields()[1]->AsString();
            }
        }
        const int role = RoleSlozky(trida);
        if (role == 0)
            return;
        FSession->ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<Role)"),
            {SQLArgId(QStringLiteral("IdA"), idMailu), SQLArgInt(QStringLiteral("IdB"), idSlozky),
                SQLArgInt(QStringLiteral("Role"), role)});
        FPrijimac.Zapis(QStringLiteral("Mail byl propojen do složky ") + nazev);
    } catch (const std::exception& e) {
        Blok(QStringLiteral("Při propojování zásilky do složky došlo k chybě:"), e);
    }
}

// Stores nothing new, but uses the repeated arrival in two ways: to finish a stored mail that is
// still unfinished, and to link the address this copy was delivered to. An exception from the
// finish leaves the method and makes PrijmiMail return false; a failed link is just logged.
void TKPrijemMailu::Duplicita(const QString& idMailu, const QString& id)
{
    FPrijimac.Zapis(QStringLiteral("RfcID     : ") + id);
    FPrijimac.Zapis(QStringLiteral("LumraID    : ") + idMailu);
    FPrijimac.Zapis(QStringLiteral("Odesílatel: ") + FOdesilatel);
    FPrijimac.Zapis(QStringLiteral("Subject   : ") + FZprava.DejHlavickuZpravy("Subject"));
    FPrijimac.Zapis(QStringLiteral("* Tento mail již v databázi existuje, nový se nevytvoří !!"));
    const TKSQLArgs mail = {SQLArgId(QStringLiteral("IdEmail"), idMailu)};
    // A mail whose finish failed before is finished now.
    if (FSession->DejSQLInt(QStringLiteral("SET :Result = (SELECT STAV_EMAIL from TEMAIL where ID_EMAIL = :<IdEmail)"),
            0, mail)
        > 0)
        FSession->DejSQLInt(QStringLiteral("SET :Result = Email_receive_finish(NULL, :<IdEmail)"), 0, mail);
    // The same message may arrive through several mailboxes, each copy naming its own recipient in
    // the delivery headers. Received lines are not consulted here, unlike for a new mail.
    const QString adresa = DejCilovouAdresu(FZprava.DejHlavicku());
    if (adresa.isEmpty())
        return;
    FPrijimac.Zapis(QStringLiteral("* Avšak adresu ") + adresa + QStringLiteral(" zkusíme použít k doručení"));
    try {
        FSession->ProvedSQL(QStringLiteral("CALL Email_propoj_dalsi_adr(:<IdEmail, :<Adresa, 2)"),
            {SQLArgId(QStringLiteral("IdEmail"), idMailu), SQLArgText(QStringLiteral("Adresa"), adresa)});
    } catch (const std::exception& e) {
        Blok(QStringLiteral("Při volání Email_propoj_dalsi_adr došlo k chybě:"), e);
    }
}

// Picks the title of the stored object: the message's own subject, otherwise a fixed placeholder,
// and for a sender at an "@mms." host a text with the owner of the number.
QString TKPrijemMailu::Predmet()
{
    const QString predmet = FZprava.DejHlavickuZpravy("Subject");
    if (!predmet.isEmpty())
        return predmet;
    if (!FOdesilatel.contains(QLatin1String("@mms.")))
        return QStringLiteral("<bez popisu>");
    // A multimedia message from a phone: its number's owner, when known.
    const QString cislo = AdresaZTextu(FOdesilatel).section(u'@', 0, 0);
    QString jmeno = cislo;
    const qint64 idAdresy = FSession->DejSQLInt64(QStringLiteral("SET :Result = Dej_IdEladr_From_Adr(:<Cislo, 'M')"), 0,
        {SQLArgText(QStringLiteral("Cislo"), cislo)});
    if (idAdresy > 0) {
        TKSQLQuovaStoredProc* proc = FSession->StProcPomocny();
        proc->SetProcName(QStringLiteral("Dej_IdOsoOrg_from_IdEladr"));
        proc->ParamByName(QStringLiteral("IdElAdr"))->SetAsLargeInt(idAdresy);
        proc->ParamByName(QStringLiteral("IdOsoby"))->Clear();
        proc->ParamByName(QStringLiteral("IdOrgan"))->Clear();
        proc->Execute();
        QString vlastnik = proc->ParamByName(QStringLiteral("IdOsoby"))->AsString();
        // Both an empty value and "0" stand for "no owner". The person is preferred, and the
        // organisation is used only when there is none.
        if (vlastnik.isEmpty() || vlastnik == QLatin1String("0"))
            vlastnik = proc->ParamByName(QStringLiteral("IdOrgan"))->AsString();
        if (!vlastnik.isEmpty() && vlastnik != QLatin1String("0"))
            jmeno = FSession->DejNazevObjektu(vlastnik);
    }
    return QStringLiteral("<MMS zpráva od %1>").arg(jmeno);
}

// One query stores every mail of a run: its fields, its cursor and its
// prepared creation block are made once, and each new record starts from
// the class's defaults (the query inserts one object after another as a
// viewer's does). It opens over no row, and again after a logout closed it.
TKWQueryMail& TKPrijemMailu::DotazMailu()
{
    if (!FMail) {
        FMail = std::make_unique<TKWQueryMail>();
        // Its permissions and sending window are a viewer's business.
        FMail->NenacitatVlastnosti();
        FMail->AdresatiSeZalozenim();
        FMail->SetConnection(FSession);
        FMail->SetKodTridy(TKWQueryMail::KodObsluhovaneTridy());
    }
    if (!FMail->Active()) {
        FMail->SetIdObjektu(QStringLiteral("0"));
        FMail->Open();
    }
    return *FMail;
}

// The raw message and the decoded texts go with the new row's own insert:
// one write, one word index of the text.
void TKPrijemMailu::ZapisTelo(TKWQueryMail& mail)
{
    if (FZprava.Text().size() > LimitOkamzitehoTela)
        FPrijimac.Zapis(QStringLiteral("Zápis těla je odložen"));
    else
        FPrijimac.Zapis(QStringLiteral("Provádí se zápis těla"));
    Zapis(mail.FindField(QStringLiteral("DATA_EMAIL")), [this](TField* pole) { pole->SetAsString(SurovyText(FZprava.Text())); });
    if (FZprava.DejDruhPodpisu() == 1) {
        // Opaque S/MIME: the viewer unpacks it; the body stays undecoded.
        qint32 flags = mail.DejFlags();
        flags = TKWQueryMail::NastavBit(flags, TKWQueryMail::BitPodepsany, true);
        flags = TKWQueryMail::NastavBit(flags, TKWQueryMail::BitPodpisSystemu, true);
        flags = TKWQueryMail::NastavBit(flags, TKWQueryMail::BitPodpisRozbalen, false);
        mail.SetFlags(flags);
    } else {
        FZprava.AnalyzujZpravu();
        FZprava.UlozDoZasilky(mail);
    }
}

QString TKPrijemMailu::UlozNovy(const QString& id, qint64 noveId, const TKPolozkaPrijmu& polozka)
{
    const QDateTime ted = QDateTime::currentDateTime();
    // The difference counts in both directions, so a date far in the future is replaced as well as
    // an old one. With the 100 days named in the log text the limit is 100 * 86400 = 8 640 000
    // seconds.
    if (qAbs(FDatum.secsTo(ted)) > NejvetsiOdchylkaDnu * SekundDne) {
        FPrijimac.Zapis(QStringLiteral("##"));
        FPrijimac.Zapis(QStringLiteral("## Datum vzniku se ode dneška liší víc než 100 dní - použije se dnešní datum !!"));
        FPrijimac.Zapis(QStringLiteral("##"));
        FDatum = ted;
    }
    TKWQueryMail& mail = DotazMailu();
    try {
        // The ID is given before Insert, so that the new record starts with it. The values that
        // follow are set while the query is in its insert state and reach the database together in
        // PostWithoutAsking.
        mail.SetIdNoveho(noveId);
        mail.Insert();
        mail.SetZdroj(u'I');
        Zapis(mail.FindField(QStringLiteral("DAT_VZNIK_OBJCT")),
            [this](TField* pole) { pole->SetAsDateTime(FDatum); });
        if (!FKlicCharsetu.isEmpty())
            mail.SetDfltCharsetSynKey(FKlicCharsetu);
        Zapis(mail.FldNazevObjct, [this](TField* pole) { pole->SetAsString(Predmet()); });
        mail.SetRfcId(id);
        mail.SetAdrOdes(FOdesilatel);
        QString priorita = FZprava.DejHlavickuZpravy("X-Priority");
        // Priority is a fallback for X-Priority. Its usual words, such as "urgent", are not a
        // single digit, so Priorita returns a null character and the row keeps its default.
        if (priorita.isEmpty())
            priorita = FZprava.DejHlavickuZpravy("Priority");
        if (const QChar p = Priorita(priorita); !p.isNull())
            mail.SetPriorita(p);
        // A Disposition-Notification-To header is the sender's request for a read receipt; its
        // presence is stored as 1, its absence as 0.
        const bool potvrzeni = !FZprava.DejHlavickuZpravy("Disposition-Notification-To").isEmpty();
        Zapis(mail.FindField(QStringLiteral("INFO_OPEN_EMAIL")), [potvrzeni](TField* pole) { pole->SetAsInteger(potvrzeni); });
        mail.SetTypEmailu(FZprava.DejTypMailu());
        Zapis(mail.FldKoncept, [](TField* pole) { pole->SetAsBoolean(false); });
        NaplnAdresaty(mail.Adresati());
        ZapisTelo(mail);
        mail.PostWithoutAsking();
    } catch (...) {
        // The next mail starts over a query of its own: nothing of a failed
        // save (its template, its cursor after a lost server) goes with it.
        const auto zahodit = qScopeGuard([this] { FMail.reset(); });
        if (mail.State() == TDataSetState::dsInsert || mail.State() == TDataSetState::dsEdit)
            mail.Cancel();
        throw;
    }
    const QString idMailu = mail.GetIdObjektu();
    FPrijimac.Zapis(QStringLiteral("RfcID     : ") + id);
    FPrijimac.Zapis(QStringLiteral("LumraID    : ") + idMailu);
    FPrijimac.Zapis(QStringLiteral("References: ") + FZprava.ReferencesId());
    FPrijimac.Zapis(QStringLiteral("InReplyTo : ") + FZprava.InReplyToId());
    FPrijimac.Zapis(QStringLiteral("Odesílatel: ") + FOdesilatel);
    FPrijimac.Zapis(QStringLiteral("Odesil.Que: ") + mail.DejAdrOdes());
    FPrijimac.Zapis(QStringLiteral("Subject   : ") + mail.FldNazevObjct->AsString());
    // Runs after the save and outside its try block, because the finish works on the stored row.
    // An exception from here therefore keeps both the row and the query, and the message is
    // offered again.
    Dokonci(idMailu, id, polozka);
    QStringList komu;
    PridejAdresyListu(g_mime_message_get_addresses(FZprava.Zprava(), GMIME_ADDRESS_TYPE_TO), komu);
    // The 12 blanks match the width of the label "Adresát   : ", so further recipients line up
    // below the first. Copy recipients are not logged here.
    for (qsizetype i = 0; i < komu.size(); ++i)
        FPrijimac.Zapis((i == 0 ? QStringLiteral("Adresát   : ") : QString(12, u' ')) + komu[i]);
    return idMailu;
}

// The finish and the POP3 message's record go in one block: one round
// trip, and the record only with the finished mail. A block that fails
// leaves neither: the finish is tried alone, as for a mail without a
// record, and the record is left to the receiver.
void TKPrijemMailu::Dokonci(const QString& idMailu, const QString& id, const TKPolozkaPrijmu& polozka)
{
    // In-Reply-To names the direct predecessor and so has priority; References is used when it is
    // empty. When both are empty the finish gets null.
    const QString odkaz = FZprava.InReplyToId().isEmpty() ? FZprava.ReferencesId() : FZprava.InReplyToId();
    const TKSQLArgs mail = {
        SQLArgTextNebNull(QStringLiteral("AddrReferences"), odkaz), SQLArgId(QStringLiteral("IdEmail"), idMailu)};
    // Without a UIDL, as for a mail with nothing to record, the block is skipped and just the
    // finish runs.
    if (!polozka.Uidl.isEmpty()) {
        try {
            // The finish answers a count; -1 is a block that did not run (a lost server).
            FZaznamZapsan = FSession->DejSQLInt(
                QStringLiteral("BEGIN\r\n"
                               "SET :Result = Email_receive_finish(:<AddrReferences, :<IdEmail);\r\n"
                               "INSERT INTO TPOPUI (SCHRANKA_POPUI, UIDL_POPUI) VALUES (:<Schranka, :<Uidl);\r\n"
                               "END"),
                -1,
                {mail[0], mail[1], SQLArgText(QStringLiteral("Schranka"), polozka.SchrankaUidl),
                    SQLArgText(QStringLiteral("Uidl"), polozka.Uidl)})
                >= 0;
            // A count of 0 is a success too, which is why the default is -1 and the test is >= 0.
            // On -1 or an exception FZaznamZapsan stays false and the code goes on to the separate
            // finish.
            if (FZaznamZapsan)
                return;
        } catch (const std::exception&) {
            // Both again apart below, each with its own report.
        }
    }
    try {
        FSession->DejSQLInt(QStringLiteral("SET :Result = Email_receive_finish(:<AddrReferences, :<IdEmail)"), 0, mail);
    } catch (const std::exception& e) {
        // With a Message-ID the next pass finds the stored mail and finishes
        // it; without one the stored row is the mail, reported here.
        if (!id.isEmpty())
            throw;
        Blok(QStringLiteral("Přijatou zásilku %1 se nepodařilo dokončit:").arg(idMailu), e);
    }
}

// ---- addressees

void TKPrijemMailu::NaplnAdresaty(TSeznamAdresatu& seznam)
{
    // The spam filter and the store ask for the same list: its addresses
    // are cleaned by the server once a message.
    if (!FAdresatiSestaveni) {
        SestavAdresaty(FAdresati);
        FAdresatiSestaveni = true;
    }
    // The caller's list gets the session first and then the contents of the prepared one.
    // FAdresati stays filled for the next request until PrijmiMail clears the flag.
    seznam.SetSession(FSession);
    seznam = FAdresati;
}

// Builds the list in three groups: To as originals, Cc as copies, and delivery addresses found in
// neither as blind copies. With To A, Cc B and Delivered-To headers for "a" and "C", the list is
// A, B, C, and C is the blind copy. An error is logged and does not stop the mail from being
// stored.
void TKPrijemMailu::SestavAdresaty(TSeznamAdresatu& seznam)
{
    try {
        seznam.SetSession(FSession);
        seznam.Clear();
        GMimeMessage* zprava = FZprava.Zprava();
        QStringList adresy[2];
        PridejAdresyListu(g_mime_message_get_addresses(zprava, GMIME_ADDRESS_TYPE_TO), adresy[0]);
        PridejAdresyListu(g_mime_message_get_addresses(zprava, GMIME_ADDRESS_TYPE_CC), adresy[1]);
        const TDruhKopieZasilky druhy[2] = {k_dkOrig, k_dkCopy};
        QStringList vsechny;
        for (int d = 0; d < 2; ++d)
            for (const QString& adresa : std::as_const(adresy[d])) {
                seznam.AddAdresa(adresa, QStringLiteral("E"), 0, druhy[d], QString(), QString());
                vsechny << adresa;
            }
        QStringList dalsi;
        DejCiloveAdresyDalsi(FZprava.DejHlavicku(), dalsi);
        for (const QString& adresa : std::as_const(dalsi))
            if (!vsechny.contains(adresa, Qt::CaseInsensitive)) {
                seznam.AddAdresa(adresa, QStringLiteral("E"), 0, k_dkSlepa, QString(), QString());
                vsechny << adresa;
            }
    } catch (const std::exception& e) {
        Blok(QStringLiteral("V proceduře NaplnAdresaty došlo k chybě:"), e);
    }
}

// Joins folded header lines, so that a Received header spread over several lines can be searched
// as one. A line starting with a blank or a tab is added to the previous one after a single blank;
// if it comes first, it stands on its own.
QStringList TKPrijemMailu::RozvinutaHlavicka(const QStringList& radky)
{
    QStringList vysledek;
    for (const QString& radek : radky) {
        if (!vysledek.isEmpty() && !radek.isEmpty() && (radek.at(0) == u' ' || radek.at(0) == u'\t'))
            vysledek.last() += u' ' + radek.trimmed();
        else
            vysledek << radek;
    }
    return vysledek;
}

QString TKPrijemMailu::AdresaZHlavicky(const QString& radek, bool dalsi)
{
    const QString text = radek.trimmed();
    const QString velky = text.toUpper();
    const QString hodnota = text.mid(text.indexOf(u':') + 1).trimmed();
    if (velky.startsWith(QLatin1String("X-ORIGINAL-TO:")) || velky.startsWith(QLatin1String("DELIVERED-TO:")))
        return hodnota;
    // The value has the form "type;address" and the part after ";" is taken. Without ";" indexOf
    // gives -1, so mid starts at 0 and the whole value is returned.
    if (velky.startsWith(QLatin1String("ORIGINAL-RECIPIENT:")))
        return hodnota.mid(hodnota.indexOf(u';') + 1).trimmed();
    if (!dalsi || !velky.startsWith(QLatin1String("RECEIVED:")))
        return QString();
    const qsizetype pro = text.indexOf(QLatin1String(" for "));
    if (pro < 0)
        return QString();
    // Skips the five characters of " for ". From "... for <abc>; Mon" the rest is "<abc>; Mon" and
    // the result "abc". A recipient written without angle brackets gives no address, since its end
    // could not be told from the date that follows.
    const QString zbytek = text.mid(pro + 5);
    const qsizetype zacatek = zbytek.indexOf(u'<');
    const qsizetype konec = zbytek.indexOf(u'>');
    if (konec < 0 || konec < zacatek)
        return QString();
    const qsizetype od = zacatek < 0 ? 0 : zacatek + 1;
    return zbytek.mid(od, konec - od).trimmed();
}

void TKPrijemMailu::DejCiloveAdresyDalsi(const QStringList& hlavicka, QStringList& seznam)
{
    for (const QString& radek : RozvinutaHlavicka(hlavicka)) {
        const QString adresa = AdresaZHlavicky(radek, true);
        // Each address is taken once, regardless of case, and not at all when the receiver lists
        // it as not accepted. What passes is logged with the name of its header.
        if (adresa.isEmpty() || seznam.contains(adresa, Qt::CaseInsensitive) || !AdresaSeMaPrijmout(adresa))
            continue;
        seznam << adresa;
        FPrijimac.Zapis(radek.trimmed().section(u':', 0, 0).toUpper() + u':' + adresa);
    }
}

// Returns the first acceptable address in header order, or an empty string when no delivery header
// names one.
QString TKPrijemMailu::DejCilovouAdresu(const QStringList& hlavicka) const
{
    for (const QString& radek : RozvinutaHlavicka(hlavicka)) {
        const QString adresa = AdresaZHlavicky(radek, false);
        if (AdresaSeMaPrijmout(adresa))
            return adresa;
    }
    return QString();
}

bool TKPrijemMailu::AdresaSeMaPrijmout(const QString& adresa) const
{
    return !adresa.isEmpty() && !FPrijimac.NeprijimaneAdresy().contains(adresa.trimmed(), Qt::CaseInsensitive);
}

// ---- values

QString TKPrijemMailu::VelikostVKB(qint64 velikost)
{
    // Rounds up to whole thousands of bytes: 0 gives "0", 1 and 1000 give "1", 1001 gives "2".
    return QString::number((velikost + 999) / 1000);
}

// Decides whether the Message-ID can identify the mail. IDs under 64 characters are used as they
// are; a longer one counts only with a known sender and a date near the present. An empty result
// switches off the duplicate check and makes Dokonci log a failed finish instead of throwing.
QString TKPrijemMailu::IdProKontrolu(const QString& id, const QDateTime& datum, const QDateTime& ted, bool maOdesilatele)
{
    if (id.size() < 64)
        return id;
    const bool blizko = qAbs(datum.secsTo(ted)) < NejvetsiOdchylkaDnu * SekundDne;
    return blizko && maOdesilatele ? id : QString();
}

QChar TKPrijemMailu::Priorita(const QString& hlavicka)
{
    if (hlavicka.size() != 1 || hlavicka.at(0) < u'1' || hlavicka.at(0) > u'5')
        return QChar();
    // Reverses the scale, since 1 is the highest in X-Priority: "1" becomes '5', "3" stays '3' and
    // "5" becomes '1'. A value such as "1 (Highest)" is longer than one character and has already
    // returned null.
    return QChar(u'0' + 6 - hlavicka.at(0).digitValue());
}

QString AdresaZTextu(const QString& text)
{
    // The last "<" is searched for, because a display name may contain one as well. "Name <abc>"
    // gives "abc"; text without a closed pair of brackets is returned whole, just trimmed.
    const qsizetype zacatek = text.lastIndexOf(u'<');
    const qsizetype konec = zacatek < 0 ? -1 : text.indexOf(u'>', zacatek);
    return (konec > zacatek ? text.mid(zacatek + 1, konec - zacatek - 1) : text).trimmed();
}
