#pragma once

#include <QString>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMElement;
XERCES_CPP_NAMESPACE_END

class TKWQueryTrida;

// The class queries' part of the XML gateway (XMLGateway.h): the WebDAV
// response of the object a class query has open. Each appends one
// "D:response" to the multistatus element and gives it back in response
// (null when none could be made); failures are reported, never raised.
// TKWQueryTrida::XG_find_property chooses among them by the object's class.

// Every object: name, dates, etag, author, owner, class, type and text.
void XG_OdpovedObjektu(TKWQueryTrida& query, xercesc::DOMElement* request, xercesc::DOMElement* multistatus,
    xercesc::DOMElement*& response);
// A document ("OBDM..."): the object's properties and the file's.
void XG_OdpovedDokumentu(TKWQueryTrida& query, xercesc::DOMElement* request, xercesc::DOMElement* multistatus,
    xercesc::DOMElement*& response);
// A document folder ("OBSLDS"): a collection; at depth "1" its subfolders
// (without their contents) and up to 10 documents placed in it come first,
// at depth "infinity" (or without a depth) the whole subtree.
void XG_OdpovedSlozky(TKWQueryTrida& query, xercesc::DOMElement* request, xercesc::DOMElement* multistatus,
    xercesc::DOMElement*& response);

// How many documents of one folder answer.
inline constexpr int XG_MaxDokumentuSlozky = 10;
