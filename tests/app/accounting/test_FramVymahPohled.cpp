// A receivable under collection on the demonstration branch: the current
// creditor and debtor the server gives at a moment, the frame's case row
// and address boxes, and the creditors' list reloaded only on its own side
// when its choice of former relations changes.
#include "app/accounting/FramVymahPohled.h"
#include "app/accounting/model/KVymahPohled.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>

namespace {

class FramVymahPohledTest : public ProhlizeceTest {
protected:
    // A relation of the subject to the case file, begun and ended so many
    // days from today (none: open).
    void Strana(int typ, const QString& subjekt, int zacatek, std::optional<int> konec = std::nullopt)
    {
        const QString vazba = Vazba(typ, subjekt, spis);
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = localtimestamp(0) + interval '%1 days', "
                          "DT_ACTUAL_END_VAZBY = %2 WHERE ID_VAZBY = %3")
               .arg(zacatek)
               .arg(konec ? QStringLiteral("localtimestamp(0) + interval '%1 days'").arg(*konec) : QStringLiteral("NULL"))
               .arg(vazba));
    }

    QString spis;
};

TEST_F(FramVymahPohledTest, TheCurrentCreditorAndDebtorAndTheListsOfAllOfThem)
{
    spis = NovyObjekt(QStringLiteral("OBSLPS"), test::UniqueName(QStringLiteral("Vymáhaná pohledávka")));
    Pg(QStringLiteral("UPDATE TSLPRO SET SPECIALIZACE_SLPRO = 'P', VICE_VERITELU_SLPRO = true WHERE ID_SLPRO = %1")
           .arg(spis));
    const QString drivejsi = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Původní věřitel"));
    const QString veritel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Postupník pohledávky"));
    const QString dluznik = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Dlužník Pohledávky"));
    Strana(TKVymahPohled::TypVeritel, drivejsi, -30, -10);
    Strana(TKVymahPohled::TypVeritel, veritel, -10);
    Strana(TKVymahPohled::TypDluznik, dluznik, -30);

    const struct {
        const char* Kdy;
        const char* Strana;
        QString Id;
    } okamziky[] = {
        {"now", "V", veritel},     {"now", "D", dluznik},    {"-20 days", "V", drivejsi},
        {"-40 days", "V", QString()}, {"now", "X", QString()},
    };
    for (const auto& o : okamziky)
        EXPECT_EQ(Hodnota("SELECT Dej_Id_Ver_Dluz_Vym_Poh($1::bigint, CASE WHEN $2 = 'now' THEN NULL ELSE "
                          "localtimestamp + $2::interval END, $3)",
                          {spis, QString::fromLatin1(o.Kdy), QString::fromLatin1(o.Strana)}),
                  o.Id)
            << o.Kdy << ' ' << o.Strana;

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKDatObjekt objekt;
    objekt.SetId(spis);
    TFrameVymahPohled ramec;
    ramec.SetAktObj(&objekt);
    ASSERT_TRUE(ramec.QueVymPohl().Active()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(ramec.QueVymPohl().FieldByName(QStringLiteral("ID_VERITEL"))->AsString(), veritel);
    EXPECT_EQ(ramec.QueVymPohl().FieldByName(QStringLiteral("ID_DLUZNIK"))->AsString(), dluznik);
    EXPECT_EQ(ramec.CoVice(TFrameVymahPohled::Veritel)->currentText(), QStringLiteral("Ano"));
    EXPECT_EQ(ramec.CoVice(TFrameVymahPohled::Dluznik)->currentText(), QStringLiteral("Ne"));

    // A list loads when its tab shows; the choice reloads its own side.
    EXPECT_EQ(ramec.Seznam(TFrameVymahPohled::Veritel), nullptr);
    ramec.PgCtr(TFrameVymahPohled::Veritel)->setCurrentIndex(1);
    ramec.PgCtr(TFrameVymahPohled::Dluznik)->setCurrentIndex(1);
    ASSERT_NE(ramec.Seznam(TFrameVymahPohled::Veritel), nullptr);
    TKWQuerySezDO* veritele = ramec.Seznam(TFrameVymahPohled::Veritel)->GetQueSeznamDO();
    ASSERT_TRUE(veritele->Active());
    EXPECT_EQ(veritele->RecordCount(), 1);
    EXPECT_EQ(veritele->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), veritel);
    EXPECT_EQ(veritele->DejStavVazby(), 1);
    const int dluznici = ramec.PocetNacteni(TFrameVymahPohled::Dluznik);
    ramec.RbVcetneDrivejsich(TFrameVymahPohled::Veritel)->setChecked(true);
    EXPECT_EQ(veritele->RecordCount(), 2);
    EXPECT_EQ(ramec.PocetNacteni(TFrameVymahPohled::Dluznik), dluznici);
    EXPECT_EQ(ramec.Seznam(TFrameVymahPohled::Dluznik)->GetQueSeznamDO()->RecordCount(), 1);

    // The flags change only in the viewer's edit and are stored in its
    // save; a cancel puts back what is stored.
    const auto vice = [&] {
        return Hodnota("SELECT VICE_VERITELU_SLPRO || '/' || VICE_DLUZNIKU_SLPRO FROM TSLPRO WHERE ID_SLPRO = $1::bigint",
                       {spis});
    };
    QComboBox* viceDluzniku = ramec.CoVice(TFrameVymahPohled::Dluznik);
    EXPECT_FALSE(viceDluzniku->isEnabled());
    ramec.Edituj();
    ASSERT_TRUE(viceDluzniku->isEnabled());
    EXPECT_FALSE(ramec.MaZmeny());
    viceDluzniku->setCurrentIndex(1);
    ramec.CoVice(TFrameVymahPohled::Veritel)->setCurrentIndex(0);
    ASSERT_TRUE(ramec.MaZmeny());
    ramec.Zrus();
    EXPECT_EQ(viceDluzniku->currentText(), QStringLiteral("Ne"));
    EXPECT_FALSE(viceDluzniku->isEnabled());
    ramec.Edituj();
    viceDluzniku->setCurrentIndex(1);
    ramec.Uloz();
    ramec.Zrus();
    EXPECT_EQ(vice(), "true/true");
    EXPECT_EQ(viceDluzniku->currentText(), QStringLiteral("Ano"));
    // Whoever may not change the case file writes nothing.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(spis));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_THROW(TKVymahPohled::UlozVice(Session(), spis, false, false), ExceptLumravia);
    EXPECT_EQ(vice(), "true/true");

    // A case file without id closes the row: the boxes show nobody.
    TKDatObjekt bezId;
    ramec.SetAktObj(&bezId);
    EXPECT_FALSE(ramec.QueVymPohl().Active());
}

} // namespace
