/*
 * Converts data-box values between their texts and C++ types and builds two XML forms of a
 * message. tdmDm::DejXml writes the stored form: prefix "p", indented lines, Booleans as "-1" and
 * "0", and empty elements kept. VstupCreateMessage writes the request form: prefix "v20", no line
 * breaks, "true" and "false", and most empty values left out. Both pass element values through
 * XmlText and attribute values through XmlAtribut, except ready XML content, which goes in
 * unchanged. The two forms have separate helpers, so a new envelope member has to be added to
 * each.
 */
#include "nonvisual/mail/KIsdsTypy.h"

#include "platform/Exception.h"

#include <array>

namespace isds {

const QString NS = QStringLiteral("http://isds.czechpoint.cz/v20");
const QString NSMessage = QStringLiteral("http://isds.czechpoint.cz/v20/message");
const QString NSSent = QStringLiteral("http://isds.czechpoint.cz/v20/SentMessage");

namespace {

const QString Crlf = QStringLiteral("\r\n");

// The position in the array is the enum's numeric value, so the names must keep the order of
// TDbType: "OVM" stands at index 8, as TDbType::OVM does. The same holds for UserTypy and
// TUserType.
const std::array<const char*, 12> DbTypy{"FO", "PFO", "PFO_ADVOK", "PFO_DANPOR", "PFO_INSSPR", "PO", "PO_ZAK",
    "PO_REQ", "OVM", "OVM_NOTAR", "OVM_EXEKUT", "OVM_REQ"};
const std::array<const char*, 7> UserTypy{"PRIMARY_USER", "ENTRUSTED_USER", "ADMINISTRATOR", "OFFICIAL",
    "LIQUIDATOR", "OFFICIAL_CERT", "VIRTUAL"};

// Compares exactly, with letter case and blanks, so "ovm" or "OVM " raises.
template <size_t N>
int PoradiJmena(const std::array<const char*, N>& jmena, const QString& text)
{
    for (size_t i = 0; i < N; ++i)
        if (text == QLatin1String(jmena[i]))
            return int(i);
    throw EConvertError(QStringLiteral("\"%1\" není známá hodnota výčtu datové schránky.").arg(text));
}

// The lenient counterpart of CtiInt64: a text that is no number gives 0 instead of an exception.
qint64 CisloNeboNula(const QString& text)
{
    bool ok = false;
    const qint64 cislo = text.trimmed().toLongLong(&ok);
    return ok ? cislo : 0;
}

QString Prvek(int odsazeni, const QString& jmeno, const QString& hodnota)
{
    // The two-value arg() fills both places in one pass, so a "%1" inside the value stays as text.
    return QString(odsazeni, u' ') + QStringLiteral("<p:%1>%2</p:%1>").arg(jmeno, XmlText(hodnota)) + Crlf;
}

QString Atribut(const QString& jmeno, const QString& hodnota)
{
    return QStringLiteral("%1=\"%2\"").arg(jmeno, XmlAtribut(hodnota));
}

QString SouborXml(const TdmFile& soubor)
{
    // Nine blanks and the ten characters of "<p:dmFile " make 19, which lines the later attributes
    // up under the first.
    const QString odsazeni(19, u' ');
    return QString(9, u' ') + QStringLiteral("<p:dmFile ") + Atribut(QStringLiteral("dmUpFileGuid"), soubor.dmUpFileGuid)
           + u' ' + Atribut(QStringLiteral("dmFileDescr"), soubor.dmFileDescr) + Crlf + odsazeni
           + Atribut(QStringLiteral("dmFileMetaType"), soubor.dmFileMetaType) + u' '
           + Atribut(QStringLiteral("dmFileGuid"), soubor.dmFileGuid) + Crlf + odsazeni
           + Atribut(QStringLiteral("dmMimeType"), soubor.dmMimeType) + u' '
           + Atribut(QStringLiteral("dmFormat"), soubor.dmFormat) + QStringLiteral(">") + Crlf
           + QString(11, u' ') + QStringLiteral("<p:dmEncodedContent>") + XmlText(soubor.dmEncodedContent.Hodnota)
           + QStringLiteral("</p:dmEncodedContent>") + Crlf + QString(9, u' ') + QStringLiteral("</p:dmFile>") + Crlf;
}

} // namespace

QString TXsDateTime::DejText() const
{
    // With this format a time in UTC or with a fixed offset carries its offset in the text, a
    // local time does not.
    return FCas.isValid() ? FCas.toString(Qt::ISODateWithMs) : QString();
}

void TXsDateTime::NastavText(const QString& text)
{
    const QString cas = text.trimmed();
    if (cas.isEmpty() || cas == QLatin1String("0000-00-00T00:00:00")) {
        FCas = QDateTime();
        return;
    }
    const QDateTime prevedeny = QDateTime::fromString(cas, Qt::ISODateWithMs);
    if (!prevedeny.isValid())
        throw EConvertError(QStringLiteral("\"%1\" není platné datum a čas.").arg(text));
    // Assigned only after the check, so a failed conversion leaves the former time in place.
    FCas = prevedeny;
}

qint64 CtiInt64(const QString& text)
{
    const QString cislo = text.trimmed();
    if (cislo.isEmpty())
        return 0;
    bool ok = false;
    const qint64 hodnota = cislo.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" není platné celé číslo.").arg(text));
    return hodnota;
}

// The words and the empty text are tested before the number. Since "-1" is a non-zero number, the
// function also reads back what BooleanText writes; "0.0" gives false.
bool CtiBoolean(const QString& text)
{
    const QString hodnota = text.trimmed();
    if (hodnota.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (hodnota.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || hodnota.isEmpty())
        return false;
    bool ok = false;
    const double cislo = hodnota.toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" není platná logická hodnota.").arg(text));
    return cislo != 0;
}

QString BooleanText(bool hodnota)
{
    return hodnota ? QStringLiteral("-1") : QStringLiteral("0");
}

QString DbTypeText(TDbType typ)
{
    // at() raises std::out_of_range for a value cast from outside the enum, where [] would read
    // past the array.
    return QLatin1String(DbTypy.at(size_t(typ)));
}

TDbType DbTypeZTextu(const QString& text)
{
    return TDbType(PoradiJmena(DbTypy, text));
}

QString UserTypeText(TUserType typ)
{
    return QLatin1String(UserTypy.at(size_t(typ)));
}

TUserType UserTypeZTextu(const QString& text)
{
    return TUserType(PoradiJmena(UserTypy, text));
}

// A bit joins only when the rest of the number holds it exactly once, so a
// number beyond the eight bits gives no privilege at all.
void TDbUserInfo::SetUserPrivils(qint64 cislo)
{
    // The number is kept as it came, even when the set cannot express it: 300 stays 300 while the
    // set is empty.
    FUserPrivils = cislo;
    FUserPrivilsA = {};
    // Goes from the highest bit down, taking each found bit off the number. For 200, 200/128 is 1
    // and leaves 72, 72/64 is 1 and leaves 8, 8/32 and 8/16 are 0, and 8/8 is 1 and leaves 0, so
    // the set holds 128, 64 and 8. The descending order matters, because a bit is recognised only
    // once the higher ones are gone.
    for (int bit = PRIVIL_ERASE_VAULT; bit >= 1; bit /= 2) {
        if (cislo / bit == 1) {
            FUserPrivilsA |= TUserPrivil(bit);
            cislo -= bit;
        }
    }
}

void TDbUserInfo::SetUserPrivilsA(TUserPrivils mnozina)
{
    FUserPrivilsA = mnozina;
    FUserPrivils = mnozina.toInt();
}

// Decides by whether the text is empty, not by Zapsat, so an encoded content that was set to an
// empty text still falls through to the XML content.
QString TFile::DejObsah() const
{
    if (!dmEncodedContent.Hodnota.isEmpty())
        return dmEncodedContent.Hodnota;
    return dmXMLContent.Hodnota;
}

int TEvent::eventType() const
{
    if (dmEventDescr.isEmpty())
        return -1;
    // Two characters are taken because the number may have one or two digits. "EV5: ..." gives
    // "5:", whose colon is cut off, and "EV11: ..." gives "11". The first two characters are not
    // checked.
    QString cislo = dmEventDescr.mid(2, 2).trimmed();
    if (cislo.size() == 2 && cislo.at(1) == u':')
        cislo.truncate(1);
    bool ok = false;
    const int typ = cislo.toInt(&ok);
    return ok ? typ : -1;
}

void gMessageEnvelopeSub::SetdmSenderOrgUnitNum(const QString& text)
{
    FSenderOrgUnitNum = CisloNeboNula(text);
}

void gMessageEnvelopeSub::SetdmRecipientOrgUnitNum(const QString& text)
{
    FRecipientOrgUnitNum = CisloNeboNula(text);
}

// Takes over the ownership. The pointer must not be null, since DejXml dereferences every entry.
void tdmDm::PridejSoubor(std::unique_ptr<TdmFile> soubor)
{
    dmFiles.push_back(std::move(soubor));
}

TdmFile& tdmDm::VytvorSoubor(const QString& obsah, const QString& mimeTyp, const QString& format,
    const QString& guidNadrizeneho, const QString& guid, const QString& metaTyp, const QString& popis)
{
    auto soubor = std::make_unique<TdmFile>();
    // Nastav also sets Zapsat, which makes SouboryXml write this content as encoded.
    soubor->dmEncodedContent.Nastav(obsah);
    soubor->dmMimeType = mimeTyp;
    soubor->dmFormat = format;
    soubor->dmUpFileGuid = guidNadrizeneho;
    soubor->dmFileGuid = guid;
    soubor->dmFileMetaType = metaTyp;
    soubor->dmFileDescr = popis;
    dmFiles.push_back(std::move(soubor));
    // The reference points to the file on the heap, so it outlives a growing vector and is valid
    // as long as the file stays in dmFiles.
    return *dmFiles.back();
}

// The order of the calls is the order of the elements. Apart from the two optional Booleans, each
// element is written even when its value is empty, and dmFiles is written even without files. The
// text ends without a line break.
QString tdmDm::DejXml() const
{
    QString xml = QString(5, u' ') + QStringLiteral("<p:dmDm xmlns:p=\"%1\">").arg(NS) + Crlf;
    const auto prvek = [&xml](const char* jmeno, const QString& hodnota) {
        xml += Prvek(7, QLatin1String(jmeno), hodnota);
    };
    prvek("dmID", dmID);
    prvek("dbIDSender", dbIDSender);
    prvek("dmSender", dmSender);
    prvek("dmSenderAddress", dmSenderAddress);
    prvek("dmSenderType", QString::number(dmSenderType));
    prvek("dmRecipient", dmRecipient);
    prvek("dmRecipientAddress", dmRecipientAddress);
    prvek("dmAmbiguousRecipient", BooleanText(dmAmbiguousRecipient));
    prvek("dmSenderOrgUnit", dmSenderOrgUnit);
    prvek("dmSenderOrgUnitNum", dmSenderOrgUnitNum());
    prvek("dbIDRecipient", dbIDRecipient);
    prvek("dmRecipientOrgUnit", dmRecipientOrgUnit);
    prvek("dmRecipientOrgUnitNum", dmRecipientOrgUnitNum());
    prvek("dmToHands", dmToHands);
    prvek("dmAnnotation", dmAnnotation);
    prvek("dmRecipientRefNumber", dmRecipientRefNumber);
    prvek("dmSenderRefNumber", dmSenderRefNumber);
    prvek("dmRecipientIdent", dmRecipientIdent);
    prvek("dmSenderIdent", dmSenderIdent);
    prvek("dmLegalTitleLaw", dmLegalTitleLaw);
    prvek("dmLegalTitleYear", dmLegalTitleYear);
    prvek("dmLegalTitleSect", dmLegalTitleSect);
    prvek("dmLegalTitlePar", dmLegalTitlePar);
    prvek("dmLegalTitlePoint", dmLegalTitlePoint);
    prvek("dmPersonalDelivery", BooleanText(dmPersonalDelivery));
    prvek("dmAllowSubstDelivery", BooleanText(dmAllowSubstDelivery));
    if (dmPublishOwnID.Zapsat)
        prvek("dmPublishOwnID", BooleanText(dmPublishOwnID.Hodnota));
    if (dmOVM.Zapsat)
        prvek("dmOVM", BooleanText(dmOVM.Hodnota));
    xml += QString(7, u' ') + QStringLiteral("<p:dmFiles>") + Crlf;
    for (const auto& soubor : dmFiles)
        xml += SouborXml(*soubor);
    xml += QString(7, u' ') + QStringLiteral("</p:dmFiles>") + Crlf;
    xml += QString(5, u' ') + QStringLiteral("</p:dmDm>");
    return xml;
}

QString XmlText(const QString& text)
{
    QString vysledek = text;
    // The ampersand has to go first; replaced later, it would turn the "&lt;" just made into
    // "&amp;lt;". "a<b&c" becomes "a&lt;b&amp;c".
    vysledek.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
    return vysledek;
}

// Escapes the double quote on top of XmlText. The apostrophe stays, which suits only attributes
// enclosed in double quotes, as all here are.
QString XmlAtribut(const QString& text)
{
    return XmlText(text).replace(u'"', QLatin1String("&quot;"));
}


namespace {

QString PrvekV20(const char* jmeno, const QString& hodnota)
{
    return QStringLiteral("<v20:%1>%2</v20:%1>").arg(QLatin1String(jmeno), XmlText(hodnota));
}

// The leading blank lets the attributes be joined directly behind the element's name and behind
// each other.
QString AtributV20(const char* jmeno, const QString& hodnota)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(jmeno), XmlAtribut(hodnota));
}

QString Pravda(bool hodnota)
{
    return hodnota ? QStringLiteral("true") : QStringLiteral("false");
}

QString ObalkaXml(const gMessageEnvelopeSub& o)
{
    QString prvky;
    const auto volitelny = [&prvky](const char* jmeno, const QString& hodnota) {
        if (!hodnota.isEmpty())
            prvky += PrvekV20(jmeno, hodnota);
    };
    // A unit number of 0 counts as not given, since the setters store 0 for an empty or unreadable
    // text; its element is left out.
    const auto cislo = [&volitelny](const char* jmeno, const QString& hodnota) {
        volitelny(jmeno, hodnota == QLatin1String("0") ? QString() : hodnota);
    };
    volitelny("dmSenderOrgUnit", o.dmSenderOrgUnit);
    cislo("dmSenderOrgUnitNum", o.dmSenderOrgUnitNum());
    // Written even when empty, unlike the texts around it.
    prvky += PrvekV20("dbIDRecipient", o.dbIDRecipient);
    volitelny("dmRecipientOrgUnit", o.dmRecipientOrgUnit);
    cislo("dmRecipientOrgUnitNum", o.dmRecipientOrgUnitNum());
    volitelny("dmToHands", o.dmToHands);
    volitelny("dmAnnotation", o.dmAnnotation);
    volitelny("dmRecipientRefNumber", o.dmRecipientRefNumber);
    volitelny("dmSenderRefNumber", o.dmSenderRefNumber);
    volitelny("dmRecipientIdent", o.dmRecipientIdent);
    volitelny("dmSenderIdent", o.dmSenderIdent);
    volitelny("dmLegalTitleLaw", o.dmLegalTitleLaw);
    volitelny("dmLegalTitleYear", o.dmLegalTitleYear);
    volitelny("dmLegalTitleSect", o.dmLegalTitleSect);
    volitelny("dmLegalTitlePar", o.dmLegalTitlePar);
    volitelny("dmLegalTitlePoint", o.dmLegalTitlePoint);
    prvky += PrvekV20("dmPersonalDelivery", Pravda(o.dmPersonalDelivery));
    prvky += PrvekV20("dmAllowSubstDelivery", Pravda(o.dmAllowSubstDelivery));
    // Here dmOVM comes before dmPublishOwnID, the reverse of DejXml, so the two lists cannot
    // simply be copied from each other.
    if (o.dmOVM.Zapsat)
        prvky += PrvekV20("dmOVM", Pravda(o.dmOVM.Hodnota));
    if (o.dmPublishOwnID.Zapsat)
        prvky += PrvekV20("dmPublishOwnID", Pravda(o.dmPublishOwnID.Hodnota));
    const QString typ = o.dmType.Zapsat && !o.dmType.Hodnota.isEmpty() ? AtributV20("dmType", o.dmType.Hodnota) : QString();
    return QStringLiteral("<v20:dmEnvelope%1>%2</v20:dmEnvelope>").arg(typ, prvky);
}

// The MIME type and the description are written even when empty, the GUIDs and the format only
// when filled, and a missing meta type becomes "main".
QString SouboryXml(const TFilesArray& soubory)
{
    QString xml;
    for (const auto& s : soubory) {
        QString atributy = AtributV20("dmMimeType", s->dmMimeType)
                           + AtributV20("dmFileMetaType", s->dmFileMetaType.isEmpty() ? QStringLiteral("main") : s->dmFileMetaType);
        if (!s->dmFileGuid.isEmpty())
            atributy += AtributV20("dmFileGuid", s->dmFileGuid);
        if (!s->dmUpFileGuid.isEmpty())
            atributy += AtributV20("dmUpFileGuid", s->dmUpFileGuid);
        atributy += AtributV20("dmFileDescr", s->dmFileDescr);
        if (!s->dmFormat.isEmpty())
            atributy += AtributV20("dmFormat", s->dmFormat);
        // XML content goes as it is, the rest as its Base64 text.
        const QString obsah = s->dmXMLContent.Zapsat && !s->dmEncodedContent.Zapsat
                                  ? QStringLiteral("<v20:dmXMLContent>%1</v20:dmXMLContent>").arg(s->dmXMLContent.Hodnota)
                                  : PrvekV20("dmEncodedContent", s->dmEncodedContent.Hodnota);
        xml += QStringLiteral("<v20:dmFile%1>%2</v20:dmFile>").arg(atributy, obsah);
    }
    return QStringLiteral("<v20:dmFiles>%1</v20:dmFiles>").arg(xml);
}


} // namespace

// Neither part declares the prefix "v20", so the element around the result has to bind it. A
// gMessageEnvelope or tdmDm may be passed as obalka, but only the values of gMessageEnvelopeSub
// are written; the files of a tdmDm go in through soubory.
QString VstupCreateMessage(const gMessageEnvelopeSub& obalka, const TFilesArray& soubory)
{
    return ObalkaXml(obalka) + SouboryXml(soubory);
}

} // namespace isds
