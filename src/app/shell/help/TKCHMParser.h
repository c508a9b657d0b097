#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class TTempFiles;

// One page (or folder) of the help: its folder inside the help ("Html";
// folders joined by '/', empty at the top), its own name, and its title
// once read.
struct TCHMFileRow {
    QString Cesta;
    QString Jmeno;
    QString Titulek;
};

// Reads the help, a folder of HTML pages installed with the program: the
// list of its pages and the titles that the help menus show. Loading
// another help empties the help's temporary folder.
class TKCHMParser {
public:
    // The temporary folder is the program's; null for none.
    explicit TKCHMParser(TTempFiles* temp = nullptr);

    QString Soubor() const { return FSoubor; }
    // Lists the pages of the help folder, unless it is the one loaded.
    void NactiSoubor(const QString& soubor);
    // The title of the first page whose name contains the topic file name
    // (without regard to case): the text of its <title> element; empty
    // without one, and then looked for again next time.
    QString DejTitulek(const QString& tema);
    // The bytes of one page by its path inside the help; empty when it
    // cannot be read or lies outside the help.
    QByteArray NactiProud(const QString& cesta) const;

    const std::vector<TCHMFileRow>& Radky() const { return FRadky; }

private:
    void Projdi(const QString& cesta);

    TTempFiles* FTemp;
    QString FSoubor;
    bool FNacteno = false;
    std::vector<TCHMFileRow> FRadky;
};
