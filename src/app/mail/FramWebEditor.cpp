/*
 * Wraps an HTML editor with a menu, a toolbar and a property panel, and keeps the document's
 * surroundings apart from its edited body. FPred holds the text before the body and FZa the text
 * after it; loading fills them from a template or by splitting a whole document, and DejHtml joins
 * them with the body again. The mode in FRezim picks the template, the charset and the way of
 * reading back, so it is set before the content. Actions are found by name in FAkce:
 * NastavAkcePodleEditace sets them when editing is switched, and AktualizujOvladani adjusts them
 * to the caret.
 */
#include "app/mail/FramWebEditor.h"

#include "app/mail/FrmEditHtmlLink.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/LumraHTMLEditorProperties.h"
#include "visual/dialogs/FmeTableHTMLDlg.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Joins the lines with CRLF and puts none after the last, which is why MailCss adds its own.
QString Radky(std::initializer_list<const char*> radky)
{
    QStringList text;
    for (const char* radek : radky)
        text.append(QString::fromUtf8(radek));
    return text.join(CrLf);
}

// The paragraph actions, in the order of SetBlockFormat's kinds (0-6).
struct TOdstavec {
    const char* Akce;
    const char* Text;
};
// The index is the kind handed to SetBlockFormat, and AktualizujOvladani works out the same
// numbers from the caret's block. A changed order would break both: heading 3 is index 2 in each
// place.
constexpr TOdstavec Odstavce[] = {
    {"actH1", "Nadpis 1.úrovně"}, {"actH2", "Nadpis 2.úrovně"}, {"actH3", "Nadpis 3.úrovně"},
    {"actH4", "Nadpis 4.úrovně"}, {"actH5", "Nadpis 5.úrovně"}, {"actP", "Na konci odsazený"},
    {"actDiv", "Normální odstavec"},
};

// Which actions are enabled by the editing state.
const QStringList AkceEditace = {
    QStringLiteral("actImageEdit"), QStringLiteral("actBold"), QStringLiteral("actItalic"),
    QStringLiteral("actUnderline"), QStringLiteral("actStrikeOut"), QStringLiteral("actCreateLink"),
    QStringLiteral("actJustifyLeft"), QStringLiteral("actJustifyCenter"), QStringLiteral("actJustifyRight"),
    QStringLiteral("actFont"), QStringLiteral("actHLine"), QStringLiteral("actCut"),
    QStringLiteral("actIncreaseIndent"), QStringLiteral("actDecreaseIndent"),
};
// Enabled only while the caret is in a table. Inserting a table is not among them, as it needs
// none.
const QStringList AkceBunky = {QStringLiteral("actCellInsert"), QStringLiteral("actCellDelete"),
                               QStringLiteral("actRowInsert"),  QStringLiteral("actRowDelete"),
                               QStringLiteral("actColInsert"),  QStringLiteral("actColDelete"),
                               QStringLiteral("actTabDlgEnh")};

// "Žádné ohraničení" last: it is checked when none of the lines is.
const struct {
    const char* Akce;
    const char* Text;
    // Serves both ways: it is the value given to SetBorderStyle and the one compared with
    // BorderStyle to check the action.
    const char* Styl;
} StylyOkraje[] = {
    {"actBorderSolid", "Souvislá čára", "solid"},
    {"actBorderDashed", "Přerušovaná čára", "dashed"},
    {"actBorderDotted", "Tečkovaná čára", "dotted"},
    {"actBorderNone", "Žádné ohraničení", "none"},
};

// Answers the position just behind the next '>' from od, or -1 when there is none. For "<body>x"
// from 0 the '>' is at 5 and the result is 6.
int KonecZnacky(const QString& html, int od)
{
    const int konec = html.indexOf(u'>', od);
    return konec < 0 ? -1 : konec + 1;
}

} // namespace

TFrameWebEditor::TFrameWebEditor(QWidget* parent)
    : QFrame(parent), FEditor(new TLumraHTMLEditor(this)), FPanel(new TFramLumraHTMLEditorProperties(this)),
      FLista(new QToolBar(this)), FMenu(new QMenu(this)), FStylOdstavce(new QComboBox(this)),
      FSirkaOkraje(new QSpinBox(this))
{
    setObjectName(QStringLiteral("FrameWebEditor"));
    FEditor->setObjectName(QStringLiteral("KHTMLEdit"));
    FLista->setObjectName(QStringLiteral("KXBarEdit"));
    FMenu->setObjectName(QStringLiteral("PopMnMain"));
    FStylOdstavce->setObjectName(QStringLiteral("KXComboStylOdstavce"));
    FStylOdstavce->setToolTip(QStringLiteral("Styl odstavce"));
    FPanel->setFixedWidth(190);
    FPanel->hide();
    FHlavniCss = QCoreApplication::applicationDirPath() + QStringLiteral("/LumraRS/webdesigns/styl_all.css");
    auto* obsah = new QHBoxLayout;
    obsah->setContentsMargins(0, 0, 0, 0);
    obsah->addWidget(FEditor, 1);
    obsah->addWidget(FPanel);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    rozvrh->addWidget(FLista);
    rozvrh->addLayout(obsah, 1);
    // Must run before NastavAkcePodleEditace, which looks the actions up by name and uses them
    // without testing for null.
    VytvorAkce();
    // The toolbar appears with editing; NastavAkcePodleEditace shows and hides it.
    FLista->hide();
    connect(FEditor, &TLumraHTMLEditor::PopupMenu, this, [this](const QPoint& pozice) { FMenu->popup(pozice); });
    NastavAkcePodleEditace(false);
}

TFrameWebEditor::~TFrameWebEditor() = default;

// Creates an action and registers it in FAkce under its name, which must be unique or the later
// action replaces the earlier in the map. A null handler leaves the connecting to the caller.
QAction* TFrameWebEditor::PridejAkci(const QString& jmeno, const QString& text, void (TFrameWebEditor::*obsluha)())
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(jmeno);
    if (obsluha)
        connect(akce, &QAction::triggered, this, [this, obsluha, text] {
            // Exceptions are reported here, under the action's text, because they must not travel
            // through Qt's signal delivery.
            try {
                (this->*obsluha)();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, text);
            }
        });
    FAkce.insert(jmeno, akce);
    return akce;
}

void TFrameWebEditor::VytvorAkce()
{
    // For actions that are a single editor command. A checkable one flips its own check mark on a
    // click; where AktualizujOvladani covers the action, it sets the mark from the text at the
    // caret.
    const auto prikaz = [this](QMenu* menu, const QString& jmeno, const QString& text, THtmlPrikaz p,
                               bool zaskrtnuti = false) {
        QAction* akce = PridejAkci(jmeno, text, nullptr);
        akce->setCheckable(zaskrtnuti);
        connect(akce, &QAction::triggered, this, [this, p] { FEditor->Proved(p); });
        menu->addAction(akce);
        return akce;
    };
    // For actions that call methods of the editor. The controls are refreshed after the call, and
    // an exception skips the refresh and is reported. The function is captured by value, as it has
    // to live as long as the action.
    const auto operace = [this](QMenu* menu, const QString& jmeno, const QString& text,
                                std::function<void(TLumraHTMLEditor&)> volani) {
        QAction* akce = PridejAkci(jmeno, text, nullptr);
        connect(akce, &QAction::triggered, this, [this, volani, text] {
            try {
                volani(*FEditor);
                AktualizujOvladani();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, text);
            }
        });
        menu->addAction(akce);
        return akce;
    };
    // For actions handled by a method of the frame; PridejAkci already guards these against
    // exceptions.
    const auto vlastni = [this](QMenu* menu, const QString& jmeno, const QString& text,
                                void (TFrameWebEditor::*obsluha)()) {
        QAction* akce = PridejAkci(jmeno, text, obsluha);
        menu->addAction(akce);
        return akce;
    };
    QMenu* editace = FMenu->addMenu(QStringLiteral("Editace"));
    QMenu* vlozit = FMenu->addMenu(QStringLiteral("Vložit"));
    QMenu* formatovani = FMenu->addMenu(QStringLiteral("Formátování textu"));
    QMenu* tabulka = FMenu->addMenu(QStringLiteral("Tabulka"));
    // The submenus are registered like actions, so NastavAkcePodleEditace can disable a whole
    // submenu by its name.
    FAkce.insert(QStringLiteral("subEditace"), editace->menuAction());
    FAkce.insert(QStringLiteral("subVlozit"), vlozit->menuAction());
    FAkce.insert(QStringLiteral("subFormatovani"), formatovani->menuAction());
    FAkce.insert(QStringLiteral("subTabulka"), tabulka->menuAction());

    prikaz(editace, QStringLiteral("actCut"), QStringLiteral("Vyjmout"), THtmlPrikaz::Cut);
    prikaz(editace, QStringLiteral("actCopy"), QStringLiteral("Kopírovat"), THtmlPrikaz::Copy);
    prikaz(editace, QStringLiteral("actPaste"), QStringLiteral("Vložit"), THtmlPrikaz::Paste);
    prikaz(editace, QStringLiteral("actSelectAll"), QStringLiteral("Vybrat vše"), THtmlPrikaz::SelectAll);
    prikaz(editace, QStringLiteral("actUndo"), QStringLiteral("Vrátit zpět"), THtmlPrikaz::Undo);
    prikaz(editace, QStringLiteral("actRedo"), QStringLiteral("Opakovat změny"), THtmlPrikaz::Redo);
    operace(editace, QStringLiteral("actFind"), QStringLiteral("Hledat"), [](TLumraHTMLEditor& e) { e.Find(); });
    editace->addSeparator();
    operace(editace, QStringLiteral("actOpen"), QStringLiteral("Otevřít"), [](TLumraHTMLEditor& e) { e.Open(); });
    operace(editace, QStringLiteral("actSaveAs"), QStringLiteral("Uložit soubor na disk"),
            [](TLumraHTMLEditor& e) { e.SaveAs(QString(), true); });
    operace(editace, QStringLiteral("actPrint"), QStringLiteral("Tisk"), [](TLumraHTMLEditor& e) { e.Print(); });
    operace(editace, QStringLiteral("actPrintPreview"), QStringLiteral("Náhled před tiskem"),
            [](TLumraHTMLEditor& e) { e.PrintPreview(); });
    operace(editace, QStringLiteral("actShowSource"), QStringLiteral("Zobrazit zdrojový text"),
            [](TLumraHTMLEditor& e) { e.ShowSource(); });

    vlastni(vlozit, QStringLiteral("ActCreateEditOdkaz"), QStringLiteral("Vytvořit (modifikovat) odkaz nebo obrázek"),
            &TFrameWebEditor::ActCreateEditOdkazExecute);
    vlastni(vlozit, QStringLiteral("actCreateLink"), QStringLiteral("Vytvořit odkaz"),
            &TFrameWebEditor::ActCreateLinkExecute);
    vlastni(vlozit, QStringLiteral("actImageEdit"), QStringLiteral("Obrázek"), &TFrameWebEditor::ActImageEditExecute);
    prikaz(vlozit, QStringLiteral("actHLine"), QStringLiteral("Čára"), THtmlPrikaz::InsertHorizontalLine);

    prikaz(formatovani, QStringLiteral("actBold"), QStringLiteral("Tučné"), THtmlPrikaz::Bold, true);
    prikaz(formatovani, QStringLiteral("actItalic"), QStringLiteral("Kurzíva"), THtmlPrikaz::Italic, true);
    prikaz(formatovani, QStringLiteral("actUnderline"), QStringLiteral("Podtrhnout"), THtmlPrikaz::Underline, true);
    prikaz(formatovani, QStringLiteral("actStrikeOut"), QStringLiteral("S"), THtmlPrikaz::StrikeThrough, true);
    prikaz(formatovani, QStringLiteral("actHorniIndex"), QStringLiteral("Horní index"), THtmlPrikaz::Superscript, true);
    prikaz(formatovani, QStringLiteral("actDolniIndex"), QStringLiteral("Dolní index"), THtmlPrikaz::Subscript, true);
    formatovani->addSeparator();
    prikaz(formatovani, QStringLiteral("actJustifyLeft"), QStringLiteral("Zarovnat doleva"), THtmlPrikaz::JustifyLeft,
           true);
    prikaz(formatovani, QStringLiteral("actJustifyCenter"), QStringLiteral("Zarovnat na střed"),
           THtmlPrikaz::JustifyCenter, true);
    prikaz(formatovani, QStringLiteral("actJustifyRight"), QStringLiteral("Zarovnat doprava"),
           THtmlPrikaz::JustifyRight, true);
    // Registered and placed in the menu, but hidden, so it can be reached just through FAkce.
    prikaz(formatovani, QStringLiteral("actJustifyJustify"), QStringLiteral("Zarovnat do bloku"),
           THtmlPrikaz::JustifyFull)
        ->setVisible(false);
    prikaz(formatovani, QStringLiteral("actIncreaseIndent"), QStringLiteral("Zvětšit odsazení zleva"),
           THtmlPrikaz::Indent);
    prikaz(formatovani, QStringLiteral("actDecreaseIndent"), QStringLiteral("Zmenšit odsazení zleva"),
           THtmlPrikaz::Outdent);
    prikaz(formatovani, QStringLiteral("actListPoints"), QStringLiteral("Seznam s odrážkami"),
           THtmlPrikaz::UnorderedList, true);
    prikaz(formatovani, QStringLiteral("actListNumbered"), QStringLiteral("Číslovaný seznam"),
           THtmlPrikaz::OrderedList, true);
    prikaz(formatovani, QStringLiteral("actFormatReset"), QStringLiteral("Zrušit explicitní formátování"),
           THtmlPrikaz::ResetFormat);
    operace(formatovani, QStringLiteral("actFont"), QStringLiteral("Formátování textu"),
            [](TLumraHTMLEditor& e) { e.ChooseFont(); });
    operace(formatovani, QStringLiteral("actBarvaPozadi"), QStringLiteral("Barva pozadí"),
            [](TLumraHTMLEditor& e) { e.ChooseBackColor(); });
    formatovani->addSeparator();
    // One table feeds the menu and the combo box. The kind is stored as the item's data, so the
    // box is searched by kind and not by position.
    for (int druh = 0; druh < int(std::size(Odstavce)); ++druh) {
        operace(formatovani, QString::fromUtf8(Odstavce[druh].Akce), QString::fromUtf8(Odstavce[druh].Text),
                [druh](TLumraHTMLEditor& e) { e.SetBlockFormat(druh); });
        FStylOdstavce->addItem(QString::fromUtf8(Odstavce[druh].Text), druh);
    }
    // activated comes from the user's choice alone, so the index set in AktualizujOvladani does
    // not reformat the paragraph.
    connect(FStylOdstavce, &QComboBox::activated, this, [this](int index) {
        FEditor->SetBlockFormat(FStylOdstavce->itemData(index).toInt());
        AktualizujOvladani();
    });

    vlastni(tabulka, QStringLiteral("actTableInsert"), QStringLiteral("Vložit tabulku"),
            &TFrameWebEditor::ActTableInsertExecute);
    operace(tabulka, QStringLiteral("actCellInsert"), QStringLiteral("Vložit buňku"),
            [](TLumraHTMLEditor& e) { e.InsertCell(); });
    operace(tabulka, QStringLiteral("actCellDelete"), QStringLiteral("Smazat buňku"),
            [](TLumraHTMLEditor& e) { e.DeleteCell(); });
    operace(tabulka, QStringLiteral("actRowInsert"), QStringLiteral("Přidat řádek"),
            [](TLumraHTMLEditor& e) { e.InsertRow(); });
    operace(tabulka, QStringLiteral("actRowDelete"), QStringLiteral("Smazat řádek"),
            [](TLumraHTMLEditor& e) { e.DeleteRow(); });
    operace(tabulka, QStringLiteral("actColInsert"), QStringLiteral("Přidat sloupec"),
            [](TLumraHTMLEditor& e) { e.InsertColumn(); });
    operace(tabulka, QStringLiteral("actColDelete"), QStringLiteral("Smazat sloupec"),
            [](TLumraHTMLEditor& e) { e.DeleteColumn(); });
    tabulka->addSeparator();
    // The style pointer captured below refers to a string literal and stays valid after the loop.
    // The document counts as changed just when SetBorderStyle answers true.
    for (const auto& [jmeno, text, styl] : StylyOkraje) {
        QAction* akce = operace(tabulka, QLatin1String(jmeno), QString::fromUtf8(text),
                                [this, styl](TLumraHTMLEditor& e) {
                                    if (e.SetBorderStyle(QLatin1String(styl)))
                                        FZmeneno = true;
                                });
        akce->setCheckable(true);
    }
    FSirkaOkraje->setObjectName(QStringLiteral("SpinSirkaOkraje"));
    FSirkaOkraje->setPrefix(QStringLiteral("Šířka okraje : "));
    FSirkaOkraje->setSuffix(QStringLiteral("px"));
    FSirkaOkraje->setRange(0, 99);
    // Takes the width from the spin box at the moment it runs, so the menu item and a change in
    // the box end in the same code.
    QAction* sirka = operace(tabulka, QStringLiteral("actBorderWidth"), QStringLiteral("Šířka okraje"),
                             [this](TLumraHTMLEditor& e) {
                                 if (e.SetBorderWidth(FSirkaOkraje->value()))
                                     FZmeneno = true;
                             });
    // Editing the number triggers the action at once. AktualizujOvladani disables the action when
    // the caret is not in a table with a line, and blocks this signal when it fills the box
    // itself.
    connect(FSirkaOkraje, &QSpinBox::valueChanged, sirka, [this, sirka] {
        if (sirka->isEnabled())
            sirka->trigger();
    });
    operace(tabulka, QStringLiteral("actBorderColor"), QStringLiteral("Barva okraje"),
            [this](TLumraHTMLEditor& e) {
                e.ChooseBorderColor();
                FZmeneno = true;
            });
    operace(tabulka, QStringLiteral("actTabDlgEnh"), QStringLiteral("Vlastnosti tabulky"),
            [this](TLumraHTMLEditor& e) {
                // The editor calls back with the table's node, and the dialog's answer goes back
                // to it. FZmeneno follows the result of UpravTabulku.
                if (e.UpravTabulku([this](TKHtmlUzel t) { return TFrmTableDlg(t, window()).Execute(); }))
                    FZmeneno = true;
            });

    QAction* panel = PridejAkci(QStringLiteral("actPanelVlastnosti"), QStringLiteral("Panel vlastností"), nullptr);
    panel->setCheckable(true);
    panel->setVisible(false);
    // Tied to toggled, not triggered, so the panel also follows a check set from code.
    connect(panel, &QAction::toggled, FPanel, &QWidget::setVisible);
    QAction* zpet = PridejAkci(QStringLiteral("actGoBack"), QStringLiteral("Navigace - zpět"),
                               &TFrameWebEditor::ActGoBackExecute);
    // Forward goes straight to the browser's history, while back has its own handler, because it
    // can fall back on the stored HTML.
    QAction* vpred = PridejAkci(QStringLiteral("actGoForward"), QStringLiteral("Navigace - vpřed"), nullptr);
    connect(vpred, &QAction::triggered, FEditor, &QTextBrowser::forward);
    FMenu->addSeparator();
    FMenu->addAction(zpet);
    FMenu->addAction(vpred);
    FMenu->addAction(panel);

    // The toolbar: the everyday formatting, the paragraph style and the link dialog.
    for (const char* jmeno : {"actBold", "actItalic", "actUnderline", "actStrikeOut"})
        FLista->addAction(FAkce.value(QLatin1String(jmeno)));
    FLista->addSeparator();
    // The returned action is registered, since NastavRezim needs it to hide the box in mail mode.
    FAkce.insert(QStringLiteral("KXComboStylOdstavce"), FLista->addWidget(FStylOdstavce));
    // Each name must have been registered above; FAkce answers a null action for an unknown one.
    for (const char* jmeno : {"actJustifyLeft", "actJustifyCenter", "actJustifyRight", "actListPoints",
                              "actListNumbered", "actDecreaseIndent", "actIncreaseIndent"})
        FLista->addAction(FAkce.value(QLatin1String(jmeno)));
    FLista->addSeparator();
    for (const char* jmeno : {"ActCreateEditOdkaz", "actImageEdit", "actTableInsert", "actHLine", "actBarvaPozadi",
                              "actFormatReset", "actUndo", "actRedo"})
        FLista->addAction(FAkce.value(QLatin1String(jmeno)));
    FAkce.insert(QStringLiteral("KXSpinSirkaOkraje"), FLista->addWidget(FSirkaOkraje));
}

// ---- templates ------------------------------------------------------------------------

QString TFrameWebEditor::SablonaA()
{
    // The %s marks where the body goes. NactiSablonu cuts the text there, so a template needs this
    // mark. The charset agrees with the one SetEditing writes for this mode when editing ends.
    return Radky({R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)", "<html>", "<head>",
                  R"(  <meta http-equiv=content-type content="text/html; charset=ISO-8859-2">)", "  <title></title>",
                  "</head>", "<body>", "%s", "</body>", "</html>"});
}

// The web template. WebovaSablona searches for the CSS_LINKY line together with its two leading
// spaces, so the two texts have to change together.
QString TFrameWebEditor::SablonaB()
{
    return Radky({R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)", "<html>", "<head>",
                  R"(  <meta http-equiv=content-type content="text/html; charset=windows-1250">)", "  <title></title>",
                  "  <!--CSS_LINKY-->", "</head>", "<body>", " <div id=frame>", "  <div id=content>",
                  "   <div id=obsah_dokum_bezny>", "    %s", "   </div>", "  </div>", " </div>", "</body>", "</html>"});
}

// The mail template, with its styles in the head applying to the whole page.
QString TFrameWebEditor::SablonaC()
{
    return Radky({R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Strict//EN">)", "<html>", "  <head>",
                  R"(    <meta http-equiv=content-type content="text/html; charset=ISO-8859-2">)",
                  "    <title></title>", R"(    <style type="text/css">)",
                  "      body {font-family:Arial,Arial CE,SansSerif;font-size:10pt;color:#000;}",
                  "      p,div{margin:8px 0px;}", "      ul,ol{", "        margin:0px;", "      }",
                  "      ul ul, ol ul {", "        margin-left:16px;", "      }", "      ol ol, ul ol {",
                  "        margin-left:23px;", "      }", "      ul li{", "        margin-left:16px;",
                  "        padding:0px;", "        list-style-position:outside;", "      }", "      ol li{",
                  "        margin-left:23px;", "        padding:0px;", "        list-style-position:outside;",
                  "      }", "    </style>", "  </head>", "  <body>", "     %s", "  </body>", "</html>"});
}

// The same rules as in SablonaC, but bound to the class lumra_mail_format, with the body's font
// moved to that div. A change to one set of rules belongs in the other too.
QString TFrameWebEditor::MailCss()
{
    return Radky({"div.lumra_mail_format {", "  font-family:Arial,Arial CE,SansSerif;", "  font-size:10pt;",
                  "  color:#000;", "}", "div.lumra_mail_format p, div.lumra_mail_format div{", "  margin:8px 0px;",
                  "}", "div.lumra_mail_format ul,div.lumra_mail_format ol{", "  margin:0px;", "}",
                  "div.lumra_mail_format ul ul,div.lumra_mail_format ol ul {", "  margin-left:16px;", "}",
                  "div.lumra_mail_format ol ol,div.lumra_mail_format ul ol {", "  margin-left:23px;", "}",
                  "div.lumra_mail_format ul li{", "  margin-left:16px;", "  padding:0px;",
                  "  list-style-position:outside;", "}", "div.lumra_mail_format ol li{", "  margin-left:23px;",
                  "  padding:0px;", "  list-style-position:outside;", "}"})
           + CrLf;
}

// VlozMailFormat cuts this string by the length of its opening div and at %s, so the opening div
// must stay the very first thing in it.
QString TFrameWebEditor::MailBlok()
{
    return QStringLiteral("<div class=\"lumra_mail_format\"><div>&nbsp;</div>%s</div>") + CrLf;
}

// Builds a web page from the template, the two style sheets and the body. An empty path gives no
// link. The main sheet is linked first, so for rules of equal weight the design's sheet wins.
QString TFrameWebEditor::WebovaSablona(const QString& hlavniCss, const QString& designCss, const QString& telo)
{
    QString linky;
    for (const QString& cesta : {hlavniCss, designCss})
        if (!cesta.isEmpty())
            linky += QStringLiteral("  <link href=\"%1\" rel=\"stylesheet\" type=\"text/css\">").arg(cesta) + CrLf;
    QString sablona = SablonaB();
    const QString znacka = QStringLiteral("  <!--CSS_LINKY-->");
    const int misto = sablona.indexOf(znacka, 0, Qt::CaseInsensitive);
    if (misto >= 0)
        sablona.replace(misto, znacka.size(), linky);
    // The body is joined in by position, not by formatting, so percent signs in it are kept. A
    // caller may pass "%s" itself as the body and get a template NactiSablonu can cut.
    const int telo0 = sablona.indexOf(QLatin1String("%s"));
    return sablona.left(telo0) + telo + sablona.mid(telo0 + 2);
}

// ---- content ---------------------------------------------------------------------------

void TFrameWebEditor::NastavRezim(quint8 rezim)
{
    // Does not touch a document already loaded; the mode takes effect on the templates with the
    // next NastavHtml or NovyDokumentRezimu.
    FRezim = rezim;
    FEditor->SetDocumentMode(rezim);
    // A widget on a toolbar is shown and hidden through its action.
    FAkce.value(QStringLiteral("KXComboStylOdstavce"))->setVisible(rezim != rzMail);
    FAkce.value(QStringLiteral("actImageEdit"))->setVisible(rezim != rzMail);
}

// A bare file name is looked for in the program's webdesigns folder: "modry.css" becomes
// <program>/LumraRS/webdesigns/modry.css. A name with either kind of slash is taken as a path and
// kept. It applies to documents loaded afterwards.
void TFrameWebEditor::NastavDesignCss(const QString& soubor)
{
    FDesignCss = soubor.contains(u'\\') || soubor.contains(u'/')
                     ? soubor
                     : QCoreApplication::applicationDirPath() + QStringLiteral("/LumraRS/webdesigns/") + soubor;
}

// Splits the template at its %s, which must be there, and skips those two characters.
// "<body>%s</body>" has it at 6, so FPred is "<body>" and FZa "</body>".
void TFrameWebEditor::NactiSablonu(const QString& sablona, const QString& telo)
{
    const int misto = sablona.indexOf(QLatin1String("%s"));
    FPred = sablona.left(misto);
    FZa = sablona.mid(misto + 2);
    FEditor->SetHtmlText(FPred + telo + FZa);
}

// Loads a whole document and remembers what surrounds its body. In
// "<html><body><p>a</p></body></html>" the body starts at 12 and ends at 20, so FPred is
// "<html><body>" and FZa "</body></html>".
void TFrameWebEditor::RozdelDokument(const QString& html)
{
    FPred.clear();
    FZa.clear();
    FEditor->SetHtmlText(html);
    const int body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    const int zacatek = body < 0 ? -1 : KonecZnacky(html, body);
    const int konec = html.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
    // Also covers a missing closing tag, where konec is -1. Both parts then stay empty, and
    // DejHtml takes the whole text from the editor.
    if (zacatek < 0 || konec < zacatek)
        return;
    FPred = html.left(zacatek);
    FZa = html.mid(konec);
    // The mail block stays around the body as it came.
    const QString telo = html.mid(zacatek, konec - zacatek);
    // The match must span the entire body. The middle group is greedy, so the last </div> is taken
    // as the block's end, not that of a div inside it.
    static const QRegularExpression blok(QStringLiteral(R"(^(\s*<div class="?lumra_mail_format"?>)(.*)(</div>\s*)$)"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch shoda = blok.match(telo);
    if (shoda.hasMatch()) {
        FPred += shoda.captured(1);
        FZa.prepend(shoda.captured(3));
    }
}

// Starts a fresh document from the mode's template. In a mode other than these three nothing
// happens, and the editor keeps what it has.
void TFrameWebEditor::NovyDokumentRezimu()
{
    switch (FRezim) {
    case rzHtml:
        NactiSablonu(SablonaA(), QStringLiteral("<div>&nbsp;</div>"));
        break;
    case rzWeb:
        // Passing "%s" as the body keeps the mark in the finished page, so NactiSablonu can cut it
        // there.
        NactiSablonu(WebovaSablona(FHlavniCss, FDesignCss, QStringLiteral("%s")), QStringLiteral("<div>&nbsp;</div>"));
        break;
    case rzMail:
        NactiSablonu(SablonaC(), QString());
        // The order matters: NactiSablonu sets FPred and FZa, the style goes into that FPred, and
        // VlozMailFormat then loads the editor again from both, style included.
        PridejMailCss();
        VlozMailFormat();
        break;
    default:
        break;
    }
}

// Loads content in one of three ways: nothing gives the mode's empty template, a fragment in web
// mode is put into the web template, and the rest is taken as a whole document and split.
void TFrameWebEditor::NastavHtml(const QString& html)
{
    // Kept so that ActGoBackExecute can return to it when the browser's history is used up.
    FPosledniHtml = html;
    if (html.isEmpty()) {
        NovyDokumentRezimu();
    } else if (FRezim == rzWeb && !html.right(100).toUpper().contains(QLatin1String("</HTML>"))) {
        // In web mode text without </HTML> in its last 100 characters is a fragment, so
        // "<p>Ahoj</p>" gets a page around it.
        NactiSablonu(WebovaSablona(FHlavniCss, FDesignCss, QStringLiteral("%s")), html);
        NastavCharset(QStringLiteral("windows-1250"));
    } else {
        RozdelDokument(html);
        // A whole web document gets the portal's style sheets the frame
        // would have linked (each once).
        if (FRezim == rzWeb)
            for (const QString& css : {FHlavniCss, FDesignCss})
                if (!css.isEmpty())
                    FEditor->AddStyleSheetLink(css);
    }
    // Newly loaded content has no history to move in, so both directions start disabled.
    FAkce.value(QStringLiteral("actGoBack"))->setEnabled(false);
    FAkce.value(QStringLiteral("actGoForward"))->setEnabled(false);
}

// Without a document the result is a null string. Web mode leaves the whole text to the editor;
// otherwise the stored surroundings go round the editor's body.
QString TFrameWebEditor::DejHtml() const
{
    if (!FEditor->HasDocument())
        return {};
    if (FRezim == rzWeb)
        return FEditor->GetDocumentContent();
    // Nothing was split off, so the editor's own complete HTML is the document.
    if (FPred.isEmpty() && FZa.isEmpty())
        return FEditor->GetHtmlText();
    return FPred + FEditor->GetBodyHtml() + FZa;
}

QString TFrameWebEditor::DejText() const
{
    return FEditor->HasDocument() ? FEditor->GetPlainText() : QString();
}

void TFrameWebEditor::NastavText(const QString& text)
{
    NovyDokumentRezimu();
    // A mode without a template may leave the editor with no document, and then an empty one is
    // made for the text.
    if (!FEditor->HasDocument())
        FEditor->SetPlainText(QString());
    QTextCursor vse(FEditor->document());
    vse.select(QTextCursor::Document);
    // Replaces the template's content with plain text, in which tags are not interpreted: "<b>"
    // shows as those three characters. FPred and FZa stay, so DejHtml still gives the template's
    // surroundings outside web mode.
    vse.insertText(text);
}

void TFrameWebEditor::VlozHtml(const QString& html, bool naZacatek)
{
    // The template is loaded first, so the fragment lands inside the mode's page and not in a bare
    // editor.
    if (!FEditor->HasDocument())
        NovyDokumentRezimu();
    FEditor->AddHtml(html, naZacatek);
}

bool TFrameWebEditor::JePrazdny() const
{
    // Says that there is no document at all; one that has a document but no text in it does not
    // count as empty here.
    return !FEditor->HasDocument();
}

void TFrameWebEditor::NovyPrazdny()
{
    // With the old surroundings left in place, DejHtml would wrap the empty document in the
    // previous one's head.
    FPred.clear();
    FZa.clear();
    FEditor->SetHtmlText(QString());
}

bool TFrameWebEditor::JeZmeneno() const
{
    // FZmeneno adds the changes made through the border, table and link actions, which set it
    // themselves.
    return FEditor->Modified() || FZmeneno;
}

void TFrameWebEditor::ObnovStav()
{
    // Both flags have to go, or JeZmeneno would still answer true.
    FZmeneno = false;
    FEditor->SetModified(false);
    AktualizujOvladani();
}

// Puts the style in two places: into FPred, which DejHtml writes out, and into the editor, which
// displays it. In FPred it goes just before </head>, after any style already there; without that
// tag only the editor gets it.
void TFrameWebEditor::PridejMailCss()
{
    const int hlava = FPred.lastIndexOf(QLatin1String("</head>"), -1, Qt::CaseInsensitive);
    if (hlava >= 0)
        FPred.insert(hlava, QStringLiteral("<style type=\"text/css\">") + CrLf + MailCss() + QStringLiteral("</style>")
                                + CrLf);
    FEditor->AddCssTextToHeader(MailCss());
}

// Wraps the body in the mail block. It loads the editor with the block's empty first div,
// replacing the body it had, so with a split document it belongs at the start and not after text
// was written.
void TFrameWebEditor::VlozMailFormat()
{
    const QString blok = MailBlok();
    const int telo = blok.indexOf(QLatin1String("%s"));
    // No surroundings are stored, so the whole block, less its %s, is added to the editor's
    // content.
    if (FPred.isEmpty() && FZa.isEmpty()) {
        FEditor->AddHtml(blok.left(telo) + blok.mid(telo + 2), true);
        return;
    }
    // The block's own div goes around the editor's body; its first inner
    // div is where the user writes.
    const QString obal = QStringLiteral("<div class=\"lumra_mail_format\">");
    FPred += obal;
    FZa.prepend(blok.mid(telo + 2));
    // The text between the opening div and %s is "<div>&nbsp;</div>". FPred already ends with the
    // opening div and FZa starts with the closing one, so the page is loaded with the block
    // complete.
    FEditor->SetHtmlText(FPred + blok.mid(obal.size(), telo - obal.size()) + FZa);
}

// FPred comes first because it is what DejHtml writes out; the editor is asked when no charset is
// named there. The name ends at a quote, semicolon, space or '>', so charset=windows-1250"> gives
// windows-1250.
QString TFrameWebEditor::Charset() const
{
    static const QRegularExpression charset(QStringLiteral(R"(charset=([^"';\s>]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch shoda = charset.match(FPred);
    return shoda.hasMatch() ? shoda.captured(1) : FEditor->GetCharset();
}

void TFrameWebEditor::NastavCharset(const QString& novy)
{
    static const QRegularExpression charset(QStringLiteral(R"(charset=([^"';\s>]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch shoda = charset.match(FPred);
    // Replaces just the name behind "charset=" and leaves the rest of the tag. This changes the
    // declaration alone; the strings themselves are not converted.
    if (shoda.hasMatch())
        FPred.replace(shoda.capturedStart(1), shoda.capturedLength(1), novy);
    FEditor->SetCharset(novy);
}

// ---- editing ---------------------------------------------------------------------------

bool TFrameWebEditor::GetEditing() const
{
    return FEditor->IsEditing();
}

// Switches editing on or off and sets the actions and signals to match. Without a document it
// reports the attempt and changes nothing.
void TFrameWebEditor::SetEditing(bool on)
{
    if (!FEditor->HasDocument()) {
        TDbZakl::Current().UserLumra().HlasHlaseni(
            false, QStringLiteral("TFrameWebEditor.SetEditing => pokus o aktivitu, když WebEditor.DOMHtml = nil !"),
            QString(), QString(), kve_Vaznost(0), 0);
        return;
    }
    if (on != GetEditing()) {
        if (!on) {
            // When editing ends, the declared charset is set to the mode's own. Another mode
            // compares its charset with itself, so nothing is replaced. It happens before DejHtml
            // below, so the stored HTML carries the new name.
            const QString charset = FRezim == rzWeb                       ? QStringLiteral("windows-1250")
                                    : FRezim == rzHtml || FRezim == rzMail ? QStringLiteral("ISO-8859-2")
                                                                           : Charset();
            if (charset.compare(Charset(), Qt::CaseInsensitive) != 0)
                NastavCharset(charset);
        }
        FEditor->SetEditing(on);
        // Editing that starts on an empty document gets the mode's template to write in.
        if (on && FEditor->document()->isEmpty())
            NovyDokumentRezimu();
        // The text at the switch becomes what ActGoBackExecute returns to.
        FPosledniHtml = DejHtml();
    }
    // A lambda can't be connected with UniqueConnection, so the old connection is dropped first;
    // otherwise each repeated switch on would add another refresh.
    disconnect(FEditor, &TLumraHTMLEditor::UpdateControls, this, nullptr);
    if (on) {
        connect(FEditor, &TLumraHTMLEditor::UpdateControls, this, [this] { AktualizujOvladani(); });
        connect(FEditor, &QTextEdit::cursorPositionChanged, this, &TFrameWebEditor::AktualizujOvladani,
                Qt::UniqueConnection);
    } else {
        disconnect(FEditor, &QTextEdit::cursorPositionChanged, this, &TFrameWebEditor::AktualizujOvladani);
    }
    // Runs even if the state did not change. It has to precede AktualizujOvladani, which refines
    // the broad setting made here.
    NastavAkcePodleEditace(on);
    if (on)
        AktualizujOvladani();
}

void TFrameWebEditor::NastavAkcePodleEditace(bool edituje)
{
    for (const char* jmeno : {"actSaveAs", "actPrint", "actPrintPreview", "actSelectAll", "actFind", "actShowSource"})
        FAkce.value(QLatin1String(jmeno))->setEnabled(true);
    // Off until AktualizujOvladani asks the editor, since they depend on the selection, the
    // clipboard or the history.
    for (const char* jmeno : {"actPaste", "actCopy", "actUndo", "actRedo"})
        FAkce.value(QLatin1String(jmeno))->setEnabled(false);
    // A copy is extended, because AktualizujOvladani uses the original list without the submenus.
    QStringList editacni = AkceEditace;
    editacni << QStringLiteral("ActCreateEditOdkaz") << QStringLiteral("actOpen") << QStringLiteral("subEditace")
             << QStringLiteral("subVlozit") << QStringLiteral("subFormatovani") << QStringLiteral("subTabulka");
    for (const QString& jmeno : editacni)
        FAkce.value(jmeno)->setEnabled(edituje);
    FLista->setVisible(edituje);
    // Moving through pages is offered just while reading.
    FAkce.value(QStringLiteral("actGoBack"))->setVisible(!edituje);
    FAkce.value(QStringLiteral("actGoForward"))->setVisible(!edituje);
}

// Brings the actions in line with the caret and selection. It may be called outside editing, as
// operace calls it after each of its actions; then it just disables the editing ones.
void TFrameWebEditor::AktualizujOvladani()
{
    if (!GetEditing()) {
        for (const QString& jmeno : AkceEditace)
            FAkce.value(jmeno)->setEnabled(false);
        return;
    }
    // Enables the whole list first; the link, image and cut actions in it are narrowed below, so
    // this has to come before them.
    for (const QString& jmeno : AkceEditace)
        FAkce.value(jmeno)->setEnabled(true);
    // A name serves twice: as the command asked of the editor and, with "act" before it, as the
    // action. setChecked does not send triggered, so no command is run.
    for (const char* jmeno : {"Bold", "Italic", "Underline", "JustifyCenter", "JustifyRight", "JustifyLeft"}) {
        const QString nazev = QLatin1String(jmeno);
        FAkce.value(QStringLiteral("act") + nazev)->setChecked(FEditor->QueryCommandValue(nazev).toBool());
    }
    const QTextCursor kurzor = FEditor->textCursor();
    const QTextBlockFormat blok = kurzor.blockFormat();
    const int uroven = blok.headingLevel();
    // Turns the block into a kind of Odstavce: heading 2 gives 1, a block with a bottom margin 5
    // and another block 6. Heading 6 has no entry and is judged by its margin.
    const int druh = uroven >= 1 && uroven <= 5 ? uroven - 1 : blok.bottomMargin() > 0 ? 5 : 6;
    FStylOdstavce->setEnabled(true);
    FStylOdstavce->setCurrentIndex(FStylOdstavce->findData(druh));
    const bool vyber = !FEditor->IsSelectionEmpty();
    // A link can be made from a selection, and an existing one can be changed with nothing
    // selected.
    FAkce.value(QStringLiteral("actCreateLink"))->setEnabled(vyber || !FEditor->OdkazVyberu().isEmpty());
    // Disabled when something other than an image is selected.
    FAkce.value(QStringLiteral("actImageEdit"))->setEnabled(FEditor->IsImageSelected() || !vyber);
    FAkce.value(QStringLiteral("actBarvaPozadi"))->setEnabled(vyber);
    const std::pair<const char*, int> stavy[] = {
        {"actCopy", 12}, {"actCut", 11}, {"actPaste", 13}, {"actUndo", 15}, {"actRedo", 16}};
    for (const auto& [jmeno, cislo] : stavy)
        FAkce.value(QLatin1String(jmeno))->setEnabled(FEditor->IsCommandEnabled(cislo));
    const QTextList* seznam = kurzor.currentList();
    const QTextListFormat::Style styl = seznam ? seznam->format().style() : QTextListFormat::ListStyleUndefined;
    // Qt's list styles are negative numbers, from the disc at -1 to the decimal at -4 and on to
    // letters and Roman numerals. So -1 to -3 are bullets, and a lower-case letter list at -5
    // counts as numbered.
    FAkce.value(QStringLiteral("actListPoints"))->setChecked(seznam && styl > QTextListFormat::ListDecimal);
    FAkce.value(QStringLiteral("actListNumbered"))->setChecked(seznam && styl <= QTextListFormat::ListDecimal);
    const QTextCharFormat::VerticalAlignment poloha = kurzor.charFormat().verticalAlignment();
    FAkce.value(QStringLiteral("actHorniIndex"))->setChecked(poloha == QTextCharFormat::AlignSuperScript);
    FAkce.value(QStringLiteral("actDolniIndex"))->setChecked(poloha == QTextCharFormat::AlignSubScript);
    const bool bunka = kurzor.currentTable() != nullptr;
    for (const QString& jmeno : AkceBunky)
        FAkce.value(jmeno)->setEnabled(bunka);
    // The border belongs to the caret's table; a style other than the three
    // lines counts as none.
    const QString okrajTabulky = FEditor->BorderStyle();
    // The last entry is left out of the search because "none" is not a line.
    const bool cara = std::any_of(std::begin(StylyOkraje), std::end(StylyOkraje) - 1,
                                  [&](const auto& s) { return okrajTabulky == QLatin1String(s.Styl); });
    for (const auto& [jmeno, text, nazev] : StylyOkraje) {
        QAction* akce = FAkce.value(QLatin1String(jmeno));
        akce->setEnabled(bunka);
        // Inside a table exactly one of the four is checked: the matching line, or the last when
        // there is no match. Outside a table none is.
        akce->setChecked(bunka && (QLatin1String(nazev) == QLatin1String("none") ? !cara
                                                                               : okrajTabulky == QLatin1String(nazev)));
    }
    const bool okraj = bunka && cara;
    FAkce.value(QStringLiteral("actBorderColor"))->setEnabled(okraj);
    FAkce.value(QStringLiteral("actBorderWidth"))->setEnabled(okraj);
    FSirkaOkraje->setEnabled(okraj);
    if (okraj) {
        // Without the blocker, moving the caret into another table would fire valueChanged,
        // trigger the width action and write to that table.
        const QSignalBlocker ticho(FSirkaOkraje);
        const int sirka = FEditor->BorderWidth();
        // A width of zero or less is shown as 4. The table itself is not changed by this.
        FSirkaOkraje->setValue(sirka > 0 ? sirka : 4);
    }
}

// The dialog is created at first use, owned by the window, and kept for later calls. The mode is
// passed each time, as it may have changed since.
void TFrameWebEditor::OtevriDialogOdkazu(int druh)
{
    if (!FDialogOdkazu) {
        FDialogOdkazu = new TFormEditHtmlLink(window());
        FDialogOdkazu->SetEditor(FEditor);
    }
    FDialogOdkazu->SetRezim(FRezim);
    if (FDialogOdkazu->Execute(druh)) {
        FZmeneno = true;
        AktualizujOvladani();
    }
    // Focus returns to the editor whether the dialog was confirmed or not.
    FEditor->setFocus();
}

void TFrameWebEditor::ActTableInsertExecute()
{
    FEditor->InsertTable(3, 3);
}

// Goes back through the browser's history while there is some, and then to the HTML last stored by
// NastavHtml or SetEditing.
void TFrameWebEditor::ActGoBackExecute()
{
    if (FEditor->isBackwardAvailable()) {
        FEditor->backward();
        FAkce.value(QStringLiteral("actGoForward"))->setEnabled(true);
        return;
    }
    FAkce.value(QStringLiteral("actGoBack"))->setEnabled(false);
    // The argument is the very member that NastavHtml assigns first, so NastavHtml must not clear
    // FPosledniHtml before it has read its parameter.
    NastavHtml(FPosledniHtml);
}
