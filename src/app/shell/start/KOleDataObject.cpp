/*
 * Offers the program's text on the clipboard lazily: the Qt clipboard gets a small MIME object
 * that reads back through TKOleDataObject when asked. SetText stores the text and marks it as the
 * current format, and DoSchranky then hands a new MIME object over. The current format steers both
 * the MIME object and the enumerator; with 0 neither offers anything. Format numbers come from a
 * registry kept for the whole run.
 */
#include "app/shell/start/KOleDataObject.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <map>

namespace {

// Numbers of registered formats begin where the clipboard protocol puts them.
constexpr quint16 PrvniRegistrovanyFormat = 0xC000;
constexpr quint32 DATADIR_GET = 1;
const QString TextMime = QStringLiteral("text/plain");

struct TRegistrFormatu {
    std::map<QString, quint16> Cisla;
    std::map<quint16, QString> Mime;
};

TRegistrFormatu& Registr()
{
    static TRegistrFormatu registr;
    return registr;
}

QClipboard* Schranka()
{
    // Without a QGuiApplication, as under a plain QCoreApplication, there is no clipboard; callers
    // get null and have to test it.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

// What the clipboard holds while the data object is there: it asks the
// object for its text only when another program reads it.
class TKOleMimeData : public QMimeData {
public:
    explicit TKOleMimeData(const TKOleDataObject& objekt) : FObjekt(objekt) {}

    QStringList formats() const override
    {
        return FObjekt.AktualniFormat() == CF_TEXT ? QStringList{TextMime} : QStringList{};
    }
    bool hasFormat(const QString& mime) const override { return formats().contains(mime); }

protected:
    QVariant retrieveData(const QString& mime, QMetaType) const override
    {
        QByteArray blok;
        // GetData does not look at the current format and answers an emptied object with an empty
        // text, so the format is tested here first.
        if (mime != TextMime || FObjekt.AktualniFormat() != CF_TEXT
            || FObjekt.GetData(TFormatEtc{CF_TEXT}, blok) != TOleVysledek::S_OK)
            return {};
        blok.chop(1); // MIME text carries no terminating zero
        return blok;
    }

private:
    const TKOleDataObject& FObjekt;
};

quint16 RegisterClipboardFormat(const QString& nazev)
{
    TRegistrFormatu& registr = Registr();
    if (auto it = registr.Cisla.find(nazev); it != registr.Cisla.end())
        return it->second;
    // Entries are never removed, so the size gives the next free number: the first name gets
    // 0xC000, the second 0xC001.
    const auto cislo = quint16(PrvniRegistrovanyFormat + registr.Cisla.size());
    registr.Cisla.emplace(nazev, cislo);
    registr.Mime.emplace(cislo, QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(nazev));
    return cislo;
}

void RegistrujFormatySchranky()
{
    RegisterClipboardFormat(QString::fromLatin1(FormatDatObjekt));
    RegisterClipboardFormat(QString::fromLatin1(FormatDatObjList));
}

QString MimeTypFormatu(quint16 format)
{
    if (format == CF_TEXT)
        return TextMime;
    const auto& mime = Registr().Mime;
    const auto it = mime.find(format);
    return it == mime.end() ? QString() : it->second;
}

// ---- Format enumerator -----------------------------------------------------------

TKEnumFormatEtc::TKEnumFormatEtc(const TClipFormats& formaty, quint16 filtr, size_t pozice)
    : FFormaty(formaty), FFiltr(filtr), FPozice(pozice)
{
}

TOleVysledek TKEnumFormatEtc::Next(size_t pocet, std::vector<TFormatEtc>& vystup, size_t* nacteno)
{
    size_t kopirovano = 0;
    // Taken before the loop, so a call that starts at the end gives S_FALSE even for a count of 0.
    const bool naKonci = FPozice >= FFormaty.size();
    while (!naKonci && kopirovano < pocet && FPozice < FFormaty.size()) {
        if (FFormaty[FPozice].Format == FFiltr) {
            vystup.push_back(FFormaty[FPozice]);
            ++kopirovano;
        }
        // The position moves past entries the filter rejects too. With the three formats of the
        // data object and CF_TEXT as filter, Next(2) copies one entry, stops at position 3 and
        // gives S_FALSE.
        ++FPozice;
    }
    if (nacteno)
        *nacteno = kopirovano;
    return !naKonci && kopirovano == pocet ? TOleVysledek::S_OK : TOleVysledek::S_FALSE;
}

TOleVysledek TKEnumFormatEtc::Skip(size_t pocet)
{
    // Counts entries of the whole list, not only matching ones, and may pass the end; Next then
    // copies nothing.
    FPozice += pocet;
    return TOleVysledek::S_OK;
}

TOleVysledek TKEnumFormatEtc::Reset()
{
    FPozice = 0;
    return TOleVysledek::S_OK;
}

std::unique_ptr<TKEnumFormatEtc> TKEnumFormatEtc::Clone() const
{
    return std::make_unique<TKEnumFormatEtc>(FFormaty, FFiltr, FPozice);
}

// ---- Data object ---------------------------------------------------------------

TKOleDataObject::TKOleDataObject()
    : FDatObjekt(std::make_unique<TKDatObjekt>()), FDatObjList(std::make_unique<TKDatObjList>())
{
    FFormaty = {TFormatEtc{CF_TEXT}, TFormatEtc{RegisterClipboardFormat(QString::fromLatin1(FormatDatObjekt))},
                TFormatEtc{RegisterClipboardFormat(QString::fromLatin1(FormatDatObjList))}};
}

TKOleDataObject::~TKOleDataObject()
{
    // The MIME object on the clipboard holds a reference to this object, so it has to go before
    // the members do.
    if (JeVeSchrance())
        Schranka()->clear();
}

void TKOleDataObject::SetText(const QString& text)
{
    FText = text;
    FAktualniFormat = CF_TEXT;
}

void TKOleDataObject::DoSchranky()
{
    if (QClipboard* schranka = Schranka()) {
        auto* mime = new TKOleMimeData(*this);
        // The clipboard takes ownership of the MIME object. The QPointer only watches it and turns
        // null once the clipboard deletes it.
        FMimeData = mime;
        schranka->setMimeData(mime);
    }
}

bool TKOleDataObject::JeVeSchrance() const
{
    QClipboard* schranka = Schranka();
    // The null test comes first: without it, an empty FMimeData would equal an empty clipboard and
    // count as ours.
    return FMimeData && schranka && schranka->mimeData() == FMimeData;
}

void TKOleDataObject::Vyprazdni()
{
    if (JeVeSchrance())
        Schranka()->clear();
    Vymaz();
}

void TKOleDataObject::UvolniSchranku()
{
    if (JeVeSchrance()) {
        // The clipboard keeps what we offered, without the object behind it.
        auto* kopie = new QMimeData;
        // The data is read through this object, so the copy must be complete before setMimeData
        // replaces the source and before Vymaz drops the text.
        for (const QString& mime : FMimeData->formats())
            kopie->setData(mime, FMimeData->data(mime));
        Schranka()->setMimeData(kopie);
    }
    Vymaz();
}

void TKOleDataObject::Vymaz()
{
    // From here on formats() of a MIME object still tied to this one gives an empty list.
    FAktualniFormat = 0;
    FDatObjekt->Clear();
    FDatObjList->Vymaz();
    FText.clear();
}

TOleVysledek TKOleDataObject::GetData(const TFormatEtc& format, QByteArray& data) const
{
    // Index and medium are not examined; only aspect and format number decide.
    if (format.Aspekt != DVASPECT_CONTENT || format.Format != CF_TEXT)
        return TOleVysledek::DV_E_FORMATETC;
    // A UTF-8 text with its terminating zero: an empty text is one zero byte.
    data = FText.toUtf8();
    data.append('\0');
    return TOleVysledek::S_OK;
}

TOleVysledek TKOleDataObject::QueryGetData(const TFormatEtc& format) const
{
    if (format.Aspekt != DVASPECT_CONTENT)
        return TOleVysledek::DV_E_FORMATETC;
    // A wrong aspect is an error, while another format or medium is only S_FALSE.
    return format.Format == CF_TEXT && (format.Media & TYMED_HGLOBAL) ? TOleVysledek::S_OK : TOleVysledek::S_FALSE;
}

TOleVysledek TKOleDataObject::GetCanonicalFormatEtc(const TFormatEtc& format, TFormatEtc& vystup) const
{
    vystup = format;
    return TOleVysledek::DATA_S_SAMEFORMATETC;
}

TOleVysledek TKOleDataObject::SetData(const TFormatEtc&, const QByteArray&)
{
    return TOleVysledek::DV_E_FORMATETC;
}

TOleVysledek TKOleDataObject::EnumFormatEtc(quint32 smer, std::unique_ptr<TKEnumFormatEtc>& vystup) const
{
    if (smer != DATADIR_GET) {
        vystup.reset();
        return TOleVysledek::E_NOTIMPL;
    }
    // The filter is the format current at this moment; a later SetText does not change an existing
    // enumerator. The enumerator refers to FFormaty without copying it, so this object must
    // outlive it.
    vystup = std::make_unique<TKEnumFormatEtc>(FFormaty, FAktualniFormat);
    return TOleVysledek::S_OK;
}
