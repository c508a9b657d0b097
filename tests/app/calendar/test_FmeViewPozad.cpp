// The requirement and the methodology viewers over the demonstration
// branch: a new requirement takes its requester from a contact and its
// thing (with the class) from a module, nothing from the user's own
// object; the text tab's rich text is stored whole, and rich text kept as
// "TXT" is saved as "RTF"; a new methodology and
// knowledge-base entry starts as an internal document.
#include "app/calendar/FmeViewPolitika.h"
#include "app/calendar/FmeViewPozad.h"
#include "app/calendar/FmeViewZnalBase.h"
#include "app/calendar/KTridaVeci.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QComboBox>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

class FmeViewPozadTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKalendar();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }
    void UlozARozeberText(TFmView& prohlizec);
};

// The text tab's rich edit of the document. Null when missing.
TKDBRichEdit* TextZalozky(const TFmView& prohlizec)
{
    return prohlizec.TabShText() ? prohlizec.TabShText()->findChild<TKDBRichEdit*>(QStringLiteral("KDBRiEdText"))
                                 : nullptr;
}

bool Tucne(const TKDBRichEdit& text, int pozice)
{
    QTextCursor kurzor(text.document());
    kurzor.setPosition(pozice);
    return kurzor.charFormat().fontWeight() == QFont::Bold;
}

// A long body with a bold heading and letters beyond the Czech code page,
// typed on the text tab of a new requirement kept as "TXT": the document
// gets the editor's whole rich text, as "RTF", and the saved requirement
// opens with the same text and formatting.
void FmeViewPozadTest::UlozARozeberText(TFmView& prohlizec)
{
    TKDBRichEdit* text = TextZalozky(prohlizec);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->DataField(), QStringLiteral("OBSAH_DOKUM"));
    prohlizec.QueObjekt()->FieldByName(QStringLiteral("FILE_EXT_DOKUM"))->SetAsString(QStringLiteral("TXT"));
    QTextCursor kurzor(text->document());
    QTextCharFormat tucne;
    tucne.setFontWeight(QFont::Bold);
    kurzor.insertText(QStringLiteral("Zadání:"), tucne);
    kurzor.insertText(QStringLiteral(" příliš žluťoučký kůň – Ωμέγα"), QTextCharFormat());
    for (int i = 1; i <= 1500; ++i)
        kurzor.insertText(QStringLiteral("\nOdstavec %1: úpěl ďábelské ódy.").arg(i));
    const QString psany = text->toPlainText();
    const QByteArray rtf = text->SaveToStream();
    ASSERT_GT(rtf.size(), 70000);
    const QString id = UlozPodNazvem(prohlizec, QStringLiteral("Nový požadavek z kontaktu"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT FILE_EXT_DOKUM FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()}), "RTF");
    EXPECT_EQ(Hodnota("SELECT OBSAH_DOKUM = convert_to($2, 'UTF8') FROM TDOKUM WHERE ID_DOKUM = $1",
                      {id.toLongLong(), QString::fromUtf8(rtf)}),
              "t");
    ZavriProhlizece();
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* znovu = Prohlizec(id);
    ASSERT_NE(znovu, nullptr) << Zpravy().join(u'\n').toStdString();
    text = TextZalozky(*znovu);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), psany);
    EXPECT_TRUE(Tucne(*text, 3));
    EXPECT_FALSE(Tucne(*text, psany.indexOf(QStringLiteral("kůň")) + 1));
}

TEST_F(FmeViewPozadTest, NewRequirementsTakeTheirMasterAndRichTextIsStoredAsRtf)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Zadavatelka Jana"));
    const QString modul = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSMMO'");
    ASSERT_FALSE(modul.isEmpty());
    const QString uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    struct TPripad {
        const char* Popis;
        QString Master;
        QString Zadavatel;
        QString Vec;
        const char* Combo;
    };
    const TPripad pripady[] = {
        {"a contact is the requester", osoba, osoba, {}, "Třídy"},
        {"a module is the thing", modul, {}, modul, "Modulu"},
        {"the user's own object fills nothing", uzivatel, {}, {}, "Třídy"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        const TKDatObjekt master = Objekt(p.Master);
        auto* prohlizec = dynamic_cast<TFmViewPozad*>(
            OtevriNovy(QStringLiteral("OBDMPO"), kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); }));
        ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        const auto pole = [&](const char* jmeno) {
            const TField* f = prohlizec->QueObjekt()->FieldByName(QLatin1String(jmeno));
            return f->IsNull() ? QString() : f->AsString();
        };
        EXPECT_EQ(pole("ID_ZADAVATEL_POZAD"), p.Zadavatel);
        EXPECT_EQ(pole("ID_VEC_POZAD"), p.Vec);
        EXPECT_EQ(prohlizec->TridaVeci().KLoCoTridaVeci()->currentText(), QString::fromUtf8(p.Combo));
        if (!p.Vec.isEmpty()) {
            // Another class empties the chosen thing.
            prohlizec->TridaVeci().KLoCoTridaVeci()->setCurrentIndex(1);
            prohlizec->TridaVeci().KLoCoTridaVeci()->activated(1);
            EXPECT_EQ(pole("ID_VEC_POZAD"), QString());
            EXPECT_EQ(prohlizec->TridaVeci().KDBEdObjTykaSe()->KodTridy(), QStringLiteral("OBSMSO"));
        }
        if (&p == &pripady[0]) {
            UlozARozeberText(*prohlizec);
        } else {
            prohlizec->Akce().ActCancelObjekt->trigger();
        }
        ZavriProhlizece();
    }
    // Methodologies and knowledge-base entries start as internal documents.
    for (const char* trida : {"OBDMPL", "OBDMZB"}) {
        SCOPED_TRACE(trida);
        TFmView* novy = OtevriNovy(QLatin1String(trida));
        ASSERT_TRUE(dynamic_cast<TFmViewPolitika*>(novy) && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(novy->QueObjekt()->FieldByName(QStringLiteral("DRUH_DOKUM"))->AsInteger(), 0);
        EXPECT_EQ(dynamic_cast<TFmViewZnalBase*>(novy) != nullptr, QLatin1String(trida) == QLatin1String("OBDMZB"));
        novy->Akce().ActCancelObjekt->trigger();
        ZavriProhlizece();
    }
}

} // namespace
