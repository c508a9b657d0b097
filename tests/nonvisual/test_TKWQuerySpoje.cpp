#include "nonvisual/datasets/TKWQuerySpoje.h"

#include "nonvisual/support/KWQueryFixture.h"

#include <gtest/gtest.h>

namespace {

class KWQuerySpoje : public KWQueryFixture {
protected:
    // The subject's addresses as "type order address" lines.
    QStringList Adresy(const QString& podminka)
    {
        TKWQuery query;
        Priprav(query);
        query.SetCommandText(QStringLiteral("SELECT TYP_ELADR, PORADI_ELADR, ADR_ELADR, POZNAMKA_ELADR FROM TELADR WHERE ")
                             + podminka + QStringLiteral(" ORDER BY TYP_ELADR, PORADI_ELADR"));
        query.Open();
        QStringList radky;
        for (query.First(); !query.Eof(); query.Next())
            radky << query.Fields()[0]->AsString() + QLatin1Char(' ') + query.Fields()[1]->AsString() + QLatin1Char(' ')
                         + query.Fields()[2]->AsString() + (query.Fields()[3]->IsNull() ? QString() : QLatin1Char(' ') + query.Fields()[3]->AsString());
        return radky;
    }

    void Otevri(TKWQuerySpoje& query, qint64 klic, const QString& parametr)
    {
        Priprav(query);
        query.ParamByName(parametr)->SetAsLargeInt(klic);
        query.Open();
    }

    TField* F(TKWQuery& query, const char* jmeno) { return query.FieldByName(QLatin1String(jmeno)); }
};

TEST_F(KWQuerySpoje, CommandTextJoinsTheSixAddressesToTheKey)
{
    TKWQuerySpojeSubjc query;
    const QString radek = QStringLiteral("%1.ID_ELADR as ID%2_ELADR, %1.ADR_ELADR as %3, %1.POZNAMKA_ELADR as %4, "
                                         "%1.UTAJENI_ELADR as %5,\r\n       ");
    const QString cast = QStringLiteral("\r\n   left join ( SELECT * from TELADR index IDX_ID_SUBJC_ELADR where "
                                        "ID_SUBJC_ELADR = :ID_SUBJC and TYP_ELADR = \"%1\" and PORADI_ELADR = %2) as %3 on TRUE");
    const QString ocekavany =
        QStringLiteral("SELECT ") + radek.arg("EMADR1", "1", "ADRESA1_ELADR", "POZNAMKA1_ELADR", "UTAJENI1_ELADR")
        + radek.arg("EMADR2", "2", "ADRESA2_ELADR", "POZNAMKA2_ELADR", "UTAJENI2_ELADR")
        + radek.arg("TECIST", "T", "CIS_TEL_ELADR", "POZN_TEL_ELADR", "UTAJENI_TEL_ELADR")
        + radek.arg("TECISF", "F", "CIS_FAX_ELADR", "POZN_FAX_ELADR", "UTAJENI_FAX_ELADR")
        + radek.arg("TECISM", "M", "CIS_MOB_ELADR", "POZN_MOB_ELADR", "UTAJENI_MOB_ELADR")
        + radek.arg("TECISI", "O", "CIS_OLN_ELADR", "POZN_OLN_ELADR", "UTAJENI_OLN_ELADR")
        + QStringLiteral("KLIC.ID_SUBJC as ID_SUBJC, EMADR1.LOCAL_ELADR as LOCAL1_ELADR, EMADR2.LOCAL_ELADR as "
                         "LOCAL2_ELADR \r\nfrom\r\n   ( SELECT CAST(:ID_SUBJC AS BIGINT) as ID_SUBJC) as KLIC")
        + cast.arg("E", "1", "EMADR1") + cast.arg("E", "2", "EMADR2") + cast.arg("T", "1", "TECIST")
        + cast.arg("F", "1", "TECISF") + cast.arg("M", "1", "TECISM") + cast.arg("I", "1", "TECISI")
        + QStringLiteral("\r\nwhere COALESCE(EMADR1.ID_ELADR, EMADR2.ID_ELADR, TECIST.ID_ELADR, TECISF.ID_ELADR, "
                         "TECISM.ID_ELADR, TECISI.ID_ELADR) <> NULL");
    EXPECT_EQ(query.CommandText(), ocekavany);
    EXPECT_TRUE(TKWQuerySpojeVazby().CommandText().contains(
        QStringLiteral("index IDX_ID_VAZBY_ELADR where ID_VAZBY_ELADR = :ID_VAZBY and TYP_ELADR = \"M\"")));
}

// A contact that lacks some kinds still shows the ones it has, and
// writing the record keeps them.
TEST_F(KWQuerySpoje, WritingTheRecordKeepsTheAddressesTheContactHas)
{
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
                      "(1, 4001, 'E', 'a@b.cz', 1), (2, 4001, 'T', '111', 1), (3, 4001, 'T', '112', 7)"));
    TKWQuerySpojeSubjc query;
    Otevri(query, 4001, QStringLiteral("ID_SUBJC"));
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FldAdresa1->AsString(), QStringLiteral("a@b.cz"));
    EXPECT_EQ(query.FldCisTel->AsString(), QStringLiteral("111"));
    EXPECT_TRUE(query.FldCisMob->IsNull());
    EXPECT_EQ(query.FldIdT->AsInteger(), 2);

    query.Edit();
    query.FldCisMob->SetAsString(QStringLiteral("777 123 456"));
    F(query, "POZN_MOB_ELADR")->SetAsString(QStringLiteral("práce"));
    query.FldCisTel->Clear();
    query.Post();
    // The second phone moves up to the first place.
    EXPECT_EQ(Adresy(QStringLiteral("ID_SUBJC_ELADR = 4001")),
              (QStringList{QStringLiteral("E 1 a@b.cz"), QStringLiteral("M 1 777 123 456 práce"), QStringLiteral("T 1 112")}));
}

// A contact without addresses has no record; the viewer appends one.
TEST_F(KWQuerySpoje, NewRecordWritesEveryPart)
{
    TKWQuerySpojeSubjc query;
    Otevri(query, 4002, QStringLiteral("ID_SUBJC"));
    EXPECT_TRUE(query.IsEmpty());
    query.Append();
    for (TField* utajeni : {query.FldUtajeni1, query.FldUtajeni2, query.FldUtajeniTel, query.FldUtajeniFax, query.FldUtajeniMob})
        EXPECT_FALSE(utajeni->AsBoolean());
    query.FldAdresa1->SetAsString(QStringLiteral("x@y.cz"));
    query.FldAdresa2->SetAsString(QStringLiteral("z@y.cz"));
    query.FldCisFax->SetAsString(QStringLiteral("333"));
    query.FldCisOln->SetAsString(QStringLiteral("skype:x"));
    query.Post();
    EXPECT_EQ(Adresy(QStringLiteral("ID_SUBJC_ELADR = 4002")),
              (QStringList{QStringLiteral("E 1 x@y.cz"), QStringLiteral("E 2 z@y.cz"), QStringLiteral("F 1 333"),
                           QStringLiteral("I 1 skype:x")}));
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FldCisFax->AsString(), QStringLiteral("333"));
    EXPECT_EQ(query.PocetMail(), 2);
    EXPECT_TRUE(query.MaViceMail(1));
    EXPECT_FALSE(query.MaViceMail(2));
    EXPECT_EQ(query.PocetTelef(), 0);
}

// The record is read by one plan for every key: reopened for one contact
// after another, each open brings that contact's addresses, counts and
// default e-mail, also after another session changed them.
TEST_F(KWQuerySpoje, ReopenedForAnotherKeyTheRecordIsThatContacts)
{
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
                      "(11, 4011, 'E', 'a@k.cz', 1), (12, 4011, 'E', 'b@k.cz', 2), (13, 4011, 'T', '111', 1), "
                      "(14, 4013, 'M', '777', 1), (15, 4013, 'M', '778', 2)"));
    struct Case {
        qint64 Klic;
        const char* Mail1;
        const char* Mail2;
        const char* Mobil;
        int Maily;
        int Mobily;
    };
    const Case pred[] = {{4011, "a@k.cz", "b@k.cz", "", 2, 0}, {4012, nullptr, nullptr, nullptr, 0, 0},
                         {4013, "", "", "777", 0, 2}};
    const Case po[] = {{4011, "a@k.cz", "b@k.cz", "", 2, 0}, {4012, "c@k.cz", "", "", 1, 0},
                       {4013, "", "", "777", 0, 1}};
    TKWQuerySpojeSubjc query(nullptr, true);
    Priprav(query);
    const auto over = [&](const Case (&cases)[3]) {
        for (int kolo = 0; kolo < 2; ++kolo)
            for (const Case& c : cases) {
                query.Close();
                query.ParamByName(QStringLiteral("ID_SUBJC"))->SetAsLargeInt(c.Klic);
                query.Open();
                QHash<QChar, int> pocty;
                qint64 vychozi = -1;
                if (!c.Mail1) {
                    EXPECT_TRUE(query.IsEmpty()) << c.Klic;
                    continue;
                }
                ASSERT_EQ(query.RecordCount(), 1) << c.Klic;
                EXPECT_EQ(query.FldAdresa1->AsString(), QLatin1String(c.Mail1)) << c.Klic;
                EXPECT_EQ(query.FldAdresa2->AsString(), QLatin1String(c.Mail2)) << c.Klic;
                EXPECT_EQ(query.FldCisMob->AsString(), QLatin1String(c.Mobil)) << c.Klic;
                ASSERT_TRUE(query.PoctyZaznamu(pocty, vychozi)) << c.Klic;
                EXPECT_EQ(pocty.value(QLatin1Char('E')), c.Maily) << c.Klic;
                EXPECT_EQ(pocty.value(QLatin1Char('M')), c.Mobily) << c.Klic;
                EXPECT_EQ(vychozi != 0, c.Maily > 0) << c.Klic;
            }
    };
    over(pred);
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
                      "(16, 4012, 'E', 'c@k.cz', 1)"));
    Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_ELADR = 15"));
    over(po);
}

TEST_F(KWQuerySpoje, RelationAddressesAreTheRelations)
{
    TKWQuerySpojeVazby query;
    Otevri(query, 6001, QStringLiteral("ID_VAZBY"));
    query.Append();
    query.FldAdresa1->SetAsString(QStringLiteral("v@z.cz"));
    query.Post();
    EXPECT_EQ(Adresy(QStringLiteral("ID_VAZBY_ELADR = 6001 AND ID_SUBJC_ELADR IS NULL")),
              QStringList{QStringLiteral("E 1 v@z.cz")});
    EXPECT_EQ(query.PocetMail(), 1);
}

TEST_F(KWQuerySpoje, SecrecyOfNewAddressesFollowsTheSetting)
{
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) "
                      "VALUES ('OBKOEM', 'VYCHOZI_UTAJENI_EL_ADR', 'utajit')"));
    TKWQuerySpojeSubjc query;
    Otevri(query, 4003, QStringLiteral("ID_SUBJC"));
    query.Append();
    EXPECT_TRUE(query.FldUtajeniMob->AsBoolean());
    EXPECT_TRUE(query.FldUtajeni2->AsBoolean());
    EXPECT_FALSE(query.FldUtajeniOln->AsBoolean());
    // The secrecy reaches the server with its address, and so does a change of it.
    query.FldCisMob->SetAsString(QStringLiteral("777"));
    query.FldCisOln->SetAsString(QStringLiteral("skype:u"));
    query.Post();
    const QString utajene = QStringLiteral("ID_SUBJC_ELADR = 4003 AND UTAJENI_ELADR");
    EXPECT_EQ(Adresy(utajene), QStringList{QStringLiteral("M 1 777")});
    query.Edit();
    query.FldUtajeniMob->SetAsBoolean(false);
    query.FldUtajeniOln->SetAsBoolean(true);
    query.Post();
    EXPECT_EQ(Adresy(utajene), QStringList{QStringLiteral("I 1 skype:u")});
}

TEST_F(KWQuerySpoje, ValidationWarnsAndLetsTheUserDecide)
{
    struct Case {
        const char* Tel;
        const char* Mail;
        qint16 Odpoved;
        bool Vysledek;
        const char* Varovani;
    };
    const Case cases[] = {
        {"+420 (585) 000-444/1", "a@b.cz", 7, true, ""},
        {"585.000", "a@b.cz", 7, false, "Telefonní číslo \"585.000\" obsahuje nepovolené znaky"},
        {"585.000", "a@b.cz", 6, true, "Telefonní číslo \"585.000\" obsahuje nepovolené znaky"},
        {"1", "ab.cz", 7, false, "Emailová adresa \"ab.cz\" neobsahuje znak @"},
        {"1", "a @b.cz", 7, false, "Emailová adresa nesmí obsahovat mezery"},
        {"1", "a b", 6, true, "Emailová adresa \"a b\" neobsahuje znak @|Emailová adresa nesmí obsahovat mezery"},
    };
    globInfo->ValidCharsTelNum = QStringLiteral("0123456789 ()+-/");
    TKWQuerySpojeSubjc query;
    Otevri(query, 4004, QStringLiteral("ID_SUBJC"));
    for (const Case& c : cases) {
        query.Append();
        query.FldCisTel->SetAsString(QLatin1String(c.Tel));
        query.FldAdresa2->SetAsString(QString::fromUtf8(c.Mail));
        dialog->Zpravy.clear();
        dialog->VychoziOdpoved = c.Odpoved;
        EXPECT_EQ(query.KontrolaPredUlozenim(), c.Vysledek) << c.Tel << " " << c.Mail;
        QStringList ocekavana;
        for (const QString& v : QString::fromUtf8(c.Varovani).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            ocekavana << v + QStringLiteral("\r\nChcete přesto data uložit?");
        EXPECT_EQ(dialog->Varovani(), ocekavana) << c.Tel << " " << c.Mail;
        query.Cancel();
    }
    globInfo->ValidCharsTelNum.clear();
    query.Append();
    query.FldCisTel->SetAsString(QStringLiteral("cokoli."));
    EXPECT_TRUE(query.KontrolaPredUlozenim());
}

} // namespace
