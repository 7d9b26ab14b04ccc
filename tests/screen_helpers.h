// What the tests of screens and dialogs do with them as a user would: read and click the rows of a
// list, and answer the next modal dialog once it is up.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace screen_helpers {

inline QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// The text of the first selected row; empty when none is.
inline QString Selected(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// Clicks the first row whose text matches, scrolled into view.
inline void ClickItem(QListWidget* list, const QString& text, Qt::MatchFlags match) {
    const QList<QListWidgetItem*> found = list->findItems(text, match);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Runs a handler on the next modal dialog once it is up. With an owner, a handler that has not run
// when the owner goes is dropped with it.
inline void OnNextDialog(std::function<void(QDialog*)> handler, QObject* owner = nullptr) {
    auto* poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, handler] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        handler(dialog);
    });
    poll->start();
}

}  // namespace screen_helpers
