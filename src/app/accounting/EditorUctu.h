#pragma once

#include <QString>
#include <functional>

class QAction;
class QToolBar;
class QWidget;

// What the synthetic and the analytic account editors share.
namespace EditorUctu {

// A command on the editor's toolbar; a failure is reported under its name.
QAction* PridejAkci(QWidget* editor, QToolBar* lista, const char* jmeno, const QString& text,
                    const std::function<void()>& obsluha);
// Unsaved edits asked about: Yes saves (false when the save is refused),
// No drops them, Cancel keeps them and answers false.
bool DataUlozena(const QString& otazka, const std::function<bool()>& uloz, const std::function<void()>& zrus);
// Deletes after the question; a refusal of the server gives the message
// of a refused deletion. True when deleted.
bool Smaz(const QString& otazka, const std::function<void()>& smaz);

} // namespace EditorUctu
