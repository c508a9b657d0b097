#pragma once

#include "nonvisual/model/TDocCacheBase.h"

#include <QIcon>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class TCustomImageList;

// What a document file's type is asked for (DOCINFO's request flags).
constexpr quint32 DI_IKONA = 0x100;
constexpr quint32 DI_MALA_IKONA = 0x200;
constexpr quint32 DI_NAZEV_TYPU = 0x400;
// The caller shows an image file's picture itself as its icon.
constexpr quint32 DI_OBRAZEK_JAKO_IKONA = 0x10000000;

// What the desktop knows of a file type, filled by NactiDocInfo.
struct DOCINFO {
    quint32 Pozadavky = 0;
    QIcon Ikona;
    // The type's icon in the desktop's icon theme; empty when it has none.
    QString NazevIkony;
    QString NazevTypu;
    bool ObecnaIkona = false;
    // "image", "text", "audio", "video", "compressed", "system" or empty.
    QString PerceivedType;
};

// The editor a document's content opens in, by its kind number.
enum TDruhEditoru : quint8 {
    deVychozi = 0,
    deXmlFormular = 1,
    deRtf = 2,
    deWebProhlizec = 4,
    deZastupce = 7,
    deInternetovyOdkaz = 8,
    deProstyText = 9,
    deSql = 10,
    deHtmlEditor = 11,
};

// Fills the record for the extension from the desktop's MIME database and
// icon theme; true when an icon was found. An extension the database does
// not know leaves the record empty.
bool NactiDocInfo(const QString& pripona, DOCINFO& info);

// The document information cache: description, icons and editor kind of
// a file type by its extension, asked of the desktop once per extension
// and kept for the run. Entry 0 stands for files of no known type. Each
// entry has its large icon in the cache's own 32 x 32 list at its index
// and its small icon in the program's global image list at the base offset
// plus its index (the document-cache base adds the offset for its callers).
class TDocInfoCache : public TDocCacheBase {
public:
    TDocInfoCache();
    ~TDocInfoCache() override;

    // The global image list takes the small icons from now on: its current
    // count becomes the base offset, and the generic icons are added. The
    // main data module hands its list over once after login; until then
    // every extension reads as entry 0.
    void NastavSeznamIkon(TCustomImageList* seznam);
    const TCustomImageList& VelkeIkony() const { return *FVelkeIkony; }

    int DejIndex(const QString& pripona);
    // DejIndex for the object model; -1 (unknown) until the list is handed over.
    int DejIndexPripony(const QString& pripona) override;
    int NajdiPriponu(const QString& pripona) const;
    int PridejZaznam(const QString& pripona, const DOCINFO& info);
    int PocetZaznamu() const { return int(FZaznamy.size()); }

    QIcon DejVelkouIkonu(int index) const;
    QIcon DejMalouIkonu(int index) const;
    QString DejPopis(int index) const;
    bool MaObecnouIkonu(int index) const;
    // The entry's kind; a default one of a text-like type reads as plain text.
    int DejDruhEditoru(int index) const;
    int DruhPodlePripony(const QString& pripona) const;
    bool XmlEditorDostupny() const;

private:
    struct TZaznam {
        QString Pripona;
        QString Popis;
        bool ObecnaIkona = false;
        quint8 Druh = deVychozi;
        quint8 PerceivedType = 0;
    };
    const TZaznam* Zaznam(int index) const;

    std::vector<TZaznam> FZaznamy;
    std::unique_ptr<TCustomImageList> FVelkeIkony;
    TCustomImageList* FMaleIkony = nullptr;
};
