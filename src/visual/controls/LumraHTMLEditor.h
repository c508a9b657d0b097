#pragma once

#include <QString>
#include <QTextBrowser>

// The system's HTML control. So far it loads a web page and offers its text
// to be saved (the exchange-rate import and the agendas' lookups download
// pages with it); editing grows on it later.
class TLumraHTMLEditor : public QTextBrowser {
    Q_OBJECT
public:
    explicit TLumraHTMLEditor(QWidget* parent = nullptr);

    // Whether a page is loaded.
    bool HasDocument() const { return FMaDokument; }
    // How long a page may take to arrive, in milliseconds.
    int CasovyLimit() const { return FCasovyLimit; }
    void SetCasovyLimit(int value) { FCasovyLimit = value; }

    // Loads the page of an http or https address (with bezMezipameti past
    // every cache) and offers its text to be saved into the file (the file
    // dialog first with sDialogem); true when it was saved. Another address,
    // or a page that does not arrive, raises with the reason.
    bool NactiAUloz(const QString& adresa, const QString& soubor, bool bezMezipameti, bool sDialogem);
    // Asks whether to save the page's text, asks before overwriting a file,
    // and writes the text without markup; true when written.
    bool SaveBodyText(const QString& soubor, bool sDialogem);

private:
    QByteArray Stahni(const QUrl& adresa, bool bezMezipameti) const;

    bool FMaDokument = false;
    int FCasovyLimit = 30000;
};
