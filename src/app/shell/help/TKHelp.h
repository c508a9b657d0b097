#pragma once

#include "app/shell/help/FrmNapoveda.h"

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;
class TKCHMParser;
class TTempFiles;

// The context help of the main client (one for the whole run, kept in the
// application context): takes every help request of the windows (F1 on
// the focused window's keyword, Shift+F1 and the question-mark button on a
// control, the help menus, calls from code) and turns it into a page of
// the help, a small popup text or the help's contents page. The help is a
// folder of HTML pages, its topics in its folder Html; pages are shown in
// the help window, or by the desktop when the switch says so.
class TKHelp : public QObject {
    Q_OBJECT
public:
    // Takes over the application's help keys; makes the help reader's
    // temporary folder (none when it cannot be made).
    explicit TKHelp(QObject* parent = nullptr);
    ~TKHelp() override;

    // The help folder; the installation's "help" folder by default.
    QString SouborNapovedy() const { return FSouborNapovedy; }
    void SetSouborNapovedy(const QString& slozka) { FSouborNapovedy = slozka; }
    static QString VychoziSouborNapovedy();
    // Pages are opened by the desktop instead of the help window.
    bool SpoustetShellem() const { return FSpoustetShellem; }
    void SetSpoustetShellem(bool value) { FSpoustetShellem = value; }
    // Sets the switch from the setting HelpRunShell (1 = the desktop) of
    // the product's machine key; left as it is without the setting.
    void NactiHelpRunShell();

    // The keyword rules: a keyword ending in "_p" shows its page as a popup,
    // one containing "_h" (letter case aside) the topic keyword + ".htm"
    // of the folder Html, any other the contents page. The topic hook may
    // change the keyword and the topic file name first. A missing page is
    // named by the title of the window that asks (nazevOkna).
    void ZpracujKlicoveSlovo(const QString& klic, const QString& nazevOkna = QString());
    // The popup of a control: its text from OnDejPopisek, else "Položka
    // nemá nápovědu..."; nothing without a control.
    void ZobrazPopisek(QWidget* prvek, const QPoint& pozice);
    void ZobrazObsah();
    // One topic: its file name without ".htm", optionally "#" and an anchor
    // ("FormLoginServer_H#REGISTRACE").
    void ZobrazTema(const QString& tema);
    // Loads the help folder into the reader (once per folder).
    void PripravObsah();
    // The title of a topic's page; empty without one or before PripravObsah.
    QString DejTitulekTematu(const QString& soubor) const;

    TFormNapoveda* Okno() const { return FOkno; }
    QLabel* Popup() const { return FPopup; }
    TTempFiles* TempFiles() const { return FTempFiles.get(); }

    // The topic hook: keyword and topic file name in and out, the title in.
    std::function<void(QString& klic, QString& soubor, const QString& titulek)> OnUpravTema;
    // The popup text of a control.
    std::function<void(QWidget* prvek, QString& popisek)> OnDejPopisek;

    // The keyword of a widget: its own "HelpKeyword" property, else that of
    // the nearest form above it.
    static QString KlicoveSlovo(QWidget* prvek);
    // The title of the widget's window, as the user sees it.
    static QString NazevOkna(const QWidget* prvek);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A file of the help folder; the part after '#' becomes the anchor.
    QUrl Stranka(const QString& soubor) const;
    void ZobrazStranku(const QUrl& stranka, bool shellem, const QString& nazevOkna = QString());
    void ZobrazPopup(const QString& text, const QPoint& pozice, bool tucne);

    QString FSouborNapovedy;
    bool FSpoustetShellem = false;
    std::unique_ptr<TTempFiles> FTempFiles;
    std::unique_ptr<TKCHMParser> FCtenar;
    QPointer<TFormNapoveda> FOkno;
    QPointer<QLabel> FPopup;
};
