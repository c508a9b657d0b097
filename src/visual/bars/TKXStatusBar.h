#pragma once

#include "visual/forms/TKActionBus.h"
#include "visual/forms/TKStatusAction.h"

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

// The main window's status bar: today's date with the number of open
// server cursors, the hint of what is under the user's hand (stretched),
// the logged-in user and branch, and the editor's insert/overwrite state.
// It takes the values from the status action when the action bus offers
// it; with Alone the action then goes to nobody else.
class TKXStatusBar : public QWidget, public IKActionTarget {
    Q_OBJECT
public:
    // The owner also becomes the parent.
    explicit TKXStatusBar(QWidget* owner = nullptr);

    QString TextDate() const { return FTextDate; }
    void SetTextDate(const QString& value);
    QString TextHint() const { return FTextHint; }
    void SetTextHint(const QString& value);
    QString LogName() const { return FLogName; }
    void SetLogName(const QString& value);
    TEditState EditMode() const { return FEditMode; }
    void SetEditMode(TEditState value);
    bool Alone() const { return FAlone; }
    void SetAlone(bool value) { FAlone = value; }

    int PanelCount() const { return static_cast<int>(FPanely.size()); }
    QLabel* Panel(int index) const { return FPanely.at(static_cast<size_t>(index)); }
    // Removes all panels and adds the four.
    void VytvorPanely();
    void SmazPanely();
    void Loaded();

    bool ExecuteAction(TBasicAction* action) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void NastavText(QString& pole, const QString& value, int panel);
    void Rozmisti();

    QString FTextDate;
    QString FTextHint;
    QString FLogName;
    TEditState FEditMode = esNone;
    bool FAlone = true;
    bool FVytvariPanely = false;
    std::vector<QLabel*> FPanely;
};
