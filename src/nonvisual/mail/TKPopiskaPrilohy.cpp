#include "nonvisual/mail/TKPopiskaPrilohy.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QFileInfo>
#include <QStringList>
#include <gmime/gmime.h>

namespace {

const QChar OddelovacPopisky = QLatin1Char(';');

QString BezZakazanychZnakuJmena(QString jmeno)
{
    for (QChar& znak : jmeno)
        if (TKPopiskaPrilohy::ZakazaneZnaky.contains(znak))
            znak = QLatin1Char('_');
    return jmeno;
}

// The name a part without one gets from its content type.
QString JmenoZTypuObsahu(const QString& contentType, const QString& idPartu)
{
    if (contentType.isEmpty())
        return QStringLiteral("ATT-") + idPartu;
    const qsizetype lomitko = contentType.indexOf(u'/');
    const QString druhy = lomitko < 0 ? QString() : contentType.mid(lomitko + 1);
    const bool aplikace = contentType.left(lomitko).toUpper() == QLatin1String("APPLICATION");
    QString jmeno = (aplikace && !druhy.isEmpty() ? druhy : QString(contentType).replace(u'/', u'-')) + u'-' + idPartu;
    return jmeno.replace(u'.', u'_');
}

// The file name a part carries: a leaf part's (its disposition, else its
// type's "name"), a message or multipart's disposition.
QString JmenoPartu(GMimeObject* part)
{
    const char* jmeno = GMIME_IS_PART(part) ? g_mime_part_get_filename(GMIME_PART(part))
                                            : g_mime_object_get_content_disposition_parameter(part, "filename");
    return QString::fromUtf8(jmeno);
}

// The part's content as it travels, in its transfer encoding.
qint64 DelkaZakodovanehoObsahu(GMimeObject* part)
{
    GMimeStream* proud = g_mime_stream_mem_new();
    g_mime_object_write_content_to_stream(part, nullptr, proud);
    const qint64 delka = g_mime_stream_length(proud);
    g_object_unref(proud);
    return delka;
}

} // namespace

const QString TKPopiskaPrilohy::ZakazaneZnaky = QStringLiteral("|\"'/\\?*<>:;");

void TKPopiskaPrilohy::Clear()
{
    Jmeno.clear();
    Zdroj.clear();
    IdObjektu.clear();
    ContentType.clear();
    IdPartu.clear();
    Velikost = 0;
}

void TKPopiskaPrilohy::ZMimePartu(GMimeObject* part, const QString& idPartu, TKSQLConnection* session)
{
    IdObjektu.clear();
    IdPartu = idPartu;
    GMimeContentType* typ = g_mime_object_get_content_type(part);
    ContentType = QString::fromUtf8(g_mime_content_type_get_media_type(typ)) + u'/'
        + QString::fromUtf8(g_mime_content_type_get_media_subtype(typ));
    Jmeno = JmenoPartu(part);
    Pripona = DejPriponu(session, true);
    Jmeno = DejJmenoSouboru(session);
    Zdroj = Jmeno;
    Velikost = (DelkaZakodovanehoObsahu(part) + 999) / 1000;
}

void TKPopiskaPrilohy::ZRadku(const QString& radek)
{
    const QStringList pole = radek.split(OddelovacPopisky);
    const auto dej = [&](int i) { return i < pole.size() ? pole.at(i) : QString(); };
    Jmeno = dej(0);
    Zdroj = dej(1);
    IdObjektu = dej(2);
    ContentType = dej(3);
    bool cislo = false;
    Velikost = dej(4).toLongLong(&cislo);
    if (!cislo)
        Velikost = 0;
    IdPartu = dej(5);
    Pripona = dej(6);
    IdDefExportu = dej(7);
}

QString TKPopiskaPrilohy::DejRadek() const
{
    const QStringList pole{Jmeno, Zdroj, IdObjektu, ContentType, QString::number(Velikost), IdPartu, Pripona,
                           IdDefExportu};
    for (const QString& p : pole)
        if (p.contains(OddelovacPopisky) || p.contains(u'\r') || p.contains(u'\n'))
            throw ExceptLumravia(QStringLiteral("Přílohu \"%s\" nelze uložit: \"%s\" obsahuje středník nebo konec "
                                                "řádku, které popis přílohy nepřipouští."),
                                 {Jmeno, p}, kve_Stredni, nullptr, QStringLiteral("DejRadek"), QStringLiteral("*DLG*"));
    return pole.join(OddelovacPopisky);
}

bool TKPopiskaPrilohy::JeZprava() const
{
    return ContentType.toUpper() == QLatin1String("MESSAGE/RFC822");
}

QString TKPopiskaPrilohy::DejJmenoSouboru(TKSQLConnection* session)
{
    QString jmeno = BezZakazanychZnakuJmena(Jmeno.isEmpty() ? JmenoZTypuObsahu(ContentType, IdPartu) : Jmeno);
    if (QFileInfo(jmeno).suffix().isEmpty())
        jmeno += u'.' + DejPriponu(session, false);
    if (Jmeno.isEmpty())
        Jmeno = jmeno;
    return jmeno;
}

QString TKPopiskaPrilohy::DejPriponu(TKSQLConnection* session, bool velkymi)
{
    QString pripona = Pripona.isEmpty() ? QFileInfo(Jmeno).suffix() : Pripona;
    if (pripona.isEmpty() && !ContentType.isEmpty() && session) {
        try {
            pripona = session->DejSQLStr(
                QStringLiteral("SET :Result = (SELECT EXTENSION_COTEX FROM TCOTEX WHERE lower(CONTENT_TYPE_COTEX) = "
                               "lower(:<ContentType) AND EXTENSION_COTEX <> null ORDER BY PRIORITY_COTEX, "
                               "IDI_BINFM_COTEX LIMIT 1)"),
                QString(), {SQLArgText(QStringLiteral("ContentType"), ContentType)});
        } catch (const std::exception&) {
            // Without the table's answer the attachment still gets "DAT".
        }
    }
    if (pripona.isEmpty())
        pripona = QStringLiteral("DAT");
    if (pripona.startsWith(u'.'))
        pripona.remove(0, 1);
    pripona = velkymi ? pripona.toUpper() : pripona.toLower();
    if (Pripona.isEmpty())
        Pripona = pripona;
    return pripona;
}

QString TKPopiskaPrilohy::DejFiltr(TKSQLConnection* session) const
{
    const QString pripona = Pripona.toLower();
    if (pripona.isEmpty() || !session)
        return {};
    try {
        const QString nazev = session->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT NAME_BINFM FROM TBINFM WHERE IDI_BINFM = "
                           "Get_document_binfm(:<Pripona, :<ContentType))"),
            QString(), {SQLArgText(QStringLiteral("Pripona"), pripona), SQLArgText(QStringLiteral("ContentType"), ContentType)});
        if (nazev.isEmpty())
            return {};
        return nazev + QStringLiteral(" (*.") + pripona + QStringLiteral(")|*.") + pripona;
    } catch (const std::exception&) {
        return {};
    }
}
