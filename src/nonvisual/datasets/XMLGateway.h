#pragma once

#include "platform/DateUtils.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

class TKSQLConnection;

// The XML gateway: objects described as WebDAV resources. A PROPFIND
// request ("propfind" with "depth" and "webdavdoc"/"propfind"/"prop") is
// answered by class queries with one "D:response" each in a "D:multistatus"
// element (RFC 2518); the system's own properties carry the prefix "agd".
// The DOM is Xerces-C's. Values go into the DOM as they are: XG_Zapis
// escapes each of them once, when the document is written as UTF-8.

// Application variables of the section "LUMRAVIA" that configure the
// gateway: the namespace URI of "agd" and the mail-folder path.
inline const QString XG_PromennaNamespace = QStringLiteral("XG_NAMESPACE_AGD");
inline const QString XG_PromennaPosta = QStringLiteral("XG_CESTA_POSTY");
inline const QString XG_DefaultNamespace = QStringLiteral("http://www.lumravia.cz/agenda/");
QString XG_Namespace(TKSQLConnection* session);
// Empty: no mail folder is configured, and mail has no URI.
QString XG_MailRootPath(TKSQLConnection* session);

// The root folders of the document-folder class "OBSLDS" (of the logged-in
// user, and the shared one); the class registry raises for an unknown class.
qint64 XG_RootPrivateFolderId(TKSQLConnection* session);
qint64 XG_RootSharedFolderId(TKSQLConnection* session);
QString XG_RootPrivateUri(TKSQLConnection* session);
// The shared root's path without its ending "/Sdílené"; raises when the
// path does not end so.
QString XG_SharedParentUri(TKSQLConnection* session);
// The object's URI: its path in the folder tree ("ID2URI") with the tree's
// root replaced by "/lumravia" (documents and their folders) or
// "/lumravia/posta" (mail); empty for anything else.
QString XG_ObjectUri(TKSQLConnection* session, const QString& id);

// "Sun, 6 Dec 2026 14:05:09 +0000" of a local time.
QString XG_HttpDate(TDateTime value);
// "2026-12-06T14:05:09+0000" of a local time.
QString XG_IsoDateZone(TDateTime value);
// "2026-12-06T15:05:09", the value as it is.
QString XG_IsoDate(TDateTime value);

// Text as XML character data: "&", "<", ">", "\"" as entities, a carriage
// return as a reference (so that a parser keeps it); characters XML cannot
// carry (other control characters, halves of surrogate pairs) are dropped;
// every other character stays as it is.
QString XG_EscapeText(const QString& text);

// The first element child whose local name (its node name when it has no
// local name) equals the name; null when none.
xercesc::DOMElement* XG_FindChild(const xercesc::DOMNode* node, const QString& name, Qt::CaseSensitivity cs);
// Whether the "prop" element asks for the property: a null element asks for
// everything, a child named "all" or exactly the name asks for it.
bool XG_PropRequested(const xercesc::DOMElement* prop, const QString& name);
// Appends prefix:name ("D" when no prefix is given), with a text node when
// the value is not empty.
xercesc::DOMElement* XG_AddProp(xercesc::DOMElement* parent, const QString& name, const QString& value = QString(),
    const QString& prefix = QString());
// A new "D:response" with "D:href" (the URI) and "D:propstat"/"D:prop"
// declaring the namespace of "agd".
void XG_NewResponse(xercesc::DOMDocument* doc, const QString& uri, const QString& ns, xercesc::DOMElement*& prop,
    xercesc::DOMElement*& response);
void XG_AddStatus(xercesc::DOMElement* element, const QString& status);
// The text of an element's first child when that is a text node.
QString XG_Text(const xercesc::DOMElement* element);

// The document (elements, attributes, text) as UTF-8 XML, every value
// escaped once by XG_EscapeText.
QByteArray XG_Zapis(const xercesc::DOMNode* node);

// A request: "propfind" with "depth" (unless empty), "uri" and
// "webdavdoc"/"propfind"/"prop" naming the properties (none: "all").
xercesc::DOMElement* XG_NovyPozadavek(xercesc::DOMDocument* doc, const QString& depth,
    const QStringList& vlastnosti);

// The whole PROPFIND of one object: the request with the depth ("0", "1",
// "infinity"; empty: none) and the properties (none: every property), the
// answer of the object's class query, written out. A missing object, or
// one the user may not read, answers an empty multistatus; an ID that is
// no number raises.
QByteArray XG_Propfind(TKSQLConnection* session, const QString& id, const QString& depth,
    const QStringList& vlastnosti);
