#include "app/mail/support/OdeslaniDatoveZpravy.h"

#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/mail/TReturnedMessage.h"

#include <QStringList>

QByteArray PozadavekCreateMessage(const QString& xmlZpravy)
{
    TReturnedMessage zprava;
    zprava.NactiZXml(xmlZpravy);
    const isds::tdmDm& dm = *zprava.dmDm;
    QString obalka;
    const auto atribut = [&obalka](const char* jmeno, const QString& hodnota) {
        if (!hodnota.isEmpty())
            obalka += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(jmeno), isds::XmlAtribut(hodnota));
    };
    const auto logicka = [](bool hodnota) { return hodnota ? QStringLiteral("true") : QStringLiteral("false"); };
    atribut("dmSenderOrgUnit", dm.dmSenderOrgUnit);
    atribut("dbIDRecipient", dm.dbIDRecipient);
    atribut("dmRecipientOrgUnit", dm.dmRecipientOrgUnit);
    atribut("dmToHands", dm.dmToHands);
    atribut("dmAnnotation", dm.dmAnnotation);
    atribut("dmRecipientRefNumber", dm.dmRecipientRefNumber);
    atribut("dmSenderRefNumber", dm.dmSenderRefNumber);
    atribut("dmRecipientIdent", dm.dmRecipientIdent);
    atribut("dmSenderIdent", dm.dmSenderIdent);
    atribut("dmLegalTitleLaw", dm.dmLegalTitleLaw);
    atribut("dmLegalTitleYear", dm.dmLegalTitleYear);
    atribut("dmLegalTitleSect", dm.dmLegalTitleSect);
    atribut("dmLegalTitlePar", dm.dmLegalTitlePar);
    atribut("dmLegalTitlePoint", dm.dmLegalTitlePoint);
    atribut("dmPersonalDelivery", logicka(dm.dmPersonalDelivery));
    atribut("dmAllowSubstDelivery", logicka(dm.dmAllowSubstDelivery));
    if (dm.dmPublishOwnID.Zapsat)
        atribut("dmPublishOwnID", logicka(dm.dmPublishOwnID.Hodnota));
    QString soubory;
    for (const auto& soubor : dm.dmFiles)
        soubory += QStringLiteral("<v20:dmFile dmMimeType=\"%1\" dmFileMetaType=\"%2\" dmFileDescr=\"%3\">"
                                  "<v20:dmEncodedContent>%4</v20:dmEncodedContent></v20:dmFile>")
                       .arg(isds::XmlAtribut(soubor->dmMimeType),
                            isds::XmlAtribut(soubor->dmFileMetaType.isEmpty() ? QStringLiteral("main")
                                                                               : soubor->dmFileMetaType),
                            isds::XmlAtribut(soubor->dmFileDescr), soubor->DejObsah());
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:v20=\"http://isds.czechpoint.cz/v20\"><soap:Body><v20:CreateMessage>"
                          "<v20:dmEnvelope%1/><v20:dmFiles>%2</v20:dmFiles></v20:CreateMessage></soap:Body>"
                          "</soap:Envelope>")
        .arg(obalka, soubory)
        .toUtf8();
}
