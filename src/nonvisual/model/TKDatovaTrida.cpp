/*
 * Builds the in-memory description of a data class from its database row: parentage, table chain,
 * SQL texts, field list, captions and rights. The steps depend on each other: NactiZRadku takes
 * the row's own values, ZaradPod adds what the parent hands down, and Kompletace turns the result
 * into SQL and captions. A parent therefore has to be placed before its children. After that the
 * object mostly answers from its fields; case forms of the name, import definitions, number series
 * and ownership are asked on the session when needed. Much of the behaviour hangs on prefixes of
 * the class code, so OBDOxx is treated as a kind of OBDO.
 */
#include "nonvisual/model/TKDatovaTrida.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKStdFieldsList.h"
#include "nonvisual/model/TKTridaSql.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Pairs a code prefix with the factory that creates the data class for codes beginning with it.
struct TKRegistraceTridy {
    QString Prefix;
    TKTypDatoveTridy Typ;
};

// The vector is local to the function, so it exists at the first call even when a static
// initialiser in another source file registers a class.
std::vector<TKRegistraceTridy>& Registrace()
{
    static std::vector<TKRegistraceTridy> registrace;
    return registrace;
}

// A missing column, a null and a blank text all come back as an empty string, so callers cannot
// tell them apart.
QString Text(const TDataSet& radek, const char* nazev)
{
    const TField* field = radek.FindField(QString::fromLatin1(nazev));
    return field && !field->IsNull() ? field->AsString().trimmed() : QString();
}

// The default stands in only for a missing or null column; a stored 0 is returned as 0.
int Cislo(const TDataSet& radek, const char* nazev, int def = 0)
{
    const TField* field = radek.FindField(QString::fromLatin1(nazev));
    return field && !field->IsNull() ? field->AsInteger() : def;
}

// Null when the column is missing or null.
const TField* Hodnota(const TDataSet& radek, const char* nazev)
{
    const TField* field = radek.FindField(QString::fromLatin1(nazev));
    return field && !field->IsNull() ? field : nullptr;
}

bool Priznak(const TDataSet& radek, const char* nazev)
{
    const TField* field = Hodnota(radek, nazev);
    return field && field->AsBoolean();
}

// Kompletace builds the answer into the SQL texts while DejKlicovySloupec asks again at each call,
// so the setting has to stay the same once the classes are completed.
bool NewStructSelect(const TKSQLConnection* session)
{
    // The global settings switch it on when they are created.
    return !session || !session->GlobInfo() || session->GlobInfo()->NewStructSelect();
}

// In each text %1 is the class name; the copy caption also has %2, the name in case 2.
struct TKTitulkyRodu {
    const char* Novy;
    const char* Kopii;
    const char* Sablonou;
    const char* Importem;
    const char* Podvolbou;
};

// Indexed by FRod: 0 masculine, 1 feminine, 2 neuter. The texts hold Czech letters in UTF-8, so
// they have to be read with fromUtf8.
const TKTitulkyRodu TitulkyRodu[] = {
    {"Nový %1", "Nový %1 kopií aktuálního %2", "Nový %1 volbou šablony", "Nový %1 importem",
     "Nový %1 podle podvolby"},
    {"Nová %1", "Nová %1 kopií aktuální %2", "Nová %1 volbou šablony", "Nová %1 importem",
     "Nová %1 podle podvolby"},
    {"Nové %1", "Nové %1 kopií aktuálního %2", "Nové %1 volbou šablony", "Nové %1 importem",
     "Nové %1 podle podvolby"},
};

// A gender outside the known ones reads as masculine.
const TKTitulkyRodu& TitulkyProRod(quint8 rod)
{
    return TitulkyRodu[rod <= 2 ? rod : 0];
}

} // namespace

// A prefix is cut to 20 characters. Entries are kept in the order of registration, which decides
// between overlapping prefixes.
void RegistrujDatovouTridu(const QString& prefix, const TKTypDatoveTridy& typ)
{
    Registrace().push_back({prefix.left(20), typ});
}

TKTypDatoveTridy DejTypDatoveTridy(const QString& kodTridy)
{
    // The first matching prefix wins, not the longest. With OBDO registered before OBDODL, the
    // code OBDODL would get the OBDO factory, so the more specific prefix has to be registered
    // first.
    for (const TKRegistraceTridy& r : Registrace()) {
        if (kodTridy.startsWith(r.Prefix))
            return r.Typ;
    }
    // Codes without a registration get the plain class. The factory returns a newly allocated
    // object that the caller has to take over.
    return [](TKSQLConnection* session) { return new TKDatovaTrida(session); };
}

// The number is the position in the array plus one: OBDMSM is cut to OBDM and gives 3. Other
// codes, the short root code OB among them, give 0. DejZkratkuDatumu switches on these numbers, so
// the order of the array must not change.
quint8 DejSkupinuTridy(const QString& kodTridy)
{
    static const char* const skupiny[] = {"OBSU", "OBKO", "OBDM", "OBDO", "OBPC", "OBPR", "OBPD", "OBSL", "OBSM"};
    const QString skupina = kodTridy.left(4);
    for (quint8 i = 0; i < 9; ++i) {
        if (skupina == QLatin1String(skupiny[i]))
            return i + 1;
    }
    return 0;
}

TKDatovaTrida::TKDatovaTrida(TKSQLConnection* session)
    : FSession(session)
{
}

TKDatovaTrida::~TKDatovaTrida() = default;

// A positive icon of the object itself wins; 0 or a negative number falls back to the icon of the
// class.
int TKDatovaTrida::DejCisloIkony(const QString&, int ikona) const
{
    return ikona > 0 ? ikona : FIkonaObjektu;
}

TKBaseUser* TKDatovaTrida::DejUzivatele() const
{
    return FSession ? FSession->UserLumra() : nullptr;
}

// Reads only what the row itself says; inheritance is left to ZaradPod. It expects a new object,
// because flags are only added and an unusable gender leaves FRod as it was.
void TKDatovaTrida::NactiZRadku(const TDataSet& radek)
{
    FKodTridy = Text(radek, "KOD_TRIDY");
    FIdTridy = Text(radek, "ID_TRIDY");
    FNazev = Text(radek, "NAZEV_TRIDY");
    FKodOtce = Text(radek, "KOD_OTEC_TRIDY");
    FNazevMnoz = Text(radek, "NAZEV_MNOZ_TRIDY");
    FVlastniTabulka = Text(radek, "TABULKA_TRIDY");
    FTabulkaObsahu = Text(radek, "T_OBSAH_TRIDY");
    FKodTridyObsahu = Text(radek, "KOD_TRIDY_OBSAHU_TRIDY");
    if (FKodTridyObsahu.isEmpty())
        FKodTridyObsahu = QStringLiteral("OB");
    FSeznamFielduTridy = Text(radek, "SEZNAM_FIELDU_TRIDY");
    // The star is more than a default: ZaradPod takes it as the request to use the parent's field
    // list.
    if (FSeznamFielduTridy.isEmpty())
        FSeznamFielduTridy = QStringLiteral("*");
    FPoleActor = Text(radek, "FIELD_ACTOR_TRIDY");
    FStdIdDefpr = Text(radek, "STD_ID_DEFPR_TRIDY");
    FPovinneCislo = Text(radek, "POVINNE_CISLO_TRIDY").left(1);
    FBarva = Cislo(radek, "COLOR_TRIDY");
    // Read as a 64-bit number, which Cislo would narrow to int.
    const TField* scena = Hodnota(radek, "ID_DFLT_SCENA_TRIDY");
    FIdDfltSceny = scena ? scena->AsLargeInt() : 0;
    FIkonaObjektu = Cislo(radek, "NUM_ICON_DATOBJ_TRIDY");
    // The object icon has to be read before this line, as it is the default here. A node icon
    // stored as 0 stays 0.
    FIkonaUzlu = Cislo(radek, "NUM_ICON_NODE_TRIDY", FIkonaObjektu);
    FNazExtZnaku = Cislo(radek, "NAZEXT_ZNAKU_TRIDY");
    FNazObjDisp = Cislo(radek, "NAZOBJ_DISP_TRIDY");
    FInitProcs = Priznak(radek, "INIT_PROCS_TRIDY");
    FNutnaSablona = Priznak(radek, "NUTNA_SABLONA_TRIDY");
    FCisloAutogen = Priznak(radek, "CISLO_AUTOGEN_TRIDY");
    const std::pair<const char*, quint8> flagy[] = {{"READY_FOR_USE_TRIDY", kdt_ReadyForUse},
                                                    {"CAN_CREATE_TRIDY", kdt_CanCreate},
                                                    {"NUTNE_DAT_VZNIK_TRIDY", kdt_NutneDatVznik},
                                                    {"NUTNO_DO_SLOZKY_TRIDY", kdt_NutnoDoSlozky}};
    for (const auto& [sloupec, flag] : flagy) {
        if (Priznak(radek, sloupec))
            FFlags |= flag;
    }
    // Three states: null gives 1, true 2, false 0. UpresniVlastnictvi clears the owner group for
    // 0, looks for a missing one for 2 and leaves it alone for 1.
    const TField* skupina = Hodnota(radek, "OWNGRP_NEED_TRIDY");
    FRezimSkupiny = !skupina ? 1 : skupina->AsBoolean() ? 2 : 0;
    const QString rod = Text(radek, "ROD_TRIDY");
    // Only the first character counts, and only 0 to 2 are accepted, which keeps FRod a valid
    // index into the caption table.
    if (!rod.isEmpty() && rod[0] >= QLatin1Char('0') && rod[0] <= QLatin1Char('2'))
        FRod = static_cast<quint8>(rod[0].unicode() - '0');
}

// A null row takes both rights away. Only the kdt_Dostupna bit of FFlags is touched, so the flags
// read by NactiZRadku survive a change of rights.
void TKDatovaTrida::InitPrava(const TDataSet* radek)
{
    const bool dostupna = radek && Priznak(*radek, "DOSTUP_TRIDA");
    FPravoIns = radek && Priznak(*radek, "PRAVO_INS");
    FFlags = dostupna ? (FFlags | kdt_Dostupna) : (FFlags & ~kdt_Dostupna);
}

// Copies the parent's lists and defaults by value, so the parent has to be placed already and a
// later change of it does not reach this class. Without a parent the depth is 1, and each level
// below adds one.
void TKDatovaTrida::ZaradPod(TKDatovaTrida* otec)
{
    FOtec = otec;
    FHloubka = (otec ? otec->FHloubka : 0) + 1;
    // The lists are rebuilt from nothing, so placing the class again does not double its tables.
    FTabulky.clear();
    FIdSloupce.clear();
    FTabulkyObsahu.clear();
    if (otec) {
        otec->FMaPodtridy = true;
        FTabulky = otec->FTabulky;
        FIdSloupce = otec->FIdSloupce;
        // A star takes over the parent's whole list, while $$ inserts it at that place: "A, $$"
        // under a parent with "B, C" becomes "A, B, C". Only the first $$ is replaced, and a list
        // with neither mark stands alone.
        if (FSeznamFielduTridy == QStringLiteral("*"))
            FSeznamFielduTridy = otec->FSeznamFielduTridy;
        else if (const qsizetype pos = FSeznamFielduTridy.indexOf(QStringLiteral("$$")); pos >= 0)
            FSeznamFielduTridy.replace(pos, 2, otec->FSeznamFielduTridy);
        // Colour 0 means not set, so a class cannot keep 0 under a coloured parent.
        if (FBarva == 0)
            FBarva = otec->FBarva;
        if (FStdIdDefpr.isEmpty())
            FStdIdDefpr = otec->FStdIdDefpr;
        if (FPoleActor.isEmpty())
            FPoleActor = otec->FPoleActor;
    } else {
        FTabulky << QStringLiteral("TOBJCT");
        FIdSloupce << QStringLiteral("ID_OBJCT");
    }
    // A class that adds no table of its own reads its parent's tables.
    if (!FVlastniTabulka.isEmpty()) {
        // A child appends its table to the inherited chain, while a root with its own table
        // replaces TOBJCT. Both lists are changed together, because the ID column at an index
        // belongs to the table at the same index.
        if (otec) {
            FTabulky << FVlastniTabulka;
            FIdSloupce << IdSloupecTabulky(FVlastniTabulka);
        } else {
            FTabulky.last() = FVlastniTabulka;
            FIdSloupce.last() = IdSloupecTabulky(FVlastniTabulka);
        }
    }
    // Accounting documents (not delivery notes) also chain their content tables.
    if (FKodTridy.startsWith(QStringLiteral("OBDO")) && !FKodTridy.startsWith(QStringLiteral("OBDODL"))) {
        // OBDO itself starts the chain. With content table X on OBDO and Y on its child, the child
        // ends with X, Y; a child without a content table keeps just X.
        if (otec && FKodTridy != QStringLiteral("OBDO"))
            FTabulkyObsahu = otec->FTabulkyObsahu;
        if (!FTabulkaObsahu.isEmpty())
            FTabulkyObsahu << FTabulkaObsahu;
    }
}

// Works on the field list that ZaradPod has already resolved. The list object is created anew in
// every case, even when the design mode or a missing dictionary then leads to selecting all
// columns.
void TKDatovaTrida::SestavSeznamFieldu(bool navrh, TKDatovySlovnik* slovnik, const QString& prefixVetve)
{
    FStdFieldy = std::make_unique<TKStdFieldsList>(slovnik);
    if (navrh || !slovnik) {
        FSeznamFieldu = QStringLiteral(" * ");
        FSeznamJmenFieldu.clear();
        return;
    }
    // The class's own fields go in before the standard ones, so they come first in the order in
    // which they are handed over.
    FStdFieldy->PridejFieldy(FSeznamFielduTridy, this, prefixVetve);
    QString standardni = QStringLiteral("TYP_OBJCT, NAZEV_OBJCT, DAT_MODIF_OBJCT, DAT_ZANIK_OBJCT, TRIDA_OBJCT, "
                                        "SIZE_OBJCT, ID_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT");
    // Matched as prefixes: codes under OBDMSM get the creation date among the standard fields,
    // while plain OBDM does not.
    static const char* const sDatemVzniku[] = {"OBDO", "OBKO", "OBPC", "OBDMSM", "OBDMPO"};
    if (std::any_of(std::begin(sDatemVzniku), std::end(sDatemVzniku),
                    [&](const char* p) { return FKodTridy.startsWith(QLatin1String(p)); }))
        standardni += QStringLiteral(", DAT_VZNIK_OBJCT");
    else if (FKodTridy.startsWith(QStringLiteral("OBPD")))
        standardni += QStringLiteral(", ENABLED_PRODU");
    FStdFieldy->PridejFieldy(standardni, this, prefixVetve);
    FSeznamFieldu = FStdFieldy->DejSeznamFieldu();
    FSeznamJmenFieldu = FStdFieldy->DejSeznamJmen();
}

// An empty or blank variable gives def. Otherwise only TRUE and ANO, in any letter case, count as
// true; another text such as 1 is false even when def is true.
bool TKDatovaTrida::PromennaTridy(const QString& nazev, bool def) const
{
    // Through the global settings: during the start they answer from their
    // one read of the whole table instead of a round trip per variable.
    auto* gi = FSession ? qobject_cast<TKGlobInfo*>(FSession->GlobInfo()) : nullptr;
    const QString hodnota = (gi ? gi->DejPromennouStr(FKodTridy, nazev)
                                : FSession ? FSession->DejPromennouStr(FKodTridy, nazev) : QString())
                                .trimmed()
                                .toUpper();
    return hodnota.isEmpty() ? def : hodnota == QStringLiteral("TRUE") || hodnota == QStringLiteral("ANO");
}

// Needs FTabulkyObsahu from ZaradPod. The delivery test comes first, so a class that fits both
// branches gets the delivery texts; a class that fits neither has its content SQL overwritten by
// the untouched default texts.
void TKDatovaTrida::SestavSqlObsahu(int nazExtProduktu)
{
    TKObsahSqlTexty texty;
    if (MaObsahDodavek(FKodTridy))
        texty = SestavSqlObsahuDodavek(FKodTridy, nazExtProduktu,
                                       PromennaTridy(QStringLiteral("ZOBR_MNOZ_DOOBJED_V_OBSAHU"), false),
                                       PromennaTridy(QStringLiteral("ZOBR_KOD_CIZI_V_OBSAHU"), true));
    else if (FKodTridy.startsWith(QStringLiteral("OBDO")))
        texty = SestavSqlObsahuDokladu(FKodTridy, FTabulkyObsahu, nazExtProduktu);
    FSqlObsahList = texty.SqlObsahList;
    FSqlObsahOne = texty.SqlObsahOne;
}

// Call it after ZaradPod, whose tables and parent it uses. The field list has to be made before
// SestavSqlTridy, which receives FSeznamFieldu as an argument.
void TKDatovaTrida::Kompletace(bool navrh, TKDatovySlovnik* slovnik, const QString& prefixVetve, int nazExtProduktu)
{
    SestavSqlObsahu(nazExtProduktu);
    SestavSeznamFieldu(navrh, slovnik, prefixVetve);
    const TKTridaSqlTexty texty =
        SestavSqlTridy(FKodTridy, FTabulky, FOtec == nullptr, NewStructSelect(FSession), FSeznamFieldu);
    FSqlOne = texty.SqlOne;
    FSqlList = texty.SqlList;
    FSqlListFieldy = texty.SqlListFieldy;
    FIdVlastniTabulky = texty.IdVlastniTabulky;
    SestavTitulky();
    FSkupina = DejSkupinuTridy(FKodTridy);
}

// The name stands inside a caption, so it is put in lower case: Faktura gives "Nová faktura".
// Names under OBSM keep their letters.
QString TKDatovaTrida::NazevProTitulky(const QString& nazev) const
{
    return FKodTridy.startsWith(QStringLiteral("OBSM")) ? nazev : nazev.toLower();
}

void TKDatovaTrida::SestavTitulky()
{
    const TKTitulkyRodu& t = TitulkyProRod(FRod);
    const QString nazev = NazevProTitulky(FNazev);
    FCaptionNovy = QString::fromUtf8(t.Novy).arg(nazev);
    // The copy caption needs the name in case 2, which may cost a question to the server, so it is
    // only marked as stale here and built by CaptionKopii at first use. The remembered case forms
    // are dropped with it.
    FCaptionKopiiSestaven = false;
    FNazvyVPadech.clear();
    FCaptionSablonou = QString::fromUtf8(t.Sablonou).arg(nazev);
    FCaptionImportem = QString::fromUtf8(t.Importem).arg(nazev);
    FCaptionPodvolbou = QString::fromUtf8(t.Podvolbou).arg(nazev);
}

QString TKDatovaTrida::CaptionKopii() const
{
    if (!FCaptionKopiiSestaven) {
        // The two-argument arg fills both places in one pass, so a percent sign with a digit
        // inside the class name is not mistaken for a placeholder.
        FCaptionKopii = QString::fromUtf8(TitulkyProRod(FRod).Kopii)
                            .arg(NazevProTitulky(FNazev), NazevProTitulky(DejNazevVPadu(2)));
        FCaptionKopiiSestaven = true;
    }
    return FCaptionKopii;
}

// Each case is asked at most once successfully. A failed question is reported, gives an empty
// string and is not remembered, so the next call asks again; the same holds without a session.
QString TKDatovaTrida::DejNazevVPadu(int pad) const
{
    if (const auto znamy = FNazvyVPadech.find(pad); znamy != FNazvyVPadech.end())
        return znamy->second;
    try {
        if (!FSession)
            return {};
        // An empty answer is kept too: the model names the class in no such case.
        return FNazvyVPadech.emplace(pad, FSession->DejNazevTridy(FKodTridy, pad)).first->second;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, const_cast<TKDatovaTrida*>(this), QStringLiteral("DejNazevTridy(%1,%2)").arg(FKodTridy).arg(pad));
        return QString();
    }
}

QString TKDatovaTrida::DejKodTridySlozky() const
{
    // The first match wins, so OBDMPO has to stand before OBDM: OBDMPO gives OBSLPO, while OBDMSM
    // falls through to OBDM and gives OBSLDS. Codes without a match get OBSLPS.
    static const std::pair<const char*, const char*> slozky[] = {
        {"OBSU", "OBSLSS"}, {"OBDMPO", "OBSLPO"}, {"OBDM", "OBSLDS"}, {"OBKO", "OBSLSK"},
        {"OBPD", "OBSLPR"}, {"OBDO", "OBSLDO"},   {"OBPR", "OBSLOP"},
    };
    for (const auto& [prefix, slozka] : slozky) {
        if (FKodTridy.startsWith(QLatin1String(prefix)))
            return QString::fromLatin1(slozka);
    }
    return QStringLiteral("OBSLPS");
}

bool TKDatovaTrida::JeDokladova() const
{
    return FKodTridy.startsWith(QStringLiteral("OBDO")) || FKodTridy.startsWith(QStringLiteral("OBDMSM"));
}

// FIdVlastniTabulky is filled by Kompletace, so with the new select structure the answer is usable
// only after it.
QString TKDatovaTrida::DejKlicovySloupec() const
{
    return NewStructSelect(FSession) ? FIdVlastniTabulky : QStringLiteral("ID_OBJCT");
}

// OBDM, OBKOEM and OBPCOP are compared whole, so their subclasses get the general caption; OBSUOS
// is a prefix and covers its subclasses. The general caption uses case 2 of the name and may ask
// the server.
QString TKDatovaTrida::DejPopisNazvu() const
{
    if (FHloubka <= 1)
        return QStringLiteral("Název");
    if (FKodTridy == QStringLiteral("OBDM"))
        return QStringLiteral("Název");
    if (FKodTridy == QStringLiteral("OBKOEM"))
        return QStringLiteral("Věc");
    if (FKodTridy.startsWith(QStringLiteral("OBSUOS")))
        return QStringLiteral("Jméno");
    if (FKodTridy == QStringLiteral("OBPCOP"))
        return QStringLiteral("Předmět");
    return QStringLiteral("Název ") + NazevProTitulky(DejNazevVPadu(2));
}

QString TKDatovaTrida::DejZkratkuDatumu() const
{
    // Depth 2 is a class directly below a root. Its caption has to suit differing subclasses,
    // hence the joint wording; deeper classes get the exact one, for instance OBSUOS the date of
    // birth.
    const bool skupinova = FHloubka == 2;
    auto je = [this](const char* kod) { return FKodTridy.startsWith(QLatin1String(kod)); };
    switch (DejSkupinuTridy(FKodTridy)) {
    case 1:
        return skupinova ? QStringLiteral("Vznik/naroz")
                         : je("OBSUOS") ? QStringLiteral("Dat.narození") : QStringLiteral("Datum vzniku");
    case 2:
        return skupinova ? QStringLiteral("Odesl./uskut.")
                         : je("OBKOHV") ? QStringLiteral("Uskutečnění") : QStringLiteral("Odeslání");
    case 3:
        return skupinova ? QStringLiteral("Vznik dokum.")
                         : je("OBDMSM") ? QStringLiteral("Začátek platnosti") : QStringLiteral("Dat.vzniku");
    case 4:
        return QStringLiteral("Usk.úč.oper.");
    case 5:
        return QStringLiteral("Zahájení");
    case 6:
        return QStringLiteral("Dat.výroby");
    case 7:
        return QStringLiteral("Zaevidování");
    case 8:
    case 9:
        return QStringLiteral("Dat.vzniku");
    default:
        return QStringLiteral("Vznik objektu");
    }
}

// Both handlers are replaced together; passing an empty function removes that handler.
void TKDatovaTrida::NastavObsluhuFiltru(TKObsluhaFiltru vyraz, TKObsluhaFiltru popis)
{
    FFiltrVyraz = std::move(vyraz);
    FFiltrPopis = std::move(popis);
}

void TKDatovaTrida::NastavObsluhuFulltextu(TKObsluhaFiltru vyraz, TKObsluhaFiltru popis)
{
    FFulltextVyraz = std::move(vyraz);
    FFulltextPopis = std::move(popis);
}

// The test is needed because calling an empty std::function throws. Without a handler the answer
// is an empty string.
QString TKDatovaTrida::Obsluz(const TKObsluhaFiltru& obsluha, TKSetFilterParams* params) const
{
    return obsluha ? obsluha(params, FKodTridy) : QString();
}

// TDOKLA brings TPARDO along although the chain does not list it: TOBJCT, TDOKLA gives "TOBJCT.*,
// TDOKLA.*, TPARDO.*". A query that uses the text has to name TPARDO in its FROM clause too.
QString TKDatovaTrida::DejTabulkySHvezdickou() const
{
    QStringList tabulky;
    for (const QString& tabulka : FTabulky) {
        tabulky << tabulka + QStringLiteral(".*");
        if (tabulka == QStringLiteral("TDOKLA"))
            tabulky << QStringLiteral("TPARDO.*");
    }
    return tabulky.join(QStringLiteral(", "));
}

// OBKOEM and OBDMBE answer true whatever podminka says and without a question. For other classes a
// session is required, and podminka is pasted in as SQL, so it has to be empty or begin with its
// own "and".
bool TKDatovaTrida::MaDefiniciImportu(const QString& podminka) const
{
    if (FKodTridy == QLatin1String("OBKOEM") || FKodTridy == QLatin1String("OBDMBE"))
        return true;
    return FSession->DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TDFIMP where :<Kod .= "
                                               "KOD_TRIDY_DFIMP and NOVY_OBJEKT_DFIMP <> False")
                                    + podminka + QStringLiteral(")"),
                                false, {SQLArgText(QStringLiteral("Kod"), FKodTridy)});
}

bool TKDatovaTrida::JeMailova() const
{
    return MaDefiniciImportu(QStringLiteral(" and DRUH_DFIMP = \"R\""));
}

bool TKDatovaTrida::LzeImportovat() const
{
    return MaDefiniciImportu(QString());
}

// A negative value means not asked yet. The answer is kept for the life of the object, 0 included.
int TKDatovaTrida::DejTypVazbyObsahu()
{
    if (FTypVazbyObsahu < 0)
        FTypVazbyObsahu = FSession->DejSQLInt(QStringLiteral("SET :Result = Dej_typ_vazby_obsahu( :<Kod )"), 0,
                                              {SQLArgText(QStringLiteral("Kod"), FKodTridy)});
    return FTypVazbyObsahu;
}

// A series is certain only when the class has exactly one in the period; otherwise the series of
// its default template is used, which does not depend on the period. A failure is reported and
// gives an empty string.
QString TKDatovaTrida::DejDfltCisRada(int obdobi) const
{
    try {
        const TKSQLArgs args = {SQLArgText(QStringLiteral("Kod"), FKodTridy), SQLArgInt(QStringLiteral("Obd"), obdobi)};
        // The class's only series of the period, asked in one question.
        const QString jedina = FSession->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT CASE WHEN Count(*) = 1 THEN \"#\" || Min(KOD_CRADY) END from TCRADY "
                           "where TRIDA_CRADY = :<Kod and UCOBD_CRADY = :<Obd)"),
            QString(), args);
        // The leading # marks that a single series was found, even one with an empty code: "#FV"
        // returns FV, while none or several give null and continue to the template.
        if (!jedina.isEmpty())
            return jedina.mid(1);
        return FSession->DejSQLStr(QStringLiteral("SET :Result = (SELECT CIS_RADA_OBJCT from TOBJCT where ID_OBJCT = "
                                                  "Dej_Id_Dflt_Sablo ( IdUserLumra, :<Kod))"),
                                   QString(), {SQLArgText(QStringLiteral("Kod"), FKodTridy)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, FSession, QStringLiteral("DejDfltCisRada"));
        return QString();
    }
}

namespace {

// The user's read right of the object and membership of the group (none
// without one), in one question: a save from a folder asks both.
std::pair<bool, bool> PravoCteniAClenstvi(TKSQLConnection* session, const QString& idObjektu, const QString& idSkupiny)
{
    static const QString prikaz = QStringLiteral(
        "SELECT Pravo_Objct_Uziv( :<Id, \"R\", NULL, NULL ), Exists(SELECT ID_VAZBY from TVAZBY where ID_ROLES_VAZBY = "
        "140 and ID_A_VAZBY = IdUserLumra and ID_B_VAZBY = :<Skupina) into :>Cist, :>Clenem");
    // The order of the variables fixes the indexes read below: Id 0, Skupina 1, Cist 2, Clenem 3.
    // Another input would shift both results.
    TKHostVars vars({SQLArgId(QStringLiteral("Id"), idObjektu), SQLArgIdNebNull(QStringLiteral("Skupina"), idSkupiny)});
    vars.AddOutput(QStringLiteral("Cist"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("Clenem"), KT_BOOLEAN);
    if (!ProvedHostSQL(session, prikaz, vars)) {
        // An error on a live connection is raised. With the connection gone both answers are
        // false, which UpresniVlastnictvi takes as no right to read a foreign folder.
        if (session->Handle() && !session->IsServerDown())
            session->RaiseLastError(nullptr);
        return {false, false};
    }
    // The inputs come first.
    return {vars.Value(2).toBool(), vars.Value(3).toBool()};
}

} // namespace

// Completes the owner user and group in place. The related object may supply its group, and the
// group mode of the class has the last word. Throws when the related object is another user's
// folder that the logged-in user may not read.
void TKDatovaTrida::UpresniVlastnictvi(const TKBaseDatObjekt* souvisejici, bool kopie, const QString& idSouvisejiciho,
                                       QString& idOwnGrp, QString& idOwnUsr) const
{
    const QString jaId = TKBaseUser::DejIdUzivatele(DejUzivatele());
    auto* user = qobject_cast<TKUserLumra*>(DejUzivatele());
    if (idOwnUsr.isEmpty())
        idOwnUsr = jaId;
    // A communication created from a subject takes no group from it and skips the folder check.
    const bool komunikaceKSubjektu = souvisejici && FKodTridy.startsWith(QLatin1String("OBKO"))
                                     && souvisejici->KodTridy().startsWith(QLatin1String("OBSU"));
    if (souvisejici && !souvisejici->GetId().isEmpty() && !souvisejici->JeVyhledavaciSlozka() && !komunikaceKSubjektu) {
        const QString tridaSouv = souvisejici->KodTridy();
        // Folders under OBSLDK are exempt from the check of the read right, as are the user's own.
        const bool ciziSlozka = tridaSouv.startsWith(QLatin1String("OBSL")) && !tridaSouv.startsWith(QLatin1String("OBSLDK"))
                                && souvisejici->IdOwnUsr() != jaId;
        const QString skupina = user ? souvisejici->IdOwnGrp() : QString();
        // The server is asked only when the answer can matter: for a foreign folder or when there
        // is a group to take over.
        if (ciziSlozka || !skupina.isEmpty()) {
            const auto [cist, clenem] = PravoCteniAClenstvi(FSession, souvisejici->GetId(), skupina);
            if (ciziSlozka && !cist)
                throw ExceptLumravia(QStringLiteral("Složka: ") + souvisejici->Nazev(), {}, kve_Mala, nullptr,
                                     QStringLiteral("UpresniVlastnictvi"), QStringLiteral("4010"));
            // The group is taken over only by its member, and it then replaces a group that the
            // caller passed in.
            if (clenem)
                idOwnGrp = skupina;
        }
    }
    if (DejRezimVlastnika() == 2 && idOwnUsr.isEmpty())
        idOwnUsr = jaId;
    // This has to follow the takeover: mode 0 drops even a group just inherited, and mode 2 looks
    // for one only if none was found. A copy is left without a group rather than given a new one.
    if (FRezimSkupiny == 0)
        idOwnGrp.clear();
    else if (FRezimSkupiny == 2 && idOwnGrp.isEmpty() && !kopie && user)
        idOwnGrp = user->DejVlastnickouSkupinu(FKodTridy, idSouvisejiciho);
}

// Preferences are stored under the class code. Without a TKUserLumra or its class preferences def
// is returned, and ZapisPreferenci then writes nothing.
bool TKDatovaTrida::CtiPreferenci(const QString& nazev, bool def) const
{
    const auto* user = qobject_cast<TKUserLumra*>(DejUzivatele());
    return user && user->ClassPref() ? user->ClassPref()->ReadBool(FKodTridy, nazev, def) : def;
}

void TKDatovaTrida::ZapisPreferenci(const QString& nazev, bool hodnota) const
{
    const auto* user = qobject_cast<TKUserLumra*>(DejUzivatele());
    if (user && user->ClassPref())
        user->ClassPref()->WriteBool(FKodTridy, nazev, hodnota);
}

bool TKDatovaTrida::NabizetVolbuSablony() const
{
    const auto* user = qobject_cast<TKUserLumra*>(DejUzivatele());
    // Either the preference of this class or the user's general one is enough. With both off the
    // method ends without a question to the server; with one on, the user must still have at least
    // one template of exactly this class.
    const bool vzdy = CtiPreferenci(QStringLiteral("VolbaSablonyVzdy"), false)
                      || (user && user->Preference()
                          && user->Preference()->ReadBool(QStringLiteral("PROB"), QStringLiteral("VZDY_NABIZET_SABLONY"), false));
    if (!vzdy)
        return false;
    return FSession->DejSQLInt(QStringLiteral("SET :RESULT = (SELECT USER COUNT(*) FROM TPRSAB, TOBJCT WHERE ID_OBJCT = "
                                              "ID_SABLO_PRSAB AND TRIDA_OBJCT = :<Kod AND ID_OSOBY_PRSAB = IdUserLumra)"),
                               0, {SQLArgText(QStringLiteral("Kod"), FKodTridy)})
           > 0;
}

// Follows the actor field, possibly inherited from the parent, to its dictionary entry and then to
// the role stored for it. No field, no dictionary, a field without fwMaRoli or a reported failure
// all give 0.
int TKDatovaTrida::GetIdTypVazActor() const
{
    try {
        const auto* gi = FSession ? qobject_cast<TKGlobInfo*>(FSession->GlobInfo()) : nullptr;
        const TWbField* field = !FPoleActor.isEmpty() && gi && gi->DatovySlovnik()
                                    ? gi->DatovySlovnik()->DejField(FPoleActor)
                                    : nullptr;
        if (!field || !(field->Priznaky & fwMaRoli))
            return 0;
        return FSession->DejSQLInt(QStringLiteral("SET :Result = (SELECT ID_ROLES_SMFLD from TSMFLD where ID_SMFLD = :<Id)"),
                                   0, {SQLArgInt(QStringLiteral("Id"), field->IdObjct)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, FSession, QStringLiteral("GetIdTypVazActor"));
        return 0;
    }
}

// Like the three getters below, it returns an empty string until SestavSeznamFieldu has created
// the field list.
QString TKDatovaTrida::DejWSeznamFieldu() const
{
    return FStdFieldy ? FStdFieldy->DejWSeznamFieldu() : QString();
}

QString TKDatovaTrida::DejWTitleFieldu() const
{
    return FStdFieldy ? FStdFieldy->DejWTitleFieldu() : QString();
}

QString TKDatovaTrida::DejWSeznamFldExt() const
{
    return FStdFieldy ? FStdFieldy->DejWSeznamFldExt() : QString();
}

QString TKDatovaTrida::DejWTitleFldExt() const
{
    return FStdFieldy ? FStdFieldy->DejWTitleFldExt() : QString();
}
