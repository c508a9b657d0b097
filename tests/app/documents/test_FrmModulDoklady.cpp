// The documents module over the demonstration branch as a user walks it:
// the toolbar's search among the documents.
#include "app/documents/FrmModulDoklady.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/viewers/dialogs/FrmSearch.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/data/TField.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/trees/TKDBTreeFolders.h"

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

    TFmFolderView& Seznam() const { return *dynamic_cast<TFmFolderView*>(modul->AktFolderView()); }
    QString KodTridySeznamu() const { return Seznam().TridaObsahu() ? Seznam().TridaObsahu()->KodTridy() : QString(); }

    std::unique_ptr<TFormModulDoklady> modul;
};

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
