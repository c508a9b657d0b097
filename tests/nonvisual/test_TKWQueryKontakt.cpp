/*
 * Checks the contact query for persons, users and organisations: values it derives while a record
 * is edited, the choice of the default postal address, the administrator flags, and the name a
 * person is stored under. The tests set fields by column name and look at the effect on other
 * fields at once, or post and read the tables with Hodnota. Read-only rules depend on who is
 * logged in, so some queries are opened over another user's session. Rows changed directly with Pg
 * become visible to an open query only after a refresh.
 */
#include "nonvisual/queries/TKWQueryKontakt.h"

#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"

namespace {

class TKWQueryKontaktTest : public KWQueryTridaFixture {
protected:
    // Opens a stored person. Without a connection given, the null is handed on to the fixture's
    // Otevri.
    std::unique_ptr<TKWQueryKontakt> Osoba(const QString& id, TKSQLConnection* spojeni = nullptr)
    {
        return Otevri<TKWQueryKontakt>(QStringLiteral("OBSUOS"), id, spojeni);
    }
    TField* Pole(TKWQueryKontakt& q, const char* jmeno) { return q.FieldByName(QLatin1String(jmeno)); }
};

// The ending of the surname decides: "Nováková" gives Z, "Novotný" and "Malý" give M. "Dvořák" has
// neither ending and leaves the sex alone, and so does "Lá", which ends in á but has only two
// letters.
TEST_F(TKWQueryKontaktTest, SurnameEndingSetsTheSexWhileEditing)
{
    struct {
        const char* Prijmeni;
        const char* Pohlavi;
    } const pripady[] = {
        {"Nováková", "Z"}, {"Novotný", "M"}, {"Lá", "X"}, {"Dvořák", "X"}, {"Malý", "M"},
    };
    auto q = Osoba(NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba příjmení")));
    ASSERT_FALSE(q->IsEmpty());
    q->Edit();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Prijmeni);
        // Reset before each surname, so X afterwards means that the surname decided nothing and a
        // result of the previous case cannot linger.
        Pole(*q, "POHL_OSOBY")->SetAsString(QStringLiteral("X"));
        Pole(*q, "PRIJMENI_OSOBY")->SetAsString(QString::fromUtf8(p.Prijmeni));
        EXPECT_EQ(Pole(*q, "POHL_OSOBY")->AsString(), QString::fromLatin1(p.Pohlavi));
    }
    q->Cancel();
}

TEST_F(TKWQueryKontaktTest, BirthNumberGivesSexAndBirthDateOrAnError)
{
    auto q = Osoba(NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba rodné číslo")));
    q->Edit();
    // In a birth number women have 50 added to the month. Here 78 is the year, 51 means January of
    // a woman and 01 is the day, which gives Z and 1 January 1978.
    Pole(*q, "RODNE_CISLO_OSOBY")->SetAsString(QStringLiteral("7851011234"));
    EXPECT_EQ(Pole(*q, "POHL_OSOBY")->AsString(), QStringLiteral("Z"));
    EXPECT_DOUBLE_EQ(FromQDateTime(Pole(*q, "DAT_VZNIK_OBJCT")->AsDateTime()), EncodeDate(1978, 1, 1));
    EXPECT_TRUE(dialog->Chyby().isEmpty());

    // A year of 33 to 53 with a four-digit suffix is no birth number: sex and date stay.
    Pole(*q, "RODNE_CISLO_OSOBY")->SetAsString(QStringLiteral("4001011234"));
    EXPECT_EQ(dialog->Chyby(),
              QStringList{QStringLiteral("Z rodného čísla nelze zjistit datum narození.\r\nZřejmě je zápis nekorektní.")});
    EXPECT_EQ(Pole(*q, "POHL_OSOBY")->AsString(), QStringLiteral("Z"));
    EXPECT_DOUBLE_EQ(FromQDateTime(Pole(*q, "DAT_VZNIK_OBJCT")->AsDateTime()), EncodeDate(1978, 1, 1));
    q->Cancel();
}

TEST_F(TKWQueryKontaktTest, DefaultPostalAddressKindAndItsServerRules)
{
    const QString id = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba s adresami"));
    auto q = Osoba(id);
    // DejDfltPostAdr gives the stored choice, 0 when none was made, while VychoziPostAdr gives the
    // address that really applies, here the first.
    EXPECT_EQ(q->DejDfltPostAdr(), 0);
    EXPECT_FALSE(q->LzeMenitDfltPostAdr()); // only one address to go to
    EXPECT_EQ(q->VychoziPostAdr(), 1);
    EXPECT_FALSE(q->MaDalsiAdresy());

    q->Edit();
    q->SetDfltPostAdr(2);
    EXPECT_EQ(q->DejDfltPostAdr(), 2);
    q->SetDfltPostAdr(3); // no such kind: nothing changes
    EXPECT_EQ(Pole(*q, "DFLT_POST_ADR_SUBJC")->AsString(), QStringLiteral("2"));
    Pole(*q, "MISTO_2_SUBJC")->SetAsString(QStringLiteral("Brno"));
    // Longer than the column takes: the 70 characters are cut to 64 on the way to the server and
    // the post goes through, hence the "2,64" read back.
    Pole(*q, "ULICE_EXT_1_SUBJC")->SetAsString(QString(70, QLatin1Char('u')));
    q->PostWithoutAsking();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws(',', DFLT_POST_ADR_SUBJC, length(ULICE_EXT_1_SUBJC)) "
                                     "FROM TSUBJC WHERE ID_SUBJC = $1"),
                      {id}),
              QStringLiteral("2,64"));
    // A post that changes the second address reads the facts after its
    // write: the second address now counts.
    EXPECT_TRUE(q->LzeMenitDfltPostAdr());
    EXPECT_EQ(q->VychoziPostAdr(), 2);

    // This address is added past the query, so RefrAktObj is needed before the query can count it.
    // It makes MaDalsiAdresy true, which the second address filled in above belongs to another
    // check for, and the default stays at 2.
    Pg(QStringLiteral("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, MISTO_POADR) VALUES (%1, 3, 'Zlín')").arg(id));
    q->RefrAktObj();
    EXPECT_TRUE(q->LzeMenitDfltPostAdr());
    EXPECT_EQ(q->VychoziPostAdr(), 2);
    EXPECT_TRUE(q->MaDalsiAdresy());
    EXPECT_EQ(q->DejIdDfltElAdr(), 0);
}

TEST_F(TKWQueryKontaktTest, EmployeeTableIsJoinedOnce)
{
    TKWQueryKontakt q;
    // Built by hand rather than by the fixture, because the employee switch has to be on before
    // the class code is set and the command text is put together.
    q.SetZamestnanec(true);
    q.SetConnection(session);
    q.SetKodTridy(QStringLiteral("OBSUOS"));
    // Set a second time on purpose: a join added again on each call would make TZAMES appear twice
    // in the text.
    q.SetKodTridy(QStringLiteral("OBSUOS"));
    const QString text = q.CommandText();
    EXPECT_EQ(text.count(QStringLiteral("TZAMES")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(", (SELECT * from TOSOBY left join TZAMES on ID_ZAMES = ID_OSOBY) ")));
    q.SetIdObjektu(NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Zaměstnanec")));
    q.Open();
    // A column of the joined table among the fields shows that the server accepted the altered
    // command, not just that its text looks right.
    EXPECT_NE(q.FindField(QStringLiteral("OSOBNI_CISLO_ZAMES")), nullptr);
}

TEST_F(TKWQueryKontaktTest, TopAdministratorCascadeAndReadOnlyFlags)
{
    // A top administrator logs in and edits a new user.
    const QString heslo = QStringLiteral("Heslo-zkousky-1");
    qint64 idTop = 0;
    const QString loginTop = branch->CreateUser(QStringLiteral("kontakttop"), heslo, QString(), &idTop);
    // The right is granted before the login below, so that the user data loaded at login already
    // contains it.
    Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = %1").arg(idTop));
    auto spravce = Prihlas(loginTop, heslo);
    ASSERT_TRUE(spravce->Uzivatel->GetTopAdmin());
    qint64 idUziv = 0;
    auto obycejny = PrihlasNovehoUzivatele(QStringLiteral("kontakt"), &idUziv);
    // The order matters: the loop over the first four expects them to be locked while the top flag
    // is on, and SABL_ADMIN_UZIVA is left out of that check by standing last.
    const char* const flagy[] = {"GRPUSR_ADMIN_UZIVA", "MAIL_ADMIN_UZIVA", "ACCOUNT_ADMIN_UZIVA", "PRINT_ADMIN_UZIVA",
                                 "SABL_ADMIN_UZIVA"};
    auto q = Otevri<TKWQueryKontakt>(QStringLiteral("OBSUOSUZ"), QString::number(idUziv), spravce->Session.get());
    ASSERT_FALSE(q->IsEmpty());
    q->Edit();
    TField* top = Pole(*q, "TOP_ADMIN_UZIVA");
    EXPECT_FALSE(top->ReadOnly());
    for (const char* f : flagy)
        EXPECT_FALSE(Pole(*q, f)->ReadOnly()) << f;
    // Setting the top flag switches on all five others at once, still within the edit and without
    // a post.
    top->SetAsBoolean(true);
    for (const char* f : flagy)
        EXPECT_TRUE(Pole(*q, f)->AsBoolean()) << f;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Pole(*q, flagy[i])->ReadOnly()) << flagy[i];
    // Switched off again: the flags stay set but may be changed.
    top->SetAsBoolean(false);
    for (const char* f : flagy) {
        EXPECT_TRUE(Pole(*q, f)->AsBoolean()) << f;
        EXPECT_FALSE(Pole(*q, f)->ReadOnly()) << f;
    }
    q->Cancel();

    // A plain user may change none of them.
    auto cizi = Otevri<TKWQueryKontakt>(QStringLiteral("OBSUOSUZ"), QString::number(idUziv), obycejny->Session.get());
    ASSERT_FALSE(cizi->IsEmpty());
    cizi->NastavReadOnly(2);
    EXPECT_TRUE(Pole(*cizi, "TOP_ADMIN_UZIVA")->ReadOnly());
    for (const char* f : flagy)
        EXPECT_TRUE(Pole(*cizi, f)->ReadOnly()) << f;
}

TEST_F(TKWQueryKontaktTest, OwnOrganisationsDomainIsReadOnly)
{
    // The organisation of the system's own users is a global setting.
    const QString vlastni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Vlastní firma"));
    // Set before either query is opened. Both organisations are of the same class and made the
    // same way, so only the match with this id can explain a locked domain.
    prihlaseni->GlobInfo->IdUserOrgan = vlastni;
    const QString cizi = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí firma"));
    for (const QString& id : {vlastni, cizi}) {
        auto q = Otevri<TKWQueryKontakt>(QStringLiteral("OBSUOR"), id);
        ASSERT_FALSE(q->IsEmpty()) << id.toStdString();
        q->NastavReadOnly(2);
        EXPECT_EQ(Pole(*q, "DOMENA_SUBJC")->ReadOnly(), id == vlastni) << id.toStdString();
    }
}

// A person's name is the surname and first name (and the initials) when
// either is given, else the name typed; a name of blanks is refused with
// the mandatory check's message and nothing is stored.
TEST_F(TKWQueryKontaktTest, APersonsNameIsMadeOfTheSurnameWhenGivenAndNeverBlank)
{
    struct TPripad {
        const char* Prijmeni;
        const char* Jmeno;
        const char* Zkratka;
        const char* Nazev;
        const char* Ulozeny; // null: refused
    };
    // A surname or first name wins over a typed name: "cokoli" gives way to "Nováková Jana (JN)".
    // Initials alone do not make a name, so the last case is refused like the one with blanks.
    const TPripad pripady[] = {
        {"Nováková", "Jana", "JN", "cokoli", "Nováková Jana (JN)"},
        {"Nováková", nullptr, nullptr, nullptr, "Nováková"},
        {nullptr, "Jana", nullptr, nullptr, "Jana"},
        {nullptr, nullptr, nullptr, "Jana Nováková", "Jana Nováková"},
        {nullptr, nullptr, nullptr, "  ", nullptr},
        {nullptr, nullptr, "JN", nullptr, nullptr},
    };
    // A null leaves the field as Insert left it, which is a different case from writing blanks
    // into it.
    const auto nastav = [](TField* pole, const char* hodnota) {
        if (hodnota)
            pole->SetAsString(QString::fromUtf8(hodnota));
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Ulozeny ? p.Ulozeny : "refused");
        auto q = Dotaz<TKWQueryKontakt>(QStringLiteral("OBSUOS"));
        q->SetIdObjektu(QStringLiteral("0"));
        q->Open();
        q->Insert();
        nastav(Pole(*q, "PRIJMENI_OSOBY"), p.Prijmeni);
        nastav(Pole(*q, "JMENO_OSOBY"), p.Jmeno);
        nastav(Pole(*q, "ZKRATKA_OSOBY"), p.Zkratka);
        nastav(Pole(*q, "NAZEV_OBJCT"), p.Nazev);
        // The new record has its id already after Insert. It is taken before the post so that the
        // refused cases can also look for a row under it.
        const QString id = Pole(*q, "ID_OBJCT")->AsString();
        dialog->Zpravy.clear();
        if (p.Ulozeny) {
            q->PostWithoutAsking();
            EXPECT_EQ(Hodnota(QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1"), {id}),
                      QString::fromUtf8(p.Ulozeny));
            EXPECT_TRUE(dialog->Chyby().isEmpty());
            continue;
        }
        EXPECT_THROW(q->PostWithoutAsking(), EAbort);
        EXPECT_EQ(dialog->Chyby(),
                  QStringList{QStringLiteral("\"Název\" (NAZEV_OBJCT)\r\n\r\nHodnota musí být vyplněna")});
        EXPECT_EQ(q->State(), TDataSetState::dsInsert);
        // Counting gives a definite "0" when there is no row, where selecting the name could not
        // tell an absent row from an empty name.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1"), {id}), QStringLiteral("0"));
        q->Cancel();
    }
}

} // namespace
