#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace velmora {

// While a pass runs, only stopping it and reading the log and the list are
// possible: every other control of the window ignores input, drops included,
// and Escape stops the pass. Watches the whole application while engaged, so
// that no widget of the window misses it.
class InputGuard : public QObject {
    Q_OBJECT

public:
    // `readable`: whether a widget of `window` may still be used.
    InputGuard(QWidget* window, std::function<bool(const QWidget*)> readable,
               std::function<void()> stop);
    ~InputGuard() override;

    void engage();
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool(const QWidget*)> readable_;
    std::function<void()> stop_;
    bool engaged_ = false;
};

}  // namespace velmora
