#include "app/mail/support/OdeslaniDatoveZpravy.h"

#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/mail/TReturnedMessage.h"

QByteArray PozadavekCreateMessage(const QString& xmlZpravy)
{
    TReturnedMessage zprava;
    zprava.NactiZXml(xmlZpravy);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:v20=\"http://isds.czechpoint.cz/v20\"><soap:Body><v20:CreateMessage>%1"
                          "</v20:CreateMessage></soap:Body></soap:Envelope>")
        .arg(isds::VstupCreateMessage(*zprava.dmDm, zprava.dmDm->dmFiles))
        .toUtf8();
}
