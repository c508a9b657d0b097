#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class TKDatovySlovnik;
class TKGlobInfo;
class TKSQLConnection;
class TKUserLumra;

// Where the gallery works: the login to a data branch with its user,
// dictionary and global settings, started as the client starts them.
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

    // Logs in; raises ExceptLumravia with the reason when it cannot.
    void Prihlas(const TPrihlaseniGalerie& kam);

    TKSQLConnection& Session() const { return *FSession; }
    TKUserLumra& Uzivatel() const { return *FUzivatel; }

    // The main window with one page per family of controls.
    QWidget* VytvorOkno();
    // Writes a PNG of each page (and of each dialog the pages run) into
    // the folder; the file names in order.
    QStringList UlozObrazky(const QString& slozka);

private:
    std::unique_ptr<TKSQLConnection> FSession;
    std::unique_ptr<TKDatovySlovnik> FSlovnik;
    std::unique_ptr<TKGlobInfo> FGlobInfo;
    std::unique_ptr<TKUserLumra> FUzivatel;
    QWidget* FOkno = nullptr;
};
