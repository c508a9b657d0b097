#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatovaTrida.h"

class QIODevice;

// The data class of documents: a document's icon is that of its file type
// when the program keeps a document-information cache.
class TKDatovaTridaDokum : public TKDatovaTrida {
public:
    explicit TKDatovaTridaDokum(TKSQLConnection* session);

    // The icon number that asks for the file type's icon.
    static constexpr int IkonaTypuSouboru = 105;

    int DejCisloIkony(const QString& idObjct, int ikona) const override;
};

// The class query of documents: imports a file as a new document or into
// the current one (filing a new document into a folder), and tells the
// document's file type, size and web design.
class TKWQueryTridaDokum : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryTridaDokum(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBDM"); }

    // The folder an imported document is filed into; empty: none.
    QString IdSlozky() const { return FIdSlozky; }
    void SetIdSlozky(const QString& value) { FIdSlozky = value; }

    // Document classes only: any other code raises code "1001".
    void SetKodTridy(const QString& value) override;
    void PripojFieldy(bool init) override;

    QString GetContentType();
    // Bytes of the content.
    qint64 DejVelikost();
    // The size for people: "512 bajtů", "1,5 kB (1 536 bajtů)", "2,00 MB (...)".
    QString DejVelikostText();
    QString GetFileExt();
    QString GetFileName();
    // 0 no HTML document, 1 HTML without a web design, 2 with one.
    int JeNavrzenyHtml();
    // The style sheet file of the document's web design; empty without one.
    QString GetCssCurrFileName();

    // Imports the file; false when it cannot be read or imported. Only a
    // regular file: a FIFO, device or folder is refused, as reading it may
    // never end.
    bool ImportDokum(const QString& soubor, const QString& nazev);
    // Imports the stream as the file: a browsing query creates a new
    // document (filed into IdSlozky) and stays browsing on it; a query being
    // edited or inserted takes the file into its current record. The stream
    // is read a piece at a time and refused whole beyond MezImportu.
    bool ImportDokum(QIODevice* stream, const QString& soubor, const QString& nazev);
    // The most bytes an imported file may have: the documents' setting
    // LIMIT_IMPORT_KB (TGLINF, section OBDM), VychoziMezImportuKb when unset;
    // read once per query.
    qint64 MezImportu();
    static constexpr int VychoziMezImportuKb = 100 * 1024;
    // Kind 1 (a file), the file's name and extension (upper case, no dot,
    // at most five characters).
    bool NastavDocProp(const QString& soubor);

    TField* FldFileExtDokum = nullptr;
    TField* FldFileNameDokum = nullptr;
    TField* FldObsahDokum = nullptr;

private:
    void ZaradDoSlozky();
    // The stream's bytes up to the import limit; raises beyond it.
    QByteArray NactiObsah(QIODevice& stream, const QString& soubor);

    QString FIdSlozky;
    qint64 FMezImportu = -1;
};

// The size of a document for people (see TKWQueryTridaDokum::DejVelikostText).
QString VelikostDokumentuText(qint64 bajtu);
// The extension of a file name as a document keeps it: no dot, upper case,
// at most five characters.
QString PriponaDokumentu(const QString& soubor);
