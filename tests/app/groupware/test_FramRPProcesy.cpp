/*
 * Shows the demo firm's requests, work items and modifications in their summary frames and checks
 * the labelled rows. Zobraz displays the object with the given id and returns its frame, and
 * HodnotaRadku then reads the displayed value by the row's label, so an object has to be shown
 * before its rows are read.
 */
#include "app/groupware/FramRP_OBDMPO.h"
#include "app/groupware/FramRP_OBPCPP.h"
#include "app/groupware/FramRP_OBPCUP.h"
#include "app/groupware/RegistrujSkupinovouPraci.h"
#include "app/viewers/support/SouhrnyFixture.h"
#include "common/QtPrint.h"
#include "visual/controls/TKRichEdit.h"

namespace {

class FramRPProcesyTest : public SouhrnyTest {
protected:
    FramRPProcesyTest() : SouhrnyTest(&RegistrujSkupinovouPraci) {}
};

// The demo firm's request, work item and modification each run in a
// process that should end a week after the previous one's.
TEST_F(FramRPProcesyTest, EachProcessObjectShowsItsPartiesAndWhenItsProcessShouldEnd)
{
    // Only the rows listed for a class are compared. The expected ends step by seven days: 22
    // January, 29 January, 5 February.
    const struct {
        const char* trida;
        const char* konec;
        std::vector<std::pair<const char*, const char*>> radky;
    } pripady[] = {
        {"OBDMPO", "22.1.2027",
         {{"Věc", "Toner do laserové tiskárny"}, {"Zadavatel", "Pekárna U Splavu s.r.o."},
          {"Obtížnost", "Snadné"}, {"Naše priorita", "Vysoká"}, {"Číslo", "PO-2026/0007"}, {"Číslo zadav.", "R-112"}}},
        {"OBPCPP", "29.1.2027",
         {{"Zákazník", "Truhlářství Dubovec s.r.o."}, {"Číslo zák.", "OBJ-88/2026"}, {"Priorita", "Nejvyšší"}}},
        {"OBPCUP", "5.2.2027",
         {{"Věc", "Kancelářský papír A4, 500 listů"}, {"Zadavatel", "Pekárna U Splavu s.r.o."}}},
    };
    for (const auto& p : pripady) {
        // The object is looked up by its class alone, which counts on the demo data holding one of
        // each.
        const QString id = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = $1", {QString::fromLatin1(p.trida)});
        TFrameRP* frame = Zobraz(id);
        ASSERT_NE(frame, nullptr) << p.trida;
        EXPECT_EQ(frame->Trida()->DejKodTridy(), QString::fromLatin1(p.trida));
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Předp. konec")), QString::fromLatin1(p.konec)) << p.trida;
        // Labels and values contain Czech letters and need fromUtf8; the class codes and dates are
        // plain ASCII, so fromLatin1 is enough for them.
        for (const auto& [popisek, hodnota] : p.radky)
            EXPECT_EQ(HodnotaRadku(QString::fromUtf8(popisek)), QString::fromUtf8(hodnota)) << p.trida << popisek;
        EXPECT_EQ(frame->findChild<TKRichEdit*>()->toPlainText().trimmed(),
                  Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}))
            << p.trida;
        // This alone would pass with two equally wrong names, so the next check ties the
        // responsible person to the object's owner in the database.
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Autor")), HodnotaRadku(QStringLiteral("Zodpovídá"))) << p.trida;
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Zodpovídá")),
                  Hodnota("SELECT u.NAZEV_OBJCT FROM TOBJCT o JOIN TOBJCT u ON u.ID_OBJCT = o.ID_OWNUSR_OBJCT "
                          "WHERE o.ID_OBJCT = $1",
                          {id.toLongLong()}))
            << p.trida;
    }
}

// Without a process there is no end to show, and the previous object's
// end is not kept.
TEST_F(FramRPProcesyTest, AnObjectWithoutAProcessShowsNoEnd)
{
    // An object with an end is shown first, and the assertion confirms it. Otherwise an empty row
    // later would not prove that the old value was cleared.
    Zobraz(Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPCUP'"));
    ASSERT_FALSE(HodnotaRadku(QStringLiteral("Předp. konec")).isEmpty());
    const QString nova = Hodnota("SELECT CREATE_OBJCT('OBPCUP', 'Nová úprava')");
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = 'Jiné balení' WHERE ID_OBJCT = %1").arg(nova));
    ASSERT_NE(qobject_cast<TFrameRP_OBPCUP*>(Zobraz(nova)), nullptr);
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Předp. konec")), QString());
    EXPECT_EQ(HodnotaRadku(QStringLiteral("Věc")), QString());
    // The new text is there, so the empty rows above come from the new object and not from a frame
    // that failed to load.
    EXPECT_EQ(cache->DejAktFrame()->findChild<TKRichEdit*>()->toPlainText().trimmed(), QStringLiteral("Jiné balení"));
}

} // namespace
