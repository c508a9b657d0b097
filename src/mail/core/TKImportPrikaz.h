#pragma once

#include <QString>
#include <QStringList>

class TKUserMailReceiver;

// The receiver's import command: EML and ZFO files chosen by the user go
// in one after another, the mails of the EML files linked into a folder.
// A search folder or a folder of another kind than "OBSL..." takes no
// mails; a file of another extension is reported and the others still go.
class TKImportPrikaz {
public:
    explicit TKImportPrikaz(TKUserMailReceiver& prijimac);

    // The folder's refusal, empty when it may take mails (0: no folder).
    QString OverSlozku(qint64 idSlozky);
    // True when every file was dealt with.
    bool Importuj(const QStringList& soubory, qint64 idSlozky);

private:
    bool ImportujSoubor(const QString& soubor, qint64 idSlozky);

    TKUserMailReceiver& FPrijimac;
};
