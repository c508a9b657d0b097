#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// One "D:response" of a WebDAV multistatus answer.
struct TXGOdpoved {
    QString Href;
    QStringList Vlastnosti;           // the element names in D:prop, in order
    QMap<QString, QString> Hodnoty;   // element name -> its text
    QMap<QString, QString> Struktury; // element name -> its child elements, "name[children]"
    QString Status;
    QString Namespace;                // the namespace D:prop declares for "agd"
};

// Reads a WebDAV multistatus answer (RFC 2518) as the gateway writes it:
// "D:multistatus" of the namespace "DAV:" holding "D:response" elements,
// each with "D:href" and "D:propstat", which starts with "D:prop" and
// holds "D:status". The responses in document order. Namespaces are
// checked; no DTD or outside entity is loaded and entities expand only
// within a bound. Text that is no such answer, or elements nested deeper
// than a property needs, raise Exception with the reason in Czech.
std::vector<TXGOdpoved> XG_CtiMultistatus(const QByteArray& xml);
