#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

class TKSQLConnection;
class TKWQueryTrida;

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

// A document folder that is a delivery, and its chosen export definition
// (empty without one).
bool JeDodavka(TKSQLConnection& session, qint64 idSlozky);
// The delivery notes linked into a delivery (side A the note, B the folder).
inline constexpr int TypVazbyDodavkaDL = 218;
// The finder's condition on a delivery note that no delivery holds yet.
QString PodminkaDLMimoDodavky();
// The folder's customer (ID_ACTOR_SLOZK), empty without one.
QString DejAkteraSlozky(TKSQLConnection& session, qint64 idSlozky);
QString DejDefiniciExportuDodavky(TKSQLConnection& session, qint64 idSlozky);
// The name of an export definition; "??????" when there is none.
QString NazevDefiniceExportu(TKSQLConnection& session, const QString& idDefinice);

// A document folder that is an Intrastat period, and whether the period
// is closed.
struct TObdobiIntrastatu {
    bool Intrastat = false;
    bool Uzavreno = false;
};
TObdobiIntrastatu DejObdobiIntrastatu(TKSQLConnection& session, qint64 idSlozky);
// The period's delivery-note items with their Intrastat records (parameter
// IdSlozky); only those whose record the server finds incomplete when asked.
QString SqlPolozkyIntrastatu(bool jenProblematicke);
// Every delivery note's records in the period refilled with their defaults
// (the server refuses a closed period and whoever does not write the folder).
void ResetujIntrastatObdobi(TKSQLConnection& session, qint64 idSlozky);

// A search folder that is to stay empty (its content is a warning), and
// whether a folder holds objects by its class's content relation.
bool MaBytPrazdna(TKSQLConnection& session, qint64 idSlozky);
bool MaObsah(TKSQLConnection& session, qint64 idSlozky);

// Whether the folder's viewer shows its accounting image, and setting it.
bool ZobrazujeUcetniObraz(TKSQLConnection& session, qint64 idSlozky);
void NastavUcetniObraz(TKSQLConnection& session, qint64 idSlozky, bool zobrazit);

// Passing a folder's rights on to its content: whether the folder is a
// search folder (refused), whether it passes them to what comes into it,
// setting that, and passing them now (Set_Prava_Obj_ve_slozce; webDesign
// also gives the HTML documents in it the folder's web design).
bool JeVyhledavaciSlozka(TKSQLConnection& session, qint64 idSlozky);
// The web designs offered in the client (their id and name, in their order).
QString NabizeneWebDesigny();
bool PredavaPravaObsahu(TKSQLConnection& session, qint64 idSlozky);
void NastavPredavaniPravObsahu(TKSQLConnection& session, qint64 idSlozky);
void PredejPravaObsahu(TKSQLConnection& session, qint64 idSlozky, bool webDesign = false);
// The sharings of the folder given to other users (relations of type 195
// from their folders): counted and removed by the server, which refuses
// the removal to whoever neither owns the folder nor writes it. The
// removal answers how many went.
int PocetPoskytnutychSdileni(TKSQLConnection& session, qint64 idSlozky);
int ZrusPoskytnutaSdileni(TKSQLConnection& session, qint64 idSlozky);
// The class codes the activity serves: a folder class of its own, not
// the accounting folders.
bool LzePredatPravaTridy(const QString& kodTridy);

// Where a new databox without a parent goes: a case file ("S") or a
// receivable ("P") under its actor's root of case files. The parent's
// id, else the refusal told to the user.
struct TRodicSpisu {
    QString IdOtce;
    QString Odmitnuti;
};
TRodicSpisu NajdiRodiceSpisu(TKSQLConnection& session, const QString& specializace, const QString& idAktera);

// The databox's specialisation (TSLPRO), empty without one.
QString SpecializaceSlozky(TKSQLConnection& session, const QString& idSlozky);

// A folder may be made when its source is a delivery or Intrastat folder,
// under a parent folder of a modal viewer, or by a developer.
bool SmiZalozitSlozku(bool zdrojDodavky, bool sRodicem, bool vyvojar);
// The refusal's reason, added on a line of its own.
void PridejDuvod(QString& duvod, const QString& text);

// Where a delivery folder's export goes: the folder and the file-name mask
// kept with the folder's template (TCLOBY "EXP_PATH", "EXP_MASKA").
struct TCilExportu {
    QString Cesta;
    QString Maska;

    bool Uplny() const { return !Cesta.trimmed().isEmpty() && !Maska.trimmed().isEmpty(); }
};

TCilExportu DejCilExportu(TKSQLConnection& session, qint64 idSablony);
void UlozCilExportu(TKSQLConnection& session, qint64 idSablony, const TCilExportu& cil);
// The export definitions offered for deliveries (id, name), in their order.
std::vector<std::pair<QString, QString>> DefiniceExportuDodavky(TKSQLConnection& session);

// The file name of an object by a mask: "%r" year, "%m"/"%M" month,
// "%d"/"%D" day, "%h"/"%H" hour, "%n"/"%N" minute, "%s"/"%S" second (the
// capital letters with two digits), "%W" the day of the week, "%I" the
// object's id, "%C" its number with "/" as "_" (the id without a number).
QString RozvinMaskuSouboru(const QString& maska, const QString& id, const QString& cislo, const QDateTime& cas);
// The export file in the folder: the folder must exist, be writable and
// hold no ".." step, the name must be a plain file name; they are joined
// with a separator. Raises ExceptLumravia (in Czech) otherwise.
QString SouborExportu(const QString& cesta, const QString& jmeno);
// The folder query's export by the definition written to the file;
// raises when the export gives nothing or the file cannot be written.
void UlozExportDoSouboru(TKWQueryTrida& slozka, const QString& idDefinice, const QString& soubor);
