// The contacts module over the demonstration branch as a user opens it:
// the user's own contacts folder first, the firm's shared categories
// under "Sdílené", each listing the contacts it holds; the toolbar's search.
#include "app/contacts/FrmModulKontakty.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QTest>

namespace {

class FrmModulKontaktyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKontakty();
    }
    void TearDown() override
    {
        modul.reset();
        ProhlizeceTest::TearDown();
    }

    TFormModulKontakty& Otevri()
    {
        modul = std::make_unique<TFormModulKontakty>(nullptr);
        modul->Loaded();
        modul->CasovacSync().SetInterval(0);
        return *modul;
    }
    TFmFolderView& Seznam() const { return *dynamic_cast<TFmFolderView*>(modul->AktFolderView()); }
    // The names the shown folder lists, sorted.
    QStringList Nazvy() const
    {
        TKWQuerySezDO& seznam = *Seznam().GetQueSeznam();
        QStringList nazvy;
        for (int radek = 1; seznam.Active() && radek <= seznam.RecordCount(); ++radek) {
            seznam.SetRecNo(radek);
            nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        nazvy.sort();
        return nazvy;
    }
    // The contacts the folder holds, sorted as Nazvy.
    static QStringList KontaktySlozky(const QString& idSlozky)
    {
        QStringList nazvy = Hodnota("SELECT string_agg(o.NAZEV_OBJCT, E'\\n') FROM TVAZBY v JOIN TOBJCT o ON "
                                    "o.ID_OBJCT = v.ID_A_VAZBY WHERE v.ID_B_VAZBY = $1 AND v.ID_ROLES_VAZBY = 104 "
                                    "AND NOT o.DELETED_OBJCT",
                                    {idSlozky.toLongLong()})
                                .split(u'\n', Qt::SkipEmptyParts);
        nazvy.sort();
        return nazvy;
    }
    TKTreeFolderNode* Vybrany() const
    {
        return dynamic_cast<TKTreeFolderNode*>(modul->StromSlozek()->Selected());
    }
    // The child of the node captioned so, selected.
    TKTreeFolderNode* Vyber(QTreeWidgetItem* rodic, const QString& popisek)
    {
        rodic->setExpanded(true);
        for (int i = 0; i < rodic->childCount(); ++i)
            if (rodic->child(i)->text(0) == popisek) {
                modul->StromSlozek()->setCurrentItem(rodic->child(i));
                return Vybrany();
            }
        ADD_FAILURE() << "no node " << popisek.toStdString() << " under " << rodic->text(0).toStdString();
        return nullptr;
    }

    std::unique_ptr<TFormModulKontakty> modul;
};

// The module opens on the user's own contacts folder, listing the contacts
// he looks after; "Sdílené" holds the firm's customers and suppliers.
// Neither root is missing.
TEST_F(FrmModulKontaktyTest, TheModuleListsTheContactsOfItsFolders)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
    Otevri();
    TKTreeFolderNode* kontakty = Vybrany();
    ASSERT_NE(kontakty, nullptr);
    EXPECT_EQ(kontakty->Druh(), 13);
    const QString koren = Hodnota("SELECT Dej_id_root_private('OBSLSS', $1)", {uzivatel.toLongLong()});
    ASSERT_NE(koren, "0");
    EXPECT_EQ(kontakty->IdObjektu(), koren);
    // The categories hold contacts, not any object.
    ASSERT_NE(Seznam().TridaObsahu(), nullptr);
    EXPECT_EQ(Seznam().TridaObsahu()->KodTridy(), "OBSU");
    EXPECT_FALSE(KontaktySlozky(koren).isEmpty());
    EXPECT_EQ(Nazvy(), KontaktySlozky(koren));

    TKTreeFolderNode* sdilene = Vyber(kontakty, QStringLiteral("Sdílené"));
    ASSERT_NE(sdilene, nullptr);
    EXPECT_EQ(sdilene->IdObjektu(), Hodnota("SELECT Dej_id_root_shared('OBSLSS')"));
    for (const char* nazev : {"Odběratelé", "Dodavatelé"}) {
        SCOPED_TRACE(nazev);
        TKTreeFolderNode* kategorie = Vyber(sdilene, QString::fromUtf8(nazev));
        ASSERT_NE(kategorie, nullptr);
        const QStringList obsah = KontaktySlozky(kategorie->IdObjektu());
        EXPECT_GT(obsah.size(), 10);
        EXPECT_EQ(Nazvy(), obsah);
    }
    EXPECT_FALSE(Zpravy().contains(QStringLiteral("Neexistuje kořen pro sdílené složky tohoto druhu")))
        << Zpravy().join(u'\n').toStdString();
}

// The toolbar's search opens the contact whose name holds the text and
// empties the edit; a search that fails says why and leaves the text.
TEST_F(FrmModulKontaktyTest, TheToolbarSearchOpensTheContactAndAFailureKeepsTheText)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Otevri();
    auto* edit = modul->findChild<TKSpeedSearchEdit*>(QStringLiteral("EdtSpeedSearch"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("Splavu"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NE(Prohlizec(IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."))), nullptr);
    EXPECT_EQ(edit->text(), "");

    // A search the server fails (the product identifiers' table gone for
    // the while) keeps the text.
    struct TBezTabulky {
        TBezTabulky() { Pg(QStringLiteral("ALTER TABLE TPROCI RENAME TO TPROCI_PRYC")); }
        ~TBezTabulky() { Pg(QStringLiteral("ALTER TABLE TPROCI_PRYC RENAME TO TPROCI")); }
    } bezTabulky;
    VymazZpravy();
    edit->setText(QStringLiteral("Splavu"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "Splavu");
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("tproci"))) << Zpravy().join(u'\n').toStdString();
}

} // namespace
