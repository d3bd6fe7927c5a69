#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A spinner in the middle of a faint dark veil over whatever it covers,
// shown while the application works on something the user waits for. It
// hides itself when stopped.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    QColor color;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_timer;
    int m_step = 0;
};
