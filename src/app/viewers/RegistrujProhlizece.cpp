/*
 * Connects the viewer dialogs, frames and actions to the registries through which the rest of the
 * program opens them, so that callers need not know the concrete forms. RegistrujProhlizece fills
 * the hooks of the shell, the object windows, the shared services, the link frames and the error
 * dialogs, largely with short lambdas. A hook typically either builds a form on the stack, sets it
 * up and runs it modally, or returns a new object that its caller owns. The generic viewer,
 * summary frame and folder view are registered at the end.
 */
#include "app/viewers/RegistrujProhlizece.h"

#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/modules/KPrirazeniVazeb.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/KKartaSouvisi.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/base/NabidkaPrekladu.h"
#include "app/viewers/base/TKActCinnostObjct.h"
#include "app/viewers/dialogs/FrmDeletedObjInfo.h"
#include "app/viewers/dialogs/FrmDialogObjekt.h"
#include "app/viewers/dialogs/FrmHistObjektu.h"
#include "app/viewers/dialogs/FrmInfoCisRada.h"
#include "app/viewers/dialogs/FrmLumraBasket.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "app/viewers/dialogs/FrmSearch.h"
#include "app/viewers/dialogs/FrmSimpleQuery.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbyTridy.h"
#include "app/viewers/dialogs/KOknaObjektu.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/links/FramSouvisi.h"
#include "app/viewers/links/FramVazba.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "app/viewers/lists/FrmInfoQuery.h"
#include "app/viewers/properties/FrmObjektDetail.h"
#include "app/viewers/summary/FramRP_OB.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/queries/TKDatovaTridaZasilka.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/AppContext.h"
#include "visual/controls/FramQuickViewXML.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/report/FrmTiskManazer.h"

#include <QPointer>
#include <QTextDocument>

namespace {

// "Informace o propojení" of a relation, modal.
void ZobrazInformaceOPropojeni(const QString& idVazby, QWidget* rodic)
{
    // The form lives on the stack, so the call below has to block until the window closes; the
    // true asks for that modal run.
    TFormVazba okno(rodic);
    okno.FrameVazba()->ZobrazVazbu(idVazby);
    ZobrazFormular(&okno, true);
}

// The XML preview of the object lists: the quick view, beside the list.
class TNahledXMLSeznamu : public IFrameNahledXML {
public:
    explicit TNahledXMLSeznamu(QWidget* rodic) : FRamec(new TFrameQuickViewXML(rodic)) { FRamec->SetVertical(true); }
    // The parent widget may have deleted the frame already; the QPointer is then null and the
    // delete does nothing. Otherwise the preview takes its frame away with it.
    ~TNahledXMLSeznamu() override { delete FRamec; }
    QWidget* Ramec() override { return FRamec; }
    void ZobrazObjekt(const QString& idObjektu) override { FRamec->SetObjekt(idObjektu); }

private:
    QPointer<TFrameQuickViewXML> FRamec;
};

} // namespace

// The opener, the object choice, the history and the generic viewer, the
// fallback summary frame "OB" and the default folder view "*".
void RegistrujProhlizece()
{
    // The contact query registers itself when its unit is linked in; the
    // viewers are where the program needs it.
    RegisterClassQueTridy(&TKWQueryKontakt::Trida_);
    RegistrujDatovouTriduZasilky();
    TNabidkaPrekladu::Nainstaluj();
    TRegistryShellu::Current().CreateProhlizec = &CreateProhlizec;
    // The dialog is returned without being shown: the caller owns it and decides when it runs.
    TRegistryShellu::Current().VytvorDialogObjekt = [](QWidget* vlastnik) -> std::unique_ptr<IKDialogObjekt> {
        return std::make_unique<TFormDialogObjekt>(vlastnik);
    };
    // A lambda is needed because ZobrazHistoriiObjektu is overloaded: this hook uses the form that
    // takes an id, the next two the form that takes an object.
    TRegistryShellu::Current().ZobrazHistoriiObjektu = [](const QString& id, QWidget* rodic, int typ) {
        ZobrazHistoriiObjektu(id, rodic, typ);
    };
    TOknaObjektu::Current().Historie = [](QWidget* vlastnik, const TKDatObjekt& objekt, int predvolba,
                                          const TKAppVazbaAVI* avizo) {
        ZobrazHistoriiObjektu(vlastnik, objekt, predvolba, avizo);
    };
    // This hook's signature has no preselection and no notice, so 0 and null are passed for them.
    TFormDeletedObjInfo::OknoHistorie() = [](QWidget* vlastnik, const TKDatObjekt& objekt) {
        ZobrazHistoriiObjektu(vlastnik, objekt, 0, nullptr);
    };
    TRegistryShellu::Current().NactiTextyCinnosti = &NactiTextyCinnosti;
    TRegistryShellu::Current().ZobrazSmazanyObjekt = [](const QString& id, QWidget* rodic) {
        TFormDeletedObjInfo okno(rodic);
        // The id goes in before the modal run, since ZobrazFormular returns only after the window
        // has closed.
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
    // The form learns its whole task from p, one setter per field. A field added to
    // TKPrirazeniVazeb has no effect here until it is copied as well.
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
    // Builds a new set at each call, so the caller owns its actions alone. The order of the
    // push_back calls is the order in the returned vector.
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
    // The context already owns the hooks; the reference returned by Set lets them be filled in
    // place.
    haky.OnPopisSituace = &PopisSituace;
    // The error dialogs know the object by a number, while ZobrazVlastnostiObjektu takes the id as
    // text.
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
    // The hook carries no owner widget, so the properties open with a null one.
    TOknaObjektu::Current().Vlastnosti = [](const TKDatObjekt& objekt, TKWQuerySezDO* seznam) {
        ZobrazVlastnostiObjektu(nullptr, objekt, seznam);
    };
    // The report manager's monitor of its print dataset.
    TAppContext::Current().Set(std::make_unique<TMonitorTiskovehoDatasetu>(
        TMonitorTiskovehoDatasetu{[](TSQLQuovaDataSet& data, QWidget* vlastnik) {
            // The window borrows the dataset by address and dies at the end of the lambda, so
            // Spust has to keep control until it is closed.
            TFormInfoQuery okno(vlastnik);
            okno.SetQueInfo(&data);
            TKModalRunner::Current().Spust(okno);
        }}));
    // The dated text block of the shared services is written in the note window.
    TOknaSluzeb::Current().ZadejText = [](QWidget* vlastnik, const QString& titulek, QTextDocument& text) {
        TFormPripominka okno(vlastnik);
        // Plain text is switched off because the result is read back as HTML.
        okno.SetProstyText(false);
        okno.setWindowTitle(titulek);
        // A result other than mrOk returns before text is touched, so a cancelled note leaves the
        // caller's document as it was.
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
    TKRamceVazeb::Current().NahledXML = [](QWidget* rodic) -> std::unique_ptr<IFrameNahledXML> {
        return std::make_unique<TNahledXMLSeznamu>(rodic);
    };
    TKRamceVazeb::Current().FrameSouvisi = [](QWidget* rodic) -> std::unique_ptr<IFrameSouvisi> {
        return std::make_unique<TFrameSouvisi>(rodic);
    };
    TRegistryShellu::Current().ZobrazSouvisejici = [](QWidget* zalozka, TDataSet* objekt) {
        // A tab gets one card. The search covers direct children only, so a card nested deeper is
        // not mistaken for this one; the first call creates it as a child of the tab and later
        // calls reuse it.
        auto* karta = zalozka->findChild<TKartaSouvisi*>(QString(), Qt::FindDirectChildrenOnly);
        if (!karta)
            karta = new TKartaSouvisi(zalozka);
        // The cast gives null when objekt is null or is not a TKWQuery, and the card is then shown
        // with null.
        karta->Zobraz(dynamic_cast<TKWQuery*>(objekt), {});
    };
    TFmViewObjct::Registruj();
    TFormSearch::Registruj();
    RegistrujFrameRP<TFrameRP_OB>();
    RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmFolderViewDflt"), TFmFolderViewDflt::Trida());
}
