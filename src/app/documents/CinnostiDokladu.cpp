#include "app/documents/CinnostiDokladu.h"

#include "app/documents/FrmDialogZdanZalohu.h"
#include "app/documents/model/KCinnostiDokladu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>

namespace {

const QString RutinaDalsiCinnosti = QStringLiteral("ExecuteCinnost");

// A document's number in a hint, its name when it has none.
QString CisloNeboNazev(const TKDatObjekt& objekt)
{
    const QString cislo = objekt.Cislo();
    return cislo.isEmpty() ? objekt.Nazev() : cislo;
}

bool Priznak(const TDataSet& data, const char* pole)
{
    const TField* f = data.FindField(QLatin1String(pole));
    return f && !f->IsNull() && f->AsBoolean();
}

} // namespace

// ---- Taxing an advance ------------------------------------------------------------------

TKActCinnostZdaneniZalohy::TKActCinnostZdaneniZalohy(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZDANENI_ZALOHY"), QStringLiteral("Zdanit zálohu"), -1)
{
    setObjectName(QStringLiteral("KActCinnostZdaneniZalohy"));
    SetKodTridy(QStringLiteral("OBDOZL"));
    SetCheckEditObsah(true);
    // The read right decides, not an activity right.
    SetAkceptovatPrava(false);
    SetHint(QStringLiteral("Prostřednictvím speciálního dialogu provést zdanění zálohy"));
}

TKActCinnost* TKActCinnostZdaneniZalohy::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostZdaneniZalohy(owner);
}

QString TKActCinnostZdaneniZalohy::DejHint() const
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || !objekt->Nacten())
        return Caption();
    return QStringLiteral("Prostřednictvím speciálního dialogu provést zdanění zálohy \"%1\"")
        .arg(CisloNeboNazev(*objekt));
}

bool TKActCinnostZdaneniZalohy::LzeZdanit(const TKWQueryTridaDokla& doklad) const
{
    if (doklad.IsEmpty() || Priznak(doklad, "DPH_AGENDA_DOKLA") || Priznak(doklad, "VYROVNAN_PARDO")
        || !Priznak(doklad, "VYSTAVEN_DOKLA") || !TDbZakl::Current().GlobInfo().PlatceDph())
        return false;
    if (!AktObjekt() || !AktObjekt()->KodTridy().startsWith(QLatin1String("OBDOZLPR")))
        return true;
    const TField* akter = doklad.FindField(QStringLiteral("ID_ACTOR_DOKLA"));
    return akter && !akter->IsNull()
           && KCinnostiDokladu::MaRegistraciDph(TDbZakl::Current().WDbLumravia(), akter->AsString());
}

void TKActCinnostZdaneniZalohy::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    FDoklad = dynamic_cast<TKWQueryTridaDokla*>(dataSet);
    try {
        SetPovoleno(FDoklad && LzeZdanit(*FDoklad));
    } catch (const std::exception&) {
        SetPovoleno(false);
    }
    // A period that taxes advances by its accounts has no use for the dialog.
    const TKDilciUcObdobi* obdobi = TDbZakl::Current().GlobInfo().DejAktDilciObdobi();
    SetVisible(!(obdobi && obdobi->UcObdobi && obdobi->UcObdobi->ZdanZalohy));
}

bool TKActCinnostZdaneniZalohy::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    try {
        const TField* zustatek = FDoklad ? FDoklad->FindField(QStringLiteral("CASTKA_AKT_PARDO")) : nullptr;
        if (zustatek && !zustatek->IsNull() && zustatek->AsFloat() == 0) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Není co zdaňovat - nulový aktuální zůstatek"), id,
                                          AktObjekt()->Nazev());
            return false;
        }
        TFormDialogZdanZalohu dialog(QApplication::activeWindow());
        if (!dialog.SetAktDoklad(id.toLongLong()))
            return false;
        return TKModalRunner::Current().Spust(dialog) == mrOk;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- Row names from the products --------------------------------------------------------

TKActCinnostResetNazvuRadku::TKActCinnostResetNazvuRadku(TComponent* owner)
    : TKActCinnostObjct(owner, QString(), QStringLiteral("Reset názvů řádků dokladu"), -1)
{
    setObjectName(QStringLiteral("KActCinnostResetNazvuRadku"));
    SetKodTridy(QStringLiteral("OBDO"));
    SetCheckEditObsah(true);
    SetAkceptovatPrava(false);
}

TKActCinnost* TKActCinnostResetNazvuRadku::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostResetNazvuRadku(owner);
}

bool TKActCinnostResetNazvuRadku::GetEnabledPrava()
{
    const QString id = AktObjekt() ? AktObjekt()->Id() : QString();
    if (id.isEmpty())
        return false;
    try {
        return KFaktury::LzeMenitNevystaveny(Session(), id);
    } catch (const std::exception&) {
        return false;
    }
}

bool TKActCinnostResetNazvuRadku::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu se má u všech řádků tohoto dokladu,\r\nvytvořených formou výběru "
                                           "produktu,\r\npřepsat název podle aktuálního názvu příslušného produktu?"),
                            id, AktObjekt()->Nazev())
            != mrYes)
            return false;
        KCinnostiDokladu::ResetNazvuRadku(Session(), id);
        zakl.ZpravaInfo(QStringLiteral("U všech řádků tohoto dokladu,\r\nvytvořených formou výběru produktu,\r\nbyl "
                                       "přepsán název podle aktuálního názvu příslušného produktu."),
                        id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- Pre-contations from a template -----------------------------------------------------

TKActCinnostCopyPredkontace::TKActCinnostCopyPredkontace(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("COPY_PREDKONTACE"), QStringLiteral("Načtení předkontací ze šablony"), -1)
{
    setObjectName(QStringLiteral("KActCinnostCopyPredkontace"));
    SetKodTridy(QStringLiteral("OBDO"));
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostCopyPredkontace::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostCopyPredkontace(owner);
}

bool TKActCinnostCopyPredkontace::JeProTridu(const QString& kodTridy, bool presne) const
{
    return TKActCinnostObjct::JeProTridu(kodTridy, presne) && !kodTridy.startsWith(QLatin1String("OBDODL"));
}

QString TKActCinnostCopyPredkontace::DejHint() const
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || !objekt->Nacten())
        return Caption();
    const QString trida = objekt->DatovaTrida() ? objekt->DatovaTrida()->DejNazevVPadu(2).toLower() : QString();
    return QStringLiteral("Načtení předkontací ze šablony do %1 \"%2\"").arg(trida, CisloNeboNazev(*objekt));
}

bool TKActCinnostCopyPredkontace::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(AktObjekt()->KodTridy());
        zadost.SetRezim(kzp_Novy);
        TFormVolbaSablony volba(QApplication::activeWindow());
        volba.setWindowTitle(QStringLiteral("Volba předlohy"));
        if (volba.Priprav(zadost) && !volba.Zobraz(zadost))
            return false;
        const TKDatObjekt* predloha = zadost.Sablona();
        if (!predloha || predloha->Id().isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("Nebyly nalezeny žádné předkontace."), id, AktObjekt()->Nazev());
            return false;
        }
        const int pocet = KCinnostiDokladu::KopirujPredkontace(Session(), predloha->Id(), id);
        if (pocet <= 0) {
            zakl.ZpravaInfo(QStringLiteral("Nebyly nalezeny žádné předkontace."), id, AktObjekt()->Nazev());
            return false;
        }
        TKDatObjekt sablona;
        sablona.Stabilizuj(predloha->Id());
        zakl.ZpravaInfo(QStringLiteral("Byly zkopírovány předkontace ze šablony \"%1\".\r\nPočet zpracovaných "
                                       "předkontací: \"%2\".")
                            .arg(sablona.Nazev())
                            .arg(pocet),
                        id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}
