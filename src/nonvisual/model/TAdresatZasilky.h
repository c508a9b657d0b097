#pragma once

#include <QChar>
#include <QString>

class TKSQLConnection;

// Which copy of the consignment the addressee gets.
enum TDruhKopieZasilky { k_dkOrig, k_dkCopy, k_dkSlepa };

// One recipient of a mail or notice: the text shown for it, the person and
// organisation it stands for and, when it comes from the contacts, the
// electronic address it was read from.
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

    // Back to no address at all.
    void Vycisti() { *this = TAdresatZasilky(); }
    // The contact's default address among the kinds given by their letters
    // (through the relation when given); no address when it has none.
    // Failures of the server raise.
    void NactiDfltElAdr(TKSQLConnection* session, const QString& idKontakt, const QString& idVazby,
                        const QString& typy);
    // The address of the given ID with its owner; no address for an ID that
    // names none.
    void NactiElAdr(TKSQLConnection* session, const QString& idElAdr);
};
