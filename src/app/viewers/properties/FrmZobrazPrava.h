#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QLabel;
class TKDatObjekt;

// "Efektivní práva k objektu": what the logged-in user may do with one
// object (read, write, delete) and why, as the server's rights rules
// answer it.
class TFormZobrazPrava : public TKForm {
    Q_OBJECT
public:
    explicit TFormZobrazPrava(QWidget* owner = nullptr);
    ~TFormZobrazPrava() override;

    // A copy of the object; null forgets it.
    void SetAktObjekt(const TKDatObjekt* objekt);
    const TKDatObjekt* AktObjekt() const;
    QString Vypis(int radek) const;

private:
    void Obnov();

    std::unique_ptr<TKDatObjekt> FObjekt;
    QLabel* FNazev = nullptr;
    QLabel* FVypisy[3] = {};
};
