// The mail viewer over the demonstration branch: what may change by the
// mail's source and state, the body formats of a draft and its plain-text
// twin, received HTML shown only when allowed and never fetching what it
// names, a signed mail, decoding again by another character set, the
// validity of the mail's relation, and a mail that came over the real
// mail servers.
#include "app/mail/FmeViewMail.h"

#include "app/mail/FramWebEditor.h"
#include "app/mail/FrmDialogAdresati.h"
#include "app/viewers/dialogs/FrmKontrolaPravopisu.h"

#include "app/mail/KCinnostiZasilky.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/RegistrujPostu.h"
#include "app/mail/model/KSpamZasilky.h"
#include "app/viewers/support/OdeslaneDotazy.h"
#include "common/WaitUntil.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "app/mail/support/PostaPresServery.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TParams.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KPravopis.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/dialogs/TMemoTiskDialog.h"

#include <QPointer>
#include <map>
#include <vector>
#include <QScopeGuard>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <functional>
#include <gmime/gmime.h>

namespace {

// A received HTML mail with its plain alternative; the HTML runs a script
// and names a picture on a remote server.
const char* const HtmlSeSkriptem = "From: odesilatel@x.example\r\n"
                                   "To: prijemce@x.example\r\n"
                                   "Subject: Nabidka\r\n"
                                   "MIME-Version: 1.0\r\n"
                                   "Content-Type: multipart/alternative; boundary=\"alt\"\r\n"
                                   "\r\n"
                                   "--alt\r\n"
                                   "Content-Type: text/plain; charset=utf-8\r\n"
                                   "\r\n"
                                   "Prostá nabídka\r\n"
                                   "--alt\r\n"
                                   "Content-Type: text/html; charset=utf-8\r\n"
                                   "\r\n"
                                   "<html><body><p>Bohatá nabídka</p>"
                                   "<script>document.write('spusteny skript')</script>"
                                   "<img src=\"http://vzdaleny.example/sledovani.png\"></body></html>\r\n"
                                   "--alt--\r\n";

// The calls of a routine (its name in lower case; a function by the
// statement that selects it) in the traces of one session, fed in their
// order: a named statement is parsed once and bound at each call until its
// name is parsed for another text.
class TVolaniRutiny {
public:
    explicit TVolaniRutiny(const char* rutina, const char* prikaz = "call ")
        : FVolani(QByteArray(prikaz) + rutina + '(')
    {
    }
    int Pocet(const QByteArray& trace)
    {
        int pocet = 0;
        for (const QByteArray& radek : trace.split('\n')) {
            const QList<QByteArray> uvozene = radek.split('"');
            if (uvozene.size() < 4)
                continue;
            if (radek.contains("\tParse\t")) {
                FJmena.remove(uvozene[1]);
                if (!uvozene[3].toLower().startsWith(FVolani))
                    continue;
                if (uvozene[1].isEmpty())
                    ++pocet;
                else
                    FJmena.insert(uvozene[1]);
            } else if (radek.contains("\tBind\t") && FJmena.contains(uvozene[3])) {
                ++pocet;
            }
        }
        return pocet;
    }

private:
    QByteArray FVolani;
    QSet<QByteArray> FJmena;
};

class FmeViewMailTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        g_mime_init();
        RegistrujPostu();
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }

    // A mail of the demo firm by its source letter and draft flag, with a
    // body in a format and, for a received one, its raw image.
    static QString Mail(char zdroj, bool koncept, int stav = 0, const char* format = "R", const QString& text = {},
                        const QByteArray& surova = {})
    {
        const QString id = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Zásilka %1").arg(QChar::fromLatin1(zdroj)));
        Hodnota("UPDATE TEMAIL SET SOURCE_EMAIL = $1, DRAFT_EMAIL = $2, STAV_EMAIL = $3, DATA_EMAIL = NULLIF($4, ''), "
                "STRUKT_EMAIL = NULLIF($5, '') WHERE ID_EMAIL = $6 RETURNING ID_EMAIL",
                {QString(QChar::fromLatin1(zdroj)), koncept, stav, QString::fromUtf8(surova), Popisky(surova),
                 id.toLongLong()});
        Hodnota("UPDATE TOBJCT SET TEXT_FORM_OBJCT = $1, TEXT_OBJCT = NULLIF($2, '') WHERE ID_OBJCT = $3 "
                "RETURNING ID_OBJCT",
                {QString::fromLatin1(format), text, id.toLongLong()});
        return id;
    }

    // The attachments' structure a received raw image is stored with.
    static QString Popisky(const QByteArray& surova)
    {
        if (surova.isEmpty())
            return {};
        TKMimeMess analyza;
        analyza.SetText(surova);
        analyza.DecodeMessage();
        analyza.AnalyzujZpravu();
        return analyza.Popisky().DejText();
    }

    TFmViewMail* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        auto* prohlizec = dynamic_cast<TFmViewMail*>(Prohlizec(id));
        EXPECT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        return prohlizec;
    }

    static TFmViewMail* Edituj(TFmViewMail* prohlizec)
    {
        prohlizec->KActQueEditObjektExecute();
        EXPECT_TRUE(JeVEditaci(prohlizec->QueMail()));
        return prohlizec;
    }

    static QString Pole(TFmViewMail* prohlizec, const char* jmeno)
    {
        return prohlizec->QueMail()->FieldByName(QLatin1String(jmeno))->AsString();
    }
};

TEST(PravidlaZasilky, DateLabelsFollowTheDistanceAndTheSenderComboSkipsSeparators)
{
    const TDateTime ted = EncodeDateTime(2026, 12, 30, 12, 0, 0, 0);
    const struct {
        double Dnu;
        const char* Text;
    } data[] = {{-91, "30.09.2026"}, {91, "31.03.2027"}, {-15, "15.12.2026 12:00"}, {14, "st 13.01.27 12:00"},
                {0, "st 30.12.26 12:00"}};
    for (const auto& d : data)
        EXPECT_EQ(TextOkamzikuZasilky(ted + d.Dnu, ted), QString::fromUtf8(d.Text)) << d.Dnu;

    const QStringList hodnoty{QStringLiteral("a@x"), QStringLiteral("."), QStringLiteral("b@x"), QStringLiteral(".")};
    EXPECT_EQ(IndexOdesilatele(hodnoty, 1, 0), 2) << "moving down past the separator";
    EXPECT_EQ(IndexOdesilatele(hodnoty, 1, 2), 0) << "moving up past it";
    EXPECT_EQ(IndexOdesilatele(hodnoty, 3, 2), 2) << "a separator at the end keeps the choice";
    EXPECT_EQ(IndexOdesilatele(hodnoty, 2, 0), 2);

    const struct {
        const char* Ulozeny;
        char Zdroj;
        bool Html;
        char Format;
    } formaty[] = {{"H", 'I', false, 'P'}, {"H", 'I', true, 'H'}, {"H", 'K', false, 'H'}, {"", 'K', false, 'R'},
                   {"X", 'I', false, 'R'}, {"t", 'I', false, 'T'}};
    for (const auto& f : formaty)
        EXPECT_EQ(EfektivniFormatTela(QLatin1String(f.Ulozeny), QChar::fromLatin1(f.Zdroj), f.Html),
                  QChar::fromLatin1(f.Format))
            << f.Ulozeny << f.Zdroj;
}

TEST_F(FmeViewMailTest, WhatMayChangeFollowsTheSourceTheDraftFlagAndTheEdit)
{
    const QString adresa = TDbZakl::Current().UserLumra().SezAdres()->Adresa(0);
    const struct {
        char Zdroj;
        bool Koncept;
        bool Editovat;
        // Sender combo, addressee buttons, blind-copy button, options, body,
        // default charset, target coding, Ctrl+X.
        const char* Ocekavane;
    } pripady[] = {
        {'K', true, false, "----E---"}, {'K', true, true, "EEEEE---"}, {'K', false, false, "--------"},
        {'K', false, true, "--------"}, {'I', false, false, "------EE"}, {'I', false, true, "-----EE-"},
        {'F', false, false, "----E---"},
    };
    for (const auto& p : pripady) {
        const QString id = Mail(p.Zdroj, p.Koncept);
        Pg(QStringLiteral("UPDATE TEMAIL SET ADR_ODES_EMAIL = '%1' WHERE ID_EMAIL = %2").arg(adresa, id));
        TFmViewMail* prohlizec = Otevri(id);
        ASSERT_NE(prohlizec, nullptr);
        if (p.Editovat)
            Edituj(prohlizec);
        const auto z = [](bool b) { return b ? u'E' : u'-'; };
        const QString stav = QString(z(prohlizec->LoCoOdesilatel()->isVisibleTo(prohlizec)))
                             + z(prohlizec->BtnAdresati()->isVisibleTo(prohlizec))
                             + z(prohlizec->BtnSlepa()->isVisibleTo(prohlizec))
                             + z(!prohlizec->CheckBoxDigiPodpis()->ReadOnly())
                             + z(!prohlizec->RichEditBody()->ReadOnly())
                             + z(prohlizec->CoCisDfltCharset()->isEnabled())
                             + z(prohlizec->ItemZmenaKodovani()->isEnabled())
                             + z(!prohlizec->ActResetCodeX()->shortcut().isEmpty());
        EXPECT_EQ(stav, QLatin1String(p.Ocekavane)) << p.Zdroj << p.Koncept << p.Editovat;
        EXPECT_EQ(prohlizec->EditOdesilatel()->isVisibleTo(prohlizec), !prohlizec->LoCoOdesilatel()->isVisibleTo(prohlizec));
        if (p.Editovat)
            prohlizec->ActCancelObjektExecute();
        prohlizec->close();
    }
}

// The flags the opener read go with the request to the viewer's check,
// for that mail only: flags handed for another mail are asked anew.
TEST_F(FmeViewMailTest, TheViewersCheckTakesTheOpenersFlagsOfTheSameMailOnly)
{
    const QString bezna = Mail('I', false);
    const QString datova = Mail('I', false);
    Pg(QStringLiteral("UPDATE TEMAIL SET FLAGS_EMAIL = 64 WHERE ID_EMAIL = %1").arg(datova));
    struct Pripad {
        const char* Co;
        QString Mail;
        QString PredanoPro;
        qint32 Predano;
        bool Prijata;
    };
    const Pripad pripady[] = {
        {"an ordinary mail, nothing handed", bezna, {}, 0, true},
        {"a data-box message, nothing handed", datova, {}, 0, false},
        {"a data-box message, its flags handed", datova, datova, 64, false},
        {"a data-box message, another mail's flags handed", datova, bezna, 0, false},
        {"an ordinary mail, another mail's flags handed", bezna, datova, 64, true},
    };
    for (const Pripad& p : pripady) {
        VymazZpravy();
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        objekt.SetKodTridy(QStringLiteral("OBKOEM"));
        if (!p.PredanoPro.isEmpty()) {
            objekt.SetId(p.PredanoPro);
            zadost.SetObjekt(&objekt);
            zadost.SetFlagyMailu(p.Predano);
        }
        objekt.SetId(p.Mail);
        zadost.SetObjekt(&objekt);
        EXPECT_EQ(TFmViewMail::ZpracujZadostMailu(zadost), p.Prijata) << p.Co;
        EXPECT_EQ(Zpravy().join(u'\n').contains(
                      QStringLiteral("Pokus o zobrazení datové zprávy v prohlížeči běžné zásilky - to nelze.")),
                  !p.Prijata)
            << p.Co;
    }
}

TEST_F(FmeViewMailTest, ADataBoxMessageIsRefusedAndAStrangeSenderHidesTheCombo)
{
    const QString datova = Mail('I', false);
    Pg(QStringLiteral("UPDATE TEMAIL SET FLAGS_EMAIL = 64 WHERE ID_EMAIL = %1").arg(datova));
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    objekt.SetId(datova);
    objekt.SetKodTridy(QStringLiteral("OBKOEM"));
    zadost.SetObjekt(&objekt);
    EXPECT_FALSE(TFmViewMail::ZpracujZadostMailu(zadost));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("Pokus o zobrazení datové zprávy v prohlížeči běžné zásilky - to nelze.")));

    const QString koncept = Mail('K', true);
    Pg(QStringLiteral("UPDATE TEMAIL SET ADR_ODES_EMAIL = 'cizi@jinde.example' WHERE ID_EMAIL = %1").arg(koncept));
    TFmViewMail* prohlizec = Edituj(Otevri(koncept));
    EXPECT_FALSE(prohlizec->LoCoOdesilatel()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->EditOdesilatel()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->EditOdesilatel()->text(), QStringLiteral("cizi@jinde.example"));
    EXPECT_EQ(prohlizec->LblDatOdesPrijValue()->text(), QStringLiteral("<neurčeno>"));
    prohlizec->ActCancelObjektExecute();
}

TEST_F(FmeViewMailTest, EachFormatSwitchOfADraftKeepsItsText)
{
    TFmViewMail* prohlizec = Edituj(Otevri(Mail('K', true, 0, "T", QStringLiteral("Dobrý den,\r\nposílám nabídku."))));
    ASSERT_TRUE(prohlizec->MemoText()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->RBtnProstyText()->isChecked());

    // Plain to HTML: the text becomes the twin and the editor's content.
    prohlizec->RBtnHtmlText()->click();
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'H');
    ASSERT_NE(prohlizec->HtmlEditor(), nullptr);
    EXPECT_TRUE(prohlizec->HtmlEditor()->isVisibleTo(prohlizec));
    EXPECT_EQ(Pole(prohlizec, "PLAIN_TXT_EMAIL"), QStringLiteral("Dobrý den,\nposílám nabídku."));
    EXPECT_EQ(prohlizec->HtmlEditor()->GetPlainText(), QStringLiteral("Dobrý den,\nposílám nabídku."));
    EXPECT_TRUE(prohlizec->HtmlEditor()->IsEditing()) << "the draft is written on in the editor";
    EXPECT_NE(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShPlainText()), -1);

    // HTML to rich text: the editor's plain text into both.
    prohlizec->HtmlEditor()->SetPlainText(QStringLiteral("Upravená nabídka"));
    prohlizec->RBtnFormatovanyText()->click();
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'R');
    EXPECT_EQ(Pole(prohlizec, "TEXT_OBJCT"), QStringLiteral("Upravená nabídka"));
    EXPECT_EQ(Pole(prohlizec, "PLAIN_TXT_EMAIL"), QStringLiteral("Upravená nabídka"));
    EXPECT_TRUE(prohlizec->QueMail()->FieldByName(QStringLiteral("ALT_TEXT_EMAIL"))->AsBoolean());
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShPlainText()), -1);

    // Rich text to HTML: its lines, soft breaks dropped.
    prohlizec->RichEditBody()->setPlainText(QStringLiteral("První\u2028druhý řádek"));
    prohlizec->RBtnHtmlText()->click();
    EXPECT_EQ(Pole(prohlizec, "PLAIN_TXT_EMAIL"), QStringLiteral("Prvnídruhý řádek"));

    // An empty HTML document to plain text leaves the body empty.
    prohlizec->HtmlEditor()->clear();
    prohlizec->RBtnProstyText()->click();
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'T');
    EXPECT_EQ(Pole(prohlizec, "TEXT_OBJCT"), QString());
    EXPECT_EQ(Pole(prohlizec, "PLAIN_TXT_EMAIL"), QString());
    EXPECT_FALSE(prohlizec->QueMail()->FieldByName(QStringLiteral("ALT_TEXT_EMAIL"))->AsBoolean());
    prohlizec->ActCancelObjektExecute();

    // A mail not being edited keeps its format when a button is clicked.
    prohlizec->RBtnHtmlText()->setChecked(true);
    prohlizec->KGrBoxFormatTextuClick();
    EXPECT_TRUE(prohlizec->RBtnProstyText()->isChecked());
}

// Each misspelled word is offered in turn, the words after a longer or
// shorter replacement still found where they are; e-mail and web
// addresses and numbers are never offered; "Storno" ends at once.
TEST_F(FmeViewMailTest, TheSpellingCheckOffersEachMisspelledWordAndReplacesItInPlace)
{
    const TKPravopis pravopis(QStringLiteral("cs_CZ"));
    struct TPripad {
        bool bohaty;
        const char* text;
        std::vector<TKModalniOdpoved> odpovedi;
        const char* nabidnuta;
        const char* vysledek;
    };
    const std::vector<TPripad> pripady = {
        {false, "S pozdravm a díkem zaa spolupráci.",
         {{mrOk, std::nullopt, QStringLiteral("přátelským pozdravem")}, {mrOk, std::nullopt, QStringLiteral("za")}},
         "pozdravm|zaa", "S přátelským pozdravem a díkem za spolupráci."},
        {false, "Nabýdku\nzaa 3x cenikk pošlu na jan.novakk@firmaa.cz, https://www.firmaa.cz/cenikk nebo ceniik.",
         {{mrIgnore}, {mrOk, std::nullopt, QString()}, {mrAbort}}, "Nabýdku|zaa|cenikk",
         "Nabýdku\nzaa 3x cenikk pošlu na jan.novakk@firmaa.cz, https://www.firmaa.cz/cenikk nebo ceniik."},
        {true, "<p>Posílám <b>nabýdku</b> česko-slovenské</p><p>zaa týden</p>",
         {{mrOk}, {mrOk, std::nullopt, QStringLiteral("za")}}, "nabýdku|zaa", "Posílám nabídku česko-slovenské\nza týden"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.text);
        QStringList nabidnuta;
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* d = qobject_cast<TFormKontrolaPravopisu*>(&okno))
                nabidnuta << d->EdSlovo()->text();
        };
        for (const TKModalniOdpoved& o : p.odpovedi)
            runner->PridejOdpoved(o);
        QString vysledek;
        if (p.bohaty) {
            QTextEdit edit;
            edit.setHtml(QString::fromUtf8(p.text));
            Kontrola(edit, pravopis);
            vysledek = edit.toPlainText();
            QTextCursor slovo = edit.document()->find(QStringLiteral("nabídku"));
            EXPECT_EQ(slovo.charFormat().fontWeight(), QFont::Bold) << "the replacement keeps the word's format";
        } else {
            QPlainTextEdit memo(QString::fromUtf8(p.text));
            Kontrola(memo, pravopis);
            vysledek = memo.toPlainText();
        }
        EXPECT_EQ(nabidnuta.join(u'|'), QString::fromUtf8(p.nabidnuta));
        EXPECT_EQ(vysledek, QString::fromUtf8(p.vysledek));
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        EXPECT_TRUE(Zpravy().contains(QStringLiteral("Kontrola pravopisu dokončena")));
        VymazZpravy();
    }
    runner->OnZobrazeno = nullptr;

    // A language the branch has no Windows identifier for has no dictionary.
    QPlainTextEdit memo(QStringLiteral("Text"));
    try {
        Kontrola(memo, QStringLiteral("ZZZ"));
        ADD_FAILURE() << "no dictionary expected";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Neexistuje příslušný jazyk ani slovník kontroly pravopisu!");
    }

    // From the viewer: the draft's body in the dictionary of its language.
    const QString id = Mail('K', true, 0, "T", QStringLiteral("Dobrý den, zasílám nabýdku."));
    TFmViewMail* prohlizec = Otevri(id);
    EXPECT_FALSE(prohlizec->ActKontrolaPravopisu()->isEnabled()) << "only while the mail is edited";
    Edituj(prohlizec);
    ASSERT_TRUE(prohlizec->ActKontrolaPravopisu()->isEnabled());
    runner->Odpovez(mrOk);
    prohlizec->ActKontrolaPravopisu()->trigger();
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), QStringLiteral("Dobrý den, zasílám nabídku."));
    prohlizec->ActCancelObjektExecute();
}

TEST_F(FmeViewMailTest, TheTwinOfAnHtmlDraftFollowsTheBodyUntilItIsWrittenByHand)
{
    const QString id = Mail('K', true, 0, "H", QStringLiteral("<html><body><p>Nabídka</p></body></html>"));
    TFmViewMail* prohlizec = Edituj(Otevri(id));
    ASSERT_NE(prohlizec->WebEditor(), nullptr);
    EXPECT_TRUE(prohlizec->WebEditor()->GetEditing());
    EXPECT_TRUE(prohlizec->WebEditor()->KXBarEdit()->isVisibleTo(prohlizec));
    EXPECT_FALSE(Zpravy().join(u'\n').contains(QStringLiteral("pokus o aktivitu"))) << "switched only with a document";
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShPlainText());
    ASSERT_NE(prohlizec->MemoPlainText(), nullptr);
    EXPECT_TRUE(prohlizec->ChBoxPlainTextSync()->isChecked());
    EXPECT_TRUE(prohlizec->MemoPlainText()->ReadOnly());

    prohlizec->ChBoxPlainTextSync()->click();
    EXPECT_FALSE(prohlizec->MemoPlainText()->ReadOnly());
    EXPECT_TRUE(prohlizec->QueMail()->DejFlags() & 0x20);
    prohlizec->QueMail()->FieldByName(QStringLiteral("PLAIN_TXT_EMAIL"))->SetAsString(QStringLiteral("Ručně psaný text"));
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(Hodnota("SELECT PLAIN_TXT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
              QStringLiteral("Ručně psaný text"));
    EXPECT_EQ(Hodnota("SELECT FLAGS_EMAIL & 32 FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
              QStringLiteral("32"));

    // Back to synchronised: declined leaves everything, agreed takes the body.
    Edituj(prohlizec);
    prohlizec->ChBoxPlainTextSync()->click();
    EXPECT_FALSE(prohlizec->ChBoxPlainTextSync()->isChecked());
    EXPECT_TRUE(prohlizec->QueMail()->DejFlags() & 0x20);
    dialog->VychoziOdpoved = mrYes;
    prohlizec->ChBoxPlainTextSync()->click();
    EXPECT_TRUE(prohlizec->ChBoxPlainTextSync()->isChecked());
    EXPECT_FALSE(prohlizec->QueMail()->DejFlags() & 0x20);
    EXPECT_EQ(Pole(prohlizec, "PLAIN_TXT_EMAIL"), QStringLiteral("Nabídka"));
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(Hodnota("SELECT PLAIN_TXT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
              QStringLiteral("Nabídka"));
}

TEST_F(FmeViewMailTest, ReceivedHtmlShowsItsPlainTextFirstAndNeverRunsOrFetchesAnything)
{
    const QString id = Mail('I', false, 0, "H", QString(), HtmlSeSkriptem);
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = 'x' WHERE ID_OBJCT = %1").arg(id));
    Pg(QStringLiteral("UPDATE TEMAIL SET PLAIN_TXT_EMAIL = 'Prostá nabídka' WHERE ID_EMAIL = %1").arg(id));
    TFmViewMail* prohlizec = Otevri(id);
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'P');
    EXPECT_TRUE(prohlizec->MemoText()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), QStringLiteral("Prostá nabídka"));
    EXPECT_TRUE(prohlizec->RBtnHtmlText()->isChecked());
    EXPECT_TRUE(prohlizec->PnlPovolHtml()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->PnlPovolHtml()->text(), QStringLiteral("Zobrazit text zásilky ve formátu HTML"));

    prohlizec->PnlPovolHtmlClick(true);
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'P') << "Ctrl+click only serves the menu";
    prohlizec->PnlPovolHtml()->click();
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'H');
    TLumraHTMLEditor* html = prohlizec->HtmlEditor();
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->isVisibleTo(prohlizec));
    EXPECT_TRUE(html->GetPlainText().contains(QStringLiteral("Bohatá nabídka")));
    EXPECT_FALSE(html->GetPlainText().contains(QStringLiteral("spusteny skript")));
    EXPECT_FALSE(html->toHtml().contains(QStringLiteral("spusteny skript")));
    EXPECT_TRUE(html->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://vzdaleny.example/sledovani.png")))
                    .isNull());
    EXPECT_FALSE(html->IsEditing());
    EXPECT_EQ(prohlizec->PnlPovolHtml()->text(), QStringLiteral("Znovu-zobrazit text zásilky ve formátu HTML"));

    // A user who allows HTML sees it at once.
    TDbZakl::Current().UserLumra().Preference()->WriteString(QStringLiteral("PROB"), QStringLiteral("HTML_VIEW"),
                                                             QStringLiteral("A"));
    prohlizec->close();
    ZavriProhlizece();
    EXPECT_EQ(Otevri(id)->DejFormatTextu(), u'H');
    TDbZakl::Current().UserLumra().Preference()->WriteString(QStringLiteral("PROB"), QStringLiteral("HTML_VIEW"),
                                                             QStringLiteral("V"));
}

TEST_F(FmeViewMailTest, TheHeaderTheStructureAndTheImageOpenedAsEml)
{
    const QString id = Mail('I', false, 0, "T", QStringLiteral("Prostá nabídka"), HtmlSeSkriptem);
    TFmViewMail* prohlizec = Otevri(id);
    QString hlavicka;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* form = qobject_cast<TFormMemoTiskDialog*>(&okno))
            hlavicka = form->Memo()->toPlainText();
    };
    runner->Odpovez(mrCancel);
    prohlizec->ActHlavickaMailu()->trigger();
    EXPECT_TRUE(hlavicka.startsWith(QStringLiteral("From: odesilatel@x.example\n"))) << hlavicka.toStdString();
    EXPECT_TRUE(hlavicka.contains(QStringLiteral("\n\nČíslo zásilky (objektu): ")));
    EXPECT_FALSE(hlavicka.contains(QStringLiteral("Prostá nabídka")));

    VymazZpravy();
    prohlizec->ActPopisStrukturyExecute();
    const QString struktura = Zpravy().join(u'\n');
    EXPECT_TRUE(struktura.startsWith(QStringLiteral("Struktura zásilky:"))) << struktura.toStdString();
    EXPECT_TRUE(struktura.contains(QStringLiteral("text/html"), Qt::CaseInsensitive)) << struktura.toStdString();
    // The record read again (an edit cancelled) makes the attachment list
    // drop the decoded message the viewer shares with it: the viewer
    // decodes it again instead of telling an empty one.
    Edituj(prohlizec);
    prohlizec->ActCancelObjektExecute();
    VymazZpravy();
    prohlizec->ActPopisStrukturyExecute();
    EXPECT_EQ(Zpravy().join(u'\n'), struktura);

    QStringList otevrene;
    prohlizec->Prilohy()->OnOtevriSoubor = [&](const QString& soubor) {
        otevrene << soubor;
        return true;
    };
    for (int i = 0; i < 2; ++i)
        prohlizec->ItMnOpenEMLClick();
    ASSERT_EQ(otevrene.size(), 2);
    EXPECT_EQ(otevrene[0], TFmViewMail::SouborEml());
    EXPECT_TRUE(otevrene[0].startsWith(TKCustomPrilohy::SlozkaOtevrenych()));
    QFile eml(otevrene[1]);
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    EXPECT_EQ(eml.readAll(), QByteArray(HtmlSeSkriptem));
    EXPECT_EQ(eml.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

// A mail signed by openssl with a self-signed certificate of its sender;
// zmenit replaces a word of the signed text afterwards.
QByteArray PodepsanaZasilka(bool zmenit)
{
    QTemporaryDir slozka;
    const auto openssl = [&](const QStringList& argumenty) {
        QProcess proces;
        proces.setWorkingDirectory(slozka.path());
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(QStringLiteral("openssl"), argumenty);
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAll().toStdString();
    };
    QFile obsah(slozka.filePath(QStringLiteral("obsah.txt")));
    EXPECT_TRUE(obsah.open(QIODevice::WriteOnly));
    obsah.write("Content-Type: text/plain; charset=utf-8\r\n\r\nPodepsaná objednávka papíru.\r\n");
    obsah.close();
    openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), QStringLiteral("jana.key"), QStringLiteral("-out"), QStringLiteral("jana.crt"),
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Jana"),
             QStringLiteral("-addext"), QStringLiteral("subjectAltName=email:jana@adresat.example")});
    openssl({QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-in"), QStringLiteral("obsah.txt"),
             QStringLiteral("-signer"), QStringLiteral("jana.crt"), QStringLiteral("-inkey"), QStringLiteral("jana.key"),
             QStringLiteral("-from"), QStringLiteral("jana@adresat.example"), QStringLiteral("-to"),
             QStringLiteral("obchod@firma.example"), QStringLiteral("-subject"), QStringLiteral("Objednavka"),
             QStringLiteral("-out"), QStringLiteral("podepsana.eml")});
    QFile podepsana(slozka.filePath(QStringLiteral("podepsana.eml")));
    EXPECT_TRUE(podepsana.open(QIODevice::ReadOnly));
    QByteArray surova = podepsana.readAll();
    if (zmenit)
        surova.replace(QStringLiteral("objednávka").toUtf8(), QStringLiteral("faktura").toUtf8());
    return surova;
}

TEST_F(FmeViewMailTest, TheFirstOpeningOfASignedMailStoresItsBodyOnlyWhileTheSignatureHolds)
{
    for (const bool zmenena : {false, true}) {
        SCOPED_TRACE(zmenena ? "changed after signing" : "intact");
        const QString id = Mail('I', false, 0, "T", QString(), PodepsanaZasilka(zmenena));
        Pg(QStringLiteral("UPDATE TEMAIL SET FLAGS_EMAIL = 2 WHERE ID_EMAIL = %1").arg(id));
        VymazZpravy();
        TFmViewMail* prohlizec = Otevri(id);
        ASSERT_NE(prohlizec, nullptr);
        const QString zpravy = Zpravy().join(u'\n');
        EXPECT_TRUE(zpravy.contains(QStringLiteral("Toto je první přístup k digitálně podepsané zásilce."))) << zpravy.toStdString();
        EXPECT_TRUE(zpravy.contains(QStringLiteral("Byl proveden rozbor digitálně podepsané zásilky")));
        EXPECT_EQ(zpravy.contains(QStringLiteral("Zásilka nebude zobrazena korektně!")), zmenena);
        const QString stav = Hodnota("SELECT (FLAGS_EMAIL & 256)::text || ':' || coalesce(TEXT_OBJCT, '') FROM TEMAIL, "
                                     "TOBJCT WHERE ID_EMAIL = $1 AND ID_OBJCT = ID_EMAIL",
                                     {id.toLongLong()});
        if (zmenena)
            EXPECT_EQ(stav, QStringLiteral("0:")) << "nothing is written from a broken message";
        else
            EXPECT_TRUE(stav.startsWith(QStringLiteral("256:Podepsaná objednávka papíru."))) << stav.toStdString();
        prohlizec->close();
        ZavriProhlizece();
    }
}

TEST_F(FmeViewMailTest, AReceivedBodyWithoutACharsetIsDecodedAgainByTheChosenDefault)
{
    // "Привет" in windows-1251, declared without a character set.
    const QByteArray surova = "From: odesilatel@x.example\r\nTo: prijemce@x.example\r\nSubject: Privet\r\n"
                              "MIME-Version: 1.0\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                              + QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2").toBase64() + "\r\n";
    const QString id = Mail('I', false, 0, "T", QStringLiteral("?"), surova);
    TFmViewMail* prohlizec = Edituj(Otevri(id));
    const int cyrilice = prohlizec->CoCisDfltCharset()->findText(QStringLiteral("Cyrilice (Windows)"));
    ASSERT_GE(cyrilice, 0);
    prohlizec->CoCisDfltCharset()->setCurrentIndex(cyrilice);
    prohlizec->KCoCisDfltCharsetClick();
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}).trimmed(),
              QStringLiteral("Привет"));
    EXPECT_FALSE(Zpravy().join(u'\n').contains(QStringLiteral("nebude mít změna na nic vliv")));

    // Saved without a change of the default: nothing is decoded again.
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = 'ponecháno' WHERE ID_OBJCT = %1").arg(id));
    prohlizec->Akce().ActRefresh->trigger();
    Edituj(prohlizec);
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("ponecháno"));

    // The reset refuses to run while editing.
    Edituj(prohlizec);
    VymazZpravy();
    prohlizec->ActResetCodeXExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("Reset kódování nelze provést, když je zásilka v editačním režimu.")));
    prohlizec->ActCancelObjektExecute();
}

// "Změna cílového kódování" reads a body that declares no character set
// in the chosen code page and stores it with the page's language.
TEST_F(FmeViewMailTest, TheTargetCodingReadsABodyWithoutACharsetInTheChosenCodePage)
{
    // "Příliš žluťoučký kůň" in windows-1250.
    const QByteArray surova = "From: odesilatel@x.example\r\nTo: prijemce@x.example\r\nSubject: Kun\r\n"
                              "MIME-Version: 1.0\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                              + QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2").toBase64() + "\r\n";
    const QString id = Mail('I', false, 0, "T", QStringLiteral("?"), surova);
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    runner->PridejOdpoved({mrOk, 0});
    prohlizec->ItemZmenaKodovani()->trigger();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(Hodnota("SELECT TEXT_OBJCT || '|' || LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Příliš žluťoučký kůň|CSY"))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), QStringLiteral("Příliš žluťoučký kůň"));
}

TEST_F(FmeViewMailTest, TheValidityDateOfTheMailsRelationIsStoredAsADateInAnyLocale)
{
    const QString id = Mail('I', false);
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel zásilky"));
    const QString vazba = Vazba(5, id, kontakt);
    TFmViewMail* prohlizec = Otevri(id);
    EXPECT_EQ(prohlizec->IdVazbyPlatnosti(), vazba);
    EXPECT_FALSE(prohlizec->GrBoxPlatnost()->isHidden());
    const auto platnost = [&vazba] {
        return Hodnota("SELECT coalesce(DT_VALID_VAZBY::date::text, 'neomezeno') FROM TVAZBY WHERE ID_VAZBY = $1",
                       {vazba.toLongLong()});
    };
    // A relation without an end shows it so, and a save of the mail that
    // left the picker alone does not end it.
    EXPECT_EQ(prohlizec->DtPickKonecPlat()->text(), QStringLiteral("Neomezeno"));
    Edituj(prohlizec);
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(platnost(), QStringLiteral("neomezeno"));
    for (const QLocale& jazyk : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(jazyk);
        Edituj(prohlizec);
        const QDate datum(2027, 2, jazyk.language() == QLocale::English ? 3 : 11);
        prohlizec->DtPickKonecPlat()->setDate(datum);
        prohlizec->ActSaveObjektExecute(false);
        EXPECT_EQ(Hodnota("SELECT DT_VALID_VAZBY::date::text FROM TVAZBY WHERE ID_VAZBY = $1", {vazba.toLongLong()}),
                  datum.toString(Qt::ISODate))
            << jazyk.name().toStdString();
    }
    // "<<  Právě teď" stores today.
    Edituj(prohlizec);
    prohlizec->BtnNowClick();
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(platnost(), QDate::currentDate().toString(Qt::ISODate));
    // The earliest date ("Neomezeno") takes the end away again.
    Edituj(prohlizec);
    prohlizec->DtPickKonecPlat()->setDate(prohlizec->DtPickKonecPlat()->minimumDate());
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(platnost(), QStringLiteral("neomezeno"));
}

TEST_F(FmeViewMailTest, TheHeadersLabelsFollowTheMailsRelationsAndReplies)
{
    const QString id = Mail('I', false);
    const QString drzitel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Držitel zásilky"));
    const QString prijata = Vazba(5, id, drzitel);
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp + interval '10 days' WHERE ID_VAZBY = %1")
           .arg(prijata));
    const QString ukol = Vazba(172, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Řešitel úkolu")), id);
    // It went to the catch-all recipient of unassignable mail.
    const QString nezarazena = Vazba(15, id, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Příjemce pošty")));
    const QString odpoved = Mail('K', false);
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2").arg(id, odpoved));

    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    const auto viditelny = [prohlizec](const char* jmeno) {
        const auto* popisek = prohlizec->findChild<QLabel*>(QLatin1String(jmeno));
        return popisek && popisek->isVisibleTo(prohlizec);
    };
    EXPECT_TRUE(viditelny("KLblExistUkoly"));
    EXPECT_FALSE(viditelny("KLblFigurujeVkalend"));
    EXPECT_TRUE(prohlizec->LbKomu()->font().bold());
    EXPECT_EQ(prohlizec->PanelHlavicka()->palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0)) << "a reply went";
    EXPECT_TRUE(prohlizec->LblExpirace()->text().endsWith(QStringLiteral(" (1 týden)")))
        << prohlizec->LblExpirace()->text().toStdString();
    EXPECT_EQ(prohlizec->LblExpirace()->toolTip(), QStringLiteral("Držitel zásilky - zajišťuje nejdelší expiraci."));
    EXPECT_FALSE(prohlizec->IdVazbyPlatnosti().isEmpty());

    // A valid task relation fixes the mail; without its relations the
    // next load shows none of them.
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp + interval '30 days' WHERE ID_VAZBY = %1").arg(ukol));
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_EQ(prohlizec->LblExpirace()->text(), QStringLiteral("<a href=\"fixovano\">Fixováno</a>"));
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY IN (%1, %2, %3)").arg(prijata, ukol, nezarazena));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = NULL WHERE ID_OBJCT = %1").arg(odpoved));
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_FALSE(viditelny("KLblExistUkoly"));
    EXPECT_FALSE(prohlizec->LbKomu()->font().bold());
    EXPECT_NE(prohlizec->PanelHlavicka()->palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_TRUE(prohlizec->LblExpirace()->text().endsWith(QStringLiteral(" (již prošla)")))
        << prohlizec->LblExpirace()->text().toStdString();
    EXPECT_TRUE(prohlizec->IdVazbyPlatnosti().isEmpty());
}

TEST_F(FmeViewMailTest, RespectingTheNoMassMailWishDropsTheAddresseesOfADraftOnly)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Neobtěžovat s.r.o."));
    const QString adresa = Hodnota("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, NO_SPAM_ELADR) "
                                   "VALUES (DEJ_CIS_ID(), $1, 'E', 'neobtezovat@x.example', true) RETURNING ID_ELADR",
                                   {kontakt.toLongLong()});
    for (const bool koncept : {true, false}) {
        SCOPED_TRACE(koncept ? "draft" : "sent");
        const QString id = Mail('K', koncept);
        // A draft is its author's, with every right of the owner.
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1 WHERE ID_OBJCT = %2")
               .arg(TDbZakl::Current().UserLumra().IdUzivatele(), id));
        Hodnota("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX, "
                "ID_ELADR_VAOZX) VALUES ($1, 1, 'neobtezovat@x.example', 0, 'E', $2) RETURNING ID_EMAIL_VAOZX",
                {id.toLongLong(), adresa.toLongLong()});
        TFmViewMail* prohlizec = Edituj(Otevri(id));
        TField* pole = prohlizec->QueMail()->FieldByName(QStringLiteral("RESP_NO_SPAM_EMAIL"));
        {
            // A sent mail's field is locked to the user; the rule is the
            // viewer's all the same.
            const TOdemcenePole odemceno(*pole);
            pole->SetAsBoolean(true);
        }
        prohlizec->ActSaveObjektExecute(false);
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1", {id.toLongLong()}),
                  koncept ? QStringLiteral("0") : QStringLiteral("1"))
            << Zpravy().join(u'\n').toStdString();
        // The overview page, shown on the user's wish, lists who the mail went to.
        const int stranka = prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShVaozx());
        EXPECT_FALSE(prohlizec->PgCtrViewObjct()->isTabVisible(stranka));
        prohlizec->ItemZobrazitVaozx()->trigger();
        EXPECT_TRUE(prohlizec->PgCtrViewObjct()->isTabVisible(stranka));
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVaozx());
        auto* prehled = prohlizec->findChild<TKWQuery*>(QStringLiteral("QueVaozx"));
        ASSERT_NE(prehled, nullptr);
        ASSERT_TRUE(prehled->Active()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prehled->RecordCount(), koncept ? 0 : 1);
        prohlizec->close();
        ZavriProhlizece();
    }
}

// A draft's addressees are checked when it is shown: an address whose row
// now holds another one and an empty address are told in one message. Its
// writer with the right to write but not to delete rewrites the list, and
// the overview shows who got it and when he read it.
TEST_F(FmeViewMailTest, ADraftsAddresseesAreCheckedAtLoadingAndRewrittenWithTheWriteRightAlone)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Přejmenovaná s.r.o."));
    const QString adresa = Hodnota("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES "
                                   "(DEJ_CIS_ID(), $1, 'E', 'nova@prejmenovana.example') RETURNING ID_ELADR",
                                   {kontakt.toLongLong()});
    const QString id = Mail('K', true);
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_OWN_OBJCT = 'RW' WHERE ID_OBJCT = %2")
           .arg(TDbZakl::Current().UserLumra().IdUzivatele(), id));
    Hodnota("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX, "
            "ID_ELADR_VAOZX) VALUES ($1, 1, 'Stara@Prejmenovana.example', 0, 'E', $2), ($1, 2, ' ', 1, 'E', NULL) "
            "RETURNING ID_EMAIL_VAOZX",
            {id.toLongLong(), adresa.toLongLong()});
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral(
        "V seznamu adresátů se naskytly problémy:\r\n\r\n  - některé el. adresy neodpovídají skutečnému stavu v "
        "datech\r\n    <Stara@Prejmenovana.example> je ve skutečnosti <nova@prejmenovana.example>\r\n  - seznam "
        "obsahuje prázdné adresy\r\n    počet je 1\r\n\r\nProveďte opravy adres.")))
        << Zpravy().join(u'\n').toStdString();

    Edituj(prohlizec);
    TSeznamAdresatu& adresati = prohlizec->QueMail()->Adresati();
    adresati.AddAdresa(QStringLiteral("dalsi@prejmenovana.example"), QStringLiteral("E"), 0, k_dkOrig, QString(),
                       QString());
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_FALSE(JeVEditaci(prohlizec->QueMail())) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(lower(ADRESA_VAOZX), ',' ORDER BY DRUH_KOPIE_VAOZX, PORADI_VAOZX) FROM TVAOZX "
                      "WHERE ID_EMAIL_VAOZX = $1 AND ADRESA_VAOZX LIKE '%@%'",
                      {id.toLongLong()}),
              QStringLiteral("stara@prejmenovana.example,dalsi@prejmenovana.example"))
        << Zpravy().join(u'\n').toStdString();

    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVaozx());
    auto* prehled = prohlizec->findChild<TKWQuery*>(QStringLiteral("QueVaozx"));
    ASSERT_TRUE(prehled && prehled->Active());
    EXPECT_NE(prehled->FindField(QStringLiteral("ODESLANO_VAOZX")), nullptr);
    EXPECT_NE(prehled->FindField(QStringLiteral("TS_PRECTENO_VAOZX")), nullptr);
}

TEST_F(FmeViewMailTest, AForwardToInsideAddresseesOnlyIsRefusedOrAskedByTheSetting)
{
    const struct {
        const char* Povoleno;
        qint16 Odpoved;
        bool Ulozeno;
        const char* Zprava;
    } pripady[] = {{"FALSE", mrYes, false, "Přeposílání zásilky pouze vnitřním adresátům nemá smysl."},
                   {"TRUE", mrNo, false, "Přeposílání zásilky pouze vnitřním adresátům je velmi nevhodné."},
                   {"TRUE", mrYes, true, "Přeposílání zásilky pouze vnitřním adresátům je velmi nevhodné."}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Povoleno) + (p.Odpoved == mrYes ? " yes" : " no"));
        Hodnota("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBKOEM', 'POVOL_INTER_FWD', $1) "
                "ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = $1 RETURNING HODNOTA_GLINF",
                {QString::fromLatin1(p.Povoleno)});
        TDbZakl::Current().GlobInfo().ZapisPromennouBool(QStringLiteral("OBKOEM"), QStringLiteral("POVOL_INTER_FWD"),
                                                         QLatin1String(p.Povoleno) == QLatin1String("TRUE"));
        const QString id = Mail('K', true);
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        objekt.Stabilizuj(id);
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(kzp_Zobrazit);
        zadost.DejParams()
            ->CreateParam(TFieldType::ftString, QStringLiteral("DruhInsAkce"), TParamType::ptInput)
            ->SetAsString(QStringLiteral("SEND_FW_MAIL"));
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        auto* prohlizec = dynamic_cast<TFmViewMail*>(Prohlizec(id));
        ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        Edituj(prohlizec);
        prohlizec->QueMail()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Fwd: nabídka"));
        VymazZpravy();
        dialog->VychoziOdpoved = p.Odpoved;
        prohlizec->Akce().ActSaveObjekt->trigger();
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(p.Zprava))) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(JeVEditaci(prohlizec->QueMail()), !p.Ulozeno);
        EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}) == QStringLiteral("Fwd: nabídka"),
                  p.Ulozeno);
        if (!p.Ulozeno)
            prohlizec->ActCancelObjektExecute();
        prohlizec->close();
        ZavriProhlizece();
    }
}

// Each addressee button of a draft opens the dialog on its own kind; what
// the dialog adds with OK is saved with the draft, a cancel adds nothing.
// The support template, a draft too, is never saved outside the makers'
// master server.
TEST_F(FmeViewMailTest, TheAddresseeButtonsFillTheirKindAndTheSupportTemplateIsNeverSaved)
{
    const QString koncept = Mail('K', true);
    TFmViewMail* prohlizec = Edituj(Otevri(koncept));
    ASSERT_NE(prohlizec, nullptr);
    const struct {
        QPushButton* Tlacitko;
        int Druh;
        qint16 Odpoved;
        const char* Adresa;
    } pripady[] = {{prohlizec->BtnAdrCopy(), 1, mrOk, "kopie@firma.example"},
                   {prohlizec->BtnSlepa(), 2, mrCancel, "zrusena@firma.example"},
                   {prohlizec->BtnAdresati(), 0, mrOk, "komu@firma.example"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Adresa);
        ASSERT_TRUE(p.Tlacitko->isVisibleTo(prohlizec));
        ASSERT_TRUE(p.Tlacitko->isEnabled());
        int vychozi = -1;
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* adresati = dynamic_cast<TFormDialogAdresati*>(&okno)) {
                vychozi = adresati->VychoziSeznam();
                adresati->VlozAdresyDo(adresati->VychoziSeznam(), {QString::fromLatin1(p.Adresa)});
            }
        };
        runner->PridejOdpoved({p.Odpoved});
        p.Tlacitko->click();
        EXPECT_EQ(vychozi, p.Druh) << Zpravy().join(u'\n').toStdString();
    }
    runner->OnZobrazeno = nullptr;
    QStringList seznam;
    for (int i = 0; i < prohlizec->QueMail()->Adresati().Count(); ++i) {
        const TAdresatZasilky& a = prohlizec->QueMail()->Adresati().Item(i);
        seznam << a.Adresa + u':' + QString::number(a.DruhKopie);
    }
    seznam.sort();
    EXPECT_EQ(seznam, (QStringList{QStringLiteral("komu@firma.example:0"), QStringLiteral("kopie@firma.example:1")}));
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_FALSE(JeVEditaci(prohlizec->QueMail())) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(ADRESA_VAOZX || ':' || DRUH_KOPIE_VAOZX, ',' ORDER BY DRUH_KOPIE_VAOZX) "
                      "FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1",
                      {koncept.toLongLong()}),
              QStringLiteral("komu@firma.example:0,kopie@firma.example:1"));
    prohlizec->close();
    ZavriProhlizece();

    // The template is the mail of its fixed number.
    const QString posledni = Hodnota("SELECT last_value::text FROM seq_id_objct");
    Hodnota("SELECT setval('seq_id_objct', 355466)");
    const QString sablona = Mail('K', true);
    Hodnota("SELECT setval('seq_id_objct', greatest($1::bigint, 355467))", {posledni.toLongLong()});
    ASSERT_EQ(sablona, QStringLiteral("355467"));
    prohlizec = Edituj(Otevri(sablona));
    ASSERT_NE(prohlizec, nullptr);
    prohlizec->QueMail()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Podpora - upraveno"));
    VymazZpravy();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Tuto šablonu nelze modifikovat")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(JeVEditaci(prohlizec->QueMail()));
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = 355467"), QStringLiteral("Zásilka K"));
    prohlizec->ActCancelObjektExecute();
}

// Only the top administrator declares a queued mail sent, and only after
// saying yes; the server refuses anyone else, and a mail out of the queue
// no longer offers it.
TEST_F(FmeViewMailTest, AQueuedMailIsDeclaredSentByTheTopAdministratorAlone)
{
    const QString fronta = Mail('K', false, 50);
    TFmViewMail* prohlizec = Otevri(fronta);
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_FALSE(prohlizec->ActMailOdeslany()->isVisible());
    EXPECT_FALSE(prohlizec->ActMailOdeslany()->isEnabled());
    prohlizec->close();
    ZavriProhlizece();
    EXPECT_THROW(ProhlasZaOdeslanou(TDbZakl::Current().WDbLumravia(), fronta), std::exception);
    EXPECT_EQ(Hodnota("SELECT STAV_EMAIL::text FROM TEMAIL WHERE ID_EMAIL = $1", {fronta.toLongLong()}),
              QStringLiteral("50"));

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString odeslana = Mail('K', false, 0);
    prohlizec = Otevri(odeslana);
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_FALSE(prohlizec->ActMailOdeslany()->isVisible()) << "a mail out of the queue";
    prohlizec->close();
    ZavriProhlizece();

    prohlizec = Otevri(fronta);
    ASSERT_NE(prohlizec, nullptr);
    ASSERT_TRUE(prohlizec->ActMailOdeslany()->isEnabled());
    for (const qint16 odpoved : {mrNo, mrYes}) {
        SCOPED_TRACE(odpoved);
        VymazZpravy();
        dialog->VychoziOdpoved = odpoved;
        prohlizec->ActMailOdeslany()->trigger();
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Opravdu sdělit Lumravii, že tato zásilka je již odeslaná?")))
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Zpravy().join(u'\n').contains(QStringLiteral("Zásilka byla nastavena jako odeslaná")), odpoved == mrYes);
        EXPECT_EQ(Hodnota("SELECT STAV_EMAIL || ':' || DRAFT_EMAIL || ':' || (DAT_ODESL_EMAIL IS NOT NULL) FROM TEMAIL "
                          "WHERE ID_EMAIL = $1",
                          {fronta.toLongLong()}),
                  odpoved == mrYes ? QStringLiteral("0:false:true") : QStringLiteral("50:false:false"));
    }
    EXPECT_FALSE(prohlizec->ActMailOdeslany()->isEnabled()) << "sent now";
}

// The return to the drafts follows the queue state of the row the viewer
// read; a mail the sender took out of the queue since is refused by the
// server and stays sent.
TEST_F(FmeViewMailTest, TheReturnToTheDraftsFollowsTheStateOfTheRowReadAndTheServerRefusesASentOne)
{
    for (const auto& [stav, povolit] : {std::pair{50, true}, std::pair{0, false}, std::pair{100, false}}) {
        SCOPED_TRACE(stav);
        TFmViewMail* prohlizec = Otevri(Mail('K', stav == 100, stav));
        ASSERT_NE(prohlizec, nullptr);
        TKActCinnostZasilky* vratit = prohlizec->CinnostZasilky(QStringLiteral("RETURN_TO_KONCEPT"));
        ASSERT_NE(vratit, nullptr);
        EXPECT_EQ(vratit->Povoleno(), povolit);
        prohlizec->close();
        ZavriProhlizece();
    }

    const QString fronta = Mail('K', false, 50);
    TFmViewMail* prohlizec = Otevri(fronta);
    ASSERT_NE(prohlizec, nullptr);
    TKActCinnostZasilky* vratit = prohlizec->CinnostZasilky(QStringLiteral("RETURN_TO_KONCEPT"));
    ASSERT_TRUE(vratit && vratit->Povoleno());
    Hodnota("UPDATE TEMAIL SET STAV_EMAIL = 0 WHERE ID_EMAIL = $1", {fronta.toLongLong()});
    VymazZpravy();
    EXPECT_FALSE(vratit->ExecuteCinnost());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("není ve frontě k odeslání"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT STAV_EMAIL || ':' || DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {fronta.toLongLong()}),
              QStringLiteral("0:false"));
}

TEST_F(FmeViewMailTest, TheLatestSendingMomentOfADraftStartsAWeekAway)
{
    TFmViewMail* prohlizec = Otevri(Mail('K', true));
    EXPECT_TRUE(prohlizec->ChBoxOdeslPred()->ReadOnly()) << "only while editing";
    Edituj(prohlizec);
    EXPECT_TRUE(prohlizec->DtOdeslPred()->isReadOnly());
    prohlizec->ChBoxOdeslPred()->click();
    EXPECT_FALSE(prohlizec->DtOdeslPred()->isReadOnly());
    EXPECT_EQ(prohlizec->DtOdeslPred()->date(), QDate::currentDate().addDays(7));
    // Unchecked and checked again, the moment given stays.
    prohlizec->DtOdeslPred()->setDate(QDate::currentDate().addDays(3));
    prohlizec->ChBoxOdeslPred()->click();
    EXPECT_TRUE(prohlizec->DtOdeslPred()->isReadOnly());
    prohlizec->ChBoxOdeslPred()->click();
    EXPECT_EQ(prohlizec->DtOdeslPred()->date(), QDate::currentDate().addDays(3));
    prohlizec->ActCancelObjektExecute();
}

TEST_F(FmeViewMailTest, TheBusinessOpportunityGoesToTheUserWithAWeeksDeadline)
{
    const QString id = Mail('I', false);
    TFmViewMail* prohlizec = Otevri(id);
    EXPECT_FALSE(prohlizec->ChBoxObchPril()->isChecked());
    EXPECT_TRUE(prohlizec->ChBoxObchPril()->ReadOnly()) << "not while browsing";
    Edituj(prohlizec);
    EXPECT_FALSE(prohlizec->ChBoxObchPril()->ReadOnly());
    prohlizec->ChBoxObchPril()->click();
    EXPECT_EQ(Pole(prohlizec, "ID_OBCHOD_KOMUN"), TDbZakl::Current().UserLumra().IdUzivatele());
    EXPECT_EQ(prohlizec->DatePickODo()->date(), QDate::currentDate().addDays(7));
    prohlizec->ActSaveObjektExecute(false);
    EXPECT_EQ(Hodnota("SELECT ID_OBCHOD_KOMUN FROM TKOMUN WHERE ID_KOMUN = $1", {id.toLongLong()}),
              TDbZakl::Current().UserLumra().IdUzivatele());
    EXPECT_TRUE(prohlizec->ChBoxObchPril()->isChecked());
}

// The diacritics and the priority of the options page: a draft stores the
// key picked, a received mail shows what it holds and keeps it, an empty
// field included, whatever keys reach the combo.
TEST_F(FmeViewMailTest, TheDiacriticsAndThePriorityOfADraftAreStoredAndAReceivedMailsOnlyShown)
{
    const struct {
        const char* Pole;
        TKDBComboCiselnik* (TFmViewMail::*Combo)() const;
        const char* Ulozena;
        const char* Zobrazena;
        const char* Vybrana;
    } volby[] = {{"DIAKRITIKA_EMAIL", &TFmViewMail::CoCisDiakritika, "V", "Věc bez diakritiky", "B"},
                 {"PRIORITA_EMAIL", &TFmViewMail::CoCisPrioritaZpravy, "4", "Vysoká", "5"}};
    const auto ulozena = [](const QString& id, const char* pole) {
        const QByteArray dotaz = "SELECT coalesce(" + QByteArray(pole) + "::text, 'prázdná') FROM TEMAIL WHERE ID_EMAIL = $1";
        return Hodnota(dotaz.constData(), {id.toLongLong()});
    };

    const QString koncept = Mail('K', true);
    TFmViewMail* prohlizec = Edituj(Otevri(koncept));
    for (const auto& v : volby) {
        TKDBComboCiselnik* combo = (prohlizec->*v.Combo)();
        EXPECT_FALSE(combo->isHidden()) << v.Pole;
        ASSERT_TRUE(combo->JeEditovatelny()) << v.Pole;
        // The user's pick: the item of the key, then the combo's signal.
        combo->SetHodnota(QString::fromLatin1(v.Vybrana));
        ASSERT_EQ(combo->Hodnota(), QLatin1String(v.Vybrana)) << v.Pole;
        Q_EMIT combo->activated(combo->currentIndex());
    }
    prohlizec->ActSaveObjektExecute(false);
    for (const auto& v : volby)
        EXPECT_EQ(ulozena(koncept, v.Pole), QLatin1String(v.Vybrana)) << v.Pole;
    prohlizec->close();

    for (const bool sHodnotami : {true, false}) {
        const QString prijata = Mail('I', false);
        if (sHodnotami)
            Pg(QStringLiteral("UPDATE TEMAIL SET DIAKRITIKA_EMAIL = 'V', PRIORITA_EMAIL = 4 WHERE ID_EMAIL = %1").arg(prijata));
        prohlizec = Edituj(Otevri(prijata));
        for (const auto& v : volby) {
            TKDBComboCiselnik* combo = (prohlizec->*v.Combo)();
            if (sHodnotami)
                EXPECT_EQ(combo->currentText(), QString::fromUtf8(v.Zobrazena)) << v.Pole;
            EXPECT_FALSE(combo->JeEditovatelny()) << v.Pole;
            QTest::keyClick(combo, Qt::Key_Down);
        }
        prohlizec->ActSaveObjektExecute(false);
        for (const auto& v : volby)
            EXPECT_EQ(ulozena(prijata, v.Pole), sHodnotami ? QString::fromLatin1(v.Ulozena) : QStringLiteral("prázdná"))
                << v.Pole << sHodnotami;
        prohlizec->close();
    }
}

// A received mail with its relation's validity box at the viewer's first
// size: no row of the options page's groups lies over another or is
// squeezed below its height, and the window kept its size.
TEST_F(FmeViewMailTest, TheOptionsPageKeepsItsRowsApartAtTheViewersSize)
{
    const QString id = Mail('I', false);
    Vazba(5, id, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel zásilky")));
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_FALSE(prohlizec->GrBoxPlatnost()->isHidden());
    prohlizec->resize(760, 523);
    prohlizec->show();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShMoznosti());
    QCoreApplication::processEvents();
    EXPECT_EQ(prohlizec->size(), QSize(760, 523));
    const auto oblast = [](const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    const QList<QGroupBox*> skupiny = prohlizec->TabShMoznosti()->findChildren<QGroupBox*>();
    ASSERT_FALSE(skupiny.isEmpty());
    for (const QGroupBox* skupina : skupiny) {
        if (!skupina->isVisibleTo(prohlizec))
            continue;
        QList<const QWidget*> radky;
        for (const QWidget* w : skupina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(prohlizec) && !w->isWindow())
                radky.push_back(w);
        for (qsizetype i = 0; i < radky.size(); ++i) {
            EXPECT_GE(radky[i]->height(), radky[i]->minimumSizeHint().height())
                << skupina->title().toStdString() << ' ' << radky[i]->objectName().toStdString();
            for (qsizetype j = i + 1; j < radky.size(); ++j)
                EXPECT_FALSE(oblast(radky[i]).intersects(oblast(radky[j])))
                    << skupina->title().toStdString() << ": " << radky[i]->objectName().toStdString() << " / "
                    << radky[j]->objectName().toStdString();
        }
    }
    // The groups themselves lie apart too.
    for (qsizetype i = 0; i < skupiny.size(); ++i)
        for (qsizetype j = i + 1; j < skupiny.size(); ++j)
            if (skupiny[i]->isVisibleTo(prohlizec) && skupiny[j]->isVisibleTo(prohlizec)
                && !skupiny[i]->isAncestorOf(skupiny[j]) && !skupiny[j]->isAncestorOf(skupiny[i]))
                EXPECT_FALSE(oblast(skupiny[i]).intersects(oblast(skupiny[j])))
                    << skupiny[i]->objectName().toStdString() << " / " << skupiny[j]->objectName().toStdString();
    prohlizec->close();
}

// The viewer's "Objekt" menu offers each command once, for a draft and for
// a received mail.
TEST_F(FmeViewMailTest, TheObjectMenuHoldsEachItemOnce)
{
    for (const QString& id : {Mail('K', true), Mail('I', false)}) {
        TFmViewMail* prohlizec = Otevri(id);
        QMenu* objekt = nullptr;
        for (QAction* polozka : prohlizec->MainMenu()->actions())
            if (polozka->text().remove(u'&') == QLatin1String("Objekt"))
                objekt = polozka->menu();
        ASSERT_NE(objekt, nullptr);
        Q_EMIT objekt->aboutToShow();
        QStringList texty;
        for (const QAction* polozka : objekt->actions())
            if (!polozka->isSeparator() && polozka->isVisible())
                texty.push_back(polozka->text().remove(u'&'));
        for (const QString& text : texty)
            EXPECT_EQ(texty.count(text), 1) << text.toStdString();
        prohlizec->close();
    }
}

TEST_F(FmeViewMailTest, AMailSentOverTheMailServersOpensWithItsCzechSubjectBodyAndAttachment)
{
    const QByteArray prijata =
        DorucPresServery(QStringLiteral("prohlizec-od"), QStringLiteral("prohlizec-pro"), [](const QString& od, const QString& pro) {
            return "From: " + od.toUtf8() + "\r\nTo: " + pro.toUtf8() + "\r\nSubject: =?utf-8?B?"
                   + QStringLiteral("Žádost o cenovou nabídku").toUtf8().toBase64()
                   + "?=\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n"
                     "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                   + QStringLiteral("Prosíme o nabídku kancelářského papíru.").toUtf8()
                   + "\r\n--b\r\nContent-Type: application/pdf; name=\"poptavka.pdf\"\r\n"
                     "Content-Disposition: attachment; filename=\"poptavka.pdf\"\r\n"
                     "Content-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQK\r\n--b--\r\n";
        });
    ASSERT_FALSE(prijata.isEmpty());
    // Stored as the receiving programs store a mail: its decoded body and
    // labels, and in the user's received mails.
    const QString id = Mail('I', false, 0, "T", QString(), prijata);
    TKMimeMess analyza;
    analyza.SetText(prijata);
    analyza.DecodeMessage();
    analyza.AnalyzujZpravu();
    analyza.DekodujTelo(true);
    Hodnota("UPDATE TOBJCT SET NAZEV_OBJCT = $1, TEXT_OBJCT = $2 WHERE ID_OBJCT = $3 RETURNING ID_OBJCT",
            {analyza.DejHlavickuZpravy("Subject"), analyza.TextTela(), id.toLongLong()});
    Vazba(5, id, TDbZakl::Current().UserLumra().IdUzivatele());
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("KDBEditSubject"))->text(),
              QStringLiteral("Žádost o cenovou nabídku"));
    EXPECT_TRUE(prohlizec->MemoText()->toPlainText().contains(QStringLiteral("Prosíme o nabídku kancelářského papíru.")));
    ASSERT_EQ(prohlizec->Prilohy()->topLevelItemCount(), 1);
    EXPECT_EQ(prohlizec->Prilohy()->topLevelItem(0)->text(0), QStringLiteral("poptavka.pdf"));
    EXPECT_EQ(prohlizec->LblDatOdesPrij()->text(), QStringLiteral("Přijato"));
}

} // namespace

// A mail viewer the user closed is kept and shows the next mail as a new
// viewer would: its plain text first though the last one, or the same one
// before, was switched to HTML, and a draft's edit state of its own.
TEST_F(FmeViewMailTest, AKeptViewerShowsTheNextMailInItsOwnFormatAndState)
{
    const QString prvni = Mail('I', false, 0, "H", QString(), HtmlSeSkriptem);
    const QString druha = Mail('I', false, 0, "H", QString(), HtmlSeSkriptem);
    Pg(QStringLiteral("UPDATE TEMAIL SET PLAIN_TXT_EMAIL = 'Prostá první' WHERE ID_EMAIL = %1").arg(prvni));
    Pg(QStringLiteral("UPDATE TEMAIL SET PLAIN_TXT_EMAIL = 'Prostá druhá' WHERE ID_EMAIL = %1").arg(druha));
    QPointer<TFmViewMail> prohlizec = Otevri(prvni);
    ASSERT_TRUE(prohlizec);
    prohlizec->PnlPovolHtmlClick(false);
    ASSERT_EQ(prohlizec->DejFormatTextu(), u'H');
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));

    TFmViewMail* znovu = Otevri(druha);
    ASSERT_EQ(znovu, prohlizec.data());
    EXPECT_EQ(znovu->GetAktObj()->Id(), druha);
    EXPECT_EQ(znovu->DejFormatTextu(), u'P');
    EXPECT_TRUE(znovu->MemoText()->isVisibleTo(znovu));
    EXPECT_EQ(znovu->MemoText()->toPlainText(), QStringLiteral("Prostá druhá"));
    EXPECT_EQ(znovu->PnlPovolHtml()->text(), QStringLiteral("Zobrazit text zásilky ve formátu HTML"));
    EXPECT_FALSE(JeVEditaci(znovu->QueMail()));
    // The HTML switched on for the second is asked again when it is shown again.
    znovu->PnlPovolHtmlClick(false);
    ASSERT_EQ(znovu->DejFormatTextu(), u'H');
    ASSERT_TRUE(ZavrenJePonechan(znovu));
    ASSERT_EQ(Otevri(druha), prohlizec.data());
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'P');
    EXPECT_EQ(prohlizec->MemoText()->toPlainText(), QStringLiteral("Prostá druhá"));
    prohlizec->close();

    // A draft after the received mail: its body may be edited once edited.
    const QString koncept = Mail('K', true, 0, "T", QStringLiteral("Koncept k úpravě"));
    TFmViewMail* draft = Otevri(koncept);
    ASSERT_EQ(draft, prohlizec.data());
    EXPECT_TRUE(draft->RichEditBody()->ReadOnly() || !draft->RichEditBody()->isVisibleTo(draft) ||
                !JeVEditaci(draft->QueMail()));
    Edituj(draft);
    EXPECT_FALSE(draft->RichEditBody()->ReadOnly());
    draft->ActCancelObjektExecute();
}

// The kept viewer's load asks the mail's properties with its labels in one
// call; the query shows what a query reading them itself shows, and the
// labels what they showed, for each kind of mail.
TEST_F(FmeViewMailTest, ALoadsPropertiesComeWithItsLabelsAsTheQueryReadsThem)
{
    struct Pripad {
        const char* nazev;
        char zdroj;
        bool koncept;
        int stav;
        int role;         // the sender's (173) or mailbox (4) relation with a window, 0 none
        bool ukol;        // a task relation (172) leads to the mail
        int flags;
    };
    const Pripad pripady[] = {
        {"received", 'I', false, 0, 0, false, 0},
        {"received with a task, no auto-reply", 'I', false, 0, 0, true, 1 << 4},
        {"draft with its sender and window", 'K', true, 100, 173, false, 0},
        {"draft alone", 'K', true, 100, 0, true, 0},
        {"queued sent with its mailbox and window", 'K', false, 5, 4, false, 0},
        {"sent signed", 'K', false, 0, 4, true, 1 << 1},
    };
    const auto vlastnosti = [](TKWQueryMail& q) {
        return QStringList{QString::number(q.SmiOdeslat), QString::number(q.SmiOdpovedet), QString::number(q.SmiPredat),
                           QString::number(q.SmiZnovuOdeslat), QString::number(q.IdDistrList), q.IdVazbyOdesilatele,
                           q.IdVazbyOdeslani, QString::number(q.ZacatekOdesilani), QString::number(q.KonecOdesilani)}
            .join(u'|');
    };
    TVolaniRutiny spolecne("dej_stitky_vlastnosti_zasilky");
    TVolaniRutiny samotne("dej_vlastnosti_emailu");
    TVolaniRutiny adresati("dej_radky_adresatu", "select ");
    // The calls of the three in what run sends on the session's own
    // connection (the cursors' reader names its statements apart): the
    // addressees come with the labels, or by a statement of their own.
    const auto volani = [&](const std::function<void()>& run) {
        const QByteArray sent = Odeslane(Session().Handle(), run, false);
        return std::tuple{spolecne.Pocet(sent), samotne.Pocet(sent), adresati.Pocet(sent)};
    };
    const auto radky = [](TKWQueryMail& q) {
        QStringList adresy;
        for (int i = 0; i < q.Adresati().Count(); ++i)
            adresy << q.Adresati().Item(i).Adresa + u'/' + QString::number(int(q.Adresati().Item(i).DruhKopie));
        return adresy.join(u',');
    };
    QPointer<TFmViewMail> kept;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString id = Mail(p.zdroj, p.koncept, p.stav);
        Pg(QStringLiteral("UPDATE TEMAIL SET FLAGS_EMAIL = %1 WHERE ID_EMAIL = %2").arg(p.flags).arg(id));
        if (p.role) {
            const QString kdo = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Odesílatel"));
            const QString vazba = Vazba(p.role, id, kdo);
            const QString tabulka = p.role == 173 ? QStringLiteral("VAPRZ") : QStringLiteral("VAOZA");
            Pg(QStringLiteral("INSERT INTO T%1 (ID_%1, DAT_POC_ODES_%1, DAT_KONCE_ODES_%1) "
                              "VALUES (%2, '2026-04-06 08:00', '2026-04-07 17:30')")
                   .arg(tabulka, vazba));
        }
        if (p.ukol)
            Vazba(172, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Řešitel úkolu")), id);
        // Each mail another number of addressees (none for the first), of
        // all kinds of copy.
        for (int i = 0; i < int(&p - pripady); ++i)
            Hodnota("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX) "
                    "VALUES ($1, $2, $3, $4, 'E') RETURNING ID_EMAIL_VAOZX",
                    {id.toLongLong(), i + 1, QStringLiteral("adresat%1@x.example").arg(i), i % 3});
        // The other session's events of the mail handled before.
        test::Idle(300);

        TKWQueryMail vlastni;
        volani([&] {
            vlastni.SetConnection(&Session());
            vlastni.SetKodTridy(QStringLiteral("OBKOEM"));
            vlastni.SetIdObjektu(id);
            vlastni.Open();
        });
        ASSERT_FALSE(vlastni.IsEmpty());
        if (p.role == 173) {
            EXPECT_FALSE(vlastni.IdVazbyOdesilatele.isEmpty()) << "the case has the relation it names";
        }
        if (p.role == 4) {
            EXPECT_FALSE(vlastni.IdVazbyOdeslani.isEmpty()) << "the case has the relation it names";
        }
        const QString ocekavane = vlastnosti(vlastni);
        const QString ocekavaniAdresati = radky(vlastni);
        EXPECT_EQ(vlastni.Adresati().Count(), int(&p - pripady));
        vlastni.Close();

        TFmViewMail* prohlizec = nullptr;
        EXPECT_EQ(volani([&] { prohlizec = Otevri(id); }), std::tuple(1, 0, 0)) << "one call answers all";
        ASSERT_NE(prohlizec, nullptr);
        if (kept) {
            EXPECT_EQ(prohlizec, kept.data()) << "the kept viewer took the mail";
        }
        EXPECT_EQ(vlastnosti(*prohlizec->QueMail()), ocekavane);
        EXPECT_EQ(radky(*prohlizec->QueMail()), ocekavaniAdresati);
        EXPECT_FALSE(prohlizec->QueMail()->Adresati().Modified());
        const auto* ukoly = prohlizec->findChild<QLabel*>(QStringLiteral("KLblExistUkoly"));
        ASSERT_NE(ukoly, nullptr);
        EXPECT_EQ(ukoly->isVisibleTo(prohlizec), p.ukol);

        // A refresh of the row outside a load reads them itself.
        EXPECT_EQ(volani([&] { prohlizec->QueMail()->Refresh(); }), std::tuple(0, 1, 1));
        EXPECT_EQ(vlastnosti(*prohlizec->QueMail()), ocekavane);
        EXPECT_EQ(radky(*prohlizec->QueMail()), ocekavaniAdresati);
        kept = prohlizec;
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }
}

// A mail's class shows no receivables: its opening asks the server for no
// actor (the row holds it) and no amounts, with or without an actor, and
// shows no warning, also in the kept viewer.
TEST_F(FmeViewMailTest, AMailsOpeningAsksNoActorAndShowsNoReceivables)
{
    const QString firma = Hodnota(
        "SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND NAZEV_OBJCT = 'Pekárna U Splavu s.r.o.'");
    ASSERT_FALSE(firma.isEmpty());
    const QString sAkterem = Mail('I', false);
    const QString bezAktera = Mail('I', false);
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(firma, sAkterem));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = NULL WHERE ID_OBJCT = %1").arg(bezAktera));
    TPohledavkyPoSplatnosti pohledavky;
    for (const QString& id : {sAkterem, bezAktera, sAkterem}) {
        SCOPED_TRACE(id.toStdString());
        QPointer<TFmViewMail> prohlizec;
        const QByteArray sent = Odeslane(Session().Handle(), [&] { prohlizec = Otevri(id); }, false);
        ASSERT_TRUE(prohlizec);
        EXPECT_FALSE(sent.toLower().contains("dej_id_actor"));
        EXPECT_EQ(pohledavky.Dotazy, QStringList());
        EXPECT_TRUE(prohlizec->LblZPwarning()->isHidden());
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }
}

namespace {

// A received image with one attachment of the name.
QByteArray SPrilohou(const char* priloha)
{
    return QByteArray("From: jana@papirnictvi.example\r\nTo: obchod@firma.example\r\nSubject: Poptavka\r\n"
                      "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n"
                      "Content-Type: text/plain; charset=utf-8\r\n\r\nText.\r\n--b\r\n"
                      "Content-Type: application/pdf; name=\"")
           + priloha + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQK\r\n--b--\r\n";
}

} // namespace

// The mail viewer keeps its class query open while it is hidden: each
// opening of the kept viewer shows the mail as a new viewer would, its
// subject, body, addressees, attachments and task label, also for the
// same mail changed by another session meanwhile and for one without a
// body or addressees; a mail the user may not read is refused and the
// viewer stays kept for the next one.
TEST_F(FmeViewMailTest, AKeptViewerWithItsQueryOpenShowsEachMailAsItIsNow)
{
    const auto postav = [this](const char* predmet, const char* telo, const QStringList& adresati,
                               const char* priloha, bool ukol, const QString& stavajici = {}) {
        const QByteArray surova = priloha ? SPrilohou(priloha) : QByteArray();
        const QString id = stavajici.isEmpty() ? Mail('I', false, 0, "T", {}, surova) : stavajici;
        Hodnota("UPDATE TEMAIL SET DATA_EMAIL = NULLIF($1, ''), STRUKT_EMAIL = NULLIF($2, '') WHERE ID_EMAIL = $3 "
                "RETURNING ID_EMAIL",
                {QString::fromUtf8(surova), Popisky(surova), id.toLongLong()});
        Hodnota("UPDATE TOBJCT SET NAZEV_OBJCT = $1, TEXT_OBJCT = $2 WHERE ID_OBJCT = $3 RETURNING ID_OBJCT",
                {QString::fromUtf8(predmet), telo ? QVariant(QString::fromUtf8(telo)) : QVariant(), id.toLongLong()});
        Pg(QStringLiteral("DELETE FROM TVAOZX WHERE ID_EMAIL_VAOZX = %1").arg(id));
        for (int i = 0; i < adresati.size(); ++i)
            Hodnota("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX) "
                    "VALUES ($1, $2, $3, 0, 'E') RETURNING ID_EMAIL_VAOZX",
                    {id.toLongLong(), i + 1, adresati[i]});
        Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_B_VAZBY = %1").arg(id));
        if (ukol)
            Vazba(172, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Řešitel úkolu")), id);
        return id;
    };
    const auto ukazuje = [](TFmViewMail* prohlizec) {
        QStringList prilohy;
        for (int i = 0; i < prohlizec->Prilohy()->topLevelItemCount(); ++i)
            prilohy << prohlizec->Prilohy()->topLevelItem(i)->text(0);
        return QStringList{prohlizec->findChild<TKDBEdit*>(QStringLiteral("KDBEditSubject"))->text(),
                           prohlizec->MemoText()->toPlainText(),
                           prohlizec->findChild<TKEditElAdr*>(QStringLiteral("KEditElAdrOrig"))->text(),
                           prilohy.join(u','),
                           prohlizec->findChild<QLabel*>(QStringLiteral("KLblExistUkoly"))->isVisibleTo(prohlizec)
                               ? QStringLiteral("úkol")
                               : QString(),
                           prohlizec->ActDeleteDataEmail()->isVisible() ? QStringLiteral("mazání příloh") : QString()};
    };
    const QString a = postav("Zásilka A", "Tělo A", {"a1@x.example", "a2@x.example"}, "a.pdf", true);
    const QString b = postav("Zásilka B", "Tělo B", {"b1@x.example"}, nullptr, false);
    const QString bezTela = postav("Zásilka bez těla", nullptr, {}, nullptr, false);
    const QString skryta = Mail('I', false);
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = NULL, ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = '' "
                      "WHERE ID_OBJCT = %1").arg(skryta));
    struct TPripad {
        const char* Nazev;
        QString Id;
        std::function<void()> Zmena; // another session's, while the viewer is hidden
        QStringList Ukazuje;
    };
    const TPripad pripady[] = {
        {"A", a, {}, {"Zásilka A", "Tělo A", "a1@x.example; a2@x.example", "a.pdf", "úkol", "mazání příloh"}},
        {"B after A", b, {}, {"Zásilka B", "Tělo B", "b1@x.example", "", "", ""}},
        {"B changed meanwhile", b,
         [&] { postav("Zásilka B změněná", "Tělo B změněné", {"b1@x.example", "b2@x.example"}, "b.pdf", true, b); },
         {"Zásilka B změněná", "Tělo B změněné", "b1@x.example; b2@x.example", "b.pdf", "úkol", "mazání příloh"}},
        {"without body", bezTela, {}, {"Zásilka bez těla", "", "", "", "", ""}},
        {"A again", a, {}, {"Zásilka A", "Tělo A", "a1@x.example; a2@x.example", "a.pdf", "úkol", "mazání příloh"}},
    };
    QPointer<TFmViewMail> kept;
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        if (pripad.Zmena) {
            pripad.Zmena();
            test::Idle(300);
        }
        TFmViewMail* prohlizec = Otevri(pripad.Id);
        ASSERT_NE(prohlizec, nullptr);
        if (kept) {
            EXPECT_EQ(prohlizec, kept.data()) << "the kept viewer took the mail";
        }
        EXPECT_EQ(prohlizec->GetAktObj()->Id(), pripad.Id);
        EXPECT_EQ(ukazuje(prohlizec), pripad.Ukazuje);
        kept = prohlizec;
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
        ASSERT_TRUE(kept->QueMail()->Active()) << "the query stays open while hidden";
        if (pripad.Id == bezTela) {
            // Refused: no viewer shows the mail, the kept one waits on.
            VymazZpravy();
            GlobAkce().OtevriProhlizecId(skryta, nullptr, false);
            EXPECT_EQ(Prohlizec(skryta), nullptr);
            EXPECT_FALSE(Zpravy().isEmpty());
            ASSERT_TRUE(kept);
            EXPECT_TRUE(kept->isHidden());
        }
    }
}

// The commands are set once, at the load's end, and the addressee lists
// are told once a load and keep their rows where the next mail's are
// alike: a kept viewer opened on one mail after another offers each the
// commands (the activities, the base's commands, the sender and addressee
// buttons, the options) and shows the addressees and attachments a fresh
// viewer shows it (a draft, a sent one, a received one, one only readable;
// no addressee, one, many, a distribution list; no attachment, several).
TEST_F(FmeViewMailTest, AKeptViewerOffersEachMailTheActivitiesAFreshViewerOffers)
{
    const auto stav = [](TFmViewMail* prohlizec) {
        const auto znak = [](bool ano, char16_t z) { return ano ? z : u'-'; };
        QStringList stav;
        for (QAction* akce : prohlizec->findChildren<QAction*>())
            if (!akce->objectName().isEmpty())
                stav << akce->objectName() + znak(akce->isVisible(), u'V') + znak(akce->isEnabled(), u'E');
        for (QAbstractButton* tlacitko : prohlizec->findChildren<QAbstractButton*>()) {
            if (tlacitko->objectName().isEmpty())
                continue;
            const auto* box = qobject_cast<TKCheckBox*>(tlacitko);
            stav << tlacitko->objectName() + znak(tlacitko->isVisibleTo(prohlizec), u'V')
                        + znak(tlacitko->isEnabled(), u'E') + znak(tlacitko->isChecked(), u'C')
                        + znak(box && box->ReadOnly(), u'R');
        }
        for (TKEditElAdr* edit : prohlizec->findChildren<TKEditElAdr*>()) {
            const TKListBoxElAdr* radky = edit->RozbalovaciSeznam();
            QStringList texty;
            for (int i = 0; i < radky->count(); ++i)
                texty << radky->item(i)->text() + znak(radky->item(i)->isSelected(), u'S');
            stav << edit->objectName() + u'=' + edit->text() + znak(edit->isReadOnly(), u'R') + u'|'
                        + texty.join(u',') + u'|' + QString::number(radky->currentRow());
        }
        QStringList prilohy;
        for (int i = 0; i < prohlizec->Prilohy()->topLevelItemCount(); ++i)
            prilohy << prohlizec->Prilohy()->topLevelItem(i)->text(0) + u' ' + prohlizec->Prilohy()->topLevelItem(i)->text(1)
                           + znak(prohlizec->Prilohy()->topLevelItem(i)->isSelected(), u'S');
        stav << QStringLiteral("Přílohy=") + prilohy.join(u',');
        stav.sort();
        return stav;
    };
    const QString seznam = IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta"));
    // Addressees as "address" (To), "+address" (Cc) or "#" (the list).
    const auto mail = [&](char zdroj, bool koncept, int stav, const QStringList& adresati,
                          const QByteArray& surova = {}) {
        const QString id = Mail(zdroj, koncept, stav, "R", {}, surova);
        for (int i = 0; i < adresati.size(); ++i) {
            const QString& adresa = adresati[i];
            Hodnota("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX, "
                    "ID_ORGAN_VAOZX) VALUES ($1, $2, $3, $4, 'E', $5) RETURNING ID_EMAIL_VAOZX",
                    {id.toLongLong(), i + 1, adresa == u'#' ? QStringLiteral("obchod@firma.example") : adresa.mid(adresa.startsWith(u'+')),
                     adresa.startsWith(u'+') ? 1 : 0, adresa == u'#' ? QVariant(seznam.toLongLong()) : QVariant()});
        }
        return id;
    };
    const QByteArray dvePrilohy = QByteArray(SPrilohou("prvni.pdf")).replace(
        "--b--\r\n", "--b\r\nContent-Type: application/pdf; name=\"druha.pdf\"\r\n"
                      "Content-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQK\r\n--b--\r\n");
    const QString cteni = mail('I', false, 0, {}, dvePrilohy);
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = NULL, ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = 'R' "
                      "WHERE ID_OBJCT = %1").arg(cteni));
    const struct {
        const char* Nazev;
        QString Id;
    } pripady[] = {
        {"received, one addressee, an attachment", mail('I', false, 0, {"jana@x.example"}, SPrilohou("a.pdf"))},
        {"received, the same addressee and attachment", mail('I', false, 0, {"jana@x.example"}, SPrilohou("a.pdf"))},
        {"draft, many addressees", mail('K', true, 0, {"a1@x.example", "a2@x.example", "+c1@x.example"})},
        {"draft, the same addressees", mail('K', true, 0, {"a1@x.example", "a2@x.example", "+c1@x.example"})},
        {"sent, one addressee", mail('K', false, 1, {"jana@x.example"})},
        {"readable only, none, two attachments", cteni},
        {"received, the list", mail('I', false, 0, {"#"})},
        {"received, none", mail('I', false, 0, {})},
    };
    std::vector<QStringList> cerstve;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TFmViewMail* prohlizec = Otevri(p.Id);
        ASSERT_NE(prohlizec, nullptr);
        // Qt lays the tool bar out (its extension button) once events run.
        test::Idle(200);
        cerstve.push_back(stav(prohlizec));
        EXPECT_TRUE(cerstve.back().filter(QStringLiteral("Cinnost_")).size() > 0);
        ZavriProhlizece();
    }
    EXPECT_NE(cerstve[0], cerstve[2]) << "a draft and a received mail differ";
    EXPECT_TRUE(cerstve[0].filter(QStringLiteral("Přílohy=a.pdf")).size() == 1) << cerstve[0].join(u'\n').toStdString();
    EXPECT_TRUE(cerstve[5].filter(QStringLiteral("druha.pdf")).size() == 1) << cerstve[5].join(u'\n').toStdString();
    EXPECT_TRUE(cerstve[6].filter(QStringLiteral("Obchodní pošta")).size() > 0) << cerstve[6].join(u'\n').toStdString();
    QPointer<TFmViewMail> kept;
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(pripady[i].Nazev);
        TFmViewMail* prohlizec = Otevri(pripady[i].Id);
        ASSERT_NE(prohlizec, nullptr);
        if (kept) {
            EXPECT_EQ(prohlizec, kept.data()) << "the kept viewer took the mail";
        }
        test::Idle(200);
        EXPECT_EQ(stav(prohlizec), cerstve[i]);
        // A row the user selected is not selected in the next mail.
        for (TKEditElAdr* edit : prohlizec->findChildren<TKEditElAdr*>())
            if (edit->RozbalovaciSeznam()->count() > 0)
                edit->RozbalovaciSeznam()->setCurrentRow(0);
        if (prohlizec->Prilohy()->topLevelItemCount() > 0)
            prohlizec->Prilohy()->setCurrentItem(prohlizec->Prilohy()->topLevelItem(0));
        kept = prohlizec;
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }
}

// A kept viewer opened again on the mail it showed sets its activities to
// what they were: their menu items and buttons hear no change (the rules of
// the send and of the return to drafts set a hint or state and then set it
// again, each change sending every property to every item).
TEST_F(FmeViewMailTest, AKeptViewerOpenedAgainTellsTheActivityItemsOnlyWhatChanged)
{
    const QString prijata = Mail('I', false);
    const QString koncept = Mail('K', true);
    TFmViewMail* prohlizec = Otevri(prijata);
    ASSERT_NE(prohlizec, nullptr);
    QPointer<TFmViewMail> kept = prohlizec;
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    std::map<QString, int> zmeny;
    std::vector<QMetaObject::Connection> spojeni;
    for (QAction* akce : kept->findChildren<QAction*>())
        if (akce->objectName().startsWith(QStringLiteral("Cinnost_")))
            spojeni.push_back(QObject::connect(akce, &QAction::changed, [&zmeny, akce] { ++zmeny[akce->objectName()]; }));
    ASSERT_FALSE(spojeni.empty());
    const auto vypis = [&] {
        QStringList texty;
        for (const auto& [nazev, pocet] : zmeny)
            texty << nazev + u'=' + QString::number(pocet);
        return texty.join(u' ').toStdString();
    };

    ASSERT_EQ(Otevri(prijata), kept.data());
    EXPECT_TRUE(zmeny.empty()) << vypis();
    ASSERT_TRUE(ZavrenJePonechan(kept));

    // Another mail: what differs is told; the same draft again tells nothing.
    zmeny.clear();
    ASSERT_EQ(Otevri(koncept), kept.data());
    EXPECT_FALSE(zmeny.empty()) << "a draft and a received mail differ";
    ASSERT_TRUE(ZavrenJePonechan(kept));
    zmeny.clear();
    ASSERT_EQ(Otevri(koncept), kept.data());
    EXPECT_TRUE(zmeny.empty()) << vypis();
    for (const QMetaObject::Connection& c : spojeni)
        QObject::disconnect(c);
}

// The relation whose validity the viewer edits, asked for one mail after
// another in one session (its statements' plans kept between the calls):
// the viewer's link when it joins the mail with a contact, else the mail's
// oldest relation with a contact on either side, else none.
TEST_F(FmeViewMailTest, TheValidityRelationIsEachMailsOwnAcrossCallsOfOneSession)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kontakt zásilek"));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba zásilek"));
    const QString naA = Mail('I', false);
    const QString naB = Mail('I', false);
    const QString obe = Mail('I', false);
    const QString zadna = Mail('I', false);
    const QString vazbaA = Vazba(5, naA, kontakt);
    const QString vazbaB = Vazba(172, osoba, naB);
    const QString starsi = Vazba(172, osoba, obe);
    const QString novejsi = Vazba(5, obe, kontakt);
    const struct {
        QString Zasilka, Odkaz, Vazba;
    } pripady[] = {{naA, "0", vazbaA},      {naB, "0", vazbaB},   {obe, "0", starsi}, {zadna, "0", "0"},
                   {obe, novejsi, novejsi}, {zadna, vazbaA, "0"}, {naA, vazbaB, vazbaA}};
    QStringList hodnoty, ocekavane;
    for (int kolo = 0; kolo < 3; ++kolo) {
        for (const auto& p : pripady) {
            hodnoty << QStringLiteral("(%1, %2, %3)").arg(hodnoty.size()).arg(p.Zasilka, p.Odkaz);
            ocekavane << p.Vazba;
        }
    }
    const QByteArray sql = QStringLiteral("SELECT string_agg(Dej_IdVazby_Set_Platnost(m, v)::text, ',' ORDER BY n) "
                                          "FROM (VALUES %1) AS t(n, m, v)")
                               .arg(hodnoty.join(u','))
                               .toUtf8();
    EXPECT_EQ(Hodnota(sql.constData()), ocekavane.join(u','));
}

// The labels' call failing (its right taken for the test), the opening
// reports it and the query reads the mail's addressees and properties
// itself: the viewer shows them and the list is the mail's, unchanged.
TEST_F(FmeViewMailTest, AFailedLabelsCallLeavesTheQueryToReadTheAddresseesItself)
{
    const QString id = Mail('I', false);
    for (int i = 0; i < 2; ++i)
        Hodnota("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX) "
                "VALUES ($1, $2, $3, 0, 'E') RETURNING ID_EMAIL_VAOZX",
                {id.toLongLong(), i + 1, QStringLiteral("prijemce%1@x.example").arg(i)});
    const QString rutina = Hodnota("SELECT p.oid::regprocedure::text FROM pg_proc p WHERE p.proname = "
                                   "'dej_stitky_vlastnosti_zasilky' AND p.pronamespace = current_schema()::regnamespace");
    ASSERT_FALSE(rutina.isEmpty());
    Pg(QStringLiteral("REVOKE EXECUTE ON PROCEDURE %1 FROM PUBLIC").arg(rutina));
    const auto vratit = qScopeGuard([&] { Pg(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1 TO PUBLIC").arg(rutina)); });
    VymazZpravy();
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_FALSE(Zpravy().isEmpty()) << "the failure is reported";
    const TSeznamAdresatu& adresati = prohlizec->QueMail()->Adresati();
    ASSERT_EQ(adresati.Count(), 2);
    EXPECT_EQ(adresati.Item(0).Adresa, QStringLiteral("prijemce0@x.example"));
    EXPECT_EQ(adresati.Item(1).Adresa, QStringLiteral("prijemce1@x.example"));
    EXPECT_FALSE(adresati.Modified());
    EXPECT_FALSE(adresati.NacteniSelhalo());
    EXPECT_EQ(prohlizec->findChild<TKEditElAdr*>(QStringLiteral("KEditElAdrOrig"))->text(),
              QStringLiteral("prijemce0@x.example; prijemce1@x.example"));
    TKWQueryMail vlastni;
    vlastni.SetConnection(&Session());
    vlastni.SetKodTridy(QStringLiteral("OBKOEM"));
    vlastni.SetIdObjektu(id);
    vlastni.Open();
    EXPECT_EQ(prohlizec->QueMail()->SmiOdpovedet, vlastni.SmiOdpovedet) << "the properties read by the query";
    EXPECT_EQ(prohlizec->QueMail()->SmiPredat, vlastni.SmiPredat);
}
