#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPushButton;
class TKWTimeAxis;

// The layout of a task's participants: who takes part, whether they are
// told, and their availability over a day, week or month. It has no
// behaviour of its own yet; the task viewer keeps its tab hidden.
class TFrameTaskUcastnici : public QWidget {
    Q_OBJECT
public:
    explicit TFrameTaskUcastnici(QWidget* parent = nullptr);

    QListWidget* LbUcastnici() const { return FUcastnici; }
    QPushButton* BtnPridat() const { return FPridat; }
    QPushButton* BtnOdebrat() const { return FOdebrat; }
    QCheckBox* ChbAvizo() const { return FAvizo; }
    TKWTimeAxis* CasovaOsa() const { return FOsa; }
    QButtonGroup* RgRozsah() const { return FRozsah; }

private:
    QListWidget* FUcastnici = nullptr;
    QPushButton* FPridat = nullptr;
    QPushButton* FOdebrat = nullptr;
    QCheckBox* FAvizo = nullptr;
    TKWTimeAxis* FOsa = nullptr;
    QButtonGroup* FRozsah = nullptr;
};
