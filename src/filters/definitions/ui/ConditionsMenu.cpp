/*
 * Builds the condition edit's right-click menu afresh for each opening and carries out the chosen
 * entry. Entries are told apart by caption, so "Copy" and "Past" must match in both functions, and
 * any other caption is taken as a range to put in the edit.
 */
#include "filters/definitions/ui/ConditionsMenu.h"

#include "filters/definitions/EditorTexts.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include <string>
#include <vector>

void FillConditionsMenu(QMenu* menu, int ballsPerDrawing) {
    // Cleared first because the menu is refilled each time it is about to show.
    menu->clear();
    menu->addAction(QStringLiteral("Copy"));
    menu->addAction(QStringLiteral("Past"));
    menu->addSeparator();
    for (const std::vector<std::string>& group : QuickPickRanges(ballsPerDrawing)) {
        for (const std::string& range : group) menu->addAction(ToQ(range));
        menu->addSeparator();
    }
}

void ApplyConditionsMenuItem(const QAction* item, QLineEdit* edit) {
    if (!item || item->isSeparator()) return;
    const QString caption = item->text();
    if (caption == QLatin1String("Copy")) {
        edit->selectAll();
        QApplication::clipboard()->setText(edit->text());
    } else if (caption == QLatin1String("Past")) {
        edit->selectAll();
        edit->insert(QApplication::clipboard()->text());
    } else {
        edit->setText(caption);
    }
}
