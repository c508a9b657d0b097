/*
 * Assembles the SELECT of a document's item list from the class's statement, the optional join to
 * the transfer proposals, the filter and the column choice, and reads names, quantities and prices
 * from the current row. The setters that change the text or the document clear Stabilizovano and
 * call PozadujRefr, which does nothing while that flag is set. The head is held twice, as FIdHlava
 * for the parameter and as FHlava for its class, number and actor, so both have to change
 * together. PripojFieldy binds the field pointers that the row methods read and clears them again.
 */
#include "nonvisual/queries/TKWQueryObsDokov.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KObsahSeznamu.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

const QString ParIdHlava = QStringLiteral("IdHlava");

} // namespace

TKWQueryObsDokov::TKWQueryObsDokov(TComponent* owner) : TKWQuerySeznamObsahu(owner, QStringLiteral("ID_DOKOV")) {}

// ---- Settings that shape the statement ------------------------------------------------

void TKWQueryObsDokov::SetKodTridy(const QString& value)
{
    if (value != FKodTridy)
        Stabilizovano = false;
    // The code is stored before its kind is checked. After a refused code FDruhHlavicky stays 0,
    // and PozadujRefr builds no statement until an accepted code arrives.
    FKodTridy = value;
    FDruhHlavicky = TKWQueryRadekDokov::DruhHlavicky(value);
    if (FDruhHlavicky == 0) {
        if (Uzivatel)
            Uzivatel->MsgError(QStringLiteral("Druh objektu \"hlavičky\" je nepřípustného druhu (\"%1\").\r\n"
                                              "Řádek(obsah) proto nelze otevřít")
                                   .arg(value),
                               QString(), 0, kve_0, QString());
        Abort();
    }
    if (!ComponentState().testFlag(csLoading))
        PozadujRefr();
}

void TKWQueryObsDokov::NavazTridu()
{
    if (Trida && Trida->KodTridy() == FKodTridy)
        return;
    // Cleared first, so that a failure below leaves no class of an earlier code and PozadujRefr
    // can test for null.
    Trida = nullptr;
    if (!GlobInfo) {
        MsgInternalError(this, QStringLiteral("Stabilizuj"), QStringLiteral("Není nastavena property GlobInfo"), kve_Velka);
        return;
    }
    if (!Slovnik) {
        MsgInternalError(this, QStringLiteral("Stabilizuj"), QStringLiteral("Není připojen DatovySlovnik"), kve_Velka);
        return;
    }
    try {
        Trida = TKDatoveTridy::DejTriduPodleKodu(Uzivatel ? Uzivatel->DatoveTridy() : nullptr, FKodTridy, true);
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("Stabilizuj"), FKodTridy);
        throw;
    }
}

bool TKWQueryObsDokov::PozadujRefr()
{
    // Nothing is rebuilt while the component loads, while RefrPovolen is off, for an unknown kind
    // of head or when the statement is current. The answer tells whether a current statement
    // exists.
    if (ComponentState().testFlag(csLoading) || Stabilizovano || !RefrPovolen || FDruhHlavicky == 0)
        return Stabilizovano;
    // SetIdObjektu, SetHlava and SetSloupce close the list before they call here, so this is false
    // for them and they open it themselves. SetKodTridy leaves it open, and the reopening at the
    // end is for such callers.
    const bool otevreny = Active();
    Stabilizovano = false;
    NavazTridu();
    if (!Trida) {
        VarujKdyzNe(false, Name() + QStringLiteral(" - pro ") + FKodTridy +
                               QStringLiteral(" není datová třída, nelze sestavit SQL příkaz"));
        return false;
    }
    QString sql = NahradIdActor(Trida->SqlObsahList(), DejIdActor());
    // The proposals are prepared before the list is opened, so the join reads them fresh. An error
    // here goes to the caller with Stabilizovano still false, and the next call tries again.
    if (!FTridaCilDokl.isEmpty()) {
        TKNavrhPrevodu navrh;
        navrh.IdObjct = GetIdObjektu();
        navrh.TridaCilDokl = FTridaCilDokl;
        navrh.Rezim = Rezim;
        navrh.Castka = Castka;
        navrh.MetodaRozdel = MetodaRozdel;
        // Without a document there is nothing to propose yet.
        if (JePlatneId(navrh.IdObjct))
            SynchronizujDokXX(*KConnection(this), navrh);
        sql = QStringLiteral("SELECT USER * from (") + sql +
              QStringLiteral(") left outer join TDOKXX index IDX_ID_OBJCT_ID_DOKOV on ID_OBJCT_DOKXX = :IdHlava and "
                             "ID_DOKOV = ID_DOKOV_DOKXX");
    }
    // After the join's ON clause a further "and" would only narrow which
    // proposals join: the condition then filters the joined rows.
    if (!FilterVybPole.isEmpty())
        sql += (FTridaCilDokl.isEmpty() ? QStringLiteral("\r\n and (") : QStringLiteral("\r\n where (")) + FilterVybPole +
               QStringLiteral(")");
    // The column choice wraps the text last, so the filter can still use columns that FSloupce
    // leaves out.
    if (!FSloupce.isEmpty())
        sql = QStringLiteral("SELECT USER ") + FSloupce + QStringLiteral(" from (") + sql + QStringLiteral(")");
    Close();
    SetCommandText(sql);
    SetOrder(QStringLiteral("DRUH_PRSKA, PORADI_DOKOV"));
    SetOrdered(true);
    NastavIdHlava();
    if (!FilterVybPole.isEmpty() && Slovnik)
        TypujParametryFiltru(*Params(), *Slovnik);
    Stabilizovano = true;
    if (otevreny)
        Open();
    return true;
}

// The document ID lives in the parameter; a rebuilt statement gets it again.
void TKWQueryObsDokov::NastavIdHlava()
{
    TParam* param = Params()->FindParam(ParIdHlava);
    if (!param)
        return;
    if (JePlatneId(FIdHlava))
        param->SetValue(IdNaCislo(FIdHlava));
    else
        param->SetValue(qint64(0));
}

QString TKWQueryObsDokov::GetIdObjektu()
{
    return FIdHlava;
}

void TKWQueryObsDokov::SetIdObjektu(const QString& value)
{
    if (value == FIdHlava)
        return;
    // An ID that is no number is refused before anything changes.
    if (!value.isEmpty())
        IdNaCislo(value);
    // The head is read before the list is closed: if that fails with an exception, the list and
    // FIdHlava stay on the old document.
    if (!value.isEmpty() && value != QLatin1String("0"))
        FHlava->Stabilizuj(value, QString(), true);
    else
        FHlava->Vymaz();
    // An actor given by SetHlava belonged to the earlier document; from now on DejIdActor asks
    // FHlava. This comes before PozadujRefr, which works the actor into the text.
    FActorZnam = false;
    const bool otevreny = Active();
    Close();
    Stabilizovano = false;
    FIdHlava = value;
    PozadujRefr();
    if (otevreny)
        Open();
}

void TKWQueryObsDokov::SetHlava(const TKDatObjekt& hlava, const QString& idAktera)
{
    IdNaCislo(hlava.Id());
    // An equal ID is not enough to skip the work. After SetIdObjektu with the same document the
    // actor is still unknown, so this call goes on and stores it.
    if (hlava.Id() == FIdHlava && FActorZnam && idAktera == FIdActorHlavy)
        return;
    const bool otevreny = Active();
    Close();
    Stabilizovano = false;
    FHlava->Assign(&hlava);
    FIdHlava = hlava.Id();
    FIdActorHlavy = idAktera;
    FActorZnam = true;
    PozadujRefr();
    if (otevreny)
        Open();
}

void TKWQueryObsDokov::SetSloupce(const QString& sloupce)
{
    if (sloupce == FSloupce)
        return;
    const bool otevreny = Active();
    Close();
    Stabilizovano = false;
    FSloupce = sloupce;
    PozadujRefr();
    if (otevreny)
        Open();
}

std::unique_ptr<TSQLQuovaDataSet> TKWQueryObsDokov::CtiRadky(const QString& sloupce)
{
    // Brings CommandText up to date, since it becomes the inner query below. The columns asked for
    // must therefore be among those the list itself selects.
    PozadujRefr();
    auto radky = std::make_unique<TSQLQuovaDataSet>();
    radky->SetConnection(KConnection(this));
    // The order is repeated outside because it is kept apart from the list's text. For ID_DOKOV
    // the result is SELECT USER ID_DOKOV from (the list's text) order by DRUH_PRSKA, PORADI_DOKOV.
    radky->SetCommandText(QStringLiteral("SELECT USER ") + sloupce + QStringLiteral(" from (") + CommandText() +
                          QStringLiteral(") order by ") + Order());
    // The inner text still holds :IdHlava and the filter's parameters, so they need the list's
    // values. The list's own cursor does not move.
    radky->Params()->Assign(Params());
    radky->SetAllRows(true);
    radky->Open();
    return radky;
}

void TKWQueryObsDokov::RefreshDokXX(bool vsechnyRadky, bool natvrdo)
{
    if (FIdHlava.isEmpty() || FTridaCilDokl.isEmpty())
        return;
    TKNavrhPrevodu navrh;
    navrh.IdObjct = FIdHlava;
    navrh.TridaCilDokl = FTridaCilDokl;
    // An empty IdDokov means all rows. The current item's ID is taken here, before Close, because
    // IdDokov() gives an empty text on a closed list and SetIdRadku needs the ID at the end.
    navrh.IdDokov = vsechnyRadky ? QString() : IdDokov();
    navrh.Natvrdo = natvrdo;
    navrh.Rezim = Rezim;
    navrh.Castka = Castka;
    navrh.MetodaRozdel = MetodaRozdel;
    SynchronizujDokXX(*KConnection(this), navrh);
    if (vsechnyRadky)
        return;
    // Rereading one record of this joined, ordered cursor can bring
    // another row's values, and so can locating after a refresh: the list
    // is opened again and put back on the row.
    Close();
    Open();
    SetIdRadku(navrh.IdDokov);
}

// ---- The current item -------------------------------------------------------------------

QString TKWQueryObsDokov::IdRadku() const
{
    return TextPole(FldIdDokov);
}

void TKWQueryObsDokov::SetIdRadku(const QString& id)
{
    if (Active())
        Locate(QStringLiteral("ID_DOKOV"), IdNaCislo(id), {});
}

QString TKWQueryObsDokov::IdDokov() const
{
    return Active() ? TextPole(FldIdDokov) : QString();
}

QString TKWQueryObsDokov::IdProdu() const
{
    return Active() && !IdRadku().isEmpty() ? TextPole(FldIdProdu) : QString();
}

QString TKWQueryObsDokov::GetNazevRadku() const
{
    if (!Active() || !FldNazev)
        return QString();
    if (GlobInfo && !GlobInfo->LzeMenitNazDokov && FldIdProdu && !FldIdProdu->IsNull())
        return FldIdProdu->DisplayText();
    return FldNazev->AsString();
}

bool TKWQueryObsDokov::JeDodaciList() const
{
    return FKodTridy.left(6) == QLatin1String("OBDODL");
}

bool TKWQueryObsDokov::JeZakazka() const
{
    return FKodTridy.left(6) == QLatin1String("OBPCZA");
}

bool TKWQueryObsDokov::JeSkladovyProdukt()
{
    const QString produkt = IdProdu();
    return !produkt.isEmpty() && KConnection(this)->DejTriduObjektu(produkt).startsWith(QStringLiteral("OBPDSK"));
}

QString TKWQueryObsDokov::DejIdActor() const
{
    // The flag tells a head known to have no actor from one whose actor was not given; an empty
    // FIdActorHlavy alone could mean either.
    return FActorZnam ? FIdActorHlavy : FHlava->DejIdActor();
}

QString TKWQueryObsDokov::DejIdProUsrInfo()
{
    const QString id = TKWQuery::DejIdProUsrInfo();
    return id.isEmpty() && Active() ? TextPole(FldIdProdu) : id;
}

// ---- Prices -----------------------------------------------------------------------------

Currency TKWQueryObsDokov::DejMnozUser() const
{
    return Active() && !FTridaCilDokl.isEmpty() ? CastkaPole(FldMnozUser) : Currency();
}

TKCenaSDph TKWQueryObsDokov::CenaUser() const
{
    if (!Active() || FTridaCilDokl.isEmpty() || !FldCenaUser)
        return {};
    // Only delivery notes take the price lists' prices with VAT.
    const bool vcetneDph = FKodTridy.startsWith(QStringLiteral("OBDODL"), Qt::CaseInsensitive) && GlobInfo &&
                           GlobInfo->CenikCenyVcetneDph;
    return RozlozCenu(GlobInfo ? GlobInfo->DphObdobiAktualni : nullptr, PismenoZdaneni(FldZpusZdan),
                      CastkaPole(FldCenaUser), vcetneDph);
}

Currency TKWQueryObsDokov::DejCenuUserBezDph() const
{
    return CenaUser().BezDph;
}

Currency TKWQueryObsDokov::DejDphCenyUser() const
{
    return CenaUser().Dph;
}


TKCenaSDph TKWQueryObsDokov::CenaObjed() const
{
    if (!Active() || !FldCenaObjed)
        return {};
    return CenaObjedRadku(GlobInfo, *this);
}

TKCenaSDph TKWQueryObsDokov::CenaObjedRadku(const TKGlobInfo* glob, const TDataSet& radek)
{
    // The price list setting alone decides here whether the price holds VAT; CenaUser also asks
    // for a delivery note.
    return RozlozCenu(glob ? glob->DphObdobiAktualni : nullptr,
                      PismenoZdaneni(radek.FindField(QStringLiteral("ZPUS_ZDAN_PRODU"))),
                      CastkaPole(radek.FindField(QStringLiteral("CENA_OBJED_DOKOV"))),
                      glob && glob->CenikCenyVcetneDph);
}

Currency TKWQueryObsDokov::DejCenuObjedBezDph() const
{
    return CenaObjed().BezDph;
}

Currency TKWQueryObsDokov::DejDphCenyObjed() const
{
    return CenaObjed().Dph;
}

// ---- Stepping, titles, fields and deleting -----------------------------------------------

TKDatObjekt* TKWQueryObsDokov::DejSousedniProdukt(bool dalsi)
{
    if (dalsi)
        Next();
    else
        Prior();
    // A step past the last row sets Eof but leaves the cursor on that row, so without the test its
    // product would be returned again. The same goes for Bof before the first row.
    const QString produkt = dalsi ? (Eof() ? QString() : IdProdu()) : (Bof() ? QString() : IdProdu());
    if (produkt.isEmpty())
        return nullptr;
    // One object serves all steps: a pointer returned earlier shows the new product after the next
    // step.
    if (!NavigObjekt)
        NavigObjekt = new TKDatObjekt();
    NavigObjekt->Stabilizuj(produkt, QString(), true);
    return NavigObjekt;
}

TKDatObjekt* TKWQueryObsDokov::DejPredchoziObjekt(const QString&)
{
    return DejSousedniProdukt(false);
}

TKDatObjekt* TKWQueryObsDokov::DejDalsiObjekt(const QString&)
{
    return DejSousedniProdukt(true);
}

QString TKWQueryObsDokov::GetTiskSestNadpis()
{
    if (!FHlava->Stabilni())
        return TKWQuery::GetTiskSestNadpis();
    TKSQLConnection* session = KConnection(this);
    QString text = QStringLiteral("Obsah ") + session->DejNazevTridy(FHlava->KodTridy(), 2) + u' ' + FHlava->Cislo();
    const QString actor = DejIdActor();
    if (!actor.isEmpty())
        text += QStringLiteral("\r\nAktér: ") + session->DejNazevObjektu(actor);
    if (OnGetTiskSestNadpis)
        OnGetTiskSestNadpis(this, text);
    return text;
}

void TKWQueryObsDokov::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    if (!init) {
        FldNazev = FldIdDokov = FldIdProdu = FldMnozUser = FldCenaUser = FldZpusZdan = FldCenaObjed = nullptr;
        return;
    }
    // FieldByName throws when a column is missing, so a choice given to SetSloupce has to hold
    // these three. The four below may be absent, as the TDOKXX ones are without a target class,
    // and their pointers are then null.
    FldNazev = FieldByName(QStringLiteral("NAZEV_DOKOV"));
    FldIdDokov = FieldByName(QStringLiteral("ID_DOKOV"));
    FldIdProdu = FieldByName(QStringLiteral("ID_PRODU_DOKOV"));
    FldMnozUser = FindField(QStringLiteral("MNOZ_USER_DOKXX"));
    FldCenaUser = FindField(QStringLiteral("CENA_USER_DOKXX"));
    FldZpusZdan = FindField(QStringLiteral("ZPUS_ZDAN_PRODU"));
    FldCenaObjed = FindField(QStringLiteral("CENA_OBJED_DOKOV"));
}

void TKWQueryObsDokov::DoJoinedDelete()
{
    TKWQuery::DoJoinedDelete();
    throw ExceptLumravia(QStringLiteral("Sem se nesmí dostat"), {}, kve_0, this, QStringLiteral("DoJoinedDelete"),
                         QStringLiteral("????"));
}
