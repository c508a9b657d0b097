#pragma once

#include <QString>

class TKUserMailReceiver;

// What the receiving engine takes in besides its mailboxes: the files of
// the import definitions of kind "A" (TDFIMP), imported by the class
// query's import by definition, EML files received as downloaded mails,
// ZFO files as downloaded data messages, and the refused mails an administrator released (TXSPAM), received
// again without the spam filter. A file is never deleted by the engine.
class TKImportZasilek {
public:
    explicit TKImportZasilek(TKUserMailReceiver& prijimac);

    // The import pass; only when the branch had definitions of kind "A"
    // when the engine started.
    void ImportSouboru();
    // True when the file's mail is dealt with (stored or known already);
    // a new mail is linked into the folder idSlozky (0: none).
    bool ImportujEML(const QString& soubor, qint64 idSlozky = 0);
    // A signed data message (ZFO) stored as if downloaded, finished for
    // its recipient box; nothing is confirmed at the service. True when it
    // is stored (or known already); an empty file does nothing.
    bool ImportujZFO(const QString& soubor);
    void ZpracujSpamy();

    // The released mail's file in the user's data folder.
    static QString SouborSpamu(const QString& slozka, qint64 id);

private:
    void ImportujDefinici(const QString& maska, const QString& kodTridy, const QString& matricni, const QString& kod);

    TKUserMailReceiver& FPrijimac;
    bool FMaImporty = false;
};
