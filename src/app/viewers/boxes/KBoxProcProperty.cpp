#include "app/viewers/boxes/KBoxProcProperty.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/KPriznakyObjektu.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/KProvedNastav.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/controls/TFieldDataLink.h"
#include "visual/dialogs/TAviDialog.h"
#include "visual/dialogs/THistFieldDialog.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <cmath>

namespace {

const QString HintLze = QStringLiteral("Lze nastavovat hodnoty vlastností");
const QString HintNelze = QStringLiteral("Nelze nastavovat hodnoty vlastností.\r\nObjekt je editován");
constexpr int OkrajPolozek = 4;

const QString SqlVlastnosti = QStringLiteral(
    "SELECT KOD_CINNOSTI_TRCIN, LZE_MENIT_V_SABLO_TRCIN from TTRCIN where starts_with(:<KodTridy, KOD_TRIDY_TRCIN) "
    "and PROC_VLASTNOST_TRCIN and ENABLED_TRCIN order by PORADI_TRCIN, KOD_CINNOSTI_TRCIN");

// The routine of a dry run exists only when the class registers the code as
// a process property and the server knows a routine of that name.
const QString SqlZnamaRutina = QStringLiteral(
    "SET :Result = exists(SELECT 1 from TTRCIN where starts_with(:<KodTridy, KOD_TRIDY_TRCIN) and "
    "KOD_CINNOSTI_TRCIN = :<Kod and PROC_VLASTNOST_TRCIN) and exists(SELECT 1 from pg_proc where "
    "lower(proname) = lower(:<Rutina))");

// Unprocessed requests of the object: notice relations (role 171) whose
// side A is the object.
const QString SqlZadosti = QStringLiteral(
    "SELECT a.PROC_VLAST_VAAVI from TVAZBY v, TVAAVI a where v.ID_A_VAZBY = :<IdObjct and v.ID_ROLES_VAZBY = 171 "
    "and a.ID_VAAVI = v.ID_VAZBY and a.TYP_AVIZA_VAAVI = \"NPV\" and not coalesce(a.ZPRACOVANO_VAAVI, false)");

const QString SqlZadostiVlastnosti = QStringLiteral(
    "SELECT o.NAZEV_OBJCT, v.DT_CREATE_VAZBY from TVAZBY v, TVAAVI a, TOBJCT o where v.ID_A_VAZBY = :<IdObjct and "
    "v.ID_ROLES_VAZBY = 171 and a.ID_VAAVI = v.ID_VAZBY and a.TYP_AVIZA_VAAVI = \"NPV\" and "
    "not coalesce(a.ZPRACOVANO_VAAVI, false) and a.PROC_VLAST_VAAVI = :<Kod and o.ID_OBJCT = v.ID_B_VAZBY order by v.DT_CREATE_VAZBY");

const QString SqlUzivatele = QStringLiteral(
    "SELECT o.ID_OBJCT, o.NAZEV_OBJCT from TUZIVA u, TOBJCT o where o.ID_OBJCT = u.ID_UZIVA and u.INTERNI_UZIVA and "
    "not o.SABLONA_OBJCT and upper(coalesce(u.WBLOGNM_UZIVA, \"\")) not in (\"LUMRAADMIN\", \"LUMRAMAILER\", "
    "\"LUMRASYSTEM\") order by o.NAZEV_OBJCT");

bool Zobrazitelna(TDataSet* data)
{
    return data && (data->State() == TDataSetState::dsBrowse || data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
}

QString Text(const TDataSet* data, const char* pole)
{
    const TField* field = data->FindField(QLatin1String(pole));
    return field ? field->AsString() : QString();
}

} // namespace

TKBoxProcProperty::TKBoxProcProperty(QWidget* parent)
    : TKGroupBox(QStringLiteral("Vlastnosti"), parent), FLink(std::make_unique<TFieldDataLink>(this))
{
    FLink->SetFieldName(QStringLiteral("ID_OBJCT"));
    FLink->OnDataChange = [this] { ObnovStav(); };
    FLink->OnEditingChange = [this] { NastavPristupnost(); };
}

TKBoxProcProperty::~TKBoxProcProperty()
{
    FLink->SetDataSource(nullptr);
}

void TKBoxProcProperty::SetDataSource(TDataSource* value)
{
    if (value && value->DataSet() && !dynamic_cast<TKWQueryTrida*>(value->DataSet())) {
        FLink->SetDataSource(nullptr);
        FDataSource = nullptr;
        throw ExceptLumravia(QStringLiteral("Dataset není typu TKWQueryTrida (%s)"), {value->DataSet()->objectName()},
                             kve_Mala, nullptr, QStringLiteral("SetDataSource"));
    }
    FDataSource = value;
    FLink->SetDataSource(value);
    ObnovStav();
}

TKWQueryTrida* TKBoxProcProperty::Query() const
{
    return FDataSource ? dynamic_cast<TKWQueryTrida*>(FDataSource->DataSet()) : nullptr;
}

void TKBoxProcProperty::SetKodTridy(const QString& value)
{
    FKodTridy = value;
    NactiVlastnosti();
}

void TKBoxProcProperty::SetVerticalStep(int value)
{
    FVerticalStep = value;
    FTopMargin = static_cast<int>(std::lround(value * 0.75));
    SeradPolozky();
}

void TKBoxProcProperty::NactiVlastnosti()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    QStringList kody;
    FSablonove.clear();
    TKCteni cteni(session, SqlVlastnosti, {SQLArgText(QStringLiteral("KodTridy"), FKodTridy)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        kody << data.Fields()[0]->AsString();
        if (data.Fields()[1]->AsBoolean())
            FSablonove << kody.last();
    }
    VytvorPolozky(kody);
    NactiUzivatele();
    FIdPosledni.clear();
    ObnovStav();
    NastavPristupnost();
}

void TKBoxProcProperty::VytvorPolozky(const QStringList& kody)
{
    qDeleteAll(FPolozky);
    FPolozky.clear();
    FItems = kody;
    for (int i = 0; i < kody.size(); ++i) {
        auto* polozka = new TKProcPropItem(this, kody[i]);
        polozka->setGeometry(OkrajPolozek, i * FVerticalStep + FTopMargin, width() - 2 * OkrajPolozek, FVerticalStep);
        polozka->show();
        FPolozky.push_back(polozka);
    }
    setToolTip(HintLze);
}

TKProcPropItem* TKBoxProcProperty::Polozka(const QString& kod) const
{
    for (TKProcPropItem* polozka : FPolozky)
        if (polozka->Kod() == kod)
            return polozka;
    return nullptr;
}

void TKBoxProcProperty::SeradPolozky()
{
    int top = FTopMargin;
    for (TKProcPropItem* polozka : FPolozky) {
        if (polozka->isHidden())
            continue;
        polozka->setGeometry(OkrajPolozek, top, width() - 2 * OkrajPolozek, FVerticalStep);
        top += FVerticalStep;
    }
    updateGeometry();
}

QSize TKBoxProcProperty::minimumSizeHint() const
{
    int vyska = FTopMargin + OkrajPolozek;
    for (const TKProcPropItem* polozka : FPolozky)
        if (!polozka->isHidden())
            vyska += FVerticalStep;
    return TKGroupBox::minimumSizeHint().expandedTo(QSize(0, vyska));
}

void TKBoxProcProperty::NactiUzivatele()
{
    FUzivatele.clear();
    TKCteni cteni(DejKSQLConnection(), SqlUzivatele);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        FUzivatele.emplace_back(data.Fields()[0]->AsString(), data.Fields()[1]->AsString());
    for (TKProcPropItem* polozka : FPolozky)
        polozka->FiltrujUzivatele();
}

void TKBoxProcProperty::CtiZadosti(const QString& idObjct)
{
    QStringList kody;
    if (TKSQLConnection* session = DejKSQLConnection(); session && !idObjct.isEmpty()) {
        TKCteni cteni(session, SqlZadosti, {SQLArgId(QStringLiteral("IdObjct"), idObjct)});
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            kody << data.Fields()[0]->AsString();
    }
    FMaZadost = !kody.isEmpty();
    for (TKProcPropItem* polozka : FPolozky)
        polozka->FMaZadost = kody.contains(polozka->Kod());
}

void TKBoxProcProperty::ObnovStav()
{
    TDataSet* data = FDataSource ? FDataSource->DataSet() : nullptr;
    if (!Zobrazitelna(data))
        return;
    const QString trida = Text(data, "TRIDA_OBJCT");
    const bool doklad = trida.startsWith(QLatin1String("OBDO"));
    const bool sPlatbou = doklad && !Text(data, "ID_PARDO").isEmpty();
    const bool dodaciList = trida.startsWith(QLatin1String("OBDODL"));
    const QString id = Text(data, "ID_OBJCT");
    if (id != FIdPosledni)
        CtiZadosti(id);
    bool zmenaViditelnosti = false;
    for (TKProcPropItem* polozka : FPolozky) {
        if (const TField* field = polozka->Sloupec().isEmpty() ? nullptr : data->FindField(polozka->Sloupec())) {
            polozka->setChecked(field->AsBoolean());
            polozka->FHintOK = false;
        }
        bool viditelna = true;
        if (polozka->Kod() == QLatin1String("VYROVNAN_PARDO") || polozka->Kod() == QLatin1String("UHRAZEN_PARDO"))
            viditelna = !doklad || sPlatbou;
        else if (polozka->Kod() == QLatin1String("ZAUCTOVAN_DOKLA"))
            viditelna = !dodaciList;
        if (polozka->isHidden() == viditelna) {
            polozka->setVisible(viditelna);
            zmenaViditelnosti = true;
        }
    }
    if (zmenaViditelnosti)
        SeradPolozky();
    if (id != FIdPosledni) {
        FIdPosledni = id;
        NastavPristupnost();
    }
}

bool TKBoxProcProperty::JeSablona() const
{
    TDataSet* data = FDataSource ? FDataSource->DataSet() : nullptr;
    const TField* field = data ? data->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
    return field && field->AsBoolean();
}

void TKBoxProcProperty::NastavPristupnost()
{
    TDataSet* data = FDataSource ? FDataSource->DataSet() : nullptr;
    const bool prohlizeni = data && data->State() == TDataSetState::dsBrowse;
    const bool sablona = prohlizeni && JeSablona();
    for (TKProcPropItem* polozka : FPolozky) {
        polozka->FZakazana = !prohlizeni || (sablona && !FSablonove.contains(polozka->Kod()));
        polozka->Obarvi();
    }
    setToolTip(prohlizeni ? HintLze : HintNelze);
}

TKProcPropItem::TKProcPropItem(TKBoxProcProperty* box, const QString& kod)
    : QCheckBox(box), FBox(box), FKod(kod), FMenu(new QMenu(this)),
      FMenuUzivatele(new QMenu(QStringLiteral("Žádost o změnu hodnoty"), FMenu))
{
    setObjectName(kod);
    TKPriznakObjektu priznak;
    FMaPopis = NajdiPriznak(kod, priznak);
    TKDatovySlovnik* slovnik = FMaPopis ? DejDatovySlovnik(DejKSQLConnection()) : nullptr;
    const TWbField* field = slovnik ? slovnik->DejField(priznak.Sloupec) : nullptr;
    FMaPopis = field != nullptr;
    if (FMaPopis)
        FSloupec = priznak.Sloupec;
    setText(FMaPopis ? field->Label : QStringLiteral("? ") + kod);
    setToolTip(text());
    FMenu->addAction(QStringLiteral("Změnit hodnotu vlastnosti"), this, [this] { Nastavit(1); });
    FMenu->addAction(QStringLiteral("Test změny hodnoty"), this, [this] { Nastavit(2); });
    FMenu->addAction(QStringLiteral("Historie změn hodnoty"), this, [this] { Nastavit(3); });
    FMenu->addMenu(FMenuUzivatele);
    connect(FMenu, &QMenu::aboutToShow, this,
            [this] { FMenu->actions()[0]->setEnabled(!FZakazana && MaPravo()); });
    connect(FMenuUzivatele, &QMenu::aboutToShow, this, [this] { FiltrujUzivatele(); });
}

bool TKProcPropItem::MaPravo() const
{
    TKWQueryTrida* query = FBox->Query();
    TKSQLConnection* session = DejKSQLConnection();
    if (!query || !session)
        return false;
    try {
        return session->PravoUzivCinnost(query->GetIdObjektu(), KodPrava(false), QString());
    } catch (const std::exception&) {
        return false;
    }
}

QString TKProcPropItem::KodPrava(bool vcetneZauctovani) const
{
    // Clearing an issued document or a locked content is its own activity.
    if (isChecked() && (FKod == QLatin1String("LOCK_PODOK") || FKod == QLatin1String("VYSTAVEN_DOKLA")))
        return QStringLiteral("ODVYSTAVEN_DOKLA");
    if (vcetneZauctovani && isChecked() && FKod == QLatin1String("ZAUCTOVAN_DOKLA"))
        return QStringLiteral("ODZAUCTOVAN_DOKLA");
    return FKod;
}

void TKProcPropItem::FiltrujUzivatele()
{
    FMenuUzivatele->clear();
    TKWQueryTrida* query = FBox->Query();
    const QString id = query ? query->GetIdObjektu() : QString();
    TKSQLConnection* session = DejKSQLConnection();
    for (const auto& [idUziv, jmeno] : FBox->FUzivatele) {
        bool smi = true;
        try {
            smi = id.isEmpty() || !session || session->PravoUzivCinnost(id, KodPrava(true), idUziv);
        } catch (const std::exception&) {
            smi = false;
        }
        if (smi)
            FMenuUzivatele->addAction(jmeno, this, [this, idUziv] { Nastavit(4, idUziv); });
    }
}

void TKProcPropItem::nextCheckState()
{
    if (FZakazana)
        return;
    const QString otazka = QStringLiteral("Opravdu změnit vlastnost \"%1\"?\r\nNebude to už možno odvolat").arg(text());
    TKWQueryTrida* query = FBox->Query();
    if (TDbZakl::Current().DotazAnoNe(otazka, query ? query->GetIdObjektu() : QString()) != mrYes)
        return;
    // The tick follows the change only when the server applied it.
    if (Zmenit())
        QCheckBox::nextCheckState();
}

void TKProcPropItem::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus();
    FMenu->popup(event->globalPos());
}

void TKProcPropItem::Nastavit(int prikaz, const QString& idUziv)
{
    switch (prikaz) {
    case 1:
        Zmenit();
        break;
    case 2:
        Otestovat();
        break;
    case 3:
        Historie();
        break;
    case 4:
        Pozadat(idUziv);
        break;
    default:
        break;
    }
}

bool TKProcPropItem::Zmenit()
{
    if (FZakazana)
        return false;
    TKWQueryTrida* query = FBox->Query();
    if (!query) {
        ZobrazZpravu(QStringLiteral("TKBoxProcProperty.Nastavit - DataSource není editovatelný"));
        return false;
    }
    const bool nova = !isChecked();
    if (!ProvedNastav(DejSeznamCinnosti(), FBox->KodTridy(), FKod, query->GetIdObjektu()))
        return false;
    if (FBox->OnChangeProcProp)
        FBox->OnChangeProcProp(FBox, FKod, nova);
    return true;
}

void TKProcPropItem::Otestovat()
{
    TKWQueryTrida* query = FBox->Query();
    TKSQLConnection* session = DejKSQLConnection();
    if (!query || !session) {
        ZobrazZpravu(QStringLiteral("TKBoxProcProperty.Nastavit - DataSource není ready"));
        return;
    }
    const QString rutina = QStringLiteral("PAN_") + FKod;
    if (!session->DejSQLBool(SqlZnamaRutina, false,
                             {SQLArgText(QStringLiteral("KodTridy"), FBox->KodTridy()), SQLArgText(QStringLiteral("Kod"), FKod),
                              SQLArgText(QStringLiteral("Rutina"), rutina)})) {
        ZobrazZpravu(QStringLiteral("Vlastnost \"%1\" nemá proceduru %2, test nelze provést.").arg(FKod, rutina));
        return;
    }
    try {
        session->StProcPomocny()->SpustPaNastav(FKod, query->GetIdObjektu(), !isChecked(), false);
        ZobrazZpravu(QStringLiteral("OK - šlo by to"));
    } catch (const std::exception&) {
        ZobrazZpravu(QStringLiteral("NE - nešlo by to"));
    }
}

void TKProcPropItem::Historie()
{
    TKWQueryTrida* query = FBox->Query();
    if (!FMaPopis || !query)
        return;
    THistProcVlDialog dialog;
    dialog.SetIdObjct(query->GetIdObjektu());
    dialog.SetKodVlastnosti(FKod);
    dialog.Execute();
}

void TKProcPropItem::Pozadat(const QString& idUziv)
{
    TKWQueryTrida* query = FBox->Query();
    if (!query || idUziv.isEmpty())
        return;
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(query->GetIdObjektu()))
        return;
    TAviDialog dialog;
    dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
    dialog.Priprav();
    dialog.Objekt = &objekt;
    TAdresatZasilky adresat;
    adresat.IdOsoby = idUziv;
    adresat.Adresa = idUziv;
    dialog.Adresati().Pridej(adresat);
    dialog.ProcVlastnost = FKod;
    dialog.SetTypAviza(QStringLiteral("NPV"));
    dialog.SetPovolZmeny(pzmAdresat | pzmObjekt | pzmVazba | pzmTypAviza);
    if (!dialog.Execute())
        return;
    FMaZadost = true;
    FBox->FMaZadost = true;
    FBox->NastavPristupnost();
}

void TKProcPropItem::enterEvent(QEnterEvent* event)
{
    QCheckBox::enterEvent(event);
    if (!FHintOK)
        SetHintOK();
}

void TKProcPropItem::SetHintOK()
{
    TKWQueryTrida* query = FBox->Query();
    if (!query || !query->Active() || query->IsEmpty())
        return;
    if (FMaZadost) {
        try {
            setToolTip(DejHintZadosti());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SetHintOK"));
            return;
        }
    } else {
        try {
            setToolTip(DejHintZmeny());
        } catch (const std::exception&) {
            return; // the hint stays as it was
        }
    }
    FHintOK = true;
}

QString TKProcPropItem::DejHintZadosti() const
{
    QString hint = QStringLiteral("Existuje avízo(a) s žádostí o nastavení této vlastnosti směrované na uživatele : ");
    TKCteni cteni(DejKSQLConnection(), SqlZadostiVlastnosti,
                  {SQLArgId(QStringLiteral("IdObjct"), FBox->Query()->GetIdObjektu()), SQLArgText(QStringLiteral("Kod"), FKod)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        hint += QStringLiteral("\r\n") + data.Fields()[0]->AsString() + QStringLiteral(",   ") + data.Fields()[1]->AsString();
    return hint;
}

QString TKProcPropItem::DejHintZmeny() const
{
    TKSQLConnection* session = DejKSQLConnection();
    const TKSQLArgs args{SQLArgId(QStringLiteral("IdObjct"), FBox->Query()->GetIdObjektu()),
                         SQLArgText(QStringLiteral("PVL"), QStringLiteral("PAN_") + FKod),
                         SQLArgBool(QStringLiteral("Value"), isChecked())};
    const QString uzivatel =
        session->DejSQLStr(QStringLiteral("SET :Result = Dej_UsrName_Zmeny_PV( :<IdObjct, :<PVL, :<Value )"), QString(), args);
    if (uzivatel.isEmpty())
        return QStringLiteral("Hodnota ještě nebyla měněna");
    const QString dne =
        session->DejSQLStr(QStringLiteral("SET :Result = DEJ_DATUM_ZMENY_PV( :<IdObjct, :<PVL, :<Value )"), QString(), args);
    return QStringLiteral("Poslední změna hodnoty \"%1\"\r\n Uživatel: %2\r\n Dne: %3").arg(text(), uzivatel, dne);
}

void TKProcPropItem::Obarvi()
{
    // The box's colours: the item's own palette keeps the last state's.
    QPalette paleta = FBox->palette();
    const QColor barva = FZakazana ? paleta.color(QPalette::Disabled, QPalette::WindowText)
                         : FMaZadost ? QColor(Qt::blue)
                                     : paleta.color(QPalette::Active, QPalette::WindowText);
    paleta.setColor(QPalette::WindowText, barva);
    paleta.setColor(QPalette::ButtonText, barva);
    setPalette(paleta);
}

void TKBoxProcProperty::resizeEvent(QResizeEvent* event)
{
    TKGroupBox::resizeEvent(event);
    SeradPolozky();
}
