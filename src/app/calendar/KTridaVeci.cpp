#include "app/calendar/KTridaVeci.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/TKActCinnostObjct.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/IMainWindow.h"
#include "visual/style/KBarvy.h"

#include <QAction>
#include <QComboBox>
#include <QPalette>

namespace {

struct TTridaVeci {
    const char* Kod;
    const char* Popisek;
};

const TTridaVeci TridyVeci[] = {{"OBSMTR", "Třídy"},
                                {"OBSMSO", "Součástky"},
                                {"OBSMMO", "Modulu"},
                                {"OBPDSKNH", "Skladovatel.nehmot.produktu"},
                                {"OBPDNS", "Neskladovatelného produktu"}};

bool JeTridaModelu(const QString& kod)
{
    return kod == QLatin1String("OBSMTR") || kod == QLatin1String("OBSMSO") || kod == QLatin1String("OBSMMO");
}

} // namespace

TKTridaVeci::TKTridaVeci(QWidget* rodic, TFmView& prohlizec, const QString& poleVeci)
    : FCombo(new QComboBox(rodic)), FEdit(new TKDBEditObjekt(rodic))
{
    FCombo->setObjectName(QStringLiteral("KLoCoTridaVeci"));
    for (const TTridaVeci& t : TridyVeci)
        FCombo->addItem(QString::fromUtf8(t.Popisek), QLatin1String(t.Kod));
    FCombo->setCurrentIndex(0);
    FEdit->setObjectName(QStringLiteral("KDBEdObjTykaSe"));
    FEdit->SetKodTridy(QStringLiteral("OBSMTR"));
    FEdit->SetDataSource(prohlizec.DsObjekt());
    FEdit->SetDataField(poleVeci);
    QObject::connect(FCombo, &QComboBox::activated, FCombo, [this] { KLoCoTridaVeciClick(); });
}

void TKTridaVeci::KLoCoTridaVeciClick()
{
    const QString kod = FCombo->currentData().toString();
    if (kod == FEdit->KodTridy())
        return;
    FEdit->SetKodTridy(kod);
    TKDatObjekt otevreny;
    if (FNabizetOtevrene) {
        otevreny.SetKodTridy(kod);
        DejHlavniOkno().AutoInitObj(otevreny, FEdit->DejWbField());
    }
    FEdit->SetIdObjektu(otevreny.Stabilni() ? otevreny.Id() : QString());
}

void TKTridaVeci::NastavTridu(const QString& kod)
{
    const int index = FCombo->findData(kod);
    if (index >= 0)
        FCombo->setCurrentIndex(index);
    FEdit->SetKodTridy(kod);
}

void TKTridaVeci::NaZmenuZaznamu(TKSQLConnection& session, const TField* vec)
{
    if (!vec || vec->IsNull())
        return;
    const QString kod = session.DejTriduObjektu(vec->AsString());
    if (!kod.isEmpty() && (kod != FCombo->currentData().toString() || kod != FEdit->KodTridy()))
        NastavTridu(kod);
}

void TKTridaVeci::NastavEditaci(bool edituje)
{
    FCombo->setEnabled(edituje);
    NastavBarvuPole(FCombo, TKStavPole{edituje, false, false});
}

TField* PredvyplnZMastera(TFmView& prohlizec, const QString& poleZadavatele, TKTridaVeci& vec,
                          const QString& poleVeci)
{
    const TKDatObjekt* master = prohlizec.GetMasterObj();
    if (!master || master->Id().isEmpty() || prohlizec.GetAktObj()->PatriDoSlozky(master))
        return nullptr;
    const QString kod = master->KodTridy();
    TField* pole = nullptr;
    if (kod.startsWith(QLatin1String("OBSU"))) {
        if (master->Id() == TDbZakl::Current().UserLumra().IdUzivatele())
            return nullptr;
        pole = prohlizec.QueObjekt()->FindField(poleZadavatele);
    } else if (JeTridaModelu(kod)) {
        pole = prohlizec.QueObjekt()->FindField(poleVeci);
        vec.NastavTridu(kod);
    }
    if (pole && pole->AsString() != master->Id())
        pole->SetAsString(master->Id());
    return pole;
}

std::optional<bool> PropojitSMasterem(const TField* pole)
{
    const TWbField* definice = pole ? DejWbField(pole) : nullptr;
    if (!definice)
        return std::nullopt;
    return !(definice->Priznaky & fwMaRoli);
}

void ObarviNazev(QWidget* edit, const TKWQueryTrida* query)
{
    if (!edit || !query)
        return;
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Text, BarvaZCisla(quint32(query->BarvaNazvu)));
    edit->setPalette(paleta);
}

TKDBEditObjekt* TPoleProhlizece::Objekt(QWidget* rodic, const char* jmeno, const char* pole, const char* trida) const
{
    auto* edit = Svaz(new TKDBEditObjekt(rodic), jmeno, pole);
    edit->SetKodTridy(QLatin1String(trida));
    return edit;
}

TKDBComboCiselnik* TPoleProhlizece::Ciselnik(QWidget* rodic, const char* jmeno, const char* pole,
                                             const char* nazev) const
{
    auto* combo = Svaz(new TKDBComboCiselnik(rodic), jmeno, pole);
    combo->SetJmenoCiselniku(QLatin1String(nazev));
    return combo;
}

void PripravDotaz(TFmView& prohlizec, TKWQueryTrida* query, const QString& kodTridy, const char* jmeno,
                  TKDBEdit* const& edNazvu)
{
    query->setParent(&prohlizec);
    query->setObjectName(QLatin1String(jmeno));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    try {
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(kodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    query->SetKodTridy(kodTridy);
    query->OnColorNazevChange = [&edNazvu](TKWQueryTrida* q) { ObarviNazev(edNazvu, q); };
}

TKBoxProcState* BoxStavuProcesu(QWidget* rodic, TFmView& prohlizec)
{
    auto* box = new TKBoxProcState(rodic);
    box->setObjectName(QStringLiteral("KBoxProcState"));
    box->Loaded();
    box->SetDataSource(prohlizec.DsObjekt());
    box->OnSpravceProcesu = [&prohlizec] {
        for (TKActCinnost* cinnost : prohlizec.CinnostiObjektu())
            if (dynamic_cast<TKActCinnostSpravceProcesu*>(cinnost)) {
                cinnost->Execute();
                return;
            }
    };
    return box;
}

TKDBEdit* NaseCislo(QWidget* rodic, TFmView& prohlizec)
{
    auto* cislo = TPoleProhlizece(prohlizec.DsObjekt()).Svaz(new TKDBEdit(rodic), "DBEdCislo", "CISLO_OBJCT");
    if (QAction* rada = prohlizec.Akce().ActCiselnaRada) {
        cislo->addAction(rada);
        cislo->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    return cislo;
}
