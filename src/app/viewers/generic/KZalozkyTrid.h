#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TKDatObjekt;
class TKIniFile;

// A tab that an agenda gives the generic viewer for the objects of a class
// (its code and the longer ones) until the class gets a viewer of its own,
// registered before login. The viewer shows the tab only for such objects,
// makes the frame on the tab's first showing with its per-user settings,
// hands it the object (null while a new one is not saved) whenever the tab
// is shown, asks it before leaving the object and lets it save its
// settings before the viewer closes.
struct TKZalozkaTridy {
    QString KodTridy;
    QString Jmeno;
    QString Titulek;
    std::function<QWidget*(QWidget* stranka, TKIniFile* nastaveni)> Vytvor;
    std::function<void(QWidget* ramec, const TKDatObjekt* objekt)> Nastav;
    std::function<bool(QWidget* ramec)> LzeOpustit;
    std::function<void(QWidget* ramec, TKIniFile* nastaveni)> Uloz;
};

// The tabs registered in the current context, in the order of registration.
void RegistrujZalozkuTridy(TKZalozkaTridy zalozka);
const std::vector<TKZalozkaTridy>& ZalozkyTrid();
