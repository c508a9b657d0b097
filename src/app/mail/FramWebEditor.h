#pragma once

#include <QFrame>
#include <QHash>
#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QSpinBox;
class QToolBar;
class TFormEditHtmlLink;
class TFramLumraHTMLEditorProperties;
class TLumraHTMLEditor;

// The HTML editor with its formatting toolbar, popup menu and the system's
// HTML templates, viewing or editing: the mail viewer's HTML body (mail
// mode), plain HTML documents and web-portal documents. Because the
// rich-text engine rewrites markup, the frame keeps the stored text around
// the body (the document type, head, style sheets, the mail block) as it
// was loaded or made, and puts the editor's body into it.
class TFrameWebEditor : public QFrame {
    Q_OBJECT
public:
    // 0 none, 1 plain HTML document, 2 web-portal document, 3 mail.
    enum TRezim : quint8 { rzZadny = 0, rzHtml = 1, rzWeb = 2, rzMail = 3 };

    explicit TFrameWebEditor(QWidget* parent = nullptr);
    ~TFrameWebEditor() override;

    TLumraHTMLEditor* KHTMLEdit() const { return FEditor; }
    QToolBar* KXBarEdit() const { return FLista; }
    QMenu* PopMnMain() const { return FMenu; }
    // An action by its name ("actBold", "ActCreateEditOdkaz"...); null for none.
    QAction* Akce(const QString& jmeno) const { return FAkce.value(jmeno); }
    QComboBox* StylOdstavce() const { return FStylOdstavce; }
    // "Šířka okraje": the border width of the caret's table.
    QSpinBox* SirkaOkraje() const { return FSirkaOkraje; }
    TFormEditHtmlLink* DialogOdkazu() const { return FDialogOdkazu; }

    quint8 Rezim() const { return FRezim; }
    void NastavRezim(quint8 rezim);
    // A name alone is a style sheet of the program's web designs.
    void NastavDesignCss(const QString& soubor);
    QString HlavniCss() const { return FHlavniCss; }
    QString DesignCss() const { return FDesignCss; }

    bool GetEditing() const;
    void SetEditing(bool on);
    void NastavHtml(const QString& html);
    QString DejHtml() const;
    QString DejText() const;
    void NastavText(const QString& text);
    void VlozHtml(const QString& html, bool naZacatek);
    bool JePrazdny() const;
    void NovyPrazdny();
    bool JeZmeneno() const;
    // The content as loaded or stored now: no longer changed.
    void ObnovStav();
    // The charset the document is stored with (its meta line).
    QString Charset() const;
    void PridejMailCss();
    void VlozMailFormat();

    // The templates of the modes (lines joined by CR LF, "%s" the body).
    static QString SablonaA();
    static QString SablonaB();
    static QString SablonaC();
    static QString MailCss();
    static QString MailBlok();
    // Template B with the style sheet links of the paths (the second when not empty).
    static QString WebovaSablona(const QString& hlavniCss, const QString& designCss, const QString& telo);

    // The toolbar's states from the editor (only while editing).
    void AktualizujOvladani();

private:
    void VytvorAkce();
    QAction* PridejAkci(const QString& jmeno, const QString& text, void (TFrameWebEditor::*obsluha)());
    void NastavAkcePodleEditace(bool edituje);
    // Loads a text the frame made: the part before and after "%s" kept, the
    // body to the editor.
    void NactiSablonu(const QString& sablona, const QString& telo);
    // A loaded whole document: its text around the body kept.
    void RozdelDokument(const QString& html);
    void NovyDokumentRezimu();
    void NastavCharset(const QString& charset);
    void OtevriDialogOdkazu(int druh);

    void ActCreateEditOdkazExecute() { OtevriDialogOdkazu(0); }
    void ActCreateLinkExecute() { OtevriDialogOdkazu(1); }
    void ActImageEditExecute() { OtevriDialogOdkazu(2); }
    void ActTableInsertExecute();
    void ActGoBackExecute();

    TLumraHTMLEditor* FEditor;
    TFramLumraHTMLEditorProperties* FPanel;
    QToolBar* FLista;
    QMenu* FMenu;
    QComboBox* FStylOdstavce;
    QSpinBox* FSirkaOkraje;
    QHash<QString, QAction*> FAkce;
    TFormEditHtmlLink* FDialogOdkazu = nullptr;
    quint8 FRezim = rzZadny;
    QString FHlavniCss;
    QString FDesignCss;
    bool FZmeneno = false;
    QString FPosledniHtml;
    // The stored text before and after the editor's body; both empty when
    // the document is the editor's own (a fragment was loaded).
    QString FPred;
    QString FZa;
};
