/*
 * Builds its own SELECT over a document's content rows and their items, joins the transfer
 * proposals when a target class is set, and answers questions about the current row. PozadujRefr
 * leads the work: NavazTridu finds the data class, SestavPrikaz makes the text, then the
 * parameters, key and order are set before the list is reopened. The document's ID comes from
 * FHlava at each rebuild, while GetIdObjektu reads it back from the parameter IdHlava. The class
 * code decides whether a row is keyed as an item or as a content row, and GetIdRadku follows that
 * key.
 */
#include "nonvisual/queries/TKWQueryObsah.h"

#include "nonvisual/queries/KObsahSeznamu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKTridaSql.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

const QString ParIdHlavaJmeno = QStringLiteral("IdHlava");

bool ZacinaNa(const QString& kod, const char* prefix)
{
    return kod.left(6).compare(QLatin1String(prefix), Qt::CaseInsensitive) == 0;
}

} // namespace

TKWQueryObsah::TKWQueryObsah(TComponent* owner) : TKWQuerySeznamObsahu(owner, QStringLiteral("ID_DOKOB")) {}

// ---- Settings that shape the statement -----------------------------------------------------------

void TKWQueryObsah::SetKodTridy(const QString& value)
{
    ZmenNastaveni(FKodTridy, value);
}

// ---- Building the statement ----------------------------------------------------------------------

bool TKWQueryObsah::NavazTridu()
{
    if (Trida && Trida->KodTridy() == FKodTridy)
        return true;
    if (!GlobInfo) {
        MsgInternalError(this, QStringLiteral("Stabilizuj"), QStringLiteral("Není nastavena property GlobInfo"),
                         kve_Velka);
    } else if (!Slovnik) {
        MsgInternalError(this, QStringLiteral("Stabilizuj"), QStringLiteral("Není připojen DatovySlovnik"), kve_Velka);
    } else {
        try {
            Trida = TKDatoveTridy::DejTriduPodleKodu(Uzivatel ? Uzivatel->DatoveTridy() : DejDatoveTridy(), FKodTridy,
                                                     true);
        } catch (ExceptLumravia& e) {
            DoplnKontextVyjimky(e, this, QStringLiteral("Stabilizuj"), FKodTridy);
            throw;
        }
    }
    // The code is compared again, not just the pointer: after a missing GlobInfo or Slovnik, Trida
    // can still hold the class of the previous code, and its tables would give the wrong rows.
    if (Trida && Trida->KodTridy() == FKodTridy)
        return true;
    VarujKdyzNe(false,
                Name() + QStringLiteral(" - pro ") + FKodTridy
                    + QStringLiteral(" není datová třída, nelze sestavit SQL příkaz"));
    return false;
}

// The content rows over the class's chain of content tables, with their
// items and the product's decimals and VAT kind. The data class's own
// content text names server objects the schema does not have yet (product
// kinds, stock movements, unit functions) and computes a column TDOKOV
// keeps; this text reads the same rows, without a product kind yet.
QString TKWQueryObsah::TextObsahu() const
{
    const QStringList tabulky = Trida->TabulkyObsahu();
    QStringList hvezdicky;
    QStringList zdroje;
    QStringList podminky;
    // Every table after the first is tied to ID_DOKOB by its own ID column. Two content tables
    // give one such condition, then the document's and the item's, all joined by "and".
    for (qsizetype i = 0; i < tabulky.size(); ++i) {
        hvezdicky << tabulky[i] + QStringLiteral(".*");
        zdroje << tabulky[i];
        if (i > 0)
            podminky << IdSloupecTabulky(tabulky[i]) + QStringLiteral(" = ID_DOKOB");
    }
    hvezdicky << QStringLiteral("TDOKOV.*");
    zdroje << QStringLiteral("TDOKOV");
    // A class without content tables lists the items that belong to the document directly;
    // otherwise the content rows belong to it and lead to their items. Either way the text ends in
    // a where clause, so SestavPrikaz can append its filter with "and".
    podminky << (tabulky.isEmpty() ? QStringLiteral("ID_DOKLA_DOKOV = :IdHlava")
                                   : QStringLiteral("ID_DOKLA_DOKOB = :IdHlava and ID_DOKOV_DOKOB = ID_DOKOV"));
    // DRUH_PRSKA is always null here, but NastavKlicARazeni orders by it, so the column has to
    // exist. The subselects give null for an item without a product and, unlike a plain join, keep
    // its row.
    return QStringLiteral("SELECT ") + hvezdicky.join(QStringLiteral(", ")) + QStringLiteral(",\r\n")
        + QStringLiteral(
               "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_MNOZ_PRODU,\r\n"
               "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_CENA_PRODU,\r\n"
               "  (SELECT ZPUS_ZDAN_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as ZPUS_ZDAN_PRODU,\r\n"
               "  CAST(NULL as CHAR(1)) as DRUH_PRSKA\r\n")
        + QStringLiteral("from ") + zdroje.join(QStringLiteral(", ")) + QStringLiteral("\r\nwhere ")
        + podminky.join(QStringLiteral(" and "));
}

// The content text with the transfer proposals and the selection's
// condition.
QString TKWQueryObsah::SestavPrikaz()
{
    QString sql = TextObsahu();
    const bool prevod = !FTridaCilDokl.isEmpty();
    if (prevod) {
        // Stale proposals do not keep the list from opening.
        try {
            // The empty second argument asks for the proposals of all items. They are prepared
            // before the text is opened, so the join finds them.
            SynchronizujDokXX(FHlava->GetIdObjektu(), QString(), true, false, false);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("Stabilizuj"));
        }
        sql = QStringLiteral("SELECT USER * from (") + sql
            + QStringLiteral(") left outer join TDOKXX on ID_OBJCT_DOKXX = "
                             ":IdHlava and ID_DOKOV = ID_DOKOV_DOKXX");
    }
    // After the join's ON clause a further "and" would only thin the joined
    // proposals, not the rows: the condition then filters the rows.
    if (!FilterVybPole.isEmpty())
        sql += QStringLiteral("\r\n") + (prevod ? QStringLiteral(" where (") : QStringLiteral(" and (")) + FilterVybPole
            + QStringLiteral(")");
    return sql;
}

TParam* TKWQueryObsah::ParIdHlava()
{
    // Null until a statement with :IdHlava has been set, so callers test it.
    return Params()->FindParam(ParIdHlavaJmeno);
}

bool TKWQueryObsah::PozadujRefr()
{
    if (ComponentState().testFlag(csLoading) || Stabilizovano || !RefrPovolen || FKodTridy.isEmpty())
        return Stabilizovano;
    const bool otevreny = Active();
    Stabilizovano = false;
    if (!NavazTridu())
        return false;
    // The text is complete before the list is closed. If SestavPrikaz throws, the old rows stay
    // open and Stabilizovano stays false, so the next call builds again.
    const QString sql = SestavPrikaz();
    Close();
    SetCommandText(sql);
    // The parameter belongs to the new text, so the document has to be set after it. An invalid ID
    // becomes 0.
    if (TParam* hlava = ParIdHlava()) {
        const QString id = FHlava->GetIdObjektu();
        hlava->SetValue(JePlatneId(id) ? QVariant(IdNaCislo(id)) : QVariant(0));
    }
    if (!FilterVybPole.isEmpty())
        TypujParametryFiltru();
    Stabilizovano = true;
    // Comes before Open, because PripojFieldy binds FldKlic by the name in PrimaryKey().
    NastavKlicARazeni();
    if (otevreny)
        Open();
    return Stabilizovano;
}

// The selection's parameters PAR_<field> take the dictionary type of the
// field, and an empty value of it.
void TKWQueryObsah::TypujParametryFiltru()
{
    // Each rebuild resets these parameters, so the filter's values have to be filled in after it.
    // Without a dictionary they stay untyped.
    if (!Slovnik)
        return;
    TParams* parametry = Params();
    for (int i = 0; i < parametry->Count(); ++i) {
        TParam* p = parametry->Items(i);
        if (!p->Name().startsWith(QStringLiteral("PAR_"), Qt::CaseInsensitive))
            continue;
        // The name after PAR_ is the field's: PAR_DAT_UZIVANI_MAJET asks the dictionary for
        // DAT_UZIVANI_MAJET. A field of unknown type leaves its parameter as it is.
        const TFieldType typ = Slovnik->DejWbFieldType(p->Name().mid(4));
        if (typ == TFieldType::ftUnknown)
            continue;
        switch (typ) {
        case TFieldType::ftString:
        case TFieldType::ftWideString:
            p->SetAsString(QString());
            break;
        case TFieldType::ftSmallint:
            p->SetAsSmallInt(0);
            break;
        case TFieldType::ftInteger:
            p->SetAsInteger(0);
            break;
        case TFieldType::ftLargeint:
            p->SetAsLargeInt(0);
            break;
        case TFieldType::ftDate:
            p->SetAsDate(ToQDateTime(0).date());
            break;
        case TFieldType::ftTime:
            p->SetAsTime(ToQDateTime(0).time());
            break;
        case TFieldType::ftDateTime:
            p->SetAsDateTime(ToQDateTime(0));
            break;
        default:
            p->SetDataType(typ);
        }
    }
}

void TKWQueryObsah::NastavKlicARazeni()
{
    // Several content rows can point to one item through ID_DOKOV_DOKOB, so ID_DOKOV would not
    // tell them apart and ID_DOKOB is the key there. Delivery notes and jobs are listed by item.
    if (JeDodaciList() || JeZakazka()) {
        SetPrimaryKey(QStringLiteral("ID_DOKOV"));
        SetOrder(QStringLiteral("DRUH_PRSKA, PORADI_DOKOV"));
    } else {
        SetPrimaryKey(QStringLiteral("ID_DOKOB"));
        SetOrder(QStringLiteral("TYP_POL_DOKOB, DRUH_PRSKA, PORADI_DOKOB"));
    }
    SetOrdered(true);
}

// ---- The document --------------------------------------------------------------------------------

QString TKWQueryObsah::GetIdObjektu()
{
    // Empty before the first statement is built, and 0 for a list without a document, which is why
    // RefreshDokXX tests both.
    const TParam* hlava = ParIdHlava();
    return hlava ? hlava->AsString() : QString();
}

void TKWQueryObsah::SetIdObjektu(const QString& value)
{
    TParam* hlava = ParIdHlava();
    if (hlava && hlava->AsString() == value)
        return;
    const bool otevreny = Active();
    Close();
    if (!value.isEmpty() && value != QLatin1String("0"))
        FHlava->Stabilizuj(value, QString(), true);
    else
        FHlava->Vymaz();
    Stabilizovano = false;
    PozadujRefr();
    // Asked for again, since the rebuild may have replaced the parameters and the earlier pointer
    // with them. When PozadujRefr did nothing, for instance with RefrPovolen off, the parameter
    // still holds the old document and gets the new one here.
    hlava = ParIdHlava();
    if (hlava && hlava->AsString() != value)
        hlava->SetValue(JePlatneId(value) ? QVariant(IdNaCislo(value)) : QVariant(0));
    if (otevreny)
        Open();
}

QString TKWQueryObsah::DejIdActor() const
{
    return Active() ? FHlava->DejIdActor() : QString();
}

// ---- Transfer proposals --------------------------------------------------------------------------

void TKWQueryObsah::SynchronizujDokXX(const QString& idDokladu, const QString& idDokov, bool natvrdo,
                                      bool oddelDoNakladu, bool pouzeVystavene)
{
    // Without a document there is nothing to propose.
    if (!JePlatneId(idDokladu) || IdNaCislo(idDokladu) == 0)
        return;
    ::SynchronizujDokXX(*KConnection(this), {idDokladu, FTridaCilDokl, idDokov, natvrdo, Rezim, Castka, MetodaRozdel,
                                             oddelDoNakladu, pouzeVystavene});
}

void TKWQueryObsah::RefreshDokXX(bool vsechnyRadky, bool natvrdo, bool oddelDoNakladu, bool pouzeVystavene)
{
    const QString idDokladu = GetIdObjektu();
    if (idDokladu.isEmpty() || idDokladu == QLatin1String("0") || FTridaCilDokl.isEmpty())
        return;
    try {
        const QString idDokov = GetIdDokov();
        // An empty item means all rows. That also applies when one row was asked for but the list
        // has no valid current item.
        const QString polozka = vsechnyRadky || !JePlatneId(idDokov) ? QString() : idDokov;
        SynchronizujDokXX(idDokladu, polozka, natvrdo, oddelDoNakladu, pouzeVystavene);
        if (!vsechnyRadky)
            RefreshRecord();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("RefreshDokXX"));
    }
}

// ---- The current row -----------------------------------------------------------------------------

void TKWQueryObsah::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    if (!init) {
        FldNazevDokov = FldKlic = nullptr;
        FldMnozDokob = FldMnozUser = FldCenaUser = FldDecMnoz = FldDecCena = FldJednZakl = FldJednDph = FldZpusZdan =
            nullptr;
        return;
    }
    // These two have to be in the result, as FieldByName throws without them. The fields below are
    // optional and leave null pointers, for example MNOZ_USER_DOKXX without a target class.
    FldNazevDokov = FieldByName(QStringLiteral("NAZEV_DOKOV"));
    FldKlic = FieldByName(PrimaryKey());
    FldMnozDokob = FindField(QStringLiteral("MNOZ_DOKOB"));
    FldMnozUser = FindField(QStringLiteral("MNOZ_USER_DOKXX"));
    FldCenaUser = FindField(QStringLiteral("CENA_USER_DOKXX"));
    FldDecMnoz = FindField(QStringLiteral("DEC_MNOZ_PRODU"));
    FldDecCena = FindField(QStringLiteral("DEC_CENA_PRODU"));
    FldJednZakl = FindField(QStringLiteral("JEDN_ZAKL_DOKOB"));
    FldJednDph = FindField(QStringLiteral("JEDN_DPH_DOKOB"));
    FldZpusZdan = FindField(QStringLiteral("ZPUS_ZDAN_PRODU"));
}

QString TKWQueryObsah::GetIdRadku() const
{
    // Active is not tested here: PripojFieldy(false) clears the pointer. The value is an item's ID
    // or a content row's, as PrimaryKey() says; GetIdDokov gives the item in both cases.
    return FldKlic && !FldKlic->IsNull() ? FldKlic->AsString() : QString();
}

void TKWQueryObsah::SetIdRadku(const QString& id)
{
    if (Active() && JePlatneId(id))
        Locate(PrimaryKey(), QVariant(IdNaCislo(id)), {});
}

QString TKWQueryObsah::GetIdDokov() const
{
    const TField* pole = Active() ? FindField(QStringLiteral("ID_DOKOV")) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

QString TKWQueryObsah::GetNazevRadku() const
{
    return FldNazevDokov && !FldNazevDokov->IsNull() ? FldNazevDokov->AsString() : QString();
}

bool TKWQueryObsah::JeDodaciList() const
{
    return FKodTridy.left(6) == QLatin1String("OBDODL");
}

bool TKWQueryObsah::JeZakazka() const
{
    return FKodTridy.left(6) == QLatin1String("OBPCZA");
}

bool TKWQueryObsah::JeSkladovyProdukt()
{
    // The checks come first so that the server is not asked about a row without an ID or a
    // product.
    if (!Active() || GetIdRadku().isEmpty())
        return false;
    const TField* produkt = FindField(QStringLiteral("ID_PRODU_DOKOV"));
    if (!produkt || produkt->IsNull())
        return false;
    return KConnection(this)->DejTriduObjektu(produkt->AsString()).startsWith(QLatin1String("OBPDSK"));
}

QString TKWQueryObsah::DejIdProUsrInfo()
{
    const QString id = TKWQuery::DejIdProUsrInfo();
    if (!id.isEmpty() || !Active())
        return id;
    const TField* produkt = FindField(QStringLiteral("ID_PRODU_DOKOV"));
    return produkt && !produkt->IsNull() ? produkt->AsString() : QString();
}

// ---- Transfer quantities and prices --------------------------------------------------------------

Currency TKWQueryObsah::DejMnozUser() const
{
    return Active() && !FTridaCilDokl.isEmpty() ? CastkaPole(FldMnozUser) : Currency();
}

bool TKWQueryObsah::MaCenuUser() const
{
    return Active() && !FTridaCilDokl.isEmpty() && FldCenaUser;
}

// Delivery notes whose price lists hold prices with VAT transfer prices
// with VAT.
bool TKWQueryObsah::CenaVcetneDph() const
{
    return ZacinaNa(FKodTridy, "OBDODL") && GlobInfo && GlobInfo->CenikCenyVcetneDph;
}

namespace {

const TKDphObdobi* DnesniDphObdobi(const TKGlobInfo* globInfo)
{
    // The VAT period is the one valid today, not on the document's date. It is null when the list
    // of periods is missing, and the callers pass that on.
    return globInfo && globInfo->SeznamObdobi() ? globInfo->SeznamObdobi()->DejDphObdobiKDatu(Date()) : nullptr;
}

} // namespace

Currency TKWQueryObsah::DejCenuUserBezDph() const
{
    if (!MaCenuUser())
        return Currency();
    const Currency cena = CastkaPole(FldCenaUser);
    // A price without VAT is already the answer. One with VAT is split: at a rate of 21 %, 121
    // gives 100.
    if (!CenaVcetneDph())
        return cena;
    return TKDphObdobi::DejCastkuBezDph(DnesniDphObdobi(GlobInfo), PismenoZdaneni(FldZpusZdan), cena);
}

Currency TKWQueryObsah::DejDphCenyUser()
{
    if (!MaCenuUser())
        return Currency();
    const Currency cena = CastkaPole(FldCenaUser);
    // The tax is what remains after the base, so the two add up to the price exactly whatever the
    // rounding: 121 less 100 is 21.
    if (CenaVcetneDph())
        return cena - DejCenuUserBezDph();
    return TKDphObdobi::DejDphShora(DnesniDphObdobi(GlobInfo), PismenoZdaneni(FldZpusZdan), cena);
}

// ---- Print title ---------------------------------------------------------------------------------

QString TKWQueryObsah::GetTiskSestNadpis()
{
    // Without a loaded head there is no class name or number to print, so the base title is used
    // and OnGetTiskSestNadpis is not called from here.
    if (!FHlava->Nacten() || FHlava->KodTridy().isEmpty())
        return TKWQuery::GetTiskSestNadpis();
    // The class's name in the genitive, from the list's own session.
    QString text = QStringLiteral("Obsah ") + KConnection(this)->DejNazevTridy(FHlava->KodTridy(), 2)
        + QStringLiteral(" ") + FHlava->Cislo();
    if (OnGetTiskSestNadpis)
        OnGetTiskSestNadpis(this, text);
    return text;
}

// ---- Insert and delete ---------------------------------------------------------------------------

void TKWQueryObsah::DoBeforeInsert()
{
    // Rows are made through the row query, never through the list.
    Abort();
}

void TKWQueryObsah::DoBeforeDelete()
{
    TKWQuery::DoBeforeDelete();
    const QString idHlavy = FHlava->GetIdObjektu();
    // Only documents of class OBDOPEPO with a head present are checked for the lock; for others
    // the delete goes on.
    if (TKBaseDatObjekt::JePrazdny(FHlava.get()) || FHlava->KodTridy() != QLatin1String("OBDOPEPO"))
        return;
    // The lock is asked for at each delete, not taken from the opened rows, so one set since the
    // list was opened still counts.
    const bool zamcen =
        KConnection(this)->DejSQLBool(QStringLiteral("SET :Result = (SELECT LOCK_PODOK from TPODOK where "
                                                     "ID_PODOK = :<IdPodok)"),
                                      false, {SQLArgId(QStringLiteral("IdPodok"), idHlavy)});
    if (!zamcen)
        return;
    // Without a user there is no message, but the delete is stopped all the same.
    if (Uzivatel)
        Uzivatel->MsgError(QStringLiteral("Doklad je již zamčen - nelze mazat řádek"), idHlavy, 0, kve_Mala,
                           FHlava->Nazev());
    Abort();
}

void TKWQueryObsah::DoJoinedDelete()
{
    TKWQuery::DoJoinedDelete();
    if (JeDodaciList())
        throw ExceptLumravia(QStringLiteral("Sem se nesmí dostat"), {}, kve_0, this, QStringLiteral("DoJoinedDelete"),
                             QStringLiteral("????"));
    if (IsEmpty())
        return;
    TWaitCursor cekani;
    // Lock_Doklad_Obsah_Ins_Del runs before the DELETE and in the same block, so an error in it
    // keeps the row.
    KConnection(this)->ProvedSQL(
        QStringLiteral("BEGIN\r\n  Call Lock_Doklad_Obsah_Ins_Del(:<IdDokla);\r\n"
                       "  DELETE from TDOKOB where ID_DOKOB=:<IdRadku;\r\nEND;"),
        {SQLArgId(QStringLiteral("IdDokla"), GetIdObjektu()), SQLArgId(QStringLiteral("IdRadku"), GetIdRadku())});
}
