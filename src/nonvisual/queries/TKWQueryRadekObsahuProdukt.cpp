// Filling a content row from elsewhere: a product from a product query,
// or an existing order or delivery-note item priced from given amounts.

#include "nonvisual/queries/TKWQueryRadekObsahu.h"

#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/data/TField.h"

namespace {

const QString VcetneDph = QStringLiteral("\"Včetně DPH\"");
const QString BezDph = QStringLiteral("\"Bez DPH\"");

bool CenikySDph(TKGlobInfo* info)
{
    return info && info->DejPromennouBool(QStringLiteral("OBPD"), QStringLiteral("CENIK_CENY_VCETNE_DPH"), false);
}

Currency Mnozstvi4(double mnozstvi)
{
    return Currency::FromDouble(mnozstvi).RoundTo(4);
}

QString TextPole(TDataSet* data, const QString& jmeno)
{
    const TField* pole = data ? data->FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

} // namespace

QString TKWQueryRadekObsahu::DejMenuObjednavky()
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!Active() || !hlavicka || !hlavicka->Active() || hlavicka->IsEmpty())
        return GlobInfo ? GlobInfo->OwnCurrency() : QString();
    // A delivery-note item without an order currency is priced like its document.
    const QString objednavky =
        GetKodTridy().startsWith(QLatin1String("OBDODL")) ? Text(QStringLiteral("MENA_OBJED_DOKOV")) : QString();
    return objednavky.isEmpty() ? hlavicka->GetMena() : objednavky;
}

// A price of the document's currency from one in the home currency.
double TKWQueryRadekObsahu::VMeneDokladu(Currency cena)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    const double kurs = hlavicka ? hlavicka->GetKursCisty() : 1.0;
    // A document without a rate keeps the price as it is.
    return kurs > 0 ? cena.ToDouble() / kurs : cena.ToDouble();
}

bool TKWQueryRadekObsahu::ProduktPouzitelny(TKWQueryProdukt* produkt)
{
    if (produkt && produkt->Active() && !produkt->GetIdObjektu().isEmpty())
        return true;
    const QString zprava = QStringLiteral("Produkt který se má vložit do řádku dokladu\r\n"
                                          " není regulerně inicializován"
                                          "\r\n\r\nProcedura : TKWQueryRadekObsahu.PropojitProdukt");
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka || !hlavicka->Active() || hlavicka->GetIdObjektu().isEmpty())
        TAppContext::Current().UserInteraction().MessageDlg(zprava, TMsgDlgType::mtError, mbOK);
    else
        hlavicka->ZpravaChyba(zprava, 0);
    return false;
}

bool TKWQueryRadekObsahu::RezimCenSediSCeniky()
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka || !hlavicka->GetDphAgenda())
        return true;
    const bool sDph = CenikySDph(GlobInfo);
    if (sDph == (FCeny.RezimCen == u'V'))
        return true;
    hlavicka->ZpravaChyba(QStringLiteral("Produkty lze vkládat pouze do dokladu,\r\nu kterého se ceny zadávají ")
                              + (sDph ? VcetneDph : BezDph) + QStringLiteral(".\r\n\r\nZde je ale nastaveno ")
                              + (sDph ? BezDph : VcetneDph) + QStringLiteral("."),
                          0);
    return false;
}

void TKWQueryRadekObsahu::NastavCkJedn(double cena)
{
    if (FCeny.RezimCen == u'V')
        SetCkJednVcet(cena);
    else
        SetCkJednBez(cena);
}

void TKWQueryRadekObsahu::NastavCnJedn(double cena)
{
    if (FCeny.RezimCen == u'V')
        SetCnJednVcet(cena);
    else
        SetCnJednBez(cena);
}

void TKWQueryRadekObsahu::OcenProdukt(TKWQueryProdukt* produkt, Currency mnozstvi)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka)
        return;
    const QString kod = GetKodTridy();
    const TDateTime datum = hlavicka->DejDatVznik();
    if (kod == QLatin1String("OBDOSKVY")) {
        SetCkJednBez(VMeneDokladu(produkt->DejSkladCenu(TextPole(hlavicka, QStringLiteral("OTEC_OBJCT")))));
    } else if (kod == QLatin1String("OBDOSKPR")) {
        SetCkJednBez(VMeneDokladu(produkt->DejPredpNakupniCenuBezDph()));
    } else if (kod == QLatin1String("OBDODDNA")) {
        Currency cena;
        produkt->DejProdCenu(TextPole(hlavicka, QStringLiteral("ID_DODAVATEL_NAKUP")), QStringLiteral("NAK"),
                             QString(hlavicka->GetZpusobVolbyKursu()), datum, cena);
        NastavCkJedn(VMeneDokladu(cena));
        NastavDphParams(produkt->DejZpusZdan(), u'X', produkt->DejSpecProd());
    } else if (kod == QLatin1String("OBDODDPR")) {
        OcenProdej(produkt, mnozstvi, TextPole(hlavicka, QStringLiteral("ID_ODBERATEL_PRODE")), datum);
        NastavDphParams(produkt->DejZpusZdan(), u'X', produkt->DejSpecProd());
    } else {
        NastavCkJedn(DejCenuCeniku(produkt).ToDouble());
    }
}

// The selling and catalogue price of an issued invoice; prices that the
// price lists answer in another currency are asked in the home currency and
// converted at the document's rate.
void TKWQueryRadekObsahu::OcenProdej(TKWQueryProdukt* produkt, Currency mnozstvi, const QString& idOdberatele,
                                     TDateTime datum)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    const QString menaDokladu = hlavicka->GetMena();
    QString mena = menaDokladu;
    Currency katalogova;
    Currency prodejni = produkt->DejProdCenu(idOdberatele, QString(), mnozstvi,
                                             hlavicka->GetZpusobVolbyKursu().unicode(), datum, katalogova, mena);
    double ck = katalogova.ToDouble();
    double cn = prodejni.ToDouble();
    if (mena != menaDokladu) {
        prodejni = produkt->DejProdCenu(idOdberatele, QString(), datum, katalogova);
        const auto prevod = [this](Currency cena) {
            return Currency::FromDouble(VMeneDokladu(cena)).RoundTo(2).ToDouble();
        };
        ck = prevod(katalogova);
        cn = prevod(prodejni);
    }
    NastavCkJedn(ck);
    NastavCnJedn(cn);
}

// The price from the price lists for the document's partner, in the
// document's currency.
Currency TKWQueryRadekObsahu::DejCenuCeniku(TKWQueryProdukt* produkt)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    TKSQLQuovaStoredProc* proc = KConnection(this)->StProcPomocny();
    proc->SetProcName(QStringLiteral("Cen_Dej_Prod_Cenu_Ext"));
    const QString partner = TextPole(hlavicka, hlavicka->DejNazevFielduAktera());
    if (partner.isEmpty())
        proc->ParamByName(QStringLiteral("IdZakaznika"))->Clear();
    else
        proc->ParamByName(QStringLiteral("IdZakaznika"))->SetValue(IdNaCislo(partner));
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(produkt->GetIdObjektu()));
    proc->ParamByName(QStringLiteral("DtUskutecneni"))->Clear();
    proc->ParamByName(QStringLiteral("IdPrefCeniku"))->Clear();
    proc->ParamByName(QStringLiteral("Mena"))->SetAsString(hlavicka->GetMena());
    proc->ParamByName(QStringLiteral("ZpVolby"))->Clear();
    proc->ParamByName(QStringLiteral("Mnozstvi"))->Clear();
    proc->ParamByName(QStringLiteral("CenikCena"))->Clear();
    proc->ParamByName(QStringLiteral("Cena"))->Clear();
    proc->Execute();
    return proc->ParamByName(QStringLiteral("Cena"))->AsCurrency();
}

void TKWQueryRadekObsahu::PropojitProdukt(TKWQueryProdukt* produkt, double mnozstvi)
{
    if (!ProduktPouzitelny(produkt) || !RezimCenSediSCeniky())
        return;
    const QString idProduktu = produkt->GetIdObjektu();
    if (GetIdProdu() != idProduktu) {
        FldIdProdu->SetValue(IdNaCislo(idProduktu));
        FldNazevDokov->SetAsString(produkt->GetNazevObjektu());
        const QString jednotka = produkt->GetMerJednotka();
        FieldByName(QStringLiteral("MER_JED_DOKOV"))->SetAsString(jednotka);
        if (TField* pole = FindField(QStringLiteral("MER_JED_PRODU")))
            pole->SetAsString(jednotka);
    }
    const Currency mnoz = Mnozstvi4(mnozstvi);
    SetMnozstvi(mnoz);
    OcenProdukt(produkt, mnoz);
    const QString predkontace = DejZaklPredkontaci(QString(), QString(), QString());
    if (predkontace.isEmpty())
        FldIdDokpuZ->Clear();
    else
        FldIdDokpuZ->SetValue(IdNaCislo(predkontace));
}

// ---- A row joined to an existing item ---------------------------------------------------------

void TKWQueryRadekObsahu::VlozPripojeny(const QString& idPolozky)
{
    IdPolozkyPredvolene = idPolozky;
    KontrolaProduktu = false;
    try {
        Insert();
        PostWithoutAsking();
        Edit();
    } catch (...) {
        KontrolaProduktu = true;
        throw;
    }
    KontrolaProduktu = true;
}

// The given amount as a price of the row's currency.
double TKWQueryRadekObsahu::CenaVMeneRadku(Currency castka, const QString& mena)
{
    const QString menaRadku = DejMenuObjednavky();
    if (mena.isEmpty() || mena == menaRadku)
        return castka.ToDouble();
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    return KConnection(this)
        ->DejCastkuVMene(mena, menaRadku, castka, hlavicka ? hlavicka->DejDatVznik() : TDateTime(0), u'D', IdDokladu())
        .ToDouble();
}

bool TKWQueryRadekObsahu::InsertByJoin(const QString& idPolozky, const QString& mena, double mnozstvi, Currency zaklad,
                                       Currency dph, int druh)
{
    try {
        VlozPripojeny(idPolozky);
        const QString idProduktu = GetIdProdu();
        if (idProduktu.isEmpty()) {
            SetMnozstvi(Mnozstvi4(mnozstvi));
            druh = 1;
        } else {
            TKWQueryProdukt* produkt = ProduktQuery();
            produkt->Close();
            produkt->SetKodTridy(TKWQueryProdukt::KodObsluhovaneTridy());
            produkt->SetIdObjektu(idProduktu);
            produkt->Open();
            PropojitProdukt(produkt, mnozstvi);
        }
        TKWQueryTridaDokla* hlavicka = Hlavicka();
        if (dph == Currency() && hlavicka && hlavicka->GetDphAgenda() && FCeny.RezimCen != u'B' && GlobInfo)
            dph = TKDphObdobi::DejDphShora(GlobInfo->DphObdobiAktualni, GetZpusZdan(), zaklad);
        const bool bez = FCeny.RezimCen == u'B';
        const double cena = CenaVMeneRadku(bez ? zaklad : zaklad + dph, mena);
        if (druh == 1) {
            VynulujCastky();
            NastavCkJedn(cena);
        } else {
            if (FCeny.CkJednBez == 0)
                NastavCkJedn(cena);
            NastavCnJedn(cena);
        }
        PostWithoutAsking();
        return true;
    } catch (std::exception& e) {
        // Inside the caller's transaction the server refuses the cancel's
        // unlock too; the row's own fault is the one to report.
        try {
            if (Edituje())
                Cancel();
        } catch (std::exception&) {
        }
        ZpracujVyjimku(e, this, QStringLiteral("InsertByJoin"));
        return false;
    }
}
