#include "app/accounting/ZalozkyUcetnictvi.h"

#include "app/accounting/FramBanUcty.h"
#include "app/accounting/FramBlizUrcOrg.h"
#include "app/accounting/FramKontaktParDokl.h"
#include "app/accounting/FramKontaktUcty.h"
#include "app/accounting/FramPlatebniKalendar.h"
#include "app/accounting/FramVymahPohled.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"

namespace {

// The frame of the tab as its class.
template <class T>
T* Ramec(QWidget* ramec)
{
    return static_cast<T*>(ramec);
}

// A stored contact that is none of the placeholders of an unnamed one.
bool JeSkutecnyKontakt(const TKDatObjekt& kontakt)
{
    const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    const QString& id = kontakt.Id();
    return !id.isEmpty() && id != glob.IdNoNameOrgan && id != glob.IdNoNameOsoba;
}

// The class the viewer's query reads, else the object's.
QString KodTridy(const TKDatObjekt& objekt, TDataSet* radek)
{
    auto* query = dynamic_cast<TKWQueryTrida*>(radek);
    return query ? query->GetKodTridy() : objekt.KodTridy();
}

// A contact's bank accounts: an account in its edit is saved when the
// viewer leaves it, and one that cannot be saved keeps the contact.
void RegistrujBankovniUcty()
{
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("TabShBanUcty"),
         .Titulek = QStringLiteral("Bankovní účty"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFrameBanUcty(stranka); },
         .Nastav = [](QWidget* ramec, const TKDatObjekt& kontakt) { Ramec<TFrameBanUcty>(ramec)->SetAktObj(&kontakt); },
         .Obnov = [](QWidget* ramec) { Ramec<TFrameBanUcty>(ramec)->Obnov(); },
         .LzeOpustit = [](QWidget* ramec) { return Ramec<TFrameBanUcty>(ramec)->LzeZmenitAktObj(); }});
}

// An organisation's roles as a bank and as a health insurer.
void RegistrujBlizsiUrceni()
{
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("TabShBlizUrcOrg"),
         .Titulek = QStringLiteral("Bližší určení"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFrameBlizUrcOrg(stranka); },
         .Nastav = [](QWidget* ramec, const TKDatObjekt& kontakt) { Ramec<TFrameBlizUrcOrg>(ramec)->SetAktObj(&kontakt); },
         .Obnov = [](QWidget* ramec) { Ramec<TFrameBlizUrcOrg>(ramec)->Obnov(); },
         .Zobrazit =
             [](const TKDatObjekt& kontakt, TDataSet* radek) {
                 return JeSkutecnyKontakt(kontakt)
                     && KodTridy(kontakt, radek).startsWith(QLatin1String("OBSUOR"), Qt::CaseInsensitive);
             }});
}

// The own organisation's calendar is the firm's whole one, any other
// contact's only its own rows.
void RegistrujPlatebniKalendar()
{
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("TabShPlatKal"),
         .Titulek = QStringLiteral("Platební kalendář"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFramePlatebniKalendar(stranka); },
         .Nastav =
             [](QWidget* ramec, const TKDatObjekt& kontakt) {
                 auto* kalendar = Ramec<TFramePlatebniKalendar>(ramec);
                 const QString& vlastni = TDbZakl::Current().GlobInfo().IdUserOrgan;
                 const bool vlastniOrganizace = !vlastni.isEmpty() && kontakt.Id() == vlastni;
                 kalendar->SetRezim(vlastniOrganizace ? 0 : 2);
                 kalendar->SetAktObj(vlastniOrganizace ? nullptr : &kontakt);
             },
         .Obnov = [](QWidget* ramec) { Ramec<TFramePlatebniKalendar>(ramec)->Obnov(); }});
}

// The creditors and debtors of a databox that is a receivable under
// collection (specialisation "P"), among its specialisation's tabs.
void RegistrujVymahanouPohledavku()
{
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSLPS.Spis"),
        {.Jmeno = QStringLiteral("TabShVymahPohled"),
         .Titulek = QStringLiteral("Spis - vymáhaná pohledávka"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFrameVymahPohled(stranka); },
         .Nastav = [](QWidget* ramec, const TKDatObjekt& spis) { Ramec<TFrameVymahPohled>(ramec)->SetAktObj(&spis); },
         .Obnov = [](QWidget* ramec) { Ramec<TFrameVymahPohled>(ramec)->Obnov(); },
         .Zobrazit =
             [](const TKDatObjekt& spis, TDataSet* radek) {
                 const TField* specializace = radek ? radek->FindField(QStringLiteral("SPECIALIZACE_SLPRO")) : nullptr;
                 return !spis.Id().isEmpty() && specializace && specializace->AsString().trimmed().startsWith(u'P');
             }});
}

// The contact's pairable documents as they stood at the end of the finance
// page's range.
void RegistrujParovatelneDoklady()
{
    RegistrujZalozkuAgendy(
        QStringLiteral("TFrameKontaktFinance"),
        {.Jmeno = QStringLiteral("TabShParDokl"),
         .Titulek = QStringLiteral("Párovatelné doklady"),
         .Vytvor = [](QWidget* stranka, TKIniFile*) -> QWidget* { return new TFrameKontaktParDokl(stranka); },
         .Nastav = [](QWidget* ramec,
                      const TKDatObjekt& kontakt) { Ramec<TFrameKontaktParDokl>(ramec)->SetAktObj(&kontakt); },
         .Obnov = [](QWidget* ramec) { Ramec<TFrameKontaktParDokl>(ramec)->Obnov(); },
         .NastavObdobi =
             [](QWidget* ramec, int, int idiDo) {
                 const TKSeznamObdobi* seznam = TDbZakl::Current().GlobInfo().SeznamObdobi();
                 if (const TKDilciUcObdobi* konec = seznam ? seznam->DejDilciObdobiIdi(idiDo) : nullptr)
                     Ramec<TFrameKontaktParDokl>(ramec)->SetDatumDo(ToQDateTime(konec->DtEnd));
                 // The same contact is read again under any range.
                 return false;
             },
         .JenKonecObdobi = true});
}

// The contact's accounts and margins over the finance page's range.
void RegistrujUctyKontaktu()
{
    RegistrujZalozkuAgendy(
        QStringLiteral("TFrameKontaktFinance"),
        {.Jmeno = QStringLiteral("TabShUcty"),
         .Titulek = QStringLiteral("Účty"),
         .Vytvor =
             [](QWidget* stranka, TKIniFile* nastaveni) -> QWidget* {
                 auto* ucty = new TFrameKontaktUcty(stranka);
                 ucty->NactiFormProperty(nastaveni);
                 return ucty;
             },
         .Nastav = [](QWidget* ramec, const TKDatObjekt& kontakt) { Ramec<TFrameKontaktUcty>(ramec)->SetAktObj(&kontakt); },
         .Obnov = [](QWidget* ramec) { Ramec<TFrameKontaktUcty>(ramec)->Obnov(); },
         .Uloz = [](QWidget* ramec,
                    TKIniFile* nastaveni) { Ramec<TFrameKontaktUcty>(ramec)->UlozFormProperty(nastaveni); },
         .NastavObdobi =
             [](QWidget* ramec, int idiOd, int idiDo) {
                 auto* ucty = Ramec<TFrameKontaktUcty>(ramec);
                 const bool jiny = ucty->DucobOd() != idiOd || ucty->DucobDo() != idiDo;
                 ucty->SetRozsah(idiOd, idiDo);
                 return jiny;
             }});
}

} // namespace

void RegistrujZalozkyUcetnictvi()
{
    RegistrujBankovniUcty();
    RegistrujBlizsiUrceni();
    RegistrujPlatebniKalendar();
    RegistrujVymahanouPohledavku();
    RegistrujParovatelneDoklady();
    RegistrujUctyKontaktu();
}
