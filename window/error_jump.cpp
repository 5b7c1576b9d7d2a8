#include "window/error_jump.h"

#include "window/log_view.h"
#include "window/paned_area.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>

namespace velmora {

ErrorJump::ErrorJump(QWidget* window, PanedArea* paned)
    : QObject(window), paned_(paned), button_(new QPushButton(paned->log_frame())) {
    button_->setObjectName(QStringLiteral("next_error_button"));
    button_->setAutoDefault(true);
    //: The tooltip of the button beside the log that selects its next error line.
    button_->setToolTip(
        tr("Selects the next error line of the log (F8; Shift+F8: the one before)"));
    button_->setAccessibleDescription(button_->toolTip());
    button_->hide();
    if (auto* layout = qobject_cast<QBoxLayout*>(paned->log_frame()->layout())) {
        layout->addWidget(button_, 0, Qt::AlignTop);
    }
    connect(button_, &QPushButton::clicked, this, [this] { jump(true); });
    auto* next = new QShortcut(QKeySequence(Qt::Key_F8), window);
    connect(next, &QShortcut::activated, this, [this] { jump(true); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), window);
    connect(previous, &QShortcut::activated, this, [this] { jump(false); });
}

void ErrorJump::follow_log() {
    const qsizetype errors = paned_->log_text()->error_lines();
    if (errors > 0) {
        //: Beside the log: %Ln is how many error lines it holds.
        button_->setText(tr("Next &error of %Ln", "", static_cast<int>(errors)));
        button_->setAccessibleName(button_->text().remove(QLatin1Char('&')));
    }
    button_->setVisible(errors > 0);
}

void ErrorJump::jump(bool forward) {
    LogView* log = paned_->log_text();
    if (log->select_error(forward)) log->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace velmora
