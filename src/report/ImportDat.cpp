/*
 * Reads a data file (text in columns, CSV, DBF or XLSX) as a description tells and replaces the
 * rows of a server table with it. NactiImport runs the whole path: CtiSouborImportu picks the
 * reader by file type, the reader gathers each row's cells by position, and PridejRadek turns them
 * into values in the order of the description's columns. RadkyProCopy then checks the values
 * against the kinds of the table's columns and writes them as CSV, which is appended in one
 * transaction after the table is emptied. A description is itself kept as text: TextPopisuImportu
 * writes it and CtiPopisImportu reads it back, so the two must agree on every position and
 * separator. Bad input ends in an exception with a Czech message naming the file or description,
 * or the row and column.
 */
#include "report/ImportDat.h"

#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelTables.h"
#include "kernel/sql/DialectText.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "report/CteniListuXlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <quazip/unzip.h>
#include <shapefil.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Separates the lines of a description, both when it is written and when it is split again. The
// last line has none after it, as CtiPopisImportu wants the text after the final separator to
// begin with "+".
const QString KonecRadku = QStringLiteral("\r\n");

// Only makes the exception; the caller has to throw it.
Exception ChybaPopisu(const QString& nazev, const QString& duvod)
{
    return Exception(QStringLiteral("Popis převodu dat %1 je chybný: %2").arg(nazev, duvod));
}

Exception ChybaSouboru(const QString& soubor, const QString& duvod)
{
    // Both texts go in by one arg call, so a percent sign followed by a digit in the file's path
    // is not taken for a marker.
    return Exception(QStringLiteral("Soubor %1 nelze načíst: %2").arg(QDir::toNativeSeparators(soubor), duvod));
}

QString DvojiteUvozovky(const QString& text)
{
    // Works on a copy, as QString::replace changes the string it is called on. CtiUvozene undoes
    // the doubling in descriptions.
    return QString(text).replace(u'"', QStringLiteral("\"\""));
}

// Kamenický differs from code page 437 in 0x80..0xAF only.
constexpr char16_t Kamenicky80[48] = {u'Č', u'ü', u'é', u'ď', u'ä', u'Ď', u'Ť', u'č', u'ě', u'Ě', u'Ĺ', u'Í', u'ľ',
    u'ĺ', u'Ä', u'Á', u'É', u'ž', u'Ž', u'ô', u'ö', u'Ó', u'ů', u'Ú', u'ý', u'Ö', u'Ü', u'Š', u'Ľ', u'Ý', u'Ř', u'ť',
    u'á', u'í', u'ó', u'ú', u'ň', u'Ň', u'Ů', u'Ô', u'š', u'ř', u'ŕ', u'Ŕ', u'¼', u'§', u'«', u'»'};

QString Dekoduj(const QByteArray& bajty, TKodovaniImportu kodovani)
{
    switch (kodovani) {
    case TKodovaniImportu::Utf8:
        // The mark is dropped here, or it would stick to the first value or header name of the
        // file.
        return QString::fromUtf8(bajty.startsWith("\xEF\xBB\xBF") ? bajty.mid(3) : bajty);
    case TKodovaniImportu::Windows1250:
        return Cp1250ToUnicode(bajty);
    case TKodovaniImportu::Cp852:
        return DecodeCharset(bajty, "CP852");
    case TKodovaniImportu::Kamenicky: {
        // Decoded as code page 437 first, which already gives the right characters below 0x80 and
        // from 0xB0 up; the loop then overwrites the range between. It relies on one character per
        // byte, so that index i means the same place in both.
        QString text = DecodeCharset(bajty, "CP437");
        for (qsizetype i = 0; i < bajty.size() && i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(bajty[i]);
            // The bounds keep the index within the table's 48 entries: 0x80 takes entry 0, 0x87
            // entry 7 and 0xAF entry 47.
            if (b >= 0x80 && b < 0xB0)
                text[i] = QChar(Kamenicky80[b - 0x80]);
        }
        return text;
    }
    }
    // Reached only by a value that none of the cases names.
    return QString();
}

// The description's line of numbers after its quoted texts.
QList<int> Cisla(QStringView text, bool& ok)
{
    QList<int> cisla;
    // A text with no words leaves ok true and the list empty, so callers must check the number of
    // items as well as ok. After a word that is no number the reading stops with ok false.
    ok = true;
    for (const QStringView slovo : text.split(u' ', Qt::SkipEmptyParts)) {
        cisla << slovo.toInt(&ok);
        if (!ok)
            break;
    }
    return cisla;
}

// A text in double quotes (a doubled quote inside) from position i on.
bool CtiUvozene(const QString& radek, qsizetype& i, QString& text)
{
    // On success i ends just behind the closing quote, where the caller goes on reading: for
    // "a""b" 0 the text is a"b and i stands at the blank. Without a closing quote the result is
    // false, with i at the end and the text partly filled.
    if (i >= radek.size() || radek[i] != u'"')
        return false;
    text.clear();
    for (++i; i < radek.size(); ++i) {
        if (radek[i] == u'"') {
            if (i + 1 < radek.size() && radek[i + 1] == u'"') {
                text += u'"';
                ++i;
                continue;
            }
            ++i;
            return true;
        }
        text += radek[i];
    }
    return false;
}

// ---- reading the file: each reader gives the cells of a row by position from 1

using TBunky = std::map<int, QString>;

// Shared by all the readers. The values come out in the order of popis.Sloupce, one for each,
// which lets RadkyProCopy index them by IndexPopisu. pocet is how many columns the row counts as
// having, which can be more than the cells in the map.
void PridejRadek(const TPopisImportu& popis, const QString& misto, const TBunky& bunky, int pocet,
    std::vector<TRadekImportu>& radky, const QString& soubor)
{
    TRadekImportu radek{misto, {}};
    for (const TSloupecImportu& s : popis.Sloupce) {
        // Position 0 marks a column that is not read from the file; its value stays null, but it
        // must be added to keep the later ones at their indexes.
        if (s.Pozice == 0) {
            radek.Hodnoty << QString();
            continue;
        }
        // A position past the row's end is an error, not a null: with two columns in the row, a
        // description column at position 3 throws. A cell merely absent from the map within the
        // count becomes null.
        if (s.Pozice > pocet)
            throw ChybaSouboru(soubor, QStringLiteral("%1 má málo sloupců (%2), sloupec %3 se čte z %4. sloupce.")
                                           .arg(misto).arg(pocet).arg(s.Nazev).arg(s.Pozice));
        const auto b = bunky.find(s.Pozice);
        const QString hodnota = b == bunky.end() ? QString() : b->second.trimmed();
        // A cell of blanks only is made a null QString, not just an empty one, because
        // RadkyProCopy tells nulls by isNull.
        radek.Hodnoty << (hodnota.isEmpty() ? QString() : hodnota);
    }
    radky.push_back(std::move(radek));
}

QString CtiText(const TPopisImportu& popis, const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaSouboru(soubor, f.errorString());
    const QByteArray bajty = f.readAll();
    // A UTF-8 mark decides whatever the description says.
    return Dekoduj(bajty, bajty.startsWith("\xEF\xBB\xBF") ? TKodovaniImportu::Utf8 : popis.Kodovani);
}

// Semicolon separated values: quoted values may hold semicolons, line
// breaks and doubled quotes.
void CtiCsv(const TPopisImportu& popis, const QString& soubor, std::vector<TRadekImportu>& radky)
{
    const QString text = CtiText(popis, soubor);
    int cisloRadku = 1;
    qsizetype i = 0;
    while (i < text.size()) {
        // The row is known by the line it begins on, since quoted line breaks may spread it over
        // several. Both the header test and the messages use this number.
        const int zacatek = cisloRadku;
        TBunky bunky;
        QString hodnota;
        int pozice = 1;
        bool konec = false;
        bool uvozeno = false;
        while (!konec) {
            // The end of the text also ends a row, so a last line without a line break is still
            // read. Inside quotes it is an error, reported at the line where the row began, as the
            // missing quote may be far back.
            if (i >= text.size()) {
                if (uvozeno)
                    throw ChybaSouboru(soubor, QStringLiteral("řádek %1 nemá ukončené uvozovky.").arg(zacatek));
                konec = true;
                break;
            }
            const QChar c = text[i++];
            if (uvozeno) {
                // A doubled quote stands for one quote and does not end the quoting; the second
                // one is skipped here so that it is not read as the closing quote.
                if (c == u'"' && i < text.size() && text[i] == u'"') {
                    hodnota += c;
                    ++i;
                } else if (c == u'"')
                    uvozeno = false;
                else {
                    // Line breaks inside quotes belong to the value but still count as lines,
                    // which keeps the numbers in messages the same as in a text editor.
                    cisloRadku += c == u'\n';
                    hodnota += c;
                }
            } else if (c == u'"')
                uvozeno = true;
            else if (c == u';') {
                // For a;"b;c" the first semicolon stores a as cell 1; the second is read while
                // quoted, so b;c becomes cell 2 as a whole.
                bunky[pozice++] = hodnota;
                hodnota.clear();
            } else if (c == u'\n') {
                ++cisloRadku;
                konec = true;
            } else if (c != u'\r')
                hodnota += c;
        }
        // The last cell has no semicolon after it and is stored here. A line ending in a semicolon
        // thus has one more, empty, column: "a;" counts two.
        bunky[pozice] = hodnota;
        // Only a row of a single blank cell counts as empty. A line of bare semicolons has several
        // columns and is kept as a row of nulls.
        const bool prazdny = pozice == 1 && hodnota.trimmed().isEmpty();
        if (zacatek > popis.RadkuHlavicky && !prazdny)
            PridejRadek(popis, QStringLiteral("Řádek %1").arg(zacatek), bunky, pozice, radky, soubor);
    }
}

// Text in columns of fixed widths, or beginning where the names of the
// first header line begin.
void CtiPevneSloupce(const TPopisImportu& popis, const QString& soubor, std::vector<TRadekImportu>& radky)
{
    const QStringList radkyTextu = CtiText(popis, soubor).split(u'\n');
    std::vector<qsizetype> zacatky;
    // One width above zero is enough to go by widths; the header line is used only when no column
    // has one.
    const bool sirky = std::any_of(popis.Sloupce.begin(), popis.Sloupce.end(),
        [](const TSloupecImportu& s) { return s.Sirka > 0; });
    if (sirky) {
        qsizetype z = 0;
        for (const TSloupecImportu& s : popis.Sloupce)
            if (s.Pozice > 0) {
                // The starts are running sums of the widths: widths 5, 3 and 4 give starts 0, 5
                // and 8. Columns with position 0 take up no room in the line.
                zacatky.push_back(z);
                z += s.Sirka;
            }
    } else if (popis.RadkuHlavicky > 0 && !radkyTextu.isEmpty()) {
        // Each run of non-blank characters in the first line begins a column, so a header name
        // with a blank inside would make two.
        static const QRegularExpression slovo(QStringLiteral("\\S+"));
        for (auto it = slovo.globalMatch(radkyTextu.first()); it.hasNext();)
            zacatky.push_back(it.next().capturedStart());
    } else
        throw ChybaSouboru(soubor, QStringLiteral("text ve sloupcích potřebuje šířky sloupců nebo řádek hlavičky."));
    // Starts behind the header lines; r counts from 0, hence r + 1 in the message.
    for (qsizetype r = popis.RadkuHlavicky; r < radkyTextu.size(); ++r) {
        QString radek = radkyTextu[r];
        if (radek.endsWith(u'\r'))
            radek.chop(1);
        if (radek.trimmed().isEmpty())
            continue;
        // Blanks at the end of a line may be cut off: its last columns are empty.
        TBunky bunky;
        // Stops at the first column that begins behind the line's end; the later ones have no cell
        // and become null. The last column reaches to the end of the line, even past its stated
        // width.
        for (size_t k = 0; k < zacatky.size() && zacatky[k] < radek.size(); ++k) {
            const qsizetype konec = k + 1 < zacatky.size() ? zacatky[k + 1] : radek.size();
            bunky[int(k) + 1] = radek.mid(zacatky[k], konec - zacatky[k]);
        }
        PridejRadek(popis, QStringLiteral("Řádek %1").arg(r + 1), bunky, int(zacatky.size()), radky, soubor);
    }
}

void CtiDbf(const TPopisImportu& popis, const QString& soubor, std::vector<TRadekImportu>& radky)
{
    // Asked beforehand because a failed DBFOpen gives only a null handle, which would not tell a
    // missing file from one of another format.
    if (!QFileInfo::exists(soubor))
        throw ChybaSouboru(soubor, QStringLiteral("soubor neexistuje."));
    // The pointer owns the handle, so the file is closed also when PridejRadek or the decoding
    // throws.
    const std::unique_ptr<std::remove_pointer_t<DBFHandle>, void (*)(DBFHandle)> dbf(
        DBFOpen(QFile::encodeName(soubor).constData(), "rb"), DBFClose);
    if (!dbf)
        throw ChybaSouboru(soubor, QStringLiteral("není souborem DBF."));
    const int pocet = DBFGetFieldCount(dbf.get());
    // Indexed from 1 like the cells, while the library counts fields from 0; entry 0 is unused.
    std::vector<bool> cislo(size_t(pocet) + 1, false);
    for (int f = 0; f < pocet; ++f) {
        char jmeno[XBASE_FLDNAME_LEN_READ + 1] = {};
        const DBFFieldType typ = DBFGetFieldInfo(dbf.get(), f, jmeno, nullptr, nullptr);
        cislo[size_t(f) + 1] = typ == FTInteger || typ == FTDouble;
    }
    const int zaznamu = DBFGetRecordCount(dbf.get());
    for (int z = 0; z < zaznamu; ++z) {
        // Deleted records are still in the file. They are passed over but keep their number, so
        // the message's z + 1 is the record's place in the file.
        if (DBFIsRecordDeleted(dbf.get(), z))
            continue;
        TBunky bunky;
        for (int f = 0; f < pocet; ++f) {
            if (DBFIsAttributeNULL(dbf.get(), z, f))
                continue;
            const char* hodnota = DBFReadStringAttribute(dbf.get(), z, f);
            // The text is copied out at once, as the library returns a pointer to its own buffer,
            // which the next read may overwrite.
            QString text = Dekoduj(QByteArray(hodnota ? hodnota : ""), popis.Kodovani);
            // The file's numbers have a point whatever the description says.
            if (cislo[size_t(f) + 1])
                text.replace(u'.', popis.DesetinnyOddelovac);
            bunky[f + 1] = text;
        }
        PridejRadek(popis, QStringLiteral("Záznam %1").arg(z + 1), bunky, pocet, radky, soubor);
    }
}

// ---- XLSX: the first sheet of the book, its shared strings

// The book's zip, read through the unzip functions of QuaZip's library:
// they are C, so the library opens at the first book read
// (platform/DeferredLibrary.h). They read the file through its QIODevice,
// and close it with the zip.
class TZipKnihy {
public:
    // The cast matters: the library takes an untyped pointer and uses it as a QIODevice. The
    // object may be neither copied nor moved, as the open zip keeps the address of FSoubor.
    explicit TZipKnihy(const QString& soubor) : FSoubor(soubor), FZip(unzOpen64(static_cast<QIODevice*>(&FSoubor))) {}
    ~TZipKnihy()
    {
        if (FZip)
            unzClose(FZip);
    }
    TZipKnihy(const TZipKnihy&) = delete;
    TZipKnihy& operator=(const TZipKnihy&) = delete;

    bool JeOtevreny() const { return FZip != nullptr; }
    unzFile Zip() const { return FZip; }

private:
    // Must be declared before FZip, whose initialization uses it, and which the destructor closes
    // while the file still exists.
    QFile FSoubor;
    unzFile FZip;
};

// The zip has one current member at a time, so each is read whole and closed before the next is
// located. A missing member gives an empty array when it is not required.
QByteArray ClenKnihy(const TZipKnihy& zip, const QString& soubor, const QString& clen, bool povinny)
{
    // The member's name compared as it is stored, case and all.
    if (unzLocateFile(zip.Zip(), clen.toUtf8().constData(), 1) != UNZ_OK) {
        if (povinny)
            throw ChybaSouboru(soubor, QStringLiteral("sešitu chybí část %1.").arg(clen));
        return QByteArray();
    }
    if (unzOpenCurrentFile(zip.Zip()) != UNZ_OK)
        throw ChybaSouboru(soubor, QStringLiteral("část %1 sešitu nelze přečíst.").arg(clen));
    QByteArray obsah;
    char blok[65536];
    int precteno = 0;
    while ((precteno = unzReadCurrentFile(zip.Zip(), blok, sizeof blok)) > 0)
        obsah.append(blok, precteno);
    // Closed before the result is tested, so that a damaged member is not left open when the
    // exception leaves.
    unzCloseCurrentFile(zip.Zip());
    if (precteno < 0)
        throw ChybaSouboru(soubor, QStringLiteral("část %1 sešitu je poškozená.").arg(clen));
    return obsah;
}

void ChybaXml(const QXmlStreamReader& xml, const QString& soubor, const QString& clen)
{
    // Returns quietly when the reader has no error. Callers ask it after their loop, so that
    // damaged XML is not mistaken for a missing part or a shorter list.
    if (xml.hasError())
        throw ChybaSouboru(soubor, QStringLiteral("část %1 sešitu je poškozená: %2").arg(clen, xml.errorString()));
}

// The path of the book's first sheet inside the file.
QString PrvniList(const TZipKnihy& zip, const QString& soubor)
{
    QXmlStreamReader kniha(ClenKnihy(zip, soubor, QStringLiteral("xl/workbook.xml"), true));
    QString id;
    while (!kniha.atEnd() && id.isEmpty()) {
        kniha.readNext();
        if (kniha.isStartElement() && kniha.name() == u"sheet")
            for (const QXmlStreamAttribute& a : kniha.attributes())
                if (a.name() == u"id")
                    id = a.value().toString();
    }
    ChybaXml(kniha, soubor, QStringLiteral("xl/workbook.xml"));
    QXmlStreamReader vazby(ClenKnihy(zip, soubor, QStringLiteral("xl/_rels/workbook.xml.rels"), true));
    while (!vazby.atEnd()) {
        vazby.readNext();
        if (vazby.isStartElement() && vazby.name() == u"Relationship"
            && vazby.attributes().value(QStringLiteral("Id")) == id) {
            const QString cil = vazby.attributes().value(QStringLiteral("Target")).toString();
            // A target with a leading slash counts from the root of the zip, whose member names
            // have none; others are relative to the folder xl. Both /xl/worksheets/sheet1.xml and
            // worksheets/sheet1.xml give xl/worksheets/sheet1.xml.
            return cil.startsWith(u'/') ? cil.mid(1) : QStringLiteral("xl/") + cil;
        }
    }
    ChybaXml(vazby, soubor, QStringLiteral("xl/_rels/workbook.xml.rels"));
    throw ChybaSouboru(soubor, QStringLiteral("sešit nemá žádný list."));
}

QStringList SdileneTexty(const TZipKnihy& zip, const QString& soubor)
{
    const QString clen = QStringLiteral("xl/sharedStrings.xml");
    const QByteArray obsah = ClenKnihy(zip, soubor, clen, false);
    // A book whose texts are all inline has no shared texts.
    if (obsah.isEmpty())
        return {};
    QXmlStreamReader xml(obsah);
    QStringList texty;
    while (!xml.atEnd()) {
        xml.readNext();
        // Every item adds an entry, even one without text, because cells refer to the texts by
        // index. A formatted text is split into several t elements, which are joined in the last
        // entry.
        if (xml.isStartElement() && xml.name() == u"si")
            texty << QString();
        else if (xml.isStartElement() && xml.name() == u"t" && !texty.isEmpty())
            texty.last() += xml.readElementText();
        // Phonetic runs are no part of the text.
        else if (xml.isStartElement() && xml.name() == u"rPh")
            xml.skipCurrentElement();
    }
    ChybaXml(xml, soubor, clen);
    return texty;
}

// The column's number of a cell reference ("B7" → 2), 0 for none.
int SloupecBunky(QByteArrayView odkaz)
{
    // Letters are digits of base 26 running from 1 to 26: for AB7, A gives 1, then B gives 1 * 26
    // + 2 = 28, and the 7 ends the loop.
    int sloupec = 0;
    for (const char c : odkaz) {
        if (c < 'A' || c > 'Z')
            break;
        sloupec = sloupec * 26 + (c - 'A' + 1);
    }
    return sloupec;
}

// The sheet's cells: a value <v>, or the texts <t> of an inline string
// (its phonetic runs left out); a shared string by its index.
void CtiXlsx(const TPopisImportu& popis, const QString& soubor, std::vector<TRadekImportu>& radky)
{
    const TZipKnihy zip(soubor);
    if (!zip.JeOtevreny())
        throw ChybaSouboru(soubor, QFileInfo::exists(soubor) ? QStringLiteral("není sešitem XLSX.")
                                                              : QStringLiteral("soubor neexistuje."));
    const QString list = PrvniList(zip, soubor);
    const QStringList texty = SdileneTexty(zip, soubor);
    const QByteArray obsah = ClenKnihy(zip, soubor, list, true);
    TCteniListuXlsx xml(obsah);
    TBunky bunky;
    int radek = 0;
    // The column for a cell that carries no reference: the one after the cell before it.
    int dalsiSloupec = 1;
    // A sheet leaves its empty cells out: no row of it is short.
    int pocet = 0;
    // The highest position asked for serves as every row's column count, so the check in
    // PridejRadek cannot fail here and omitted cells become null.
    for (const TSloupecImportu& s : popis.Sloupce)
        pocet = std::max(pocet, s.Pozice);
    QByteArray odkaz;
    QByteArray typ;
    int sloupec = 0;
    bool vBunce = false;
    bool fonetika = false;
    QString hodnota;
    const auto bunka = [&] {
        return odkaz.isEmpty() ? QStringLiteral("%1. sloupec řádku %2").arg(sloupec).arg(radek) : QString::fromLatin1(odkaz);
    };
    // Run at the end of a cell, when its type, reference and text are all known. Shared strings
    // are looked up, an error value stops the import, and numbers get the description's decimal
    // separator, as Cislo expects; other types keep their text.
    const auto ulozBunku = [&] {
        if (typ == "s") {
            bool ok = false;
            const int index = hodnota.toInt(&ok);
            if (!ok || index < 0 || index >= texty.size())
                throw ChybaSouboru(soubor, QStringLiteral("buňka %1 odkazuje na neexistující text.").arg(bunka()));
            hodnota = texty[index];
        } else if (typ == "e")
            throw ChybaSouboru(soubor, QStringLiteral("buňka %1 obsahuje chybu %2.").arg(bunka(), hodnota));
        else if (typ.isEmpty() || typ == "n")
            hodnota.replace(u'.', popis.DesetinnyOddelovac);
        bunky[sloupec] = hodnota;
    };
    for (;;) {
        const TCteniListuXlsx::TUzel uzel = xml.Dalsi();
        if (uzel == TCteniListuXlsx::TUzel::KonecDokumentu)
            break;
        if (uzel == TCteniListuXlsx::TUzel::Chyba)
            throw ChybaSouboru(soubor, QStringLiteral("část %1 sešitu je poškozená: %2").arg(list, xml.Duvod()));
        // An element closed in its own tag comes as one node that is neither Zacatek nor Konec;
        // both flags are then true and it goes through the opening and the closing steps in turn.
        const bool otevira = uzel != TCteniListuXlsx::TUzel::Konec;
        const bool zavira = uzel != TCteniListuXlsx::TUzel::Zacatek;
        const QByteArrayView jmeno = xml.Jmeno();
        if (jmeno == "row") {
            if (otevira) {
                const QByteArray r = xml.Atribut("r");
                // A row without a number follows the previous one. The number comes from the
                // sheet, so omitted rows still count towards the header lines.
                radek = r.isEmpty() ? radek + 1 : r.toInt();
                dalsiSloupec = 1;
            }
            if (zavira) {
                if (radek > popis.RadkuHlavicky && !bunky.empty())
                    PridejRadek(popis, QStringLiteral("Řádek %1 listu").arg(radek), bunky, pocet, radky, soubor);
                // Cleared for header rows too, or their cells would show up in the next row
                // wherever that leaves one out.
                bunky.clear();
            }
        } else if (jmeno == "c") {
            if (otevira) {
                odkaz = xml.Atribut("r");
                typ = xml.Atribut("t");
                sloupec = odkaz.isEmpty() ? dalsiSloupec : SloupecBunky(odkaz);
                dalsiSloupec = sloupec + 1;
                hodnota.clear();
            }
            vBunce = !zavira;
            if (zavira)
                ulozBunku();
        } else if (vBunce && jmeno == "rPh")
            fonetika = !zavira;
        else if (vBunce && !fonetika && (jmeno == "v" || jmeno == "t")) {
            // Text is gathered only between the start and the end of v or t. An element closed in
            // its own tag has no such span, so its text is empty.
            if (uzel == TCteniListuXlsx::TUzel::Zacatek)
                xml.Sbirej(true);
            else {
                const QString text = uzel == TCteniListuXlsx::TUzel::Konec ? QString::fromUtf8(xml.Text()) : QString();
                xml.Sbirej(false);
                // A cell has one value, which is set; an inline string may be split into several t
                // elements, which are joined.
                if (jmeno == "v")
                    hodnota = text;
                else
                    hodnota += text;
            }
        }
    }
}

// ---- into the table

enum class TDruhHodnoty { Text, Cislo, Logicka };

TDruhHodnoty DruhPole(TFieldType typ)
{
    switch (typ) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        return TDruhHodnoty::Cislo;
    case TFieldType::ftBoolean:
        return TDruhHodnoty::Logicka;
    // Dates, times and all other types are passed on as quoted text without a check here, leaving
    // their reading to the server.
    default:
        return TDruhHodnoty::Text;
    }
}

// A number of the file as the server reads it: blanks (thousands) left
// out, the description's decimal separator made a point; empty when it is
// no number.
// [+-] digits [. digits] or [+-] . digits, then [e [+-] digits]: scanned by
// hand, as a pattern match of every cell costs more than the COPY itself.
bool JeCislo(QStringView text)
{
    qsizetype i = 0;
    const auto cislice = [&] {
        const qsizetype od = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - od;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Digits may be missing on one side of the point but not on both: "5." and ".5" pass, "." does
    // not.
    qsizetype pred = cislice();
    qsizetype za = 0;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        za = cislice();
    }
    if (pred == 0 && za == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (cislice() == 0)
            return false;
    }
    // Anything left over makes it no number: "12a" stops at index 2 of 3.
    return i == text.size();
}

QString Cislo(QString text, QChar oddelovac)
{
    // Removes the plain and the no-break space, so with a comma as separator "1 234,5" becomes
    // "1234.5".
    text.remove(u' ').remove(QChar(0xA0));
    if (oddelovac != u'.') {
        // With another separator a point is refused, not guessed at: "1.234" might mean thousands,
        // and would otherwise go in as a fraction.
        if (text.contains(u'.'))
            return QString();
        text.replace(oddelovac, u'.');
    }
    return JeCislo(text) ? text : QString();
}

QString Logicka(const QString& text)
{
    // Upper-casing lets "ano" and "true" pass as well. Any other word gives an empty result, which
    // RadkyProCopy reports as an error.
    const QString t = text.toUpper();
    if (t == u"1" || t == u"A" || t == u"ANO" || t == u"T" || t == u"TRUE" || t == u"Y")
        return QStringLiteral("t");
    if (t == u"0" || t == u"N" || t == u"NE" || t == u"F" || t == u"FALSE")
        return QStringLiteral("f");
    return QString();
}

struct TSloupecTabulky {
    QString Nazev;
    TDruhHodnoty Druh = TDruhHodnoty::Text;
    // Index into popis.Sloupce and so into a row's Hodnoty; -1 when the description does not name
    // this column, which is then filled with nulls.
    int IndexPopisu = -1;
};

std::vector<TSloupecTabulky> SloupceTabulky(TSQLQuovaConnection& spojeni, const TPopisImportu& popis)
{
    TSQLQuovaDataSet data;
    data.SetConnection(&spojeni);
    data.SetReadOnly(true);
    // The condition is never true: the query brings the table's columns and their types but no
    // rows. Their order here is the order of the values in each line for the append.
    data.SetCommandText(QStringLiteral("SELECT * FROM ") + DialectText::QuotedName(popis.Tabulka)
        + QStringLiteral(" WHERE 0 = 1"));
    data.Open();
    std::vector<TSloupecTabulky> sloupce;
    for (int f = 0; f < data.FieldCount(); ++f) {
        const TField* pole = data.Fields()[f];
        TSloupecTabulky s{pole->FieldName(), DruhPole(pole->DataType()), -1};
        for (size_t k = 0; k < popis.Sloupce.size(); ++k)
            if (popis.Sloupce[k].Nazev.compare(s.Nazev, Qt::CaseInsensitive) == 0)
                s.IndexPopisu = int(k);
        sloupce.push_back(s);
    }
    data.Close();
    return sloupce;
}

// The rows as COPY reads them: CSV, an unquoted empty value for null.
QByteArray RadkyProCopy(const TPopisImportu& popis, const std::vector<TSloupecTabulky>& sloupce,
    const std::vector<TRadekImportu>& radky)
{
    QString vysledek;
    for (const TRadekImportu& radek : radky) {
        for (size_t k = 0; k < sloupce.size(); ++k) {
            if (k > 0)
                vysledek += u',';
            const TSloupecTabulky& s = sloupce[k];
            const QString hodnota = s.IndexPopisu < 0 ? QString() : radek.Hodnoty[s.IndexPopisu];
            // Nothing is written between the commas, which stands for null. A text is written in
            // quotes, so it cannot be confused with it.
            if (hodnota.isNull())
                continue;
            QString zapis = hodnota;
            if (s.Druh == TDruhHodnoty::Cislo)
                zapis = Cislo(hodnota, popis.DesetinnyOddelovac);
            else if (s.Druh == TDruhHodnoty::Logicka)
                zapis = Logicka(hodnota);
            // Values that reach this point are not empty, so an empty result means that Cislo or
            // Logicka refused the value. The message shows it as it was read.
            if (zapis.isEmpty())
                throw Exception(QStringLiteral("%1, sloupec %2: „%3“ není %4.")
                                    .arg(radek.Misto, s.Nazev, hodnota,
                                        s.Druh == TDruhHodnoty::Cislo ? QStringLiteral("číslo")
                                                                      : QStringLiteral("hodnotou ano/ne")));
            if (s.Druh == TDruhHodnoty::Text)
                zapis = u'"' + DvojiteUvozovky(zapis) + u'"';
            vysledek += zapis;
        }
        vysledek += u'\n';
    }
    return vysledek.toUtf8();
}

} // namespace

TPopisImportu NovyPopisImportu(TTypImportu typ, const QString& soubor, const QString& tabulka,
    const QStringList& sloupce)
{
    TPopisImportu popis;
    popis.Typ = typ;
    popis.Soubor = soubor;
    popis.Tabulka = tabulka;
    // Column i of the list is read from position i + 1 of the file. The widths of 0 make
    // CtiPevneSloupce look for the columns in the header line.
    for (qsizetype i = 0; i < sloupce.size(); ++i)
        popis.Sloupce.push_back({sloupce[i], int(i) + 1, 0});
    return popis;
}

QString TextPopisuImportu(const TPopisImportu& popis)
{
    // The number goes in first and both texts then by one arg call, so markers inside the file
    // name are left alone.
    QString text = QStringLiteral("* %1\"%2\" 0\"%3\" 0 0\"\"")
                       .arg(int(popis.Typ))
                       .arg(DvojiteUvozovky(popis.Soubor), DvojiteUvozovky(popis.Tabulka));
    for (const TSloupecImportu& s : popis.Sloupce)
        text += KonecRadku
            + QStringLiteral("* \"\" 0 0\"%1\" %2 %3 0 0").arg(DvojiteUvozovky(s.Nazev)).arg(s.Pozice).arg(s.Sirka);
    return text + KonecRadku
        + QStringLiteral("+ %1 %2 34 %3 1 0\"\",\"\"")
              .arg(popis.RadkuHlavicky)
              .arg(int(popis.DesetinnyOddelovac.unicode()))
              .arg(int(popis.Kodovani));
}

TPopisImportu CtiPopisImportu(const QString& nazev, const QString& text)
{
    const QStringList radky = text.split(KonecRadku);
    if (radky.size() < 2 || !radky.first().startsWith(QLatin1String("* ")) || !radky.last().startsWith(u'+'))
        throw ChybaPopisu(nazev, QStringLiteral("chybí řádek souboru nebo závěr."));
    TPopisImportu popis;
    // * <type>"<file>" 0"<table>" 0 0""
    const QString& prvni = radky.first();
    qsizetype i = prvni.indexOf(u'"');
    bool ok = false;
    // The type stands between "* " and the first quote: in * 3"..." the quote is at 3 and one
    // character is read from 2. Without a quote ok stays false and the description is refused.
    const int typ = i > 2 ? QStringView(prvni).mid(2, i - 2).toInt(&ok) : 0;
    if (!ok || typ < int(TTypImportu::Text) || typ > int(TTypImportu::Xlsx))
        throw ChybaPopisu(nazev, QStringLiteral("neznámý typ souboru."));
    popis.Typ = TTypImportu(typ);
    if (!CtiUvozene(prvni, i, popis.Soubor))
        throw ChybaPopisu(nazev, QStringLiteral("chybí jméno souboru."));
    // CtiUvozene has left i behind the file name, so the next quote found opens the table's name,
    // whatever the file name holds.
    i = prvni.indexOf(u'"', i);
    if (i < 0 || !CtiUvozene(prvni, i, popis.Tabulka) || popis.Tabulka.isEmpty())
        throw ChybaPopisu(nazev, QStringLiteral("chybí jméno tabulky."));
    // * "" 0 0"<column>" <n> <width> 0 0
    for (qsizetype r = 1; r + 1 < radky.size(); ++r) {
        const QString& radek = radky[r];
        // The name opens at the line's third quote, after the empty pair. In * "" 0 0"ID" 1 8 0 0
        // the quotes are at 2, 3 and 8; after the name come position 1 and width 8, and the rest
        // is ignored.
        qsizetype j = radek.indexOf(u'"', radek.indexOf(u'"', radek.indexOf(u'"') + 1) + 1);
        TSloupecImportu sloupec;
        const QList<int> cisla = j > 0 && CtiUvozene(radek, j, sloupec.Nazev) ? Cisla(QStringView(radek).mid(j), ok)
                                                                              : QList<int>();
        if (!ok || cisla.size() < 2 || sloupec.Nazev.isEmpty() || cisla[0] < 0 || cisla[1] < 0)
            throw ChybaPopisu(nazev, QStringLiteral("řádek %1 nepopisuje sloupec.").arg(r + 1));
        sloupec.Pozice = cisla[0];
        sloupec.Sirka = cisla[1];
        popis.Sloupce.push_back(sloupec);
    }
    // + <header rows> <decimal separator> 34 <code page> 1 0"",""
    const QString& zaver = radky.last();
    const qsizetype uvozovka = zaver.indexOf(u'"');
    // Takes what lies between the plus sign and the first quote, or the rest of the line when
    // there is none. Items 0, 1 and 3 are used: header lines, the separator's character code and
    // the encoding.
    const QList<int> cisla = Cisla(QStringView(zaver).mid(1, uvozovka < 0 ? -1 : uvozovka - 1), ok);
    // The encoding is checked before it is cast to the enumeration, and only a comma or a point is
    // accepted as separator, since Cislo and the readers replace it character by character.
    if (!ok || cisla.size() < 4 || cisla[0] < 0 || (cisla[1] != ',' && cisla[1] != '.') || cisla[3] < 0 || cisla[3] > 3)
        throw ChybaPopisu(nazev, QStringLiteral("závěr neudává hlavičku, desetinný oddělovač a kódování."));
    popis.RadkuHlavicky = cisla[0];
    popis.DesetinnyOddelovac = QChar(cisla[1]);
    popis.Kodovani = TKodovaniImportu(cisla[3]);
    return popis;
}

QStringList FiltrySouboruImportu()
{
    return {QStringLiteral("Text ve sloupcích (*.txt)"), QStringLiteral("Středníkem oddělené hodnoty (*.csv)"),
        QStringLiteral("DBF z dBase IV (*.dbf)"), QStringLiteral("DBF z FoxPro2 (*.dbf)"),
        QStringLiteral("Sešit Excelu (*.xlsx)"), QStringLiteral("Všechny soubory (*.*)")};
}

int TypSouboruImportu(int filtr, const QString& soubor)
{
    // In the order of the list from FiltrySouboruImportu, where filters count from 1; the two must
    // be changed together. Filter 6, all files, goes by the extension instead.
    static constexpr TTypImportu PodleFiltru[] = {
        TTypImportu::Text, TTypImportu::Csv, TTypImportu::DBase4, TTypImportu::FoxPro2, TTypImportu::Xlsx};
    if (filtr >= 1 && filtr <= 5)
        return int(PodleFiltru[filtr - 1]);
    if (filtr != 6)
        return 0;
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (pripona == u"TXT")
        return int(TTypImportu::Text);
    if (pripona == u"CSV")
        return int(TTypImportu::Csv);
    if (pripona == u"DBF")
        return int(TTypImportu::DBase4);
    if (pripona == u"XLSX")
        return int(TTypImportu::Xlsx);
    return 0;
}

std::vector<TRadekImportu> CtiSouborImportu(const TPopisImportu& popis, const QString& soubor)
{
    std::vector<TRadekImportu> radky;
    switch (popis.Typ) {
    case TTypImportu::Text:
        CtiPevneSloupce(popis, soubor, radky);
        break;
    case TTypImportu::Csv:
        CtiCsv(popis, soubor, radky);
        break;
    case TTypImportu::DBase4:
    case TTypImportu::FoxPro2:
        CtiDbf(popis, soubor, radky);
        break;
    case TTypImportu::Xlsx:
        CtiXlsx(popis, soubor, radky);
        break;
    }
    return radky;
}

int NactiImport(TSQLQuovaConnection& spojeni, const TPopisImportu& popis, const QString& soubor)
{
    // The whole file is read and converted before the transaction begins, so a bad row or value is
    // reported while the table still has its old rows.
    const std::vector<TRadekImportu> radky = CtiSouborImportu(popis, soubor);
    const QByteArray data = RadkyProCopy(popis, SloupceTabulky(spojeni, popis), radky);
    tobjnum tabulka = NOOBJECT;
    // A true result means failure, here and for cd_Append_rows below.
    if (cd_Find_object(spojeni.Handle(), popis.Tabulka, CATEG_TABLE, tabulka))
        throw Exception(QStringLiteral("Tabulka %1 neexistuje.").arg(popis.Tabulka));
    // Emptying and filling share one transaction, so a failed append is rolled back together with
    // the emptying.
    spojeni.StartTransaction();
    try {
        spojeni.SQLExecute(QStringLiteral("Call Truncate_table(") + DialectText::DoubleQuotedLiteral(popis.Tabulka)
            + u')');
        if (cd_Append_rows(spojeni.Handle(), tabulka, data))
            spojeni.RaiseLastError(nullptr);
        spojeni.Commit();
    } catch (const std::exception& e) {
        spojeni.Rollback();
        // The cause's text is carried into a new exception that names the table.
        throw Exception(QStringLiteral("Řádky souboru nelze zapsat do tabulky %1: %2")
                            .arg(popis.Tabulka, QString::fromUtf8(e.what())));
    }
    return int(radky.size());
}
