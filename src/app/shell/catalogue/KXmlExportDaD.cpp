#include "app/shell/catalogue/KXmlExportDaD.h"

#include "platform/Exception.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Element names from a stored text: plain XML names without a prefix.
bool JeJmenoElementu(const QString& jmeno)
{
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return vzor.match(jmeno).hasMatch();
}

} // namespace

TDadDefinice RozlozDaD(const QString& nazev, const QString& text)
{
    QXmlStreamReader xml(text);
    const auto chyba = [&nazev](const QString& duvod) {
        return Exception(QStringLiteral("DaD definice %1 je chybná: %2").arg(nazev, duvod));
    };
    if (!xml.readNextStartElement() || xml.name() != u"DaD")
        throw chyba(QStringLiteral("chybí element DaD."));
    const QXmlStreamAttributes atributy = xml.attributes();
    TDadDefinice dad{atributy.value(QStringLiteral("koren")).toString(), atributy.value(QStringLiteral("radek")).toString(),
        atributy.value(QStringLiteral("zdroj")).toString().trimmed()};
    xml.skipCurrentElement();
    if (xml.hasError())
        throw chyba(xml.errorString());
    if (!JeJmenoElementu(dad.Koren) || !JeJmenoElementu(dad.Radek))
        throw chyba(QStringLiteral("jména elementů koren a radek musí být jména XML."));
    return dad;
}

void ZapisXmlDaD(const TDadDefinice& dad, TDataSet& data, QIODevice& vystup)
{
    QXmlStreamWriter xml(&vystup);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(dad.Koren);
    for (data.First(); !data.Eof(); data.Next()) {
        xml.writeStartElement(dad.Radek);
        for (TField* pole : data.Fields()) {
            if (pole->IsNull())
                continue;
            xml.writeTextElement(pole->FieldName(), pole->AsString());
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        throw Exception(QStringLiteral("XML se nepodařilo zapsat: %1").arg(vystup.errorString()));
}

bool OverXmlDaD(const TDadDefinice& dad, const QString& soubor)
{
    QFile file(soubor);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != dad.Koren)
        return false;
    xml.skipCurrentElement();
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}
