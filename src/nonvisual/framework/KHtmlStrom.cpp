/*
 * Parses HTML into a libxml2 tree, edits it in place and writes it back as text. Each TKHtmlStrom
 * owns one document, and the node handles it gives out are plain pointers into it, which die with
 * the document or with the node's removal. SetHtml makes sure of a root and a body, on which the
 * other methods rely. Table edits first lay the table out in a TMrizka, a snapshot that does not
 * follow later changes, and then alter the nodes. Names are compared in lower case through Tag, so
 * tags passed in must be lower case.
 */
#include "nonvisual/framework/KHtmlStrom.h"

#include "nonvisual/framework/KXmlPamet.h"

#include <QMap>
#include <QUrl>
#include <QRegularExpression>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <functional>
#include <utility>
#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

namespace {

// No network, no error output: the parser takes any markup a mail brings.
constexpr int VolbyHtml = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
                          | HTML_PARSE_NODEFDTD;
// The elements SetBlockFormat may rename; they are the same seven names as in JmenaBloku, in
// another order.
const QStringList TagyBloku = {QStringLiteral("p"),  QStringLiteral("div"), QStringLiteral("h1"), QStringLiteral("h2"),
                               QStringLiteral("h3"), QStringLiteral("h4"),  QStringLiteral("h5")};
// The position is the format number of SetBlockFormat: 0 is h1, 4 is h5, 5 is p and 6 is div. Its
// range check has to change along with this array.
const char* const JmenaBloku[] = {"h1", "h2", "h3", "h4", "h5", "p", "div"};
// A span above this is a fault of the document, not a table to build.
constexpr int NejvetsiRozpeti = 1000;

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

// The pointer borrows the bytes of the array. A temporary lives to the end of the full expression,
// so X(Utf8(...)) may be passed straight to a call but not kept in a variable.
const xmlChar* X(const QByteArray& text)
{
    return reinterpret_cast<const xmlChar*>(text.constData());
}

// Copies the text and leaves the original to its owner; null gives an empty text.
QString Q(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

xmlDocPtr Precti(const QString& html)
{
    // An empty text gives the parser nothing to build a document from, so a bare page stands in
    // for it. The encoding is named in the call below because the bytes are UTF-8 whatever the
    // markup declares.
    const QByteArray data = Utf8(html.isEmpty() ? QStringLiteral("<html><body></body></html>") : html);
    return htmlReadMemory(data.constData(), int(data.size()), nullptr, "UTF-8", VolbyHtml);
}

bool JeElement(xmlNodePtr uzel)
{
    return uzel && uzel->type == XML_ELEMENT_NODE;
}

// Goes through the node, its later siblings and everything below them, depth first, so the result
// is the first match in document order.
xmlNodePtr Najdi(xmlNodePtr od, const std::function<bool(xmlNodePtr)>& podminka)
{
    for (xmlNodePtr uzel = od; uzel; uzel = uzel->next) {
        if (JeElement(uzel) && podminka(uzel))
            return uzel;
        if (xmlNodePtr nalez = Najdi(uzel->children, podminka))
            return nalez;
    }
    return nullptr;
}

// Gathers the matches in document order before the caller acts, so the caller may remove nodes
// while going through the list.
void Sesbirej(xmlNodePtr od, const QString& tag, QList<TKHtmlUzel>& vysledek)
{
    for (xmlNodePtr uzel = od; uzel; uzel = uzel->next) {
        if (JeElement(uzel) && TKHtmlStrom::Tag(uzel) == tag)
            vysledek.append(uzel);
        Sesbirej(uzel->children, tag, vysledek);
    }
}

xmlNodePtr NovyElement(xmlDocPtr dokument, const char* tag)
{
    return xmlNewDocNode(dokument, nullptr, BAD_CAST tag, nullptr);
}

// Every child of the element moved into the wrapper, which becomes the
// element's only child.
void ZabalObsah(xmlNodePtr element, xmlNodePtr obal)
{
    // Unlinking moves element->children on to the next child, which keeps the order and ends the
    // loop. xmlAddChild may merge a text node into its neighbour and free it, so dite must not be
    // used afterwards.
    while (xmlNodePtr dite = element->children) {
        xmlUnlinkNode(dite);
        xmlAddChild(obal, dite);
    }
    xmlAddChild(element, obal);
}

// A new cell holds a non-breaking space, so it is not empty; Serializuj writes it as an entity.
xmlNodePtr NovaBunka(xmlDocPtr dokument)
{
    xmlNodePtr bunka = NovyElement(dokument, "td");
    const QByteArray mezera = Utf8(QString(QChar(0xA0)));
    xmlAddChild(bunka, xmlNewDocText(dokument, X(mezera)));
    return bunka;
}

// A missing, unreadable, zero or negative span counts as 1, and 5000 is cut to 1000.
int Rozpeti(xmlNodePtr bunka, const char* atribut)
{
    bool ok = false;
    const int hodnota = TKHtmlStrom::Atribut(bunka, QString::fromLatin1(atribut)).trimmed().toInt(&ok);
    return ok && hodnota >= 1 ? std::min(hodnota, NejvetsiRozpeti) : 1;
}

// A span of 1 is the default, so the attribute is removed instead of written.
void SetRozpeti(xmlNodePtr bunka, const char* atribut, int hodnota)
{
    if (hodnota > 1)
        TKHtmlStrom::SetAtribut(bunka, QString::fromLatin1(atribut), QString::number(hodnota));
    else
        TKHtmlStrom::SmazAtribut(bunka, QString::fromLatin1(atribut));
}

bool JeBunka(xmlNodePtr uzel)
{
    const QString tag = TKHtmlStrom::Tag(uzel);
    return tag == QLatin1String("td") || tag == QLatin1String("th");
}

// The table's grid as the HTML table model lays it out: the rows of the
// table itself (not of tables nested in its cells), and for every row the
// cell covering each column.
struct TMrizka {
    // The row and column where a cell starts, counted from zero in the grid.
    struct TMisto {
        int Radek = 0;
        int Sloupec = 0;
    };
    QVector<xmlNodePtr> Radky;
    // A cell with spans stands in every place it covers: A with rowspan 2 and B with colspan 2
    // give the first row A B B. Rows may differ in length, and places that no cell covers are
    // null.
    QVector<QVector<xmlNodePtr>> Bunky;
    // The starting place of each cell. For a node that is not in the grid, value() answers row 0
    // and column 0, so the table methods need a real cell of the table.
    QMap<xmlNodePtr, TMisto> Pocatky;

    explicit TMrizka(xmlNodePtr tabulka)
    {
        SesbirejRadky(tabulka->children);
        // Umisti writes into the rows below as well, so all of them must exist first. Rows are
        // then filled from the top, because spans from above decide which columns are free.
        Bunky.resize(Radky.size());
        for (int r = 0; r < Radky.size(); ++r)
            for (xmlNodePtr bunka = Radky[r]->children; bunka; bunka = bunka->next)
                if (JeBunka(bunka))
                    Umisti(bunka, r);
    }

    xmlNodePtr At(int r, int s) const
    {
        // Outside the grid the answer is null, so callers need not check the length of a row.
        return r >= 0 && r < Bunky.size() && s >= 0 && s < Bunky[r].size() ? Bunky[r][s] : nullptr;
    }

    // The cell of row r that the new cell of column s goes before: the
    // first cell starting in that row right of s.
    xmlNodePtr BunkaZa(int r, int s) const
    {
        // Cells added after the grid was built are unknown to Pocatky and read as column 0, so
        // they are passed over.
        for (xmlNodePtr bunka = Radky[r]->children; bunka; bunka = bunka->next)
            if (JeBunka(bunka) && Pocatky.value(bunka).Sloupec > s)
                return bunka;
        return nullptr;
    }

private:
    void SesbirejRadky(xmlNodePtr od)
    {
        // Descends only into the table's sections, which keeps the rows of nested tables out.
        for (xmlNodePtr uzel = od; uzel; uzel = uzel->next) {
            const QString tag = TKHtmlStrom::Tag(uzel);
            if (tag == QLatin1String("tr"))
                Radky.append(uzel);
            else if (tag == QLatin1String("thead") || tag == QLatin1String("tbody") || tag == QLatin1String("tfoot"))
                SesbirejRadky(uzel->children);
        }
    }

    void Umisti(xmlNodePtr bunka, int r)
    {
        // The cell takes the first free column. If A in row 0 has rowspan 2, the first cell of row
        // 1 starts in column 1.
        int s = 0;
        while (s < Bunky[r].size() && Bunky[r][s])
            ++s;
        Pocatky.insert(bunka, {r, s});
        // A rowspan reaching below the last row is cut to the rows there are.
        const int radku = std::min(Rozpeti(bunka, "rowspan"), int(Radky.size()) - r);
        const int sloupcu = Rozpeti(bunka, "colspan");
        for (int i = r; i < r + radku; ++i) {
            if (Bunky[i].size() < s + sloupcu)
                Bunky[i].resize(s + sloupcu);
            // When a colspan runs into a cell hanging from above, the later cell takes over these
            // places.
            for (int j = s; j < s + sloupcu; ++j)
                Bunky[i][j] = bunka;
        }
    }
};

xmlNodePtr Tabulka(xmlNodePtr bunka)
{
    // The search starts at the parent and finds the nearest table, which for a nested table is the
    // inner one.
    return bunka ? TKHtmlStrom::Predek(bunka->parent, {QStringLiteral("table")}) : nullptr;
}

QString Serializuj(xmlNodePtr uzel)
{
    std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlOutputBufferPtr vystup = xmlOutputBufferCreateBuffer(buffer.get(), nullptr);
    htmlNodeDumpFormatOutput(vystup, uzel->doc, uzel, "UTF-8", 0);
    // Closing flushes the output into the buffer, so the content is read only after it.
    xmlOutputBufferClose(vystup);
    QString text = Q(xmlBufferContent(buffer.get()));
    // A bare non-breaking space looks like a common blank in the markup; the entity keeps it
    // visible.
    return text.replace(QChar(0xA0), QStringLiteral("&nbsp;"));
}

QString Zjednodus(QString css)
{
    return css.simplified();
}

xmlNodePtr MetaCharset(xmlNodePtr hlava)
{
    // Looks only at direct children of the head, for either way of declaring the charset. A null
    // head gives null.
    for (xmlNodePtr uzel = hlava ? hlava->children : nullptr; uzel; uzel = uzel->next)
        if (TKHtmlStrom::Tag(uzel) == QLatin1String("meta")
            && (!TKHtmlStrom::Atribut(uzel, QStringLiteral("charset")).isEmpty()
                || TKHtmlStrom::Atribut(uzel, QStringLiteral("http-equiv")).compare(QLatin1String("content-type"),
                                                                                   Qt::CaseInsensitive)
                       == 0))
            return uzel;
    return nullptr;
}

} // namespace

TKHtmlStrom::TKHtmlStrom(const QString& html)
{
    SetHtml(html);
}

// The source is left without a document, so its destructor has nothing to free.
TKHtmlStrom::TKHtmlStrom(TKHtmlStrom&& jiny) noexcept : FDokument(std::exchange(jiny.FDokument, nullptr)) {}

TKHtmlStrom& TKHtmlStrom::operator=(TKHtmlStrom&& jiny) noexcept
{
    // Without this test, moving an object to itself would free its own document.
    if (this != &jiny) {
        Uvolni();
        FDokument = std::exchange(jiny.FDokument, nullptr);
    }
    return *this;
}

TKHtmlStrom::~TKHtmlStrom()
{
    Uvolni();
}

void TKHtmlStrom::Uvolni()
{
    if (FDokument)
        xmlFreeDoc(FDokument);
    // The null pointer makes a second call harmless, as when the destructor follows a move.
    FDokument = nullptr;
}

void TKHtmlStrom::SetHtml(const QString& html)
{
    // The old document goes first, so every handle taken before this call is dead.
    Uvolni();
    FDokument = Precti(html);
    if (!FDokument)
        FDokument = Precti({});
    xmlNodePtr koren = xmlDocGetRootElement(FDokument);
    // The parser can return a document without any element, so a root is made before the body is
    // added to it.
    if (!koren) {
        koren = NovyElement(FDokument, "html");
        xmlDocSetRootElement(FDokument, koren);
    }
    if (!Body())
        xmlAddChild(koren, NovyElement(FDokument, "body"));
}

QString TKHtmlStrom::Html() const
{
    // Writing starts at the root element, so a doctype in front of it is not part of the text.
    return Serializuj(xmlDocGetRootElement(FDokument));
}

TKHtmlUzel TKHtmlStrom::Body() const
{
    xmlNodePtr koren = xmlDocGetRootElement(FDokument);
    for (xmlNodePtr uzel = koren ? koren->children : nullptr; uzel; uzel = uzel->next)
        if (Tag(uzel) == QLatin1String("body"))
            return uzel;
    return nullptr;
}

TKHtmlUzel TKHtmlStrom::Head()
{
    xmlNodePtr koren = xmlDocGetRootElement(FDokument);
    for (xmlNodePtr uzel = koren->children; uzel; uzel = uzel->next)
        if (Tag(uzel) == QLatin1String("head"))
            return uzel;
    // A missing head is created as the root's first child, before the body, so asking for the head
    // can change the document.
    xmlNodePtr hlava = NovyElement(FDokument, "head");
    if (koren->children)
        xmlAddPrevSibling(koren->children, hlava);
    else
        xmlAddChild(koren, hlava);
    return hlava;
}

QString TKHtmlStrom::OuterHtml(TKHtmlUzel uzel)
{
    return uzel ? Serializuj(uzel) : QString();
}

QString TKHtmlStrom::InnerHtml(TKHtmlUzel uzel)
{
    QString text;
    for (xmlNodePtr dite = uzel ? uzel->children : nullptr; dite; dite = dite->next)
        text += Serializuj(dite);
    return text;
}

void TKHtmlStrom::SetInnerHtml(TKHtmlUzel uzel, const QString& html)
{
    if (!uzel)
        return;
    // The old content is freed, and with it every handle that points inside the element.
    while (xmlNodePtr dite = uzel->children) {
        xmlUnlinkNode(dite);
        xmlFreeNode(dite);
    }
    // The markup is parsed in a document of its own that ends with this method, so its nodes are
    // copied deeply into this one, not moved.
    TKHtmlStrom fragment(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    for (xmlNodePtr dite = fragment.Body()->children; dite; dite = dite->next)
        xmlAddChild(uzel, xmlDocCopyNode(dite, FDokument, 1));
}

QString TKHtmlStrom::Text(TKHtmlUzel uzel)
{
    if (!uzel)
        return {};
    // libxml2 allocates this string, so it is copied before being handed to UvolniXml.
    xmlChar* obsah = xmlNodeGetContent(uzel);
    const QString text = Q(obsah);
    UvolniXml(obsah);
    return text;
}

QString TKHtmlStrom::Tag(TKHtmlUzel uzel)
{
    return JeElement(uzel) ? Q(uzel->name).toLower() : QString();
}

// A missing attribute and an empty one both give an empty text, so callers cannot tell them apart.
QString TKHtmlStrom::Atribut(TKHtmlUzel uzel, const QString& jmeno)
{
    if (!JeElement(uzel))
        return {};
    for (xmlAttrPtr atribut = uzel->properties; atribut; atribut = atribut->next)
        if (Q(atribut->name).compare(jmeno, Qt::CaseInsensitive) == 0) {
            xmlChar* hodnota = xmlNodeListGetString(uzel->doc, atribut->children, 1);
            const QString text = Q(hodnota);
            UvolniXml(hodnota);
            return text;
        }
    return {};
}

void TKHtmlStrom::SetAtribut(TKHtmlUzel uzel, const QString& jmeno, const QString& hodnota)
{
    if (!JeElement(uzel))
        return;
    // xmlSetProp matches names by exact case. Removing the attribute first, in any case, keeps a
    // parsed or added variant from standing beside the new one.
    SmazAtribut(uzel, jmeno);
    xmlSetProp(uzel, X(Utf8(jmeno.toLower())), X(Utf8(hodnota)));
}

void TKHtmlStrom::SmazAtribut(TKHtmlUzel uzel, const QString& jmeno)
{
    if (!JeElement(uzel))
        return;
    for (xmlAttrPtr atribut = uzel->properties; atribut;) {
        // xmlRemoveProp frees the attribute, so its successor is taken beforehand.
        xmlAttrPtr dalsi = atribut->next;
        if (Q(atribut->name).compare(jmeno, Qt::CaseInsensitive) == 0)
            xmlRemoveProp(atribut);
        atribut = dalsi;
    }
}

// The id must not be empty: an element without the attribute also reads as an empty text and would
// match.
TKHtmlUzel TKHtmlStrom::ElementDleId(const QString& id) const
{
    return Najdi(xmlDocGetRootElement(FDokument),
                 [&](xmlNodePtr uzel) { return Atribut(uzel, QStringLiteral("id")).compare(id, Qt::CaseInsensitive) == 0; });
}

QList<TKHtmlUzel> TKHtmlStrom::Elementy(const QString& tag) const
{
    QList<TKHtmlUzel> vysledek;
    Sesbirej(xmlDocGetRootElement(FDokument), tag, vysledek);
    return vysledek;
}

// The node itself is tested first, so a node that already has one of the tags is returned.
TKHtmlUzel TKHtmlStrom::Predek(TKHtmlUzel uzel, const QStringList& tagy)
{
    for (; uzel; uzel = uzel->parent)
        if (JeElement(uzel) && tagy.contains(Tag(uzel)))
            return uzel;
    return nullptr;
}

TKHtmlUzel TKHtmlStrom::VyjmiText(const QString& text)
{
    // The text is looked for within single text nodes, so one that is split by markup is not
    // found.
    const std::function<xmlNodePtr(xmlNodePtr)> hledej = [&](xmlNodePtr od) -> xmlNodePtr {
        for (xmlNodePtr uzel = od; uzel; uzel = uzel->next) {
            if (uzel->type == XML_TEXT_NODE && Q(uzel->content).contains(text))
                return uzel;
            if (xmlNodePtr nalez = hledej(uzel->children))
                return nalez;
        }
        return nullptr;
    };
    xmlNodePtr uzel = hledej(xmlDocGetRootElement(FDokument));
    if (!uzel)
        return nullptr;
    // All occurrences in the found node are removed, so repeated calls go on to the next node and
    // finally answer null.
    xmlNodeSetContent(uzel, X(Utf8(Q(uzel->content).remove(text))));
    return uzel->parent;
}

void TKHtmlStrom::NahradHlavu(const TKHtmlStrom& zdroj)
{
    xmlNodePtr hlava = Head();
    // The meta and title elements are removed wherever they stand in the document; the rest of the
    // head stays.
    for (TKHtmlUzel uzel : Elementy(QStringLiteral("meta")) + Elementy(QStringLiteral("title"))) {
        xmlUnlinkNode(uzel);
        xmlFreeNode(uzel);
    }
    // Taken only after the removal, since the first child could have been one of the freed nodes.
    // Every copy goes before this same node, which keeps the source's order.
    xmlNodePtr prvni = hlava->children;
    xmlNodePtr koren = xmlDocGetRootElement(zdroj.FDokument);
    for (xmlNodePtr uzel = koren ? koren->children : nullptr; uzel; uzel = uzel->next)
        if (Tag(uzel) == QLatin1String("head"))
            for (xmlNodePtr dite = uzel->children; dite; dite = dite->next) {
                xmlNodePtr kopie = xmlDocCopyNode(dite, FDokument, 1);
                if (prvni)
                    xmlAddPrevSibling(prvni, kopie);
                else
                    xmlAddChild(hlava, kopie);
            }
}

QString TKHtmlStrom::Charset() const
{
    xmlNodePtr koren = xmlDocGetRootElement(FDokument);
    xmlNodePtr hlava = nullptr;
    // Head() would create a missing head, so this const method searches for itself.
    for (xmlNodePtr uzel = koren->children; uzel && !hlava; uzel = uzel->next)
        if (Tag(uzel) == QLatin1String("head"))
            hlava = uzel;
    xmlNodePtr meta = MetaCharset(hlava);
    if (!meta)
        return {};
    const QString primo = Atribut(meta, QStringLiteral("charset"));
    if (!primo.isEmpty())
        return primo;
    // Finds the charset in the older form: "text/html; charset=utf-8" gives "utf-8". Without a
    // match the result is empty.
    static const QRegularExpression vzor(QStringLiteral("charset\\s*=\\s*([^;\\s]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return vzor.match(Atribut(meta, QStringLiteral("content"))).captured(1);
}

void TKHtmlStrom::SetCharset(const QString& charset)
{
    xmlNodePtr hlava = Head();
    xmlNodePtr meta = MetaCharset(hlava);
    if (!meta) {
        meta = NovyElement(FDokument, "meta");
        if (hlava->children)
            xmlAddPrevSibling(hlava->children, meta);
        else
            xmlAddChild(hlava, meta);
    }
    // Charset() prefers the short attribute, so an old value left there would hide the new one.
    SmazAtribut(meta, QStringLiteral("charset"));
    SetAtribut(meta, QStringLiteral("http-equiv"), QStringLiteral("Content-Type"));
    SetAtribut(meta, QStringLiteral("content"), QStringLiteral("text/html; charset=") + charset);
}

bool TKHtmlStrom::SetBlockFormat(TKHtmlUzel uzel, int druh)
{
    xmlNodePtr blok = Predek(uzel, TagyBloku);
    if (!blok || druh < 0 || druh > 6)
        return false;
    // An empty block gets a non-breaking space so that it has some content.
    if (InnerHtml(blok).isEmpty())
        xmlAddChild(blok, xmlNewDocText(blok->doc, X(Utf8(QString(QChar(0xA0))))));
    // Only the name changes; attributes and children stay. Number 1 turns a p into an h2.
    xmlNodeSetName(blok, BAD_CAST JmenaBloku[druh]);
    return true;
}

void TKHtmlStrom::EnsureDocumentStructure()
{
    // The order runs from the outside in, so each outer element exists by the time the next level
    // looks it up. The result is body, frame, content, obsah_dokum_bezny, each wrapping everything
    // that was in the one before.
    const struct {
        const char* Vnejsi;
        const char* Id;
    } urovne[] = {{nullptr, "frame"}, {"frame", "content"}, {"content", "obsah_dokum_bezny"}};
    for (const auto& uroven : urovne) {
        // A level already present is left alone, so a second call changes nothing.
        if (ElementDleId(QString::fromLatin1(uroven.Id)))
            continue;
        xmlNodePtr vnejsi = uroven.Vnejsi ? ElementDleId(QString::fromLatin1(uroven.Vnejsi)) : Body();
        xmlNodePtr obal = NovyElement(FDokument, "div");
        SetAtribut(obal, QStringLiteral("id"), QString::fromLatin1(uroven.Id));
        ZabalObsah(vnejsi, obal);
    }
}

QString TKHtmlStrom::DocumentContent() const
{
    xmlNodePtr obsah = ElementDleId(QStringLiteral("obsah_dokum_bezny"));
    return obsah ? InnerHtml(obsah) : QString();
}

bool TKHtmlStrom::AddCssText(const QString& css)
{
    // Whitespace is evened out for the comparison only; the style is stored as given.
    const QString novy = Zjednodus(css);
    for (TKHtmlUzel styl : Elementy(QStringLiteral("style")))
        if (Zjednodus(Text(styl)) == novy)
            return false;
    xmlNodePtr styl = NovyElement(FDokument, "style");
    SetAtribut(styl, QStringLiteral("type"), QStringLiteral("text/css"));
    xmlAddChild(styl, xmlNewDocText(FDokument, X(Utf8(css))));
    xmlAddChild(Head(), styl);
    return true;
}

bool TKHtmlStrom::AddStyleSheetLink(const QString& url)
{
    // The address has to match exactly, while rel is compared without regard to case.
    for (TKHtmlUzel odkaz : Elementy(QStringLiteral("link")))
        if (Atribut(odkaz, QStringLiteral("rel")).compare(QLatin1String("stylesheet"), Qt::CaseInsensitive) == 0
            && Atribut(odkaz, QStringLiteral("href")) == url)
            return false;
    xmlNodePtr odkaz = NovyElement(FDokument, "link");
    SetAtribut(odkaz, QStringLiteral("rel"), QStringLiteral("stylesheet"));
    SetAtribut(odkaz, QStringLiteral("type"), QStringLiteral("text/css"));
    SetAtribut(odkaz, QStringLiteral("href"), url);
    xmlAddChild(Head(), odkaz);
    return true;
}

TKHtmlUzel TKHtmlStrom::Bunka(TKHtmlUzel uzel)
{
    return Predek(uzel, {QStringLiteral("td"), QStringLiteral("th")});
}

TKHtmlUzel TKHtmlStrom::InsertCell(TKHtmlUzel bunka)
{
    // Works on the one row without a grid, so that row becomes one cell longer than before.
    return bunka ? xmlAddNextSibling(bunka, NovaBunka(bunka->doc)) : nullptr;
}

TKHtmlUzel TKHtmlStrom::InsertRow(TKHtmlUzel bunka)
{
    xmlNodePtr tabulka = Tabulka(bunka);
    if (!tabulka)
        return nullptr;
    const TMrizka mrizka(tabulka);
    // The new row goes above the row in which the cell starts.
    const int r = mrizka.Pocatky.value(bunka).Radek;
    xmlNodePtr radek = NovyElement(bunka->doc, "tr");
    QSet<xmlNodePtr> rozsirene;
    for (int s = 0; s < mrizka.Bunky[r].size(); ++s) {
        xmlNodePtr nad = mrizka.At(r, s);
        // A cell reaching in from above is made one row longer instead of getting a new cell below
        // it: rowspan 2 becomes 3. The set keeps a cell that covers several columns from growing
        // once for each of them.
        if (nad && mrizka.Pocatky.value(nad).Radek < r) {
            if (!rozsirene.contains(nad))
                SetRozpeti(nad, "rowspan", Rozpeti(nad, "rowspan") + 1);
            rozsirene.insert(nad);
        } else {
            // One cell is added for each column, so a cell with colspan 2 in row r has two new
            // ones above it.
            xmlAddChild(radek, NovaBunka(bunka->doc));
        }
    }
    return xmlAddPrevSibling(mrizka.Radky[r], radek);
}

void TKHtmlStrom::InsertColumn(TKHtmlUzel bunka)
{
    xmlNodePtr tabulka = Tabulka(bunka);
    if (!tabulka)
        return;
    const TMrizka mrizka(tabulka);
    // The last column the cell covers: a start in column 1 with colspan 2 gives 2, and the new
    // column follows it.
    const int s = mrizka.Pocatky.value(bunka).Sloupec + Rozpeti(bunka, "colspan") - 1;
    QSet<xmlNodePtr> rozsirene;
    for (int r = 0; r < mrizka.Radky.size(); ++r) {
        xmlNodePtr tam = mrizka.At(r, s);
        if (!tam)
            continue; // a row too short to reach the column stays as it is
        const TMrizka::TMisto pocatek = mrizka.Pocatky.value(tam);
        // A cell that runs past the column is widened, and only once even if it spans several
        // rows. Otherwise the cell ends here and a new one is put after it.
        if (pocatek.Sloupec + Rozpeti(tam, "colspan") - 1 > s) {
            if (!rozsirene.contains(tam))
                SetRozpeti(tam, "colspan", Rozpeti(tam, "colspan") + 1);
            rozsirene.insert(tam);
        } else if (xmlNodePtr za = mrizka.BunkaZa(r, s)) {
            xmlAddPrevSibling(za, NovaBunka(bunka->doc));
        } else {
            xmlAddChild(mrizka.Radky[r], NovaBunka(bunka->doc));
        }
    }
}

void TKHtmlStrom::DeleteCell(TKHtmlUzel bunka)
{
    if (!bunka)
        return;
    // The node is unlinked first because xmlFreeNode does not detach it from its parent and
    // siblings.
    xmlUnlinkNode(bunka);
    xmlFreeNode(bunka);
}

void TKHtmlStrom::DeleteRow(TKHtmlUzel bunka)
{
    xmlNodePtr tabulka = Tabulka(bunka);
    if (!tabulka)
        return;
    const TMrizka mrizka(tabulka);
    const int r = mrizka.Pocatky.value(bunka).Radek;
    QSet<xmlNodePtr> hotove;
    for (int s = 0; s < mrizka.Bunky[r].size(); ++s) {
        xmlNodePtr tam = mrizka.At(r, s);
        if (!tam || hotove.contains(tam))
            continue;
        hotove.insert(tam);
        // A cell of one row goes with the row. A longer one loses a row, and if it starts here it
        // must also move down to stay in the table.
        const int radku = Rozpeti(tam, "rowspan");
        if (radku < 2)
            continue;
        SetRozpeti(tam, "rowspan", radku - 1);
        // Deleting row 0 with a cell of rowspan 3 moves that cell to row 1 with rowspan 2. In the
        // last row there is nowhere to move to, so the cell is freed with the row.
        if (mrizka.Pocatky.value(tam).Radek == r && r + 1 < mrizka.Radky.size()) {
            xmlUnlinkNode(tam);
            if (xmlNodePtr za = mrizka.BunkaZa(r + 1, s))
                xmlAddPrevSibling(za, tam);
            else
                xmlAddChild(mrizka.Radky[r + 1], tam);
        }
    }
    // Freeing the row frees its cells too, so the moves above have to be finished.
    xmlNodePtr radek = mrizka.Radky[r];
    xmlUnlinkNode(radek);
    xmlFreeNode(radek);
}

void TKHtmlStrom::DeleteColumn(TKHtmlUzel bunka)
{
    xmlNodePtr tabulka = Tabulka(bunka);
    if (!tabulka)
        return;
    const TMrizka mrizka(tabulka);
    // Only the column in which the cell starts is removed, even when the cell covers more.
    const int s = mrizka.Pocatky.value(bunka).Sloupec;
    QSet<xmlNodePtr> hotove;
    for (int r = 0; r < mrizka.Radky.size(); ++r) {
        xmlNodePtr tam = mrizka.At(r, s);
        // A cell with a rowspan comes up again in the next rows, when it may already be freed. The
        // set compares just the pointer, so this test must stay before any use of the node.
        if (!tam || hotove.contains(tam))
            continue;
        hotove.insert(tam);
        const int sloupcu = Rozpeti(tam, "colspan");
        if (sloupcu > 1) {
            SetRozpeti(tam, "colspan", sloupcu - 1);
        } else {
            xmlUnlinkNode(tam);
            xmlFreeNode(tam);
        }
    }
}

int TKHtmlStrom::PocetRadku(TKHtmlUzel tabulka)
{
    return tabulka ? int(TMrizka(tabulka).Radky.size()) : 0;
}

int TKHtmlStrom::PocetSloupcu(TKHtmlUzel tabulka)
{
    if (!tabulka)
        return 0;
    int sloupcu = 0;
    // Binding to a member of the temporary grid keeps the whole grid alive for the loop. The
    // widest row gives the count.
    for (const QVector<xmlNodePtr>& radek : TMrizka(tabulka).Bunky)
        sloupcu = std::max(sloupcu, int(radek.size()));
    return sloupcu;
}

namespace {

xmlNodePtr PopisTabulky(xmlNodePtr tabulka)
{
    // Only direct children count, so the caption of a nested table is not taken for this one's.
    for (xmlNodePtr uzel = tabulka ? tabulka->children : nullptr; uzel; uzel = uzel->next)
        if (TKHtmlStrom::Tag(uzel) == QLatin1String("caption"))
            return uzel;
    return nullptr;
}

} // namespace

QString TKHtmlStrom::Caption(TKHtmlUzel tabulka)
{
    return Text(PopisTabulky(tabulka));
}

void TKHtmlStrom::SetCaption(TKHtmlUzel tabulka, const QString& text)
{
    if (!tabulka)
        return;
    xmlNodePtr popis = PopisTabulky(tabulka);
    // The old caption is always removed; an empty text therefore leaves the table without one.
    if (popis) {
        xmlUnlinkNode(popis);
        xmlFreeNode(popis);
    }
    if (text.isEmpty())
        return;
    popis = NovyElement(tabulka->doc, "caption");
    xmlAddChild(popis, xmlNewDocText(tabulka->doc, X(Utf8(text))));
    // The caption is the table's first child.
    if (tabulka->children)
        xmlAddPrevSibling(tabulka->children, popis);
    else
        xmlAddChild(tabulka, popis);
}

QString TKHtmlStrom::TableHtml(int radky, int sloupce)
{
    QString html = QStringLiteral("<table border=\"1\">");
    // Each cell holds &nbsp;, the same content that NovaBunka gives to cells added later.
    for (int r = 0; r < radky; ++r)
        html += QStringLiteral("<tr>") + QStringLiteral("<td>&nbsp;</td>").repeated(sloupce) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

QString TKHtmlStrom::ZnackaObrazku()
{
    // NahradZnackuObrazku looks for this text in image addresses without regard to case, but in
    // plain text exactly.
    return QStringLiteral("****LUMRAVIANI_MARKER_PRO_VLOZENI_OBRAZKU****");
}

TKHtmlUzel TKHtmlStrom::NahradZnackuObrazku(const QString& adresa)
{
    const QString znacka = ZnackaObrazku();
    xmlNodePtr nalez = nullptr;
    for (TKHtmlUzel obrazek : Elementy(QStringLiteral("img"))) {
        // The address may come back resolved against a base or escaped.
        const QString src = QUrl::fromPercentEncoding(Atribut(obrazek, QStringLiteral("src")).toUtf8());
        if (!src.contains(znacka, Qt::CaseInsensitive))
            continue;
        // The first marked image gets the address and is returned; further ones are removed.
        if (nalez) {
            xmlUnlinkNode(obrazek);
            xmlFreeNode(obrazek);
        } else {
            SetAtribut(obrazek, QStringLiteral("src"), adresa);
            nalez = obrazek;
        }
    }
    // Clears markers left as plain text, one text node a round, until none is found.
    while (VyjmiText(znacka)) {
    }
    return nalez;
}

QString OdkazHtml(const QString& adresa, const QString& text)
{
    // Building the link as nodes leaves the escaping to the serializer: the text a<b comes out as
    // a&lt;b. Adding the link to the body lets the temporary document free it.
    TKHtmlStrom strom;
    xmlNodePtr odkaz = xmlNewDocNode(strom.Body()->doc, nullptr, BAD_CAST "a", nullptr);
    TKHtmlStrom::SetAtribut(odkaz, QStringLiteral("href"), adresa);
    xmlAddChild(odkaz, xmlNewDocText(odkaz->doc, X(Utf8(text))));
    xmlAddChild(strom.Body(), odkaz);
    return TKHtmlStrom::OuterHtml(odkaz);
}

QString PodpisHtml(const QString& podpis)
{
    TKHtmlStrom strom;
    xmlNodePtr body = strom.Body();
    // Both kinds of line end become one, so no carriage return is left in the text. Two lines give
    // one br between them, and a blank line gives two in a row.
    const QStringList radky = QString(podpis).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < radky.size(); ++i) {
        if (i > 0)
            xmlAddChild(body, xmlNewDocNode(body->doc, nullptr, BAD_CAST "br", nullptr));
        xmlAddChild(body, xmlNewDocText(body->doc, X(Utf8(radky[i]))));
    }
    return TKHtmlStrom::InnerHtml(body);
}
