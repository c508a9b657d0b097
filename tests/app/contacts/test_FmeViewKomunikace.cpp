// A new letter, call or questionnaire made from another object: a contact
// becomes its counterparty, any other object its related object ("Souvisí
// s"); a counterparty that is also the related object is asked about, and
// No keeps the new object in its edit. The questionnaire's print submenu
// sits on the pin toolbar in place of the file menu's one, and its two
// commands only tell which was chosen.
#include "app/contacts/FmeViewDotaznik.h"
#include "app/contacts/FmeViewKomunikace.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

class FmeViewKomunikaceTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKontakty();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }
};

TEST_F(FmeViewKomunikaceTest, ANewCommunicationTakesItsCounterpartyOrRelatedObjectFromItsMaster)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sklenářství Duha"));
    const QString produkt = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
    ASSERT_FALSE(produkt.isEmpty());
    const struct {
        const char* Trida;
        const char* Protistrana;
        bool VolbaSmeru; // the letter asks sent or received first
    } viewery[] = {{"OBKOBP", "ID_PROTISTRANA_POSTA", true},
                   {"OBKOHV", "ID_PROTISTRANA_HOVOR", false},
                   {"OBKODO", "ID_ACTOR_DOTAZ", false}};
    for (const auto& v : viewery) {
        for (const QString& master : {kontakt, produkt}) {
            SCOPED_TRACE(std::string(v.Trida) + " z " + master.toStdString());
            if (v.VolbaSmeru)
                runner->PridejOdpoved({mrOk, 0});
            const TKDatObjekt objekt = Objekt(master);
            QPointer<TFmView> novy = OtevriNovy(QLatin1String(v.Trida), kzp_Novy,
                                                [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&objekt); });
            auto* prohlizec = qobject_cast<TFmViewKomunikace*>(novy.data());
            ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
            TKWQueryTrida* dotaz = prohlizec->QueObjekt();
            const bool zKontaktu = master == kontakt;
            EXPECT_EQ(dotaz->FieldByName(QLatin1String(v.Protistrana))->AsString(), zKontaktu ? master : QString());
            EXPECT_EQ(dotaz->FieldByName(QStringLiteral("ID_VEC_KOMUN"))->AsString(), zKontaktu ? QString() : master);
            delete prohlizec;
        }
        // The contact in both fields: asked, No keeps the edit.
        if (v.VolbaSmeru)
            runner->PridejOdpoved({mrOk, 0});
        const TKDatObjekt objekt = Objekt(kontakt);
        QPointer<TFmView> novy = OtevriNovy(QLatin1String(v.Trida), kzp_Novy,
                                            [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&objekt); });
        ASSERT_TRUE(novy && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
        novy->QueObjekt()->FieldByName(QStringLiteral("ID_VEC_KOMUN"))->SetAsString(kontakt);
        dialog->Odpovedi.push_back(mrNo);
        VymazZpravy();
        EXPECT_TRUE(UlozPodNazvem(*novy, QStringLiteral("Shodný kontakt")).isEmpty()) << v.Trida;
        EXPECT_EQ(novy->QueObjekt()->State(), TDataSetState::dsInsert) << v.Trida;
        EXPECT_EQ(Zpravy().filter(QStringLiteral("shodn")).size(), 1) << v.Trida << Zpravy().join(u'\n').toStdString();
        if (auto* dotaznik = qobject_cast<TFmViewDotaznik*>(novy.data())) {
            TKXSubmenuItem* tisk = dotaznik->SubMnTiskDotazniku();
            auto* spendlik = dotaznik->DockProhlizec()->findChild<TKXToolBar*>(QStringLiteral("TBXToolbarSpendlik"));
            ASSERT_TRUE(spendlik);
            spendlik->NaplnOdlozene();
            EXPECT_TRUE(spendlik->actions().contains(tisk));
            EXPECT_EQ(tisk->ImageIndex(), 61);
            EXPECT_FALSE(dotaznik->MainMenu()->findChild<QMenu*>(QStringLiteral("SubMnTisk"))->menuAction()->isVisible());
            QStringList texty;
            for (QAction* polozka : tisk->Menu()->actions()) {
                texty << polozka->text();
                VymazZpravy();
                polozka->trigger();
                EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("TFmViewDotaznik.%1Execute").arg(polozka->objectName())});
            }
            EXPECT_EQ(texty, (QStringList{QStringLiteral("Tisk dopisu"), QStringLiteral("Tisk objektu")}));
        }
        delete novy;
    }
}

} // namespace
