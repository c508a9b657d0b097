#pragma once

#include "visual/controls/TKDBEdit.h"

#include <QString>

// The data-aware postcode edit: while the user types, the postcode is
// completed from the postcode register of the state held in another field
// of the same row (DataFieldStat); the completed rest is selected, so the
// next key replaces it. Outside editing it takes no key that would change
// the text.
class TKDBEditPSC : public TKDBEdit {
    Q_OBJECT
public:
    explicit TKDBEditPSC(QWidget* parent = nullptr);

    QString DataFieldStat() const { return FDataFieldStat; }
    void SetDataFieldStat(const QString& value) { FDataFieldStat = value; }

    // The state of the row (the value of DataFieldStat); empty without one.
    QString Stat() const;
    // Completes the text from the register keeping the caret: true when a
    // postcode begins with it. Errors go to the central handler.
    bool DejCelePSC();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ZmeniText(const QKeyEvent* event) const;

    QString FDataFieldStat;
};
