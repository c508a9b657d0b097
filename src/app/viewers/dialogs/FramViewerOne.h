#pragma once

#include "app/viewers/dialogs/KZnackaTazeni.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TDataSource.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class TKDatObjekt;
class TKDragObject;
class TKWQuerySezDO;
class TKWQueryTisk;
class TKWQueryTrida;

// A form that takes a frame's notice that an object asked for by a message
// was created (the frame calls it on the nearest such form above it).
class IPrijemceVlozeni {
public:
    virtual ~IPrijemceVlozeni();
    virtual void ObjektVlozen() = 0;
};

// A frame that holds one object and its class query, so that a window
// shows and edits that object inside itself instead of opening a viewer
// (the system model's component frame on its module's "Detail" tab).
// Inactive it keeps the object's id with the query closed; Aktivuj opens
// the query for a class and that id, Deaktivuj closes it keeping the id.
class TFrameViewerOne : public QFrame {
    Q_OBJECT
public:
    explicit TFrameViewerOne(QWidget* parent = nullptr);
    ~TFrameViewerOne() override;

    TKWQueryTrida* QueObjekt() const { return FQueObjekt.get(); }
    TDataSource* DsObjekt() const { return FDsObjekt.get(); }
    const TKDatObjekt* MasterObjekt() const { return FMasterObjekt.get(); }
    QString IdMaster() const { return FIdMaster; }
    void SetIdMaster(const QString& value) { FIdMaster = value; }
    // The query's object while it is open, else the kept id.
    QString IdObjektu() const;
    // Kept; handed to the query only when it differs from the query's.
    void SetIdObjektu(const QString& value);
    QString NazevObjektu() const;
    // The list refreshed when editing starts; not owned.
    TKWQuerySezDO* QueProRefresh() const { return FQueProRefresh; }
    void SetQueProRefresh(TKWQuerySezDO* value) { FQueProRefresh = value; }
    bool Aktivni() const { return FAktivni; }
    bool VlozeniZpravou() const { return FVlozeniZpravou; }

    QAction* KActQueInsert() const { return FKActQueInsert; }
    QAction* KActQueInsKopie() const { return FKActQueInsKopie; }
    QAction* KActQueInsSablona() const { return FKActQueInsSablona; }
    QAction* KActQueEdit() const { return FKActQueEdit; }
    QAction* KActQueDelete() const { return FKActQueDelete; }
    QAction* ActPrintStd() const { return FActPrintStd; }

    // A new record in the query: 4 plain, 5 a copy of the current, 6 from
    // a template (the base starts the same record for each).
    virtual void InsertExecute(QObject* sender, quint8 rezim);
    virtual void SetMasterObjekt(const TKDatObjekt* objekt);
    // Kind 2 (the new object was saved): the nearest form above that takes
    // it is told when a message asked for the insertion, else a silent abort.
    virtual void ZpracujUdalost(int druh);
    virtual void Aktivuj(const QString& kodTridy, QWidget* zalozka);
    // True when nothing is being edited or the post left the editing state;
    // a silent abort during the post gives false.
    virtual bool Uloz();
    virtual void Deaktivuj();

    // The window messages of the original (33309 to 33312): editing, and a
    // new record asked for by a message in modes 4, 5 and 6.
    void EditaceZpravou();
    void NovyZpravou(quint8 rezim);

    // The drag of the query's current object, as the grids offer it to
    // their drops (sent, never moved); null without an object.
    TKDragObject* FrameStartDrag();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A press on the frame and a move past the drag distance drag the object.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void VytvorAkce();
    void Editace();
    void Tisk();
    bool Edituje() const;
    // The user's answer to an edit left unsaved: save, drop or stay.
    TUnsavedChange DotazNaNeulozene() const;

    std::unique_ptr<TKWQueryTrida> FQueObjekt;
    std::unique_ptr<TDataSource> FDsObjekt;
    std::unique_ptr<TKDatObjekt> FMasterObjekt;
    std::unique_ptr<TKWQueryTisk> FTiskQuery;
    std::unique_ptr<TKDragObject> FDragObjekt;
    TKPocatekTazeni FPocatekTazeni;
    QString FIdMaster;
    QString FIdObjektu;
    QPointer<QWidget> FZalozka;
    TKWQuerySezDO* FQueProRefresh = nullptr;
    bool FAktivni = false;
    bool FVlozeniZpravou = false;
    bool FUklada = false;

    QAction* FKActQueInsert = nullptr;
    QAction* FKActQueInsKopie = nullptr;
    QAction* FKActQueInsSablona = nullptr;
    QAction* FKActQueEdit = nullptr;
    QAction* FKActQueDelete = nullptr;
    QAction* FActPrintStd = nullptr;
};
