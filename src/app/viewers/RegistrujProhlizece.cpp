#include "app/viewers/RegistrujProhlizece.h"

#include "app/shell/DmDbZakl.h"
#include "app/shell/KPrirazeniVazeb.h"
#include "app/shell/SluzbyObjektu.h"
#include "app/viewers/FmeView.h"
#include "app/viewers/FmeViewObjct.h"
#include "app/viewers/FramRP_OB.h"
#include "app/viewers/FramRP_OBDM.h"
#include "app/viewers/FramRP_OBDMBE.h"
#include "app/viewers/FramRP_OBDMPO.h"
#include "app/viewers/FramRP_OBDMSM.h"
#include "app/viewers/FramRP_OBDMSMBD.h"
#include "app/viewers/FramRP_OBDMSMPL.h"
#include "app/viewers/FramRP_OBDO.h"
#include "app/viewers/FramRP_OBDODD.h"
#include "app/viewers/FramRP_OBDODL.h"
#include "app/viewers/FramRP_OBDOPEBV.h"
#include "app/viewers/FramRP_OBDOPEPO.h"
#include "app/viewers/FramRP_OBDOSK.h"
#include "app/viewers/FramRP_OBDOZL.h"
#include "app/viewers/FramRP_OBKOBP.h"
#include "app/viewers/FramRP_OBKOEM.h"
#include "app/viewers/FramRP_OBKOHV.h"
#include "app/viewers/FramRP_OBPCPP.h"
#include "app/viewers/FramRP_OBPCUP.h"
#include "app/viewers/FramRP_OBPD.h"
#include "app/viewers/FramRP_OBSLDKBU.h"
#include "app/viewers/FramRP_OBSLDKPO.h"
#include "app/viewers/FramRP_OBSLDKSK.h"
#include "app/viewers/FramRP_OBSM.h"
#include "app/viewers/FramRP_OBSMEN.h"
#include "app/viewers/FramRP_OBSMFL.h"
#include "app/viewers/FramRP_OBSU.h"
#include "app/viewers/FramRP_OBSUDL.h"
#include "app/viewers/FramSouvisi.h"
#include "app/viewers/FramVazba.h"
#include "app/viewers/FrmDeletedObjInfo.h"
#include "app/viewers/FrmDialogObjekt.h"
#include "app/viewers/FrmHistObjektu.h"
#include "app/viewers/FrmInfoCisRada.h"
#include "app/viewers/FrmInfoQuery.h"
#include "app/viewers/FrmLumraBasket.h"
#include "app/viewers/FrmObjektDetail.h"
#include "app/viewers/FrmPripominka.h"
#include "app/viewers/FrmVazbyTridy.h"
#include "app/viewers/FrmSearch.h"
#include "app/viewers/FrmSimpleQuery.h"
#include "app/viewers/FrmVazba.h"
#include "app/viewers/KKartaSouvisi.h"
#include "app/viewers/KOknaObjektu.h"
#include "app/viewers/KOtviracProhlizecu.h"
#include "app/viewers/KRamceVazeb.h"
#include "app/viewers/NabidkaPrekladu.h"
#include "app/viewers/TKActCinnostObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/queries/TKDatovaTridaZasilka.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/AppContext.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/report/FrmTiskManazer.h"

#include <QTextDocument>

namespace {

// "Informace o propojení" of a relation, modal.
void ZobrazInformaceOPropojeni(const QString& idVazby, QWidget* rodic)
{
    TFormVazba okno(rodic);
    okno.FrameVazba()->ZobrazVazbu(idVazby);
    ZobrazFormular(&okno, true);
}

} // namespace

// The opener, the object choice, the history and the generic viewer, then the summary
// frames, the fallback "OB" first.
void RegistrujProhlizece()
{
    // The contact query registers itself when its unit is linked in; the
    // viewers are where the program needs it.
    RegisterClassQueTridy(&TKWQueryKontakt::Trida_);
    RegistrujDatovouTriduZasilky();
    TNabidkaPrekladu::Nainstaluj();
    TRegistryShellu::Current().CreateProhlizec = &CreateProhlizec;
    TRegistryShellu::Current().VytvorDialogObjekt = [](QWidget* vlastnik) -> std::unique_ptr<IKDialogObjekt> {
        return std::make_unique<TFormDialogObjekt>(vlastnik);
    };
    TRegistryShellu::Current().ZobrazHistoriiObjektu = [](const QString& id, QWidget* rodic, int typ) {
        ZobrazHistoriiObjektu(id, rodic, typ);
    };
    TOknaObjektu::Current().Historie = [](QWidget* vlastnik, const TKDatObjekt& objekt, int predvolba,
                                          const TKAppVazbaAVI* avizo) {
        ZobrazHistoriiObjektu(vlastnik, objekt, predvolba, avizo);
    };
    TFormDeletedObjInfo::OknoHistorie() = [](QWidget* vlastnik, const TKDatObjekt& objekt) {
        ZobrazHistoriiObjektu(vlastnik, objekt, 0, nullptr);
    };
    TRegistryShellu::Current().NactiTextyCinnosti = &NactiTextyCinnosti;
    TRegistryShellu::Current().ZobrazSmazanyObjekt = [](const QString& id, QWidget* rodic) {
        TFormDeletedObjInfo okno(rodic);
        okno.NastavIdObjektu(id);
        ZobrazFormular(&okno, true);
    };
    TRegistryShellu::Current().ZobrazVazbu = &ZobrazInformaceOPropojeni;
    TRegistryShellu::Current().ZobrazVychoziAdresyVazby = [](const QString& idVazby, QWidget* rodic) {
        TFormVazba okno(rodic);
        okno.ZobrazVychoziAdresy(idVazby);
        ZobrazFormular(&okno, true);
    };
    TRegistryShellu::Current().ZobrazCiselneRady = &ZobrazCiselneRadyTridy;
    TRegistryShellu::Current().ZobrazPrirazeniVazeb = [](QWidget* vlastnik, const TKPrirazeniVazeb& p) {
        TFormVazbyTridy okno(vlastnik);
        okno.setWindowTitle(p.Titulek);
        okno.SetHelpKeyword(p.HelpKeyword);
        okno.TabulkaProti(p.TabulkaProti);
        okno.IdTypVazby(p.IdTypVazby);
        okno.IdObjctZaklad(p.IdZaklad);
        okno.StranaZaklad(p.StranaZaklad);
        okno.PodminkaDostupne(p.PodminkaDostupne);
        okno.Napoveda(p.Napoveda);
        okno.SetNadpisDostupne(p.NadpisDostupne);
        okno.SetNadpisPrirazene(p.NadpisPrirazene);
        okno.DotazPrirazeni(p.DotazPrirazeni);
        okno.DotazVyrazeni(p.DotazVyrazeni);
        ZobrazFormular(&okno, true);
    };
    TRegistryShellu::Current().VytvorAkceObjektu = [] {
        std::vector<std::unique_ptr<TKActCinnost>> akce;
        akce.push_back(std::make_unique<TKActCinnostHistorieObjct>());
        akce.push_back(std::make_unique<TKActCinnostSpravceProcesu>());
        akce.push_back(std::make_unique<TKActCinnostCtrIntegrity>());
        akce.push_back(std::make_unique<TKActCinnostAvizovatObjct>());
        akce.push_back(std::make_unique<TKActCinnostNastavJazyk>());
        akce.push_back(std::make_unique<TKActCinnostPodpisObjct>());
        akce.push_back(std::make_unique<TKActCinnostSouvisiObjct>());
        akce.push_back(std::make_unique<TKActCinnostVlastnObjct>());
        return akce;
    };
    // The error dialogs have the situation for a support report described
    // in the note window.
    auto& haky = TAppContext::Current().Set(std::make_unique<TKHakyChybovychOken>());
    haky.OnPopisSituace = &PopisSituace;
    haky.OnVlastnostiObjektu = [](QWidget* vlastnik, qint64 idObjct) {
        ZobrazVlastnostiObjektu(vlastnik, QString::number(idObjct));
    };
    haky.OnUkazVazbu = [](QWidget* vlastnik, qint64 idVazby) {
        ZobrazInformaceOPropojeni(QString::number(idVazby), vlastnik);
    };
    haky.OnUkazZaznamy = [](QWidget* vlastnik, const QString& titulek, const QString& komentar, const QString& sql,
                            const TKSQLArgs& args) {
        TFormSimpleQuery okno(vlastnik);
        okno.setWindowTitle(titulek);
        okno.SetKomentar(komentar);
        okno.SetSQL(sql, args);
        ZobrazFormular(&okno, true);
    };
    TOknaObjektu::Current().Vlastnosti = [](const TKDatObjekt& objekt, TKWQuerySezDO* seznam) {
        ZobrazVlastnostiObjektu(nullptr, objekt, seznam);
    };
    // The report manager's monitor of its print dataset.
    TAppContext::Current().Set(std::make_unique<TMonitorTiskovehoDatasetu>(
        TMonitorTiskovehoDatasetu{[](TSQLQuovaDataSet& data, QWidget* vlastnik) {
            TFormInfoQuery okno(vlastnik);
            okno.SetQueInfo(&data);
            TKModalRunner::Current().Spust(okno);
        }}));
    // The dated text block of the shared services is written in the note window.
    TOknaSluzeb::Current().ZadejText = [](QWidget* vlastnik, const QString& titulek, QTextDocument& text) {
        TFormPripominka okno(vlastnik);
        okno.SetProstyText(false);
        okno.setWindowTitle(titulek);
        if (ZobrazFormular(&okno, true) != mrOk)
            return false;
        text.setHtml(okno.KRichEdit()->toHtml());
        return true;
    };
    TKRamceVazeb::Current().FrameVazba = [](QWidget* rodic) -> std::unique_ptr<IFrameVazba> {
        return std::make_unique<TFrameVazba>(rodic);
    };
    TKRamceVazeb::Current().LumraBasket = [](QWidget* vlastnik) -> std::unique_ptr<IFormLumraBasket> {
        return std::make_unique<TFormLumraBasket>(vlastnik);
    };
    TRegistryShellu::Current().PropojitSKosikem = [](QWidget* vlastnik, const TKDatObjekt& master) {
        TFormLumraBasket okno(vlastnik);
        okno.SetMaster(master);
        okno.ZobrazModalne();
    };
    TRegistryShellu::Current().ZobrazKosik = [](QWidget* vlastnik) {
        TFormLumraBasket::UkazObsahSchranky(vlastnik, nullptr);
    };
    TKRamceVazeb::Current().FrameSouvisi = [](QWidget* rodic) -> std::unique_ptr<IFrameSouvisi> {
        return std::make_unique<TFrameSouvisi>(rodic);
    };
    TRegistryShellu::Current().ZobrazSouvisejici = [](QWidget* zalozka, TDataSet* objekt) {
        auto* karta = zalozka->findChild<TKartaSouvisi*>(QString(), Qt::FindDirectChildrenOnly);
        if (!karta)
            karta = new TKartaSouvisi(zalozka);
        karta->Zobraz(dynamic_cast<TKWQuery*>(objekt), {});
    };
    TFmViewObjct::Registruj();
    TFormSearch::Registruj();
    RegistrujFrameRP<TFrameRP_OB>();
    RegistrujFrameRP<TFrameRP_OBDM>();
    RegistrujFrameRP<TFrameRP_OBDMBE>();
    RegistrujFrameRP<TFrameRP_OBDMPO>();
    RegistrujFrameRP<TFrameRP_OBDMSM>();
    RegistrujFrameRP<TFrameRP_OBDMSMBD>();
    RegistrujFrameRP<TFrameRP_OBDMSMPL>();
    RegistrujFrameRP<TFrameRP_OBDO>();
    RegistrujFrameRP<TFrameRP_OBDODD>();
    RegistrujFrameRP<TFrameRP_OBDODL>();
    RegistrujFrameRP<TFrameRP_OBDOPEBV>();
    RegistrujFrameRP<TFrameRP_OBDOPEPO>();
    RegistrujFrameRP<TFrameRP_OBDOSK>();
    RegistrujFrameRP<TFrameRP_OBDOZL>();
    RegistrujFrameRP<TFrameRP_OBKOBP>();
    RegistrujFrameRP<TFrameRP_OBKOEM>();
    RegistrujFrameRP<TFrameRP_OBKOHV>();
    RegistrujFrameRP<TFrameRP_OBPCPP>();
    RegistrujFrameRP<TFrameRP_OBPCUP>();
    RegistrujFrameRP<TFrameRP_OBPD>();
    RegistrujFrameRP<TFrameRP_OBSLDKBU>();
    RegistrujFrameRP<TFrameRP_OBSLDKPO>();
    RegistrujFrameRP<TFrameRP_OBSLDKSK>();
    RegistrujFrameRP<TFrameRP_OBSM>();
    RegistrujFrameRP<TFrameRP_OBSMEN>();
    RegistrujFrameRP<TFrameRP_OBSMFL>();
    RegistrujFrameRP<TFrameRP_OBSU>();
    RegistrujFrameRP<TFrameRP_OBSUDL>();
}
