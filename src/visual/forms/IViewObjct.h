#pragma once

#include <QString>

class QWidget;
class TDataSource;
class TKBaseZadostOprohlizec;
class TKDatObjekt;
class TKVazba;

// An open object viewer: what the viewer opener returns, the "Objekty"
// menu's item keeps and the lists, menus and global actions drive. The
// viewers implement it; the viewer itself owns what it hands out.
class IViewObjct {
public:
    virtual ~IViewObjct();

    // The current object, the object the viewer was opened from and the
    // link between them; never null.
    virtual TKDatObjekt* GetAktObj() = 0;
    virtual void SetAktObj(const TKDatObjekt* objekt) = 0;
    virtual TKDatObjekt* GetMasterObj() = 0;
    virtual void SetMasterObj(const TKDatObjekt* objekt) = 0;
    virtual TKVazba* GetVazba() = 0;
    virtual void SetAktVazba(const TKVazba* vazba) = 0;
    // Pinned to a list: the viewer follows the list's current object.
    virtual bool JePrispendlen() const = 0;
    virtual void SetPrispendlen(bool value) = 0;
    virtual TDataSource* GetSeznam() = 0;
    virtual void SetSeznam(TDataSource* seznam) = 0;
    virtual QWidget* GetForm() = 0;
    // Takes over an open request, once, right after the viewer was made.
    virtual void Pripojit(TKBaseZadostOprohlizec& zadost) = 0;
    // Shows the viewer (modally when asked or when a modal window is
    // active); the modal result, 0 shown modelessly, 1 shown docked.
    virtual int ShowProhlizec(bool modalne) = 0;
    // The control the viewer is docked in (a module window's page control);
    // closing a docked viewer puts it back there instead of freeing it.
    // Null for a floating viewer; setting it does not move the viewer.
    virtual QWidget* GetDockHost() = 0;
    virtual void SetDockHost(QWidget* host) = 0;
    // The current object has the id and its data are being edited or
    // inserted (unsaved changes are in this viewer).
    virtual bool JeObjektEditovan(const QString& id) = 0;
    // Reloads what depends on the current object (after a refresh of its data).
    virtual void NactiDataPoZmeneObjektu() {}
    // The user's data folder changed: a viewer that edits a file there
    // takes the file back; the others do nothing.
    virtual void OsetriZmenuDataFolderu() {}
};
