/*
 * Connects the contact agenda to the rest of the program by registering its module, viewers,
 * summary frames and extra tabs, and by filling the slots for service windows with callbacks.
 * RegistrujKontakty does this in one pass; control returns here later, when a viewer makes a tab
 * or another part asks for a window. The callbacks that need the database session fetch it from
 * TDbZakl::Current() when they run, not at registration.
 */
#include "app/contacts/RegistrujKontakty.h"

#include "app/contacts/CinnostiKontaktu.h"
#include "app/contacts/FmeViewAnketa.h"
#include "app/contacts/FmeViewBezPosta.h"
#include "app/contacts/FmeViewDistrList.h"
#include "app/contacts/FmeViewDotaznik.h"
#include "app/contacts/FmeViewHovor.h"
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FmeViewMarka.h"
#include "app/contacts/FmeViewUdalost.h"
#include "app/contacts/FmeViewGrpUser.h"
#include "app/contacts/FmeViewUkol.h"
#include "app/contacts/FramDetailInfoOrg.h"
#include "app/contacts/FramRP_OBPCTS.h"
#include "app/contacts/FramKontaktRekapitulace.h"
#include "app/contacts/FramKontaktSpisy.h"
#include "app/contacts/FramOrgJednotky.h"
#include "app/contacts/FrmDialogElAdrVyskyt.h"
#include "app/contacts/FrmDialogElAdresy.h"
#include "app/contacts/FramRP_OBKOBP.h"
#include "app/contacts/FramRP_OBKOHV.h"
#include "app/contacts/FramRP_OBSU.h"
#include "app/contacts/FramRP_OBSUDL.h"
#include "app/contacts/FramSlozkaWeb.h"
#include "app/contacts/FmeManyViewDListUsers.h"
#include "app/contacts/FrmModulKontakty.h"
#include "app/contacts/model/KRekapitulaceKontaktu.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"

namespace {

// The databox's "Webové rozhraní": how the folder shows on the web portal.
void RegistrujWebSlozky()
{
    // The cast is unchecked: it holds because the tab's events are meant to get back the very
    // frame that Vytvor made. The later lambdas copy this helper, since they outlive the function.
    const auto web = [](QWidget* ramec) { return static_cast<TFrameSlozkaWeb*>(ramec); };
    // Designated initializers must follow the order in which the structure declares its members.
    // Members not named here keep their defaults, so this tab has no saving of settings and no
    // condition for showing.
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSLPS"),
        {.Jmeno = QStringLiteral("TabShWeboveRozhrani"),
         .Titulek = QStringLiteral("Webové rozhraní"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* {
             return new TFrameSlozkaWeb(stranka, TDbZakl::Current().WDbLumravia());
         },
         .Nastav = [web](QWidget* ramec, const TKDatObjekt& slozka) { web(ramec)->SetSlozka(&slozka); },
         .Obnov = [web](QWidget* ramec) { web(ramec)->Obnov(); }});
}

// Condition shared by the two tabs meant for organisations. It tests a prefix, so "OBSUOR" and
// longer codes starting with it pass while plain "OBSU" does not. A contact without an id is
// refused whatever its class. The data set is not used; the parameter is there to fit the
// signature of Zobrazit.
bool JeUlozenaOrganizace(const TKDatObjekt& kontakt, TDataSet*)
{
    return !kontakt.Id().isEmpty() && kontakt.KodTridy().startsWith(QLatin1String("OBSUOR"));
}

// The contact viewer's files, an organisation's units and what is known of
// its information system.
void RegistrujZalozkyKontaktu()
{
    const auto spisy = [](QWidget* ramec) { return static_cast<TFrameKontaktSpisy*>(ramec); };
    // This tab needs only an id, so it shows for persons as well as organisations. Uloz is the
    // counterpart of the NactiIni call in Vytvor; a setting added to one has to be added to the
    // other.
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("TabShSpisy"),
         .Titulek = QStringLiteral("Spisy"),
         .Vytvor = [](QWidget* stranka, TKIniFile* ini) -> QWidget* {
             auto* ramec = new TFrameKontaktSpisy(stranka);
             // Loaded before the frame is returned, so the settings are in place when Nastav hands
             // over the first contact.
             ramec->NactiIni(ini);
             return ramec;
         },
         .Nastav = [spisy](QWidget* ramec, const TKDatObjekt& kontakt) { spisy(ramec)->SetKontakt(&kontakt); },
         .Obnov = [spisy](QWidget* ramec) { spisy(ramec)->Obnov(); },
         .Uloz = [spisy](QWidget* ramec, TKIniFile* ini) { spisy(ramec)->UlozIni(ini); },
         .Zobrazit = [](const TKDatObjekt& kontakt, TDataSet*) { return !kontakt.Id().isEmpty(); }});
    const auto jednotky = [](QWidget* ramec) { return static_cast<TFrameOrgJednotky*>(ramec); };
    // Registered for the whole class "OBSU" like the files tab; JeUlozenaOrganizace narrows it to
    // organisations.
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("TabShOrgJednotky"),
         .Titulek = QStringLiteral("Organizační jednotky"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFrameOrgJednotky(stranka); },
         .Nastav = [jednotky](QWidget* ramec, const TKDatObjekt& kontakt) { jednotky(ramec)->SetKontakt(&kontakt); },
         .Obnov = [jednotky](QWidget* ramec) { jednotky(ramec)->Obnov(); },
         .Zobrazit = JeUlozenaOrganizace});
    const auto detail = [](QWidget* ramec) { return static_cast<TFrameDetailInfoOrg*>(ramec); };
    // Of the three contact tabs this is the one that can object to being left: LzeOpustit passes
    // on the frame's own answer. A frame that gains unsaved input needs the same hook.
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("TabShDetailInfoOrg"),
         .Titulek = QStringLiteral("Informace o IS"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFrameDetailInfoOrg(stranka); },
         .Nastav = [detail](QWidget* ramec, const TKDatObjekt& kontakt) { detail(ramec)->SetKontakt(&kontakt); },
         .Obnov = [detail](QWidget* ramec) { detail(ramec)->Obnov(); },
         .Zobrazit = JeUlozenaOrganizace,
         .LzeOpustit = [detail](QWidget* ramec) { return detail(ramec)->LzeOpustit(); }});
}

} // namespace

// Each slot filled below holds one function, so a later assignment to the same slot replaces the
// one made here. The lambdas take all they need as arguments and capture nothing, so none of them
// depends on this function's locals.
void RegistrujKontakty()
{
    RegistrujModulCW<TFormModulKontakty>(QStringLiteral("KON"));
    TFmViewKontakt::Registruj();
    RegistrujCinnostiKontaktu();
    TFmViewMarka::Registruj();
    TFmViewBezPosta::Registruj();
    TFmViewAnketa::Registruj();
    TFmViewHovor::Registruj();
    TFmViewDotaznik::Registruj();
    TFmViewUdalost::Registruj();
    TFmViewUkol::Registruj();
    TFmViewGrpUser::Registruj();
    RegistrujFrameRP<TFrameRP_OBPCTS>();
    TFmViewDistrList::Registruj();
    RegistrujFrameRP<TFrameRP_OBSU>();
    RegistrujFrameRP<TFrameRP_OBSUDL>();
    RegistrujFrameRP<TFrameRP_OBKOBP>();
    RegistrujFrameRP<TFrameRP_OBKOHV>();
    RegistrujWebSlozky();
    RegistrujZalozkyKontaktu();
    TOknaSluzeb& okna = TOknaSluzeb::Current();
    // The dialog is a local object, so it has to be run modally and is destroyed when the callback
    // ends.
    okna.VyskytElAdr = [](QWidget* vlastnik, const QString& idEladr) {
        TFormDialogElAdrVyskyt dialog(vlastnik, TDbZakl::Current().WDbLumravia());
        // The id comes as text; toLongLong turns "17" into 17, and empty or non-numeric text into
        // 0.
        dialog.SetIdEladr(idEladr.toLongLong());
        TKModalRunner::Current().Spust(dialog);
    };
    // The address types, contact and preselected address must be set before Zobraz, which shows
    // the dialog; its result is passed straight to the caller.
    okna.ElAdresyKontaktu = [](QWidget* vlastnik, const QString& typy, const QString& idKontaktu,
                               const QString& idEladr) {
        TFormDialogElAdresy dialog(vlastnik, TDbZakl::Current().WDbLumravia());
        dialog.SetTypyAdres(typy);
        dialog.SetIdKontaktu(idKontaktu);
        dialog.IdEladrVyber = idEladr;
        return dialog.Zobraz();
    };
    // Uses the same dialog as ElAdresyKontaktu but switched to choosing addressees. Nothing is
    // returned, so the caller's list is the way a choice can get back.
    okna.VyberElAdresKontaktu = [](QWidget* vlastnik, const QString& typy, const QString& idKontaktu,
                                   TSeznamAdresatu& seznam, int druhKopie) {
        TFormDialogElAdresy dialog(vlastnik, TDbZakl::Current().WDbLumravia());
        dialog.SetTypyAdres(typy);
        dialog.SetIdKontaktu(idKontaktu);
        dialog.SetVyberAdresata(true);
        // The dialog gets the address of the caller's list, not a copy; the list must live until
        // Zobraz returns.
        dialog.SeznamAdresatu = &seznam;
        // The number is cast without a check, so the caller must pass a value of
        // TDruhKopieZasilky.
        dialog.DruhKopie = static_cast<TDruhKopieZasilky>(druhKopie);
        dialog.Zobraz();
    };
    // Unlike its neighbours, this function is called right now, and what it returns is stored in
    // the slot.
    okna.AktivniZastupovani = UkazAktivniZastupovani;
    // The owner must not be null, because its window is asked for the settings. When that window
    // is not a TKForm, the cast gives null and the panel starts without stored settings.
    okna.SeznamyDL = [](QWidget* vlastnik) -> QWidget* {
        auto* ramec = new TFmManyViewDListUsers(vlastnik, TDbZakl::Current().WDbLumravia());
        // The lists panel keeps its height in the hosting window's settings.
        if (auto* okno = qobject_cast<TKForm*>(vlastnik->window()))
            ramec->NactiIni(okno->GetFormProperty());
        // Comes after NactiIni, so that the list appears with the stored settings already applied.
        ramec->ZobrazSeznamDL(true);
        return ramec;
    };
    // The frame is handed over in a unique_ptr, so it belongs to the caller, whereas SeznamyDL
    // returns a plain pointer.
    TKRamceVazeb::Current().KontaktRekapitulace = [](QWidget* rodic) -> std::unique_ptr<IFrameKontaktRekapitulace> {
        return std::make_unique<TFrameKontaktRekapitulace>(rodic);
    };
    // Every viewer's warning reads the actor's amounts as the recapitulation does.
    TFmView::SloupceSaldaKontaktu() = [](const QString&, const QString& akter) {
        // Only the actor decides the columns; the first argument is ignored.
        return KRekapitulaceKontaktu::SloupcePohledavekAZavazku(akter);
    };
}
