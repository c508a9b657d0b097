#include "app/documents/summary/FramRPDoklad.h"

#include "app/documents/RegistrujDoklady.h"
#include "app/documents/summary/FramRP_OBDODD.h"
#include "app/documents/summary/FramRP_OBDODL.h"
#include "app/viewers/support/SouhrnyFixture.h"
#include "common/QtPrint.h"
#include "visual/controls/KLabely.h"

#include <QTest>

namespace {

class FramRPDokladTest : public SouhrnyTest {
protected:
    FramRPDokladTest() : SouhrnyTest(&RegistrujDoklady) {}

    QWidget* Panel(const char* jmeno) const { return cache->DejAktFrame()->findChild<QWidget*>(QLatin1String(jmeno)); }
};

TEST_F(FramRPDokladTest, AnInvoiceShowsWhatIsLeftToPayAsAnAmountAndItsVatPanelOnlyInTheAgenda)
{
    const QString faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
    const struct {
        double zbyva;
        bool agenda;
    } pripady[] = {{-1210.5, true}, {800, false}, {0, true}};
    for (const auto& p : pripady) {
        Pg(QStringLiteral("UPDATE TPARDO SET CASTKA_AKT_PARDO = %1 WHERE ID_PARDO = %2").arg(p.zbyva).arg(faktura));
        Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = %1 WHERE ID_DOKLA = %2")
               .arg(p.agenda ? QStringLiteral("true") : QStringLiteral("false"), faktura));
        TFrameRP* frame = Zobraz(faktura);
        ObnovFrameRP(frame, objekt.get());
        ASSERT_NE(qobject_cast<TFrameRP_OBDODD*>(frame), nullptr);
        TKLabel vzor;
        vzor.SetCislo(std::abs(p.zbyva));
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Uhradit")), vzor.text()) << p.zbyva;
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Stav")), QStringLiteral("Vystaveno"));
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Založil")),
                  Hodnota("SELECT a.NAZEV_OBJCT FROM TOBJCT o JOIN TOBJCT a ON a.ID_OBJCT = o.ID_AUTOR_OBJCT "
                          "WHERE o.ID_OBJCT = $1",
                          {faktura.toLongLong()}));
    }
}

// The partner's name under "Dodavatel / Odběratel" is a link: a click opens
// the partner's viewer.
TEST_F(FramRPDokladTest, ThePartnersNameOpensThePartner)
{
    const QString faktura = Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA JOIN TOBJCT ON ID_OBJCT = ID_DOKLA "
                                    "WHERE TRIDA_OBJCT = 'OBDODDPR' AND ID_ACTOR_DOKLA IS NOT NULL");
    ASSERT_FALSE(faktura.isEmpty());
    const QString partner = Hodnota("SELECT ID_ACTOR_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {faktura.toLongLong()});
    TFrameRP* frame = Zobraz(faktura);
    ObnovFrameRP(frame, objekt.get());
    rodic.show();
    auto* odkaz = frame->findChild<TKLabelOdkazNaObjekt*>();
    ASSERT_NE(odkaz, nullptr);
    EXPECT_EQ(odkaz->text(), Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {partner.toLongLong()}));
    okno->VymazVolani();
    QTest::mouseClick(odkaz, Qt::LeftButton);
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ProhlObjct ") + partner});
}

TEST_F(FramRPDokladTest, ADeliveryNoteShowsThePanelOfItsDirectionOnly)
{
    const struct {
        const char* trida;
        bool vydany;
        bool prijaty;
    } pripady[] = {{"OBDODLVY", true, false}, {"OBDODLPR", false, true}};
    rodic.show();
    for (const auto& p : pripady) {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Dodací list')", {QString::fromLatin1(p.trida)});
        Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, VASE_CISLO_DOKLA = 'OBJ-7' WHERE ID_DOKLA = %1")
               .arg(id));
        ASSERT_NE(qobject_cast<TFrameRP_OBDODL*>(Zobraz(id)), nullptr) << p.trida;
        EXPECT_EQ(Panel("PanelVydany")->isVisible(), p.vydany) << p.trida;
        EXPECT_EQ(Panel("PanelPrijaty")->isVisible(), p.prijaty) << p.trida;
        EXPECT_EQ(Panel("PanelAgenda")->isVisibleTo(Panel("PanelPrijaty")), true) << p.trida;
        EXPECT_EQ(HodnotaRadku(QStringLiteral("Objednávka č.")), p.vydany ? QStringLiteral("OBJ-7") : QString());
    }
}

} // namespace
