#pragma once

#include <QFrame>
#include <memory>

class TDataSource;
class TKDatObjekt;
class QLabel;

// The least form of the user rights frame: the administrator flags of the
// user that the viewer's row holds, edited with that row (the server lets
// only administrators of users change them). It keeps its own copy of the
// user it shows.
class TFramePravaUziv : public QFrame {
    Q_OBJECT
public:
    TFramePravaUziv(QWidget* parent, TDataSource* zdroj);
    ~TFramePravaUziv() override;

    void SetUzivatel(const TKDatObjekt& uzivatel);
    const TKDatObjekt* Uzivatel() const { return FUzivatel.get(); }
    // The flags read anew from the row.
    void Obnov();
    // Nothing of its own is pending: the row is the viewer's.
    bool LzeZmenitAktObj() const { return true; }

private:
    std::unique_ptr<TKDatObjekt> FUzivatel;
    QLabel* FNazev = nullptr;
};
