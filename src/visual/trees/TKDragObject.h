#pragma once

#include <QFlags>
#include <QString>
#include <Qt>
#include <memory>

// What a drop of objects from a list may do (the copy and move dialog's
// choices).
enum TKVolbaUpusteni { vuKopie = 1, vuPropojit = 2, vuPresunout = 4, vuVzdyDotaz = 8 };
Q_DECLARE_FLAGS(TKVolbyUpusteni, TKVolbaUpusteni)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKVolbyUpusteni)

class QTreeWidgetItem;
class QWidget;
class TKDatObjList;
class TKDatObjekt;

// What a drag of objects carries between the trees and grids: the objects,
// the master object and relation of the row they came from, the button and
// keys that started it, and what the source allows. A control that starts
// drags owns one and reuses it.
class TKDragObject {
public:
    explicit TKDragObject(QWidget* control = nullptr);
    ~TKDragObject();

    QWidget* Control() const { return FControl; }
    TKDatObjList& Objekty() const { return *FObjekty; }
    TKDatObjekt* Master() const { return FMaster.get(); }
    // Copies the object (null clears).
    void SetMaster(const TKDatObjekt* objekt);
    QString IdVazby;
    Qt::MouseButton Tlacitko = Qt::LeftButton;
    Qt::KeyboardModifiers Shift;
    bool PovolVysilat = false;
    bool PovolPresun = false;
    QTreeWidgetItem* ZdrojovyUzel = nullptr;
    bool Zpracovano = false;
    // False for a drop that comes from outside the program.
    bool Interni = true;

    // Ready for the next drag: the first object and the master cleared, the flags reset.
    void Vycisti();
    // The first dragged object; an empty one is added when there is none.
    TKDatObjekt* DejPrvniObjekt();
    // The end of the drag; the drop was handled when accepted.
    void Finished(bool prijato);

    // The drag in progress inside the program (a grid's or a tree's), and
    // the format its mime data carries.
    static inline TKDragObject* Aktivni = nullptr;
    static inline const QString MimeTyp = QStringLiteral("application/x-lumravia-tkdragobject");

private:
    QWidget* FControl;
    std::unique_ptr<TKDatObjList> FObjekty;
    std::unique_ptr<TKDatObjekt> FMaster;
};
