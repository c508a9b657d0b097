#include "nonvisual/mail/TKMimeMess.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TKPopiskaPrilohy.h"
#include "nonvisual/mail/TKRadekZasilky.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DB.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gmime/gmime.h>
#include <iconv.h>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

QString Typ(GMimeObject* part)
{
    GMimeContentType* typ = part ? g_mime_object_get_content_type(part) : nullptr;
    if (!typ)
        return QString();
    return (Utf8(g_mime_content_type_get_media_type(typ)) + u'/' + Utf8(g_mime_content_type_get_media_subtype(typ)))
        .toUpper();
}

bool JeTypu(GMimeObject* part, const char* typ)
{
    return Typ(part) == QLatin1String(typ);
}

int PocetCasti(GMimeObject* part)
{
    return part && GMIME_IS_MULTIPART(part) ? g_mime_multipart_get_count(GMIME_MULTIPART(part)) : 0;
}

GMimeObject* Cast(GMimeObject* part, int i)
{
    return g_mime_multipart_get_part(GMIME_MULTIPART(part), i);
}

QString Parametr(GMimeObject* part, const char* jmeno)
{
    GMimeContentType* typ = g_mime_object_get_content_type(part);
    return typ ? Utf8(g_mime_content_type_get_parameter(typ, jmeno)) : QString();
}

// The part's content with its transfer encoding undone.
QByteArray Obsah(GMimeObject* part)
{
    if (!part || !GMIME_IS_PART(part))
        return QByteArray();
    GMimeDataWrapper* obal = g_mime_part_get_content(GMIME_PART(part));
    if (!obal)
        return QByteArray();
    GMimeStream* proud = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(obal, proud);
    GByteArray* data = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(proud));
    QByteArray vysledek(reinterpret_cast<const char*>(data->data), static_cast<int>(data->len));
    g_object_unref(proud);
    return vysledek;
}

// The part as it travels, headers and all.
QByteArray Zapis(GMimeObject* part)
{
    GMimeStream* proud = g_mime_stream_mem_new();
    g_mime_object_write_to_stream(part, nullptr, proud);
    GByteArray* data = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(proud));
    QByteArray vysledek(reinterpret_cast<const char*>(data->data), static_cast<int>(data->len));
    g_object_unref(proud);
    return vysledek;
}

// S/MIME signs text in its canonical form: lines ending in CR LF.
QByteArray KanonickyText(QByteArray text)
{
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    return text;
}

// The bytes in the character set as UTF-16; nullopt when iconv does not
// know the set or the bytes are not of it.
std::optional<QString> Iconv(const QByteArray& data, const QString& charset)
{
    iconv_t cd = iconv_open("UTF-8", charset.toLatin1().constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray vystup(data.size() * 4 + 16, Qt::Uninitialized);
    char* vstup = const_cast<char*>(data.constData());
    size_t zbyva = static_cast<size_t>(data.size());
    char* cil = vystup.data();
    size_t misto = static_cast<size_t>(vystup.size());
    const size_t r = iconv(cd, &vstup, &zbyva, &cil, &misto);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return std::nullopt;
    vystup.truncate(static_cast<int>(cil - vystup.data()));
    return QString::fromUtf8(vystup);
}

bool JeUtf8(const QByteArray& data)
{
    return Iconv(data, QStringLiteral("UTF-8")).has_value();
}

// The language a body's code page implies; the windows pages keep their
// text's own language, KOI8-R is Russian, anything else Czech.
QString JazykCharsetu(const QString& charset)
{
    static const struct {
        const char* Charset;
        const char* Jazyk;
    } jazyky[] = {{"WINDOWS-1251", "RUS"}, {"WINDOWS-1252", "ENG"}, {"WINDOWS-1253", "ELL"},
                  {"WINDOWS-1254", "TRK"}, {"WINDOWS-1255", "HEB"}, {"WINDOWS-1256", "ARA"},
                  {"WINDOWS-1257", "LTH"}, {"WINDOWS-1258", "VIT"}, {"KOI8-R", "RUS"}};
    const QString velke = charset.trimmed().toUpper();
    for (const auto& j : jazyky)
        if (velke == QLatin1String(j.Charset))
            return QLatin1String(j.Jazyk);
    return QStringLiteral("CSY");
}

// The last message ID of a header value, without its angle brackets;
// longer than a column may keep it is none.
QString PosledniId(const QString& hodnota)
{
    const qsizetype zacatek = hodnota.lastIndexOf(u'<');
    if (zacatek < 0)
        return QString();
    const qsizetype konec = hodnota.indexOf(u'>', zacatek);
    const QString id = hodnota.mid(zacatek + 1, konec < 0 ? -1 : konec - zacatek - 1).trimmed();
    return id.size() > 64 ? QString() : id;
}

// A name from outside (a Content-ID) as a file name of the mail's own
// folder: no separators, no "..", no control characters.
QString BezpecneJmeno(const QString& jmeno)
{
    QString vysledek;
    for (const QChar znak : jmeno)
        vysledek += (znak.unicode() < 0x20 || znak.unicode() == 0x7f || TKPopiskaPrilohy::ZakazaneZnaky.contains(znak))
            ? QChar(u'_')
            : znak;
    while (vysledek.contains(QLatin1String("..")))
        vysledek.replace(QLatin1String(".."), QLatin1String("_"));
    if (vysledek.isEmpty() || vysledek == QLatin1String("."))
        vysledek = QStringLiteral("_");
    return vysledek;
}

bool UlozSoubor(const QString& cesta, const QByteArray& data)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return soubor.write(data) == data.size();
}

} // namespace

void ZajistiGMime()
{
    static const bool pripraveno = (g_mime_init(), true);
    Q_UNUSED(pripraveno);
}

TKMimeMess::TKMimeMess(TKSQLConnection* session) : FSession(session), FPopisky(session)
{
    ZajistiGMime();
    Clear();
}

TKMimeMess::~TKMimeMess()
{
    if (FZprava)
        g_object_unref(FZprava);
}

void TKMimeMess::Clear()
{
    if (FZprava)
        g_object_unref(FZprava);
    FZprava = nullptr;
    FSurova.clear();
    FTelo = FAlternativa = FRelated = nullptr;
    FTypTela = u'T';
    FTeloDekodovano = FAlternativaDekodovana = false;
    FJazyk.clear();
    FTextTela.clear();
    FTextAlternativy.clear();
    FHtmlText.clear();
    FHtmlSlozka.clear();
    FStavPodpisu = PodpisNeni;
    FPopisky.Clear();
    FHlavicka.clear();
    FAdresyPodpisu.clear();
    FInReplyToId.clear();
    FReferencesId.clear();
}

void TKMimeMess::SetText(const QByteArray& surova)
{
    Clear();
    FSurova = surova;
}

void TKMimeMess::DecodeMessage()
{
    FStavPodpisu = PodpisNeni;
    if (FZprava)
        g_object_unref(FZprava);
    FZprava = nullptr;
    GMimeStream* proud = g_mime_stream_mem_new_with_buffer(FSurova.constData(), static_cast<size_t>(FSurova.size()));
    GMimeParser* parser = g_mime_parser_new_with_stream(proud);
    FZprava = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(proud);
    if (!FZprava || !MessagePart())
        throw ExceptLumravia(QStringLiteral("Zásilku nelze rozebrat: není to zpráva MIME."), {}, kve_Stredni, nullptr,
                             QStringLiteral("DecodeMessage"));
    if (DejDruhPodpisu() != 0)
        FStavPodpisu = 0;
}

GMimeObject* TKMimeMess::MessagePart() const
{
    return FZprava ? g_mime_message_get_mime_part(FZprava) : nullptr;
}

QString TKMimeMess::DejHlavickuZpravy(const char* jmeno) const
{
    return FZprava ? Utf8(g_mime_object_get_header(GMIME_OBJECT(FZprava), jmeno)).trimmed() : QString();
}

QByteArray TKMimeMess::ObsahPartu(GMimeObject* part)
{
    if (part && GMIME_IS_MESSAGE_PART(part)) {
        GMimeMessage* vnitrni = g_mime_message_part_get_message(GMIME_MESSAGE_PART(part));
        return vnitrni ? Zapis(GMIME_OBJECT(vnitrni)) : QByteArray();
    }
    if (part && GMIME_IS_PART(part))
        return Obsah(part);
    return part ? Zapis(part) : QByteArray();
}

GMimeObject* TKMimeMess::DejPart(const QString& cesta) const
{
    GMimeObject* part = MessagePart();
    if (cesta.isEmpty())
        return part;
    for (const QString& cislo : cesta.split(u'-')) {
        bool ok = false;
        const int i = cislo.toInt(&ok);
        if (!ok || i < 0 || i >= PocetCasti(part))
            return nullptr;
        part = Cast(part, i);
    }
    return part;
}

QChar TKMimeMess::DejTypTela(GMimeObject* part)
{
    if (!part || (GMIME_IS_PART(part) && g_mime_part_get_filename(GMIME_PART(part))))
        return u'?';
    const QString typ = Typ(part);
    if (typ == QLatin1String("TEXT/PLAIN"))
        return u'T';
    if (typ == QLatin1String("TEXT/HTML"))
        return u'H';
    if (typ == QLatin1String("TEXT/RICHTEXT") || typ == QLatin1String("APPLICATION/RTF"))
        return u'R';
    return u'?';
}

void TKMimeMess::NajdiAlternativu(GMimeObject* part, GMimeObject*& telo, GMimeObject*& alternativa)
{
    telo = alternativa = nullptr;
    if (!JeTypu(part, "MULTIPART/ALTERNATIVE"))
        return;
    for (int i = PocetCasti(part) - 1; i >= 0; --i) {
        GMimeObject* cast = Cast(part, i);
        if (JeTypu(cast, "MULTIPART/RELATED")) {
            NajdiRelated(cast, telo, alternativa);
            continue;
        }
        const QChar typ = DejTypTela(cast);
        if (typ == u'?')
            continue;
        if (!telo || (typ != u'T' && DejTypTela(telo) == u'T'))
            telo = cast;
        else if (typ == u'T')
            alternativa = cast;
    }
    if (alternativa == telo)
        alternativa = nullptr;
}

void TKMimeMess::NajdiRelated(GMimeObject* part, GMimeObject*& telo, GMimeObject*& alternativa)
{
    telo = alternativa = nullptr;
    if (!JeTypu(part, "MULTIPART/RELATED"))
        return;
    FRelated = part;
    for (int i = 0; i < PocetCasti(part); ++i) {
        GMimeObject* cast = Cast(part, i);
        if (JeTypu(cast, "MULTIPART/ALTERNATIVE"))
            NajdiAlternativu(cast, telo, alternativa);
        else if (DejTypTela(cast) != u'?')
            telo = cast;
    }
}

GMimeObject* TKMimeMess::NajdiKontejnerPriloh(GMimeObject* part, QString& cesta) const
{
    if (JeTypu(part, "MULTIPART/MIXED") || JeTypu(part, "MULTIPART/RELATED") || JeTypu(part, "MULTIPART/REPORT"))
        return part;
    for (int i = 0; i < PocetCasti(part); ++i) {
        QString podcesta = cesta.isEmpty() ? QString::number(i) : cesta + u'-' + QString::number(i);
        if (GMimeObject* nalezeny = NajdiKontejnerPriloh(Cast(part, i), podcesta)) {
            cesta = podcesta;
            return nalezeny;
        }
    }
    return nullptr;
}

bool TKMimeMess::NajdiPart(GMimeObject* part, const char* primarni, const char* sekundarni) const
{
    for (int i = 0; i < PocetCasti(part); ++i) {
        GMimeObject* cast = Cast(part, i);
        const QStringList typ = Typ(cast).split(u'/');
        if (typ.value(0) == QLatin1String(primarni) && (!sekundarni || typ.value(1) == QLatin1String(sekundarni)))
            return true;
        if (NajdiPart(cast, primarni, sekundarni))
            return true;
    }
    return false;
}

void TKMimeMess::AnalyzujZpravu(const QString& textPopisek, const QString& idZasilky)
{
    FTelo = FAlternativa = FRelated = nullptr;
    FTypTela = u'?';
    FTeloDekodovano = FAlternativaDekodovana = false;
    bool skenovat = true;
    FPopisky.Clear();
    OverPodpis();
    GMimeObject* zprava = MessagePart();
    if (!zprava)
        return;
    if (PocetCasti(zprava) > 0) {
        if (JeTypu(zprava, "MULTIPART/ALTERNATIVE")) {
            NajdiAlternativu(zprava, FTelo, FAlternativa);
            FTypTela = DejTypTela(FTelo);
            QString cesta;
            GMimeObject* kontejner = NajdiKontejnerPriloh(zprava, cesta);
            skenovat = kontejner && kontejner != FRelated;
        } else if (JeTypu(zprava, "MULTIPART/RELATED")) {
            NajdiRelated(zprava, FTelo, FAlternativa);
            FTypTela = DejTypTela(FTelo);
            skenovat = FTypTela != u'H';
        }
    } else {
        FTypTela = DejTypTela(zprava);
        if (FTypTela != u'?') {
            FTelo = zprava;
        } else {
            FPopisky.PridejPrilohu(zprava, QString());
        }
        skenovat = false;
    }
    if (skenovat) {
        QString cesta;
        GMimeObject* kontejner = NajdiKontejnerPriloh(zprava, cesta);
        if (!kontejner && JeTypu(zprava, "MULTIPART/SIGNED"))
            kontejner = zprava;
        if (kontejner)
            Skenuj(kontejner, cesta.isEmpty() ? QString() : cesta + u'-', skenovat);
    }
    if (FTypTela != u'H' && FTypTela != u'R' && FTypTela != u'T') {
        FTelo = nullptr;
        FTypTela = u'T';
    }
    if (!textPopisek.isEmpty())
        FPopisky.NactiZTextu(textPopisek, idZasilky, false);
    FReferencesId = PosledniId(DejHlavickuZpravy("References"));
    FInReplyToId = PosledniId(DejHlavickuZpravy("In-Reply-To"));
}

void TKMimeMess::Skenuj(GMimeObject* kontejner, const QString& prefix, bool&)
{
    const bool systemovy = DejHlavickuZpravy("X-Mailer").startsWith(QLatin1String("Lumravia"));
    for (int i = 0; i < PocetCasti(kontejner); ++i) {
        GMimeObject* cast = Cast(kontejner, i);
        bool priloha = true;
        if (FTelo) {
            if (DejTypTela(cast) == u'H' && FTypTela == u'T' && !FAlternativa) {
                FAlternativa = FTelo;
                FTelo = cast;
                FTypTela = u'H';
                priloha = false;
            }
        } else {
            GMimeObject* telo = nullptr;
            GMimeObject* alternativa = nullptr;
            if (JeTypu(cast, "MULTIPART/RELATED")) {
                NajdiRelated(cast, telo, alternativa);
            } else if (JeTypu(cast, "MULTIPART/ALTERNATIVE")) {
                NajdiAlternativu(cast, telo, alternativa);
            } else if (DejTypTela(cast) != u'?') {
                telo = cast;
            }
            if (telo) {
                FTelo = telo;
                FAlternativa = alternativa;
                FTypTela = DejTypTela(telo);
            }
            priloha = !FTelo;
        }
        if (cast == FTelo || cast == FAlternativa || !priloha)
            continue;
        const QString idPartu = prefix + QString::number(i);
        if (systemovy && GMIME_IS_PART(cast)
            && Utf8(g_mime_part_get_content_description(GMIME_PART(cast))) == QLatin1String("LumraviaRichBody")) {
            if (FTelo && FTypTela == u'T' && !FAlternativa)
                FAlternativa = FTelo;
            FTelo = cast;
            FTypTela = u'R';
            continue;
        }
        if (JeTypu(cast, "MULTIPART/APPLEDOUBLE")) {
            for (int j = 0; j < PocetCasti(cast); ++j) {
                GMimeObject* vidlice = Cast(cast, j);
                if (Typ(vidlice).section(u'/', 1) != QLatin1String("APPLEFILE"))
                    FPopisky.PridejPrilohu(vidlice, idPartu + u'-' + QString::number(j));
            }
            continue;
        }
        FPopisky.PridejPrilohu(cast, idPartu);
    }
}

int TKMimeMess::DejTypMailu() const
{
    GMimeObject* zprava = MessagePart();
    if (!zprava)
        return 0;
    int typ = 0;
    if (JeTypu(zprava, "MULTIPART/REPORT")) {
        if (NajdiPart(zprava, "MESSAGE", "DELIVERY-STATUS"))
            typ = 1;
        else if (NajdiPart(zprava, "MESSAGE", "DISPOSITION-NOTIFICATION"))
            typ = 2;
    }
    if (typ == 0) {
        char* hlavicky = g_mime_object_get_headers(zprava, nullptr);
        const QString text = Utf8(hlavicky).toLower().remove(u'"').remove(u' ');
        g_free(hlavicky);
        if (text.contains(QLatin1String("report-type=delivery-status")))
            typ = 1;
        else if (text.contains(QLatin1String("report-type=disposition-notification")))
            typ = 2;
    }
    if (typ == 0) {
        const QString auto_ = DejHlavickuZpravy("Auto-Submitted");
        if ((!auto_.isEmpty() && auto_.toLower() != QLatin1String("no"))
            || DejHlavickuZpravy("X-Autoreply").toLower() == QLatin1String("yes"))
            typ = 3;
    }
    return typ;
}

bool TKMimeMess::PovolenoAutoReply() const
{
    if (DejTypMailu() != 0)
        return false;
    const QString precedence = DejHlavickuZpravy("Precedence").toLower();
    if (precedence == QLatin1String("junk") || precedence == QLatin1String("bulk") || precedence == QLatin1String("list"))
        return false;
    if (!FZprava || !g_mime_object_get_header(GMIME_OBJECT(FZprava), "Return-Path"))
        return false;
    return DejHlavickuZpravy("Return-Path").toLower() != QLatin1String("<>");
}

QString TKMimeMess::DekodujText(GMimeObject* part, QString* jazyk) const
{
    const QByteArray data = Obsah(part);
    const QString charset = Parametr(part, "charset").trimmed();
    if (jazyk)
        *jazyk = JazykCharsetu(charset);
    if (!charset.isEmpty())
        if (const auto text = Iconv(data, charset))
            return *text;
    if (JeUtf8(data))
        return QString::fromUtf8(data);
    if (const auto text = Iconv(data, FVychoziCharset))
        return *text;
    return QString::fromLatin1(data);
}

void TKMimeMess::DekodujTelo(bool vynutit)
{
    if (!FTelo || (FTeloDekodovano && !vynutit))
        return;
    FTextTela = DekodujText(FTelo, &FJazyk);
    FTeloDekodovano = true;
}

void TKMimeMess::DekodujAlternativu(bool vynutit)
{
    if (!FAlternativa || (FAlternativaDekodovana && !vynutit))
        return;
    FTextAlternativy = DekodujText(FAlternativa, nullptr);
    FAlternativaDekodovana = true;
}

void TKMimeMess::PripravHtml(const QString& slozka, const QString& podslozka)
{
    if (FTypTela != u'H')
        return;
    DekodujTelo(false);
    FHtmlText = FTextTela;
    if (slozka.trimmed().isEmpty())
        return;
    QDir koren(slozka.trimmed());
    const QString cil = QDir::cleanPath(koren.absoluteFilePath(BezpecneJmeno(podslozka)));
    if (!QDir().mkpath(cil))
        throw ExceptLumravia(QStringLiteral("Složku \"%s\" pro zobrazení zásilky nelze vytvořit."), {cil}, kve_Stredni,
                             nullptr, QStringLiteral("PripravHtml"));
    FHtmlSlozka = cil + u'/';
    const auto vSlozce = [&](const QString& jmeno) {
        const QString cesta = QDir::cleanPath(FHtmlSlozka + BezpecneJmeno(jmeno));
        return QFileInfo(cesta).absolutePath() == cil ? cesta : QString();
    };
    if (FRelated) {
        for (int i = 0; i < PocetCasti(FRelated); ++i) {
            GMimeObject* cast = Cast(FRelated, i);
            const QString cid = Utf8(g_mime_object_get_content_id(cast)).remove(u'<').remove(u'>').trimmed();
            if (GMIME_IS_MULTIPART(cast) || cid.isEmpty())
                continue;
            const QString prima = QStringLiteral("cid:") + cid;
            const QString uvozena = QStringLiteral("\"cid:") + cid + u'"';
            if (!FHtmlText.contains(prima, Qt::CaseInsensitive))
                continue;
            const QString cesta = vSlozce(QString(cid).replace(u'/', u'_') + u'-' + DejJmenoSouboruPartu(cast, i));
            if (cesta.isEmpty() || !UlozSoubor(cesta, Obsah(cast)))
                continue;
            FHtmlText.replace(uvozena, u'"' + cesta + u'"', Qt::CaseInsensitive);
            FHtmlText.replace(prima, cesta, Qt::CaseInsensitive);
        }
        return;
    }
    bool ulozeno = false;
    for (int i = 0; i < FPopisky.Count(); ++i) {
        const TKPopiskaPrilohy& popiska = FPopisky.Item(i);
        const QString pripona = QFileInfo(popiska.Jmeno).suffix().toUpper();
        if (pripona != QLatin1String("GIF") && pripona != QLatin1String("JPG") && pripona != QLatin1String("PNG"))
            continue;
        if (!FHtmlText.contains(popiska.Jmeno) && !FHtmlText.contains(popiska.Jmeno.toUpper()))
            continue;
        GMimeObject* cast = DejPart(popiska.IdPartu);
        const QString cesta = cast ? vSlozce(DejJmenoSouboruPartu(cast, i)) : QString();
        if (!cesta.isEmpty() && UlozSoubor(cesta, Obsah(cast)))
            ulozeno = true;
    }
    if (ulozeno) {
        const QString telo = FHtmlSlozka + QStringLiteral("LumraHtmlMailBody.htm");
        UlozSoubor(telo, Obsah(FTelo));
        FHtmlText = QStringLiteral("file://") + telo;
    }
}

QString TKMimeMess::DejJmenoSouboruPartu(GMimeObject* part, int cislo) const
{
    QString jmeno = GMIME_IS_PART(part) ? QFileInfo(Utf8(g_mime_part_get_filename(GMIME_PART(part)))).fileName() : QString();
    const QStringList typ = Typ(part).toLower().split(u'/');
    if (jmeno.isEmpty()) {
        if (typ.value(0) != QLatin1String("application") || typ.value(1).isEmpty())
            jmeno = QString(typ.value(0) + u'-' + typ.value(1)).replace(u'/', u'-') + u'-' + QString::number(cislo);
        else
            jmeno = typ.value(1) + u'-' + QString::number(cislo);
        jmeno.replace(u'.', u'_');
    }
    for (QChar& znak : jmeno)
        if (TKPopiskaPrilohy::ZakazaneZnaky.contains(znak) || znak.unicode() < 0x20)
            znak = u'_';
    if (QFileInfo(jmeno).suffix().isEmpty()) {
        QString pripona;
        if (FSession) {
            try {
                pripona = FSession->DejSQLStr(
                    QStringLiteral("SET :Result = (SELECT EXTENSION_COTEX FROM TCOTEX WHERE lower(CONTENT_TYPE_COTEX) = "
                                   "lower(:<ContentType) AND EXTENSION_COTEX <> null ORDER BY PRIORITY_COTEX, "
                                   "IDI_BINFM_COTEX LIMIT 1)"),
                    QString(), {SQLArgText(QStringLiteral("ContentType"), typ.join(u'/'))});
                if (pripona.startsWith(u'.'))
                    pripona.remove(0, 1);
                if (pripona.isEmpty())
                    pripona = QStringLiteral("DAT");
            } catch (const std::exception&) {
                // Without the table's answer the name stays without extension.
            }
        }
        if (!pripona.isEmpty())
            jmeno += u'.' + pripona;
    }
    return jmeno;
}

QString TKMimeMess::DejStrukturu() const
{
    QString text;
    const std::function<void(GMimeObject*, int)> popis = [&](GMimeObject* part, int hloubka) {
        const QString charset = Parametr(part, "charset");
        text += QString(hloubka * 2, u'-') + Typ(part) + QStringLiteral("  FileName: ")
            + (GMIME_IS_PART(part) ? Utf8(g_mime_part_get_filename(GMIME_PART(part))) : QString())
            + QStringLiteral(";  Boundary:") + Parametr(part, "boundary") + QStringLiteral("  Cont-ID: ")
            + Utf8(g_mime_object_get_content_id(part)) + QStringLiteral("  Charset: \"") + charset + QStringLiteral("\" [")
            + (charset.isEmpty() ? QStringLiteral("US-ASCII") : charset.toUpper()) + QStringLiteral("]\r\n");
        for (int i = 0; i < PocetCasti(part); ++i)
            popis(Cast(part, i), hloubka + 1);
    };
    if (GMimeObject* zprava = MessagePart())
        popis(zprava, 0);
    text += QStringLiteral("\r\nDejTypMailu: ") + QString::number(DejTypMailu()) + QStringLiteral("\r\nPovolenoAutoReply: ")
        + (PovolenoAutoReply() ? QStringLiteral("Ano") : QStringLiteral("Ne")) + QStringLiteral("\r\nHeader.Date: ")
        + DejHlavickuZpravy("Date");
    return text;
}

bool TKMimeMess::MaCharset() const
{
    const std::function<bool(GMimeObject*)> ma = [&](GMimeObject* part) {
        if (!part)
            return false;
        if (!Parametr(part, "charset").isEmpty())
            return true;
        for (int i = 0; i < PocetCasti(part); ++i)
            if (ma(Cast(part, i)))
                return true;
        return false;
    };
    return ma(MessagePart());
}

int TKMimeMess::DejDruhPodpisu() const
{
    const QString typ = Typ(MessagePart());
    if (typ == QLatin1String("APPLICATION/X-PKCS7-MIME") || typ == QLatin1String("APPLICATION/PKCS7-MIME"))
        return 1;
    if (typ == QLatin1String("MULTIPART/SIGNED"))
        return 2;
    return 0;
}

QString TKMimeMess::AdresaOdesilatele() const
{
    InternetAddressList* od = FZprava ? g_mime_message_get_from(FZprava) : nullptr;
    if (!od)
        return QString();
    for (int i = 0; i < internet_address_list_length(od); ++i) {
        InternetAddress* adresa = internet_address_list_get_address(od, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(adresa))
            return Utf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(adresa))).trimmed();
    }
    return QString();
}

// Verifies the signed data in two steps, the chain first and then the
// signature alone; the signers' e-mail addresses are kept.
bool TKMimeMess::OverCms(const QByteArray& podpis, const QByteArray* obsah, QByteArray* vnitrni)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(podpis.constData());
    std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(d2i_CMS_ContentInfo(nullptr, &p, podpis.size()),
                                                                           &CMS_ContentInfo_free);
    if (!cms)
        return false;
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    for (const QString& soubor : FDuveryhodne)
        X509_STORE_load_file(store.get(), QFile::encodeName(soubor).constData());
    const auto over = [&](unsigned int flags) {
        std::unique_ptr<BIO, decltype(&BIO_free)> vstup(
            obsah ? BIO_new_mem_buf(obsah->constData(), static_cast<int>(obsah->size())) : nullptr, &BIO_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> vystup(BIO_new(BIO_s_mem()), &BIO_free);
        if (CMS_verify(cms.get(), nullptr, store.get(), vstup.get(), vystup.get(), flags | CMS_BINARY) != 1)
            return false;
        if (vnitrni) {
            char* data = nullptr;
            const long delka = BIO_get_mem_data(vystup.get(), &data);
            *vnitrni = QByteArray(data, static_cast<int>(delka));
        }
        return true;
    };
    if (over(0))
        FStavPodpisu = PodpisOvereny;
    else if (over(CMS_NO_SIGNER_CERT_VERIFY))
        FStavPodpisu = PodpisBezDuvery;
    else
        return false;
    STACK_OF(X509)* podepsali = CMS_get0_signers(cms.get());
    for (int i = 0; i < sk_X509_num(podepsali); ++i) {
        STACK_OF(OPENSSL_STRING)* adresy = X509_get1_email(sk_X509_value(podepsali, i));
        for (int j = 0; j < sk_OPENSSL_STRING_num(adresy); ++j)
            FAdresyPodpisu << QString::fromUtf8(sk_OPENSSL_STRING_value(adresy, j));
        X509_email_free(adresy);
    }
    sk_X509_free(podepsali);
    // The signer is the sender only when one certificate names the From
    // address itself; a substring of the header is no proof.
    const QString od = AdresaOdesilatele();
    for (const QString& adresa : FAdresyPodpisu)
        if (!od.isEmpty() && adresa.compare(od, Qt::CaseInsensitive) == 0) {
            FStavPodpisu += PodpisAdresa;
            break;
        }
    return true;
}

void TKMimeMess::OverPodpis()
{
    if (FStavPodpisu & 1)
        return;
    FAdresyPodpisu.clear();
    GMimeObject* zprava = MessagePart();
    switch (DejDruhPodpisu()) {
    case 0:
        FStavPodpisu = PodpisNeni;
        return;
    case 1: {
        FStavPodpisu = 0;
        const QString druh = Parametr(zprava, "smime-type").remove(u'"').trimmed().toUpper();
        if (druh == QLatin1String("ENVELOPED-DATA"))
            return;
        if (druh != QLatin1String("SIGNED-DATA")) {
            TAppContext::Current().UserInteraction().MessageDlg(
                QStringLiteral("Nepodařilo se ověřit digitálně podepsanou zásilku. Tento druh podpisu bohužel neumíme "
                               "zpracovat."),
                TMsgDlgType::mtError, mbOK);
            return;
        }
        QByteArray vnitrni;
        if (!OverCms(Obsah(zprava), nullptr, &vnitrni))
            return;
        // The signed content becomes the message's part, so that the
        // analysis sees the inner message.
        GMimeStream* proud = g_mime_stream_mem_new_with_buffer(vnitrni.constData(), static_cast<size_t>(vnitrni.size()));
        GMimeParser* parser = g_mime_parser_new_with_stream(proud);
        GMimeObject* obsah = g_mime_parser_construct_part(parser, nullptr);
        g_object_unref(parser);
        g_object_unref(proud);
        if (obsah) {
            g_mime_message_set_mime_part(FZprava, obsah);
            g_object_unref(obsah);
        }
        return;
    }
    case 2: {
        FStavPodpisu = 0;
        if (PocetCasti(zprava) < 2)
            return;
        const QByteArray obsah = KanonickyText(Zapis(Cast(zprava, 0)));
        OverCms(Obsah(Cast(zprava, 1)), &obsah, nullptr);
        return;
    }
    }
}

QString TKMimeMess::DejPopisPodpisu() const
{
    return QStringLiteral("Neporušenost obsahu zásilky: ")
        + (JeObsahNeporuseny() ? QStringLiteral("OK") : QStringLiteral("PROBLÉM -> kontrolní součet nesouhlasí"))
        + QStringLiteral("\r\nDůvěryhodnost certifikátu podpisu: ")
        + (JeCertifikatDuveryhodny() ? QStringLiteral("OK") : QStringLiteral("PROBLÉM -> certifikát není důvěryhodný"))
        + QStringLiteral("\r\nSoulad email adresy odesílatele s certifikátem: ")
        + (SouhlasiAdresa() ? QStringLiteral("OK") : QStringLiteral("Problém -> adresy se liší"));
}

int TKMimeMess::Podepis(const TKCertifikat& certifikat, const QString& heslo)
{
    const auto chyba = [](const QString& text) {
        throw ExceptLumravia(text, {}, kve_Stredni, nullptr, QStringLiteral("Podepis"));
    };
    try {
        GMimeObject* zprava = MessagePart();
        if (!zprava)
            chyba(QStringLiteral("Zásilka nemá obsah."));
        QFile soubor(certifikat.Soubor);
        if (!soubor.open(QIODevice::ReadOnly))
            chyba(QStringLiteral("Soubor certifikátu %1 nelze přečíst.").arg(certifikat.Soubor));
        const QByteArray obsahSouboru = soubor.readAll();
        const unsigned char* p = reinterpret_cast<const unsigned char*>(obsahSouboru.constData());
        std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, obsahSouboru.size()), &PKCS12_free);
        EVP_PKEY* klic = nullptr;
        X509* cert = nullptr;
        STACK_OF(X509)* retez = nullptr;
        QByteArray hesloUtf8 = heslo.toUtf8();
        const bool rozebran = p12 && PKCS12_parse(p12.get(), hesloUtf8.constData(), &klic, &cert, &retez) == 1;
        hesloUtf8.fill('\0');
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> drzKlic(klic, &EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> drzCert(cert, &X509_free);
        const auto uvolniRetez = [](STACK_OF(X509)* r) { sk_X509_pop_free(r, X509_free); };
        std::unique_ptr<STACK_OF(X509), decltype(uvolniRetez)> drzRetez(retez, uvolniRetez);
        if (!rozebran || !klic || !cert)
            chyba(QStringLiteral("Certifikát %1 s klíčem nelze otevřít.").arg(certifikat.Nazev));
        const QByteArray obsah = KanonickyText(Zapis(zprava));
        std::unique_ptr<BIO, decltype(&BIO_free)> vstup(BIO_new_mem_buf(obsah.constData(), static_cast<int>(obsah.size())),
                                                        &BIO_free);
        std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
            CMS_sign(cert, klic, retez, vstup.get(), CMS_BINARY), &CMS_ContentInfo_free);
        unsigned char* der = nullptr;
        const int delka = cms ? i2d_CMS_ContentInfo(cms.get(), &der) : 0;
        if (delka <= 0) {
            char text[256] = {};
            ERR_error_string_n(ERR_get_error(), text, sizeof text);
            chyba(QString::fromUtf8(text));
        }
        const QByteArray podpis(reinterpret_cast<const char*>(der), delka);
        OPENSSL_free(der);
        GMimePart* novy = g_mime_part_new_with_type("application", "x-pkcs7-mime");
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(novy), "smime-type", "signed-data");
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(novy), "name", "smime.p7m");
        g_mime_object_set_disposition(GMIME_OBJECT(novy), "attachment");
        g_mime_object_set_content_disposition_parameter(GMIME_OBJECT(novy), "filename", "smime.p7m");
        GMimeStream* proud = g_mime_stream_mem_new_with_buffer(podpis.constData(), static_cast<size_t>(podpis.size()));
        GMimeDataWrapper* obal = g_mime_data_wrapper_new_with_stream(proud, GMIME_CONTENT_ENCODING_DEFAULT);
        g_mime_part_set_content(novy, obal);
        g_mime_part_set_content_encoding(novy, GMIME_CONTENT_ENCODING_BASE64);
        g_object_unref(obal);
        g_object_unref(proud);
        g_mime_message_set_mime_part(FZprava, GMIME_OBJECT(novy));
        g_object_unref(novy);
        // The analysis pointed into the old tree.
        FTelo = FAlternativa = FRelated = nullptr;
        FPopisky.Clear();
        FSurova = Zapis(GMIME_OBJECT(FZprava));
        FHlavicka.clear();
        FStavPodpisu = 0;
        return 0;
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Nepodařilo se digitálně podepsat zásilku.\r\n") + QString::fromUtf8(e.what()),
            TMsgDlgType::mtError, mbOK);
        return 11;
    }
}

void TKMimeMess::UlozDoZasilky(TKRadekZasilky& radek)
{
    TDataSet& zasilka = radek.DataSetZasilky();
    const bool editovat = zasilka.State() != TDataSetState::dsEdit && zasilka.State() != TDataSetState::dsInsert;
    if (editovat)
        radek.EditZpravy();
    // The fields of a received mail are read-only to the user, not to the
    // message that fills them nor to the save that dates the change.
    std::vector<std::pair<TField*, bool>> zamky;
    for (int i = 0; i < zasilka.FieldCount(); ++i) {
        TField* pole = zasilka.Fields()[i];
        zamky.emplace_back(pole, pole->ReadOnly());
        pole->SetReadOnly(false);
    }
    const auto odemceno = [&zamky] {
        for (const auto& [pole, zamceno] : zamky)
            pole->SetReadOnly(zamceno);
    };
    try {
        TField* text = zasilka.FindField(QStringLiteral("TEXT_OBJCT"));
        TField* forma = zasilka.FindField(QStringLiteral("TEXT_FORM_OBJCT"));
        qint32 flags = radek.DejFlags();
        qint32 maska = 0;
        const auto bit = [&flags, &maska](int n, bool hodnota) {
            flags = hodnota ? (flags | (1 << (n - 1))) : (flags & ~(1 << (n - 1)));
            maska |= 1 << (n - 1);
        };
        if (FTelo) {
            DekodujTelo(false);
            if (text)
                text->SetAsString(FTextTela);
            if (forma)
                forma->SetAsString(QString(FTypTela));
            if (TField* jazyk = zasilka.FindField(QStringLiteral("LANG_LANGS_OBJCT")))
                jazyk->SetAsString(FJazyk);
            bit(1, FRelated != nullptr);
            bit(5, !PovolenoAutoReply());
        } else {
            if (text)
                text->Clear();
            if (forma)
                forma->SetAsString(QStringLiteral("T"));
        }
        if (TField* alternativa = zasilka.FindField(QStringLiteral("PLAIN_TXT_EMAIL"))) {
            if (FAlternativa && FAlternativa != FTelo) {
                DekodujAlternativu(false);
                QStringList radky = QString(FTextAlternativy).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
                while (!radky.isEmpty() && radky.last().isEmpty())
                    radky.removeLast();
                alternativa->SetAsString(radky.join(QLatin1String("\r\n")) + QStringLiteral("\r\n\r\n"));
            } else {
                alternativa->Clear();
            }
        }
        if (TField* strukt = zasilka.FindField(QStringLiteral("STRUKT_EMAIL"))) {
            if (FPopisky.Count() > 0)
                strukt->SetAsString(FPopisky.DejText());
            else
                strukt->Clear();
        }
        bit(2, DejDruhPodpisu() != 0 || FStavPodpisu != PodpisNeni);
        bit(9, true);
        radek.SetFlags(flags);
        if (editovat)
            radek.PostZpravy(maska);
        odemceno();
    } catch (...) {
        odemceno();
        if (editovat)
            zasilka.Cancel();
        throw;
    }
}

QStringList TKMimeMess::DejHlavicku()
{
    if (FHlavicka.isEmpty()) {
        for (const QByteArray& radek : FSurova.split('\n')) {
            const QByteArray bezCr = radek.endsWith('\r') ? radek.chopped(1) : radek;
            if (bezCr.isEmpty())
                break;
            FHlavicka << QString::fromUtf8(bezCr);
        }
    }
    return FHlavicka;
}
