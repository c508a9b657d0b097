#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class TKDatObjekt;
class TKDatObjList;
class QMimeData;

// The standard text format, as other programs ask the clipboard for it.
constexpr quint16 CF_TEXT = 1;

// The names of the system's own clipboard formats: one object of the object
// table and a list of them.
inline constexpr char FormatDatObjekt[] = "Lumravia - TKDatObjekt";
inline constexpr char FormatDatObjList[] = "Lumravia - TKDatObjList";

// The answers of the data object and its format enumerator, numbered as
// the clipboard protocol the other programs of the system speak.
enum class TOleVysledek : quint32 {
    S_OK = 0,
    S_FALSE = 1,
    DATA_S_SAMEFORMATETC = 0x00040130,
    E_NOTIMPL = 0x80004001,
    DV_E_FORMATETC = 0x80040064,
    STG_E_MEDIUMFULL = 0x80030070,
};

constexpr quint32 DVASPECT_CONTENT = 1;
constexpr quint32 TYMED_HGLOBAL = 1;

// One format a data object offers: its number, the aspect, the index
// (-1 for all) and the media it comes on.
struct TFormatEtc {
    quint16 Format = 0;
    quint32 Aspekt = DVASPECT_CONTENT;
    qint32 Index = -1;
    quint32 Media = TYMED_HGLOBAL;

    bool operator==(const TFormatEtc&) const = default;
};

using TClipFormats = std::vector<TFormatEtc>;

// Registers a clipboard format by its name once for the run and gives its
// number; the same name always gives the same number. The program
// registers the system's two formats at its start (RegistrujFormatySchranky).
quint16 RegisterClipboardFormat(const QString& nazev);
void RegistrujFormatySchranky();
// The MIME type under which a format travels on the clipboard (a registered
// one by its name, as Qt names the formats of other platforms' clipboards);
// empty for a number nobody registered.
QString MimeTypFormatu(quint16 format);

// Walks a format list, giving the formats whose number is the filter.
class TKEnumFormatEtc {
public:
    TKEnumFormatEtc(const TClipFormats& formaty, quint16 filtr, size_t pozice = 0);

    // Copies up to pocet matching formats from the position on; S_OK when
    // pocet were copied, S_FALSE when fewer (or at the end).
    TOleVysledek Next(size_t pocet, std::vector<TFormatEtc>& vystup, size_t* nacteno = nullptr);
    TOleVysledek Skip(size_t pocet);
    TOleVysledek Reset();
    std::unique_ptr<TKEnumFormatEtc> Clone() const;

private:
    const TClipFormats& FFormaty;
    quint16 FFiltr;
    size_t FPozice;
};

// The main client's clipboard data object: it offers plain text, knows the
// system's two formats and keeps an object and an object list for them.
// The main data module owns the one instance of the run; at the end it
// flushes it, so that text put on the clipboard outlives the program,
// unless another program owns the clipboard by then.
class TKOleDataObject {
public:
    TKOleDataObject();
    ~TKOleDataObject();

    const TClipFormats& Formaty() const { return FFormaty; }
    // The format the object currently offers; 0 when empty.
    quint16 AktualniFormat() const { return FAktualniFormat; }
    QString Text() const { return FText; }
    // Fills the object with text, offered as CF_TEXT.
    void SetText(const QString& text);
    TKDatObjekt& DatObjekt() const { return *FDatObjekt; }
    TKDatObjList& DatObjList() const { return *FDatObjList; }

    // Puts the object on the clipboard.
    void DoSchranky();
    // Whether the clipboard holds this object now.
    bool JeVeSchrance() const;
    // Empties the clipboard when it holds this object, then the object.
    void Vyprazdni();
    // Leaves a copy of the data on the clipboard when it holds this object,
    // then empties the object.
    void UvolniSchranku();

    // The text with its terminating zero; DV_E_FORMATETC for any request
    // but the content of CF_TEXT.
    TOleVysledek GetData(const TFormatEtc& format, QByteArray& data) const;
    TOleVysledek QueryGetData(const TFormatEtc& format) const;
    TOleVysledek GetCanonicalFormatEtc(const TFormatEtc& format, TFormatEtc& vystup) const;
    // The object takes no data from others.
    TOleVysledek SetData(const TFormatEtc& format, const QByteArray& data);
    // Formats of the current one, for reading only (the direction 1 is
    // DATADIR_GET); E_NOTIMPL and no enumerator for any other.
    TOleVysledek EnumFormatEtc(quint32 smer, std::unique_ptr<TKEnumFormatEtc>& vystup) const;

private:
    void Vymaz();

    TClipFormats FFormaty;
    quint16 FAktualniFormat = 0;
    QString FText;
    std::unique_ptr<TKDatObjekt> FDatObjekt;
    std::unique_ptr<TKDatObjList> FDatObjList;
    QPointer<QMimeData> FMimeData;
};
