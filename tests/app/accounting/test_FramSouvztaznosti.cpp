// The correspondences of the demonstration branch's issued invoices in
// their frame and in the choice window: the tree under the class's id, a
// pair refused without its debit side, a folder saved without accounts, a
// drop on a pair refused, an unknown class, and the window's answers.
#include "app/accounting/FrmDejSouvzt.h"
#include "app/accounting/FramSouvztaznosti.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class FramSouvztaznostiTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    static TKTreeNode* Uzel(TKDBTreeView& strom, const QString& nazev)
    {
        for (TKWTreeNode* n : strom.Items())
            if (n->Text() == nazev)
                return static_cast<TKTreeNode*>(n);
        return nullptr;
    }
    // The frame shown over the issued invoices, the folder "Prodej" open.
    std::unique_ptr<TFrameSouvztaznosti> Frame(int rezim = 0)
    {
        auto frame = std::make_unique<TFrameSouvztaznosti>();
        frame->resize(700, 500);
        frame->show();
        frame->Pripojit(rezim);
        frame->SetKodTridy(QStringLiteral("OBDODDPR"));
        if (TKTreeNode* prodej = Uzel(*frame->Strom(), QStringLiteral("Prodej")))
            prodej->setExpanded(true);
        return frame;
    }
    void Vyplnit(TFrameSouvztaznosti& f, const char* nazev, const char* md, const char* dal)
    {
        f.findChild<QLineEdit*>(QStringLiteral("EdtNazev"))->setText(QString::fromUtf8(nazev));
        f.findChild<QLineEdit*>(QStringLiteral("EdtUcetMD"))->setText(QString::fromUtf8(md));
        f.findChild<QLineEdit*>(QStringLiteral("EdtUcetDal"))->setText(QString::fromUtf8(dal));
    }
};

TEST_F(FramSouvztaznostiTest, TheTreeOfAClassHangsUnderItsIdAndListsItsPairs)
{
    auto frame = Frame();
    EXPECT_EQ(frame->KorenId(), Hodnota("SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODDPR'"));
    ASSERT_NE(Uzel(*frame->Strom(), QStringLiteral("Prodej zboží")), nullptr);
    EXPECT_EQ(frame->QueSeznam()->RecordCount(), 3);
    frame->Strom()->SetSelected(Uzel(*frame->Strom(), QStringLiteral("Prodej služeb")));
    EXPECT_EQ(frame->UcetMd(), QStringLiteral("311-001"));
    EXPECT_EQ(frame->UcetDal(), QStringLiteral("602-001"));
    // A new item goes only into a folder.
    EXPECT_FALSE(frame->Akce(QStringLiteral("ActNova"))->isEnabled());
    frame->Strom()->SetSelected(Uzel(*frame->Strom(), QStringLiteral("Prodej")));
    EXPECT_TRUE(frame->Akce(QStringLiteral("ActNova"))->isEnabled());
}

TEST_F(FramSouvztaznostiTest, APairNeedsBothSidesAndAnItemWithoutAccountsIsAFolder)
{
    auto frame = Frame();
    frame->Strom()->SetSelected(Uzel(*frame->Strom(), QStringLiteral("Prodej")));
    frame->Nova();
    Vyplnit(*frame, "Prodej bez MD", "", "604-001");
    EXPECT_FALSE(frame->Uloz());
    EXPECT_EQ(dialog->Chyby(), QStringList{QStringLiteral("Není vyplněna strana 'Má dáti'!")});
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUCSOU WHERE NAZEV_UCSOU = 'Prodej bez MD'"), QStringLiteral("0"));

    frame->findChild<QRadioButton*>(QStringLiteral("RBSlozka"))->setChecked(true);
    Vyplnit(*frame, "Zálohy", "", "");
    EXPECT_TRUE(frame->Uloz());
    EXPECT_EQ(Hodnota("SELECT c.TYP_UCSOU || ' ' || c.SLOZKA_UCSOU || ' ' || (c.OTEC_UCSOU = p.ID_UCSOU) FROM TUCSOU c, "
                      "TUCSOU p WHERE c.NAZEV_UCSOU = 'Zálohy' AND p.NAZEV_UCSOU = 'Prodej' AND p.TRIDA_UCSOU = 'OBDODDPR' "
                      "AND p.IDI_UCOBD_UCSOU = c.IDI_UCOBD_UCSOU"),
              QStringLiteral("100 true true"));
}

TEST_F(FramSouvztaznostiTest, ADropOnAPairIsRefused)
{
    auto frame = Frame();
    TKDBTreeView& strom = *frame->Strom();
    TKTreeNode* zbozi = Uzel(strom, QStringLiteral("Prodej zboží"));
    TKTreeNode* sluzby = Uzel(strom, QStringLiteral("Prodej služeb"));
    TKTreeNode* prodej = Uzel(strom, QStringLiteral("Prodej"));
    ASSERT_TRUE(zbozi && sluzby && prodej);
    TKTreeNode* cil = nullptr;
    EXPECT_FALSE(strom.PrijmeUpusteni(zbozi, strom.visualItemRect(sluzby).center(), cil));
    EXPECT_TRUE(strom.PrijmeUpusteni(zbozi, strom.visualItemRect(prodej).center(), cil));
}

TEST_F(FramSouvztaznostiTest, AClassMissingFromTheDictionaryLeavesTheRootAtZero)
{
    TFrameSouvztaznosti frame;
    frame.Pripojit(0);
    frame.SetKodTridy(QStringLiteral("OBNEZNAMA"));
    EXPECT_EQ(frame.KorenId(), QStringLiteral("0"));
    EXPECT_EQ(frame.KodTridy(), QString());
    EXPECT_EQ(frame.Strom()->TopCount(), 0);
    EXPECT_EQ(Zpravy().size(), 1) << Zpravy().join(u'|').toStdString();
}

TEST_F(FramSouvztaznostiTest, TheChoiceWindowAnswersTheChosenPairAndEscChangesNothing)
{
    TFormDejSouvzt okno(nullptr, QStringLiteral("OBDODDPR"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Volba souvztažnosti pro druh \"Faktura vydaná\""));
    okno.SetRezim(TRezimFormCisel::k_FormCis_Select);
    runner->OnZobrazeno = [this](QDialog& d) {
        auto* f = static_cast<TFormDejSouvzt&>(d).FrameSouvztaznosti();
        if (TKTreeNode* prodej = Uzel(*f->Strom(), QStringLiteral("Prodej")))
            prodej->setExpanded(true);
        f->Strom()->SetSelected(Uzel(*f->Strom(), QStringLiteral("Prodej zboží do EU")));
        EXPECT_TRUE(f->Akce(QStringLiteral("ActZvolit"))->isVisible());
        EXPECT_TRUE(f->Akce(QStringLiteral("ActZvolit"))->isEnabled());
    };
    runner->Odpovez(mrOk);
    EXPECT_EQ(TKModalRunner::Current().Spust(okno), int(mrOk));
    EXPECT_EQ(okno.GetNazev(), QStringLiteral("Prodej zboží do EU"));
    EXPECT_EQ(okno.GetUcetMD(), QStringLiteral("311-002"));
    EXPECT_EQ(okno.GetUcetDal(), QStringLiteral("604-001"));
    EXPECT_EQ(okno.GetIdSouvzt(),
              Hodnota("SELECT min(ID_UCSOU) FROM TUCSOU WHERE NAZEV_UCSOU = 'Prodej zboží do EU' AND "
                      "IDI_UCOBD_UCSOU = (SELECT IDI_UCOBD_UCSOU FROM TUCSOU WHERE ID_UCSOU = $1)",
                      {okno.GetIdSouvzt()}));

    TFormDejSouvzt zruseno(nullptr, QStringLiteral("OBDODDPR"));
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrCancel);
    EXPECT_EQ(TKModalRunner::Current().Spust(zruseno), int(mrCancel));
}

} // namespace
