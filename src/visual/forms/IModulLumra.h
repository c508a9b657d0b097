#pragma once

#include <QString>

class QWidget;

// A module window as the rest of the client sees it: the requester of a
// viewer (a viewer request carries it) and the active module window that
// the main data module holds. Every module window base implements it.
class IModulLumra {
public:
    virtual ~IModulLumra();

    // The text after the module's name in the caption.
    virtual QString Podtitulek() const = 0;
    virtual void SetPodtitulek(const QString& text) = 0;
    // A text callers store in the window and read back.
    virtual QString TextRozhrani() const = 0;
    virtual void SetTextRozhrani(const QString& text) = 0;
    virtual void Zobraz() = 0;
    // Called first when the window closes.
    virtual void PredZavrenim() = 0;
    // The initialisation once the window is connected to the server.
    virtual void PripojilSeServer() = 0;
    virtual QWidget* Okno() = 0;
    // Selects the first node of the kind in the window's folder tree and
    // lists the class in it; a window without such a tree does nothing.
    virtual void ZobrazDruhUzlu(int druhUzlu, const QString& kodTridy);
};
