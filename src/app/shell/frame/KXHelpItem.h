#pragma once

#include <QAction>
#include <QString>

class QMenu;
class TKForm;
class TKSQLConnection;

// A methodology item of "Nápověda k tomuto oknu": the firm's own document
// (class "OBDMPL") describing a module, a data class, a scenario or a code
// list. A module, a class and a code list hold it by a relation of type 206
// (side A the thing), a scenario in TSCENA.ID_DESCRIPTION_SCENA. A click
// opens the document, or lets the user create or choose one and links it.
// Every write is checked again by the server.
class TKXHelpItem : public QAction {
    Q_OBJECT
public:
    enum TDruh : quint8 { khNeurcen = 0, khModul = 1, khTrida = 2, khScenar = 3, khCiselnik = 4 };

    TKXHelpItem(TKSQLConnection& session, QObject* parent = nullptr);

    quint8 Druh() const { return FDruh; }
    void SetDruh(quint8 druh) { FDruh = druh; }
    QString IdHelpu() const { return FIdHelpu; }
    // Stores the id and builds the caption from the thing's name; without a
    // kind it warns and changes nothing.
    void SetIdHelpu(const QString& id);
    QString Nazev() const { return FNazev; }
    // A class item for the class code (its subclasses of subjects and
    // delivery notes share their family's methodology).
    void NastavTridu(const QString& kodTridy);
    static QString NormalizujTridu(const QString& kodTridy);

    // The linked document's id, 0 without one or on a failure.
    qint64 DejIdMetodiky();
    // A new document (its viewer, modally) or an existing one (the finder);
    // its id, 0 when cancelled.
    qint64 VyberMetodiku();
    // Links the document to the thing.
    void Propoj(qint64 idDokumentu);
    // Opens the linked document, or chooses one and links it.
    void Click();

private:
    // The caption's format of the kind ("Výchozí metodika pro modul %1").
    QString Format() const;
    // The name of the thing the id names.
    QString NazevVeci() const;

    TKSQLConnection& FSession;
    quint8 FDruh = khNeurcen;
    QString FIdHelpu;
    QString FNazev;
};

// Appends the methodology items of the window to the menu: a module
// window's module and the class it works with; a viewer's class and, when
// its object runs in a process, the process's scenario. Their count.
int VlozUserHelp(QMenu* menu, TKForm* formular, TKSQLConnection& session);
