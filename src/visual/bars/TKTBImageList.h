#pragma once

#include "platform/widgets/TCustomImageList.h"

#include <QString>

class QImage;
class QLabel;

// The icon list of menus, toolbars, trees and buttons, filled at run time
// from the icon library: the library is loaded by its full path (never
// looked up on the search path) for the time of one load, asked for every
// icon by number and the list's size, and each icon handed back to it as
// soon as the list has copied it. Disabled icons are drawn as shades
// between the palette's button shadow and light, unless DrawDisabledAsMono
// leaves them to the style.
class TKTBImageList : public TCustomImageList {
public:
    explicit TKTBImageList(QSize size = QSize(16, 16));

    QString IconDllName() const { return FIconDllName; }
    void SetIconDllName(const QString& value);
    int IconCount() const { return FIconCount; }
    void SetIconCount(int value);
    bool Aktivni() const { return FAktivni; }
    // An active list loads at once and on every change of its settings.
    void SetAktivni(bool value);
    bool DrawDisabledAsMono() const { return FDrawDisabledAsMono; }
    void SetDrawDisabledAsMono(bool value) { FDrawDisabledAsMono = value; }

    // Loads all icons; false (icons kept) when the library cannot be loaded.
    virtual bool NactiIkony();
    // Empties the list; raises for a list without a size.
    virtual void VytvorSeznam();
    // Loads when there is a library and a count, else empties; true when loaded.
    bool Obnov();
    // Shows the icon of the number in the label.
    void DejIkonu(QLabel* obrazek, int index) const;

    // The disabled look: the icon's brightness mapped onto 16 shades from
    // shadow to light, its transparent and white parts left out.
    static QImage Stinovana(const QImage& ikona, const QColor& stin, const QColor& svetlo);

private:
    QString FIconDllName;
    int FIconCount = 0;
    bool FAktivni = false;
    bool FDrawDisabledAsMono = false;
};

// The icon library in the program's folder: the system's own look, or the
// old one.
QString CestaKnihovnyIkon(bool vlastniVzhled = true);

// The program-wide image list of trees, menus, bars and summaries, which
// the main client's data module publishes in the process context; null in
// a program without one.
TKTBImageList* ImageListGlobal();
