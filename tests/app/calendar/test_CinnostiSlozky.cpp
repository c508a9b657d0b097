// The folder activity that passes the folder's rights on to its content,
// over the demonstration branch: the folder kinds it refuses, the one-off
// passing (only the objects the user owns change), the lasting choice kept
// with the folder and given by the server to what is linked in later, and
// a folder that already passes them; cancelling the
// sharings a folder gave, and both refused by the server to a user who
// neither owns nor writes the folder.
#include "app/calendar/CinnostiSlozky.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"

namespace {

class CinnostiSlozkyTest : public ProhlizeceTest {
protected:
    static QString Prava(const QString& id)
    {
        return Hodnota("SELECT coalesce(ID_OWNGRP_OBJCT::text, '-') || ' ' || PRAVA_GRP_OBJCT || ' ' || "
                       "PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                       {id.toLongLong()});
    }
    // A document folder with a document in it owned by the user and
    // another owned by nobody; the folder's own group and rights.
    struct TSlozka {
        QString Id;
        QString Vlastni;
        QString Cizi;
    };
    TSlozka NovaSlozka(const QString& kodTridy, const QString& nazev)
    {
        TSlozka s{NovyObjekt(kodTridy, nazev), NovyObjekt(QStringLiteral("OBDMBE"), nazev + QStringLiteral(" - můj")),
                  NovyObjekt(QStringLiteral("OBDMBE"), nazev + QStringLiteral(" - cizí"))};
        const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_GRP_OBJCT = 'RWD', PRAVA_OTH_OBJCT = 'R' "
                          "WHERE ID_OBJCT = %2;"
                          "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, ID_OWNGRP_OBJCT = NULL, PRAVA_GRP_OBJCT = 'R', "
                          "PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %3;"
                          "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, ID_OWNGRP_OBJCT = NULL, PRAVA_GRP_OBJCT = 'R', "
                          "PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %4")
               .arg(uzivatel, s.Id, s.Vlastni, s.Cizi));
        const int typ = Hodnota("SELECT Dej_typ_vazby_obsahu($1)", {kodTridy}).toInt();
        EXPECT_GT(typ, 0) << "the class has a content relation";
        Vazba(typ, s.Vlastni, s.Id);
        Vazba(typ, s.Cizi, s.Id);
        return s;
    }
    template <class TCinnost = TKActCinnostPravaSlozkyNaObjekty>
    bool Spust(const QString& id)
    {
        TKDatObjekt slozka;
        EXPECT_TRUE(slozka.Stabilizuj(id));
        TCinnost cinnost;
        cinnost.SetAktObjekt(&slozka);
        return cinnost.ExecuteCinnost();
    }
    // Other users' folders that show this one (the sharing accepted).
    void Sdilej(const QString& id, int kolikrat)
    {
        for (int i = 0; i < kolikrat; ++i)
            Vazba(195, NovyObjekt(QStringLiteral("OBSLSK"), QStringLiteral("Přijaté sdílení %1").arg(i)), id);
    }
    static int PocetSdileni(const QString& id)
    {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_ROLES_VAZBY = 195", {id.toLongLong()})
            .toInt();
    }
};

TEST_F(CinnostiSlozkyTest, WrongFolderKindsAreRefused)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString diskuse = NovyObjekt(QStringLiteral("OBSLSKDI"), QStringLiteral("Diskusní složka"));
    const QString vyhledavaci = NovyObjekt(QStringLiteral("OBSLSK"), QStringLiteral("Hledání"));
    Pg(QStringLiteral("INSERT INTO TSLVYH (ID_SLVYH) VALUES (%1)").arg(vyhledavaci));
    const std::pair<QString, QString> pripady[] = {
        {diskuse, QStringLiteral("Pro složku druhu \"%1\" nelze akci provést")
                      .arg(Hodnota("SELECT o.NAZEV_OBJCT FROM TSMTRI t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_SMTRI "
                               "WHERE t.KOD_TRIDY_SMTRI = 'OBSLSKDI'"))},
        {vyhledavaci, QStringLiteral("Pro vyhledávací složku nelze akci provést")}};
    for (const auto& [id, zprava] : pripady) {
        SCOPED_TRACE(zprava.toStdString());
        VymazZpravy();
        EXPECT_FALSE(Spust(id));
        EXPECT_EQ(Zpravy(), QStringList{zprava});
    }
}

TEST_F(CinnostiSlozkyTest, RightsPassOnceOrFromNowOn)
{
    // A plain user: a top administrator would change every object's rights.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Once: the user's own document takes the folder's rights, another's not.
    const TSlozka jednou = NovaSlozka(QStringLiteral("OBSLDS"), QStringLiteral("Předat jednou"));
    const QString cizi = Prava(jednou.Cizi);
    runner->PridejOdpoved({mrOk, 0});
    EXPECT_TRUE(Spust(jednou.Id)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Zpravy().last(), QStringLiteral("OK - přenos práv byl proveden"));
    EXPECT_EQ(Prava(jednou.Vlastni), Prava(jednou.Id));
    EXPECT_EQ(Prava(jednou.Cizi), cizi);

    // From now on: the folder keeps the choice, nothing passes now.
    const TSlozka trvale = NovaSlozka(QStringLiteral("OBSLDS"), QStringLiteral("Předávat trvale"));
    const QString puvodni = Prava(trvale.Vlastni);
    runner->PridejOdpoved({mrOk, 1});
    EXPECT_TRUE(Spust(trvale.Id));
    EXPECT_EQ(Zpravy().last(), QStringLiteral("OK - přenos práv byl proveden a v budoucnu bude prováděn automaticky."));
    EXPECT_EQ(Hodnota("SELECT PRAVA_PRO_OBSAH_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1", {trvale.Id.toLongLong()}), "t");
    EXPECT_EQ(Prava(trvale.Vlastni), puvodni);

    // What the user links into it from now on takes them; into a folder
    // that passed them once, not.
    const int obsah = Hodnota("SELECT Dej_typ_vazby_obsahu('OBSLDS')").toInt();
    for (const TSlozka* slozka : {&trvale, &jednou}) {
        const QString nove = NovyObjekt(QStringLiteral("OBDMBE"), slozka->Id + QStringLiteral(" - nový"));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, ID_OWNGRP_OBJCT = NULL, PRAVA_GRP_OBJCT = 'R', "
                          "PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %2")
               .arg(TDbZakl::Current().UserLumra().IdUzivatele(), nove));
        const QString pred = Prava(nove);
        Session().ProvedSQL(QStringLiteral("CALL Create_Vazba(:<A, :<B, :<Typ)"),
                            {SQLArgInt(QStringLiteral("A"), nove.toLongLong()),
                             SQLArgInt(QStringLiteral("B"), slozka->Id.toLongLong()), SQLArgInt(QStringLiteral("Typ"), obsah)});
        EXPECT_EQ(Prava(nove), slozka == &trvale ? Prava(trvale.Id) : pred) << slozka->Id.toStdString();
    }

    // A folder that passes them already passes them at once, unasked.
    const int spusteno = runner->Spustena().size();
    EXPECT_TRUE(Spust(trvale.Id));
    EXPECT_EQ(runner->Spustena().size(), spusteno);
    EXPECT_EQ(Prava(trvale.Vlastni), Prava(trvale.Id));

    // Cancelling the choice changes nothing.
    const TSlozka zruseno = NovaSlozka(QStringLiteral("OBSLDS"), QStringLiteral("Nepředat"));
    const QString zrusenePrava = Prava(zruseno.Vlastni);
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(Spust(zruseno.Id));
    EXPECT_EQ(Prava(zruseno.Vlastni), zrusenePrava);
}

TEST_F(CinnostiSlozkyTest, SharingsGivenAreCancelledByTheFolderWriterOnly)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
    // Read by everybody, written by nobody but its owner, who is not the user.
    const TSlozka cizi = NovaSlozka(QStringLiteral("OBSLDS"), QStringLiteral("Cizí sdílená"));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, ID_OWNGRP_OBJCT = NULL, PRAVA_GRP_OBJCT = 'R', "
                      "PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1")
           .arg(cizi.Id));
    Sdilej(cizi.Id, 2);
    const QString vlastniPrava = Prava(cizi.Vlastni);
    runner->PridejOdpoved({mrOk, 0});
    EXPECT_FALSE(Spust(cizi.Id));
    dialog->Odpovedi = {mrYes};
    EXPECT_FALSE(Spust<TKActCinnostZrusitSdileni>(cizi.Id));
    const QString zpravy = Zpravy().join(u'\n');
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Práva složky smí předat jen její vlastník"))) << zpravy.toStdString();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Sdílení složky smí zrušit jen její vlastník"))) << zpravy.toStdString();
    EXPECT_EQ(PocetSdileni(cizi.Id), 2);
    EXPECT_EQ(Prava(cizi.Vlastni), vlastniPrava);

    // The user's own folder: the count asked about, then reported removed.
    const QString vlastni = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Moje sdílená"));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(uzivatel, vlastni));
    Sdilej(vlastni, 3);
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(Spust<TKActCinnostZrusitSdileni>(vlastni)) << Zpravy().join(u'\n').toStdString();
    QStringList texty = Zpravy();
    texty.sort();
    EXPECT_EQ(texty, (QStringList{QStringLiteral("Bylo odstraněno 3 sdílení."),
                                  QStringLiteral("Opravdu zrušit poskytnutá sdílení v počtu 3 ?")}));
    EXPECT_EQ(PocetSdileni(vlastni), 0);
    VymazZpravy();
    EXPECT_FALSE(Spust<TKActCinnostZrusitSdileni>(vlastni));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Neexistují žádná poskytnutá sdílení, činnost nemá smysl")});
}

} // namespace
