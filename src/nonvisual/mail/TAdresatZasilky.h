#pragma once

#include <QChar>
#include <QString>

class TKSQLConnection;

// Which copy of the consignment the addressee gets; stored as its ordinal.
enum TDruhKopieZasilky { k_dkOrig, k_dkCopy, k_dkSlepa };

// One recipient of a mail or notice: the address it is sent to, the person
// and organisation it stands for and, when it comes from the contacts, the
// electronic address it was read from with that address's wishes.
struct TAdresatZasilky {
    QString Adresa;
    QString IdOsoby;
    QString IdOrganizace;
    QString TypEladr;
    qint64 IdElAdr = 0;
    bool Local = false;
    // "V" for an ordinary address, "U" for a secret one.
    QChar Utajeni = QLatin1Char('V');
    QString Poznamka;
    TDruhKopieZasilky DruhKopie = k_dkOrig;
    // Position among the addressees of the same kind of copy.
    qint16 Poradi = 0;
    // The addressee wants no bulk mailings.
    bool NoSpam = false;
    // "XX" when the address names none.
    QString DfltCharset = QStringLiteral("XX");

    // Back to no address at all.
    void Vycisti() { *this = TAdresatZasilky(); }
    // Forgets the address and where it came from; the note, order, local
    // and no-bulk flags stay.
    void Clear();
    // A stored "0" is no ID.
    void SetIdOrgan(const QString& id);
    void SetIdOsoby(const QString& id);
    bool JePrazdny() const { return Adresa.isEmpty(); }
    // " [note]" behind an address, empty without a note.
    QString DejPoznamku() const;

    // The contact's default address among the kinds given by their letters
    // (through the relation when given); false and no address when it has
    // none. Failures of the server raise.
    bool NactiDfltElAdr(TKSQLConnection* session, const QString& idKontakt, const QString& idVazby,
                        const QString& typy);
    // The address of the given ID with its owner; false for an empty ID and
    // for one that names no address. The kind of copy and order stay.
    bool NactiElAdr(TKSQLConnection* session, const QString& idElAdr);
    // The address of the text and type the system holds, when it holds one
    // (true); else the bare text and type (false). Never raises.
    bool NactiZAdresy(TKSQLConnection* session, const QString& adresa, const QString& typ);
};
