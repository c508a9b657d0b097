/*
 * Carries out the actions offered on a product: inserting or editing its picture, changing its
 * kind, turning an item into an asset, merging two products and recalculating a costing. Each
 * action works with the shared database session and gets its object from AktObjekt. The ones that
 * change the kind or merge products ask the user first, let the server make the change and then
 * close the viewers that no longer match. Standard exceptions raised during the work are passed to
 * ZpracujVyjimku instead of leaving ExecuteCinnost.
 */
#include "app/stock/CinnostiProduktu.h"

#include "app/contacts/FrmSloucitObjekty.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/tools/KDBImageDlg.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KKalkulace.h"
#include "app/stock/model/KPredmet.h"
#include "app/stock/model/KUlozeniProduktu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QApplication>

namespace {

// This class is kept out of the change of kind on both sides: JeProTridu does not offer the action
// for it, and the dialog removes it from the tree of new kinds.
const QString Platidlo = QStringLiteral("OBPDSKPE");

// Falls back to the code itself when the class list is not there or does not know the code, so a
// message still names the kind.
QString NazevTridy(const QString& kod)
{
    const TKDatovaTrida* trida = DejDatoveTridy() ? DejDatoveTridy()->DejTriduPodleKodu(kod, false) : nullptr;
    return trida ? trida->Nazev() : kod;
}

} // namespace

// One class serves two activities. The flag chosen here fixes the activity code, the caption and
// the hint, and is later handed to UpravObrazekRadku.
TKActCinnostObrazekProduktu::TKActCinnostObrazekProduktu(TComponent* owner, bool zeSouboru)
    : TKActCinnost(owner), FZeSouboru(zeSouboru)
{
    SetKodTridy(QStringLiteral("OBPD"));
    SetKodCinnosti(zeSouboru ? QStringLiteral("IMPORT_IMAGE_PRODU") : QStringLiteral("EDIT_IMAGE_PRODU"));
    SetCaption(zeSouboru ? QStringLiteral("Vložit obrázek") : QStringLiteral("Editovat obrázek"));
}

TKActCinnost* TKActCinnostObrazekProduktu::NovaInstance(TComponent* owner) const
{
    // The flag goes through the constructor, because the code and the caption are derived from it
    // there.
    auto* kopie = new TKActCinnostObrazekProduktu(owner, FZeSouboru);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostObrazekProduktu::SetAktObjekt(const TKDatObjekt* objekt)
{
    // The base has to take the object first, since AktObjekt is read back on the next line.
    TKActCinnost::SetAktObjekt(objekt);
    const TKDatObjekt* produkt = AktObjekt();
    // Without a product the hint returns to the plain caption, so the name of the previous product
    // does not stay in it.
    if (!produkt || produkt->Id().isEmpty()) {
        SetHint(Caption());
        return;
    }
    const QString trida = TDbZakl::Current().WDbLumravia().DejNazevTridy(produkt->KodTridy(), 2).toLower();
    // Both texts go in with a single arg call, so a product name that itself contains "%1" is not
    // taken for a placeholder. For a kind "zboží" and a product "Stůl" the import hint reads:
    // Vložit obrázek zboží, "Stůl".
    SetHint((FZeSouboru ? QStringLiteral("Vložit obrázek %1, \"%2\"") : QStringLiteral("Editovat obrázek %1 \"%2\""))
                .arg(trida, produkt->Nazev()));
}

bool TKActCinnostObrazekProduktu::ExecuteCinnost()
{
    TKDatObjekt* produkt = AktObjekt();
    if (!produkt || produkt->Id().isEmpty())
        return false;
    try {
        TKWQuery dotaz;
        dotaz.SetConnection(&TDbZakl::Current().WDbLumravia());
        dotaz.SetCommandText(KUlozeniProduktu::SqlObrazku);
        // The ID is kept as text while the parameter is a 64-bit number; toLongLong gives 0 for
        // text that is not a number.
        dotaz.ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(produkt->Id().toLongLong());
        return UpravObrazekRadku(dotaz, QStringLiteral("IMAGE_PRODU"), QStringLiteral("Obrázek produktu: ") + produkt->Nazev(),
                                 FZeSouboru);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

TKActCinnostZmenaDruhu::TKActCinnostZmenaDruhu(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBPD"));
    SetKodCinnosti(QStringLiteral("ZMENA_DRUHU_PD"));
    SetCaption(QStringLiteral("Změna druhu produktu"));
}

TKActCinnost* TKActCinnostZmenaDruhu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZmenaDruhu(owner);
    kopie->PrevezmiNastaveni(*this);
    // The replaceable choice of kind is handed on too, so the copy picks the new kind the same way
    // as this instance.
    kopie->VyberDruh = VyberDruh;
    return kopie;
}

bool TKActCinnostZmenaDruhu::JeProTridu(const QString& kodTridy, bool) const
{
    // The prefix lets in OBPD and every code derived from it, such as OBPDSKHMVY. The exclusion
    // compares the whole code, so it drops OBPDSKPE itself but not a longer code beginning with
    // it.
    return kodTridy.startsWith(QLatin1String("OBPD")) && kodTridy != Platidlo;
}

QString TKActCinnostZmenaDruhu::VyberDruhVDialogu(const TKDatObjekt& produkt) const
{
    TFormDialogVyberTridu volba(QApplication::activeWindow());
    volba.setWindowTitle(QStringLiteral("Vyberte nový druh produktu"));
    volba.SetTridaRoot(QStringLiteral("OBPD"));
    volba.TreeTridy()->DeleteKodTridy(Platidlo);
    volba.TreeTridy()->expandAll();
    // The present kind is preselected. Confirming it unchanged returns the same code, which
    // ExecuteCinnost answers with a message and no conversion.
    volba.TreeTridy()->SelectKodTridy(produkt.KodTridy());
    if (TKModalRunner::Current().Spust(volba) != mrOk)
        return QString();
    // A cancelled dialog and a confirmed one without a selected class both give an empty code,
    // which the caller takes as the end of the action.
    const TKDatovaTrida* zvolena = volba.GetVybranaTrida();
    return zvolena ? zvolena->KodTridy() : QString();
}

bool TKActCinnostZmenaDruhu::ExecuteCinnost()
{
    TKDatObjekt* produkt = AktObjekt();
    if (!produkt || produkt->Id().isEmpty())
        return false;
    TDbZakl& db = TDbZakl::Current();
    try {
        QWidget* okno = nullptr;
        // A product open in a viewer is not converted, whatever the answer: Yes only brings that
        // window to the front, and the action ends with false either way.
        if (TGlobAkce::Current().NajdiOtevrenyProhlizec(produkt->Id(), okno)) {
            if (db.DotazAnoNe(QStringLiteral("Tento objekt již je editován v jiném prohlížeči vaší aplikace.\r\n"
                                             "Chcete přepnout do tohoto prohlížeče?")) == mrYes) {
                okno->raise();
                okno->activateWindow();
            }
            return false;
        }
        // When VyberDruh is set it replaces the dialog, and its result goes through the same
        // checks as the user's choice.
        const QString novy = VyberDruh ? VyberDruh(*produkt) : VyberDruhVDialogu(*produkt);
        if (novy.isEmpty())
            return false;
        if (novy == produkt->KodTridy()) {
            db.ZpravaInfo(QStringLiteral("Zvolený druh je stejný jako dosavadní druh produktu %1, nebude se nic převádět")
                              .arg(produkt->Nazev()));
            return false;
        }
        const TKDatovaTrida* trida = DejDatoveTridy() ? DejDatoveTridy()->DejTriduPodleKodu(novy, false) : nullptr;
        // The class must be known, allow creation and be a kind that KUlozeniProduktu can found.
        // The null test comes first because GetCanCreate is called on the class; for an unknown
        // one the warning shows the bare code through NazevTridy.
        if (!trida || !trida->GetCanCreate() || !KUlozeniProduktu::JeZakladatelnyDruh(novy)) {
            db.ZpravaVarovani(QStringLiteral("Nelze vytvářet objekty druhu %1").arg(NazevTridy(novy)));
            return false;
        }
        if (db.DotazAnoNe(QStringLiteral("Převést produkt %1\r\n z druhu  %2\r\n na druh  %3?")
                              .arg(produkt->Nazev(), NazevTridy(produkt->KodTridy()), trida->Nazev())) != mrYes)
            return false;
        TKSQLConnection& session = db.WDbLumravia();
        const TKDotaz zmena = KUlozeniProduktu::DotazZmenaDruhu(produkt->Id(), novy);
        // The statement both makes the change and reports whether it was made. A false answer is
        // an ordinary refusal, explained to the user, while a failure of the statement arrives as
        // an exception.
        if (!session.DejSQLBool(zmena.Sql, false, zmena.Args)) {
            db.ZpravaInfo(QStringLiteral("Druh objektu NEBYL změněn.\r\nPravděpodobně existují propojení, která by po "
                                         "změně\r\ndruhu nebyla v souladu s deklaracemi propojení."));
            return false;
        }
        // The ID is copied before the object is marked as not stable, because it is needed to
        // stabilise the object again and then to find the viewers to close. This happens only
        // after the server has confirmed the change.
        const QString id = produkt->Id();
        produkt->SetStabilni(false);
        produkt->Stabilizuj(id);
        db.ZpravaInfo(QStringLiteral("Druh produktu %1 byl změněn!").arg(produkt->Nazev()));
        TSluzbyObjektu::Current().ZavriProhlizeceObjektu(
            id, QStringLiteral("Kvůli změně druhu objektu se zavírá jeho prohlížeč"));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

TKActCinnostZmenaNaMajetek::TKActCinnostZmenaNaMajetek(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBPR"));
    SetKodCinnosti(QStringLiteral("ZMENA_DRUHU_PR"));
    SetCaption(QStringLiteral("Změna předmětu na majetek"));
}

TKActCinnost* TKActCinnostZmenaNaMajetek::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZmenaNaMajetek(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostZmenaNaMajetek::JeProTridu(const QString& kodTridy, bool) const
{
    // The whole code is compared, so derived classes are not offered the action, among them
    // OBPRMJ, which the asset activities use.
    return kodTridy == QLatin1String("OBPR");
}

bool TKActCinnostZmenaNaMajetek::ExecuteCinnost()
{
    TKDatObjekt* predmet = AktObjekt();
    if (!predmet || predmet->Id().isEmpty())
        return false;
    TDbZakl& db = TDbZakl::Current();
    try {
        QWidget* okno = nullptr;
        // The same rule as for the change of kind: an item open in a viewer is left as it is, and
        // the user can only switch to that window.
        if (TGlobAkce::Current().NajdiOtevrenyProhlizec(predmet->Id(), okno)) {
            if (db.DotazAnoNe(QStringLiteral("Tento objekt již je editován v jiném prohlížeči vaší aplikace.\r\n"
                                             "Chcete přepnout do tohoto prohlížeče?")) == mrYes) {
                okno->raise();
                okno->activateWindow();
            }
            return false;
        }
        if (db.DotazAnoNe(QStringLiteral("Určitě chcete předmět změnit na majetek?")) != mrYes)
            return false;
        TKSQLConnection& session = db.WDbLumravia();
        const TKDotaz dosavadni = KPredmet::DotazCisRada(predmet->Id());
        QString rada = session.DejSQLStr(dosavadni.Sql, QString(), dosavadni.Args);
        // An item without a series starts the input with three spaces. They are trimmed after the
        // input, so confirming them unchanged sends an empty series to the check.
        if (rada.isEmpty())
            rada = QStringLiteral("   ");
        TUserInteraction& ui = TAppContext::Current().UserInteraction();
        // The question is repeated until the server accepts the series or the user cancels, which
        // ends the action with nothing changed. The variable is kept between rounds, so a refused
        // entry is offered again for correction.
        for (;;) {
            if (!ui.InputQuery(QStringLiteral("Volba nové řady"), QStringLiteral("Určete novou číselnou řadu:"), rada))
                return false;
            // Normalised before the check, so that the series checked is the very one used in the
            // change: " ma1 " becomes "MA1" for both.
            rada = rada.toUpper().trimmed();
            const TKDotaz platna = KPredmet::DotazRadaMajetku(predmet->Id(), rada);
            if (session.DejSQLBool(platna.Sql, false, platna.Args))
                break;
            db.ZpravaVarovani(QStringLiteral("Tato řada není pro majetek v příslušném období použitelná."));
        }
        const TKDotaz zmena = KPredmet::DotazZmenaNaMajetek(predmet->Id(), rada);
        if (!session.DejSQLBool(zmena.Sql, false, zmena.Args)) {
            db.ZpravaInfo(QStringLiteral("Druh objektu NEBYL změněn.\r\nPravděpodobně existují propojení, která by po "
                                         "změně\r\ndruhu nebyla v souladu s deklaracemi propojení."));
            return false;
        }
        // As with the change of kind, the ID is saved before the object is made unstable, then
        // serves to stabilise it and to close its viewers.
        const QString id = predmet->Id();
        predmet->SetStabilni(false);
        predmet->Stabilizuj(id);
        db.ZpravaInfo(QStringLiteral("Druh produktu %1 byl změněn!").arg(predmet->Nazev()));
        TSluzbyObjektu::Current().ZavriProhlizeceObjektu(
            id, QStringLiteral("Kvůli změně druhu objektu se zavírá jeho prohlížeč"));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

TKActCinnostSloucitProd::TKActCinnostSloucitProd(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBPD"));
    SetKodCinnosti(QStringLiteral("SLOUCIT_PRODUKTY"));
    SetCaption(QStringLiteral("Sloučit produkty"));
    SetAkceptovatPrava(true);
    SetDisplayModeToolBar(nbdmTextOnly);
    // Ties the action to the browse state, so it is not offered while the data set is being
    // edited.
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnost* TKActCinnostSloucitProd::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostSloucitProd(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

QString TKActCinnostSloucitProd::TextDotazu(const QString& zruseny, const QString& cilovy)
{
    // The names are joined in rather than passed to arg, so a percent sign in them stays as it is.
    return QStringLiteral("Opravdu zrušit produkt\r\n \"") + zruseny +
           QStringLiteral("\"\r\na jeho data převést do produktu\r\n \"") + cilovy + QStringLiteral("\" ?");
}

bool TKActCinnostSloucitProd::ExecuteCinnost()
{
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        TFormSloucitObjekty dialog(QApplication::activeWindow(), session);
        dialog.SetAktObj(AktObjekt());
        if (TKModalRunner::Current().Spust(dialog) != mrOk || !dialog.DejCil())
            return true;
        // Which product disappears is taken from the dialog, not from AktObjekt. The references
        // lead to objects obtained from the dialog, so it has to live until the viewers are
        // closed.
        const TKDatObjekt& zruseny = dialog.Likvidovany();
        const TKDatObjekt& cilovy = *dialog.DejCil();
        if (TDbZakl::Current().DotazAnoNe(TextDotazu(zruseny.Nazev(), cilovy.Nazev())) != mrYes)
            return true;
        // The order of the IDs matters: the product to be removed comes first, the one that
        // receives its data second.
        const TKDotaz slouceni = KUlozeniProduktu::PrikazSlouceni(zruseny.Id(), cilovy.Id());
        session.ProvedSQL(slouceni.Sql, slouceni.Args);
        // Only the removed product's viewers are closed, and only after the merge has run; if the
        // statement throws, they stay open.
        TSluzbyObjektu::Current().ZavriProhlizeceObjektu(
            zruseny.Id(), QStringLiteral("Kvůli sloučení produktů se zavírá prohlížeč zrušeného produktu"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return true;
}

TKActCinnostResetKalk::TKActCinnostResetKalk(TComponent* owner) : TKActCinnost(owner)
{
    setObjectName(QStringLiteral("KActCinnostResetKalk"));
    SetKodTridy(QStringLiteral("OBPDSKHMVY"));
    SetKodCinnosti(QStringLiteral("RESET_KALK"));
    SetCaption(QStringLiteral("Přepočet kalkulace"));
}

TKActCinnost* TKActCinnostResetKalk::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostResetKalk(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostResetKalk::ExecuteCinnost()
{
    const TKDatObjekt* vyrobek = AktObjekt();
    if (!vyrobek || vyrobek->Id().isEmpty())
        return false;
    try {
        TKSQLConnection& spojeni = TDbZakl::Current().WDbLumravia();
        const TKDotaz metodaDotaz = KKalkulace::DotazMetoda(vyrobek->Id());
        const int metoda = spojeni.DejSQLInt(metodaDotaz.Sql, 0, metodaDotaz.Args);
        QString procedura;
        // Method 0, also the default passed to the query, means there is no procedure to look up.
        // The name then stays empty, and DuvodBezMetody judges the method and the name together.
        if (metoda >= 1) {
            const TKDotaz proceduraDotaz = KKalkulace::DotazProcedura(metoda);
            procedura = spojeni.DejSQLStr(proceduraDotaz.Sql, QString(), proceduraDotaz.Args);
        }
        // A non-empty reason stops the action before any choice is offered; an empty one means the
        // recalculation can go on.
        if (const QString duvod = KKalkulace::DuvodBezMetody(metoda, procedura); !duvod.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(duvod);
            return false;
        }
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Přepočet kalkulace"));
        volba.SetInfoText(QStringLiteral("Výrobek\r\n") + vyrobek->Nazev());
        volba.SetRadioGroupTitle(QStringLiteral("Volba činnosti"));
        // Each item is a caption and, after the bar, the code that SelectedItem is compared with.
        volba.SetItems({QStringLiteral("Přepočítat pouze závaznou kalkulaci|Z"),
                        QStringLiteral("Přepočítat pouze pracovní kalkulaci|P"), QStringLiteral("Nepřepočítávat nic|N")});
        volba.SetSelectedItem(QStringLiteral("P"));
        // Cancelling and choosing "N" end alike, with nothing recalculated. Only "Z" or "P" gets
        // through, and that letter is passed on as the argument of the recalculation.
        if (!volba.Execute() || (volba.SelectedItem() != QLatin1String("Z") && volba.SelectedItem() != QLatin1String("P")))
            return false;
        const TKDotaz prepocet = KKalkulace::PrikazPrepocet(vyrobek->Id(), volba.SelectedItem());
        spojeni.ProvedSQL(prepocet.Sql, prepocet.Args);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}
