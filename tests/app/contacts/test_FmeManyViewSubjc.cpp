// The contacts linked to a firm made for the test: its employee's relation
// with its own mail and phone, edited in place and saved through the
// server, the master's default fixed and cleared from the list, the
// secrecy marker cycled, and a plain user whose edit the server refuses
// keeping the list on its row. The employee's work positions are written
// from the list's tab and refused by the server when they are not sound.
#include "app/contacts/FmeManyViewSubjc.h"

#include "app/contacts/FramPracZaraz.h"
#include "app/contacts/support/NovaZasilka.h"
#include "app/mail/RegistrujPostu.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QTabWidget>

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
        Pg(QStringLiteral("DELETE FROM TVAOPX WHERE ID_VAZBY_VAOPX = %1").arg(zamestnanec));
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

    // The positions' tab of the list on the employee's row.
    static TFramePracZaraz& Pozice(TFmManyViewSubjc& seznam)
    {
        seznam.Zalozky()->setCurrentIndex(TFmManyViewSubjc::ZalPozice);
        return *seznam.FramePozice();
    }
    QString PoziceVDatabazi() const
    {
        return Hodnota("SELECT coalesce(string_agg(PORADI_VAOPX || ' ' || POZICE_VAOPX || ' ' || coalesce(OD_VAOPX::text, "
                       "'-') || ' ' || coalesce(DO_VAOPX::text, '-'), ',' ORDER BY PORADI_VAOPX), '') FROM TVAOPX "
                       "WHERE ID_VAZBY_VAOPX = $1",
                       {zamestnanec.toLongLong()});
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
    // Moving in the list saves the connections first.
    seznam->GetQueSeznamDO()->First();
    EXPECT_FALSE(seznam->ActSpojeSave()->isEnabled()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(TYP_ELADR || ' ' || ADR_ELADR || ' ' || UTAJENI_ELADR::text, ',' ORDER BY "
                      "TYP_ELADR) FROM TELADR WHERE ID_VAZBY_ELADR = $1",
                      {zamestnanec.toLongLong()}),
              QStringLiteral("E d.sklar@sklarna.example false,T 577333444 true"));
}

// The relation's mail becomes the firm's default through the relation and
// back; clearing the fixed default of an address the server would choose
// anyway says so.
TEST_F(FmeManyViewSubjcTest, TheMastersDefaultIsFixedAndClearedAndAnAddressStartsAMail)
{
    auto seznam = Seznam();
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadMail1);
    EXPECT_TRUE(seznam->ActVychozi()->isVisible());
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadTelefon);
    EXPECT_FALSE(seznam->ActVychozi()->isVisible());
    EXPECT_FALSE(seznam->ActNovyMail()->isVisible()) << "a telephone is mailed nothing";
    // An empty fax addresses nothing; the relation's mail gets the new mail
    // alone, linked to the firm.
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadFax);
    EXPECT_TRUE(seznam->ActNovyMail()->isVisible());
    EXPECT_FALSE(seznam->ActNovyMail()->isEnabled());
    VymazZpravy();
    seznam->NovyMail();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze vytvořit mail, není určena el. adresa")});
    RegistrujPostu();
    seznam->SetAktivniRadek(TFmManyViewSubjc::RadMail1);
    ASSERT_TRUE(seznam->ActNovyMail()->isEnabled());
    seznam->ActNovyMail()->trigger();
    EXPECT_EQ(AdresatiNoveZasilky(QStringLiteral("dusan@sklarna.example")),
              QStringList{QStringLiteral("dusan@sklarna.example ") + mail})
        << Zpravy().join(u'\n').toStdString();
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
    EXPECT_THROW(seznam->GetQueSeznamDO()->First(), EAbort) << "the list stays on the row";
    EXPECT_EQ(seznam->QueSpoje().FieldByName(QStringLiteral("ADRESA1_ELADR"))->AsString(),
              QStringLiteral("cizi@sklarna.example"));
    seznam->ProvedAkciSpoju(1);
    EXPECT_EQ(Hodnota("SELECT ADR_ELADR FROM TELADR WHERE ID_ELADR = $1", {mail.toLongLong()}),
              QStringLiteral("dusan@sklarna.example"));
}

// A position is numbered by the server; a position without a name or one
// that ends before it begins is refused with the server's Czech message,
// stays in edit and leaves the stored rows as they were.
TEST_F(FmeManyViewSubjcTest, WorkPositionsAreWrittenAndTheUnsoundRefused)
{
    auto seznam = Seznam();
    TFramePracZaraz& pozice = Pozice(*seznam);
    ASSERT_TRUE(pozice.QuePozice().Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(pozice.Mrizka()->isVisibleTo(&pozice));
    EXPECT_FALSE(pozice.ActEdit()->isEnabled()) << "no position yet";

    struct TPripad {
        const char* Pozice;
        QDate Od, Do;
        const char* Zprava; // the refusal's beginning, none when stored
        const char* Ulozeno;
    };
    const TPripad pripady[] = {
        {"Mistr hutě", QDate(2024, 3, 1), QDate(), nullptr, "1 Mistr hutě 2024-03-01 -"},
        {"  ", QDate(), QDate(), "Pracovní zařazení musí mít vyplněnou pozici.", "1 Mistr hutě 2024-03-01 -"},
        {"Brusič", QDate(2025, 6, 30), QDate(2025, 6, 1),
         "Pracovní zařazení nemůže skončit (01.06.2025) dříve, než začalo (30.06.2025).", "1 Mistr hutě 2024-03-01 -"},
        {"Brusič", QDate(2025, 6, 1), QDate(2025, 6, 1), nullptr,
         "1 Mistr hutě 2024-03-01 -,2 Brusič 2025-06-01 2025-06-01"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Pozice);
        VymazZpravy();
        pozice.ActNova()->trigger();
        ASSERT_TRUE(pozice.ActSave()->isEnabled());
        TKWQuery& q = pozice.QuePozice();
        q.FieldByName(QStringLiteral("POZICE_VAOPX"))->SetAsString(QString::fromUtf8(p.Pozice));
        if (p.Od.isValid())
            q.FieldByName(QStringLiteral("OD_VAOPX"))->SetAsDateTime(p.Od.startOfDay());
        if (p.Do.isValid())
            q.FieldByName(QStringLiteral("DO_VAOPX"))->SetAsDateTime(p.Do.startOfDay());
        EXPECT_EQ(seznam->LzeZmenitAktObj(), p.Zprava == nullptr);
        if (p.Zprava) {
            EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(p.Zprava))) << Zpravy().join(u'\n').toStdString();
            EXPECT_TRUE(pozice.ActSave()->isEnabled()) << "the refused position stays in edit";
            pozice.ActCancel()->trigger();
        }
        EXPECT_EQ(PoziceVDatabazi(), QString::fromUtf8(p.Ulozeno));
    }
    // The row just made is changed by the number the server gave it.
    pozice.ActEdit()->trigger();
    pozice.QuePozice().FieldByName(QStringLiteral("POZICE_VAOPX"))->SetAsString(QStringLiteral("Vrchní brusič"));
    EXPECT_TRUE(seznam->LzeZmenitAktObj()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(PoziceVDatabazi(), QStringLiteral("1 Mistr hutě 2024-03-01 -,2 Vrchní brusič 2025-06-01 2025-06-01"));

    // "Pouze zařazení" keeps the employee and leaves out a person without
    // a position.
    const QString host = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Host Bez Pozice"));
    Vazba(141, host, firma);
    auto kontakty = [&seznam] {
        QStringList jmena;
        TKWQuerySezDO* dotaz = seznam->GetQueSeznamDO();
        for (dotaz->First(); !dotaz->Eof(); dotaz->Next())
            jmena << dotaz->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return jmena;
    };
    seznam->RefreshSeznam();
    EXPECT_TRUE(kontakty().contains(QStringLiteral("Host Bez Pozice")));
    ASSERT_TRUE(seznam->ActJenZarazeni()->isEnabled());
    seznam->ActJenZarazeni()->trigger();
    EXPECT_EQ(kontakty(), QStringList{QStringLiteral("Sklář Dušan")});
    seznam->SetJenZarazeni(false);
    EXPECT_TRUE(kontakty().contains(QStringLiteral("Host Bez Pozice")));
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(host));
}

// A relation of another type has no positions: the frame says so, the
// server refuses a position written around it, and a type without
// addresses shows the relation's dates alone; a user who may not change
// the employee's relation is refused by the server too.
TEST_F(FmeManyViewSubjcTest, PositionsOnlyOfAPersonInAnOrganisationAndByWhoMayChangeIt)
{
    const QString sestra = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Sklářová Dana"));
    const QString rodina = Vazba(216, osoba, sestra);
    TFramePracZaraz ramec(nullptr);
    TKVazba vazba(&Session());
    ASSERT_TRUE(vazba.Stabilizuj(rodina));
    ramec.SetVazba(&vazba);
    EXPECT_FALSE(ramec.QuePozice().Active());
    EXPECT_TRUE(ramec.LblNedostupne()->isVisibleTo(&ramec));
    EXPECT_FALSE(ramec.ActNova()->isEnabled());
    EXPECT_THROW(Session().ProvedSQL(
                     QStringLiteral("INSERT INTO TVAOPX (ID_VAZBY_VAOPX, POZICE_VAOPX) VALUES (%1, \"Teta\")").arg(rodina)),
                 std::exception);
    ramec.SetVazba(nullptr);
    EXPECT_TRUE(ramec.LblNedostupne()->isVisibleTo(&ramec));

    // The person's list: the family relation keeps no addresses, so its row
    // shows only the relation's dates; the employment's row brings the
    // addresses back.
    {
        TFmManyViewSubjc osobni(nullptr);
        TKDatObjekt master;
        ASSERT_TRUE(master.Stabilizuj(osoba));
        osobni.SetMasterObjekt(&master);
        TKWQuerySezDO* dotaz = osobni.GetQueSeznamDO();
        auto na = [&](const QString& id) {
            for (dotaz->First(); !dotaz->Eof(); dotaz->Next())
                if (dotaz->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == id)
                    return true;
            return false;
        };
        ASSERT_TRUE(na(sestra));
        EXPECT_FALSE(osobni.Zalozky()->isTabVisible(TFmManyViewSubjc::ZalAdresy));
        EXPECT_FALSE(osobni.Zalozky()->isTabVisible(TFmManyViewSubjc::ZalPozice));
        EXPECT_EQ(osobni.Zalozky()->currentIndex(), TFmManyViewSubjc::ZalPropojeni);
        EXPECT_FALSE(osobni.ActSpojeEdit()->isEnabled());
        ASSERT_TRUE(na(firma));
        EXPECT_TRUE(osobni.Zalozky()->isTabVisible(TFmManyViewSubjc::ZalAdresy));
        EXPECT_EQ(osobni.Zalozky()->currentIndex(), TFmManyViewSubjc::ZalAdresy);
        EXPECT_TRUE(osobni.ActSpojeEdit()->isEnabled());
    }

    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)").arg(firma, osoba));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto seznam = Seznam();
    TFramePracZaraz& pozice = Pozice(*seznam);
    ASSERT_TRUE(pozice.QuePozice().Active());
    pozice.ActNova()->trigger();
    pozice.QuePozice().FieldByName(QStringLiteral("POZICE_VAOPX"))->SetAsString(QStringLiteral("Ředitel"));
    EXPECT_FALSE(seznam->LzeZmenitAktObj());
    EXPECT_TRUE(pozice.ActSave()->isEnabled());
    pozice.ActCancel()->trigger();
    EXPECT_EQ(PoziceVDatabazi(), QString());
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(sestra));
}

} // namespace
