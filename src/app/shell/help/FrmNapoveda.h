#pragma once

#include "visual/forms/TKForm.h"

#include <QUrl>

class QTextBrowser;

// The help window: one page of the help at a time, with its links, the way
// back and forward and the contents page. Not modal; the help keeps one.
class TFormNapoveda : public TKForm {
    Q_OBJECT
public:
    explicit TFormNapoveda(QWidget* owner = nullptr);
    ~TFormNapoveda() override;

    // Shows the page (a file of the help, with an anchor as its fragment)
    // and brings the window up. A page that is not there is named by the
    // title of the window it was asked for, when there is one.
    void Zobraz(const QUrl& stranka, const QString& nazevOkna = QString());
    QUrl Zdroj() const;
    // The contents page that "Obsah" goes to.
    void SetObsah(const QUrl& obsah) { FObsah = obsah; }
    QTextBrowser* Prohlizec() const { return FProhlizec; }

private:
    void NastavTitulek();
    void ZobrazChybejici(const QString& nazevOkna);

    QTextBrowser* FProhlizec = nullptr;
    QUrl FObsah;
};
