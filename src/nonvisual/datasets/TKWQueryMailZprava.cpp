// The outgoing message of a mail row (NaplnMsgSynapse): headers, the body
// with its alternatives, attachments from files, objects and other mails,
// the system's RTF part and the optional S/MIME signature, built with
// GMime and stored back into the row.
#include "nonvisual/datasets/TKWQueryMail.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "platform/data/TBlobFields.h"
#include "platform/data/TField.h"
#include "platform/DeferredLibrary.h"
#include "platform/data/TParams.h"

#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <gmime/gmime.h>
#include <iconv.h>
#include <memory>
#include <vector>

namespace {

// Compared with the length of the finished text, CRLF line ends and base64 included; a text of
// exactly this length still passes. Base64 turns 3 bytes into 4, so one 30,000,000-byte attachment
// already makes 40,000,000 characters before line ends and headers, and the build ends with
// SestaveniPrilisDlouha.
constexpr qsizetype NejdelsiZprava = 40000000;
constexpr int TypVazbyOdpovedi = 174;
// The relation runs from the attached object (IdA) to the mail (IdB).
constexpr int TypVazbyPrilohy = 6;
constexpr qint64 IdSablonyPrenosuLf = 225263;
// Labels of the form "number:code" are looked up in TWCLOB only for a mail whose STAV_EMAIL has
// this value.
constexpr int StavZasilkyPodpory = 120;
// A part of the version of the GMime loaded (its variables).
guint VerzeGMime(const char* cast)
{
    // The library is loaded at run time, so the variable is reached by its name; the cast holds
    // only for variables that GMime declares as guint.
    return *static_cast<const guint*>(TDeferredLibrary::Named("gmime").Data(cast));
}

// Received mails whose X-Mailer begins with "Lumravia" are the system's own.
QByteArray XMailerOdchozi()
{
    return QStringLiteral("Lumravia (GMime %1.%2.%3)")
        .arg(VerzeGMime("gmime_major_version"))
        .arg(VerzeGMime("gmime_minor_version"))
        .arg(VerzeGMime("gmime_micro_version"))
        .toLatin1();
}

// The build's early ends: the code and, when messages are shown, its text.
struct TKonecSestaveni {
    // Becomes the result of NaplnMsgSynapse. The type does not derive from std::exception, so
    // handlers of that class let it pass and the code reaches its own handler unchanged.
    int Kod;
};

template <class T>
struct TGUvolneni {
    void operator()(T* objekt) const
    {
        if (objekt)
            g_object_unref(objekt);
    }
};
// Holds one reference. The GMime containers used here take a reference of their own when something
// is added, so the holder may let go right after the add. A bare pointer returned by the helpers
// below carries a reference that the caller has to release or hand to such a holder.
template <class T>
using TGDrz = std::unique_ptr<T, TGUvolneni<T>>;

// A support mail's attachment kept in TWCLOB: its label's object ID is
// "system id:code". Null data when the label names none or there is no row.
struct TPrilohaPodpory {
    qint64 Sid = 0;
    QString Kod;
    QByteArray Data;
    // Kept apart from Data because a row with an empty value is still found and gives an empty
    // attachment.
    bool Nalezena = false;
};

// Splits at the first colon: "12:ABC" gives Sid 12 and Kod "ABC". The pair is kept in the result
// because the same two values later delete the row.
TPrilohaPodpory NactiPrilohuPodpory(TKSQLConnection& session, const QString& idObjektu)
{
    TPrilohaPodpory priloha;
    const qsizetype dvojtecka = idObjektu.indexOf(u':');
    bool cislo = false;
    priloha.Sid = idObjektu.left(dvojtecka).trimmed().toLongLong(&cislo);
    priloha.Kod = idObjektu.mid(dvojtecka + 1).trimmed();
    // Without a colon the position is -1 and both halves above hold the whole text, so the colon
    // has to be tested here as well as the number and the code.
    if (dvojtecka < 0 || !cislo || priloha.Kod.isEmpty())
        return priloha;
    TKCteni cteni(&session,
        QStringLiteral("SELECT BLOB_WCLOB FROM TWCLOB WHERE LUMRASID_WCLOB = :<Sid AND KOD_WCLOB = :<Kod"),
        {SQLArgInt(QStringLiteral("Sid"), priloha.Sid), SQLArgText(QStringLiteral("Kod"), priloha.Kod)});
    if (!cteni.Data().Eof()) {
        priloha.Data = cteni.Data().Fields()[0]->AsBytes();
        priloha.Nalezena = true;
    }
    return priloha;
}

// The result is a temporary: its constData() may be passed straight into a call, where it lives
// until the call returns, but the pointer must not be kept in a variable.
QByteArray Utf8Z(const QString& text)
{
    return text.toUtf8();
}

// The addresses go into a list of their own and join the message's header at
// once: each one added to the message's list encodes the whole header anew,
// which is quadratic in a mass mail's hundreds of addressees.
void PridejAdresaty(GMimeMessage* mail, GMimeAddressType typ, const QStringList& adresy)
{
    if (adresy.isEmpty())
        return;
    TGDrz<InternetAddressList> seznam(internet_address_list_new());
    for (const QString& adresa : adresy) {
        // No display name is given, so the header shows the bare address.
        TGDrz<InternetAddress> schranka(internet_address_mailbox_new(nullptr, Utf8Z(adresa).constData()));
        internet_address_list_add(seznam.get(), schranka.get());
    }
    internet_address_list_append(g_mime_message_get_addresses(mail, typ), seznam.get());
}

// Up to the first zero character, as the text fields were read by the
// original's string routines.
QString DoNuly(const QString& text)
{
    const qsizetype nula = text.indexOf(QChar(u'\0'));
    return nula < 0 ? text : text.left(nula);
}

// Czech letters (and any other) without their diacritics.
QString BezDiakritiky(const QString& text)
{
    // Decomposition splits a letter such as č into c and a combining caron, and the loop drops the
    // caron. Letters with no such decomposition, for example ł or ø, stay as they are.
    const QString rozlozeny = text.normalized(QString::NormalizationForm_D);
    QString vysledek;
    vysledek.reserve(rozlozeny.size());
    for (const QChar znak : rozlozeny)
        if (znak.category() != QChar::Mark_NonSpacing)
            vysledek += znak;
    return vysledek;
}

// The text in the character set, or false when a character has no place in it.
bool DoZnakoveSady(const QString& text, const QByteArray& sada, QByteArray& vystup)
{
    // On false the output may hold a partly converted text or its oversized buffer, so the caller
    // must use it only after true.
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open(sada.constData(), "UTF-8");
    // A name iconv does not know, such as a misspelt one from an HTML text, counts as a set that
    // cannot hold the text.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // Four output bytes for each UTF-8 byte and 16 to spare, so one iconv call is enough: 10 input
    // bytes get a buffer of 56. The unused rest is cut off at the end.
    vystup.resize(utf8.size() * 4 + 16);
    char* vstup = const_cast<char*>(utf8.constData());
    size_t zbyva = static_cast<size_t>(utf8.size());
    char* cil = vystup.data();
    size_t misto = static_cast<size_t>(vystup.size());
    const size_t r = iconv(cd, &vstup, &zbyva, &cil, &misto);
    iconv_close(cd);
    // A positive result counts characters that were converted irreversibly. They are refused like
    // an error, so that a letter is not silently replaced and the next set gets its turn.
    if (r == static_cast<size_t>(-1) || r > 0)
        return false;
    vystup.resize(vystup.size() - static_cast<qsizetype>(misto));
    return true;
}

// The character set an HTML text declares in its <meta>, else none.
QByteArray CharsetHtml(const QString& html)
{
    // Finds both the short form, <meta charset="utf-8">, and the longer one where
    // charset=windows-1250 stands inside the content attribute. The first matching tag decides,
    // and quotes are left out of the captured name.
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9_:.-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch nalez = meta.match(html);
    return nalez.hasMatch() ? nalez.captured(1).toLatin1() : QByteArray();
}

// The memory stream copies the bytes, so the array may go away afterwards. The wrapper is told
// that they are not encoded; base64 or quoted-printable is applied when the message is written, as
// set on the part.
GMimeDataWrapper* ObalDat(const QByteArray& data)
{
    TGDrz<GMimeStream> proud(g_mime_stream_mem_new_with_buffer(data.constData(), static_cast<size_t>(data.size())));
    return g_mime_data_wrapper_new_with_stream(proud.get(), GMIME_CONTENT_ENCODING_DEFAULT);
}

// A text part in the first of the character sets that holds the whole text
// (UTF-8 at last), quoted-printable.
GMimeObject* TextovyPart(const char* podtyp, const QString& text, const QList<QByteArray>& sady)
{
    // The sets are tried in the order given and empty names are skipped. The caller owns the part
    // returned.
    QByteArray data;
    QByteArray sada = "utf-8";
    for (const QByteArray& zkusit : sady)
        if (!zkusit.isEmpty() && DoZnakoveSady(text, zkusit, data)) {
            sada = zkusit;
            break;
        }
    // Also replaces whatever a failed conversion left in the data.
    if (sada == "utf-8")
        data = text.toUtf8();
    GMimePart* part = GMIME_PART(g_mime_text_part_new_with_subtype(podtyp));
    TGDrz<GMimeDataWrapper> obal(ObalDat(data));
    g_mime_part_set_content(part, obal.get());
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part), "charset", sada.constData());
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    g_mime_object_set_disposition(GMIME_OBJECT(part), "inline");
    return GMIME_OBJECT(part);
}

GMimeObject* SouborovyPart(const QString& jmeno, const QByteArray& obsah, const QString& popis = QString())
{
    // The type comes from the file name's extension alone, as the content may be in memory under a
    // name that exists on no disk. A name ending in .pdf gives application/pdf, split below at the
    // slash; an unknown extension gives application/octet-stream.
    const QString typ = QMimeDatabase().mimeTypeForFile(jmeno, QMimeDatabase::MatchExtension).name();
    const qsizetype lomitko = typ.indexOf(u'/');
    const QByteArray primarni = lomitko > 0 ? typ.left(lomitko).toLatin1() : QByteArray("application");
    const QByteArray sekundarni = lomitko > 0 ? typ.mid(lomitko + 1).toLatin1() : QByteArray("octet-stream");
    GMimePart* part = g_mime_part_new_with_type(primarni.constData(), sekundarni.constData());
    TGDrz<GMimeDataWrapper> obal(ObalDat(obsah));
    g_mime_part_set_content(part, obal.get());
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    // Without a description of its own the part gets "Attached file: " and its name; the RTF body
    // passes one so that it can be told from ordinary attachments.
    g_mime_part_set_content_description(
        part, Utf8Z(popis.isEmpty() ? QStringLiteral("Attached file: ") + jmeno : popis).constData());
    g_mime_object_set_disposition(GMIME_OBJECT(part), "attachment");
    g_mime_part_set_filename(part, Utf8Z(jmeno).constData());
    return GMIME_OBJECT(part);
}

// Read back from the built part, so the label records the type that is really sent, message/rfc822
// for an inserted mail included.
QString TypPartu(GMimeObject* part)
{
    GMimeContentType* typ = g_mime_object_get_content_type(part);
    return QString::fromUtf8(g_mime_content_type_get_media_type(typ)) + u'/'
        + QString::fromUtf8(g_mime_content_type_get_media_subtype(typ));
}

// Lines end with CRLF, as mail requires, so the length limit and the signature work on the text in
// its final form. GMime allocates the text, hence the copy and g_free.
QByteArray ZapisZpravy(GMimeMessage* zprava)
{
    GMimeFormatOptions* volby = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(volby, GMIME_NEWLINE_FORMAT_DOS);
    char* text = g_mime_object_to_string(GMIME_OBJECT(zprava), volby);
    g_mime_format_options_free(volby);
    QByteArray vysledek(text);
    g_free(text);
    return vysledek;
}


// What the headers take from the server, read in one call whose plans the
// server keeps: the full sender address, the related object's number, the
// Message-ID of the mail answered, the sender's clean address and the code
// page of the mail's language.
struct TUdajeHlavicky {
    QString Plna;
    QString Souvisi;
    QString RfcPuvodni;
    QString Cista;
    QString KodovaStranka;
};

TUdajeHlavicky NactiUdajeHlavicky(TKSQLConnection& session, const QString& id, const QString& odesilatel)
{
    TSQLQuovaStatement prikaz(nullptr);
    prikaz.SetConnection(&session);
    // The parameters are made from the statement's own markers, :< for input and :> for output, so
    // the statement has to be set before ParamByName is used.
    prikaz.SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    prikaz.SetStatement(
        QStringLiteral("CALL Email_Udaje_Hlavicky(:<Id, :<Role, :<Adresa, :>Plna, :>Souvisi, :>Rfc, :>Cista, :>Stranka)"));
    prikaz.ParamByName(QStringLiteral("Id"))->SetAsLargeInt(IdNaCislo(id));
    prikaz.ParamByName(QStringLiteral("Role"))->SetAsInteger(TypVazbyOdpovedi);
    prikaz.ParamByName(QStringLiteral("Adresa"))->SetAsString(odesilatel.left(254));
    prikaz.Execute();
    // The list fills the structure by position, so it must follow the order of its members. The
    // Message-ID and the code page are trimmed because they are joined into "<...>" and "CP...",
    // where padding would spoil the value.
    return {prikaz.ParamByName(QStringLiteral("Plna"))->AsString(), prikaz.ParamByName(QStringLiteral("Souvisi"))->AsString(),
        prikaz.ParamByName(QStringLiteral("Rfc"))->AsString().trimmed(), prikaz.ParamByName(QStringLiteral("Cista"))->AsString(),
        prikaz.ParamByName(QStringLiteral("Stranka"))->AsString().trimmed()};
}

} // namespace

// Both values are replaced together, so a new certificate is not paired with the password of the
// one before.
void TKWQueryMail::SetCertifikatPodpisu(const std::optional<TKCertifikat>& certifikat, const QString& heslo)
{
    FCertifikatPodpisu = certifikat;
    FHesloPodpisu = heslo;
}

// Works in stages: the checks, the headers, the body and attachments, the serialized text in
// zprava and, with ulozit, the signature and the storing. Early ends inside the stages throw
// TKonecSestaveni, whose code is returned; other standard exceptions give SestaveniJinaChyba. The
// first three checks return before zprava is cleared, so with codes 1, 2 and 5 the caller's
// message stays as it was.
int TKWQueryMail::NaplnMsgSynapse(TKMimeMess& zprava, bool ulozit, bool zpravy)
{
    TKSQLConnection* session = KConnection(this);
    const auto pole = [this](const char* jmeno) { return FindField(QLatin1String(jmeno)); };
    // A large text's null test reads the whole value from the server, as its
    // reading does: its value is asked for once.
    const auto hodnota = [&](const TField* f) { return f ? f->Value() : QVariant(); };
    // A missing field reads as an empty text just like a null one, so the comparisons below need
    // no test of their own.
    const auto text = [&](const char* jmeno) {
        const TField* f = pole(jmeno);
        if (dynamic_cast<const TBlobField*>(f)) {
            const QVariant v = hodnota(f);
            return v.isNull() ? QString() : v.toString();
        }
        return f && !f->IsNull() ? f->AsString() : QString();
    };
    if (DejAdrOdes().trimmed().isEmpty())
        return SestaveniBezOdesilatele;
    if (FAdresati.Count() == 0)
        return SestaveniBezAdresatu;
    // The row must not be in an edit: storing begins one by EditZpravy, and the error paths call
    // Cancel, which would throw away changes made by someone else.
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
        return SestaveniEditace;

    // The parameter zprava is the text to show and hides the message of the same name. Showing it
    // does not end the build; each caller throws the code itself, so the result is the same with
    // messages off.
    const auto chyba = [&](const QString& zprava, kve_Vaznost vaznost) {
        if (zpravy && session && session->UserLumra())
            session->UserLumra()->MsgError(zprava, IdText(), 0, vaznost, QString());
    };
    // Seen from outside through Sestavuje(). It has to be cleared on both ways out, the early
    // return without ulozit and the common end.
    FSestavuje = true;
    int vysledek = SestaveniJinaChyba;
    // A list of its own, read from STRUKT_EMAIL, not FPopisky: the part numbers, sizes and types
    // filled in below reach the row only through PopiskyToField when the mail is stored.
    TKSeznamPopisek popisky(session);
    try {
        zprava.Clear();
        const QString id = IdText();
        const QString odesilatel = DejAdrOdes().trimmed();
        // A missing form counts as "T". Form "T" has its plain text in TEXT_OBJCT; the others have
        // it in PLAIN_TXT_EMAIL, while TEXT_OBJCT holds the HTML of "H" or the RTF of "R".
        const QString forma = text("TEXT_FORM_OBJCT").isEmpty() ? QStringLiteral("T") : text("TEXT_FORM_OBJCT").toUpper();
        const QVariant plainHodnota = hodnota(forma == QLatin1String("T") ? pole("TEXT_OBJCT") : pole("PLAIN_TXT_EMAIL"));
        // Null and empty differ: with attachments an empty text still gets its body part, a null
        // one gets none, which also moves the part numbers.
        const bool maPlain = !plainHodnota.isNull();
        // "B" strips the diacritics from the subject and the plain text, "V" from the subject
        // alone, and the default "D" from neither. The HTML and RTF texts are never stripped.
        const QString diakritika = text("DIAKRITIKA_EMAIL").isEmpty() ? QStringLiteral("D") : text("DIAKRITIKA_EMAIL");

        TGDrz<GMimeMessage> mail(g_mime_message_new(TRUE));
        GMimeObject* hlavicky = GMIME_OBJECT(mail.get());

        const TUdajeHlavicky udaje = NactiUdajeHlavicky(*session, id, odesilatel);
        // From: the full address when the server makes one.
        if (InternetAddressList* od =
                udaje.Plna.isEmpty() ? nullptr : internet_address_list_parse(nullptr, Utf8Z(udaje.Plna).constData());
            od && internet_address_list_length(od) > 0) {
            internet_address_list_append(g_mime_message_get_from(mail.get()), od);
            g_object_unref(od);
        } else {
            // A parsed list without addresses also ends here and still has to be released; the
            // sender's bare address is used instead.
            if (od)
                g_object_unref(od);
            g_mime_message_add_mailbox(mail.get(), GMIME_ADDRESS_TYPE_FROM, nullptr, Utf8Z(odesilatel).constData());
        }
        const QString& souvisi = udaje.Souvisi;
        if (!udaje.RfcPuvodni.isEmpty()) {
            // The angle brackets are added here, so the ID is expected without them. Both headers
            // carry the same single ID, which lets mail programs put the answer under its
            // original.
            const QByteArray odkaz = '<' + Utf8Z(udaje.RfcPuvodni) + '>';
            g_mime_object_append_header(hlavicky, "In-Reply-To", odkaz.constData(), nullptr);
            g_mime_object_append_header(hlavicky, "References", odkaz.constData(), nullptr);
        }

        // Joined with no separator, so any space or bracket has to come with the server's text.
        QString predmet = text("NAZEV_OBJCT") + souvisi;
        if (diakritika == QLatin1String("B") || diakritika == QLatin1String("V"))
            predmet = BezDiakritiky(predmet);
        g_mime_message_set_subject(mail.get(), Utf8Z(predmet).constData(), "utf-8");

        const QString cista = udaje.Cista.isEmpty() ? odesilatel : udaje.Cista;
        // Depends only on the row and the clean address, so building the same mail again gives the
        // same ID. Row 1234 gives "LumraId-1234-" followed by the address, whose @ supplies the
        // two-part form of a Message-ID. The same text goes into the row by SetRfcId when the mail
        // is stored.
        const QString messageId = QStringLiteral("LumraId-%1-%2").arg(id, cista);
        g_mime_message_set_message_id(mail.get(), Utf8Z(messageId).constData());
        g_mime_object_append_header(hlavicky, "X-Mailer", XMailerOdchozi().constData(), nullptr);
        // The date is that of the build, so each build of a row carries a new one.
        GDateTime* ted = g_date_time_new_now_local();
        g_mime_message_set_date(mail.get(), ted);
        g_date_time_unref(ted);

        const TField* priorita = pole("PRIORITA_EMAIL");
        // The row counts upwards and X-Priority downwards, where 1 is the most urgent: 5 becomes
        // 1, 3 stays 3 and 1 becomes 5. A null or a value outside 1 to 5 writes no header.
        if (priorita && !priorita->IsNull() && priorita->AsInteger() >= 1 && priorita->AsInteger() <= 5)
            g_mime_object_append_header(hlavicky, "X-Priority", QByteArray::number(6 - priorita->AsInteger()).constData(),
                nullptr);
        const TField* potvrzeni = pole("INFO_OPEN_EMAIL");
        // Asks the recipient's mail program for a read receipt, sent to the clean address.
        if (potvrzeni && potvrzeni->AsInteger() > 0)
            g_mime_object_append_header(hlavicky, "Disposition-Notification-To",
                ('<' + Utf8Z(cista) + '>').constData(), nullptr);
        if (FldSablonaObjct && FldSablonaObjct->AsString() == QString::number(IdSablonyPrenosuLf))
            g_mime_object_append_header(hlavicky, "X-LumraTransport", "LF ", nullptr);

        QStringList komu;
        QStringList kopie;
        FAdresati.DejAdresy(komu, k_dkOrig, QStringLiteral("E"));
        FAdresati.DejAdresy(kopie, k_dkCopy, QStringLiteral("E"));
        PridejAdresaty(mail.get(), GMIME_ADDRESS_TYPE_TO, komu);
        PridejAdresaty(mail.get(), GMIME_ADDRESS_TYPE_CC, kopie);
        // Types 1, 3 and 4 are marked as automatic answers, so that other automatic responders do
        // not reply and start a loop. Type 2 gets only the low precedence, and other types get
        // neither header.
        switch (DejTypEmailu()) {
        case 1:
            g_mime_object_append_header(hlavicky, "Auto-Submitted", "auto-replied", nullptr);
            g_mime_object_append_header(hlavicky, "Precedence", "junk", nullptr);
            break;
        case 2:
            g_mime_object_append_header(hlavicky, "Precedence", "junk", nullptr);
            break;
        case 3:
        case 4:
            g_mime_object_append_header(hlavicky, "Auto-Submitted", "auto-replied", nullptr);
            g_mime_object_append_header(hlavicky, "Precedence", "junk", nullptr);
            break;
        default:
            break;
        }

        // The body: plain text, or the alternative of plain text and HTML.
        const QString jazyk = text("LANG_LANGS_OBJCT").trimmed().toUpper();
        // Used for the plain text only. Czech goes out in iso-8859-2, other languages in the
        // server's code page, so 1252 gives "CP1252". A text that does not fit, or a name iconv
        // does not know, falls back to UTF-8 in TextovyPart.
        QList<QByteArray> sady;
        if (jazyk == QLatin1String("CSY"))
            sady << "iso-8859-2";
        else
            sady << "CP" + udaje.KodovaStranka.toLatin1();
        QString plain = maPlain ? DoNuly(plainHodnota.toString()) : QString();
        if (diakritika == QLatin1String("B"))
            plain = BezDiakritiky(plain);
        // Returns a new reference that the caller has to own. It serves both layouts: the first
        // part of a mixed message, or the whole content when there is nothing to attach.
        const auto teloZpravy = [&]() -> GMimeObject* {
            GMimeObject* textPart = TextovyPart("plain", plain, sady);
            g_mime_part_set_content_description(GMIME_PART(textPart), "Message text");
            // Form "R" also stops at the plain text; its RTF is added later as a part of its own.
            if (forma != QLatin1String("H"))
                return textPart;
            GMimeMultipart* alternativa = g_mime_multipart_new_with_subtype("alternative");
            g_mime_object_set_header(GMIME_OBJECT(alternativa), "Content-Description", "Alternative message text",
                nullptr);
            // The plain text goes first because readers show the last alternative they can
            // display, here the HTML.
            g_mime_multipart_add(alternativa, textPart);
            g_object_unref(textPart);
            // The HTML in the character set it declares when that holds it.
            const QString html = DoNuly(text("TEXT_OBJCT"));
            // Without a declaration, or when the declared set cannot hold the text, the part is
            // UTF-8; its charset parameter names the set really used.
            GMimeObject* htmlPart = TextovyPart("html", html, {CharsetHtml(html)});
            g_mime_multipart_add(alternativa, htmlPart);
            g_object_unref(htmlPart);
            return GMIME_OBJECT(alternativa);
        };

        popisky.NactiZTextu(text("STRUKT_EMAIL"), id, true);
        const bool podpory = text("STAV_EMAIL").toInt() == StavZasilkyPodpory;
        // Their rows go only once the built mail is stored.
        std::vector<TPrilohaPodpory> prilohyPodpory;
        TGDrz<GMimeObject> obsah;
        // Form "R" needs the mixed container even with no attachment, because its RTF travels as
        // an extra part.
        if (popisky.Count() > 0 || forma == QLatin1String("R")) {
            GMimeMultipart* smisena = g_mime_multipart_new_with_subtype("mixed");
            obsah.reset(GMIME_OBJECT(smisena));
            // Counts the labels alone: a mail with two attachments, a plain text and an RTF part
            // says "MultiPart (2)" though it has four parts.
            g_mime_object_set_header(GMIME_OBJECT(smisena), "Content-Description",
                QStringLiteral("MultiPart (%1)").arg(popisky.Count()).toUtf8().constData(), nullptr);
            const int posun = maPlain ? 1 : 0;
            if (maPlain) {
                TGDrz<GMimeObject> telo(teloZpravy());
                g_mime_multipart_add(smisena, telo.get());
            }
            for (int i = 0; i < popisky.Count(); ++i) {
                TKPopiskaPrilohy& popiska = popisky.Item(i);
                TGDrz<GMimeObject> part;
                qint64 bajtu = 0;
                TPrilohaPodpory podpora;
                // When the row is not found, the label goes on through the branches below like
                // that of an ordinary object.
                if (podpory && popiska.IdObjektu.contains(u':'))
                    podpora = NactiPrilohuPodpory(*session, popiska.IdObjektu);
                if (podpora.Nalezena) {
                    bajtu = podpora.Data.size();
                    part.reset(SouborovyPart(popiska.Jmeno, podpora.Data));
                    // The TWCLOB row this ID names is deleted after the storing, so the stored
                    // label must not point to it.
                    popiska.IdObjektu.clear();
                    prilohyPodpory.push_back(std::move(podpora));
                } else if (popiska.IdObjektu.isEmpty()) {
                    const QString cesta = popiska.Zdroj;
                    QFile soubor(cesta);
                    // A missing file, or a path that is not a file, ends with code 3; an existing
                    // file that cannot be opened ends with code 7 further down.
                    if (cesta.isEmpty() || !QFileInfo(cesta).isFile()) {
                        chyba(QStringLiteral("Soubor %1,\r\nkterý by měl být přílohou zásilky, NEEXISTUJE !").arg(cesta),
                            kve_Stredni);
                        throw TKonecSestaveni{SestaveniPrilohaNeexistuje};
                    }
                    if (!soubor.open(QIODevice::ReadOnly)) {
                        chyba(QStringLiteral("Soubor %1,\r\nkterý by měl být přílohou zásilky, nelze vložit.\r\n\r\n"
                                             "Tento soubor je zřejmě otevřen v nějakém jiném programu.")
                                  .arg(cesta),
                            kve_Stredni);
                        throw TKonecSestaveni{SestaveniSouborNelzeCist};
                    }
                    const QByteArray data = soubor.readAll();
                    bajtu = data.size();
                    // The label's name wins over the file's own, so an attachment may be sent
                    // under another name than it has on the disk.
                    const QString jmeno = popiska.Jmeno.isEmpty() ? QFileInfo(cesta).fileName() : popiska.Jmeno;
                    part.reset(SouborovyPart(jmeno, data));
                } else if (!JePlatneId(popiska.IdObjektu) || !session->ExistsLumraObj(popiska.IdObjektu)) {
                    chyba(QStringLiteral("Lumravianí objekt s ID_OBJCT=%1,\r\nkterý by měl být přílohou zásilky, "
                                         "NEEXISTUJE !")
                              .arg(popiska.IdObjektu),
                        kve_Stredni);
                    throw TKonecSestaveni{SestaveniPrilohaNeexistuje};
                } else if (popiska.JeZprava()) {
                    // Any standard exception in this block, the one thrown here for a mail without
                    // data included, turns into one message and code 4.
                    try {
                        const QByteArray data = session->DejSQLStr(
                            QStringLiteral("SET :Result = (SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = :<Id)"),
                            QString(), {SQLArgId(QStringLiteral("Id"), popiska.IdObjektu)}).toUtf8();
                        TGDrz<GMimeStream> proud(
                            g_mime_stream_mem_new_with_buffer(data.constData(), static_cast<size_t>(data.size())));
                        TGDrz<GMimeParser> parser(g_mime_parser_new_with_stream(proud.get()));
                        TGDrz<GMimeMessage> vlozena(g_mime_parser_construct_message(parser.get(), nullptr));
                        if (data.isEmpty() || !vlozena)
                            throw ExceptLumravia(QStringLiteral("Zásilka %1 nemá data.").arg(popiska.IdObjektu));
                        part.reset(GMIME_OBJECT(g_mime_message_part_new_with_message("rfc822", vlozena.get())));
                        g_mime_object_set_disposition(part.get(), "inline");
                        // An inserted message may not be sent as base64 or quoted-printable, so it
                        // is marked by its content: a single byte of 0x80 or above makes it 8bit,
                        // otherwise it is 7bit.
                        bool ascii = true;
                        for (const char c : data)
                            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
                        g_mime_object_set_header(part.get(), "Content-Transfer-Encoding", ascii ? "7bit" : "8bit",
                            nullptr);
                        bajtu = data.size();
                    } catch (const std::exception&) {
                        chyba(QStringLiteral("Nastal technický problém při vkládání zásilky %1\r\njako přílohy nové "
                                             "zásilky.")
                                  .arg(popiska.Jmeno),
                            kve_Velka);
                        throw TKonecSestaveni{SestaveniVlozenaZasilka};
                    }
                } else {
                    // The folder and the exported file are removed when this branch ends, so the
                    // content is read into memory first. The file has no extension, and the part's
                    // type comes from the label's name.
                    QTemporaryDir slozka;
                    const QString soubor = slozka.filePath(QStringLiteral("export"));
                    QByteArray data;
                    if (slozka.isValid() && session->ExportDoPdf(popiska.IdObjektu, popiska.IdDefExportu, soubor)) {
                        QFile vystup(soubor);
                        if (vystup.open(QIODevice::ReadOnly))
                            data = vystup.readAll();
                    }
                    // A folder that could not be made, a failed export, an unreadable file and an
                    // empty one all meet here and end with code 9.
                    if (data.isEmpty()) {
                        chyba(QStringLiteral("Pro lumravianí objekt %1,\r\nkterý má být přílohou nové zásilky,\r\nse "
                                             "nepodařilo vytvořit výstupní exportní soubor, nutný k odeslání.")
                                  .arg(popiska.Jmeno),
                            kve_Stredni);
                        throw TKonecSestaveni{SestaveniPrazdnyExport};
                    }
                    bajtu = data.size();
                    part.reset(SouborovyPart(popiska.Jmeno, data));
                    // Only a build that is to be stored links the object to the mail, and only if
                    // the relation does not exist yet, so repeated builds add no second one.
                    if (ulozit && !session->ExistujeVazba(popiska.IdObjektu, id, TypVazbyPrilohy)) {
                        TKStorProcCreateVazba* proc = session->StProcCreateVazba();
                        TParams* params = proc->Params();
                        // Clears every parameter first, so that a value set earlier does not get
                        // into this relation.
                        for (int p = 0; p < params->Count(); ++p)
                            (*params)[p]->Clear();
                        proc->ParamByName(QStringLiteral("IdA"))->SetAsString(popiska.IdObjektu);
                        proc->ParamByName(QStringLiteral("IdB"))->SetAsString(id);
                        proc->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(TypVazbyPrilohy);
                        proc->ParamByName(QStringLiteral("TextVazby"))
                            ->SetAsMemo(QStringLiteral("Objekt Lumravie byl při odeslání mailu propojen jako příloha."));
                        proc->Execute();
                    }
                }
                g_mime_multipart_add(smisena, part.get());
                // The number is the part's position in the mixed container. With a plain text at
                // position 0 the first attachment is "1"; without one it is "0".
                popiska.IdPartu = QString::number(i + posun);
                // Thousands of bytes rounded up, measured before base64: 0 gives 0, 1 and 1000
                // give 1, 1001 gives 2.
                popiska.Velikost = (bajtu + 999) / 1000;
                popiska.ContentType = TypPartu(part.get());
            }
            // Added after the loop, so the attachments keep the positions just noted in their
            // labels. The RTF part has no label itself.
            if (forma == QLatin1String("R")) {
                TGDrz<GMimeObject> rtf(SouborovyPart(QStringLiteral("KRichBody.rtf"),
                    DoNuly(text("TEXT_OBJCT")).toLatin1(), QStringLiteral("LumraviaRichBody")));
                g_mime_multipart_add(smisena, rtf.get());
            }
        } else {
            obsah.reset(teloZpravy());
        }
        g_mime_message_set_mime_part(mail.get(), obsah.get());

        const QByteArray surova = ZapisZpravy(mail.get());
        // Tested before zprava gets the text and before the row is touched, so a message that is
        // too long leaves zprava cleared and the row's columns unwritten.
        if (surova.size() > NejdelsiZprava)
            throw TKonecSestaveni{SestaveniPrilisDlouha};
        zprava.SetText(surova);
        zprava.DecodeMessage();
        // A build without ulozit ends here: the message is complete but unsigned even when bit 2
        // is set, as signing belongs to the storing.
        if (!ulozit) {
            FSestavuje = false;
            return SestaveniHotovo;
        }

        DisableControls();
        // Guards run in reverse order on every way out, exceptions included: the fields are locked
        // again first, then the controls are enabled.
        const auto zapnout = qScopeGuard([this] { EnableControls(); });
        EditZpravy();
        // The system's own fields, read-only to the user.
        std::vector<std::pair<TField*, bool>> zamky;
        for (const char* jmeno : {"STRUKT_EMAIL", "DATA_EMAIL", "RFC_ID_MSG_EMAIL", "FLAGS_EMAIL"})
            if (TField* f = pole(jmeno)) {
                // The former state is remembered for each field, so one that was writable before
                // is not left locked afterwards.
                zamky.emplace_back(f, f->ReadOnly());
                f->SetReadOnly(false);
            }
        const auto zamknout = qScopeGuard([&] {
            for (const auto& [f, zamceno] : zamky)
                f->SetReadOnly(zamceno);
        });
        // Tells the storing call which bits of the flags were decided here. It stays 0 for an
        // unsigned mail; a signed one marks bits 8 to 15, which is 128 + 256 + ... + 16384 =
        // 32640.
        qint32 maskaFlags = 0;
        try {
            SetRfcId(messageId);
            popisky.PopiskyToField(*pole("STRUKT_EMAIL"));
            if (BitJeNastaven(DejFlags(), BitPodepsany)) {
                if (!FCertifikatPodpisu) {
                    // Leaves the edit before the throw, so the row keeps its former values; zprava
                    // still holds the unsigned message.
                    Cancel();
                    throw TKonecSestaveni{SestaveniPodpisNedostupny};
                }
                const int podpis = zprava.Podepis(*FCertifikatPodpisu, FHesloPodpisu);
                if (podpis != 0) {
                    Cancel();
                    // The result of Podepis is handed on as the code of the whole build, so its
                    // nonzero values have to fit TVysledekSestaveni.
                    throw TKonecSestaveni{podpis};
                }
                // Only what the check of the signed text proves is marked.
                TKMimeMess kontrola(session);
                // The check runs in a fresh object on the signed text, as a receiver would read
                // it. The text must be decoded and the roots set before OverPodpis, whose results
                // the questions below ask for.
                kontrola.SetText(zprava.Text());
                kontrola.DecodeMessage();
                kontrola.SetDuveryhodneCertifikaty(FDuveryhodnePodpisu);
                kontrola.OverPodpis();
                qint32 flags = DejFlags();
                // Clears all eight bits first, so nothing remains of an earlier signature.
                // Afterwards 8 and 9 are set, 10, 11 and 14 follow the check, and 12, 13 and 15
                // stay clear.
                for (int bit = BitPodpisSystemu; bit <= BitBezProblemu; ++bit) {
                    flags = NastavBit(flags, bit, false);
                    maskaFlags = NastavBit(maskaFlags, bit, true);
                }
                flags = NastavBit(flags, BitPodpisSystemu, true);
                flags = NastavBit(flags, BitPodpisRozbalen, true);
                flags = NastavBit(flags, BitObsahNeporusen, kontrola.JeObsahNeporuseny());
                flags = NastavBit(flags, BitCertDuveryhodny, kontrola.JeCertifikatDuveryhodny());
                flags = NastavBit(flags, BitAdresaSouhlasi, kontrola.SouhlasiAdresa());
                // Has to come before the storing call, which takes the flags from the row by
                // DejFlags.
                SetFlags(flags);
            }
            pole("DATA_EMAIL")->SetAsString(QString::fromUtf8(zprava.Text()));
            // The fields are filled before this call because several of its arguments are read
            // back from them. It also ends the edit begun by EditZpravy.
            UlozSloupceZpravy(QStringLiteral("CALL Email_Uloz_Sestavenou(:<IdEmail, :<RfcId, :<Strukt, :<Data, :<Velikost, "
                                       ":<Maska, :<Flags)"),
                {SQLArgId(QStringLiteral("IdEmail"), id), SQLArgPole(QStringLiteral("RfcId"), FldRfcId),
                    SQLArgPole(QStringLiteral("Strukt"), pole("STRUKT_EMAIL")),
                    SQLArgText(QStringLiteral("Data"), QString::fromUtf8(zprava.Text())),
                    SQLArgInt(QStringLiteral("Velikost"), DejVelikostZaznamu()),
                    SQLArgInt(QStringLiteral("Maska"), maskaFlags), SQLArgInt(QStringLiteral("Flags"), DejFlags())});
            // Runs only after the storing call has returned; had it thrown, the rows would remain
            // and the mail could be built again from them.
            for (const TPrilohaPodpory& p : prilohyPodpory)
                session->ProvedSQL(QStringLiteral("DELETE FROM TWCLOB WHERE LUMRASID_WCLOB = :<Sid AND KOD_WCLOB = :<Kod"),
                    {SQLArgInt(QStringLiteral("Sid"), p.Sid), SQLArgText(QStringLiteral("Kod"), p.Kod)});
        } catch (...) {
            // The ends of the signing have cancelled already, so the state is tested to avoid a
            // second Cancel. The exception then goes on to the outer handlers, which turn it into
            // the result.
            if (State() == TDataSetState::dsEdit)
                Cancel();
            throw;
        }
        vysledek = SestaveniHotovo;
    } catch (const TKonecSestaveni& konec) {
        vysledek = konec.Kod;
    } catch (std::exception& e) {
        // Covers an exception raised outside the inner block, such as one from EditZpravy itself
        // after the edit has begun.
        if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
            Cancel();
        // Called whatever zpravy says: that switch governs only the messages shown through chyba.
        ZpracujVyjimku(e, this, QStringLiteral("NaplnMsgSynapse"));
        vysledek = SestaveniJinaChyba;
    }
    FSestavuje = false;
    return vysledek;
}
