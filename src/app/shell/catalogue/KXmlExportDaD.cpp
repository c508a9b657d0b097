/*
 * Reads a DaD definition from its text, writes rows as the XML it describes and checks the written
 * file. RozlozDaD parses and validates, using CtiPrvky for the nested elements. One ZapisXmlDaD
 * writes a flat document from a given dataset; the other walks the element tree and gets its
 * datasets through the otevri callback. The writers do not check element names again, so they rely
 * on a definition that went through RozlozDaD. JeStrukturovana tells which of the two writers
 * fits.
 */
#include "app/shell/catalogue/KXmlExportDaD.h"

#include "platform/Exception.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QFile>

#include <algorithm>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Element names from a stored text: plain XML names without a prefix.
bool JeJmenoElementu(const QString& jmeno)
{
    // Static, so the pattern is compiled once. Letters outside ASCII do not match: "Pisemnost"
    // passes, "Písemnost" does not.
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return vzor.match(jmeno).hasMatch();
}

using TChybaDaD = std::function<Exception(const QString&)>;

// The attributes of an element but those the DaD itself reads.
std::vector<std::pair<QString, QString>> PevneAtributy(const QXmlStreamAttributes& atributy,
    std::initializer_list<const char*> vlastni, const TChybaDaD& chyba)
{
    std::vector<std::pair<QString, QString>> pevne;
    for (const QXmlStreamAttribute& a : atributy) {
        // The names in vlastni steer the export and are not output. The others are kept in their
        // written order as constant attributes.
        if (std::any_of(vlastni.begin(), vlastni.end(), [&a](const char* v) { return a.name() == QLatin1String(v); }))
            continue;
        if (!JeJmenoElementu(a.name().toString()))
            throw chyba(QStringLiteral("atribut %1 není jméno XML.").arg(a.name().toString()));
        pevne.emplace_back(a.name().toString(), a.value().toString());
    }
    return pevne;
}

// The Prvek children of the current element, up to its end.
std::vector<TDadPrvek> CtiPrvky(QXmlStreamReader& xml, const TChybaDaD& chyba)
{
    std::vector<TDadPrvek> prvky;
    // Returns false at the parent's end tag, but also on malformed XML. The loop then ends
    // quietly, and RozlozDaD finds the error through hasError.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Prvek")
            throw chyba(QStringLiteral("neznámý element %1.").arg(xml.name().toString()));
        const QXmlStreamAttributes atributy = xml.attributes();
        TDadPrvek prvek;
        prvek.Nazev = atributy.value(QStringLiteral("nazev")).toString();
        if (!JeJmenoElementu(prvek.Nazev))
            throw chyba(QStringLiteral("jméno prvku \"%1\" není jméno XML.").arg(prvek.Nazev));
        prvek.Zdroj = atributy.value(QStringLiteral("zdroj")).toString().trimmed();
        // Only the exact text "ano" asks for an element per row; anything else, or no attribute,
        // means the first row only.
        prvek.Radky = atributy.value(QStringLiteral("radky")) == u"ano";
        prvek.Atributy = PevneAtributy(atributy, {"nazev", "zdroj", "radky"}, chyba);
        // Has to come after this element's attributes are read, because it moves the reader on. It
        // also consumes the element up to its end tag, even with no children, so that the loop's
        // next read finds a sibling.
        prvek.Prvky = CtiPrvky(xml, chyba);
        prvky.push_back(std::move(prvek));
    }
    return prvky;
}

void ZapisAtributyRadku(QXmlStreamWriter& xml, TDataSet& data)
{
    // Names are lowercased and both null and empty values are left out. The flat writer differs:
    // it keeps the column's case and writes empty values.
    for (TField* pole : data.Fields())
        if (!pole->IsNull() && !pole->AsString().isEmpty())
            xml.writeAttribute(pole->FieldName().toLower(), pole->AsString());
}

void ZapisPrvek(QXmlStreamWriter& xml, const TDadPrvek& prvek, const TOtevriZdrojDaD& otevri)
{
    // Split into start and content because attributes can only be written before the first child.
    // The row's columns go in between: fixed attributes, column attributes, children, end tag.
    const auto zacni = [&xml, &prvek] {
        xml.writeStartElement(prvek.Nazev);
        for (const auto& [jmeno, hodnota] : prvek.Atributy)
            xml.writeAttribute(jmeno, hodnota);
    };
    const auto obsah = [&] {
        for (const TDadPrvek& p : prvek.Prvky)
            ZapisPrvek(xml, p, otevri);
        xml.writeEndElement();
    };
    if (prvek.Zdroj.isEmpty()) {
        zacni();
        obsah();
        return;
    }
    // Runs on every call, so a nested element's source is opened again for each row of its parent:
    // three parent rows open it three times.
    const std::unique_ptr<TDataSet> data = otevri(prvek.Zdroj);
    for (data->First(); !data->Eof(); data->Next()) {
        zacni();
        ZapisAtributyRadku(xml, *data);
        obsah();
        // Without Radky the element is written for the first row only.
        if (!prvek.Radky)
            break;
    }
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
    // Filled by position, so the order must follow the fields of TDadDefinice.
    TDadDefinice dad{atributy.value(QStringLiteral("koren")).toString(), atributy.value(QStringLiteral("radek")).toString(),
        atributy.value(QStringLiteral("zdroj")).toString().trimmed(), {}, {}};
    dad.Atributy = PevneAtributy(atributy, {"koren", "radek", "zdroj"}, chyba);
    dad.Prvky = CtiPrvky(xml, chyba);
    // Must follow CtiPrvky: a text broken off in the middle would otherwise pass as a definition
    // with fewer elements.
    if (xml.hasError())
        throw chyba(xml.errorString());
    // The row element's name is required only of a flat DaD; a structured one does not use it.
    if (!JeJmenoElementu(dad.Koren) || (!dad.JeStrukturovana() && !JeJmenoElementu(dad.Radek)))
        throw chyba(QStringLiteral("jména elementů koren a radek musí být jména XML."));
    return dad;
}

// Uses only Koren and Radek of the definition. The dataset is rewound first and left at its end.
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
    // One check at the end is enough, because the writer remembers a failure of any earlier write.
    if (xml.hasError())
        throw Exception(QStringLiteral("XML se nepodařilo zapsat: %1").arg(vystup.errorString()));
}

void ZapisXmlDaD(const TDadDefinice& dad, const TOtevriZdrojDaD& otevri, QIODevice& vystup)
{
    QXmlStreamWriter xml(&vystup);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(dad.Koren);
    // The root's attributes must be out before the first child element is started.
    for (const auto& [jmeno, hodnota] : dad.Atributy)
        xml.writeAttribute(jmeno, hodnota);
    for (const TDadPrvek& p : dad.Prvky)
        ZapisPrvek(xml, p, otevri);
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
    // The rest is read only to make the parser check it. Going on past the root's end also catches
    // content after it, and a file cut short leaves an error for hasError.
    xml.skipCurrentElement();
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}
