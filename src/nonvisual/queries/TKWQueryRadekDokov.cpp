#include "nonvisual/queries/TKWQueryRadekDokov.h"

#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

const QString ParIdRadku = QStringLiteral("ParID");

// A contract counts as started once its start moment has come.
const QString Zahajena = QStringLiteral("coalesce(START_SMLOU <= CURRENT_TIMESTAMP, false)");

// The computed columns of the item's text that end like the item's own
// columns; they are never inserted.
const std::array<const char*, 4> VypocteneSloupce = {"MER_JED_ZAKL_DOKOV", "MER_JED_ALTER_DOKOV",
                                                     "MNOZ_DL_ALT_DOKOV", "POC_ALT_MJ_DOKOV"};

// The item's extension row (TDOKOW): each column with the name its value
// has in the item's read (SqlRadku) and in a read of the row alone.
struct TSloupecRozsireni {
    const char* Sloupec;
    const char* Jmeno;
    int Typ;
};
const std::array<TSloupecRozsireni, 10> SloupceRozsireni = {{
    {"ID_REALIZATOR_DOKOW", "ROZ_REALIZATOR", KT_INT64},
    {"ID_PRODEJCE_DOKOW", "ROZ_PRODEJCE", KT_INT64},
    {"ID_ODMENA_REAL_DOKOW", "ROZ_ODMENA_REAL", KT_INT64},
    {"ID_ODMENA_PROD_DOKOW", "ROZ_ODMENA_PROD", KT_INT64},
    {"SAZ_PROVIZ_REAL_DOKOW", "ROZ_SAZBA_REAL", KT_FLOAT},
    {"SAZ_PROVIZ_PRODE_DOKOW", "ROZ_SAZBA_PROD", KT_FLOAT},
    {"CAST_PROVIZ_REAL_NM_DOKOW", "ROZ_CASTKA_REAL", KT_FLOAT},
    {"CAST_PROVIZ_PRODE_NM_DOKOW", "ROZ_CASTKA_PROD", KT_FLOAT},
    {"DAT_DODATECNE_DOKOW", "ROZ_DODATECNE", KT_TIMESTAMP},
    {"EXT_KOMENT_DOKOW", "ROZ_KOMENT", KT_TEXT},
}};
// Whether the item has its extension row, by the same name in both reads.
const char* const JmenoExistence = "ROZ_EXISTUJE";

// The extension row's columns within the item's read.
QString SqlRozsireniSRadkem()
{
    QString sql = QStringLiteral("  Exists (SELECT 1 from TDOKOW where ID_DOKOW = ID_DOKOV) as ") + QLatin1String(JmenoExistence)
                  + QStringLiteral(",\r\n");
    for (const TSloupecRozsireni& s : SloupceRozsireni)
        sql += QStringLiteral("  (SELECT ") + QLatin1String(s.Sloupec)
               + QStringLiteral(" from TDOKOW where ID_DOKOW = ID_DOKOV) as ") + QLatin1String(s.Jmeno)
               + QStringLiteral(",\r\n");
    return sql;
}

// The extension row read alone: aggregates answer one row also when the
// item has none.
QString SqlRozsireni()
{
    QStringList sloupce{QStringLiteral("count(*) > 0")};
    QStringList promenne{QStringLiteral(":>") + QLatin1String(JmenoExistence)};
    for (const TSloupecRozsireni& s : SloupceRozsireni) {
        sloupce << QStringLiteral("max(") + QLatin1String(s.Sloupec) + u')';
        promenne << QStringLiteral(":>") + QLatin1String(s.Jmeno);
    }
    return QStringLiteral("SELECT ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral("\r\ninto ")
           + promenne.join(QStringLiteral(", ")) + QStringLiteral("\r\nFROM TDOKOW WHERE ID_DOKOW = :<IdRadku");
}

// A value of the item's read as the read alone gives it.
QVariant HodnotaRozsireni(const TField& pole, int typ)
{
    if (pole.IsNull())
        return {};
    switch (typ) {
    case KT_INT64:
        return pole.AsLargeInt();
    case KT_FLOAT:
        return pole.AsFloat();
    case KT_TIMESTAMP:
        return double(FromQDateTime(pole.AsDateTime()));
    default:
        return pole.AsString();
    }
}

QChar PrvniPismeno(const QString& text, QChar dflt)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? dflt : t.at(0).toUpper();
}

} // namespace

TKWQueryRadekDokov::TKWQueryRadekDokov(TComponent* owner) : TKWQuery(owner)
{
    DruhQuery = kdqObsah;
    SetOptions(VolbyZapisu);
    SetPrimaryKey(QStringLiteral("ID_DOKOV"));
    NastavSQL();
}

TKWQueryRadekDokov::~TKWQueryRadekDokov()
{
    CloseOnDestroy();
}

void TKWQueryRadekDokov::Loaded()
{
    TKWQuery::Loaded();
    SetOptions(Options() | VolbyZapisu);
    NastavSQL();
}

// ---- Kinds, text and rules ---------------------------------------------------------------

TKDruhHlavickyDokov TKWQueryRadekDokov::DruhHlavicky(const QString& kodTridy)
{
    static const std::pair<const char*, TKDruhHlavickyDokov> druhy[] = {
        {"OBDODLPR", kdhDodListPrijaty}, {"OBDODLVY", kdhDodListVydany}, {"OBDMSMBD", kdhObjDodavatel},
        {"OBDMSMBZ", kdhObjOdberatel},   {"OBDMSMBV", kdhObjVyrobni},    {"OBPCZA", kdhZakazka}};
    for (const auto& [kod, druh] : druhy)
        if (kodTridy.trimmed() == QLatin1String(kod))
            return druh;
    return kdhNepripustny;
}

QString TKWQueryRadekDokov::NazevPoleHlavicky(TKDruhHlavickyDokov druh)
{
    switch (druh) {
    case kdhDodListPrijaty:
    case kdhDodListVydany:
        return QStringLiteral("ID_DOLIS_DOKOV");
    case kdhObjDodavatel:
    case kdhObjOdberatel:
    case kdhObjVyrobni:
        return QStringLiteral("ID_OBJED_DOKOV");
    case kdhZakazka:
        return QStringLiteral("ID_ZAKAZ_DOKOV");
    default:
        return QString();
    }
}

QString TKWQueryRadekDokov::SqlRadku()
{
    return QStringLiteral(
        "SELECT \r\n"
        "  (SELECT MER_JED_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as MER_JED_PRODU, \r\n"
        "  Dej_Dokov_Mer_Jed_Zakl  (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,  \r\n"
        "  Dej_Dokov_Mer_Jed_Alter (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ALTER_DOKOV, \r\n"
        "  Dej_Dokov_Mnoz_Alter(ID_DOKOV) as MNOZ_DL_ALT_DOKOV, \r\n"
        "  (SELECT Count(*) from TPROMJ where ID_PRODU_PROMJ = ID_PRODU_DOKOV) as POC_ALT_MJ_DOKOV, \r\n"
        "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_MNOZ_PRODU,\r\n"
        "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_CENA_PRODU,\r\n"
        "  (SELECT ")
        + TKWQueryProdukt::SqlVerze(QStringLiteral("vo"), QStringLiteral("vp"))
        + QStringLiteral(" from TOBJCT vo, TPRODU vp where vo.ID_OBJCT = ID_PRODU_DOKOV and vp.ID_PRODU = ID_PRODU_DOKOV)"
                         " as VERZE_PRODU,\r\n")
           + SqlRozsireniSRadkem()
           + QStringLiteral("  TDOKOV.* \r\n"
                            "from  TDOKOV \r\n"
                            "where ID_DOKOV=:<ParID");
}

TKEditaceDokov TKWQueryRadekDokov::PravidlaEditace(const TKPodkladyEditaceDokov& p)
{
    if (p.Stav == QLatin1Char('X') || p.NabidkaCeka || p.Ukoncena)
        return {false, false, false, false};
    if (p.Stav == QLatin1Char('V'))
        return {false, false, false, p.Spravce};
    if (p.VyrobniStriktne) {
        const bool lze = p.Stav == QLatin1Char('N') && p.PravoKomplet && !p.MaDodList;
        return {lze, lze, lze, lze};
    }
    TKEditaceDokov smlouva;
    if (p.Zahajena) {
        if (p.Prubezna)
            smlouva = {true, true, false, !p.ExistujiRadky || p.Spravce};
        else if (!p.DetailHist)
            smlouva = {false, !p.ExistujiRadky, false, false};
        else
            smlouva = {p.Spravce && p.Dodatecne, true, false, p.Spravce};
    }
    TKEditaceDokov dodList;
    if (p.MaDodList && p.DodListVystaven)
        dodList = {false, false, true, p.Spravce};
    return {smlouva.Mnozstvi && dodList.Mnozstvi, smlouva.Cena && dodList.Cena, smlouva.Mena && dodList.Mena,
            smlouva.Ucel && dodList.Ucel};
}

void TKWQueryRadekDokov::NastavSQL()
{
    SetCommandText(SqlRadku());
}

void TKWQueryRadekDokov::SetIdRadku(const QString& id)
{
    if (id == FIdRadku || ComponentState().testFlag(csDesigning))
        return;
    FIdRadku = id;
    const bool otevreny = Active();
    Close();
    if (id.isEmpty())
        ParamByName(ParIdRadku)->Clear();
    else
        ParamByName(ParIdRadku)->SetValue(IdNaCislo(id));
    if (otevreny)
        Open();
}

// ---- Header ---------------------------------------------------------------------------------

TKWQueryTrida* TKWQueryRadekDokov::DejHlavicku() const
{
    return FDsMasterObj ? qobject_cast<TKWQueryTrida*>(FDsMasterObj->DataSet()) : nullptr;
}

QString TKWQueryRadekDokov::IdHlavicky() const
{
    TKWQueryTrida* hlavicka = DejHlavicku();
    return hlavicka && hlavicka->Active() ? hlavicka->GetIdObjektu() : QString();
}

namespace {

QString TextPole(const TDataSet* dataset, const char* jmeno)
{
    const TField* pole = dataset ? dataset->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

// The header's own value of a document or of a contract.
QString HodnotaHlavicky(const TDataSet* hlavicka, const char* dokla, const char* smlou)
{
    const QString hodnota = TextPole(hlavicka, dokla);
    return hodnota.isEmpty() ? TextPole(hlavicka, smlou) : hodnota;
}

} // namespace

QString TKWQueryRadekDokov::DejMenuHlavicky()
{
    const QString mena = HodnotaHlavicky(DejHlavicku(), "MENA_DOKLA", "MENA_SMLOU");
    if (!mena.isEmpty())
        return mena;
    return GlobInfo ? GlobInfo->OwnCurrency() : QString();
}

QString TKWQueryRadekDokov::DejIdActor()
{
    TKWQueryTrida* hlavicka = DejHlavicku();
    return hlavicka && hlavicka->Active() ? hlavicka->DejIdActor() : QString();
}

void TKWQueryRadekDokov::ZamkniHlavicku()
{
    FZamek.Zamkni(DejHlavicku());
}

void TKWQueryRadekDokov::OdemkniHlavicku()
{
    FZamek.Odemkni(DejHlavicku());
}

void TKWQueryRadekDokov::SetZamekDoDalsihoRadku(bool value)
{
    FZamek.DrzDoDalsihoRadku(DejHlavicku(), value, Edituje());
}

// ---- Accessors --------------------------------------------------------------------------

bool TKWQueryRadekDokov::Edituje() const
{
    return State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert;
}

QString TKWQueryRadekDokov::Text(const QString& jmeno) const
{
    const TField* pole = Active() ? FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

QString TKWQueryRadekDokov::GetIdProdu()
{
    return Text(QStringLiteral("ID_PRODU_DOKOV"));
}

QString TKWQueryRadekDokov::VerzeProduktu() const
{
    const TField* verze = State() == TDataSetState::dsBrowse ? FindField(QStringLiteral("VERZE_PRODU")) : nullptr;
    return verze ? verze->AsString() : QString();
}

QString TKWQueryRadekDokov::GetIdPredm()
{
    return Text(QStringLiteral("ID_PREDM_DOKOV"));
}

double TKWQueryRadekDokov::GetMnozDL()
{
    return Active() && FldMnozDl && !FldMnozDl->IsNull() ? FldMnozDl->AsFloat() : 0;
}

Currency TKWQueryRadekDokov::GetCenaObjed()
{
    return Active() && FldCena && !FldCena->IsNull() ? FldCena->AsCurrency() : Currency();
}

QString TKWQueryRadekDokov::GetUcelDodavky()
{
    return Active() && FldUcel && !FldUcel->IsNull() ? FldUcel->AsString().trimmed() : QString();
}

QChar TKWQueryRadekDokov::StavPolozky() const
{
    return PrvniPismeno(Text(QStringLiteral("STAV_OBJED_DOKOV")), QLatin1Char('N'));
}

QString TKWQueryRadekDokov::DejIdProUsrInfo()
{
    const QString id = TKWQuery::DejIdProUsrInfo();
    return id.isEmpty() ? GetIdProdu() : id;
}

void TKWQueryRadekDokov::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    TField** povinna[] = {&FldIdDokov, &FldIdProdu, &FldIdPredm,  &FldNazev,  &FldMerJed,  &FldMerJedZakl, &FldMerJedAlter,
                          &FldMerJedProdu, &FldPocAltMj, &FldIdObjed, &FldMena, &FldMnozDl, &FldMnozDlAlt};
    static const char* const jmenaPovinnych[] = {
        "ID_DOKOV",      "ID_PRODU_DOKOV",   "ID_PREDM_DOKOV",   "NAZEV_DOKOV",    "MER_JED_DOKOV",
        "MER_JED_ZAKL_DOKOV", "MER_JED_ALTER_DOKOV", "MER_JED_PRODU", "POC_ALT_MJ_DOKOV", "ID_OBJED_DOKOV",
        "MENA_OBJED_DOKOV", "MNOZ_DL_DOKOV", "MNOZ_DL_ALT_DOKOV"};
    TField** volitelna[] = {&FldDecMnoz, &FldDecCena, &FldUcel, &FldCena};
    static const char* const jmenaVolitelnych[] = {"DEC_MNOZ_PRODU", "DEC_CENA_PRODU", "UCEL_DODAVKY_DOKOV",
                                                   "CENA_OBJED_DOKOV"};
    for (size_t i = 0; i < std::size(povinna); ++i)
        *povinna[i] = init ? FieldByName(QLatin1String(jmenaPovinnych[i])) : nullptr;
    for (size_t i = 0; i < std::size(volitelna); ++i)
        *volitelna[i] = init ? FindField(QLatin1String(jmenaVolitelnych[i])) : nullptr;
    FZnackyPoli.clear();
    if (!init)
        return;
    ZapamatujZnackyPoli();
    FldNazevObjct = FldNazev;
    FldIdProdu->OnChange = [this](TField* pole) { IdProduChance(pole); };
    FldMnozDl->OnChange = [this](TField* pole) { MnozDLChange(pole); };
    if (FldCena)
        FldCena->OnChange = [this](TField* pole) { CenaObjedChange(pole); };
}

// ---- Opening --------------------------------------------------------------------------

void TKWQueryRadekDokov::DoBeforeOpen()
{
    const auto odmitni = [this](const QString& zprava) {
        if (Uzivatel)
            Uzivatel->MsgError(zprava, QString(), 0, kve_0, QString());
        Abort();
    };
    TKWQueryTrida* hlavicka = DejHlavicku();
    if (!hlavicka)
        odmitni(QStringLiteral("Dataset řádku nemá připojený dataset pro \"hlavičku\""));
    if (!hlavicka->Active())
        odmitni(QStringLiteral("Dataset \"hlavičky\" není aktivní, řádek nelze otevřít"));
    if (hlavicka->GetIdObjektu().isEmpty())
        odmitni(QStringLiteral("Dataset \"hlavičky\" nemá nastaveno IdObjektu, řádek nelze otevřít"));
    const QString kod = hlavicka->FldTridaObjct && !hlavicka->FldTridaObjct->IsNull()
                            ? hlavicka->FldTridaObjct->AsString().trimmed()
                            : hlavicka->GetKodTridy();
    FDruh = DruhHlavicky(kod);
    if (FDruh == kdhNepripustny)
        odmitni(QStringLiteral("Druh objektu \"hlavičky\" je nepřípustného druhu (\"") + kod
                + QStringLiteral("\").\r\nŘádek(obsah) proto nelze otevřít"));
    ObnovZnackyPoli();
    TKWQuery::DoBeforeOpen();
    FOtevira = true;
}

void TKWQueryRadekDokov::DoAfterOpen()
{
    TKWQuery::DoAfterOpen();
    FOtevira = false;
}

void TKWQueryRadekDokov::ZapamatujZnackyPoli()
{
    for (TField* pole : Fields())
        FZnackyPoli.push_back({pole, pole->ReadOnly(), pole->DisplayFormat(), pole->EditFormat()});
}

void TKWQueryRadekDokov::ObnovZnackyPoli()
{
    for (const TZnackyPole& z : FZnackyPoli) {
        if (z.Pole->ReadOnly() != z.JenCteni)
            z.Pole->SetReadOnly(z.JenCteni);
        if (z.Pole->DisplayFormat() != z.FormatZobrazeni)
            z.Pole->SetDisplayFormat(z.FormatZobrazeni);
        if (z.Pole->EditFormat() != z.FormatEditace)
            z.Pole->SetEditFormat(z.FormatEditace);
    }
}

// ---- Locks and refusals ---------------------------------------------------------------

void TKWQueryRadekDokov::DoBeforeInsert()
{
    TKWQuery::DoBeforeInsert();
    ZamkniHlavicku();
    OdemkniNovy();
}

void TKWQueryRadekDokov::DoBeforeEdit()
{
    const auto odmitni = [this](const QString& zprava) {
        if (Uzivatel)
            Uzivatel->MsgError(zprava, Text(QStringLiteral("ID_DOKOV")), 0, kve_0, QString());
        Abort();
    };
    if (StavPolozky() == QLatin1Char('X'))
        odmitni(QStringLiteral("Tato položka je ve stavu \"Zrušeno\" a tedy nelze editovat."));
    const QString objednavka = Text(QStringLiteral("ID_OBJED_DOKOV"));
    if (!objednavka.isEmpty()
        && KConnection(this)->DejSQLBool(
            QStringLiteral("SET :Result = (SELECT UKONCENA_SMLOU from TSMLOU where ID_SMLOU = :<IdObjed)"), false,
            {SQLArgId(QStringLiteral("IdObjed"), objednavka)}))
        odmitni(QStringLiteral("Tato položka je součástí vyřízené objednávka a tedy nelze editovat."));
    TKWQuery::DoBeforeEdit();
    ZamkniHlavicku();
}

void TKWQueryRadekDokov::DoBeforePost()
{
    if (FldIdDokov->IsNull())
        FldIdDokov->SetAsString(KConnection(this)->DejIdRadkuStr());
    const QString ucel = GetUcelDodavky();
    if (ucel.isEmpty() || ucel == QLatin1String("XX"))
        throw ExceptLumravia(QStringLiteral("Účel dodávky musí být určen"), {}, kve_0, this,
                             QStringLiteral("DoBeforePost"), QStringLiteral("9001"));
    TKWQuery::DoBeforePost();
}

// ---- New item ---------------------------------------------------------------------------

void TKWQueryRadekDokov::NastavUcelZeServeru(const QString& idProdu)
{
    const QString idHlavicky = IdHlavicky();
    if (!FldUcel || idHlavicky.isEmpty())
        return;
    // The document's purpose for the product is the same for every row of a run.
    TKSQLConnection* session = KConnection(this);
    const QString ucel =
        TKDavka::Hodnota(session, QStringLiteral("Dokov.Ucel/%1/%2").arg(idHlavicky, idProdu), [&] {
            return session
                ->DejSQLStr(QStringLiteral("SET :Result = U_Dej_Dflt_Ucel_Dodavky( :<IdHlava, :<IdProdu)"), QString(),
                            {SQLArgId(QStringLiteral("IdHlava"), idHlavicky),
                             SQLArgIdNebNull(QStringLiteral("IdProdu"), idProdu)})
                .trimmed();
        }).toString();
    if (!ucel.isEmpty() && ucel != GetUcelDodavky())
        FldUcel->SetAsString(ucel);
}

void TKWQueryRadekDokov::PriradSlozku()
{
    if (FIdRealizator.isEmpty() && FIdProdejce.isEmpty())
        return;
    const QString rezim = GlobInfo ? GlobInfo->DejPromennouStr(QStringLiteral("OBDO"), QStringLiteral("UCT_SLOZK_REZIM"))
                                   : QString();
    if (PrvniPismeno(rezim, QLatin1Char('X')) == QLatin1Char('X'))
        return;
    // The seller's folder first, else the realiser's.
    const QVariant slozka = KConnection(this)->DejIdSlozkyObjektu(FIdRealizator, FIdProdejce);
    if (!slozka.isNull() && slozka.toLongLong() != 0)
        FieldByName(QStringLiteral("ID_SLOZK_DOKOV"))->SetValue(slozka);
}

void TKWQueryRadekDokov::DoOnNewRecord()
{
    if (!IdHlavicky().isEmpty())
        NastavUcelZeServeru(GetIdProdu());
    else if (FldUcel)
        FldUcel->SetAsString([this] {
            const QString ucel = HodnotaHlavicky(DejHlavicku(), "UCEL_DODAV_DOKLA", "UCEL_DODAV_SMLOU");
            return ucel.isEmpty() ? QStringLiteral("XX") : ucel;
        }());
    TKWQuery::DoOnNewRecord();
    {
        VNovemZaznamu = true;
        struct TKonec {
            bool& Priznak;
            ~TKonec() { Priznak = false; }
        } konec{VNovemZaznamu};
        const QString pole = DejNazevPoleHlavicky();
        if (!pole.isEmpty() && !IdHlavicky().isEmpty())
            FieldByName(pole)->SetAsString(IdHlavicky());
        FldMnozDl->SetAsFloat(1);
        FldMena->SetAsString(DejMenuHlavicky());
        NactiZaznamZTDOKOW(QString());
        SetIdRealizatora(IdDfltRealizatora);
        SetIdProdejce(IdDfltProdejce);
    }
    PriradSlozku();
}

// ---- Insert and delete ------------------------------------------------------------------

// The header's lock and the item go to the server as one block: one round
// trip instead of two. Its own statement keeps the block prepared while the
// text stays the same, as it does for items of the same columns.
void TKWQueryRadekDokov::VlozPolozku()
{
    const qint64 hlava = IdNaCislo(IdHlavicky());
    QString polozka;
    DejInsertSQL(QStringLiteral("TDOKOV"), false, polozka);
    TSQLQuovaStatement* prikaz = PripravBlok(
        FPrikazVlozeni,
        QStringLiteral("BEGIN\r\n  Call Lock_Doklad_Obsah_Ins_Del(:<IdHlava);\r\n  ") + polozka + QStringLiteral(";\r\nEND;"));
    TParam* parametr = prikaz->ParamByName(QStringLiteral("IdHlava"));
    parametr->SetDataType(TFieldType::ftLargeint);
    parametr->SetValue(hlava);
    prikaz->Execute();
}

void TKWQueryRadekDokov::DoJoinedInsert(QString& condition)
{
    const TCursor kurzor = NastavKurzorCekani();
    // The computed columns would be taken for the item's own.
    std::vector<std::pair<TField*, QVariant>> vypoctene;
    for (const char* jmeno : VypocteneSloupce)
        if (TField* pole = FindField(QLatin1String(jmeno)); pole && !pole->IsNull()) {
            vypoctene.emplace_back(pole, pole->Value());
            ZapisVypocteny(pole, QVariant());
        }
    try {
        VlozPolozku();
    } catch (...) {
        for (const auto& [pole, hodnota] : vypoctene)
            ZapisVypocteny(pole, hodnota);
        ObnovKurzor(kurzor);
        throw;
    }
    ObnovKurzor(kurzor);
    FIdRadku = FldIdDokov->AsString();
    ParamByName(ParIdRadku)->SetValue(IdNaCislo(FIdRadku));
    condition = QStringLiteral("ID_DOKOV=") + FIdRadku;
}

void TKWQueryRadekDokov::DoBeforeDelete()
{
    TKWQuery::DoBeforeDelete();
    ZamkniHlavicku();
}

void TKWQueryRadekDokov::DoJoinedDelete()
{
    const QString idRadku = Text(QStringLiteral("ID_DOKOV"));
    const QString idHlavicky = IdHlavicky();
    if (idRadku.isEmpty() || idHlavicky.isEmpty())
        return;
    try {
        TKSQLQuovaStoredProc* proc = KConnection(this)->StProcPomocny();
        proc->SetProcName(QStringLiteral("Delete_Radek_Dokov"));
        proc->ParamByName(QStringLiteral("IdDokov"))->SetValue(IdNaCislo(idRadku));
        proc->ParamByName(QStringLiteral("IdObjDeletor"))->SetValue(IdNaCislo(idHlavicky));
        proc->Execute();
    } catch (std::exception& e) {
        // The item stays in the database, so it stays in the dataset too;
        // the header is released once the transaction is rolled back.
        ZpracujVyjimku(e, this, QStringLiteral("DoJoinedDelete"));
        FMazaniSelhalo = true;
        Abort();
    }
}

void TKWQueryRadekDokov::DoRollback()
{
    TKWQuery::DoRollback();
    if (FMazaniSelhalo) {
        FMazaniSelhalo = false;
        OdemkniHlavicku();
    }
}

void TKWQueryRadekDokov::DoAfterDelete()
{
    TKWQuery::DoAfterDelete();
    OdemkniHlavicku();
}

// ---- The extension row TDOKOW ------------------------------------------------------------

void TKWQueryRadekDokov::NactiZaznamZTDOKOW(const QString& idRadku)
{
    // Typed host variables: the read asks the server for no description of
    // its parameters first, one round trip alone.
    std::optional<TKHostVars> rozsireni;
    if (!idRadku.isEmpty()) {
        rozsireni.emplace(TKSQLArgs{SQLArgId(QStringLiteral("IdRadku"), idRadku)});
        rozsireni->AddOutput(QLatin1String(JmenoExistence), KT_BOOLEAN);
        for (const TSloupecRozsireni& sloupec : SloupceRozsireni)
            rozsireni->AddOutput(QLatin1String(sloupec.Jmeno), sloupec.Typ);
        if (!ProvedHostSQL(KConnection(this), SqlRozsireni(), *rozsireni))
            KConnection(this)->RaiseLastError(nullptr);
    }
    PrevezmiRozsireni(rozsireni ? TRozsireni([&](const char* jmeno) { return rozsireni->Value(jmeno); }) : nullptr);
}

// The extension row as the item's read found it, when the read has it.
bool TKWQueryRadekDokov::PrevezmiRozsireniZRadku()
{
    if (IsEmpty())
        return false;
    const TField* existuje = FindField(QLatin1String(JmenoExistence));
    if (!existuje)
        return false;
    PrevezmiRozsireni([&](const char* jmeno) -> QVariant {
        if (qstrcmp(jmeno, JmenoExistence) == 0)
            return existuje->AsBoolean();
        const auto sloupec = std::find_if(SloupceRozsireni.begin(), SloupceRozsireni.end(),
                                          [&](const TSloupecRozsireni& s) { return qstrcmp(s.Jmeno, jmeno) == 0; });
        return HodnotaRozsireni(*FieldByName(QLatin1String(jmeno)), sloupec->Typ);
    });
    return true;
}

void TKWQueryRadekDokov::PrevezmiRozsireni(const TRozsireni& hodnota)
{
    IdOdmenaReal.clear();
    IdOdmenaProd.clear();
    ExtKoment.clear();
    FSazbaReal = FSazbaProd = 0;
    FCastkaReal = FCastkaProd = Currency();
    DatDodatecne = 0;
    if (!hodnota || !hodnota(JmenoExistence).toBool()) {
        SetIdRealizatora(QString());
        SetIdProdejce(QString());
        FSazbaReal = FSazbaProd = 0;
        FCastkaReal = FCastkaProd = Currency();
        const bool novaObjednavka = VNovemZaznamu && FDruh >= kdhObjDodavatel && FDruh <= kdhObjVyrobni;
        TKSQLConnection* session = KConnection(this);
        // Whether the order started stays for a run of its new rows.
        if (novaObjednavka
            && TKDavka::Hodnota(session, QStringLiteral("Dokov.Zahajena/") + IdHlavicky(), [&] {
                   return session->DejSQLBool(QStringLiteral("SET :Result = (SELECT ") + Zahajena
                                                  + QStringLiteral(" from TSMLOU where ID_SMLOU = :<IdHlava)"),
                                              false, {SQLArgId(QStringLiteral("IdHlava"), IdHlavicky())});
               }).toBool())
            DatDodatecne = Date();
        return;
    }
    const QString realizator = IdText(hodnota("ROZ_REALIZATOR"));
    const QString prodejce = IdText(hodnota("ROZ_PRODEJCE"));
    IdOdmenaReal = IdText(hodnota("ROZ_ODMENA_REAL"));
    IdOdmenaProd = IdText(hodnota("ROZ_ODMENA_PROD"));
    ExtKoment = hodnota("ROZ_KOMENT").toString().trimmed();
    const double sazbaReal = hodnota("ROZ_SAZBA_REAL").toDouble();
    const double sazbaProd = hodnota("ROZ_SAZBA_PROD").toDouble();
    const Currency castkaReal = Currency::FromDouble(hodnota("ROZ_CASTKA_REAL").toDouble());
    const Currency castkaProd = Currency::FromDouble(hodnota("ROZ_CASTKA_PROD").toDouble());
    const QVariant datum = hodnota("ROZ_DODATECNE");
    DatDodatecne = datum.isNull() ? 0 : DateOf(datum.toDouble());
    SetIdRealizatora(realizator);
    SetIdProdejce(prodejce);
    // The stored values win over what the setters computed.
    FSazbaReal = sazbaReal;
    FSazbaProd = sazbaProd;
    FCastkaReal = castkaReal;
    FCastkaProd = castkaProd;
}

// Whether the item has anything for its extension row.
bool TKWQueryRadekDokov::MaRozsireni() const
{
    return !FIdProdejce.isEmpty() || !FIdRealizator.isEmpty() || DatDodatecne != 0 || !ExtKoment.isEmpty();
}

// A new item without an extension row and without dependent writes is its
// block alone (VlozPolozku): atomic without a transaction around it, so its
// post waits for no BEGIN and COMMIT of their own.
bool TKWQueryRadekDokov::PostsInOneStatement() const
{
    return State() == TDataSetState::dsInsert && !MaRozsireni() && !OnPostDependent;
}

void TKWQueryRadekDokov::UlozZaznamDoTDOKOW()
{
    const QString idRadku = Text(QStringLiteral("ID_DOKOV"));
    if (idRadku.isEmpty())
        return;
    TKSQLConnection* session = KConnection(this);
    if (!MaRozsireni()) {
        if (State() != TDataSetState::dsInsert)
            session->ProvedSQL(QStringLiteral("DELETE FROM TDOKOW WHERE ID_DOKOW = :<IdRadku"),
                               {SQLArgId(QStringLiteral("IdRadku"), idRadku)});
        return;
    }
    TKSQLQuovaStatement* prikaz = session->StmPomocny();
    prikaz->ClearParams();
    prikaz->SetStatement(QStringLiteral(
        "IF EXISTS (SELECT * FROM TDOKOW WHERE ID_DOKOW = :IdRadku)\r\n"
        "THEN UPDATE TDOKOW SET ID_REALIZATOR_DOKOW = :IdRealizator, ID_PRODEJCE_DOKOW = :IdProdejce, \r\n"
        "ID_ODMENA_REAL_DOKOW = :IdOdmReal, ID_ODMENA_PROD_DOKOW = :IdOdmProd, \r\n"
        "SAZ_PROVIZ_REAL_DOKOW = :SazProvizReal, SAZ_PROVIZ_PRODE_DOKOW = :SazProvizProd, \r\n"
        "CAST_PROVIZ_REAL_NM_DOKOW = :CastProvizReal, CAST_PROVIZ_PRODE_NM_DOKOW = :CastProvizProd, \r\n"
        "DAT_DODATECNE_DOKOW = :DatDodatecne,\r\n"
        "EXT_KOMENT_DOKOW = :ExtKoment\r\n"
        "WHERE ID_DOKOW = :IdRadku;\r\n"
        "ELSE INSERT INTO TDOKOW (ID_DOKOW,ID_PRODEJCE_DOKOW,ID_REALIZATOR_DOKOW,ID_ODMENA_REAL_DOKOW,"
        "ID_ODMENA_PROD_DOKOW,SAZ_PROVIZ_REAL_DOKOW,SAZ_PROVIZ_PRODE_DOKOW,CAST_PROVIZ_REAL_NM_DOKOW,"
        "CAST_PROVIZ_PRODE_NM_DOKOW,DAT_DODATECNE_DOKOW,EXT_KOMENT_DOKOW )\r\n"
        "VALUES (:IdRadku,:IdProdejce,      :IdRealizator,      :IdOdmReal,          :IdOdmProd,          "
        ":SazProvizReal,       :SazProvizProd,        :CastProvizReal,          :CastProvizProd,           "
        ":DatDodatecne,      :ExtKoment       );\r\n"
        "END IF;"));
    const auto id = [prikaz](const char* jmeno, const QString& hodnota) {
        TParam* param = prikaz->ParamByName(QLatin1String(jmeno));
        if (hodnota.isEmpty()) {
            param->Clear();
            param->SetDataType(TFieldType::ftLargeint);
        } else {
            param->SetAsLargeInt(IdNaCislo(hodnota));
        }
    };
    id("IdRadku", idRadku);
    id("IdRealizator", FIdRealizator);
    id("IdProdejce", FIdProdejce);
    id("IdOdmReal", IdOdmenaReal);
    id("IdOdmProd", IdOdmenaProd);
    prikaz->ParamByName(QStringLiteral("SazProvizReal"))->SetAsFloat(FSazbaReal);
    prikaz->ParamByName(QStringLiteral("SazProvizProd"))->SetAsFloat(FSazbaProd);
    prikaz->ParamByName(QStringLiteral("CastProvizReal"))->SetAsCurrency(FCastkaReal);
    prikaz->ParamByName(QStringLiteral("CastProvizProd"))->SetAsCurrency(FCastkaProd);
    TParam* datum = prikaz->ParamByName(QStringLiteral("DatDodatecne"));
    if (DatDodatecne == 0) {
        datum->Clear();
        datum->SetDataType(TFieldType::ftDate);
    } else
        datum->SetAsDate(ToQDate(DatDodatecne));
    prikaz->ParamByName(QStringLiteral("ExtKoment"))->SetAsString(ExtKoment);
    prikaz->Execute();
}

// ---- Which fields may change ------------------------------------------------------------------

TKPodkladyEditaceDokov TKWQueryRadekDokov::DejPodkladyEditace()
{
    TKSQLConnection* session = KConnection(this);
    TKPodkladyEditaceDokov p;
    p.Stav = StavPolozky();
    p.Spravce = Uzivatel && Uzivatel->GetTopAdmin();
    p.Dodatecne = FindField(QStringLiteral("DODATECNE_DOKOV")) && FieldByName(QStringLiteral("DODATECNE_DOKOV"))->AsBoolean();
    p.DetailHist = GlobInfo && GlobInfo->DejPromennouBool(QStringLiteral("OBDMSMBX"), QStringLiteral("DETAIL_HIST"), false);
    const QString idRadku = Text(QStringLiteral("ID_DOKOV"));
    const QString objednavka = Text(QStringLiteral("ID_OBJED_DOKOV"));
    if (!objednavka.isEmpty()) {
        // Typed host variables: no description of the statement asked first.
        TKHostVars vars({SQLArgId(QStringLiteral("IdObjed"), objednavka),
                         SQLArgInt(QStringLiteral("IdRadku"), idRadku.isEmpty() ? 0 : IdNaCislo(idRadku))});
        vars.AddOutputs({{"ParStart", KT_BOOLEAN}, {"ParKonec", KT_BOOLEAN}, {"ParPrubezna", KT_BOOLEAN},
                         {"DtPlatNab", KT_TIMESTAMP}, {"ExistSouvRadky", KT_BOOLEAN}, {"TridaObjed", KT_TEXT}});
        if (!ProvedHostSQL(
                session,
                QStringLiteral("SELECT\r\n  ") + Zahajena
                    + QStringLiteral(", coalesce(UKONCENA_SMLOU, false), coalesce(PRUBEZNA_SMLOU, false),\r\n"
                                     "  (SELECT PLATNOST_NABIDKY_SMLBZ from TSMLBZ where ID_SMLBZ = :<IdObjed ), \r\n"
                                     "  Exists ( SELECT ID_DOKOB from TDOKOB where ID_DOKOV_DOKOB = :<IdRadku ) as ExistSouvisRadky,\r\n"
                                     "  ( SELECT TRIDA_OBJCT from TOBJCT where ID_OBJCT = :<IdObjed   ) as TridaObjed\r\n"
                                     "into\r\n"
                                     "  :>ParStart, :>ParKonec, :>ParPrubezna, :>DtPlatNab, :>ExistSouvRadky, :>TridaObjed\r\n"
                                     "from\r\n"
                                     "  (SELECT 1) jedna left join TSMLOU on ID_SMLOU = :<IdObjed"),
                vars))
            session->RaiseLastError(nullptr);
        p.Zahajena = vars.Value("ParStart").toBool();
        p.Ukoncena = vars.Value("ParKonec").toBool();
        p.Prubezna = vars.Value("ParPrubezna").toBool();
        p.ExistujiRadky = vars.Value("ExistSouvRadky").toBool();
        const QVariant platnost = vars.Value("DtPlatNab");
        p.NabidkaCeka = !p.Zahajena && !platnost.isNull() && QDateTime::currentDateTime() < ToQDateTime(platnost.toDouble());
        const QString trida = vars.Value("TridaObjed").toString().trimmed();
        p.VyrobniStriktne =
            trida == QLatin1String("OBDMSMBV") && GlobInfo
            && GlobInfo->DejPromennouBool(QStringLiteral("OBDMSMBV"), QStringLiteral("CTR_EDIT_POL_STRICT"), true);
        if (p.VyrobniStriktne)
            p.PravoKomplet = session->PravoUzivCinnost(objednavka, QStringLiteral("ZADANI_KOMPLET_SMLBV"), QString());
    } else if (!idRadku.isEmpty()) {
        p.ExistujiRadky = session->DejSQLBool(
            QStringLiteral("SET :Result = Exists ( SELECT ID_DOKOB from TDOKOB where ID_DOKOV_DOKOB = :<IdRadku );"),
            false, {SQLArgId(QStringLiteral("IdRadku"), idRadku)});
    }
    const QString dodList = Text(QStringLiteral("ID_DOLIS_DOKOV"));
    p.MaDodList = !dodList.isEmpty();
    if (FDruh == kdhDodListPrijaty || FDruh == kdhDodListVydany) {
        TKWQueryTrida* hlavicka = DejHlavicku();
        p.DodListVystaven = hlavicka && hlavicka->AktObjekt && hlavicka->AktObjekt->GetJeVystaven();
    } else if (p.MaDodList) {
        p.DodListVystaven = session->DejSQLBool(
            QStringLiteral("SET :Result = (SELECT VYSTAVEN_DOKLA from TDOKLA where ID_DOKLA = :<IdDolis )"), false,
            {SQLArgId(QStringLiteral("IdDolis"), dodList)});
    }
    return p;
}

void TKWQueryRadekDokov::NastavHlidana(const TKEditaceDokov& lze)
{
    const std::pair<TField*, bool> pole[] = {{FldMnozDl, lze.Mnozstvi}, {FldCena, lze.Cena}, {FldMena, lze.Mena},
                                             {FldUcel, lze.Ucel}};
    for (const auto& [p, zapis] : pole)
        if (p)
            p->SetReadOnly(!zapis);
}

void TKWQueryRadekDokov::NastavReadOnlyFieldu(quint8 stav)
{
    if (VNovemZaznamu)
        return;
    if (State() == TDataSetState::dsInsert) {
        OdemkniNovy();
    } else if (Active() && !IsEmpty()) {
        NastavHlidana(PravidlaEditace(DejPodkladyEditace()));
        NastavTerminy(StavPolozky() != QLatin1Char('V') && StavPolozky() != QLatin1Char('X'));
    }
    TKWQuery::NastavReadOnlyFieldu(stav);
}

void TKWQueryRadekDokov::NastavTerminy(bool zapis)
{
    for (const char* jmeno : {"TS_DODAT_OD_DOKOV", "TS_DODAT_DO_DOKOV", "DAT_POTVR_DOD_DOKOV", "VLASTNI_PRACE_DOKOV"})
        if (TField* pole = FindField(QLatin1String(jmeno)))
            pole->SetReadOnly(!zapis);
}

// A new item is filled and priced by the program, whatever the item
// edited before left read-only.
void TKWQueryRadekDokov::OdemkniNovy()
{
    NastavHlidana({});
    NastavTerminy(true);
}

// ---- Unsaved changes and after the operations ---------------------------------------------

TUnsavedChange TKWQueryRadekDokov::DoUnsavedChange(TUnsavedChange defaultAnswer)
{
    if (OnUnsavedChange)
        return TKWQuery::DoUnsavedChange(defaultAnswer);
    switch (TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Nejsou uložená data. Uložit?"),
                                                                 TMsgDlgType::mtConfirmation,
                                                                 mbYes | mbNo | mbCancel)) {
    case mrCancel:
        return ucAbort;
    case mrYes:
        return ucSave;
    default:
        return ucDiscard;
    }
}

void TKWQueryRadekDokov::Vyvolej(const TDataSetNotifyEvent& udalost)
{
    if (udalost)
        udalost(this);
}

void TKWQueryRadekDokov::DoAfterScroll()
{
    NastavFormatyCisel();
    // The open's first row has its extension row as its read found it.
    const bool poOtevreni = std::exchange(FOtevira, false);
    if (State() != TDataSetState::dsInsert && !(poOtevreni && PrevezmiRozsireniZRadku()))
        NactiZaznamZTDOKOW(Text(QStringLiteral("ID_DOKOV")));
    TKWQuery::DoAfterScroll();
    Vyvolej(AfterZmenaProvizi);
    Vyvolej(AfterZmenaMarze);
}

void TKWQueryRadekDokov::DoAfterCancel()
{
    TKWQuery::DoAfterCancel();
    NactiZaznamZTDOKOW(Text(QStringLiteral("ID_DOKOV")));
    Vyvolej(AfterZmenaProvizi);
    Vyvolej(AfterZmenaMarze);
    OdemkniHlavicku();
}

void TKWQueryRadekDokov::DoAfterPost()
{
    FZamek.OdemkniPoUlozeni(DejHlavicku());
    TKWQuery::DoAfterPost();
}

void TKWQueryRadekDokov::DoPostDependent()
{
    TKWQuery::DoPostDependent();
    UlozZaznamDoTDOKOW();
}
