#include "app/mail/FramRP_OBKOEM.h"

#include "app/mail/RegistrujPostu.h"
#include "app/viewers/support/SouhrnyFixture.h"
#include "common/QtPrint.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"

#include <QListWidget>

namespace {

// Mails of the demo firm laid out by the frame: what a row shows and where.
class FramRP_OBKOEMTest : public SouhrnyTest {
protected:
    FramRP_OBKOEMTest() : SouhrnyTest(&RegistrujPostu) {}

    QString Mail(const char* zdroj, int stav, int velikost, std::initializer_list<std::pair<const char*, char>> adresati)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBKOEM', 'Nabídka')");
        Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = '%1', STAV_EMAIL = %2, DIAKRITIKA_EMAIL = 'B' "
                          "WHERE ID_EMAIL = %3")
               .arg(QLatin1String(zdroj))
               .arg(stav)
               .arg(id));
        Pg(QStringLiteral("UPDATE TOBJCT SET SIZE_OBJCT = %1 WHERE ID_OBJCT = %2").arg(velikost).arg(id));
        int poradi = 0;
        for (const auto& [adresa, druh] : adresati)
            Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX) "
                              "VALUES (%1, %2, '%3', strpos('OCS', '%4') - 1)")
                   .arg(id)
                   .arg(++poradi)
                   .arg(QLatin1String(adresa), QChar::fromLatin1(druh)));
        return id;
    }

    template <class T>
    T* Prvek(const char* jmeno) const
    {
        T* prvek = cache->DejAktFrame()->findChild<T*>(QLatin1String(jmeno));
        EXPECT_NE(prvek, nullptr) << jmeno;
        return prvek;
    }

    QStringList Polozky(const char* seznam) const
    {
        QStringList texty;
        auto* list = Prvek<QListWidget>(seznam);
        for (int i = 0; i < list->count(); ++i)
            texty << list->item(i)->text();
        return texty;
    }
};

TEST_F(FramRP_OBKOEMTest, AMailWrittenHereWithoutAddresseesShowsItsStateAndNoCopies)
{
    ASSERT_NE(qobject_cast<TFrameRP_OBKOEM*>(Zobraz(Mail("K", 100, 10, {}))), nullptr);
    rodic.show();
    EXPECT_EQ(Polozky("ListBoxPrijOrig"), QStringList{QStringLiteral("<zatím není určeno>")});
    EXPECT_EQ(Prvek<QListWidget>("ListBoxPrijOrig")->height(), 18);
    EXPECT_FALSE(Prvek<QListWidget>("ListBoxPrijKopie")->isVisible());
    EXPECT_TRUE(Prvek<TKCheckBox>("ChbPouzeInterni")->isVisible());
    EXPECT_EQ(Prvek<TKLabel>("LbZdroj")->text(), QStringLiteral("zásilka je vytvořena zde v Lumravii"));
    EXPECT_TRUE(Prvek<TKLabel>("LbStav")->isVisible());
    EXPECT_EQ(Prvek<TKLabel>("LbStav")->text(), QStringLiteral("ve složce Koncepty zásilek"));
    EXPECT_EQ(Prvek<TKLabel>("LbDiakritika")->text(), QStringLiteral("Vše bez diakritiky"));
    EXPECT_EQ(Prvek<TKLabel>("LblDatum1")->text(), QStringLiteral("Vytvořeno"));
    // The rows follow each other: state, accents, form.
    EXPECT_EQ(Prvek<TKLabel>("LbStav")->y(), Prvek<TKLabel>("LbZdroj")->y() + 17);
    EXPECT_EQ(Prvek<TKLabel>("LbForma")->y(), Prvek<TKLabel>("LbDiakritika")->y() + 17);
}

TEST_F(FramRP_OBKOEMTest, AReceivedMailSentHidesTheRowsOfMailsWrittenHereAndListsItsCopies)
{
    Zobraz(Mail("I", 0, 10, {{"a@x.example", 'O'}, {"b@x.example", 'O'}, {"c@x.example", 'O'}, {"d@x.example", 'O'},
                             {"kopie@x.example", 'C'}, {"slepa@x.example", 'S'}}));
    rodic.show();
    EXPECT_EQ(Polozky("ListBoxPrijOrig").size(), 4);
    EXPECT_EQ(Prvek<QListWidget>("ListBoxPrijOrig")->height(), 50);
    EXPECT_EQ(Polozky("ListBoxPrijKopie"), QStringList{QStringLiteral("kopie@x.example")});
    EXPECT_EQ(Prvek<QListWidget>("ListBoxPrijKopie")->height(), 18);
    EXPECT_EQ(Prvek<QListWidget>("ListBoxPrijKopie")->y(), Prvek<QListWidget>("ListBoxPrijOrig")->geometry().bottom() + 4);
    EXPECT_TRUE(Prvek<QListWidget>("ListBoxPrijKopie")->isVisible());
    EXPECT_FALSE(Prvek<TKCheckBox>("ChbPouzeInterni")->isVisible());
    EXPECT_FALSE(Prvek<TKLabel>("LbStav")->isVisible());
    EXPECT_FALSE(Prvek<TKLabel>("LbDiakritika")->isVisible());
    EXPECT_EQ(Prvek<TKLabel>("LbForma")->y(), Prvek<TKLabel>("LbZdroj")->y() + 17);
    EXPECT_EQ(Prvek<TKLabel>("LblDatum1")->text(), QStringLiteral("Odesláno"));
    EXPECT_EQ(Prvek<TKLabel>("LbZdroj")->y(), Prvek<QListWidget>("ListBoxPrijKopie")->geometry().bottom() + 1 + 3 + 8);
}

TEST_F(FramRP_OBKOEMTest, TheSizeIsBoldFromOneKilobyteAndABitOn)
{
    const struct {
        int velikost;
        bool tucne;
    } pripady[] = {{1024, false}, {1025, true}, {10, false}, {500000, true}};
    for (const auto& p : pripady) {
        Zobraz(Mail("K", 50, p.velikost, {{"a@x.example", 'O'}}));
        EXPECT_EQ(Prvek<TKLabel>("LbVelikost")->font().bold(), p.tucne) << p.velikost;
        EXPECT_EQ(Prvek<QListWidget>("ListBoxPrijOrig")->height(), 18);
    }
}

} // namespace
