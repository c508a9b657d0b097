#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class TBehKlienta;
class TGlobAkce;
class TKSQLConnection;
class TKUserLumra;

// Where the gallery works: the login to a data branch with its user,
// dictionary and global settings.
struct TPrihlaseniGalerie {
    QString Server;
    QString Vetev;
    QString Uzivatel;
    QString Heslo;
};

class TGalerie {
public:
    TGalerie();
    ~TGalerie();
    TGalerie(const TGalerie&) = delete;
    TGalerie& operator=(const TGalerie&) = delete;

    // Logs in through the main client's own run and start (its main data
    // module, global actions and object services, the program's
    // registrations made before), so that the client's viewers open here
    // as there; raises ExceptLumravia when it cannot.
    void Prihlas(const TPrihlaseniGalerie& kam);

    TKSQLConnection& Session() const;
    TKUserLumra& Uzivatel() const;
    TGlobAkce& GlobAkce() const;

    // The main window with one page per family of controls.
    QWidget* VytvorOkno();
    // Writes a PNG of each page (and of each dialog the pages run) into
    // the folder; the file names in order.
    QStringList UlozObrazky(const QString& slozka);

private:
    std::unique_ptr<TBehKlienta> FBeh;
    QWidget* FOkno = nullptr;
};
