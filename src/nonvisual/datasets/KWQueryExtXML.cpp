/*
 * Answers a WebDAV propfind request for the object a class query has open, by adding D:response
 * elements to the multistatus element. XG_find_property picks the answer by class code; the
 * document and folder answers start from the plain object's and add properties to its D:prop. A
 * folder then opens its subfolders and documents in separate queries and sends them back through
 * XG_find_property, so a deep request walks the tree by recursion. How far it goes is read from
 * the request element, whose depth text is changed for a while at depth "1", and a shared counter
 * limits the nesting.
 */
#include "nonvisual/datasets/KWQueryExtXML.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "nonvisual/datasets/XMLGateway.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QStringList>
#include <climits>
#include <memory>

#include <xercesc/dom/DOM.hpp>

using namespace xercesc;

namespace {

const QString StatusOk = QStringLiteral("HTTP/1.1 200 OK");
const QString KodSlozky = QStringLiteral("OBSLDS");
// Folders nested deeper than this are a cycle of parents, not a tree.
constexpr int MaxZanoreni = 256;

// Turns a failed check into an exception, which the XG_Odpoved methods catch and report.
void Over(bool podminka, const QString& zprava)
{
    if (!podminka)
        throw ExceptLumravia(zprava);
}

TKSQLConnection* Spojeni(const TKWQueryTrida& query)
{
    TKSQLConnection* session = KConnection(&query);
    Over(session != nullptr, QStringLiteral("Dotaz neni pripojen k databazi"));
    return session;
}

// A column the query lacks reads the same as a null one, so the property is still answered, with
// an empty text.
QString PoleText(const TKWQueryTrida& query, const QString& jmeno)
{
    const TField* pole = query.FindField(jmeno);
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

// A date column in one of the gateway's forms; empty when it is null.
QString PoleDatum(const TKWQueryTrida& query, const QString& jmeno, QString (*forma)(TDateTime))
{
    const TField* pole = query.FindField(jmeno);
    return pole && !pole->IsNull() ? forma(FromQDateTime(pole->AsDateTime())) : QString();
}

// One WebDAV property: its prefix, its name and the function that reads its value from the open
// query.
struct TVlastnost {
    const char* Predpona; // null: "D"
    const char* Jmeno;
    QString (*Hodnota)(TKWQueryTrida& query);
};

// Documents and folders answer these too, since their responses start from XG_OdpovedObjektu; a
// row added here reaches them all.
const TVlastnost VlastnostiObjektu[] = {
    {nullptr, "displayname", [](TKWQueryTrida& q) { return PoleText(q, QStringLiteral("NAZEV_OBJCT")); }},
    {nullptr, "creationdate",
     [](TKWQueryTrida& q) { return PoleDatum(q, QStringLiteral("DAT_CREATE_OBJCT"), XG_IsoDateZone); }},
    {nullptr, "getlastmodified",
     [](TKWQueryTrida& q) { return PoleDatum(q, QStringLiteral("DAT_MODIF_OBJCT"), XG_HttpDate); }},
    {"agd", "creationdate_xml",
     [](TKWQueryTrida& q) { return PoleDatum(q, QStringLiteral("DAT_CREATE_OBJCT"), XG_IsoDate); }},
    {"agd", "getlastmodified_xml",
     [](TKWQueryTrida& q) { return PoleDatum(q, QStringLiteral("DAT_MODIF_OBJCT"), XG_IsoDate); }},
    {nullptr, "getetag", [](TKWQueryTrida& q) { return u'"' + q.GetIdObjektu() + u'"'; }},
    {"agd", "realizationdate",
     [](TKWQueryTrida& q) { return PoleDatum(q, QStringLiteral("DAT_VZNIK_OBJCT"), XG_HttpDate); }},
    {"agd", "author_id", [](TKWQueryTrida& q) { return PoleText(q, QStringLiteral("ID_AUTOR_OBJCT")); }},
    {"agd", "owner_id", [](TKWQueryTrida& q) { return PoleText(q, QStringLiteral("ID_OWNUSR_OBJCT")); }},
    {"agd", "class_id", [](TKWQueryTrida& q) { return q.GetKodTridy(); }},
    {"agd", "author_name", [](TKWQueryTrida& q) { return q.DejNazevAutora(); }},
    {"agd", "owner_name", [](TKWQueryTrida& q) { return q.DejNazevOwnUsr(); }},
    {"agd", "class_name",
     [](TKWQueryTrida& q) { return Spojeni(q)->DejNazevTridy(q.GetKodTridy(), 1); }},
    {"agd", "type", [](TKWQueryTrida& q) { return PoleText(q, QStringLiteral("TYP_OBJCT")); }},
    {"agd", "text", [](TKWQueryTrida& q) { return PoleText(q, QStringLiteral("TEXT_OBJCT")); }},
};

// Added to the object's properties for a document. The empty resourcetype tells a plain resource
// from a folder, which answers "collection" there.
const TVlastnost VlastnostiDokumentu[] = {
    {nullptr, "resourcetype", [](TKWQueryTrida&) { return QString(); }},
    {nullptr, "getcontenttype",
     [](TKWQueryTrida& q) {
         // The server works out the type, so this property costs one more statement for each
         // document that answers it.
         return Spojeni(q)->DejSQLStr(QStringLiteral("SET :Result = Get_document_content_type(:<Id)"), QString(),
                                       {SQLArgId(QStringLiteral("Id"), q.GetIdObjektu())});
     }},
    {nullptr, "getcontentlength",
     [](TKWQueryTrida& q) {
         // The length is counted from the content bytes in the open row; a null or absent column
         // gives 0.
         const TField* obsah = q.FindField(QStringLiteral("OBSAH_DOKUM"));
         return QString::number(obsah && !obsah->IsNull() ? obsah->AsBytes().size() : 0);
     }},
    {nullptr, "lockdiscovery", [](TKWQueryTrida&) { return QString(); }},
};

QString JmenoUzlu(const DOMNode* node)
{
    return QString::fromUtf16(node->getNodeName());
}

// The checks every response makes before it starts.
void OverVstup(TKWQueryTrida& query, DOMElement* request, DOMElement* multistatus, const QString& zpravaBezId)
{
    // Each null check comes before the name is read, because JmenoUzlu dereferences its node.
    Over(multistatus != nullptr, QStringLiteral("Multistatus pro odpoved neni vytvoren!"));
    Over(JmenoUzlu(multistatus) == QLatin1String("D:multistatus"),
         QStringLiteral("Multistatus pro odpoved nema jmeno D:multistatus"));
    Over(request && JmenoUzlu(request) == QLatin1String("propfind"), QStringLiteral("Pozadavek neni propfind"));
    Over(!query.GetIdObjektu().isEmpty(), zpravaBezId);
}

// The "prop" element of the request; null (every property) when it lacks one.
DOMElement* PozadovaneVlastnosti(DOMElement* request)
{
    // The wanted names are not directly under the request: the path from it is webdavdoc,
    // propfind, prop.
    DOMElement* webdav = XG_FindChild(request, QStringLiteral("webdavdoc"), Qt::CaseSensitive);
    DOMElement* propfind = XG_FindChild(webdav, QStringLiteral("propfind"), Qt::CaseSensitive);
    return propfind ? XG_FindChild(propfind, QStringLiteral("prop"), Qt::CaseSensitive) : nullptr;
}

template <std::size_t N>
void PridejVlastnosti(TKWQueryTrida& query, DOMElement* pozadavek, DOMElement* prop, const TVlastnost (&tabulka)[N])
{
    // The value function is called only after the property proves to be requested, so an unwanted
    // one costs no database call. The size of the table is deduced from the array.
    for (const TVlastnost& v : tabulka) {
        const QString jmeno = QString::fromLatin1(v.Jmeno);
        if (XG_PropRequested(pozadavek, jmeno))
            XG_AddProp(prop, jmeno, v.Hodnota(query), v.Predpona ? QString::fromLatin1(v.Predpona) : QString());
    }
}

// The "D:prop" of a response made by XG_OdpovedObjektu.
DOMElement* PropOdpovedi(DOMElement* response)
{
    DOMElement* propstat = XG_FindChild(response, QStringLiteral("D:propstat"), Qt::CaseSensitive);
    DOMElement* prop = propstat ? XG_FindChild(propstat, QStringLiteral("D:prop"), Qt::CaseSensitive) : nullptr;
    Over(prop != nullptr, QStringLiteral("Odpoved objektu nema D:propstat a D:prop"));
    return prop;
}

// Builds one supportedlock with two lockentry elements, one exclusive and one shared, both of the
// write type.
void PridejZamky(DOMElement* prop)
{
    DOMElement* zamky = XG_AddProp(prop, QStringLiteral("supportedlock"));
    for (const char* rozsah : {"exclusive", "shared"}) {
        DOMElement* zamek = XG_AddProp(zamky, QStringLiteral("lockentry"));
        XG_AddProp(XG_AddProp(zamek, QStringLiteral("lockscope")), QString::fromLatin1(rozsah));
        XG_AddProp(XG_AddProp(zamek, QStringLiteral("locktype")), QStringLiteral("write"));
    }
}

// The first column of every row, read before anything else is asked.
QStringList NactiId(TKSQLConnection* session, const QString& sql, const QString& idSlozky, int nejvyse)
{
    // The ids are copied out and the reader is gone on return, so the recursion over them never
    // runs inside this read.
    QStringList id;
    TKCteni cteni(session, sql, {SQLArgId(QStringLiteral("Id"), idSlozky)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof() && id.size() < nejvyse; data.Next())
        id << data.Fields()[0]->AsString();
    return id;
}

// Subfolders the user may read, by name.
QStringList Podslozky(TKSQLConnection* session, const QString& idSlozky, const QString& kodTridy)
{
    // The ".=" compares the beginning of the class code, so classes that extend kodTridy come too.
    // INT_MAX stands for no limit.
    return NactiId(session,
                   QStringLiteral("SELECT ID_OBJCT from TOBJCT where OTEC_OBJCT = :<Id and TRIDA_OBJCT .= ")
                       + QuotedSQLStr(kodTridy)
                       + QStringLiteral(" and not DELETED_OBJCT and not SABLONA_OBJCT order by NAZEV_OBJCT, ID_OBJCT"),
                   idSlozky, INT_MAX);
}

// Documents joined to the folder by a relation on either side (advices and
// the system's bookkeeping relations aside), by name; both ends and the
// relation must be readable. Other objects linked to the folder are no
// files and are left out rather than answered by a document query.
QStringList DokumentySlozky(TKSQLConnection* session, const QString& idSlozky)
{
    // The "case" picks the other end of the relation: for folder 10 both the pair 10, 57 and the
    // pair 57, 10 give 57. The "in" lists a document once even when several relations join it to
    // the folder. The limit cuts after the sort, so the first ten by name answer.
    return NactiId(
        session,
        QStringLiteral("SELECT ID_OBJCT from TOBJCT where TRIDA_OBJCT .= \"OBDM\" and not DELETED_OBJCT and "
                       "not SABLONA_OBJCT and ID_OBJCT in (SELECT case when ID_A_VAZBY = :<Id then ID_B_VAZBY else "
                       "ID_A_VAZBY end from TVAZBY where (ID_A_VAZBY = :<Id or ID_B_VAZBY = :<Id) and "
                       "ID_ROLES_VAZBY not in (171, 182, 225, 226)) order by NAZEV_OBJCT, ID_OBJCT"),
        idSlozky, XG_MaxDokumentuSlozky);
}

// Makes a query of the given class on the pattern's connection, not yet opened. The caller owns it
// through the returned pointer; a class without a query raises an exception.
std::unique_ptr<TKWQueryTrida> DotazTridy(TKWQueryTrida& vzor, const QString& kod)
{
    const TKWQueTridaClassRef trida = GetClassPanelTridy(kod);
    Over(trida != nullptr, QStringLiteral("Pro třídu %1 není dotaz").arg(kod));
    std::unique_ptr<TKWQueryTrida> query(trida->Vytvor(nullptr));
    query->SetConnection(vzor.Connection());
    query->SetKodTridy(kod);
    return query;
}

// Lets one query serve many objects: it is closed before the id changes and opened again for the
// new one. The response is dropped here because XG_find_property has already appended it to
// multistatus.
void OdpovezZa(TKWQueryTrida& query, const QString& id, DOMElement* request, DOMElement* multistatus)
{
    query.Close();
    query.SetIdObjektu(id);
    query.Open();
    DOMElement* odpoved = nullptr;
    query.XG_find_property(request, multistatus, odpoved);
}

// The request's depth text while the subfolders of a depth "1" folder
// answer as depth "0"; put back however they end.
class TDocasnaHloubka {
public:
    // FUzel is the text node inside the depth element. It stays null when the depth is to be kept
    // or the element is missing or empty, and then nothing is changed or put back.
    TDocasnaHloubka(DOMElement* hloubka, bool nula) : FUzel(nula && hloubka ? hloubka->getFirstChild() : nullptr)
    {
        if (FUzel) {
            FPuvodni = QString::fromUtf16(FUzel->getNodeValue());
            FUzel->setNodeValue(u"0");
        }
    }
    // Runs on an exception as well, so whoever reads the request next finds the original depth.
    ~TDocasnaHloubka()
    {
        if (FUzel)
            FUzel->setNodeValue(FPuvodni.toStdU16String().c_str());
    }
    // A copy would put the text back at its own end, too early for the object still in use.
    TDocasnaHloubka(const TDocasnaHloubka&) = delete;
    TDocasnaHloubka& operator=(const TDocasnaHloubka&) = delete;

private:
    DOMNode* FUzel;
    QString FPuvodni;
};

// Counts the folders being answered one inside another.
class TZanoreni {
public:
    TZanoreni()
    {
        // The 257th nested folder is refused. The count is taken back before the throw because a
        // constructor that throws gets no destructor call; otherwise it would stay too high for
        // later requests.
        if (++Hloubka() > MaxZanoreni) {
            --Hloubka();
            throw ExceptLumravia(QStringLiteral("Složky dokumentů jsou zanořeny příliš hluboko (cyklus?)"));
        }
    }
    ~TZanoreni() { --Hloubka(); }

private:
    // One count shared by all the objects of the class, which is how nested calls see each other.
    static int& Hloubka()
    {
        static int hloubka = 0;
        return hloubka;
    }
};

// Answers what the folder holds, subfolders first and then documents. Children are opened in
// queries made here, so the folder's own query keeps its row, and a nested folder makes its own
// pair in turn.
void ObsahSlozky(TKWQueryTrida& slozka, DOMElement* request, DOMElement* multistatus, const QString& hloubka)
{
    TKSQLConnection* session = Spojeni(slozka);
    const QString id = slozka.GetIdObjektu();
    const QStringList podslozky = Podslozky(session, id, slozka.GetKodTridy());
    {
        // At depth "1" the subfolders read "0" and stop at themselves; at "infinity" the text
        // stays and they go on into their own contents. The block ends before the documents, which
        // do not look at the depth.
        TDocasnaHloubka docasna(XG_FindChild(request, QStringLiteral("depth"), Qt::CaseInsensitive),
                                hloubka == QLatin1String("1"));
        auto dotaz = DotazTridy(slozka, KodSlozky);
        const qint64 sdilena = XG_RootSharedFolderId(session);
        // The shared root is answered as if it were the first subfolder of the private root; an id
        // of 0 skips this.
        if (sdilena && id.toLongLong() == XG_RootPrivateFolderId(session))
            OdpovezZa(*dotaz, QString::number(sdilena), request, multistatus);
        for (const QString& podslozka : podslozky)
            OdpovezZa(*dotaz, podslozka, request, multistatus);
    }
    auto dokument = DotazTridy(slozka, TKWQueryTridaDokum::KodObsluhovaneTridy());
    for (const QString& idDokumentu : DokumentySlozky(session, id))
        OdpovezZa(*dokument, idDokumentu, request, multistatus);
}

} // namespace

void XG_OdpovedObjektu(TKWQueryTrida& query, DOMElement* request, DOMElement* multistatus, DOMElement*& response)
{
    // Cleared first, so that a failure before XG_NewResponse gives the caller null and not an old
    // pointer.
    response = nullptr;
    try {
        OverVstup(query, request, multistatus, QStringLiteral("Neni nastaveno konkretni ID objektu"));
        DOMElement* pozadavek = PozadovaneVlastnosti(request);
        DOMElement* prop = nullptr;
        XG_NewResponse(multistatus->getOwnerDocument(), XG_ObjectUri(Spojeni(query), query.GetIdObjektu()),
                       XG_Namespace(Spojeni(query)), prop, response);
        PridejVlastnosti(query, pozadavek, prop, VlastnostiObjektu);
        // The parent of prop is the propstat element, which carries the status of the properties
        // in it.
        XG_AddStatus(static_cast<DOMElement*>(prop->getParentNode()), StatusOk);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, &query, QStringLiteral("TKWQueryTrida.XG_find_property"));
    }
    // Stands after the catch, so a response whose properties failed partway is still appended with
    // those it has.
    if (response && multistatus)
        multistatus->appendChild(response);
}

void XG_OdpovedDokumentu(TKWQueryTrida& query, DOMElement* request, DOMElement* multistatus, DOMElement*& response)
{
    response = nullptr;
    try {
        OverVstup(query, request, multistatus, QStringLiteral("Neni nastaveno konkretni ID objektu"));
        XG_OdpovedObjektu(query, request, multistatus, response);
        // XG_OdpovedObjektu reports its failures itself, so a null response is what tells of one
        // here.
        if (response) {
            DOMElement* prop = PropOdpovedi(response);
            PridejVlastnosti(query, PozadovaneVlastnosti(request), prop, VlastnostiDokumentu);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, &query, QStringLiteral("TKWQueryTridaDokum.XG_find_property"));
    }
    // The response is already in multistatus from XG_OdpovedObjektu. In the DOM, appending a node
    // that is already there moves it, so it is not doubled.
    if (response && multistatus)
        multistatus->appendChild(response);
}

void XG_OdpovedSlozky(TKWQueryTrida& query, DOMElement* request, DOMElement* multistatus, DOMElement*& response)
{
    response = nullptr;
    try {
        OverVstup(query, request, multistatus, QStringLiteral("Neni nastaveno konkretni ID slozky"));
        // Counts this folder until the try block ends, which covers the answering of its contents.
        // When the nesting is too deep, the throw is caught below and only this folder is left
        // out; its siblings still answer.
        TZanoreni zanoreni;
        DOMElement* hloubka = XG_FindChild(request, QStringLiteral("depth"), Qt::CaseInsensitive);
        // A propfind without a depth means the whole subtree, as WebDAV has it.
        const QString depth = hloubka ? XG_Text(hloubka) : QStringLiteral("infinity");
        XG_OdpovedObjektu(query, request, multistatus, response);
        if (response) {
            DOMElement* prop = PropOdpovedi(response);
            DOMElement* pozadavek = PozadovaneVlastnosti(request);
            if (XG_PropRequested(pozadavek, QStringLiteral("resourcetype")))
                XG_AddProp(XG_AddProp(prop, QStringLiteral("resourcetype")), QStringLiteral("collection"));
            if (XG_PropRequested(pozadavek, QStringLiteral("getcontenttype")))
                XG_AddProp(prop, QStringLiteral("getcontenttype"), QStringLiteral("httpd/unix-directory"));
            if (XG_PropRequested(pozadavek, QStringLiteral("lockdiscovery")))
                XG_AddProp(prop, QStringLiteral("lockdiscovery"));
            PridejZamky(prop);
        }
        // With "0" or another text the folder answers alone.
        if (depth == QLatin1String("1") || depth == QLatin1String("infinity"))
            ObsahSlozky(query, request, multistatus, depth);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, &query, QStringLiteral("TKWQuerySlozkaDokum.XG_find_property"));
    }
    // Moves the folder's response, first appended before its contents, to the end. For a folder R
    // with a subfolder A, a deep request therefore gives the contents of A, A, the documents of R
    // and last R.
    if (response && multistatus)
        multistatus->appendChild(response);
}

void TKWQueryTrida::XG_find_property(DOMElement* request, DOMElement* multistatus, DOMElement*& response)
{
    const QString kod = GetKodTridy();
    // The folder code must match exactly, while a document is known by the beginning of its code,
    // so classes that extend it answer with the file's properties too.
    if (kod == KodSlozky)
        XG_OdpovedSlozky(*this, request, multistatus, response);
    else if (kod.startsWith(TKWQueryTridaDokum::KodObsluhovaneTridy()))
        XG_OdpovedDokumentu(*this, request, multistatus, response);
    else
        XG_OdpovedObjektu(*this, request, multistatus, response);
}
