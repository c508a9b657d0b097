// Distribution lists over the demonstration branch: the demo list with its
// members and delegate, the users' configuration listing the lists (their
// panel keeping its height), new e-mail and data-box lists with the addresses
// typed into them, and a data-box member's login: the kind shown for what
// is stored, the password written but read by nobody else, and the
// certificate kept by its hash when two certificates share their name.
#include "app/contacts/FmeManyViewDListUsers.h"
#include "app/contacts/FmeViewDistrList.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/shell/catalogue/FrmCfgNahled.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/TestCertifikaty.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TKUlozisteCertifikatu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "visual/controls/KLookupCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPointer>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace KClenoveDL;

TEST(KClenoveDL, TheLoginKindAndTheCertificateNameFollowTheStoredFields)
{
    const struct {
        const char* Login;
        const char* Cert;
        bool Heslo;
        TZpusobPrihlaseni Zpusob;
    } pripady[] = {{"", "", false, zpSystemovyCertifikat},    {"", "Jana|AAAA", true, zpSystemovyCertifikat},
                   {"ds1", "", false, zpJmenoHeslo},          {"ds1", "", true, zpJmenoHeslo},
                   {"ds1", "Jana|AAAA", true, zpOsobniCertifikat}, {"ds1", "Jana|AAAA", false, zpCertifikatHostitele}};
    for (const auto& p : pripady)
        EXPECT_EQ(DejZpusobPrihlaseni(QLatin1String(p.Login), QLatin1String(p.Cert), p.Heslo), p.Zpusob)
            << p.Login << " " << p.Cert << " " << p.Heslo;
    const std::pair<const char*, const char*> nazvy[] = {
        {"Jana Nováková|q83vEjRWeJq83vEjRWeJq83vEjQ=", "Jana Nováková"}, {"bez oddělovače", ""}, {"|hash", ""},
        {"a|b|c", "a"}};
    for (const auto& [ident, nazev] : nazvy)
        EXPECT_EQ(NazevCertifikatu(QString::fromUtf8(ident)), QString::fromUtf8(nazev)) << ident;
}

TEST(KClenoveDL, AnAtAtTheEndOfAnAddressWithoutOneCompletesTheDomain)
{
    const auto doplneni = DoplnDomenu(QStringLiteral("novak"), 5, QStringLiteral("firma.example"));
    ASSERT_TRUE(doplneni);
    EXPECT_EQ(doplneni->Text, QStringLiteral("novak@firma.example"));
    EXPECT_EQ(doplneni->ZacatekDomeny, 6);
    // In the middle of the text, or with an "@" already there, it is a plain "@".
    EXPECT_FALSE(DoplnDomenu(QStringLiteral("novak"), 2, QStringLiteral("firma.example")));
    EXPECT_FALSE(DoplnDomenu(QStringLiteral("novak@x"), 7, QStringLiteral("firma.example")));
}

class FmeViewDistrListTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKontakty();
        // The system user, as the mail programs' installation makes it.
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES (111, "
                          "'OBSUOSUZ', 'Systém Lumravia', 'R') ON CONFLICT DO NOTHING"));
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    TFmViewDistrList* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<TFmViewDistrList*>(Prohlizec(id));
    }
    // A new list of the kind chosen in the first dialog (0 e-mail, 1 data
    // box) with the addresses typed, saved; its viewer.
    TFmViewDistrList* NovySeznam(int druh, const QString& nazev, const QStringList& adresy, int platnost = 0)
    {
        runner->PridejOdpoved({mrOk, druh});
        QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBSUDL"));
        auto* prohlizec = qobject_cast<TFmViewDistrList*>(novy.data());
        EXPECT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        if (!prohlizec)
            return nullptr;
        EXPECT_EQ(prohlizec->JeDatovaSchranka(), druh == 1);
        for (int i = 0; i < adresy.size(); ++i)
            prohlizec->EdEladr(i + 1)->setText(adresy[i]);
        EXPECT_TRUE(prohlizec->CbPlatnost()->isEnabled());
        if (platnost != 0)
            prohlizec->CbPlatnost()->SetHodnotaAsInt(platnost);
        EXPECT_FALSE(UlozPodNazvem(*prohlizec, nazev).isEmpty()) << Zpravy().join(u'\n').toStdString();
        return prohlizec;
    }
    static QString Adresy(const QString& id)
    {
        return Hodnota("SELECT string_agg(TYP_ELADR || PORADI_ELADR || ' ' || ADR_ELADR, ', ' ORDER BY TYP_ELADR, "
                       "PORADI_ELADR) FROM TELADR WHERE ID_SUBJC_ELADR = $1",
                       {id.toLongLong()});
    }
};

TEST_F(FmeViewDistrListTest, TheDemoListOpensWithItsMembersAndItsPermanentDelegate)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta"));
    TFmViewDistrList* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->JeDatovaSchranka());
    EXPECT_EQ(prohlizec->GrBoxNazev()->title(), QStringLiteral(" Název distribučního seznamu "));
    EXPECT_EQ(prohlizec->EdEladr(1)->text(), QStringLiteral("obchod@modrasek.example"));
    EXPECT_FALSE(prohlizec->EdEladr(2)->isHidden());
    TFmManyViewDListUsers* clenove = prohlizec->FmManyViewDListUsers();
    ASSERT_EQ(clenove->Cleny().size(), 2u);
    EXPECT_TRUE(clenove->PanelDatovaSchranka()->isHidden());
    const QString obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik'");
    ASSERT_TRUE(clenove->VyberUzivatele(obchodnik));
    EXPECT_EQ(clenove->AktClen()->Delegat, -1);
    EXPECT_TRUE(clenove->ChBTrvalyDelegat()->isChecked());
    EXPECT_FALSE(clenove->ChBTrvalyDelegat()->isHidden()) << "the list tells only its delegates";
    // Nobody sends in the list's name: the member's own right is not offered.
    EXPECT_FALSE(clenove->ChBSmiOdesilat()->isChecked());
    EXPECT_FALSE(clenove->ChBSmiOdesilat()->isEnabled());

    // The period is edited only with the list; the address dialog only while browsing.
    EXPECT_FALSE(prohlizec->CbPlatnost()->isEnabled());
    EXPECT_TRUE(prohlizec->ActDialogElAdr()->isEnabled());
    // The only address is the list's default: checked and not offered
    // again; an empty edit offers nothing.
    prohlizec->PopMnElAdrPopup(prohlizec->EdEladr(1));
    EXPECT_TRUE(prohlizec->ItMnEladrDefaultDS()->isChecked());
    EXPECT_FALSE(prohlizec->ItMnEladrDefaultDS()->isEnabled());
    EXPECT_FALSE(prohlizec->ItMnEladrDefaultOrgan()->isChecked());
    EXPECT_TRUE(prohlizec->ItMnEladrDefaultOrgan()->isEnabled());
    prohlizec->PopMnElAdrPopup(prohlizec->EdEladr(2));
    for (QAction* polozka : {prohlizec->ItMnEladrDefaultDS(), prohlizec->ItMnEladrDefaultOrgan()})
        EXPECT_FALSE(polozka->isEnabled() || polozka->isChecked()) << polozka->text().toStdString();

    // What the user changes in the address dialog shows when it closes.
    runner->OnZobrazeno = [&](QDialog&) {
        Pg(QStringLiteral("UPDATE TELADR SET ADR_ELADR = 'prodej@modrasek.example' WHERE ID_SUBJC_ELADR = %1 AND "
                          "TYP_ELADR = 'E' AND PORADI_ELADR = 1")
               .arg(id));
    };
    runner->PridejOdpoved({mrCancel});
    prohlizec->ActDialogElAdr()->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(prohlizec->EdEladr(1)->text(), QStringLiteral("prodej@modrasek.example"));
}

// The users' and groups' configuration shows every list above the members
// of the current one.
TEST_F(FmeViewDistrListTest, TheUsersConfigurationListsTheListsAboveTheMembersOfTheCurrentOne)
{
    const QString schranka = NovyObjekt(QStringLiteral("OBSUDL"), QStringLiteral("Datová schránka firmy"));
    Pg(QStringLiteral("INSERT INTO TDLIST (ID_DLIST, DAT_SCHRANKA_DLIST) VALUES (%1, true) ON CONFLICT (ID_DLIST) DO "
                      "UPDATE SET DAT_SCHRANKA_DLIST = true")
           .arg(schranka));
    // The window as never used: its lists start at their default height.
    Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK LIKE 'TFormCfgGrpUser%'"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormCfgGrpUser okno(nullptr, Session(), TOknaSluzeb::Current().SeznamyDL);
    ASSERT_NE(okno.Zalozky(), nullptr);
    EXPECT_EQ(okno.Zalozky()->tabText(1), QStringLiteral("Distribuční seznamy"));
    auto* ramec = qobject_cast<TFmManyViewDListUsers*>(okno.SeznamyDL());
    ASSERT_NE(ramec, nullptr);
    QTreeWidget* seznamy = ramec->GridSeznamy();
    ASSERT_NE(seznamy, nullptr);
    EXPECT_FALSE(ramec->PanelSeznam()->isHidden());
    const auto radek = [&](const QString& nazev) {
        const QList<QTreeWidgetItem*> nalez = seznamy->findItems(nazev, Qt::MatchExactly);
        return nalez.isEmpty() ? nullptr : nalez.first();
    };
    ASSERT_TRUE(radek(QStringLiteral("Obchodní pošta")));
    ASSERT_TRUE(radek(QStringLiteral("Datová schránka firmy")));
    // Moving in the list makes its members the frame's.
    seznamy->setCurrentItem(radek(QStringLiteral("Obchodní pošta")));
    EXPECT_EQ(ramec->LblSeznam()->text(), QStringLiteral("Uživatelé v seznamu \"Obchodní pošta\""));
    EXPECT_EQ(ramec->Cleny().size(), 2u);
    EXPECT_TRUE(ramec->PanelDatovaSchranka()->isHidden());
    EXPECT_TRUE(ramec->ActProhlizecSeznamu()->isEnabled());
    EXPECT_TRUE(ramec->ActOdstranSeznam()->isEnabled());
    seznamy->setCurrentItem(radek(QStringLiteral("Datová schránka firmy")));
    EXPECT_EQ(ramec->IdSeznamu(), schranka);
    EXPECT_TRUE(ramec->Cleny().empty());
    EXPECT_FALSE(ramec->PanelDatovaSchranka()->isHidden());
    // Deleting the current list asks first; cancelled, it stays.
    runner->PridejOdpoved({mrCancel});
    ramec->ActOdstranSeznam()->trigger();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(radek(QStringLiteral("Datová schránka firmy")));
    // The lists take their height once the window is laid out, and the
    // height the user gives them is the next window's.
    QSplitter* rozdel = ramec->SplitterSeznam();
    ASSERT_NE(rozdel, nullptr);
    okno.Zalozky()->setCurrentIndex(1);
    okno.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(rozdel->sizes().value(0), 157);
    const int vyska = 157 + 43;
    rozdel->setSizes({vyska, rozdel->height() - vyska - rozdel->handleWidth()});
    Q_EMIT rozdel->splitterMoved(vyska, 1);
    EXPECT_EQ(okno.GetFormProperty()->ReadInteger(ramec->objectName(), QStringLiteral("PanelSeznam_Height"), 0), vyska);
    okno.SaveIniToField();
    {
        TFormCfgGrpUser dalsi(nullptr, Session(), TOknaSluzeb::Current().SeznamyDL);
        auto* dalsiRamec = qobject_cast<TFmManyViewDListUsers*>(dalsi.SeznamyDL());
        ASSERT_NE(dalsiRamec, nullptr);
        dalsi.Zalozky()->setCurrentIndex(1);
        dalsi.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dalsiRamec->SplitterSeznam()->sizes().value(0), vyska);
    }
    ramec->ZobrazSeznamDL(false);
    EXPECT_TRUE(ramec->PanelSeznam()->isHidden());
    EXPECT_EQ(seznamy->topLevelItemCount(), 0);
}

TEST_F(FmeViewDistrListTest, NewListsKeepTheirAddressesAndADataBoxTakesTheSystemUser)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFmViewDistrList* mail = NovySeznam(0, QStringLiteral("Reklamace"),
                                        {QStringLiteral("reklamace@modrasek.example"),
                                         QStringLiteral("servis@modrasek.example")},
                                        30);
    ASSERT_NE(mail, nullptr);
    const QString idMail = mail->GetAktObj()->Id();
    EXPECT_EQ(Adresy(idMail), QStringLiteral("E1 reklamace@modrasek.example, E2 servis@modrasek.example"));
    EXPECT_EQ(Hodnota("SELECT PLATNOST_MAILU_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {idMail.toLongLong()}), "30");
    EXPECT_EQ(mail->CbPlatnost()->Hodnota(), QStringLiteral("30"));

    // The second address made the list's default goes first, in blue.
    mail->PopMnElAdrPopup(mail->EdEladr(2));
    ASSERT_TRUE(mail->ItMnEladrDefaultDS()->isEnabled());
    EXPECT_FALSE(mail->ItMnEladrDefaultDS()->isChecked());
    mail->ItMnEladrDefaultDS()->trigger();
    EXPECT_EQ(Adresy(idMail), QStringLiteral("E1 servis@modrasek.example, E2 reklamace@modrasek.example"));
    EXPECT_EQ(mail->EdEladr(1)->text(), QStringLiteral("servis@modrasek.example"));
    EXPECT_EQ(mail->EdEladr(1)->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_NE(mail->EdEladr(2)->palette().color(QPalette::Text), QColor(Qt::blue));
    // The own organisation's default must be its own address: the server
    // refuses the list's, and nothing moves.
    VymazZpravy();
    mail->PopMnElAdrPopup(mail->EdEladr(2));
    mail->ItMnEladrDefaultOrgan()->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("nelze ji nastavit jako výchozí")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Adresy(idMail), QStringLiteral("E1 servis@modrasek.example, E2 reklamace@modrasek.example"));
    EXPECT_EQ(Hodnota("SELECT DAT_SCHRANKA_DLIST FROM TDLIST WHERE ID_DLIST = $1", {idMail.toLongLong()}), "f");
    EXPECT_TRUE(mail->FmManyViewDListUsers()->Cleny().empty());

    TFmViewDistrList* schranka = NovySeznam(1, QStringLiteral("Datová schránka firmy"), {QStringLiteral("abc12de")});
    ASSERT_NE(schranka, nullptr);
    const QString idSchranky = schranka->GetAktObj()->Id();
    EXPECT_EQ(Adresy(idSchranky), QStringLiteral("D1 abc12de"));
    EXPECT_EQ(Hodnota("SELECT DAT_SCHRANKA_DLIST FROM TDLIST WHERE ID_DLIST = $1", {idSchranky.toLongLong()}), "t");
    EXPECT_EQ(schranka->GrBoxNazev()->title(), QStringLiteral(" Název datové schránky "));
    EXPECT_TRUE(schranka->EdEladr(2)->isHidden());
    EXPECT_EQ(schranka->EdEladr(1)->contextMenuPolicy(), Qt::NoContextMenu);
    TFmManyViewDListUsers* clenove = schranka->FmManyViewDListUsers();
    ASSERT_EQ(clenove->Cleny().size(), 1u);
    EXPECT_EQ(clenove->Cleny().front().IdUzivatele, QStringLiteral("111"));
    EXPECT_FALSE(clenove->RgPrihlaseni()->isHidden()) << "the system user's login is chosen by its kind";
}

TEST_F(FmeViewDistrListTest, ADataBoxLoginIsShownByItsKindAndItsPasswordIsNotReadBack)
{
    QTemporaryDir certifikaty;
    ASSERT_TRUE(certifikaty.isValid());
    test::ZapisPkcs12(certifikaty.path(), QStringLiteral("a.p12"), "Jana Nováková", "");
    const QByteArray druhy = test::ZapisPkcs12(certifikaty.path(), QStringLiteral("b.p12"), "Jana Nováková", "");
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBKOEM', "
                      "'SLOZKA_CERTIFIKATU', '%1') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET "
                      "HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF")
           .arg(certifikaty.path()));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFmViewDistrList* schranka = NovySeznam(1, QStringLiteral("Schránka spisové služby"), {QStringLiteral("xyz98ab")});
    ASSERT_NE(schranka, nullptr);
    const QString idSeznamu = schranka->GetAktObj()->Id();
    TFmManyViewDListUsers* clenove = schranka->FmManyViewDListUsers();
    ASSERT_TRUE(clenove->VyberUzivatele(QStringLiteral("111")));
    const QString idVazby = clenove->AktClen()->IdVazby;
    const auto ulozeno = [&] {
        return Hodnota("SELECT coalesce(d.ID_UZIV_DS_VADLU, '-') || ' ' || coalesce(d.IDENT_CERT_DS_VADLU, '-') || ' ' "
                       "|| coalesce(h.PWD_UZIV_DS_VADLH, '-') FROM TVADLU d LEFT JOIN TVADLH h ON h.ID_VADLH = "
                       "d.ID_VADLU WHERE d.ID_VADLU = $1",
                       {idVazby.toLongLong()});
    };
    EXPECT_EQ(clenove->ZpusobPrihlaseni(), zpSystemovyCertifikat);
    EXPECT_TRUE(clenove->EdLogin()->isHidden());

    // By name and password, typed in.
    clenove->ZmenZpusobPrihlaseni(zpJmenoHeslo);
    EXPECT_FALSE(clenove->EdLogin()->isHidden());
    EXPECT_TRUE(clenove->EdCertifikat()->isHidden());
    clenove->EdLogin()->setText(QStringLiteral("lumra7"));
    clenove->EdLogin()->setModified(true);
    clenove->EdHeslo()->setText(QStringLiteral("Tajne-1"));
    clenove->EdHeslo()->setModified(true);
    clenove->UlozPrihlaseni();
    EXPECT_EQ(ulozeno(), QStringLiteral("lumra7 - Tajne-1"));
    EXPECT_TRUE(clenove->AktClen()->MaHeslo);
    EXPECT_TRUE(clenove->EdHeslo()->text().isEmpty()) << "the stored password is never shown";

    // A personal certificate: the second of two with the same name, kept by its hash.
    clenove->ZmenZpusobPrihlaseni(zpOsobniCertifikat);
    EXPECT_EQ(ulozeno(), QStringLiteral("- - -")) << "another kind empties what was stored";
    clenove->EdLogin()->setText(QStringLiteral("lumra7"));
    clenove->EdLogin()->setModified(true);
    clenove->EdHeslo()->setText(QStringLiteral("Tajne-2"));
    clenove->EdHeslo()->setModified(true);
    clenove->UlozPrihlaseni();
    runner->PridejOdpoved({mrOk, 1});
    clenove->VyberCertifikat();
    EXPECT_EQ(clenove->EdCertifikat()->text(), QStringLiteral("Jana Nováková"));
    const QString ident = clenove->AktClen()->IdentCert;
    EXPECT_EQ(ulozeno(), QStringLiteral("lumra7 ") + ident + QStringLiteral(" Tajne-2"));
    const auto nalezeny =
        TKUlozisteCertifikatu(certifikaty.path()).NajdiPodleOtisku(TKUlozisteCertifikatu::OtiskZIdentifikace(ident));
    ASSERT_TRUE(nalezeny);
    EXPECT_EQ(nalezeny->Otisk, druhy);
    EXPECT_TRUE(nalezeny->Soubor.endsWith(QStringLiteral("b.p12")));

    // A new password keeps the certificate; the kind read back is the same.
    clenove->EdHeslo()->setText(QStringLiteral("Tajne-3"));
    clenove->EdHeslo()->setModified(true);
    clenove->UlozPrihlaseni();
    EXPECT_EQ(ulozeno(), QStringLiteral("lumra7 ") + ident + QStringLiteral(" Tajne-3"));
    clenove->NactiDistrListInfo(idSeznamu, true);
    ASSERT_TRUE(clenove->VyberUzivatele(QStringLiteral("111")));
    EXPECT_EQ(clenove->ZpusobPrihlaseni(), zpOsobniCertifikat);

    // Login and certificate without a password: the host's certificate,
    // its login the list's data-box id.
    Pg(QStringLiteral("DELETE FROM TVADLH WHERE ID_VADLH = %1").arg(idVazby));
    clenove->NactiDistrListInfo(idSeznamu, true);
    ASSERT_TRUE(clenove->VyberUzivatele(QStringLiteral("111")));
    EXPECT_EQ(clenove->ZpusobPrihlaseni(), zpCertifikatHostitele);
    EXPECT_EQ(clenove->EdLogin()->text(), QStringLiteral("xyz98ab"));
    EXPECT_TRUE(clenove->EdLogin()->isReadOnly());
    EXPECT_EQ(ulozeno(), QStringLiteral("xyz98ab ") + ident + QStringLiteral(" -"));

    // A plain user sees the membership but neither the password nor a way to set one.
    Pg(QStringLiteral("UPDATE TVADLU SET ID_UZIV_DS_VADLU = 'lumra7' WHERE ID_VADLU = %1; INSERT INTO TVADLH "
                      "(ID_VADLH, PWD_UZIV_DS_VADLH) VALUES (%1, 'Tajne-4')")
           .arg(idVazby));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(idSeznamu));
    ZavriProhlizece();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKSQLConnection& session = Session();
    EXPECT_EQ(session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT count(*) FROM TVADLH)"), -1), 0);
    EXPECT_TRUE(session.DejSQLBool(QStringLiteral("SET :Result = Ma_Heslo_DS(") + idVazby + u')', false));
    EXPECT_THROW(UlozPrihlaseni(session, idVazby, QStringLiteral("jiny"), QStringLiteral("x"), QString()),
                 std::exception);
    EXPECT_EQ(ulozeno(), QStringLiteral("lumra7 ") + ident + QStringLiteral(" Tajne-4"));
}

} // namespace
