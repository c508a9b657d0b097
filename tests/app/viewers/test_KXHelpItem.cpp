// The methodology items of the help menu over the demonstration branch:
// their captions by kind, the demo methodology of the contacts module, the
// link of each kind (a relation of type 206 or the scenario's column) and
// the server's refusal of a scenario to a plain user, the choice offered
// when nothing is linked, opening a linked document, and the items a
// viewer of an object in a process gets.
#include "app/shell/frame/KXHelpItem.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QMenu>

namespace {

class KXHelpItemTest : public ProhlizeceTest {
protected:
    std::unique_ptr<TKXHelpItem> Polozka(quint8 druh, const QString& id)
    {
        auto polozka = std::make_unique<TKXHelpItem>(Session());
        polozka->SetDruh(druh);
        if (druh == TKXHelpItem::khTrida)
            polozka->NastavTridu(id);
        else
            polozka->SetIdHelpu(id);
        return polozka;
    }
    static QString Modul(const char* kod)
    {
        return Hodnota("SELECT m.ID_SMMOD FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD "
                       "WHERE k.NAZEV_TECH_SMKOM = $1",
                       {QString::fromLatin1(kod)});
    }
    static QString Ciselnik(const char* kod)
    {
        return Hodnota("SELECT ID_SMCIS FROM TSMCIS WHERE KOD_SMCIS = $1", {QString::fromLatin1(kod)});
    }
    static QString Scenar(const char* nazev)
    {
        return Hodnota("SELECT ID_SCENA FROM TSCENA WHERE NAZEV_SCENA = $1", {QString::fromUtf8(nazev)});
    }
    static qint64 Metodika(const QString& nazev)
    {
        return NovyObjekt(QStringLiteral("OBDMPL"), nazev).toLongLong();
    }
};

TEST_F(KXHelpItemTest, TheCaptionNamesTheThingByItsKind)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const struct {
        quint8 Druh;
        QString Id;
        const char* Titulek;
    } pripady[] = {
        {TKXHelpItem::khModul, Modul("KON"), "Výchozí metodika pro modul Kontakty"},
        // Persons, organisations and units share the subjects' methodology.
        {TKXHelpItem::khTrida, QStringLiteral("OBSUOR"), "Výchozí metodika pro druh Subjekt"},
        {TKXHelpItem::khTrida, QStringLiteral("OBDODLVY"), "Výchozí metodika pro druh Dodací list"},
        {TKXHelpItem::khTrida, QStringLiteral("OBDOIN"), "Výchozí metodika pro druh Interní doklad"},
        {TKXHelpItem::khScenar, Scenar("Vyřízení požadavku"), "Výchozí metodika pro scénář Vyřízení požadavku"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Titulek);
        auto polozka = Polozka(p.Druh, p.Id);
        EXPECT_EQ(polozka->text(), QString::fromUtf8(p.Titulek));
        EXPECT_EQ(polozka->toolTip(), polozka->text());
    }
    auto ciselnik = Polozka(TKXHelpItem::khCiselnik, Ciselnik("TYP_AVIZA"));
    EXPECT_EQ(ciselnik->text(), QStringLiteral("Výchozí metodika pro číselník Typ avíza"));

    VymazZpravy();
    TKXHelpItem bezDruhu(Session());
    bezDruhu.SetIdHelpu(Modul("KON"));
    EXPECT_EQ(bezDruhu.IdHelpu(), QString());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není určen typ helpu")});
}

TEST_F(KXHelpItemTest, EachKindLinksItsDocumentAndFindsItAgain)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The demonstration branch links the contacts module's methodology.
    EXPECT_EQ(QString::number(Polozka(TKXHelpItem::khModul, Modul("KON"))->DejIdMetodiky()),
              Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMPL' AND "
                      "NAZEV_OBJCT = 'Metodika evidence kontaktů'"));
    const struct {
        quint8 Druh;
        QString Id;
    } pripady[] = {
        {TKXHelpItem::khModul, Modul("KAL")},
        {TKXHelpItem::khTrida, QStringLiteral("OBPD")},
        {TKXHelpItem::khScenar, Scenar("Průběh práce")},
        {TKXHelpItem::khCiselnik, Ciselnik("TYP_AVIZA")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Druh);
        auto polozka = Polozka(p.Druh, p.Id);
        ASSERT_EQ(polozka->DejIdMetodiky(), 0);
        const qint64 dokument = Metodika(QStringLiteral("Metodika ") + polozka->Nazev());
        VymazZpravy();
        polozka->Propoj(dokument);
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(polozka->DejIdMetodiky(), dokument);
        const QString odkaz =
            p.Druh == TKXHelpItem::khScenar
                ? Hodnota("SELECT count(*) FROM TSCENA WHERE ID_SCENA = $1 AND ID_DESCRIPTION_SCENA = $2",
                          {polozka->IdHelpu().toLongLong(), dokument})
                : Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND ID_ROLES_VAZBY = 206",
                          {polozka->IdHelpu().toLongLong(), dokument});
        EXPECT_EQ(odkaz, QStringLiteral("1"));
    }
}

// Scenarios are the top administrator's: the server leaves another user's
// change undone and the item says so instead of reporting a link.
TEST_F(KXHelpItemTest, APlainUserCannotLinkAScenario)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto polozka = Polozka(TKXHelpItem::khScenar, Scenar("Schválení úpravy"));
    const qint64 dokument = Metodika(QStringLiteral("Metodika úprav"));
    EXPECT_ANY_THROW(polozka->Propoj(dokument));
    EXPECT_EQ(polozka->DejIdMetodiky(), 0);
    EXPECT_EQ(Hodnota("SELECT ID_DESCRIPTION_SCENA IS NULL FROM TSCENA WHERE NAZEV_SCENA = 'Schválení úpravy'"),
              QStringLiteral("t"));
}

TEST_F(KXHelpItemTest, AClickOpensTheLinkedDocumentOrOffersTheTwoChoices)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto modul = Polozka(TKXHelpItem::khModul, Modul("KON"));
    const QString id = QString::number(modul->DejIdMetodiky());
    modul->trigger();
    EXPECT_NE(Prohlizec(id), nullptr);

    // Nothing linked: the choice of a new or an existing document, the new
    // one first; cancelled, nothing is linked.
    auto trida = Polozka(TKXHelpItem::khTrida, QStringLiteral("OBSLDS"));
    runner->Odpovez(mrCancel);
    const int prohlizecu = PocetProhlizecu();
    trida->trigger();
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Výchozí metodika pro druh Složka dokumentů"));
    EXPECT_EQ(trida->DejIdMetodiky(), 0);
    EXPECT_EQ(PocetProhlizecu(), prohlizecu);

    // A new document's viewer or the finder, each left without a document:
    // nothing is linked either.
    for (int volba : {0, 1}) {
        SCOPED_TRACE(volba);
        const int spusteno = runner->Spustena().size();
        runner->PridejOdpoved({mrOk, volba});
        runner->Odpovez(mrCancel);
        EXPECT_EQ(trida->VyberMetodiku(), 0);
        ASSERT_EQ(runner->Spustena().size(), spusteno + 2) << runner->Spustena().join(u'|').toStdString();
        EXPECT_EQ(trida->DejIdMetodiky(), 0);
    }
}

TEST_F(KXHelpItemTest, AViewerOfAnObjectInAProcessOffersItsClassAndScenario)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = IdObjektu(QStringLiteral("OBDMPO"), QStringLiteral("Reklamace toneru"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = Prohlizec(id);
    ASSERT_NE(prohlizec, nullptr);
    QMenu menu;
    EXPECT_EQ(VlozUserHelp(&menu, prohlizec, Session()), 2);
    QStringList polozky;
    for (QAction* a : menu.actions())
        polozky << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(polozky, (QStringList{QStringLiteral("-"), QStringLiteral("Výchozí metodika pro druh Požadavek"),
                                    QStringLiteral("Výchozí metodika pro scénář Vyřízení požadavku")}));
    // Not a viewer nor a module window: nothing.
    TKForm jine;
    EXPECT_EQ(VlozUserHelp(&menu, &jine, Session()), 0);
}

} // namespace
