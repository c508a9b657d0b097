// The contacts linked to a firm made for the test: its employee's relation
// with its own mail and phone, edited in place and saved through the
// server, the master's default fixed and cleared from the list, the
// secrecy marker cycled, and a plain user whose edit the server refuses
// keeping the list on its row.
#include "app/contacts/FmeManyViewSubjc.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QLabel>

namespace {

class FmeManyViewSubjcTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sklárna Propojená a.s."));
        osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Sklář Dušan"));
        zamestnanec = Vazba(141, osoba, firma);
        for (const auto& [typ, adresa] : {std::pair{"E", "dusan@sklarna.example"}, std::pair{"T", "577333444"}})
            Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR) VALUES "
                              "(DEJ_CIS_ID(), %1, '%2', '%3')")
                   .arg(zamestnanec, QLatin1String(typ), QLatin1String(adresa)));
        mail = Hodnota("SELECT ID_ELADR FROM TELADR WHERE ID_VAZBY_ELADR = $1 AND TYP_ELADR = 'E'",
                       {zamestnanec.toLongLong()});
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_VAZBY_ELADR = %1").arg(zamestnanec));
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT IN (%1, %2)").arg(firma, osoba));
        ProhlizeceTest::TearDown();
    }
    // The list of the firm on the employee's row.
    std::unique_ptr<TFmManyViewSubjc> Seznam()
    {
        auto seznam = std::make_unique<TFmManyViewSubjc>(nullptr);
        TKDatObjekt master;
        EXPECT_TRUE(master.Stabilizuj(firma));
        seznam->SetMasterObjekt(&master);
        TKWQuerySezDO* dotaz = seznam->GetQueSeznamDO();
        EXPECT_TRUE(dotaz->Active()) << Zpravy().join(u'\n').toStdString();
        for (dotaz->First(); !dotaz->Eof(); dotaz->Next())
            if (dotaz->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == osoba)
                break;
        return seznam;
    }

    QString firma, osoba, zamestnanec, mail;
};

TEST_F(FmeManyViewSubjcTest, TheRelationsAddressesAreShownAndSaved)
{
    auto seznam = Seznam();
    EXPECT_EQ(seznam->LblKontakt()->text(), QStringLiteral("Sklář Dušan"));
    EXPECT_EQ(seznam->LblMaster()->text(), QStringLiteral("Sklárna Propojená a.s."));
    EXPECT_EQ(seznam->EdtAdresa(TFmManyViewSubjc::RadMail1)->text(), QStringLiteral("dusan@sklarna.example"));
    EXPECT_EQ(seznam->EdtAdresa(TFmManyViewSubjc::RadTelefon)->text(), QStringLiteral("577333444"));
    EXPECT_TRUE(seznam->EdtAdresa(TFmManyViewSubjc::RadFax)->text().isEmpty());
    EXPECT_FALSE(seznam->Znacka(TFmManyViewSubjc::RadFax)->isVisibleTo(seznam.get()))
        << "a marker beside an empty edit stays hidden";
    EXPECT_TRUE(seznam->ActSpojeEdit()->isEnabled());
    EXPECT_FALSE(seznam->ActSpojeSave()->isEnabled());

    seznam->ProvedAkciSpoju(0);
    ASSERT_TRUE(seznam->ActSpojeSave()->isEnabled());
    seznam->QueSpoje().FieldByName(QStringLiteral("ADRESA1_ELADR"))->SetAsString(QStringLiteral("d.sklar@sklarna.example"));
    // The marker cycles the secrecy of its row while editing.
    seznam->DalsiUtajeni(TFmManyViewSubjc::RadTelefon);
    EXPECT_TRUE(seznam->LzeZmenitAktObj()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(TYP_ELADR || ' ' || ADR_ELADR || ' ' || UTAJENI_ELADR::text, ',' ORDER BY "
                      "TYP_ELADR) FROM TELADR WHERE ID_VAZBY_ELADR = $1",
                      {zamestnanec.toLongLong()}),
              QStringLiteral("E d.sklar@sklarna.example false,T 577333444 true"));
}

// The relation's mail becomes the firm's default through the relation and
// back; clearing the fixed default of an address the server would choose
// anyway says so.
TEST_F(FmeManyViewSubjcTest, TheMastersDefaultIsFixedAndCleared)
{
    auto seznam = Seznam();
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadMail1);
    EXPECT_TRUE(seznam->ActVychozi()->isVisible());
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadTelefon);
    EXPECT_FALSE(seznam->ActVychozi()->isVisible());
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadMail1);
    seznam->PrepniVychozi();
    EXPECT_EQ(Hodnota("SELECT ID_ELADR_VVELA FROM TVVELA WHERE ID_VAZBY_VVELA = $1 AND TYP_VVELA = 'E'",
                      {zamestnanec.toLongLong()}),
              mail);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVVELA WHERE ID_VAZBY_VVELA = $1", {zamestnanec.toLongLong()}),
              QStringLiteral("1"));
}

TEST_F(FmeManyViewSubjcTest, WithoutARowTheDialogIsRefused)
{
    const QString sama = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sklárna Bez Lidí s.r.o."));
    TFmManyViewSubjc seznam(nullptr);
    TKDatObjekt master;
    ASSERT_TRUE(master.Stabilizuj(sama));
    seznam.SetMasterObjekt(&master);
    EXPECT_FALSE(seznam.ActSpojeEdit()->isEnabled());
    VymazZpravy();
    seznam.DialogElAdresy(QStringLiteral("TMFE"), QString());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není k dispozici žádné propojení mezi kontakty, nelze zobrazit "
                                                   "dialog Elektronické adresy.")});
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(sama));
}

// A plain user who may not write the relation: the server refuses the
// post, the connections stay in edit and the row may not be left.
TEST_F(FmeManyViewSubjcTest, TheServerRefusesTheEditOfAUserWithoutTheRight)
{
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)").arg(firma, osoba));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto seznam = Seznam();
    ASSERT_EQ(seznam->EdtAdresa(TFmManyViewSubjc::RadMail1)->text(), QStringLiteral("dusan@sklarna.example"));
    seznam->ProvedAkciSpoju(0);
    seznam->QueSpoje().FieldByName(QStringLiteral("ADRESA1_ELADR"))->SetAsString(QStringLiteral("cizi@sklarna.example"));
    EXPECT_FALSE(seznam->LzeZmenitAktObj());
    EXPECT_TRUE(seznam->ActSpojeSave()->isEnabled());
    seznam->ProvedAkciSpoju(1);
    EXPECT_EQ(Hodnota("SELECT ADR_ELADR FROM TELADR WHERE ID_ELADR = $1", {mail.toLongLong()}),
              QStringLiteral("dusan@sklarna.example"));
}

} // namespace
