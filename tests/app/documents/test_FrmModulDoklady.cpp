// The documents module over the demonstration branch as a user walks it:
// the classes under "Veškeré doklady" one after another, by the arrow keys
// and by choosing the node, each listing its own documents; the toolbar's
// search among the documents.
#include "app/documents/FrmModulDoklady.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/viewers/dialogs/FrmSearch.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QApplication>
#include <QTest>

namespace {

class FrmModulDokladyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujDoklady();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        modul = std::make_unique<TFormModulDoklady>(nullptr);
        modul->Loaded();
        modul->CasovacSync().SetInterval(0);
    }
    void TearDown() override
    {
        modul.reset();
        ProhlizeceTest::TearDown();
    }

    TKTreeFolderNode* Vybrany() const { return dynamic_cast<TKTreeFolderNode*>(modul->StromSlozek()->Selected()); }
    TFmFolderView& Seznam() const { return *dynamic_cast<TFmFolderView*>(modul->AktFolderView()); }
    QString KodTridySeznamu() const { return Seznam().TridaObsahu() ? Seznam().TridaObsahu()->KodTridy() : QString(); }
    // The classes of the listed rows.
    QStringList TridyRadku() const
    {
        TKWQuerySezDO& seznam = *Seznam().GetQueSeznam();
        QStringList tridy;
        for (int radek = 1; seznam.Active() && radek <= seznam.RecordCount(); ++radek) {
            seznam.SetRecNo(radek);
            const QString trida = seznam.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString();
            if (!tridy.contains(trida))
                tridy << trida;
        }
        return tridy;
    }
    QTreeWidgetItem* Potomek(QTreeWidgetItem* rodic, const QString& popisek) const
    {
        for (int i = 0; i < rodic->childCount(); ++i)
            if (rodic->child(i)->text(0) == popisek)
                return rodic->child(i);
        return nullptr;
    }

    std::unique_ptr<TFormModulDoklady> modul;
};

// From the invoices down to the delivery notes by the arrow keys, and back
// by choosing the nodes: each node's class becomes the list's class and
// nothing is reported; the class choice under the list narrows it.
TEST_F(FrmModulDokladyTest, MovingBetweenTheDocumentClassesListsEachClass)
{
    TKDBTreeFolders& strom = *modul->StromSlozek();
    strom.SelectDruhUzlu(24);
    TKTreeFolderNode* vsechny = Vybrany();
    ASSERT_NE(vsechny, nullptr);
    vsechny->setExpanded(true);
    QTreeWidgetItem* faktura = Potomek(vsechny, QStringLiteral("Faktura"));
    QTreeWidgetItem* dodaci = Potomek(vsechny, QStringLiteral("Dodací list"));
    ASSERT_NE(faktura, nullptr);
    ASSERT_NE(dodaci, nullptr);
    ASSERT_LT(vsechny->indexOfChild(faktura), vsechny->indexOfChild(dodaci));
    VymazZpravy();

    strom.setFocus();
    strom.setCurrentItem(faktura);
    EXPECT_EQ(KodTridySeznamu(), "OBDODD");
    while (strom.currentItem() != dodaci && strom.currentItem()->parent() == vsechny) {
        QTest::keyClick(&strom, Qt::Key_Down);
        EXPECT_EQ(KodTridySeznamu(), DejKodTridyUzlu(Vybrany())) << Vybrany()->Text().toStdString();
    }
    ASSERT_EQ(strom.currentItem(), dodaci);
    EXPECT_EQ(KodTridySeznamu(), "OBDODL");
    const QStringList tridy = TridyRadku();
    EXPECT_FALSE(tridy.isEmpty());
    for (const QString& trida : tridy)
        EXPECT_TRUE(trida.startsWith(u"OBDODL")) << trida.toStdString();
    // Chosen by the mouse, the same way.
    strom.setCurrentItem(faktura);
    EXPECT_EQ(KodTridySeznamu(), "OBDODD");
    strom.setCurrentItem(dodaci);
    EXPECT_EQ(KodTridySeznamu(), "OBDODL");
    strom.setCurrentItem(vsechny);
    EXPECT_EQ(KodTridySeznamu(), "OBDO");
    // The user's own choice of a class under the list still narrows it.
    auto* vychozi = dynamic_cast<TFmFolderViewDflt*>(&Seznam());
    ASSERT_NE(vychozi, nullptr);
    auto* volba = vychozi->findChild<TKTreeVsechnyTridy*>(QStringLiteral("KTreeTridy"));
    ASSERT_NE(volba, nullptr);
    vychozi->ComboTridy()->DropDown();
    volba->SelectKodTridy(QStringLiteral("OBDODD"));
    QTest::keyClick(volba, Qt::Key_Return);
    EXPECT_EQ(KodTridySeznamu(), "OBDODD");
    EXPECT_EQ(Zpravy(), QStringList());
}

// The toolbar's search of a word among the documents opens the finder
// listing the documents that hold it, in the documents' order (by day and
// number, which the list selects).
TEST_F(FrmModulDokladyTest, TheToolbarSearchListsTheDocumentsThatHoldTheWord)
{
    modul->StromSlozek()->SelectDruhUzlu(24);
    ASSERT_EQ(KodTridySeznamu(), "OBDO");
    VymazZpravy();
    auto* edit = modul->findChild<TKSpeedSearchEdit*>(QStringLiteral("EdtSpeedSearch"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("Pekárna"));
    QTest::keyClick(edit, Qt::Key_Return);
    TFormSearch* vyhledavac = nullptr;
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFormSearch*>(okno); f && f->isVisible())
            vyhledavac = f;
    ASSERT_NE(vyhledavac, nullptr) << Zpravy().join(u'\n').toStdString();
    const std::unique_ptr<TFormSearch> zavrit(vyhledavac);
    EXPECT_EQ(Zpravy(), QStringList());
    TKWQuerySezDO& seznam = *vyhledavac->QueSeznamSearch();
    ASSERT_TRUE(seznam.Active());
    QStringList nazvy;
    for (seznam.First(); !seznam.Eof(); seznam.Next()) {
        EXPECT_TRUE(seznam.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString().startsWith(u"OBDO"));
        nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    }
    EXPECT_TRUE(nazvy.contains(QStringLiteral("Faktura pro Pekárna U Splavu s.r.o."))) << nazvy.join(u'|').toStdString();
    EXPECT_GT(nazvy.filter(QStringLiteral("Pekárna")).size(), 1);
}

} // namespace
