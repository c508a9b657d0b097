/*
 * Reads, edits and posts one document row: a TDOKOB record joined with the TDOKOV item it points
 * to. The header dataset behind FDsDoklad supplies the document ID, VAT period and price mode, so
 * RefrHlava runs before a row ID is accepted or the query opens. While a row is worked on its
 * amounts live in FCeny: NactiCastky fills it from the fields, the price setters and RefrOstatni
 * recalculate it, and UlozCastky writes it back. An insert goes to the server as one block, and
 * the comment held in TDOKOW is saved as a dependent step. The before-hooks for insert, edit and
 * delete check and lock the header, and the hooks after post, cancel and delete deal with its
 * release.
 */
#include "nonvisual/queries/TKWQueryRadekObsahu.h"

#include "dbkit/TSQLQuovaCmd.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <utility>

namespace {

// The row's own text: its TDOKOB row with the TDOKOV item and the
// product's decimals.
const QString SqlRadku = QStringLiteral(
    "SELECT TDOKOB.*, TDOKOV.*,\r\n"
    "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_MNOZ_PRODU,\r\n"
    "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_CENA_PRODU\r\n"
    "from TDOKOB, TDOKOV\r\n"
    "where ID_DOKOB = :PAR_ID and ID_DOKOV_DOKOB = ID_DOKOV");

// The IDs a new row and its new item take in the insert block.
const QStringList IdNovehoRadku = {QStringLiteral("ID_DOKOB"), QStringLiteral("ID_DOKOV"),
                                   QStringLiteral("ID_DOKOV_DOKOB")};

// A null pointer, a null value and an empty text all give def, so callers can pass a field that
// PripojFieldy has not attached. The empty test also keeps at(0) within range.
QChar PrvniPismeno(const TField* pole, QChar def)
{
    const QString text = pole && !pole->IsNull() ? pole->AsString() : QString();
    return text.isEmpty() ? def : text.at(0);
}

} // namespace

TKWQueryRadekObsahu::TKWQueryRadekObsahu(TComponent* owner) : TKWQuery(owner)
{
    DruhQuery = kdqObsah;
    SetOptions(VolbyZapisu);
    SetPrimaryKey(QStringLiteral("ID_DOKOB"));
    NastavKopiiDruhu(0);
    // Both callbacks look up the header and FDruhDph at the moment of the call, so a change of
    // header or VAT kind needs no new wiring. Without a usable header they return a default
    // Currency.
    FCeny.DphZdola = [this](Currency zaklad) {
        TKWQueryTridaDokla* hlavicka = Hlavicka();
        return hlavicka ? hlavicka->DejDphZdola(FDruhDph, zaklad) : Currency();
    };
    FCeny.DphShora = [this](Currency celkem) {
        TKWQueryTridaDokla* hlavicka = Hlavicka();
        return hlavicka ? hlavicka->DejDphShora(FDruhDph, celkem) : Currency();
    };
}

TKWQueryRadekObsahu::~TKWQueryRadekObsahu()
{
    // ProduktQuery creates this query without an owner, so it has to be deleted here.
    if (FProdukt)
        FProdukt->Close();
    delete FProdukt;
    // Called while this object still has its own type: once this body ends, virtual calls no
    // longer reach the overrides of this class.
    CloseOnDestroy();
}

TKWQueryProdukt* TKWQueryRadekObsahu::ProduktQuery()
{
    // Created on first use and kept until the destructor. The connection and class code are set
    // only at that moment.
    if (!FProdukt) {
        FProdukt = new TKWQueryProdukt();
        FProdukt->SetConnection(Connection());
        FProdukt->SetKodTridy(TKWQueryProdukt::KodObsluhovaneTridy());
    }
    return FProdukt;
}

// ---- SQL, header and row -----------------------------------------------------------

void TKWQueryRadekObsahu::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    // A new class code makes the current text count as unsettled, so PozadujRefr sets it again.
    // During loading that is left to DoBeforeOpen, which makes the same request.
    FSqlUstalen = false;
    FKodTridy = value;
    if (!ComponentState().testFlag(csLoading))
        PozadujRefr();
}

bool TKWQueryRadekObsahu::PozadujRefr()
{
    // The result says whether the command text is settled. Once it is, repeated calls return true
    // without closing the dataset, which lets DoBeforeOpen ask every time.
    if (ComponentState().testFlag(csLoading) || FSqlUstalen || !RefrPovolen || FKodTridy.isEmpty())
        return FSqlUstalen;
    const bool otevreny = Active();
    // The data class's row text names expressions the server does not
    // have yet; the row's own text reads the same row.
    Close();
    // The parameter belongs to the new text, so the row ID can be bound only after this line. An
    // ID given earlier waits in FIdRadku.
    SetCommandText(SqlRadku);
    if (!FIdRadku.isEmpty())
        ParamByName(ParId)->SetValue(IdNaCislo(FIdRadku));
    // Has to be set before Open: opening runs DoBeforeOpen, which calls PozadujRefr again, and
    // with the flag still false that call would start the whole change over.
    FSqlUstalen = true;
    if (otevreny)
        Open();
    return true;
}

TDataSet* TKWQueryRadekObsahu::DejDoklad() const
{
    return FDsDoklad ? FDsDoklad->DataSet() : nullptr;
}

TKWQueryTridaDokla* TKWQueryRadekObsahu::Hlavicka() const
{
    // Null means either no dataset or a dataset of another class. RefrHlava tests DejDoklad first
    // to tell the two apart.
    return qobject_cast<TKWQueryTridaDokla*>(DejDoklad());
}

void TKWQueryRadekObsahu::SetDsDoklad(TDataSource* value)
{
    FDsDoklad = value;
    // A source without a dataset is accepted here, because the header may be attached later. A
    // dataset of the wrong class throws even so.
    RefrHlava(false);
}

// Copies what the row needs from the header. The argument decides only about a missing dataset:
// true throws, false returns and leaves the earlier values in place. A dataset that is not
// TKWQueryTridaDokla throws in both cases.
void TKWQueryRadekObsahu::RefrHlava(bool povinne)
{
    TDataSet* dataset = DejDoklad();
    if (!dataset) {
        if (povinne)
            throw ExceptLumravia(QStringLiteral("Není přiřazen FDsDoklad"), {}, kve_Velka, this,
                                 QStringLiteral("RefrHlava"), QStringLiteral("20"));
        return;
    }
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka) {
        const QString trida = QString::fromLatin1(dataset->metaObject()->className());
        throw ExceptLumravia(QStringLiteral("Dataset %s není TKWQueryTridaDokla"), {trida}, kve_Velka, this,
                             QStringLiteral("RefrHlava"), QStringLiteral("12"),
                             dataset->Name() + QStringLiteral(" (") + trida + u')');
    }
    FDphObdobi = hlavicka->GetDphObdobi();
    // A document outside the VAT agenda keeps no VAT period of its own: its
    // rows take the rates of the period of its date.
    if (!FDphObdobi && !hlavicka->GetDphAgenda())
        FDphObdobi = hlavicka->DejDphObdobiDleData();
    FCeny.RezimCen = hlavicka->GetCdph();
    FCeny.ZakladnaCen = hlavicka->DejZpusobZadaniCeny();
    const QString doklad = hlavicka->GetIdObjektu();
    // Runs only when the document has changed and while FIdDokladu still holds the old ID, so
    // refreshing on the same document skips it.
    if (doklad != FIdDokladu)
        ZapomenPrectene();
    FIdDokladu = doklad;
}

void TKWQueryRadekObsahu::SetIdRadku(const QString& id)
{
    if (id == FIdRadku || ComponentState().testFlag(csDesigning))
        return;
    // Comes before the assignment: if there is no header the exception leaves FIdRadku as it was,
    // and setting the same ID again is not taken for a repeat.
    RefrHlava(true);
    const bool otevreny = Active();
    FIdRadku = id;
    // Until the text is settled there is no parameter to fill; PozadujRefr binds FIdRadku when it
    // sets the text.
    if (!FSqlUstalen)
        return;
    Close();
    // An empty ID turns into a null parameter. Comparing ID_DOKOB with null matches no row, so the
    // query opens empty instead of keeping the previous row.
    if (id.isEmpty())
        ParamByName(ParId)->Clear();
    else
        ParamByName(ParId)->SetValue(IdNaCislo(id));
    if (otevreny)
        Open();
}

void TKWQueryRadekObsahu::DoBeforeOpen()
{
    // The header is required from here on, so opening without one throws before any text is set or
    // sent.
    RefrHlava(true);
    PozadujRefr();
    TKWQuery::DoBeforeOpen();
}

void TKWQueryRadekObsahu::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    // Clearing the pointers makes the accessors that test them fall back to their defaults instead
    // of reaching for detached fields.
    if (!init) {
        FldIdDokob = FldIdDokov = FldNazevDokov = FldIdProdu = FldIdPardo = FldUcelDodavky = FldTypPol = nullptr;
        FldIdDokpuZ = FldIdDokpuD = FldDecMnoz = FldDecCena = FldJednZakl = FldJednDph = FldMnoz = nullptr;
        return;
    }
    FldNazevDokov = FieldByName(QStringLiteral("NAZEV_DOKOV"));
    FldIdDokpuD = FieldByName(QStringLiteral("ID_DOKPU_D_DOKOB"));
    FldIdDokpuZ = FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"));
    FldIdDokob = FieldByName(QStringLiteral("ID_DOKOB"));
    FldIdDokov = FieldByName(QStringLiteral("ID_DOKOV"));
    FldIdPardo = FieldByName(QStringLiteral("ID_PARDO_DOKOB"));
    FldIdProdu = FieldByName(QStringLiteral("ID_PRODU_DOKOV"));
    FldUcelDodavky = FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"));
    FldTypPol = FieldByName(QStringLiteral("TYP_POL_DOKOB"));
    // The columns looked up with FindField may be absent, and code using them tests the pointer
    // first. Those taken with FieldByName above are used without a test, for example when the
    // handlers are attached below.
    FldDecMnoz = FindField(QStringLiteral("DEC_MNOZ_PRODU"));
    FldDecCena = FindField(QStringLiteral("DEC_CENA_PRODU"));
    FldJednZakl = FindField(QStringLiteral("JEDN_ZAKL_DOKOB"));
    FldJednDph = FindField(QStringLiteral("JEDN_DPH_DOKOB"));
    FldMnoz = FindField(QStringLiteral("MNOZ_DOKOB"));
    FldNazevObjct = FldNazevDokov;
    FldIdPardo->OnChange = [this](TField* pole) { IdPardoChange(pole); };
    FldIdProdu->OnChange = [this](TField* pole) { IdProduChange(pole); };
    FldIdDokpuZ->OnChange = [this](TField* pole) { IdDokpuZChange(pole); };
    FldUcelDodavky->OnChange = [this](TField* pole) { UcelDodavkyChange(pole); };
    // A new VAT pre-contation brings its VAT kind, and with it the amounts.
    FldIdDokpuD->OnChange = [this](TField*) {
        // DoOnNewRecord fills this field itself; the flag keeps that default from starting a
        // recalculation on a half-filled record.
        if (VNovemZaznamu)
            return;
        // FZapisovanaPredkontace pairs a pre-contation ID with its VAT kind. When the field now
        // holds that very ID the kind is taken from the pair, otherwise it is read by
        // NactiDphVlastnosti. IdNaCislo brings both IDs to the same form before they are compared.
        if (FZapisovanaPredkontace && FZapisovanaPredkontace->first == IdNaCislo(FldIdDokpuD->AsString()))
            NastavKopiiDruhu(FZapisovanaPredkontace->second);
        else
            NactiDphVlastnosti();
        // Follows the VAT kind because the recalculation asks the header for VAT of the current
        // kind.
        if (Edituje())
            RefrOstatni();
        NactiPredkontace();
    };
}

// ---- Accessors --------------------------------------------------------------------------

bool TKWQueryRadekObsahu::Edituje() const
{
    return State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert;
}

QString TKWQueryRadekObsahu::Text(const QString& jmeno) const
{
    // An absent column and a null value both read as an empty string.
    const TField* pole = FindField(jmeno);
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

void TKWQueryRadekObsahu::Zapis(TField* pole, const QVariant& hodnota)
{
    // Outside edit and insert the write is dropped silently, and so is one to a column that is not
    // attached. Callers get no sign of it.
    if (pole && Edituje())
        pole->SetValue(hodnota);
}

QChar TKWQueryRadekObsahu::GetTypPolozky()
{
    // A row without a type counts as 'B', the type for which DoBeforePost may demand a product.
    return PrvniPismeno(FldTypPol, QLatin1Char('B'));
}

void TKWQueryRadekObsahu::SetTypPolozky(QChar typ)
{
    Zapis(FldTypPol, QString(typ));
}

QString TKWQueryRadekObsahu::GetIdParDokladu()
{
    return FldIdPardo && !FldIdPardo->IsNull() ? FldIdPardo->AsString() : QString();
}

void TKWQueryRadekObsahu::SetIdParDokladu(const QString& id)
{
    // An empty ID is stored as null, which is what DoBeforePost and GetIdParDokladu test for.
    Zapis(FldIdPardo, id.isEmpty() ? QVariant() : QVariant(IdNaCislo(id)));
}

QString TKWQueryRadekObsahu::GetIdProdu()
{
    return FldIdProdu && !FldIdProdu->IsNull() ? FldIdProdu->AsString() : QString();
}

QString TKWQueryRadekObsahu::GetUcelDodavky()
{
    // Trimmed so that a value padded by the column, such as "A  ", compares equal to "A".
    return FldUcelDodavky && !FldUcelDodavky->IsNull() ? FldUcelDodavky->AsString().trimmed() : QString();
}

void TKWQueryRadekObsahu::SetUcelDodavky(const QString& ucel)
{
    Zapis(FldUcelDodavky, ucel);
}

QString TKWQueryRadekObsahu::DejIdProUsrInfo()
{
    const QString id = TKWQuery::DejIdProUsrInfo();
    return id.isEmpty() && Active() ? GetIdProdu() : id;
}

// The product's decimals of prices or quantities. A new row reads them for
// its product from the server: the row's own column is read-only there.
int TKWQueryRadekObsahu::DejDesetinnaMista(const TField* pole, const QString& sloupec, int vychozi)
{
    // Without an open dataset, the column or a product there is nothing to look up and the
    // caller's default holds.
    if (!Active() || !pole || GetIdProdu().isEmpty())
        return vychozi;
    if (State() == TDataSetState::dsInsert && pole->IsNull()) {
        // The column name is joined into the text because an identifier cannot be a parameter; it
        // is one of the two fixed names passed by DejDecCena and DejDecMnoz. The product ID goes
        // as an argument.
        const QVariant mist = KConnection(this)->DejSQLVariant(
            QStringLiteral("SET :Result = (SELECT ") + sloupec
                + QStringLiteral(" from TPRODU where ID_PRODU = :<IdProdu)"),
            {SQLArgId(QStringLiteral("IdProdu"), GetIdProdu())});
        return mist.isNull() ? vychozi : mist.toInt();
    }
    return pole->IsNull() ? vychozi : pole->AsInteger();
}

int TKWQueryRadekObsahu::DejDecCena()
{
    // The program-wide setting is the default, and two places apply when GlobInfo is not there.
    return DejDesetinnaMista(FldDecCena, QStringLiteral("DEC_CENA_PRODU"), GlobInfo ? GlobInfo->PocetMistCena() : 2);
}

int TKWQueryRadekObsahu::DejDecMnoz()
{
    return DejDesetinnaMista(FldDecMnoz, QStringLiteral("DEC_MNOZ_PRODU"), GlobInfo ? GlobInfo->PocetMistMnoz() : 2);
}

void TKWQueryRadekObsahu::NastavFormatyCisel()
{
    if (!FldDecMnoz || !FldDecCena)
        return;
    const auto nastav = [](TField* pole, int mist) {
        if (!pole)
            return;
        // A negative count is treated as zero. Three places give ",0.000" for display and "0.000"
        // for editing, so only the displayed number has thousands separators.
        const QString nuly(qMax(mist, 0), QLatin1Char('0'));
        if (pole->DisplayFormat() != QStringLiteral(",0.") + nuly)
            pole->SetDisplayFormat(QStringLiteral(",0.") + nuly);
        if (pole->EditFormat() != QStringLiteral("0.") + nuly)
            pole->SetEditFormat(QStringLiteral("0.") + nuly);
    };
    nastav(FldMnoz, DejDecMnoz());
    // Asked once for both price fields, since on a new row each call can mean a query to the
    // server.
    const int cena = DejDecCena();
    nastav(FldJednZakl, cena);
    nastav(FldJednDph, cena);
}

// ---- The extension row TDOKOW ------------------------------------------------------------

void TKWQueryRadekObsahu::NactiZaznamZTDOKOW(const QString& idPolozky)
{
    // Cleared first, so neither a failed read nor an empty ID leaves the comment of the previous
    // item behind. TDOKOW is keyed by the item: the argument named IdRadku carries ID_DOKOV, not
    // ID_DOKOB.
    ExtKoment.clear();
    if (idPolozky.isEmpty())
        return;
    try {
        ExtKoment = KConnection(this)->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT EXT_KOMENT_DOKOW FROM TDOKOW WHERE ID_DOKOW = :<IdRadku)"), QString(),
            {SQLArgId(QStringLiteral("IdRadku"), idPolozky)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NactiZaznamZTDOKOW"));
    }
}

void TKWQueryRadekObsahu::UlozZaznamDoTDOKOW()
{
    // The item ID is read from the record, so for a new row this works only after the insert block
    // has returned its IDs.
    const QString idPolozky = Text(QStringLiteral("ID_DOKOV"));
    if (idPolozky.isEmpty())
        return;
    try {
        TKSQLConnection* session = KConnection(this);
        // A non-empty comment updates the existing TDOKOW record or inserts one. An empty comment
        // on an existing row removes the record, unless one of its three other columns is filled;
        // then only the comment is set to null. An empty comment on a newly inserted row writes
        // nothing. DoAfterPost clears FVkladaNovy, so this must run before it.
        if (!ExtKoment.isEmpty())
            session->ProvedSQL(
                QStringLiteral("IF EXISTS (SELECT * FROM TDOKOW WHERE ID_DOKOW = :<IdRadku)\r\n"
                               "THEN UPDATE TDOKOW SET EXT_KOMENT_DOKOW = :<ExtKoment\r\n"
                               "WHERE ID_DOKOW = :<IdRadku;\r\n"
                               "ELSE INSERT INTO TDOKOW (ID_DOKOW, EXT_KOMENT_DOKOW)\r\n"
                               "VALUES (:<IdRadku, :<ExtKoment      );\r\n"
                               "END IF;"),
                {SQLArgId(QStringLiteral("IdRadku"), idPolozky), SQLArgText(QStringLiteral("ExtKoment"), ExtKoment)});
        else if (!FVkladaNovy)
            session->ProvedSQL(
                QStringLiteral("IF EXISTS (SELECT * FROM TDOKOW WHERE ID_DOKOW=:<IdRadku AND (ID_REALIZATOR_DOKOW IS "
                               "NOT NULL OR ID_PRODEJCE_DOKOW IS NOT NULL OR DAT_DODATECNE_DOKOW IS NOT NULL))\r\n"
                               "THEN UPDATE TDOKOW SET EXT_KOMENT_DOKOW=null WHERE ID_DOKOW=:<IdRadku;\r\n"
                               "ELSE DELETE FROM TDOKOW WHERE ID_DOKOW=:<IdRadku;\r\n"
                               "END IF;"),
                {SQLArgId(QStringLiteral("IdRadku"), idPolozky)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("UlozZaznamDoTDOKOW"));
    }
}

// ---- The header lock ------------------------------------------------------------------------

void TKWQueryRadekObsahu::ZamkniHlavicku()
{
    FZamek.Zamkni(DejDoklad());
}

void TKWQueryRadekObsahu::OdemkniHlavicku()
{
    FZamek.Odemkni(DejDoklad());
}

void TKWQueryRadekObsahu::SetZamekDoDalsihoRadku(bool value)
{
    FZamek.DrzDoDalsihoRadku(DejDoklad(), value, Edituje());
}

// Applies to documents of class OBDOPEPO and lets all others through. A refused insert throws an
// exception, while a refused edit or delete shows the message through the header and then aborts.
void TKWQueryRadekObsahu::ZkontrolujPokladni(const char* operace)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka || hlavicka->GetKodTridy() != QLatin1String("OBDOPEPO"))
        return;
    const TField* zamceny = hlavicka->FindField(QStringLiteral("LOCK_PODOK"));
    // A header without the LOCK_PODOK column counts as unlocked.
    const bool zamcen = zamceny && zamceny->AsBoolean();
    const QString kde = QLatin1String(operace);
    if (kde == QLatin1String("insert")) {
        const TField* jednoradkovy = hlavicka->FindField(QStringLiteral("JEDNORADKOVY_PODOK"));
        // With the single-row flag set, the first insert finds a count of 0 and passes; the next
        // finds 1 and is refused.
        if (jednoradkovy && jednoradkovy->AsBoolean() && hlavicka->DejPocetRadku() > 0)
            throw ExceptLumravia(QStringLiteral("V jednořádkovém dokladu nelze zadávat více řádků"), {}, kve_Mala, this,
                                 QStringLiteral("DoBeforeInsert"));
        if (zamcen)
            throw ExceptLumravia(QStringLiteral("Doklad je již zamčen - nelze zadávat další řádky"), {}, kve_Mala,
                                 this, QStringLiteral("DoBeforeInsert"));
        return;
    }
    if (!zamcen)
        return;
    hlavicka->ZpravaChyba(kde == QLatin1String("edit") ? QStringLiteral("Doklad je již zamčen - nelze editovat řádek")
                                                       : QStringLiteral("Doklad je již zamčen - nelze mazat řádek"),
                          0);
    Abort();
}

void TKWQueryRadekObsahu::DoBeforeInsert()
{
    TKWQuery::DoBeforeInsert();
    // The check stands before the lock, so a refused insert leaves the header as it was. Edit and
    // delete keep the same order.
    ZkontrolujPokladni("insert");
    ZamkniHlavicku();
}

void TKWQueryRadekObsahu::DoBeforeEdit()
{
    TKWQuery::DoBeforeEdit();
    ZkontrolujPokladni("edit");
    ZamkniHlavicku();
}

void TKWQueryRadekObsahu::DoBeforeDelete()
{
    TKWQuery::DoBeforeDelete();
    ZkontrolujPokladni("delete");
    ZamkniHlavicku();
}

// ---- New record, post, insert and delete ----------------------------------------------------

// The server's default follows the document's own purpose. A header at
// rest on the row's document shows that purpose as the server had it: a
// purpose it shows is the answer, an answer given while it shows none still
// holds; a header being edited or on another document shows nothing to go
// by and the server is asked every time.
std::optional<TKWQueryRadekObsahu::TDfltUcelDodavky> TKWQueryRadekObsahu::KlicDfltUcelu()
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka || FIdDokladu.isEmpty() || hlavicka->State() != TDataSetState::dsBrowse
        || hlavicka->GetIdObjektu() != FIdDokladu)
        return std::nullopt;
    const TField* ucel = hlavicka->FindField(QStringLiteral("UCEL_DODAV_DOKLA"));
    if (!ucel)
        return std::nullopt;
    // Everything but the last member forms the key. That member is the answer, left empty here and
    // filled by DejDfltUcelDodavky.
    return TDfltUcelDodavky{FIdDokladu, ucel->IsNull() ? QString() : ucel->AsString().trimmed(), GetIdProdu(), QString()};
}

QString TKWQueryRadekObsahu::DejDfltUcelDodavky()
{
    std::optional<TDfltUcelDodavky> klic = KlicDfltUcelu();
    // U_Dej_Dflt_Ucel_Dodavky gives the document's purpose when it has one.
    if (klic && !klic->UcelDokladu.isEmpty())
        return klic->UcelDokladu;
    // Reached with a key only when the header shows no purpose. The remembered answer holds for
    // the same document and product, so choosing another product asks the server again.
    if (klic && FDfltUcel && FDfltUcel->IdDokladu == klic->IdDokladu && FDfltUcel->UcelDokladu == klic->UcelDokladu
        && FDfltUcel->IdProdu == klic->IdProdu)
        return FDfltUcel->Ucel;
    const QString ucel = KConnection(this)->DejSQLStr(
        QStringLiteral("SET :Result = U_Dej_Dflt_Ucel_Dodavky( :<IdDokla, :<IdProdu)"), QString(),
        {SQLArgId(QStringLiteral("IdDokla"), FIdDokladu), SQLArgIdNebNull(QStringLiteral("IdProdu"), GetIdProdu())});
    // Without a key there is nothing to tell later whether the answer still applies, so it is
    // returned but not remembered.
    if (klic) {
        klic->Ucel = ucel;
        FDfltUcel = std::move(klic);
    }
    return ucel;
}

void TKWQueryRadekObsahu::DoOnNewRecord()
{
    // While this is set, the handlers for the product and the VAT pre-contation return at once.
    // The guard object clears it on every way out, including an exception; otherwise the handlers
    // would stay silent for later edits.
    VNovemZaznamu = true;
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{VNovemZaznamu};
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    // The row and its item each carry the document ID, in their own tables.
    FieldByName(QStringLiteral("ID_DOKLA_DOKOB"))->SetAsString(FIdDokladu);
    FieldByName(QStringLiteral("ID_DOKLA_DOKOV"))->SetAsString(FIdDokladu);
    if (hlavicka && !hlavicka->GetIdObjednavky().isEmpty())
        FieldByName(QStringLiteral("ID_OBJED_DOKOV"))->SetAsString(hlavicka->GetIdObjednavky());
    // With a preset item this loads its comment; with none it just empties ExtKoment.
    NactiZaznamZTDOKOW(IdPolozkyPredvolene);
    if (hlavicka) {
        const QVariant predkontace = hlavicka->DejZaklPredkontaciNovehoRadku();
        if (!predkontace.isNull())
            FldIdDokpuZ->SetValue(predkontace);
    }
    // Bit 0 is the automatic VAT calculation that JeAutoDph tests. It is set without touching the
    // other bits: 4 becomes 5.
    Priznaky |= 1;
    FieldByName(QStringLiteral("FLAGS_DOKOB"))->SetAsInteger(Priznaky);
    FldUcelDodavky->SetAsString(DejDfltUcelDodavky());
    // Starts from kind 0, so the kind of the row shown before does not carry over when the header
    // offers no default.
    NastavKopiiDruhu(0);
    if (hlavicka && hlavicka->DejDfltDruhDph() != 0)
        NastavDruhDph(hlavicka->DejDfltDruhDph());
    if (hlavicka) {
        const QString kod = hlavicka->GetKodTridy();
        // A failure in these class-specific defaults is handled here, and the rest of the new
        // record is still prepared.
        try {
            if (kod == QLatin1String("OBDOPEPO")) {
                // Type 'P' adds the currency check to the insert block and lets ID_PARDO_DOKOB
                // survive DoBeforePost.
                FldTypPol->SetAsString(QStringLiteral("P"));
                if (TField* jednotka = FldJednZakl)
                    jednotka->SetAsInteger(1);
                const QString penize = hlavicka->DejIdPrPenMeny();
                if (!penize.isEmpty())
                    FldIdProdu->SetAsString(penize);
                FldNazevDokov->SetAsString(hlavicka->GetNazevObjektu());
            } else if (kod == QLatin1String("OBDODDNA") || kod == QLatin1String("OBDOIN")) {
                FldNazevDokov->SetAsString(hlavicka->GetNazevObjektu());
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("DoOnNewRecord"));
        }
    }
    FCeny.Vynuluj();
    FCeny.Mnozstvi = Currency();
    TKWQuery::DoOnNewRecord();
}

// The order matters: the missing product is refused before anything is written, the IDs of a
// preset item are filled in, and the amounts reach the fields before the order columns copy from
// them. The base hook then sees the finished record.
void TKWQueryRadekObsahu::DoBeforePost()
{
    // The setting as the session's start-up read it, like the firm's other settings.
    if (KontrolaProduktu && GlobInfo && GlobInfo->NutnyProduktDokov && GetTypPolozky() == QLatin1Char('B')
        && GetIdProdu().isEmpty()) {
        if (TKWQueryTridaDokla* hlavicka = Hlavicka())
            hlavicka->ZpravaChyba(QStringLiteral("V řádku není určen produkt - není možno uložit"), 0);
        Abort();
    }
    // Has to be read before the branch below fills ID_DOKOB; afterwards a new row would look like
    // an existing one.
    FVkladaNovy = FldIdDokob->IsNull();
    // A new row with an item of its own takes both IDs in its insert block.
    if (FVkladaNovy && !IdPolozkyPredvolene.isEmpty()) {
        // With the IDs set here IdZBloku returns false, and DejVlozeniRadku leaves out the TDOKOV
        // insert because the preset item is not the block's to create.
        FldIdDokob->SetAsString(KConnection(this)->DejIdRadkuStr());
        FldIdDokov->SetAsString(IdPolozkyPredvolene);
        FldNazevDokov->SetAsString(QStringLiteral("***"));
        FieldByName(QStringLiteral("ID_DOKOV_DOKOB"))->SetValue(FldIdDokov->Value());
    }
    // Only a pairing row, type 'P', may keep a reference in ID_PARDO_DOKOB; it is dropped if the
    // type was changed after it was chosen.
    if (GetTypPolozky() != QLatin1Char('P') && !FldIdPardo->IsNull())
        FldIdPardo->Clear();
    // Must come before the order columns, because MNOZ_DL_DOKOV takes its value from the quantity
    // field written here.
    UlozCastky();
    if (TField* objednavka = FindField(QStringLiteral("ID_OBJED_DOKOV")); objednavka && !objednavka->IsNull()) {
        TField* mnozDl = FindField(QStringLiteral("MNOZ_DL_DOKOV"));
        // Only a null is filled, so a quantity already entered stays.
        if (mnozDl && mnozDl->IsNull() && FldMnoz)
            mnozDl->SetValue(FldMnoz->Value());
        TField* cena = FindField(QStringLiteral("CENA_OBJED_DOKOV"));
        if (cena && cena->IsNull())
            cena->SetAsCurrency(Currency());
    }
    TKWQuery::DoBeforePost();
    if (TKWQueryTridaDokla* hlavicka = Hlavicka()) {
        hlavicka->SetIdZaklPredkontace(FldIdDokpuZ->Value());
        hlavicka->PosledniDruhDph = FDruhDph;
        if (hlavicka->GetKodTridy() == QLatin1String("OBDOPEBV"))
            FieldByName(QStringLiteral("CASTKA_Z_NM_DOKOB"))->SetAsCurrency(DejCastkuNM());
    }
}

// A new row without IDs, with an item of its own, takes them in the block.
bool TKWQueryRadekObsahu::IdZBloku() const
{
    return FldIdDokob->IsNull() && IdPolozkyPredvolene.isEmpty();
}

// The document lock, the new row's IDs, the item, the row and, for a
// pairing row, the check of its currencies go to the server as one block:
// one round trip instead of one per statement.
QString TKWQueryRadekObsahu::DejVlozeniRadku()
{
    const QStringList zBloku = IdZBloku() ? IdNovehoRadku : QStringList();
    QString polozka;
    // For a preset item the text stays empty and the block inserts the row alone.
    if (IdPolozkyPredvolene.isEmpty())
        DejInsertSQL(QStringLiteral("TDOKOV"), false, polozka, zBloku);
    QString radek;
    DejInsertSQL(QStringLiteral("TDOKOB"), false, radek, zBloku);
    // The lock comes first, then the IDs, the item and the row that refers to it. If the sequence
    // gives 701 and 702, the row becomes 701, its item 702, and ID_DOKOV_DOKOB is 702.
    QString blok = QStringLiteral("BEGIN\r\n  Call Lock_Doklad_Obsah_Ins_Del(:<ID_DOKLA_DOKOB);\r\n");
    // The row takes the first ID, its item the second.
    if (!zBloku.isEmpty())
        blok += QStringLiteral("  SET :ID_DOKOB = SEQ_ID_RADEK.NextVal;\r\n  SET :ID_DOKOV = SEQ_ID_RADEK.NextVal;\r\n"
                               "  SET :ID_DOKOV_DOKOB = :ID_DOKOV;\r\n");
    if (!polozka.isEmpty())
        blok += QStringLiteral("  ") + polozka + QStringLiteral(";\r\n");
    blok += QStringLiteral("  ") + radek + QStringLiteral(";\r\n");
    // Placed after the row's insert because the check is given that row's ID. For an edited row
    // DoAfterPost makes the same call.
    if (GetTypPolozky() == QLatin1Char('P'))
        blok += QStringLiteral("  Call Check_Parovaci_Meny(:<ID_DOKOB);\r\n");
    return blok + QStringLiteral("END;");
}

// The block's host variables are the record's fields; the IDs it takes
// come back into the record being posted. Its own statement keeps the block
// prepared with its parameters while the text stays the same, as it does
// for rows of the same columns.
void TKWQueryRadekObsahu::VlozRadek()
{
    // Asked before Execute, which fills ID_DOKOB and so would turn the answer to false.
    const bool zBloku = IdZBloku();
    TSQLQuovaStatement* prikaz = PripravBlok(FPrikazVlozeni, DejVlozeniRadku());
    prikaz->SetOptions(prikaz->Options() | TSQLQuovaSSOption::ssoIntoRecord);
    // Input-output lets the values assigned in the block travel back into the record. Preset IDs
    // are only sent. A name the block does not use has no parameter and is skipped.
    for (const QString& jmeno : IdNovehoRadku)
        if (TParam* param = prikaz->Params()->FindParam(jmeno))
            param->SetParamType(zBloku ? TParamType::ptInputOutput : TParamType::ptInput);
    prikaz->Execute();
}

void TKWQueryRadekObsahu::DoJoinedInsert(QString& condition)
{
    const TCursor kurzor = NastavKurzorCekani();
    try {
        VlozRadek();
    } catch (...) {
        // The wait cursor is put back on failure too, and the exception goes on to the caller.
        ObnovKurzor(kurzor);
        throw;
    }
    ObnovKurzor(kurzor);
    // Set directly, as SetIdRadku would close the dataset in the middle of the post. The parameter
    // follows, so a later reopening reads the new row, and the condition for row 701 is
    // "ID_DOKOB=701".
    FIdRadku = FldIdDokob->AsString();
    ParamByName(ParId)->SetValue(IdNaCislo(FIdRadku));
    condition = QStringLiteral("ID_DOKOB=") + FIdRadku;
}

// A new row without a comment row and without dependent writes is its
// insert block alone: atomic without a transaction around it, and a block
// run outside a transaction is made on the server once, not at every post.
bool TKWQueryRadekObsahu::PostsInOneStatement() const
{
    // This agrees with UlozZaznamDoTDOKOW, which writes nothing for a new row with an empty
    // comment. A further dependent write added there needs its condition here as well.
    return State() == TDataSetState::dsInsert && ExtKoment.isEmpty() && !OnPostDependent;
}

void TKWQueryRadekObsahu::DoJoinedDelete()
{
    // Without a row there is no ID to delete by.
    if (IsEmpty())
        return;
    const TCursor kurzor = NastavKurzorCekani();
    try {
        // The lock and the delete travel in one block. The statement names only the TDOKOB row,
        // not its item in TDOKOV.
        KConnection(this)->ProvedSQL(QStringLiteral("BEGIN\r\n  Call Lock_Doklad_Obsah_Ins_Del(:<IdDokla);\r\n"
                                                    "  DELETE from TDOKOB where ID_DOKOB=:<IdRadku;\r\nEND;"),
                                     {SQLArgId(QStringLiteral("IdDokla"), FIdDokladu),
                                      SQLArgId(QStringLiteral("IdRadku"), FldIdDokob->AsString())});
    } catch (...) {
        ObnovKurzor(kurzor);
        throw;
    }
    ObnovKurzor(kurzor);
}

void TKWQueryRadekObsahu::DoPostDependent()
{
    TKWQuery::DoPostDependent();
    // Follows the base step, when the row and item the comment belongs to have already been
    // written.
    UlozZaznamDoTDOKOW();
}

TUnsavedChange TKWQueryRadekObsahu::DoUnsavedChange(TUnsavedChange defaultAnswer)
{
    // The program is ending on request: the edit is dropped without a question.
    if (GlobInfo && GlobInfo->StavBehu() == 2)
        return ucDiscard;
    // An assigned handler has priority and is served by the base class; only without one is the
    // question below asked, naming the document when there is a header.
    if (OnUnsavedChange)
        return TKWQuery::DoUnsavedChange(defaultAnswer);
    const QString doklad = Hlavicka() ? QStringLiteral(" (") + Hlavicka()->GetNazevObjektu() + u')' : QString();
    return UlozeniPodleOdpovedi(TAppContext::Current().UserInteraction().MessageDlg(
        QStringLiteral("Nejsou uložená data. Uložit?") + doklad, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel));
}

// ---- After the operations ----------------------------------------------------------------

void TKWQueryRadekObsahu::DoAfterScroll()
{
    // During an insert DoOnNewRecord has already settled ExtKoment. Reading again by ID_DOKOV,
    // still null at that point, would wipe the comment of a preset item.
    if (State() != TDataSetState::dsInsert)
        NactiZaznamZTDOKOW(Text(QStringLiteral("ID_DOKOV")));
    NactiCastky();
    NactiPredkontace();
    NastavFormatyCisel();
    TKWQuery::DoAfterScroll();
}

void TKWQueryRadekObsahu::DoAfterRefresh()
{
    NactiCastky();
    NactiPredkontace();
    TKWQuery::DoAfterRefresh();
}

void TKWQueryRadekObsahu::DoAfterClose()
{
    TKWQuery::DoAfterClose();
    NactiPredkontace();
}

void TKWQueryRadekObsahu::DoAfterCancel()
{
    // Clears the preset item on every way out, even if a step below throws, so the next new row
    // does not take it over.
    struct TKonec {
        QString& Id;
        ~TKonec() { Id.clear(); }
    } konec{IdPolozkyPredvolene};
    TKWQuery::DoAfterCancel();
    // ExtKoment is not a field of the dataset, so cancelling the record does not restore it; it
    // has to be read again.
    NactiZaznamZTDOKOW(Text(QStringLiteral("ID_DOKOV")));
    NactiCastky();
    OdemkniHlavicku();
}

void TKWQueryRadekObsahu::DoAfterPost()
{
    // A new row was already checked inside its insert block, so only an edited pairing row is
    // checked here. FVkladaNovy must therefore keep its value until this test is done.
    if (!FVkladaNovy && GetTypPolozky() == QLatin1Char('P') && !FIdRadku.isEmpty())
        KConnection(this)->ProvedSQL(QStringLiteral("Call Check_Parovaci_Meny(:<Id)"),
                                     {SQLArgId(QStringLiteral("Id"), FIdRadku)});
    TKWQuery::DoAfterPost();
    IdPolozkyPredvolene.clear();
    FVkladaNovy = false;
    FZamek.OdemkniPoUlozeni(DejDoklad());
}

void TKWQueryRadekObsahu::DoAfterDelete()
{
    TKWQuery::DoAfterDelete();
    OdemkniHlavicku();
}

// ---- Field hooks ---------------------------------------------------------------------------

void TKWQueryRadekObsahu::IdProduChange(TField*)
{
    if (VNovemZaznamu)
        return;
    // Only a row being inserted takes the new product's default purpose; an existing row keeps the
    // one it has.
    if (State() == TDataSetState::dsInsert) {
        try {
            FldUcelDodavky->SetAsString(DejDfltUcelDodavky());
        } catch (const std::exception&) {
            // The default purpose is a convenience; the user sets it otherwise.
        }
    }
    NastavZaklPredkontaci(QString(), QString(), false);
    // Another product may have other decimals, so the formats are set again.
    NastavFormatyCisel();
}

void TKWQueryRadekObsahu::RefreshPanel()
{
    if (OnRefreshPanel)
        OnRefreshPanel(this);
}

// ---- Prices ---------------------------------------------------------------------------------

bool TKWQueryRadekObsahu::JePenezni() const
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    // The prefix covers more than one class, among them OBDOPEPO and OBDOPEBV, which are also
    // tested by full code elsewhere.
    return hlavicka && hlavicka->GetKodTridy().startsWith(QLatin1String("OBDOPE"));
}

// True for an internal document in a foreign currency whose rate selection is 'R' and whose rate
// is still 0. Amounts cannot be converted then, so RefrOstatni and UlozCastky both return early;
// once the rate is, say, 25.5, they work as usual.
bool TKWQueryRadekObsahu::InterniBezKurzu()
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka || !hlavicka->GetKodTridy().startsWith(QLatin1String("OBDOIN")))
        return false;
    const QString domaci = GlobInfo ? GlobInfo->OwnCurrency() : QString();
    return hlavicka->GetMena() != domaci && hlavicka->GetZpusobVolbyKursu() == QLatin1Char('R')
        && hlavicka->GetKursCisty() == 0;
}

bool TKWQueryRadekObsahu::LzeMenitCastky()
{
    // Allowed outside edit mode because the change stays in FCeny: in this state UlozCastky writes
    // nothing to the fields.
    if (InterniBezKurzu())
        return true;
    if (Edituje())
        return true;
    if (TKWQueryTridaDokla* hlavicka = Hlavicka())
        hlavicka->ZpravaChyba(QStringLiteral("Řádek nelze editovat, přitom by to bylo potřeba"), 0);
    return false;
}

bool TKWQueryRadekObsahu::JeAutoDph() const
{
    // Both conditions are needed: flags of 3 have bit 0 set and calculate automatically, 2 does
    // not, and a row of type 'Z' does not whatever its flags.
    return (Priznaky & 1) && PrvniPismeno(FldTypPol, QLatin1Char('B')) != QLatin1Char('Z');
}

bool TKWQueryRadekObsahu::ZmenaPovolena(bool stejna)
{
    // The order keeps an unchanged value from reaching LzeMenitCastky, which would show an error
    // message outside edit mode.
    return !stejna && LzeMenitCastky();
}

void TKWQueryRadekObsahu::SetCkJednBez(double value)
{
    // Permission is tested first, so a refused change does not touch FCeny. The amounts are
    // refreshed only if the calculator reports true. The setters below follow the same pattern.
    if (ZmenaPovolena(value == FCeny.CkJednBez) && FCeny.SetCkJednBez(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetSlevaProc(Currency value)
{
    if (ZmenaPovolena(value == FCeny.SlevaProc) && FCeny.SetSlevaProc(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetSlJednBez(Currency value)
{
    if (ZmenaPovolena(value == FCeny.SlJednBez) && FCeny.SetSlJednBez(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetCnJednBez(double value)
{
    if (ZmenaPovolena(value == FCeny.CnJednBez) && FCeny.SetCnJednBez(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetCkJednVcet(double value)
{
    if (ZmenaPovolena(value == FCeny.CkJednVcet) && FCeny.SetCkJednVcet(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetSlJednVcet(Currency value)
{
    if (ZmenaPovolena(value == FCeny.SlJednVcet) && FCeny.SetSlJednVcet(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetCnJednVcet(double value)
{
    if (ZmenaPovolena(value == FCeny.CnJednVcet) && FCeny.SetCnJednVcet(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetDphCelk(Currency value)
{
    if (ZmenaPovolena(value == FCeny.DphCelk) && FCeny.SetDphCelk(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetMnozstvi(Currency value)
{
    if (ZmenaPovolena(value == FCeny.Mnozstvi) && FCeny.SetMnozstvi(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetCnCelkBez(Currency value)
{
    // Passing false means an equal total is not filtered out: it still goes to the calculator,
    // which decides whether anything changes.
    if (ZmenaPovolena(false) && FCeny.SetCnCelkBez(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetCnCelkVcet(Currency value)
{
    if (ZmenaPovolena(false) && FCeny.SetCnCelkVcet(value))
        RefrOstatni();
}

void TKWQueryRadekObsahu::SetDphAutoCalc(bool value)
{
    if (!value) {
        // Clears bit 0 alone, so 5 becomes 4, and leaves the current amounts as they are. Turning
        // the calculation on recalculates at once if the row is being edited.
        Priznaky &= ~1;
        return;
    }
    Priznaky |= 1;
    if (Edituje())
        RefrOstatni();
}

void TKWQueryRadekObsahu::RefrOstatni()
{
    if (InterniBezKurzu())
        return;
    // For a VAT payer a row cannot be calculated without a VAT period. The message is shown and
    // the amounts stay as they were; an empty dataset passes without it.
    if (!FDphObdobi && !IsEmpty() && GlobInfo && GlobInfo->PlatceDph()) {
        MsgInternalError(this, QStringLiteral("RefrOstatni"),
                         QStringLiteral("Řádek dokladu nedokáže zjistit DPH období z hlavičky.\r\n"
                                        "Prověřte datumy a období v hlavičce tohoto dokladu."),
                         kve_Stredni);
        return;
    }
    // Handed over before Prepocti, because the type or the flags may have changed since the last
    // calculation.
    FCeny.AutoDph = JeAutoDph();
    FCeny.Prepocti();
    if (OnRefrCastky)
        OnRefrCastky(this);
    // Only an edited row is written straight back. In browse there is nothing to write to, and a
    // row being inserted gets its amounts in DoBeforePost.
    if (State() == TDataSetState::dsEdit)
        UlozCastky();
}

void TKWQueryRadekObsahu::NactiCastky()
{
    if (!Active())
        return;
    // An absent column and a null both count as a zero amount.
    const auto castka = [this](const char* jmeno) {
        const TField* pole = FindField(QLatin1String(jmeno));
        return pole && !pole->IsNull() ? pole->AsCurrency() : Currency();
    };
    const TField* flags = FindField(QStringLiteral("FLAGS_DOKOB"));
    // A row without stored flags is taken as calculating VAT automatically.
    Priznaky = flags && !flags->IsNull() ? flags->AsInteger() : 1;
    TKUlozeneCastky ulozene{castka("MNOZ_DOKOB"), castka("CASTKA_ZAKL_DOKOB"), castka("CASTKA_DPH_DOKOB"),
                            0, castka("JEDN_DPH_DOKOB"), castka("JEDN_SLB_DOKOB"), castka("JEDN_SLV_DOKOB")};
    // Money documents keep the unit price as a floating-point number, while others pass it through
    // Currency. UlozCastky makes the same split, so a price is read the way it was written.
    if (FldJednZakl && !FldJednZakl->IsNull())
        ulozene.CnJednBez = JePenezni() ? FldJednZakl->AsFloat() : FldJednZakl->AsCurrency().ToDouble();
    FCeny.Nacti(ulozene);
    // The VAT kind has to be known before RefrOstatni recalculates, since the VAT callbacks pass
    // it to the header.
    NactiDphVlastnosti();
    RefrOstatni();
}

void TKWQueryRadekObsahu::UlozCastky()
{
    // In the state without a rate the fields keep their stored amounts. Otherwise LzeMenitCastky
    // stops the write outside edit mode and tells the user.
    if (InterniBezKurzu() || !LzeMenitCastky())
        return;
    const TKUlozeneCastky u = FCeny.DejUlozene();
    const auto zapis = [this](const char* jmeno, Currency hodnota) {
        // An equal value is not written again, so it does not trigger a needless field change. A
        // null is always replaced, even by zero.
        if (TField* pole = FindField(QLatin1String(jmeno)); pole && (pole->IsNull() || pole->AsCurrency() != hodnota))
            pole->SetAsCurrency(hodnota);
    };
    zapis("MNOZ_DOKOB", u.Mnozstvi);
    zapis("CASTKA_ZAKL_DOKOB", u.CnCelkBez);
    zapis("CASTKA_DPH_DOKOB", u.DphCelk);
    if (FldJednZakl) {
        if (JePenezni())
            FldJednZakl->SetAsFloat(u.CnJednBez);
        else
            zapis("JEDN_ZAKL_DOKOB", Currency::FromDouble(u.CnJednBez));
    }
    zapis("JEDN_DPH_DOKOB", u.DphJedn);
    zapis("JEDN_SLB_DOKOB", u.SlJednBez);
    zapis("JEDN_SLV_DOKOB", u.SlJednVcet);
    // Compared first for the same reason; this is where a change made by SetDphAutoCalc reaches
    // the record.
    if (TField* flags = FindField(QStringLiteral("FLAGS_DOKOB")); flags && flags->AsInteger() != Priznaky)
        flags->SetAsInteger(Priznaky);
}

Currency TKWQueryRadekObsahu::DejCastkuNM()
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    // Without a header the rate is 1 and the total passes unchanged. With a rate of 25.5, a total
    // of 100 excluding VAT gives 2550.
    const double kurz = hlavicka ? hlavicka->GetKursCisty() : 1.0;
    return Currency::FromDouble(FCeny.CnCelkBez.ToDouble() * kurz);
}

