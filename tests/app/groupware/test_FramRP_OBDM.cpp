#include "app/groupware/FramRP_OBDM.h"

#include "app/groupware/RegistrujSkupinovouPraci.h"
#include "app/viewers/support/SouhrnyFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

namespace {

class FramRP_OBDMTest : public SouhrnyTest {
protected:
    FramRP_OBDMTest() : SouhrnyTest(&RegistrujSkupinovouPraci) {}
};

// Only rich text is shown; other files get the note in the content's place,
// and a document shown after an RTF one never keeps its text.
TEST_F(FramRP_OBDMTest, RichTextIsShownAndOtherFilesCannotBe)
{
    const struct {
        const char* pripona;
        bool zobrazen;
    } pripady[] = {{"rtf", true}, {"doc", false}, {"RTF", true}, {"", false}};
    for (const auto& p : pripady) {
        // Plain documents are not created by hand; an order is a document too.
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Zápis z porady')");
        Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = '%1', OBSAH_DOKUM = convert_to('{\\rtf1\\ansi Porada "
                          "skon\\u269?ila}', 'UTF8') WHERE ID_DOKUM = %2")
               .arg(QLatin1String(p.pripona), id));
        TFrameRP_OBDM frame_;
        TFrameRP* frame = &frame_;
        objekt = std::make_unique<TKDatObjekt>();
        ASSERT_TRUE(objekt->Stabilizuj(id));
        frame->SetObjekt(objekt.get());
        frame->show();
        auto* obsah = frame->findChild<TKRichEdit*>();
        auto* nelze = frame->findChild<TKLabel*>(QStringLiteral("LblNelzeZobrazit"));
        ASSERT_NE(obsah, nullptr);
        EXPECT_EQ(obsah->isVisible(), p.zobrazen) << p.pripona;
        EXPECT_EQ(nelze->isVisible(), !p.zobrazen) << p.pripona;
        EXPECT_EQ(obsah->toPlainText().trimmed(), p.zobrazen ? QStringLiteral("Porada skončila") : QString()) << p.pripona;
        EXPECT_EQ(nelze->text(), p.zobrazen ? QString() : QStringLiteral("nelze zobrazit")) << p.pripona;
        EXPECT_EQ(frame->findChild<TKLabel*>(TPanelRadkuRP::JmenoHodnoty(QStringLiteral("Druh dokum.")))->text(),
                  QStringLiteral("Objednávka od zákazníka"));
    }
}

} // namespace
