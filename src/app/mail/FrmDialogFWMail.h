#pragma once

#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/forms/TKForm.h"

#include <QPrinter>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TKPrilohy;
class TKSQLConnection;
class TLumraHTMLEditor;
typedef struct _GMimeObject GMimeObject;

// "Náhled na přeposlaný mail": a mail attached to another mail, its
// header, body and attachments, printed as plain text or saved as an EML
// file. One preview per mail: showing the same mail again raises the open one.
class TFormDialogFWMail : public TKForm {
    Q_OBJECT
public:
    TFormDialogFWMail(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogFWMail() override;

    // The raw text of the attached mail the part carries.
    static QByteArray TextPartu(GMimeObject* part);
    // The Message-Id, else the sending date, sender and subject joined and
    // cut to 64 characters.
    static QString Identita(TKMimeMess& zprava);
    // The address after " for " of the first Received header that has one,
    // between its "<" and ">".
    static QString AdresaDoruceni(const QStringList& hlavicka);
    // "1" to "5" of X-Priority (else Priority) as the priority code list's key.
    static QString KlicPriority(const QString& hodnota);
    // The open preview of the mail, null for none.
    static TFormDialogFWMail* Otevreny(const QString& identita);

    void Nacti(const QByteArray& surova);
    // Shows the mail, modally or not; always false.
    bool Execute(bool modalne);
    // The lines "Tisk" sends to the printer.
    QStringList RadkyTisku() const;
    void Tiskni();
    void UlozJako();

    TKMimeMess& Zprava() { return FZprava; }
    const TSeznamAdresatu& Adresati() const { return FAdresati; }
    QString Identita() const { return FIdentita; }
    QLineEdit* Pole(const char* jmeno) const;
    QPlainTextEdit* Memo() const { return FMemo; }
    QPushButton* PanelHtml() const { return FPanelHtml; }
    TKPrilohy* Prilohy() const { return FPrilohy; }
    QMenu* Menu() const { return FMenu; }
    // The printer "Tisk" uses (tests and callers may preset it).
    QPrinter& Tiskarna() { return FTiskarna; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QLineEdit* PridejPole(QWidget* rodic, const char* jmeno, const QString& popisek);
    void ZobrazTelo();
    void NaplnAdresaty();

    TKSQLConnection& FSession;
    TKMimeMess FZprava;
    TSeznamAdresatu FAdresati;
    QString FIdentita;
    bool FHtmlPovoleno = false;
    QString FPriorita;
    QWidget* FHlavicka;
    QPlainTextEdit* FMemo;
    QPushButton* FPanelHtml;
    TLumraHTMLEditor* FHtml = nullptr;
    QTextEdit* FRichText = nullptr;
    QWidget* FObsah;
    TKPrilohy* FPrilohy;
    QMenu* FMenu;
    QPrinter FTiskarna;
};

// Shows the mail a part carries in its preview, raising an open one.
void ZobrazPreposlanyMail(QWidget* vlastnik, TKSQLConnection& session, GMimeObject* part);
