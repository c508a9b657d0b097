/*
 * Loads the code lists registered in TSMCIS and gives the text that belongs to a key. Selecty
 * chooses the statements, NaplnData runs them through NactiRadky, and two readers turn the sorted
 * rows into lists, starting a new list where the code changes. Small lists answer from their
 * entries in memory, while DejText asks the server for a large one, even one whose entries are
 * held. Each list reaches the connection through its pointer back to the collection.
 */
#include "nonvisual/model/TKSeznamCiselniku.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KModelData.h"
#include "platform/data/TField.h"

namespace {

// Large lists small enough to be held in memory as well.
const QStringList VelkeVPameti = {QStringLiteral("TUDORE"), QStringLiteral("TCIKSV"), QStringLiteral("TCIKSP"),
    QStringLiteral("TCIKZP")};

// Decides whether SQLTextu binds the key as a number. ftUnknown is not among the types, so a key
// of unknown type is bound as text.
bool JeCelociselny(TFieldType typ)
{
    return typ == TFieldType::ftSmallint || typ == TFieldType::ftInteger || typ == TFieldType::ftWord
        || typ == TFieldType::ftLargeint;
}

// Every statement that reads lists names them in the column NAZEV_CISELNIKU
// (%1), so that a list's name costs no statement of its own.
const char* const SelectMaleNajednou = "SELECT USER ID_SMCIS, KOD_SMCIS, DEFAULT_KLIC_SMCIS, KLIC_CISOB, NAZEV_CISOB,\r\n"
                                       "  %1 as NAZEV_CISELNIKU\r\n"
                                       "  from TSMCIS, TCISOB index IDX_KOD_SMCIS_CISOB\r\n"
                                       " where MALY_CISHL_SMCIS\r\n"
                                       "   and KOD_SMCIS_CISOB = KOD_SMCIS\r\n"
                                       " ORDER BY KOD_SMCIS, PORADI_CISOB, NAZEV_CISOB";

// The small lists with their items (a list without items has one row whose
// item is null) and the large lists, each with the type of its key field (a
// large list counts only with its key field in the model): one shape, so
// that one statement reads them all.
const QString CastMale = QStringLiteral(
    "SELECT TSMCIS.*, %1 as NAZEV_CISELNIKU, KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB,\r\n"
    "  CAST(null AS INTEGER) as TYP_FIELDU\r\n"
    "  from TSMCIS LEFT JOIN TCISOB ON KOD_SMCIS_CISOB = KOD_SMCIS\r\n"
    " where MALY_CISHL_SMCIS = true\r\n");
// UNION ALL pairs these columns with those of CastMale by position, so a column added to one part
// must be added to the other at the same place. The nulls stand where a small list has its item.
const QString CastVelke = QStringLiteral(
    "SELECT TSMCIS.*, %1 as NAZEV_CISELNIKU, null as KOD_SMCIS_CISOB, null as KLIC_CISOB, null as NAZEV_CISOB,\r\n"
    "  null as PORADI_CISOB,\r\n"
    "  (SELECT (CASE when TYPOVY_SMFLD then (SELECT TYP_SMTFL from TSMTFL where ID_SMTFL = ID_TYPPOLE_SMFLD) "
    "else TYP_SMFLD end)\r\n"
    "   from TSMFLD where ID_SMFLD = ID_SMKOM) as TYP_FIELDU\r\n"
    "  from TSMCIS, TSMKOM\r\n"
    " where MALY_CISHL_SMCIS = False and NAZEV_TECH_SMKOM = FLD_KLIC_SMCIS\r\n");

// Every list in one statement: the small ones first, as they were read apart.
QString SelectCiselniku()
{
    // The order by KOD_SMCIS keeps the rows of one list together, which NactiCiselniky needs to
    // build a single list from them.
    return CastMale + QStringLiteral("UNION ALL\r\n") + CastVelke
        + QStringLiteral(" ORDER BY MALY_CISHL_SMCIS DESC, KOD_SMCIS, PORADI_CISOB, NAZEV_CISOB");
}

QString SelectVelkych()
{
    return CastVelke + QStringLiteral(" ORDER BY KOD_SMCIS");
}

} // namespace

TKStdCiselnik::TKStdCiselnik(TKSeznamCiselniku* seznam) : Seznam(seznam) {}

// Must follow PridejCiselnik at once, because the reading loops compare Kod and Maly with the next
// row. A typKlice of 0 means that no type is given and leaves ftUnknown.
TFieldType TKStdCiselnik::Nastav(bool maly, const QString& kod, int typKlice, const QString& fldTrida,
    const QString& fldUcobd, const QString& fldOrder, const QString& fldZobraz, const QString& fldNazev,
    const QString& fldKlic)
{
    Maly = maly;
    Kod = kod;
    FldTrida = fldTrida;
    FldUcobd = fldUcobd;
    FldOrder = fldOrder;
    FldZobraz = fldZobraz;
    FldNazev = fldNazev;
    FldKlic = fldKlic;
    TypKlice = typKlice ? DbTypNaFieldType(typKlice) : TFieldType::ftUnknown;
    return TypKlice;
}

void TKStdCiselnik::PridejZaznam(const QVariant& klic, const QVariant& text)
{
    FZaznamy.push_back({klic, text});
    // Texts of 3, 8 and 5 characters bring MaxDelka to at least 8.
    MaxDelka = std::max(MaxDelka, int(text.toString().size()));
}

// Removes the first entry with the key; an unknown or null key changes nothing.
void TKStdCiselnik::SmazKlic(const QVariant& klic)
{
    const int index = IndexKlice(klic);
    if (index >= 0)
        FZaznamy.erase(FZaznamy.begin() + index);
}

void TKStdCiselnik::Vymaz()
{
    FZaznamy.clear();
}

int TKStdCiselnik::IndexKlice(const QVariant& klic) const
{
    // A null key matches nothing, not even an entry whose own key is null.
    if (klic.isNull())
        return -1;
    for (size_t i = 0; i < FZaznamy.size(); ++i)
        if (FZaznamy[i].Key == klic)
            return int(i);
    return -1;
}

QVariant TKStdCiselnik::DejHodnotuKlice(const QVariant& klic) const
{
    const int index = IndexKlice(klic);
    return index < 0 ? QVariant() : FZaznamy[size_t(index)].Value;
}

// The reverse search: when several keys share a text, the one added first is returned.
QVariant TKStdCiselnik::DejKlicHodnoty(const QVariant& text) const
{
    if (text.isNull())
        return {};
    for (const TLookupListEntry& zaznam : FZaznamy)
        if (zaznam.Value == text)
            return zaznam.Key;
    return {};
}

QString TKStdCiselnik::DejTextKlice(const QVariant& klic) const
{
    const int index = IndexKlice(klic);
    // An unknown key shows as "?" here, while DejHodnotuKlice gives an invalid variant and DejText
    // an empty string.
    return index < 0 ? QStringLiteral("?") : FZaznamy[size_t(index)].Value.toString();
}

// Builds the statement and its host variables together, so every :< name in the fixed parts has
// its entry in args. An empty result means that the key cannot belong to this list.
QString TKStdCiselnik::SQLTextu(const QString& klic, const QString& trida, const QString& podminka, int obdobi,
    TKSQLArgs& args) const
{
    args.clear();
    if (JeCelociselny(TypKlice)) {
        bool cislo = false;
        // For an integer key " 12 " is bound as 12, while "12a" gives no statement and DejText
        // then shows nothing without asking the server.
        const qint64 hodnota = klic.trimmed().toLongLong(&cislo);
        if (!cislo)
            return {};
        args.push_back(SQLArgInt(QStringLiteral("KLIC"), hodnota));
    } else {
        args.push_back(SQLArgText(QStringLiteral("KLIC"), klic));
    }
    // Table and field names are joined into the text because host variables can carry only values.
    // With FldNazev N, Kod T, FldKlic K and FldUcobd O the result is "SET :RESULT = ( SELECT N
    // from T where K = :<KLIC and O = :<OBD)".
    QString sql = QStringLiteral("SET :RESULT = ( SELECT ") + FldNazev + QStringLiteral(" from ") + Kod
        + QStringLiteral(" where ") + FldKlic + QStringLiteral(" = :<KLIC");
    // A list has either its own period field or, for the key IDS_STRED, a validity range whose end
    // may be open. With obdobi 7, a row valid from 5 to null matches and one from 5 to 6 does not.
    const bool sObdobim = !FldUcobd.isEmpty() || FldKlic == QLatin1String("IDS_STRED");
    if (!FldUcobd.isEmpty())
        sql += QStringLiteral(" and ") + FldUcobd + QStringLiteral(" = :<OBD");
    else if (FldKlic == QLatin1String("IDS_STRED"))
        sql += QStringLiteral(" and IDI_UCOBD_OD_STRED <= :<OBD and (IDI_UCOBD_DO_STRED is Null or "
                              "IDI_UCOBD_DO_STRED >= :<OBD)");
    // Added once, although the range condition names OBD twice.
    if (sObdobim)
        args.push_back(SQLArgInt(QStringLiteral("OBD"), obdobi));
    if (!FldTrida.isEmpty()) {
        sql += QStringLiteral(" and ") + FldTrida + QStringLiteral(" = :<TRIDA");
        args.push_back(SQLArgText(QStringLiteral("TRIDA"), trida));
    }
    // The condition is joined as it stands, so it must be complete SQL without a leading "and".
    if (!podminka.isEmpty())
        sql += QStringLiteral(" and ") + podminka;
    return sql + QLatin1Char(')');
}

QString TKStdCiselnik::DejText(const QString& klic, const QString& trida, const QString& podminka, int obdobi) const
{
    if (klic.isEmpty() || (klic == QLatin1String("   -   ") && Kod == QLatin1String("TUROZA")))
        return {};
    // Small lists ignore trida, podminka and obdobi; these narrow only the query for a large list.
    if (Maly) {
        const int index = IndexKlice(klic);
        return index < 0 ? QString() : FZaznamy[size_t(index)].Value.toString();
    }
    TKSQLConnection* session = DejConnection();
    TKSQLArgs args;
    const QString sql = SQLTextu(klic, trida, podminka, obdobi, args);
    // The session is null when the list has no collection or the collection has no connection.
    if (!session || sql.isEmpty())
        return {};
    try {
        return session->DejSQLStr(sql, QString(), args);
    } catch (const std::exception&) {
        // A text is only shown; a failed lookup shows nothing.
        return {};
    }
}

TKSQLConnection* TKStdCiselnik::DejConnection() const
{
    return Seznam ? Seznam->Connection() : nullptr;
}

TKSeznamCiselniku::TKSeznamCiselniku(TComponent* owner) : TComponent(owner)
{
    SetName(QStringLiteral("Ciselniky"));
}

TKSeznamCiselniku::~TKSeznamCiselniku() = default;

// Gives no statement without an open connection, otherwise one or two. NaplnData tells the cases
// apart by their number, so both methods must change together.
QStringList TKSeznamCiselniku::Selecty() const
{
    if (!FConnection || !FConnection->Connected())
        return {};
    // The small lists must come first, because NaplnData reads the first statement with
    // NactiMaleNajednou and the last with NactiCiselniky.
    if (FConnection->QueBufferedRead())
        return {Select(QString::fromLatin1(SelectMaleNajednou)), Select(SelectVelkych())};
    return {Select(SelectCiselniku())};
}

void TKSeznamCiselniku::NaplnData(const TRadkyBokem& bokem)
{
    const QStringList selecty = Selecty();
    // This read stands outside the try: its failure goes to the caller and the large lists are
    // then not read.
    if (selecty.size() == 2)
        NactiRadky(FConnection, selecty[0], bokem, [this](TKRadky& radky) { NactiMaleNajednou(radky); });
    if (selecty.isEmpty())
        return;
    // A failure is reported and the lists read so far stay.
    try {
        // The last statement holds either the large lists or all of them. One reader serves both,
        // since it takes the kind of list from each row.
        NactiRadky(FConnection, selecty.back(), bokem, [this](TKRadky& radky) { NactiCiselniky(radky); });
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NaplnData"));
    }
}

TKStdCiselnik* TKSeznamCiselniku::PridejCiselnik(const TKRadky& radek)
{
    auto* ciselnik = new TKStdCiselnik(this);
    const QString kod = radek.Text("KOD_SMCIS");
    ciselnik->IdSmcis = radek.Text("ID_SMCIS");
    ciselnik->Nazev = radek.Text("NAZEV_CISELNIKU");
    ciselnik->DefaultKlic = radek.Text("DEFAULT_KLIC_SMCIS");
    FPolozky.AddObject(kod, ciselnik);
    // The first list with a code keeps it. Small lists are read first, so DejCiselnik finds the
    // small one when a large one has the same code.
    if (const QString klic = kod.toUpper(); !FPodleKodu.contains(klic))
        FPodleKodu.insert(klic, ciselnik);
    return ciselnik;
}

void TKSeznamCiselniku::NactiMaleNajednou(TKRadky& radky)
{
    TKStdCiselnik* ciselnik = nullptr;
    for (; !radky.Eof(); radky.Next()) {
        const QString kod = radky.Text("KOD_SMCIS");
        // Relies on rows sorted by code: rows A, A, B give list A with two entries and list B with
        // one.
        if (!ciselnik || ciselnik->Kod != kod) {
            ciselnik = PridejCiselnik(radky);
            // A small list gets no key type or field names, as DejText answers from its entries
            // before any SQL is built.
            ciselnik->Nastav(true, kod, 0, {}, {}, {}, {}, {}, {});
        }
        ciselnik->PridejZaznam(radky.Text("KLIC_CISOB"), radky.Text("NAZEV_CISOB"));
    }
}

void TKSeznamCiselniku::NactiCiselniky(TKRadky& radky)
{
    TKStdCiselnik* ciselnik = nullptr;
    for (; !radky.Eof(); radky.Next()) {
        const QString kod = radky.Text("KOD_SMCIS");
        const bool maly = radky.Ano("MALY_CISHL_SMCIS");
        // The kind is compared as well, so that a small and a large list with the same code do not
        // merge when their rows meet.
        if (!ciselnik || ciselnik->Kod != kod || ciselnik->Maly != maly)
            ciselnik = NovyCiselnik(radky, maly);
        // A small list without items arrives as one row with a null KOD_SMCIS_CISOB; it is kept as
        // an empty list.
        if (maly && !radky.JeNull("KOD_SMCIS_CISOB"))
            ciselnik->PridejZaznam(radky.Text("KLIC_CISOB"), radky.Text("NAZEV_CISOB"));
    }
}

TKStdCiselnik* TKSeznamCiselniku::NovyCiselnik(const TKRadky& radek, bool maly)
{
    TKStdCiselnik* c = PridejCiselnik(radek);
    c->Nastav(maly, radek.Text("KOD_SMCIS"), maly ? 0 : radek.Cislo("TYP_FIELDU"), radek.Text("FLD_TRIDA_SMCIS"),
        radek.Text("FLD_UCOBD_SMCIS"), radek.Text("FLD_ORDER_SMCIS"), radek.Text("FLD_ZOBRAZ_SMCIS"),
        radek.Text("FLD_NAZEV_SMCIS"), radek.Text("FLD_KLIC_SMCIS"));
    // This runs a further read on the connection while the caller is still stepping through its
    // own rows.
    if (!maly && VelkeVPameti.contains(c->Kod))
        NactiZaznamyVelkeho(*c);
    return c;
}

QString TKSeznamCiselniku::Select(const QString& text) const
{
    // arg replaces every %1, so the combined statement gets the name expression in both of its
    // parts. FConnection must be set, which Selecty checks first.
    return QString(text).arg(FConnection->VyrazNazvuObjektu(QStringLiteral("ID_SMCIS")));
}

// Needs the field names from Nastav, including FldOrder, which ends the statement. The columns are
// read by position, key first and text second.
void TKSeznamCiselniku::NactiZaznamyVelkeho(TKStdCiselnik& c)
{
    TKCteni radky(FConnection,
        QStringLiteral("SELECT ") + c.FldKlic + QStringLiteral(", ") + c.FldNazev + QStringLiteral(" from ") + c.Kod
            + QStringLiteral(" order by ") + c.FldOrder);
    for (TSQLQuovaDataSet& r = radky.Data(); !r.Eof(); r.Next())
        c.PridejZaznam(r.Fields()[0]->AsString(), r.Fields()[1]->AsString());
}

// Letter case does not matter, as codes are stored and looked up in upper case; an unknown code
// gives null.
TKStdCiselnik* TKSeznamCiselniku::DejCiselnik(const QString& kod) const
{
    return FPodleKodu.value(kod.toUpper(), nullptr);
}

bool TKSeznamCiselniku::ExistujeKlic(const QString& kod, const QString& klic) const
{
    const TKStdCiselnik* ciselnik = DejCiselnik(kod);
    // With no such list there is nothing to check against, so the key passes. In a known list a
    // key counts as existing only when its text is not empty.
    return !ciselnik || !ciselnik->DejText(klic).isEmpty();
}

void TKSeznamCiselniku::NastavTriduEditoru(const QString& kod, const QString& trida)
{
    if (TKStdCiselnik* ciselnik = DejCiselnik(kod))
        ciselnik->TridaEditoru = trida;
}

// Call it after the lists are loaded, and once, since each call with true appends the three
// entries again. False leaves the list as it is.
void TKSeznamCiselniku::DoplnNalehavost(bool doplnit)
{
    TKStdCiselnik* naleh = doplnit ? DejCiselnik(QStringLiteral("NALEH_VAZBY")) : nullptr;
    if (!naleh)
        return;
    naleh->PridejZaznam(QStringLiteral("A"), QStringLiteral("Pouze aktuální (modré)"));
    naleh->PridejZaznam(QStringLiteral("B"), QStringLiteral("Pouze platné (černé)"));
    naleh->PridejZaznam(QStringLiteral("C"), QStringLiteral("Pouze neplatné (šedé)"));
}

void TKSeznamCiselniku::OdeberSlevyZMnozstvi()
{
    TKStdCiselnik* metody = DejCiselnik(QStringLiteral("METODA_PPTSC"));
    if (!metody)
        return;
    // Keys the list does not have are skipped, so a repeated call changes nothing.
    for (const char* klic : {"SPM", "SPF", "SAM", "SAF"})
        metody->SmazKlic(QString::fromLatin1(klic));
}

QString PrikazDelkyKlice()
{
    return QStringLiteral("select DELKA_KLICE_SMCIS into :Result from TSMCIS where KOD_SMCIS = :<Kod");
}

int TKStdCiselnik::DelkaKlice(TKSQLConnection& session)
{
    // Asks the server on the first call only. A length of 0 is remembered too; if the query
    // raises, nothing is stored and the next call asks again.
    if (!FDelkaKlice)
        FDelkaKlice = DelkaKliceCiselniku(session, Kod);
    return *FDelkaKlice;
}

// Queries on each call; TKStdCiselnik::DelkaKlice keeps the result for its list.
int DelkaKliceCiselniku(TKSQLConnection& session, const QString& kod)
{
    return session.DejSQLInt(PrikazDelkyKlice(), 0, {SQLArgText(QStringLiteral("Kod"), kod)});
}
