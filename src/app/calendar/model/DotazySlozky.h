#pragma once

#include <QByteArray>
#include <QString>

class TKSQLConnection;

// What the folder viewer reads and writes: the picture document of a
// folder (a relation of type 238 from the folder), the rule that lets a
// new folder be made, and the content of a picture.

inline constexpr int TypVazbyObrazekSlozky = 238;

// The picture document linked to the folder; 0 without one.
qint64 DejObrazekSlozky(TKSQLConnection& session, qint64 idSlozky);
// Brings the folder's picture relation from `puvodni` (0: none) to `novy`
// (0: none): changed, removed or created.
void UlozObrazekSlozky(TKSQLConnection& session, qint64 idSlozky, qint64 puvodni, qint64 novy);
// The stored file of the document (empty when there is none).
QByteArray DejObsahDokumentu(TKSQLConnection& session, qint64 idDokumentu);
// Whether the document folder is a delivery or an Intrastat period (its
// copy or template lets a folder be made anywhere).
bool JeDodavkaNeboIntrastat(TKSQLConnection& session, qint64 idSlozky);

// A folder may be made when its source is a delivery or Intrastat folder,
// under a parent folder of a modal viewer, or by a developer.
bool SmiZalozitSlozku(bool zdrojDodavky, bool sRodicem, bool vyvojar);
// The refusal's reason, added on a line of its own.
void PridejDuvod(QString& duvod, const QString& text);
