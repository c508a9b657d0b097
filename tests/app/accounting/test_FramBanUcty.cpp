// The bank accounts frame of a contact: typing a new account and saving
// it, the edits kept on a refused save, the button column while editing,
// deleting only the link after the question, the default drawn from the
// server's flag, the own organisation sent to the bank account viewer, and
// the usage form with its tabs.
#include "app/accounting/FramBanUcty.h"
#include "app/accounting/FrmBanUcetInfo.h"
#include "app/accounting/model/KBanUcty.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

class FramBanUctyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        nazev = test::UniqueName("ucty");
        kontakt.SetId(NovyObjekt(QStringLiteral("OBSUOR"), nazev));
        kontakt.SetKodTridy(QStringLiteral("OBSUOR"));
        cislo = QString::number(qHash(nazev) % 900000000 + 100000000);
        ramec = std::make_unique<TFrameBanUcty>(nullptr);
        ramec->SetAktObj(&kontakt);
    }
    void TearDown() override
    {
        ramec.reset();
        ProhlizeceTest::TearDown();
    }
    void Napis(const QString& swift, const QString& c, const QString& mena)
    {
        ramec->EdSwift()->setText(swift);
        ramec->EdCislo()->setText(c);
        ramec->EdMena()->setText(mena);
    }
    void Spust(const char* akce) { ramec->Akce(QLatin1String(akce))->trigger(); }
    int Radku() const { return ramec->QueBanUcty().Active() ? ramec->QueBanUcty().RecordCount() : -1; }

    TKDatObjekt kontakt;
    QString nazev, cislo;
    std::unique_ptr<TFrameBanUcty> ramec;
};

TEST_F(FramBanUctyTest, ANewAccountIsTypedSavedAndListedWhileARefusalKeepsTheEdit)
{
    EXPECT_EQ(ramec->Titulek(), QStringLiteral("Bankovní účty kontaktu"));
    EXPECT_EQ(Radku(), 0);
    EXPECT_TRUE(ramec->Akce(QStringLiteral("ActNovyBanUcet"))->isEnabled());
    EXPECT_FALSE(ramec->Akce(QStringLiteral("ActEditBanUcet"))->isEnabled());
    Spust("ActNovyBanUcet");
    ASSERT_TRUE(ramec->VkladaSe());
    // The button column's first two cancel and save while editing.
    EXPECT_EQ(ramec->findChild<QToolButton*>(QStringLiteral("BtnPrvni"))->defaultAction()->objectName(),
              QStringLiteral("ActOdvolat"));
    EXPECT_EQ(ramec->findChild<QToolButton*>(QStringLiteral("BtnDruhy"))->defaultAction()->objectName(),
              QStringLiteral("ActUlozit"));
    Napis(QStringLiteral("GIBACZPXXXX"), cislo, QString());
    Spust("ActUlozit");
    EXPECT_TRUE(ramec->VkladaSe());
    EXPECT_EQ(Zpravy(), QStringList{TKBanUcty::ChybaPovinnych()});
    EXPECT_EQ(ramec->EdCislo()->text(), cislo);
    ramec->EdMena()->setText(QStringLiteral("CZK"));
    Spust("ActUlozit");
    EXPECT_FALSE(ramec->Edituje());
    ASSERT_EQ(Radku(), 1);
    EXPECT_EQ(ramec->QueBanUcty().FieldByName(QStringLiteral("CISLO_BANUC"))->AsString(), cislo);
    EXPECT_EQ(ramec->QueBanUcty().FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Česká spořitelna"));
    EXPECT_EQ(ramec->EdSwift()->text(), QStringLiteral("GIBACZPXXXX"));
    EXPECT_TRUE(ramec->EdSwift()->isReadOnly());
}

TEST_F(FramBanUctyTest, DeletingAsksAndRemovesOnlyTheLinkAndTheDefaultIsTheServersFlag)
{
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), nazev + QStringLiteral("_jiny"));
    for (const QString& id : {kontakt.Id(), jiny})
        Pg(QStringLiteral("CALL Pripoj_SubUc(%1, 'GIBACZPXXXX', '%2', 'CZK', NULL)").arg(id, cislo));
    Pg(QStringLiteral("CALL Pripoj_SubUc(%1, 'GIBACZPXXXX', '%2', 'CZK', NULL)").arg(kontakt.Id(), cislo + QStringLiteral("1")));
    ramec->Obnov();
    ASSERT_EQ(Radku(), 2);
    ramec->QueBanUcty().Last();
    Spust("ActSetDefault");
    EXPECT_EQ(Hodnota("SELECT CISLO_BANUC_SUBUC FROM TSUBUC WHERE ID_SUBJC_SUBUC = $1 AND STD_SUBUC", {kontakt.Id()}),
              cislo + QStringLiteral("1"));
    EXPECT_EQ(ramec->QueBanUcty().FieldByName(QStringLiteral("CISLO_BANUC"))->AsString(), cislo + QStringLiteral("1"));
    ramec->QueBanUcty().First();
    dialog->Odpovedi.push_back(mrNo);
    Spust("ActZrusitBanUcet");
    EXPECT_EQ(Radku(), 2);
    dialog->Odpovedi.push_back(mrYes);
    Spust("ActZrusitBanUcet");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSUBUC WHERE ID_SUBJC_SUBUC = $1", {kontakt.Id()}), QStringLiteral("1"));
    EXPECT_EQ(Radku(), 1) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(Zpravy().contains(TKBanUcty::DotazSmazani(QStringLiteral("GIBACZPXXXX"), cislo)));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSUBUC WHERE ID_SUBJC_SUBUC = $1", {jiny}), QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TBANUC WHERE CISLO_BANUC = $1", {cislo}), QStringLiteral("1"));
}

TEST_F(FramBanUctyTest, TheOwnOrganisationsAccountsAreKeptInTheBankAccountViewer)
{
    TKDatObjekt vlastni;
    vlastni.SetId(TDbZakl::Current().GlobInfo().IdUserOrgan);
    vlastni.SetKodTridy(QStringLiteral("OBSUOR"));
    Pg(QStringLiteral("CALL Pripoj_SubUc(%1, 'GIBACZPXXXX', '%2', 'CZK', NULL)").arg(vlastni.Id(), cislo));
    ramec->SetAktObj(&vlastni);
    EXPECT_EQ(ramec->Titulek(), QStringLiteral("Bankovní účty kontaktu - vlastní organizace"));
    ASSERT_GE(Radku(), 1);
    Spust("ActZrusitBanUcet");
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Účet vlastní organizace smažte v prohlížeči bankovních účtů")});
    EXPECT_GE(Radku(), 1);
    // A top administrator holding Ctrl edits in place.
    ramec->DrziCtrl = [] { return true; };
    Spust("ActEditBanUcet");
    EXPECT_TRUE(ramec->Edituje());
    Spust("ActOdvolat");
    VymazZpravy();
    dialog->Odpovedi.push_back(mrNo);
    Spust("ActNovyBanUcet");
    EXPECT_FALSE(ramec->Edituje());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Editujete údaje vlastní organizace.\r\nOpravdu chcete vytvořit "
                                                   "nový bankovní účet?")});
}

TEST_F(FramBanUctyTest, TheUsageFormShowsTheHolderThePaymentsAndTheOtherHolders)
{
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), nazev + QStringLiteral("_jiny"));
    for (const QString& id : {kontakt.Id(), jiny})
        Pg(QStringLiteral("CALL Pripoj_SubUc(%1, 'GIBACZPXXXX', '%2', 'CZK', NULL)").arg(id, cislo));
    TFormBanUcetInfo info;
    info.SetUcet(QStringLiteral("GIBACZPXXXX"), cislo, kontakt.Id());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Použití bankovního účtu"));
    EXPECT_EQ(info.LblKontakt()->text(), nazev);
    EXPECT_EQ(info.LblCislo()->text(), cislo + QStringLiteral(" / 0800"));
    EXPECT_TRUE(info.LblZanik()->isHidden());
    ASSERT_TRUE(info.QuePlatby().Active()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(info.QuePlatby().RecordCount(), 0);
    info.Zalozky()->setCurrentIndex(1);
    ASSERT_TRUE(info.QueVyskyty().Active());
    ASSERT_EQ(info.QueVyskyty().RecordCount(), 1);
    EXPECT_EQ(info.QueVyskyty().FieldByName(QStringLiteral("ID_SUBJC_SUBUC"))->AsString(), jiny);
    // The symbol filter toggles.
    info.PrepniFiltr(QStringLiteral("2026001"));
    EXPECT_EQ(info.EdFiltrVS()->text(), QStringLiteral("2026001"));
    info.PrepniFiltr(QStringLiteral("2026001"));
    EXPECT_EQ(info.EdFiltrVS()->text(), QString());
    EXPECT_EQ(Zpravy(), QStringList());
}

} // namespace
