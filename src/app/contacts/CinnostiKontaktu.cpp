#include "app/contacts/CinnostiKontaktu.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/contacts/FrmDialogCreateUser.h"
#include "app/contacts/FrmDialogICO.h"
#include "app/contacts/FrmDialogTituly.h"
#include "app/contacts/FrmPravaUziv.h"
#include "app/contacts/FrmSloucitObjekty.h"
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FramKontaktFinance.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/catalogue/FrmKurzovniListek.h"
#include "app/shell/tools/KDBImageDlg.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TDataSource.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QObject>

namespace {

// The person is the contact person of the organisation made for it.
constexpr int TypVazbyOrganizaceOsoby = 213;

TKSQLConnection& Spojeni() { return TDbZakl::Current().WDbLumravia(); }

QString NeboNeurceno(const QString& text) { return text.isEmpty() ? QStringLiteral("<neurčeno>") : text; }

// "Ulice, Místo", trimmed; empty without either.
QString RadekAdresy(const TKActCinnostSloucitKont::TPopisKontaktu& p)
{
    QString radek = p.Ulice.isEmpty() ? QString() : p.Ulice + QStringLiteral(", ");
    return (radek + p.Misto).trimmed();
}

QString RadekIdentifikace(const TKActCinnostSloucitKont::TPopisKontaktu& p)
{
    if (p.Osoba)
        return QStringLiteral("RČ: ") + NeboNeurceno(p.RodneCislo) + QStringLiteral(", dat. nar.: ")
            + NeboNeurceno(p.DatumNarozeni);
    return QStringLiteral("IČO: ") + NeboNeurceno(p.Ico) + QStringLiteral(", DIČ: ") + NeboNeurceno(p.Dic);
}

// The hint of an activity over the named current object, its caption
// without one.
QString NapovedaObjektu(const TKActCinnost& cinnost, const QString& vzor)
{
    const TKDatObjekt* objekt = cinnost.AktObjekt();
    return objekt && !objekt->Id().isEmpty() ? vzor.arg(objekt->Nazev()) : cinnost.Caption();
}

QString PopisStrany(const TKActCinnostSloucitKont::TPopisKontaktu& p)
{
    QString text = p.Nazev + QStringLiteral(",\r\n");
    const QString adresa = RadekAdresy(p);
    if (!adresa.isEmpty())
        text += adresa + QStringLiteral(",\r\n");
    return text + RadekIdentifikace(p);
}

// Holds the registered activities until a login's activity list takes them.
struct TCinnostiKontaktuBezSeznamu {
    QObject Rodic;
};

template <class TCinnost>
void RegistrujCinnostKontaktu()
{
    TAppContext& context = TAppContext::Current();
    auto* drzitel = context.Find<TCinnostiKontaktuBezSeznamu>();
    if (!drzitel)
        drzitel = &context.Set(std::make_unique<TCinnostiKontaktuBezSeznamu>());
    auto* cinnost = new TCinnost();
    cinnost->QObject::setParent(&drzitel->Rodic);
    RegistrujCinnost(cinnost);
}

} // namespace

// ---- Merge -------------------------------------------------------------------

TKActCinnostSloucitKont::TKActCinnostSloucitKont(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSU"));
    SetKodCinnosti(QStringLiteral("SLOUCIT_KONTAKTY"));
    SetCaption(QStringLiteral("Sloučit kontakty"));
    SetAkceptovatPrava(true);
    SetDisplayModeToolBar(nbdmTextOnly);
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnost* TKActCinnostSloucitKont::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostSloucitKont(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

TKActCinnostSloucitKont::TPopisKontaktu TKActCinnostSloucitKont::NactiPopis(TKSQLConnection& session,
                                                                            const QString& id)
{
    TPopisKontaktu popis;
    TKCteni cteni(&session,
                  KDotazyKontaktu::SqlPopisuKontaktu(),
                  {SQLArgId(QStringLiteral("Id"), id)});
    TDataSet& data = cteni.Data();
    if (data.Eof())
        return popis;
    const QString kod = data.Fields()[0]->AsString();
    popis.NazevTridy = session.DejNazevTridy(kod, 1);
    popis.Nazev = data.Fields()[1]->AsString();
    popis.Ulice = data.Fields()[2]->AsString();
    popis.Misto = data.Fields()[3]->AsString();
    popis.Ico = data.Fields()[4]->AsString();
    popis.Dic = data.Fields()[5]->AsString();
    popis.Osoba = kod.left(6) == QLatin1String("OBSUOS");
    popis.RodneCislo = data.Fields()[6]->AsString();
    if (!data.Fields()[7]->IsNull() && data.Fields()[7]->AsDateTime().isValid())
        popis.DatumNarozeni = data.Fields()[7]->AsDateTime().date().toString(QStringLiteral("d.M.yyyy"));
    return popis;
}

QString TKActCinnostSloucitKont::TextDotazu(const TPopisKontaktu& zdroj, int rodZdroje, const QString& tridaCile7,
                                           const TPopisKontaktu& cil)
{
    static const char* const smazan[] = {"smazán", "smazána", "smazáno"};
    static const char* const jeho[] = {"jeho", "její", "jeho"};
    const int rod = rodZdroje >= 0 && rodZdroje <= 2 ? rodZdroje : 0;
    return zdroj.NazevTridy + u' ' + PopisStrany(zdroj) + QStringLiteral("\r\n\r\n")
        + QStringLiteral("bude %1 a všechna %2 data budou spojena s %3")
              .arg(QString::fromUtf8(smazan[rod]), QString::fromUtf8(jeho[rod]), tridaCile7.toLower())
        + QStringLiteral("\r\n\r\n") + PopisStrany(cil);
}

bool TKActCinnostSloucitKont::ExecuteCinnost()
{
    try {
        TKSQLConnection& session = Spojeni();
        TFormSloucitObjekty dialog(QApplication::activeWindow(), session);
        dialog.SetAktObj(AktObjekt());
        if (TKModalRunner::Current().Spust(dialog) != mrOk || !dialog.DejCil())
            return true;
        const QString idZdroje = dialog.Likvidovany().Id();
        const QString idCile = dialog.DejCil()->Id();
        const TKDatovaTrida* trida = dialog.Likvidovany().DatovaTrida();
        const QString dotaz = TextDotazu(NactiPopis(session, idZdroje), trida ? trida->Rod() : 0,
                                         session.DejNazevTridy(dialog.DejCil()->KodTridy(), 7),
                                         NactiPopis(session, idCile));
        if (TDbZakl::Current().DotazAnoNe(dotaz) != mrYes)
            return true;
        session.ProvedSQL(KDotazyKontaktu::SqlSlouceni(idZdroje, idCile));
        TSluzbyObjektu::Current().ZavriProhlizeceObjektu(
            idZdroje, QStringLiteral("Kvůli sloučení kontaktů se zavírá prohlížeč sloučeného kontaktu"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return true;
}

// ---- Change of kind ----------------------------------------------------------

TKActCinnostZmenaDruhuSU::TKActCinnostZmenaDruhuSU(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSU"));
    SetKodCinnosti(QStringLiteral("ZMENA_DRUHU_SU"));
    SetCaption(QStringLiteral("Změna druhu kontaktu"));
}

TKActCinnost* TKActCinnostZmenaDruhuSU::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZmenaDruhuSU(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostZmenaDruhuSU::JeProTridu(const QString& kodTridy, bool) const
{
    return kodTridy == QLatin1String("OBSUOS") || kodTridy == QLatin1String("OBSUOR");
}

bool TKActCinnostZmenaDruhuSU::ExecuteCinnost()
{
    TKDatObjekt* objekt = AktObjekt();
    if (!objekt || objekt->Id().isEmpty())
        return false;
    TDbZakl& db = TDbZakl::Current();
    try {
        QWidget* okno = nullptr;
        if (TGlobAkce::Current().NajdiOtevrenyProhlizec(objekt->Id(), okno)) {
            if (db.DotazAnoNe(QStringLiteral("Tento objekt již je editován v jiném prohlížeči vaší aplikace.\r\n"
                                             "Chcete přepnout do tohoto prohlížeče?"))
                == mrYes) {
                okno->raise();
                okno->activateWindow();
            }
            return false;
        }
        const QString kod = objekt->KodTridy();
        QString cil;
        TKDatObjekt matka;
        if (kod == QLatin1String("OBSUOS")) {
            cil = QStringLiteral("OBSUOR");
        } else if (kod == QLatin1String("OBSUOR")) {
            TKRadioButtonDialog volba;
            volba.SetTitle(QStringLiteral("Volba cílového druhu"));
            volba.SetRadioGroupTitle(QStringLiteral("Cílový druh"));
            volba.SetPovinnyVyber(true);
            volba.SetItems({QStringLiteral("Osoba|OBSUOS"), QStringLiteral("Organizační jednotka|OBSUOJ"),
                            QStringLiteral("Zpět - nepřevádět|X")});
            volba.SetSelectedItem(QStringLiteral("X"));
            if (!volba.Execute() || volba.SelectedItem() == QLatin1String("X"))
                return false;
            cil = volba.SelectedItem();
            if (cil == QLatin1String("OBSUOJ")) {
                TKFilter filtr;
                const QString jina = KDotazyKontaktu::PodminkaJinehoObjektu(objekt->Id());
                filtr.PridejVyraz(jina, jina);
                if (!TGlobAkce::Current().VyberObjekt(QStringLiteral("OBSUOR"), QApplication::activeWindow(), matka,
                                                      QStringLiteral("Mateřská organizace"), 0, &filtr)
                    || matka.Id().isEmpty())
                    return false;
            }
        } else {
            db.ZpravaInfo(QStringLiteral("Tento druh kontaktu nelze převádět na jiný"));
            return false;
        }
        TKSQLConnection& session = Spojeni();
        const QString dotaz = QStringLiteral("Převést ") + session.DejNazevTridy(kod, 4) + QStringLiteral(" \"")
            + objekt->Nazev() + QStringLiteral("\" na ") + session.DejNazevTridy(cil, 4) + u'?';
        if (db.DotazAnoNe(dotaz) != mrYes)
            return false;
        if (!session.DejSQLBool(KDotazyKontaktu::SqlZmenyDruhu(objekt->Id(), cil, matka.Id()))) {
            db.ZpravaInfo(QStringLiteral("Druh kontaktu NEBYL změněn.\r\nPravděpodobně existují propojení, která by "
                                         "po změně\r\ndruhu nebyla v souladu s deklaracemi propojení."));
            return false;
        }
        const QString id = objekt->Id();
        objekt->SetStabilni(false);
        objekt->Stabilizuj(id);
        db.ZpravaInfo(QStringLiteral("Druh objektu byl změněn."));
        TSluzbyObjektu::Current().ZavriProhlizeceObjektu(
            id, QStringLiteral("Kvůli změně druhu kontaktu se zavírá jeho prohlížeč"));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

// ---- Organisation of a person -----------------------------------------------

TKActCinnostVytvorOrgan::TKActCinnostVytvorOrgan(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSUOS"));
    SetKodCinnosti(QStringLiteral("VYTVOR_ORGANIZACI"));
    SetCaption(QStringLiteral("Vytvoř organizaci k osobě"));
}

TKActCinnost* TKActCinnostVytvorOrgan::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostVytvorOrgan(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostVytvorOrgan::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(NapovedaObjektu(*this, QStringLiteral("Vytvoř organizaci k osobě \"%1\"")));
}

bool TKActCinnostVytvorOrgan::ExecuteCinnost()
{
    TKDatObjekt* osoba = AktObjekt();
    if (!osoba || osoba->Id().isEmpty())
        return false;
    try {
        TKSQLConnection& session = Spojeni();
        QStringList polozky;
        {
            TKCteni cteni(&session, KDotazyKontaktu::SqlOrganizaciJmena(osoba->Nazev()));
            TDataSet& data = cteni.Data();
            for (data.First(); !data.Eof(); data.Next())
                polozky << QStringLiteral("ukázat %1 [%2]|%3")
                               .arg(data.Fields()[2]->AsString(), data.Fields()[0]->AsString(),
                                    data.Fields()[1]->AsString());
        }
        if (!polozky.isEmpty()) {
            TKRadioButtonDialog volba;
            volba.SetTitle(Caption());
            volba.SetRadioGroupTitle(QStringLiteral("Vyberte další krok"));
            volba.SetInfoText(QStringLiteral("Již existuje organizace se stejným jménem jako je jméno osoby."));
            volba.SetItems(polozky << QStringLiteral("pokračovat v zadání|PO"));
            volba.SetSelectedItem(QStringLiteral("PO"));
            if (!volba.Execute())
                return false;
            if (volba.SelectedItem() != QLatin1String("PO")) {
                TGlobAkce::Current().OtevriProhlizecId(volba.SelectedItem(), QApplication::activeWindow(), false);
                return false;
            }
        }
        TFormDialogICO dialogIco(QApplication::activeWindow(), session);
        dialogIco.setWindowTitle(QStringLiteral("IČO pro novou organizaci"));
        dialogIco.SetJmenoOsoby(osoba->Nazev());
        if (TKModalRunner::Current().Spust(dialogIco) != mrOk)
            return false;

        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(QStringLiteral("OBSUOR"));
        zadost.SetMasterObjekt(osoba);
        TKVazba vazba(&session);
        vazba.SetIdTypu(TypVazbyOrganizaceOsoby);
        zadost.SetVazba(&vazba);
        zadost.SetRezim(kzp_Novy);
        TParams* params = zadost.DejParams();
        auto pridej = [params](const QString& jmeno, const QString& hodnota) {
            params->CreateParam(TFieldType::ftString, jmeno, TParamType::ptInput)->SetAsString(hodnota);
        };
        pridej(QStringLiteral("NAZEV_OBJCT"), osoba->Nazev());
        pridej(QStringLiteral("ICO_ORGAN"), dialogIco.DejICO());
        TKCteni adresa(&session, KDotazyKontaktu::SqlPrvniAdresy(osoba->Id()));
        TDataSet& data = adresa.Data();
        // The first address's columns, named as the contact query names them.
        const char* const sloupce[] = {"STAT_1_SUBJC", "PSC_1_SUBJC", "DFLT_MISTO_SUBJC", "DFLT_ULICE_SUBJC"};
        for (int i = 0; i < 4; ++i)
            pridej(QString::fromLatin1(sloupce[i]), data.Eof() ? QString() : data.Fields()[i]->AsString());
        TGlobAkce::Current().OtevriProhlizec(zadost, QApplication::activeWindow());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

// ---- User administration ----------------------------------------------------

TKActCinnostUzivaEdit::TKActCinnostUzivaEdit(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSUOS"));
    SetKodCinnosti(QStringLiteral("UZIVA_EDIT"));
    SetAkceptovatPrava(false);
    SetCaption(QStringLiteral("Administrace uživatele"));
}

TKActCinnost* TKActCinnostUzivaEdit::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostUzivaEdit(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostUzivaEdit::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(NapovedaObjektu(*this, QStringLiteral("Administrace uživatele \"%1\"")));
}

bool TKActCinnostUzivaEdit::GetEnabledPrava()
{
    return TDbZakl::Current().UserLumra().GetGrpUsrAdmin();
}

bool TKActCinnostUzivaEdit::ExecuteCinnost()
{
    const auto vymaz = qScopeGuard([this] { FIdVzoru.clear(); });
    try {
        return Proved();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

bool TKActCinnostUzivaEdit::Proved()
{
    TKSQLConnection& session = Spojeni();
    TDbZakl& db = TDbZakl::Current();
    TKDatObjekt* osoba = AktObjekt();
    const bool existuje = osoba && !osoba->Id().isEmpty();
    QString id = existuje ? osoba->Id() : QString();
    const bool uzivatel =
        existuje && session.DejSQLBool(KDotazyKontaktu::SqlJeUzivatel(id));
    if (!uzivatel) {
        if (!session.JeSecurityAdmin()) {
            db.ZpravaInfo(QStringLiteral("Nejste v databázi zařazen do skupiny Security_admin,\r\n"
                                         "nemůžete modifikovat jiné uživatele"));
            return false;
        }
        TFormDialogCreateUser dialog(QApplication::activeWindow(), session);
        dialog.SetJmenaEditovatelna(!existuje);
        if (existuje) {
            TKCteni jmena(&session, KDotazyKontaktu::SqlJmenOsoby(id));
            if (!jmena.Data().Eof()) {
                dialog.SetJmeno(jmena.Data().Fields()[0]->AsString());
                dialog.SetPrijmeni(jmena.Data().Fields()[1]->AsString());
            }
        }
        if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.DejLogin().isEmpty())
            return false;
        if (FIdVzoru.isEmpty()) {
            TKZadostOprohlizec zadost;
            zadost.SetKodTridy(QStringLiteral("OBSUOSUZ"));
            zadost.SetRezim(kzp_Novy);
            TFormVolbaSablony volba(QApplication::activeWindow());
            volba.setWindowTitle(QStringLiteral("Volba předlohy"));
            if (volba.Priprav(zadost) && volba.Zobraz(zadost) && zadost.Sablona())
                FIdVzoru = zadost.Sablona()->Id();
        }
        TWaitCursor kurzor(TAppContext::Current().UserInteraction());
        const QString login = dialog.DejLogin().toLower();
        // A new server login gets no password: it signs in once an
        // administrator sets one.
        if (dialog.NovyLogin())
            session.CreateUser(login, dialog.DejJmeno(), QString(), dialog.DejPrijmeni(), QString(), nullptr, QString());
        if (!existuje) {
            const qint64 nove = session.DejSQLInt64(KDotazyKontaktu::SqlNovehoUzivatele(login, dialog.DejPrijmeni(), dialog.DejJmeno(), FIdVzoru));
            if (nove == 0)
                return false;
            id = QString::number(nove);
        } else {
            session.ProvedSQL(KDotazyKontaktu::SqlOsobaNaUzivatele(),
                              {SQLArgId(QStringLiteral("IdOsoby"), id), SQLArgText(QStringLiteral("WbLogNmUziva"), login),
                               SQLArgIdNebNull(QStringLiteral("IdVzorUziva"), FIdVzoru)});
        }
        TKDatObjekt novy;
        novy.Stabilizuj(id);
        SetAktObjekt(&novy);
    }
    TFormPravaUziv prava(QApplication::activeWindow(), session);
    prava.SetUzivatel(id);
    TKModalRunner::Current().Spust(prava);
    return true;
}

// ---- Titles -------------------------------------------------------------------

TKActCinnostTituly::TKActCinnostTituly(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSUOS"));
    SetKodCinnosti(QStringLiteral("UPRAVIT_TITULY"));
    SetCaption(QStringLiteral("Konverze titulů"));
    SetAkceptovatPrava(true);
    SetDisplayModeToolBar(nbdmTextOnly);
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnost* TKActCinnostTituly::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostTituly(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostTituly::ExecuteCinnost()
{
    try {
        TFormDialogTituly dialog(QApplication::activeWindow(), Spojeni());
        return dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

// ---- Picture ------------------------------------------------------------------

TKActCinnostObrazek::TKActCinnostObrazek(TComponent* owner, bool zeSouboru) : TKActCinnost(owner), FZeSouboru(zeSouboru)
{
    SetKodTridy(QStringLiteral("OBSU"));
    SetKodCinnosti(zeSouboru ? QStringLiteral("IMPORT_IMAGE_SUBJC") : QStringLiteral("EDIT_IMAGE_SUBJC"));
    SetCaption(zeSouboru ? QStringLiteral("Vložení obrázku") : QStringLiteral("Editace obrázku"));
}

TKActCinnost* TKActCinnostInsertImage::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostInsertImage(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

TKActCinnost* TKActCinnostEditImage::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostEditImage(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostObrazek::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    const TKDatObjekt* kontakt = AktObjekt();
    if (!kontakt || kontakt->Id().isEmpty()) {
        SetHint(Caption());
        return;
    }
    const QString trida = Spojeni().DejNazevTridy(kontakt->KodTridy(), 2).toLower();
    SetHint((FZeSouboru ? QStringLiteral("Vložení obrázku %1 \"%2\"") : QStringLiteral("Editace obrázku %1 \"%2\""))
                .arg(trida, kontakt->Nazev()));
}

bool TKActCinnostObrazek::ExecuteCinnost()
{
    TKDatObjekt* kontakt = AktObjekt();
    if (!kontakt || kontakt->Id().isEmpty())
        return false;
    try {
        TKWQuery dotaz;
        dotaz.SetConnection(&Spojeni());
        dotaz.SetCommandText(KDotazyKontaktu::SqlObrazku(kontakt->Id()));
        return UpravObrazekRadku(dotaz, QStringLiteral("IMAGE_SUBJC"),
                                 QStringLiteral("Editace obrázku ke kontaktu: ") + kontakt->Nazev(), FZeSouboru);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

// ---- Rate list ------------------------------------------------------------------

TKActCinnostZobrazKurzListek::TKActCinnostZobrazKurzListek(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSUOR"));
    SetKodCinnosti(QStringLiteral("ZOBRAZ_KURZ_LISTEK"));
    SetCaption(QStringLiteral("Kurzovní lístek"));
    SetAkceptovatPrava(false);
    SetDisplayModeToolBar(nbdmImageAndText);
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnostZobrazKurzListek::~TKActCinnostZobrazKurzListek()
{
    if (FFrame)
        FFrame->Odpojit();
}

TKActCinnost* TKActCinnostZobrazKurzListek::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZobrazKurzListek(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostZobrazKurzListek::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    const TKDatObjekt* banka = AktObjekt();
    bool jeBanka = false;
    try {
        jeBanka = banka && !banka->Id().isEmpty()
            && Spojeni().DejSQLBool(KDotazyKontaktu::SqlJeBanka(banka->Id()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("SetAktobjekt"));
    }
    SetPovoleno(jeBanka);
}

bool TKActCinnostZobrazKurzListek::ExecuteCinnost()
{
    const TKDatObjekt* banka = AktObjekt();
    if (!banka || banka->Id().isEmpty())
        return false;
    try {
        if (!FForm) {
            auto form = std::make_unique<TFormKurzovniListek>();
            FFrame = form->Frame();
            FFrame->Pripojit(Spojeni());
            FForm = std::move(form);
        }
        FFrame->SetBanka(banka->Id(), false);
        TKModalRunner::Current().Spust(*FForm);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

// ---- Profit analysis ------------------------------------------------------------

TKActCinnostAnalyzaZisku::TKActCinnostAnalyzaZisku(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBSU"));
    SetKodCinnosti(QStringLiteral("ANALYZA_ZISKU"));
    SetCaption(QStringLiteral("Analýza zisku zákazníka"));
}

TKActCinnost* TKActCinnostAnalyzaZisku::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostAnalyzaZisku(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostAnalyzaZisku::JeProTridu(const QString& kodTridy, bool) const
{
    const QString kod = kodTridy.left(6);
    return kod == QLatin1String("OBSUOR") || kod == QLatin1String("OBSUOS");
}

void TKActCinnostAnalyzaZisku::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(NapovedaObjektu(*this, QStringLiteral("Analýza zisku zákazníka \"%1\"")));
}

bool TKActCinnostAnalyzaZisku::ExecuteCinnost()
{
    const TKDatObjekt* kontakt = AktObjekt();
    if (!kontakt || kontakt->Id().isEmpty())
        return false;
    try {
        auto* prohlizec = qobject_cast<TFmViewKontakt*>(QApplication::activeWindow());
        if (prohlizec && prohlizec->GetAktObj() && prohlizec->GetAktObj()->Id() == kontakt->Id()) {
            prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Finance()->Stranka());
            if (auto* finance = static_cast<TFrameKontaktFinance*>(prohlizec->Finance()->Ramec()))
                finance->ZobrazUcty();
            return false;
        }
        QWidget* vlastnik = QApplication::activeWindow();
        TKForm okno(vlastnik);
        okno.setObjectName(QStringLiteral("FormAnalyzaZisku"));
        okno.setWindowTitle(QStringLiteral("Analýza zisku zákazníka \"%1\"").arg(kontakt->Nazev()));
        okno.resize(550, 400);
        auto* rozvrh = new QVBoxLayout(&okno);
        auto* finance = new TFrameKontaktFinance(&okno);
        rozvrh->addWidget(finance);
        finance->SetKontakt(kontakt);
        finance->ZobrazUcty();
        if (vlastnik)
            okno.move(vlastnik->geometry().center() - okno.rect().center());
        TKModalRunner::Current().Spust(okno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

void RegistrujCinnostiKontaktu()
{
    RegistrujCinnostKontaktu<TKActCinnostAnalyzaZisku>();
    RegistrujCinnostKontaktu<TKActCinnostZobrazKurzListek>();
    RegistrujCinnostKontaktu<TKActCinnostInsertImage>();
    RegistrujCinnostKontaktu<TKActCinnostEditImage>();
    RegistrujCinnostKontaktu<TKActCinnostTituly>();
    RegistrujCinnostKontaktu<TKActCinnostUzivaEdit>();
    RegistrujCinnostKontaktu<TKActCinnostVytvorOrgan>();
    RegistrujCinnostKontaktu<TKActCinnostSloucitKont>();
    RegistrujCinnostKontaktu<TKActCinnostZmenaDruhuSU>();
}
