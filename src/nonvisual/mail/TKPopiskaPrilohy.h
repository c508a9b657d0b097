#pragma once

#include <QString>

class TKSQLConnection;
// A part of a parsed MIME message (GMime).
typedef struct _GMimeObject GMimeObject;

// One attachment of a mail or data-box message: its name, where its
// content comes from (a file's path, an object's ID, a received part's
// generated name), its content type, size in kB and place in the message.
// Its text form is one line of STRUKT_EMAIL: name; source; object ID;
// content type; size; part ID; extension; export definition.
class TKPopiskaPrilohy {
public:
    // The characters a file name may not hold; each becomes "_" in a
    // generated name.
    static const QString ZakazaneZnaky;

    QString IdPartu;
    QString Jmeno;
    QString IdObjektu;
    QString Zdroj;
    QString ContentType;
    qint64 Velikost = 0;
    QString Pripona;
    QString IdDefExportu;

    // Empties all but the extension and the export definition.
    void Clear();
    // A part of a received message at its place in the message: its type,
    // its file name (else one made from the type), its size as sent.
    void ZMimePartu(GMimeObject* part, const QString& idPartu, TKSQLConnection* session);
    // Fields by position: a missing one is empty, a size that is no number 0.
    void ZRadku(const QString& radek);
    // Raises when a field holds the separator or a line break: written raw
    // it would shift the fields of the line.
    QString DejRadek() const;
    // The attachment is itself a mail.
    bool JeZprava() const;
    // The name, or one made from the content type and part ID, without the
    // characters a file name may not hold, with an extension; an empty
    // name takes it.
    QString DejJmenoSouboru(TKSQLConnection* session);
    // The extension, else the name's, else the content type's first in
    // TCOTEX, else "DAT", without a leading full stop; an empty extension
    // takes it.
    QString DejPriponu(TKSQLConnection* session, bool velkymi);
    // "Format (*.ext)|*.ext" of a save dialog, empty when the format is unknown.
    QString DejFiltr(TKSQLConnection* session) const;
};
