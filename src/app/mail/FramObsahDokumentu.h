#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TExecApplication;
class TFrameWebEditor;
class TKDatObjekt;
class TKSQLConnection;

// The program the desktop opens a file with: its path and its own options
// before the file. An empty program: none is set for the file's type.
struct TObsluznaAplikace {
    QString Program;
    QStringList Volby;
};

// The default program of the file's type (its MIME type by the name): the
// Exec line of the desktop entry xdg-mime names, without its field codes,
// the file going last.
TObsluznaAplikace ObsluznaAplikace(const QString& soubor);
// The program and options of a desktop entry's Exec line.
TObsluznaAplikace AplikaceZPrikazu(const QString& exec);

// The content of a document on its tab of the generic viewer. An HTML
// document is edited in the HTML editor frame (a document with a web design
// in the web mode, with the design's style sheet) and stored on "Zaznamenat
// změny" or when the user leaves it. Any document may be edited in the
// program of its file type: the content goes to a working file in the
// user's data folder, the program is watched until it ends, and every
// change of the file is stored. A user who may not write the document
// views the HTML and gets a read-only working file whose changes are not
// stored. As a program may hand the file to a copy of
// itself already running and end at once, the file stays watched after the
// end until the user leaves the document; then it is deleted.
class TFrameObsahDokumentu : public QWidget {
    Q_OBJECT
public:
    // 0 none, 1 waiting for the program to end, 2 watching the file.
    enum TRezimCekani { rcZadne = 0, rcAplikace = 1, rcSoubor = 2 };

    TFrameObsahDokumentu(TKSQLConnection& session, QWidget* parent = nullptr);
    ~TFrameObsahDokumentu() override;

    // The document to show; null: none. Leaving a document stores its
    // edited HTML and ends its outside editing.
    void NastavDokument(const TKDatObjekt* objekt);
    QString IdDokumentu() const { return FIdDokumentu; }

    // The editor of an HTML document; null for other documents.
    TFrameWebEditor* WebEditor() const { return FWebEditor; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }
    QPushButton* BtnExterne() const { return FBtnExterne; }
    QLabel* LblStavCekani() const { return FLblStav; }

    // Stores the edited HTML when it was changed; false when the server
    // refused it (the user was told).
    bool UlozHtml();
    // Starts the program of the document's file type on a working file.
    void OtevriExterne();
    // Stores the working file when it changed since it was last stored.
    void OsetriZmenuSouboru();

    quint8 RezimCekani() const { return FRezim; }
    QString PracovniSoubor() const { return FSoubor; }
    // Finds the program for the working file; ObsluznaAplikace by default.
    std::function<TObsluznaAplikace(const QString& soubor)> OnNajdiAplikaci;

private:
    void NactiObsah();
    void ExecApplEnd();
    // Ends the outside editing of the present document: the last change
    // stored, the working file deleted, a program still running let go.
    void UkonciExterne();
    void SledujSoubor();
    void ObnovStav();

    TKSQLConnection& FSession;
    QString FIdDokumentu;
    QString FPripona;
    QString FCislo;
    bool FSmiZapsat = false;
    QVBoxLayout* FRozvrh = nullptr;
    TFrameWebEditor* FWebEditor = nullptr;
    QPushButton* FBtnUlozit = nullptr;
    QPushButton* FBtnExterne = nullptr;
    QLabel* FLblStav = nullptr;
    TExecApplication* FAplikace = nullptr;
    quint8 FRezim = rcZadne;
    QString FSoubor;
    QString FProgram;
    QDateTime FCasSouboru;
    qint64 FVelikostSouboru = -1;
    bool FKontroluje = false;
    QFileSystemWatcher* FSledovani = nullptr;
};
