#pragma once

#include <QObject>

class QAbstractItemView;
class QKeyEvent;

// The keys that leave a list instead of moving in it, so a list never traps
// the keyboard: Ctrl+Tab and Ctrl+Shift+Tab go to the next or previous
// control of the window, as do Tab on the last cell and Shift+Tab on the
// first; inside a page control Ctrl+Tab and Ctrl+PageUp/PageDown switch its
// page instead. Attach it to every list view (TKDBGrid does it itself).
class TKKlavesySeznamu : public QObject {
    Q_OBJECT
public:
    // Attaches the keys to the view; the view owns them.
    static void Pripoj(QAbstractItemView* seznam);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TKKlavesySeznamu(QAbstractItemView* seznam);
    bool Zpracuj(QKeyEvent& klavesa);
    bool NaKraji(bool vpred) const;
    void Opust(bool vpred);

    QAbstractItemView* FSeznam;
};
