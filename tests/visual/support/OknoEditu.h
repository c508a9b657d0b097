#pragma once

#include "nonvisual/framework/KSystemUtils.h"
#include "platform/AppContext.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A shown, active window to put edits on, so that the focus enters and
// leaves them as it does for a user, and the sounds that the edits play.
class TOknoEditu {
public:
    TOknoEditu() : FSloupec(new QVBoxLayout(&Okno)) {}

    template <class T>
    T* Pridej()
    {
        auto* widget = new T(&Okno);
        FSloupec->addWidget(widget);
        return widget;
    }

    // Shows the window with the focus on none of the edits.
    void Ukaz()
    {
        Okno.show();
        QApplication::setActiveWindow(&Okno);
        (void)QTest::qWaitForWindowActive(&Okno);
        Okno.setFocus(Qt::OtherFocusReason);
    }

    // Moves the focus as a click on the widget does, and lets deferred
    // focus changes run.
    static void Fokus(QWidget* widget)
    {
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    QWidget Okno;

private:
    QVBoxLayout* FSloupec;
};

// Records the sound events played while it is installed.
class TZaznamZvuku : public IKZvukovaSluzba {
public:
    static TZaznamZvuku& Instaluj()
    {
        NastavZvukyZapnuty(true);
        std::unique_ptr<IKZvukovaSluzba> zaznam = std::make_unique<TZaznamZvuku>();
        return static_cast<TZaznamZvuku&>(TAppContext::Current().Set(std::move(zaznam)));
    }
    void Prehraj(const QString& udalost, bool) override { Udalosti << udalost; }

    QStringList Udalosti;
};
