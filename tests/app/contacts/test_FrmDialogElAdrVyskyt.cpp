// Where an address is used and who stands in for it, over a firm and its
// employee made for the test: the lists shown only when they have rows,
// the note of an address used nowhere, the same text held by a relation,
// and the substitution rules that only a side of the address's relation
// or an administrator of users writes (the server refusing anybody else),
// with the start-up notice once per substituted address.
#include "app/contacts/FrmDialogElAdrVyskyt.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/KVyskytElAdresy.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLabel>

namespace {

using TZal = TFormDialogElAdrVyskyt::TZalozka;

class FrmDialogElAdrVyskytTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mlýn Výskytový a.s."));
        osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Mlynář Cyril"));
        zamestnanec = Vazba(141, osoba, firma);
        mail = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, QStringLiteral("info@mlyn.example"));
        mailOsoby = Adresa(QStringLiteral("ID_VAZBY_ELADR"), zamestnanec, QStringLiteral("cyril@mlyn.example"));
        obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'");
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_SUBJC_ELADR IN (%1, %2) OR ID_VAZBY_ELADR IN (%3)")
               .arg(firma, osoba, zamestnanec));
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT IN (%1, %2)").arg(firma, osoba));
        ProhlizeceTest::TearDown();
    }
    static QString Adresa(const QString& vlastnik, const QString& id, const QString& adresa, bool lokalni = false)
    {
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, %1, TYP_ELADR, ADR_ELADR, LOCAL_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %2, 'E', '%3', %4)")
               .arg(vlastnik, id, adresa, lokalni ? QStringLiteral("true") : QStringLiteral("false")));
        return Hodnota("SELECT max(ID_ELADR) FROM TELADR WHERE ADR_ELADR = $1 AND $2 IN (ID_SUBJC_ELADR, ID_VAZBY_ELADR)",
                       {adresa, id.toLongLong()});
    }
    static std::vector<bool> Zalozky(const TFormDialogElAdrVyskyt& dialog)
    {
        std::vector<bool> viditelne;
        for (int i = 0; i < TFormDialogElAdrVyskyt::PocetZalozek; ++i)
            viditelne.push_back(dialog.ZalozkaViditelna(TZal(i)));
        return viditelne;
    }

    QString firma, osoba, zamestnanec, mail, mailOsoby, obchodnik;
};

TEST_F(FrmDialogElAdrVyskytTest, TheStatementsOfTheLists)
{
    EXPECT_EQ(PoddotazOdesilatelu(5),
              QStringLiteral("SELECT ID_EMAIL       as ID_FIRST_OBJCT from TEMAIL where ID_ELADR_ODES_EMAIL = 5"));
    EXPECT_EQ(PoddotazPrijemcu(5),
              QStringLiteral("SELECT ID_EMAIL_VAOZX as ID_FIRST_OBJCT from TVAOZX where ID_ELADR_VAOZX      = 5"));
    EXPECT_EQ(DotazSmazZastupovani(5, QStringLiteral("7")).Sql,
              QStringLiteral("CALL Smaz_Zastupovani(:<IdEladr, :<IdSubst)"));
    // Each statement runs on the server.
    for (const QString& sql : {PoddotazOdesilatelu(mail.toLongLong()), PoddotazPrijemcu(mail.toLongLong()),
                               PoddotazKontaktu(mail.toLongLong()), PoddotazVazeb(mail.toLongLong())})
        EXPECT_NO_THROW(Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from (") + sql
                                            + QStringLiteral(") x)")))
            << sql.toStdString();
}

// The firm's mail is its default: only the contacts' tab; the employee's
// mail is used nowhere; the same text in the relation shows both sides.
TEST_F(FrmDialogElAdrVyskytTest, TheListsShownAreThoseWithRows)
{
    TFormDialogElAdrVyskyt dialog(nullptr, Session());
    dialog.SetIdEladr(mail.toLongLong());
    EXPECT_EQ(dialog.LblAdresa()->text(), QStringLiteral("Adresa: info@mlyn.example"));
    EXPECT_TRUE(dialog.LblInfo()->text().startsWith(QStringLiteral("Je to adresa ")));
    EXPECT_TRUE(dialog.LblInfo()->text().endsWith(QStringLiteral(" \"Mlýn Výskytový a.s.\"")));
    EXPECT_EQ(Zalozky(dialog), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(dialog.PocetRadku(TFormDialogElAdrVyskyt::ZalKontakt), 1);

    dialog.SetIdEladr(mailOsoby.toLongLong());
    EXPECT_EQ(Zalozky(dialog), (std::vector<bool>(6, false)));
    EXPECT_FALSE(dialog.LblNikde()->isHidden());
    EXPECT_TRUE(dialog.LblInfo()->text().startsWith(QStringLiteral("Je to adresa propojení mezi ")));

    const QString druha = Adresa(QStringLiteral("ID_VAZBY_ELADR"), zamestnanec, QStringLiteral("info@mlyn.example"));
    dialog.SetIdEladr(druha.toLongLong());
    EXPECT_TRUE(dialog.ZalozkaViditelna(TFormDialogElAdrVyskyt::ZalDalsi));
    TKWQuery& stejne = dialog.QueStejne();
    ASSERT_EQ(stejne.RecordCount(), 1);
    EXPECT_EQ(stejne.FieldByName(QStringLiteral("KONTAKT"))->AsString(), QStringLiteral("Mlýn Výskytový a.s."));
    EXPECT_TRUE(stejne.FieldByName(QStringLiteral("KONTAKT_B"))->AsString().isEmpty());
    // Seen from the firm's mail, the relation's row names both sides.
    dialog.SetIdEladr(mail.toLongLong());
    ASSERT_EQ(stejne.RecordCount(), 1);
    EXPECT_EQ(stejne.FieldByName(QStringLiteral("KONTAKT"))->AsString() + u'|'
                  + stejne.FieldByName(QStringLiteral("KONTAKT_B"))->AsString(),
              QStringLiteral("Mlynář Cyril|Mlýn Výskytový a.s."));
}

// The substitution rules of an internal address of the employee: the
// administrator of users writes them, a plain user who is no side of the
// relation sees them and is refused by the server.
TEST_F(FrmDialogElAdrVyskytTest, SubstitutionRulesAreWrittenOnlyByAnAllowedUser)
{
    const QString lokalni = Adresa(QStringLiteral("ID_VAZBY_ELADR"), zamestnanec, QStringLiteral("mlynar@mlyn.example"),
                                   true);
    TFormDialogElAdrVyskyt dialog(nullptr, Session());
    dialog.SetJenZastupovani(true);
    dialog.SetIdEladr(lokalni.toLongLong());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zastupování elektronické adresy"));
    EXPECT_EQ(Zalozky(dialog), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_TRUE(dialog.ActNove()->isEnabled());
    dialog.PridejZastupce(obchodnik);
    EXPECT_EQ(dialog.PocetRadku(TFormDialogElAdrVyskyt::ZalZastupovani), 1);
    EXPECT_EQ(Hodnota("SELECT ACTIVE_EASUB::text || ' ' || (ID_AUTOR_EASUB IS NOT NULL)::text || ' ' || "
                      "(DAT_CREATE_EASUB IS NOT NULL)::text FROM TEASUB WHERE ID_ELADR_EASUB = $1",
                      {lokalni.toLongLong()}),
              QStringLiteral("true true true"));
    dialog.ActAktivni()->trigger();
    EXPECT_EQ(Hodnota("SELECT ACTIVE_EASUB::text FROM TEASUB WHERE ID_ELADR_EASUB = $1", {lokalni.toLongLong()}),
              QStringLiteral("false"));
    // A non-local address has no substitution tab, not even alone.
    dialog.SetIdEladr(mailOsoby.toLongLong());
    EXPECT_EQ(Zalozky(dialog), (std::vector<bool>(6, false)));
    // The substitute must be an internal user or a distribution list.
    EXPECT_THROW(ProvedZastupovani(Session(), DotazNoveZastupovani(lokalni.toLongLong(), firma)), std::exception);

    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFormDialogElAdrVyskyt cizi(nullptr, Session());
    cizi.SetJenZastupovani(true);
    cizi.SetIdEladr(lokalni.toLongLong());
    EXPECT_EQ(cizi.PocetRadku(TFormDialogElAdrVyskyt::ZalZastupovani), 1) << "the rules are seen";
    EXPECT_FALSE(cizi.MuzeEditovat());
    EXPECT_FALSE(cizi.ActNove()->isEnabled());
    EXPECT_FALSE(cizi.ActSmazat()->isEnabled());
    EXPECT_FALSE(SmiMenitZastupovani(Session(), lokalni.toLongLong()));
    const TKDotaz pokusy[] = {DotazPrepniZastupovani(lokalni.toLongLong(), obchodnik),
                              DotazSmazZastupovani(lokalni.toLongLong(), obchodnik),
                              DotazNoveZastupovani(lokalni.toLongLong(), Hodnota("SELECT min(ID_UZIVA) FROM TUZIVA "
                                                                                  "WHERE INTERNI_UZIVA AND ID_UZIVA "
                                                                                  "NOT IN (1, 111, $1)",
                                                                                  {obchodnik.toLongLong()}))};
    for (const TKDotaz& pokus : pokusy) {
        try {
            ProvedZastupovani(Session(), pokus);
            ADD_FAILURE() << pokus.Sql.toStdString();
        } catch (std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
                QStringLiteral("Nemáte právo měnit zastupování elektronické adresy %1.").arg(lokalni)))
                << e.what();
        }
    }
    EXPECT_EQ(Hodnota("SELECT count(*) || ' ' || bool_or(ACTIVE_EASUB)::text FROM TEASUB WHERE ID_ELADR_EASUB = $1",
                      {lokalni.toLongLong()}),
              QStringLiteral("1 false"));
}

// After login the user with two substituted mail addresses of his
// employment sees the notice twice, once per address.
TEST_F(FrmDialogElAdrVyskytTest, TheStartUpNoticeOncePerSubstitutedAddress)
{
    const QString uzivatel = Session().UserLumra()->IdUzivatele();
    const QString vlastni = TDbZakl::Current().GlobInfo().IdUserOrgan;
    ASSERT_FALSE(vlastni.isEmpty());
    const QString zamestnani = Vazba(TypVazOrgZamesOsobu, uzivatel, vlastni);
    QStringList adresy;
    for (const char* text : {"spravce1@mlyn.example", "spravce2@mlyn.example"}) {
        adresy << Adresa(QStringLiteral("ID_VAZBY_ELADR"), zamestnani, QLatin1String(text), true);
        Pg(QStringLiteral("INSERT INTO TEASUB (ID_ELADR_EASUB, ID_UZIVA_SUBST_EASUB) VALUES (%1, %2)")
               .arg(adresy.last(), obchodnik));
    }
    EXPECT_EQ(AktivniZastupovani(Session(), vlastni), (QList<qint64>{adresy[0].toLongLong(), adresy[1].toLongLong()}));
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    UkazAktivniZastupovani(nullptr);
    EXPECT_EQ(runner->Spustena(), QStringList(2, QStringLiteral("Zastupování elektronické adresy")));
    Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_VAZBY_ELADR = %1").arg(zamestnani));
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(zamestnani));
}

} // namespace
