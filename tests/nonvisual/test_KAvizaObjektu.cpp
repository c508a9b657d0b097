#include "nonvisual/model/KAvizaObjektu.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KAvizaObjektuTest : public DatObjektFixture {
protected:
    // A new object of the class; its ID.
    static QString NovyObjekt(const char* trida)
    {
        return Hodnota(S("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (DEJ_CIS_ID(), '%1', "
                         "'Avíza') RETURNING ID_OBJCT")
                           .arg(QString::fromLatin1(trida)));
    }
};

// The class's own properties and those of the classes above it; an
// activity that is no process property is left out.
TEST_F(KAvizaObjektuTest, TheClassAndTheClassesAboveItGiveTheProperties)
{
    test::PgPrikazy(Admin, S("ALTER TABLE TORGAN ADD COLUMN IF NOT EXISTS SCHVAL_ORGAN boolean; "
                      "UPDATE TORGAN SET SCHVAL_ORGAN = (ID_ORGAN = 91001); "
                      "DELETE FROM TTRCIN WHERE KOD_CINNOSTI_TRCIN IN ('SCHVAL_ORGAN', 'FINAL_CTR_SUBJC', 'JINA_CINNOST'); "
                      "INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN) VALUES "
                      "('OBSUOR', 'SCHVAL_ORGAN', 'Schváleno', true), ('OBSU', 'FINAL_CTR_SUBJC', 'Uzavřeno', true), "
                      "('OBSU', 'JINA_CINNOST', 'Jiná činnost', false), ('OBSUOS', 'JINA_OSOBA_X', 'Osoby', true)"));
    QStringList vlastnosti;
    for (const TProcesniVlastnost& v : ProcesniVlastnosti(*session, S("OBSUOR")))
        vlastnosti << v.Kod + u':' + v.Nazev;
    vlastnosti.sort();
    EXPECT_EQ(vlastnosti, (QStringList{S("FINAL_CTR_SUBJC:Uzavřeno"), S("SCHVAL_ORGAN:Schváleno")}));
    EXPECT_TRUE(ProcesniVlastnosti(*session, QString()).empty());

    EXPECT_TRUE(JeVlastnostNastavena(*session, S("SCHVAL_ORGAN"), S("91001")));
    EXPECT_FALSE(JeVlastnostNastavena(*session, S("SCHVAL_ORGAN"), S("91002")));
}

// The code becomes a column name, so only a plain name is sent.
TEST_F(KAvizaObjektuTest, APropertyCodeThatIsNoPlainNameIsRefused)
{
    for (const char* kod : {"", "SCHVA", "1SCHVAL_ORGAN", "X_ORGAN WHERE true) OR (true", "SCHVAL_ORGAN;"}) {
        SCOPED_TRACE(kod);
        EXPECT_THROW(JeVlastnostNastavena(*session, QString::fromLatin1(kod), S("91001")), ELumraValidValue);
    }
    EXPECT_THROW(JeVlastnostNastavena(*session, S("SCHVAL_ORGAN"), S("9100x")), ELumraValidValue);
    EXPECT_TRUE(odeslano.isEmpty()) << odeslano.join(u'\n').toStdString();
}

TEST_F(KAvizaObjektuTest, TheOwnerAndTheMembersOfAList)
{
    EXPECT_EQ(VlastnikObjektu(*session, S("91001")), S("91004"));
    EXPECT_EQ(VlastnikObjektu(*session, S("91002")), S("0"));
    const QString seznam = NovyObjekt("OBSUDL");
    test::PgPrikazy(Admin, S("CALL Create_Vazba(%1, 91004, 181); CALL Create_Vazba(%1, 91016, 181)").arg(seznam));
    QStringList clenove = ClenoveSeznamu(*session, seznam);
    clenove.sort();
    EXPECT_EQ(clenove, (QStringList{S("91004"), S("91016")}));
    EXPECT_THROW(ClenoveSeznamu(*session, S("-1")), ELumraValidValue);
}

// An addressee is a user or a distribution list of the name.
TEST_F(KAvizaObjektuTest, AnAddresseeIsFoundByName)
{
    test::PgPrikazy(Admin, S("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES "
                      "(91801, 'OBSUOSUZ', 'Adresát X'), (91802, 'OBSUDLXX', 'Seznam X'), (91803, 'OBSUOS', 'Osoba X')"));
    EXPECT_EQ(IdAdresata(*session, S("Adresát X")), S("91801"));
    EXPECT_EQ(IdAdresata(*session, S("Seznam X")), S("91802"));
    EXPECT_EQ(IdAdresata(*session, S("Osoba X")), QString());
    EXPECT_EQ(IdAdresata(*session, S("Adresát X' OR ''='")), QString());
}

TEST_F(KAvizaObjektuTest, ANoticeIsMadeAndGrantsTheEditRight)
{
    const QString adresat = NovyObjekt("OBSUOSUZ");
    TNoveAvizo avizo;
    avizo.IdSubjektu = adresat;
    avizo.IdObjektu = S("91001");
    avizo.TypAviza = S("NPV");
    avizo.Vlastnost = S("SCHVAL_ORGAN");
    avizo.Nastavit = true;
    avizo.Text = S("Schvalte prosím");
    avizo.ZpetnaVazba = 2;
    avizo.Priorita = 1;
    const qint64 id = VytvorAvizo(*session, avizo);
    ASSERT_GT(id, 0);
    const QString idAviza = QString::number(id);
    EXPECT_EQ(Hodnota(S("SELECT v.ID_A_VAZBY || ':' || v.ID_B_VAZBY || ':' || v.POZNAMKA_VAZBY || ':' || a.TYP_AVIZA_VAAVI "
                        "|| ':' || a.PROC_VLAST_VAAVI || ':' || a.POZAD_HODN_VAAVI || ':' || a.FEED_BACK_VAAVI FROM TVAZBY v "
                        "JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY WHERE v.ID_VAZBY = ")
                      + idAviza),
              S("91001:") + adresat + S(":Schvalte prosím:NPV:SCHVAL_ORGAN:true:2"));

    // Another type keeps no property.
    avizo.TypAviza = S("INF");
    const QString informace = QString::number(VytvorAvizo(*session, avizo));
    EXPECT_EQ(Hodnota(S("SELECT coalesce(PROC_VLAST_VAAVI, '<null>') || ':' || coalesce(POZAD_HODN_VAAVI::text, "
                        "'<null>') FROM TVAAVI WHERE ID_VAAVI = ")
                      + informace),
              S("<null>:<null>"));

    UdelPravoEditace(*session, S("91001"), adresat, idAviza);
    EXPECT_EQ(Hodnota(S("SELECT ID_SMROU_OBPRV FROM TOBPRV WHERE ID_OBJCT_OBPRV = 91001 AND ID_SUBJC_OBPRV = %1 AND "
                        "ID_VAZBY_OBPRV = %2")
                          .arg(adresat, idAviza)),
              S("41145"));
}

} // namespace
