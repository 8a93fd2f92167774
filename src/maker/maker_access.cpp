/*
 * Gives the maker's own controls their accessible kinds and measures text contrast.
 * MakerAccessible, installed once by InstallMakerAccessibles, reads an AnswerBox as a combo box
 * whose value is its current text. It reads a NewsLine or a DiskWatch as an alert. Luminance feeds
 * Contrast, and ReadableAgainst uses Contrast to step a colour towards black or white.
 * WithReadableSelection and MutedText build their colours on ReadableAgainst.
 */
#include "maker_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cmath>

namespace verakel {

namespace {

// The answer box as a combo box named by its column, its choice the value.
class AnswerBoxAccessible : public QAccessibleWidget {
  public:
    explicit AnswerBoxAccessible(AnswerBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // Only the value is changed; name and the rest come from the widget as usual.
    QString text(QAccessible::Text part) const override {
        if (part == QAccessible::Value) {
            return static_cast<const AnswerBox*>(widget())->currentText();
        }
        return QAccessibleWidget::text(part);
    }
};

QAccessibleInterface* MakerAccessible(const QString& kind, QObject* object) {
    // Qt passes the class name; for any other kind null is returned, so Qt's own factories answer.
    if (kind == QLatin1String("verakel::AnswerBox")) {
        return new AnswerBoxAccessible(static_cast<AnswerBox*>(object));
    }
    if (kind == QLatin1String("verakel::NewsLine") || kind == QLatin1String("verakel::DiskWatch")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    return nullptr;
}

double Luminance(const QColor& colour) {
    auto channel = [](float value) {
        // The WCAG relative luminance: each sRGB channel is made linear (a straight line below
        // 0.03928), then weighted 0.2126, 0.7152 and 0.0722.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

}  // namespace

NewsLine::NewsLine(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    hide();
}

void NewsLine::Tell(const QString& headline, const QString& detail) {
    setText(headline);
    // The detail rides in the accessible name, so the alert reads both while only the headline
    // shows.
    setAccessibleName(detail.isEmpty() ? headline : headline + u' ' + detail);
    setVisible(!headline.isEmpty());
    if (!headline.isEmpty()) {
        AnnounceAsAlert(this);
    }
}

void InstallMakerAccessibles() {
    // A function-local static runs its initializer once, so the factory is installed only on the
    // first call.
    static const bool installed = [] {
        QAccessible::installFactory(MakerAccessible);
        return true;
    }();
    (void)installed;
}

void AnnounceAsAlert(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21; a colour against itself gives 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableAgainst(QColor colour, const QColor& against) {
    // Towards the end of the scale the other colour is not near.
    const QColor end = Luminance(against) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor start = colour.toRgb();
    // Up to 20 steps of 5%, each measured from the starting colour, not from the last step; at
    // step 20 the colour is the end itself.
    for (int step = 1; step <= 20 && Contrast(colour, against) < kLeastContrast; ++step) {
        const double part = step / 20.0;
        colour = QColor::fromRgbF(
            static_cast<float>(start.redF() + (end.redF() - start.redF()) * part),
            static_cast<float>(start.greenF() + (end.greenF() - start.greenF()) * part),
            static_cast<float>(start.blueF() + (end.blueF() - start.blueF()) * part));
    }
    return colour;
}

QPalette WithReadableSelection(QPalette palette) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight,
                         ReadableAgainst(palette.color(group, QPalette::Highlight),
                                         palette.color(group, QPalette::HighlightedText)));
    }
    return palette;
}

QColor MutedText(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text).toRgb();
    const QColor ground = palette.color(QPalette::Base).toRgb();
    const QColor between =
        QColor::fromRgbF((text.redF() + ground.redF()) / 2, (text.greenF() + ground.greenF()) / 2,
                         (text.blueF() + ground.blueF()) / 2);
    return ReadableAgainst(between, ground);
}

}  // namespace verakel
