#pragma once

#include "visual/controls/TKDataControl.h"

#include <QLabel>
#include <functional>

// A label that shows who switched a flag of an object on (the issued,
// printed or posted flag of a document), as the server remembers it: the
// field gives the object's ID, ProcProperty the flag's name
// ("VYSTAVEN_DOKLA"). A row without an ID shows nothing and asks nothing.
class TKDbTextUzivSetPV : public QLabel, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDbTextUzivSetPV(QWidget* parent = nullptr);

    void Loaded();

    QString ProcProperty() const { return FProcProperty; }
    void SetProcProperty(const QString& value);

    std::function<void(QWidget* sender)> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ObnovText();

    QString FProcProperty = QStringLiteral("???");
};
