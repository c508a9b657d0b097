// The checks the first start of each day shows the user, in their order;
// "Simulace startovních kontrol" runs them at any time.
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/errors/OtevreniObjektu.h"
#include "app/shell/frame/SluzbyObjektu.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/IFolderView.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The folders of relations of this type to the user are shown each morning.
constexpr int TypVazbyKontrolniSlozky = 225;
// The master data's folder of the user's largest mail.
const QString IdSlozkyVelkePosty = QStringLiteral("391586");
// The largest mail objects summed, and the sum above which their folder opens.
constexpr int PocetVelkychZasilek = 17;
constexpr qint64 LimitVelkePosty = 5000;
// The relations of the user's tasks, which the task list shows.
constexpr int TypVazbyUkolu = 172;
// Administrators are warned this many days before the last period ends.
constexpr int DnyPredKoncemObdobi = 12;

bool Konci()
{
    return TKStavOken::Current().ZaviraniProbiha();
}

QString Nadpis(bool simulace)
{
    return simulace ? QStringLiteral("Simulace prvního dnešního startu Lumravie.")
                    : QStringLiteral("První dnešní start Lumravie.");
}

QStringList PrvniSloupec(TKSQLConnection& spojeni, const QString& sql, const TKSQLArgs& args = {})
{
    QStringList hodnoty;
    TKCteni cteni(&spojeni, sql, args);
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        hodnoty << data.Fields()[0]->AsString();
    return hodnoty;
}

} // namespace

TUpozorneniObdobi DejUpozorneniObdobi(int dnyDoKonce, bool spravce)
{
    if (dnyDoKonce < 0)
        return TUpozorneniObdobi::MimoObdobi;
    if (dnyDoKonce < DnyPredKoncemObdobi && spravce)
        return TUpozorneniObdobi::KonecBlizko;
    return TUpozorneniObdobi::Zadne;
}

QString TGlobAkce::SqlNadbytecneTabulky()
{
    return QStringLiteral("SELECT K.NAZEV_TECH_SMKOM FROM TSMENT E JOIN TSMKOM K ON K.ID_SMKOM = E.ID_SMENT "
                          "WHERE E.TYP_SMENT = :<Typ AND NOT EXISTS (SELECT * FROM TSMTRI T WHERE "
                          "upper(T.TABULKA_SMTRI) = upper(K.NAZEV_TECH_SMKOM)) ORDER BY K.NAZEV_TECH_SMKOM");
}

QString TGlobAkce::SqlChybejiciTabulky()
{
    return QStringLiteral("SELECT T.TABULKA_SMTRI FROM TSMTRI T WHERE T.TABULKA_SMTRI IS NOT NULL AND NOT EXISTS "
                          "(SELECT * FROM TSMENT E JOIN TSMKOM K ON K.ID_SMKOM = E.ID_SMENT WHERE E.TYP_SMENT = :<Typ "
                          "AND upper(K.NAZEV_TECH_SMKOM) = upper(T.TABULKA_SMTRI)) ORDER BY T.TABULKA_SMTRI");
}

void TGlobAkce::LogujChodLumravie(bool simulace)
{
    try {
        const TKMemIniData* preference = FDbZakl.UserLumra().Preference();
        bool velkaPosta =
            !preference || preference->ReadBool(QStringLiteral("AVPR"), QStringLiteral("CTR_START_BIG_MAIL"), true);
        if (FDbZakl.UserLumra().GetVyvojar())
            KontrolaDeklaraciTrid();
        KontrolaOdmitnutychZasilek();
        // The occurrence check of the user's own addresses: who stands in for them.
        if (const auto& zastupovani = TOknaSluzeb::Current().AktivniZastupovani; zastupovani && !Konci())
            zastupovani(AktivniOkno());
        if (!Konci())
            ZobrazKontrolniSlozky(simulace, velkaPosta);
        KontrolaOkrajuTisku();
        KontrolaAutomatickeOdpovedi();
        if (velkaPosta && !Konci())
            KontrolaVelkePosty();
        if (!Konci())
            ZobrazAktualniUkoly();
        KontrolaUcetnihoObdobi();
        UklidDocasnychTabulek();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LogujChodLumravie"));
    }
}

// The user named to check the refused mails sees them first each day.
void TGlobAkce::KontrolaOdmitnutychZasilek()
{
    const auto& otevri = TRegistryShellu::Current().KonfiguraceMailu;
    const QString kontrolor =
        FDbZakl.GlobInfo().DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("ID_USER_FOR_SPAM")).trimmed();
    if (otevri && !kontrolor.isEmpty() && kontrolor == FDbZakl.UserLumra().IdUzivatele())
        otevri(AktivniOkno(), true);
}

// A reply left switched on answers every mail from outside: the user is
// reminded each morning and may switch it off at once.
void TGlobAkce::KontrolaAutomatickeOdpovedi()
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    if (!spojeni.DejSQLBool(SqlAutomatickaOdpovedZapnuta()))
        return;
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Automatická odpověď"));
    volba.SetInfoText(QStringLiteral("POZOR\r\nMáte zapnutou automatickou odpověď\r\nna zásilky přicházející z Internetu"));
    volba.SetItems({QStringLiteral("OK - ponechat zapnuto|Z"), QStringLiteral("Vypnout|V")});
    volba.SetSelectedItem(QStringLiteral("Z"));
    volba.SetPovinnyVyber(true);
    volba.PozicujNadForm(AktivniOkno());
    if (volba.Execute() && volba.SelectedItem() == QLatin1String("V"))
        spojeni.ProvedSQL(SqlVypniAutomatickouOdpoved());
}

QString TGlobAkce::SqlAutomatickaOdpovedZapnuta()
{
    return QStringLiteral("SET :RESULT = (SELECT ENABLED_REMAIL_UZIVA FROM TUZIVA WHERE ID_UZIVA = IdUserLumra)");
}

QString TGlobAkce::SqlVypniAutomatickouOdpoved()
{
    return QStringLiteral("UPDATE TUZIVA SET ENABLED_REMAIL_UZIVA = false WHERE ID_UZIVA = IdUserLumra");
}

// Administrators and authors clear the session's temporary tables; a
// failure is told here and does not end the run.
void TGlobAkce::UklidDocasnychTabulek()
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    if (!spojeni.AmIDbAdmin() && !spojeni.DejSQLBool(SqlJsemAutor()))
        return;
    try {
        spojeni.ProvedSQL(SqlUklidDocasnychTabulek());
    } catch (std::exception&) {
        FDbZakl.ZpravaVarovani(QStringLiteral("Došlo k problému při volání Drop_tmp_tables ( \"W\")"));
    }
}

QString TGlobAkce::SqlJsemAutor()
{
    return QStringLiteral("SET :Result = Get_MemberShip( Who_Am_I, CATEG_USER, \"AUTHOR\", CATEG_ROLE, True)");
}

QString TGlobAkce::SqlUklidDocasnychTabulek()
{
    return QStringLiteral("Call Drop_tmp_tables ( \"W\")");
}

void TGlobAkce::KontrolaDeklaraciTrid()
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    const TKSQLArgs typ{SQLArgText(QStringLiteral("Typ"), QStringLiteral("DT"))};
    const QString hlavicka = QStringLiteral("POZOR - problém v deklaraci tříd.\r\n");
    if (const QStringList nadbytecne = PrvniSloupec(spojeni, SqlNadbytecneTabulky(), typ); !nadbytecne.isEmpty())
        FDbZakl.ZpravaVarovani(hlavicka + QStringLiteral("Nadbytečné \"jakoby třídní\" tabulky:\r\n")
                               + nadbytecne.join(QStringLiteral("\r\n")));
    if (const QStringList chybejici = PrvniSloupec(spojeni, SqlChybejiciTabulky(), typ); !chybejici.isEmpty())
        FDbZakl.ZpravaVarovani(hlavicka + QStringLiteral("Chybějící \"třídní\" tabulky:\r\n")
                               + chybejici.join(QStringLiteral("\r\n")));
}

// The folders the user asked to see each morning, one viewer each. The
// folder of the largest mail among them makes its own check needless.
void TGlobAkce::ZobrazKontrolniSlozky(bool simulace, bool& velkaPosta)
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    const QStringList slozky = PrvniSloupec(
        spojeni,
        QStringLiteral("SELECT V.ID_A_VAZBY FROM TVAZBY V JOIN TOBJCT O ON O.ID_OBJCT = V.ID_A_VAZBY "
                       "WHERE V.ID_B_VAZBY = :<Uziv AND V.ID_ROLES_VAZBY = :<Typ AND O.TRIDA_OBJCT LIKE 'OBSL%' "
                       "ORDER BY O.NAZEV_OBJCT"),
        {SQLArgId(QStringLiteral("Uziv"), TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra())),
         SQLArgInt(QStringLiteral("Typ"), TypVazbyKontrolniSlozky)});
    if (slozky.isEmpty()) {
        if (simulace)
            FDbZakl.ZpravaInfo(Nadpis(true) + QStringLiteral("\r\nNení co zobrazit, není zapnuto zobrazení žádných složek"));
        return;
    }
    FDbZakl.ZpravaInfo(Nadpis(simulace) + QStringLiteral("\r\nZobrazí se \"kontrolní složky\" v počtu maximálně %1.")
                                               .arg(slozky.size())
                       + QStringLiteral("\r\n(Prázdné složky nastavené jako \"zůstat prázdné\" se nezobrazují.)"));
    for (const QString& id : slozky) {
        if (Konci())
            break;
        if (id == IdSlozkyVelkePosty)
            velkaPosta = false;
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        if (PripravZadostObjektu(id, false, objekt, zadost)) {
            zadost.SetPriznak(PriznakKontrolniSlozky);
            OtevriProhlizec(zadost, nullptr);
        }
        QCoreApplication::processEvents();
    }
}

// The user's largest mail: its folder opens when the 17 largest together
// pass the limit. The folder is a row of the master data; a branch without
// it is told once, not every morning.
void TGlobAkce::KontrolaVelkePosty()
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    qint64 soucet = 0;
    {
        TKCteni cteni(&spojeni,
                      QStringLiteral("SELECT O.SIZE_OBJCT FROM TVAZBY V JOIN TOBJCT O ON O.ID_OBJCT = V.ID_A_VAZBY "
                                     "WHERE V.ID_B_VAZBY = :<Uziv AND V.ID_ROLES_VAZBY IN (4, 5) AND "
                                     "V.DT_VALID_VAZBY > Now() AND O.SIZE_OBJCT IS NOT NULL ORDER BY O.SIZE_OBJCT DESC"),
                      {SQLArgId(QStringLiteral("Uziv"), TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra()))});
        int pocet = 0;
        for (TDataSet& data = cteni.Data(); !data.Eof() && pocet < PocetVelkychZasilek; data.Next(), ++pocet)
            soucet += data.Fields()[0]->AsLargeInt();
    }
    if (soucet <= LimitVelkePosty)
        return;
    const bool existuje = spojeni.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                                             false, {SQLArgId(QStringLiteral("Id"), IdSlozkyVelkePosty)});
    if (existuje) {
        OtevriProhlizecId(IdSlozkyVelkePosty, nullptr, false);
        return;
    }
    TKIniFile* nastaveni = GetFormProperty();
    const QString klic = QStringLiteral("CHYBI_SLOZKA_VELKE_POSTY");
    if (nastaveni && nastaveni->ReadBool(JmenoNastaveni(), klic, false))
        return;
    FDbZakl.ZpravaVarovani(QStringLiteral("Složka největších zásilek (id %1) v datové větvi chybí, "
                                          "nelze ji zobrazit. Doplňte ji z matričních dat.")
                               .arg(IdSlozkyVelkePosty));
    if (nastaveni)
        nastaveni->WriteBool(JmenoNastaveni(), klic, true);
}

// The user's current tasks in the registered tasks view, modal, at the
// size the user left it (kept in the module's settings).
void TGlobAkce::ZobrazAktualniUkoly()
{
    const QString kod = QStringLiteral("SYS_TASKS");
    // Only the tasks view itself, not the default one the look-up falls back to.
    TKPopiskaFolderView* popiska = DejPopiskuFolderView(kod);
    if (!popiska || popiska->Kod() != kod || !popiska->VytvorFrame())
        return;
    TKForm okno(AktivniOkno(), k_mpsNone);
    okno.setWindowTitle(QStringLiteral("Aktuální seznam úkolů - zobrazení při prvním startu Lumravie"));
    auto* sloupec = new QVBoxLayout(&okno);
    sloupec->setContentsMargins(0, 0, 0, 0);
    // On a small (or scaled) screen the list scrolls instead of squeezing
    // its filter panel.
    auto* svitek = new QScrollArea(&okno);
    svitek->setWidgetResizable(true);
    svitek->setFrameShape(QFrame::NoFrame);
    IFolderView* pohled = popiska->VytvorFrame()(svitek);
    svitek->setWidget(pohled->Ramec());
    sloupec->addWidget(svitek);
    TKIniFile* nastaveni = GetFormProperty();
    const QSize vychozi = pohled->Ramec()->sizeHint();
    if (nastaveni)
        okno.resize(nastaveni->ReadInteger(JmenoNastaveni(), QStringLiteral("FmViewUkoly-Width"), vychozi.width()),
                    nastaveni->ReadInteger(JmenoNastaveni(), QStringLiteral("FmViewUkoly-Height"), vychozi.height()));
    TKDatObjekt uzivatel;
    if (uzivatel.Stabilizuj(TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra()), QString(), false))
        pohled->ZobrazSlozku(&uzivatel, TypVazbyUkolu, nullptr, QStringLiteral("OB"), 0);
    okno.Loaded();
    TKModalRunner::Current().Spust(okno);
    if (nastaveni) {
        nastaveni->WriteInteger(JmenoNastaveni(), QStringLiteral("FmViewUkoly-Width"), okno.width());
        nastaveni->WriteInteger(JmenoNastaveni(), QStringLiteral("FmViewUkoly-Height"), okno.height());
    }
}

void TGlobAkce::KontrolaUcetnihoObdobi()
{
    const int dny = FDbZakl.WDbLumravia().DejSQLInt(
        QStringLiteral("SET :Result = ( (SELECT Max(DT_END_UCOBD) from TUCOBD) - Current_Date );"), 0);
    const TKUserLumra& user = FDbZakl.UserLumra();
    switch (DejUpozorneniObdobi(dny, user.GetTopAdmin() || user.GetAccountAdmin())) {
    case TUpozorneniObdobi::MimoObdobi:
        FDbZakl.ZpravaVarovani(QStringLiteral("! POZOR !\r\nAktuální datum je zcela MIMO jakékoliv definované účetní "
                                              "období.\r\nOpravte datum, nebo založte nové účetní období, jinak "
                                              "nebude možné přijímat zásilky."));
        break;
    case TUpozorneniObdobi::KonecBlizko:
        FDbZakl.ZpravaInfo(QStringLiteral("! POZOR !\r\nBlíží se konec definovaného účetního období.\r\n"
                                          "Založte včas následující účetní období."));
        break;
    case TUpozorneniObdobi::Zadne: break;
    }
}
