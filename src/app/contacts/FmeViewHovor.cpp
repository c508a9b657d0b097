#include "app/contacts/FmeViewHovor.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryHovor.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace {

const QString TridaHovoru = QStringLiteral("OBKOHV");
constexpr int RoleOdpovediHovoru = 174;
const QString NeurcenyTyp = QStringLiteral("XX");

} // namespace

TFmViewHovor::TFmViewHovor(QWidget* owner) : TFmView(owner, TridaHovoru, false)
{
    setObjectName(QStringLiteral("FmViewHovor"));
    FQueHovor = new TKWQueryHovor(nullptr);
    FQueHovor->setParent(this);
    FQueHovor->setObjectName(QStringLiteral("QueHovor"));
    FQueHovor->SetConnection(&TDbZakl::Current().WDbLumravia());
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(TridaHovoru);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    FQueHovor->SetKodTridy(TridaHovoru);
    SetQueObjekt(FQueHovor);
    VytvorDetail();
    resize(size().expandedTo(QSize(820, 600)));
}

void TFmViewHovor::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewHovor(vlastnik); };
    RegistrujProhlizec(TridaHovoru, QStringLiteral("TFmViewHovor"), QStringLiteral("Prohlížeč hovoru"), trida, false, 0);
    RegistrujCinnostAgendy(new TKActCinnostDialNum());
}

void TFmViewHovor::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    const auto svaz = [zdroj](auto* prvek, const char* jmeno, const char* pole) {
        prvek->setObjectName(QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(pole));
        return prvek;
    };
    const auto objekt = [&](QWidget* rodic, const char* jmeno, const char* pole, const char* trida) {
        auto* e = svaz(new TKDBEditObjekt(rodic), jmeno, pole);
        e->SetKodTridy(QLatin1String(trida));
        return e;
    };
    auto* rozvrh = new QGridLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    form->addRow(QStringLiteral("Vložil"), objekt(hlavicka, "EdObjAutor", "ID_AUTOR_OBJCT", "OBSUOSUZ"));
    form->addRow(QStringLiteral("Hovořící"), objekt(hlavicka, "EdObjHovorici", "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    auto* souvisi = objekt(hlavicka, "KDBEdObjVecUser", "ID_VEC_KOMUN", "OB");
    souvisi->setToolTip(QStringLiteral("Hlavní souvislost má hovor s ...."));
    form->addRow(QStringLiteral("Souvisí s"), souvisi);
    form->addRow(QStringLiteral("Naše číslo"), svaz(new TKDBEdit(hlavicka), "DBEditCislo", "CISLO_OBJCT"));
    form->addRow(QStringLiteral("Dat.uskut."), svaz(new TKDBEdit(hlavicka), "DBEditDatum", "DAT_VZNIK_OBJCT"));
    auto* nazev = svaz(new TKDBEdit(hlavicka), "DBEditNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), nazev);
    rozvrh->addWidget(hlavicka, 0, 0, 1, 2);
    SetPrvniEdit(nazev);

    auto* strana = new QGroupBox(QStringLiteral("Protistrana"), detail);
    auto* formStrany = new QFormLayout(strana);
    FEdProtistrana = objekt(strana, "EdObjProtistrana", "ID_PROTISTRANA_HOVOR", "OBSU");
    formStrany->addRow(QStringLiteral("Kontakt"), FEdProtistrana);
    formStrany->addRow(QStringLiteral("Typ hovoru"), svaz(new TKDBEdit(strana), "DBEditTyp", "TYP_HOVOR"));
    rozvrh->addWidget(strana, 1, 0);

    auto* spoje = new QGroupBox(QStringLiteral("Spoje"), detail);
    auto* formSpoju = new QFormLayout(spoje);
    FEdOsoba = objekt(spoje, "EdObjOsoba", "ID_PROTI_UPRES_HOVOR", "OBSUOS");
    formSpoju->addRow(QStringLiteral("Osoba"), FEdOsoba);
    FMemoSpoje = svaz(new TKDBMemo(spoje), "DBMemoSpoje", "SPOJE_HOVOR");
    FMemoSpoje->setMaximumHeight(90);
    formSpoju->addRow(FMemoSpoje);
    rozvrh->addWidget(spoje, 1, 1);

    rozvrh->addWidget(svaz(new TKDBMemo(detail), "DBMemoText", "TEXT_OBJCT"), 2, 0, 1, 2);
    rozvrh->setRowStretch(2, 1);
}

void TFmViewHovor::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty() || GetAktObj()->PatriDoSlozky(master))
        return;
    const QString kod = master->KodTridy();
    const bool uzivatel = master->Id() == TDbZakl::Current().UserLumra().IdUzivatele();
    TField* vyplnene = nullptr;
    if (kod.startsWith(QLatin1String("OBKO"))) {
        GetVazba()->SetIdTypu(RoleOdpovediHovoru);
        GetVazba()->SetStabilni(true);
    } else if (!uzivatel) {
        vyplnene = FQueHovor->FindField(kod.startsWith(QLatin1String("OBSU")) ? QStringLiteral("ID_PROTISTRANA_HOVOR")
                                                                               : QStringLiteral("ID_VEC_KOMUN"));
    }
    if (!vyplnene)
        return;
    vyplnene->SetAsString(master->Id());
    const TWbField* definice = DejWbField(vyplnene);
    if (definice && (definice->Priznaky & fwMaRoli))
        SetPredvyplnitVazbu(false);
}

void TFmViewHovor::QueObjektBeforePost(TDataSet* dataSet)
{
    TDbZakl& db = TDbZakl::Current();
    const TField* protistrana = FQueHovor->FldProtistrana;
    const TField* souvisi = FQueHovor->FindField(QStringLiteral("ID_VEC_KOMUN"));
    if (protistrana && !protistrana->IsNull() && souvisi && protistrana->AsString() == souvisi->AsString()) {
        const QString trida = FQueHovor->Trida ? FQueHovor->Trida->DejNazevVPadu(6) : QString();
        if (db.DotazAnoNe(QStringLiteral("V %1 je \"protistrana\" shodná s položkou \"souvisí s\"\r\n"
                                         "Chcete takto údaje ponechat?")
                              .arg(trida))
            != mrYes)
            Abort();
    }
    TField* typ = FQueHovor->FindField(QStringLiteral("TYP_HOVOR"));
    if (typ && (typ->IsNull() || typ->AsString() == NeurcenyTyp) && !JeSablona(FQueHovor)) {
        QStringList polozky;
        TKWQuery ciselnik;
        ciselnik.SetConnection(&db.WDbLumravia());
        ciselnik.SetCommandText(QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = "
                                               "\"TYP_HOVORU\" AND KLIC_CISOB <> \"XX\" ORDER BY PORADI_CISOB"));
        try {
            ciselnik.Open();
            for (; !ciselnik.Eof(); ciselnik.Next())
                polozky << ciselnik.FieldByName(QStringLiteral("NAZEV_CISOB"))->AsString() + u'|'
                               + ciselnik.FieldByName(QStringLiteral("KLIC_CISOB"))->AsString();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektBeforePost"));
        }
        if (!polozky.isEmpty()) {
            TKRadioButtonDialog dialog;
            dialog.SetTitle(QStringLiteral("Typ hovoru"));
            dialog.SetRadioGroupTitle(QStringLiteral("Upřesněte typ hovoru"));
            dialog.SetItems(polozky);
            if (dialog.Execute() && !dialog.SelectedItem().isEmpty())
                typ->SetAsString(dialog.SelectedItem());
        }
    }
    TFmView::QueObjektBeforePost(dataSet);
}

// ---- Dialling -------------------------------------------------------------------------

TKActCinnostDialNum::TKActCinnostDialNum(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("DIAL_NUM"), QStringLiteral("Vytočení telefonního čísla protistrany"), 0)
{
    setObjectName(QStringLiteral("KActCinnostDialNum"));
    SetKodTridy(TridaHovoru);
}

TKActCinnost* TKActCinnostDialNum::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostDialNum(owner);
}

QString TKActCinnostDialNum::FormatHintu() const
{
    return QStringLiteral("Vytočení telefonního čísla protistrany %1 \"%2\"");
}

bool TKActCinnostDialNum::ExecuteCinnost()
{
    TDbZakl::Current().ZpravaInfo(QStringLiteral("Vytočení telefonního čísla protistrany"));
    return true;
}
