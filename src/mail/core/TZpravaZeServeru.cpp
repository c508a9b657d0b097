/*
 * Turns a mail record made by the server into a complete message with GMime. Zprava sets the
 * headers, adds a single text part and writes the result out as bytes, taking the Message-ID from
 * RfcId so that both agree for one record.
 */
#include "mail/core/TZpravaZeServeru.h"

#include "nonvisual/mail/TKMimeMess.h"

#include <QScopeGuard>
#include <gmime/gmime.h>

QString TZpravaZeServeru::RfcId() const
{
    // Depends on the record alone: Id 42 gives "LumraId-42-" followed by the author's address, the
    // same on each call, whereas the date in Zprava is the moment of building.
    return QStringLiteral("LumraId-%1-%2").arg(Id).arg(Odesilatel);
}

QByteArray TZpravaZeServeru::Zprava() const
{
    ZajistiGMime();
    GMimeMessage* mail = g_mime_message_new(TRUE);
    const auto uvolneni = qScopeGuard([mail] { g_object_unref(mail); });
    g_mime_message_add_mailbox(mail, GMIME_ADDRESS_TYPE_FROM, nullptr, Odesilatel.toUtf8().constData());
    for (const QString& adresa : Adresati)
        g_mime_message_add_mailbox(mail, GMIME_ADDRESS_TYPE_TO, nullptr, adresa.toUtf8().constData());
    g_mime_message_set_subject(mail, Predmet.toUtf8().constData(), "utf-8");
    g_mime_message_set_message_id(mail, RfcId().toUtf8().constData());
    GDateTime* ted = g_date_time_new_now_local();
    g_mime_message_set_date(mail, ted);
    g_date_time_unref(ted);
    // Received back, a mail of this X-Mailer is known as the system's own.
    g_mime_object_append_header(GMIME_OBJECT(mail), "X-Mailer", "Lumravia", nullptr);
    GMimeTextPart* text = g_mime_text_part_new_with_subtype("plain");
    g_mime_text_part_set_text(text, Telo.toUtf8().constData());
    g_mime_text_part_set_charset(text, "utf-8");
    g_mime_part_set_content_encoding(GMIME_PART(text), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    g_mime_message_set_mime_part(mail, GMIME_OBJECT(text));
    // The message holds its own reference to the part by now; the guard above releases it with the
    // message.
    g_object_unref(text);
    GMimeFormatOptions* volby = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(volby, GMIME_NEWLINE_FORMAT_DOS);
    char* zprava = g_mime_object_to_string(GMIME_OBJECT(mail), volby);
    g_mime_format_options_free(volby);
    // Copies the bytes, since the string itself is freed next.
    QByteArray vysledek(zprava);
    g_free(zprava);
    return vysledek;
}
