#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TKSQLConnection;
class TSeznamAdresatu;

// Plain address lists of the addressee dialog: one address a line, lines
// ended by CR LF, in the system's 8-bit code page (1250).

// Every line with "@", trimmed, as an e-mail addressee of the kind of
// copy (found in the system's addresses when it is there), in one batch
// of changes; lines without "@" are skipped and refused addresses (a
// duplicate) are left out. The number added.
int VlozAdresy(TKSQLConnection& session, TSeznamAdresatu& seznam, const QStringList& radky, TDruhKopieZasilky druh);
// The e-mail addresses of the kind of copy in list order.
QStringList DejAdresyDruhu(const TSeznamAdresatu& seznam, TDruhKopieZasilky druh);

QByteArray ZakodujSeznamAdres(const QStringList& adresy);
QStringList DekodujSeznamAdres(const QByteArray& obsah);
// The lines of a text (the clipboard's), by any line end.
QStringList RadkySeznamuAdres(const QString& text);
